# Music (midi/) and sound effects (se/): every piece listed in
# content/music/pieces.txt is built from content/music/<name>.abc by
# abc2midi; the effects come from the recipes in content/se/effects.txt.
set(LV_MUSIC_SRC ${CMAKE_SOURCE_DIR}/content/music)
set(LV_MUSIC_TOOL ${CMAKE_SOURCE_DIR}/tools/audio/music.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${LV_MUSIC_SRC}/pieces.txt ${CMAKE_SOURCE_DIR}/content/se/effects.txt)

file(STRINGS ${LV_MUSIC_SRC}/pieces.txt lv_piece_lines REGEX "^[A-Za-z0-9_]+ *\\|")
set(lv_music_outputs)
foreach(line ${lv_piece_lines})
  string(REGEX MATCH "^[A-Za-z0-9_]+" name "${line}")
  if(EXISTS ${LV_MUSIC_SRC}/${name}.abc)
    set(src ${LV_MUSIC_SRC}/${name}.abc)
  else()
    # Leave it to the content test to name every missing piece.
    message(WARNING "content/music/pieces.txt: no ${name}.abc")
    continue()
  endif()
  set(out ${LV_GAME_DIR}/midi/${name}.mid)
  add_custom_command(OUTPUT ${out}
    COMMAND ${Python3_EXECUTABLE} ${LV_MUSIC_TOOL} midi ${src} ${out}
    DEPENDS ${src} ${LV_MUSIC_TOOL}
    COMMENT "Music ${name}.mid" VERBATIM)
  list(APPEND lv_music_outputs ${out})
endforeach()
add_custom_target(lv_music DEPENDS ${lv_music_outputs})
lv_add_assets(lv_music)

set(LV_SE_RECIPES ${CMAKE_SOURCE_DIR}/content/se/effects.txt)
file(STRINGS ${LV_SE_RECIPES} lv_se_lines REGEX "^\\[[^]]+\\.wav\\]")
set(lv_se_outputs)
foreach(line ${lv_se_lines})
  string(REGEX REPLACE "^\\[([^]]+)\\].*" "\\1" name "${line}")
  list(APPEND lv_se_outputs ${LV_GAME_DIR}/se/${name})
endforeach()
add_custom_command(OUTPUT ${lv_se_outputs}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/audio/sfx.py ${LV_SE_RECIPES} ${LV_GAME_DIR}/se
  DEPENDS ${LV_SE_RECIPES} ${CMAKE_SOURCE_DIR}/tools/audio/sfx.py
  COMMENT "Sound effects" VERBATIM)
add_custom_target(lv_se DEPENDS ${lv_se_outputs})
lv_add_assets(lv_se)
