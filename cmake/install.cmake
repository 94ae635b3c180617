# `cmake --install`: the game in bin/, its data in share/ghostlight/data/ (where the program looks,
# beside ../share/ghostlight/ from its own folder), and what a desktop needs to list it: the
# .desktop file, the icon at 48 and 256 pixels in the hicolor theme, and the AppStream metainfo.
# The folders are fixed, not the GNUInstallDirs variables: the program finds its data relative to
# its own place, so bin/ and share/ must stay siblings.
set(desktop_id com.orvanta.ghostlight)
install(TARGETS ghostlight RUNTIME DESTINATION bin)
install(DIRECTORY ${GHOSTLIGHT_DATA_DIR}/ DESTINATION share/ghostlight/data)
install(FILES ${CMAKE_SOURCE_DIR}/content/desktop/${desktop_id}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/content/desktop/${desktop_id}.metainfo.xml DESTINATION share/metainfo)
foreach(size 48 256)
  install(FILES ${CMAKE_BINARY_DIR}/desktop/hicolor/${size}x${size}/apps/${desktop_id}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps OPTIONAL)
endforeach()
