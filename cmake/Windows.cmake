# Windows builds (cross-built with cmake/mingw-w64-x86_64.cmake): the
# programs' resources, and a flat layout to install: the programs at the top,
# the name files in names\, the licences and the manual. Included instead of
# Install.cmake and Package.cmake, whose files are the Linux desktop's.
#
# What users get are the components of THARVEL_WINDOWS_COMPONENTS: the
# library's DLL, headers and CMake files (components libtharvel2 and
# libtharvel-dev) are for developers and stay out of the packages.
set(THARVEL_MAKER "Mirrowgate")
set(THARVEL_WINDOWS_COMPONENTS tharvel tharvel-cli tharvel-data tharvel-docs)
enable_language(RC)

# The program's icon and the name files' icon for their file type, packed
# from PNGs rendered from the desktop's SVG icons of the same pictures.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
include(${PROJECT_SOURCE_DIR}/cmake/Art.cmake)
set(THARVEL_NAME_FILE_ICON ${PROJECT_BINARY_DIR}/windows/name-file.ico)
set(THARVEL_PROGRAM_ICON ${PROJECT_BINARY_DIR}/windows/tharvel.ico)
set(scalable ${PROJECT_SOURCE_DIR}/data/icons/hicolor/scalable)
foreach(icon program name-file)
  if(icon STREQUAL program)
    set(svg ${scalable}/apps/tharvel.svg)
    set(ico ${THARVEL_PROGRAM_ICON})
  else()
    set(svg ${scalable}/mimetypes/text-x-tharvel-names.svg)
    set(ico ${THARVEL_NAME_FILE_ICON})
  endif()
  set(pngs "")
  foreach(size 16 24 32 48 64 128 256)
    set(png ${PROJECT_BINARY_DIR}/windows/icons/${icon}-${size}.png)
    tharvel_render_svg(${svg} ${png} ${size} ${size})
    list(APPEND pngs ${png})
  endforeach()
  add_custom_command(OUTPUT ${ico}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/pngs-to-ico
      ${ico} ${pngs}
    DEPENDS ${PROJECT_SOURCE_DIR}/scripts/pngs-to-ico ${pngs} VERBATIM)
endforeach()
add_custom_target(name_file_icon
  DEPENDS ${THARVEL_NAME_FILE_ICON} ${THARVEL_PROGRAM_ICON})
set(THARVEL_MANIFEST ${PROJECT_SOURCE_DIR}/data/windows/tharvel.manifest)

# tharvel_windows_resources(TARGET DESCRIPTION): icons and version
# information for TARGET's .exe, from the project's version.
function(tharvel_windows_resources target description)
  set(THARVEL_RC_NAME ${target})
  set(THARVEL_RC_DESCRIPTION "${description}")
  set(rc ${PROJECT_BINARY_DIR}/windows/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/tharvel.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES
    OBJECT_DEPENDS "${THARVEL_NAME_FILE_ICON};${THARVEL_PROGRAM_ICON};${THARVEL_MANIFEST}")
  target_sources(${target} PRIVATE ${rc})
  add_dependencies(${target} name_file_icon)
endfunction()

if(TARGET tharvel-cli)
  # Linked whole, so that it needs nothing but KERNEL32 and msvcrt and runs
  # from any folder.
  target_link_options(tharvel-cli PRIVATE -static)
  tharvel_windows_resources(tharvel-cli "Tharvel command line")
  install(TARGETS tharvel-cli RUNTIME DESTINATION . COMPONENT tharvel-cli)
endif()

if(TARGET tharvel)
  # A window program: no console opens with it.
  set_target_properties(tharvel PROPERTIES WIN32_EXECUTABLE ON)
  # Windows shows the description as the program's name (Task Manager, the
  # "Open with" list).
  tharvel_windows_resources(tharvel "Tharvel")
endif()

file(GLOB THARVEL_NAME_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.gen)
install(FILES ${THARVEL_NAME_FILES} ${PROJECT_SOURCE_DIR}/data/name-sets.ini
  DESTINATION names COMPONENT tharvel-data)
install(FILES ${PROJECT_SOURCE_DIR}/data/names.txt
  ${PROJECT_SOURCE_DIR}/data/offensive-words.txt DESTINATION .
  COMPONENT tharvel-data)

# tharvel_windows_text(SOURCE OUTPUT): a copy of SOURCE with Windows line
# ends, the form Notepad and every Windows editor show as lines.
function(tharvel_windows_text source output)
  file(READ ${source} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${output} "${text}")
endfunction()

