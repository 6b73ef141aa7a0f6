#pragma once
// The page command `set_unsaved_changes`: the page says whether it holds unsaved changes, with the texts of the
// question the host asks before the window closes.

#include <memory>

#include "lib/command.h"
#include "services/unsaved_changes/unsaved_changes.h"

namespace corvane {

void register_unsaved_changes(CommandRegistry& registry, std::shared_ptr<UnsavedChanges> state);

}  // namespace corvane
