# Whole-game checks of the field, played by the headless runner on the real
# runtime folder.
if(TARGET lorvendale-headless)
  file(GLOB LV_FIELD_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/scripts/*.lvs)
  foreach(script ${LV_FIELD_SCRIPTS})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME field.${name}
             COMMAND $<TARGET_FILE:lorvendale-headless> --game-dir ${LV_ASSET_DIR} --script ${script}
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(field.${name} PROPERTIES LABELS content)
  endforeach()
endif()
