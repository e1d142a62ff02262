# `make package`: one Debian package per install component, built by CPack
# from what `cmake --install` puts in place, with a -dbgsym package of
# debugging symbols beside each one that holds programs or libraries.
# Included after Install.cmake and after every folder's install rules.
#
#   package         holds                                  Depends besides
#                                                          its libraries'
#   tharvel         desktop program, entry, icons, MIME    tharvel-data
#                   type, metainfo, manual page
#   tharvel-cli     command-line program, manual page      - (Recommends
#                   (no Qt)                                tharvel-data)
#   tharvel-data    the name files; Architecture: all      -
#   libtharvel2     libtharvel.so.2, the C interface       -
#   libtharvel-dev  tharvel.h, export.h, tharvel.hpp,      libtharvel2
#                   CMake package, tharvel.pc,
#                   libtharvel.a
#
# The programs link the engine statically, so they depend on no library
# package of ours, and a new soname needs no new programs. libtharvel2
# shares no file with libtharvel1 (another soname, another doc folder), so
# the two may stay installed side by side, and neither conflicts with nor
# replaces the other; libtharvel-dev keeps its name and simply ships other
# headers in 2.0.0, so an upgrade of it needs no relation either.
# An install rule joins a package by its COMPONENT name, and a package
# exists once some rule installs into it.

set(THARVEL_PACKAGES tharvel tharvel-cli tharvel-data libtharvel2
  libtharvel-dev)
# A library's package is named after its soname, libtharvel.so.2.
if(NOT libtharvel${PROJECT_VERSION_MAJOR} IN_LIST THARVEL_PACKAGES)
  message(FATAL_ERROR "the soname is libtharvel.so.${PROJECT_VERSION_MAJOR}: "
    "its package, and the install rules' component, is "
    "libtharvel${PROJECT_VERSION_MAJOR}")
endif()
get_cmake_property(THARVEL_COMPONENTS COMPONENTS)
set(strays ${THARVEL_COMPONENTS})
list(REMOVE_ITEM strays ${THARVEL_PACKAGES})
if(strays)
  message(FATAL_ERROR "install rules for components that are no package: "
    "${strays}. Give each install() a COMPONENT of: ${THARVEL_PACKAGES}")
endif()

# The documents every Debian package carries: its copyright file, which
# names every licence of what the packages hold, and the changelog, made
# from NEWS.
configure_file(${PROJECT_SOURCE_DIR}/data/debian/copyright.in
  ${PROJECT_BINARY_DIR}/debian/copyright @ONLY)
set(changelog "")
foreach(version IN LISTS THARVEL_NEWS_VERSIONS)
  tharvel_rfc2822_date(${THARVEL_NEWS_DATE_${version}} date)
  string(APPEND changelog "tharvel (${version}) unstable; urgency=medium\n\n"
    "${THARVEL_NEWS_TEXT_${version}}\n\n -- ${THARVEL_MAINTAINER}  ${date}\n\n")
endforeach()
string(STRIP "${changelog}" changelog)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/debian/changelog
  CONTENT "${changelog}\n" @ONLY)
# (Off where Debian's own tools install them, as for the source package.)
option(THARVEL_PACKAGE_DOCS
  "Install each package's copyright file and changelog" ON)
foreach(component IN LISTS THARVEL_COMPONENTS)
  if(NOT THARVEL_PACKAGE_DOCS)
    break()
  endif()
  set(docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${component})
  install(FILES ${PROJECT_BINARY_DIR}/debian/copyright
    DESTINATION ${docdir} COMPONENT ${component})
  tharvel_install_gzipped(${PROJECT_BINARY_DIR}/debian/changelog ${docdir}
    ${component})
endforeach()

