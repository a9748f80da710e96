# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging folder as a package would (DESTDIR, prefix /usr) and checks
# that the desktop finds everything where it looks: programs, launcher, file type, icons, metainfo,
# manual pages, copyright.
file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
set(root ${STAGE}/usr)
set(expected
    bin/vezizivu
    bin/vezizivu-cli
    share/applications/${APP_ID}.desktop
    share/mime/packages/${APP_ID}.xml
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/man/man1/vezizivu.1.gz
    share/man/man1/vezizivu-cli.1.gz
    share/doc/vezizivu/copyright
    share/doc/vezizivu/changelog.gz)
foreach(size ${SIZES})
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file ${expected})
    if(NOT EXISTS ${root}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# The launcher opens timelines, and the file type that says what a timeline is.
file(READ ${root}/share/applications/${APP_ID}.desktop desktop)
if(NOT desktop MATCHES "MimeType=application/x-vezizivu-timeline;" OR NOT desktop MATCHES "Icon=${APP_ID}\n")
    message(FATAL_ERROR "the launcher does not name the timeline type and the icon")
endif()
find_program(UPDATE_MIME update-mime-database)
if(UPDATE_MIME)
    execute_process(COMMAND ${UPDATE_MIME} ${root}/share/mime RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "update-mime-database failed: ${rc}")
    endif()
    file(READ ${root}/share/mime/globs2 globs)
    if(NOT globs MATCHES "application/x-vezizivu-timeline:\\*\\.tml")
        message(FATAL_ERROR "*.tml is not the timeline type: ${globs}")
    endif()
endif()
