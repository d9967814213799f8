cmake_policy(SET CMP0057 NEW)
# Run by the page's build after the program is linked: the names that the build and the
# page's script give to the program's functions must be the program's names, so that a
# rename fails the build rather than the page.
#   SYMBOLS  the symbol map of the linked wasm (emcc --emit-symbol-map)
#   REMOVE   asyncify_remove.json, whose patterns ('*' for any text) must each name at
#            least one function of the wasm
#   BRIDGE   page/bridge.cc, whose every call out, Module.NAME, the page's script
#   SCRIPT   must hand in, as NAME: in the object it gives the program
#   INTERFACE, USERS  interface.js, which declares the page's one interface, and the
#            scripts that use it (see the end)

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

# The page's one interface between its scripts: INTERFACE declares it, one member a line
# as `NAME: value,` or `NAME,` between `page = {` and `};` (no brace between them), and
# every `page.NAME` in USERS is one of them.
file(READ ${INTERFACE} interface)
if(NOT interface MATCHES "page = {([^}]*)};")
  message(FATAL_ERROR "${INTERFACE} declares no page = { ... };")
endif()
string(REGEX MATCHALL "\n *[A-Za-z_]+[:,]" declared "${CMAKE_MATCH_1}")
list(TRANSFORM declared REPLACE "[\n :,]" "")
set(undeclared "")
foreach(user IN LISTS USERS)
  file(READ ${user} code)
  string(REGEX MATCHALL "page\\.[A-Za-z_]+" uses "${code}")
  list(REMOVE_DUPLICATES uses)
  # page.js, named in the comments, is no member.
  list(REMOVE_ITEM uses page.js)
  foreach(use IN LISTS uses)
    string(REPLACE "page." "" name "${use}")
    if(NOT name IN_LIST declared)
      list(APPEND undeclared "${name} (${user})")
    endif()
  endforeach()
endforeach()
if(undeclared)
  list(JOIN undeclared ", " undeclared)
  message(FATAL_ERROR "${INTERFACE} declares no ${undeclared}")
endif()
