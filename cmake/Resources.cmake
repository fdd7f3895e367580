# lumenta_embed_resources(<target> <files relative to resources/...>)
# Embeds the named files into <target>; the program finds them by their
# path relative to resources/ through findResource() (base/resources.h).
# An entry "name=/absolute/path" embeds a file made by the build (such as a
# fetched library) under that name.
function(lumenta_embed_resources target)
  set(base "${CMAKE_SOURCE_DIR}/resources")
  set(out "${CMAKE_CURRENT_BINARY_DIR}/resources_data.cpp")
  set(deps "")
  foreach(rel IN LISTS ARGN)
    if(rel MATCHES "^[^=]+=(.+)$")
      list(APPEND deps "${CMAKE_MATCH_1}")
    else()
      list(APPEND deps "${base}/${rel}")
    endif()
  endforeach()
  string(REPLACE ";" "|" files_arg "${ARGN}")
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DBASE=${base} "-DFILES=${files_arg}"
            -P "${CMAKE_SOURCE_DIR}/cmake/EmbedResources.cmake"
    DEPENDS ${deps} "${CMAKE_SOURCE_DIR}/cmake/EmbedResources.cmake"
    COMMENT "Embedding resources" VERBATIM)
  target_sources(${target} PRIVATE "${out}")
endfunction()
