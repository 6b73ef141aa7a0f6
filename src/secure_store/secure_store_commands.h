#pragma once
// The page's credential-store commands: secure_store_get, secure_store_set and secure_store_delete.

#include <memory>
#include <string>

#include "lib/command.h"
#include "secure_store/credential_store.h"

namespace corvane {

// The store the host uses: the kernel keyring, entries filed under `service` ("com.corvane.app").
std::shared_ptr<CredentialStore> make_keyring_store(std::string service);

// Registers the three commands. Key and length are checked on the main thread; the store is called on a worker
// thread. Failures reject with the store error's object.
void register_secure_store(CommandRegistry& registry, std::shared_ptr<CredentialStore> store);

}  // namespace corvane
