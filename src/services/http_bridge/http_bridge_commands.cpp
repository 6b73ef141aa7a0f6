/*
 * Connects the page's fetch commands to one shared HttpBridge: arguments arrive as JSON, are
 * checked and turned into bridge calls, and the results go back through each command's reply.
 * `fetch` parses the configuration and answers a request handle, `fetch_send` trades that handle
 * for the response head and a body handle, and `fetch_read_body` is then called until its end flag
 * is set. The parsing helpers stop at the first problem, and nothing is opened for a configuration
 * that fails.
 */
#include "services/http_bridge/http_bridge_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace corvane {
namespace {

using Handle = HttpBridge::Handle;

// For a field that is present but wrong; a missing one gets its own wording where it is looked up.
BridgeError field_error(const std::string& field, const std::string& problem) {
  return {"command fetch: argument `clientConfig." + field + "` " + problem};
}

// A whole number within [0, limit], as JSON numbers from the page may arrive as integers or as doubles.
std::optional<std::uint64_t> whole_number(const Json& value, std::uint64_t limit) {
  // is_number_integer() also holds for unsigned values, so this test comes first: a number above
  // INT64_MAX read as int64_t would turn negative and be refused.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    return number <= limit ? std::optional(number) : std::nullopt;
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    // The sign is tested before the cast, because -1 cast to uint64_t becomes the largest value
    // and would pass a limit of UINT64_MAX.
    return number >= 0 && static_cast<std::uint64_t>(number) <= limit ? std::optional<std::uint64_t>(number)
                                                                      : std::nullopt;
  }
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // NaN fails the comparisons and is refused. 2500.0 equals its floor and passes; 2.5 has the
    // floor 2 and does not.
    if (number >= 0 && number <= static_cast<double>(limit) && std::floor(number) == number) {
      return static_cast<std::uint64_t>(number);
    }
  }
  return std::nullopt;
}

// Fills `error` whenever it returns nullopt, so callers may dereference `error` after a nullopt
// and only then.
std::optional<std::string> string_field(const Json& config, const std::string& field,
                                        std::optional<BridgeError>& error) {
  if (!config.contains(field)) {
    error = BridgeError{"command fetch: missing argument `clientConfig." + field + "`"};
    return std::nullopt;
  }
  if (!config.at(field).is_string()) {
    error = field_error(field, "must be a string");
    return std::nullopt;
  }
  return config.at(field).get<std::string>();
}

std::optional<HttpHeaders> headers_field(const Json& config, std::optional<BridgeError>& error) {
  if (!config.contains("headers")) {
    error = BridgeError{"command fetch: missing argument `clientConfig.headers`"};
    return std::nullopt;
  }
  const Json& list = config.at("headers");
  HttpHeaders headers;
  // The check also fills `headers`, keeping order and repeated names. all_of stops at the first
  // bad pair, and the pairs copied so far are dropped with the error. The size is tested before
  // indexing, since reading past the end of a const JSON array is undefined. An empty list is
  // valid.
  const bool valid = list.is_array() && std::all_of(list.begin(), list.end(), [&](const Json& pair) {
                       if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
                         return false;
                       headers.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
                       return true;
                     });
  if (!valid) {
    error = field_error("headers", "must be a list of [name, value] strings");
    return std::nullopt;
  }
  return headers;
}

Json to_json(const HttpHeaders& headers) {
  Json list = Json::array();
  // `list` has to be an array already: on a JSON object, pushing two strings would insert a key
  // instead of appending a [name, value] pair. It also makes no headers come out as [] and not
  // null.
  for (const auto& [name, value] : headers) list.push_back({name, value});
  return list;
}

CommandResult failure(const BridgeError& error) { return CommandResult::failure(error.message); }

}  // namespace

