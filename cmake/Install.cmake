# What `cmake --install` puts where, so that Tharvel installs like any other
# desktop program. Included at the end of the top-level CMakeLists.txt, once
# every target exists. The programs' own rules sit beside them; tharvel-cli's
# is here because its folder has none.

# tharvel_install_gzipped(FILE DESTINATION): installs FILE compressed as
# FILE.gz, as Debian wants manual pages and changelogs, without a time stamp
# so that the bytes depend only on FILE. FILE may be a generated one.
find_program(THARVEL_GZIP gzip REQUIRED)
function(tharvel_install_gzipped file destination)
  get_filename_component(name ${file} NAME)
  set(gzipped ${PROJECT_BINARY_DIR}/gzipped/${name}.gz)
  add_custom_command(OUTPUT ${gzipped}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/gzipped
    COMMAND ${THARVEL_GZIP} -9 -n -c ${file} > ${gzipped}
    DEPENDS ${file} VERBATIM)
  add_custom_target(gzip_${name} ALL DEPENDS ${gzipped})
  install(FILES ${gzipped} DESTINATION ${destination})
endfunction()

if(TARGET tharvel-cli)
  install(TARGETS tharvel-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  tharvel_install_gzipped(${PROJECT_SOURCE_DIR}/data/tharvel-cli.1
    ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# The desktop's id for Tharvel: the desktop entry, the AppStream metadata and
# the MIME package are all named after it.
set(THARVEL_APP_ID org.example.Tharvel)
set(THARVEL_MAKER "Mirrowgate")
set(THARVEL_HOMEPAGE "https://www.example.org/tharvel")

# A menu entry, metadata and icons without the desktop program would start
# nothing, and a file type that opens in it would open in nothing.
if(TARGET tharvel)
  install(FILES ${PROJECT_SOURCE_DIR}/data/${THARVEL_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # Software centres list the program from this; the release is this
  # version. The screenshot's address is where the web site serves
  # docs/screenshot.png.
  configure_file(${PROJECT_SOURCE_DIR}/data/${THARVEL_APP_ID}.metainfo.xml.in
    ${PROJECT_BINARY_DIR}/${THARVEL_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${THARVEL_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # Declares *.gen files as name files, so that file managers open them here.
  install(FILES ${PROJECT_SOURCE_DIR}/data/${THARVEL_APP_ID}.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  # The hicolor theme's layout, with the program's icon in apps/ and the
  # name files' in mimetypes/: the SVG sources as scalable, and the PNGs
  # rendered from them at each size (ui/CMakeLists.txt).
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/icons/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  install(DIRECTORY ${THARVEL_ICON_THEME}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  tharvel_install_gzipped(${PROJECT_SOURCE_DIR}/data/tharvel.1
    ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# A list of names to start from, for users who have none yet, and the ready
# name files.
install(FILES ${PROJECT_SOURCE_DIR}/data/names.txt
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tharvel)
file(GLOB THARVEL_NAME_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.gen)
install(FILES ${THARVEL_NAME_FILES}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tharvel/names)

# CMAKE_INSTALL_DOCDIR would follow the project's name, "Tharvel"; packages
# keep their documents under the lower-case name.
if(EXISTS ${PROJECT_SOURCE_DIR}/README.md)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tharvel)
endif()
