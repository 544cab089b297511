# The game's layers: one library per folder, whose link edges are the includes it may make.
#
#   game_library(shell FOLDER shell DEPENDS services)
#
# builds the folder's sources (an empty folder gives an interface library, so a folder that has not
# been written yet breaks nothing) and links what it DEPENDS on. Before the library compiles, a check
# reads every source and header of the folder and fails the build on an include of a project folder
# that the library does not reach through its links.

set(PROJECT_FOLDERS platform services shell missions minigames minigames_gen1 race scenes app)
set(CHECK_INCLUDES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/check_includes.cmake)

# The folders a layer reaches: its own and, through its links, theirs.
function(set_layer_reach layer)
  set(reach ${ARGN})
  list(REMOVE_DUPLICATES reach)
  set_property(GLOBAL PROPERTY LAYER_REACH_${layer} "${reach}")
endfunction()

function(layer_reach out layer)
  get_property(reach GLOBAL PROPERTY LAYER_REACH_${layer})
  set(${out} "${reach}" PARENT_SCOPE)
endfunction()

# A build step that fails on an include of a folder outside ALLOWED; `target` builds after it.
function(check_includes name)
  cmake_parse_arguments(CHECK "" "TARGET" "FILES;ALLOWED" ${ARGN})
  if(NOT CHECK_FILES)
    return()
  endif()
  set(stamp ${CMAKE_BINARY_DIR}/layers/${name}.checked)
  set(file_list ${CMAKE_BINARY_DIR}/layers/${name}.files)
  string(REPLACE ";" "\n" files "${CHECK_FILES}")
  file(CONFIGURE OUTPUT ${file_list} CONTENT "${files}\n" @ONLY)  # rewritten only when the list changes
  string(REPLACE ";" "|" folders "${PROJECT_FOLDERS}")
  string(REPLACE ";" "|" allowed "${CHECK_ALLOWED}")
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYER=${name} -DFOLDERS=${folders} -DALLOWED=${allowed} -DFILE_LIST=${file_list}
            -DSTAMP=${stamp} -P ${CHECK_INCLUDES_SCRIPT}
    DEPENDS ${CHECK_FILES} ${file_list} ${CHECK_INCLUDES_SCRIPT}
    COMMENT "Checking the includes of ${name}"
    VERBATIM)
  add_custom_target(${name}_includes ALL DEPENDS ${stamp})
  if(CHECK_TARGET)
    add_dependencies(${CHECK_TARGET} ${name}_includes)
  endif()
endfunction()

function(game_library name)
  cmake_parse_arguments(LIB "" "FOLDER" "DEPENDS;EXCLUDE" ${ARGN})
  set(folder ${CMAKE_SOURCE_DIR}/${LIB_FOLDER})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${folder}/*.h)
  set(checked ${sources} ${headers})  # an excluded source (the executable's main) is checked as well
  foreach(excluded IN LISTS LIB_EXCLUDE)
    list(REMOVE_ITEM sources ${folder}/${excluded})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${LIB_DEPENDS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${LIB_DEPENDS})
  endif()

  set(reach ${LIB_FOLDER})
  foreach(dependency IN LISTS LIB_DEPENDS)
    layer_reach(dependency_reach ${dependency})
    list(APPEND reach ${dependency_reach})
  endforeach()
  set_layer_reach(${name} ${reach})
  layer_reach(allowed ${name})
  if(sources)
    check_includes(${name} TARGET ${name} FILES ${checked} ALLOWED ${allowed})
  else()
    check_includes(${name} FILES ${checked} ALLOWED ${allowed})
  endif()
endfunction()
