add_test(NAME font_table_holds_every_shown_character
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_font.py ${LV_ASSET_DIR} ${CMAKE_SOURCE_DIR})
set_tests_properties(font_table_holds_every_shown_character PROPERTIES LABELS content)
