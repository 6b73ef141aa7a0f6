// The injected bridge script, run in a JavaScript engine without a web view. Its messages go to the real wire
// format and dispatcher through a native stand-in for the engine's message handler, which answers at once.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <jsc/jsc.h>

#include "bridge_script.h"
#include "lib/dispatcher.h"
#include "lib/gobject_ptr.h"
#include "lib/wire.h"

namespace corvane {
namespace {

// Keeps a parsed copy of each message in `posted` for the tests to inspect, then hands the
// untouched text to the native `host` function. The string that comes back is wrapped in a
// promise, so the bridge receives it asynchronously although `host` has already finished.
constexpr const char* kFakeHandler = R"js(
  var window = globalThis;
  var posted = [];
  window.webkit = { messageHandlers: { corvane: { postMessage(text) {
    posted.push(JSON.parse(text));
    return Promise.resolve(host(text));
  } } } };
)js";

// Each test gets a new fixture, and with it a fresh context and dispatcher, so channels, globals
// and posted messages do not carry over from one test to the next.
class BridgeScriptTest : public testing::Test {
 protected:
  void SetUp() override {
    dispatcher_.add(Command{"version", {}, [](const Json&, Reply reply) { reply(CommandResult::success("0.1.1")); }});
    // Fails whenever it runs, with an object as the error. The dispatcher's own refusals are
    // strings, so a test can tell which of the two answered.
    dispatcher_.add(Command{"secure_store_set",
                            {{"key", ArgType::String}, {"value", ArgType::String}},
                            [](const Json&, Reply reply) { reply(CommandResult::failure(Json{{"code", "TOO_LONG"}})); }});
    // Answers with its bytes reversed, where it found them.
    dispatcher_.add(Command{"reverse", {{"clientConfig", ArgType::Object}}, [](const Json& args, Reply reply) {
                              // The dispatcher checks only that `clientConfig` is an object.
                              // `data` must already be binary again at this point, because
                              // get_binary throws for any other type, a list of numbers included.
                              auto bytes = args["clientConfig"]["data"].get_binary();
                              std::reverse(bytes.begin(), bytes.end());
                              reply(CommandResult::success(Json{{"chunk", Json::binary(bytes)}, {"n", 1}}));
                            }});
    // `host` takes one string and returns one, and `this` reaches `answer` as its user data. It is
    // set before the fake handler is used, and that script in turn defines `window` before the
    // bridge script runs.
    auto host = adopt(jsc_value_new_function(context_.get(), "host", G_CALLBACK(answer), this, nullptr,
                                             G_TYPE_STRING, 1, G_TYPE_STRING));
    jsc_context_set_value(context_.get(), "host", host.get());
    run(kFakeHandler);
    run(std::string(embedded::kBridgeScript));
  }

  // The reply is captured by reference, which works only because every command of this fixture
  // answers before dispatch returns. A command that answered later would write to a string that no
  // longer exists.
  static char* answer(const char* text, gpointer self) {
    std::string reply;
    static_cast<BridgeScriptTest*>(self)->dispatcher_.dispatch(
        parse_page_message(message_from_wire(text)),
        [&](CommandResult result) { reply = envelope_to_wire(result); });
    // The engine takes ownership of the returned string, so it needs a GLib copy, not the local
    // buffer.
    return g_strdup(reply.c_str());
  }

  // Evaluates `code`; pending promise reactions run before this returns.
  std::string run(const std::string& code) {
    auto value = adopt(jsc_context_evaluate(context_.get(), code.c_str(), static_cast<gssize>(code.size())));
    // An uncaught script error fails the test and is then cleared, so that the next call does not
    // report it again.
    if (auto* exception = jsc_context_get_exception(context_.get())) {
      ADD_FAILURE() << jsc_exception_get_message(exception) << " in " << code;
      jsc_context_clear_exception(context_.get());
    }
    // Results come back as JavaScript would print them, which is why the tests compare with texts
    // such as "true" and "1".
    GCharPtr text(jsc_value_to_string(value.get()));
    return text.get();
  }

  std::string json(const std::string& expression) { return run("JSON.stringify(" + expression + ")"); }

