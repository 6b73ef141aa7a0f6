#pragma once
// Detached minisign signatures checked with Ed25519 (libsodium): the legacy form signs the file itself ("Ed"),
// the prehashed form its BLAKE2b-512 digest ("ED"). The trusted comment is covered by a second, global signature
// over the file's signature and the comment, so a changed comment fails as well.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace corvane {

struct MinisignKey {
  std::array<std::uint8_t, 8> id{};
  std::array<std::uint8_t, 32> public_key{};
};

struct MinisignError {
  std::string message;
};

// The key from a public key file (an untrusted-comment line, then the key line), given as the file's text or as
// that text in base64 (the form the build setting stores).
std::variant<MinisignKey, MinisignError> parse_minisign_key(std::string_view text);

// Nothing when `signature` (the .minisig file as text, or that text in base64) is a valid signature of `data` by
// `key`; otherwise why not. Nothing is read from the untrusted comment.
std::optional<MinisignError> verify_minisign(const MinisignKey& key, std::string_view signature,
                                             std::span<const std::uint8_t> data);

}  // namespace corvane
