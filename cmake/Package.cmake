# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (cpack -G DEB, run by scripts/package.sh): everything `cmake --install`
# places, under /usr, with its dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vezizivu)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Corvane)
set(CPACK_PACKAGE_CONTACT "Corvane <support@corvane.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "build and view timelines of events")
# The summary above is the description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Vezizivu builds and shows timelines. Each event has a name, a start, an
optional end, a description, pictures, search tags and links, and may belong
to a group that gives it its colour and icon. The events are drawn as bars
and labels beside a time axis, in calendar dates, years, hours and minutes,
steps or distances.
.
Timelines can be searched and kept as named views, filled from spreadsheets,
CSV files and other timeline programs, and exported to spreadsheets,
documents, pictures and printed pages. The command-line tool vezizivu-cli
does the same work without a window.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Arial's metrics for the fonts timelines name; the voice of "Speak".
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, espeak-ng, qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Installed through DESTDIR into /usr, so the install step leaves the desktop caches to dpkg's
# triggers.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
