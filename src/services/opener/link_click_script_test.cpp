// The link-click script, run in a JavaScript engine over stand-ins for the window, links and click events.
#include <gtest/gtest.h>
#include <jsc/jsc.h>

#include <string>
#include <vector>

#include "lib/gobject_ptr.h"
#include "services/opener/opener_commands.h"

namespace corvane {
namespace {

// `link(tag, href, target)` builds a link (href undefined: no address); `click(path, options)` dispatches a click
// whose composed path is `path` and answers whether the script cancelled it. Invocations land in `invoked`.
constexpr const char* kFakePage = R"js(
  var window = globalThis;
  var listeners = [];
  var invoked = [];
  var warned = [];
  var console = { warn: (...args) => warned.push(args.map(String).join(' ')) };
  window.addEventListener = (type, listener) => listeners.push([type, listener]);
  window.__CORVANE_DESKTOP__ = {
    invoke: (command, args) => {
      invoked.push([command, args]);
      return args.url.startsWith('https://refused') ? Promise.reject('url not allowed: ' + args.url)
                                                    : Promise.resolve(null);
    },
  };
  var link = (localName, href, target) => ({
    localName, href, target: target || '',
    hasAttribute: (name) => name === 'href' && href !== undefined,
  });
  var element = (localName) => ({ localName });
  var click = (path, options) => {
    const event = Object.assign({ button: 0, ctrlKey: false, shiftKey: false, metaKey: false, altKey: false,
                                  defaultPrevented: false }, options);
    event.composedPath = () => path;
    event.preventDefault = () => { event.defaultPrevented = true; };
    const handledBefore = event.defaultPrevented;
    for (const [type, listener] of listeners) if (type === 'click') listener(event);
    return event.defaultPrevented && !handledBefore;
  };
)js";

// Every test gets an engine context of its own, so listeners and recorded calls cannot carry over
// from one test to the next.
class LinkClickScriptTest : public testing::Test {
 protected:
  void SetUp() override {
    run(kFakePage);
    run(link_click_script());
  }

  // Evaluates `code`; pending promise reactions run before this returns.
  std::string run(const std::string& code) {
    auto value = adopt(jsc_context_evaluate(context_.get(), code.c_str(), static_cast<gssize>(code.size())));
    // A script error does not stop the test here. It is recorded as a failure together with the
    // code that raised it, then cleared, because the context keeps an exception until told
    // otherwise and the next run() would report it again.
    if (auto* exception = jsc_context_get_exception(context_.get())) {
      ADD_FAILURE() << jsc_exception_get_message(exception) << " in " << code;
      jsc_context_clear_exception(context_.get());
    }
    // Results are compared as text, so a boolean comes back as "true" or "false" and structured
    // values go through JSON.stringify in the evaluated code.
    GCharPtr text(jsc_value_to_string(value.get()));
    return text.get();
  }

  GObjectPtr<JSCContext> context_ = adopt(jsc_context_new());
};

// Each row checks two effects together: whether the click was cancelled, and exactly which
// commands were invoked. A click the script leaves alone must show neither.
TEST_F(LinkClickScriptTest, OpensOnlyNewWindowClicksOnWebMailAndPhoneLinks) {
  struct Case {
    const char* click;   // a call of click(path, options)
    const char* opened;  // the address given to open_url, or "" when the web view keeps the click
  };
  const std::vector<Case> cases = {
      {"click([link('a', 'https://api.whatsapp.com/send', '_blank')])", "https://api.whatsapp.com/send"},
      {"click([link('a', 'https://files.example/x.png', '_BLANK')])", "https://files.example/x.png"},
      {"click([link('a', 'http://127.0.0.1:4000/documents/1')], { ctrlKey: true })",
       "http://127.0.0.1:4000/documents/1"},
      {"click([link('a', 'https://app.example/forms/1')], { shiftKey: true })", "https://app.example/forms/1"},
      {"click([link('a', 'tel:+201001234567', '_blank')])", "tel:+201001234567"},
      {"click([link('a', 'MAILTO:desk@clinic.example', '_blank')])", "MAILTO:desk@clinic.example"},
      {"click([link('area', 'https://map.example/', '_blank')])", "https://map.example/"},
      {"click([element('span'), element('b'), link('a', 'https://x.example/', '_blank'), element('body')])",
       "https://x.example/"},
      // stays in the web view
      {"click([link('a', 'tel:+201001234567')])", ""},
      {"click([link('a', 'corvane://app/patients', '_blank')])", ""},
      {"click([link('a', 'javascript:alert(1)', '_blank')])", ""},
      {"click([link('a', 'file:///etc/passwd')], { ctrlKey: true })", ""},
      {"click([link('a', 'https://x.example/', '_blank')], { metaKey: true })", ""},
      {"click([link('a', 'https://x.example/', '_blank')], { altKey: true })", ""},
      {"click([link('a', 'https://x.example/', '_blank')], { button: 1 })", ""},
      {"click([link('a', 'https://x.example/', '_blank')], { defaultPrevented: true })", ""},
      {"click([link('a', undefined, '_blank')])", ""},
      {"click([element('button'), element('body')], { ctrlKey: true })", ""},
      {"click([link('a', { baseVal: 'https://x.example/' }, '_blank')])", ""},  // an SVG link
  };
  for (const auto& c : cases) {
    // All rows share one context, so the record is emptied before each click.
    run("invoked = []");
    const std::string cancelled = run(c.click);
    const std::string opened = c.opened;
    // click() answers "false" for an event that was already cancelled before dispatch, so in the
    // defaultPrevented row it is the check on `invoked` that shows the script kept out.
    EXPECT_EQ(cancelled, opened.empty() ? "false" : "true") << c.click;
    // For tel:+201001234567 the expected text is [["open_url",{"url":"tel:+201001234567"}]], which
    // also rules out a second call or an extra argument. The address is pasted in unescaped, so
    // rows must not use quotes or backslashes.
    EXPECT_EQ(run("JSON.stringify(invoked)"), opened.empty() ? "[]" : R"([["open_url",{"url":")" + opened + R"("}]])")
        << c.click;
  }
}

// The click is cancelled synchronously, before the refusal is known. The rejection arrives as a
// promise reaction, which has run by the time the first run() returns, so the second can read the
// warning.
TEST_F(LinkClickScriptTest, ARefusedAddressIsReportedNotThrown) {
  EXPECT_EQ(run("click([link('a', 'https://refused.example/', '_blank')])"), "true");
  // The fake console joins its arguments with a space, so this is the script's wording followed by
  // the rejection reason.
  EXPECT_EQ(run("JSON.stringify(warned)"), R"(["Opening the link failed url not allowed: https://refused.example/"])");
}

}  // namespace
}  // namespace corvane
