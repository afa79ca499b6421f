# The benefits screens on the virtual console, and the end-to-end roads through the real program.
add_executable(benefits_screen_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/screen_shell_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/screen_personal_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/screen_wages_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/screen_result_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/screen_edition_test.cpp
)
target_link_libraries(benefits_screen_tests PRIVATE benefits_screens kit_virtual GTest::gtest_main)
gtest_discover_tests(benefits_screen_tests NO_PRETTY_VALUES)

add_test(NAME benefits_road COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/benefits_road.sh $<TARGET_FILE:benefits>)
set_tests_properties(benefits_road PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)

add_test(NAME benefits_files_e2e
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/benefits_files_e2e.sh $<TARGET_FILE:benefits>)
set_tests_properties(benefits_files_e2e PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS e2e)
add_test(NAME benefits_file_size_limit_e2e
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/file_size_limit_e2e.sh $<TARGET_FILE:benefits>)
set_tests_properties(benefits_file_size_limit_e2e PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS e2e)
