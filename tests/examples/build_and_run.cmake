# Installs the library's two components from BUILD_DIR into a scratch
# prefix, then builds the example programs (EXAMPLES) against that tree
# alone: through CMake's package (the C and C++17 programs, and the C one
# once more from a project that knows no C++), and through pkg-config
# (dynamically, and statically from C); runs each and compares its names
# with tharvel-cli's (CLI) for the same seed. Every installed header must
# compile on its own: the C ones as C89 and C++98, the wrapper as C++17.
# FLAGS are the build's compiler flags (sanitizers), given to the examples
# too; INSTALL_PREFIX is the build's, which tharvel.pc names.
cmake_minimum_required(VERSION 3.25)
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
  if(NOT path MATCHES "^(${INCLUDEDIR}/tharvel/[a-z_]+\\.(h|hpp)|${LIBDIR}/(libtharvel\\.(so|a)|cmake/Tharvel/[A-Za-z-]+\\.cmake|pkgconfig/tharvel\\.pc)|${DOCDIR}/libtharvel-dev/(copyright|changelog\\.gz))$")
    message(FATAL_ERROR "libtharvel-dev holds ${path}")
  endif()
endforeach()

# Each header on its own, with the warnings a careful user turns on, in the
# oldest dialect it promises.
set(strict -Wall -Wextra -Wpedantic -Werror)
set(include_dir "${prefix}/${INCLUDEDIR}")
file(GLOB headers RELATIVE "${include_dir}" "${include_dir}/tharvel/*")
foreach(header IN LISTS headers)
  if(header MATCHES "\\.hpp$")
    file(WRITE "${SCRATCH}/include_one.cpp" "#include <${header}>\n")
    run("${header} on its own, as C++17" "${CXX}" -std=c++17 ${strict}
      -fsyntax-only -I "${include_dir}" "${SCRATCH}/include_one.cpp")
  else()
    # Something besides: ISO C has no empty file.
    file(WRITE "${SCRATCH}/include_one.c"
      "#include <${header}>\ntypedef int header_on_its_own;\n")
    run("${header} on its own, as C89" "${CC}" -std=c89 ${strict}
      -fsyntax-only -I "${include_dir}" "${SCRATCH}/include_one.c")
    run("${header} on its own, as C++98" "${CXX}" -x c++ -std=c++98
      ${strict} -fsyntax-only -I "${include_dir}" "${SCRATCH}/include_one.c")
  endif()
endforeach()

# The exported targets ask for no C++ standard: a C program, or one in
# C++17, would be built as C++20 otherwise, or not at all.
file(READ "${libdir}/cmake/Tharvel/TharvelTargets.cmake" targets)
if(targets MATCHES "cxx_std_|INTERFACE_COMPILE_FEATURES")
  message(FATAL_ERROR "the exported targets ask for a C++ standard:\n"
    "${targets}")
endif()

# What the examples must print: tharvel-cli's names for the same seed.
set(seed 7)
set(count 12)
run("tharvel-cli" "${CLI}" --seed ${seed} --count ${count} "${NAME_FILE}")
set(want "${output}")

# Runs `program` (built against the scratch tree) and compares its names.
# A program linked against the shared library must load the scratch tree's;
# one linked statically must load none.
function(check_names what program linked)
  run("${what}" readelf --dynamic "${program}")
  if(linked STREQUAL "static")
    if(output MATCHES "NEEDED[^\n]*libtharvel")
      message(FATAL_ERROR "${what} loads libtharvel:\n${output}")
    endif()
  else()
    run("${what}" ${CMAKE_COMMAND} -E env "LD_LIBRARY_PATH=${libdir}"
      ldd "${program}")
    if(NOT output MATCHES "libtharvel\\.so\\.${major} => ${libdir}/libtharvel")
      message(FATAL_ERROR "${what} loads another libtharvel:\n${output}")
    endif()
  endif()
  run("${what}" ${CMAKE_COMMAND} -E env "LD_LIBRARY_PATH=${libdir}"
    "${program}" "${NAME_FILE}" ${seed} ${count})
  if(NOT output STREQUAL want)
    message(FATAL_ERROR "${what} printed:\n${output}instead of:\n${want}")
  endif()
endfunction()

