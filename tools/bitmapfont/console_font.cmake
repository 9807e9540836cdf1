# palmora_console_font(OUTPUT ROWS FONT... [--taller FONT...]): a build step that
# converts Debian's console fonts (console-setup-linux), named without their
# .psf.gz ending, into OUTPUT, the C++ source of a code page 437 font of ROWS rows.
# palmora-bitmapfont takes each character from the first font that has it; the fonts
# after --taller are folded onto eight rows for the few characters that no eight-row
# font draws. A missing font stops the configuration with what to install.
set(PALMORA_CONSOLE_FONT_DIR /usr/share/consolefonts CACHE PATH "Directory of the Linux console fonts")

function(palmora_console_font output rows)
  set(files)
  set(args)
  foreach(font ${ARGN})
    if(font STREQUAL "--taller")
      list(APPEND args --taller)
      continue()
    endif()
    set(file ${PALMORA_CONSOLE_FONT_DIR}/${font}.psf.gz)
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "The console font ${file} is missing: install Debian's console-setup-linux "
                          "package (scripts/install-deps.sh does), or set PALMORA_CONSOLE_FONT_DIR.")
    endif()
    list(APPEND files ${file})
    list(APPEND args ${file})
  endforeach()
  add_custom_command(
    OUTPUT ${output}
    COMMAND palmora-bitmapfont ${output} --rows ${rows} --fonts ${args}
    DEPENDS palmora-bitmapfont ${files}
    COMMENT "Converting the console fonts to the 8 x ${rows} font"
    VERBATIM)
endfunction()
