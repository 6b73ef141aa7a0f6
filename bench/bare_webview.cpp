// The yardstick for the host's figures: one GTK window of the host's size holding a WebKitGTK web view that shows
// an empty page served from a trivial `corvane` scheme (every path answers the same empty page).
//
//   bare_webview [--paint-file PATH] [--automation]
//
// --paint-file  when the loaded page's first frame is produced, write its time (milliseconds since the Unix epoch,
//               the page's own clock) to PATH and print it as "first-paint <ms>".
// --automation  let WebKitWebDriver drive the view (the page then also serves the request benchmarks).

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr char kEmptyPage[] =
    "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>empty</title></head><body></body></html>";

// Posts the time of the first frame drawn after the load: the frame callback's own timestamp, on the page's clock.
constexpr char kReportFirstFrame[] =
    "requestAnimationFrame((t) => webkit.messageHandlers.painted.postMessage(performance.timeOrigin + t));";

struct Options {
  std::string paint_file;
  bool automation = false;
};

struct App {
  Options options;
  WebKitWebView* view = nullptr;  // owned by the window
  bool painted = false;
};

bool parse_options(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--automation") == 0) {
      options.automation = true;
    } else if (std::strcmp(argv[i], "--paint-file") == 0 && i + 1 < argc) {
      options.paint_file = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s [--paint-file PATH] [--automation]\n", argv[0]);
      return false;
    }
  }
  return true;
}

void serve_empty_page(WebKitURISchemeRequest* request, gpointer) {
  g_autoptr(GBytes) bytes = g_bytes_new_static(kEmptyPage, sizeof kEmptyPage - 1);
  g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_bytes(bytes);
  webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(g_bytes_get_size(bytes)), "text/html");
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  webkit_web_view_evaluate_javascript(view, kReportFirstFrame, -1, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void on_painted(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
  auto* app = static_cast<App*>(data);
  if (app->painted) return;
  app->painted = true;
  const double at_ms = jsc_value_to_double(webkit_javascript_result_get_js_value(result));
  std::printf("first-paint %.3f\n", at_ms);
  std::fflush(stdout);
  if (app->options.paint_file.empty()) return;
  g_autofree gchar* text = g_strdup_printf("%.3f\n", at_ms);
  g_autoptr(GError) error = nullptr;
  if (!g_file_set_contents(app->options.paint_file.c_str(), text, -1, &error)) {
    std::fprintf(stderr, "bare_webview: cannot write %s: %s\n", app->options.paint_file.c_str(), error->message);
  }
}

WebKitWebView* hand_view_to_driver(WebKitAutomationSession*, gpointer data) {
  return static_cast<App*>(data)->view;
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  g_autoptr(WebKitApplicationInfo) info = webkit_application_info_new();
  webkit_application_info_set_name(info, "bare_webview");
  webkit_application_info_set_version(info, 1, 0, 0);
  webkit_automation_session_set_application_info(session, info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(hand_view_to_driver), data);
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  App app;
  if (!parse_options(argc, argv, app.options)) return 2;

  WebKitWebContext* context = webkit_web_context_get_default();
  webkit_web_context_register_uri_scheme(context, "corvane", serve_empty_page, nullptr, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, "corvane");
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "corvane");
  if (app.options.automation) {
    webkit_web_context_set_automation_allowed(context, TRUE);
    g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), &app);
  }

  g_autoptr(WebKitUserContentManager) content = webkit_user_content_manager_new();
  g_signal_connect(content, "script-message-received::painted", G_CALLBACK(on_painted), &app);
  webkit_user_content_manager_register_script_message_handler(content, "painted");

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "bare");
  gtk_window_set_default_size(GTK_WINDOW(window), 1440, 900);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

  app.view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                          content, "is-controlled-by-automation", app.options.automation, nullptr));
  g_signal_connect(app.view, "load-changed", G_CALLBACK(on_load_changed), &app);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(app.view));
  webkit_web_view_load_uri(app.view, "corvane://app/index.html");
  gtk_widget_show_all(window);

  gtk_main();
  return 0;
}
