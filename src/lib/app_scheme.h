#pragma once
// The private scheme that serves the embedded client at corvane://app under the content security policy.

#include <string>

#include <webkit2/webkit2.h>

#include "lib/client_files.h"

namespace corvane {

// Registers the scheme on `context` (secure and CORS-enabled, so module scripts load). Every answer carries
// `policy` and its content type; a path outside the embedded files answers as `embedded_path_for` says.
void register_app_scheme(WebKitWebContext* context, ClientFiles files, std::string policy);

}  // namespace corvane
