/*
 * Turns the build's host settings into the URL patterns that the HTTP bridge and the link opener
 * work from. Both functions mix fixed entries with configured hosts; https hosts go through one
 * helper, which skips an unset host and splits off a port.
 */
#include "config/allow_lists.h"

#include <glib.h>

#include <algorithm>
#include <string>

namespace corvane {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kDevelopmentApiPort = 4000;
constexpr int kDevelopmentFilesPort = 9000;
constexpr const char* kChatHost = "api.whatsapp.com";
constexpr const char* kDocuments = "/documents/";

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](char c) { return g_ascii_tolower(c); });
  return text;
}

// `host` is a host name with an optional port ("api.corvane.example:8443"); empty when the setting is not set.
void add_https(std::vector<UrlPattern>& list, const std::string& host, const std::string& path_prefix = {}) {
  if (host.empty()) return;
  const auto colon = host.find(':');
  // "api.corvane.example:8443" gives the host "api.corvane.example" and port 8443. Without a
  // colon, substr(0, npos) keeps the whole text and the port is 443, the https default.
  const int port = colon == std::string::npos ? 443 : std::stoi(host.substr(colon + 1));
  list.push_back({"https", lower(host.substr(0, colon)), port, path_prefix});
}

}  // namespace

std::vector<UrlPattern> http_bridge_allow_list(const BuildSettings& settings) {
  std::vector<UrlPattern> list{{"http", kLoopback, kDevelopmentApiPort, ""}};
  add_https(list, settings.api_host);
  return list;
}

std::vector<UrlPattern> opener_allow_list(const BuildSettings& settings) {
  std::vector<UrlPattern> list;
  add_https(list, kChatHost);
  list.push_back({"http", kLoopback, kDevelopmentApiPort, kDocuments});
  add_https(list, settings.api_host, kDocuments);
  list.push_back({"http", kLoopback, kDevelopmentFilesPort, ""});
  add_https(list, settings.files_host);
  add_https(list, settings.web_host);
  // mailto: and tel: addresses have no host or port, so those fields stay empty and 0.
  list.push_back({"mailto", "", 0, ""});
  list.push_back({"tel", "", 0, ""});
  return list;
}

}  // namespace corvane
