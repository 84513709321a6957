# The program finds its data at ../share/lexivo, so an installation works under any prefix and may be moved.

install(TARGETS lexivo RUNTIME DESTINATION bin)
install(DIRECTORY ${LEXIVO_DATA_DIR} DESTINATION share)
install(FILES cmake/lexivo.desktop DESTINATION share/applications)
install(FILES ${LEXIVO_DATA_DIR}/assets/UIRes/icon.png DESTINATION share/icons/hicolor/512x512/apps RENAME lexivo.png)
install(FILES README.md settings.example.toml settings.everything.toml DESTINATION share/doc/lexivo)
