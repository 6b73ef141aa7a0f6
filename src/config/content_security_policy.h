#pragma once
// Builds the page's content security policy from its table (content_security_policy.json).

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "config/build_settings.h"

namespace corvane {

enum class PolicyForm { Production, Development };

// The table is malformed, names an unknown placeholder or form, or a host setting is not a host name.
class PolicyTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The policy text of `form`: the table's directives in order, each with the sources that apply to the form.
std::string content_security_policy(const nlohmann::json& table, PolicyForm form, const BuildSettings& settings);

// The same, from the table compiled into this executable.
std::string content_security_policy(PolicyForm form, const BuildSettings& settings);

}  // namespace corvane
