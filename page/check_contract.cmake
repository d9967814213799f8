# Run by the page's build after the program is linked: the names that the build and the
# page's script give to the program's functions must be the program's names, so that a
# rename fails the build rather than the page.
#   SYMBOLS  the symbol map of the linked wasm (emcc --emit-symbol-map)
#   REMOVE   asyncify_remove.json, whose patterns ('*' for any text) must each name at
#            least one function of the wasm
#   BRIDGE   page/bridge.cc, whose every call out, Module.NAME, the page's script
#   SCRIPT   must hand in, as NAME: in the object it gives the program

file(STRINGS ${SYMBOLS} symbol_lines)
# The map writes some characters as \XX: a blank as \20, a comma as \2c, a bracket as \28.
set(symbols "")
foreach(line IN LISTS symbol_lines)
  string(REGEX REPLACE "^[0-9]+:" "" name "${line}")
  while(name MATCHES "\\\\([0-9a-f][0-9a-f])")
    set(escape "${CMAKE_MATCH_1}")
    math(EXPR code "0x${escape}")
    string(ASCII ${code} character)
    string(REPLACE "\\${escape}" "${character}" name "${name}")
  endwhile()
  string(APPEND symbols "\n${name}")
endforeach()
string(APPEND symbols "\n")

file(READ ${REMOVE} remove_json)
string(JSON count LENGTH "${remove_json}")
math(EXPR last "${count} - 1")
set(unknown "")
foreach(i RANGE ${last})
  string(JSON pattern GET "${remove_json}" ${i})
  # The pattern as a regular expression for one whole line of the names.
  string(REGEX REPLACE "([][.+?^$(){}|\\\\])" "\\\\\\1" regex "${pattern}")
  string(REPLACE "*" "[^\n]*" regex "${regex}")
  if(NOT symbols MATCHES "\n${regex}\n")
    list(APPEND unknown "${pattern}")
  endif()
endforeach()
if(unknown)
  list(JOIN unknown "\n  " unknown)
  message(FATAL_ERROR "${REMOVE} names what the program does not have:\n  ${unknown}")
endif()

file(READ ${BRIDGE} bridge)
file(READ ${SCRIPT} script)
string(REGEX MATCHALL "Module\\.[A-Za-z_]+" calls "${bridge}")
list(REMOVE_DUPLICATES calls)
set(missing "")
foreach(call IN LISTS calls)
  string(REPLACE "Module." "" name "${call}")
  if(NOT script MATCHES "[^A-Za-z0-9_]${name}:")
    list(APPEND missing "${name}")
  endif()
endforeach()
if(missing)
  list(JOIN missing ", " missing)
  message(FATAL_ERROR "${SCRIPT} hands the program no ${missing}, which ${BRIDGE} calls")
endif()
