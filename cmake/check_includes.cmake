# Fails when a file includes a header of a project folder that is not in ALLOWED.
#   cmake -DLAYER=<name> -DFOLDERS=<every project folder> -DALLOWED=<folders it may include>
#         -DFILE_LIST=<a file naming the files, one a line> -DSTAMP=<written on success> -P check_includes.cmake
# FOLDERS and ALLOWED come with '|' between their entries. A folder may be nested (platform/core); an
# include belongs to the longest project folder its path starts with.
cmake_policy(VERSION 3.25)
foreach(list FOLDERS ALLOWED)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
file(STRINGS "${FILE_LIST}" FILES)

function(folder_of out header)
  set(found "")
  set(found_length 0)
  foreach(folder IN LISTS FOLDERS)
    string(FIND "${header}" "${folder}/" position)
    string(LENGTH "${folder}" length)
    if(position EQUAL 0 AND length GREATER found_length)
      set(found "${folder}")
      set(found_length ${length})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(faults "")
foreach(file IN LISTS FILES)
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
    folder_of(folder "${header}")
    if(folder AND NOT folder IN_LIST ALLOWED)
      string(APPEND faults "\n  ${file} includes ${header}")
    endif()
  endforeach()
endforeach()

if(faults)
  string(REPLACE ";" ", " allowed_text "${ALLOWED}")
  message(FATAL_ERROR "${LAYER} may include only ${allowed_text}; these includes reach past its links:${faults}")
endif()
file(WRITE "${STAMP}" "")
