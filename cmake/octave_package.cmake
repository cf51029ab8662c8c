# `octave_package`: sigmex-<version>.tar.gz in the build folder, for pkg install. Needs no
# Octave to make: the package carries sources and compiles them at install time.
file(GLOB_RECURSE sigmex_package_inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/package/*
     ${CMAKE_SOURCE_DIR}/modules/* ${CMAKE_SOURCE_DIR}/functions/* ${CMAKE_SOURCE_DIR}/core/* ${CMAKE_SOURCE_DIR}/gateway/*)
set(SIGMEX_OCTAVE_PACKAGE ${CMAKE_BINARY_DIR}/sigmex-${PROJECT_VERSION}.tar.gz)
add_custom_command(
  OUTPUT ${SIGMEX_OCTAVE_PACKAGE}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUTPUT_DIR=${CMAKE_BINARY_DIR}
          -DVERSION=${PROJECT_VERSION} -P ${CMAKE_SOURCE_DIR}/cmake/make_octave_package.cmake
  DEPENDS ${sigmex_package_inputs} ${CMAKE_SOURCE_DIR}/cmake/make_octave_package.cmake
  COMMENT "Octave package sigmex-${PROJECT_VERSION}.tar.gz"
  VERBATIM)
add_custom_target(octave_package DEPENDS ${SIGMEX_OCTAVE_PACKAGE})
