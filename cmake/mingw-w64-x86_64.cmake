# Cross-builds for 64-bit Windows with Debian's mingw-w64 (the -posix
# compilers: std::thread and Qt need their winpthreads threading model).
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake ...
# Libraries, headers and CMake packages are searched for only under the
# target's own roots, never in the build machine's /usr; add more roots
# (a Qt built for Windows, a staging prefix) with THARVEL_WINDOWS_ROOTS.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(THARVEL_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${THARVEL_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${THARVEL_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${THARVEL_MINGW_TRIPLE}-windres)

set(THARVEL_WINDOWS_ROOTS "" CACHE STRING
  "More target roots (a Qt for Windows, a staging prefix), ;-separated")
set(CMAKE_FIND_ROOT_PATH /usr/${THARVEL_MINGW_TRIPLE} ${THARVEL_WINDOWS_ROOTS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
