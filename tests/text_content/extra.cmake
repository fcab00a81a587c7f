# The game's words: cells, fixed lines, markup, window fit, quiz and staff roll,
# and that every character has a glyph in the font the bitmap sheet is built from.
add_test(NAME text_content
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/text/textcheck.py
          ${CMAKE_SOURCE_DIR}/content/text /usr/share/unifont/unifont_jp.hex)
# The checker itself: it must catch the faults it is there for.
add_test(NAME text_checker
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/test_textcheck.py)
set_tests_properties(text_content text_checker PROPERTIES LABELS content)
