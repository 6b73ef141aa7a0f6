# corvane_embed_text(<input> <header name> <identifier>): a generated header under CORVANE_GENERATED_DIR that holds
# the input file as `corvane::embedded::<identifier>`, regenerated when the file changes. Sets <identifier>_HEADER.
function(corvane_embed_text input header identifier)
  set(output "${CORVANE_GENERATED_DIR}/${header}")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" "-DINPUT=${input}" "-DOUTPUT=${output}" "-DNAME=${identifier}"
            -P "${CMAKE_SOURCE_DIR}/cmake/embed_text.cmake"
    DEPENDS "${input}" "${CMAKE_SOURCE_DIR}/cmake/embed_text.cmake"
    COMMENT "Embedding ${header}"
    VERBATIM)
  set(${identifier}_HEADER "${output}" PARENT_SCOPE)
endfunction()
