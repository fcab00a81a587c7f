add_test(NAME font_table_holds_every_shown_character
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_font.py ${LV_ASSET_DIR} ${CMAKE_SOURCE_DIR})
set_tests_properties(font_table_holds_every_shown_character PROPERTIES LABELS content)
if(TARGET lorvendale-headless)
  add_test(NAME font.system_fonts_fill_their_cells
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/system_font_shot_test.py ${LV_GAME_DIR} ${CMAKE_SOURCE_DIR})
  set_tests_properties(font.system_fonts_fill_their_cells PROPERTIES LABELS content TIMEOUT 300)
endif()
