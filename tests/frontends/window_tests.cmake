# The window frontend: its command line, key mapping, bell and Host (on SDL's dummy drivers), and
# palmora-window run end to end under an X server of its own (Xvfb), driven with xdotool.
palmora_add_test(window_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/window_keys_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_options_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_bell_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_host_test.cpp
  LIBS palmora_window)

find_package(X11 REQUIRED)
palmora_add_test(window_xvfb_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/window_xvfb_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_x_session.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picture_checks.cpp
  LIBS palmora_test_support palmora_picture X11::X11)
target_compile_definitions(window_xvfb_test PRIVATE PALMORA_WINDOW_EXE="$<TARGET_FILE:palmora-window>")
add_dependencies(window_xvfb_test palmora-window)
