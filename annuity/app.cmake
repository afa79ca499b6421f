# The annuity program: its screens and the loop between them, over the core.
add_library(annuity_app STATIC
  ${CMAKE_CURRENT_LIST_DIR}/refusal_notice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/title_chart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart_animation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/instructions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/data_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dispatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calculate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cash_flow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/information_pages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exit_screen.cpp
)
target_include_directories(annuity_app PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(annuity_app PUBLIC annuity_core numbers screen)

add_executable(annuity ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(annuity PRIVATE annuity_app screen_terminal)
