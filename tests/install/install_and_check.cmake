# Installs BUILD_DIR into a fresh PREFIX and fails unless exactly the files
# of EXPECTED (comma-separated, relative to PREFIX) landed there and nothing
# outside it, the installed command-line program runs on the installed name
# files, every package's copyright file names the licences and its changelog
# is this version's, and the desktop files are valid, agree with each other,
# with the build's settings (APP_ID, HOMEPAGE, SCREENSHOT_URL) and with the
# real SCREENSHOT, and point at what was installed. Scratch copies for the
# validators go to SCRATCH.
file(REMOVE_RECURSE "${PREFIX}" "${SCRATCH}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${log}")
endif()

# An absolute DESTINATION would ignore --prefix and write into the system.
file(STRINGS "${BUILD_DIR}/install_manifest.txt" installed)
set(landed "")
foreach(path IN LISTS installed)
  string(FIND "${path}" "${PREFIX}/" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "installed outside the prefix: ${path}")
  endif()
  file(RELATIVE_PATH path "${PREFIX}" "${path}")
  list(APPEND landed "${path}")
endforeach()
list(SORT landed)
string(REPLACE "," ";" expected "${EXPECTED}")
set(missing "${expected}")
list(REMOVE_ITEM missing ${landed})
set(unexpected "${landed}")
list(REMOVE_ITEM unexpected ${expected})
if(missing OR unexpected)
  list(JOIN missing "\n  " missing)
  list(JOIN unexpected "\n  " unexpected)
  message(FATAL_ERROR "not installed:\n  ${missing}\n"
    "installed, but not expected:\n  ${unexpected}\ninstall log:\n${log}")
endif()
foreach(path IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${path}" OR IS_DIRECTORY "${PREFIX}/${path}")
    message(FATAL_ERROR "in the manifest, but not a file: ${path}")
  endif()
endforeach()

# The program must run from where it landed, on each name file installed
# for users, and make the names asked for.
set(cli "${PREFIX}/${BINDIR}/tharvel-cli")
file(GLOB samples "${PREFIX}/${DATADIR}/tharvel/names.txt"
  "${PREFIX}/${DATADIR}/tharvel/names/*.gen")
foreach(sample IN LISTS samples)
  # The engine is linked in: no library path needed.
  execute_process(COMMAND "${cli}" --count 5 --seed 1 "${sample}"
    OUTPUT_VARIABLE names ERROR_VARIABLE errors RESULT_VARIABLE result)
  string(REGEX MATCHALL "[^\n]+" lines "${names}")
  list(LENGTH lines count)
  if(NOT result EQUAL 0 OR NOT count EQUAL 5)
    message(FATAL_ERROR "installed tharvel-cli on ${sample} exited "
      "${result} with ${count} names instead of 5:\n${names}${errors}")
  endif()
endforeach()

# Each package's copyright file is machine-readable and has a paragraph for
# each licence of what the packages hold: ours for the code (the one SPDX
# calls MIT), CC0-1.0 for the name files and metadata, and CLI11's, compiled
# into tharvel-cli. Its changelog's newest entry is this version.
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog)
file(MAKE_DIRECTORY "${SCRATCH}")
string(REPLACE "," ";" components "${COMPONENTS}")
foreach(component IN LISTS components)
  set(doc "${PREFIX}/${DATADIR}/doc/${component}")
  file(READ "${doc}/copyright" copyright)
  if(NOT copyright MATCHES "^Format: https://www\\.debian\\.org/doc/packaging-manuals/copyright-format/1\\.0/\n")
    message(FATAL_ERROR "${doc}/copyright is not in the copyright format")
  endif()
  foreach(licence Expat CC0-1.0 BSD-3-clause-CLI11)
    if(NOT copyright MATCHES "\n\nLicense: ${licence}\n ")
      message(FATAL_ERROR "${doc}/copyright lacks the text of ${licence}")
    endif()
  endforeach()
  # CLI11's licence in its own LICENSE's words (not another BSD text), and
  # its holders in its own paragraph, not over our files.
  string(REGEX MATCH "\n\nLicense: BSD-3-clause-CLI11\n[^\n]*(\n [^\n]*)*"
    cli11 "${copyright}")
  string(REGEX REPLACE "[ \n]+" " " cli11 "${cli11}")
  if(NOT cli11 MATCHES "binary forms of CLI11, with or without"
      OR NOT cli11 MATCHES "PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS"
      OR cli11 MATCHES "REGENTS|University")
    message(FATAL_ERROR "${doc}/copyright: CLI11's licence is not its own:"
      "${cli11}")
  endif()
  string(REGEX MATCH "\n\nFiles: cli/[*]\n[^\n]*(\n[^\n]+)*" ours
    "${copyright}")
  if(NOT ours OR ours MATCHES "Cincinnati")
    message(FATAL_ERROR "${doc}/copyright gives our cli/ files as:${ours}")
  endif()
  if(copyright MATCHES "@[A-Z_]+@")
    message(FATAL_ERROR "${doc}/copyright holds an unset ${CMAKE_MATCH_0}")
  endif()
  if(DPKG_PARSECHANGELOG)
    execute_process(COMMAND gzip -dc "${doc}/changelog.gz"
      OUTPUT_FILE "${SCRATCH}/changelog-${component}" RESULT_VARIABLE result)
    execute_process(COMMAND "${DPKG_PARSECHANGELOG}"
      -l "${SCRATCH}/changelog-${component}" -S Version
      OUTPUT_VARIABLE logged OUTPUT_STRIP_TRAILING_WHITESPACE
      ERROR_VARIABLE errors RESULT_VARIABLE parsed)
    if(NOT result EQUAL 0 OR NOT parsed EQUAL 0 OR NOT logged STREQUAL VERSION
        OR errors)
      message(FATAL_ERROR "${doc}/changelog.gz gives version '${logged}' "
        "(${result}, ${parsed}):\n${errors}")
    endif()
  endif()
