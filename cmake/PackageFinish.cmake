# Run by CPack once it has made the packages (CPACK_POST_BUILD_SCRIPTS):
# finishes each one as Debian's own tools would, and builds it again with
# dpkg-deb. For every package:
#   - the control file is dpkg-gencontrol's: fields in dpkg's order, with
#     the Installed-Size it counts, per file in whole KiB and one for each
#     folder (CPack counts its own way, higher), and the fields CPack cannot
#     write (Multi-Arch, Static-Built-Using);
#   - debugging symbols lose their repeats (dwz) and are compressed, as
#     dh_dwz and dh_strip leave them;
#   - programs and libraries lose their .comment section, and static
#     libraries their debugging symbols, as dh_strip does;
#   - where a package activates libc's ldconfig trigger, the maintainer
#     scripts CPack writes to call ldconfig go, as they would do it twice;
#   - files of debugging symbols are not executable;
#   - md5sums is made anew from the files themselves (CPack lists a -dbgsym
#     package's files by their paths in its staging folder);
# and a -dbgsym package gets /usr/share/doc/<name>-dbgsym, a link to the
# folder of the package it serves, for its copyright and changelog.
# SOURCE_DATE_EPOCH, set by PackageTime.cmake, gives dpkg-deb its times.

cmake_minimum_required(VERSION 3.25)
find_program(DPKG_DEB dpkg-deb REQUIRED)
find_program(DPKG_GENCONTROL dpkg-gencontrol REQUIRED)
find_program(OBJCOPY objcopy REQUIRED)
find_program(DWZ dwz REQUIRED)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result
    OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} exited ${result}:\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# One control field's value from a control file's text.
