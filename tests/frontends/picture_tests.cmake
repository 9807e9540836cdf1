# The screen picture: fitting and scaling, cursor and text rendering, and the picture of graphics
# screens against the headless runner's snapshot PNGs.
palmora_add_test(picture_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/picture_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picture_scale_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picture_snapshot_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picture_checks.cpp
  LIBS palmora_test_support palmora_picture palmora_signs)
