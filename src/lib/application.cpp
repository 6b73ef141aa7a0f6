/*
 * Runs the desktop program as a single instance with one window. run claims the application name,
 * and every start then arrives at on_command_line, where a remote one only raises the window and
 * the first one goes on to start. That sets up the services, the page bridge, the startup context,
 * the web context, the view and the window, in that order, and loads the start address last. The
 * signal handlers share view_ and window_, which become null when the window is destroyed.
 */
#include "lib/application.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "config/app_identity.h"
#include "config/build_settings.h"
#include "lib/app_origin.h"
#include "lib/app_scheme.h"
#include "lib/big_stack_thread.h"
#include "lib/main_window.h"
#include "lib/navigation_guard.h"
#include "lib/page_channel_post.h"
#include "lib/run.h"
#include "lib/service_registration.h"
#include "lib/startup_context.h"
#include "services/unsaved_changes/close_prompt.h"

namespace corvane {
namespace {

constexpr int kStartupFailure = 101;
constexpr const char* kAutomationSwitch = "--automation";

bool asks_for_automation(GApplicationCommandLine* command_line) {
  int argc = 0;
  GStrvPtr argv(g_application_command_line_get_arguments(command_line, &argc));
  // Skips the program name. The min keeps the range valid when the argument list is empty.
  return std::any_of(argv.get() + std::min(argc, 1), argv.get() + argc,
                     [](const gchar* argument) { return g_strcmp0(argument, kAutomationSwitch) == 0; });
}

std::string app_folder(const char* base) {
  GCharPtr folder(g_build_filename(base, "corvane", nullptr));
  return folder.get();
}

}  // namespace

// The flag sends the arguments of a later start to the instance that holds the name, through the
// same signal. argv_ keeps a copy of this start's arguments for the services.
Application::Application(int argc, char** argv)
    : argv_(argv, argv + argc),
      application_(adopt(gtk_application_new(kApplicationId, G_APPLICATION_HANDLES_COMMAND_LINE))) {
  g_signal_connect(application_.get(), "command-line", G_CALLBACK(on_command_line), this);
}

int Application::run(int argc, char** argv) {
  // Claims the single-instance name, or finds the running instance to hand over to.
  GError* raw = nullptr;
  if (!g_application_register(G_APPLICATION(application_.get()), nullptr, &raw)) {
    const GErrorPtr error(raw);
    std::fprintf(stderr, "error while running the Corvane desktop shell: %s\n", error->message);
    return kStartupFailure;
  }
  // In a second process this passes the arguments to the first one and returns the status given
  // there, 0 from the remote branch.
  return g_application_run(G_APPLICATION(application_.get()), argc, argv);
}

int Application::on_command_line(GApplication*, GApplicationCommandLine* command_line, gpointer self) {
  auto& app = *static_cast<Application*>(self);
  if (g_application_command_line_get_is_remote(command_line)) {
    // Another start of the program: its arguments change nothing; the running window comes forward.
    if (app.window_) bring_forward(app.window_);
    return 0;
  }
  // The result becomes the exit status. A failed start returns before a window exists, so nothing
  // holds the application open and it ends with 101.
  return app.start(asks_for_automation(command_line));
}

int Application::start(bool automation) {
  // The lambda reads view_ when a message is posted, not now: the view is created further down.
  register_services(dispatcher_, g_application_get_dbus_connection(G_APPLICATION(application_.get())), argv_,
                    unsaved_, [this](std::int64_t channel, std::int64_t index, const Json& message) {
                      post_to_page_channel(view_, channel, index, message);
                    });
  // Comes before the view, which takes the bridge's content manager when it is constructed.
  bridge_ = std::make_unique<PageBridge>(dispatcher_, page_scripts());

  std::optional<StartupContext> context;
  std::string failure;
  // An exception does not pass from one thread to another by itself, so the lambda catches it and
  // carries its text out in failure. An empty context afterwards means that the build threw.
  const bool ran = run_on_thread_with_stack(kContextStackBytes, [&]() {
    try {
      context = build_startup_context(build_settings(), ClientFiles{});
    } catch (const std::exception& error) {
      failure = error.what();
    }
  });
  if (!ran) {
    std::fputs("unable to create thread with 8MiB stack\n", stderr);
    return kStartupFailure;
  }
  if (!context) {
    std::fprintf(stderr, "Corvane: the generated context failed during creation: %s\n", failure.c_str());
    return kStartupFailure;
  }

  web_context_ = make_web_context(automation, context->content_security_policy);
  // The web context, the content manager and the automation flag can only be set while the view is
  // constructed.
  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context_.get(), "user-content-manager",
                                       bridge_->content_manager(), "is-controlled-by-automation", automation,
                                       nullptr));
  guard_navigation(view_);
  bridge_->watch(view_);
  window_ = open_main_window(application_.get(), view_);
  guard_window_close(window_, view_, unsaved_);
  // The web view asks to close when its browsing context is closed for it (an automation session ending): the window
  // goes at once, so the program ends with it instead of waiting to be killed.
  g_signal_connect(view_, "close", G_CALLBACK(+[](WebKitWebView*, gpointer window) {
                     // Destroying a window directly emits no delete-event, unlike closing it from
                     // its title bar.
                     gtk_widget_destroy(GTK_WIDGET(window));
                   }),
                   window_);
  g_signal_connect(window_, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer self) {
                     auto& app = *static_cast<Application*>(self);
                     // Without this, a later remote start would raise a destroyed window and the
                     // driver would be handed a destroyed view.
                     app.window_ = nullptr;
                     app.view_ = nullptr;
                   }),
                   this);
  // Loaded last, so that the navigation guard, the bridge and the window are already in place for
  // the first page.
  webkit_web_view_load_uri(view_, kStartAddress);
  return 0;
}

GObjectPtr<WebKitWebContext> Application::make_web_context(bool automation, const std::string& policy) {
  const std::string data = app_folder(g_get_user_data_dir());
  const std::string cache = app_folder(g_get_user_cache_dir());
  auto data_manager = adopt(WEBKIT_WEBSITE_DATA_MANAGER(g_object_new(WEBKIT_TYPE_WEBSITE_DATA_MANAGER,
                                                                     "base-data-directory", data.c_str(),
                                                                     "base-cache-directory", cache.c_str(), nullptr)));
  auto context = adopt(webkit_web_context_new_with_website_data_manager(data_manager.get()));
  // The scheme must be registered before the start address is loaded, since that address uses it.
  register_app_scheme(context.get(), ClientFiles{}, policy);
  save_downloads_in_downloads_folder(context.get());
  if (automation) {
    webkit_web_context_set_automation_allowed(context.get(), TRUE);
    g_signal_connect(context.get(), "automation-started", G_CALLBACK(on_automation_started), this);
  }
  return context;
}

// The session asks for its view through a signal of its own, so the handler is connected as soon
// as the session exists.
void Application::on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer self) {
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_view), self);
}

WebKitWebView* Application::on_automation_view(WebKitAutomationSession*, gpointer self) {
  // The driver works on the existing window; it never gets a second one.
  return static_cast<Application*>(self)->view_;
}

int run(int argc, char** argv) {
  // Lives on this stack frame until the main loop has returned, which keeps the `this` pointer
  // given to the signal handlers valid while it runs.
  Application application(argc, argv);
  return application.run(argc, argv);
}

}  // namespace corvane
