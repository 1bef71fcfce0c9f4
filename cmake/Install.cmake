# A per-user install (prefix ~/.local unless another is given):
#   lib/flipstakes/      the program with its card and sound folders; the
#                        settings and player files are written here, so the
#                        folder must be the player's own
#   bin/flipstakes       a launcher on the PATH
#   share/applications/  the desktop entry, so the game is in the menu
#   share/icons/hicolor/ the icon
install(TARGETS flipstakes RUNTIME DESTINATION lib/flipstakes)
install(DIRECTORY card sound DESTINATION lib/flipstakes)
install(PROGRAMS install/flipstakes-launcher.sh DESTINATION bin RENAME flipstakes)
foreach(size 48 64 128 256)
  install(FILES assets/desktop/flipstakes-${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME flipstakes.png)
endforeach()
install(CODE "
  set(FLIPSTAKES_LAUNCHER \"\${CMAKE_INSTALL_PREFIX}/bin/flipstakes\")
  configure_file(\"${CMAKE_CURRENT_SOURCE_DIR}/install/flipstakes.desktop.in\"
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/flipstakes.desktop\" @ONLY)
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/flipstakes.desktop\")
")
