# The same gateway sources built for GNU Octave: build/octave/<Name>.mex beside <Name>.m.
find_program(MKOCTFILE mkoctfile REQUIRED)
set(SIGMEX_OCTAVE_DIR ${PROJECT_BINARY_DIR}/octave)
file(MAKE_DIRECTORY ${SIGMEX_OCTAVE_DIR})
file(GLOB_RECURSE sigmex_gateway_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/gateway/*.h
     ${PROJECT_SOURCE_DIR}/core/include/*.h)

# Flags from build_settings.txt, as every other build of the modules uses them.
string(JOIN " " sigmex_octave_cxxflags ${SIGMEX_RELEASE_FLAGS} -std=${SIGMEX_CXX_STANDARD}
       ${SIGMEX_NUMERIC_FLAGS} -Wall -Wextra)
if(SIGMEX_WERROR)
  string(APPEND sigmex_octave_cxxflags " -Werror")
endif()

set(sigmex_octave_outputs "")
foreach(name ${SIGMEX_MODULES} ${SIGMEX_FUNCTIONS})
  set(src ${PROJECT_SOURCE_DIR}/modules/${name})
  if(name IN_LIST SIGMEX_FUNCTIONS)
    set(src ${PROJECT_SOURCE_DIR}/functions/${name})
  endif()
  set(work ${PROJECT_BINARY_DIR}/octave-obj/${name})
  # sigmex_build_info reports the flags of the core it is linked with (quoted for mkoctfile's
  # shell, which splits CXXFLAGS).
  set(cxxflags ${sigmex_octave_cxxflags})
  if(name STREQUAL "sigmex_build_info")
    string(APPEND cxxflags " '-DSIGMEX_BUILD_FLAGS=${sigmex_core_flags}'")
  endif()
  file(MAKE_DIRECTORY ${work})
  add_custom_command(
    OUTPUT ${SIGMEX_OCTAVE_DIR}/${name}.mex ${SIGMEX_OCTAVE_DIR}/${name}.m
    COMMAND ${CMAKE_COMMAND} -E env "CXXFLAGS=${cxxflags}"
            ${MKOCTFILE} --mex -I${PROJECT_SOURCE_DIR}/gateway -I${PROJECT_SOURCE_DIR}/core/include
            ${src}/${name}.cpp $<TARGET_FILE:sigmex_core> -o ${SIGMEX_OCTAVE_DIR}/${name}.mex
    COMMAND ${CMAKE_COMMAND} -E copy ${src}/${name}.m ${SIGMEX_OCTAVE_DIR}/${name}.m
    DEPENDS ${src}/${name}.cpp ${src}/${name}.m sigmex_core ${sigmex_gateway_headers}
    WORKING_DIRECTORY ${work}
    COMMENT "mkoctfile --mex ${name}"
    VERBATIM)
  list(APPEND sigmex_octave_outputs ${SIGMEX_OCTAVE_DIR}/${name}.mex)
endforeach()
add_custom_target(octave_modules ALL DEPENDS ${sigmex_octave_outputs})

# The package's functions written in Octave (package/inst/*.m, e.g. sigmex_demo) beside them.
file(GLOB sigmex_octave_functions CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/package/inst/*.m)
set(sigmex_octave_function_copies "")
foreach(source ${sigmex_octave_functions})
  get_filename_component(file ${source} NAME)
  add_custom_command(
    OUTPUT ${SIGMEX_OCTAVE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${SIGMEX_OCTAVE_DIR}/${file}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND sigmex_octave_function_copies ${SIGMEX_OCTAVE_DIR}/${file})
endforeach()
add_custom_target(octave_functions ALL DEPENDS ${sigmex_octave_function_copies})
