/*
 * Feeds literal manifests to `parse_manifest` for one fixed platform key and checks either the
 * resulting fields or a part of the error message. The accepted cases cover both layouts and the
 * optional fields. The refused ones each break one rule, in roughly the order the parser checks
 * them. Matching only a part of the message leaves the rest of its wording free to change.
 */
#include "services/updater/manifest.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Fixed rather than taken from `running_platform`, so the cases give the same results on every
// architecture.
constexpr const char* kPlatform = "linux-x86_64";

TEST(Manifest, ReadsBothForms) {
  struct Case {
    const char* name;
    const char* text;
    const char* url;
    const char* signature;
  };
  // The first manifest lists another platform before the wanted one, so taking simply the first
  // entry would fail. The second has no map and gives its date with an offset in place of "Z".
  const Case cases[] = {
      {"platform map",
       R"({"version":"0.2.0","notes":"Faster","pub_date":"2026-12-01T10:00:00Z","platforms":{
           "linux-aarch64":{"url":"https://u.example/arm","signature":"arm-sig"},
           "linux-x86_64":{"url":"https://u.example/x64","signature":"x64-sig"}}})",
       "https://u.example/x64", "x64-sig"},
      {"single archive", R"({"version":"0.2.0","notes":"Faster","pub_date":"2026-12-01T10:00:00+03:00",
           "url":"https://u.example/one","signature":"one-sig"})",
       "https://u.example/one", "one-sig"},
  };
  for (const Case& c : cases) {
    const auto parsed = parse_manifest(c.text, kPlatform);
    // The streamed message is evaluated only when the assertion fails. On success
    // `std::get<ManifestError>` would throw, as the variant then holds a release.
    ASSERT_TRUE(std::holds_alternative<UpdateRelease>(parsed))
        << c.name << ": " << std::get<ManifestError>(parsed).message;
    const auto& release = std::get<UpdateRelease>(parsed);
    EXPECT_EQ(release.version, "0.2.0") << c.name;
    EXPECT_EQ(release.notes, "Faster") << c.name;
    // Only the part before the offset is compared, because the two cases end in "Z" and "+03:00".
    EXPECT_TRUE(release.date && release.date->starts_with("2026-12-01T10:00:00")) << c.name;
    EXPECT_EQ(release.url, c.url) << c.name;
    EXPECT_EQ(release.signature, c.signature) << c.name;
    EXPECT_EQ(release.raw, nlohmann::json::parse(c.text)) << c.name;
  }
}

TEST(Manifest, NotesAndDateAreOptional) {
  // Covers both ways to leave a field out: `notes` is null and `pub_date` is absent.
  const auto parsed =
      parse_manifest(R"({"version":"1.0.0","notes":null,"url":"https://u.example/a","signature":"s"})", kPlatform);
  ASSERT_TRUE(std::holds_alternative<UpdateRelease>(parsed));
  EXPECT_FALSE(std::get<UpdateRelease>(parsed).notes);
  EXPECT_FALSE(std::get<UpdateRelease>(parsed).date);
}

TEST(Manifest, RefusesBrokenManifests) {
  struct Case {
    const char* text;
    const char* message_part;
  };
  // The date without an offset is refused although its date and time are well formed. The manifest
  // whose platform entry lacks a `url` has one at the top level, which proves that the parser does
  // not fall back to it.
  const Case cases[] = {
      {"not json", "not a JSON object"},
      {R"(["0.2.0"])", "not a JSON object"},
      {R"({"url":"https://u.example/a","signature":"s"})", "no `version`"},
      {R"({"version":"v0.2.0","url":"https://u.example/a","signature":"s"})", "not a semantic version"},
      {R"({"version":"0.2.0","notes":5,"url":"https://u.example/a","signature":"s"})", "`notes` must be text"},
      {R"({"version":"0.2.0","pub_date":"yesterday","url":"https://u.example/a","signature":"s"})", "RFC 3339"},
      {R"({"version":"0.2.0","pub_date":"2026-12-01T10:00:00","url":"https://u.example/a","signature":"s"})",
       "RFC 3339"},
      {R"({"version":"0.2.0","platforms":{"windows-x86_64":{"url":"https://u.example/a","signature":"s"}}})",
       "no entry for linux-x86_64"},
      {R"({"version":"0.2.0","platforms":[]})", "`platforms` must be an object"},
      {R"({"version":"0.2.0","url":"https://u.example/a"})", "needs a `url` and a `signature`"},
      {R"({"version":"0.2.0","platforms":{"linux-x86_64":{"signature":"s"}},"url":"https://u.example/a"})",
       "needs a `url` and a `signature`"},
      {R"({"version":"0.2.0","url":"http://u.example/a","signature":"s"})", "secure protocol"},
      {R"({"version":"0.2.0","url":"file:///tmp/a","signature":"s"})", "secure protocol"},
  };
  for (const Case& c : cases) {
    const auto parsed = parse_manifest(c.text, kPlatform);
    ASSERT_TRUE(std::holds_alternative<ManifestError>(parsed)) << c.text;
    EXPECT_NE(std::get<ManifestError>(parsed).message.find(c.message_part), std::string::npos)
        << c.text << " -> " << std::get<ManifestError>(parsed).message;
  }
}

TEST(Manifest, PlatformKeyNamesThisSystem) {
  EXPECT_TRUE(running_platform().starts_with("linux-"));
#if defined(__x86_64__)
  // The exact key depends on the architecture the test is built for, so it is compared on x86_64
  // only.
  EXPECT_EQ(running_platform(), "linux-x86_64");
#endif
}

}  // namespace
}  // namespace corvane
