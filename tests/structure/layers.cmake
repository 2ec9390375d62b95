# Checks that the source folders stay layers: each folder includes headers only of the
# folders below it, so no core folder reaches the windows and no two folders include each
# other in a circle; that the system's own headers are included only where the program
# meets the system; and that no product source writes the version, which comes from
# project() through core/product.h.
#   cmake -DSOURCE_DIR=... -DSOURCES_FILE=... -DVERSION=... -P layers.cmake

# The layers, the one place they are written: the source folders from the lowest up, each
# with the folders it may include besides itself (all of them below it). The top-level
# CMakeLists.txt builds the folders in this order (each library links those whose headers it
# includes), and this check holds every listed source to the table. A new folder is added here.
# The lowest, footprint/, holds the measures that rest on the C library's and Qt's behaviour,
# system headers and all, so that the plain values above it need none.
set(skelvane_layers          footprint runes core casting reading printing seams system controls info shell fakes)
set(skelvane_layer_footprint "")
set(skelvane_layer_runes     footprint)
set(skelvane_layer_core      footprint runes)
set(skelvane_layer_casting   footprint runes core)
set(skelvane_layer_reading   footprint runes core casting)
set(skelvane_layer_printing  footprint runes core casting reading)
# The interfaces through which the outside world reaches the windows, on plain values.
set(skelvane_layer_seams     footprint runes core casting reading printing)
# The real seams: CUPS, Qt's dialogs, the desktop.
set(skelvane_layer_system    footprint runes core casting reading printing seams)
# The windows.
set(skelvane_layer_controls  footprint runes core casting reading printing)
set(skelvane_layer_info      footprint runes core casting reading printing seams controls)
set(skelvane_layer_shell     footprint runes core casting reading printing seams controls info)
# The fakes stand in for the seams, for the tests and the tools.
set(skelvane_layer_fakes     footprint runes core casting reading printing seams)
# The C library's and the system's own headers (<sys/mman.h>, <unistd.h>, <malloc.h>, ...)
# only where the program meets them; standard C++ and Qt headers anywhere.
set(skelvane_system_header_folders footprint system)

# Included by the build for the table alone; run as a script (-P) it checks.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  return()
endif()
cmake_minimum_required(VERSION 3.21)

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
