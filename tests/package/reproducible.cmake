# Builds the packages three times at once, as `make package` builds them,
# each time as another builder would, and fails unless all give the same
# packages, byte for byte; then checks those packages with
# build_and_check.cmake against the flags Debian builds with (given the same
# variables as that script, and CHECK_SCRIPT, its path). The builds differ in
#   first:  a git checkout, umask 022, files at the time of the checkout;
#   second: a tree exported by `git archive`, umask 002, another path, every
#           file a day old;
#   third:  another exported tree, umask 077, files of now, and another
#           library of ours "installed": a libtharvel.so.1 and headers where
#           the compiler, linker, loader, pkg-config and CMake look first.
# Beside them `make dsc` builds the source package in the first copy, and
# source_package_check.cmake checks that it gives the same packages.
# None is given SOURCE_DATE_EPOCH: each finds the commit's time itself. The
# sources are those of SOURCE_DIR's last commit with the changes to its
# files not yet committed, committed anew with the last commit's time.
# MAKE runs the builds, JOBS jobs each; WORK holds them.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)

find_program(GIT git REQUIRED)
find_program(CC NAMES cc gcc REQUIRED)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
unset(ENV{SOURCE_DATE_EPOCH})
run("git log" "${GIT}" -C "${SOURCE_DIR}" log -1 --format=%ct HEAD)
string(STRIP "${out}" epoch)
run("git stash create" "${GIT}" -C "${SOURCE_DIR}" stash create)
string(STRIP "${out}" stash)
if(stash)
  # The stash's commit carries the time of now; this one the last commit's.
  set(ENV{GIT_AUTHOR_DATE} "@${epoch} +0000")
  set(ENV{GIT_COMMITTER_DATE} "@${epoch} +0000")
  run("git commit-tree" "${GIT}" -C "${SOURCE_DIR}" -c user.name=test
    -c user.email=test@invalid commit-tree -p HEAD -m test "${stash}^{tree}")
  string(STRIP "${out}" tree)
else()
  run("git rev-parse" "${GIT}" -C "${SOURCE_DIR}" rev-parse HEAD)
  string(STRIP "${out}" tree)
endif()
run("git rev-parse --git-common-dir" "${GIT}" -C "${SOURCE_DIR}" rev-parse
  --path-format=absolute --git-common-dir)
string(STRIP "${out}" objects)
set(objects "${objects}/objects")

set(copies "${WORK}/a/tharvel" "${WORK}/second-build/src/tharvel-${epoch}"
  "${WORK}/third/t")
set(masks 022 002 077)
list(GET copies 0 first)
list(GET copies 1 second)
list(GET copies 2 third)
# The first, a checkout that borrows the sources' objects.
file(MAKE_DIRECTORY "${first}")
run("git init" "${GIT}" -C "${first}" init -q)
file(WRITE "${first}/.git/objects/info/alternates" "${objects}\n")
run("git checkout" "${GIT}" -C "${first}" -c advice.detachedHead=false
  checkout -q "${tree}")
foreach(copy "${second}" "${third}")
  file(MAKE_DIRECTORY "${copy}")
  run("git archive" sh -c "\"$0\" -C \"$1\" archive \"$2\" | tar -x -C \"$3\""
    "${GIT}" "${SOURCE_DIR}" "${tree}" "${copy}")
endforeach()
file(GLOB_RECURSE files "${second}/*")
math(EXPR day_before "${epoch} - 86400")
run("touch" touch -h -d "@${day_before}" ${files})
file(GLOB_RECURSE files "${third}/*")
file(TOUCH_NOCREATE ${files})

# Another version of the library, as a builder may have installed it.
set(host "${WORK}/host")
file(MAKE_DIRECTORY "${host}/lib/pkgconfig" "${host}/include/tharvel"
  "${host}/lib/cmake/Tharvel")
file(WRITE "${host}/stray.c" "int tharvel_stray(void) { return 1; }\n")
run("cc" "${CC}" -shared -fPIC -Wl,-soname,libtharvel.so.1
  -o "${host}/lib/libtharvel.so.1" "${host}/stray.c")
file(CREATE_LINK libtharvel.so.1 "${host}/lib/libtharvel.so" SYMBOLIC)
foreach(header tharvel.h tharvel.hpp export.h)
  file(WRITE "${host}/include/tharvel/${header}"
    "#error the build took another tharvel/${header}\n")
endforeach()
file(WRITE "${host}/lib/pkgconfig/tharvel.pc" "prefix=${host}\n"
  "Name: tharvel\nDescription: stray\nVersion: 1.2.0\n"
  "Libs: -L${host}/lib -ltharvel\nCflags: -I${host}/include\n")
