# The statement reader under libFuzzer: whatever the bytes, no crash, no undefined behaviour, no
# leak, and what it accepts is a table the wage file can hold.
find_package(LibXml2)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND LibXml2_FOUND)
  # The reader is compiled into the target, instrumented; libxml2 is the system's.
  add_executable(statement_fuzz
    ${CMAKE_CURRENT_LIST_DIR}/statement_fuzz.cpp
    ${CMAKE_SOURCE_DIR}/benefits/commands/statement.cpp
  )
  target_include_directories(statement_fuzz PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(statement_fuzz PRIVATE LibXml2::LibXml2)
  target_compile_options(statement_fuzz PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  target_link_options(statement_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  # The fixture statements are the seeds; libFuzzer adds what it finds to this copy in the build tree.
  file(GLOB statement_seeds ${CMAKE_SOURCE_DIR}/tests/commands/fixtures/*.xml)
  file(COPY ${statement_seeds} DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/statement_corpus)
  add_test(NAME fuzz_statement
    COMMAND statement_fuzz -max_total_time=20 -rss_limit_mb=2048 -max_len=4096
            -dict=${CMAKE_CURRENT_LIST_DIR}/statement.dict ${CMAKE_CURRENT_BINARY_DIR}/statement_corpus)
  set_tests_properties(fuzz_statement PROPERTIES TIMEOUT 120)
endif()
