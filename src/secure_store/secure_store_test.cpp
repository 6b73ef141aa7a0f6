// Runs inside its own session keyring (`keyctl session - <this binary>`): entries go to the real persistent keyring
// under a test service name and are removed afterwards.

#include <glib.h>
#include <gtest/gtest.h>
#include <keyutils.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "secure_store/command_harness_test_util.h"
#include "secure_store/secure_store_commands.h"
#include "secure_store/secure_store_error.h"

namespace corvane {
namespace {

// The process id keeps runs that overlap from sharing entries.
const std::string kService = "com.corvane.test." + std::to_string(getpid());
// Near misses of the accepted key. The last one needs its explicit length: "refresh_token" has 13
// characters, and without the 14 the string would end before the NUL.
const std::vector<std::string> kRefusedKeys = {"Refresh_token",
                                               "refresh_token ",
                                               " refresh_token",
                                               "REFRESH_TOKEN",
                                               "refresh_toke",
                                               "",
                                               std::string("refresh_token\0", 14)};

// Asks the kernel directly, without going through the commands under test. The result is negative
// when the keyring or the entry cannot be found.
long find_entry(const std::string& key) {
  const long keyring = keyctl_get_persistent(-1, KEY_SPEC_SESSION_KEYRING);
  if (keyring < 0) return -1;
  return keyctl_search(keyring, "user", (kService + ":" + key).c_str(), 0);
}

void remove_entry(const std::string& key) {
  const long id = find_entry(key);
  if (id >= 0) keyctl_invalidate(id);
}

const Json kUnknownKey = {{"code", "UNKNOWN_KEY"}};
const Json kTooLong = {{"code", "TOO_LONG"}};

// Each test gets its own registry, with the commands working on the real keyring under the test
// service name.
class SecureStoreCommands : public ::testing::Test {
 protected:
  SecureStoreCommands() { register_secure_store(harness_, make_keyring_store(kService)); }

  // Runs after a failed assertion too, since that only leaves the test body. The refused keys are
  // removed as well, in case a faulty check let one be stored.
  ~SecureStoreCommands() override {
    remove_entry("refresh_token");
    for (const auto& key : kRefusedKeys) remove_entry(key);
  }

  CommandResult get() { return harness_.call("secure_store_get", {{"key", "refresh_token"}}); }
  CommandResult set(const std::string& value) {
    return harness_.call("secure_store_set", {{"key", "refresh_token"}, {"value", value}});
  }
  CommandResult remove() { return harness_.call("secure_store_delete", {{"key", "refresh_token"}}); }

  // A failed ASSERT_TRUE ends only this helper; the calling test goes on.
  void expect_stored(const std::string& value) {
    const auto result = get();
    ASSERT_TRUE(result.ok()) << result.value();
    EXPECT_EQ(result.value(), Json(value));
  }

  CommandHarness harness_;
};

TEST_F(SecureStoreCommands, NothingStoredReadsAsNull) {
  const auto result = get();
  ASSERT_TRUE(result.ok()) << result.value();
  EXPECT_TRUE(result.value().is_null());
}

// The limit counts bytes, so 2048 characters of two bytes each are exactly at 4096. Every value
// after the first is written over the one before, which exercises replacement as well.
TEST_F(SecureStoreCommands, ValuesUpToTheLimitRoundTrip) {
  std::string two_byte_chars;
  for (int i = 0; i < 2048; ++i) two_byte_chars += "\xC3\xA9";  // "é", 4096 bytes
  for (const std::string& value : {std::string(), std::string("a.b.c"), std::string(4096, 'x'), two_byte_chars}) {
    SCOPED_TRACE(value.size());
    const auto stored = set(value);
    ASSERT_TRUE(stored.ok()) << stored.value();
    EXPECT_TRUE(stored.value().is_null());
    expect_stored(value);
  }
}

TEST_F(SecureStoreCommands, OverLongValueIsRefusedAndTheOldValueStays) {
  ASSERT_TRUE(set("old token").ok());
  std::string two_byte_chars_and_one;  // 2049 characters but 4097 bytes
  for (int i = 0; i < 2048; ++i) two_byte_chars_and_one += "\xC3\xA9";
  two_byte_chars_and_one += "a";
  // Both values are one byte too long. The second would pass a limit of 4096 that counted
  // characters.
  for (const auto& value : {std::string(4097, 'x'), two_byte_chars_and_one}) {
    const auto refused = set(value);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.value(), kTooLong);
  }
  expect_stored("old token");
}

TEST_F(SecureStoreCommands, DeleteRemovesTheEntryAndSucceedsWhenThereIsNone) {
  ASSERT_TRUE(set("token").ok());
  // The second round finds no entry and must give the same answer as the first.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const auto removed = remove();
    ASSERT_TRUE(removed.ok()) << removed.value();
    EXPECT_TRUE(removed.value().is_null());
  }
  // Checked in the kernel as well, because a null from the get command alone would not prove that
  // the key is gone.
  EXPECT_LT(find_entry("refresh_token"), 0);
  EXPECT_TRUE(get().value().is_null());
}

