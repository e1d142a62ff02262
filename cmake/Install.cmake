# What `cmake --install` puts where, so that Tharvel installs like any other
# desktop program. Included at the end of the top-level CMakeLists.txt, once
# every target exists. The programs' own rules sit beside them; tharvel-cli's
# is here because its folder has none.
#
# Every rule names the component, and so the Debian package, it belongs to
# (cmake/Package.cmake says what each holds):
#   tharvel         the desktop program, its entry, icons, MIME type, metainfo
#   tharvel-cli     the command-line program and its manual page
#   tharvel-data    the name files both programs come with
#   libtharvel2     the shared engine library
#   libtharvel-dev  its headers, CMake package, pkg-config file, static library
# Each component also gets its copyright file and changelog, in Package.cmake.

# tharvel_install_gzipped(FILE DESTINATION COMPONENT): installs FILE
# compressed as FILE.gz, as Debian wants manual pages and changelogs, without
# a time stamp so that the bytes depend only on FILE. FILE may be a generated
# one; the same FILE may go to several places.
find_program(THARVEL_GZIP gzip REQUIRED)
function(tharvel_install_gzipped file destination component)
  get_filename_component(name ${file} NAME)
  set(gzipped ${PROJECT_BINARY_DIR}/gzipped/${name}.gz)
  if(NOT TARGET gzip_${name})
    add_custom_command(OUTPUT ${gzipped}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/gzipped
      COMMAND ${THARVEL_GZIP} -9 -n -c ${file} > ${gzipped}
      DEPENDS ${file} VERBATIM)
    add_custom_target(gzip_${name} ALL DEPENDS ${gzipped})
  endif()
  install(FILES ${gzipped} DESTINATION ${destination} COMPONENT ${component})
endfunction()

if(TARGET tharvel-cli)
  install(TARGETS tharvel-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    COMPONENT tharvel-cli)
  tharvel_install_gzipped(${PROJECT_SOURCE_DIR}/data/tharvel-cli.1
    ${CMAKE_INSTALL_MANDIR}/man1 tharvel-cli)
endif()

# A menu entry, metadata and icons without the desktop program would start
# nothing, and a file type that opens in it would open in nothing. The
# desktop entry, the metadata and the MIME package are named after the
# desktop's id for Tharvel, THARVEL_APP_ID.
if(TARGET tharvel)
  install(FILES ${PROJECT_SOURCE_DIR}/data/tharvel.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
    RENAME ${THARVEL_APP_ID}.desktop COMPONENT tharvel)

  # Software centres list the program from this: every release of NEWS, and
  # the screenshot at the size docs/screenshot.png really has (a PNG's width
  # and height are the big-endian words at bytes 16 and 20).
  set(screenshot ${PROJECT_SOURCE_DIR}/docs/screenshot.png)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${screenshot})
  file(READ ${screenshot} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 width)
  string(SUBSTRING "${header}" 8 8 height)
  math(EXPR THARVEL_SCREENSHOT_WIDTH "0x${width}")
  math(EXPR THARVEL_SCREENSHOT_HEIGHT "0x${height}")
  set(THARVEL_METAINFO_RELEASES "")
  foreach(version IN LISTS THARVEL_NEWS_VERSIONS)
    string(APPEND THARVEL_METAINFO_RELEASES
      "    <release version=\"${version}\" date=\"${THARVEL_NEWS_DATE_${version}}\"/>\n")
  endforeach()
  string(STRIP "${THARVEL_METAINFO_RELEASES}" THARVEL_METAINFO_RELEASES)
  string(PREPEND THARVEL_METAINFO_RELEASES "    ")
  configure_file(${PROJECT_SOURCE_DIR}/data/tharvel.metainfo.xml.in
    ${PROJECT_BINARY_DIR}/${THARVEL_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${THARVEL_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT tharvel)

  # Declares *.gen files as name files, so that file managers open them here.
  install(FILES ${PROJECT_SOURCE_DIR}/data/tharvel.mime.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
    RENAME ${THARVEL_APP_ID}.xml COMPONENT tharvel)
  # The hicolor theme's layout, with the program's icon in apps/ and the
  # name files' in mimetypes/: the SVG sources as scalable, and the PNGs
  # rendered from them at each size (ui/CMakeLists.txt).
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/icons/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT tharvel)
  install(DIRECTORY ${THARVEL_ICON_THEME}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT tharvel)
  tharvel_install_gzipped(${PROJECT_SOURCE_DIR}/data/tharvel.1
    ${CMAKE_INSTALL_MANDIR}/man1 tharvel)
  # For users: what the program is, the name files, the keys, where its
  # setting lives. The README.md beside the sources is the developers'.
  # Compressed, as Debian's tools compress a document over 4 KB.
  tharvel_install_gzipped(${PROJECT_SOURCE_DIR}/docs/user/README
    ${CMAKE_INSTALL_DATAROOTDIR}/doc/tharvel tharvel)
  install(FILES ${PROJECT_SOURCE_DIR}/data/debian/tharvel/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME tharvel COMPONENT tharvel)
endif()

# A list of names to start from, for users who have none yet, and the ready
# name files.
install(FILES ${PROJECT_SOURCE_DIR}/data/names.txt
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tharvel COMPONENT tharvel-data)
file(GLOB THARVEL_NAME_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.gen)
install(FILES ${THARVEL_NAME_FILES} ${PROJECT_SOURCE_DIR}/data/name-sets.ini
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tharvel/names COMPONENT tharvel-data)
# The block list the name sets are measured against, for --exclude.
install(FILES ${PROJECT_SOURCE_DIR}/data/offensive-words.txt
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tharvel COMPONENT tharvel-data)
# lintian takes names.txt for documentation, by its name.
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/tharvel-data/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME tharvel-data COMPONENT tharvel-data)
