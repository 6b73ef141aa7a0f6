/*
 * Converts between JSON text and JSON values that hold binary. For incoming text, each pointer
 * listed under "bytes" is resolved and the base64 text there replaced by binary. Outgoing
 * envelopes are walked recursively: binaries become base64 text and their pointers are collected
 * into the list.
 */
#include "lib/wire.h"

#include <glib.h>

#include <string>
#include <string_view>

#include "lib/dispatcher.h"
#include "lib/gobject_ptr.h"

namespace corvane {
namespace {

constexpr const char* kBytes = "bytes";

// A strict check is needed because g_base64_decode skips characters outside the alphabet instead
// of failing. '=' may fill only the last two places: "AA==" passes, while in "A=AA" the padding
// starts at 1 and 1 + 2 < 4, so it fails. Empty text passes and stands for zero bytes.
bool is_base64(const std::string& text) {
  if (text.size() % 4 != 0) return false;
  const auto padding = text.find('=');
  if (padding != std::string::npos && (padding + 2 < text.size() || text.find_first_not_of('=', padding) != std::string::npos)) {
    return false;
  }
  for (std::size_t i = 0; i < (padding == std::string::npos ? text.size() : padding); ++i) {
    const char c = text[i];
    if (!g_ascii_isalnum(c) && c != '+' && c != '/') return false;
  }
  return true;
}

// Escapes a key as JSON Pointer requires: "a/b~" is appended as "/a~1b~0".
void append_token(std::string& pointer, std::string_view token) {
  pointer += '/';
  for (const char c : token) {
    if (c == '~') pointer += "~0";
    else if (c == '/') pointer += "~1";
    else pointer += c;
  }
}

// Walks `value` with `pointer` naming it; the pointer text is extended in place and restored on the way back, so
// nothing is built for places that hold no bytes.
void collect(Json& value, std::string& pointer, Json& places) {
  const std::size_t length = pointer.size();
  if (value.is_binary()) {
    const auto& data = value.get_binary();
    GCharPtr text(g_base64_encode(data.data(), data.size()));
    // The encoded text is complete before this assignment, which destroys the binary that `data`
    // refers to.
    value = std::string(text.get());
    places.push_back(pointer);
  } else if (value.is_object()) {
    for (auto& [key, item] : value.items()) {
      if (!item.is_structured() && !item.is_binary()) continue;
      append_token(pointer, key);
      collect(item, pointer, places);
      pointer.resize(length);
    }
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      Json& item = value[i];
      if (!item.is_structured() && !item.is_binary()) continue;
      append_token(pointer, std::to_string(i));
      collect(item, pointer, places);
      pointer.resize(length);
    }
  }
}

}  // namespace

void bytes_from_wire(Json& root) {
  if (!root.is_object() || !root.contains(kBytes)) return;
  // The list leaves the message before any pointer is resolved, so no pointer can reach into the
  // list itself.
  const Json places = std::move(root[kBytes]);
  root.erase(kBytes);
  if (!places.is_array()) throw WireError("\"bytes\" must list JSON pointers");
  for (const Json& place : places) {
    if (!place.is_string() || place.get_ref<const std::string&>().empty()) {
      throw WireError("\"bytes\" must list JSON pointers below the root");
    }
    Json* target = nullptr;
    try {
      // Pointer text without its leading slash and a target that does not exist both throw here.
      target = &root.at(Json::json_pointer(place.get<std::string>()));
    } catch (const Json::exception&) {
      throw WireError("\"bytes\" names " + place.dump() + ", which is not in the message");
    }
    // A place listed twice fails on its second turn, since it then holds binary and no longer a
    // string.
    if (!target->is_string() || !is_base64(target->get_ref<const std::string&>())) {
      throw WireError("the bytes at " + place.dump() + " are not base64 text");
    }
    gsize length = 0;
    Owned<guchar, g_free> data(g_base64_decode(target->get_ref<const std::string&>().c_str(), &length));
    *target = Json::binary(std::vector<std::uint8_t>(data.get(), data.get() + length));
  }
}

void bytes_to_wire(Json& root) {
  Json places = Json::array();
  std::string pointer;
  collect(root, pointer, places);
  // When bytes were found, `root` must be an object to take the list.
  if (!places.empty()) root[kBytes] = std::move(places);
}

Json message_from_wire(const std::string& text) {
  // With exceptions turned off by the `false`, a parse failure comes back as a discarded value.
  Json message = Json::parse(text, nullptr, false);
  if (message.is_discarded()) throw WireError("the message is not JSON");
  bytes_from_wire(message);
  return message;
}

std::string envelope_to_wire(const CommandResult& result) {
  Json envelope = envelope_for(result);
  bytes_to_wire(envelope);
  // Text a handler passes on from elsewhere (an HTTP header, say) may not be UTF-8; it must not stop the answer.
  return envelope.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace corvane
