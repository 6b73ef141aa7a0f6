#include "config/allow_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

struct Case {
  std::string url;
  bool allowed;
};

const BuildSettings kSettings{"api.corvane.example", "files.corvane.example", "app.corvane.example"};

void expect_table(const std::vector<UrlPattern>& list, const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(is_allowed(list, c.url), c.allowed) << c.url;
  }
}

TEST(HttpBridgeAllowList, AllowsOnlyTheDevelopmentApiAndTheApiHost) {
  const std::vector<Case> cases = {
      {"http://127.0.0.1:4000/graphql", true},
      {"http://127.0.0.1:4000", true},
      {"HTTP://127.0.0.1:4000/graphql", true},
      {"https://api.corvane.example/graphql", true},
      {"https://API.Corvane.EXAMPLE/graphql", true},
      {"https://api.corvane.example:443/graphql", true},
      {"https://api.corvane.example/a/../graphql", true},
      {"https://api.corvane.example/graphql?next=%2e%2e%2f", true},
      // userinfo tricks and other hosts
      {"http://127.0.0.1:4000@evil.example/", false},
      {"http://user@127.0.0.1:4000/graphql", false},
      {"http://@127.0.0.1:4000/graphql", false},
      {"https://api.corvane.example.evil.example/graphql", false},
      {"https://evil.example/?https://api.corvane.example/", false},
      {"http://localhost:4000/graphql", false},
      {"http://127.0.0%2e1:4000/graphql", false},
      {"https://files.corvane.example/graphql", false},
      // ports and schemes
      {"http://127.0.0.1:4001/graphql", false},
      {"http://127.0.0.1/graphql", false},
      {"https://127.0.0.1:4000/graphql", false},
      {"http://api.corvane.example/graphql", false},
      {"https://api.corvane.example:8443/graphql", false},
      {"ws://127.0.0.1:4000/graphql", false},
      // not absolute addresses or not parseable
      {"", false},
      {"127.0.0.1:4000/graphql", false},
      {"http:/127.0.0.1:4000/graphql", false},
      {"http://127.0.0.1:4000/%zz", false},
      {"mailto:reception@clinic.example", false},
  };
  expect_table(http_bridge_allow_list(kSettings), cases);
}

TEST(OpenerAllowList, AllowsListedHostsPathsAndSchemes) {
  const std::vector<Case> cases = {
      {"https://api.whatsapp.com/send?phone=201001234567", true},
      {"http://127.0.0.1:4000/documents/invoices/12", true},
      {"http://127.0.0.1:4000/documents/", true},
      {"https://api.corvane.example/documents/receipt.pdf", true},
      {"https://API.CORVANE.example/documents/receipt.pdf", true},
      {"https://api.corvane.example/documents/./receipt.pdf", true},
      {"https://api.corvane.example/other/../documents/receipt.pdf", true},
      {"http://127.0.0.1:9000/bucket/xray.png", true},
      {"https://files.corvane.example/bucket/xray.png", true},
      {"https://app.corvane.example/forms/abc", true},
      {"mailto:reception@clinic.example", true},
      {"MAILTO:reception@clinic.example", true},
      {"tel:+201001234567", true},
      // documents: the folder and below only
      {"http://127.0.0.1:4000/graphql", false},
      {"http://127.0.0.1:4000/documents", false},
      {"http://127.0.0.1:4000/documentsx/1", false},
      {"https://api.corvane.example/graphql", false},
      {"https://api.corvane.example/documents", false},
      // traversal, plain and encoded
      {"http://127.0.0.1:4000/documents/../graphql", false},
      {"https://api.corvane.example/documents/%2e%2e/graphql", false},
      {"https://api.corvane.example/documents/%2E%2E/graphql", false},
      {"https://api.corvane.example/documents/.%2e/graphql", false},
      {"https://api.corvane.example/documents%2fx", false},
      {"https://api.corvane.example/documents%2Fx", false},
      {"https://api.corvane.example/documents/..%5cgraphql", false},
      {"https://api.corvane.example/documents/..\\graphql", false},
      // hosts, ports and schemes
      {"http://api.corvane.example/documents/receipt.pdf", false},
      {"http://localhost:4000/documents/receipt.pdf", false},
      {"http://127.0.0.1:9001/bucket/xray.png", false},
      {"https://127.0.0.1:9000/bucket/xray.png", false},
      {"http://127.0.0.1:4000@evil.example/documents/", false},
      {"https://api.whatsapp.com@evil.example/send", false},
      {"http://api.whatsapp.com/send", false},
      {"https://web.whatsapp.com/send", false},
      {"https://files.corvane.example.evil.example/x", false},
      {"https://app.corvane.example:444/forms/abc", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"sms:+201001234567", false},
  };
  expect_table(opener_allow_list(kSettings), cases);
}

TEST(AllowLists, HostsThatAreNotSetAllowNothing) {
  const BuildSettings unset{};
  const auto bridge = http_bridge_allow_list(unset);
  const auto opener = opener_allow_list(unset);
  for (const char* url : {"https://evil.example/", "https://evil.example/documents/x", "https:/documents/x"}) {
    EXPECT_FALSE(is_allowed(bridge, url)) << url;
    EXPECT_FALSE(is_allowed(opener, url)) << url;
  }
  EXPECT_TRUE(is_allowed(bridge, "http://127.0.0.1:4000/graphql"));
  EXPECT_TRUE(is_allowed(opener, "http://127.0.0.1:4000/documents/1"));
  EXPECT_TRUE(is_allowed(opener, "https://api.whatsapp.com/send"));
}

TEST(AllowLists, AHostSettingMayCarryItsPort) {
  const BuildSettings settings{"API.corvane.example:8443", "", ""};
  const std::vector<Case> bridge_cases = {
      {"https://api.corvane.example:8443/graphql", true},
      {"https://api.corvane.example/graphql", false},
      {"https://api.corvane.example:443/graphql", false},
  };
  expect_table(http_bridge_allow_list(settings), bridge_cases);
  const std::vector<Case> opener_cases = {
      {"https://api.corvane.example:8443/documents/1", true},
      {"https://api.corvane.example/documents/1", false},
  };
  expect_table(opener_allow_list(settings), opener_cases);
}

}  // namespace
}  // namespace corvane
