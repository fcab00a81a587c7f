# Whole-game checks along the story route, played by the headless runner on
# the real runtime folder; the whole route runs on a copy of it, as it starts
# from a first start and saves.
if(TARGET lorvendale-headless)
  file(GLOB LV_PLAYTHROUGH_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/scripts/*.lvs)
  foreach(script ${LV_PLAYTHROUGH_SCRIPTS})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME playthrough.${name}
             COMMAND $<TARGET_FILE:lorvendale-headless> --game-dir ${LV_ASSET_DIR} --seed 3 --script ${script}
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(playthrough.${name} PROPERTIES LABELS content)
  endforeach()
  add_test(NAME playthrough.whole_route
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/whole_route_test.py ${LV_GAME_DIR})
  set_tests_properties(playthrough.whole_route PROPERTIES LABELS content TIMEOUT 300)
endif()
