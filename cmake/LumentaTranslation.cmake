# A translation's literals are compiled into the character set it declares,
# so a letter outside that set fails the build instead of reaching a page.
function(lumenta_translation target source charset)
  target_sources(${target} PRIVATE "${source}")
  set_source_files_properties("${source}" PROPERTIES COMPILE_OPTIONS "-finput-charset=UTF-8;-fexec-charset=${charset}")
endfunction()