endforeach()

if(NOT GUI)
  return()  # built without the desktop program, so without its files
endif()
set(share "${PREFIX}/${DATADIR}")
set(id "${APP_ID}")
set(desktop "${share}/applications/${id}.desktop")
set(metainfo "${share}/metainfo/${id}.metainfo.xml")
set(mime_package "${share}/mime/packages/${id}.xml")

# A validator's verdict: it must pass and say nothing, since even its hints
# ("no registered main category") mean a program hidden in a catch-all menu
# or missing from a software centre.
function(expect_silent_pass what)
  execute_process(COMMAND ${ARGN}
    OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE result)
  string(REGEX REPLACE "[^\n]*Validation was successful[^\n]*\n?" ""
    remarks "${report}")
  string(STRIP "${remarks}" remarks)
  if(NOT result EQUAL 0 OR remarks)
    message(FATAL_ERROR "${what} exited ${result}:\n${report}")
  endif()
endfunction()
foreach(tool desktop-file-validate appstreamcli update-mime-database)
  string(MAKE_C_IDENTIFIER "${tool}" var)
  find_program(${var} ${tool})
  if(NOT ${var})
    message(FATAL_ERROR "${tool} not found; scripts/install-deps installs it")
  endif()
endforeach()
expect_silent_pass("desktop-file-validate on ${desktop}"
  "${desktop_file_validate}" "${desktop}")
expect_silent_pass("appstreamcli validate on ${metainfo}"
  "${appstreamcli}" validate --no-net "${metainfo}")
# Pedantic, it passes too; the one remark it may make is on the id's capital
# letter, which stays until the project has a home and a lasting id.
execute_process(COMMAND "${appstreamcli}" validate --pedantic --no-net
  "${metainfo}" OUTPUT_VARIABLE report ERROR_VARIABLE report
  RESULT_VARIABLE result)
string(REGEX REPLACE "[^\n]*(Validation was successful|cid-contains-uppercase-letter)[^\n]*\n?"
  "" remarks "${report}")
string(STRIP "${remarks}" remarks)
if(NOT result EQUAL 0 OR remarks)
  message(FATAL_ERROR "appstreamcli validate --pedantic exited ${result}:\n"
    "${report}")
endif()

