/*
 * Exposes one shared Updater to the page as commands, turning JSON arguments into calls and
 * results back into JSON replies. Arguments are checked before the updater is touched. Replies
 * come from the updater's callbacks, except for `close` and rejected arguments, which are answered
 * directly. The two downloading commands share one builder and differ only in the name and member
 * function they pass to it.
 */
#include "services/updater/updater_commands.h"

#include <cmath>
#include <optional>
#include <utility>

namespace corvane {
namespace {

// A handle or channel id sent by the page: a whole, non-negative number.
std::optional<std::uint64_t> whole_number(const Json& value) {
  // Tested first because `is_number_integer` is also true for unsigned values, and one above the
  // signed 64-bit maximum would not survive the signed read below.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>();
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    return number >= 0 ? std::optional<std::uint64_t>(number) : std::nullopt;
  }
  // Expects a number, since reading a string as a double throws. 3.0 gives 3, while 2.5 and -1.0
  // give nothing.
  const double number = value.get<double>();
  // The bound is 2^53, from where a double no longer tells neighbouring integers apart and two ids
  // could merge. NaN and infinity fail these comparisons too.
  if (number >= 0 && number < 9007199254740992.0 && std::floor(number) == number) {
    return static_cast<std::uint64_t>(number);
  }
  return std::nullopt;
}

Json optional_text(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

// Only for a result that holds the error; `std::get` throws on a successful one.
template <typename T>
CommandResult failure_of(const UpdaterResult<T>& result) {
  return CommandResult::failure(std::get<UpdaterError>(result).message);
}

using Start = void (Updater::*)(std::uint64_t, Updater::OnEvent, Updater::Callback<Done>);

// A command that runs `start` for an update handle, reporting its events on the page's channel and closing the
// channel before it answers.
Command channel_command(const char* name, const std::shared_ptr<Updater>& updater, const PostToChannel& post,
                        Start start) {
  // The closure owns its name, updater and post function, because it runs after this function has
  // returned.
  return Command{
      name,
      {{"rid", ArgType::Number}, {"channel", ArgType::Number}},
      [name = std::string(name), updater, post, start](const Json& args, Reply reply) {
        const auto rid = whole_number(args.at("rid"));
        const auto channel = whole_number(args.at("channel"));
        if (!rid) return reply(CommandResult::failure("command " + name + ": argument `rid` must be a handle"));
        if (!channel)
          return reply(CommandResult::failure("command " + name + ": argument `channel` must be a channel id"));
        // Shared by the event callback and the completion callback, so the writer lives until both
        // are gone.
        auto writer = std::make_shared<ChannelWriter>(post, static_cast<std::int64_t>(*channel));
        ((*updater).*start)(
            *rid, [writer](const DownloadEvent& event) { writer->send(download_event_message(event)); },
            [writer, reply](UpdaterResult<Done> result) {
              // Runs on failure as well, so the page's channel also ends when the updater refuses
              // the handle.
              writer->end();
              reply(std::holds_alternative<Done>(result) ? CommandResult::success() : failure_of(result));
            });
      }};
}

}  // namespace

Json download_event_message(const DownloadEvent& event) {
  if (const auto* started = std::get_if<DownloadStarted>(&event)) {
    Json data = Json::object();
    // The key is left out, not set to null, when the server announced no size.
    if (started->content_length) data["contentLength"] = *started->content_length;
    return {{"event", "Started"}, {"data", data}};
  }
  if (const auto* progress = std::get_if<DownloadProgress>(&event)) {
    // The double braces around `chunkLength` make an object; a single pair would build a
    // two-element array.
    return {{"event", "Progress"}, {"data", {{"chunkLength", progress->chunk_length}}}};
  }
  return {{"event", "Finished"}};
}

Json offer_answer(const std::optional<UpdateOffer>& offer) {
  if (!offer) return nullptr;
  return {{"rid", offer->rid},
          {"currentVersion", offer->current_version},
          {"version", offer->version},
          {"date", optional_text(offer->date)},
          {"body", optional_text(offer->body)},
          {"rawJson", offer->raw_json}};
}

void register_updater(CommandRegistry& registry, std::shared_ptr<Updater> updater, PostToChannel post) {
  registry.add(Command{"check", {}, [updater](const Json&, Reply reply) {
                         updater->check([reply](UpdaterResult<std::optional<UpdateOffer>> result) {
                           // An empty offer is still a success and is answered with null; only the
                           // error alternative fails the command.
                           if (const auto* offer = std::get_if<std::optional<UpdateOffer>>(&result)) {
                             return reply(CommandResult::success(offer_answer(*offer)));
                           }
                           reply(failure_of(result));
                         });
                       }});
  registry.add(channel_command("download", updater, post, &Updater::download));
  registry.add(channel_command("download_and_install", updater, post, &Updater::download_and_install));
  registry.add(Command{"install", {{"rid", ArgType::Number}}, [updater](const Json& args, Reply reply) {
                         const auto rid = whole_number(args.at("rid"));
                         if (!rid)
                           return reply(CommandResult::failure("command install: argument `rid` must be a handle"));
                         updater->install(*rid, [reply](UpdaterResult<Done> result) {
                           reply(std::holds_alternative<Done>(result) ? CommandResult::success() : failure_of(result));
                         });
                       }});
  registry.add(Command{"close", {{"rid", ArgType::Number}}, [updater](const Json& args, Reply reply) {
                         // An unusable `rid` is ignored and the result of `close` dropped, so
                         // closing twice still succeeds.
                         if (const auto rid = whole_number(args.at("rid"))) updater->close(*rid);
                         reply(CommandResult::success());
                       }});
}

}  // namespace corvane
