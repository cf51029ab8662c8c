# `octave_package`: sigmex-<version>.tar.gz in the build folder, for pkg install. Needs no
# Octave to make: the package carries sources and compiles them at install time.
file(GLOB_RECURSE sigmex_package_inputs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/package/*
     ${PROJECT_SOURCE_DIR}/modules/* ${PROJECT_SOURCE_DIR}/functions/*
     ${PROJECT_SOURCE_DIR}/core/* ${PROJECT_SOURCE_DIR}/gateway/*
     ${PROJECT_SOURCE_DIR}/build_settings.txt ${PROJECT_SOURCE_DIR}/cmake/build_settings.cmake)
set(SIGMEX_OCTAVE_PACKAGE ${PROJECT_BINARY_DIR}/sigmex-${PROJECT_VERSION}.tar.gz)
add_custom_command(
  OUTPUT ${SIGMEX_OCTAVE_PACKAGE}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DOUTPUT_DIR=${PROJECT_BINARY_DIR}
          -DVERSION=${PROJECT_VERSION} -P ${PROJECT_SOURCE_DIR}/cmake/make_octave_package.cmake
  DEPENDS ${sigmex_package_inputs} ${PROJECT_SOURCE_DIR}/cmake/make_octave_package.cmake
  COMMENT "Octave package sigmex-${PROJECT_VERSION}.tar.gz"
  VERBATIM)
add_custom_target(octave_package DEPENDS ${SIGMEX_OCTAVE_PACKAGE})
