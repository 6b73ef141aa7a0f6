#include "services/http_bridge/http_bridge.h"

#include <libsoup/soup.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <unordered_map>
#include <unordered_set>

#include "lib/gobject_ptr.h"

namespace corvane {
namespace {

using GUriPtr = Owned<GUri, g_uri_unref>;

constexpr gsize kChunkBytes = 64 * 1024;
constexpr guint kConnectionsPerHost = 6;

bool is_token(const std::string& text) {
  static constexpr std::string_view kSymbols = "!#$%&'*+-.^_`|~";
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return g_ascii_isalnum(c) || kSymbols.find(c) != std::string_view::npos;
  });
}

bool is_header_value(const std::string& text) {
  return text.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

bool equals_ignoring_case(const std::string& a, const char* b) { return g_ascii_strcasecmp(a.c_str(), b) == 0; }

void remove_headers(HttpHeaders& headers, std::initializer_list<const char*> names) {
  std::erase_if(headers, [&](const auto& header) {
    return std::any_of(names.begin(), names.end(),
                       [&](const char* name) { return equals_ignoring_case(header.first, name); });
  });
}

bool follows(unsigned status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Statuses whose answers carry no body: the page does not read them, so their handles are released at once.
bool has_no_body(unsigned status) {
  return status == 101 || status == 103 || status == 204 || status == 205 || status == 304;
}

int effective_port(GUri* uri) {
  const int port = g_uri_get_port(uri);
  if (port >= 0) return port;
  return g_ascii_strcasecmp(g_uri_get_scheme(uri), "https") == 0 ? 443 : 80;
}

bool same_origin(GUri* a, GUri* b) {
  return g_ascii_strcasecmp(g_uri_get_scheme(a), g_uri_get_scheme(b)) == 0 &&
         g_ascii_strcasecmp(g_uri_get_host(a), g_uri_get_host(b)) == 0 && effective_port(a) == effective_port(b);
}

std::string to_string(GUri* uri) { return GCharPtr(g_uri_to_string(uri)).get(); }

std::string not_allowed(const std::string& url) { return "url not allowed: " + url; }

GObjectPtr<SoupMessage> build_message(const FetchRequest& request) {
  GObjectPtr<SoupMessage> message(soup_message_new(request.method.c_str(), request.url.c_str()));
  if (!message) return message;
  soup_message_add_flags(message.get(), SOUP_MESSAGE_NO_REDIRECT);
  SoupMessageHeaders* headers = soup_message_get_request_headers(message.get());
  for (const auto& [name, value] : request.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
  if (request.body) {
    GBytesPtr bytes(g_bytes_new(request.body->data(), request.body->size()));
    soup_message_set_request_body_from_bytes(message.get(), nullptr, bytes.get());  // keeps the caller's type
  }
  return message;
}

HttpHeaders response_headers(SoupMessage* message) {
  HttpHeaders headers;
  soup_message_headers_foreach(
      soup_message_get_response_headers(message),
      [](const char* name, const char* value, gpointer list) {
        static_cast<HttpHeaders*>(list)->emplace_back(name, value);
      },
      &headers);
  return headers;
}


// The body's length in bytes as the stream will deliver them, when the head says so: the stream's bytes are the
// encoded ones only without a content coding (the session decodes those), and a HEAD answer has no body at all.
std::optional<goffset> known_length(SoupMessage* message, const std::string& method) {
  if (method == "HEAD") return std::nullopt;
  SoupMessageHeaders* headers = soup_message_get_response_headers(message);
  if (soup_message_headers_get_encoding(headers) != SOUP_ENCODING_CONTENT_LENGTH) return std::nullopt;
  const char* coding = soup_message_headers_get_one(headers, "Content-Encoding");
  if (coding && g_ascii_strcasecmp(coding, "identity") != 0) return std::nullopt;
  return soup_message_headers_get_content_length(headers);
}

}  // namespace

class HttpBridge::Impl : public std::enable_shared_from_this<HttpBridge::Impl> {
 private:
  // One request from open to the end of its body. The exchange starts when the request is opened; the head and
  // the first bytes of the body are kept until the page asks for them.
  struct Exchange {
    Exchange(std::weak_ptr<Impl> owner, std::shared_ptr<std::size_t> census, Handle request_id, FetchRequest request)
        : owner(std::move(owner)), census(std::move(census)), request_id(request_id), request(std::move(request)) {
      ++*this->census;
    }
    ~Exchange() {
      disarm();
      --*census;
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    // Stops watching for the connection to be made.
    void disarm() {
      if (connect_timer != 0) g_source_remove(connect_timer);
      if (wrote_headers_handler != 0) g_signal_handler_disconnect(message.get(), wrote_headers_handler);
      connect_timer = 0;
      wrote_headers_handler = 0;
    }

    // Every byte of the body has been read, by its announced length or by the stream's end.
    bool complete() const { return eof || (length && received >= *length); }

    std::weak_ptr<Impl> owner;
    std::shared_ptr<std::size_t> census;
    Handle request_id;
    Handle body_id = 0;
    FetchRequest request;  // the current hop
    GObjectPtr<GCancellable> cancellable{g_cancellable_new()};
    GObjectPtr<SoupMessage> message;
    unsigned redirects = 0;
    guint connect_timer = 0;
    gulong wrote_headers_handler = 0;
    bool timed_out = false;

    bool send_asked = false;
    std::optional<BridgeResult<FetchResponse>> head;  // arrived before the page asked for it
    Callback<FetchResponse> on_response;

    GObjectPtr<GInputStream> body;
    std::vector<std::uint8_t> buffer;  // read ahead, at most one chunk
    std::optional<goffset> length;
    goffset received = 0;
    bool reading = false;
    bool eof = false;
    std::optional<std::string> read_error;
    Callback<BodyChunk> on_chunk;
  };

 public:
  explicit Impl(std::vector<UrlPattern> allow_list)
      : allow_list_(std::move(allow_list)),
        session_(soup_session_new_with_options("max-conns-per-host", kConnectionsPerHost, nullptr)) {}

  ~Impl() {
    for (auto& [handle, exchange] : live_) g_cancellable_cancel(exchange->cancellable.get());
  }

  BridgeResult<Handle> open(FetchRequest request) {
    if (!is_token(request.method)) return BridgeError{"invalid method: " + request.method};
    for (const auto& [name, value] : request.headers) {
      if (!is_token(name) || !is_header_value(value)) return BridgeError{"invalid header: " + name};
    }
    if (!is_allowed(allow_list_, request.url)) return BridgeError{not_allowed(request.url)};
    auto exchange = std::make_shared<Exchange>(weak_from_this(), census_, next_handle_++, std::move(request));
    exchange->message = build_message(exchange->request);
    if (!exchange->message) return BridgeError{"invalid url: " + exchange->request.url};
    live_[exchange->request_id] = exchange;
    send_hop(exchange);
    return exchange->request_id;
  }

  void send(Handle handle, Callback<FetchResponse> done) {
    if (cancelled_.contains(handle)) return done(BridgeError{kRequestCancelled});
    const auto exchange = find(handle, &Exchange::request_id);
    if (!exchange) return done(BridgeError{"unknown request handle"});
    if (exchange->send_asked) return done(BridgeError{"request already sent"});
    exchange->send_asked = true;
    if (!exchange->head) {
      exchange->on_response = std::move(done);
      return;
    }
    auto head = std::move(*exchange->head);
    exchange->head.reset();
    answer_head(exchange, std::move(head), std::move(done));
  }

  void read_body(Handle handle, Callback<BodyChunk> done) {
    if (cancelled_.contains(handle)) return done(BridgeError{kRequestCancelled});
    const auto exchange = find(handle, &Exchange::body_id);
    if (!exchange) return done(BridgeError{"unknown body handle"});
    if (exchange->on_chunk) return done(BridgeError{"a read of this body is already pending"});
    exchange->on_chunk = std::move(done);
    answer_read(*exchange);
    read_ahead(exchange);
  }

  void cancel_request(Handle handle) {
    if (const auto exchange = find(handle, &Exchange::request_id)) abort(*exchange);
  }

  void cancel_body(Handle handle) {
    if (const auto exchange = find(handle, &Exchange::body_id)) abort(*exchange);
  }

  std::size_t live_requests() const { return *census_; }

 private:
  std::shared_ptr<Exchange> find(Handle handle, Handle Exchange::*kind) const {
    const auto found = live_.find(handle);
    if (found == live_.end() || found->second.get()->*kind != handle) return nullptr;
    return found->second;
  }

  void release(const Exchange& exchange) {
    live_.erase(exchange.request_id);
    if (exchange.body_id != 0) live_.erase(exchange.body_id);
  }

  void abort(Exchange& exchange) {
    cancelled_.insert(exchange.request_id);
    if (exchange.body_id != 0) cancelled_.insert(exchange.body_id);
    exchange.disarm();
    g_cancellable_cancel(exchange.cancellable.get());
    // A pending send is answered by the send's own completion; a pending read may have no read in flight.
    auto pending_read = std::exchange(exchange.on_chunk, nullptr);
    release(exchange);  // it may drop the last reference: nothing of `exchange` is used after it
    if (pending_read) pending_read(BridgeError{kRequestCancelled});
  }

  void send_hop(const std::shared_ptr<Exchange>& exchange) {
    if (exchange->request.connect_timeout_ms) {
      exchange->connect_timer =
          g_timeout_add(*exchange->request.connect_timeout_ms, &Impl::on_connect_timeout, exchange.get());
      exchange->wrote_headers_handler = g_signal_connect_swapped(
          exchange->message.get(), "wrote-headers", G_CALLBACK(+[](Exchange* e) { e->disarm(); }), exchange.get());
    }
    soup_session_send_async(session_.get(), exchange->message.get(), G_PRIORITY_DEFAULT, exchange->cancellable.get(),
                            &Impl::on_sent, new std::shared_ptr(exchange));
  }

  static gboolean on_connect_timeout(gpointer data) {
    auto* exchange = static_cast<Exchange*>(data);
    exchange->connect_timer = 0;
    exchange->timed_out = true;
    g_cancellable_cancel(exchange->cancellable.get());
    return G_SOURCE_REMOVE;
  }

  static void on_sent(GObject* source, GAsyncResult* result, gpointer data) {
    const std::unique_ptr<std::shared_ptr<Exchange>> holder(static_cast<std::shared_ptr<Exchange>*>(data));
    GError* raw_error = nullptr;
    GObjectPtr<GInputStream> stream(soup_session_send_finish(SOUP_SESSION(source), result, &raw_error));
    const GErrorPtr error(raw_error);
    const auto& exchange = *holder;
    exchange->disarm();
    if (const auto owner = exchange->owner.lock()) owner->sent(exchange, std::move(stream), error.get());
  }

  void sent(const std::shared_ptr<Exchange>& exchange, GObjectPtr<GInputStream> stream, const GError* error) {
    if (exchange->timed_out) return settle_head(exchange, BridgeError{"Connection timed out"});
    if (g_cancellable_is_cancelled(exchange->cancellable.get())) {
      return settle_head(exchange, BridgeError{kRequestCancelled});
    }
    if (error) return settle_head(exchange, BridgeError{error->message});

    SoupMessage* message = exchange->message.get();
    const unsigned status = soup_message_get_status(message);
    const char* location = soup_message_headers_get_one(soup_message_get_response_headers(message), "Location");
    if (follows(status) && location && exchange->request.max_redirections > 0) return redirect(exchange, location);

    FetchResponse response{status, soup_message_get_reason_phrase(message) ?: "",
                           to_string(soup_message_get_uri(message)), response_headers(message), next_handle_++};
    exchange->body_id = response.body;
    if (!has_no_body(status)) {
      exchange->body = std::move(stream);
      exchange->length = known_length(message, exchange->request.method);
      read_ahead(exchange);
    }
    settle_head(exchange, std::move(response));
  }

  void redirect(const std::shared_ptr<Exchange>& exchange, const char* location) {
    if (exchange->redirects >= exchange->request.max_redirections) {
      return settle_head(exchange, BridgeError{"too many redirects"});
    }
    GUri* current = soup_message_get_uri(exchange->message.get());
    const GUriPtr next(g_uri_parse_relative(current, location, static_cast<GUriFlags>(SOUP_HTTP_URI_FLAGS), nullptr));
    if (!next) return settle_head(exchange, BridgeError{std::string("invalid redirect address: ") + location});
    const std::string next_url = to_string(next.get());
    if (!is_allowed(allow_list_, next_url)) return settle_head(exchange, BridgeError{not_allowed(next_url)});

    FetchRequest& request = exchange->request;
    const unsigned status = soup_message_get_status(exchange->message.get());
    if ((status == 303 && request.method != "HEAD") || ((status == 301 || status == 302) && request.method == "POST")) {
      request.method = "GET";
      request.body.reset();
      remove_headers(request.headers,
                     {"content-type", "content-length", "content-encoding", "content-language", "content-location"});
    }
    // Credentials meant for one origin are not handed to another.
    if (!same_origin(current, next.get())) remove_headers(request.headers, {"authorization"});
    request.url = next_url;
    ++exchange->redirects;

    exchange->message = build_message(request);
    if (!exchange->message) return settle_head(exchange, BridgeError{"invalid redirect address: " + next_url});
    send_hop(exchange);
  }

  // The final head or the failure of the request: answered when the page has asked for it, kept until then.
  void settle_head(const std::shared_ptr<Exchange>& exchange, BridgeResult<FetchResponse> head) {
    if (!exchange->send_asked) {
      exchange->head = std::move(head);
      return;
    }
    answer_head(exchange, std::move(head), std::exchange(exchange->on_response, nullptr));
  }

  void answer_head(const std::shared_ptr<Exchange>& exchange, BridgeResult<FetchResponse> head,
                   Callback<FetchResponse> done) {
    if (exchange->body) {
      live_[exchange->body_id] = exchange;
    } else {
      release(*exchange);  // a failure, or an answer without a body
    }
    done(std::move(head));
  }

  // Keeps one read in flight while the buffer has room, until the stream ends or fails. The read of the stream's
  // end also goes on after the body is complete by its length, so the connection is handed back for reuse.
  void read_ahead(const std::shared_ptr<Exchange>& exchange) {
    if (exchange->reading || exchange->eof || exchange->read_error || exchange->buffer.size() >= kChunkBytes ||
        g_cancellable_is_cancelled(exchange->cancellable.get())) {
      return;
    }
    exchange->reading = true;
    g_input_stream_read_bytes_async(exchange->body.get(), kChunkBytes - exchange->buffer.size(), G_PRIORITY_DEFAULT,
                                    exchange->cancellable.get(), &Impl::on_read, new std::shared_ptr(exchange));
  }

  static void on_read(GObject* source, GAsyncResult* result, gpointer data) {
    const std::unique_ptr<std::shared_ptr<Exchange>> holder(static_cast<std::shared_ptr<Exchange>*>(data));
    GError* raw_error = nullptr;
    const GBytesPtr bytes(g_input_stream_read_bytes_finish(G_INPUT_STREAM(source), result, &raw_error));
    const GErrorPtr error(raw_error);
    const auto& exchange = *holder;
    exchange->reading = false;
    if (g_cancellable_is_cancelled(exchange->cancellable.get())) return;
    if (error) {
      exchange->read_error = error->message;
    } else {
      gsize size = 0;
      const auto* data = static_cast<const std::uint8_t*>(g_bytes_get_data(bytes.get(), &size));
      exchange->eof = size == 0;
      exchange->buffer.insert(exchange->buffer.end(), data, data + size);
      exchange->received += static_cast<goffset>(size);
    }
    if (const auto owner = exchange->owner.lock()) {
      owner->answer_read(*exchange);
      owner->read_ahead(exchange);
    }
  }

  // Answers a pending read when there is something to answer: the bytes read so far (with the end when the body
  // is complete), the end, or the failure once the bytes before it have been taken.
  void answer_read(Exchange& exchange) {
    if (!exchange.on_chunk) return;
    const bool end = exchange.complete();
    if (exchange.buffer.empty() && !end && !exchange.read_error) return;
    auto done = std::exchange(exchange.on_chunk, nullptr);
    if (exchange.buffer.empty() && !end) {
      const std::string message = *exchange.read_error;
      release(exchange);
      return done(BridgeError{message});
    }
    BodyChunk chunk{std::exchange(exchange.buffer, {}), end};
    if (end) release(exchange);
    done(std::move(chunk));
  }

  std::vector<UrlPattern> allow_list_;
  GObjectPtr<SoupSession> session_;
  std::shared_ptr<std::size_t> census_ = std::make_shared<std::size_t>(0);
  Handle next_handle_ = 1;
  std::unordered_map<Handle, std::shared_ptr<Exchange>> live_;  // request and body handles
  std::unordered_set<Handle> cancelled_;
};

HttpBridge::HttpBridge(std::vector<UrlPattern> allow_list) : impl_(std::make_shared<Impl>(std::move(allow_list))) {}

HttpBridge::~HttpBridge() = default;

BridgeResult<HttpBridge::Handle> HttpBridge::open(FetchRequest request) { return impl_->open(std::move(request)); }

void HttpBridge::send(Handle request, Callback<FetchResponse> done) { impl_->send(request, std::move(done)); }

void HttpBridge::read_body(Handle body, Callback<BodyChunk> done) { impl_->read_body(body, std::move(done)); }

void HttpBridge::cancel(Handle request) { impl_->cancel_request(request); }

void HttpBridge::cancel_body(Handle body) { impl_->cancel_body(body); }

std::size_t HttpBridge::live_requests() const { return impl_->live_requests(); }

}  // namespace corvane
