/*
 * Takes a page message from JSON to its handler: the message is split into name and arguments, the
 * name is looked up, and the arguments are checked against the command's specs. A failed step is
 * answered with a failure, and the handler does not run. The envelope functions turn either
 * outcome into the object the page unwraps.
 */
#include "lib/dispatcher.h"

#include <stdexcept>
#include <utility>

namespace corvane {
namespace {

const char* type_text(ArgType type) {
  switch (type) {
    case ArgType::String: return "a string";
    case ArgType::Number: return "a number";
    case ArgType::Boolean: return "a boolean";
    case ArgType::Object: return "an object";
    case ArgType::List: return "a list";
    case ArgType::BytesOrNull: return "bytes (Uint8Array) or null";
  }
  return "";
}

// Integers and fractions both count as numbers, but a list of numbers does not count as bytes.
bool has_type(const Json& value, ArgType type) {
  switch (type) {
    case ArgType::String: return value.is_string();
    case ArgType::Number: return value.is_number();
    case ArgType::Boolean: return value.is_boolean();
    case ArgType::Object: return value.is_object();
    case ArgType::List: return value.is_array();
    case ArgType::BytesOrNull: return value.is_binary() || value.is_null();
  }
  return false;
}

}  // namespace

// Refuses nothing itself. A message without a name becomes the command "null", which dispatch then
// looks up like any other name.
PageMessage parse_page_message(Json message) {
  PageMessage parsed{"null", Json::object()};
  if (!message.is_object()) {
    parsed.command = message.dump();
    return parsed;
  }
  const auto command = message.find("command");
  if (command != message.end()) parsed.command = command->is_string() ? command->get<std::string>() : command->dump();
  const auto args = message.find("args");
  // Arguments of a wrong type are kept, so that check_arguments can refuse them.
  if (args != message.end() && !args->is_null()) parsed.args = std::move(*args);
  return parsed;
}

std::optional<std::string> check_arguments(const Command& command, Json& args) {
  const std::string prefix = "command " + command.name + ": ";
  if (!args.is_object()) return prefix + "arguments must be an object";
  for (const ArgSpec& expected : command.args) {
    const auto found = args.find(expected.name);
    if (found == args.end()) {
      if (expected.required) return prefix + "missing argument `" + expected.name + "`";
      continue;
    }
    // Must precede the type check, which would refuse null for an optional string.
    if (!expected.required && found->is_null()) continue;
    if (!has_type(*found, expected.type)) return prefix + "argument `" + expected.name + "` must be " + type_text(expected.type);
  }
  // A second pass, so that nothing is removed from arguments that end up refused. Null stays for
  // BytesOrNull, where it is a value of its own.
  for (const ArgSpec& expected : command.args) {
    const auto found = args.find(expected.name);
    if (!expected.required && found != args.end() && found->is_null() && expected.type != ArgType::BytesOrNull) {
      args.erase(found);
    }
  }
  return std::nullopt;
}

Json envelope_for(const CommandResult& result) {
  if (result.ok()) return Json{{"ok", true}, {"value", result.value()}};
  return Json{{"ok", false}, {"error", result.value()}};
}

std::string not_allowed(const std::string& command) { return "command " + command + " is not allowed"; }

std::string refused_page(const std::string& command) {
  return "command " + command + " refused: the page is not Corvane";
}

void CommandDispatcher::add(Command command) {
  // Copied because `command` may be moved from even when the insertion fails, and the message
  // still needs the name.
  std::string name = command.name;
  if (!commands_.emplace(name, std::move(command)).second) {
    throw std::logic_error("command " + name + " is registered twice");
  }
}

void CommandDispatcher::dispatch(PageMessage message, Reply reply) const {
  const auto found = commands_.find(message.command);
  if (found == commands_.end()) {
    reply(CommandResult::failure(not_allowed(message.command)));
    return;
  }
  if (auto refusal = check_arguments(found->second, message.args)) {
    reply(CommandResult::failure(*refusal));
    return;
  }
  // The arguments live only as long as this call, so a handler that answers later must copy what
  // it needs.
  found->second.handler(message.args, std::move(reply));
}

}  // namespace corvane
