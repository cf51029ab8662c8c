# The Python package for the tests: the extension built from the same core library and
# the package's Python files gathered beside it in <build>/python, plus the test-only
# bridge to the modules through the own host. Uses Debian's interpreter and its pybind11.
set(Python3_EXECUTABLE /usr/bin/python3 CACHE FILEPATH "Interpreter the Python package is built for")
find_package(Python3 REQUIRED COMPONENTS Interpreter Development.Module NumPy)
find_package(pybind11 CONFIG REQUIRED)

set(sigmex_python_dir ${CMAKE_BINARY_DIR}/python)
file(GLOB sigmex_python_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/python/src/*.cpp)
pybind11_add_module(sigmex_python ${sigmex_python_sources})
set_target_properties(sigmex_python PROPERTIES OUTPUT_NAME _sigmex
  LIBRARY_OUTPUT_DIRECTORY ${sigmex_python_dir}/sigmex)
target_compile_options(sigmex_python PRIVATE ${sigmex_warnings} ${sigmex_numeric_flags})
target_link_libraries(sigmex_python PRIVATE sigmex_core)
target_compile_definitions(sigmex_python PRIVATE "SIGMEX_BUILD_FLAGS=${sigmex_core_flags}")

file(GLOB sigmex_python_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/python/sigmex/*.py)
file(GLOB sigmex_pywt_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/python/sigmex/pywt/*.py)
add_custom_target(sigmex_python_files ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${sigmex_python_dir}/sigmex/pywt
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${sigmex_python_files} ${sigmex_python_dir}/sigmex
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${sigmex_pywt_files} ${sigmex_python_dir}/sigmex/pywt
  DEPENDS ${sigmex_python_files} ${sigmex_pywt_files})
add_dependencies(sigmex_python sigmex_python_files)

pybind11_add_module(sigmex_python_host ${CMAKE_SOURCE_DIR}/python/tests/oracle/host_oracle.cpp)
set_target_properties(sigmex_python_host PROPERTIES OUTPUT_NAME _sigmex_host
  LIBRARY_OUTPUT_DIRECTORY ${sigmex_python_dir})
target_compile_options(sigmex_python_host PRIVATE ${sigmex_warnings})
target_link_libraries(sigmex_python_host PRIVATE sigmex_host)
add_dependencies(sigmex_python_host modules)
