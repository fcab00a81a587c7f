# The bitmap font: tools/font/build_font.py draws the sheet and writes the
# character table from GNU Unifont's Japanese glyphs, holding every character
# of the text data files and of the game's fixed texts.
file(GLOB_RECURSE LV_FONT_TEXT_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/content/text/*.txt
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
set(LV_UNIFONT_HEX /usr/share/unifont/unifont_jp.hex)
set(LV_UNIFONT_FALLBACK_HEX /usr/share/unifont/unifont.hex)
add_custom_command(
  OUTPUT ${LV_GAME_DIR}/font/font.png ${LV_GAME_DIR}/font/word_t.
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/font/build_font.py
    ${LV_GAME_DIR} ${CMAKE_SOURCE_DIR}/content/text ${CMAKE_SOURCE_DIR}/src
    ${LV_UNIFONT_HEX} ${LV_UNIFONT_FALLBACK_HEX}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/font/build_font.py ${CMAKE_SOURCE_DIR}/tools/font/charset.py
    ${CMAKE_SOURCE_DIR}/tools/art/pngio.py ${LV_FONT_TEXT_SOURCES}
  COMMENT "Building the bitmap font"
  VERBATIM)
add_custom_target(lv_font DEPENDS ${LV_GAME_DIR}/font/font.png ${LV_GAME_DIR}/font/word_t.)
lv_add_assets(lv_font)
