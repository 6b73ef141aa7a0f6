/*
 * Checks the wire format in both directions: messages whose bytes are restored, messages that must
 * be refused, and envelopes whose bytes become base64. The last test feeds an envelope back
 * through the incoming conversion, so the two directions are also checked against each other.
 */
#include "lib/wire.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

Json bytes(std::vector<std::uint8_t> data) { return Json::binary(std::move(data)); }

// "AAH/" decodes to 0, 1, 255 and "aGk=" to "hi". The escapes ~1 and ~0 lead to the key "a/b~",
// and the empty text becomes a binary of length zero.
TEST(Wire, MessagesGetTheirBytesBack) {
  const Json message = message_from_wire(
      R"({"command":"fetch","args":{"clientConfig":{"data":"AAH/","a/b~":["aGk=",""]}},)"
      R"("bytes":["/args/clientConfig/data","/args/clientConfig/a~1b~0/0","/args/clientConfig/a~1b~0/1"]})");
  EXPECT_EQ(message, (Json{{"command", "fetch"},
                           {"args", {{"clientConfig", {{"data", bytes({0, 1, 255})},
                                                       {"a/b~", Json::array({bytes({'h', 'i'}), bytes({})})}}}}}}));
}

// The same "AAH/" stays a string here, because only listed places are decoded.
TEST(Wire, MessagesWithoutBytesStayAsTheyAre) {
  EXPECT_EQ(message_from_wire(R"({"command":"version","args":{"data":"AAH/"}})"),
            (Json{{"command", "version"}, {"args", {{"data", "AAH/"}}}}));
}

// In order: no JSON, a list that is a plain string, a missing target, a pointer without its slash,
// the root pointer, a number as target, a character outside the alphabet, a length of three, and
// padding that starts too early.
TEST(Wire, RefusesMalformedMessages) {
  for (const char* text : {
           R"(not json)",
           R"({"command":"x","args":{"d":"AA=="},"bytes":"/args/d"})",
           R"({"command":"x","args":{"d":"AA=="},"bytes":["/args/missing"]})",
           R"({"command":"x","args":{"d":"AA=="},"bytes":["args/d"]})",
           R"({"command":"x","args":{"d":"AA=="},"bytes":[""]})",
           R"({"command":"x","args":{"d":5},"bytes":["/args/d"]})",
           R"({"command":"x","args":{"d":"A*=="},"bytes":["/args/d"]})",
           R"({"command":"x","args":{"d":"AAA"},"bytes":["/args/d"]})",
           R"({"command":"x","args":{"d":"A=AA"},"bytes":["/args/d"]})",
       }) {
    EXPECT_THROW(message_from_wire(text), WireError) << text;
  }
}

// Bytes 104, 105, 1 encode to "aGkB". An empty binary is still listed, while envelopes without
// binary get no "bytes" member.
TEST(Wire, EnvelopesCarryBytesAsBase64WithTheirPlaces) {
  struct Case {
    CommandResult result;
    Json wire;
  };
  const std::vector<Case> cases{
      {CommandResult::success(bytes({104, 105, 1})), {{"ok", true}, {"value", "aGkB"}, {"bytes", {"/value"}}}},
      {CommandResult::success(Json{{"status", 200}, {"parts", Json::array({bytes({}), "x"})}}),
       {{"ok", true}, {"value", {{"status", 200}, {"parts", Json::array({"", "x"})}}}, {"bytes", {"/value/parts/0"}}}},
      {CommandResult::success(), {{"ok", true}, {"value", nullptr}}},
      {CommandResult::failure(Json{{"code", "KEYCHAIN"}, {"detail", "locked"}}),
       {{"ok", false}, {"error", {{"code", "KEYCHAIN"}, {"detail", "locked"}}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Json::parse(envelope_to_wire(c.result)), c.wire) << c.wire.dump();
}

// The byte 0xFF never occurs in UTF-8; it comes out as U+FFFD, which is EF BF BD.
TEST(Wire, EnvelopesSurviveTextThatIsNotUtf8) {
  const auto text = envelope_to_wire(CommandResult::failure(std::string("bad \xff header")));
  EXPECT_EQ(Json::parse(text)["error"], "bad \xef\xbf\xbd header");
}

// 256 bytes leave a remainder of 1 when divided by 3, so the text also ends in "==".
TEST(Wire, EveryByteValueRoundTrips) {
  std::vector<std::uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
  Json wire = Json::parse(envelope_to_wire(CommandResult::success(Json{{"key/with~", bytes(all)}})));
  bytes_from_wire(wire);
  EXPECT_EQ(wire["value"]["key/with~"], bytes(all));
}

}  // namespace
}  // namespace corvane
