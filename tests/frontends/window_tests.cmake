# The window frontend: its key mapping, and palmora-window run end to end under an X
# server of its own (Xvfb), driven with xdotool.
palmora_add_test(window_keys_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/window_keys_test.cpp
  LIBS palmora_window)
