# One toolbox function per folder under functions/: <name>/<name>.cpp is its gateway, <name>.m
# its help. Built exactly like a module (into the module folder, so the own host and
# sigmex-call find it), but kept out of SIGMEX_MODULES.
file(GLOB sigmex_function_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/functions/*)
set(SIGMEX_FUNCTIONS "")
foreach(dir ${sigmex_function_dirs})
  get_filename_component(name ${dir} NAME)
  if(EXISTS ${dir}/${name}.cpp)
    list(APPEND SIGMEX_FUNCTIONS ${name})
    add_library(fn_${name} MODULE ${dir}/${name}.cpp)
    set_target_properties(fn_${name} PROPERTIES OUTPUT_NAME ${name} PREFIX "" SUFFIX ".so"
      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/modules)
    target_compile_options(fn_${name} PRIVATE ${sigmex_warnings} ${sigmex_numeric_flags})
    target_link_libraries(fn_${name} PRIVATE sigmex_core sigmex_gateway sigmex_host)
    add_dependencies(modules fn_${name})
  endif()
endforeach()
