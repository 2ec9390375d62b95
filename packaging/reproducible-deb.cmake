# Run by CPack after it has made the Debian package (CPACK_POST_BUILD_SCRIPTS), so that the
# same commit gives the same package byte for byte, whoever builds it, where and when.
# CPack's archive takes the modes of the folders and of its own members from the umask of
# whoever builds it; so the package is unpacked and made again with dpkg-deb, which writes
# its members as root's, in name order, dated SOURCE_DATE_EPOCH: folders and programs
# 0755, other files 0644, every file dated the last commit.
# The package has no maintainer scripts: those CPack writes for any library under /usr/lib,
# which run ldconfig, are dropped on the way, as the one library, the print module, lies in
# a private folder that ldconfig does not read and is loaded by its path.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
else()
  set(epoch "${CPACK_SKELVANE_SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  set(tree "${deb}.tree")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND dpkg-deb --raw-extract "${deb}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE "${tree}/DEBIAN/postinst" "${tree}/DEBIAN/postrm")
  execute_process(COMMAND find "${tree}" -type d -exec chmod 0755 {} +
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND find "${tree}" -type f -perm /111 -exec chmod 0755 {} +
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND find "${tree}" -type f ! -perm /111 -exec chmod 0644 {} +
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND find "${tree}" -exec touch --no-dereference --date=@${epoch} {} +
                  COMMAND_ERROR_IS_FATAL ANY)
  # gzip, as CPack packs by default.
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build "${tree}" "${deb}"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${tree}")
endforeach()
