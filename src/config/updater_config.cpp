/*
 * Returns a fresh copy of the configured updater values, which only a test build lets the
 * environment replace.
 */
#include "config/updater_config.h"

#include <cstdlib>

#include "config/updater_config_values.h"

namespace corvane {
namespace {

// An unset variable keeps the configured value; one set to an empty text replaces it.
void take_from_environment(const char* name, std::string& value) {
  if (const char* set = std::getenv(name)) value = set;
}

}  // namespace

UpdaterConfig updater_config() {
  UpdaterConfig config{kConfiguredUpdateEndpoint, kConfiguredUpdatePublicKey, {}};
  if constexpr (kUpdaterTesting) {
    take_from_environment("CORVANE_UPDATER_TEST_ENDPOINT", config.endpoint);
    take_from_environment("CORVANE_UPDATER_TEST_PUBLIC_KEY", config.public_key);
    take_from_environment("CORVANE_UPDATER_TEST_CA", config.extra_ca_file);
  }
  return config;
}

}  // namespace corvane
