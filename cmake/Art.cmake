# The program's pictures are drawn as SVG and rendered to PNG at build time,
# at every size the program or the desktop shows them, so that nothing reads
# SVG at run time.
find_program(THARVEL_RSVG_CONVERT rsvg-convert REQUIRED)

# tharvel_render_svg(SVG PNG WIDTH HEIGHT): a rule that renders SVG into PNG
# at WIDTH x HEIGHT pixels. PNG must then be a source of a target made in
# the same folder.
function(tharvel_render_svg svg png width height)
  get_filename_component(folder ${png} DIRECTORY)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${THARVEL_RSVG_CONVERT} --width ${width} --height ${height}
            --output ${png} ${svg}
    DEPENDS ${svg} VERBATIM)
endfunction()
