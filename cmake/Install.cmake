# An installed game finds its assets in ../share/tidegulp beside its bin folder, so the prefix can be any folder.
install(TARGETS tidegulp)
install(DIRECTORY "${ASSETS_OUT}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/tidegulp")

# What a desktop reads: the menu entry, the icon in the theme that every desktop falls back to, and the licences.
install(FILES packaging/tidegulp.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${ASSETS_OUT}/icons/app.png" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps"
        RENAME tidegulp.png)
install(FILES packaging/font-licence.txt DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/tidegulp")
install(FILES packaging/font-licence.txt DESTINATION "${CMAKE_INSTALL_DATADIR}/licenses/tidegulp")
