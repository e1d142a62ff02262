# What `cmake --install` puts where, so that Tharvel installs like any other
# desktop program. Included at the end of the top-level CMakeLists.txt, once
# every target exists. The programs' own rules sit beside them; tharvel-cli's
# is here because its folder has none.

if(TARGET tharvel-cli)
  install(TARGETS tharvel-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/data/tharvel-cli.1
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# A menu entry and icons without the desktop program would start nothing.
if(TARGET tharvel)
  install(FILES ${PROJECT_SOURCE_DIR}/data/tharvel.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # The folder holds the hicolor theme's layout, <N>x<N>/apps/tharvel.png.
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/ui/res/icons/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
    FILES_MATCHING PATTERN "*.png")
endif()

# A list of names to start from, for users who have none yet.
install(FILES ${PROJECT_SOURCE_DIR}/data/names.txt
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tharvel)

# CMAKE_INSTALL_DOCDIR would follow the project's name, "Tharvel"; packages
# keep their documents under the lower-case name.
if(EXISTS ${PROJECT_SOURCE_DIR}/README.md)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tharvel)
endif()
