# The libFuzzer harnesses: one for the modules (the module to fuzz named by $SIGMEX_FUZZ_MODULE)
# and one for sigmex-call's literal parser.
# Everything else in this build already carries -fsanitize=fuzzer-no-link for coverage.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "SIGMEX_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++)")
endif()
add_executable(sigmex_fuzz ${PROJECT_SOURCE_DIR}/fuzz/module_fuzzer.cpp)
target_include_directories(sigmex_fuzz PRIVATE fuzz)
target_compile_options(sigmex_fuzz PRIVATE ${sigmex_warnings})
target_link_options(sigmex_fuzz PRIVATE -fsanitize=fuzzer)
target_link_libraries(sigmex_fuzz PRIVATE sigmex_host)
add_dependencies(sigmex_fuzz modules)

# sigmex-call's literal parser: the fuzzer's bytes are the text of one argument.
add_executable(sigmex_literal_fuzz ${CMAKE_SOURCE_DIR}/fuzz/literal_fuzzer.cpp)
target_compile_options(sigmex_literal_fuzz PRIVATE ${sigmex_warnings})
target_link_options(sigmex_literal_fuzz PRIVATE -fsanitize=fuzzer)
target_link_libraries(sigmex_literal_fuzz PRIVATE sigmex_call_support)
