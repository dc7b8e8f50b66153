# The game on the desktop: its menu entry, its icons and its software-centre entry, all named after its id.
set(TOPCORNER_APP_ID org.topcorner.TopCorner)
set(TOPCORNER_HOMEPAGE https://topcorner.org CACHE STRING "The game's web page; its shots/ holds the pictures of docs/shots")
set(desktop ${PROJECT_SOURCE_DIR}/content/desktop)
set(desktop_out ${PROJECT_BINARY_DIR}/desktop)

set(icons)
foreach(size 16 24 32 48 64 128 256 512)
    set(icon ${desktop_out}/icons/hicolor/${size}x${size}/apps/${TOPCORNER_APP_ID}.png)
    add_custom_command(OUTPUT ${icon} DEPENDS ${desktop}/icon.svg COMMENT "Baking the ${size}px icon" VERBATIM
        COMMAND ${CMAKE_COMMAND} -E make_directory ${desktop_out}/icons/hicolor/${size}x${size}/apps
        COMMAND rsvg-convert --width ${size} --height ${size} --output ${icon} ${desktop}/icon.svg)
    list(APPEND icons ${icon})
endforeach()
add_custom_target(desktop-icons ALL DEPENDS ${icons})

configure_file(${desktop}/app.metainfo.xml.in ${desktop_out}/${TOPCORNER_APP_ID}.metainfo.xml @ONLY)

# The menu entry names the program by its path, which is known only when it is installed.
install(CODE "
    set(bindir \"\${CMAKE_INSTALL_PREFIX}/bin\")
    set(TOPCORNER_APP_ID ${TOPCORNER_APP_ID})
    configure_file(${desktop}/app.desktop.in ${desktop_out}/installed/${TOPCORNER_APP_ID}.desktop @ONLY)
")
install(FILES ${desktop_out}/installed/${TOPCORNER_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${desktop_out}/${TOPCORNER_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${desktop_out}/icons DESTINATION share)
install(FILES ${desktop}/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ${TOPCORNER_APP_ID}.svg)
