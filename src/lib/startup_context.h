#pragma once
// The configuration the window needs, generated from what was compiled in: the page's production policy and the
// check that the embedded client has its entry page. Built once at start-up on a thread with an 8 MiB stack.

#include <stdexcept>
#include <string>

#include "config/build_settings.h"
#include "lib/client_files.h"

namespace corvane {

struct StartupContext {
  std::string content_security_policy;
};

class ContextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws ContextError (or the policy table's error) when the compiled-in configuration is unusable.
StartupContext build_startup_context(const BuildSettings& settings, const ClientFiles& files);

}  // namespace corvane
