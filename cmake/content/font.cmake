# The bitmap font: tools/font/build_font.py draws the sheet and writes the
# character table from GNU Unifont's Japanese glyphs, holding every character
# of the word files (content/text/*.txt). A code edit does not rebuild it.
file(GLOB LV_FONT_TEXT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/text/*.txt)
set(LV_UNIFONT_HEX /usr/share/unifont/unifont_jp.hex)
set(LV_UNIFONT_FALLBACK_HEX /usr/share/unifont/unifont.hex)
add_custom_command(
  OUTPUT ${LV_GAME_DIR}/font/font.png ${LV_GAME_DIR}/font/word_t.
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/font/build_font.py
    ${LV_GAME_DIR} ${CMAKE_SOURCE_DIR}/content/text
    ${LV_UNIFONT_HEX} ${LV_UNIFONT_FALLBACK_HEX}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/font/build_font.py ${CMAKE_SOURCE_DIR}/tools/font/charset.py
    ${CMAKE_SOURCE_DIR}/tools/art/pngio.py ${LV_FONT_TEXT_SOURCES}
  COMMENT "Building the bitmap font"
  VERBATIM)
add_custom_target(lv_font DEPENDS ${LV_GAME_DIR}/font/font.png ${LV_GAME_DIR}/font/word_t.)
lv_add_assets(lv_font)
