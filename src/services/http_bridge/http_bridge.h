#pragma once
// HTTP requests made for the page, outside the web view, on the main loop.
//
// A request is opened (checked, and its exchange started at once), sent (which waits for the answer's head;
// redirects are followed here, every hop checked against the allow-list), and its body read chunk by chunk. The
// body is read ahead into a bounded buffer as soon as the head arrives, so a read is usually answered from it.
// Each request and each body has a numeric handle; handles are released when the body ends, fails or is cancelled.
// Cancelling makes pending and later calls on that handle fail with "Request cancelled".

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "services/allow_list/url_pattern.h"

namespace corvane {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct FetchRequest {
  std::string method;
  std::string url;
  HttpHeaders headers;
  std::optional<std::vector<std::uint8_t>> body;
  unsigned max_redirections = 20;  // 0: a redirect answer is returned as it is
  std::optional<unsigned> connect_timeout_ms;
};

struct FetchResponse {
  unsigned status = 0;
  std::string status_text;
  std::string url;  // the final address, after redirects
  HttpHeaders headers;
  std::uint64_t body = 0;  // body handle
};

struct BodyChunk {
  std::vector<std::uint8_t> bytes;
  bool end = false;  // the body has ended; `bytes`, if any, are its last chunk
};

struct BridgeError {
  std::string message;
};

template <typename T>
using BridgeResult = std::variant<T, BridgeError>;

inline constexpr const char* kRequestCancelled = "Request cancelled";

class HttpBridge {
 public:
  using Handle = std::uint64_t;
  template <typename T>
  using Callback = std::function<void(BridgeResult<T>)>;

  explicit HttpBridge(std::vector<UrlPattern> allow_list);
  ~HttpBridge();  // cancels everything in flight; pending callbacks are dropped
  HttpBridge(const HttpBridge&) = delete;
  HttpBridge& operator=(const HttpBridge&) = delete;

  // Checks the method, headers and address ("url not allowed: <address>") and answers a request handle.
  BridgeResult<Handle> open(FetchRequest request);
  // Answers once the final response's headers have arrived (at once when they already have).
  void send(Handle request, Callback<FetchResponse> done);
  // Answers the bytes that have arrived (at most 64 KiB) as soon as there are any, with the end of the body when
  // it is known to have been reached, or the end alone.
  void read_body(Handle body, Callback<BodyChunk> done);
  // Cancel the request (and its body, if it is being read) or the body. Unknown handles are ignored.
  void cancel(Handle request);
  void cancel_body(Handle body);

  // Requests whose state is still held: open, in flight, or with a body not yet ended. Zero once every request
  // has ended, failed or been cancelled and the main loop has run the last callbacks.
  std::size_t live_requests() const;

 private:
  class Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace corvane
