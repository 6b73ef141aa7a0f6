#pragma once
// The page's updater commands: check, download, install, download_and_install (these two report on a progress
// channel) and the resource command close, which releases an update handle.

#include <memory>

#include "lib/command.h"
#include "lib/page_channel.h"
#include "services/updater/updater.h"

namespace corvane {

void register_updater(CommandRegistry& registry, std::shared_ptr<Updater> updater, PostToChannel post);

// A download event as the page's channel receives it: {event, data}.
Json download_event_message(const DownloadEvent& event);

// The answer of `check`: null, or {rid, currentVersion, version, date, body, rawJson}.
Json offer_answer(const std::optional<UpdateOffer>& offer);

}  // namespace corvane
