#pragma once
// Test helper: a registry that keeps the commands and calls them as the dispatcher would, waiting on the main
// context for the reply.

#include <glib.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "lib/command.h"

namespace corvane {

class CommandHarness final : public CommandRegistry {
 public:
  void add(Command command) override { commands_[command.name] = std::move(command); }

  CommandResult call(const std::string& name, const Json& args) {
    const auto found = commands_.find(name);
    if (found == commands_.end()) throw std::logic_error("no command " + name);
    std::optional<CommandResult> result;
    found->second.handler(args, [&result](CommandResult answer) { result = std::move(answer); });
    while (!result) g_main_context_iteration(nullptr, TRUE);
    return std::move(*result);
  }

 private:
  std::map<std::string, Command> commands_;
};

}  // namespace corvane
