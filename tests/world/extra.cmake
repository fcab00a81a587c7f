add_test(NAME map_tools COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/world/tools_test.py)
set_tests_properties(map_tools PROPERTIES LABELS content ENVIRONMENT "LV_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
