# Runs scripts/make-art into OUT_DIR and fails unless each picture it draws
# is byte for byte the one in ui/res.
file(REMOVE_RECURSE "${OUT_DIR}")
execute_process(
  COMMAND "${PYTHON}" "${SOURCE_DIR}/scripts/make-art" "${OUT_DIR}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scripts/make-art failed: ${result}")
endif()
foreach(name tharvel.ico logo.bmp
    icons/hicolor/16x16/apps/tharvel.png icons/hicolor/32x32/apps/tharvel.png
    icons/hicolor/48x48/apps/tharvel.png
    icons/hicolor/192x192/apps/tharvel.png)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E compare_files
      "${OUT_DIR}/${name}" "${SOURCE_DIR}/ui/res/${name}"
    RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR
      "ui/res/${name} is not what scripts/make-art draws; run it again")
  endif()
endforeach()
