# The two number readers under libFuzzer. Their source is compiled into the fuzzer itself, so that
# only it carries the coverage instrumentation and the numbers library stays as every other target
# links it.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_executable(number_readers_fuzz
    ${CMAKE_CURRENT_LIST_DIR}/number_readers_fuzz.cpp
    ${CMAKE_SOURCE_DIR}/numbers/number_parse.cpp
  )
  target_include_directories(number_readers_fuzz PRIVATE ${CMAKE_SOURCE_DIR})
  # Undefined behaviour stops the run (by default UBSan reports and goes on, and the fuzzer would
  # not count it as a failure).
  target_compile_options(number_readers_fuzz PRIVATE -fsanitize=fuzzer,address,undefined
                                                     -fno-sanitize-recover=undefined)
  target_link_options(number_readers_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  add_test(NAME fuzz_number_readers
    COMMAND number_readers_fuzz -max_total_time=20 -max_len=256 -rss_limit_mb=2048
            -dict=${CMAKE_CURRENT_LIST_DIR}/number_readers.dict)
  set_tests_properties(fuzz_number_readers PROPERTIES TIMEOUT 120)
endif()
