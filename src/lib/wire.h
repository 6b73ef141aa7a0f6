#pragma once
// Page messages and host answers travel as JSON text. The engine cannot carry bytes as such, so a message or an
// envelope carries its bytes as base64 text and lists where they are in "bytes", as JSON pointers from its root
// ("/args/clientConfig/data", "/value"). The injected bridge script does the same on the page's side.

#include <stdexcept>
#include <string>

#include "lib/command.h"

namespace corvane {

class WireError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Turns the base64 texts the "bytes" list points at into JSON binary and removes the list. Throws WireError when
// the list is not a list of pointers to base64 texts.
void bytes_from_wire(Json& root);

// Turns every JSON binary into base64 text and lists the places in "bytes" (only when there are any).
void bytes_to_wire(Json& root);

// The page's message text as the dispatcher reads it: JSON with its bytes restored. Throws WireError.
Json message_from_wire(const std::string& text);

// The envelope of `result` as the text the page's `invoke` unwraps.
std::string envelope_to_wire(const CommandResult& result);

}  // namespace corvane
