#include "lib/embedded_path.h"

#include <set>

#include <gtest/gtest.h>

namespace corvane {
namespace {

const std::set<std::string> kEmbedded{"/index.html", "/favicon.svg", "/assets/app-1a2b3c.js",
                                      "/assets/fonts/inter-latin.woff2", "/assets/a b.css"};

std::optional<std::string> lookup(std::string_view path) {
  return embedded_path_for(path, [](const std::string& candidate) { return kEmbedded.contains(candidate); });
}

struct Case {
  const char* request;
  std::optional<std::string> served;  // nothing: 404
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.request; }

class EmbeddedPathTest : public testing::TestWithParam<Case> {};

TEST_P(EmbeddedPathTest, ServesTheEmbeddedFileTheEntryPageOrNothing) {
  EXPECT_EQ(lookup(GetParam().request), GetParam().served) << GetParam().request;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, EmbeddedPathTest,
    testing::Values(
        // Files by their absolute path.
        Case{"/index.html", "/index.html"}, Case{"/favicon.svg", "/favicon.svg"},
        Case{"/assets/app-1a2b3c.js", "/assets/app-1a2b3c.js"},
        Case{"/assets/fonts/inter-latin.woff2", "/assets/fonts/inter-latin.woff2"},
        // The root and client routes (deep links, reloads) answer the entry page.
        Case{"/", "/index.html"}, Case{"", "/index.html"}, Case{"/patients/42", "/index.html"},
        Case{"/patients/42?tab=files#top", "/index.html"}, Case{"/favicon.png", "/index.html"},
        // Query and fragment are not part of the path.
        Case{"/assets/app-1a2b3c.js?v=2", "/assets/app-1a2b3c.js"},
        Case{"/assets/app-1a2b3c.js#section", "/assets/app-1a2b3c.js"}, Case{"/index.html?x=/assets/", "/index.html"},
        // Double slashes collapse; escapes decode.
        Case{"//assets//app-1a2b3c.js", "/assets/app-1a2b3c.js"}, Case{"/assets/a%20b.css", "/assets/a b.css"},
        Case{"/assets/app-1a2b3c%2Ejs", "/assets/app-1a2b3c.js"},
        // A missing asset is not found, never the entry page in its place.
        Case{"/assets/missing.js", std::nullopt}, Case{"/assets/", std::nullopt}, Case{"/assets", std::nullopt},
        Case{"/assets/app-1a2b3c.js/", "/assets/app-1a2b3c.js"}, Case{"/assets/fonts", std::nullopt},
        // Dot segments, plain or encoded, and encoded separators never name a file.
        Case{"/assets/../index.html", std::nullopt}, Case{"/assets/%2e%2e/index.html", std::nullopt},
        Case{"/%2e%2e/%2e%2e/etc/passwd", "/index.html"}, Case{"/%2E%2E/index.html", "/index.html"},
        Case{"/./index.html", "/index.html"}, Case{"/assets%2fapp-1a2b3c.js", "/index.html"},
        Case{"/assets/fonts%2Finter-latin.woff2", std::nullopt}, Case{"/assets/%5c..%5cindex.html", std::nullopt},
        // Malformed escapes and NUL.
        Case{"/assets/app%zz.js", std::nullopt}, Case{"/assets/app-1a2b3c.js%", std::nullopt},
        Case{"/index.html%00.js", "/index.html"}, Case{"/assets/app-1a2b3c.js%00", std::nullopt}));

}  // namespace
}  // namespace corvane
