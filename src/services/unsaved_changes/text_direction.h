#pragma once
// Which way a text reads, from its first letter.

#include <string>

namespace corvane {

// True when the first letter of `text` (UTF-8) is of a script written right to left, such as Arabic.
bool reads_right_to_left(const std::string& text);

}  // namespace corvane
