# Checks that the source folders stay layers: each folder includes headers only of the
# folders below it, so no core folder reaches the windows and no two folders include each
# other in a circle; that the system's own headers are included only where the program
# meets the system; and that no product source writes the version, which comes from
# project() through core/product.h.
#   cmake -DSOURCE_DIR=... -DSOURCES_FILE=... -DVERSION=... -P layers.cmake
# The table it holds them to is the build's own, cmake/SkelvaneLayers.cmake.

cmake_minimum_required(VERSION 3.21)
include(${SOURCE_DIR}/cmake/SkelvaneLayers.cmake)

string(REPLACE "." "\\." version_pattern "${VERSION}")
set(faults "")
# The table itself: a folder may include only folders that come before it.
set(below "")
foreach(folder ${skelvane_layers})
  foreach(included ${skelvane_layer_${folder}})
    if(NOT included IN_LIST below)
      list(APPEND faults "the table lets ${folder}/ include ${included}/, which is not below it")
    endif()
  endforeach()
  list(APPEND below ${folder})
endforeach()
# The sources are those the build lists (SOURCES_FILE, one path per line).
file(STRINGS ${SOURCES_FILE} sources)
if(NOT sources)
  list(APPEND faults "no sources listed in ${SOURCES_FILE}")
endif()
foreach(source ${sources})
  file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
  string(REGEX MATCH "^[a-z]+/" folder "${name}")
  string(REPLACE "/" "" folder "${folder}")
  if(folder AND NOT folder IN_LIST skelvane_layers)
    list(APPEND faults "${name} is in ${folder}/, which is not a layer of this check")
  endif()
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z]+/")
  foreach(line ${includes})
    string(REGEX REPLACE ".*\"([a-z]+)/([^\"]+)\".*" "\\1" included "${line}")
    string(REGEX REPLACE ".*\"([a-z]+/[^\"]+)\".*" "\\1" header "${line}")
    if(folder AND NOT included STREQUAL folder AND NOT included IN_LIST skelvane_layer_${folder})
      list(APPEND faults "${name} includes ${header}: ${folder}/ may not include ${included}/")
    endif()
  endforeach()
  if(folder AND NOT folder IN_LIST skelvane_system_header_folders)
    file(STRINGS ${source} system_includes REGEX "^[ \t]*#[ \t]*include[ \t]*<[^>Qq][^>]*\\.h>")
    foreach(line ${system_includes})
      string(REGEX REPLACE ".*<([^>]+)>.*" "\\1" header "${line}")
      list(APPEND faults "${name} includes <${header}>: only footprint/ and system/ include it")
    endforeach()
  endif()
  # The version is written once, in project().
  file(STRINGS ${source} versions REGEX "\"[^\"]*[^0-9]${version_pattern}[^0-9]|\"${version_pattern}\"")
  if(versions)
    list(APPEND faults "${name} writes the version ${VERSION}	(it comes from core/product.h)")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "Layering faults:\n  ${report}")
endif()
message(STATUS "Every folder includes only the layers below it and, but where the program meets "
               "the system, no system header; the version is written once.")
