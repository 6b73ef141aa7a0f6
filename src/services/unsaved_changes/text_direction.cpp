/*
 * Validates the text as UTF-8, then walks it to the first alphabetic character, whose script alone
 * settles the answer.
 */
#include "services/unsaved_changes/text_direction.h"

#include <glib.h>

namespace corvane {

bool reads_right_to_left(const std::string& text) {
  // The walk below decodes without checking, so malformed bytes have to be turned away first.
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return false;
  for (const gchar* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
    const gunichar letter = g_utf8_get_char(at);
    if (!g_unichar_isalpha(letter)) continue;
    switch (g_unichar_get_script(letter)) {
      case G_UNICODE_SCRIPT_ARABIC:
      case G_UNICODE_SCRIPT_HEBREW:
      case G_UNICODE_SCRIPT_SYRIAC:
      case G_UNICODE_SCRIPT_THAANA:
      case G_UNICODE_SCRIPT_NKO:
        return true;
      default:
        return false;
    }
  }
  return false;
}

}  // namespace corvane
