# A shop visit through the headless runner on a copy of the runtime folder.
if(TARGET lorvendale-headless)
  add_test(NAME services.shop_visit
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/shop_visit_test.py ${LV_GAME_DIR})
  set_tests_properties(services.shop_visit PROPERTIES LABELS content TIMEOUT 300)
endif()
