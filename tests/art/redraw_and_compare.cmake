# Runs scripts/make-art into OUT_DIR and fails unless each picture it draws
# is byte for byte the one committed at the same place under SOURCE_DIR, and
# no committed desktop icon is one it no longer draws.
file(REMOVE_RECURSE "${OUT_DIR}")
execute_process(
  COMMAND "${PYTHON}" "${SOURCE_DIR}/scripts/make-art" "${OUT_DIR}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scripts/make-art failed: ${result}")
endif()
file(GLOB_RECURSE drawn RELATIVE "${OUT_DIR}" "${OUT_DIR}/*")
if(NOT drawn)
  message(FATAL_ERROR "scripts/make-art drew nothing into ${OUT_DIR}")
endif()
foreach(name IN LISTS drawn)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E compare_files
      "${OUT_DIR}/${name}" "${SOURCE_DIR}/${name}"
    RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR
      "${name} is not what scripts/make-art draws; run it again")
  endif()
endforeach()
file(GLOB_RECURSE committed RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/data/icons/*")
foreach(name IN LISTS committed)
  if(NOT EXISTS "${OUT_DIR}/${name}")
    message(FATAL_ERROR "${name} is not drawn by scripts/make-art")
  endif()
endforeach()
