#pragma once
// The page commands of the native services, registered in start-up order.

#include <gio/gio.h>

#include <memory>
#include <string>
#include <vector>

#include "lib/command.h"
#include "lib/page_channel.h"
#include "services/unsaved_changes/unsaved_changes.h"

namespace corvane {

// HTTP bridge, link opener, updater, process control, version, unsaved changes, then the credential store. `bus`
// is the single-instance connection (null when there is none), `argv` the arguments this process was started with and
// `unsaved` what the page reports about unsaved changes, which the window consults before it closes;
// `post_to_channel` delivers progress-channel messages to the page.
void register_services(CommandRegistry& registry, GDBusConnection* bus, const std::vector<std::string>& argv,
                       std::shared_ptr<UnsavedChanges> unsaved, PostToChannel post_to_channel);

// The scripts injected into app pages at document start, in order: the host bridge, then the link-click script
// of the opener when it is built in.
std::vector<std::string> page_scripts();

}  // namespace corvane
