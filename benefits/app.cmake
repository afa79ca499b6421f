# The benefits program: its screens and the loop between them, over the computation core.
add_library(benefits_app STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/calculate.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/dispatch.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/exit_screen.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/initial_wage_entry.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/instructions.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/main_menu.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ordering_pages.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/personal_data_screen.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/program_logic.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/report.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/result_screen.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/screen_helpers.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/title_screen.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/wage_change.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/wage_file_screens.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/wage_menu.cpp
)
target_include_directories(benefits_app PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(benefits_app PUBLIC benefits_core screen)

add_executable(benefits ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
target_link_libraries(benefits PRIVATE benefits_app screen_terminal)
