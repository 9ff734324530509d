# The Debian packages, made by `cpack -G DEB` in the build folder, one per
# install component: velm_<version>_<arch>.deb and
# velm-sim_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velm)
set(CPACK_PACKAGE_VENDOR "The VELM developers")
set(CPACK_PACKAGE_CONTACT "${VELM_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL velm velm-sim)
set(CPACK_DEB_COMPONENT_INSTALL ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELM_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELM_HOMEPAGE}")
# The shared libraries (Qt 6 among them) come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_VELM_PACKAGE_NAME velm)
set(CPACK_COMPONENT_VELM_DESCRIPTION
    "configuration tool for the VELM flybarless gyro
Reads and changes the settings of the VELM three-axis flybarless gyro of an
RC helicopter over its USB serial cable: the setup wizard with its live
stick monitor, the advanced gains and the governor, settings files, backups
and firmware upgrades; velm-cli does the everyday operations from a terminal
and from scripts. A udev rule lets the user at the seat open the common
USB serial adapters of the unit's cable.")
# What is loaded at run time rather than linked: Qt's platform plugins, a
# font with the Chinese texts, and Qt's own Chinese texts.
set(CPACK_DEBIAN_VELM_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-wqy-microhei | fonts-wqy-zenhei, qt6-translations-l10n")
set(CPACK_DEBIAN_VELM_PACKAGE_SUGGESTS "velm-sim")

set(CPACK_DEBIAN_VELM-SIM_PACKAGE_NAME velm-sim)
set(CPACK_COMPONENT_VELM-SIM_DESCRIPTION
    "simulated VELM flybarless gyro on a pseudo-terminal
Plays a VELM unit on a new pseudo-terminal, for testing the configuration
tool and serial lines without the hardware: settings, a live status stream,
a firmware loader, and faults on demand (bad check bytes, noise, hang-ups,
refused firmware blocks).")

include(CPack)
