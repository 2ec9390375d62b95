# How everything here is compiled: warnings, build speed, reproducible output and the
# sanitizer build; and the helpers that the folders' CMakeLists.txt call for it.

add_compile_options(-Wall -Wextra -Wpedantic)

# Build time on a small machine: gold links the many test programs sooner than the default
# linker, and the compiler hands its assembly to the assembler through a pipe, not a
# temporary file.
option(SKELVANE_FAST_BUILD "Batched library sources, lighter flags for unshipped code, the gold linker" ON)
# The libraries compile their sources in batches of eight, so Qt's headers are parsed once
# per batch rather than once per source. A batch can hide a missing include (an earlier
# source of the batch brings it); CI builds once without them (scripts/test.sh).
option(SKELVANE_BATCHES "Compile the libraries' sources in batches (unity builds)" ${SKELVANE_FAST_BUILD})
if(SKELVANE_FAST_BUILD AND NOT WIN32) # gold links no Windows programs
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=gold SKELVANE_HAS_GOLD)
  if(SKELVANE_HAS_GOLD)
    add_link_options(-fuse-ld=gold)
  endif()
  add_compile_options(-pipe)
endif()

# skelvane_batch(TARGET...): each TARGET compiles its sources in batches.
function(skelvane_batch)
  if(SKELVANE_BATCHES)
    set_target_properties(${ARGN} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()

# skelvane_unshipped(TARGET...): code that is never shipped (the painters) is compiled
# lightly optimised and with line tables only, as the sanitizer build compiles everything:
# no user runs it, so the program's flags would only lengthen its build.
# skelvane_test_code(TARGET...): the tests' own code, which mostly calls into the code under
# test (that keeps its flags), is not optimised at all, in the sanitizer build either:
# optimising it would lengthen every build and speed up little. Targets that share a
# precompiled header must have the same flags as its owner.
function(skelvane_code_flags flags)
  if(SKELVANE_FAST_BUILD)
    foreach(target ${ARGN})
      target_compile_options(${target} PRIVATE "$<$<CONFIG:RelWithDebInfo,Release>:${flags}>")
    endforeach()
  endif()
endfunction()
function(skelvane_unshipped)
  skelvane_code_flags("-O1;-g1" ${ARGN})
endfunction()
function(skelvane_test_code)
  skelvane_code_flags("-O0;-g1" ${ARGN})
endfunction()

# Reproducible builds: the source and build folders' paths are mapped out of the compiled
# code and its debug information (the build folder's last, so that it wins where it lies
# inside the source folder: moc's and rcc's output and core/product.h are made there).
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)

# Reproducible: the same commit gives the same package, byte for byte. Every timestamp the
# build writes is SOURCE_DATE_EPOCH: as set in the environment, otherwise the last commit's
# time; in a source tree without git history, a fixed date (4.0's release, 2026-12-17).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(SKELVANE_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  execute_process(COMMAND git -C "${PROJECT_SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE SKELVANE_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE git_result ERROR_QUIET)
  if(NOT git_result EQUAL 0 OR NOT SKELVANE_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    set(SKELVANE_SOURCE_DATE_EPOCH 1797465600)
    message(STATUS "No git history: SOURCE_DATE_EPOCH is fixed at ${SKELVANE_SOURCE_DATE_EPOCH}")
  endif()
  unset(git_result)
endif()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/source-date-epoch CONTENT "${SKELVANE_SOURCE_DATE_EPOCH}\n")
# skelvane_dated_resources(), called by a folder after its qt_add_resources: rcc writes each
# picture's modification time into the program, or SOURCE_DATE_EPOCH when that is set; a
# fresh clone's files are dated by the clone. Its output depends on a file holding the date,
# so that a new date runs it again.
function(skelvane_dated_resources)
  set_property(DIRECTORY PROPERTY RULE_LAUNCH_CUSTOM
    "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${SKELVANE_SOURCE_DATE_EPOCH}")
  get_directory_property(targets BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      if(source MATCHES "/\\.rcc/qrc_[^/]*\\.cpp$")
        add_custom_command(OUTPUT ${source} APPEND DEPENDS ${PROJECT_BINARY_DIR}/source-date-epoch)
      endif()
    endforeach()
  endforeach()
endfunction()

# AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer over everything built
# here; undefined behaviour stops the program, so a test that meets any of them fails.
# scripts/test.sh runs the whole test suite once more in such a build (build-asan).
option(SKELVANE_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UBSan" OFF)
# Optimised as the sanitizers' makers advise (-O1) and with line tables only (-g1): the
# reports still name file and line, and the build is shorter than with full debugging
# information. Added after the build type's flags (CMAKE_CXX_FLAGS_RELWITHDEBINFO, which
# keeps NDEBUG), so they win; empty leaves those alone.
set(SKELVANE_SANITIZE_FLAGS "-O1;-g1" CACHE STRING
    "Flags added to the build type's in a RelWithDebInfo sanitizer build (a list)")
if(SKELVANE_SANITIZE)
  # GCC's bounds warning misfires on instrumented code: it follows paths into Qt's shared
  # empty byte array that the checks before them rule out.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer -Wno-array-bounds
                      "$<$<CONFIG:RelWithDebInfo>:${SKELVANE_SANITIZE_FLAGS}>")
  add_link_options(-fsanitize=address,undefined)
endif()
