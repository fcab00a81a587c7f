# The machine player on one seed, from a first start, up to a milestone it
# reaches reliably within a few minutes; fails when it stops short or when its
# key log does not replay to the same state (anything but keys was used).
if(TARGET lorvendale-bot AND TARGET lorvendale-headless)
  set(LV_BOT_CI_GOAL "fire crystal" CACHE STRING "Milestone the bot test must reach")
  add_test(NAME bot.plays_one_seed
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/bot/playtest.py
                   --bot $<TARGET_FILE:lorvendale-bot> --game-dir ${LV_GAME_DIR}
                   --out ${CMAKE_BINARY_DIR}/playtest-ci --seeds 1 --jobs 1 --fast
                   --goal ${LV_BOT_CI_GOAL} --max-ticks 1500000)
  set_tests_properties(bot.plays_one_seed PROPERTIES LABELS content TIMEOUT 900)
endif()
if(TARGET test_bot)
  target_sources(test_bot PRIVATE ${CMAKE_SOURCE_DIR}/tools/bot/plan.cpp ${CMAKE_SOURCE_DIR}/tools/bot/policy.cpp)
  target_include_directories(test_bot PRIVATE ${CMAKE_SOURCE_DIR}/tools/bot)
endif()