# tharvel_shared_libraries(TARGET OUT): the shared libraries built here that
# TARGET links, directly or through the static libraries it links.
function(tharvel_shared_libraries target out)
  set(seen "")
  set(pending ${target})
  set(found "")
  list(LENGTH pending left)
  while(left GREATER 0)
    list(POP_FRONT pending current)
    list(LENGTH pending left)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(imported ${current} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(type ${current} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
      list(APPEND found ${current})
      continue()
    endif()
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(links ${current} ${property})
      if(NOT links)
        continue()
      endif()
      foreach(link IN LISTS links)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        list(APPEND pending ${link})
      endforeach()
    endforeach()
    list(LENGTH pending left)
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING IGNORE)
set(CPACK_COMPONENTS_ALL ${THARVEL_COMPONENTS})
set(CPACK_PACKAGE_NAME tharvel)
set(CPACK_PACKAGE_VENDOR "${THARVEL_MAKER}")
set(CPACK_PACKAGE_CONTACT "${THARVEL_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${THARVEL_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE tharvel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${THARVEL_MAINTAINER}")
# Not "games": that section is for games, whose programs live in /usr/games;
# this is a tool for the people who run them.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# Dependencies come from the libraries the programs link, and from the
# components each one needs, at this very version.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
# The programs and the library are split into stripped files and their
# debugging symbols, which go to a -dbgsym package (by build id under
# /usr/lib/debug), so CPack must be handed them unstripped.
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
# SOURCE_DATE_EPOCH, for file times in the packages, is read when CPack
# runs: see cmake/PackageTime.cmake.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageTime.cmake)
set(CPACK_THARVEL_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_THARVEL_RELEASE_EPOCH ${THARVEL_RELEASE_EPOCH})
# Then each package is finished as Debian's tools would, and built again by
# dpkg-deb: see cmake/PackageFinish.cmake.
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageFinish.cmake)
set(CPACK_THARVEL_CHANGELOG ${PROJECT_BINARY_DIR}/debian/changelog)

# Each package's name is its component's (CPack would prefix "tharvel-"),
# and its description's first line is its synopsis.
foreach(component IN LISTS THARVEL_PACKAGES)
  string(TOUPPER ${component} upper)
  set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${component})
endforeach()

