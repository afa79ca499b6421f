# The annuity core: the values, the withdrawal search and the cash-flow table, free of any screen.
# It links nothing; its headers are the file set HEADERS, which tests/annuity compiles on its own.
add_library(annuity_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/solver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cash_flow_table.cpp
)
target_sources(annuity_core PUBLIC FILE_SET HEADERS BASE_DIRS ${CMAKE_SOURCE_DIR} FILES
  ${CMAKE_CURRENT_LIST_DIR}/annuity_data.hpp
  ${CMAKE_CURRENT_LIST_DIR}/solver.hpp
  ${CMAKE_CURRENT_LIST_DIR}/cash_flow_table.hpp
)
