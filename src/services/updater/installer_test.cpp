/*
 * Runs both install routes against real files and starts real programs for `run_program`. The
 * image tests look at content, mode and leftovers in the folder after a replacement and after
 * failures. The package test swaps in a fake RunProgram that keeps the completion callback, so it
 * can look at the files while the installation is still pending and again once it has ended.
 */
#include "services/updater/installer.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "services/updater/test_keys_test_util.h"

namespace corvane {
namespace {

std::vector<std::string> entries(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
  }
  return names;
}

mode_t mode_of(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

TEST(Installer, ReplacesTheImageInPlaceKeepingItsMode) {
  TempFolder folder;
  const std::string image = folder / "Corvane.AppImage";
  // The rounds share one folder, so a leftover from any of them would show up in the listing.
  for (const mode_t mode : {0755, 0700, 0751}) {
    write_file(image, "old image");
    chmod(image.c_str(), mode);
    std::optional<std::string> failure = "not answered";
    // The image route never calls the runner, so a null one will do. The result is set before
    // `install` returns.
    Installer(ImageTarget{image}, nullptr).install(bytes_of("new image"), [&](auto result) { failure = result; });
    EXPECT_FALSE(failure) << *failure;
    EXPECT_EQ(read_text(image), "new image");
    EXPECT_EQ(mode_of(image), mode);
    EXPECT_EQ(entries(folder / ""), std::vector<std::string>{"Corvane.AppImage"}) << "a temporary file was left";
  }
}

TEST(Installer, AFailedReplacementLeavesTheImage) {
  TempFolder folder;
  const std::string image = folder / "Corvane.AppImage";
  write_file(image, "old image");
  chmod(image.c_str(), 0755);
  // Root may write into a folder whatever its mode, so this part could not fail as intended and is
  // skipped.
  if (geteuid() != 0) {
    chmod((folder / "").c_str(), 0555);  // no new file can be written beside the image
    const auto failure = replace_image(image, bytes_of("new image"));
    // Restored before the assertions, since a failing ASSERT returns from the test at once and
    // would leave the folder read-only.
    chmod((folder / "").c_str(), 0755);
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("beside the application image"), std::string::npos) << *failure;
    EXPECT_EQ(read_text(image), "old image");
  }
  // The image is looked up before a temporary file is made, so this failure adds nothing to the
  // folder.
  const auto missing = replace_image(folder / "gone.AppImage", bytes_of("new image"));
  ASSERT_TRUE(missing);
  EXPECT_EQ(entries(folder / ""), std::vector<std::string>{"Corvane.AppImage"});
}

TEST(Installer, InstallsAPackageAsAdministratorWithoutAShell) {
  for (const bool succeeds : {true, false}) {
    std::vector<std::string> ran;
    std::string content_seen;
    Installer::Done finish;
    Installer installer(PackageTarget{}, [&](const std::vector<std::string>& argv, Installer::Done done) {
      ran = argv;
      // Read here, while the installation is pending, because the file is removed as soon as
      // `finish` is called.
      content_seen = read_text(argv.back());
      finish = std::move(done);
    });
    // The outer optional says whether an answer came, the inner one whether it was a failure.
    std::optional<std::optional<std::string>> outcome;
    installer.install(bytes_of("package bytes"), [&](auto failure) { outcome = failure; });

    ASSERT_EQ(ran.size(), 4u);
    EXPECT_EQ((std::vector<std::string>{ran[0], ran[1], ran[2]}),
              (std::vector<std::string>{"/usr/bin/pkexec", "/usr/bin/dpkg", "--install"}));
    EXPECT_TRUE(g_path_is_absolute(ran[3].c_str()));
    EXPECT_TRUE(ran[3].ends_with(".deb"));
    EXPECT_EQ(content_seen, "package bytes");
    EXPECT_EQ(mode_of(ran[3]) & 0444, 0444u) << "the package manager must be able to read the file";
    EXPECT_FALSE(outcome) << "answered before the installation ended";

    finish(succeeds ? std::nullopt : std::optional<std::string>("dismissed"));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, succeeds ? std::nullopt : std::optional<std::string>("dismissed"));
    GCharPtr folder(g_path_get_dirname(ran[3].c_str()));
    EXPECT_FALSE(g_file_test(folder.get(), G_FILE_TEST_EXISTS)) << "the package's folder was left behind";
  }
}

TEST(Installer, RunProgramReportsTheExit) {
  const Owned<GMainLoop, g_main_loop_unref> owned_loop(g_main_loop_new(nullptr, false));
  GMainLoop* loop = owned_loop.get();
  for (const auto& [argv, ok] : std::vector<std::pair<std::vector<std::string>, bool>>{
           {{"true"}, true}, {{"false"}, false}, {{"/nonexistent/program"}, false}}) {
    std::optional<std::optional<std::string>> outcome;
    run_program(argv, [&](auto failure) {
      outcome = failure;
      g_main_loop_quit(loop);
    });
    // A program that cannot be started is reported before `run_program` returns. The quit call has
    // then already passed, and running the loop afterwards would never end.
    if (!outcome) g_main_loop_run(loop);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(!outcome->has_value(), ok) << argv[0];
  }
}

}  // namespace
}  // namespace corvane