set(about_tharvel "Tharvel invents pronounceable fantasy names for game masters in the
style of a list of example names: each new name recombines the
examples' syllables by position, so a list of elven names gives elven
names.")

# The programs link the engine statically (tharvel_for_programs): linking
# the shared library would tie their packages to libtharvel2 at exactly
# this version, which the C interface exists to avoid.
foreach(program tharvel tharvel-cli)
  if(NOT TARGET ${program})
    continue()
  endif()
  tharvel_shared_libraries(${program} libraries)
  if(libraries)
    message(FATAL_ERROR "${program} links the shared ${libraries}: link "
      "tharvel_for_programs, so that its package depends on no library "
      "package of ours")
  endif()
endforeach()

set(CPACK_DEBIAN_THARVEL_DESCRIPTION "fantasy name generator for game masters
${about_tharvel}

This package holds the desktop program: load a plain-text name file,
choose the longest name in syllables, and each press of a button shows
a new name. Files ending in .gen open in it.")
# The desktop program opens a name file of tharvel-data at start; any
# version of them serves, so an upgrade of either package alone removes
# neither.
set(CPACK_DEBIAN_THARVEL_PACKAGE_DEPENDS "tharvel-data (>= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_THARVEL_PACKAGE_SUGGESTS tharvel-cli)
# Qt's own dialogs and buttons in the language the windows speak; its
# own catalogues are compiled in.
set(CPACK_DEBIAN_THARVEL_PACKAGE_RECOMMENDS qt6-translations-l10n)

set(CPACK_DEBIAN_THARVEL-CLI_DESCRIPTION
  "fantasy name generator for game masters, for scripts
${about_tharvel}

This package holds tharvel-cli, which prints names in batches: the same
seed gives the same names on every machine, and it can keep to names
that never repeat, never copy an example or avoid a block list. It needs
no desktop.")
# tharvel-cli reads only the files it is given: the name files are welcome
# but not needed.
set(CPACK_DEBIAN_THARVEL-CLI_PACKAGE_RECOMMENDS
  "tharvel-data (>= ${PROJECT_VERSION})")
# CLI11's headers are compiled into it: the version they came from, for
# Debian to rebuild tharvel-cli when CLI11 changes.
find_program(THARVEL_DPKG_QUERY dpkg-query)
if(THARVEL_DPKG_QUERY)
  execute_process(COMMAND ${THARVEL_DPKG_QUERY} -W
      "-f=\${source:Package} (= \${source:Version})" libcli11-dev
    OUTPUT_VARIABLE cli11_source ERROR_QUIET RESULT_VARIABLE result)
  if(result EQUAL 0 AND cli11_source MATCHES "^[a-z0-9.+-]+ \\(= [^)]+\\)$")
    # (Its debugging symbols come from the same code, so they say it too.)
    list(APPEND CPACK_THARVEL_FIELDS
      "tharvel-cli=Static-Built-Using: ${cli11_source}"
      "tharvel-cli-dbgsym=Static-Built-Using: ${cli11_source}")
  endif()
endif()

set(CPACK_DEBIAN_THARVEL-DATA_DESCRIPTION
  "fantasy name generator for game masters - name files
${about_tharvel}

This package holds the name sets both programs come with, listed with
their sources and licences in a manifest: fantasy peoples and places
invented for Tharvel, free for any use, and given, family and place names
of twenty real-world cultures (MIT), which are examples of a style: the
programs hand out only new names made from them.")
set(CPACK_DEBIAN_THARVEL-DATA_PACKAGE_ARCHITECTURE all)
# Fields CPack cannot write, added by PackageFinish.cmake: the library and
# its development files may be installed for several architectures at
# once (the -dev files differ between them only in the multiarch folder),
# and the name files serve programs of any architecture.
# Only where the libraries are in the multiarch folder (lib/<triplet>), as
# for /usr; a build for /usr/local puts them in lib/.
list(APPEND CPACK_THARVEL_FIELDS "tharvel-data=Multi-Arch: foreign")
if(CMAKE_LIBRARY_ARCHITECTURE AND
    CMAKE_INSTALL_LIBDIR STREQUAL "lib/${CMAKE_LIBRARY_ARCHITECTURE}")
  list(APPEND CPACK_THARVEL_FIELDS "libtharvel2=Multi-Arch: same"
    "libtharvel-dev=Multi-Arch: same")
endif()

set(CPACK_DEBIAN_LIBTHARVEL2_DESCRIPTION
  "fantasy name generator for game masters - shared library
${about_tharvel}

This package holds the name engine behind both programs, through its C
interface, for other programs to make names the same way.")
set(CPACK_DEBIAN_LIBTHARVEL2_PACKAGE_SECTION libs)
# A shlibs file, so that programs built against the library depend on
# libtharvel2 of at least the version they were built with: a function
# added later under the same soname is then there (CPack has no
# per-package switch for it; it applies only where a library is).
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# The loader's cache is refreshed by libc's trigger, so PackageFinish.cmake
# drops the scripts that CPack writes to run ldconfig.
# The symbols file, the source package's, lets a program that uses no
# function added since accept an older 2.x.
# (CPack names a control file after its file.)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/libtharvel2.symbols
  ${PROJECT_BINARY_DIR}/debian/libtharvel2/symbols COPYONLY)
set(CPACK_DEBIAN_LIBTHARVEL2_PACKAGE_CONTROL_EXTRA
  ${PROJECT_SOURCE_DIR}/data/debian/libtharvel2/triggers
  ${PROJECT_BINARY_DIR}/debian/libtharvel2/symbols)

set(CPACK_DEBIAN_LIBTHARVEL-DEV_DESCRIPTION
  "fantasy name generator for game masters - development files
${about_tharvel}

This package holds what building against the engine needs: the C
header, a header-only C++17 wrapper over it, the CMake package
(find_package(Tharvel)), the pkg-config file and the static library.")
set(CPACK_DEBIAN_LIBTHARVEL-DEV_PACKAGE_SECTION libdevel)
if(libtharvel2 IN_LIST THARVEL_COMPONENTS)
  set(CPACK_COMPONENT_LIBTHARVEL-DEV_DEPENDS libtharvel2)
endif()

# The MIME, desktop-entry and icon caches are refreshed by the triggers of
# the packages that own them, so the packages need no maintainer scripts.
include(CPack)
