#pragma once
// A store of named secrets kept by the operating system, and the errors it reports.

#include <optional>
#include <string>
#include <variant>

namespace corvane {

struct SecureStoreError {
  enum class Code { UnknownKey, TooLong, Keychain };
  Code code;
  std::string detail;  // the store's own message, for Keychain only
};

template <typename T>
using StoreResult = std::variant<T, SecureStoreError>;

// `key` is the account name inside the store. Missing entries are not errors: `get` answers nullopt and `remove`
// succeeds. Operations block; call them off the main thread.
class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  virtual StoreResult<std::optional<std::string>> get(const std::string& key) = 0;
  virtual std::optional<SecureStoreError> set(const std::string& key, const std::string& value) = 0;
  virtual std::optional<SecureStoreError> remove(const std::string& key) = 0;
};

}  // namespace corvane
