#pragma once
// Semantic versions (major.minor.patch, an optional pre-release and build metadata) and their precedence.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct SemanticVersion {
  std::uint64_t major = 0, minor = 0, patch = 0;
  std::vector<std::string> pre_release;  // dot-separated identifiers; empty for a release
  // Build metadata is read and dropped: it takes no part in precedence.

  // Precedence: numbers first, then a pre-release sorts before its release; identifiers compare numerically when
  // both are numbers, numbers before words, words by their bytes, and a shorter list first when all else is equal.
  std::strong_ordering operator<=>(const SemanticVersion& other) const;
  bool operator==(const SemanticVersion& other) const { return (*this <=> other) == 0; }
};

// Nothing when `text` is not a semantic version (leading zeros, empty identifiers, a "v" prefix and spaces included).
std::optional<SemanticVersion> parse_semantic_version(std::string_view text);

}  // namespace corvane
