#pragma once
// The update manifest served at the updater endpoint: the release's version, notes and date, and the archive to
// download with its detached signature, either for each platform or one for all.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "services/updater/semantic_version.h"

namespace corvane {

struct UpdateRelease {
  std::string version;  // as the manifest spells it
  SemanticVersion parsed_version;
  std::optional<std::string> notes;
  std::optional<std::string> date;  // RFC 3339, as given
  std::string url;                  // https only
  std::string signature;            // the detached signature file, as text
  nlohmann::json raw;               // the whole manifest
};

struct ManifestError {
  std::string message;
};

// The platform key of this build: operating system, "-", architecture ("linux-x86_64").
std::string running_platform();

// Reads a manifest for `platform`; every failure says what is wrong with it.
std::variant<UpdateRelease, ManifestError> parse_manifest(std::string_view text, const std::string& platform);

// Whether `address` is an absolute https address with a host.
bool is_https_address(std::string_view address);

}  // namespace corvane
