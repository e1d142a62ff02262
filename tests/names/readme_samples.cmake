# Fails unless each row of the README's table of name files, "| `FILE` |
# ... | 2 to N | A, B, C |", gives A, B and C from
# CLI --count 3 --seed 7 --max-syllables N data/FILE, and every data/*.gen
# has a row.
file(STRINGS "${SOURCE_DIR}/README.md" rows
  REGEX "^\\| `[^`]+\\.gen` \\|.*\\| 2 to [0-9]+ \\| [^|]+ \\|$")
file(GLOB shipped RELATIVE "${SOURCE_DIR}/data" "${SOURCE_DIR}/data/*.gen")
foreach(row IN LISTS rows)
  string(REGEX MATCH "^\\| `([^`]+)` \\|.*\\| 2 to ([0-9]+) \\| ([^|]+) \\|$"
    _ "${row}")
  set(file "${CMAKE_MATCH_1}")
  set(max "${CMAKE_MATCH_2}")
  string(STRIP "${CMAKE_MATCH_3}" shown)
  list(REMOVE_ITEM shipped "${file}")
  execute_process(COMMAND "${CLI}" --count 3 --seed 7 --max-syllables ${max}
      "${SOURCE_DIR}/data/${file}"
    OUTPUT_VARIABLE names ERROR_VARIABLE errors RESULT_VARIABLE result)
  string(STRIP "${names}" names)
  string(REPLACE "\n" ", " names "${names}")
  if(NOT result EQUAL 0 OR NOT names STREQUAL shown)
    message(FATAL_ERROR "README shows '${shown}' for ${file}; tharvel-cli "
      "prints '${names}' (${result}) ${errors}")
  endif()
endforeach()
if(shipped)
  message(FATAL_ERROR "README's table of name files lacks: ${shipped}")
endif()
