/*
 * Sorts addresses by prefix: one belongs to the app when the origin is followed by nothing or a
 * slash.
 */
#include "lib/app_origin.h"

#include <string>

namespace corvane {

bool is_app_address(std::string_view address) {
  if (!address.starts_with(kAppOrigin)) return false;
  const auto rest = address.substr(kAppOrigin.size());
  return rest.empty() || rest.front() == '/';
}

NavigationVerdict navigation_verdict(std::string_view address) {
  if (is_app_address(address) || address == "about:blank") return NavigationVerdict::Load;
  constexpr std::string_view kBlob = "blob:";
  if (address.starts_with(kBlob) && is_app_address(address.substr(kBlob.size()))) {
    return NavigationVerdict::Download;
  }
  return NavigationVerdict::Refuse;
}

}  // namespace corvane
