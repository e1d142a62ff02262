# scripts/source-date (SCRIPT) gives each kind of source tree its time:
# one fixture tree per row, made in SCRATCH, with the time it must print.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)
find_program(GIT git REQUIRED)
file(REMOVE_RECURSE "${SCRATCH}")
set(news "Tharvel 2.0.0 (2026-12-19)\n\n  * A change.\n")
# 2026-12-19 at midnight UTC, and a commit's time.
set(release_day 1797638400)
set(commit_time 1797650000)
set(ENV{GIT_AUTHOR_DATE} "@${commit_time} +0000")
set(ENV{GIT_COMMITTER_DATE} "@${commit_time} +0000")
unset(ENV{SOURCE_DATE_EPOCH})

# tree(NAME SOURCE_DATE): a tree with NEWS and, unless SOURCE_DATE is
# "none", a .source-date holding it.
function(tree name source_date)
  file(MAKE_DIRECTORY "${SCRATCH}/${name}")
  file(WRITE "${SCRATCH}/${name}/NEWS" "${news}")
  if(NOT source_date STREQUAL "none")
    file(WRITE "${SCRATCH}/${name}/.source-date" "${source_date}\n")
  endif()
endfunction()

# An exported tree, where git filled in the commit's time.
tree(exported 1797640000)
# A copy of a checkout made without git (the placeholder left as it is),
# and a tree without the file: the release day of NEWS.
tree(copied "$Format:%ct$")
tree(bare none)
# A checkout: its last commit's time, whatever .source-date says.
tree(checkout "$Format:%ct$")
foreach(step "init -q" "add -A" "-c user.name=t -c user.email=t@invalid commit -q -m c")
  separate_arguments(args UNIX_COMMAND "${step}")
  run("git ${step}" "${GIT}" -C "${SCRATCH}/checkout" ${args})
endforeach()
# A copy inside that checkout, not a checkout of its own: not the outer
# repository's time.
tree(checkout/inner "$Format:%ct$")

foreach(row "exported=1797640000" "copied=${release_day}"
    "bare=${release_day}" "checkout=${commit_time}"
    "checkout/inner=${release_day}" "env:exported=12345")
  string(REGEX MATCH "^(env:)?([^=]+)=(.*)$" _ "${row}")
  set(env "")
  if(CMAKE_MATCH_1)
    set(env "SOURCE_DATE_EPOCH=12345")
  endif()
  set(name "${CMAKE_MATCH_2}")
  set(want "${CMAKE_MATCH_3}")
  run("source-date ${row}" env ${env} "${SCRIPT}" "${SCRATCH}/${name}")
  string(STRIP "${out}" got)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "source-date of ${row}: ${got}, not ${want}")
  endif()
endforeach()
