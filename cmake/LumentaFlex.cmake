# lumenta_flex_scanner(<target> <file.l> <prefix>)
# Generates C++ from a flex scanner at build time and adds it to <target>.
# The generated source is never committed; it lives in the build tree.
function(lumenta_flex_scanner target source prefix)
  get_filename_component(name "${source}" NAME_WE)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
  flex_target(${name}_scanner "${CMAKE_CURRENT_SOURCE_DIR}/${source}" "${out}"
              COMPILE_FLAGS "--prefix=${prefix}")
  target_sources(${target} PRIVATE "${out}")
  # Generated code is not ours to clean of warnings.
  set_source_files_properties("${out}" PROPERTIES COMPILE_OPTIONS
                              "-Wno-unused-function;-Wno-sign-compare;-Wno-unused-parameter;-Wno-register")
endfunction()
