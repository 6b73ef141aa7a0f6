#pragma once
// A command the page may invoke: its name, the arguments the dispatcher checks before the handler runs,
// and the handler. Handlers run on the main thread and answer exactly once through `Reply`, now or later.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace corvane {

using Json = nlohmann::json;

// Argument types as the page sends them. Bytes arrive as a Uint8Array and are held as Json binary.
enum class ArgType { String, Number, Boolean, Object, List, BytesOrNull };

struct ArgSpec {
  std::string name;
  ArgType type;
  bool required = true;
};

// What a command answers: a value, or a rejection (a string message or a plain object such as {code, detail}).
class CommandResult {
 public:
  static CommandResult success(Json value = nullptr) { return CommandResult(true, std::move(value)); }
  static CommandResult failure(Json error) { return CommandResult(false, std::move(error)); }

  bool ok() const { return ok_; }
  const Json& value() const { return payload_; }  // the value on success, the rejection otherwise

 private:
  CommandResult(bool ok, Json payload) : ok_(ok), payload_(std::move(payload)) {}
  bool ok_;
  Json payload_;
};

using Reply = std::function<void(CommandResult)>;

struct Command {
  std::string name;
  std::vector<ArgSpec> args;
  // `args` holds only checked arguments: every required one present with its type, optional ones present or absent.
  std::function<void(const Json& args, Reply reply)> handler;
};

// Where services put their commands. Only registered commands are reachable from the page.
class CommandRegistry {
 public:
  virtual ~CommandRegistry() = default;
  virtual void add(Command command) = 0;
};

}  // namespace corvane
