# Whole-game checks of battles, played by the headless runner on the real
# runtime folder.
if(TARGET lorvendale-headless)
  file(GLOB LV_BATTLE_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/scripts/*.lvs)
  foreach(script ${LV_BATTLE_SCRIPTS})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME battle.${name}
             COMMAND $<TARGET_FILE:lorvendale-headless> --game-dir ${LV_ASSET_DIR} --seed 3 --script ${script}
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(battle.${name} PROPERTIES LABELS content)
  endforeach()
endif()
