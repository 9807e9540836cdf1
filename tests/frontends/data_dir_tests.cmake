# The data directory that palmora and palmora-window run in, and its shipped files.
palmora_add_test(data_dir_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/data_dir_test.cpp
  LIBS palmora_data_dir)
