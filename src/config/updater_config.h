#pragma once
// Where this build looks for updates and the key their signatures must match, fixed when the build is configured.

#include <string>

namespace corvane {

struct UpdaterConfig {
  std::string endpoint;       // empty: this build has no updater endpoint
  std::string public_key;     // the minisign public key file, base64
  std::string extra_ca_file;  // test builds only
};

// The configured values. A test build (CORVANE_UPDATER_TESTING) takes CORVANE_UPDATER_TEST_ENDPOINT,
// CORVANE_UPDATER_TEST_PUBLIC_KEY and CORVANE_UPDATER_TEST_CA (a certificate authority file its update session
// trusts) from the environment when they are set; other builds read nothing from it.
UpdaterConfig updater_config();

}  // namespace corvane
