#pragma once
// The content type of an embedded file, by its extension.

#include <string_view>

namespace corvane {

// "application/octet-stream" for an extension the table does not know. Text types carry their charset.
std::string_view content_type_for(std::string_view path);

}  // namespace corvane
