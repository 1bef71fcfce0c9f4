# The floors of the game's code, as cmake/floors.txt lays them out: each
# floor's library is compiled against an include folder of its own
# (build/floors/<floor>/) that holds links to exactly the headers the floor
# may include, so an include that reaches up does not compile.
# tests/floors/check_includes.py reads the same table and names every file
# and line that breaks it.

set(FLIPSTAKES_FLOOR_ROOT ${CMAKE_BINARY_DIR}/floors)
set(FLIPSTAKES_FLOOR_TABLE ${CMAKE_SOURCE_DIR}/cmake/floors.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FLIPSTAKES_FLOOR_TABLE})

# Reads the table into FLIPSTAKES_FLOORS (bottom up), FLOOR_<name>_KIND,
# FLOOR_<name>_FOLDERS, FLOOR_<name>_REACHES and FLIPSTAKES_OPEN_HEADERS
# (pairs of header and floor).
file(STRINGS ${FLIPSTAKES_FLOOR_TABLE} floor_lines REGEX "^[a-z]")
set(FLIPSTAKES_FLOORS "")
set(FLIPSTAKES_OPEN_HEADERS "")
foreach(line IN LISTS floor_lines)
  string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
  list(GET fields 0 name)
  if(name STREQUAL "open")
    list(GET fields 1 header)
    list(GET fields 2 floor)
    list(APPEND FLIPSTAKES_OPEN_HEADERS "${header}=${floor}")
    continue()
  endif()
  list(GET fields 1 kind)
  list(GET fields 2 folders)
  list(GET fields 3 reaches)
  string(REPLACE "," ";" folders "${folders}")
  string(REPLACE "," ";" reaches "${reaches}")
  list(REMOVE_ITEM reaches "-")
  list(APPEND FLIPSTAKES_FLOORS ${name})
  set(FLOOR_${name}_KIND ${kind})
  set(FLOOR_${name}_FOLDERS ${folders})
  set(FLOOR_${name}_REACHES ${reaches})
endforeach()

# The floor itself and every floor it reaches, directly or through another.
function(flipstakes_floor_closure out floor)
  set(closure ${floor})
  foreach(below IN LISTS FLOOR_${floor}_REACHES)
    flipstakes_floor_closure(more ${below})
    list(APPEND closure ${more})
  endforeach()
  list(REMOVE_DUPLICATES closure)
  set(${out} ${closure} PARENT_SCOPE)
endfunction()

# The game's files of one floor with one extension, relative to the source
# folder. A folder entry that names a file (main.cpp) stands for itself.
function(flipstakes_floor_files out floor extension)
  set(files "")
  foreach(folder IN LISTS FLOOR_${floor}_FOLDERS)
    if(folder MATCHES "\\.")
      if(folder MATCHES "\\.${extension}$")
        list(APPEND files ${folder})
      endif()
    else()
      file(GLOB found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${folder}/*.${extension})
      list(APPEND files ${found})
    endif()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The headers a floor may include: those of every floor it reaches, and the
# open headers of those floors.
function(flipstakes_floor_headers out floor)
  flipstakes_floor_closure(closure ${floor})
  set(headers "")
  foreach(reached IN LISTS closure)
    flipstakes_floor_files(own ${reached} h)
    list(APPEND headers ${own})
  endforeach()
  foreach(open IN LISTS FLIPSTAKES_OPEN_HEADERS)
    string(REPLACE "=" ";" pair "${open}")
    list(GET pair 0 header)
    list(GET pair 1 openTo)
    if(openTo IN_LIST closure)
      list(APPEND headers ${header})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES headers)
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# The include folder of a floor, built anew at every configure.
function(flipstakes_floor_include_folder out floor)
  set(root ${FLIPSTAKES_FLOOR_ROOT}/${floor})
  file(REMOVE_RECURSE ${root})
  flipstakes_floor_headers(headers ${floor})
  foreach(header IN LISTS headers)
    get_filename_component(folder ${root}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${header} ${root}/${header} SYMBOLIC)
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# A floor's library, flipstakes_<floor>: its sources (main.cpp aside, which
# is the program's), compiled against the floor's include folder, linked to
# the libraries of the floors it reaches. A floor of the kind qt links Qt.
function(flipstakes_floor floor)
  set(target flipstakes_${floor})
  flipstakes_floor_files(sources ${floor} cpp)
  list(REMOVE_ITEM sources main.cpp)
  list(TRANSFORM sources PREPEND ${CMAKE_SOURCE_DIR}/)
  add_library(${target} STATIC ${sources})
  flipstakes_floor_include_folder(root ${floor})
  target_include_directories(${target} PUBLIC ${root})
  foreach(below IN LISTS FLOOR_${floor}_REACHES)
    target_link_libraries(${target} PUBLIC flipstakes_${below})
  endforeach()
  if(FLOOR_${floor}_KIND STREQUAL "qt")
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
endfunction()
