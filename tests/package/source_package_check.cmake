# Checks what `make dsc` made in DSC (the source package, and its binary
# packages in DSC/build) against the packages of `make package` in
# PACKAGES, and fails unless:
#   - the same packages come out, each with the same files (but for the
#     changelog, which a package of a non-native source package calls
#     changelog.Debian.gz), the same bytes in every file that is no
#     program or library, the same modes, and the same relations and
#     fields but for the version, which has the Debian revision (CPack
#     names a package of debugging symbols .ddeb, of Package-Type ddeb,
#     where debhelper on Debian makes a .deb);
#   - lintian --pedantic finds nothing in the source package or its
#     binary packages but the remarks of the table below;
#   - the source package's own test (debian/tests/examples) passes
#     against its binary packages, unpacked into SCRATCH.
# VERSION is the upstream version; DPKG_DEB and LINTIAN the tools.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
set(built "${DSC}/build")
file(GLOB dscs "${DSC}/tharvel_${VERSION}-*.dsc")
list(LENGTH dscs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "in ${DSC}: not one .dsc but: ${dscs}")
endif()
string(REGEX MATCH "tharvel_([^_]+)\\.dsc$" _ "${dscs}")
set(debian_version "${CMAKE_MATCH_1}")

# The same packages, by name (the version aside).
foreach(where made dsc)
  if(where STREQUAL made)
    set(folder "${PACKAGES}")
    set(version "${VERSION}")
  else()
    set(folder "${built}")
    set(version "${debian_version}")
  endif()
  file(GLOB debs RELATIVE "${folder}" "${folder}/*.deb" "${folder}/*.ddeb")
  set(names_${where} "")
  foreach(deb IN LISTS debs)
    string(REPLACE "_${version}_" "_VERSION_" deb "${deb}")
    # (CPack calls a package of debugging symbols .ddeb, debhelper .deb.)
    string(REGEX REPLACE "\\.d?deb$" "" deb "${deb}")
    list(APPEND names_${where} "${deb}")
  endforeach()
  list(SORT names_${where})
endforeach()
if(NOT names_made STREQUAL names_dsc)
  message(FATAL_ERROR "make package made ${names_made}\nmake dsc made "
    "${names_dsc}")
endif()

# contents(DEB RESULT): DEB's entries as "mode path", sorted, the changelog
# under one name, and the debugging symbols' files and folders without their
# build ids (the builds' folders differ in name, which the debugging
# information of generated files keeps, and so the ids).
function(contents deb result)
  run("dpkg-deb -c" "${DPKG_DEB}" -c "${deb}")
  string(REGEX MATCHALL "[^\n]+" entries "${out}")
  set(listed "")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^([^ ]+) +[^ ]+ +[0-9]+ [^ ]+ [^ ]+ \\./" "\\1 "
      entry "${entry}")
    string(REGEX REPLACE "/changelog(\\.Debian)?\\.gz$" "/changelog.gz"
      entry "${entry}")
    string(REGEX REPLACE "/\\.build-id/[0-9a-f][0-9a-f]/[0-9a-f]+\\.debug$"
      "/.build-id/ID/ID.debug" entry "${entry}")
    string(REGEX REPLACE "/\\.build-id/[0-9a-f][0-9a-f]/$" "/.build-id/ID/"
      entry "${entry}")
    list(APPEND listed "${entry}")
  endforeach()
  list(SORT listed)
  if(NOT listed)
    message(FATAL_ERROR "${deb} holds nothing")
  endif()
  set(${result} "${listed}" PARENT_SCOPE)
endfunction()

