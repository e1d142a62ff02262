# Builds the packages twice, as `make package` builds them, from the same
# sources laid out in two folders of different paths (as the
# reproducible-builds project varies the build path), with other file
# times and under another umask, at once; fails unless
# both give the same packages, byte for byte, and then checks those packages
# with build_and_check.cmake against the flags Debian builds with (given the same variables as that script, and CHECK_SCRIPT, its
# path). The sources are those of SOURCE_DIR's last commit with the changes
# to its files not yet committed; the time in the packages is that commit's.
# MAKE runs the builds, JOBS jobs each; WORK holds them.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)

find_program(GIT git REQUIRED)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
run("git stash create" "${GIT}" -C "${SOURCE_DIR}" stash create)
string(STRIP "${out}" tree)
if(NOT tree)
  set(tree HEAD)
endif()
run("git log" "${GIT}" -C "${SOURCE_DIR}" log -1 --format=%ct HEAD)
string(STRIP "${out}" epoch)
set(ENV{SOURCE_DATE_EPOCH} "${epoch}")

set(copies "${WORK}/a/tharvel" "${WORK}/second-build/src/tharvel-${epoch}")
set(builds "")
foreach(copy IN LISTS copies)
  file(MAKE_DIRECTORY "${copy}")
  run("git archive" sh -c "\"$0\" -C \"$1\" archive \"$2\" | tar -x -C \"$3\""
    "${GIT}" "${SOURCE_DIR}" "${tree}" "${copy}")
  # The builds run under two umasks, as two builders' may differ.
  if(copy STREQUAL "${WORK}/a/tharvel")
    set(mask 022)
  else()
    set(mask 002)
  endif()
  list(APPEND builds COMMAND sh -c
    # (No semicolons: they would split the CMake list.)
    "umask \"$3\" && \"$0\" -C \"$1\" --no-print-directory package JOBS=\"$2\" >\"$1/make.log\" 2>&1 || {\n tail -n 40 \"$1/make.log\"\n exit 1\n }"
    "${MAKE}" "${copy}" "${JOBS}" "${mask}")
endforeach()
# The second copy's files carry another time than the commit's, as files
# checked out or edited do, so that a build that reads file times shows.
list(GET copies 1 second)
file(GLOB_RECURSE files "${second}/*")
file(TOUCH_NOCREATE ${files})

# What is missing is installed once, before the two builds run at once.
list(GET copies 0 first)
run("make deps" "${MAKE}" -C "${first}" --no-print-directory deps)
execute_process(${builds} RESULTS_VARIABLE results
  OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT results STREQUAL "0;0")
  message(FATAL_ERROR "make package exited ${results}:\n${out}${err}")
endif()

set(made "${first}/build-package/packages")
file(GLOB packages RELATIVE "${made}" "${made}/*.deb" "${made}/*.ddeb")
file(GLOB again RELATIVE "${second}/build-package/packages"
  "${second}/build-package/packages/*.deb"
  "${second}/build-package/packages/*.ddeb")
list(SORT packages)
list(SORT again)
if(NOT packages OR NOT packages STREQUAL again)
  message(FATAL_ERROR "the builds made different packages:\n  ${packages}\n"
    "  ${again}")
endif()
set(differ "")
foreach(package IN LISTS packages)
  file(SHA256 "${made}/${package}" sum)
  file(SHA256 "${second}/build-package/packages/${package}" sum_again)
  message(STATUS "${sum}  ${package}")
  if(NOT sum STREQUAL sum_again)
    # Which of its files differ, to start looking from.
    foreach(copy IN LISTS copies)
      run("dpkg-deb -R" dpkg-deb -R "${copy}/build-package/packages/${package}"
        "${copy}/unpacked/${package}")
    endforeach()
    file(GLOB_RECURSE files RELATIVE "${first}/unpacked/${package}"
      "${first}/unpacked/${package}/*")
    set(changed "")
    foreach(file IN LISTS files)
      file(SHA256 "${first}/unpacked/${package}/${file}" a)
      if(EXISTS "${second}/unpacked/${package}/${file}")
        file(SHA256 "${second}/unpacked/${package}/${file}" b)
      else()
        set(b "")
      endif()
      if(NOT a STREQUAL b)
        list(APPEND changed "${file}")
      endif()
    endforeach()
    string(APPEND differ "${package}: ${sum} and ${sum_again}; "
      "differing files: ${changed}\n")
  endif()
endforeach()
if(differ)
  message(FATAL_ERROR "two builds of one commit differ:\n${differ}")
endif()

# The check is given what this script was given for it.
set(check_args "")
string(REPLACE "," ";" components "${COMPONENTS}")
foreach(name DPKG_DEB LINTIAN VERSION BINDIR LIBDIR DATADIR MAINTAINER HOMEPAGE
    COMPONENTS)
  list(APPEND check_args "-D${name}=${${name}}")
endforeach()
foreach(component IN LISTS components)
  list(APPEND check_args "-DEXPECTED_${component}=${EXPECTED_${component}}")
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" ${check_args}
  -DPACKAGES=${made} -DSCRATCH=${WORK}/check -DDEBIAN_FLAGS=ON
  -P "${CHECK_SCRIPT}"
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "${out}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the packages of make package:\n${err}")
endif()
# Passed: the two builds are of no further use (a failed run keeps them).
file(REMOVE_RECURSE "${WORK}")
