/*
 * Answers a test's HTTP requests from handlers registered by path. A single catch-all libsoup
 * handler looks up each request in the server's map, and `respond`, `redirect` and `stream` are
 * helpers for filling in the answer. Requests are handled only while the test iterates the main
 * context.
 */
#pragma once
// Test helper: a libsoup server on an ephemeral loopback port, on the test's main context; plain http, or https with
// the given certificate.

#include <libsoup/soup.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "lib/gobject_ptr.h"

namespace corvane {

class TestServer {
 public:
  using Handler = std::function<void(SoupServerMessage*)>;

  explicit TestServer(GTlsCertificate* certificate = nullptr)
      : server_(static_cast<SoupServer*>(g_object_new(SOUP_TYPE_SERVER, "tls-certificate", certificate, nullptr))),
        scheme_(certificate ? "https" : "http") {
    // The cast is needed because combining the C flags with `|` yields an integer in C++.
    const auto options = certificate ? SoupServerListenOptions(SOUP_SERVER_LISTEN_IPV4_ONLY | SOUP_SERVER_LISTEN_HTTPS)
                                     : SOUP_SERVER_LISTEN_IPV4_ONLY;
    // Port 0 lets the system choose a free port, which is then read back from the listening
    // address.
    soup_server_listen_local(server_.get(), 0, options, nullptr);
    GSList* uris = soup_server_get_uris(server_.get());
    port_ = g_uri_get_port(static_cast<GUri*>(uris->data));
    // The caller owns both the list and its URIs, so both are freed.
    g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
    // A null path catches every request. The raw `this` is the handler's user data, so the object
    // must keep its address while the server runs.
    soup_server_add_handler(
        server_.get(), nullptr,
        [](SoupServer*, SoupServerMessage* message, const char* path, GHashTable*, gpointer self) {
          auto& handlers = static_cast<TestServer*>(self)->handlers_;
          // Paths must match exactly; an unregistered one gets a 404.
          const auto found = handlers.find(path);
          if (found == handlers.end()) return soup_server_message_set_status(message, 404, nullptr);
          found->second(message);
        },
        this, nullptr);
  }

  int port() const { return port_; }
  // `path` must begin with a slash, as it is appended directly after the port.
  std::string url(const std::string& path) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Registering a path again replaces its handler, so a test can change the answer between
  // requests.
  void on(const std::string& path, Handler handler) { handlers_[path] = std::move(handler); }

 private:
  GObjectPtr<SoupServer> server_;
  std::string scheme_;
  int port_ = 0;
  std::map<std::string, Handler> handlers_;
};

// The body is copied because libsoup sends it after the handler has returned.
inline void respond(SoupServerMessage* message, unsigned status, const std::string& body = {},
                    const char* type = "text/plain") {
  soup_server_message_set_status(message, status, nullptr);
  soup_server_message_set_response(message, type, SOUP_MEMORY_COPY, body.data(), body.size());
}

inline void redirect(SoupServerMessage* message, unsigned status, const std::string& location) {
  soup_server_message_set_status(message, status, nullptr);
  soup_message_headers_replace(soup_server_message_get_response_headers(message), "Location", location.c_str());
}

// Answers 200 with a chunked body, one chunk per main-loop turn. Without `complete` the body never ends.
inline void stream(SoupServerMessage* message, std::vector<std::string> chunks, bool complete) {
  soup_server_message_set_status(message, 200, nullptr);
  SoupMessageHeaders* headers = soup_server_message_get_response_headers(message);
  soup_message_headers_set_encoding(headers, SOUP_ENCODING_CHUNKED);
  soup_message_headers_set_content_type(headers, "application/octet-stream", nullptr);
  // Holds the response back until the idle callback below has appended a chunk.
  soup_server_message_pause(message);

  struct Stream {
    GObjectPtr<SoupServerMessage> message;
    std::vector<std::string> chunks;
    std::size_t next;
    bool complete;
  };
  // Lives on the heap because it outlasts this call; its reference keeps the message valid until
  // the idle source is removed.
  auto* state = new Stream{retain(message), std::move(chunks), 0, complete};
  g_idle_add_full(
      G_PRIORITY_DEFAULT_IDLE,
      [](gpointer data) -> gboolean {
        auto* stream = static_cast<Stream*>(data);
        SoupMessageBody* body = soup_server_message_get_response_body(stream->message.get());
        // With two chunks, the first two turns append and the third ends the source; an empty list
        // gets there on the first turn.
        if (stream->next < stream->chunks.size()) {
          const std::string& chunk = stream->chunks[stream->next++];
          soup_message_body_append(body, SOUP_MEMORY_COPY, chunk.data(), chunk.size());
          soup_server_message_unpause(stream->message.get());
          return G_SOURCE_CONTINUE;
        }
        if (stream->complete) {
          soup_message_body_complete(body);
          soup_server_message_unpause(stream->message.get());
        }
        // Removing the source runs the destroy function, which deletes the state and drops its
        // message reference.
        return G_SOURCE_REMOVE;
      },
      state, [](gpointer data) { delete static_cast<Stream*>(data); });
}

}  // namespace corvane
