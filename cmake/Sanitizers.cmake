# -DSANITIZE=ON builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer. Any report stops the program with a non-zero
# status, so a test that provokes one fails. The suppression files hold only
# what was shown to happen inside the system's libraries, each with its reason.
option(SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(SANITIZER_ENVIRONMENT "")
if(SANITIZE)
  set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${sanitize_flags})
  add_link_options(${sanitize_flags})
  set(supp ${CMAKE_SOURCE_DIR}/cmake/sanitizers)
  set(SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
    "LSAN_OPTIONS=suppressions=${supp}/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${supp}/ubsan.supp")
endif()

# -DFUZZ=ON (clang only) instruments everything for libFuzzer's coverage and
# builds the targets of fuzz/ as fuzzers, with both sanitizers.
option(FUZZ "Build the fuzz targets as libFuzzer programs (clang only)" OFF)
if(FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "FUZZ=ON needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
