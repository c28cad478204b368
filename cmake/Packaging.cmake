# What is installed, and the Debian package that holds it.

include(GNUInstallDirs)

# The program looks for its shipped files beside itself, so they share a private folder. It lies outside lib/ so
# that the sound module is not taken for a library on the linker's path, which would add ldconfig to the package.
set(program_folder ${CMAKE_INSTALL_LIBEXECDIR}/tarnwick)
install(TARGETS tarn tarn_sound DESTINATION ${program_folder})
install(FILES ${shipped_files} DESTINATION ${program_folder})

file(RELATIVE_PATH program_from_launcher /${CMAKE_INSTALL_BINDIR} /${program_folder})
configure_file(packaging/tarnwick.in packaging/tarnwick @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/tarnwick TYPE BIN)
install(FILES packaging/tarnwick.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/icons/tarnwick.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The changelog names the version that is built, so a new version needs its entry first.
file(STRINGS packaging/changelog.in latest LIMIT_COUNT 1)
if(NOT latest MATCHES "^tarnwick \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog.in has no entry for version ${PROJECT_VERSION} at its top")
endif()

# The manual page and the changelog are installed compressed, as Debian has them.
set(documents)
foreach(document changelog tarnwick.1)
    set(plain ${PROJECT_BINARY_DIR}/packaging/${document})
    configure_file(packaging/${document}.in ${plain} @ONLY)
    add_custom_command(OUTPUT ${plain}.gz DEPENDS ${plain} COMMAND gzip -9nkf ${plain})
    list(APPEND documents ${plain}.gz)
endforeach()
add_custom_target(documents ALL DEPENDS ${documents})
add_dependencies(tarn documents)

set(doc_folder ${CMAKE_INSTALL_DATADIR}/doc/tarnwick)
configure_file(packaging/copyright.in packaging/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    DESTINATION ${doc_folder})
install(FILES ${PROJECT_BINARY_DIR}/packaging/tarnwick.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_CONTACT "Tarnwick <${BugReportAddress}>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${WebLink})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Each line of the description fits in 80 columns.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tarnwick times tasks, keeps clients, employees and projects, turns the hours"
    "into invoices and records payments. It keeps everything in one SQLite file,"
    "which several workstations can share.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, xdg-utils, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-urw-base35)
include(CPack)
