# The Debian package: `cpack -G DEB` in the build folder, or the `package`
# target, writes bingo_<version>_<arch>.deb.

# The one place the maintainer is named: the package's Maintainer field and
# the signature of its changelog.
set(BINGO_PACKAGE_MAINTAINER "The Bingo developers <developers@bingo.page>" CACHE STRING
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
# Wayland objects: the program holds only for the Qt it was built with, which
# Debian's Qt names as the virtual package qt6-base-abi.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-extra, fonts-liberation2, qt6-qpa-plugins, qt6-base-abi (= ${Qt6_VERSION})")
# Qt's own texts (OK in a message box) in the game's languages; without them
# the game still speaks the player's language and only Qt's OK stays English.
# The caller's voice (--voice, and the desktop's action for it) speaks through
# Qt's speech-dispatcher plugin and speech-dispatcher; without them it says
# so in one line and the game plays silently, as it does without --voice.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, qt6-speech-speechd-plugin, speech-dispatcher")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
