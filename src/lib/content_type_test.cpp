/*
 * Runs one parameterised check over pairs of a path and its expected type. The pairs cover known
 * extensions, upper case, and the ways to end at the generic binary type: an unknown extension, no
 * dot, or nothing after the dot.
 */
#include "lib/content_type.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct Case {
  const char* path;
  const char* type;
};

// GoogleTest finds this overload by the argument's type and shows the path for a case.
void PrintTo(const Case& c, std::ostream* out) { *out << c.path; }

class ContentTypeTest : public testing::TestWithParam<Case> {};

// Comparing a string_view with a C string compares the characters, not the addresses.
TEST_P(ContentTypeTest, ByExtension) { EXPECT_EQ(content_type_for(GetParam().path), GetParam().type); }

// In "/assets/index.js.map" only "map" counts; in "/assets.js/README" the dot belongs to the
// folder, so the file has no extension.
INSTANTIATE_TEST_SUITE_P(
    Files, ContentTypeTest,
    testing::Values(Case{"/index.html", "text/html; charset=utf-8"},
                    Case{"/assets/index-9f8e7d.js", "text/javascript; charset=utf-8"},
                    Case{"/assets/worker.mjs", "text/javascript; charset=utf-8"},
                    Case{"/assets/index-9f8e7d.css", "text/css; charset=utf-8"},
                    Case{"/favicon.svg", "image/svg+xml"}, Case{"/apple-touch-icon.png", "image/png"},
                    Case{"/favicon.ico", "image/x-icon"}, Case{"/assets/inter.woff2", "font/woff2"},
                    Case{"/assets/inter.woff", "font/woff"}, Case{"/assets/amiri.ttf", "font/ttf"},
                    Case{"/manifest.webmanifest", "application/manifest+json"},
                    Case{"/assets/index.js.map", "application/json"}, Case{"/data.json", "application/json"},
                    Case{"/robots.txt", "text/plain; charset=utf-8"}, Case{"/assets/engine.wasm", "application/wasm"},
                    // Extensions compare without case; the last dot of the file name counts, not a folder's.
                    Case{"/assets/LOGO.PNG", "image/png"}, Case{"/assets.js/README", "application/octet-stream"},
                    Case{"/LICENSE", "application/octet-stream"}, Case{"/archive.", "application/octet-stream"},
                    Case{"/assets/app.exe", "application/octet-stream"}));

}  // namespace
}  // namespace corvane
