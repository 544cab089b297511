# Fails when a file includes a header of a project folder that is not in ALLOWED.
#   cmake -DLAYER=<name> -DFOLDERS=<every project folder> -DALLOWED=<folders it may include>
#         -DFILE_LIST=<a file naming the files, one a line> -DSTAMP=<written on success> -P check_includes.cmake
# FOLDERS and ALLOWED come with '|' between their entries.
foreach(list FOLDERS ALLOWED)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
file(STRINGS "${FILE_LIST}" FILES)

set(faults "")
foreach(file IN LISTS FILES)
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([A-Za-z0-9_]+)/.*$" "\\1" folder "${line}")
    list(FIND FOLDERS "${folder}" known)
    list(FIND ALLOWED "${folder}" allowed)
    if(known GREATER -1 AND allowed EQUAL -1)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
      string(APPEND faults "\n  ${file} includes ${header}")
    endif()
  endforeach()
endforeach()

if(faults)
  string(REPLACE ";" ", " allowed_text "${ALLOWED}")
  message(FATAL_ERROR "${LAYER} may include only ${allowed_text}; these includes reach past its links:${faults}")
endif()
file(WRITE "${STAMP}" "")
