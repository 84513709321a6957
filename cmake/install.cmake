# The program finds its data at ../share/lexivo, so an installation works under any prefix and may be moved.

install(TARGETS lexivo RUNTIME DESTINATION bin)
install(DIRECTORY ${LEXIVO_DATA_DIR} DESTINATION share)
# The menu entry names the program by its full path, so that it works at once: a folder that is new to the PATH, such
# as ~/.local/bin on a first installation, counts only from the next login. So a moved installation is installed anew.
install(CODE "set(lexivo_entry_source \"${CMAKE_CURRENT_SOURCE_DIR}/cmake/lexivo.desktop\")
              set(lexivo_entry \"${CMAKE_BINARY_DIR}/lexivo.desktop\")")
install(CODE [[
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE lexivo_prefix)
    file(READ "${lexivo_entry_source}" entry)
    string(REPLACE "Exec=lexivo" "Exec=\"${lexivo_prefix}/bin/lexivo\"" entry "${entry}")
    file(WRITE "${lexivo_entry}" "${entry}")
    file(INSTALL "${lexivo_entry}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
]])
install(FILES ${LEXIVO_DATA_DIR}/assets/UIRes/icon.png DESTINATION share/icons/hicolor/512x512/apps RENAME lexivo.png)
install(FILES README.md settings.example.toml settings.everything.toml DESTINATION share/doc/lexivo)
