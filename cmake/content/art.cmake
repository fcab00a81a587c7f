# Pictures: tools/art/build.py draws every picture of the game from the
# sources in content/art (pixel grids, SVG scenes, the drawing code itself)
# into the runtime folder.
file(GLOB_RECURSE LV_ART_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/tools/art/*.py ${CMAKE_SOURCE_DIR}/content/art/*)
set(LV_ART_STAMP ${CMAKE_BINARY_DIR}/art.stamp)
add_custom_command(
  OUTPUT ${LV_ART_STAMP}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/art/build.py ${LV_GAME_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${LV_ART_STAMP}
  DEPENDS ${LV_ART_SOURCES}
  COMMENT "Drawing the pictures"
  VERBATIM)
add_custom_target(lv_art DEPENDS ${LV_ART_STAMP})
lv_add_assets(lv_art)
