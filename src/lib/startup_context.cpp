/*
 * Refuses a client without the entry page by throwing, then derives the production content
 * security policy from the build settings.
 */
#include "lib/startup_context.h"

#include "config/content_security_policy.h"
#include "lib/embedded_path.h"

namespace corvane {

StartupContext build_startup_context(const BuildSettings& settings, const ClientFiles& files) {
  if (!files.contains(std::string(kEntryPage))) {
    throw ContextError("the embedded client has no " + std::string(kEntryPage));
  }
  return StartupContext{content_security_policy(PolicyForm::Production, settings)};
}

}  // namespace corvane
