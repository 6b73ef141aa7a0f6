/*
 * Maps a request path to the embedded file that answers it. The path is split at '/' first and
 * each piece is decoded afterwards, so an escaped slash cannot create a new segment. The decoded
 * pieces are joined again and offered to the caller's check; a bad piece ends the decoding and
 * skips that check.
 */
#include "lib/embedded_path.h"

#include <vector>

namespace corvane {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The decoded segment, or nothing when it is malformed or could step out of its folder.
std::optional<std::string> decode_segment(std::string_view raw) {
  std::string segment;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '%') {
      segment += raw[i];
      continue;
    }
    // An escape needs two characters after the '%': in "a%4", i is 1 and i + 2 equals the size 3,
    // so it is refused.
    if (i + 2 >= raw.size()) return std::nullopt;
    const int high = hex_value(raw[i + 1]);
    const int low = hex_value(raw[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    // For "%2e" this is 2 * 16 + 14 = 46, the character '.', which is why the dot check must come
    // after decoding.
    segment += static_cast<char>(high * 16 + low);
    i += 2;
  }
  // The explicit length 3 keeps the NUL in the set of forbidden characters; without it the view
  // would end before the NUL.
  if (segment == "." || segment == ".." || segment.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) {
    return std::nullopt;
  }
  return segment;
}

// The returned views point into the characters behind `path`, which must outlive them.
std::vector<std::string_view> raw_segments(std::string_view path) {
  std::vector<std::string_view> segments;
  std::size_t at = 0;
  while (at <= path.size()) {
    auto slash = path.find('/', at);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > at) segments.push_back(path.substr(at, slash - at));
    at = slash + 1;
  }
  return segments;
}

}  // namespace

std::optional<std::string> embedded_path_for(std::string_view request_path,
                                             const std::function<bool(const std::string&)>& is_embedded) {
  request_path = request_path.substr(0, request_path.find_first_of("?#"));
  const auto segments = raw_segments(request_path);
  if (segments.empty()) return std::string(kEntryPage);

  std::string path;
  bool well_formed = true;
  for (const auto raw : segments) {
    const auto segment = decode_segment(raw);
    if (!segment) {
      well_formed = false;
      break;
    }
    path += "/" + *segment;
  }
  if (well_formed && is_embedded(path)) return path;

  // This compares the raw segment: "/assets%2fapp.js" is a single piece that differs from "assets"
  // and gets the entry page, while "/assets/%2e%2e" gets nothing.
  if (segments.front() == "assets") return std::nullopt;
  return std::string(kEntryPage);
}

}  // namespace corvane
