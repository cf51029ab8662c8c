# Side-by-side comparisons with peer libraries: benchmark-only dependencies (libgsl-dev,
# libfftw3-dev), never needed by the modules or the tests.
find_package(benchmark REQUIRED)
find_library(SIGMEX_GSL gsl REQUIRED)
find_library(SIGMEX_GSLCBLAS gslcblas REQUIRED)
find_library(SIGMEX_FFTW fftw3 REQUIRED)

function(sigmex_compare name)
  add_executable(compare_${name} ${PROJECT_SOURCE_DIR}/bench/compare/${name}_compare.cpp)
  target_include_directories(compare_${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
  target_compile_options(compare_${name} PRIVATE ${sigmex_warnings} ${sigmex_numeric_flags})
  target_link_libraries(compare_${name} PRIVATE sigmex_core sigmex_host benchmark::benchmark
                        benchmark::benchmark_main ${ARGN})
  add_dependencies(compare_${name} modules)
endfunction()

sigmex_compare(wavelets ${SIGMEX_GSL} ${SIGMEX_GSLCBLAS})
sigmex_compare(trig ${SIGMEX_FFTW})
sigmex_compare(limits)

# Denoising quality against scikit-image: the core's denoising on signals piped in by
# bench/compare/denoise_quality.py.
add_executable(denoise_quality ${CMAKE_SOURCE_DIR}/bench/compare/denoise_quality.cpp)
target_compile_options(denoise_quality PRIVATE ${sigmex_warnings} ${sigmex_numeric_flags})
target_link_libraries(denoise_quality PRIVATE sigmex_core)
