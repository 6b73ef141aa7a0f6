/*
 * Exercises the dispatcher without a web view, in three layers: the argument check alone, whole
 * messages sent through a dispatcher, and the envelopes and refusal texts. The argument cases
 * start from one valid set and change a single entry, so a refusal can be traced to that change.
 * Exact texts are compared, so rewording a refusal in the dispatcher breaks these tests.
 */
#include "lib/dispatcher.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

Json bytes(std::vector<std::uint8_t> data) { return Json::binary(std::move(data)); }

// A command with one argument of every type; the handler answers with the arguments it was given.
Command every_type() {
  // `note` is the only optional argument and has the same type as `text`, so the two show how null
  // and absence are treated differently for optional and required arguments.
  return Command{"probe",
                 {{"text", ArgType::String},
                  {"count", ArgType::Number},
                  {"flag", ArgType::Boolean},
                  {"config", ArgType::Object},
                  {"items", ArgType::List},
                  {"data", ArgType::BytesOrNull},
                  {"note", ArgType::String, false}},
                 [](const Json& args, Reply reply) { reply(CommandResult::success(args)); }};
}

// Leaves out `note`, so the plain set also proves that an optional argument may be missing. The
// count is a fraction; a separate case tries an integer.
Json valid_args() {
  return Json{{"text", "a"}, {"count", 1.5}, {"flag", false}, {"config", Json::object()},
              {"items", Json::array()}, {"data", bytes({1, 2})}};
}

// An empty `refusal` means that the arguments must be accepted.
struct ArgumentCase {
  const char* what;
  Json args;
  std::optional<std::string> refusal;
};

// Lets GoogleTest show the case's description instead of its contents.
void PrintTo(const ArgumentCase& c, std::ostream* out) { *out << c.what; }

class ArgumentCheckTest : public testing::TestWithParam<ArgumentCase> {};

TEST_P(ArgumentCheckTest, RefusesWithTheContractText) {
  // A copy, because the test parameter is const and the check may remove entries.
  Json args = GetParam().args;
  EXPECT_EQ(check_arguments(every_type(), args), GetParam().refusal) << GetParam().what;
}

// Replaces an entry of the valid set or adds a new one, as for `note`. Passing nullptr stores a
// JSON null, which is not the same as leaving the entry out with without().
Json with(const char* name, Json value) {
  Json args = valid_args();
  args[name] = std::move(value);
  return args;
}

Json without(const char* name) {
  Json args = valid_args();
  args.erase(name);
  return args;
}

// Null is accepted for `data` by its type and for `note` because it is optional, but refused for
// `text`. A missing `data` is still refused: null is a valid value for it, absence is not. An
// argument without a spec causes no refusal.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ArgumentCheckTest,
    testing::Values(
        ArgumentCase{"all present", valid_args(), std::nullopt},
        ArgumentCase{"integer is a number", with("count", 7), std::nullopt},
        ArgumentCase{"null bytes", with("data", nullptr), std::nullopt},
        ArgumentCase{"optional present", with("note", "n"), std::nullopt},
        ArgumentCase{"optional null", with("note", nullptr), std::nullopt},
        ArgumentCase{"unknown extra argument", with("proxy", "x"), std::nullopt},
        ArgumentCase{"missing text", without("text"), "command probe: missing argument `text`"},
        ArgumentCase{"missing bytes", without("data"), "command probe: missing argument `data`"},
        ArgumentCase{"required null", with("text", nullptr), "command probe: argument `text` must be a string"},
        ArgumentCase{"number as text", with("count", "1"), "command probe: argument `count` must be a number"},
        ArgumentCase{"flag as number", with("flag", 0), "command probe: argument `flag` must be a boolean"},
        ArgumentCase{"object as list", with("config", Json::array()),
                     "command probe: argument `config` must be an object"},
        ArgumentCase{"list as object", with("items", Json::object()), "command probe: argument `items` must be a list"},
        ArgumentCase{"bytes as number list", with("data", Json::array({1, 2})),
                     "command probe: argument `data` must be bytes (Uint8Array) or null"},
        ArgumentCase{"optional of wrong type", with("note", 3), "command probe: argument `note` must be a string"},
        ArgumentCase{"arguments not an object", Json::array(), "command probe: arguments must be an object"}));

// Acceptance alone would not show the removal, so the arguments are inspected after the check.
// `data` stands for the entries that must be left alone.
TEST(ArgumentCheck, RemovesOptionalNullsSoTheHandlerSeesThemAbsent) {
  Json args = with("note", nullptr);
  ASSERT_EQ(check_arguments(every_type(), args), std::nullopt);
  EXPECT_FALSE(args.contains("note"));
  EXPECT_TRUE(args.contains("data"));
}

struct Outcome {
  bool handler_ran = false;
  std::optional<CommandResult> result;
};

// Fits only handlers that answer before dispatch returns, because the callback writes to a local
// variable. An empty result afterwards means that no answer came.
Outcome dispatch(const CommandDispatcher& dispatcher, const Json& message) {
  Outcome outcome;
  dispatcher.dispatch(parse_page_message(message), [&](CommandResult result) { outcome.result = std::move(result); });
  return outcome;
}

