#pragma once
// The addresses the HTTP bridge may request and the link opener may open, built from the build settings.

#include <vector>

#include "config/build_settings.h"
#include "services/allow_list/url_pattern.h"

namespace corvane {

// The loopback development API (http 127.0.0.1:4000) and, when set, the API host over https; any path.
std::vector<UrlPattern> http_bridge_allow_list(const BuildSettings& settings);

// Chat links, documents under "/documents/" of the development API and the API host, the development file storage
// (http 127.0.0.1:9000), the file-storage and web client hosts over https, and mailto: and tel: addresses.
// Hosts that are not set are left out. A host setting may carry a port ("files.corvane.example:8443").
std::vector<UrlPattern> opener_allow_list(const BuildSettings& settings);

}  // namespace corvane
