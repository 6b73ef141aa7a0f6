#pragma once
// The page's side door to the host: the injected global `__CORVANE_DESKTOP__` (bridge.js), the opener's link
// script, and the "corvane" script-message handler that hands {command, args} to the dispatcher and answers with
// an envelope. Commands are taken only while the view's committed address is of the app's origin.

#include <string>
#include <vector>

#include <webkit2/webkit2.h>

#include "lib/dispatcher.h"
#include "lib/gobject_ptr.h"

namespace corvane {

class PageBridge {
 public:
  // `scripts` run at document start in the top frame of app pages only, in the order given.
  PageBridge(const CommandDispatcher& dispatcher, const std::vector<std::string>& scripts);
  PageBridge(const PageBridge&) = delete;
  PageBridge& operator=(const PageBridge&) = delete;

  // For the web view's construction property "user-content-manager".
  WebKitUserContentManager* content_manager() const { return manager_.get(); }

  // Follows the view's committed address; call once, right after the view exists.
  void watch(WebKitWebView* view);

 private:
  static gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                             gpointer self);
  static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);

  const CommandDispatcher& dispatcher_;
  GObjectPtr<WebKitUserContentManager> manager_;
  bool page_is_app_ = false;
};

}  // namespace corvane
