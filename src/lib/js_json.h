#pragma once
// Page values to JSON and back. A Uint8Array becomes JSON binary and JSON binary becomes a Uint8Array; otherwise
// the conversion follows JSON.stringify (undefined and functions left out of objects, non-finite numbers null).

#include <stdexcept>

#include <jsc/jsc.h>

#include "lib/command.h"
#include "lib/gobject_ptr.h"

namespace corvane {

class JsConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws JsConversionError for values nested deeper than `kMaxJsDepth` (which includes cycles).
inline constexpr int kMaxJsDepth = 64;
Json json_from_js(JSCValue* value);

GObjectPtr<JSCValue> js_from_json(JSCContext* context, const Json& value);

}  // namespace corvane
