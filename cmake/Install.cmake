# The program holds all of its assets, so it is installed as one file and a place in the desktop's menu.

include(GNUInstallDirs)

install(TARGETS tonvale)
install(FILES assets/desktop/tonvale.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/desktop/tonvale.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
