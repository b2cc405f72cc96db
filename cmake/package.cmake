# The Debian package: `cpack -G DEB` in the build folder. Its dependencies are
# the shared libraries the binary links (dpkg-shlibdeps) and what it needs at
# run time without linking it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orlenta)
set(CPACK_PACKAGE_VENDOR "The Orlenta team")
set(CPACK_PACKAGE_CONTACT "The Orlenta team <${ORLENTA_MAIL_ADDRESS}>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${ORLENTA_HOME_PAGE_URL})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "write a start page of thirteen links")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Orlenta keeps thirteen links, each a URL with a display name, and a page\n"
  "style: background and link colours, font face, font size and an optional\n"
  "style sheet. One button writes them as an HTML page, desk.htm, into a\n"
  "folder of your choice, to serve as a browser's start page or a desktop\n"
  "page. Its interface is Japanese.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without the translations every stock button and dialog silently turns
# English; without the Wayland plugin a desktop without X cannot show the
# window; without the fonts the window has no Japanese glyphs and its link
# labels no narrow face; xdg-utils opens the help page and the maker's addresses.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-translations-l10n, qt6-wayland, fonts-ipafont-gothic, fonts-ipafont-mincho, fonts-liberation, xdg-utils")
include(CPack)
