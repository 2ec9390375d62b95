# Checks that the product builds from a source tree without tests/, as a packager who prunes
# the tests has it: a copy of the tree without tests/ is configured with BUILD_TESTING=OFF,
# and no source or CMake file of the copy names anything under tests/ (an include of a test
# header by bench/ or tools/ fails only when that code is compiled, which this check leaves
# out for time).
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -P withouttests.cmake

cmake_minimum_required(VERSION 3.21)

set(copy ${WORK_DIR}/source)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${copy})
# Everything at the top of the tree but tests/, the git history and build folders (by
# their name, or by the cache a build folder of any name holds).
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(entry ${entries})
  if(entry STREQUAL "tests" OR entry MATCHES "^(\\.git|build)"
     OR EXISTS ${SOURCE_DIR}/${entry}/CMakeCache.txt)
    continue()
  endif()
  file(COPY ${SOURCE_DIR}/${entry} DESTINATION ${copy})
endforeach()

set(faults "")
file(GLOB_RECURSE sources RELATIVE ${copy} ${copy}/*.h ${copy}/*.cpp ${copy}/*.in)
foreach(source ${sources})
  file(STRINGS ${copy}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]tests/")
  foreach(line ${includes})
    list(APPEND faults "${source}: ${line}")
  endforeach()
endforeach()
file(GLOB_RECURSE cmake_files RELATIVE ${copy} ${copy}/CMakeLists.txt ${copy}/*.cmake)
foreach(cmake_file ${cmake_files})
  file(STRINGS ${copy}/${cmake_file} lines REGEX "(^|[/ \t\"(])tests/|/tests([ \t\")]|$)")
  foreach(line ${lines})
    if(NOT line MATCHES "^[ \t]*#")
      list(APPEND faults "${cmake_file}: ${line}")
    endif()
  endforeach()
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${copy} -B ${WORK_DIR}/build -G ${GENERATOR} -DBUILD_TESTING=OFF
  RESULT_VARIABLE configured OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT configured EQUAL 0)
  list(APPEND faults "the product does not configure without tests/:\n${errors}")
endif()

if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "The product reads tests/:\n  ${report}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "The product configures without tests/, and nothing outside tests/ names it.")
