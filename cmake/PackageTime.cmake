# Read by CPack as it starts: the time every file in the packages carries.
# SOURCE_DATE_EPOCH, when the environment gives it, as reproducible builds
# do; else the date of the last commit of the sources, so that two builds of
# one commit give the same bytes; outside a git checkout, the release day.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  find_program(THARVEL_GIT git)
  set(epoch "")
  if(THARVEL_GIT)
    execute_process(
      COMMAND ${THARVEL_GIT} -C ${CPACK_THARVEL_SOURCE_DIR}
        rev-parse --show-toplevel
      OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    # Only the sources' own repository: a copy inside another checkout
    # would otherwise take that one's date.
    file(REAL_PATH "${CPACK_THARVEL_SOURCE_DIR}" source)
    if(top)
      file(REAL_PATH "${top}" top)
    endif()
    if(top AND top STREQUAL source)
      execute_process(
        COMMAND ${THARVEL_GIT} -C ${CPACK_THARVEL_SOURCE_DIR}
          log -1 --format=%ct
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    set(epoch ${CPACK_THARVEL_RELEASE_EPOCH})
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
