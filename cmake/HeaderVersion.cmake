# Fails unless the version macros of the C interface's header are the
# project's version: programs compare THARVEL_VERSION_NUMBER with
# tharvel_version_number() to tell the header they were built with from the
# library they load.
set(header ${PROJECT_SOURCE_DIR}/engine/include/tharvel/tharvel.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
file(READ ${header} text)
foreach(row MAJOR=${PROJECT_VERSION_MAJOR} MINOR=${PROJECT_VERSION_MINOR}
    PATCH=${PROJECT_VERSION_PATCH} STRING="${PROJECT_VERSION}")
  string(REGEX MATCH "^([A-Z]+)=(.*)$" _ "${row}")
  set(macro THARVEL_VERSION_${CMAKE_MATCH_1})
  set(want "${CMAKE_MATCH_2}")
  if(NOT text MATCHES "\n#define ${macro} ([^\n]*)\n")
    message(FATAL_ERROR "${header} defines no ${macro}")
  endif()
  string(STRIP "${CMAKE_MATCH_1}" got)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "${header}: ${macro} is ${got}, but the project's "
      "version is ${PROJECT_VERSION}: change one of them")
  endif()
endforeach()
