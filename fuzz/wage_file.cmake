# The wage-file reader under libFuzzer: whatever the bytes, no crash, no undefined behaviour, and a
# file it accepts writes out in a form that reads back to the same table.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND TARGET benefits_core)
  # The core is instrumented so that the fuzzer sees the reader's branches.
  target_compile_options(benefits_core PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
  add_executable(wage_file_fuzz ${CMAKE_CURRENT_LIST_DIR}/wage_file_fuzz.cpp)
  target_compile_options(wage_file_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(wage_file_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(wage_file_fuzz PRIVATE benefits_core)
  add_test(NAME fuzz_wage_file COMMAND wage_file_fuzz -max_total_time=20 -rss_limit_mb=2048 -max_len=4096)
endif()
