#pragma once
// The running program: the single-instance application, the command dispatcher and page bridge, the web view
// serving the embedded client, and the window "main".

#include <memory>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "lib/dispatcher.h"
#include "lib/gobject_ptr.h"
#include "lib/page_bridge.h"
#include "services/unsaved_changes/unsaved_changes.h"

namespace corvane {

class Application {
 public:
  Application(int argc, char** argv);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  int run(int argc, char** argv);

 private:
  static int on_command_line(GApplication*, GApplicationCommandLine* command_line, gpointer self);
  static void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer self);
  static WebKitWebView* on_automation_view(WebKitAutomationSession*, gpointer self);

  // Everything after the single-instance lock, in start-up order; the exit status when start-up fails.
  int start(bool automation);
  GObjectPtr<WebKitWebContext> make_web_context(bool automation, const std::string& policy);

  std::vector<std::string> argv_;
  GObjectPtr<GtkApplication> application_;
  CommandDispatcher dispatcher_;
  std::shared_ptr<UnsavedChanges> unsaved_ = std::make_shared<UnsavedChanges>();
  std::unique_ptr<PageBridge> bridge_;
  GObjectPtr<WebKitWebContext> web_context_;
  GtkWindow* window_ = nullptr;    // owned by GTK; null once destroyed
  WebKitWebView* view_ = nullptr;  // owned by the window
};

}  // namespace corvane
