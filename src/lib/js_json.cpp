/*
 * Converts between JavaScriptCore values and Json by walking the value recursively in either
 * direction. Reading tests for the special kinds first, because functions, arrays and typed arrays
 * are objects too, and treats what remains as a plain object. Writing switches on the JSON type
 * and builds the matching engine value. Engine references obtained on the way are held by owning
 * pointers, so an exception thrown deep in a nested value still releases them.
 */
#include "lib/js_json.h"

#include <cmath>
#include <cstring>
#include <string>

namespace corvane {
namespace {

constexpr double kMaxSafeInteger = 9007199254740991.0;

GObjectPtr<JSCValue> property(JSCValue* object, const char* name) {
  return adopt(jsc_value_object_get_property(object, name));
}

// 7 becomes an integer, 1.5 stays a double, and 2 ** 60 stays a double although it is whole,
// because it lies beyond the limit. The limit also keeps the cast within the range of int64,
// outside which it would be undefined.
Json number_from_js(double number) {
  if (!std::isfinite(number)) return nullptr;
  if (std::trunc(number) == number && std::fabs(number) <= kMaxSafeInteger) return static_cast<std::int64_t>(number);
  return number;
}

Json convert(JSCValue* value, int depth) {
  // The outermost value has depth 0, so depth 64 still passes and 65 throws. A cycle adds one
  // level on each turn and so ends here as well.
  if (depth > kMaxJsDepth) throw JsConversionError("the message is nested too deeply");
  if (jsc_value_is_undefined(value) || jsc_value_is_null(value)) return nullptr;
  if (jsc_value_is_boolean(value)) return static_cast<bool>(jsc_value_to_boolean(value));
  if (jsc_value_is_number(value)) return number_from_js(jsc_value_to_double(value));
  if (jsc_value_is_string(value)) {
    // Bytes with a length keep a NUL inside the text, where a C string would be cut short.
    GBytesPtr text(jsc_value_to_string_as_bytes(value));
    gsize length = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(text.get(), &length));
    return std::string(data ? data : "", length);
  }
  // Typed arrays of other element types fall through to the checks below and do not become binary.
  if (jsc_value_is_typed_array(value) && jsc_value_typed_array_get_type(value) == JSC_TYPED_ARRAY_UINT8) {
    gsize length = 0;
    const auto* data = static_cast<const std::uint8_t*>(jsc_value_typed_array_get_data(value, &length));
    // The vector copies the bytes, so the result does not depend on the engine's memory.
    return Json::binary(std::vector<std::uint8_t>(data, data + length));
  }
  if (jsc_value_is_function(value)) return nullptr;
  if (jsc_value_is_array(value)) {
    Json list = Json::array();
    const auto length = jsc_value_to_int32(property(value, "length").get());
    for (int i = 0; i < length; ++i) {
      auto item = adopt(jsc_value_object_get_property_at_index(value, static_cast<guint>(i)));
      // JSON.stringify writes undefined and functions in lists as null.
      list.push_back(jsc_value_is_function(item.get()) ? Json(nullptr) : convert(item.get(), depth + 1));
    }
    return list;
  }
  Json object = Json::object();
  GStrvPtr names(jsc_value_object_enumerate_properties(value));
  // The list itself can be null when there is nothing to enumerate, hence the test before the
  // first name is read.
  for (gchar** name = names.get(); name && *name; ++name) {
    auto item = property(value, *name);
    // These must be skipped before converting: convert() would return null for them and leave a
    // key that should be absent.
    if (jsc_value_is_undefined(item.get()) || jsc_value_is_function(item.get())) continue;
    object[*name] = convert(item.get(), depth + 1);
  }
  return object;
}

}  // namespace

Json json_from_js(JSCValue* value) { return convert(value, 0); }

GObjectPtr<JSCValue> js_from_json(JSCContext* context, const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
      return adopt(jsc_value_new_null(context));
    case Json::value_t::boolean:
      return adopt(jsc_value_new_boolean(context, value.get<bool>()));
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      // JavaScript numbers are doubles, so integers beyond 2^53 may be rounded here.
      return adopt(jsc_value_new_number(context, value.get<double>()));
    case Json::value_t::string: {
      const auto& text = value.get_ref<const std::string&>();
      GBytesPtr bytes(g_bytes_new(text.data(), text.size()));
      return adopt(jsc_value_new_string_from_bytes(context, bytes.get()));
    }
    case Json::value_t::binary: {
      const auto& bytes = value.get_binary();
      auto array = adopt(jsc_value_new_typed_array(context, JSC_TYPED_ARRAY_UINT8, bytes.size()));
      // An empty array may have no storage to point to, and memcpy must not be given a null
      // pointer even for zero bytes.
      if (!bytes.empty()) {
        gsize length = 0;
        std::memcpy(jsc_value_typed_array_get_data(array.get(), &length), bytes.data(), bytes.size());
      }
      return array;
    }
    case Json::value_t::array: {
      // G_TYPE_NONE ends the variadic list of initial elements at once; the array starts empty and
      // is filled by index.
      auto list = adopt(jsc_value_new_array(context, G_TYPE_NONE));
      guint index = 0;
      for (const Json& item : value) {
        jsc_value_object_set_property_at_index(list.get(), index++, js_from_json(context, item).get());
      }
      return list;
    }
    case Json::value_t::object: {
      // Without a class or instance the engine makes an ordinary object, with Object.prototype as
      // its prototype.
      auto object = adopt(jsc_value_new_object(context, nullptr, nullptr));
      for (const auto& [name, item] : value.items()) {
        jsc_value_object_set_property(object.get(), name.c_str(), js_from_json(context, item).get());
      }
      return object;
    }
  }
  return adopt(jsc_value_new_null(context));
}

}  // namespace corvane
