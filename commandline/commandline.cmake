# The command-line front of both programs: command words, --help, --version, option reading.
if(NOT TARGET command_line)
  add_library(command_line STATIC ${CMAKE_CURRENT_LIST_DIR}/command_line.cpp)
  target_include_directories(command_line PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_definitions(command_line PRIVATE RP_PROJECT_VERSION="${PROJECT_VERSION}")
endif()
