/*
 * Compares the policy built from the embedded table with the full expected text, for both forms
 * and with hosts set and unset, then checks that broken tables and host settings throw. The last
 * test runs the Node script and compares its output with the C++ result, so that a difference in
 * how the two read the table shows up. All of them draw on the same two settings, one with hosts
 * and one without.
 */
#include "config/content_security_policy.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace corvane {
namespace {

const BuildSettings kHosts{"api.clinic.test", "files.clinic.test", "web.clinic.test"};
const BuildSettings kLoopback{};

// Takes the first word of each directive: "default-src 'self'; img-src data:" gives default-src
// and img-src.
std::vector<std::string> directive_names(const std::string& policy) {
  std::vector<std::string> names;
  std::size_t at = 0;
  while (at < policy.size()) {
    auto end = policy.find("; ", at);
    if (end == std::string::npos) end = policy.size();
    const auto directive = policy.substr(at, end - at);
    names.push_back(directive.substr(0, directive.find(' ')));
    // Steps over the two characters of "; ". After the last directive this goes past the end of
    // the text, which ends the loop.
    at = end + 2;
  }
  return names;
}

TEST(ContentSecurityPolicy, BothFormsKeepTheDirectiveOrder) {
  const std::vector<std::string> order{"default-src", "connect-src", "img-src",    "media-src",
                                       "style-src",   "font-src",    "script-src", "worker-src",
                                       "frame-src",   "object-src",  "base-uri",   "frame-ancestors"};
  for (const auto form : {PolicyForm::Production, PolicyForm::Development}) {
    // Two forms with two settings make four policies. Leaving out sources must not remove or move
    // a directive.
    for (const auto& settings : {kHosts, kLoopback}) {
      EXPECT_EQ(directive_names(content_security_policy(form, settings)), order);
    }
  }
}

TEST(ContentSecurityPolicy, ProductionWithHosts) {
  EXPECT_EQ(content_security_policy(PolicyForm::Production, kHosts),
            "default-src 'self'; "
            "connect-src 'self' ws://127.0.0.1:4000 wss://api.clinic.test https://files.clinic.test; "
            "img-src 'self' data: blob: https://files.clinic.test; "
            "media-src 'self' blob: https://files.clinic.test; "
            "style-src 'self' 'unsafe-inline'; font-src 'self' data:; script-src 'self'; worker-src 'self' blob:; "
            "frame-src 'self' blob:; object-src 'none'; base-uri 'self'; frame-ancestors 'none'");
}

TEST(ContentSecurityPolicy, ProductionWithoutHostsUsesTheLoopbackServices) {
  // No wss: entry without an API host; the development API socket and the development file storage stand in.
  EXPECT_EQ(content_security_policy(PolicyForm::Production, kLoopback),
            "default-src 'self'; connect-src 'self' ws://127.0.0.1:4000 http://127.0.0.1:9000; "
            "img-src 'self' data: blob: http://127.0.0.1:9000; media-src 'self' blob: http://127.0.0.1:9000; "
            "style-src 'self' 'unsafe-inline'; font-src 'self' data:; script-src 'self'; worker-src 'self' blob:; "
            "frame-src 'self' blob:; object-src 'none'; base-uri 'self'; frame-ancestors 'none'");
}

TEST(ContentSecurityPolicy, DevelopmentDropsTheHostsAndAllowsTheDevelopmentServer) {
  const std::string expected =
      "default-src 'self'; "
      "connect-src 'self' http://127.0.0.1:5173 ws://127.0.0.1:5173 ws://127.0.0.1:4000 http://127.0.0.1:9000; "
      "img-src 'self' data: blob: http://127.0.0.1:9000; media-src 'self' blob: http://127.0.0.1:9000; "
      "style-src 'self' 'unsafe-inline'; font-src 'self' data:; script-src 'self' 'unsafe-inline' 'unsafe-eval'; "
      "worker-src 'self' blob:; frame-src 'self' blob:; object-src 'none'; base-uri 'self'; frame-ancestors 'none'";
  // The development form gives the same text with and without hosts, so configured hosts must not
  // show up in it.
  EXPECT_EQ(content_security_policy(PolicyForm::Development, kHosts), expected);
  EXPECT_EQ(content_security_policy(PolicyForm::Development, kLoopback), expected);
}

TEST(ContentSecurityPolicy, RefusesBrokenTablesAndSettings) {
  using Json = nlohmann::json;
  // Wraps one source in an otherwise complete table with a single img-src directive, so that a
  // case built with it differs only in that source.
  const auto directive = [](Json source) { return Json{{"directives", {{{"name", "img-src"}, {"sources", {source}}}}}}; };
  const std::vector<std::pair<const char*, Json>> tables{
      {"no directives", Json::object()},
      {"unknown placeholder", directive("https://{cdn_host}")},
      {"unclosed placeholder", directive("https://{api_host")},
      {"unknown form", directive(Json{{"source", "x"}, {"only", "staging"}})},
      {"source without text", directive(Json{{"only", "production"}})},
      {"directive without sources", Json{{"directives", {{{"name", "img-src"}}}}}},
  };
  for (const auto& [what, table] : tables) {
    EXPECT_THROW(content_security_policy(table, PolicyForm::Production, kHosts), PolicyTableError) << what;
  }
  // A setting that would add a directive or a source of its own.
  for (const char* host : {"api.test; script-src *", "api.test *", "api.test:http", "https://api.test"}) {
    EXPECT_THROW(content_security_policy(PolicyForm::Production, BuildSettings{host, "", ""}), PolicyTableError)
        << host;
  }
}

// The development page server prints its policy with scripts/csp.mjs: both must read the table the same way.
std::string node_policy(const std::string& arguments) {
  // popen gives this line to a shell, so spaces in `arguments` separate the script's own
  // arguments.
  const std::string command = std::string(CORVANE_NODE) + " " + CORVANE_CSP_SCRIPT + " " + arguments;
  // The deleter closes the pipe and waits for the script on every way out. It is not called when
  // popen returned null.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return "";
  std::string output;
  std::array<char, 4096> buffer{};
  while (auto read = fread(buffer.data(), 1, buffer.size(), pipe.get())) output.append(buffer.data(), read);
  // Drops one trailing newline, which the C++ policy text does not have.
  if (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

TEST(ContentSecurityPolicy, TheDevelopmentServerScriptAgrees) {
  // An empty path or one ending in NOTFOUND counts as no Node at all: the test is skipped instead
  // of failing on empty output.
  if (std::string(CORVANE_NODE).empty() || std::string(CORVANE_NODE).ends_with("NOTFOUND")) {
    GTEST_SKIP() << "node is not installed";
  }
  EXPECT_EQ(node_policy("development"), content_security_policy(PolicyForm::Development, kLoopback));
  EXPECT_EQ(node_policy("production"), content_security_policy(PolicyForm::Production, kLoopback));
  EXPECT_EQ(node_policy("production --api-host=api.clinic.test --files-host=files.clinic.test"),
            content_security_policy(PolicyForm::Production, kHosts));
}

}  // namespace
}  // namespace corvane
