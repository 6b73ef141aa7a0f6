#pragma once
// Hands channel messages to the page shown in a web view, through the bridge's `__deliver`.

#include <webkit2/webkit2.h>

#include <cstdint>

#include "lib/command.h"

namespace corvane {

// The script that delivers `message` at `index` to `channel`.
std::string channel_delivery_script(std::int64_t channel, std::int64_t index, const Json& message);

// Runs that script in `view` when it shows an app page; messages for any other page are dropped.
void post_to_page_channel(WebKitWebView* view, std::int64_t channel, std::int64_t index, const Json& message);

}  // namespace corvane
