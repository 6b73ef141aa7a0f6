#pragma once
// What the page may store: one key, and values of bounded length. Checked before the store is touched.

#include <cstddef>
#include <optional>
#include <string_view>

#include "secure_store/credential_store.h"

namespace corvane {

inline constexpr std::string_view kRefreshTokenKey = "refresh_token";
inline constexpr std::size_t kMaxSecretBytes = 4096;

// UnknownKey unless `key` is exactly "refresh_token".
std::optional<SecureStoreError> check_key(std::string_view key);

// TooLong when `value` has more than 4096 bytes.
std::optional<SecureStoreError> check_value(std::string_view value);

}  // namespace corvane
