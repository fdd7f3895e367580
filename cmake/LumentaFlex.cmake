# lumenta_flex_scanner(<target> <file.l> <prefix> [EXPANDED_TABLES])
# Generates C++ from a flex scanner at build time and adds it to <target>.
# The generated source is never committed; it lives in the build tree.
# EXPANDED_TABLES: for a scanner that uses REJECT (so flex gives it only
# compressed tables), its match loop reads an expanded table instead (see
# FlexExpandTables.cmake).
function(lumenta_flex_scanner target source prefix)
  cmake_parse_arguments(ARG "EXPANDED_TABLES" "" "" ${ARGN})
  get_filename_component(name "${source}" NAME_WE)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
  set(flexOut "${out}")
  if(ARG_EXPANDED_TABLES)
    set(flexOut "${CMAKE_CURRENT_BINARY_DIR}/${name}.compressed.cpp")
  endif()
  flex_target(${name}_scanner "${CMAKE_CURRENT_SOURCE_DIR}/${source}" "${flexOut}"
              COMPILE_FLAGS "--prefix=${prefix}")
  if(ARG_EXPANDED_TABLES)
    set(script "${PROJECT_SOURCE_DIR}/cmake/FlexExpandTables.cmake")
    add_custom_command(OUTPUT "${out}"
                       COMMAND ${CMAKE_COMMAND} -DIN=${flexOut} -DOUT=${out} -P "${script}"
                       DEPENDS "${flexOut}" "${script}"
                       COMMENT "Expanding the tables of ${name}.cpp")
  endif()
  target_sources(${target} PRIVATE "${out}")
  # Generated code is not ours to clean of warnings.
  set_source_files_properties("${out}" PROPERTIES COMPILE_OPTIONS
                              "-Wno-unused-function;-Wno-sign-compare;-Wno-unused-parameter;-Wno-register")
endfunction()
