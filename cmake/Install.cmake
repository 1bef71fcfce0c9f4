# Installing the game: for one player with
#     cmake --install build --prefix ~/.local
# and for the whole system by the Debian package (debian/rules), into:
#
#   <bindir>/flipstakes            the program (bin/; games/ for the package)
#   <datadir>/flipstakes/          its data folder: card/ and sound/, and the
#                                  one-line file installed-for, "user" or
#                                  "system" (FLIPSTAKES_SYSTEM_INSTALL), that
#                                  tells the program where it may write
#                                  (platform/DataFolder.h); the program is
#                                  built knowing the same, for an
#                                  installed-for that cannot be read
#   <datadir>/applications/        the desktop entry
#   <datadir>/icons/hicolor/       the icons
#   <datadir>/metainfo/            the AppStream description
#   <mandir>/man6/                 the manual page
#
# The program finds its data folder from its own place: the path from
# <bindir> to <datadir>/flipstakes is built into it. The prefix is the one
# given at install time; only the desktop entry names it, and it is written
# when installing. Every file goes through file(INSTALL), so the install
# manifest (build/install_manifest.txt) lists it and
# `cmake --build build --target uninstall` removes it again.

include(GNUInstallDirs)

option(FLIPSTAKES_SYSTEM_INSTALL
  "Install for every user of the computer: the game then never writes into its installed folders, and keeps each player's files in $XDG_DATA_HOME/flipstakes"
  OFF)
option(FLIPSTAKES_INSTALL_STRIPPED
  "Strip the program when installing (a distribution's packaging strips it itself, keeping the debugging symbols apart)"
  ON)

set(FLIPSTAKES_ID io.github.flipstakes.Flipstakes)
set(FLIPSTAKES_DATA_FOLDER ${CMAKE_INSTALL_DATADIR}/flipstakes)
file(RELATIVE_PATH installed_data ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/flipstakes)
if(installed_data STREQUAL "")
  set(installed_data .)
endif()
target_compile_definitions(flipstakes PRIVATE FLIPSTAKES_INSTALLED_DATA="${installed_data}")
# What the copy serves where its installed-for file cannot be read.
if(FLIPSTAKES_SYSTEM_INSTALL)
  target_compile_definitions(flipstakes PRIVATE FLIPSTAKES_BUILT_FOR_THE_SYSTEM=true)
else()
  target_compile_definitions(flipstakes PRIVATE FLIPSTAKES_BUILT_FOR_THE_SYSTEM=false)
endif()

if(FLIPSTAKES_INSTALL_STRIPPED)
  install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
endif()
install(TARGETS flipstakes RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(staging ${CMAKE_CURRENT_BINARY_DIR}/install)
if(FLIPSTAKES_SYSTEM_INSTALL)
  file(WRITE ${staging}/installed-for "system\n")
else()
  file(WRITE ${staging}/installed-for "user\n")
endif()
install(DIRECTORY card sound DESTINATION ${FLIPSTAKES_DATA_FOLDER})
install(FILES ${staging}/installed-for DESTINATION ${FLIPSTAKES_DATA_FOLDER})

# The icons, drawn by tools/artwork, under the desktop entry's name.
set(FLIPSTAKES_ICON_SIZES 16 22 24 32 48 64 128 256)
foreach(size IN LISTS FLIPSTAKES_ICON_SIZES)
  install(FILES assets/desktop/flipstakes-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${FLIPSTAKES_ID}.png)
endforeach()
install(FILES assets/desktop/flipstakes.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${FLIPSTAKES_ID}.svg)

install(FILES install/${FLIPSTAKES_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(install/flipstakes.6 ${staging}/flipstakes.6 @ONLY)
install(FILES ${staging}/flipstakes.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The desktop entry names the program by its full path, known only once the
# prefix is: it is written at install time.
install(CODE "
  set(FLIPSTAKES_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(FLIPSTAKES_DESKTOP_FOLDER \"${CMAKE_INSTALL_DATADIR}/applications\")
  set(FLIPSTAKES_DESKTOP_TEMPLATE \"${CMAKE_CURRENT_SOURCE_DIR}/install/${FLIPSTAKES_ID}.desktop.in\")
  set(FLIPSTAKES_DESKTOP_ENTRY \"${staging}/${FLIPSTAKES_ID}.desktop\")
  include(\"${CMAKE_CURRENT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake\")
")

add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
    -DDATA_FOLDER=${FLIPSTAKES_DATA_FOLDER} -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/Uninstall.cmake
  COMMENT "Removing the files of the last install, as build/install_manifest.txt lists them"
  VERBATIM)
