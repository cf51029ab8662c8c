# The libFuzzer harness: one binary, the module to fuzz named by $SIGMEX_FUZZ_MODULE.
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
