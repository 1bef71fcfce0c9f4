# The floors of the game's code and what each may include. A file includes
# only headers of its own floor and of the floors below it:
#
#   run       shell/QtProgram, main.cpp     everything
#   windows   frm* in every folder          everything below, platform/Qt*,
#                                           other windows; never the run
#   core      players/, shell/              platform/ without Qt, rules/,
#                                           games/, players/, shell/
#   games     games/                        platform/ without Qt, rules/,
#                                           games/, and the two value headers
#                                           that GameState holds
#   rules     rules/                        platform/ without Qt, rules/,
#                                           players/PlayerRecord.h,
#                                           shell/GameSettings.h
#   platform_qt  platform/Qt*               platform/
#   platform  platform/ without Qt          platform/ without Qt
#
# The build holds this: each floor's library is compiled against an include
# folder of its own (build/floors/<floor>/) that holds links to exactly the
# headers the floor may include, so an include that reaches up does not
# compile. tests/floors/check_includes.py reads the same table from the
# #include lines and names every file and line that breaks it.

set(FLIPSTAKES_FLOOR_ROOT ${CMAKE_BINARY_DIR}/floors)

# The game's files of one kind, relative to the source folder.
function(flipstakes_floor_files out floor extension)
  set(files "")
  if(floor STREQUAL "platform")
    file(GLOB files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} platform/*.${extension})
    list(FILTER files EXCLUDE REGEX "^platform/Qt")
  elseif(floor STREQUAL "platform_qt")
    file(GLOB files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} platform/Qt*.${extension})
  elseif(floor STREQUAL "rules" OR floor STREQUAL "games")
    file(GLOB files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${floor}/*.${extension})
    list(FILTER files EXCLUDE REGEX "/frm[^/]*$")
  elseif(floor STREQUAL "core")
    file(GLOB files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} players/*.${extension} shell/*.${extension})
    list(FILTER files EXCLUDE REGEX "/frm[^/]*$")
    list(FILTER files EXCLUDE REGEX "^shell/QtProgram\\.")
  elseif(floor STREQUAL "windows")
    file(GLOB files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
      rules/frm*.${extension} games/frm*.${extension} players/frm*.${extension} shell/frm*.${extension})
  elseif(floor STREQUAL "run")
    set(files shell/QtProgram.${extension})
  else()
    message(FATAL_ERROR "no floor ${floor}")
  endif()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The headers a floor may include.
function(flipstakes_floor_headers out floor)
  set(headers "")
  if(floor STREQUAL "platform")
    flipstakes_floor_files(headers platform h)
  elseif(floor STREQUAL "platform_qt")
    flipstakes_floor_files(plain platform h)
    flipstakes_floor_files(qt platform_qt h)
    set(headers ${plain} ${qt})
  elseif(floor STREQUAL "rules")
    flipstakes_floor_files(plain platform h)
    flipstakes_floor_files(own rules h)
    set(headers ${plain} ${own} players/PlayerRecord.h shell/GameSettings.h)
  elseif(floor STREQUAL "games")
    flipstakes_floor_headers(below rules)
    flipstakes_floor_files(own games h)
    set(headers ${below} ${own})
  elseif(floor STREQUAL "core")
    flipstakes_floor_headers(below games)
    flipstakes_floor_files(own core h)
    set(headers ${below} ${own})
  elseif(floor STREQUAL "windows")
    flipstakes_floor_headers(below core)
    flipstakes_floor_files(qt platform_qt h)
    flipstakes_floor_files(own windows h)
    set(headers ${below} ${qt} ${own})
  endif()
  list(REMOVE_DUPLICATES headers)
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# A floor's library: its sources, compiled against the include folder of the
# headers it may include (the whole source folder for the run).
function(flipstakes_floor target floor)
  flipstakes_floor_files(sources ${floor} cpp)
  list(TRANSFORM sources PREPEND ${CMAKE_SOURCE_DIR}/)
  add_library(${target} STATIC ${sources})
  if(floor STREQUAL "run")
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    return()
  endif()
  set(root ${FLIPSTAKES_FLOOR_ROOT}/${floor})
  file(REMOVE_RECURSE ${root})
  flipstakes_floor_headers(headers ${floor})
  foreach(header IN LISTS headers)
    get_filename_component(folder ${root}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${header} ${root}/${header} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
