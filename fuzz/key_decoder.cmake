# The key decoder under libFuzzer: raw terminal bytes in either mode give only valid keys, the same
# however the reads cut them (where that holds by design), and nothing stays held after the ESC
# delay. The decoder and the code-page table it reads are compiled into the target, instrumented.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_executable(key_decoder_fuzz
    ${CMAKE_CURRENT_LIST_DIR}/key_decoder_fuzz.cpp
    ${CMAKE_SOURCE_DIR}/screen/terminal/key_decoder.cpp
    ${CMAKE_SOURCE_DIR}/screen/cp437.cpp
  )
  target_include_directories(key_decoder_fuzz PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(key_decoder_fuzz PRIVATE -fsanitize=fuzzer,address,undefined
                                                  -fno-sanitize-recover=undefined)
  target_link_options(key_decoder_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  add_test(NAME fuzz_key_decoder
    COMMAND key_decoder_fuzz -max_total_time=20 -max_len=256 -rss_limit_mb=2048
            -dict=${CMAKE_CURRENT_LIST_DIR}/key_decoder.dict)
  set_tests_properties(fuzz_key_decoder PROPERTIES TIMEOUT 120)
endif()
