# The wage-file reader under libFuzzer: whatever the bytes, no crash, no undefined behaviour, and a
# file it accepts writes out in a form that reads back to the same table.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # The reader and the number syntax it relies on are compiled into the target itself, instrumented,
  # so that the fuzzer sees their branches; the libraries the programs link stay as they are.
  add_executable(wage_file_fuzz
    ${CMAKE_CURRENT_LIST_DIR}/wage_file_fuzz.cpp
    ${CMAKE_SOURCE_DIR}/benefits/wage_file.cpp
    ${CMAKE_SOURCE_DIR}/screen/cp437.cpp
    ${CMAKE_SOURCE_DIR}/numbers/number_format.cpp
    ${CMAKE_SOURCE_DIR}/numbers/number_parse.cpp
  )
  target_include_directories(wage_file_fuzz PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(wage_file_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(wage_file_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  add_test(NAME fuzz_wage_file COMMAND wage_file_fuzz -max_total_time=20 -rss_limit_mb=2048 -max_len=4096)
  # Inputs that once broke a check, run one by one (the directory is read, never written).
  file(GLOB wage_file_regressions ${CMAKE_CURRENT_LIST_DIR}/wage_file_regressions/*)
  add_test(NAME fuzz_wage_file_regressions COMMAND wage_file_fuzz ${wage_file_regressions})
endif()
