# PNG files of pictures: writing palette and RGBA pictures, reading them back.
palmora_add_test(png_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/png_test.cpp
  LIBS palmora_png)
