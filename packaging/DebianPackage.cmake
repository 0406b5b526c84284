# The Debian package: `cpack -G DEB` in the build folder, or the `package`
# target, writes bingo_<version>_<arch>.deb.

set(BINGO_MAINTAINER "The Bingo developers" CACHE STRING
    "Maintainer field of the Debian package, as: Name <address>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bingo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${BINGO_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build keeps its debug information; the package does not need it.
set(CPACK_STRIP_FILES ON)
# Qt's project setup gives installed programs a run-time search path; Debian
# does not want one in a packaged program, and the game links no shared
# library of its own that would need it.
set_target_properties(bingo PROPERTIES INSTALL_RPATH "")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The summary line comes first; CPack puts it there itself.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Fill in a bingo card of twenty-five numbers, or let the game choose one,
then mark the numbers as they are called. The first to complete a row, a
column or a diagonal wins: you or the computer.")
# dpkg-shlibdeps finds the Qt and C++ libraries the program links; what Qt
# loads at run time, and the fonts the windows ask for, it cannot see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-extra, fonts-liberation2, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
