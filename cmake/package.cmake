# The Debian package: `cpack -G DEB` in the build folder, after the build, makes
# lumeira_<version>_<arch>.deb of what cmake/install.cmake installs, under /usr.
# Depends: the libraries of the binaries (dpkg-shlibdeps) and what is loaded at
# run time without being linked.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumeira)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Lumeira developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Bible reader and study tool in Portuguese, English and Spanish")
set(CPACK_PACKAGE_DESCRIPTION "\
Bíblia Lumeira opens any passage from a typed reference (#jo 3.16), steps
through chapters and books, and searches the whole Bible or one Testament for
up to three words in the same verse, with ten saved searches, topical reading
lists, a table of prophecies and their fulfilments, the dictionary entry of
the word under the pointer, rich-text notes, a web panel and mail to groups.
Its interface speaks Portuguese, English or Spanish.

The package holds the King James Version, the Reina-Valera 1909 and Nave's
Topical Bible (all in the public domain), made from Debian's SWORD modules;
a Portuguese edition is imported by the reader with lumeira-import. It also
holds lumeira-cli, which shows a passage or a search in the terminal.")
set(CPACK_PACKAGE_CONTACT "The Lumeira developers <lumeira@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/lumeira/lumeira")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, never linked: the SVG icon engine for the window icon and
# a font for every text. (The browser's helper process, libqt6webenginecore6-bin,
# comes with the shared-library dependencies.)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-dejavu-core")
# Opening exported notes, mail folders and pages with the desktop's programs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
