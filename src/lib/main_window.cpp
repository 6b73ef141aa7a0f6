/*
 * Builds the application's window around a web view from the values in kMainWindow, and brings an
 * existing window back to the front.
 */
#include "lib/main_window.h"

#include "config/window_settings.h"

namespace corvane {

GtkWindow* open_main_window(GtkApplication* application, WebKitWebView* view) {
  auto* window = GTK_WINDOW(gtk_application_window_new(application));
  gtk_window_set_title(window, kMainWindow.title);
  gtk_window_set_role(window, kMainWindow.label);
  gtk_window_set_default_size(window, kMainWindow.width, kMainWindow.height);
  GdkGeometry minimum{};
  minimum.min_width = kMainWindow.min_width;
  minimum.min_height = kMainWindow.min_height;
  // The mask makes GTK read only the minimum size, so the zeroed remaining fields of the geometry
  // have no effect.
  gtk_window_set_geometry_hints(window, nullptr, &minimum, GDK_HINT_MIN_SIZE);
  gtk_window_set_resizable(window, TRUE);
  gtk_window_set_decorated(window, TRUE);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  // GTK 3 widgets start hidden; showing everything after the view is added makes the view visible
  // too.
  gtk_widget_show_all(GTK_WIDGET(window));
  // GTK keeps its own reference to a toplevel window, so the caller must not unref this pointer.
  return window;
}

void bring_forward(GtkWindow* window) {
  gtk_window_deiconify(window);
  gtk_window_present_with_time(window, GDK_CURRENT_TIME);
}

}  // namespace corvane
