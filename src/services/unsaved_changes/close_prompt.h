#pragma once
// The window's close button while the page holds unsaved changes: a modal question with the page's texts;
// "keep" leaves the window open, "discard" closes it.

#include <memory>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "services/unsaved_changes/unsaved_changes.h"

namespace corvane {

// Asks before `window` closes while `state` is dirty, and forgets the state whenever `view` commits a new document.
// Call once, right after the window exists; the handlers live as long as the window and the view.
void guard_window_close(GtkWindow* window, WebKitWebView* view, std::shared_ptr<UnsavedChanges> state);

}  // namespace corvane