set(differ "")
foreach(name IN LISTS names_made)
  string(REPLACE "_VERSION_" "_${VERSION}_" made_deb "${name}")
  string(REPLACE "_VERSION_" "_${debian_version}_" dsc_deb "${name}")
  file(GLOB made_deb "${PACKAGES}/${made_deb}.*deb")
  set(dsc_deb "${built}/${dsc_deb}.deb")
  contents("${made_deb}" made_files)
  contents("${dsc_deb}" dsc_files)
  if(NOT made_files STREQUAL dsc_files)
    string(APPEND differ "${name}: files\n  ${made_files}\nand\n  ${dsc_files}\n")
    continue()
  endif()
  foreach(field Package Architecture Multi-Arch Section Priority Depends
      Recommends Suggests Static-Built-Using Auto-Built-Package Homepage
      Description)
    run("dpkg-deb -f" "${DPKG_DEB}" -f "${made_deb}" ${field})
    string(REPLACE "(= ${VERSION})" "(= VERSION)" made_value "${out}")
    run("dpkg-deb -f" "${DPKG_DEB}" -f "${dsc_deb}" ${field})
    string(REPLACE "(= ${debian_version})" "(= VERSION)" dsc_value "${out}")
    if(NOT made_value STREQUAL dsc_value)
      string(APPEND differ "${name}: ${field}: '${made_value}' and "
        "'${dsc_value}'\n")
    endif()
  endforeach()
  # Every file's bytes but the programs', libraries' and debugging
  # symbols' (stripped by other tools, so their build ids and debug links
  # differ) and the changelog's.
  foreach(which made dsc)
    file(MAKE_DIRECTORY "${SCRATCH}/${which}/${name}")
    run("dpkg-deb -x" "${DPKG_DEB}" -x "${${which}_deb}"
      "${SCRATCH}/${which}/${name}")
  endforeach()
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE
    "${SCRATCH}/made/${name}" "${SCRATCH}/made/${name}/*")
  foreach(file IN LISTS files)
    set(path "${SCRATCH}/made/${name}/${file}")
    if(IS_SYMLINK "${path}" OR file MATCHES "/changelog\\.gz$|^usr/lib/debug/")
      continue()
    endif()
    file(READ "${path}" magic LIMIT 8 HEX)
    if(magic MATCHES "^7f454c46" OR magic STREQUAL "213c617263683e0a")
      continue()
    endif()
    file(SHA256 "${path}" a)
    file(SHA256 "${SCRATCH}/dsc/${name}/${file}" b)
    if(NOT a STREQUAL b)
      string(APPEND differ "${name}: ${file} differs\n")
    endif()
  endforeach()
endforeach()
if(differ)
  message(FATAL_ERROR "make package and make dsc give other packages:\n"
    "${differ}")
endif()

# The symbols file lists what the library exports (dpkg-gensymbols warns
# of any other).
file(READ "${built}/build.log" log)
if(log MATCHES "dpkg-gensymbols: warning[^\n]*")
  message(FATAL_ERROR "${CMAKE_MATCH_0}: bring "
    "packaging/debian/libtharvel2.symbols up to date")
endif()

# lintian on the source package and on what was built from it. The
# remarks that may stay, each with why:
set(accepted
  # Built with _FORTIFY_SOURCE, the programs call no checked libc function:
  # the compiler proved every call safe (as for make package).
  hardening-no-fortify-functions
  # (And a warning, see below: the lintian of Debian 12 predates the
  # Static-Built-Using field.)
  # The project has no public repository yet to name.
  upstream-metadata-missing-repository
  # The examples come with the sources, for building against the library;
  # the package's own test builds them.
  package-does-not-install-examples)
file(GLOB changes "${built}/*.changes")
execute_process(COMMAND "${LINTIAN}" --pedantic --display-info
    --tag-display-limit 0 ${dscs} ${changes}
  OUTPUT_VARIABLE report ERROR_VARIABLE errors RESULT_VARIABLE result)
message(STATUS "lintian --pedantic:\n${report}")
string(REGEX MATCHALL "(^|\n)[EWIPX]: [^\n]*" remarks "${report}")
foreach(remark IN LISTS remarks)
  string(STRIP "${remark}" remark)
  if(NOT remark MATCHES "^([EWIPX]): [^:]+: ([^ ]+)")
    message(FATAL_ERROR "lintian: ${remark}\n${report}")
  endif()
  set(kind "${CMAKE_MATCH_1}")
  set(tag "${CMAKE_MATCH_2}")
  if(remark MATCHES "^W: tharvel-cli(-dbgsym)?: unknown-field Static-Built-Using$")
    continue()
  endif()
  if(NOT kind MATCHES "^[IP]$" OR NOT tag IN_LIST accepted)
    message(FATAL_ERROR "lintian: ${remark}\n${report}")
  endif()
endforeach()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lintian exited ${result}:\n${report}${errors}")
endif()

# The source package's test, against its packages unpacked.
set(root "${SCRATCH}/root")
file(GLOB debs "${built}/*.deb")
foreach(deb IN LISTS debs)
  run("dpkg-deb -x" "${DPKG_DEB}" -x "${deb}" "${root}")
endforeach()
run("dpkg-source -x" dpkg-source --extract "${dscs}" "${SCRATCH}/source")
file(MAKE_DIRECTORY "${SCRATCH}/test")
execute_process(COMMAND env "THARVEL_TEST_ROOT=${root}"
    "AUTOPKGTEST_TMP=${SCRATCH}/test" debian/tests/examples
  WORKING_DIRECTORY "${SCRATCH}/source"
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "debian/tests/examples exited ${result}:\n${out}${err}")
endif()
message(STATUS "${out}")
