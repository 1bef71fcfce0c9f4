# Run at install time by `cmake --install` (and by the Debian package's
# install step): writes the desktop entry for the prefix being installed to
# and installs it as any other file, so that the install manifest lists it.
#
# In: FLIPSTAKES_BINDIR (the program's folder, usually relative to the
# prefix), FLIPSTAKES_DESKTOP_FOLDER (relative to the prefix), the template
# FLIPSTAKES_DESKTOP_TEMPLATE, and FLIPSTAKES_DESKTOP_ENTRY, where in the
# build the written entry goes.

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

if(IS_ABSOLUTE "${FLIPSTAKES_BINDIR}")
  set(program "${FLIPSTAKES_BINDIR}/flipstakes")
else()
  set(program "${CMAKE_INSTALL_PREFIX}/${FLIPSTAKES_BINDIR}/flipstakes")
endif()
flipstakes_exec_argument("${program}" FLIPSTAKES_PROGRAM)
configure_file("${FLIPSTAKES_DESKTOP_TEMPLATE}" "${FLIPSTAKES_DESKTOP_ENTRY}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${FLIPSTAKES_DESKTOP_FOLDER}" TYPE FILE
  FILES "${FLIPSTAKES_DESKTOP_ENTRY}")
