# Builds the Debian package with CPACK into SCRATCH and fails unless it is
# named tharvel_VERSION_<arch>.deb, holds exactly the files of EXPECTED
# (comma-separated, relative to /usr) with no maintainer scripts, unpacks into
# a scratch root whose tharvel-cli runs on the package's own name files, and,
# where LINTIAN is given, passes lintian without errors.
file(REMOVE_RECURSE "${SCRATCH}")
function(run what)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} exited ${result}:\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run("cpack" "${CPACK}" --config "${CPACK_CONFIG}" -B "${SCRATCH}/out")
run("dpkg --print-architecture" dpkg --print-architecture)
string(STRIP "${out}" arch)
set(deb "${SCRATCH}/out/tharvel_${VERSION}_${arch}.deb")
if(NOT EXISTS "${deb}")
  file(GLOB made "${SCRATCH}/out/*.deb")
  message(FATAL_ERROR "no ${deb}; cpack made: ${made}")
endif()

# The control fields a user and apt see.
foreach(row "Package=tharvel" "Version=${VERSION}" "Architecture=${arch}"
    "Section=utils" "Maintainer=Mirrowgate <tharvel@example.org>")
  string(REGEX MATCH "^([^=]+)=(.*)$" _ "${row}")
  run("dpkg-deb -f" "${DPKG_DEB}" -f "${deb}" "${CMAKE_MATCH_1}")
  string(STRIP "${out}" value)
  if(NOT value STREQUAL CMAKE_MATCH_2)
    message(FATAL_ERROR "${deb}: ${CMAKE_MATCH_1} is '${value}', "
      "not '${CMAKE_MATCH_2}'")
  endif()
endforeach()
# Dependencies found from the linked libraries, Qt's among them.
run("dpkg-deb -f" "${DPKG_DEB}" -f "${deb}" Depends)
if(NOT out MATCHES "libc6 \\(>= " OR NOT out MATCHES "libqt6widgets6")
  message(FATAL_ERROR "${deb} depends on: ${out}")
endif()

# The caches of MIME types, menus and icons are refreshed by their owners'
# triggers; a maintainer script here would only duplicate them.
run("dpkg-deb -e" "${DPKG_DEB}" -e "${deb}" "${SCRATCH}/control")
file(GLOB control RELATIVE "${SCRATCH}/control" "${SCRATCH}/control/*")
list(SORT control)
if(NOT control STREQUAL "control;md5sums")
  message(FATAL_ERROR "${deb} has the control files: ${control}")
endif()

# Exactly the files an install puts in place, under /usr.
run("dpkg-deb -c" "${DPKG_DEB}" -c "${deb}")
string(REGEX MATCHALL "[^\n]+" entries "${out}")
set(listed "")
foreach(entry IN LISTS entries)
  if(entry MATCHES "^-[^ ]* +[^ ]+ +[0-9]+ [^ ]+ [^ ]+ \\./usr/(.*)$")
    list(APPEND listed "${CMAKE_MATCH_1}")
  elseif(NOT entry MATCHES "^d")
    message(FATAL_ERROR "${deb} holds something not a file or folder under "
      "/usr: ${entry}")
  endif()
endforeach()
list(SORT listed)
string(REPLACE "," ";" expected "${EXPECTED}")
if(NOT listed STREQUAL expected)
  set(missing "${expected}")
  list(REMOVE_ITEM missing ${listed})
  set(unexpected "${listed}")
  list(REMOVE_ITEM unexpected ${expected})
  message(FATAL_ERROR "${deb}\nlacks: ${missing}\nholds besides: "
    "${unexpected}")
endif()

# Unpacked, the files are those of the checksums, and the program runs
# from there on the name files beside it.
set(root "${SCRATCH}/root")
run("dpkg-deb -x" "${DPKG_DEB}" -x "${deb}" "${root}")
run("md5sum -c" md5sum --check --quiet "${SCRATCH}/control/md5sums"
  WORKING_DIRECTORY "${root}")
file(GLOB name_files "${root}/usr/${DATADIR}/tharvel/names/*.gen")
foreach(name_file IN LISTS name_files)
  run("the package's tharvel-cli on ${name_file}"
    "${root}/usr/${BINDIR}/tharvel-cli" --count 3 --seed 7
    --max-syllables 3 "${name_file}")
  string(REGEX MATCHALL "[^\n]+" names "${out}")
  list(LENGTH names count)
  if(NOT count EQUAL 3)
    message(FATAL_ERROR "tharvel-cli on ${name_file} printed:\n${out}")
  endif()
endforeach()

if(NOT LINTIAN)
  message(STATUS "lintian not found, so the package is not checked by it; "
    "scripts/install-deps installs it")
  return()
endif()
# Its remarks below errors are listed in the test's output, not failed on.
execute_process(COMMAND "${LINTIAN}" --no-tag-display-limit
  --display-info "${deb}"
  OUTPUT_VARIABLE report ERROR_VARIABLE errors RESULT_VARIABLE result)
message(STATUS "lintian:\n${report}")
if(report MATCHES "(^|\n)E: ")
  message(FATAL_ERROR "lintian finds errors in ${deb}:\n${report}")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lintian exited ${result}:\n${report}${errors}")
endif()
