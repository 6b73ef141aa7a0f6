#include "services/allow_list/url_pattern.h"

#include <glib.h>

#include <algorithm>
#include <memory>
#include <string>

namespace corvane {
namespace {

struct UriUnref {
  void operator()(GUri* uri) const { g_uri_unref(uri); }
};
using UriPtr = std::unique_ptr<GUri, UriUnref>;

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](char c) { return g_ascii_tolower(c); });
  return out;
}

// GUri decodes "%2e" before removing dot segments, so encoded traversal has to be caught in the raw text. The host
// is covered as well: "127.0.0%2e1" would otherwise decode to a listed host.
bool has_escaping_characters(std::string_view url) {
  const std::string head = lower(url.substr(0, url.find_first_of("?#")));
  if (head.find('\\') != std::string::npos) return true;
  for (const char* encoded : {"%2e", "%2f", "%5c"}) {
    if (head.find(encoded) != std::string::npos) return true;
  }
  return false;
}

int default_port(const std::string& scheme) {
  if (scheme == "http") return 80;
  if (scheme == "https") return 443;
  return -1;
}

struct Address {
  std::string scheme;
  std::string host;  // empty when the address has no authority
  int port = -1;
  std::string path;
};

bool parse(std::string_view url, Address& out) {
  if (has_escaping_characters(url)) return false;
  const std::string text(url);
  UriPtr uri(g_uri_parse(text.c_str(), G_URI_FLAGS_ENCODED, nullptr));
  if (!uri || g_uri_get_userinfo(uri.get()) != nullptr) return false;
  out.scheme = lower(g_uri_get_scheme(uri.get()));
  const char* host = g_uri_get_host(uri.get());
  out.host = host ? lower(host) : std::string();
  out.port = g_uri_get_port(uri.get());
  if (out.port < 0) out.port = default_port(out.scheme);
  out.path = g_uri_get_path(uri.get());  // dot segments already removed by the parser
  if (out.path.empty()) out.path = "/";
  return true;
}

bool matches(const UrlPattern& pattern, const Address& address) {
  if (pattern.scheme != address.scheme) return false;
  if (pattern.host.empty()) return true;
  return pattern.host == address.host && pattern.port == address.port &&
         address.path.compare(0, pattern.path_prefix.size(), pattern.path_prefix) == 0;
}

}  // namespace

bool is_allowed(const std::vector<UrlPattern>& allow_list, std::string_view url) {
  Address address;
  if (!parse(url, address)) return false;
  return std::any_of(allow_list.begin(), allow_list.end(),
                     [&](const UrlPattern& pattern) { return matches(pattern, address); });
}

}  // namespace corvane
