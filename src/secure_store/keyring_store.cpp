/*
 * Keeps secrets as kernel keys. Each operation opens the persistent keyring anew and names the
 * entry by a description built from service and key; reading and removing search for it first,
 * while writing adds it directly. An absent, expired or revoked entry counts as no entry, and
 * other failed system calls become a Keychain error with the system's message.
 */
#include "secure_store/keyring_store.h"

#include <glib.h>
#include <keyutils.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <utility>

namespace corvane {
namespace {

constexpr char kPayloadFormat = '\x01';

// Takes the error number as an argument so that callers read errno right after the failing call,
// before another call can overwrite it.
SecureStoreError keychain_error(const char* what, int error_number) {
  return {SecureStoreError::Code::Keychain, std::string(what) + ": " + g_strerror(error_number)};
}

// The kernel answers these for an entry that is gone or going; they all mean "no entry".
bool is_missing(int error_number) {
  return error_number == ENOKEY || error_number == EKEYEXPIRED || error_number == EKEYREVOKED;
}

// The persistent keyring, linked into this process's session keyring so that this process possesses it.
StoreResult<key_serial_t> persistent_keyring() {
  // The -1 stands for the calling user. Each such call also restarts the kernel's expiry timer for
  // the keyring.
  const long id = keyctl_get_persistent(-1, KEY_SPEC_SESSION_KEYRING);
  if (id < 0) return keychain_error("opening the persistent keyring failed", errno);
  return static_cast<key_serial_t>(id);
}

// The entry's key, nullopt when there is none.
StoreResult<std::optional<key_serial_t>> find(key_serial_t keyring, const std::string& description) {
  // The final 0 means that the key found is not linked into a further keyring.
  const long id = keyctl_search(keyring, "user", description.c_str(), 0);
  if (id >= 0) return std::optional<key_serial_t>(static_cast<key_serial_t>(id));
  if (is_missing(errno)) return std::optional<key_serial_t>();
  return keychain_error("looking up the entry failed", errno);
}

}  // namespace

KeyringStore::KeyringStore(std::string service) : service_(std::move(service)) {}

std::string KeyringStore::description(const std::string& key) const { return service_ + ":" + key; }

StoreResult<std::optional<std::string>> KeyringStore::get(const std::string& key) {
  const auto keyring = persistent_keyring();
  if (const auto* error = std::get_if<SecureStoreError>(&keyring)) return *error;
  const auto found = find(std::get<key_serial_t>(keyring), description(key));
  if (const auto* error = std::get_if<SecureStoreError>(&found)) return *error;
  const auto entry = std::get<std::optional<key_serial_t>>(found);
  if (!entry) return std::optional<std::string>();

  void* raw = nullptr;
  // On success the buffer is allocated with malloc and belongs to the caller, hence the std::free
  // deleter below.
  const long length = keyctl_read_alloc(*entry, &raw);
  if (length < 0) {
    // The entry can disappear between the search and the read, which is then the same as not
    // finding it.
    if (is_missing(errno)) return std::optional<std::string>();
    return keychain_error("reading the entry failed", errno);
  }
  const std::unique_ptr<char, decltype(&std::free)> payload(static_cast<char*>(raw), &std::free);
  // The length is tested first, so the format byte is read only when there is one.
  if (length < 1 || payload.get()[0] != kPayloadFormat) {
    return SecureStoreError{SecureStoreError::Code::Keychain, "the entry has an unknown format"};
  }
  // The explicit length keeps NUL bytes in the value. A payload of length 1 gives an empty string,
  // which differs from nullopt.
  return std::optional<std::string>(std::string(payload.get() + 1, static_cast<std::size_t>(length - 1)));
}

std::optional<SecureStoreError> KeyringStore::set(const std::string& key, const std::string& value) {
  const auto keyring = persistent_keyring();
  if (const auto* error = std::get_if<SecureStoreError>(&keyring)) return *error;
  // The value "abc" is written as four bytes: 0x01, 'a', 'b', 'c'.
  std::string payload(1, kPayloadFormat);
  payload += value;
  // Adding a key whose type and description exist in the keyring replaces that key's payload.
  if (add_key("user", description(key).c_str(), payload.data(), payload.size(), std::get<key_serial_t>(keyring)) < 0) {
    return keychain_error("writing the entry failed", errno);
  }
  return std::nullopt;
}

std::optional<SecureStoreError> KeyringStore::remove(const std::string& key) {
  const auto keyring = persistent_keyring();
  if (const auto* error = std::get_if<SecureStoreError>(&keyring)) return *error;
  const auto found = find(std::get<key_serial_t>(keyring), description(key));
  if (const auto* error = std::get_if<SecureStoreError>(&found)) return *error;
  const auto entry = std::get<std::optional<key_serial_t>>(found);
  if (!entry) return std::nullopt;
  // An entry that another process removed after the search is gone as wanted, so that counts as
  // success.
  if (keyctl_invalidate(*entry) < 0 && !is_missing(errno)) return keychain_error("deleting the entry failed", errno);
  return std::nullopt;
}

}  // namespace corvane
