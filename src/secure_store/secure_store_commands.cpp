/*
 * Connects the page's commands to a credential store. A handler reads its arguments and applies
 * the rules, answering at once when they refuse; otherwise the blocking store call goes to the
 * background together with the reply. The outcome is turned into a command result as part of that
 * background work.
 */
#include "secure_store/secure_store_commands.h"

#include <optional>
#include <utility>

#include "lib/background.h"
#include "secure_store/keyring_store.h"
#include "secure_store/secure_store_error.h"
#include "secure_store/secure_store_rules.h"

namespace corvane {
namespace {

// Serves rule refusals as well as the outcomes of set and delete, where no error means success
// without a value.
CommandResult to_result(const std::optional<SecureStoreError>& error) {
  return error ? CommandResult::failure(to_json(*error)) : CommandResult::success();
}

// A missing entry is a success with null, so the page can tell it from a stored empty string.
CommandResult to_result(const StoreResult<std::optional<std::string>>& result) {
  if (const auto* error = std::get_if<SecureStoreError>(&result)) return CommandResult::failure(to_json(*error));
  const auto& value = std::get<std::optional<std::string>>(result);
  return CommandResult::success(value ? Json(*value) : Json(nullptr));
}

}  // namespace

std::shared_ptr<CredentialStore> make_keyring_store(std::string service) {
  return std::make_shared<KeyringStore>(std::move(service));
}

void register_secure_store(CommandRegistry& registry, std::shared_ptr<CredentialStore> store) {
  registry.add({"secure_store_get", {{"key", ArgType::String}}, [store](const Json& args, Reply reply) {
                  auto key = args.at("key").get<std::string>();
                  if (auto error = check_key(key)) return reply(to_result(error));
                  // The lambda owns copies of the key and the store pointer, because the work may
                  // still run after this handler has returned.
                  run_in_background([store, key] { return to_result(store->get(key)); }, std::move(reply));
                }});

  registry.add({"secure_store_set",
                {{"key", ArgType::String}, {"value", ArgType::String}},
                [store](const Json& args, Reply reply) {
                  auto key = args.at("key").get<std::string>();
                  auto value = args.at("value").get<std::string>();
                  // The key is checked before the value, so an unknown key with an over-long value
                  // is reported as UNKNOWN_KEY.
                  if (auto error = check_key(key)) return reply(to_result(error));
                  if (auto error = check_value(value)) return reply(to_result(error));
                  run_in_background([store, key, value] { return to_result(store->set(key, value)); },
                                    std::move(reply));
                }});

  registry.add({"secure_store_delete", {{"key", ArgType::String}}, [store](const Json& args, Reply reply) {
                  auto key = args.at("key").get<std::string>();
                  // An unknown key is refused here too, although deleting a missing entry would
                  // succeed.
                  if (auto error = check_key(key)) return reply(to_result(error));
                  run_in_background([store, key] { return to_result(store->remove(key)); }, std::move(reply));
                }});
}

}  // namespace corvane
