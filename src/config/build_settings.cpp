/*
 * Builds the settings once, on the first call, and returns that object afterwards.
 */
#include "config/build_settings.h"

#include "config/build_settings_values.h"

namespace corvane {

const BuildSettings& build_settings() {
  static const BuildSettings settings{kConfiguredApiHost, kConfiguredFilesHost, kConfiguredWebHost};
  return settings;
}

}  // namespace corvane
