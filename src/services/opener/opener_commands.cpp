/*
 * Connects the open_url command to an Opener and turns the opener's outcome into the command's
 * reply, passing a failure message on unchanged.
 */
#include "services/opener/opener_commands.h"

#include <memory>
#include <string>
#include <utility>

#include "opener/link_click_script.h"
#include "services/opener/opener.h"

namespace corvane {

void register_opener(CommandRegistry& registry, const std::vector<UrlPattern>& allow_list) {
  // Shared with the handler, which outlives this function: the opener lasts as long as the
  // registered command does.
  auto opener = std::make_shared<Opener>(allow_list);
  registry.add({"open_url", {{"url", ArgType::String}}, [opener](const Json& args, Reply reply) {
                  if (args.contains("with")) {
                    return reply(CommandResult::failure("command open_url: argument `with` is not supported"));
                  }
                  opener->open(args.at("url").get<std::string>(), [reply](std::optional<OpenFailure> failure) {
                    reply(failure ? CommandResult::failure(failure->message) : CommandResult::success());
                  });
                }});
}

const char* link_click_script() {
  return embedded::kLinkClickScript.data();  // a string literal, so terminated
}

}  // namespace corvane
