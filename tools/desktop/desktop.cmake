# What `cmake --install` puts under its prefix, by the desktop's conventions:
#   lib/redoubt/              the program with its data beside it, a folder that runs from anywhere
#   bin/redoubt               a link to it
#   share/applications/       the entry in the desktop's menu
#   share/icons/hicolor/      its icon, drawn at the sizes that menus and docks ask for

include(GNUInstallDirs)
set(game_folder lib/redoubt)
set(desktop_work ${PROJECT_BINARY_DIR}/desktop)
set(icon ${REDOUBT_ASSETS}/Sprites/Logo/icon.svg)

install(TARGETS redoubt DESTINATION ${game_folder})
install(DIRECTORY ${REDOUBT_DATA}/ DESTINATION ${game_folder}/data)

file(MAKE_DIRECTORY ${desktop_work})
file(CREATE_LINK ../${game_folder}/redoubt ${desktop_work}/redoubt SYMBOLIC)
install(FILES ${desktop_work}/redoubt DESTINATION ${CMAKE_INSTALL_BINDIR})

set(icons)
foreach(size IN ITEMS 32 48 64 128 256)
  set(png ${desktop_work}/icons/${size}x${size}/apps/redoubt.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${desktop_work}/icons/${size}x${size}/apps
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon}
    DEPENDS ${icon} VERBATIM)
  list(APPEND icons ${png})
endforeach()
add_custom_target(desktop_icons ALL DEPENDS ${icons})
# Built with the game, so that an install after building it alone, as scripts/play does, has them.
add_dependencies(redoubt desktop_icons)
install(DIRECTORY ${desktop_work}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME redoubt.svg)

# The menu starts the program by its whole path, which is known only once the prefix is.
install(CODE "
  set(bin_folder ${CMAKE_INSTALL_BINDIR})
  set(applications_folder ${CMAKE_INSTALL_DATADIR}/applications)
  set(entry_template \"${CMAKE_CURRENT_LIST_DIR}/redoubt.desktop.in\")
  set(entry \"${desktop_work}/redoubt.desktop\")
  include(\"${CMAKE_CURRENT_LIST_DIR}/install_entry.cmake\")
")
