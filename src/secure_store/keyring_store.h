#pragma once
// Secrets in the Linux kernel's key-retention service.
//
// Entries are keys of type "user" in the user's persistent keyring (which the kernel keeps across login sessions),
// reached through the calling process's session keyring. Both of the following are fixed forever, so that every
// later version finds the entries written by an earlier one:
//   - description: "<service>:<key>", for example "com.corvane.app:refresh_token";
//   - payload: one format byte 0x01 followed by the value's bytes. The kernel refuses empty "user" payloads, and
//     the format byte lets an empty value be stored.

#include <string>

#include "secure_store/credential_store.h"

namespace corvane {

class KeyringStore final : public CredentialStore {
 public:
  explicit KeyringStore(std::string service);

  StoreResult<std::optional<std::string>> get(const std::string& key) override;
  std::optional<SecureStoreError> set(const std::string& key, const std::string& value) override;
  std::optional<SecureStoreError> remove(const std::string& key) override;

 private:
  std::string description(const std::string& key) const;

  std::string service_;
};

}  // namespace corvane
