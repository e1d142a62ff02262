# CLI11 for a cross build. Debian's own CLI11 package config puts
# /usr/include on the include path, which would pull the build machine's
# Linux headers into a Windows build. CLI11 is headers only: they are copied
# from the package into the build folder, and the target carries that
# folder alone.
set(CLI11_HEADERS /usr/include/CLI CACHE PATH "The CLI11 headers to stage")
if(NOT EXISTS ${CLI11_HEADERS}/CLI.hpp)
  set(CLI11_FOUND FALSE)
  set(CLI11_NOT_FOUND_MESSAGE "no CLI.hpp in ${CLI11_HEADERS} (libcli11-dev)")
  return()
endif()
set(_cli11_staging ${CMAKE_BINARY_DIR}/cli11-staging/include)
file(COPY ${CLI11_HEADERS} DESTINATION ${_cli11_staging})
if(NOT TARGET CLI11::CLI11)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  set_target_properties(CLI11::CLI11 PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${_cli11_staging})
endif()
set(CLI11_FOUND TRUE)
