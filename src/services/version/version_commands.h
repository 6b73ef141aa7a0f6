#pragma once
// The application command `version`: the version this executable was built as.

#include "lib/command.h"

namespace corvane {

void register_version(CommandRegistry& registry);

}  // namespace corvane
