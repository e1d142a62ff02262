# The debian/ folder of the source package `make dsc` builds, in
# ${PROJECT_BINARY_DIR}/debian-source/debian: the files of packaging/debian
# with the project's settings filled in (@THARVEL_MAINTAINER@ and the like),
# the copyright file the binary packages carry, and a changelog made from
# NEWS, each version with the Debian revision THARVEL_DEBIAN_REVISION.
set(THARVEL_DEBIAN_REVISION 1 CACHE STRING
  "The Debian revision of the source package `make dsc` builds")
set(debian_dir ${PROJECT_BINARY_DIR}/debian-source/debian)
file(REMOVE_RECURSE ${debian_dir})
file(GLOB_RECURSE debian_files RELATIVE ${PROJECT_SOURCE_DIR}/packaging/debian
  ${PROJECT_SOURCE_DIR}/packaging/debian/*)
foreach(debian_file IN LISTS debian_files)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/${debian_file}
    ${debian_dir}/${debian_file} @ONLY)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/data/debian/copyright.in
  ${debian_dir}/copyright @ONLY)
set(changelog "")
foreach(version IN LISTS THARVEL_NEWS_VERSIONS)
  tharvel_rfc2822_date(${THARVEL_NEWS_DATE_${version}} date)
  string(APPEND changelog
    "tharvel (${version}-${THARVEL_DEBIAN_REVISION}) unstable; urgency=medium\n\n"
    "${THARVEL_NEWS_TEXT_${version}}\n\n -- ${THARVEL_MAINTAINER}  ${date}\n\n")
endforeach()
string(STRIP "${changelog}" changelog)
file(CONFIGURE OUTPUT ${debian_dir}/changelog CONTENT "${changelog}\n" @ONLY)