TEST_F(SecureStoreCommands, OtherKeysAreRefusedWithoutTouchingTheStore) {
  ASSERT_TRUE(set("kept").ok());
  for (const auto& key : kRefusedKeys) {
    SCOPED_TRACE("key \"" + key + "\"");
    // The value of 5000 bytes breaks both rules; the expected UNKNOWN_KEY shows that the key is
    // judged first.
    for (const auto& [command, args] : std::vector<std::pair<std::string, Json>>{
             {"secure_store_get", {{"key", key}}},
             {"secure_store_set", {{"key", key}, {"value", "planted"}}},
             {"secure_store_set", {{"key", key}, {"value", std::string(5000, 'x')}}},
             {"secure_store_delete", {{"key", key}}},
         }) {
      const auto result = harness_.call(command, args);
      EXPECT_FALSE(result.ok()) << command;
      EXPECT_EQ(result.value(), kUnknownKey) << command;
    }
    // A key with a NUL names the real entry in the kernel's terms; the check below covers it.
    if (key.find('\0') == std::string::npos) {
      EXPECT_LT(find_entry(key), 0);
    }
  }
  // For the key with the NUL, c_str() ends the description at the NUL, which makes it the real
  // entry's description. Had the set command gone through, "planted" would have replaced "kept".
  expect_stored("kept");
}

// Starts this binary again through `keyctl session -`, which gives the child a new session
// keyring. The child can therefore find the entry only by way of the persistent keyring.
TEST_F(SecureStoreCommands, AnotherProcessInAnotherSessionFindsTheEntry) {
  ASSERT_TRUE(set("written by the first process").ok());

  gchar* self = g_file_read_link("/proc/self/exe", nullptr);
  ASSERT_NE(self, nullptr);
  std::vector<std::string> argv_text = {"keyctl", "session", "-", self, "--print-entry", kService};
  g_free(self);
  // g_spawn_sync takes a null-terminated array of mutable pointers. These point into the strings
  // of `argv_text`, which must stay unchanged until the call returns.
  std::vector<char*> argv;
  for (auto& arg : argv_text) argv.push_back(arg.data());
  argv.push_back(nullptr);

  gchar* out = nullptr;
  gint status = 0;
  GError* error = nullptr;
  const bool spawned = g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, nullptr,
                                    &status, &error);
  // The output is copied and released before the assertions, so a failing one cannot leave the
  // buffer behind.
  const std::string printed = out ? out : "";
  g_free(out);
  ASSERT_TRUE(spawned) << (error ? error->message : "");
  // The child exits with 1 when it finds no entry, which fails here.
  EXPECT_TRUE(g_spawn_check_wait_status(status, nullptr));
  EXPECT_EQ(printed, "written by the first process");
}

TEST(SecureStoreError, SerialisesToThePageObjects) {
  using Code = SecureStoreError::Code;
  // Comparing the dumped text also pins that the first two objects have no "detail", while
  // Keychain keeps it even when empty.
  const std::vector<std::pair<SecureStoreError, std::string>> cases = {
      {{Code::UnknownKey, {}}, R"({"code":"UNKNOWN_KEY"})"},
      {{Code::TooLong, {}}, R"({"code":"TOO_LONG"})"},
      {{Code::Keychain, "writing the entry failed: Disk quota exceeded"},
       R"({"code":"KEYCHAIN","detail":"writing the entry failed: Disk quota exceeded"})"},
      {{Code::Keychain, ""}, R"({"code":"KEYCHAIN","detail":""})"},
  };
  for (const auto& [error, expected] : cases) EXPECT_EQ(to_json(error).dump(), expected);
}

// Child mode for the test above: prints the entry of the given service as this process finds it.
int print_entry(const std::string& service) {
  // The store is called directly and may block here, as the child has no event loop to hold up.
  const auto store = make_keyring_store(service);
  const auto result = store->get("refresh_token");
  const auto* value = std::get_if<std::optional<std::string>>(&result);
  // A store error and a missing entry both end in status 1 without output.
  if (!value || !*value) return 1;
  // Written by length and without a newline, so the parent can compare the output exactly.
  std::fwrite((*value)->data(), 1, (*value)->size(), stdout);
  return 0;
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  // Child mode is handled before GoogleTest starts, so that the value is the only thing on
  // standard output.
  if (argc == 3 && std::strcmp(argv[1], "--print-entry") == 0) return corvane::print_entry(argv[2]);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
