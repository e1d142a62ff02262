# Windows builds (cross-built with cmake/mingw-w64-x86_64.cmake): the
# programs' resources, and a flat layout to install: the programs at the top,
# the name files in names\, the licence. Included instead of Install.cmake
# and Package.cmake, whose files are the Linux desktop's.
set(THARVEL_MAKER "Mirrowgate")
enable_language(RC)

# The name files' icon for their file type, packed from the desktop's
# PNG icons of the same picture.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(THARVEL_NAME_FILE_ICON ${PROJECT_BINARY_DIR}/windows/name-file.ico)
set(name_file_pngs)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND name_file_pngs ${PROJECT_SOURCE_DIR}/data/icons/hicolor/${size}x${size}/mimetypes/text-x-tharvel-names.png)
endforeach()
add_custom_command(OUTPUT ${THARVEL_NAME_FILE_ICON}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/pngs-to-ico
    ${THARVEL_NAME_FILE_ICON} ${name_file_pngs}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/pngs-to-ico ${name_file_pngs} VERBATIM)
add_custom_target(name_file_icon DEPENDS ${THARVEL_NAME_FILE_ICON})
set(THARVEL_PROGRAM_ICON ${PROJECT_SOURCE_DIR}/ui/res/tharvel.ico)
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
  tharvel_windows_resources(tharvel-cli
    "Prints invented names from a file of example names")
  install(TARGETS tharvel-cli RUNTIME DESTINATION .)
endif()

if(TARGET tharvel)
  # A window program: no console opens with it.
  set_target_properties(tharvel PROPERTIES WIN32_EXECUTABLE ON)
  tharvel_windows_resources(tharvel "Generates random fantasy names")
endif()

file(GLOB THARVEL_NAME_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.gen)
install(FILES ${THARVEL_NAME_FILES} DESTINATION names)
install(FILES ${PROJECT_SOURCE_DIR}/data/names.txt DESTINATION .)

# The licence: the notice of the package's copyright file, as a plain text
# with Windows line ends.
file(STRINGS ${PROJECT_SOURCE_DIR}/data/debian/copyright copyright_lines)
set(licence "")
set(in_licence FALSE)
foreach(line IN LISTS copyright_lines)
  if(line MATCHES "^License: Tharvel$")
    set(in_licence TRUE)
  elseif(in_licence AND line MATCHES "^ (.*)$")
    set(text "${CMAKE_MATCH_1}")
    if(text STREQUAL ".")
      set(text "")
    endif()
    string(APPEND licence "${text}\r\n")
  elseif(in_licence)
    break()
  endif()
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/windows/LICENSE.txt "${licence}")
install(FILES ${PROJECT_BINARY_DIR}/windows/LICENSE.txt DESTINATION .)

# `make windows`: the portable zip and the installer, from the programs and
# the DLLs of the Qt for Windows they were built with (THARVEL_QT_WINDOWS,
# made by scripts/build-qt-windows).
set(THARVEL_QT_WINDOWS "" CACHE PATH "The Qt for Windows the programs are deployed with")
if(TARGET tharvel AND THARVEL_QT_WINDOWS)
  set(THARVEL_WINDOWS_PACKAGES ${PROJECT_BINARY_DIR}/packages)
  set(package_name Tharvel-${PROJECT_VERSION}-windows-x64)
  add_custom_target(windows_packages
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/package-windows ${PROJECT_BINARY_DIR}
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
      ${PROJECT_BINARY_DIR}/test-output)
  set_tests_properties(windows_desktop windows_installer PROPERTIES
    LABELS windows TIMEOUT 300 SKIP_RETURN_CODE 77)
endif()
