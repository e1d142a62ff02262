# Installs the library's two components from BUILD_DIR into a scratch
# prefix, then builds the example programs (EXAMPLES) against that tree
# alone, once through CMake's package and once through pkg-config, runs
# each and compares its names with tharvel-cli's (CLI) for the same seed.
# Every installed header must compile on its own, and tharvel.h as C89.
# FLAGS are the build's compiler flags (sanitizers), given to the examples
# too.
file(REMOVE_RECURSE "${SCRATCH}")
set(prefix "${SCRATCH}/prefix")
set(libdir "${prefix}/${LIBDIR}")
separate_arguments(flags UNIX_COMMAND "${FLAGS}")

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result
    OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${what} failed (${result}):\n${command}\n${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

# The runtime package holds the shared library and its soname link, and
# nothing else; the development package the rest of the library, and
# neither the programs nor their data.
foreach(component libtharvel2 libtharvel-dev)
  run("installing ${component}" "${CMAKE_COMMAND}" --install "${BUILD_DIR}"
    --prefix "${prefix}" --component ${component})
  file(STRINGS "${BUILD_DIR}/install_manifest_${component}.txt" files)
  set(${component} "")
  foreach(path IN LISTS files)
    file(RELATIVE_PATH path "${prefix}" "${path}")
    list(APPEND ${component} "${path}")
  endforeach()
endforeach()
string(REGEX MATCH "^[0-9]+" major "${VERSION}")
set(want "${LIBDIR}/libtharvel.so.${VERSION}" "${LIBDIR}/libtharvel.so.${major}"
  "${DOCDIR}/libtharvel2/copyright" "${DOCDIR}/libtharvel2/changelog.gz")
list(SORT want)
list(SORT libtharvel2)
if(NOT libtharvel2 STREQUAL want)
  message(FATAL_ERROR "libtharvel2 holds:\n  ${libtharvel2}\ninstead of:\n  ${want}")
endif()
foreach(path IN LISTS libtharvel-dev)
  if(NOT path MATCHES "^(${INCLUDEDIR}/tharvel/[a-z_]+\\.h|${LIBDIR}/(libtharvel\\.(so|a)|cmake/Tharvel/[A-Za-z-]+\\.cmake|pkgconfig/tharvel\\.pc)|${DOCDIR}/libtharvel-dev/(copyright|changelog\\.gz))$")
    message(FATAL_ERROR "libtharvel-dev holds ${path}")
  endif()
endforeach()

# Each header on its own, with the warnings a careful user turns on.
set(strict -Wall -Wextra -Wpedantic -Werror)
file(GLOB headers RELATIVE "${prefix}/${INCLUDEDIR}"
  "${prefix}/${INCLUDEDIR}/tharvel/*.h")
foreach(header IN LISTS headers)
  file(WRITE "${SCRATCH}/include_one.cpp" "#include <${header}>\n")
  run("${header} on its own" "${CXX}" -std=c++20 ${strict} -fsyntax-only
    -I "${prefix}/${INCLUDEDIR}" "${SCRATCH}/include_one.cpp")
endforeach()
file(WRITE "${SCRATCH}/include_c.c" "#include <tharvel/tharvel.h>\n")
run("tharvel.h as C89" "${CC}" -std=c89 ${strict} -fsyntax-only
  -I "${prefix}/${INCLUDEDIR}" "${SCRATCH}/include_c.c")

# What the examples must print: tharvel-cli's names for the same seed.
set(seed 7)
set(count 12)
run("tharvel-cli" "${CLI}" --seed ${seed} --count ${count} "${NAME_FILE}")
set(want "${output}")

# Runs `program` (built against the scratch tree and loading its library)
# and compares its names.
function(check_names what program)
  run("${what}" ${CMAKE_COMMAND} -E env "LD_LIBRARY_PATH=${libdir}"
    ldd "${program}")
  if(NOT output MATCHES "libtharvel\\.so\\.[0-9]+ => ${libdir}/libtharvel")
    message(FATAL_ERROR "${what} loads another libtharvel:\n${output}")
  endif()
  run("${what}" ${CMAKE_COMMAND} -E env "LD_LIBRARY_PATH=${libdir}"
    "${program}" "${NAME_FILE}" ${seed} ${count})
  if(NOT output STREQUAL want)
    message(FATAL_ERROR "${what} printed:\n${output}instead of:\n${want}")
  endif()
endfunction()

# Through CMake: find_package(Tharvel 1.2) must find the scratch tree.
set(cmake_build "${SCRATCH}/cmake-build")
run("configuring the examples" "${CMAKE_COMMAND}" -S "${EXAMPLES}"
  -B "${cmake_build}" -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${prefix}"
  "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_C_COMPILER=${CC}"
  "-DCMAKE_CXX_FLAGS=${FLAGS}" "-DCMAKE_C_FLAGS=${FLAGS}"
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
file(STRINGS "${cmake_build}/CMakeCache.txt" found REGEX "^Tharvel_DIR:")
if(NOT found STREQUAL "Tharvel_DIR:PATH=${libdir}/cmake/Tharvel")
  message(FATAL_ERROR "found another Tharvel package: ${found}")
endif()
run("building the examples" "${CMAKE_COMMAND}" --build "${cmake_build}")
check_names("print_names, built through CMake" "${cmake_build}/print_names")
check_names("print_names_c, built through CMake"
  "${cmake_build}/print_names_c")

# Through pkg-config, with nothing but its flags.
set(pc_env "PKG_CONFIG_PATH=${libdir}/pkgconfig")
run("pkg-config" ${CMAKE_COMMAND} -E env ${pc_env}
  "${PKG_CONFIG}" --cflags --libs tharvel)
string(STRIP "${output}" pc_flags)
# The file gives its paths relative to where it lies.
string(REGEX MATCH "-I([^ ]+)" include "${pc_flags}")
file(REAL_PATH "${CMAKE_MATCH_1}" include)
if(NOT include STREQUAL "${prefix}/${INCLUDEDIR}")
  message(FATAL_ERROR "pkg-config gave another tree: ${pc_flags}")
endif()
run("pkg-config --modversion" ${CMAKE_COMMAND} -E env ${pc_env}
  "${PKG_CONFIG}" --modversion tharvel)
if(NOT output STREQUAL "${VERSION}\n")
  message(FATAL_ERROR "pkg-config says version ${output}")
endif()
separate_arguments(pc_flags UNIX_COMMAND "${pc_flags}")
set(pc_build "${SCRATCH}/pkg-config-build")
file(MAKE_DIRECTORY "${pc_build}")
run("compiling print_names.cpp" "${CXX}" -std=c++20 ${flags}
  "${EXAMPLES}/print_names.cpp" ${pc_flags} -o "${pc_build}/print_names")
run("compiling print_names.c" "${CC}" -std=c89 ${strict} ${flags}
  "${EXAMPLES}/print_names.c" ${pc_flags} -o "${pc_build}/print_names_c")
check_names("print_names, built through pkg-config"
  "${pc_build}/print_names")
check_names("print_names_c, built through pkg-config"
  "${pc_build}/print_names_c")
