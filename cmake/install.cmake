# cmake --install: the core kernels as a C++ package, found with find_package(sigmex) and
# linked as sigmex::core. The numeric flags stay private: they shape how the library was
# compiled, not how a consumer compiles.
include(CMakePackageConfigHelpers)
set_target_properties(sigmex_core PROPERTIES EXPORT_NAME core OUTPUT_NAME sigmex_core)
add_library(sigmex::core ALIAS sigmex_core)
install(TARGETS sigmex_core EXPORT sigmexTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/core/include/sigmex DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        FILES_MATCHING PATTERN "*.h")
set(sigmex_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/sigmex)
install(EXPORT sigmexTargets NAMESPACE sigmex:: DESTINATION ${sigmex_cmake_dir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/sigmexConfig.cmake.in
  ${PROJECT_BINARY_DIR}/sigmexConfig.cmake INSTALL_DESTINATION ${sigmex_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/sigmexConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/sigmexConfig.cmake ${PROJECT_BINARY_DIR}/sigmexConfigVersion.cmake
        DESTINATION ${sigmex_cmake_dir})
