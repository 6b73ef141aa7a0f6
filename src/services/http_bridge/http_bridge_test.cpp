/*
 * Exercises HttpBridge against loopback servers that stream, stall, redirect or echo. The bridge
 * answers through callbacks, so the tests iterate GLib's default main context until an answer is
 * in, and small helpers wrap this into calls that look synchronous. A request is opened for a
 * request handle, sent for the response head and a body handle, and then read until a chunk
 * carries the end flag. Failures arrive as the BridgeError side of a result and are mostly
 * compared by their text, with "(no error)" standing for success.
 */
#include "services/http_bridge/http_bridge.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "testing/loopback_server_test_util.h"

namespace corvane {
namespace {

using Handle = HttpBridge::Handle;

// Leaves the redirect limit and the connect timeout at their FetchRequest defaults; tests that
// need others set them on the result.
FetchRequest make_request(std::string method, std::string url, HttpHeaders headers = {},
                          std::optional<std::vector<std::uint8_t>> body = std::nullopt) {
  FetchRequest request;
  request.method = std::move(method);
  request.url = std::move(url);
  request.headers = std::move(headers);
  request.body = std::move(body);
  return request;
}

// Turns a callback call into a blocking one by iterating the main context until the callback has
// stored its answer. The callback writes to a local, which stays valid because the loop does not
// end before that. There is no time limit, so use it only where an answer is certain to come. T
// cannot be deduced from a lambda, so callers name it, as in wait_for<BodyChunk>.
template <typename T>
BridgeResult<T> wait_for(const std::function<void(HttpBridge::Callback<T>)>& start) {
  std::optional<BridgeResult<T>> result;
  start([&result](BridgeResult<T> answer) { result = std::move(answer); });
  while (!result) g_main_context_iteration(nullptr, TRUE);
  return std::move(*result);
}

// Lets success and failure be checked with the same string comparison, whatever the result
// carries.
template <typename T>
std::string error_of(const BridgeResult<T>& result) {
  const auto* error = std::get_if<BridgeError>(&result);
  return error ? error->message : "(no error)";
}

// Bytes 0 to 255 over and over, NUL and 0xFF included, in chunks of uneven sizes.
std::vector<std::string> binary_chunks() {
  std::vector<std::string> chunks;
  // Runs on across the chunks: the first chunk is byte 0 alone and the second begins with 1. A
  // piece lost, repeated or swapped at a border therefore shows in the comparison, unless the
  // shift is a multiple of 256.
  int next = 0;
  // 70000 and 100000 are more than the 64 KiB one read may answer, and 65536 is exactly that. The
  // total is 235795 bytes.
  for (std::size_t size : {1u, 70000u, 255u, 100000u, 3u, 65536u}) {
    std::string chunk;
    for (std::size_t i = 0; i < size; ++i) chunk.push_back(static_cast<char>(next++ % 256));
    chunks.push_back(chunk);
  }
  return chunks;
}

std::string joined(const std::vector<std::string>& chunks) {
  std::string all;
  for (const auto& chunk : chunks) all += chunk;
  return all;
}

// Answers the request as text: method, then the authorization header, then the body.
void echo(SoupServerMessage* message) {
  // A missing header gives null, which is echoed as "-", so a test can see that credentials were
  // dropped.
  const char* authorization =
      soup_message_headers_get_one(soup_server_message_get_request_headers(message), "Authorization");
  SoupMessageBody* body = soup_server_message_get_request_body(message);
  // Flattening returns a new reference, which the smart pointer releases.
  GBytesPtr bytes(soup_message_body_flatten(body));
  gsize size = 0;
  const auto* data = static_cast<const char*>(g_bytes_get_data(bytes.get(), &size));
  // The data pointer may be null for an empty body, and a std::string must not be built from null.
  // Passing the size keeps NUL bytes in the body.
  respond(message, 200,
          std::string(soup_server_message_get_method(message)) + "|" + (authorization ? authorization : "-") + "|" +
              std::string(data ? data : "", size));
}

// Runs two servers on different ports, so two origins, and puts both on the bridge's allow list.
// The order of the members matters: `bridge_` comes last because its initialiser asks the servers
// for their ports, and it is therefore destroyed first, while both servers still exist.
class HttpBridgeTest : public ::testing::Test {
 protected:
  HttpBridgeTest() : bridge_({{"http", "127.0.0.1", server_.port(), ""}, {"http", "127.0.0.1", other_.port(), ""}}) {
    server_.on("/binary", [](SoupServerMessage* m) { stream(m, binary_chunks(), true); });
    // The last argument tells whether the stream is ended: here one piece is sent and the response
    // stays open.
    server_.on("/stall", [](SoupServerMessage* m) { stream(m, {"first part"}, false); });
    // Paused and never resumed, so the client does not even get a response head.
    server_.on("/silent", [](SoupServerMessage* m) { soup_server_message_pause(m); });
    server_.on("/echo", echo);
    server_.on("/final", [](SoupServerMessage* m) { respond(m, 200, "final body"); });
    server_.on("/no-content", [](SoupServerMessage* m) { soup_server_message_set_status(m, 204, nullptr); });
    server_.on("/to-final", [](SoupServerMessage* m) { redirect(m, 302, "/final"); });
    // The first hop stays on the list and only the second leaves it, so checking just the opened
    // address or the first redirect would miss it.
    server_.on("/hop-1", [](SoupServerMessage* m) { redirect(m, 301, "/hop-2"); });
    server_.on("/hop-2", [](SoupServerMessage* m) { redirect(m, 302, "http://evil.example/steal"); });
    // The allowed host and port stand in the place of a user name and password; the real host is
    // evil.example. Matching the start of the text would accept this address, matching the parsed
    // host does not.
    server_.on("/to-userinfo", [this](SoupServerMessage* m) {
      redirect(m, 302, "http://127.0.0.1:" + std::to_string(server_.port()) + "@evil.example/");
    });
    server_.on("/loop", [](SoupServerMessage* m) { redirect(m, 302, "/loop"); });
    server_.on("/see-other", [](SoupServerMessage* m) { redirect(m, 303, "/echo"); });
    server_.on("/found", [](SoupServerMessage* m) { redirect(m, 302, "/echo"); });
    server_.on("/temporary", [](SoupServerMessage* m) { redirect(m, 307, "/echo"); });
    // Only the port differs from the first server's, which is enough to make it another origin.
    server_.on("/other-origin", [this](SoupServerMessage* m) { redirect(m, 307, other_.url("/echo")); });
    other_.on("/echo", echo);
  }

