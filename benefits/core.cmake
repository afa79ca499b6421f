# benefits: the computation core (earner records, statutory tables, benefit computation, wage file,
# the personal-data rules and the report), free of any screen.
add_library(benefits_core STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/benefit_computation.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/benefit_report.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/personal_data.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/statutory_tables.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/wage_backup.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/wage_file.cpp
)
target_include_directories(benefits_core PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(benefits_core PUBLIC numbers codepage)
