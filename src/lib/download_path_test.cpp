/*
 * Tests the download naming rules and the folder lookup. The name cases run as one parameterised
 * test, and the path cases use a fixed set of strings in place of a disk, so their results do not
 * depend on the machine. Only the last test asks the real environment, and it therefore checks
 * just that the folder is absolute.
 */
#include "lib/download_path.h"

#include <set>

#include <glib.h>

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct NameCase {
  const char* suggested;
  const char* name;
};

// GoogleTest finds this overload through the namespace of NameCase and prints the suggested name
// in its messages instead of the raw bytes of the struct.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.suggested; }

class SafeFileNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(SafeFileNameTest, KeepsOnlyAPlainFileName) { EXPECT_EQ(safe_file_name(GetParam().suggested), GetParam().name); }

INSTANTIATE_TEST_SUITE_P(
    Names, SafeFileNameTest,
    testing::Values(NameCase{"invoice-1042.pdf", "invoice-1042.pdf"}, NameCase{"فاتورة.pdf", "فاتورة.pdf"},
                    NameCase{"../../.bashrc", "bashrc"}, NameCase{"/etc/passwd", "passwd"},
                    NameCase{"..\\..\\evil.exe", "evil.exe"}, NameCase{".profile", "profile"},
                    NameCase{"..", "download"}, NameCase{".", "download"}, NameCase{"", "download"},
                    NameCase{"folder/", "download"}, NameCase{"a\nb\tc.csv", "a_b_c.csv"}));

TEST(UnusedPath, NeverNamesAnExistingFile) {
  const std::set<std::string> existing{"/home/u/Downloads/report.pdf", "/home/u/Downloads/report (1).pdf",
                                       "/home/u/Downloads/notes"};
  const auto exists = [&](const std::string& path) { return existing.contains(path); };
  // Both "report.pdf" and "report (1).pdf" are in the set, so the loop stops at copy 2.
  EXPECT_EQ(unused_path("/home/u/Downloads", "report.pdf", exists), "/home/u/Downloads/report (2).pdf");
  // The folder's own trailing slash is not doubled, and a name without a dot gets its number at
  // the very end.
  EXPECT_EQ(unused_path("/home/u/Downloads/", "notes", exists), "/home/u/Downloads/notes (1)");
  EXPECT_EQ(unused_path("/home/u/Downloads", "patients.csv", exists), "/home/u/Downloads/patients.csv");
  // The "../" is dropped before the folder is joined on, so this must give the same answer as
  // plain "report.pdf".
  EXPECT_EQ(unused_path("/home/u/Downloads", "../report.pdf", exists), "/home/u/Downloads/report (2).pdf");
  EXPECT_EQ(unused_path("/home/u/Downloads", "archive.tar.gz", exists), "/home/u/Downloads/archive.tar.gz");
}

TEST(DownloadsFolder, IsAbsolute) { EXPECT_TRUE(g_path_is_absolute(downloads_folder().c_str())); }

}  // namespace
}  // namespace corvane