  FetchRequest get(const std::string& path) { return make_request("GET", server_.url(path)); }

  BridgeResult<FetchResponse> fetch(FetchRequest request) {
    const auto handle = bridge_.open(std::move(request));
    // A refused open() gives no handle, so there is nothing to send and the error is the answer.
    if (const auto* error = std::get_if<BridgeError>(&handle)) return *error;
    return send(std::get<Handle>(handle));
  }

  // Kept apart from fetch() for the tests that need the request handle itself, to cancel it or to
  // send it twice.
  BridgeResult<FetchResponse> send(Handle request) {
    return wait_for<FetchResponse>([&](auto done) { bridge_.send(request, std::move(done)); });
  }

  // Runs the main loop until `done` holds, or gives up after a while; answers `done`.
  static bool run_until(const std::function<bool()>& done) {
    bool gave_up = false;
    // Besides setting the flag, the timer wakes the blocking iteration below, which might
    // otherwise sleep for ever when nothing else happens.
    const guint timer = g_timeout_add_seconds(
        10, [](gpointer flag) { return *static_cast<bool*>(flag) = true, G_SOURCE_REMOVE; }, &gave_up);
    while (!done() && !gave_up) g_main_context_iteration(nullptr, TRUE);
    // A timer that has fired has already removed itself, and removing it twice makes GLib
    // complain. One still pending has to go, as it points to a local.
    if (!gave_up) g_source_remove(timer);
    // Asked once more instead of answering from the flag, so a condition met in the very last turn
    // still counts.
    return done();
  }

  BridgeResult<BodyChunk> read(Handle body) {
    return wait_for<BodyChunk>([&](auto done) { bridge_.read_body(body, std::move(done)); });
  }