# The command-line program's manual as text, since Windows has no man: the
# manual page set by groff for a plain 80-column screen, ragged right and
# unhyphenated (words stay whole for searching), without the terminal's
# bold and underline. Made at configure time: the page is short.
find_program(THARVEL_GROFF groff REQUIRED)
file(READ ${PROJECT_SOURCE_DIR}/data/tharvel-cli.1 page)
string(REGEX REPLACE "(\n\\.TH[^\n]*\n)" "\\1.ad l\n.nh\n" page "\n${page}")
file(WRITE ${PROJECT_BINARY_DIR}/windows/tharvel-cli.1 "${page}")
execute_process(
  COMMAND ${THARVEL_GROFF} -man -Tutf8 -P-cbou -rLL=78n
    ${PROJECT_BINARY_DIR}/windows/tharvel-cli.1
  OUTPUT_VARIABLE manual COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/data/tharvel-cli.1)
string(REGEX REPLACE "\n\n\n+" "\n\n" manual "${manual}")
string(REGEX REPLACE "^\n+" "" manual "${manual}")
file(WRITE ${PROJECT_BINARY_DIR}/windows/tharvel-cli.unix.txt "${manual}")
tharvel_windows_text(${PROJECT_BINARY_DIR}/windows/tharvel-cli.unix.txt
  ${PROJECT_BINARY_DIR}/windows/tharvel-cli.txt)
install(FILES ${PROJECT_BINARY_DIR}/windows/tharvel-cli.txt DESTINATION .
  COMPONENT tharvel-docs)

# The licences, as plain texts with Windows line ends: the program's (MIT)
# the name files of our own (CC0-1.0) and those of real-world names (MIT).
foreach(licence LICENSE LICENSES/CC0-1.0.txt LICENSES/faker-names.txt)
  file(READ ${PROJECT_SOURCE_DIR}/${licence} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  string(APPEND THARVEL_WINDOWS_LICENCE "${text}\r\n")
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/windows/LICENSE.txt "${THARVEL_WINDOWS_LICENCE}")
install(FILES ${PROJECT_BINARY_DIR}/windows/LICENSE.txt DESTINATION .
  COMPONENT tharvel-docs)

# `make windows`: the portable zip and the installer, from the programs and
# the DLLs of the Qt for Windows they were built with (THARVEL_QT_WINDOWS,
# made by scripts/build-qt-windows).
set(THARVEL_QT_WINDOWS "" CACHE PATH "The Qt for Windows the programs are deployed with")
if(TARGET tharvel AND THARVEL_QT_WINDOWS)
  set(THARVEL_WINDOWS_PACKAGES ${PROJECT_BINARY_DIR}/packages)
  set(package_name Tharvel-${PROJECT_VERSION}-windows-x64)
  add_custom_target(windows_packages
    COMMAND ${CMAKE_COMMAND} -E env "THARVEL_MAINTAINER=${THARVEL_MAINTAINER}"
      "THARVEL_HOMEPAGE=${THARVEL_HOMEPAGE}"
      ${PROJECT_SOURCE_DIR}/scripts/package-windows ${PROJECT_BINARY_DIR}
      ${THARVEL_QT_WINDOWS} ${PROJECT_VERSION} ${THARVEL_WINDOWS_PACKAGES}
    DEPENDS tharvel tharvel-cli USES_TERMINAL VERBATIM)

  # Run by `make test-windows`, under wine64 on their own Xvfb, once the
  # packages are made.
  enable_testing()
  add_test(NAME windows_desktop
    COMMAND ${PROJECT_SOURCE_DIR}/tests/windows/desktop-test
      ${PROJECT_BINARY_DIR}/packaging/${package_name} ${PROJECT_BINARY_DIR}/test-output)
  add_test(NAME windows_installer
    COMMAND ${PROJECT_SOURCE_DIR}/tests/windows/installer-test
      ${THARVEL_WINDOWS_PACKAGES}/${package_name}-setup.exe
      ${THARVEL_WINDOWS_PACKAGES}/${package_name}.zip
      ${PROJECT_SOURCE_DIR}/data/windows/package-files.txt
      ${PROJECT_BINARY_DIR}/test-output)
  set_tests_properties(windows_desktop windows_installer PROPERTIES
    LABELS windows TIMEOUT 300 SKIP_RETURN_CODE 77)
  add_test(NAME windows_package_files
    COMMAND ${PROJECT_SOURCE_DIR}/tests/windows/package-files
      ${THARVEL_WINDOWS_PACKAGES} ${package_name}.zip
      ${PROJECT_SOURCE_DIR}/data/windows/package-files.txt)
  # A second build from a copy of the sources elsewhere: a few minutes.
  add_test(NAME windows_reproducible
    COMMAND ${PROJECT_SOURCE_DIR}/tests/windows/reproducible
      ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${THARVEL_QT_WINDOWS}
      ${PROJECT_BINARY_DIR}/test-output/reproducible)
  set_tests_properties(windows_package_files PROPERTIES LABELS windows)
  set_tests_properties(windows_reproducible PROPERTIES LABELS windows TIMEOUT 1200)
endif()
