/*
 * Runs navigation_verdict over a table of addresses with their expected verdicts, and checks
 * is_app_address on its own. Each row becomes a separate test.
 */
#include "lib/app_origin.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct Case {
  const char* address;
  NavigationVerdict verdict;
};

// GoogleTest finds this through argument-dependent lookup and prints the address of a case instead
// of the bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.address; }

class NavigationVerdictTest : public testing::TestWithParam<Case> {};

TEST_P(NavigationVerdictTest, OnlyTheAppLoads) {
  EXPECT_EQ(navigation_verdict(GetParam().address), GetParam().verdict) << GetParam().address;
}

using enum NavigationVerdict;

INSTANTIATE_TEST_SUITE_P(
    Addresses, NavigationVerdictTest,
    testing::Values(
        Case{"corvane://app/index.html", Load}, Case{"corvane://app/patients/7?tab=chart", Load},
        Case{"corvane://app", Load}, Case{"about:blank", Load},
        Case{"blob:corvane://app/0b7c6e52-1f0a-4d3e-9c55-2a0c1f3e8d11", Download},
        // Look-alikes of the app's origin.
        Case{"corvane://app.evil.test/index.html", Refuse}, Case{"corvane://app:8080/index.html", Refuse},
        Case{"corvane://app@evil.test/", Refuse}, Case{"corvane://application/", Refuse},
        Case{"corvane://other/index.html", Refuse}, Case{"blob:https://evil.test/0b7c6e52", Refuse},
        Case{"blob:corvane://app.evil/0b7c6e52", Refuse},
        // Every other scheme, including the development server and other about: pages.
        Case{"about:srcdoc", Refuse}, Case{"about:config", Refuse}, Case{"data:text/html,<script>1</script>", Refuse},
        Case{"file:///etc/passwd", Refuse}, Case{"http://127.0.0.1:5173/", Refuse},
        Case{"https://example.com/", Refuse}, Case{"javascript:alert(1)", Refuse}, Case{"", Refuse}));

// This check is narrower than the Load verdict: about:blank loads without being an app address.
TEST(AppAddress, IsTheCommittedAddressCheck) {
  EXPECT_TRUE(is_app_address("corvane://app/index.html"));
  EXPECT_FALSE(is_app_address("about:blank"));
  EXPECT_FALSE(is_app_address("blob:corvane://app/0b7c6e52"));
}

}  // namespace
}  // namespace corvane
