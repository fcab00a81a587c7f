# The pictures in the runtime folder: sizes, frame layouts and mask agreement.
add_test(NAME art_pictures
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_pictures.py ${LV_ASSET_DIR})
set_tests_properties(art_pictures PROPERTIES LABELS content)
