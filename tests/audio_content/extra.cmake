# The built music and effects: present, well-formed, of the right length,
# audible and unclipped (the music through FluidSynth, rendered in parallel).
set(lv_audio_check ${CMAKE_SOURCE_DIR}/tests/audio_content/check_audio.py)
add_test(NAME audio_content.music
  COMMAND ${Python3_EXECUTABLE} ${lv_audio_check} music ${CMAKE_SOURCE_DIR}/content/music/pieces.txt ${LV_ASSET_DIR})
add_test(NAME audio_content.effects
  COMMAND ${Python3_EXECUTABLE} ${lv_audio_check} effects ${LV_ASSET_DIR})
add_test(NAME audio_content.checker_catches_faults
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/audio_content/checker_test.py)
add_test(NAME audio_content.credits
  COMMAND ${Python3_EXECUTABLE} ${lv_audio_check} credits ${CMAKE_SOURCE_DIR}/content/music/pieces.txt ${CMAKE_SOURCE_DIR}/content/music/credits.txt)
set_tests_properties(audio_content.music audio_content.effects audio_content.checker_catches_faults audio_content.credits
  PROPERTIES LABELS content)
set_tests_properties(audio_content.music PROPERTIES TIMEOUT 300)
