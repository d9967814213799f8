# Install rules and packages: a Debian package from a Linux build, a ZIP from a Windows one.
# Included at the end of the root CMakeLists.txt, once the program target exists; the
# install folders themselves are settled at the top, before any subproject can.
#
# The program has no data files and finds nothing at run time, so no install path is built
# into it: the installed tree can be moved or unpacked anywhere.

# On Windows the README and the licence sit beside the program.
if(WIN32)
  set(fortune_docdir ${CMAKE_INSTALL_BINDIR})
else()
  set(fortune_docdir ${CMAKE_INSTALL_DOCDIR})
endif()

# ---- Install rules --------------------------------------------------------------------

install(TARGETS fortune-teller RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES README.md LICENSE DESTINATION ${fortune_docdir})

if(NOT WIN32)
  # The manual page and the changelog are installed compressed; -n leaves out the name and
  # time stamp, so the same text always gives the same bytes.
  find_program(GZIP_PROGRAM gzip REQUIRED)
  function(fortune_compressed_doc source output)
    add_custom_command(OUTPUT ${output}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
      COMMAND ${GZIP_PROGRAM} -9nf ${output}
      DEPENDS ${source}
      VERBATIM)
  endfunction()
  set(manual_page ${CMAKE_CURRENT_BINARY_DIR}/fortune-teller.6)
  # The Russian page (UTF-8) is installed under the same name, in the Russian folder.
  set(russian_manual_page ${CMAKE_CURRENT_BINARY_DIR}/ru/fortune-teller.6)
  set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog)
  fortune_compressed_doc(${PROJECT_SOURCE_DIR}/doc/fortune-teller.6 ${manual_page})
  fortune_compressed_doc(${PROJECT_SOURCE_DIR}/doc/fortune-teller.ru.6 ${russian_manual_page})
  fortune_compressed_doc(${PROJECT_SOURCE_DIR}/doc/changelog ${changelog})
  add_custom_target(compressed_docs ALL
    DEPENDS ${manual_page}.gz ${russian_manual_page}.gz ${changelog}.gz)
  install(FILES ${manual_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${russian_manual_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man6)

  # What a Debian system expects beside every package's documentation: the changelog, and
  # the licence as a machine-readable copyright file, made here from LICENSE itself.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
  string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" copyright_notice "${licence}")
  set(copyright_holders "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "^.*Copyright [^\n]*\n\n" "" permission "${licence}")
  string(STRIP "${permission}" permission)
  string(REPLACE "\n\n" "\n.\n" permission "${permission}")
  string(REPLACE "\n" "\n " permission "${permission}")
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/copyright @ONLY CONTENT [[
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: @PROJECT_NAME@

Files: *
Copyright: @copyright_holders@
License: Expat
 @permission@
]])
  install(FILES ${changelog}.gz ${CMAKE_CURRENT_BINARY_DIR}/copyright
    DESTINATION ${fortune_docdir})
endif()

# ---- Packages -------------------------------------------------------------------------

set(FORTUNE_PACKAGE_CONTACT "The fortune-teller developers <fortune-teller@example.org>"
  CACHE STRING "Maintainer of the packages, as 'Name <address>'")

set(CPACK_PACKAGE_NAME fortune-teller)
set(CPACK_PACKAGE_VENDOR "The fortune-teller developers")
set(CPACK_PACKAGE_CONTACT "${FORTUNE_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "crude joke fortune-teller for the text console")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "It shows a title banner, asks for the day, month and year of birth,\n"
  "scolds every impossible date with a rude one-line message, and then\n"
  "tells what the date says: the holidays that fall on it, four opinions\n"
  "about you, your nationality and your luck in per cent with a verdict.\n"
  "All texts are Russian, written in plain ASCII Latin letters or, for a\n"
  "Russian locale or with --cyrillic, in Cyrillic letters; the same date\n"
  "always gives the same reading.")
set(CPACK_STRIP_FILES ON)
# Not the builder's umask: the folders in the package are always rwxr-xr-x.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

include(CPack)
