// The opener against the real launcher, in a private desktop environment: XDG folders of the test's own hold one
// handler for tel: and https: addresses, a script that appends every address it is given to a file. mailto: has
// no handler, so launching it fails.

#include "services/opener/opener.h"

#include <gio/gio.h>
#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "lib/gobject_ptr.h"
#include "secure_store/command_harness_test_util.h"
#include "services/opener/opener_commands.h"

namespace corvane {
namespace {

std::string g_root;  // the private XDG folders

std::string opened_file() { return g_root + "/opened"; }

// The temporary stream closes at the end of the statement, so the file is complete before the next
// step uses it.
void write_file(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Builds the folders, the handler script and its desktop entry, then points GIO at them through
// the environment. Tests find the outcome of a launch by reading the file the script appends to.
void make_desktop_environment() {
  GCharPtr root(g_dir_make_tmp("corvane-opener-XXXXXX", nullptr));
  g_root = root.get();
  for (const char* dir : {"/data/applications", "/config"}) g_mkdir_with_parents((g_root + dir).c_str(), 0700);
  // The %u in the desktop entry passes one address as the first argument, and the script writes it
  // on a line of its own, so one launch adds one line.
  write_file(g_root + "/handler.sh", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + opened_file() + "'\n");
  // The desktop entry runs the script directly, which needs the execute bit.
  g_chmod((g_root + "/handler.sh").c_str(), 0700);
  write_file(g_root + "/data/applications/corvane-test-handler.desktop",
             "[Desktop Entry]\nType=Application\nName=Test handler\nExec=" + g_root +
                 "/handler.sh %u\nMimeType=x-scheme-handler/tel;x-scheme-handler/https;\n");
  write_file(g_root + "/config/mimeapps.list",
             "[Default Applications]\nx-scheme-handler/tel=corvane-test-handler.desktop\n"
             "x-scheme-handler/https=corvane-test-handler.desktop\n");
  // The search folders are replaced along with the home folders. Otherwise applications installed
  // on the machine could be found, and mailto: might have a handler after all.
  g_setenv("XDG_DATA_HOME", (g_root + "/data").c_str(), TRUE);
  g_setenv("XDG_DATA_DIRS", (g_root + "/data").c_str(), TRUE);
  g_setenv("XDG_CONFIG_HOME", (g_root + "/config").c_str(), TRUE);
  g_setenv("XDG_CONFIG_DIRS", (g_root + "/config").c_str(), TRUE);
  // Keeps GIO on its built-in local file support instead of a VFS module installed on the machine.
  g_setenv("GIO_USE_VFS", "local", TRUE);
}

// The addresses the handler was given so far.
std::vector<std::string> opened() {
  std::vector<std::string> lines;
  // Before the first launch there is no file; the stream then fails to open and the list stays
  // empty.
  std::ifstream file(opened_file());
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// Waits until the handler has been given `count` addresses in all.
std::vector<std::string> wait_for_opened(std::size_t count) {
  // A finished launch means only that the handler was started, not that it has written its line,
  // so the file is polled. Writing it does not wake the main loop, hence the non-blocking
  // iteration and the 10 ms pause.
  while (opened().size() < count) {
    g_main_context_iteration(nullptr, FALSE);
    g_usleep(10000);
  }
  return opened();
}

const std::vector<UrlPattern> kAllowList = {
    {"https", "files.corvane.example", 443, ""}, {"mailto", "", 0, ""}, {"tel", "", 0, ""}};

std::optional<OpenFailure> open(const Opener& opener, const std::string& url) {
  // The outer optional says whether an answer has come, the inner one whether it was a failure. A
  // refusal answers before open() returns, so the loop is then skipped; a launch needs the main
  // loop to run.
  std::optional<std::optional<OpenFailure>> result;
  opener.open(url, [&result](std::optional<OpenFailure> failure) { result = std::move(failure); });
  while (!result) g_main_context_iteration(nullptr, TRUE);
  return *result;
}

class OpenerTest : public testing::Test {
 protected:
  // The tests share one file, so it is removed first and the counts given to wait_for_opened start
  // from zero.
  void SetUp() override { g_remove(opened_file().c_str()); }
};

TEST_F(OpenerTest, LaunchesTheDefaultApplicationForAllowedAddresses) {
  const Opener opener(kAllowList);
  const std::vector<std::string> urls = {"tel:+201001234567", "https://files.corvane.example/xrays/1.png?sig=a%20b"};
  for (const auto& url : urls) {
    const auto failure = open(opener, url);
    EXPECT_FALSE(failure.has_value()) << url << ": " << failure->message;
  }
  auto handled = wait_for_opened(urls.size());
  // The two handlers are separate processes and may write in either order.
  std::sort(handled.begin(), handled.end());
  EXPECT_EQ(handled,
            (std::vector<std::string>{"https://files.corvane.example/xrays/1.png?sig=a%20b", "tel:+201001234567"}));
}

TEST_F(OpenerTest, RefusesAddressesOffTheListWithoutLaunching) {
  const Opener opener(kAllowList);
  // The rows differ from the list in host, in scheme, and in both. In the last one the listed host
  // is only the user part before the @; the actual host is evil.example.
  for (const std::string url : {"https://evil.example/", "http://files.corvane.example/x", "file:///etc/passwd",
                                "https://files.corvane.example@evil.example/"}) {
    const auto failure = open(opener, url);
    ASSERT_TRUE(failure.has_value()) << url;
    EXPECT_EQ(failure->message, "url not allowed: " + url);
  }
  // A launch after the refusals is the only one the handler sees.
  ASSERT_FALSE(open(opener, "tel:+1").has_value());
  EXPECT_EQ(wait_for_opened(1), (std::vector<std::string>{"tel:+1"}));
}

// mailto: is on the allow-list, so the address gets past that check and fails in the launcher. The
// message text is GIO's own, so the test only requires that there is one.
TEST_F(OpenerTest, ALaunchFailureIsReportedWithItsMessage) {
  const Opener opener(kAllowList);
  const auto failure = open(opener, "mailto:desk@clinic.example");
  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->message, "");
}

TEST_F(OpenerTest, OpenUrlCommandRefusesAnApplicationChoice) {
  CommandHarness commands;
  register_opener(commands, kAllowList);
  // tel:+2 would be allowed by itself, so the refusal can only come from `with`.
  const auto refused = commands.call("open_url", {{"url", "tel:+2"}, {"with", "firefox"}});
  EXPECT_FALSE(refused.ok());
  EXPECT_EQ(refused.value(), "command open_url: argument `with` is not supported");

  const auto off_list = commands.call("open_url", {{"url", "https://evil.example/"}});
  EXPECT_FALSE(off_list.ok());
  EXPECT_EQ(off_list.value(), "url not allowed: https://evil.example/");

  const auto done = commands.call("open_url", {{"url", "tel:+3"}});
  ASSERT_TRUE(done.ok()) << done.value();
  EXPECT_TRUE(done.value().is_null());
  EXPECT_EQ(wait_for_opened(1), (std::vector<std::string>{"tel:+3"}));
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  corvane::make_desktop_environment();  // before anything asks GIO for applications
  testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  // The private folders are removed after the run; a failed removal turns the exit status into 1
  // even when the tests passed.
  corvane::GCharPtr remove_command(g_strdup_printf("rm -rf '%s'", corvane::g_root.c_str()));
  return system(remove_command.get()) == 0 ? status : 1;
}
