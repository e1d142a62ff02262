# `make package`: a Debian package of what `cmake --install` puts in place,
# built by CPack. Included after Install.cmake, whose names it uses.

# The documents a Debian package carries beside the README: its copyright
# notice and its changelog.
set(THARVEL_MAINTAINER "${THARVEL_MAKER} <tharvel@example.org>")
# GNU date, where there is one; elsewhere (BSD and macOS date take other
# options) the same text is worked out here.
execute_process(COMMAND date -u -R -d ${THARVEL_RELEASE_DATE}
  OUTPUT_VARIABLE THARVEL_RELEASE_DATE_RFC2822
  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE date_failed
  ERROR_QUIET)
if(date_failed)
  string(REGEX MATCH "^([0-9]+)-0?([0-9]+)-0?([0-9]+)$" ymd
    ${THARVEL_RELEASE_DATE})
  set(y ${CMAKE_MATCH_1})
  set(m ${CMAKE_MATCH_2})
  set(d ${CMAKE_MATCH_3})
  # Sakamoto's day of the week, 0 = Sunday.
  math(EXPR month_index "${m} - 1")
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  list(GET offsets ${month_index} t)
  if(m LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${t} + ${d}) % 7")
  set(days Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET days ${weekday} day_name)
  list(GET months ${month_index} month_name)
  if(d LESS 10)
    set(d 0${d})
  endif()
  set(THARVEL_RELEASE_DATE_RFC2822
    "${day_name}, ${d} ${month_name} ${CMAKE_MATCH_1} 00:00:00 +0000")
endif()
configure_file(${PROJECT_SOURCE_DIR}/data/debian/changelog.in
  ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
tharvel_install_gzipped(${PROJECT_BINARY_DIR}/debian/changelog
  ${CMAKE_INSTALL_DATAROOTDIR}/doc/tharvel)
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tharvel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tharvel)
set(CPACK_PACKAGE_VENDOR "${THARVEL_MAKER}")
set(CPACK_PACKAGE_CONTACT "${THARVEL_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${THARVEL_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The Debian tools want stripped programs; the debugging symbols stay in the
# build tree.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": that section is for games, whose programs live in /usr/games;
# this is a tool for the people who run them.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${THARVEL_MAINTAINER}")
# Dependencies come from the libraries the programs link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The first line is the synopsis; the rest, indented by CPack, the long
# description.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "fantasy name generator for game masters")
set(CPACK_PACKAGE_DESCRIPTION
  "Tharvel invents pronounceable fantasy names in the style of a list of
example names: load a plain-text name file, choose the longest name in
syllables, and each press of a button shows a new name made by recombining
the examples' syllables by position.

The package holds the desktop program, the command-line companion
tharvel-cli for batches and scripts, and ready name files for elves,
dwarves, a coastal kingdom, desert towns and the given names of one people
for women and for men. Files ending in .gen open in Tharvel.")
# The MIME, desktop-entry and icon caches are refreshed by the triggers of
# the packages that own them, so the package needs no maintainer scripts.
include(CPack)
