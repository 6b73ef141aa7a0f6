#pragma once
// Runs blocking work (a keyring call, say) on a worker thread and replies on the main thread.

#include <functional>

#include "lib/command.h"

namespace corvane {

// `work` runs on a GLib worker thread; `reply` is called with its result on the thread-default main context
// of the caller (the main thread for command handlers).
void run_in_background(std::function<CommandResult()> work, Reply reply);

}  // namespace corvane
