# THARVEL_EXPECTED_FILES_<component>: every file an install puts in place for
# that component (and so its Debian package), relative to the prefix;
# THARVEL_EXPECTED_COMPONENTS: the components this build installs; and
# THARVEL_EXPECTED_FILES: all of them, for the install and package tests to
# compare with what landed. Library files are to be listed under
# THARVEL_EXPECTED_LIBDIR: the build's CMAKE_INSTALL_LIBDIR unless the includer
# sets it (as the package test does for `make package`, configured for /usr,
# whose libraries go to the multiarch folder).
# THARVEL_EXPECTED_CONFIG is the lower-case build type, as in the name of
# an exported CMake targets file (TharvelTargets-<config>.cmake).
if(NOT DEFINED THARVEL_EXPECTED_LIBDIR)
  set(THARVEL_EXPECTED_LIBDIR ${CMAKE_INSTALL_LIBDIR})
endif()
if(NOT DEFINED THARVEL_EXPECTED_CONFIG)
  string(TOLOWER "${CMAKE_BUILD_TYPE}" THARVEL_EXPECTED_CONFIG)
endif()
function(tharvel_package_docs component)
  set(THARVEL_EXPECTED_FILES_${component} ${THARVEL_EXPECTED_FILES_${component}}
    ${CMAKE_INSTALL_DATAROOTDIR}/doc/${component}/copyright
    ${CMAKE_INSTALL_DATAROOTDIR}/doc/${component}/changelog.gz PARENT_SCOPE)
endfunction()

set(THARVEL_EXPECTED_COMPONENTS tharvel-cli tharvel-data)
set(THARVEL_EXPECTED_FILES_tharvel-cli
  ${CMAKE_INSTALL_BINDIR}/tharvel-cli
  ${CMAKE_INSTALL_MANDIR}/man1/tharvel-cli.1.gz)
set(THARVEL_EXPECTED_FILES_tharvel-data
  ${CMAKE_INSTALL_DATADIR}/tharvel/names.txt
  ${CMAKE_INSTALL_DATADIR}/tharvel/offensive-words.txt
  ${CMAKE_INSTALL_DATADIR}/tharvel/names/name-sets.ini
  ${CMAKE_INSTALL_DATADIR}/lintian/overrides/tharvel-data)
# Every name set of the sources, each listed in name-sets.ini (which the
# name files test checks).
file(GLOB shipped_name_sets RELATIVE ${CMAKE_CURRENT_LIST_DIR}/../../data
  ${CMAKE_CURRENT_LIST_DIR}/../../data/*.gen)
foreach(file IN LISTS shipped_name_sets)
  list(APPEND THARVEL_EXPECTED_FILES_tharvel-data
    ${CMAKE_INSTALL_DATADIR}/tharvel/names/${file})
endforeach()
# The engine library: the runtime, and what a program built against it
# needs (headers, the link, the static library, CMake and pkg-config files).
# The runtime is named after the soname, libtharvel.so.2.
list(APPEND THARVEL_EXPECTED_COMPONENTS libtharvel2 libtharvel-dev)
set(THARVEL_EXPECTED_FILES_libtharvel2
  ${THARVEL_EXPECTED_LIBDIR}/libtharvel.so.${PROJECT_VERSION}
  ${THARVEL_EXPECTED_LIBDIR}/libtharvel.so.${PROJECT_VERSION_MAJOR})
# The installed headers: tharvel.h, export.h and the C++ wrapper tharvel.hpp;
# the C++ engine's headers (engine/internal/) are not installed.
set(headers tharvel/tharvel.h tharvel/export.h tharvel/tharvel.hpp)
set(THARVEL_EXPECTED_FILES_libtharvel-dev
  ${THARVEL_EXPECTED_LIBDIR}/libtharvel.so
  ${THARVEL_EXPECTED_LIBDIR}/libtharvel.a
  ${THARVEL_EXPECTED_LIBDIR}/cmake/Tharvel/TharvelConfig.cmake
  ${THARVEL_EXPECTED_LIBDIR}/cmake/Tharvel/TharvelConfigVersion.cmake
  ${THARVEL_EXPECTED_LIBDIR}/cmake/Tharvel/TharvelTargets.cmake
  ${THARVEL_EXPECTED_LIBDIR}/cmake/Tharvel/TharvelTargets-${THARVEL_EXPECTED_CONFIG}.cmake
  ${THARVEL_EXPECTED_LIBDIR}/pkgconfig/tharvel.pc)
foreach(header IN LISTS headers)
  list(APPEND THARVEL_EXPECTED_FILES_libtharvel-dev
    ${CMAKE_INSTALL_INCLUDEDIR}/${header})
endforeach()
if(TARGET tharvel)
  list(APPEND THARVEL_EXPECTED_COMPONENTS tharvel)
  set(THARVEL_EXPECTED_FILES_tharvel
    ${CMAKE_INSTALL_BINDIR}/tharvel
    ${CMAKE_INSTALL_MANDIR}/man1/tharvel.1.gz
    ${CMAKE_INSTALL_DATAROOTDIR}/doc/tharvel/README.gz
    ${CMAKE_INSTALL_DATADIR}/lintian/overrides/tharvel
    ${CMAKE_INSTALL_DATADIR}/applications/${THARVEL_APP_ID}.desktop
    ${CMAKE_INSTALL_DATADIR}/metainfo/${THARVEL_APP_ID}.metainfo.xml
    ${CMAKE_INSTALL_DATADIR}/mime/packages/${THARVEL_APP_ID}.xml)
  set(theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  foreach(size 16 24 32 48 64 128 256)
    list(APPEND THARVEL_EXPECTED_FILES_tharvel
      ${theme}/${size}x${size}/apps/tharvel.png
      ${theme}/${size}x${size}/mimetypes/text-x-tharvel-names.png)
  endforeach()
  list(APPEND THARVEL_EXPECTED_FILES_tharvel
    ${theme}/scalable/apps/tharvel.svg
    ${theme}/scalable/mimetypes/text-x-tharvel-names.svg)
endif()

set(THARVEL_EXPECTED_FILES "")
foreach(component IN LISTS THARVEL_EXPECTED_COMPONENTS)
  tharvel_package_docs(${component})
  list(SORT THARVEL_EXPECTED_FILES_${component})
  list(APPEND THARVEL_EXPECTED_FILES ${THARVEL_EXPECTED_FILES_${component}})
endforeach()
list(SORT THARVEL_EXPECTED_FILES)
