/*
 * Reads minisign public keys and checks detached signatures with libsodium. Both entry points
 * start the library, bring their input to plain minisign text, split it into lines and decode the
 * base64 lines into fixed layouts: two algorithm bytes, eight key id bytes, then the key or
 * signature. Verification goes from shape to algorithm to key id, then to the signature over the
 * data and last to the one over the trusted comment. Bad input comes back as a MinisignError; only
 * a failed libsodium start is thrown here.
 */
#include "services/updater/minisign.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace corvane {
namespace {

constexpr std::string_view kUntrusted = "untrusted comment:";
constexpr std::string_view kTrusted = "trusted comment: ";

std::optional<std::vector<std::uint8_t>> from_base64(std::string_view text) {
  // Four characters give at most three bytes; the extra 3 cover a partial last group. The 56
  // characters of a key line get 45 bytes, cut to 42 afterwards.
  std::vector<std::uint8_t> bytes(text.size() / 4 * 3 + 3);
  std::size_t length = 0;
  const char* end = nullptr;
  // When given an end pointer, libsodium reports success even if it stopped early, so the end must
  // be compared to refuse trailing characters.
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

std::string_view trim_line(std::string_view line) {
  while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// The views point into `text`, which must outlive them. A final newline adds no empty line:
// "a\nb\n" gives two.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(trim_line(text.substr(0, end)));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The text of a minisign file, taking base64 of it as well. Empty when it is neither.
std::string file_text(std::string_view text) {
  const std::string_view trimmed = trim_line(text);
  if (trimmed.starts_with(kUntrusted)) return std::string(text);
  std::string compact;
  // Base64 wrapped over several lines is accepted this way, since from_base64 is given no
  // characters to skip.
  for (char c : trimmed) {
    if (c != '\n' && c != '\r') compact += c;
  }
  const auto decoded = from_base64(compact);
  if (!decoded) return {};
  std::string inner(decoded->begin(), decoded->end());
  return inner.starts_with(kUntrusted) ? inner : std::string();
}

void init_sodium() {
  // A repeated call returns 1, which is no failure, so each entry point can call this.
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
}

}  // namespace

std::variant<MinisignKey, MinisignError> parse_minisign_key(std::string_view text) {
  init_sodium();
  const std::string file = file_text(text);
  const auto lines = lines_of(file);
  if (lines.size() < 2) return MinisignError{"the update public key is not a minisign public key"};
  const auto bytes = from_base64(lines[1]);
  // 42 bytes are 2 for the algorithm, 8 for the id and 32 for the key. The size is tested before
  // the bytes are indexed.
  if (!bytes || bytes->size() != 42 || (*bytes)[0] != 'E' || (*bytes)[1] != 'd') {
    return MinisignError{"the update public key is not a minisign Ed25519 key"};
  }
  MinisignKey key;
  std::copy(bytes->begin() + 2, bytes->begin() + 10, key.id.begin());
  std::copy(bytes->begin() + 10, bytes->end(), key.public_key.begin());
  return key;
}

std::optional<MinisignError> verify_minisign(const MinisignKey& key, std::string_view signature,
                                             std::span<const std::uint8_t> data) {
  init_sodium();
  const std::string file = file_text(signature);
  const auto lines = lines_of(file);
  // The lines are untrusted comment, signature, trusted comment and global signature; further
  // lines are ignored.
  if (lines.size() < 4 || !lines[2].starts_with(kTrusted)) return MinisignError{"the update signature is malformed"};
  const auto signature_bytes = from_base64(lines[1]);
  const auto global = from_base64(lines[3]);
  // 74 bytes are 2 for the algorithm, 8 for the id and 64 for the signature. The global signature
  // is a bare 64 bytes.
  if (!signature_bytes || signature_bytes->size() != 74 || !global || global->size() != crypto_sign_BYTES) {
    return MinisignError{"the update signature is malformed"};
  }
  const std::uint8_t* algorithm = signature_bytes->data();
  const bool prehashed = algorithm[0] == 'E' && algorithm[1] == 'D';
  if (!prehashed && !(algorithm[0] == 'E' && algorithm[1] == 'd')) {
    return MinisignError{"the update signature uses an unknown algorithm"};
  }
  // This only tells a wrong key from a changed file; acceptance rests on the signature checks
  // below.
  if (!std::equal(key.id.begin(), key.id.end(), signature_bytes->begin() + 2)) {
    return MinisignError{"the update was signed with another key"};
  }
  const std::uint8_t* file_signature = signature_bytes->data() + 10;

  bool valid;
  if (prehashed) {
    std::array<std::uint8_t, crypto_generichash_BYTES_MAX> digest{};
    crypto_generichash(digest.data(), digest.size(), data.data(), data.size(), nullptr, 0);
    valid = crypto_sign_verify_detached(file_signature, digest.data(), digest.size(), key.public_key.data()) == 0;
  } else {
    valid = crypto_sign_verify_detached(file_signature, data.data(), data.size(), key.public_key.data()) == 0;
  }
  if (!valid) return MinisignError{"the update signature does not match the downloaded file"};

  const std::string_view comment = lines[2].substr(kTrusted.size());
  // The signed bytes are the 64 of the file signature followed by the comment without its prefix
  // or line end: "release" makes 71.
  std::vector<std::uint8_t> signed_comment(file_signature, file_signature + crypto_sign_BYTES);
  signed_comment.insert(signed_comment.end(), comment.begin(), comment.end());
  if (crypto_sign_verify_detached(global->data(), signed_comment.data(), signed_comment.size(),
                                  key.public_key.data()) != 0) {
    return MinisignError{"the update signature's trusted comment does not match"};
  }
  return std::nullopt;
}

}  // namespace corvane
