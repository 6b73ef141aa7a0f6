#pragma once
// Address allow-lists: which addresses a service may request or open.

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// One allowed address family. `scheme` and `host` are lower case. For http and https, `port` is explicit (80 and
// 443 are not implied by an empty value) and `path_prefix` is empty for any path, or a folder such as
// "/documents/" for that folder and everything below it. A pattern with an empty host (mailto, tel) matches every
// address of its scheme.
struct UrlPattern {
  std::string scheme;
  std::string host;
  int port = 0;
  std::string path_prefix;
};

// Whether `url` is on `allow_list`. The address is parsed strictly; it is refused when it does not parse, carries
// user information, has a percent-encoded '.', '/' or '\' (or a raw '\') before its query, or matches no pattern.
// Scheme and host compare case-insensitively, ports exactly (default ports made explicit), and the path after its
// dot segments are removed.
bool is_allowed(const std::vector<UrlPattern>& allow_list, std::string_view url);

}  // namespace corvane
