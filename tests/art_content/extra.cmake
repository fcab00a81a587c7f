# The pictures in the runtime folder: sizes, frame layouts and mask agreement.
add_test(NAME art_pictures
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_pictures.py ${LV_ASSET_DIR})
set_tests_properties(art_pictures PROPERTIES LABELS content)
# The picture builder's source readers and PNG writer.
add_test(NAME art_sources
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_sources.py)
set_tests_properties(art_sources PROPERTIES LABELS content)
# Story pictures keep their cast above the message window and battle grounds
# lie under every enemy; the contact sheets (build/contact-sheets/story.png,
# battle.png) show the window, the enemy band and the party's places.
add_test(NAME art_scenes
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_scenes.py ${LV_ASSET_DIR}
    ${CMAKE_BINARY_DIR}/contact-sheets)
set_tests_properties(art_scenes PROPERTIES LABELS content)
# A map saved by Tiled and a sprite saved by an image editor reach the game
# through the content build (on a copy of the sources).
add_test(NAME art_modders_edits
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/edit_sources_test.py)
set_tests_properties(art_modders_edits PROPERTIES LABELS content ENVIRONMENT "LV_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
