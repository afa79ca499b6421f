# Each library of the tree is one folder: its sources are the folder's .cpp files and its public
# headers the folder's .hpp files (the file set HEADERS), named from the source root, as in
# #include "numbers/thousands.hpp". A new file joins its library without being listed; EXCLUDE
# names the files of the folder that belong to another library, FOLDERS the folders within it whose
# files are the library's too (a large core grouped by what its files hold).
function(rp_folder_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE;FOLDERS")
  set(patterns ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(folder IN LISTS arg_FOLDERS)
    list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  endforeach()
  set(sources)
  set(headers)
  foreach(dir IN LISTS patterns)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.hpp)
    list(APPEND headers ${found})
  endforeach()
  foreach(excluded IN LISTS arg_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
    list(REMOVE_ITEM headers ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PRIVATE rp_warnings)
  target_sources(${name} PUBLIC FILE_SET HEADERS BASE_DIRS ${CMAKE_SOURCE_DIR} FILES ${headers})
endfunction()

# The layering check of one library or program: every header of `target` compiled on its own, and
# every one of its sources compiled again, in a tree that holds nothing but the headers of `target`
# and of the libraries named after ALLOWS (the standard library and the system's headers stay
# visible). A header or a source that reaches for anything else (a screen, menu, console or
# terminal header from a core) fails the build. The sources are compiled as copies inside the tree,
# so that an include relative to a source's own folder ("../../kit/key.hpp") finds nothing outside
# it either. Adds the object library ${target}_layer, built in every build; a header or source added
# later is checked as well.
function(rp_check_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ALLOWS")
  set(tree ${CMAKE_BINARY_DIR}/layers/${target})
  set(units)
  foreach(library IN ITEMS ${target} ${arg_ALLOWS})
    get_target_property(headers ${library} HEADER_SET)
    if(NOT headers)
      set(headers "")  # a program has no headers of its own
    endif()
    foreach(header IN LISTS headers)
      file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${header})
      configure_file(${header} ${tree}/include/${relative} COPYONLY)
      if(library STREQUAL target)
        string(MAKE_C_IDENTIFIER ${relative} unit)
        file(CONFIGURE OUTPUT ${tree}/units/${unit}.cpp CONTENT "#include \"${relative}\"\n")
        list(APPEND units ${tree}/units/${unit}.cpp)
      endif()
    endforeach()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\.cpp$")
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE absolute)
        cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${absolute} generated)
        if(generated)
          list(APPEND units ${absolute})  # made by the build from a template of ours
        else()
          file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${absolute})
          configure_file(${absolute} ${tree}/sources/${relative} COPYONLY)
          list(APPEND units ${tree}/sources/${relative})
        endif()
      endif()
    endforeach()
  endif()
  add_library(${target}_layer OBJECT ${units})
  target_link_libraries(${target}_layer PRIVATE rp_warnings)
  target_include_directories(${target}_layer PRIVATE ${tree}/include)
  # The static checks read each source once, as its library builds it.
  set_target_properties(${target}_layer PROPERTIES EXPORT_COMPILE_COMMANDS OFF)
  # The sources' own build settings but for the include path: the generated ones depend on their
  # library's build.
  target_compile_definitions(${target}_layer PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    add_dependencies(${target}_layer ${target})
  endif()
endfunction()

# A data file of the folder built into `target` as one constant array, so that the program reads
# nothing at run time: cmake/DESCRIPTION.cmake says the file's columns to builtin_table.cmake and
# writes DESCRIPTION_data.cpp; a malformed row stops the build with the row named.
function(rp_builtin_table target description data)
  set(input ${CMAKE_CURRENT_SOURCE_DIR}/${data})
  set(script ${CMAKE_SOURCE_DIR}/cmake/${description}.cmake)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${description}_data.cpp)
  add_custom_command(
    OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${source} -P ${script}
    DEPENDS ${input} ${script} ${CMAKE_SOURCE_DIR}/cmake/builtin_table.cmake
    COMMENT "Building ${data} into ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${source})
endfunction()