  // The whole body, read chunk by chunk; the sizes of the chunks go to `chunk_sizes`.
  BridgeResult<std::string> read_all(Handle body, std::vector<std::size_t>* chunk_sizes = nullptr) {
    std::string all;
    for (;;) {
      auto chunk = read(body);
      if (const auto* error = std::get_if<BridgeError>(&chunk)) return *error;
      const auto& part = std::get<BodyChunk>(chunk);
      // An empty chunk may come just to carry the end, so it is left out of the sizes.
      if (chunk_sizes && !part.bytes.empty()) chunk_sizes->push_back(part.bytes.size());
      all.append(part.bytes.begin(), part.bytes.end());
      // Tested only after the bytes are appended, because the last chunk can hold data and the end
      // flag together.
      if (part.end) return all;
    }
  }

  // Fetches and reads the whole body; an error of either step comes back as the error.
  BridgeResult<std::string> body_of(FetchRequest request) {
    const auto response = fetch(std::move(request));
    if (const auto* error = std::get_if<BridgeError>(&response)) return *error;
    return read_all(std::get<FetchResponse>(response).body);
  }

  TestServer server_;
  TestServer other_;
  HttpBridge bridge_;
};

TEST_F(HttpBridgeTest, StreamsABinaryBodyWholeInBoundedChunks) {
  const auto response = fetch(get("/binary"));
  ASSERT_EQ(error_of(response), "(no error)");
  const auto& answer = std::get<FetchResponse>(response);
  EXPECT_EQ(answer.status, 200u);
  EXPECT_EQ(answer.status_text, "OK");
  EXPECT_EQ(answer.url, server_.url("/binary"));
  EXPECT_NE(std::find(answer.headers.begin(), answer.headers.end(),
                      std::pair<std::string, std::string>("Content-Type", "application/octet-stream")),
            answer.headers.end());

  std::vector<std::size_t> sizes;
  const auto body = read_all(answer.body, &sizes);
  ASSERT_EQ(error_of(body), "(no error)");
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing the whole binary body.
  EXPECT_TRUE(std::get<std::string>(body) == joined(binary_chunks())) << "the body differs";
  // Three reads of at most 65536 bytes carry 196608, less than the 235795 sent, so at least four
  // are needed.
  EXPECT_GE(sizes.size(), 4u);
  for (auto size : sizes) EXPECT_LE(size, 64u * 1024);

  // The body handle is released once the body has ended.
  EXPECT_EQ(error_of(read(answer.body)), "unknown body handle");
}

TEST_F(HttpBridgeTest, TheExchangeStartsWhenTheRequestIsOpened) {
  int seen = 0;
  // Counts arrivals at the server, which shows both that open() alone starts the exchange and that
  // it happens only once.
  server_.on("/counted", [&seen](SoupServerMessage* m) {
    ++seen;
    respond(m, 200, "counted");
  });
  const auto handle = std::get<Handle>(bridge_.open(get("/counted")));
  ASSERT_TRUE(run_until([&] { return seen == 1; })) << "the request was not sent before the answer was asked for";
  // These turns do not block; they give the answer a chance to reach the bridge before send() asks
  // for it, so that it has to be kept until then.
  for (int turn = 0; turn < 10; ++turn) g_main_context_iteration(nullptr, FALSE);

  const auto response = send(handle);
  ASSERT_EQ(error_of(response), "(no error)");
  EXPECT_EQ(std::get<FetchResponse>(response).status, 200u);
  // A request handle answers a single send. The count checked at the end shows that this second
  // one started no new exchange.
  EXPECT_EQ(error_of(send(handle)), "request already sent");
  EXPECT_EQ(std::get<std::string>(read_all(std::get<FetchResponse>(response).body)), "counted");
  EXPECT_EQ(seen, 1);
}

TEST_F(HttpBridgeTest, TheLastBytesComeWithTheEndWhenTheLengthIsKnown) {
  struct Case {
    std::string path;
    std::string body;
    bool single_read;  // the length is known, so one read answers the bytes and the end
  };
  const std::vector<Case> cases = {
      {"/final", "final body", true},
      {"/empty", "", true},
      {"/stream", "onetwo", false},  // chunked: the end is known only when the stream says so
  };
  server_.on("/empty", [](SoupServerMessage* m) { respond(m, 200, ""); });
  server_.on("/stream", [](SoupServerMessage* m) { stream(m, {"one", "two"}, true); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto response = fetch(get(c.path));
    ASSERT_EQ(error_of(response), "(no error)");
    const Handle body = std::get<FetchResponse>(response).body;
    std::string all;
    int reads = 0;
    // Counts the reads up to the end flag. `/stream` may need a varying number, depending on how
    // its pieces arrive, so its count is not checked.
    for (bool end = false; !end; ++reads) {
      auto chunk = read(body);
      ASSERT_EQ(error_of(chunk), "(no error)");
      const auto& part = std::get<BodyChunk>(chunk);
      all.append(part.bytes.begin(), part.bytes.end());
      end = part.end;
    }
    EXPECT_EQ(all, c.body);
    if (c.single_read) {
      EXPECT_EQ(reads, 1);
    }
    EXPECT_EQ(error_of(read(body)), "unknown body handle");
  }
}

TEST_F(HttpBridgeTest, ASlowStreamDeliversEachChunkAsItComes) {
  // The second chunk never comes: the first must not wait for it.
  const auto response = fetch(get("/stall"));
  ASSERT_EQ(error_of(response), "(no error)");
  const Handle body = std::get<FetchResponse>(response).body;
  // If the bridge waited to fill a whole chunk, this read would never return.
  const auto first = read(body);
  ASSERT_EQ(error_of(first), "(no error)");
  EXPECT_EQ(std::string(std::get<BodyChunk>(first).bytes.begin(), std::get<BodyChunk>(first).bytes.end()),
            "first part");
  EXPECT_FALSE(std::get<BodyChunk>(first).end);
  // The server leaves this response open, so the test ends the request itself.
  bridge_.cancel_body(body);
}

TEST_F(HttpBridgeTest, EveryRequestIsReleasedHoweverItEnds) {
  server_.on("/stream", [](SoupServerMessage* m) { stream(m, {"one", "two"}, true); });
  // Each round takes requests through the different ways they can end, so one that is not released
  // leaves the count at the bottom above zero.
  for (int round = 0; round < 20; ++round) {
    // Read to the end, of a known length and streamed.
    ASSERT_EQ(error_of(body_of(get("/final"))), "(no error)");
    ASSERT_EQ(error_of(body_of(get("/stream"))), "(no error)");
    ASSERT_EQ(error_of(body_of(get("/binary"))), "(no error)");
    // No body; refused redirects; too many redirects.
    ASSERT_EQ(error_of(fetch(get("/no-content"))), "(no error)");
    ASSERT_NE(error_of(fetch(get("/hop-1"))), "(no error)");
    auto looping = get("/loop");
    // With the limit at 2 the endless redirect ends in an error, and that path has to release the
    // request too.
    looping.max_redirections = 2;
    ASSERT_EQ(error_of(fetch(looping)), "too many redirects");
    // Cancelled before sending, while waiting for the head, and while the body streams.
    const auto unsent = std::get<Handle>(bridge_.open(get("/final")));
    // No send follows, so the cancel alone must be enough to release the request.
    bridge_.cancel(unsent);
    const auto waiting = std::get<Handle>(bridge_.open(get("/silent")));
    // The callback writes to this local, so the round must not go on to its end before the
    // rejection has arrived.
    std::optional<BridgeResult<FetchResponse>> head;
    bridge_.send(waiting, [&](BridgeResult<FetchResponse> answer) { head = std::move(answer); });
    bridge_.cancel(waiting);
    while (!head) g_main_context_iteration(nullptr, TRUE);
    const auto streaming = fetch(get("/stall"));
    ASSERT_EQ(error_of(streaming), "(no error)");
    // One chunk is read first, so the body is already streaming when it is cancelled.
    ASSERT_EQ(error_of(read(std::get<FetchResponse>(streaming).body)), "(no error)");
    bridge_.cancel_body(std::get<FetchResponse>(streaming).body);
    // A body never read, cancelled.
    const auto unread = fetch(get("/binary"));
    ASSERT_EQ(error_of(unread), "(no error)");
    bridge_.cancel_body(std::get<FetchResponse>(unread).body);
  }
  // A release may need further turns of the main loop after a cancel, so the count is waited for
  // and not read just once.
  EXPECT_TRUE(run_until([&] { return bridge_.live_requests() == 0; }))
      << bridge_.live_requests() << " requests still held";
}

TEST_F(HttpBridgeTest, SendsMethodHeadersAndABinaryBody) {
  // The explicit length counts the NULs at both ends: two bytes, the eleven of {"query":1}, and a
  // last NUL make 14.
  const std::string payload("\0\xff{\"query\":1}\0", 14);
  const auto body = body_of(make_request("POST", server_.url("/echo"), {{"Authorization", "Bearer abc"}},
                                         std::vector<std::uint8_t>(payload.begin(), payload.end())));
  ASSERT_EQ(error_of(body), "(no error)");
  EXPECT_TRUE(std::get<std::string>(body) == "POST|Bearer abc|" + payload);
}

TEST_F(HttpBridgeTest, FollowsRedirectsCheckingEveryHop) {
  struct Case {
    std::string path;
    unsigned max_redirections;
    std::string error;  // empty: the request succeeds
    unsigned status;
    std::string final_path;
  };
  // A limit of 0 means redirects are not followed, so the 302 itself is the answer, under its own
  // address. A limit above 0 that runs out, as with `/loop` and 3, is an error.
  const std::vector<Case> cases = {
      {"/to-final", 20, "", 200, "/final"},
      {"/to-final", 0, "", 302, "/to-final"},
      {"/hop-1", 20, "url not allowed: http://evil.example/steal", 0, ""},
      {"/to-userinfo", 20, "url not allowed: http://127.0.0.1:" + std::to_string(server_.port()) + "@evil.example/", 0,
       ""},
      {"/loop", 3, "too many redirects", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + " max " + std::to_string(c.max_redirections));
    auto request = get(c.path);
    request.max_redirections = c.max_redirections;
    const auto response = fetch(request);
    if (!c.error.empty()) {
      EXPECT_EQ(error_of(response), c.error);
      // A refused request has no response, so the status and path in its row are only
      // placeholders.
      continue;
    }
    ASSERT_EQ(error_of(response), "(no error)");
    EXPECT_EQ(std::get<FetchResponse>(response).status, c.status);
    EXPECT_EQ(std::get<FetchResponse>(response).url, server_.url(c.final_path));
    // This also covers the 302 that was not followed: its body must be readable to the end like
    // any other.
    EXPECT_EQ(error_of(read_all(std::get<FetchResponse>(response).body)), "(no error)");
  }
}

TEST_F(HttpBridgeTest, RedirectsRewriteTheRequestLikeABrowser) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/see-other", "GET|Bearer abc|"},       // 303: GET without the body
      {"/found", "GET|Bearer abc|"},           // 302 after POST: GET
      {"/temporary", "POST|Bearer abc|data"},  // 307: same method and body
      {"/other-origin", "POST|-|data"},        // another origin gets no credentials
  };
  // The expected texts are what echo() answers: "GET|Bearer abc|" means the method was changed,
  // the credentials were kept and the body was dropped.
  for (const auto& [path, expected] : cases) {
    const auto body = body_of(make_request("POST", server_.url(path),
                                           {{"Authorization", "Bearer abc"}, {"Content-Type", "text/plain"}},
                                           std::vector<std::uint8_t>{'d', 'a', 't', 'a'}));
    ASSERT_EQ(error_of(body), "(no error)") << path;
    EXPECT_EQ(std::get<std::string>(body), expected) << path;
  }
}

TEST_F(HttpBridgeTest, CancellingWhileTheBodyStreamsRejectsPendingAndLaterReads) {
  // Both ways to cancel must look the same to a reader. The second round also shows that the
  // request handle still works for cancelling after its send has been answered.
  for (const bool by_request_handle : {false, true}) {
    SCOPED_TRACE(by_request_handle ? "fetch_cancel" : "fetch_cancel_body");
    const auto request = std::get<Handle>(bridge_.open(get("/stall")));
    const auto response = send(request);
    ASSERT_EQ(error_of(response), "(no error)");
    const Handle body = std::get<FetchResponse>(response).body;
    ASSERT_EQ(error_of(read(body)), "(no error)");  // "first part"; the rest never comes

    std::optional<BridgeResult<BodyChunk>> pending;
    bridge_.read_body(body, [&](BridgeResult<BodyChunk> result) { pending = std::move(result); });
    // Turns that do not block: the read gets the chance to finish wrongly, but must still be
    // waiting, as the server sends nothing more.
    for (int turn = 0; turn < 10; ++turn) g_main_context_iteration(nullptr, FALSE);
    EXPECT_FALSE(pending.has_value());
    if (by_request_handle) {
      bridge_.cancel(request);
    } else {
      bridge_.cancel_body(body);
    }
    while (!pending) g_main_context_iteration(nullptr, TRUE);
    EXPECT_EQ(error_of(*pending), kRequestCancelled);
    // A later read is told of the cancel, whereas a body read to its end answers "unknown body
    // handle".
    EXPECT_EQ(error_of(read(body)), kRequestCancelled);
  }
}

TEST_F(HttpBridgeTest, CancellingARequestRejectsItsSend) {
  // Before sending.
  const auto unsent = std::get<Handle>(bridge_.open(get("/final")));
  bridge_.cancel(unsent);
  // A send that comes after the cancel gets the cancel as its answer, not a complaint about the
  // handle.
  EXPECT_EQ(error_of(send(unsent)), kRequestCancelled);

  // While waiting for an answer that never comes.
  const auto waiting = std::get<Handle>(bridge_.open(get("/silent")));
  std::optional<BridgeResult<FetchResponse>> result;
  bridge_.send(waiting, [&](BridgeResult<FetchResponse> answer) { result = std::move(answer); });
  // Gives the request time to get under way, so the cancel meets an exchange that is waiting for
  // its head.
  for (int turn = 0; turn < 10; ++turn) g_main_context_iteration(nullptr, FALSE);
  bridge_.cancel(waiting);
  while (!result) g_main_context_iteration(nullptr, TRUE);
  EXPECT_EQ(error_of(*result), kRequestCancelled);

  // Unknown and finished handles are ignored.
  bridge_.cancel(987654);
  bridge_.cancel_body(987654);
  // An ordinary fetch still works, so cancelling the unknown numbers has disturbed nothing.
  EXPECT_EQ(error_of(body_of(get("/final"))), "(no error)");
}

TEST_F(HttpBridgeTest, RefusesAddressesOffTheListAndMalformedRequests) {
  const std::vector<std::pair<FetchRequest, std::string>> cases = {
      {make_request("GET", "http://127.0.0.1:4000/graphql"), "url not allowed: http://127.0.0.1:4000/graphql"},
      {make_request("GET", "http://localhost:" + std::to_string(server_.port()) + "/final"),
       "url not allowed: http://localhost:" + std::to_string(server_.port()) + "/final"},
      {make_request("GE T", server_.url("/final")), "invalid method: GE T"},
      {make_request("GET", server_.url("/final"), {{"X-Test", "a\r\nInjected: yes"}}), "invalid header: X-Test"},
      {make_request("GET", server_.url("/final"), {{"Bad Name", "x"}}), "invalid header: Bad Name"},
  };
  for (const auto& [request, message] : cases) EXPECT_EQ(error_of(bridge_.open(request)), message);
}

TEST_F(HttpBridgeTest, NoContentAnswersReleaseTheirHandlesAtOnce) {
  const auto response = fetch(get("/no-content"));
  ASSERT_EQ(error_of(response), "(no error)");
  EXPECT_EQ(std::get<FetchResponse>(response).status, 204u);
  // The response still carries a body handle, but it is already released: a 204 has no body, so
  // the caller need neither read nor cancel it.
  EXPECT_EQ(error_of(read(std::get<FetchResponse>(response).body)), "unknown body handle");
}

TEST_F(HttpBridgeTest, TransportFailuresAreRejections) {
  // A port nobody listens on.
  GObjectPtr<GSocket> socket(g_socket_new(G_SOCKET_FAMILY_IPV4, G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_TCP, nullptr));
  GObjectPtr<GInetAddress> loopback(g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4));
  // Port 0 lets the system choose a free port. It is read back after the bind, and closing the
  // socket then leaves nobody listening there.
  GObjectPtr<GSocketAddress> any_port(g_inet_socket_address_new(loopback.get(), 0));
  ASSERT_TRUE(g_socket_bind(socket.get(), any_port.get(), FALSE, nullptr));
  GObjectPtr<GSocketAddress> bound(g_socket_get_local_address(socket.get(), nullptr));
  const int closed_port = g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(bound.get()));
  g_socket_close(socket.get(), nullptr);

  // A bridge of its own, because the fixture's allow list does not hold this port and open() would
  // refuse the address before any connection is tried.
  HttpBridge bridge({{"http", "127.0.0.1", closed_port, ""}});
  const auto handle =
      std::get<Handle>(bridge.open(make_request("GET", "http://127.0.0.1:" + std::to_string(closed_port) + "/")));
  const auto result = wait_for<FetchResponse>([&](auto done) { bridge.send(handle, std::move(done)); });
  ASSERT_TRUE(std::holds_alternative<BridgeError>(result));
  // The wording is left to the transport, so the test asks only for some text that is not the one
  // used for a cancel.
  EXPECT_NE(error_of(result), "");
  EXPECT_NE(error_of(result), kRequestCancelled);
}

