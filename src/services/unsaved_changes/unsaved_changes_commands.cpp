/*
 * Registers one command whose handler copies the page's five arguments into the shared state that
 * the next close request consults.
 */
#include "services/unsaved_changes/unsaved_changes_commands.h"

#include <string>
#include <utility>

namespace corvane {

void register_unsaved_changes(CommandRegistry& registry, std::shared_ptr<UnsavedChanges> state) {
  registry.add(Command{"set_unsaved_changes",
                       {{"dirty", ArgType::Boolean},
                        {"title", ArgType::String},
                        {"message", ArgType::String},
                        {"keep", ArgType::String},
                        {"discard", ArgType::String}},
                       [state = std::move(state)](const Json& args, Reply reply) {
                         // `at` and `get` throw on a missing key or a wrong type. The tests expect
                         // bad messages to be refused before the state changes, so the names and
                         // types declared above must match those read here.
                         state->report(args.at("dirty").get<bool>(),
                                       DiscardPrompt{args.at("title").get<std::string>(),
                                                     args.at("message").get<std::string>(),
                                                     args.at("keep").get<std::string>(),
                                                     args.at("discard").get<std::string>()});
                         reply(CommandResult::success());
                       }});
}

}  // namespace corvane
