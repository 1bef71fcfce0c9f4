# The Debian package, built by `cmake --build build --target package` (or
# `cd build && cpack -G DEB`) into build/flipstakes_<version>_<arch>.deb.
# It installs the game for the whole system under /usr: the components
# "game" and "system" of cmake/Install.cmake. Its dependencies are the
# libraries the program links (found by dpkg-shlibdeps, from dpkg-dev), the
# fonts its windows name, and Qt's Japanese translations for the buttons of
# its message boxes.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME flipstakes)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quillorne")
set(CPACK_PACKAGE_CONTACT "${FLIPSTAKES_MAINTAINER}")
# Installed to /usr with DESTDIR set to the staging folder, so that the
# desktop entry, written at install time, names /usr and not the staging
# folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game system)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${FLIPSTAKES_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-ipafont-gothic, fonts-ipafont-mincho, fonts-ipaexfont-gothic, fonts-kouzan-mouhitsu, fonts-motoya-l-maruberi, fonts-reggae, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "card game for two: memory meets Blackjack
A card game for two players at one computer. All 52 cards lie face down on
the table; on your turn you turn cards one by one and try to reach exactly
21. Go over and your opponent scores; stop early and you take the cards for
a few points; hit 21 and the cards you turned are scored as hands on the
bonus panel.

Players register under a name, and every result goes into their
statistics. Two card sets with several backs are included. The user
interface is Japanese.")
include(CPack)
