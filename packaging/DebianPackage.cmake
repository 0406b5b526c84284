# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
# The Debian package: `cpack -G DEB` in the build folder, or the `package`
# target, writes bingo_<version>_<arch>.deb.

# The one place the maintainer is named: the package's Maintainer field and
# the signature of its changelog.
set(BINGO_PACKAGE_MAINTAINER "${BINGO_DEVELOPER} <developers@bingo.page>" CACHE STRING
    "Maintainer of the Debian package, as: Name <address>")

# A native package's changelog, in Debian's format.
bingo_add_compressed_document(changelog ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bingo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${BINGO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build keeps its debug information; the package does not need it, nor
# the compilers' notes that plain strip leaves in.
set(CPACK_STRIP_FILES ON)
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${BINGO_INSTALL_GAMESDIR}/$<TARGET_FILE_NAME:bingo>\"
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${BINGO_INSTALL_VOICEDIR}/$<TARGET_FILE_NAME:bingo_voice>\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")
# Qt's project setup gives installed programs a run-time search path; Debian
# does not want one in a packaged program, and the game links no shared
# library of its own that would need it.
set_target_properties(bingo PROPERTIES INSTALL_RPATH "")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The summary line comes first; CPack puts it there itself. Debian wants it
# not to start with the package's name.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "game of bingo for one player against the computer")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Fill in a bingo card of twenty-five numbers, or let the game choose one,
then mark the numbers as they are called. The first to complete a row, a
column or a diagonal wins: you or the computer.")
# dpkg-shlibdeps finds the Qt and C++ libraries the program links; what Qt
# loads at run time, and the fonts the windows ask for, it cannot see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The boxes ask Qt's platform interface, a class Qt keeps private, for their
# Wayland objects: the program holds only for the Qt it was built with.
# Debian's QtCore package names that build by a virtual package it provides,
# whose name is not the same in every release (qt6-base-abi in Debian 12,
# qt6-base-private-abi in 13), so it is read from the package that owns the
# QtCore library this build links.
function(bingo_qt_abi_dependency result)
  set(${result} "" PARENT_SCOPE)
  get_target_property(core Qt6::Core LOCATION)
  file(REAL_PATH "${core}" core)
  execute_process(COMMAND dpkg-query --search "${core}"
    OUTPUT_VARIABLE owner RESULT_VARIABLE status ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0 OR NOT owner MATCHES "^([^:, ]+)(:[^:, ]+)?: ")
    message(STATUS "No Debian package owns ${core}: the package pins no Qt ABI")
    return()
  endif()
  set(package ${CMAKE_MATCH_1}${CMAKE_MATCH_2})
  execute_process(COMMAND dpkg-query --show "--showformat=\${Provides}" ${package}
    OUTPUT_VARIABLE provides RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0 AND provides MATCHES "(^|, *)([a-z0-9.+-]+-abi) \\(= ([^)]+)\\)")
    set(${result} "${CMAKE_MATCH_2} (= ${CMAKE_MATCH_3})" PARENT_SCOPE)
  else()
    message(STATUS "${package} provides no Qt ABI: the package pins none")
  endif()
endfunction()
bingo_qt_abi_dependency(qt_abi)
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-extra fonts-liberation2 qt6-qpa-plugins
       ${qt_abi})
# Qt's own texts (OK in a message box) in the game's languages; without them
# the game still speaks the player's language and only Qt's OK stays English.
# The caller's voice (--voice, and the desktop's action for it) speaks through
# Qt's speech-dispatcher plugin and speech-dispatcher; without them it says
# so in one line and the game plays silently, as it does without --voice.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, qt6-speech-speechd-plugin, speech-dispatcher")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
