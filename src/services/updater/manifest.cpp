/*
 * Turns the text of an update manifest into an UpdateRelease, or into a ManifestError that names a
 * broken rule. `parse_manifest` checks in a fixed order: the JSON object, the version, notes and
 * date, the platform's entry, then address and signature. Values are copied only once their type
 * is known. The signature is read as text and not verified at this stage.
 */
#include "services/updater/manifest.h"

#include <glib.h>

#include "lib/gobject_ptr.h"

namespace corvane {
namespace {

using Json = nlohmann::json;
using GUriPtr = Owned<GUri, g_uri_unref>;
using GDateTimePtr = Owned<GDateTime, g_date_time_unref>;

// Absent and null both mean no value. Another type also gives no value but fills `problem`, which
// is never cleared here, so the caller can read several fields and test it once.
std::optional<std::string> optional_text(const Json& manifest, const char* name, std::string& problem) {
  const auto found = manifest.find(name);
  if (found == manifest.end() || found->is_null()) return std::nullopt;
  if (!found->is_string()) problem = std::string("`") + name + "` must be text";
  return found->is_string() ? std::optional(found->get<std::string>()) : std::nullopt;
}

// RFC 3339: a full date, "T" (or "t"), a time and an offset ("Z" or ±hh:mm).
bool is_rfc3339(const std::string& text) {
  // The shortest accepted form, 2026-12-01T10:00:00Z, has 20 characters with the "T" at index 10.
  if (text.size() < 20 || (text[10] != 'T' && text[10] != 't')) return false;
  const char last = text.back();
  // In "+03:00" the third character from the end is the colon. A time without an offset,
  // 2026-12-01T10:00:00, has a colon there too, but its 19 characters already fail the length
  // check.
  if (last != 'Z' && last != 'z' && text[text.size() - 3] != ':') return false;
  const GDateTimePtr parsed(g_date_time_new_from_iso8601(text.c_str(), nullptr));
  return parsed != nullptr;
}

}  // namespace

std::string running_platform() {
#if defined(__x86_64__)
  constexpr const char* architecture = "x86_64";
#elif defined(__aarch64__)
  constexpr const char* architecture = "aarch64";
#elif defined(__i386__)
  constexpr const char* architecture = "i686";
#elif defined(__arm__)
  constexpr const char* architecture = "armv7";
#else
#error "unknown architecture for the update platform key"
#endif
  return std::string("linux-") + architecture;
}

bool is_https_address(std::string_view address) {
  // A string_view need not end in a null, which g_uri_parse requires, hence the copy. Relative
  // addresses fail to parse and give null.
  const GUriPtr uri(g_uri_parse(std::string(address).c_str(), G_URI_FLAGS_NONE, nullptr));
  return uri && g_ascii_strcasecmp(g_uri_get_scheme(uri.get()), "https") == 0 && g_uri_get_host(uri.get()) &&
         *g_uri_get_host(uri.get()) != '\0';
}

std::variant<UpdateRelease, ManifestError> parse_manifest(std::string_view text, const std::string& platform) {
  // With `false` as the last argument, broken JSON gives a discarded value instead of an
  // exception.
  Json manifest = Json::parse(text, nullptr, false);
  if (manifest.is_discarded() || !manifest.is_object())
    return ManifestError{"the update manifest is not a JSON object"};

  UpdateRelease release;
  const auto version = manifest.find("version");
  if (version == manifest.end() || !version->is_string()) return ManifestError{"the update manifest has no `version`"};
  release.version = version->get<std::string>();
  const auto parsed = parse_semantic_version(release.version);
  if (!parsed)
    return ManifestError{"the update manifest's version \"" + release.version + "\" is not a semantic version"};
  release.parsed_version = *parsed;

  std::string problem;
  release.notes = optional_text(manifest, "notes", problem);
  release.date = optional_text(manifest, "pub_date", problem);
  if (!problem.empty()) return ManifestError{"the update manifest's " + problem};
  if (release.date && !is_rfc3339(*release.date)) {
    return ManifestError{"the update manifest's `pub_date` is not an RFC 3339 date"};
  }

  // The top level serves as the entry only when `platforms` is absent. Once that key exists, a
  // missing platform or field is an error, even if the top level has its own `url`.
  const Json* entry = &manifest;
  if (const auto platforms = manifest.find("platforms"); platforms != manifest.end()) {
    if (!platforms->is_object()) return ManifestError{"the update manifest's `platforms` must be an object"};
    const auto found = platforms->find(platform);
    if (found == platforms->end()) return ManifestError{"the update manifest has no entry for " + platform};
    if (!found->is_object()) return ManifestError{"the update manifest's entry for " + platform + " must be an object"};
    entry = &*found;
  }
  const auto url = entry->find("url");
  const auto signature = entry->find("signature");
  if (url == entry->end() || !url->is_string() || signature == entry->end() || !signature->is_string()) {
    return ManifestError{"the update manifest needs a `url` and a `signature` for " + platform};
  }
  release.url = url->get<std::string>();
  if (!is_https_address(release.url)) {
    return ManifestError{"the update address must use a secure protocol like `https`: " + release.url};
  }
  release.signature = signature->get<std::string>();
  // `entry` points into `manifest`, so the move has to wait until address and signature have been
  // copied out.
  release.raw = std::move(manifest);
  return release;
}

}  // namespace corvane
