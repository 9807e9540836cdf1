# The web page's key mapping and type-ahead; and the pictures of the headless runner's
# snapshots that the page's browser tests (tests/web/) compare the canvas with.
palmora_add_test(web_keys_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/web_keys_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/web_key_queue_test.cpp
  LIBS palmora_web_keys)

add_executable(palmora-snapshot-picture ${CMAKE_CURRENT_LIST_DIR}/web_snapshot_picture.cpp)
target_link_libraries(palmora-snapshot-picture PRIVATE palmora_headless_host palmora_picture palmora_png palmora_shell)
