// The injected bridge script, run in a JavaScript engine with a stand-in for the host's message handler.
#include <string>

#include <gtest/gtest.h>
#include <jsc/jsc.h>

#include "bridge_script.h"
#include "lib/gobject_ptr.h"

namespace corvane {
namespace {

// The stand-in answers each posted message with `window.answer(message)` and records the messages in `posted`.
constexpr const char* kFakeHost = R"js(
  var window = globalThis;
  var posted = [];
  var answer = () => ({ ok: true, value: null });
  window.webkit = { messageHandlers: { corvane: { postMessage(message) {
    posted.push(message);
    return Promise.resolve(answer(message));
  } } } };
)js";

class BridgeScriptTest : public testing::Test {
 protected:
  void SetUp() override {
    run(kFakeHost);
    run(std::string(embedded::kBridgeScript));
  }

  // Evaluates `code`; pending promise reactions run before this returns.
  std::string run(const std::string& code) {
    auto value = adopt(jsc_context_evaluate(context_.get(), code.c_str(), static_cast<gssize>(code.size())));
    if (auto* exception = jsc_context_get_exception(context_.get())) {
      ADD_FAILURE() << jsc_exception_get_message(exception) << " in " << code;
      jsc_context_clear_exception(context_.get());
    }
    GCharPtr text(jsc_value_to_string(value.get()));
    return text.get();
  }

  std::string json(const std::string& expression) { return run("JSON.stringify(" + expression + ")"); }

  GObjectPtr<JSCContext> context_ = adopt(jsc_context_new());
};

TEST_F(BridgeScriptTest, ExposesAFrozenGlobalWithProtocolOne) {
  EXPECT_EQ(run("window.__CORVANE_DESKTOP__.protocol"), "1");
  EXPECT_EQ(run("Object.isFrozen(window.__CORVANE_DESKTOP__)"), "true");
  run("try { window.__CORVANE_DESKTOP__ = null; } catch (e) {}");
  EXPECT_EQ(run("typeof window.__CORVANE_DESKTOP__.invoke"), "function");
}

TEST_F(BridgeScriptTest, InvokeSendsCommandAndArgsAndUnwrapsTheEnvelope) {
  run(R"js(
    var outcomes = [];
    const record = (label) => [(value) => outcomes.push([label, 'resolved', value]),
                               (error) => outcomes.push([label, 'rejected', error])];
    answer = (message) => {
      if (message.command === 'version') return { ok: true, value: '0.1.1' };
      if (message.command === 'secure_store_set') return { ok: false, error: { code: 'TOO_LONG' } };
      return { ok: false, error: `command ${message.command} is not allowed` };
    };
    window.__CORVANE_DESKTOP__.invoke('version').then(...record('version'));
    window.__CORVANE_DESKTOP__.invoke('secure_store_set', { key: 'k', value: 'v' }).then(...record('set'));
    window.__CORVANE_DESKTOP__.invoke('nope', {}).then(...record('nope'));
  )js");
  EXPECT_EQ(json("posted"),
            R"([{"command":"version","args":{}},{"command":"secure_store_set","args":{"key":"k","value":"v"}},)"
            R"({"command":"nope","args":{}}])");
  EXPECT_EQ(json("outcomes"), R"([["version","resolved","0.1.1"],["set","rejected",{"code":"TOO_LONG"}],)"
                              R"(["nope","rejected","command nope is not allowed"]])");
}

TEST_F(BridgeScriptTest, ChannelDeliversInIndexOrderAndClosesAfterTheLastMessage) {
  struct Case {
    const char* what;
    const char* deliveries;  // calls of deliver(index, message) on one fresh channel
    const char* received;
    bool open_after;
  };
  const std::vector<Case> cases{
      {"in order", "deliver(0, 'a'); deliver(1, 'b'); deliver(2, {end: 1});", R"(["a","b"])", false},
      {"out of order, held until the gap fills",
       "deliver(2, 'c'); deliver(0, 'a'); deliver(3, {end: 2}); deliver(1, 'b');", R"(["a","b","c"])", false},
      {"end marker first", "deliver(2, {end: 1}); deliver(1, 'b'); deliver(0, 'a');", R"(["a","b"])", false},
      {"nothing sent", "deliver(0, {end: -1});", "[]", false},
      {"not finished yet", "deliver(1, 'b');", "[]", true},
      {"duplicates and late messages dropped",
       "deliver(0, 'a'); deliver(0, 'again'); deliver(1, {end: 0}); deliver(1, 'late');", R"(["a"])", false},
      {"a message shaped like the marker at another index is a message",
       "deliver(0, {end: 5}); deliver(1, {end: 0});", R"([{"end":5}])", false},
  };
  for (const Case& c : cases) {
    run(R"js(
      var received = [];
      var channel = window.__CORVANE_DESKTOP__.channel((message) => received.push(message));
      var deliver = (index, message) => window.__CORVANE_DESKTOP__.__deliver(channel.id, index, message);
      var isOpen = () => { const before = received.length; deliver(received.length, 'probe');
                           const open = received.length > before; if (open) received.pop(); return open; };
    )js");
    run(c.deliveries);
    EXPECT_EQ(json("received"), c.received) << c.what;
    EXPECT_EQ(run("isOpen()"), c.open_after ? "true" : "false") << c.what;
  }
}

TEST_F(BridgeScriptTest, ClosedAndUnknownChannelsDropMessages) {
  run(R"js(
    var first = [], second = [];
    var a = window.__CORVANE_DESKTOP__.channel((m) => first.push(m));
    var b = window.__CORVANE_DESKTOP__.channel((m) => second.push(m));
    a.close();
    window.__CORVANE_DESKTOP__.__deliver(a.id, 0, 'x');
    window.__CORVANE_DESKTOP__.__deliver(b.id, 0, 'y');
    window.__CORVANE_DESKTOP__.__deliver(999, 0, 'z');
  )js");
  EXPECT_NE(run("a.id"), run("b.id"));
  EXPECT_EQ(json("first"), "[]");
  EXPECT_EQ(json("second"), R"(["y"])");
}

}  // namespace
}  // namespace corvane
