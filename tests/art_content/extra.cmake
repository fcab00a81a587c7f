# The pictures in the runtime folder: sizes, frame layouts and mask agreement.
add_test(NAME art_pictures
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_pictures.py ${LV_ASSET_DIR})
set_tests_properties(art_pictures PROPERTIES LABELS content)
# The picture builder's source readers and PNG writer.
add_test(NAME art_sources
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_sources.py)
set_tests_properties(art_sources PROPERTIES LABELS content)
