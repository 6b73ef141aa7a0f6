/*
 * Compares the key exactly and measures the value in bytes, so 2049 characters can already be too
 * long at 4097 bytes.
 */
#include "secure_store/secure_store_rules.h"

namespace corvane {

std::optional<SecureStoreError> check_key(std::string_view key) {
  if (key == kRefreshTokenKey) return std::nullopt;
  return SecureStoreError{SecureStoreError::Code::UnknownKey, {}};
}

std::optional<SecureStoreError> check_value(std::string_view value) {
  if (value.size() <= kMaxSecretBytes) return std::nullopt;
  return SecureStoreError{SecureStoreError::Code::TooLong, {}};
}

}  // namespace corvane
