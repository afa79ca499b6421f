# The benefits computation core: statutory tables, benefit computation and wage file, without screens.
add_executable(benefits_core_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/core_tables_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core_computation_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core_wage_file_test.cpp
)
target_link_libraries(benefits_core_tests PRIVATE benefits_core GTest::gtest_main)
gtest_discover_tests(benefits_core_tests NO_PRETTY_VALUES)

# The core's headers build in a tree that holds them and the numbers library's headers and nothing
# else: including any screen, menu, console or terminal header from them breaks the build.
set(core_header_tree ${CMAKE_CURRENT_BINARY_DIR}/core_headers)
foreach(header benefit_computation.hpp benefit_report.hpp core.hpp number_rules.hpp personal_data.hpp
               records.hpp statutory_tables.hpp wage_backup.hpp wage_file.hpp)
  configure_file(${CMAKE_SOURCE_DIR}/benefits/${header} ${core_header_tree}/benefits/${header} COPYONLY)
endforeach()
foreach(header number_format.hpp number_parse.hpp)
  configure_file(${CMAKE_SOURCE_DIR}/numbers/${header} ${core_header_tree}/numbers/${header} COPYONLY)
endforeach()
add_library(benefits_core_headers_check OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/core_headers_check.cpp)
target_include_directories(benefits_core_headers_check PRIVATE ${core_header_tree})
