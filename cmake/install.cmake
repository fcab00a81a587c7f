# `cmake --install` (make install): Debian's layout for games, under
# CMAKE_INSTALL_PREFIX (/usr/local by default); DESTDIR is honoured.
#   games/lorvendale                      the program (CMAKE_INSTALL_BINDIR)
#   share/games/lorvendale/               its files (LV_INSTALL_DATADIR)
#   share/applications, share/metainfo    the desktop entry and the AppStream data
#   share/icons/hicolor/*/apps            the icon
#   share/man/man6/lorvendale.6           the manual page
#   share/doc/lorvendale/                 README and LICENSE
# The player's own files never go into the installed tree: an installed game
# keeps them in the player's home folder.
if(TARGET lorvendale)
  install(TARGETS lorvendale RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${LV_GAME_DIR}/ DESTINATION ${LV_INSTALL_DATADIR}
  USE_SOURCE_PERMISSIONS
  REGEX "/lorvendale(-headless)?$" EXCLUDE
  REGEX "/([Ss][Pp][Ee][Ee][Dd]\\.|[Ff][Oo][Nn][Tt][Cc][Ff][Gg]\\.[Tt][Xx][Tt]|[Ss][Aa][Vv][Ee][Ll][Ii][Ss][Tt]\\.|[Ss][Aa][Vv][Ee][123])$" EXCLUDE
  REGEX "/\\.lorvendale\\.lock$" EXCLUDE
  REGEX "\\.new$" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/content/desktop/lorvendale.desktop
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/content/desktop/lorvendale.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/content/desktop/lorvendale.svg
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/content/desktop/lorvendale.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
