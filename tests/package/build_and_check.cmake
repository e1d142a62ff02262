# Builds the Debian packages with CPACK into SCRATCH, or takes those already
# in PACKAGES, and fails unless (MAINTAINER and HOMEPAGE being the build's
# settings):
#   - there is one package <name>_VERSION_<arch>.deb per component of
#     COMPONENTS (comma-separated), and a <name>-dbgsym .ddeb beside each
#     one that holds a program;
#   - each has the control fields a user and apt see, Depends of its own
#     (tharvel-cli's naming no Qt library, and neither program a library
#     package of ours), no Conflicts, Breaks, Replaces or Provides, the
#     shlibs file of the soname, the Installed-Size dpkg counts,
#     no maintainer scripts, and exactly the files of EXPECTED_<component>
#     (comma-separated, relative to /usr), whose checksums hold;
#   - each -dbgsym package holds the debugging symbols of its program under
#     its build id, and the program itself none;
#   - tharvel-cli, unpacked with tharvel-data, runs on the name files;
#   - lintian --pedantic finds no error and no warning, and no remark but
#     those of the table below (none where DEBIAN_FLAGS says the packages
#     were built with Debian's flags, as `make package` builds them).
cmake_minimum_required(VERSION 3.25)
if(NOT PACKAGES)
  file(REMOVE_RECURSE "${SCRATCH}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)
# Fields are read by name, so a missing one reads as empty.
macro(read_field deb name var)
  run("dpkg-deb -f" "${DPKG_DEB}" -f "${deb}" "${name}")
  string(STRIP "${out}" ${var})
endmacro()

if(NOT PACKAGES)
  run("cpack" "${CPACK}" --config "${CPACK_CONFIG}" -B "${SCRATCH}/out")
  set(PACKAGES "${SCRATCH}/out")
endif()
run("dpkg --print-architecture" dpkg --print-architecture)
string(STRIP "${out}" arch)
string(REPLACE "," ";" components "${COMPONENTS}")

# What each package is: its section, its architecture, and what its Depends
# must name. The data package depends on nothing.
foreach(row "tharvel=utils" "tharvel-cli=utils" "tharvel-data=utils"
    "libtharvel2=libs" "libtharvel-dev=libdevel")
  string(REGEX MATCH "^([^=]+)=(.*)$" _ "${row}")
  set(section_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  set(arch_${CMAKE_MATCH_1} ${arch})
endforeach()
set(arch_tharvel-data all)
set(needs_tharvel "tharvel-data (>= ${VERSION})" "libc6 (>= " libqt6widgets6)
set(needs_tharvel-cli "libc6 (>= ")
set(needs_libtharvel2 "libc6 (>= ")
set(needs_libtharvel-dev "libtharvel2 (= ${VERSION})")

# The packages made are exactly those expected.
set(want "")
foreach(component IN LISTS components)
  if(component STREQUAL "tharvel-data")
    list(APPEND want "${component}_${VERSION}_all.deb")
  else()
    list(APPEND want "${component}_${VERSION}_${arch}.deb")
  endif()
  # tharvel-data holds no program, so no debugging symbols.
  if(component MATCHES "^(tharvel|tharvel-cli|libtharvel2)$")
    list(APPEND want "${component}-dbgsym_${VERSION}_${arch}.ddeb")
  endif()
endforeach()
list(SORT want)
file(GLOB made RELATIVE "${PACKAGES}" "${PACKAGES}/*.deb" "${PACKAGES}/*.ddeb")
list(SORT made)
if(NOT made STREQUAL want)
  message(FATAL_ERROR "in ${PACKAGES}:\n  ${made}\nexpected:\n  ${want}")
endif()

# deb_files(DEB CONTROL_DIR RESULT): the paths of DEB's files and links,
# relative to /usr; and, in RESULT_size, the Installed-Size dpkg-gencontrol would count: each file
# in whole KiB, 1 for any other entry, folders included, and the same for the
# control area (its folder and each file in it).
function(deb_files deb control_dir result)
  run("dpkg-deb -c" "${DPKG_DEB}" -c "${deb}")
  string(REGEX MATCHALL "[^\n]+" entries "${out}")
  set(listed "")
  set(size 1)  # the control area's folder
  file(GLOB members "${control_dir}/*")
  foreach(member IN LISTS members)
    file(SIZE "${member}" bytes)
    math(EXPR size "${size} + (${bytes} + 1023) / 1024")
  endforeach()
  foreach(entry IN LISTS entries)
    if(NOT entry MATCHES "^([-dl])[^ ]* +[^ ]+ +([0-9]+) [^ ]+ [^ ]+ \\./(.*)$")
      message(FATAL_ERROR "${deb}: an entry neither file, link nor folder: "
        "${entry}")
    endif()
    set(kind ${CMAKE_MATCH_1})
    set(bytes ${CMAKE_MATCH_2})
    string(REGEX REPLACE " -> .*$" "" path "${CMAKE_MATCH_3}")
    if(kind STREQUAL "-")
      math(EXPR size "${size} + (${bytes} + 1023) / 1024")
    else()
      math(EXPR size "${size} + 1")
    endif()
    if(kind STREQUAL "d")
      continue()
    endif()
    if(NOT path MATCHES "^usr/(.*)$")
      message(FATAL_ERROR "${deb} holds something outside /usr: ${entry}")
    endif()
    list(APPEND listed "${CMAKE_MATCH_1}")
  endforeach()
  list(SORT listed)
  set(${result} "${listed}" PARENT_SCOPE)
  set(${result}_size ${size} PARENT_SCOPE)
endfunction()

# A program's build id, from its notes.
function(build_id elf result)
  run("readelf -n" readelf -n "${elf}")
  if(NOT out MATCHES "Build ID: ([0-9a-f]+)")
    message(FATAL_ERROR "${elf} has no build id")
  endif()
  set(${result} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

set(root "${SCRATCH}/root")
file(REMOVE_RECURSE "${root}")
foreach(component IN LISTS components)
  set(deb "${PACKAGES}/${component}_${VERSION}_${arch_${component}}.deb")

  # The control fields a user and apt see.
  # (dpkg leaves Source out where it is the package's own name.)
  if(component STREQUAL "tharvel")
    set(source "")
  else()
    set(source tharvel)
  endif()
  foreach(row "Package=${component}" "Version=${VERSION}" "Source=${source}"
      "Architecture=${arch_${component}}" "Section=${section_${component}}"
      "Priority=optional" "Maintainer=${MAINTAINER}" "Homepage=${HOMEPAGE}")
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${row}")
    set(name "${CMAKE_MATCH_1}")
    set(value "${CMAKE_MATCH_2}")
    read_field("${deb}" "${name}" got)
    if(NOT got STREQUAL value)
      message(FATAL_ERROR "${deb}: ${name} is '${got}', not '${value}'")
    endif()
  endforeach()

  # The fields CPack cannot write, each package's own: the name files are
  # only recommended to tharvel-cli, which reads none by itself, and any
  # version of them serves.
  # The library's packages are Multi-Arch: same where the library is in
  # the multiarch folder.
  if(LIBDIR MATCHES "^lib/.")
    set(library_multi_arch same)
  else()
    set(library_multi_arch no)
  endif()
  foreach(row "tharvel=Multi-Arch=no" "tharvel-cli=Multi-Arch=no"
      "tharvel-data=Multi-Arch=foreign"
      "libtharvel2=Multi-Arch=${library_multi_arch}"
      "libtharvel-dev=Multi-Arch=${library_multi_arch}"
      "tharvel-cli=Recommends=tharvel-data (>= ${VERSION})"
      "tharvel=Recommends=qt6-translations-l10n")
    if(NOT row MATCHES "^${component}=([^=]+)=(.*)$")
      continue()
    endif()
    set(value "${CMAKE_MATCH_2}")
    read_field("${deb}" "${CMAKE_MATCH_1}" got)
    if(NOT got STREQUAL value)
      message(FATAL_ERROR "${deb}: ${CMAKE_MATCH_1} is '${got}', not '${value}'")
    endif()
  endforeach()
  set(built_using "")
  if(component STREQUAL "tharvel-cli")
    read_field("${deb}" Static-Built-Using built_using)
    if(NOT built_using MATCHES "^cli11 \\(= [^)]+\\)$")
      message(FATAL_ERROR "${deb}: Static-Built-Using is '${built_using}'")
    endif()
  endif()
  # The library's debugging symbols, like the library, for several
  # architectures at once.
  if(component STREQUAL "libtharvel2")
    read_field("${PACKAGES}/libtharvel2-dbgsym_${VERSION}_${arch}.ddeb"
      Multi-Arch multi_arch)
    if(NOT multi_arch STREQUAL library_multi_arch)
      message(FATAL_ERROR "libtharvel2-dbgsym: Multi-Arch is '${multi_arch}'")
    endif()
  endif()
  # Package first, as dpkg writes it.
  run("dpkg-deb -I" "${DPKG_DEB}" --info "${deb}" control)
  if(NOT out MATCHES "^Package: ${component}\n")
    message(FATAL_ERROR "${deb}: the control file starts:\n${out}")
  endif()

  # Dependencies: found from the linked libraries, and the package's own
  # relations at this version.
  read_field("${deb}" Depends depends)
  message(STATUS "${component}: Depends: ${depends}")
  if(NOT needs_${component} AND depends)
    message(FATAL_ERROR "${deb} depends on '${depends}'")
  endif()
  foreach(need IN LISTS needs_${component})
    string(FIND "${depends}" "${need}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "${deb} depends on '${depends}', without '${need}'")
    endif()
  endforeach()
  string(TOLOWER "${depends}" lower)
  if(component STREQUAL "tharvel-cli" AND lower MATCHES "qt")
    message(FATAL_ERROR "${deb} would bring in Qt: ${depends}")
  endif()
  # The programs link the engine statically.
  if(component MATCHES "^(tharvel|tharvel-cli)$" AND depends MATCHES "libtharvel")
    message(FATAL_ERROR "${deb} depends on a library package: ${depends}")
  endif()
  # No other relation: libtharvel2 shares no file with libtharvel1, so both
  # may stay installed, and no package takes over another's files.
  foreach(field Conflicts Breaks Replaces Provides)
    read_field("${deb}" ${field} related)
    if(related)
      message(FATAL_ERROR "${deb}: ${field}: ${related}")
    endif()
  endforeach()

  # No maintainer scripts: the caches of MIME types, menus, icons and the
  # loader are refreshed by their owners' triggers.
  set(control "${SCRATCH}/control/${component}")
  file(REMOVE_RECURSE "${control}")
  file(MAKE_DIRECTORY "${SCRATCH}/control")
  run("dpkg-deb -e" "${DPKG_DEB}" -e "${deb}" "${control}")
  # The library's package tells what its library provides (shlibs) and
  # activates libc's trigger for the loader's cache.
  file(GLOB members RELATIVE "${control}" "${control}/*")
  list(SORT members)
  set(want_members control md5sums)
  if(component STREQUAL "libtharvel2")
    list(APPEND want_members shlibs symbols triggers)
  endif()
  if(NOT members STREQUAL want_members)
    message(FATAL_ERROR "${deb} has the control files: ${members}")
  endif()
  # Programs built against the library need this version of it or a later
  # one of the same soname.
  if(component STREQUAL "libtharvel2")
    string(REGEX MATCH "^[0-9]+" major "${VERSION}")
    file(READ "${control}/shlibs" shlibs)
    set(want_shlibs "libtharvel ${major} libtharvel2 (>= ${VERSION})\n")
    if(NOT shlibs STREQUAL want_shlibs)
      message(FATAL_ERROR "${deb}: shlibs says '${shlibs}', not "
        "'${want_shlibs}'")
    endif()
  endif()

  # The symbols file names every function the library exports, each under
  # its version node, and nothing else.
  if(component STREQUAL "libtharvel2")
    file(STRINGS "${control}/symbols" listed_symbols REGEX "^ ")
    list(TRANSFORM listed_symbols REPLACE "^ ([^ ]+) .*$" "\\1")
    list(SORT listed_symbols)
    run("dpkg-deb -x" "${DPKG_DEB}" -x "${deb}" "${SCRATCH}/library")
    file(GLOB library "${SCRATCH}/library/usr/${LIBDIR}/libtharvel.so.*.*")
    run("nm -D" nm -D --defined-only ${library})
    string(REGEX MATCHALL "[^\n]+" exported "${out}")
    list(TRANSFORM exported REPLACE "^[0-9a-f]* [A-Za-z] " "")
    list(TRANSFORM exported REPLACE "@@" "@")
    list(TRANSFORM exported REPLACE "^THARVEL_([0-9]+)$" "THARVEL_\\1@THARVEL_\\1")
    list(SORT exported)
    if(NOT exported STREQUAL listed_symbols)
      set(missing "${exported}")
      list(REMOVE_ITEM missing ${listed_symbols})
      set(stale "${listed_symbols}")
      list(REMOVE_ITEM stale ${exported})
      message(FATAL_ERROR "packaging/debian/libtharvel2.symbols lacks "
        "'${missing}' and lists '${stale}', which the library does not "
        "export: list each new function with the version it came in")
    endif()
  endif()

  # Exactly the files an install puts in place for the component, and the
  # size dpkg counts for them.
  deb_files("${deb}" "${control}" listed)
  string(REPLACE "," ";" expected "${EXPECTED_${component}}")
  if(NOT listed STREQUAL expected)
    set(missing "${expected}")
    list(REMOVE_ITEM missing ${listed})
    set(unexpected "${listed}")
    list(REMOVE_ITEM unexpected ${expected})
    message(FATAL_ERROR "${deb}\nlacks: ${missing}\nholds besides: "
      "${unexpected}")
  endif()
  read_field("${deb}" Installed-Size installed_size)
  if(NOT installed_size EQUAL listed_size)
    message(FATAL_ERROR "${deb}: Installed-Size ${installed_size}, but its "
      "files take ${listed_size} KiB as dpkg counts")
  endif()

  # Unpacked, the files are those of the checksums.
  run("dpkg-deb -x" "${DPKG_DEB}" -x "${deb}" "${root}")
  run("md5sum -c ${deb}" md5sum --check --quiet "${control}/md5sums"
    WORKING_DIRECTORY "${root}")
  # Packages for /usr, as `make package` builds them, give pkg-config the
  # paths where they put the library and its headers.
  if(component STREQUAL "libtharvel-dev" AND DEBIAN_FLAGS)
    file(STRINGS "${root}/usr/${LIBDIR}/pkgconfig/tharvel.pc" paths
      REGEX "^(prefix|libdir|includedir)=")
    set(want_paths "prefix=/usr" "libdir=\${exec_prefix}/${LIBDIR}"
      "includedir=\${prefix}/include")
    if(NOT paths STREQUAL want_paths)
      message(FATAL_ERROR "${deb}: tharvel.pc says ${paths}")
    endif()
  endif()

  # The debugging symbols of each program, under its build id, and a link
  # to the program's documents; the program keeps none of its own.
  if(NOT component MATCHES "^(tharvel|tharvel-cli)$")
    continue()
  endif()
  set(program "${root}/usr/${BINDIR}/${component}")
  run("readelf -d" readelf -d -W "${program}")
  if(out MATCHES "NEEDED[^\n]*libtharvel")
    message(FATAL_ERROR "${program} loads the shared library:\n${out}")
  endif()
  build_id("${program}" id)
  string(SUBSTRING "${id}" 0 2 head)
  string(SUBSTRING "${id}" 2 -1 tail)
  set(ddeb "${PACKAGES}/${component}-dbgsym_${VERSION}_${arch}.ddeb")
  set(dbg_control "${SCRATCH}/control/${component}-dbgsym")
  file(REMOVE_RECURSE "${dbg_control}")
  run("dpkg-deb -e" "${DPKG_DEB}" -e "${ddeb}" "${dbg_control}")
  deb_files("${ddeb}" "${dbg_control}" dbg_listed)
  set(dbg_expected "lib/debug/.build-id/${head}/${tail}.debug"
    "share/doc/${component}-dbgsym")
  if(NOT dbg_listed STREQUAL dbg_expected)
    message(FATAL_ERROR "${ddeb} holds ${dbg_listed}, not ${dbg_expected}")
  endif()
  foreach(row "Package=${component}-dbgsym" "Depends=${component} (= ${VERSION})"
      "Section=debug" "Package-Type=ddeb" "Build-Ids=${id}"
      "Auto-Built-Package=debug-symbols" "Static-Built-Using=${built_using}"
      "Installed-Size=${dbg_listed_size}")
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${row}")
    set(name "${CMAKE_MATCH_1}")
    set(value "${CMAKE_MATCH_2}")
    read_field("${ddeb}" "${name}" got)
    if(NOT got STREQUAL value)
      message(FATAL_ERROR "${ddeb}: ${name} is '${got}', not '${value}'")
    endif()
  endforeach()
  run("dpkg-deb -x" "${DPKG_DEB}" -x "${ddeb}" "${root}")
  run("md5sum -c ${ddeb}" md5sum --check --quiet "${dbg_control}/md5sums"
    WORKING_DIRECTORY "${root}")
  run("readelf -S" readelf -S -W "${program}")
  if(out MATCHES "\\.debug_info" OR out MATCHES "\\.comment"
      OR NOT out MATCHES "\\.gnu_debuglink")
    message(FATAL_ERROR "${program} keeps debugging symbols or notes, or "
      "does not point at its own:\n${out}")
  endif()
  # Compressed (flag C), as dh_strip leaves them.
  run("readelf -S" readelf -S -W
    "${root}/usr/lib/debug/.build-id/${head}/${tail}.debug")
  if(NOT out MATCHES "\\.debug_info [^\n]* [A-Z]*C[A-Z]* ")
    message(FATAL_ERROR "${ddeb} holds no compressed debugging symbols:\n${out}")
  endif()
endforeach()

# tharvel-cli runs from where the packages put it, on the name files of
# tharvel-data beside it.
file(GLOB name_files "${root}/usr/${DATADIR}/tharvel/names/*.gen")
if(NOT name_files)
  message(FATAL_ERROR "no name files unpacked in ${root}")
endif()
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

# The sets installed beside it, by id, seen from the installed program
# alone (no user's or system's folder of sets).
set(no_other_sets XDG_DATA_HOME=${SCRATCH}/no-user-sets
  XDG_DATA_DIRS=${SCRATCH}/no-system-sets)
run("the package's tharvel-cli --list-sets" ${CMAKE_COMMAND} -E env
  ${no_other_sets} "${root}/usr/${BINDIR}/tharvel-cli" --list-sets)
string(REGEX MATCHALL "\n[a-z]" sets "${out}")
list(LENGTH sets count)
if(count LESS 40)
  message(FATAL_ERROR "tharvel-cli --list-sets lists ${count} sets:\n${out}")
endif()
run("the package's tharvel-cli --set elves" ${CMAKE_COMMAND} -E env
  ${no_other_sets} "${root}/usr/${BINDIR}/tharvel-cli" -n 20 -s 7
  --set elves)
set(by_set "${out}")
run("the package's tharvel-cli on elves.gen"
  "${root}/usr/${BINDIR}/tharvel-cli" -n 20 -s 7
  "${root}/usr/${DATADIR}/tharvel/names/elves.gen")
if(NOT by_set STREQUAL out)
  message(FATAL_ERROR "--set elves printed:\n${by_set}\nelves.gen gives:\n${out}")
endif()

if(NOT LINTIAN)
  message(STATUS "lintian not found, so the packages are not checked by it; "
    "scripts/install-deps installs it")
  return()
endif()
# The remarks lintian may make, each with why it stays; any other remark,
# and any warning or error, fails.
set(accepted
  # Built with _FORTIFY_SOURCE, the programs still call no checked libc
  # function (__memcpy_chk and the like): the compiler proved every call
  # safe, or the call cannot overflow. lintian says itself that this may be
  # so.
  hardening-no-fortify-functions)
# The lintian of Debian 12 predates the Static-Built-Using field (dpkg
# knows it since 1.21.3), which tharvel-cli and its debugging symbols carry
# for the CLI11 compiled in.
set(accepted_warnings "")
if(NOT DEBIAN_FLAGS)
  # A build tree configured without Debian's flags and for /usr/local (a
  # developer's): its programs are linked without -z now, and libraries go
  # to lib/ instead of the multiarch folder. `make package` configures for
  # /usr with Debian's flags, and there neither remark may come.
  list(APPEND accepted hardening-no-bindnow)
  list(APPEND accepted_warnings pkg-config-unavailable-for-cross-compilation)
endif()
file(GLOB all_packages "${PACKAGES}/*.deb" "${PACKAGES}/*.ddeb")
list(SORT all_packages)
execute_process(COMMAND "${LINTIAN}" --pedantic --display-info
  --tag-display-limit 0 ${all_packages}
  OUTPUT_VARIABLE report ERROR_VARIABLE errors RESULT_VARIABLE result)
message(STATUS "lintian --pedantic:\n${report}")
string(REGEX MATCHALL "(^|\n)[EWIPX]: [^\n]*" remarks "${report}")
foreach(remark IN LISTS remarks)
  string(STRIP "${remark}" remark)
  if(NOT remark MATCHES "^([EWIPX]): [^ ]+ ([^ ]+)")
    message(FATAL_ERROR "lintian: ${remark}\n${report}")
  endif()
  set(kind "${CMAKE_MATCH_1}")
  set(tag "${CMAKE_MATCH_2}")
  if(NOT (kind MATCHES "^[IP]$" AND tag IN_LIST accepted)
      AND NOT (kind STREQUAL "W" AND tag IN_LIST accepted_warnings)
      AND NOT (kind STREQUAL "W" AND remark MATCHES
        "^W: tharvel-cli(-dbgsym)?: unknown-field Static-Built-Using$"))
    message(FATAL_ERROR "lintian: ${remark}\n${report}")
  endif()
endforeach()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lintian exited ${result}:\n${report}${errors}")
endif()