function(control_field text field out)
  if(NOT text MATCHES "(^|\n)${field}: ([^\n]*)")
    message(FATAL_ERROR "no ${field} in:\n${text}")
  endif()
  set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(where "${package}" DIRECTORY)
  get_filename_component(file_name "${package}" NAME)
  set(work "${where}/_finish/${file_name}")
  set(root "${work}/root")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}")
  run(${DPKG_DEB} --raw-extract "${package}" "${root}")
  file(READ "${root}/DEBIAN/control" control)
  control_field("${control}" Package name)
  control_field("${control}" Architecture architecture)

  if(control MATCHES "\nPackage-Type: ddeb\n" AND name MATCHES "^(.*)-dbgsym$")
    file(MAKE_DIRECTORY "${root}/usr/share/doc")
    file(CREATE_LINK "${CMAKE_MATCH_1}" "${root}/usr/share/doc/${name}"
      SYMBOLIC)
  endif()

  set(triggers "${root}/DEBIAN/triggers")
  if(EXISTS "${triggers}")
    file(STRINGS "${triggers}" activations)
    if("activate-noawait ldconfig" IN_LIST activations)
      foreach(script postinst postrm)
        set(path "${root}/DEBIAN/${script}")
        if(EXISTS "${path}")
          file(READ "${path}" text)
          string(REGEX REPLACE "[ \t\n]+" " " text "${text}")
          if(text MATCHES "^#!/bin/sh set -e if \\[ \"\\$1\" = \"[a-z]+\" \\]; then ldconfig fi ?$")
            file(REMOVE "${path}")
          else()
            message(FATAL_ERROR "${package}: a ${script} of its own: ${text}")
          endif()
        endif()
      endforeach()
    endif()
  endif()

  # Folders as Debian's policy has them, whatever the builder's umask made
  # of them.
  file(GLOB_RECURSE entries LIST_DIRECTORIES true "${root}/*")
  list(FILTER entries EXCLUDE REGEX "/DEBIAN(/|$)")
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
      file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
        GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
  endforeach()
  # Debugging symbols without repeats (dwz) and compressed, as dh_dwz and
  # dh_strip leave them.
  file(GLOB_RECURSE debug_files "${root}/usr/lib/debug/*.debug")
  foreach(debug_file IN LISTS debug_files)
    run(${DWZ} "${debug_file}")
    run(${OBJCOPY} --compress-debug-sections "${debug_file}")
  endforeach()

  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
  list(FILTER files EXCLUDE REGEX "^DEBIAN/")
  list(SORT files)
  set(md5sums "")
  foreach(file IN LISTS files)
    if(IS_SYMLINK "${root}/${file}")
      continue()
    endif()
    # Debugging symbols are data, not programs to run.
    if(file MATCHES "^usr/lib/debug/")
      file(CHMOD "${root}/${file}" PERMISSIONS OWNER_READ OWNER_WRITE
        GROUP_READ WORLD_READ)
    endif()
    file(READ "${root}/${file}" magic LIMIT 8 HEX)
    if(magic MATCHES "^7f454c46" AND NOT file MATCHES "^usr/lib/debug/")
      run(${OBJCOPY} --remove-section=.comment "${root}/${file}")
    elseif(magic STREQUAL "213c617263683e0a")  # "!<arch>\n", a static library
      run(${OBJCOPY} --strip-debug --remove-section=.comment
        --remove-section=.note --enable-deterministic-archives
        "${root}/${file}")
    endif()
    file(MD5 "${root}/${file}" sum)
    string(APPEND md5sums "${sum}  ${file}\n")
  endforeach()
  file(WRITE "${root}/DEBIAN/md5sums" "${md5sums}")

  # The control file is written anew by dpkg-gencontrol, from a source
  # package's view (a control file that declares this one package, and the
  # changelog): its fields in dpkg's order, Package first, and the
  # Installed-Size it counts. Fields CPack cannot give come from
  # CPACK_THARVEL_FIELDS ("package=Field: value"; a -dbgsym package of a
  # Multi-Arch: same library is one too).
  string(REGEX REPLACE "\n$" "" fields "${control}")
  set(source_fields "Source: tharvel\nMaintainer: ${CPACK_DEBIAN_PACKAGE_MAINTAINER}\n")
  set(binary_fields "")
  set(defines "")
  # One field per item: a line that starts a field, and the lines that
  # continue it.
  string(REGEX MATCHALL "[^ \n][^\n]*(\n [^\n]*)*" items "${fields}")
  foreach(item IN LISTS CPACK_THARVEL_FIELDS)
    if(item MATCHES "^${name}=(.*)$")
      list(APPEND items "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  # A -dbgsym package says it was made by the tools, as debhelper's do.
  if(name MATCHES "^(.*)-dbgsym$")
    list(APPEND items "Auto-Built-Package: debug-symbols")
    if("${CMAKE_MATCH_1}=Multi-Arch: same" IN_LIST CPACK_THARVEL_FIELDS)
      list(APPEND items "Multi-Arch: same")
    endif()
  endif()
  foreach(item IN LISTS items)
    string(REGEX MATCH "^[^:]+" field "${item}")
    if(field MATCHES "^(Source|Maintainer|Version|Installed-Size)$")
      continue()
    elseif(field MATCHES "^(Package-Type|Build-Ids|Auto-Built-Package)$")
      string(REGEX REPLACE "^[^:]+: *" "" value "${item}")
      list(APPEND defines "-D${field}=${value}")
    else()
      string(APPEND binary_fields "${item}\n")
    endif()
  endforeach()
  file(WRITE "${work}/debian/control" "${source_fields}\n${binary_fields}")
  file(COPY_FILE "${CPACK_THARVEL_CHANGELOG}" "${work}/debian/changelog")
  file(REMOVE_RECURSE "${work}/debian/tmp")
  run(${DPKG_GENCONTROL} -p${name} -P${root} ${defines} -O
    WORKING_DIRECTORY "${work}")
  file(WRITE "${root}/DEBIAN/control" "${out}")
  # The control area as dpkg-deb wants it, whatever the umask made of it.
  file(CHMOD "${root}/DEBIAN" PERMISSIONS OWNER_READ OWNER_WRITE
    OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  file(GLOB control_files "${root}/DEBIAN/*")
  foreach(control_file IN LISTS control_files)
    file(CHMOD "${control_file}" PERMISSIONS OWNER_READ OWNER_WRITE
      GROUP_READ WORLD_READ)
  endforeach()

  file(REMOVE "${package}")
  run(${DPKG_DEB} --root-owner-group -Zxz --threads-max=1 --build "${root}"
    "${package}")
  file(REMOVE_RECURSE "${work}")
endforeach()
file(REMOVE_RECURSE "${where}/_finish")
