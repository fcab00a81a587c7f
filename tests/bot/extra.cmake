# The machine player on one seed, from a first start to the staff roll and
# the program's own exit, within a few minutes; fails when it stops short or
# when its key log does not replay to the same state (anything but keys was
# used). LV_BOT_TEST_GOAL names a milestone to stop at instead.
if(TARGET lorvendale-bot AND TARGET lorvendale-headless)
  set(LV_BOT_TEST_GOAL "" CACHE STRING "Milestone the bot test stops at; empty: the staff roll and the program's exit")
  set(lv_bot_goal)
  if(LV_BOT_TEST_GOAL)
    set(lv_bot_goal --goal "${LV_BOT_TEST_GOAL}")
  endif()
  add_test(NAME bot.plays_one_seed
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/bot/playtest.py
                   --bot $<TARGET_FILE:lorvendale-bot> --game-dir ${LV_GAME_DIR}
                   --out ${CMAKE_BINARY_DIR}/playtest-ci --seeds 1 --jobs 1 --fast
                   ${lv_bot_goal} --max-ticks 4000000)
  set_tests_properties(bot.plays_one_seed PROPERTIES LABELS content TIMEOUT 900)
endif()
if(TARGET test_bot)
  target_sources(test_bot PRIVATE ${CMAKE_SOURCE_DIR}/tools/bot/plan.cpp ${CMAKE_SOURCE_DIR}/tools/bot/policy.cpp)
  target_include_directories(test_bot PRIVATE ${CMAKE_SOURCE_DIR}/tools/bot)
endif()