// Each refused message must still get an answer, and the handler must not have run.
TEST(Dispatcher, RunsOnlyRegisteredCommandsWithFittingArguments) {
  CommandDispatcher dispatcher;
  bool ran = false;
  // Sets a flag of the test, so that a refusal by the dispatcher can be told from a handler that
  // ran and failed.
  dispatcher.add(Command{"secure_store_get", {{"key", ArgType::String}}, [&](const Json& args, Reply reply) {
                           ran = true;
                           reply(CommandResult::success(args["key"]));
                         }});

  struct Case {
    Json message;
    bool runs;
    Json answer;
  };
  // A message that is a bare string is turned into its JSON text, quotes included, so it does not
  // match the command registered under the same letters. The number 42 becomes the name "42", and
  // an empty object becomes "null". A message without `args` fails on the missing key, just like
  // one with an empty object.
  const std::vector<Case> cases{
      {{{"command", "secure_store_get"}, {"args", {{"key", "refresh_token"}}}}, true, "refresh_token"},
      {{{"command", "secure_store_get"}, {"args", Json::object()}}, false,
       "command secure_store_get: missing argument `key`"},
      {{{"command", "secure_store_get"}}, false, "command secure_store_get: missing argument `key`"},
      {{{"command", "secure_store_get"}, {"args", {{"key", 5}}}}, false,
       "command secure_store_get: argument `key` must be a string"},
      {{{"command", "fetch"}, {"args", Json::object()}}, false, "command fetch is not allowed"},
      {{{"command", "toString"}}, false, "command toString is not allowed"},
      {{{"command", 42}}, false, "command 42 is not allowed"},
      {Json::object(), false, "command null is not allowed"},
      {"secure_store_get", false, "command \"secure_store_get\" is not allowed"},
  };
  for (const Case& c : cases) {
    // The handler only ever sets the flag, so a run in one case would otherwise leak into the
    // next.
    ran = false;
    const Outcome outcome = dispatch(dispatcher, c.message);
    ASSERT_TRUE(outcome.result.has_value()) << c.message.dump();
    EXPECT_EQ(ran, c.runs) << c.message.dump();
    // `runs` can serve for both checks because this handler succeeds whenever it is called.
    EXPECT_EQ(outcome.result->ok(), c.runs) << c.message.dump();
    EXPECT_EQ(outcome.result->value(), c.answer) << c.message.dump();
  }
}

// The handler stores its reply and returns. The stored reply must stay usable after dispatch has
// ended, since it is moved to the handler and not tied to that call.
TEST(Dispatcher, HandlersMayAnswerLater) {
  CommandDispatcher dispatcher;
  Reply pending;
  dispatcher.add(Command{"slow", {}, [&](const Json&, Reply reply) { pending = std::move(reply); }});
  std::optional<CommandResult> late;
  dispatcher.dispatch(parse_page_message({{"command", "slow"}}), [&](CommandResult result) { late = result; });
  // Dispatch has returned by now, and it must not have answered on the handler's behalf.
  EXPECT_FALSE(late.has_value());
  pending(CommandResult::failure(Json{{"code", "KEYCHAIN"}, {"detail", "locked"}}));
  ASSERT_TRUE(late.has_value());
  // The error object appears under `error` with its fields as given, not flattened into a text.
  EXPECT_EQ(envelope_for(*late), (Json{{"ok", false}, {"error", {{"code", "KEYCHAIN"}, {"detail", "locked"}}}}));
}

// The names alone collide here; that the second handler differs does not matter.
TEST(Dispatcher, RefusesASecondCommandOfTheSameName) {
  CommandDispatcher dispatcher;
  dispatcher.add(Command{"version", {}, [](const Json&, Reply reply) { reply(CommandResult::success("1")); }});
  EXPECT_THROW(dispatcher.add(Command{"version", {}, [](const Json&, Reply) {}}), std::logic_error);
}

// A success without a value still carries `value`, as null, so the key is there in every success
// envelope. Bytes stay binary inside the envelope and are not turned into a list of numbers.
TEST(Envelope, WrapsValuesAndErrorsAsSent) {
  EXPECT_EQ(envelope_for(CommandResult::success()), (Json{{"ok", true}, {"value", nullptr}}));
  EXPECT_EQ(envelope_for(CommandResult::success(bytes({0, 1}))), (Json{{"ok", true}, {"value", bytes({0, 1})}}));
  EXPECT_EQ(envelope_for(CommandResult::failure("Request cancelled")),
            (Json{{"ok", false}, {"error", "Request cancelled"}}));
}

// Dispatch does not produce this text itself, so it is checked directly.
TEST(Refusals, NameTheCommand) {
  EXPECT_EQ(refused_page("secure_store_get"), "command secure_store_get refused: the page is not Corvane");
}

}  // namespace
}  // namespace corvane
