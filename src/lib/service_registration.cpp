/*
 * Wires the native services to the command registry and assembles the scripts for app pages. Build
 * flags decide which optional services are compiled in, and the opener's flag governs both its
 * commands and its page script. Settings, shared state and callbacks are passed to the services
 * here, so a service's inputs can be traced from this one place.
 */
#include "lib/service_registration.h"

#include <utility>

#include "bridge_script.h"
#include "config/app_identity.h"
#include "config/build_settings.h"
#include "services/process/process_control.h"
#include "services/unsaved_changes/unsaved_changes_commands.h"
#include "services/version/version_commands.h"

#if CORVANE_HAS_HTTP_BRIDGE || CORVANE_HAS_OPENER
#include "config/allow_lists.h"
#endif
#if CORVANE_HAS_HTTP_BRIDGE
#include "services/http_bridge/http_bridge_commands.h"
#endif
#if CORVANE_HAS_OPENER
#include "services/opener/opener_commands.h"
#endif
#if CORVANE_HAS_SECURE_STORE
#include "secure_store/secure_store_commands.h"
#endif
#if CORVANE_HAS_UPDATER
#include "config/updater_config.h"
#include "services/updater/updater_commands.h"
#endif

namespace corvane {

void register_services(CommandRegistry& registry, GDBusConnection* bus, const std::vector<std::string>& argv,
                       std::shared_ptr<UnsavedChanges> unsaved, PostToChannel post_to_channel) {
#if CORVANE_HAS_HTTP_BRIDGE
  register_http_bridge(registry, http_bridge_allow_list(build_settings()));
#endif
#if CORVANE_HAS_OPENER
  register_opener(registry, opener_allow_list(build_settings()));
#endif
#if CORVANE_HAS_UPDATER
  // Only the updater uses the channel callback, and it is moved away below; a later service that
  // needs it must get a copy first.
  const UpdaterConfig updater = updater_config();
  register_updater(registry,
                   std::make_shared<Updater>(
                       UpdaterSettings{updater.endpoint, updater.public_key, kVersion, running_platform(),
                                       updater.extra_ca_file},
                       Installer(running_install_target(), run_program)),
                   std::move(post_to_channel));
#else
  (void)post_to_channel;
#endif
  // The program file is read now, before an update may replace it.
  register_process(registry,
                   ProcessControl(system_restart_steps(
                       bus, kApplicationId, program_to_restart(g_getenv("APPIMAGE"), current_program_file()), argv)));
  register_version(registry);
  register_unsaved_changes(registry, std::move(unsaved));
#if CORVANE_HAS_SECURE_STORE
  // Entries are filed under the application id, so changing the id would leave the ones already
  // stored out of reach.
  register_secure_store(registry, make_keyring_store(kApplicationId));
#endif
}

std::vector<std::string> page_scripts() {
  // The bridge script is in the list whatever the build flags; further scripts are appended after
  // it.
  std::vector<std::string> scripts{std::string(embedded::kBridgeScript)};
#if CORVANE_HAS_OPENER
  scripts.emplace_back(link_click_script());
#endif
  return scripts;
}

}  // namespace corvane
