# The maps (content/maps, Tiled JSON) become the game's map files; the pixel
# art of content/tiles (indexed PNG) becomes the tile sheet and the hero's walking frames.
# `cmake --build build --target map_atlas` draws every map into build/atlas/.
set(LV_MAP_TOOLS ${CMAKE_SOURCE_DIR}/tools/maps)
file(GLOB LV_MAP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/maps/map*.tmj)
file(GLOB LV_MAP_TOOL_SOURCES CONFIGURE_DEPENDS ${LV_MAP_TOOLS}/*.py)
list(APPEND LV_MAP_TOOL_SOURCES ${CMAKE_SOURCE_DIR}/tools/art/pngio.py)  # the tools' PNG reader and writer

# Names as the game writes them: "map\data\map12." is map/data/map12.
set(lv_map_outputs ${LV_GAME_DIR}/map/attr.)
foreach(src ${LV_MAP_SOURCES})
  get_filename_component(stem ${src} NAME_WE)
  string(REGEX REPLACE "^map" "" n ${stem})
  list(APPEND lv_map_outputs ${LV_GAME_DIR}/map/data/map${n}. ${LV_GAME_DIR}/map/data/event${n}.
       ${LV_GAME_DIR}/map/data/st_pos${n}.)
endforeach()
add_custom_command(
  OUTPUT ${lv_map_outputs}
  COMMAND ${Python3_EXECUTABLE} ${LV_MAP_TOOLS}/compile_maps.py ${LV_GAME_DIR}
  DEPENDS ${LV_MAP_SOURCES} ${CMAKE_SOURCE_DIR}/content/maps/tileset.tsj ${LV_MAP_TOOL_SOURCES}
  COMMENT "Compiling the maps"
  VERBATIM)

set(lv_sheet_outputs ${LV_GAME_DIR}/map/graphic/map_c1.png ${LV_GAME_DIR}/charact/mapmove/mapmove.png
    ${LV_GAME_DIR}/charact/mapmove/mapmovem.png)
add_custom_command(
  OUTPUT ${lv_sheet_outputs}
  COMMAND ${Python3_EXECUTABLE} ${LV_MAP_TOOLS}/build_sheets.py ${LV_GAME_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/content/tiles/tiles.png ${CMAKE_SOURCE_DIR}/content/tiles/hero.png
          ${CMAKE_SOURCE_DIR}/content/tiles/palette.txt ${LV_MAP_TOOL_SOURCES}
  COMMENT "Drawing the tile sheet and the hero's frames"
  VERBATIM)

add_custom_target(lv_maps DEPENDS ${lv_map_outputs} ${lv_sheet_outputs})
lv_add_assets(lv_maps)

add_custom_target(map_atlas
  COMMAND ${Python3_EXECUTABLE} ${LV_MAP_TOOLS}/atlas.py ${LV_GAME_DIR} ${CMAKE_BINARY_DIR}/atlas
  DEPENDS lv_maps
  COMMENT "Drawing the map atlas into ${CMAKE_BINARY_DIR}/atlas"
  VERBATIM)
