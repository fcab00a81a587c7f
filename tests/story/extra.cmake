# A new game through the headless runner: title, name entry, the opening and
# the first steps on map 1, then the first boss and the victory scene after it.
if(TARGET lorvendale-headless)
  add_test(NAME story.new_game
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/new_game_test.py ${LV_GAME_DIR})
  set_tests_properties(story.new_game PROPERTIES LABELS content TIMEOUT 300)
endif()
