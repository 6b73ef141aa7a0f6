#pragma once
// The hosts this build talks to, fixed when the build is configured. An empty host means the loopback development
// services of this machine stand in for it.

#include <string>

namespace corvane {

struct BuildSettings {
  std::string api_host, files_host, web_host;
};

// The values this executable was configured with.
const BuildSettings& build_settings();

}  // namespace corvane
