/*
 * Answers requests for the app's private scheme from the client files. serve checks the address,
 * maps the path to a file and hands its bytes to answer. The 404 goes through answer too, so it
 * carries the policy and a content type like any page.
 */
#include "lib/app_scheme.h"

#include <libsoup/soup.h>

#include "lib/app_origin.h"
#include "lib/content_type.h"
#include "lib/embedded_path.h"

namespace corvane {
namespace {

struct Scheme {
  ClientFiles files;
  std::string policy;
};

using SoupHeadersPtr = Owned<SoupMessageHeaders, soup_message_headers_unref>;

void answer(WebKitURISchemeRequest* request, const Scheme& scheme, guint status, const char* reason, GBytes* body,
            std::string_view content_type) {
  const std::string type(content_type);
  // A null body becomes an empty stream of length 0, which is how not_found calls this.
  auto stream = body ? adopt(g_memory_input_stream_new_from_bytes(body)) : adopt(g_memory_input_stream_new());
  auto response = adopt(webkit_uri_scheme_response_new(stream.get(), body ? g_bytes_get_size(body) : 0));
  webkit_uri_scheme_response_set_status(response.get(), status, reason);
  webkit_uri_scheme_response_set_content_type(response.get(), type.c_str());
  // The headers replace every header of the answer, the content type included.
  SoupHeadersPtr headers(soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE));
  soup_message_headers_replace(headers.get(), "Content-Type", type.c_str());
  soup_message_headers_replace(headers.get(), "Content-Security-Policy", scheme.policy.c_str());
  // The response takes ownership of the headers, hence release().
  webkit_uri_scheme_response_set_http_headers(response.get(), headers.release());
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

void not_found(WebKitURISchemeRequest* request, const Scheme& scheme) {
  answer(request, scheme, 404, "Not Found", nullptr, "text/plain; charset=utf-8");
}

void serve(WebKitURISchemeRequest* request, gpointer data) {
  const auto& scheme = *static_cast<const Scheme*>(data);
  if (!is_app_address(webkit_uri_scheme_request_get_uri(request))) {
    not_found(request, scheme);
    return;
  }
  const char* request_path = webkit_uri_scheme_request_get_path(request);
  const auto path = embedded_path_for(request_path ? request_path : "/",
                                      [&](const std::string& candidate) { return scheme.files.contains(candidate); });
  // Both no matching path and a null read leave body null and end in the 404 below.
  GBytesPtr body = path ? scheme.files.read(*path) : nullptr;
  if (!body) {
    not_found(request, scheme);
    return;
  }
  answer(request, scheme, 200, "OK", body.get(), content_type_for(*path));
}

}  // namespace

void register_app_scheme(WebKitWebContext* context, ClientFiles files, std::string policy) {
  auto* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kAppScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kAppScheme);
  // The context owns the Scheme from here on and frees it with the last argument, so the pointer
  // that serve receives stays valid while the handler is registered.
  webkit_web_context_register_uri_scheme(context, kAppScheme, serve, new Scheme{files, std::move(policy)},
                                         [](gpointer data) { delete static_cast<Scheme*>(data); });
}

}  // namespace corvane
