/*
 * Runs the parser and verifier against keys and signatures freshly made by the minisign tool. One
 * table changes the archive, the comment, the key or the shape of the signature and expects a
 * matching part of the error message; a second test covers the accepted and refused forms of the
 * key. The temporary folder is declared first in each test, so it outlasts the key files made in
 * it.
 */
#include "services/updater/minisign.h"

#include <gtest/gtest.h>

#include "services/updater/test_keys_test_util.h"

namespace corvane {
namespace {

std::string base64(const std::string& text) {
  return GCharPtr(g_base64_encode(reinterpret_cast<const guchar*>(text.data()), text.size())).get();
}

// Changes the trusted comment of a signature file without signing it again.
std::string with_comment(const std::string& signature, const std::string& comment) {
  // The search starts after the first line because "untrusted comment: " contains the same words.
  // 17 is the length of the prefix, so `start` is at the comment's first character.
  const std::size_t start = signature.find("trusted comment: ", signature.find('\n')) + 17;
  const std::size_t end = signature.find('\n', start);
  return signature.substr(0, start) + comment + signature.substr(end);
}

TEST(Minisign, VerifiesSignaturesMadeByTheMinisignTool) {
  TempFolder folder;
  const MinisignKeys keys(folder, "release"), other(folder, "other");
  const std::string archive = "Corvane image\x01\x02\x00 bytes";
  write_file(folder / "archive", archive);
  const std::string prehashed = keys.sign(folder / "archive");
  const std::string legacy = keys.sign(folder / "archive", true);
  // If both forms were equal, the legacy cases would only repeat the prehashed ones.
  ASSERT_NE(prehashed, legacy);

  struct Case {
    const char* name;
    std::string signature;
    std::string data;
    const char* problem;  // nullptr: valid
  };
  // Each bad case stops at a different depth: "hello" yields no minisign text and so too few
  // lines, the other key fails on its id, and a changed comment passes the file signature but
  // fails the global one.
  const Case cases[] = {
      {"prehashed", prehashed, archive, nullptr},
      {"legacy", legacy, archive, nullptr},
      {"the file in base64", base64(prehashed), archive, nullptr},
      {"changed archive", prehashed, archive + "!", "does not match the downloaded file"},
      {"changed archive, legacy", legacy, "X" + archive.substr(1), "does not match the downloaded file"},
      {"changed trusted comment", with_comment(prehashed, "release 9.9.9"), archive, "trusted comment"},
      {"changed trusted comment, legacy", with_comment(legacy, "release 9.9.9"), archive, "trusted comment"},
      {"other key", other.sign(folder / "archive"), archive, "another key"},
      {"truncated", prehashed.substr(0, prehashed.size() / 2), archive, "malformed"},
      {"not a signature", "hello", archive, "malformed"},
  };
  const auto key = parse_minisign_key(keys.public_key());
  ASSERT_TRUE(std::holds_alternative<MinisignKey>(key));
  for (const Case& c : cases) {
    const auto problem = verify_minisign(std::get<MinisignKey>(key), c.signature, bytes_of(c.data));
    if (!c.problem) {
      // The streamed message is evaluated only when the expectation fails, and then there is a
      // problem to read.
      EXPECT_FALSE(problem) << c.name << ": " << problem->message;
    } else {
      // An assertion, because the next line dereferences `problem`.
      ASSERT_TRUE(problem) << c.name;
      EXPECT_NE(problem->message.find(c.problem), std::string::npos) << c.name << ": " << problem->message;
    }
  }
}

TEST(Minisign, ReadsTheKeySettingAndRefusesOthers) {
  TempFolder folder;
  const MinisignKeys keys(folder, "release");
  EXPECT_EQ(keys.public_key().size(), 152u);
  EXPECT_TRUE(std::holds_alternative<MinisignKey>(parse_minisign_key(keys.public_key())));
  EXPECT_TRUE(std::holds_alternative<MinisignKey>(parse_minisign_key(read_text(folder / "release.pub"))));
  // The first, second and last give no text starting with an untrusted comment. The third has both
  // lines, but "AAAA" decodes to 3 bytes instead of 42.
  for (const std::string& bad :
       {std::string(), std::string("not base64!"), base64("untrusted comment: x\nAAAA\n"), base64("no comment line")}) {
    EXPECT_TRUE(std::holds_alternative<MinisignError>(parse_minisign_key(bad))) << bad;
  }
}

}  // namespace
}  // namespace corvane
