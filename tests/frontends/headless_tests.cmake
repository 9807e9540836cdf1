# The headless runner: key scripts, virtual time, snapshots and traces in-process, and
# the palmora-headless executable run as a process.
palmora_add_test(headless_runner_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/headless_script_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/headless_run_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/headless_snapshot_test.cpp
  LIBS palmora_test_support)

palmora_add_test(headless_executable_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/headless_executable_test.cpp
  LIBS palmora_test_support)
target_compile_definitions(headless_executable_test PRIVATE
  PALMORA_HEADLESS_EXECUTABLE="$<TARGET_FILE:palmora-headless>")
add_dependencies(headless_executable_test palmora-headless)

# The strings on the sign screens, read from snapshots of the whole program.
palmora_add_test(headless_graphics_text_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/headless_graphics_text_test.cpp
  LIBS palmora_test_support)
target_compile_definitions(headless_graphics_text_test PRIVATE PALMORA_SHIPPED_DIR="${PALMORA_SHIPPED_DIR}")
add_dependencies(headless_graphics_text_test palmora_dictionary_data)
