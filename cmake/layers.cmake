# The project's layers: one library per folder, or per group of folders that call each other, whose
# link edges are the includes it may make.
#
#   layer_library(platform_physics FOLDERS platform/physics DEPENDS platform_core PUBLIC_LINKS box2d::box2d)
#   game_library(shell FOLDER shell DEPENDS services)
#
# builds the folders' sources (no sources give an interface library, so a folder that has not been
# written yet breaks nothing), links the layers it DEPENDS on and the outside libraries it uses:
# PUBLIC_LINKS for those its headers expose, PRIVATE_LINKS for those only its sources use. Before the
# library compiles, a check reads every source and header of its folders and fails the build on an
# include of a project folder that the library does not reach through its links.

set(PLATFORM_MODULES core device store physics anim media ui sdk)
list(TRANSFORM PLATFORM_MODULES PREPEND platform/ OUTPUT_VARIABLE PLATFORM_FOLDERS)
set(PROJECT_FOLDERS ${PLATFORM_FOLDERS} services shell missions minigames minigames_gen1 race scenes app)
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

# EXCLUDE names sources (relative to the top folder) that are checked but not built into the library.
function(layer_library name)
  cmake_parse_arguments(LIB "" "" "FOLDERS;DEPENDS;PUBLIC_LINKS;PRIVATE_LINKS;EXCLUDE" ${ARGN})
  set(sources "")
  set(headers "")
  foreach(folder IN LISTS LIB_FOLDERS)
    if(NOT folder IN_LIST PROJECT_FOLDERS)
      message(FATAL_ERROR "${folder} is not among the project's folders (cmake/layers.cmake)")
    endif()
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    file(GLOB_RECURSE folder_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${folder_sources})
    list(APPEND headers ${folder_headers})
  endforeach()
  set(checked ${sources} ${headers})  # an excluded source (the executable's main) is checked as well
  foreach(excluded IN LISTS LIB_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${excluded})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${LIB_DEPENDS} ${LIB_PUBLIC_LINKS} PRIVATE ${LIB_PRIVATE_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${LIB_DEPENDS} ${LIB_PUBLIC_LINKS})
  endif()

  set(reach ${LIB_FOLDERS})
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

# A game folder's library: game_library(name FOLDER folder [DEPENDS ...] [PUBLIC_LINKS ...]
# [PRIVATE_LINKS ...] [EXCLUDE file...]), EXCLUDE relative to the folder.
function(game_library name)
  cmake_parse_arguments(GAME "" "FOLDER" "EXCLUDE" ${ARGN})
  list(TRANSFORM GAME_EXCLUDE PREPEND ${GAME_FOLDER}/)
  layer_library(${name} FOLDERS ${GAME_FOLDER} EXCLUDE ${GAME_EXCLUDE} ${GAME_UNPARSED_ARGUMENTS})
endfunction()
