# The benefits computation core: both editions' tables and computations and the wage file, without screens.
add_executable(benefits_core_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/core_tables_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core_computation_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core_wage_file_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core_edition_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core_starting_month_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core_rounding_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core_insured_status_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core_couple_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core_couple_person_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core_own_benefit_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core_couple_expected_value_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core_couple_values_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core_earnings_test_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core_payment_stream_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core_worker_expected_value_test.cpp
)
target_link_libraries(benefits_core_tests PRIVATE benefits_core GTest::gtest_main)
# The expected values are checked against a working of their own that reads the table's data file.
target_compile_definitions(benefits_core_tests PRIVATE LIFE_TABLE_FILE="${PROJECT_SOURCE_DIR}/mortality/data/life-table-2023.tsv")
gtest_discover_tests(benefits_core_tests NO_PRETTY_VALUES)
