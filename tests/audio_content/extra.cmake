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
# The arrangements: the report under build/ lists each piece's instruments,
# voices, ranges, textures and length and how alike the pieces are; no two
# pieces may share both instruments and texture.
add_test(NAME audio_content.music_report
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/audio/music_report.py
          ${CMAKE_SOURCE_DIR}/content/music/pieces.txt ${LV_ASSET_DIR}/midi ${CMAKE_BINARY_DIR}/music_report.md)
add_test(NAME audio_content.arranger
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/audio_content/arranger_test.py)
# The MIDI reader the report and the checker share.
add_test(NAME audio_content.midi_reader
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/audio_content/smf_test.py)
set_tests_properties(audio_content.music audio_content.effects audio_content.checker_catches_faults audio_content.credits
  audio_content.music_report audio_content.arranger audio_content.midi_reader
  PROPERTIES LABELS content)
set_tests_properties(audio_content.music PROPERTIES TIMEOUT 300)
# The staff roll's music is still playing at the roll's last line, at each
# speed class, through the headless runner.
if(TARGET lorvendale-headless)
  add_test(NAME audio_content.staff_roll_music
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/audio_content/staff_roll_music_test.py
            $<TARGET_FILE:lorvendale-headless> ${LV_ASSET_DIR})
  set_tests_properties(audio_content.staff_roll_music PROPERTIES LABELS content TIMEOUT 300)
endif()
