# run(WHAT COMMAND...): runs COMMAND, fails the script with WHAT, its status
# and what it printed unless it succeeds, and leaves its standard output in
# `out`.
function(run what)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} exited ${result}:\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()
