/*
 * Tests the command layer from two sides. parse_client_config is given JSON directly, built from
 * one valid configuration that the tests then alter, and failures are compared by their exact
 * text. The last test registers the commands on a harness and talks to a loopback server, handing
 * each answer on to the next command: the handle from `fetch` goes to `fetch_send`, whose `rid`
 * goes to `fetch_read_body`.
 */
#include "services/http_bridge/http_bridge_commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "secure_store/command_harness_test_util.h"
#include "testing/loopback_server_test_util.h"

namespace corvane {
namespace {

// The header pairs are spelled with Json::array because a brace list made only of two-string lists
// would become a JSON object. The body holds 0x00 and 0xff, which a detour through text would
// damage.
Json valid_config() {
  return {{"method", "POST"},
          {"url", "http://127.0.0.1:4000/graphql"},
          {"headers", Json::array({Json::array({"content-type", "application/json"}),
                                   Json::array({"accept", "application/json"})})},
          {"data", Json::binary({0x00, 0xff, 0x7b})}};
}

// Gives success a text of its own, so one string comparison covers both outcomes and a failing one
// prints the real message.
std::string error_of(const BridgeResult<FetchRequest>& result) {
  const auto* error = std::get_if<BridgeError>(&result);
  return error ? error->message : "(no error)";
}

TEST(ParseClientConfig, ReadsEveryField) {
  Json config = valid_config();
  config["maxRedirections"] = 5;
  // A double without a fraction must count as a whole number, and the null `proxy` below as one
  // left out.
  config["connectTimeout"] = 2500.0;
  config["proxy"] = nullptr;
  const auto result = parse_client_config(config);
  ASSERT_EQ(error_of(result), "(no error)");
  const auto& request = std::get<FetchRequest>(result);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.url, "http://127.0.0.1:4000/graphql");
  EXPECT_EQ(request.headers, (HttpHeaders{{"content-type", "application/json"}, {"accept", "application/json"}}));
  EXPECT_EQ(request.body, (std::vector<std::uint8_t>{0x00, 0xff, 0x7b}));
  EXPECT_EQ(request.max_redirections, 5u);
  EXPECT_EQ(request.connect_timeout_ms, 2500u);

