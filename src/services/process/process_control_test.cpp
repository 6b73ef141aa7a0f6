/*
 * Checks the order of the restart steps, the messages that come back and the choice of program
 * file, without restarting anything. Recording lambdas take the place of the system steps. Since
 * these return where a real exec would not, the tests cover the failure paths of restart().
 */
#include "services/process/process_control.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct Case {
  const char* what;
  std::optional<std::string> release_failure;
  std::string start_failure;
  std::vector<std::string> steps;
  std::string rejection;
};

// GoogleTest finds this overload by argument type and prints the row's description in place of its
// raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class RestartTest : public testing::TestWithParam<Case> {};

TEST_P(RestartTest, GivesUpTheInstanceNameFirstAndTakesItBackOnFailure) {
  const Case& c = GetParam();
  std::vector<std::string> steps;
  // The steps capture by reference, which works because restart() calls them before the locals go
  // out of scope.
  ProcessControl control(RestartSteps{
      [&] {
        steps.push_back("release");
        return c.release_failure;
      },
      [&] {
        steps.push_back("start");
        return c.start_failure;
      },
      [&] { steps.push_back("reclaim"); },
  });
  const CommandResult result = control.restart();
  EXPECT_EQ(steps, c.steps) << c.what;
  EXPECT_FALSE(result.ok()) << c.what;
  EXPECT_EQ(result.value(), c.rejection) << c.what;
}

// In the second row the start failure is left empty because that step is never reached: the
// expected steps end at "release".
INSTANTIATE_TEST_SUITE_P(
    Failures, RestartTest,
    testing::Values(Case{"the program cannot start again", std::nullopt, "Permission denied",
                         {"release", "start", "reclaim"}, "restart failed: Permission denied"},
                    Case{"the bus refuses to release the name", "The connection is closed", "",
                         {"release"}, "restart failed: The connection is closed"}));

TEST(Restart, TheCommandTakesNoArgumentsAndAnswersWithTheFailure) {
  // Keeps the registered command so that the test can call its handler directly, with no page
  // involved.
  struct Registry : CommandRegistry {
    void add(Command command) override { commands.push_back(std::move(command)); }
    std::vector<Command> commands;
  } registry;
  register_process(registry, ProcessControl(RestartSteps{[] { return std::nullopt; }, [] { return "No such file"; },
                                                         [] {}}));
  ASSERT_EQ(registry.commands.size(), 1u);
  EXPECT_EQ(registry.commands[0].name, "restart");
  EXPECT_TRUE(registry.commands[0].args.empty());
  // Starts empty to tell a missing reply from a failed one. The handler replies before it returns,
  // so no waiting is needed.
  std::optional<CommandResult> answer;
  registry.commands[0].handler(Json::object(), [&](CommandResult result) { answer = result; });
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->value(), "restart failed: No such file");
}

TEST(Restart, StartsTheProgramFileAnUpdateReplacedNotTheRunningImage) {
  struct Row {
    const char* what;
    const char* appimage;
    std::string self_exe;
    std::string expected;
  };
  // A usable image path wins over the program file. Without one, the program file is taken with
  // any deletion mark removed, and /proc/self/exe is the last resort when neither is known.
  const Row rows[] = {
      {"a self-contained image", "/home/sara/Apps/Corvane.AppImage", "/tmp/.mount_Corv/usr/bin/corvane_desktop",
       "/home/sara/Apps/Corvane.AppImage"},
      {"an installed program", nullptr, "/usr/bin/corvane_desktop", "/usr/bin/corvane_desktop"},
      {"an installed program replaced by an update", nullptr, "/usr/bin/corvane_desktop (deleted)",
       "/usr/bin/corvane_desktop"},
      {"a relative image path is not trusted", "Corvane.AppImage", "/usr/bin/corvane_desktop",
       "/usr/bin/corvane_desktop"},
      {"an empty image path", "", "/usr/bin/corvane_desktop", "/usr/bin/corvane_desktop"},
      {"nothing known", nullptr, "", "/proc/self/exe"},
  };
  for (const Row& row : rows) EXPECT_EQ(program_to_restart(row.appimage, row.self_exe), row.expected) << row.what;
}

}  // namespace
}  // namespace corvane
