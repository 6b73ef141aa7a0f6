# The embedded client: builds it (unless CORVANE_CLIENT_DIST points at a ready folder), lists every file of its
# build folder in a generated GResource description, and compiles that into C sources.
#
# Defines CORVANE_CLIENT_RESOURCE_SOURCES (the generated .c and .h), CORVANE_CLIENT_RESOURCE_PREFIX and
# CORVANE_GENERATED_DIR (where the header lives).

find_program(CORVANE_GLIB_COMPILE_RESOURCES glib-compile-resources REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(CORVANE_CLIENT_RESOURCE_PREFIX "/com/corvane/app/client")
set(_generated "${CORVANE_GENERATED_DIR}")
set(_default_dist "${CMAKE_SOURCE_DIR}/client/dist")

if(CORVANE_CLIENT_DIST STREQUAL _default_dist)
  find_program(CORVANE_NPM npm REQUIRED)
  # The client's sources and the shared schema, without installed packages, build output or generated code. The
  # lists are checked again on every build, so a new source file is noticed too.
  file(GLOB _client_entries LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/client/*")
  set(_client_sources)
  foreach(_entry IN LISTS _client_entries)
    get_filename_component(_name "${_entry}" NAME)
    if(_name STREQUAL "node_modules" OR _name STREQUAL "dist" OR _name MATCHES "^\\.")
      continue()
    endif()
    if(IS_DIRECTORY "${_entry}")
      file(GLOB_RECURSE _files CONFIGURE_DEPENDS "${_entry}/*")
      list(APPEND _client_sources ${_files})
    else()
      list(APPEND _client_sources "${_entry}")
    endif()
  endforeach()
  list(FILTER _client_sources EXCLUDE REGEX "/client/src/gql/|/node_modules/|\\.tsbuildinfo$")
  file(GLOB _schema CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/schema/*.graphql" "${CMAKE_SOURCE_DIR}/schema/codegen/*")
  # The repository's small shared packages the client imports (linked into its node_modules).
  file(GLOB_RECURSE _packages CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/packages/*")
  list(FILTER _packages EXCLUDE REGEX "/node_modules/")

  set(_dist_inputs "${_generated}/client-dist.stamp")
  add_custom_command(
    OUTPUT "${_dist_inputs}"
    COMMAND "${CORVANE_NPM}" --prefix "${CMAKE_SOURCE_DIR}/client" run build
    COMMAND "${CMAKE_COMMAND}" -E touch "${_dist_inputs}"
    DEPENDS ${_client_sources} ${_schema} ${_packages}
    COMMENT "Building the client (npm run build)"
    USES_TERMINAL
    VERBATIM)
else()
  file(GLOB_RECURSE _dist_inputs CONFIGURE_DEPENDS "${CORVANE_CLIENT_DIST}/*")
endif()

set(_xml "${_generated}/client.gresource.xml")
set(CORVANE_CLIENT_RESOURCE_SOURCES "${_generated}/client_resources.c" "${_generated}/client_resources.h")
add_custom_command(
  OUTPUT ${CORVANE_CLIENT_RESOURCE_SOURCES}
  BYPRODUCTS "${_xml}"
  COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/cmake/gresource_xml.py" "${CORVANE_CLIENT_DIST}"
          "${CORVANE_CLIENT_RESOURCE_PREFIX}" "${_xml}"
  COMMAND "${CORVANE_GLIB_COMPILE_RESOURCES}" "--sourcedir=${CORVANE_CLIENT_DIST}" --generate-source
          --manual-register --c-name corvane_client "--target=${_generated}/client_resources.c" "${_xml}"
  COMMAND "${CORVANE_GLIB_COMPILE_RESOURCES}" "--sourcedir=${CORVANE_CLIENT_DIST}" --generate-header
          --manual-register --c-name corvane_client "--target=${_generated}/client_resources.h" "${_xml}"
  DEPENDS ${_dist_inputs} "${CMAKE_SOURCE_DIR}/cmake/gresource_xml.py"
  COMMENT "Embedding the client from ${CORVANE_CLIENT_DIST}"
  VERBATIM)
