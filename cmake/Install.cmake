# Installing the game, in one of two layouts from the same build:
#
#   cmake --install build      for the player alone: prefix ~/.local unless
#                              --prefix names another; the launcher goes to
#                              bin/ (components "game" and "user")
#   cmake --build build --target package
#                              the Debian package flipstakes_<version>_<arch>.deb
#                              for the whole system: prefix /usr, the launcher
#                              in games/ as Debian installs games, with the
#                              copyright file, changelog and manual page
#                              (components "game" and "system"; see
#                              cmake/Package.cmake)
#
# Both hold:
#   lib/flipstakes/            the program with its card and sound folders,
#                              which it reads beside itself. A per-user copy
#                              keeps the settings and player files there too;
#                              the system-wide copy cannot write there and keeps
#                              them in $XDG_DATA_HOME/flipstakes (DataFolder.h)
#   share/applications/        the desktop entry: it starts the launcher in the
#                              program's folder, so the card-back chooser opens
#                              on the card sets
#   share/icons/hicolor/       the icons
#   share/metainfo/            the AppStream description, for software centres
#
# Every file, the desktop entry included, goes through file(INSTALL), so the
# install manifest (build/install_manifest.txt) lists it and
# `cmake --build build --target uninstall` removes it again.

set(FLIPSTAKES_PROGRAM_FOLDER lib/flipstakes)
install(TARGETS flipstakes RUNTIME DESTINATION ${FLIPSTAKES_PROGRAM_FOLDER} COMPONENT game)
install(DIRECTORY card sound DESTINATION ${FLIPSTAKES_PROGRAM_FOLDER} COMPONENT game)
foreach(size 48 64 128 256)
  install(FILES assets/desktop/flipstakes-${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME flipstakes.png COMPONENT game)
endforeach()
install(FILES install/org.flipstakes.Flipstakes.metainfo.xml DESTINATION share/metainfo COMPONENT game)

# The launcher and the desktop entry that starts it, for the folder the
# command lies in. The entry names the launcher and the program's folder by
# their full paths, which are known only when the prefix is: it is written
# at install time.
function(flipstakes_install_command folder component)
  set(extra ${ARGN})
  install(PROGRAMS install/flipstakes-launcher.sh DESTINATION ${folder} RENAME flipstakes
    COMPONENT ${component} ${extra})
  install(CODE "
    set(FLIPSTAKES_COMMAND_FOLDER \"${folder}\")
    set(FLIPSTAKES_DESKTOP_TEMPLATE \"${CMAKE_CURRENT_SOURCE_DIR}/install/flipstakes.desktop.in\")
    set(FLIPSTAKES_DESKTOP_STAGING \"${CMAKE_CURRENT_BINARY_DIR}/install/${component}\")
    include(\"${CMAKE_CURRENT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake\")
  " COMPONENT ${component} ${extra})
endfunction()

flipstakes_install_command(bin user)
flipstakes_install_command(games system EXCLUDE_FROM_ALL)

# The Debian package's documentation, compressed as Debian keeps it.
set(FLIPSTAKES_MAINTAINER "Flipstakes developers <flipstakes@example.org>" CACHE STRING
  "Maintainer of the Debian package, as \"Name <address>\"")
set(package_docs ${CMAKE_CURRENT_BINARY_DIR}/install/system)
file(MAKE_DIRECTORY ${package_docs})
configure_file(install/copyright ${package_docs}/copyright @ONLY)
configure_file(install/changelog.in ${package_docs}/changelog @ONLY)
configure_file(install/flipstakes.6 ${package_docs}/flipstakes.6 @ONLY)
foreach(doc changelog flipstakes.6)
  execute_process(COMMAND gzip -9nc INPUT_FILE ${package_docs}/${doc} OUTPUT_FILE ${package_docs}/${doc}.gz
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${package_docs}/copyright ${package_docs}/changelog.gz DESTINATION share/doc/flipstakes
  COMPONENT system EXCLUDE_FROM_ALL)
install(FILES ${package_docs}/flipstakes.6.gz DESTINATION share/man/man6 COMPONENT system EXCLUDE_FROM_ALL)

add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
    -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/Uninstall.cmake
  COMMENT "Removing the files of the last install, as build/install_manifest.txt lists them"
  VERBATIM)

include(cmake/Package.cmake)
