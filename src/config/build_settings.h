#pragma once

#include <string>

namespace corvane {

struct BuildSettings {
  std::string api_host, files_host, web_host;
};

}  // namespace corvane
