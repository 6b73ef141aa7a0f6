/*
 * Connects WebKit's policy and download signals to the app's rules. A navigation is loaded,
 * downloaded or refused by its address, and a request for a new window is ignored. Downloads take
 * a second path: the context announces each one, a handler is attached to it, and that handler
 * picks an unused file path once WebKit asks for the destination.
 */
#include "lib/navigation_guard.h"

#include <string>

#include "lib/app_origin.h"
#include "lib/download_path.h"

namespace corvane {
namespace {

gboolean decide_destination(WebKitDownload* download, const gchar* suggested_name, gpointer) {
  // A missing suggestion is passed on as an empty name, which becomes "download".
  const std::string path = unused_path(downloads_folder(), suggested_name ? suggested_name : "",
                                       [](const std::string& candidate) {
                                         return g_file_test(candidate.c_str(), G_FILE_TEST_EXISTS);
                                       });
  // The existence check and the write happen at different times. With overwriting off, a file that
  // appears in between makes the download fail instead of being replaced.
  webkit_download_set_allow_overwrite(download, FALSE);
  webkit_download_set_destination(download, path.c_str());
  // TRUE tells WebKit that the destination has been handled here.
  return TRUE;
}

void download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
  // "decide-destination" is a signal of the single download, so it has to be connected anew for
  // each one.
  g_signal_connect(download, "decide-destination", G_CALLBACK(decide_destination), nullptr);
}

gboolean decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
      webkit_policy_decision_ignore(decision);
      return TRUE;
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
      auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
      const char* address = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
      // A request without an address is judged as an empty string, since the verdict needs text
      // and not a null pointer.
      switch (navigation_verdict(address ? address : "")) {
        case NavigationVerdict::Load: webkit_policy_decision_use(decision); break;
        case NavigationVerdict::Download: webkit_policy_decision_download(decision); break;
        case NavigationVerdict::Refuse: webkit_policy_decision_ignore(decision); break;
      }
      return TRUE;
    }
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
      return FALSE;  // the engine's own choice: show what it can, download the rest
  }
  // FALSE leaves decision types not handled above to WebKit's default handler.
  return FALSE;
}

}  // namespace

void save_downloads_in_downloads_folder(WebKitWebContext* context) {
  g_signal_connect(context, "download-started", G_CALLBACK(download_started), nullptr);
}

void guard_navigation(WebKitWebView* view) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(decide_policy), nullptr);
}

}  // namespace corvane
