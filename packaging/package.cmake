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
# Qt's Wayland platform, for a desktop without X11 and for KDE Plasma's Wayland session, where
# the program is sharp on Wayland (without it, the program runs there on XWayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# Reproducible: the same commit gives the same package, byte for byte. Every timestamp the
# build writes is SOURCE_DATE_EPOCH (cmake/SkelvaneBuild.cmake), and CPack (the target
# `package`) runs with it set.
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY RULE_LAUNCH_CUSTOM
  "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${SKELVANE_SOURCE_DATE_EPOCH}")
# The package's members, their modes and dates, made the same after CPack.
set(CPACK_SKELVANE_SOURCE_DATE_EPOCH ${SKELVANE_SOURCE_DATE_EPOCH})
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/reproducible-deb.cmake)
include(CPack)
