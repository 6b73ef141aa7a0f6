/*
 * Maps store errors to the objects the page receives; a Keychain error has its "detail" member
 * even when the text is empty.
 */
#include "secure_store/secure_store_error.h"

namespace corvane {

Json to_json(const SecureStoreError& error) {
  switch (error.code) {
    case SecureStoreError::Code::UnknownKey:
      return {{"code", "UNKNOWN_KEY"}};
    case SecureStoreError::Code::TooLong:
      return {{"code", "TOO_LONG"}};
    case SecureStoreError::Code::Keychain:
      break;
  }
  return {{"code", "KEYCHAIN"}, {"detail", error.detail}};
}

}  // namespace corvane
