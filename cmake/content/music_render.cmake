# Every piece of music (midi/<name>.mid, from audio.cmake) rendered once with
# the game's synthesizer settings and soundfont into midi/<name>.ogg, which
# the desktop plays instead of synthesizing the piece live. Without
# fluidsynth, sox or a General MIDI soundfont nothing is rendered and the game
# synthesizes every piece, as it does any MIDI file without a rendering.
find_program(LV_FLUIDSYNTH fluidsynth)
find_program(LV_SOX sox)
set(LV_RENDER_SOUNDFONT "" CACHE FILEPATH "Soundfont to render the music with (empty: the game's first choice installed)")
set(lv_render_font "${LV_RENDER_SOUNDFONT}")
if(NOT lv_render_font)
  # The game's order of preference (platform/desktop_platform.cpp).
  foreach(candidate /usr/share/sounds/sf2/FluidR3_GM.sf2 /usr/share/sounds/sf3/FluidR3_GM.sf3
                    /usr/share/sounds/sf2/TimGM6mb.sf2 /usr/share/sounds/sf3/default-GM.sf3
                    /usr/share/sounds/sf2/default-GM.sf2)
    if(EXISTS ${candidate})
      set(lv_render_font ${candidate})
      break()
    endif()
  endforeach()
endif()

set(LV_RENDER_TOOL ${CMAKE_SOURCE_DIR}/tools/music_render/render.py)
if(LV_FLUIDSYNTH AND LV_SOX AND lv_render_font AND lv_music_outputs)
  set(lv_render_outputs)
  foreach(mid ${lv_music_outputs})
    get_filename_component(name ${mid} NAME_WE)
    get_filename_component(folder ${mid} DIRECTORY)
    set(ogg ${folder}/${name}.ogg)
    add_custom_command(OUTPUT ${ogg}
      COMMAND ${Python3_EXECUTABLE} ${LV_RENDER_TOOL} ${mid} ${ogg} --soundfont ${lv_render_font}
      DEPENDS ${mid} ${LV_RENDER_TOOL} ${CMAKE_SOURCE_DIR}/tools/audio/smf.py
      COMMENT "Rendering ${name}.ogg" VERBATIM)
    list(APPEND lv_render_outputs ${ogg})
  endforeach()
  add_custom_target(lv_music_render DEPENDS ${lv_render_outputs})
  lv_add_assets(lv_music_render)
else()
  message(STATUS "Music is not rendered at build time (needs fluidsynth, sox and a soundfont); the game synthesizes it")
endif()
