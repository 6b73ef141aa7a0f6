#pragma once
// The page's HTTP bridge commands: fetch, fetch_send, fetch_read_body, fetch_cancel and fetch_cancel_body.

#include <vector>

#include "lib/command.h"
#include "services/allow_list/url_pattern.h"
#include "services/http_bridge/http_bridge.h"

namespace corvane {

// Registers the commands over one bridge that may reach only `allow_list`.
void register_http_bridge(CommandRegistry& registry, const std::vector<UrlPattern>& allow_list);

// Reads the `fetch` command's `clientConfig`; a wrong field rejects in the dispatcher's wording.
BridgeResult<FetchRequest> parse_client_config(const Json& config);

}  // namespace corvane