BridgeResult<FetchRequest> parse_client_config(const Json& config) {
  std::optional<BridgeError> error;
  FetchRequest request;

  const auto method = string_field(config, "method", error);
  if (!method) return *error;
  request.method = *method;
  const auto url = string_field(config, "url", error);
  if (!url) return *error;
  request.url = *url;
  auto headers = headers_field(config, error);
  if (!headers) return *error;
  request.headers = std::move(*headers);

  if (!config.contains("data")) return BridgeError{"command fetch: missing argument `clientConfig.data`"};
  const Json& data = config.at("data");
  // Empty bytes still set a body, while null leaves it unset. An array of numbers is not binary
  // and is refused.
  if (data.is_binary()) {
    request.body = std::vector<std::uint8_t>(data.get_binary().begin(), data.get_binary().end());
  } else if (!data.is_null()) {
    return field_error("data", "must be bytes (Uint8Array) or null");
  }

  // Absent and null both keep the default that FetchRequest carries. Zero is accepted here, unlike
  // for the timeout below.
  if (config.contains("maxRedirections") && !config.at("maxRedirections").is_null()) {
    // The limit keeps the cast below from wrapping: 4294967296 is refused instead of becoming 0 in
    // a 32-bit unsigned.
    const auto limit = whole_number(config.at("maxRedirections"), UINT32_MAX);
    if (!limit) return field_error("maxRedirections", "must be a whole number");
    request.max_redirections = static_cast<unsigned>(*limit);
  }
  if (config.contains("connectTimeout") && !config.at("connectTimeout").is_null()) {
    const auto timeout = whole_number(config.at("connectTimeout"), UINT32_MAX);
    if (!timeout || *timeout == 0)
      return field_error("connectTimeout", "must be a positive whole number of milliseconds");
    request.connect_timeout_ms = static_cast<unsigned>(*timeout);
  }
  // A non-null value fails the whole fetch instead of being dropped silently.
  for (const char* unsupported : {"proxy", "danger"}) {
    if (config.contains(unsupported) && !config.at(unsupported).is_null()) {
      return field_error(unsupported, "is not supported");
    }
  }
  return request;
}

void register_http_bridge(CommandRegistry& registry, const std::vector<UrlPattern>& allow_list) {
  // The handlers each hold a copy of this pointer, so a handle opened by one command is known to
  // the others, and the bridge lives at least as long as any handler.
  auto bridge = std::make_shared<HttpBridge>(allow_list);
  // Handles the page did not get from us are unknown to the bridge; anything that is not a whole number maps to 0,
  // which is never handed out.
  auto handle_of = [](const Json& args) { return whole_number(args.at("rid"), UINT64_MAX).value_or(0); };

  registry.add({"fetch", {{"clientConfig", ArgType::Object}}, [bridge](const Json& args, Reply reply) {
                  auto request = parse_client_config(args.at("clientConfig"));
                  if (const auto* error = std::get_if<BridgeError>(&request)) return reply(failure(*error));
                  const auto handle = bridge->open(std::move(std::get<FetchRequest>(request)));
                  if (const auto* error = std::get_if<BridgeError>(&handle)) return reply(failure(*error));
                  reply(CommandResult::success(std::get<Handle>(handle)));
                }});

  registry.add({"fetch_send", {{"rid", ArgType::Number}}, [bridge, handle_of](const Json& args, Reply reply) {
                  // `reply` is copied into the callback because the answer may come after this
                  // handler has returned.
                  bridge->send(handle_of(args), [reply](BridgeResult<FetchResponse> result) {
                    if (const auto* error = std::get_if<BridgeError>(&result)) return reply(failure(*error));
                    const auto& response = std::get<FetchResponse>(result);
                    // `rid` is now the body's handle, not the request's that came in: reading and
                    // fetch_cancel_body take this one, fetch_cancel the other.
                    reply(CommandResult::success({{"status", response.status},
                                                  {"statusText", response.status_text},
                                                  {"url", response.url},
                                                  {"headers", to_json(response.headers)},
                                                  {"rid", response.body}}));
                  });
                }});

  registry.add({"fetch_read_body", {{"rid", ArgType::Number}}, [bridge, handle_of](const Json& args, Reply reply) {
                  bridge->read_body(handle_of(args), [reply](BridgeResult<BodyChunk> result) {
                    if (const auto* error = std::get_if<BridgeError>(&result)) return reply(failure(*error));
                    auto chunk = std::get<BodyChunk>(std::move(result));
                    // The end flag travels as one extra last byte, which the page must strip from
                    // each answer. Final bytes 61 62 become 61 62 01, and an empty final chunk is
                    // the single byte 01.
                    chunk.bytes.push_back(chunk.end ? 1 : 0);
                    reply(CommandResult::success(Json::binary(std::move(chunk.bytes))));
                  });
                }});

  registry.add({"fetch_cancel", {{"rid", ArgType::Number}}, [bridge, handle_of](const Json& args, Reply reply) {
                  // Success here only means the cancel was passed on. A fetch_send still waiting
                  // is rejected through its own reply.
                  bridge->cancel(handle_of(args));
                  reply(CommandResult::success());
                }});

  registry.add({"fetch_cancel_body", {{"rid", ArgType::Number}}, [bridge, handle_of](const Json& args, Reply reply) {
                  bridge->cancel_body(handle_of(args));
                  reply(CommandResult::success());
                }});
}

}  // namespace corvane
