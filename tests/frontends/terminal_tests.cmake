# The terminal frontend: its pure layout and picture reduction, and end-to-end runs
# of palmora and of a small probe program in a private tmux server.
palmora_add_test(terminal_picture_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/terminal_picture_test.cpp
  LIBS palmora_terminal)

add_executable(terminal_probe ${CMAKE_CURRENT_SOURCE_DIR}/terminal_probe.cpp)
target_link_libraries(terminal_probe PRIVATE palmora_terminal)

palmora_add_test(terminal_tmux_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/terminal_tmux_test.cpp
  LIBS palmora_platform)
target_compile_definitions(terminal_tmux_test PRIVATE
  PALMORA_TERMINAL_EXE="$<TARGET_FILE:palmora>"
  TERMINAL_PROBE_EXE="$<TARGET_FILE:terminal_probe>")
add_dependencies(terminal_tmux_test palmora terminal_probe)

# Letters mode reached in the real palmora, its sign found on the terminal.
palmora_add_test(terminal_letters_tmux_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/terminal_letters_tmux_test.cpp
  LIBS palmora_platform)
target_compile_definitions(terminal_letters_tmux_test PRIVATE PALMORA_TERMINAL_EXE="$<TARGET_FILE:palmora>")
add_dependencies(terminal_letters_tmux_test palmora)
