// libFuzzer target: no request path may make the lookup answer anything but an embedded file or the entry page,
// nor reach the file table with a dot segment.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "lib/embedded_path.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::set<std::string> embedded{"/index.html", "/assets/app.js", "/assets/fonts/a.woff2"};
  const std::string path(reinterpret_cast<const char*>(data), size);
  const auto served = corvane::embedded_path_for(path, [](const std::string& candidate) {
    if (candidate.find("/../") != std::string::npos || candidate.ends_with("/..") ||
        candidate.find("/./") != std::string::npos || candidate.find('\0') != std::string::npos) {
      std::abort();
    }
    return embedded.contains(candidate);
  });
  if (served && !embedded.contains(*served)) std::abort();
  return 0;
}
