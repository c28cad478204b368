# What is installed, and the Debian package that holds it.

include(GNUInstallDirs)

# The program looks for its shipped files beside itself, so they share a private folder.
set(program_folder lib/tarnwick)
install(TARGETS tarn tarn_sound DESTINATION ${program_folder})
install(FILES ${shipped_files} DESTINATION ${program_folder})

file(RELATIVE_PATH program_from_launcher /${CMAKE_INSTALL_BINDIR} /${program_folder})
configure_file(packaging/tarnwick.in packaging/tarnwick @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/tarnwick TYPE BIN)
install(FILES packaging/tarnwick.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/icons/tarnwick.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_CONTACT "Tarnwick <${BugReportAddress}>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${WebLink})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Times tasks, keeps clients and projects, turns hours into invoices and records payments.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, xdg-utils, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-urw-base35)
include(CPack)
