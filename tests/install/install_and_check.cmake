# Installs BUILD_DIR into a fresh PREFIX and fails unless each of EXPECTED
# (comma-separated, relative to PREFIX) is there, nothing went outside
# PREFIX, the installed command-line program runs on the installed sample,
# and the installed desktop entry is valid and points at what was installed.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${log}")
endif()

string(REPLACE "," ";" expected "${EXPECTED}")
set(missing "")
foreach(path IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${path}" OR IS_DIRECTORY "${PREFIX}/${path}")
    string(APPEND missing "\n  ${path}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed:${missing}\ninstall log:\n${log}")
endif()

# An absolute DESTINATION would ignore --prefix and write into the system.
file(STRINGS "${BUILD_DIR}/install_manifest.txt" installed)
foreach(path IN LISTS installed)
  string(FIND "${path}" "${PREFIX}/" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "installed outside the prefix: ${path}")
  endif()
endforeach()

# The program must run from where it landed, on the sample installed for
# users, and make the names asked for.
set(cli "${PREFIX}/${BINDIR}/tharvel-cli")
set(sample "${PREFIX}/${DATADIR}/tharvel/names.txt")
execute_process(COMMAND "${cli}" --count 5 --seed 1 "${sample}"
  OUTPUT_VARIABLE names ERROR_VARIABLE errors RESULT_VARIABLE result)
string(REGEX MATCHALL "[^\n]+" lines "${names}")
list(LENGTH lines count)
if(NOT result EQUAL 0 OR NOT count EQUAL 5)
  message(FATAL_ERROR "installed tharvel-cli on the installed sample exited "
    "${result} with ${count} names instead of 5:\n${names}${errors}")
endif()

if(NOT GUI)
  return()  # built without the desktop program, so without its entry
endif()
set(desktop "${PREFIX}/${DATADIR}/applications/tharvel.desktop")

# The entry starts a program of that name in the prefix's bin folder and
# shows an icon that was installed under that name.
file(STRINGS "${desktop}" exec REGEX "^Exec=")
file(STRINGS "${desktop}" icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec}")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")
if(NOT EXISTS "${PREFIX}/${BINDIR}/${exec}")
  message(FATAL_ERROR "${desktop} runs '${exec}', not installed in ${BINDIR}")
endif()
file(GLOB icons "${PREFIX}/${DATADIR}/icons/hicolor/*/apps/${icon}.png")
if(NOT icons)
  message(FATAL_ERROR "${desktop} shows icon '${icon}', not installed")
endif()

find_program(validate desktop-file-validate)
if(NOT validate)
  message(STATUS "desktop-file-validate not found, so the desktop entry's "
    "syntax is not checked; scripts/install-deps installs it")
  return()
endif()
execute_process(COMMAND "${validate}" "${desktop}"
  OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE result)
# Its hints pass, yet one such as "no registered main category" means the
# program would hide in a catch-all menu, so any remark fails.
if(NOT result EQUAL 0 OR report)
  message(FATAL_ERROR "desktop-file-validate on ${desktop} exited "
    "${result}:\n${report}")
endif()
