# Checks that the source folders stay layers: each folder includes headers only of the
# folders below it, so no core folder reaches the windows and no two folders include each
# other in a circle; that the system's own headers are included only where the program
# meets the system; and that no product source writes the version, which comes from
# project() through core/product.h.
#   cmake -DSOURCE_DIR=... -DSOURCES_FILE=... -DVERSION=... -P layers.cmake

cmake_minimum_required(VERSION 3.21)

# Each folder and the folders it may include (besides itself). The lowest, footprint/, holds
# the measures that rest on the C library's and Qt's behaviour, system headers and all, so
# that the plain values above it need none.
set(allowed_footprint "")
set(allowed_runes footprint)
set(allowed_core footprint runes)
set(allowed_casting footprint runes core)
set(allowed_reading footprint runes core casting)
set(allowed_printing footprint runes core casting reading)
set(allowed_seams footprint runes core casting reading printing)
set(allowed_system footprint runes core casting reading printing seams)
set(allowed_controls footprint runes core casting reading printing)
set(allowed_info footprint runes core casting reading printing seams controls)
set(allowed_shell footprint runes core casting reading printing seams controls info)
# The fakes stand in for the seams, for the tests and the tools.
set(allowed_fakes footprint runes core casting reading printing seams)
set(folders footprint runes core casting reading printing seams system controls info shell fakes)
# The C library's and the system's own headers (<sys/mman.h>, <unistd.h>, <malloc.h>, ...)
# only where the program meets them; standard C++ and Qt headers anywhere.
set(system_header_folders footprint system)

string(REPLACE "." "\\." version_pattern "${VERSION}")
set(faults "")
# The sources are those the build lists (SOURCES_FILE, one path per line).
file(STRINGS ${SOURCES_FILE} sources)
if(NOT sources)
  list(APPEND faults "no sources listed in ${SOURCES_FILE}")
endif()
foreach(source ${sources})
  file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
  string(REGEX MATCH "^[a-z]+/" folder "${name}")
  string(REPLACE "/" "" folder "${folder}")
  if(folder AND NOT folder IN_LIST folders)
    list(APPEND faults "${name} is in ${folder}/, which is not a layer of this check")
  endif()
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z]+/")
  foreach(line ${includes})
    string(REGEX REPLACE ".*\"([a-z]+)/([^\"]+)\".*" "\\1" included "${line}")
    string(REGEX REPLACE ".*\"([a-z]+/[^\"]+)\".*" "\\1" header "${line}")
    if(folder AND NOT included STREQUAL folder AND NOT included IN_LIST allowed_${folder})
      list(APPEND faults "${name} includes ${header}: ${folder}/ may not include ${included}/")
    endif()
  endforeach()
  if(folder AND NOT folder IN_LIST system_header_folders)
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
