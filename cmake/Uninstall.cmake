# cmake -DMANIFEST=build/install_manifest.txt -DDATA_FOLDER=share/flipstakes -P cmake/Uninstall.cmake
# (what `cmake --build build --target uninstall` runs)
#
# Removes every file that the last `cmake --install` put in place, as its
# install manifest lists them, then the game's data folder and the folders
# under it that are left empty. A copy installed for one player keeps the
# settings and the player files in its data folder: they are the player's,
# so they stay, and so does the folder that holds them. Shared folders such
# as share/applications stay.

if(NOT MANIFEST OR NOT DATA_FOLDER)
  message(FATAL_ERROR "Give the install manifest and the data folder: "
    "-DMANIFEST=build/install_manifest.txt -DDATA_FOLDER=share/flipstakes")
endif()
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "No install manifest at ${MANIFEST}: nothing has been installed from this build")
endif()

file(STRINGS "${MANIFEST}" installed)
set(data_folders "")
foreach(file IN LISTS installed)
  if(IS_SYMLINK "${file}" OR EXISTS "${file}")
    message(STATUS "Removing: ${file}")
    file(REMOVE "${file}")
  endif()
  string(FIND "${file}" "/${DATA_FOLDER}/" at)
  if(at GREATER_EQUAL 0)
    string(SUBSTRING "${file}" 0 ${at} prefix)
    list(APPEND data_folders "${prefix}/${DATA_FOLDER}")
  endif()
endforeach()

# The data folder and the folders under it, deepest first, when empty.
list(REMOVE_DUPLICATES data_folders)
foreach(data_folder IN LISTS data_folders)
  if(NOT IS_DIRECTORY "${data_folder}")
    continue()
  endif()
  file(GLOB_RECURSE folders LIST_DIRECTORIES true "${data_folder}/*")
  list(APPEND folders "${data_folder}")
  list(SORT folders ORDER DESCENDING)
  foreach(folder IN LISTS folders)
    if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
      execute_process(COMMAND rmdir "${folder}" ERROR_QUIET) # only when empty
    endif()
  endforeach()
  if(IS_DIRECTORY "${data_folder}")
    message(STATUS "Kept ${data_folder}: it holds the player's files")
  endif()
endforeach()
