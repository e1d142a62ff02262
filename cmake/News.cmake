# Reads NEWS: entries of the form
#
#   Tharvel <version> (<YYYY-MM-DD>)
#
#     * a change, in Debian changelog layout (continued lines indented by
#       four spaces)
#
# newest first. Sets THARVEL_RELEASE_DATE (the newest entry's day),
# THARVEL_NEWS_VERSIONS and, for each version V, THARVEL_NEWS_DATE_<V> and
# THARVEL_NEWS_TEXT_<V>. Fails unless the newest entry is the project's
# version, so that a release cannot go out without its entry.

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/NEWS)
file(READ ${PROJECT_SOURCE_DIR}/NEWS THARVEL_NEWS)
string(REGEX MATCHALL "(^|\n)Tharvel [^\n]*" headings "${THARVEL_NEWS}")
set(THARVEL_NEWS_VERSIONS "")
set(rest "${THARVEL_NEWS}")
foreach(heading IN LISTS headings)
  string(STRIP "${heading}" heading)
  if(NOT heading MATCHES "^Tharvel ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
    message(FATAL_ERROR "NEWS: '${heading}' is not 'Tharvel X.Y.Z (YYYY-MM-DD)'")
  endif()
  set(version ${CMAKE_MATCH_1})
  list(APPEND THARVEL_NEWS_VERSIONS ${version})
  set(THARVEL_NEWS_DATE_${version} ${CMAKE_MATCH_2})
  # The entry's text runs from its heading to the next one.
  string(FIND "${rest}" "${heading}" at)
  string(LENGTH "${heading}" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${rest}" ${at} -1 rest)
  string(FIND "${rest}" "\nTharvel " next)
  string(SUBSTRING "${rest}" 0 ${next} text)
  string(STRIP "${text}" text)
  if(NOT text MATCHES "^\\* ")
    message(FATAL_ERROR "NEWS: the entry for ${version} lists no change")
  endif()
  set(THARVEL_NEWS_TEXT_${version} "  ${text}")
endforeach()
list(GET THARVEL_NEWS_VERSIONS 0 newest)
if(NOT newest STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "NEWS begins with ${newest}, not with this version, "
    "${PROJECT_VERSION}: add its entry")
endif()
set(THARVEL_RELEASE_DATE ${THARVEL_NEWS_DATE_${newest}})

# tharvel_day_epoch(YYYY-MM-DD OUT): the seconds from 1970-01-01 to that
# day at midnight UTC, by the Gregorian calendar.
function(tharvel_day_epoch day out)
  string(REGEX MATCH "^([0-9]+)-0*([0-9]+)-0*([0-9]+)$" _ "${day}")
  set(y ${CMAKE_MATCH_1})
  set(m ${CMAKE_MATCH_2})
  set(d ${CMAKE_MATCH_3})
  # Counted in years that begin in March, so that the leap day comes last.
  if(m LESS_EQUAL 2)
    math(EXPR y "${y} - 1")
    math(EXPR m "${m} + 9")
  else()
    math(EXPR m "${m} - 3")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR yoe "${y} - ${era} * 400")
  math(EXPR doy "(153 * ${m} + 2) / 5 + ${d} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR seconds "(${era} * 146097 + ${doe} - 719468) * 86400")
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()
tharvel_day_epoch(${THARVEL_RELEASE_DATE} THARVEL_RELEASE_EPOCH)

# tharvel_rfc2822_date(YYYY-MM-DD OUT): the day at midnight UTC in the form
# of a Debian changelog's trailer ("Fri, 18 Dec 2026 00:00:00 +0000"),
# through string(TIMESTAMP), which formats the time SOURCE_DATE_EPOCH holds.
function(tharvel_rfc2822_date day out)
  tharvel_day_epoch(${day} seconds)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(saved "$ENV{SOURCE_DATE_EPOCH}")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${seconds})
  string(TIMESTAMP formatted "%a, %d %b %Y %H:%M:%S +0000" UTC)
  if(DEFINED saved)
    set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  else()
    unset(ENV{SOURCE_DATE_EPOCH})
  endif()
  set(${out} "${formatted}" PARENT_SCOPE)
endfunction()
