# Writes a C++ header that holds a text file as a string view.
#   cmake -DINPUT=<file> -DOUTPUT=<header> -DNAME=<identifier> -P embed_text.cmake
file(READ "${INPUT}" text)
set(delimiter "corvane_embedded")
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the raw-string delimiter )${delimiter}\"")
endif()
set(content "// Generated from ${INPUT}; do not edit.\n#pragma once\n\n#include <string_view>\n\n")
string(APPEND content "namespace corvane::embedded {\n\ninline constexpr std::string_view ${NAME} = R\"${delimiter}(")
string(APPEND content "${text})${delimiter}\";\n\n}  // namespace corvane::embedded\n")
file(WRITE "${OUTPUT}" "${content}")