# One value of a key of the desktop entry, or of an element of the metadata.
file(READ "${desktop}" entry)
function(desktop_key key out)
  string(REGEX MATCH "\n${key}=([^\n]*)" _ "${entry}")
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
file(READ "${metainfo}" meta)
function(meta_text regex out)
  if(NOT meta MATCHES "${regex}")
    message(FATAL_ERROR "${metainfo} has no match for ${regex}")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# The entry starts the installed program with the file it is given, shows an
# icon installed under that name, and opens the type the MIME package
# declares.
desktop_key(Exec exec)
desktop_key(Icon icon)
desktop_key(MimeType types)
if(NOT exec STREQUAL "tharvel %f")
  message(FATAL_ERROR "${desktop} runs '${exec}', not 'tharvel %f'")
endif()
if(NOT EXISTS "${PREFIX}/${BINDIR}/tharvel")
  message(FATAL_ERROR "${desktop} runs tharvel, not installed in ${BINDIR}")
endif()
if(NOT EXISTS "${share}/icons/hicolor/48x48/apps/${icon}.png")
  message(FATAL_ERROR "${desktop} shows icon '${icon}', not installed")
endif()
file(READ "${mime_package}" mime_xml)
string(REGEX MATCH "<mime-type type=\"([^\"]+)\"" _ "${mime_xml}")
set(name_type "${CMAKE_MATCH_1}")
if(NOT name_type OR NOT types MATCHES "(^|;)${name_type};")
  message(FATAL_ERROR "${desktop} opens '${types}', not the type "
    "'${name_type}' of ${mime_package}")
endif()

# The metadata names the entry and this release, and points at the web.
meta_text("<id>([^<]+)</id>" meta_id)
meta_text("<launchable type=\"desktop-id\">([^<]+)</launchable>" launchable)
meta_text("<release version=\"([^\"]+)\"" release)
meta_text("<url type=\"homepage\">([^<]+)</url>" homepage)
meta_text("<image[^>]*>([^<]+)</image>" screenshot)
meta_text("<image[^>]* width=\"([0-9]+)\"" shot_width)
meta_text("<image[^>]* height=\"([0-9]+)\"" shot_height)
meta_text("<project_license>([^<]+)</project_license>" project_license)
meta_text("<metadata_license>([^<]+)</metadata_license>" metadata_license)
meta_text("<mediatype>([^<]+)</mediatype>" mediatype)
if(NOT meta_id STREQUAL id OR NOT launchable STREQUAL "${id}.desktop")
  message(FATAL_ERROR "${metainfo}: id '${meta_id}', launchable "
    "'${launchable}', for the entry ${id}.desktop")
endif()
if(NOT release STREQUAL VERSION)
  message(FATAL_ERROR "${metainfo} releases ${release}, not ${VERSION}")
endif()
if(NOT homepage STREQUAL HOMEPAGE OR NOT screenshot STREQUAL SCREENSHOT_URL)
  message(FATAL_ERROR "${metainfo}: home page ${homepage}, screenshot "
    "${screenshot}, for ${HOMEPAGE} and ${SCREENSHOT_URL}")
endif()
# The screenshot's declared size is that of the picture itself.
file(READ "${SCREENSHOT}" header OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING "${header}" 0 8 width)
string(SUBSTRING "${header}" 8 8 height)
math(EXPR width "0x${width}")
math(EXPR height "0x${height}")
if(NOT shot_width EQUAL width OR NOT shot_height EQUAL height)
  message(FATAL_ERROR "${metainfo} declares a ${shot_width}x${shot_height} "
    "screenshot; ${SCREENSHOT} is ${width}x${height}")
endif()
if(NOT project_license STREQUAL "MIT AND CC0-1.0"
    OR NOT metadata_license STREQUAL "CC0-1.0")
  message(FATAL_ERROR "${metainfo}: project licence ${project_license}, "
    "metadata licence ${metadata_license}")
endif()
if(NOT mediatype STREQUAL name_type)
  message(FATAL_ERROR "${metainfo} provides ${mediatype}, not ${name_type}")
endif()

