# Run as a script: cmake -DDEPS=<dependency folder> -DOUT=<FreeSans.ttf>
#   -P DotFont.cmake
# The font the dot graphs are drawn with: the FreeSans face of the GNU
# FreeFont package that scripts/install-deps.sh fetched, cut down to the
# printable ASCII and Latin-1 characters and the spacing accents. The name
# table is kept whole, so the font carries its copyright and licence notice.
# Without the package or the subsetting tool the font is empty and not
# written; dot then uses the fonts it finds.
set(face "${DEPS}/deb/fonts-freefont-ttf-20120503-10/usr/share/fonts/truetype/freefont/FreeSans.ttf")
set(marker "${DEPS}/deb/fonts-freefont-ttf-20120503-10/.verified")
find_program(PYFTSUBSET pyftsubset)
get_filename_component(outdir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${outdir}")
if(EXISTS "${marker}" AND PYFTSUBSET)
  execute_process(
    COMMAND ${PYFTSUBSET} "${face}" "--unicodes=U+0020-007E,U+00A0-00FF,U+02C6-02C7,U+02D8-02DD"
            "--name-IDs=*" "--name-languages=*" "--output-file=${OUT}.tmp"
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    file(WRITE "${OUT}.tmp" "")
  endif()
else()
  file(WRITE "${OUT}.tmp" "")
endif()
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
