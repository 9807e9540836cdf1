# The terminal frontend: its pure layout, picture reduction, command line, pause
# schedule and terminal answers, and end-to-end runs of palmora and of a small probe
# program in a private tmux server and in xterm under Xvfb.
palmora_add_test(terminal_picture_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/terminal_picture_test.cpp
  LIBS palmora_terminal)

palmora_add_test(terminal_pixels_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/terminal_pixels_test.cpp
  LIBS palmora_terminal palmora_test_support palmora_png)

palmora_add_test(terminal_options_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/terminal_options_test.cpp
  LIBS palmora_terminal)

palmora_add_test(terminal_query_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/terminal_query_test.cpp
  LIBS palmora_terminal)

add_executable(terminal_probe ${CMAKE_CURRENT_SOURCE_DIR}/terminal_probe.cpp)
target_link_libraries(terminal_probe PRIVATE palmora_terminal)

palmora_add_test(terminal_tmux_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/terminal_tmux_test.cpp
  LIBS palmora_platform palmora_test_support)
target_compile_definitions(terminal_tmux_test PRIVATE
  PALMORA_TERMINAL_EXE="$<TARGET_FILE:palmora>"
  PALMORA_HEADLESS_EXE="$<TARGET_FILE:palmora-headless>"
  TERMINAL_PROBE_EXE="$<TARGET_FILE:terminal_probe>"
  PALMORA_SHIPPED_DIR="${PALMORA_SHIPPED_DIR}")
add_dependencies(terminal_tmux_test palmora palmora-headless terminal_probe palmora_dictionary_data)

# palmora in xterm with sixel graphics under Xvfb, its sign compared with the headless runner's.
add_test(NAME terminal_xterm_test
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/terminal_xterm_test.sh $<TARGET_FILE:palmora> $<TARGET_FILE:palmora-snapshot-picture>)

# Letters mode reached in the real palmora, its sign found on the terminal.
palmora_add_test(terminal_letters_tmux_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/terminal_letters_tmux_test.cpp
  LIBS palmora_platform palmora_test_support)
target_compile_definitions(terminal_letters_tmux_test PRIVATE PALMORA_TERMINAL_EXE="$<TARGET_FILE:palmora>")
add_dependencies(terminal_letters_tmux_test palmora)

# palmora in a pseudo-terminal with kitty and iTerm2 graphics: its PNG pictures
# decoded from its output and compared with the headless runner's.
palmora_add_test(terminal_png_pictures_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/terminal_png_pictures_test.cpp
  LIBS palmora_test_support palmora_png util)
target_compile_definitions(terminal_png_pictures_test PRIVATE PALMORA_TERMINAL_EXE="$<TARGET_FILE:palmora>")
add_dependencies(terminal_png_pictures_test palmora)