TEST_F(HttpBridgeTest, ConnectTimeoutEndsAConnectionThatIsNeverEstablished) {
  // A listener that never accepts: the TLS handshake waits for ever, so the connection is never made.
  GObjectPtr<GSocket> socket(g_socket_new(G_SOCKET_FAMILY_IPV4, G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_TCP, nullptr));
  GObjectPtr<GInetAddress> loopback(g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4));
  GObjectPtr<GSocketAddress> any_port(g_inet_socket_address_new(loopback.get(), 0));
  ASSERT_TRUE(g_socket_bind(socket.get(), any_port.get(), FALSE, nullptr));
  // Listening is enough for the system to complete the TCP connection, though nothing accepts it.
  // It is therefore the handshake that stalls, and the https entry below is needed to have one.
  ASSERT_TRUE(g_socket_listen(socket.get(), nullptr));
  GObjectPtr<GSocketAddress> bound(g_socket_get_local_address(socket.get(), nullptr));
  const int port = g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(bound.get()));

  HttpBridge bridge({{"https", "127.0.0.1", port, ""}});
  auto request = make_request("GET", "https://127.0.0.1:" + std::to_string(port) + "/");
  // The limit of 100 ms has to cover the TLS handshake as well as the TCP connection, which is
  // made at once here.
  request.connect_timeout_ms = 100;
  const auto handle = std::get<Handle>(bridge.open(request));
  const auto result = wait_for<FetchResponse>([&](auto done) { bridge.send(handle, std::move(done)); });
  EXPECT_EQ(error_of(result), "Connection timed out");
}

