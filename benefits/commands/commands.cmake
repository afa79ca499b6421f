# The commands of benefits beside its screens: import of an earnings statement, and the report.
find_package(LibXml2 REQUIRED)
find_package(nlohmann_json REQUIRED)

add_library(benefits_statement STATIC ${CMAKE_CURRENT_LIST_DIR}/statement.cpp)
target_include_directories(benefits_statement PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(benefits_statement PUBLIC LibXml2::LibXml2)

add_library(benefits_commands STATIC
  ${CMAKE_CURRENT_LIST_DIR}/benefits_command_line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/import_command.cpp
  ${CMAKE_CURRENT_LIST_DIR}/names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_command.cpp
)
target_include_directories(benefits_commands PUBLIC ${CMAKE_SOURCE_DIR})
# On the core, not the screens: the rules they share live there.
target_link_libraries(benefits_commands PUBLIC benefits_core benefits_statement command_line codepage numbers
                                        PRIVATE nlohmann_json::nlohmann_json)
target_link_libraries(benefits PRIVATE benefits_commands)
