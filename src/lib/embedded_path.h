#pragma once
// Which embedded client file answers a request path of the app's origin.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr std::string_view kEntryPage = "/index.html";

// The absolute path of the embedded file to serve for `request_path` (query and fragment ignored, percent-escapes
// decoded, empty segments collapsed), or nothing for "not found". A path that names no embedded file answers the
// entry page so that deep links load the client, except under "/assets/", where a missing file is not found. A
// decoded segment that is "." or "..", or holds '/', '\' or NUL, never names a file.
std::optional<std::string> embedded_path_for(std::string_view request_path,
                                             const std::function<bool(const std::string&)>& is_embedded);

}  // namespace corvane
