# The desktop's view of the game: its icon drawn from content/desktop/lorvendale.svg
# at the usual hicolor sizes (build/icons/), and the window's icon beside
# the game's files.
set(LV_ICON_SVG ${CMAKE_SOURCE_DIR}/content/desktop/lorvendale.svg)
set(LV_ICON_SIZES 16 24 32 48 64 128 256)
find_program(LV_RSVG rsvg-convert REQUIRED)
set(LV_ICON_OUTPUTS ${LV_GAME_DIR}/lorvendale.png)
set(LV_ICON_COMMANDS COMMAND ${LV_RSVG} -w 64 -h 64 ${LV_ICON_SVG} -o ${LV_GAME_DIR}/lorvendale.png)
foreach(size ${LV_ICON_SIZES})
  set(dir ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps)
  list(APPEND LV_ICON_OUTPUTS ${dir}/lorvendale.png)
  list(APPEND LV_ICON_COMMANDS COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
       COMMAND ${LV_RSVG} -w ${size} -h ${size} ${LV_ICON_SVG} -o ${dir}/lorvendale.png)
endforeach()
add_custom_command(
  OUTPUT ${LV_ICON_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LV_GAME_DIR}
  ${LV_ICON_COMMANDS}
  DEPENDS ${LV_ICON_SVG}
  COMMENT "Drawing the icons"
  VERBATIM)
add_custom_target(lv_icons DEPENDS ${LV_ICON_OUTPUTS})
lv_add_assets(lv_icons)
