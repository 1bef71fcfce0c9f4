# Run at install time (by `cmake --install` and by CPack): writes the desktop
# entry for the prefix being installed to and installs it as any other file,
# so that the install manifest lists it.
#
# In: FLIPSTAKES_COMMAND_FOLDER (bin or games, under the prefix), the
# template FLIPSTAKES_DESKTOP_TEMPLATE, and FLIPSTAKES_DESKTOP_STAGING, a
# folder of the build for the written entry.

# A path as one argument of the entry's Exec key: quoted when it holds a
# character that the desktop entry rules reserve, with the quoted text's
# escapes; then, as every string value, with its backslashes doubled.
function(flipstakes_exec_argument path out)
  set(argument "${path}")
  if(argument MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
    string(REPLACE "\\" "\\\\" argument "${argument}")
    string(REPLACE "\"" "\\\"" argument "${argument}")
    string(REPLACE "`" "\\`" argument "${argument}")
    string(REPLACE "$" "\\$" argument "${argument}")
    set(argument "\"${argument}\"")
  endif()
  string(REPLACE "%" "%%" argument "${argument}")
  string(REPLACE "\\" "\\\\" argument "${argument}")
  set(${out} "${argument}" PARENT_SCOPE)
endfunction()

flipstakes_exec_argument("${CMAKE_INSTALL_PREFIX}/${FLIPSTAKES_COMMAND_FOLDER}/flipstakes" FLIPSTAKES_LAUNCHER)
string(REPLACE "\\" "\\\\" FLIPSTAKES_PROGRAM_FOLDER "${CMAKE_INSTALL_PREFIX}/lib/flipstakes")
configure_file("${FLIPSTAKES_DESKTOP_TEMPLATE}" "${FLIPSTAKES_DESKTOP_STAGING}/flipstakes.desktop" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
  FILES "${FLIPSTAKES_DESKTOP_STAGING}/flipstakes.desktop")
