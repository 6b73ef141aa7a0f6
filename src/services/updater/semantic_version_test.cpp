/*
 * Checks the ordering along one ascending list and the refusal of malformed text. The list mixes
 * number, word and length differences, so a comparison that treats identifiers as plain text would
 * fail on it.
 */
#include "services/updater/semantic_version.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(SemanticVersion, OrdersByPrecedence) {
  // Each version is lower than the next one; build metadata makes no difference.
  const char* ascending[] = {"0.1.0",
                             "0.1.1-alpha",
                             "0.1.1-alpha.1",
                             "0.1.1-alpha.beta",
                             "0.1.1-beta",
                             "0.1.1-beta.2",
                             "0.1.1-beta.11",
                             "0.1.1-rc.1",
                             "0.1.1",
                             "0.1.2",
                             "0.2.0",
                             "0.10.0",
                             "1.0.0",
                             "10.0.0",
                             "18446744073709551615.0.0"};
  // Neighbours are compared in both directions, so an ordering that is not symmetric shows up too.
  for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
    const auto lower = parse_semantic_version(ascending[i]), higher = parse_semantic_version(ascending[i + 1]);
    // Both must have parsed before they are dereferenced below.
    ASSERT_TRUE(lower && higher) << ascending[i] << " / " << ascending[i + 1];
    EXPECT_LT(*lower, *higher) << ascending[i] << " < " << ascending[i + 1];
    EXPECT_GT(*higher, *lower) << ascending[i + 1] << " > " << ascending[i];
  }
  // Equality is defined through the ordering, so versions differing only in build metadata are
  // equal.
  EXPECT_EQ(*parse_semantic_version("0.1.1+build.7"), *parse_semantic_version("0.1.1"));
  EXPECT_EQ(*parse_semantic_version("1.2.3-rc.1+x"), *parse_semantic_version("1.2.3-rc.1"));
}

TEST(SemanticVersion, RefusesWhatIsNotOne) {
  // The last entry is one more than a 64-bit number holds; "-1.2.3" fails because nothing stands
  // before its first dash.
  for (const char* text :
       {"", "1", "1.2", "1.2.3.4", "v1.2.3", " 1.2.3", "1.2.3 ", "01.2.3", "1.02.3", "1.2.03", "1.2.3-", "1.2.3-01",
        "1.2.3-a..b", "1.2.3+", "1.2.3+a..b", "1.2.3-a_b", "-1.2.3", "1.2.x", "18446744073709551616.0.0"}) {
    EXPECT_FALSE(parse_semantic_version(text)) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace corvane
