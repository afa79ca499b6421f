# The command of annuity beside its screens: solve.
find_package(nlohmann_json REQUIRED)

add_library(annuity_commands STATIC ${CMAKE_CURRENT_LIST_DIR}/solve_command.cpp)
target_include_directories(annuity_commands PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
target_link_libraries(annuity_commands PUBLIC annuity_core numbers command_line PRIVATE nlohmann_json::nlohmann_json)
target_link_libraries(annuity PRIVATE annuity_commands)
