#pragma once
// Keeps the window on the app's origin: navigations of the window and its frames follow `navigation_verdict`,
// new windows are refused, and the app's own blob: downloads are saved in the user's Downloads folder.

#include <webkit2/webkit2.h>

namespace corvane {

// For every view of `context`: saves downloads under unused names in the Downloads folder.
void save_downloads_in_downloads_folder(WebKitWebContext* context);

// For `view`: refuses navigations away from the app and new windows. Loads started by automation pass here too.
void guard_navigation(WebKitWebView* view);

}  // namespace corvane
