# The game's words: content/text/*.txt copied to text/ in the runtime folder.
file(GLOB LV_TEXT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/text/*.txt)
# font.txt feeds the font's table only; the game never reads it.
list(FILTER LV_TEXT_SOURCES EXCLUDE REGEX "/font\\.txt$")
set(LV_TEXT_OUTPUTS)
foreach(source ${LV_TEXT_SOURCES})
  get_filename_component(name ${source} NAME)
  set(output ${LV_GAME_DIR}/text/${name})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${LV_GAME_DIR}/text
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${output}
    DEPENDS ${source}
    COMMENT "Copying text/${name}")
  list(APPEND LV_TEXT_OUTPUTS ${output})
endforeach()
add_custom_target(lv_text DEPENDS ${LV_TEXT_OUTPUTS})
lv_add_assets(lv_text)
