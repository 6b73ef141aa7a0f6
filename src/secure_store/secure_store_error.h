#pragma once

#include "lib/command.h"
#include "secure_store/credential_store.h"

namespace corvane {

// The object the page receives: {"code": "UNKNOWN_KEY"}, {"code": "TOO_LONG"} or
// {"code": "KEYCHAIN", "detail": "<the store's message>"}.
Json to_json(const SecureStoreError& error);

}  // namespace corvane