# Every icon sits at the size its folder says, and both the program and the
# name files have one at every size.
file(GLOB_RECURSE pngs "${share}/icons/hicolor/*.png")
foreach(png IN LISTS pngs)
  string(REGEX MATCH "/([0-9]+)x([0-9]+)/[^/]+/[^/]+$" _ "${png}")
  math(EXPR want "${CMAKE_MATCH_1}" OUTPUT_FORMAT HEXADECIMAL)
  file(READ "${png}" header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 width)
  string(SUBSTRING "${header}" 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL CMAKE_MATCH_1 OR NOT height EQUAL CMAKE_MATCH_1)
    message(FATAL_ERROR "${png} is ${width}x${height}")
  endif()
endforeach()

# The MIME package, compiled with the system's own packages as installing it
# would compile it, gives .gen files the name-file type with its icon, as a
# kind of plain text.
set(mime_dir "${SCRATCH}/share/mime")
file(GLOB system_packages /usr/share/mime/packages/*.xml)
list(FILTER system_packages EXCLUDE REGEX "/${id}\\.xml$")
file(COPY "${mime_package}" ${system_packages}
  DESTINATION "${mime_dir}/packages")
# It remarks on a folder outside the search path, so the path leads there,
# and there alone.
set(search_path "XDG_DATA_DIRS=${SCRATCH}/share"
  "XDG_DATA_HOME=${SCRATCH}/home")
expect_silent_pass("update-mime-database on ${mime_package}"
  "${CMAKE_COMMAND}" -E env ${search_path}
  "${update_mime_database}" "${mime_dir}")
file(STRINGS "${mime_dir}/globs2" globs REGEX ":\\*\\.gen$")
file(STRINGS "${mime_dir}/subclasses" parents REGEX "^${name_type} ")
file(STRINGS "${mime_dir}/icons" type_icons REGEX "^${name_type}:")
if(NOT globs MATCHES "(^|;)[0-9]+:${name_type}:\\*\\.gen(;|$)"
    OR NOT parents STREQUAL "${name_type} text/plain")
  message(FATAL_ERROR "the compiled MIME database gives *.gen '${globs}' "
    "and ${name_type} the parents '${parents}'")
endif()
string(REGEX REPLACE "^[^:]+:" "" type_icon "${type_icons}")
foreach(size 16x16 24x24 32x32 48x48 64x64 128x128 256x256)
  if(NOT EXISTS "${share}/icons/hicolor/${size}/mimetypes/${type_icon}.png")
    message(FATAL_ERROR "name files show icon '${type_icon}', not "
      "installed at ${size}")
  endif()
endforeach()
if(NOT EXISTS "${share}/icons/hicolor/scalable/mimetypes/${type_icon}.svg")
  message(FATAL_ERROR "name files show icon '${type_icon}', no scalable one")
endif()

# A desktop program asking that database gets the name-file type for an installed name file; a binary file
# ending in .gen (the system knows console ROMs by that name) keeps its own.
if(MIME_LOOKUP)
  file(GLOB name_files "${share}/tharvel/names/*.gen")
  list(GET name_files 0 name_file)
  string(ASCII 1 byte)
  string(REPEAT "${byte}" 256 padding)
  set(rom "${SCRATCH}/game.gen")
  file(WRITE "${rom}" "${padding}SEGA GENESIS    ${padding}")
  foreach(row "${name_file}=${name_type} text/plain" "${rom}=!${name_type}")
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${row}")
    set(file "${CMAKE_MATCH_1}")
    set(want "${CMAKE_MATCH_2}")
    execute_process(
      COMMAND "${CMAKE_COMMAND}" -E env ${search_path}
        "${MIME_LOOKUP}" "${file}"
      OUTPUT_VARIABLE looked_up ERROR_VARIABLE errors RESULT_VARIABLE result)
    string(STRIP "${looked_up}" looked_up)
    if(want MATCHES "^!(.*)")
      string(FIND "${looked_up}" "${CMAKE_MATCH_1}" at)
      if(at EQUAL -1)
        set(ok TRUE)
      else()
        set(ok FALSE)
      endif()
    else()
      string(COMPARE EQUAL "${looked_up}" "${want}" ok)
    endif()
    if(NOT result EQUAL 0 OR NOT ok)
      message(FATAL_ERROR "${file} looks up as '${looked_up}', expected "
        "'${want}' (${result}):\n${errors}")
    endif()
  endforeach()
endif()
