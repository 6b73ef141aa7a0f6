/*
 * Registers the `version` command, which takes no arguments and directly answers with `kVersion`.
 */
#include "services/version/version_commands.h"

#include "config/app_identity.h"

namespace corvane {

void register_version(CommandRegistry& registry) {
  registry.add(Command{"version", {}, [](const Json&, Reply reply) { reply(CommandResult::success(kVersion)); }});
}

}  // namespace corvane
