# The hardening Debian builds its packages with (dpkg-buildflags with hardening=+all): checked
# string and memory functions, a stack protector, format checks, stack-clash and control-flow
# protection where the target has them, a position-independent program whose relocations are
# read-only once loaded (-z relro -z now). Flags the compiler does not know for the target are left
# out rather than failing the build.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection -Wformat -Werror=format-security)
  string(MAKE_C_IDENTIFIER "rp_has${flag}" known)
  check_cxx_compiler_flag(${flag} ${known})
  if(${known})
    add_compile_options(${flag})
  endif()
endforeach()
# The checked functions need an optimised build; a build without optimisation (Debug) would only get
# glibc's warning that they are off. The sanitizers check the same calls themselves.
if(NOT RP_SANITIZE AND NOT RP_FUZZ)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
check_linker_flag(CXX "LINKER:-z,relro,-z,now" rp_has_bindnow)
if(rp_has_bindnow)
  add_link_options(LINKER:-z,relro,-z,now)
endif()