file(WRITE "${host}/lib/cmake/Tharvel/TharvelConfig.cmake"
  "message(FATAL_ERROR \"the build took another Tharvel package\")\n")
set(host_env "CPATH=${host}/include" "LIBRARY_PATH=${host}/lib"
  "LD_LIBRARY_PATH=${host}/lib" "PKG_CONFIG_PATH=${host}/lib/pkgconfig"
  "CMAKE_PREFIX_PATH=${host}")

# What is missing is installed once, before the builds run at once.
run("install-deps" "${first}/scripts/install-deps" build debian)
set(builds "")
foreach(copy mask IN ZIP_LISTS copies masks)
  set(env "")
  if(copy STREQUAL third)
    set(env ${host_env})
  endif()
  list(APPEND builds COMMAND env ${env} sh -c
    # (No semicolons: they would split the CMake list.)
    "umask \"$3\" && \"$0\" -C \"$1\" --no-print-directory package JOBS=\"$2\" >\"$1/make.log\" 2>&1 || {\n tail -n 40 \"$1/make.log\"\n exit 1\n }"
    "${MAKE}" "${copy}" "${JOBS}" "${mask}")
endforeach()
# And, beside them, the source package from the first copy, built in a
# clean copy of it, without its tests, which this build has run (and as
# `make package` builds: without them).
list(APPEND builds COMMAND env DEB_BUILD_OPTIONS=nocheck sh -c
  "\"$0\" -C \"$1\" --no-print-directory dsc JOBS=\"$2\" >\"$1/dsc.log\" 2>&1 || {\n tail -n 40 \"$1/dsc.log\"\n exit 1\n }"
  "${MAKE}" "${first}" "${JOBS}")
execute_process(${builds} RESULTS_VARIABLE results
  OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT results STREQUAL "0;0;0;0")
  message(FATAL_ERROR "make package exited ${results}:\n${out}${err}")
endif()

set(made "${first}/build-package/packages")
file(GLOB packages RELATIVE "${made}" "${made}/*.deb" "${made}/*.ddeb")
list(SORT packages)
set(differ "")
foreach(other "${second}" "${third}")
  set(other_made "${other}/build-package/packages")
  file(GLOB again RELATIVE "${other_made}" "${other_made}/*.deb"
    "${other_made}/*.ddeb")
  list(SORT again)
  if(NOT packages OR NOT packages STREQUAL again)
    message(FATAL_ERROR "the builds made different packages:\n  ${packages}\n"
      "  ${again}")
  endif()
  foreach(package IN LISTS packages)
    file(SHA256 "${made}/${package}" sum)
    file(SHA256 "${other_made}/${package}" sum_again)
    message(STATUS "${sum}  ${package}")
    if(sum STREQUAL sum_again)
      continue()
    endif()
    # Which of its files differ, to start looking from.
    foreach(copy "${first}" "${other}")
      file(REMOVE_RECURSE "${copy}/unpacked/${package}")
      run("dpkg-deb -R" dpkg-deb -R "${copy}/build-package/packages/${package}"
        "${copy}/unpacked/${package}")
    endforeach()
    file(GLOB_RECURSE files RELATIVE "${first}/unpacked/${package}"
      "${first}/unpacked/${package}/*")
    set(changed "")
    foreach(file IN LISTS files)
      file(SHA256 "${first}/unpacked/${package}/${file}" a)
      if(EXISTS "${other}/unpacked/${package}/${file}")
        file(SHA256 "${other}/unpacked/${package}/${file}" b)
      else()
        set(b "")
      endif()
      if(NOT a STREQUAL b)
        list(APPEND changed "${file}")
      endif()
    endforeach()
    string(APPEND differ "${package} from ${other}: ${sum} and ${sum_again}; "
      "differing files: ${changed}\n")
  endforeach()
endforeach()
if(differ)
  message(FATAL_ERROR "builds of one commit differ:\n${differ}")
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
# The source package gives the same packages.
execute_process(COMMAND "${CMAKE_COMMAND}" -DDSC=${first}/build-dsc
  -DPACKAGES=${made} -DSCRATCH=${WORK}/source-check -DVERSION=${VERSION}
  -DDPKG_DEB=${DPKG_DEB} -DLINTIAN=${LINTIAN}
  -P "${CMAKE_CURRENT_LIST_DIR}/source_package_check.cmake"
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "${out}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the source package of make dsc:\n${err}")
endif()
# Passed: the builds are of no further use (a failed run keeps them).
file(REMOVE_RECURSE "${WORK}")