# configure_and_build(WHAT SOURCE BUILD LANGUAGES...): a project that finds
# the package of the scratch tree, and only that one, built with the
# compilers and flags of this build for LANGUAGES (C, CXX).
set(compiler_C "${CC}")
set(compiler_CXX "${CXX}")
function(configure_and_build what source build)
  set(compilers "")
  foreach(language IN LISTS ARGN)
    list(APPEND compilers "-DCMAKE_${language}_COMPILER=${compiler_${language}}"
      "-DCMAKE_${language}_FLAGS=${FLAGS}")
  endforeach()
  run("configuring ${what}" "${CMAKE_COMMAND}" -S "${source}" -B "${build}"
    -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${prefix}" ${compilers}
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
  file(STRINGS "${build}/CMakeCache.txt" found REGEX "^Tharvel_DIR:")
  if(NOT found STREQUAL "Tharvel_DIR:PATH=${libdir}/cmake/Tharvel")
    message(FATAL_ERROR "${what} found another Tharvel package: ${found}")
  endif()
  run("building ${what}" "${CMAKE_COMMAND}" --build "${build}")
endfunction()

# Through CMake: find_package(Tharvel 2.0) must find the scratch tree.
set(cmake_build "${SCRATCH}/cmake-build")
configure_and_build("the examples" "${EXAMPLES}" "${cmake_build}" C CXX)
# The C++ example is compiled as the C++17 it asks for, nothing newer.
file(READ "${cmake_build}/compile_commands.json" commands)
string(REGEX MATCH "\"command\": \"[^\"]*print_names\\.cpp[^\"]*\"" command
  "${commands}")
if(NOT command MATCHES "-std=c\\+\\+17" OR command MATCHES "-std=(c|gnu)\\+\\+2")
  message(FATAL_ERROR "print_names.cpp is not compiled as C++17: ${command}")
endif()
check_names("print_names, built through CMake" "${cmake_build}/print_names"
  shared)
check_names("print_names_c, built through CMake"
  "${cmake_build}/print_names_c" shared)
check_names("print_names_c_static, built through CMake"
  "${cmake_build}/print_names_c_static" static)

# A project in C alone configures against the package, and its program
# links the static library, C++ inside, from C.
set(c_project "${SCRATCH}/c-project")
file(MAKE_DIRECTORY "${c_project}")
file(WRITE "${c_project}/CMakeLists.txt" "
cmake_minimum_required(VERSION 3.16)
project(CConsumer LANGUAGES C)
find_package(Tharvel 2 CONFIG REQUIRED)
add_executable(print_names_c \"${EXAMPLES}/print_names.c\")
target_link_libraries(print_names_c PRIVATE Tharvel::tharvel)
add_executable(print_names_c_static \"${EXAMPLES}/print_names.c\")
target_link_libraries(print_names_c_static PRIVATE Tharvel::tharvel_static)
")
configure_and_build("a C project" "${c_project}" "${c_project}/build" C)
check_names("print_names_c, built by a C project"
  "${c_project}/build/print_names_c" shared)
check_names("print_names_c_static, built by a C project"
  "${c_project}/build/print_names_c_static" static)

# Through pkg-config, with nothing but its flags. The file names the
# system's paths under the build's prefix, so a tree elsewhere is found by
# setting its prefix.
set(pc_env "PKG_CONFIG_PATH=${libdir}/pkgconfig")
run("pkg-config --variable=prefix" ${CMAKE_COMMAND} -E env ${pc_env}
  "${PKG_CONFIG}" --variable=prefix tharvel)
if(NOT output STREQUAL "${INSTALL_PREFIX}\n")
  message(FATAL_ERROR "tharvel.pc gives the prefix ${output}, not the "
    "build's ${INSTALL_PREFIX}")
endif()
set(pkg_config ${CMAKE_COMMAND} -E env ${pc_env} "${PKG_CONFIG}"
  "--define-variable=prefix=${prefix}")
run("pkg-config" ${pkg_config} --cflags --libs tharvel)
string(STRIP "${output}" pc_flags)
string(REGEX MATCH "-I([^ ]+)" include "${pc_flags}")
file(REAL_PATH "${CMAKE_MATCH_1}" include)
if(NOT include STREQUAL include_dir)
  message(FATAL_ERROR "pkg-config gave another tree: ${pc_flags}")
endif()
run("pkg-config --modversion" ${pkg_config} --modversion tharvel)
if(NOT output STREQUAL "${VERSION}\n")
  message(FATAL_ERROR "pkg-config says version ${output}")
endif()
separate_arguments(pc_flags UNIX_COMMAND "${pc_flags}")
set(pc_build "${SCRATCH}/pkg-config-build")
file(MAKE_DIRECTORY "${pc_build}")
run("compiling print_names.cpp" "${CXX}" -std=c++17 ${strict} ${flags}
  "${EXAMPLES}/print_names.cpp" ${pc_flags} -o "${pc_build}/print_names")
run("compiling print_names.c" "${CC}" -std=c89 ${strict} ${flags}
  "${EXAMPLES}/print_names.c" ${pc_flags} -o "${pc_build}/print_names_c")
check_names("print_names, built through pkg-config"
  "${pc_build}/print_names" shared)
check_names("print_names_c, built through pkg-config"
  "${pc_build}/print_names_c" shared)
# Wholly static, from C: what --static adds (Libs.private) is all that
# libtharvel.a needs besides. An instrumented library needs its runtime,
# which cannot be linked so.
if(NOT FLAGS MATCHES "-fsanitize|--coverage")
  run("pkg-config --static" ${pkg_config} --static --cflags --libs tharvel)
  string(STRIP "${output}" pc_static)
  separate_arguments(pc_static UNIX_COMMAND "${pc_static}")
  run("linking print_names.c statically" "${CC}" -static -std=c89 ${strict}
    "${EXAMPLES}/print_names.c" ${pc_static} -o "${pc_build}/print_names_c_static")
  check_names("print_names_c, linked statically through pkg-config"
    "${pc_build}/print_names_c_static" static)
endif()
