# lumenta_bison_parser(<target> <file.y> <prefix>)
# Generates C++ and its token header (<name>.hpp) from a bison grammar at
# build time and adds both to <target>; the header lands in the build tree,
# which the target gets as an include directory. The generated files are
# never committed.
function(lumenta_bison_parser target source prefix)
  get_filename_component(name "${source}" NAME_WE)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
  set(hdr "${CMAKE_CURRENT_BINARY_DIR}/${name}.hpp")
  bison_target(${name}_parser "${CMAKE_CURRENT_SOURCE_DIR}/${source}" "${out}"
               DEFINES_FILE "${hdr}"
               COMPILE_FLAGS "-Dapi.prefix={${prefix}}")
  target_sources(${target} PRIVATE "${out}" "${hdr}")
  target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}")
  # Generated code is not ours to clean of warnings.
  set_source_files_properties("${out}" PROPERTIES COMPILE_OPTIONS
                              "-Wno-unused-function;-Wno-sign-compare;-Wno-unused-parameter")
endfunction()
