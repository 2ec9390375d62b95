# `make package` (CPack): a Debian package of what `cmake --install` puts in place, under
# /usr. Its dependencies on shared libraries are found by dpkg-shlibdeps (dpkg-dev); the
# ones it cannot see are named here: libcups2, which printing loads when first used, and
# the fonts the windows are set in (DejaVu Sans is Qt's own default face on Debian, for the
# menus and message boxes where the desktop names none) and Junicode, the face that draws
# runes typed into the subject box, on screen and on the printed page.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skelvane)
set(CPACK_PACKAGE_VENDOR "Skelvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cast rune stones and read the spread")
# Each line of the description within 80 columns, with the space that dpkg puts before it.
set(CPACK_PACKAGE_DESCRIPTION
  "Skelvane lays three rune stones on a casting mat, drawn from the 24 letters
of the Futhark alphabet and a blank stone, shows the odds of the spread and a
rating of it, and writes a reading of it on a blackboard: the present
situation, the action the runes suggest and the future. The reading can be
printed or saved as a PDF file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Skelvane developers <developers@skelvane.example.org>")
# misc, not games: Debian keeps games for programs in /usr/games, and this one stays in
# /usr/bin, on every user's PATH, where its launcher and the package's checks run it.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SKELVANE_WEB_PAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcups2, fonts-liberation2, fonts-osifont, fonts-dejavu-core, fonts-junicode")
# Qt's Wayland platform, for a desktop without X11 (on X11 and XWayland it is not needed).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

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
endif()
# rcc writes each picture's modification time into the program, or SOURCE_DATE_EPOCH when
# that is set; a fresh clone's files are dated by the clone. Its output depends on a file
# holding the date, so that a new date runs it again.
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY RULE_LAUNCH_CUSTOM
  "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${SKELVANE_SOURCE_DATE_EPOCH}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/source-date-epoch CONTENT "${SKELVANE_SOURCE_DATE_EPOCH}\n")
get_directory_property(targets DIRECTORY ${PROJECT_SOURCE_DIR} BUILDSYSTEM_TARGETS)
foreach(target IN LISTS targets)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(source MATCHES "/\\.rcc/qrc_[^/]*\\.cpp$")
      add_custom_command(OUTPUT ${source} APPEND DEPENDS ${PROJECT_BINARY_DIR}/source-date-epoch)
    endif()
  endforeach()
endforeach()
unset(git_result)
unset(targets)
unset(sources)
# The package's members, their modes and dates, made the same after CPack.
set(CPACK_SKELVANE_SOURCE_DATE_EPOCH ${SKELVANE_SOURCE_DATE_EPOCH})
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/reproducible-deb.cmake)
include(CPack)
