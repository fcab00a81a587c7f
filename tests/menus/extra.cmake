# The first start through the headless runner on a copy of the runtime
# folder: the setup screens, the settings and save files they leave, the
# title's file list, and the starts after it.
if(TARGET lorvendale-headless)
  add_test(NAME menus.first_start
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/first_start_test.py ${LV_GAME_DIR})
  set_tests_properties(menus.first_start PROPERTIES LABELS content TIMEOUT 300)
endif()
