/*
 * Builds a JavaScript call from a channel message and evaluates it in a web view, provided the
 * view currently shows an app address.
 */
#include "lib/page_channel_post.h"

#include <string>

#include "lib/app_origin.h"

namespace corvane {

std::string channel_delivery_script(std::int64_t channel, std::int64_t index, const Json& message) {
  // ASCII-only JSON is a valid script expression whatever the message holds.
  return "window.__CORVANE_DESKTOP__.__deliver(" + std::to_string(channel) + ", " + std::to_string(index) + ", " +
         message.dump(-1, ' ', true) + ");";
}

void post_to_page_channel(WebKitWebView* view, std::int64_t channel, std::int64_t index, const Json& message) {
  // The address is read anew for each message, since the view may have navigated in between. A
  // null view or one without an address drops the message.
  const char* address = view ? webkit_web_view_get_uri(view) : nullptr;
  if (!address || !is_app_address(address)) return;
  const std::string script = channel_delivery_script(channel, index, message);
  webkit_web_view_evaluate_javascript(view, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace corvane
