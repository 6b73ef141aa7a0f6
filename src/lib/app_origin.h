#pragma once
// The app's own origin and what the window may navigate to.

#include <string_view>

namespace corvane {

inline constexpr const char* kAppScheme = "corvane";
inline constexpr std::string_view kAppOrigin = "corvane://app";
// The window opens at the root: it serves the entry page, and the client's router starts at its home route.
inline constexpr const char* kStartAddress = "corvane://app/";

// An address of the app's origin (not a look-alike such as corvane://app.other or corvane://app:1).
bool is_app_address(std::string_view address);

enum class NavigationVerdict { Load, Download, Refuse };

// What a navigation of the window or one of its frames to `address` does: the app's own addresses load, the
// empty frame document loads, the app's own blob: addresses are saved as downloads, everything else is refused.
NavigationVerdict navigation_verdict(std::string_view address);

}  // namespace corvane
