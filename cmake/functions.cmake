# One toolbox function per folder under functions/: <name>/<name>.cpp is its gateway, <name>.m
# its help. Built exactly like a module (into the module folder, so the own host and
# sigmex-call find it), but kept out of SIGMEX_MODULES.
file(GLOB sigmex_function_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/functions/*)
set(SIGMEX_FUNCTIONS "")
foreach(dir ${sigmex_function_dirs})
  get_filename_component(name ${dir} NAME)
  if(EXISTS ${dir}/${name}.cpp)
    list(APPEND SIGMEX_FUNCTIONS ${name})
    sigmex_host_module(fn_${name} ${name} ${dir}/${name}.cpp)
    add_dependencies(modules fn_${name})
  endif()
endforeach()
# sigmex_build_info reports the flags of the core it is linked with.
if(TARGET fn_sigmex_build_info)
  target_compile_definitions(fn_sigmex_build_info PRIVATE "SIGMEX_BUILD_FLAGS=${sigmex_core_flags}")
endif()
