/*
 * Parses semantic versions strictly and orders them. The parser cuts off build metadata, then the
 * pre-release, and reads what remains as three numbers; the comparison relies on the identifiers
 * it stored having no leading zeros. Splitting keeps empty parts, which is how doubled or trailing
 * dots are refused.
 */
#include "services/updater/semantic_version.h"

#include <algorithm>
#include <charconv>
#include <tuple>

namespace corvane {
namespace {

bool is_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_identifier(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
  });
}

// Gives at least one part, even for empty text: "a..b" becomes "a", "" and "b". The parts are
// views into `text`.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::optional<std::uint64_t> number(std::string_view text) {
  // "0" passes and "01" does not.
  if (!is_digits(text) || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars reports overflow as an error, so 18446744073709551616 is refused instead of
  // wrapping.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::strong_ordering compare_identifiers(const std::string& a, const std::string& b) {
  const bool a_number = is_digits(a), b_number = is_digits(b);
  if (a_number && b_number) {
    if (a.size() != b.size()) return a.size() <=> b.size();  // no leading zeros, so longer is larger
    // Digits of equal length sort by value when compared as text, so nothing has to be converted:
    // "2" is below "11" by length, "11" below "12" here.
    return a.compare(b) <=> 0;
  }
  // Exactly one is a number here, and it sorts below the word.
  if (a_number != b_number) return a_number ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.compare(b) <=> 0;
}

}  // namespace

std::strong_ordering SemanticVersion::operator<=>(const SemanticVersion& other) const {
  if (const auto order = std::tie(major, minor, patch) <=> std::tie(other.major, other.minor, other.patch);
      order != 0) {
    return order;
  }
  // Exactly one side is a pre-release: 0.1.1-rc.1 is below 0.1.1.
  if (pre_release.empty() != other.pre_release.empty()) {
    return pre_release.empty() ? std::strong_ordering::greater : std::strong_ordering::less;
  }
  for (std::size_t i = 0; i < pre_release.size() && i < other.pre_release.size(); ++i) {
    if (const auto order = compare_identifiers(pre_release[i], other.pre_release[i]); order != 0) return order;
  }
  // All shared identifiers are equal, so alpha (one) comes before alpha.1 (two).
  return pre_release.size() <=> other.pre_release.size();
}

std::optional<SemanticVersion> parse_semantic_version(std::string_view text) {
  // Build metadata goes first because it may hold dashes: in "1.2.3+a-b" the dash must not start a
  // pre-release.
  if (const std::size_t plus = text.find('+'); plus != std::string_view::npos) {
    for (std::string_view part : split(text.substr(plus + 1), '.')) {
      if (!is_identifier(part)) return std::nullopt;
    }
    text = text.substr(0, plus);
  }
  std::string_view core = text;
  SemanticVersion version;
  // Only the first dash separates; later ones belong to identifiers, so "1.2.3-x-y" has the single
  // identifier "x-y".
  if (const std::size_t dash = text.find('-'); dash != std::string_view::npos) {
    core = text.substr(0, dash);
    for (std::string_view part : split(text.substr(dash + 1), '.')) {
      // A numeric identifier must also pass number(), which refuses "01" and values beyond 64
      // bits; "0a" is a word and stays allowed.
      if (!is_identifier(part) || (is_digits(part) && !number(part))) return std::nullopt;
      version.pre_release.emplace_back(part);
    }
  }
  const auto numbers = split(core, '.');
  if (numbers.size() != 3) return std::nullopt;
  const auto major = number(numbers[0]), minor = number(numbers[1]), patch = number(numbers[2]);
  if (!major || !minor || !patch) return std::nullopt;
  version.major = *major;
  version.minor = *minor;
  version.patch = *patch;
  return version;
}

}  // namespace corvane
