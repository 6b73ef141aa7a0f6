#pragma once
// The page's link opener: the open_url command and the script that routes link clicks to it.

#include <vector>

#include "lib/command.h"
#include "services/allow_list/url_pattern.h"

namespace corvane {

// Registers open_url, which opens only addresses on `allow_list`; a `with` argument is refused.
void register_opener(CommandRegistry& registry, const std::vector<UrlPattern>& allow_list);

// The script injected into the main frame: link clicks meant for a new window (target "_blank", or Control or
// Shift held) to http, https, mailto and tel addresses go to open_url instead of the web view.
const char* link_click_script();

}  // namespace corvane
