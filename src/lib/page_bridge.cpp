/*
 * Carries commands from the page to the dispatcher and the results back. The constructor sets up
 * the content manager with the scripts and the message handler, and watch() then keeps a flag that
 * says whether the committed page belongs to the app. Each message is parsed first, then checked
 * against that flag, and only then dispatched. Its reply object travels with the callback, so the
 * answer may come long after the message handler has returned.
 */
#include "lib/page_bridge.h"

#include <memory>
#include <string>
#include <utility>

#include "lib/app_origin.h"
#include "lib/wire.h"

namespace corvane {
namespace {

constexpr const char* kHandlerName = "corvane";

using ScriptReplyPtr = Owned<WebKitScriptMessageReply, webkit_script_message_reply_unref>;
using UserScriptPtr = Owned<WebKitUserScript, webkit_user_script_unref>;

// Answers the page once, with the envelope as JSON text; later calls are ignored. A handler that drops its
// reply unanswered rejects the page's call instead of leaving it waiting forever.
class PageReply {
 public:
  // The answer is made in the engine context the message arrived in, kept alive until then.
  PageReply(WebKitScriptMessageReply* reply, JSCContext* context, std::string command)
      : reply_(webkit_script_message_reply_ref(reply)), context_(retain(context)), command_(std::move(command)) {}
  PageReply(const PageReply&) = delete;
  PageReply& operator=(const PageReply&) = delete;
  ~PageReply() { send(CommandResult::failure("command " + command_ + " gave no answer")); }

  // Moving the reply out first leaves `reply_` null, so a second call returns early, and so does
  // the one the destructor makes after a normal answer.
  void send(const CommandResult& result) {
    if (!reply_) return;
    const ScriptReplyPtr reply = std::move(reply_);
    auto text = adopt(jsc_value_new_string(context_.get(), envelope_to_wire(result).c_str()));
    webkit_script_message_reply_return_value(reply.get(), text.get());
  }

 private:
  ScriptReplyPtr reply_;
  GObjectPtr<JSCContext> context_;
  std::string command_;
};

}  // namespace

// The dispatcher is held by reference and `this` goes to the signal handlers as a plain pointer.
// The bridge must therefore stay alive, at the same address, for as long as the manager or the
// view can emit.
PageBridge::PageBridge(const CommandDispatcher& dispatcher, const std::vector<std::string>& scripts)
    : dispatcher_(dispatcher), manager_(adopt(webkit_user_content_manager_new())) {
  const std::string app_pages = std::string(kAppOrigin) + "/*";
  const gchar* const allow_list[] = {app_pages.c_str(), nullptr};
  for (const std::string& source : scripts) {
    UserScriptPtr script(webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow_list, nullptr));
    webkit_user_content_manager_add_script(manager_.get(), script.get());
  }
  // Connected before the handler is registered, so that no message can arrive without a receiver.
  // The part after "::" must equal kHandlerName, or the signal is never delivered here.
  g_signal_connect(manager_.get(), "script-message-with-reply-received::corvane", G_CALLBACK(on_message), this);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager_.get(), kHandlerName, nullptr);
}

void PageBridge::watch(WebKitWebView* view) {
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), this);
}

void PageBridge::on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self) {
  // Earlier load events may already carry the address of the next page while the old one is still
  // running, so the flag changes only at the commit.
  if (event != WEBKIT_LOAD_COMMITTED) return;
  const char* address = webkit_web_view_get_uri(view);
  // A null address counts as foreign. The flag also starts as false, so messages before the first
  // commit are refused.
  static_cast<PageBridge*>(self)->page_is_app_ = address && is_app_address(address);
}

gboolean PageBridge::on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                                gpointer self) {
  const auto& bridge = *static_cast<PageBridge*>(self);
  PageMessage parsed;
  try {
    if (!jsc_value_is_string(message)) throw WireError("the message is not JSON text");
    GCharPtr text(jsc_value_to_string(message));
    parsed = parse_page_message(message_from_wire(text.get()));
  } catch (const WireError& error) {
    // A message that cannot be parsed has no command to name in an envelope, so the page's call is
    // rejected with an error directly.
    webkit_script_message_reply_return_error_message(reply, error.what());
    return TRUE;
  }
  // The callback shares ownership of the reply: if its last copy is destroyed without being
  // called, the destructor sends the failure. The command name is copied here because `parsed` is
  // moved away below.
  auto page_reply = std::make_shared<PageReply>(reply, jsc_value_get_context(message), parsed.command);
  if (!bridge.page_is_app_) {
    // Unlike a malformed message, a refused page gets a regular failure envelope as its answer.
    page_reply->send(CommandResult::failure(refused_page(parsed.command)));
    return TRUE;
  }
  bridge.dispatcher_.dispatch(std::move(parsed), [page_reply](CommandResult result) { page_reply->send(result); });
  return TRUE;
}

}  // namespace corvane
