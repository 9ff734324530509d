# The Debian package: velm_<version>_<arch>.deb, made by `cpack -G DEB` in
# the build folder from the "velm" install component only.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velm)
set(CPACK_PACKAGE_VENDOR "The VELM developers")
set(CPACK_PACKAGE_CONTACT "The VELM developers <velm@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configuration tool for the VELM flybarless gyro")
set(CPACK_PACKAGE_DESCRIPTION
    "Reads and changes the settings of the VELM three-axis flybarless gyro of an RC helicopter over its USB serial cable: the setup wizard with its live stick monitor, the advanced gains and the governor, settings files and firmware upgrades. velm-sim is a simulated unit on a pseudo-terminal.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};${VELM_COMPONENT};/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries (Qt 6 among them) come from dpkg-shlibdeps; what is
# loaded at run time rather than linked is named here: Qt's platform
# plugins, a font with the Chinese texts, and Qt's own Chinese texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-wqy-microhei | fonts-wqy-zenhei, qt6-translations-l10n")

include(CPack)
