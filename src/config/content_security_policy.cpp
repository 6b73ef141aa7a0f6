/*
 * Assembles the policy text from a JSON table, directive by directive. For each listed source,
 * source_for decides whether it applies to the requested form, and expand fills its placeholders
 * from the build settings through setting_for. An empty optional means that the source is left
 * out, while a PolicyTableError ends the whole build, so no partial policy is returned.
 */
#include "config/content_security_policy.h"

#include <optional>
#include <string_view>

#include "config/content_security_policy_table.h"

namespace corvane {
namespace {

using Json = nlohmann::json;

const char* form_name(PolicyForm form) { return form == PolicyForm::Production ? "production" : "development"; }

// Accepts letters, digits, dots and hyphens, then an optional port of one to five digits. Spaces,
// semicolons and slashes fail, so a setting cannot add a source or a directive of its own.
// "api.test:8443" passes; "api.test:" fails on its empty port.
bool is_host_name(std::string_view host) {
  if (host.empty()) return false;
  const auto colon = host.find(':');
  const std::string_view name = host.substr(0, colon);
  if (name.empty()) return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    if (!ok) return false;
  }
  if (colon == std::string_view::npos) return true;
  const std::string_view port = host.substr(colon + 1);
  if (port.empty() || port.size() > 5) return false;
  for (const char c : port) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The value of the setting a placeholder names; throws for an unknown name or a setting that is no host name.
const std::string& setting_for(std::string_view placeholder, const BuildSettings& settings) {
  const std::string* value = nullptr;
  if (placeholder == "api_host") value = &settings.api_host;
  if (placeholder == "files_host") value = &settings.files_host;
  if (!value) throw PolicyTableError("unknown placeholder {" + std::string(placeholder) + "} in the policy table");
  // An empty setting passes this check: it means an unset host, and expand then drops the source.
  if (!value->empty() && !is_host_name(*value)) {
    throw PolicyTableError("the " + std::string(placeholder) + " setting \"" + *value + "\" is not a host name");
  }
  return *value;
}

// The source with its placeholders filled in, or nothing when one of them names an unset host.
std::optional<std::string> expand(const std::string& source, const BuildSettings& settings) {
  std::string text;
  std::size_t at = 0;
  while (at < source.size()) {
    const auto open = source.find('{', at);
    if (open == std::string::npos) {
      text += source.substr(at);
      break;
    }
    const auto close = source.find('}', open);
    if (close == std::string::npos) throw PolicyTableError("unclosed placeholder in \"" + source + "\"");
    const std::string& value = setting_for(std::string_view(source).substr(open + 1, close - open - 1), settings);
    if (value.empty()) return std::nullopt;
    text += source.substr(at, open - at);
    text += value;
    at = close + 1;
  }
  return text;
}

std::optional<std::string> source_for(const Json& entry, PolicyForm form, const BuildSettings& settings) {
  if (entry.is_string()) return expand(entry.get<std::string>(), settings);
  if (!entry.is_object() || !entry.contains("source") || !entry["source"].is_string()) {
    throw PolicyTableError("a source must be a text or an object with a text \"source\": " + entry.dump());
  }
  if (entry.contains("only")) {
    const Json& only = entry["only"];
    if (only != "production" && only != "development") {
      throw PolicyTableError("\"only\" must name production or development: " + entry.dump());
    }
    // An entry for the other form is dropped before its placeholders are looked up, so an unknown
    // name in it does not throw here.
    if (only != form_name(form)) return std::nullopt;
  }
  // "unset" is the fallback for a source that names an unset host. It is used as written, without
  // filling in placeholders.
  if (auto expanded = expand(entry["source"].get<std::string>(), settings)) return expanded;
  if (entry.contains("unset")) {
    if (!entry["unset"].is_string()) throw PolicyTableError("\"unset\" must be a text: " + entry.dump());
    return entry["unset"].get<std::string>();
  }
  return std::nullopt;
}

}  // namespace

std::string content_security_policy(const Json& table, PolicyForm form, const BuildSettings& settings) {
  if (!table.is_object() || !table.contains("directives") || !table["directives"].is_array()) {
    throw PolicyTableError("the policy table needs a list of directives");
  }
  std::string policy;
  for (const Json& directive : table["directives"]) {
    if (!directive.is_object() || !directive.contains("name") || !directive["name"].is_string() ||
        !directive.contains("sources") || !directive["sources"].is_array()) {
      throw PolicyTableError("a directive needs a name and a list of sources: " + directive.dump());
    }
    std::string text = directive["name"].get<std::string>();
    for (const Json& entry : directive["sources"]) {
      // A directive whose sources are all left out still appears, as its bare name.
      if (auto source = source_for(entry, form, settings)) text += " " + *source;
    }
    if (!policy.empty()) policy += "; ";
    policy += text;
  }
  return policy;
}

std::string content_security_policy(PolicyForm form, const BuildSettings& settings) {
  Json table;
  try {
    table = Json::parse(embedded::kContentSecurityPolicyTable);
  } catch (const Json::parse_error& error) {
    // Rethrown as PolicyTableError, so that bad JSON reaches the caller as the same type as a
    // malformed table.
    throw PolicyTableError(std::string("the policy table is not JSON: ") + error.what());
  }
  return content_security_policy(table, form, settings);
}

}  // namespace corvane
