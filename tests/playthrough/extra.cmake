# Whole-game checks along the story route, played by the headless runner; the
# whole route runs on a copy of the runtime folder, as it starts from a first
# start and saves.
lv_add_runner_scripts(playthrough --seed 3)
if(TARGET lorvendale-headless)
  add_test(NAME playthrough.whole_route
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/whole_route_test.py ${LV_GAME_DIR})
  set_tests_properties(playthrough.whole_route PROPERTIES LABELS content TIMEOUT 300)
endif()
