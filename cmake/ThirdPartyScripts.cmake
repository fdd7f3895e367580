# Run as a script: cmake -DDEPS=<dependency folder> -DSRC=<resources dir>
#   -DOUT=<output dir> -P ThirdPartyScripts.cmake
# Assembles the published script libraries that go into the HTML output's
# jquery.js from the packages scripts/install-deps.sh fetched, each with its
# licence notice. A package that is missing gives a placeholder script, so the
# build still works.
set(placeholder "/* This part of jquery.js was not available when lumenta was built:\n   run scripts/install-deps.sh and rebuild. */\n")

function(licence_comment var file)
  file(READ "${file}" text)
  string(REPLACE "*/" "* /" text "${text}")
  set(${var} "/*!\n${text}*/\n" PARENT_SCOPE)
endfunction()

# A module file without the leading require(...) lines of its npm wrapper.
function(strip_requires var file)
  file(READ "${file}" text)
  string(REGEX REPLACE "^((var [A-Za-z]+ = )?require\\([^)]*\\);?\n)+" "" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

function(write_if_changed name text)
  file(WRITE "${OUT}/${name}.tmp" "${text}")
  file(COPY_FILE "${OUT}/${name}.tmp" "${OUT}/${name}" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUT}/${name}.tmp")
endfunction()

file(MAKE_DIRECTORY "${OUT}")

# jQuery core: the browser build carries jQuery's own MIT notice at its top
# (the package's LICENSE-MIT belongs to the npm wrapper, not to jQuery).
set(jq "${DEPS}/npm/jquery-1.7.2")
if(EXISTS "${jq}/.verified")
  file(READ "${jq}/tmp/jquery.js" core)
else()
  set(core "${placeholder}")
endif()
write_if_changed(jquery_core.js "${core}")

# jQuery UI core, widget, mouse and resizable, then our hashchange binding.
set(ui "${DEPS}/npm/jquery-ui-1.10.4")
if(EXISTS "${ui}/.verified")
  licence_comment(text "${ui}/MIT-LICENSE.txt")
  foreach(part core widget mouse resizable)
    strip_requires(body "${ui}/${part}.js")
    string(APPEND text "${body}\n")
  endforeach()
else()
  set(text "${placeholder}")
endif()
file(READ "${SRC}/html/hashchange.js" hashchange)
write_if_changed(jquery_ui.js "${text}${hashchange}")

set(st "${DEPS}/npm/jquery.scrollto-1.4.14")
if(EXISTS "${st}/.verified")
  licence_comment(text "${st}/LICENSE")
  file(READ "${st}/jquery.scrollTo.js" body)
  string(APPEND text "${body}\n")
else()
  set(text "${placeholder}")
endif()
write_if_changed(jquery_scrollto.js "${text}")
