#pragma once
// The one command dispatcher: the page's {command, args} messages are checked against the registered commands
// and their argument specs before a handler runs. Pure code over JSON; the web view side is page_bridge.

#include <optional>
#include <string>
#include <unordered_map>

#include "lib/command.h"

namespace corvane {

// A page message taken apart: `command` is the name as sent (its JSON text when it is not a string), `args` the
// named arguments (an empty object when the page sent none or null).
struct PageMessage {
  std::string command;
  Json args;
};

PageMessage parse_page_message(Json message);  // takes the arguments over without copying them

// The rejection text for `args` given to `command`, or nothing when they fit its specs. On success, optional
// arguments sent as null are removed so that the handler sees them as absent.
std::optional<std::string> check_arguments(const Command& command, Json& args);

// The envelope the page's `invoke` unwraps: {ok: true, value} or {ok: false, error}.
Json envelope_for(const CommandResult& result);

std::string not_allowed(const std::string& command);
std::string refused_page(const std::string& command);

class CommandDispatcher final : public CommandRegistry {
 public:
  // A second command with the same name is a programming error (std::logic_error).
  void add(Command command) override;

  // Checks the message and runs its handler, which answers through `reply`; a refusal answers at once.
  void dispatch(PageMessage message, Reply reply) const;

 private:
  std::unordered_map<std::string, Command> commands_;
};

}  // namespace corvane