TEST_F(HttpBridgeTest, RequestsRunConcurrently) {
  // "/slow" answers only once "/fast" has been answered: served one at a time, they would never finish.
  SoupServerMessage* slow = nullptr;
  // Keeps the paused message so that the `/fast` handler can answer it later; until it is unpaused
  // the client gets nothing.
  server_.on("/slow", [&slow](SoupServerMessage* m) {
    slow = m;
    soup_server_message_pause(m);
  });
  server_.on("/fast", [&slow](SoupServerMessage* m) {
    respond(m, 200, "fast");
    if (slow) {
      respond(slow, 200, "slow");
      soup_server_message_unpause(slow);
    }
  });

  std::vector<std::string> finished;
  auto start = [&](const std::string& path) {
    const auto handle = std::get<Handle>(bridge_.open(get(path)));
    // `path` is captured by copy because the callback runs after start() has returned. The rest is
    // captured by reference and outlives the loops below.
    bridge_.send(handle,
                 [&, path](BridgeResult<FetchResponse> result) { finished.push_back(path + ":" + error_of(result)); });
  };
  // `/slow` has to reach the server before `/fast` is started; otherwise the `/fast` handler would
  // find no message to answer and `/slow` would stay paused.
  start("/slow");
  while (!slow) g_main_context_iteration(nullptr, TRUE);
  start("/fast");
  start("/final");
  while (finished.size() < 3) g_main_context_iteration(nullptr, TRUE);
  const auto position = [&](const std::string& entry) { return std::find(finished.begin(), finished.end(), entry); };
  ASSERT_NE(position("/fast:(no error)"), finished.end());
  ASSERT_NE(position("/final:(no error)"), finished.end());
  // Only these two have a fixed order, since one releases the other. `/final` may finish at any
  // place among them.
  EXPECT_GT(position("/slow:(no error)"), position("/fast:(no error)"));
}

}  // namespace
}  // namespace corvane
