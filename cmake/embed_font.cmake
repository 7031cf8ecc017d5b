# Unpacks a gzip-compressed PSF font and writes its bytes into a C++ source file.
get_filename_component(outdir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${outdir})
execute_process(
  COMMAND gzip -dc ${FONT}
  OUTPUT_FILE ${OUT}.psf
  RESULT_VARIABLE unpacked)
if(NOT unpacked EQUAL 0)
  message(FATAL_ERROR "cannot unpack ${FONT}")
endif()
file(READ ${OUT}.psf hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUT} "// Generated at build time from ${FONT}.\n#include <cstddef>\n#include <cstdint>\n\nnamespace console {\n\nextern const std::uint8_t kFontPsf[] = {\n${bytes}};\nextern const std::size_t kFontPsfSize = sizeof(kFontPsf);\n\n}  // namespace console\n")
file(REMOVE ${OUT}.psf)
