# THARVEL_EXPECTED_FILES: every file an install puts in place, relative to
# its prefix, for the install and package tests to compare with what landed.
set(THARVEL_EXPECTED_FILES
  ${CMAKE_INSTALL_BINDIR}/tharvel-cli
  ${CMAKE_INSTALL_MANDIR}/man1/tharvel-cli.1.gz
  ${CMAKE_INSTALL_DATADIR}/tharvel/names.txt
  ${CMAKE_INSTALL_DATAROOTDIR}/doc/tharvel/README.md
  ${CMAKE_INSTALL_DATAROOTDIR}/doc/tharvel/copyright
  ${CMAKE_INSTALL_DATAROOTDIR}/doc/tharvel/changelog.gz)
# The engine library, its headers and its packages for CMake and pkg-config.
string(TOLOWER "${CMAKE_BUILD_TYPE}" config)
if(NOT config)
  set(config noconfig)
endif()
file(GLOB headers RELATIVE ${PROJECT_SOURCE_DIR}/engine/include
  ${PROJECT_SOURCE_DIR}/engine/include/tharvel/*.h)
foreach(header IN LISTS headers)
  list(APPEND THARVEL_EXPECTED_FILES ${CMAKE_INSTALL_INCLUDEDIR}/${header})
endforeach()
list(APPEND THARVEL_EXPECTED_FILES
  ${CMAKE_INSTALL_LIBDIR}/libtharvel.so.${PROJECT_VERSION}
  ${CMAKE_INSTALL_LIBDIR}/libtharvel.so.${PROJECT_VERSION_MAJOR}
  ${CMAKE_INSTALL_LIBDIR}/libtharvel.so
  ${CMAKE_INSTALL_LIBDIR}/libtharvel.a
  ${CMAKE_INSTALL_LIBDIR}/cmake/Tharvel/TharvelConfig.cmake
  ${CMAKE_INSTALL_LIBDIR}/cmake/Tharvel/TharvelConfigVersion.cmake
  ${CMAKE_INSTALL_LIBDIR}/cmake/Tharvel/TharvelTargets.cmake
  ${CMAKE_INSTALL_LIBDIR}/cmake/Tharvel/TharvelTargets-${config}.cmake
  ${CMAKE_INSTALL_LIBDIR}/pkgconfig/tharvel.pc)
foreach(name coastal-kingdom desert-towns dwarves elves
    orveni-female orveni-male)
  list(APPEND THARVEL_EXPECTED_FILES
    ${CMAKE_INSTALL_DATADIR}/tharvel/names/${name}.gen)
endforeach()
if(TARGET tharvel)
  list(APPEND THARVEL_EXPECTED_FILES
    ${CMAKE_INSTALL_BINDIR}/tharvel
    ${CMAKE_INSTALL_MANDIR}/man1/tharvel.1.gz
    ${CMAKE_INSTALL_DATADIR}/applications/org.example.Tharvel.desktop
    ${CMAKE_INSTALL_DATADIR}/metainfo/org.example.Tharvel.metainfo.xml
    ${CMAKE_INSTALL_DATADIR}/mime/packages/org.example.Tharvel.xml)
  set(theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  foreach(size 16 24 32 48 64 128 256)
    list(APPEND THARVEL_EXPECTED_FILES
      ${theme}/${size}x${size}/apps/tharvel.png
      ${theme}/${size}x${size}/mimetypes/text-x-tharvel-names.png)
  endforeach()
  list(APPEND THARVEL_EXPECTED_FILES
    ${theme}/scalable/apps/tharvel.svg
    ${theme}/scalable/mimetypes/text-x-tharvel-names.svg)
endif()
list(SORT THARVEL_EXPECTED_FILES)
