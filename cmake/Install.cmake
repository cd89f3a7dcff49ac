# What `cmake --install` puts where, and the Debian package that cpack makes of it.
# The run-time folder and the icons are made by the media build (tools/).
set(ORBIVANE_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/data/desktop)

install(TARGETS orbivane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/runtime/data.dat ${CMAKE_BINARY_DIR}/runtime/CREDITS.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/orbivane)
install(DIRECTORY ${CMAKE_BINARY_DIR}/runtime/maps ${CMAKE_BINARY_DIR}/runtime/media_fonts
                  ${CMAKE_BINARY_DIR}/runtime/media_gui ${CMAKE_BINARY_DIR}/runtime/sky
                  ${CMAKE_BINARY_DIR}/runtime/tours
        DESTINATION ${CMAKE_INSTALL_DATADIR}/orbivane)
install(FILES ${ORBIVANE_DESKTOP_DIR}/${ORBIVANE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ORBIVANE_DESKTOP_DIR}/${ORBIVANE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Debian wants manual pages and changelogs compressed with gzip -9n (no name, no time stamp).
find_program(ORBIVANE_GZIP gzip REQUIRED)
set(ORBIVANE_MAN ${CMAKE_BINARY_DIR}/desktop/orbivane.1.gz)
# The page's key list comes from the command table.
add_executable(orbivane_manual ${CMAKE_SOURCE_DIR}/tools/manual_page.cpp)
target_link_libraries(orbivane_manual PRIVATE orbivane_core)
set(ORBIVANE_MAN_PAGE ${CMAKE_BINARY_DIR}/desktop/orbivane.1)
add_custom_command(
    OUTPUT ${ORBIVANE_MAN_PAGE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/desktop
    COMMAND orbivane_manual ${ORBIVANE_DESKTOP_DIR}/orbivane.1 ${ORBIVANE_MAN_PAGE}
    DEPENDS orbivane_manual ${ORBIVANE_DESKTOP_DIR}/orbivane.1
    VERBATIM)
set(ORBIVANE_CHANGELOG ${CMAKE_BINARY_DIR}/desktop/changelog.gz)
add_custom_command(
    OUTPUT ${ORBIVANE_MAN} ${ORBIVANE_CHANGELOG}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/desktop
    COMMAND sh -c "${ORBIVANE_GZIP} -9n < '${ORBIVANE_MAN_PAGE}' > '${ORBIVANE_MAN}'"
    COMMAND sh -c "${ORBIVANE_GZIP} -9n < '${ORBIVANE_DESKTOP_DIR}/changelog' > '${ORBIVANE_CHANGELOG}'"
    DEPENDS ${ORBIVANE_MAN_PAGE} ${ORBIVANE_DESKTOP_DIR}/changelog
    VERBATIM)
add_custom_target(orbivane_docs ALL DEPENDS ${ORBIVANE_MAN} ${ORBIVANE_CHANGELOG})
install(FILES ${ORBIVANE_MAN} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${ORBIVANE_DESKTOP_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orbivane)
install(FILES ${ORBIVANE_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orbivane)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbivane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Orbivane developers <developers@orbivane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive 3D model of the solar system")
set(CPACK_PACKAGE_DESCRIPTION
    "Orbivane shows the Sun, the planets and their moons, the asteroid and Kuiper\n\
belts, the stars and the Milky Way in one window, with every body orbiting and\n\
spinning in simulated time. It runs well on software OpenGL and sits quietly\n\
when left alone.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Mesa's OpenGL drivers: the library the program links to is only the dispatcher.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
