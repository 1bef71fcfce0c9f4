# cmake -DMANIFEST=build/install_manifest.txt -P cmake/Uninstall.cmake
# (what `cmake --build build --target uninstall` runs)
#
# Removes every file that the last `cmake --install` put in place, as its
# install manifest lists them, then the program's folders that are left
# empty. A per-user copy keeps the settings and the player files in its
# program folder: they are the player's, so they stay, and so does the
# folder that holds them. Shared folders such as share/applications stay.

if(NOT MANIFEST)
  message(FATAL_ERROR "Give the install manifest: -DMANIFEST=build/install_manifest.txt")
endif()
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "No install manifest at ${MANIFEST}: nothing has been installed from this build")
endif()

file(STRINGS "${MANIFEST}" installed)
set(program_folders "")
foreach(file IN LISTS installed)
  if(IS_SYMLINK "${file}" OR EXISTS "${file}")
    message(STATUS "Removing: ${file}")
    file(REMOVE "${file}")
  endif()
  if(file MATCHES "^(.*/lib/flipstakes)/")
    list(APPEND program_folders "${CMAKE_MATCH_1}")
  endif()
endforeach()

# The program's folder and the folders under it, deepest first, when empty.
list(REMOVE_DUPLICATES program_folders)
foreach(program_folder IN LISTS program_folders)
  if(NOT IS_DIRECTORY "${program_folder}")
    continue()
  endif()
  file(GLOB_RECURSE folders LIST_DIRECTORIES true "${program_folder}/*")
  list(APPEND folders "${program_folder}")
  list(SORT folders ORDER DESCENDING)
  foreach(folder IN LISTS folders)
    if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
      execute_process(COMMAND rmdir "${folder}" ERROR_QUIET) # only when empty
    endif()
  endforeach()
  if(IS_DIRECTORY "${program_folder}")
    message(STATUS "Kept ${program_folder}: it holds the player's files")
  endif()
endforeach()
