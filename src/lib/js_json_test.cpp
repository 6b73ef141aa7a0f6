/*
 * Tests the conversion between page values and JSON against a real JavaScriptCore context. One
 * direction evaluates script source and compares the resulting JSON; the other converts JSON,
 * stores it as the global `v` and lets a script judge it. The remaining tests cover typed arrays
 * other than Uint8Array, cycles, and a round trip of bytes.
 */
#include "lib/js_json.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// A JavaScript engine without a web view: the same value types the page's messages arrive as.
class JsJsonTest : public testing::Test {
 protected:
  GObjectPtr<JSCValue> evaluate(const char* code) {
    // The length -1 tells the engine that the code ends at its NUL.
    return adopt(jsc_context_evaluate(context_.get(), code, -1));
  }

  // GoogleTest builds a new fixture for each test, so globals such as `o` and `v` do not carry
  // over from one test to another.
  GObjectPtr<JSCContext> context_ = adopt(jsc_context_new());
};

TEST_F(JsJsonTest, PageValuesBecomeJson) {
  struct Case {
    const char* js;
    Json json;
  };
  // Object literals are wrapped in parentheses because a leading brace would otherwise start a
  // block statement.
  const std::vector<Case> cases{
      {"({command: 'fetch', args: {clientConfig: {method: 'POST', headers: [['a', 'b']]}}})",
       {{"command", "fetch"}, {"args", {{"clientConfig", {{"method", "POST"}, {"headers", Json::array({Json::array({"a", "b"})})}}}}}}},
      {"({rid: 7, ms: 1.5, big: 2 ** 60, neg: -3})", {{"rid", 7}, {"ms", 1.5}, {"big", 1152921504606846976.0}, {"neg", -3}}},
      {"({a: undefined, f() {}, n: null, b: true})", {{"n", nullptr}, {"b", true}}},
      {"[undefined, () => 1, NaN, Infinity]", Json::array({nullptr, nullptr, nullptr, nullptr})},
      {"new Uint8Array([0, 255, 7])", Json::binary({0, 255, 7})},
      {"({data: new Uint8Array(0)})", {{"data", Json::binary({})}}},
      {"'مرحبا \\u0000 end'", [] {
         // sizeof counts the NUL in the middle and the one at the end; subtracting 1 drops only
         // the last. Building the string from the pointer alone would stop at the first.
         const char text[] = "مرحبا \0 end";
         return std::string(text, sizeof text - 1);
       }()},
      {"undefined", nullptr},
  };
  for (const Case& c : cases) {
    auto value = evaluate(c.js);
    EXPECT_EQ(json_from_js(value.get()), c.json) << c.js;
  }
}

TEST_F(JsJsonTest, OnlyUint8ArraysAreBytes) {
  auto value = evaluate("new Uint16Array([1, 2])");
  // Only the absence of binary is fixed here; the shape such an array takes in JSON is left open.
  EXPECT_FALSE(json_from_js(value.get()).is_binary());
}

TEST_F(JsJsonTest, RefusesCyclesInsteadOfRecursingForever) {
  // Each `self` leads back to the same object one level deeper, so the conversion passes the depth
  // limit and throws.
  auto value = evaluate("const o = {}; o.self = o; o");
  EXPECT_THROW(json_from_js(value.get()), JsConversionError);
}

TEST_F(JsJsonTest, JsonBecomesPageValues) {
  struct Case {
    Json json;
    const char* check;  // evaluated with the converted value as `v`
  };
  // The checks run as script because instanceof, Array.isArray and the prototype show what page
  // code would see, which a conversion back to JSON could hide.
  const std::vector<Case> cases{
      {{{"ok", true}, {"value", Json::binary({1, 2, 1})}},
       "v.ok === true && v.value instanceof Uint8Array && v.value.length === 3 && v.value[2] === 1"},
      {{{"ok", false}, {"error", {{"code", "TOO_LONG"}}}},
       "v.ok === false && Object.getPrototypeOf(v.error) === Object.prototype && v.error.code === 'TOO_LONG'"},
      {{{"status", 200}, {"headers", Json::array({Json::array({"content-type", "text/plain"})})}, {"rid", 3}},
       "v.status === 200 && Array.isArray(v.headers) && v.headers[0][1] === 'text/plain' && v.rid === 3"},
      {{{"value", nullptr}, {"half", 0.5}, {"text", std::string("a\0b", 3)}},
       "v.value === null && v.half === 0.5 && v.text.length === 3"},
      {Json::binary({}), "v instanceof Uint8Array && v.length === 0"},
  };
  for (const Case& c : cases) {
    auto value = js_from_json(context_.get(), c.json);
    // Each case replaces the global left by the one before.
    jsc_context_set_value(context_.get(), "v", value.get());
    auto verdict = evaluate(c.check);
    EXPECT_TRUE(jsc_value_to_boolean(verdict.get())) << c.json.dump() << " fails " << c.check;
  }
}

TEST_F(JsJsonTest, BytesSurviveTheRoundTrip) {
  // Covers every byte value, including 0 and those from 128 up, which would be damaged if the
  // bytes passed through text.
  std::vector<std::uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
  const Json original{{"chunk", Json::binary(all)}};
  auto value = js_from_json(context_.get(), original);
  EXPECT_EQ(json_from_js(value.get()), original);
}

}  // namespace
}  // namespace corvane
