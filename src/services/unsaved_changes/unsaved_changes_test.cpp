/*
 * Checks the close decision alone, the state as it moves through sequences of events, the page
 * command driven through a dispatcher, and the direction of the question's texts. The stories feed
 * one UnsavedChanges object event by event and compare the collected outcomes as words. The
 * command cases start from one valid argument object and change at most one entry. State objects
 * are built inside the tests, so no test depends on another having run.
 */
#include "services/unsaved_changes/unsaved_changes.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lib/dispatcher.h"
#include "services/unsaved_changes/text_direction.h"
#include "services/unsaved_changes/unsaved_changes_commands.h"

namespace corvane {
namespace {

TEST(CloseDecision, AsksOnlyWhileDirtyAndNeverTwice) {
  struct Row {
    bool dirty;
    bool asking;
    CloseStep step;
  };
  // These four rows are every combination of the two flags. The last one pins the order of the
  // checks: an open question wins even when the page is clean by then.
  for (const Row& row : std::vector<Row>{{false, false, CloseStep::Close},
                                         {true, false, CloseStep::Ask},
                                         {true, true, CloseStep::Wait},
                                         {false, true, CloseStep::Wait}}) {
    EXPECT_EQ(decide_close(row.dirty, row.asking), row.step) << "dirty " << row.dirty << ", asking " << row.asking;
  }
}

// What happens to the window, one event after another: the page's reports, close requests and the user's answers.
enum class Event { ReportDirty, ReportClean, NewDocument, Close, Keep, Discard };

// Reports and new documents add no outcome, so `outcomes` is usually shorter than `events`.
struct Story {
  const char* what;
  std::vector<Event> events;
  std::vector<std::string> outcomes;  // one per Close, Keep and Discard
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// Story. A failing case then prints its description.
void PrintTo(const Story& story, std::ostream* out) { *out << story.what; }

std::string name_of(CloseStep step) {
  switch (step) {
    case CloseStep::Close: return "close";
    case CloseStep::Ask: return "ask";
    case CloseStep::Wait: return "wait";
  }
  // Reached only by a value outside the enumerators; the function still has to return something on
  // that path.
  return "";
}

const DiscardPrompt kPrompt{"Discard changes?", "Your changes are not saved. Leaving now loses them.", "Keep editing",
                            "Discard changes"};

class CloseStoryTest : public testing::TestWithParam<Story> {};

// Replays the events in order on a single state object, because each outcome depends on the flags
// left by the events before it. Comparing the whole list at the end also catches a missing or an
// extra outcome.
TEST_P(CloseStoryTest, ClosesOnlyWhenNothingIsUnsavedOrTheUserDiscards) {
  UnsavedChanges state;
  std::vector<std::string> outcomes;
  for (Event event : GetParam().events) {
    switch (event) {
      case Event::ReportDirty: state.report(true, kPrompt); break;
      case Event::ReportClean: state.report(false, kPrompt); break;
      case Event::NewDocument: state.forget(); break;
      case Event::Close: outcomes.push_back(name_of(state.close_requested())); break;
      case Event::Keep: outcomes.push_back(state.answered(Answer::KeepEditing) ? "closes" : "stays"); break;
      case Event::Discard: outcomes.push_back(state.answered(Answer::Discard) ? "closes" : "stays"); break;
    }
  }
  EXPECT_EQ(outcomes, GetParam().outcomes);
}

using enum Event;

// The second story, traced: the report sets dirty, so Close gives "ask"; Keep lowers the asking
// flag but leaves dirty set, so the next Close asks again; Discard clears dirty and gives
// "closes"; the last Close finds nothing unsaved and gives "close" without a question.
INSTANTIATE_TEST_SUITE_P(
    Stories, CloseStoryTest,
    testing::Values(
        Story{"nothing reported", {Close}, {"close"}},
        Story{"dirty, kept, asked again, discarded, then closes without asking",
              {ReportDirty, Close, Keep, Close, Discard, Close},
              {"ask", "stays", "ask", "closes", "close"}},
        Story{"a second close while the question shows", {ReportDirty, Close, Close, Keep}, {"ask", "wait", "stays"}},
        Story{"saved after being dirty", {ReportDirty, ReportClean, Close}, {"close"}},
        Story{"a reloaded page holds nothing unsaved", {ReportDirty, NewDocument, Close}, {"close"}},
        Story{"kept editing stays dirty", {ReportDirty, Close, Keep, Close}, {"ask", "stays", "ask"}}));

struct CommandCase {
  const char* what;
  Json args;
  std::optional<std::string> rejection;  // nothing: the command answers null
};

void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.what; }

// The valid starting point for the cases. Since `with` and `without` alter a single argument of a
// fresh copy, a rejection can come only from that argument. `dirty` is true here, so a report that
// slipped through would show at the next close.
Json full_args() {
  return Json{{"dirty", true},
              {"title", kPrompt.title},
              {"message", kPrompt.message},
              {"keep", kPrompt.keep},
              {"discard", kPrompt.discard}};
}

Json with(const char* name, Json value) {
  Json args = full_args();
  args[name] = std::move(value);
  return args;
}

Json without(const char* name) {
  Json args = full_args();
  args.erase(name);
  return args;
}

class SetUnsavedChangesTest : public testing::TestWithParam<CommandCase> {};

TEST_P(SetUnsavedChangesTest, ChecksItsArgumentsBeforeTheStateChanges) {
  auto state = std::make_shared<UnsavedChanges>();
  CommandDispatcher dispatcher;
  register_unsaved_changes(dispatcher, state);
  // Stays empty until the reply runs, so the assertion after the dispatch proves that the command
  // answered before `dispatch` returned.
  std::optional<CommandResult> answer;
  dispatcher.dispatch(PageMessage{"set_unsaved_changes", GetParam().args},
                      [&](CommandResult result) { answer = result; });

  ASSERT_TRUE(answer.has_value());
  if (GetParam().rejection) {
    EXPECT_FALSE(answer->ok());
    EXPECT_EQ(answer->value(), *GetParam().rejection);
    // A new state is clean. Had the case without a title reached the handler's report with `dirty`
    // true, this request would return Ask.
    EXPECT_EQ(state->close_requested(), CloseStep::Close) << "a refused report must not hold the window";
  } else {
    EXPECT_TRUE(answer->ok());
    EXPECT_EQ(answer->value(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, SetUnsavedChangesTest,
    testing::Values(
        CommandCase{"all present", full_args(), std::nullopt},
        CommandCase{"clean with texts", with("dirty", false), std::nullopt},
        CommandCase{"dirty missing", without("dirty"), "command set_unsaved_changes: missing argument `dirty`"},
        CommandCase{"dirty as text", with("dirty", "true"),
                    "command set_unsaved_changes: argument `dirty` must be a boolean"},
        CommandCase{"dirty as number", with("dirty", 1),
                    "command set_unsaved_changes: argument `dirty` must be a boolean"},
        CommandCase{"title missing", without("title"), "command set_unsaved_changes: missing argument `title`"},
        CommandCase{"message as null", with("message", nullptr),
                    "command set_unsaved_changes: argument `message` must be a string"},
        CommandCase{"keep as list", with("keep", Json::array()),
                    "command set_unsaved_changes: argument `keep` must be a string"},
        CommandCase{"discard missing", without("discard"),
                    "command set_unsaved_changes: missing argument `discard`"}));

TEST(SetUnsavedChanges, TheReportDecidesTheNextCloseAndCarriesTheTexts) {
  auto state = std::make_shared<UnsavedChanges>();
  CommandDispatcher dispatcher;
  register_unsaved_changes(dispatcher, state);
  const DiscardPrompt arabic{"تجاهل التغييرات؟", "لم تُحفظ تغييراتك.", "متابعة التعديل", "تجاهل التغييرات"};
  Json args{{"dirty", true}, {"title", arabic.title}, {"message", arabic.message}, {"keep", arabic.keep},
            {"discard", arabic.discard}};
  dispatcher.dispatch(PageMessage{"set_unsaved_changes", args}, [](CommandResult) {});

  // This request also raises the asking flag. The KeepEditing answer further down lowers it again;
  // without that answer the final request would return Wait instead of Close.
  ASSERT_EQ(state->close_requested(), CloseStep::Ask);
  EXPECT_EQ(state->prompt().title, arabic.title);
  EXPECT_EQ(state->prompt().message, arabic.message);
  EXPECT_EQ(state->prompt().keep, arabic.keep);
  EXPECT_EQ(state->prompt().discard, arabic.discard);
  state->answered(Answer::KeepEditing);

  // Only the flag changes and the texts stay, which shows that a report with texts can also
  // withdraw an earlier one.
  args["dirty"] = false;
  dispatcher.dispatch(PageMessage{"set_unsaved_changes", args}, [](CommandResult) {});
  EXPECT_EQ(state->close_requested(), CloseStep::Close);
}

TEST(QuestionDirection, FollowsTheFirstLetter) {
  struct Row {
    std::string text;
    bool rtl;
  };
  // In the third row the walk skips "¿", the spaces, "1" and "2" and stops at the first Arabic
  // letter. In the fourth the Latin "C" decides, although Arabic follows. The empty text has no
  // letter, and the last row is not valid UTF-8, so both give false.
  for (const Row& row : std::vector<Row>{{"Discard changes?", false},
                                         {"تجاهل التغييرات؟", true},
                                         {"¿ 12 تجاهل", true},  // punctuation and digits have no direction
                                         {"Corvane: تجاهل", false},
                                         {"", false},
                                         {"\xff\xfe", false}}) {
    EXPECT_EQ(reads_right_to_left(row.text), row.rtl) << row.text;
  }
}

}  // namespace
}  // namespace corvane
