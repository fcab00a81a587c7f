# The layers hold: a file of a layer that includes a header of a higher
# layer does not compile against that layer's include root, and one that
# includes its own layer and the layers below does. Each case compiles a
# one-line file exactly as the layer's library compiles its sources.
set(LV_LAYER_PROBES
  # layer         header                    compiles
  "core           presentation/sound.h      no"
  "data           presentation/text.h       no"
  "presentation   field/walking.h           no"
  "presentation   persistence/save_file.h   no"
  "persistence    menus/windows.h           no"
  "game           app/continuations.h       no"
  "app            platform/runner.h         no"
  "core           core/game_state.h         yes"
  "presentation   data/game_tables.h        yes"
  "game           persistence/save_file.h   yes"
  "app            battle/battle.h           yes")
foreach(probe ${LV_LAYER_PROBES})
  string(REGEX REPLACE " +" ";" probe "${probe}")
  list(GET probe 0 layer)
  list(GET probe 1 header)
  list(GET probe 2 compiles)
  string(MAKE_C_IDENTIFIER "${layer}_${header}" name)
  set(source "${CMAKE_CURRENT_BINARY_DIR}/layers/${name}.cpp")
  file(WRITE "${source}" "#include \"${header}\"\n")
  add_test(NAME layers.${name}
           COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -I${LV_LAYER_ROOTS}/${layer} ${source})
  set_tests_properties(layers.${name} PROPERTIES LABELS unit)
  if(compiles STREQUAL "no")
    # It must fail for the include, not for anything else.
    set_tests_properties(layers.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${header}: No such file")
  endif()
endforeach()