  CommandDispatcher dispatcher_;
  // Declared after the dispatcher, so this reference is released first, while the dispatcher that
  // `host` calls still exists.
  GObjectPtr<JSCContext> context_ = adopt(jsc_context_new());
};

TEST_F(BridgeScriptTest, ExposesAFrozenGlobalWithProtocolOne) {
  EXPECT_EQ(run("window.__CORVANE_DESKTOP__.protocol"), "1");
  EXPECT_EQ(run("Object.isFrozen(window.__CORVANE_DESKTOP__)"), "true");
  // Whether the assignment throws or is silently ignored, the script goes on; what counts is that
  // `invoke` is still there afterwards.
  run("try { window.__CORVANE_DESKTOP__ = null; } catch (e) {}");
  EXPECT_EQ(run("typeof window.__CORVANE_DESKTOP__.invoke"), "function");
}

// Covers both origins of a rejection: `set` fails in its handler with an object, while `missing`
// and `nope` are refused by the dispatcher with a string. Each must reach the page in the form it
// was sent.
TEST_F(BridgeScriptTest, InvokeResolvesWithTheValueAndRejectsWithTheErrorAsSent) {
  run(R"js(
    var outcomes = [];
    const record = (label) => [(value) => outcomes.push([label, 'resolved', value]),
                               (error) => outcomes.push([label, 'rejected', error])];
    window.__CORVANE_DESKTOP__.invoke('version').then(...record('version'));
    window.__CORVANE_DESKTOP__.invoke('secure_store_set', { key: 'k', value: 'v' }).then(...record('set'));
    window.__CORVANE_DESKTOP__.invoke('secure_store_set', { key: 'k' }).then(...record('missing'));
    window.__CORVANE_DESKTOP__.invoke('nope', {}).then(...record('nope'));
  )js");
  // The first call passed no arguments, yet the message carries an empty object.
  EXPECT_EQ(json("posted[0]"), R"({"command":"version","args":{}})");
  EXPECT_EQ(json("outcomes"),
            R"([["version","resolved","0.1.1"],["set","rejected",{"code":"TOO_LONG"}],)"
            R"(["missing","rejected","command secure_store_set: missing argument `value`"],)"
            R"(["nope","rejected","command nope is not allowed"]])");
}

// The 300 bytes run through all values from 0 to 255 and then 0 to 43, so no byte value can be
// lost or altered unnoticed.
TEST_F(BridgeScriptTest, BytesTravelAsUint8ArraysBothWays) {
  run(R"js(
    var answer;
    var sent = new Uint8Array(300).map((_, i) => i % 256);
    window.__CORVANE_DESKTOP__
      .invoke('reverse', { clientConfig: { data: sent, 'odd/key~': [new Uint8Array(0)], when: new Date(0) } })
      .then((value) => { answer = value; });
  )js");
  // The paths are JSON Pointers, where `/` in a key is written `~1` and `~` is written `~0`, so
  // `odd/key~` becomes `odd~1key~0`. The final `/0` is the index in the list, and even an empty
  // array is reported.
  EXPECT_EQ(json("posted[0].bytes"), R"(["/args/clientConfig/data","/args/clientConfig/odd~1key~0/0"])");
  EXPECT_EQ(json("posted[0].args.clientConfig.when"), R"("1970-01-01T00:00:00.000Z")");
  EXPECT_EQ(run("answer.chunk instanceof Uint8Array"), "true");
  EXPECT_EQ(run("answer.chunk.length === 300 && answer.chunk.every((b, i) => b === sent[299 - i])"), "true");
  // The list of byte paths belongs to the transport and must not show up in the value the page
  // receives.
  EXPECT_EQ(run("answer.n === 1 && !('bytes' in answer)"), "true");
}

// The marker {end: n} names the index of the last message and itself arrives at index n + 1. So
// {end: 1} at index 2 closes the channel once 0 and 1 are delivered, and {end: -1} at index 0
// means that there were none.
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
    // All cases share one global scope, where `var` allows the same names to be declared again.
    // The probe uses the next free index, so an open channel accepts it and a closed one drops it.
    run(R"js(
      var received = [];
      var channel = window.__CORVANE_DESKTOP__.channel((message) => received.push(message));
      var deliver = (index, message) => window.__CORVANE_DESKTOP__.__deliver(channel.id, index, message);
      var isOpen = () => { const before = received.length; deliver(received.length, 'probe');
                           const open = received.length > before; if (open) received.pop(); return open; };
    )js");
    run(c.deliveries);
    // Must be read before isOpen(), which changes an open channel: in "not finished yet" the probe
    // fills index 0, and the held 'b' can follow it.
    EXPECT_EQ(json("received"), c.received) << c.what;
    EXPECT_EQ(run("isOpen()"), c.open_after ? "true" : "false") << c.what;
  }
}

// Dropping must also be silent, since an exception from any of these deliveries would fail the
// test in run(). Closing one channel must leave the other working.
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
