# The benefits computation core: statutory tables, benefit computation and wage file, without screens.
add_executable(benefits_core_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/core_tables_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core_computation_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core_wage_file_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core_edition_test.cpp
)
target_link_libraries(benefits_core_tests PRIVATE benefits_core GTest::gtest_main)
gtest_discover_tests(benefits_core_tests NO_PRETTY_VALUES)

# Each core header builds in a tree that holds nothing but the core's headers and those of the
# libraries it stands on: including any screen, menu, console or terminal header from one breaks
# the build.
rp_check_headers_alone(benefits_core ALLOWS numbers codepage files outcome)

# The couple's rules and household, on the core alone.
target_sources(benefits_core_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/core_couple_test.cpp)
