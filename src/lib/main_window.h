#pragma once
// The window "main": one web view, sized and titled from the window settings.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace corvane {

// A new application window holding `view`, shown. The window manager cannot make it smaller than the minimum.
GtkWindow* open_main_window(GtkApplication* application, WebKitWebView* view);

// Un-minimises the window and asks for the input focus.
void bring_forward(GtkWindow* window);

}  // namespace corvane