  // Null data must leave the body unset, not empty, and the erased limits must fall back to 20
  // redirections and no timeout.
  config["data"] = nullptr;
  config.erase("maxRedirections");
  config.erase("connectTimeout");
  const auto plain = parse_client_config(config);
  ASSERT_EQ(error_of(plain), "(no error)");
  EXPECT_FALSE(std::get<FetchRequest>(plain).body.has_value());
  EXPECT_EQ(std::get<FetchRequest>(plain).max_redirections, 20u);
  EXPECT_FALSE(std::get<FetchRequest>(plain).connect_timeout_ms.has_value());
}

TEST(ParseClientConfig, RefusesWrongFieldsInTheDispatchersWording) {
  struct Case {
    std::string field;
    std::optional<Json> value;  // nullopt: the field is left out
    std::string problem;        // after "command fetch: "
  };
  // One text serves the malformed lists below: a pair too short, a value that is no string, a pair
  // too long, and no list at all.
  const std::string headers = "argument `clientConfig.headers` must be a list of [name, value] strings";
  const std::vector<Case> cases = {
      {"method", std::nullopt, "missing argument `clientConfig.method`"},
      {"url", 12, "argument `clientConfig.url` must be a string"},
      {"headers", std::nullopt, "missing argument `clientConfig.headers`"},
      {"headers", Json::array({Json::array({"a"})}), headers},
      {"headers", Json::array({Json::array({"a", 1})}), headers},
      {"headers", Json::array({Json::array({"a", "b", "c"})}), headers},
      {"headers", "a: b", headers},
      {"data", std::nullopt, "missing argument `clientConfig.data`"},
      {"data", Json::array({1, 2, 3}), "argument `clientConfig.data` must be bytes (Uint8Array) or null"},
      {"maxRedirections", -1, "argument `clientConfig.maxRedirections` must be a whole number"},
      {"maxRedirections", 2.5, "argument `clientConfig.maxRedirections` must be a whole number"},
      {"connectTimeout", 0, "argument `clientConfig.connectTimeout` must be a positive whole number of milliseconds"},
      {"proxy", Json{{"all", "http://proxy.example"}}, "argument `clientConfig.proxy` is not supported"},
      {"danger", Json{{"acceptInvalidCerts", true}}, "argument `clientConfig.danger` is not supported"},
  };
  // Each case spoils a single field of a configuration that is otherwise valid, so the error can
  // only come from that field.
  for (const auto& c : cases) {
    Json config = valid_config();
    if (c.value) {
      config[c.field] = *c.value;
    } else {
      config.erase(c.field);
    }
    EXPECT_EQ(error_of(parse_client_config(config)), "command fetch: " + c.problem) << config.dump();
  }
}

TEST(HttpBridgeCommands, AnswerThePagesShapes) {
  TestServer server;
  // The explicit length 3 keeps the NUL and the `b`; without it the string would end after `a`.
  server.on("/doc", [](SoupServerMessage* m) { respond(m, 201, std::string("a\0b", 3), "application/pdf"); });
  CommandHarness commands;
  register_http_bridge(commands, {{"http", "127.0.0.1", server.port(), ""}});

  // The refusal comes from `fetch` itself, so an address off the list never gets a handle to send.
  const auto refused = commands.call(
      "fetch", {{"clientConfig",
                 {{"method", "GET"}, {"url", "http://evil.example/"}, {"headers", Json::array()}, {"data", nullptr}}}});
  EXPECT_FALSE(refused.ok());
  EXPECT_EQ(refused.value(), "url not allowed: http://evil.example/");

  const auto opened = commands.call(
      "fetch", {{"clientConfig",
                 {{"method", "GET"}, {"url", server.url("/doc")}, {"headers", Json::array()}, {"data", nullptr}}}});
  ASSERT_TRUE(opened.ok()) << opened.value();
  // The handle is passed back unchanged as `rid`, where whole_number reads it as an unsigned
  // number.
  ASSERT_TRUE(opened.value().is_number_unsigned());

  const auto sent = commands.call("fetch_send", {{"rid", opened.value()}});
  ASSERT_TRUE(sent.ok()) << sent.value();
  EXPECT_EQ(sent.value().at("status"), 201);
  EXPECT_EQ(sent.value().at("statusText"), "Created");
  EXPECT_EQ(sent.value().at("url"), server.url("/doc"));
  // Two strings in braces become the array [name, value], which is the shape to_json gives each
  // header.
  EXPECT_TRUE(std::find(sent.value().at("headers").begin(), sent.value().at("headers").end(),
                        Json{"Content-Type", "application/pdf"}) != sent.value().at("headers").end())
      << sent.value().at("headers");
  const Json body_handle = sent.value().at("rid");

  // The length is known from the head, so the last bytes come with the end flag and the handle is released.
  const auto chunk = commands.call("fetch_read_body", {{"rid", body_handle}});
  ASSERT_TRUE(chunk.ok()) << chunk.value();
  ASSERT_TRUE(chunk.value().is_binary());
  // The three body bytes, then the flag byte 1 that the command appends.
  EXPECT_EQ(chunk.value().get_binary(), (Json::binary_t::container_type{'a', 0, 'b', 1}));
  EXPECT_EQ(commands.call("fetch_read_body", {{"rid", body_handle}}).value(), "unknown body handle");

  // Cancelling succeeds for an unknown number and for a body already released, so the page may
  // cancel without tracking what has ended.
  EXPECT_TRUE(commands.call("fetch_cancel", {{"rid", 424242}}).ok());
  EXPECT_TRUE(commands.call("fetch_cancel_body", {{"rid", body_handle}}).value().is_null());
}

}  // namespace
}  // namespace corvane
