# Tests of the real components (SDL audio through the disk driver, SDL_ttf
# with the installed fonts, SDL_image) and of the real game in a window under
# Xvfb. Labelled "platform": they need the libraries' devices and are slow,
# so the sanitizer build (label "unit") leaves them out.
file(GLOB LV_PLATFORM_REAL_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/real/*.cpp)
add_executable(test_platform_real ${LV_PLATFORM_REAL_SOURCES})
target_compile_options(test_platform_real PRIVATE ${LV_WARNINGS})
target_compile_definitions(test_platform_real PRIVATE LV_RENDER_TOOL="${CMAKE_SOURCE_DIR}/tools/music_render/render.py"
                                                   LV_PYTHON="${Python3_EXECUTABLE}")
target_include_directories(test_platform_real PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(test_platform_real PRIVATE LV_ASSET_DIR="${LV_ASSET_DIR}")
target_link_libraries(test_platform_real PRIVATE lv_platform GTest::gtest_main)
target_compile_definitions(test_platform_real PRIVATE LV_ASSET_DIR="${LV_ASSET_DIR}")
# Real devices keep real time: run them alone, not beside a busy parallel run.
gtest_discover_tests(test_platform_real DISCOVERY_TIMEOUT 60 PROPERTIES LABELS platform RUN_SERIAL TRUE)

# A script test of the real game under Xvfb: NAME SCREEN SCRIPT ARGS...
# (SCREEN as Xvfb takes it, "1024x768x24").
find_program(LV_XVFB_RUN xvfb-run)
function(lv_add_xvfb_test name screen script)
  if(NOT (LV_XVFB_RUN AND TARGET lorvendale AND TARGET lorvendale-headless))
    return()
  endif()
  # -noreset: an X server resets whenever its last client leaves, and a
  # client that connects during the reset is refused. The tests start one
  # program after another, so without it a loaded machine fails them now
  # and then ("unable to open display").
  add_test(NAME platform.${name}
           COMMAND ${LV_XVFB_RUN} -a -s "-screen 0 ${screen} -nolisten tcp -noreset"
                   ${Python3_EXECUTABLE} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${script} ${ARGN})
  set_tests_properties(platform.${name} PROPERTIES LABELS platform TIMEOUT 600 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE)
endfunction()

lv_add_xvfb_test(window_under_xvfb 1024x768x24 window_test.py --game-dir ${LV_GAME_DIR})
# The window on a desktop: scale, resize, fullscreen, key alternates, focus
# pause, screenshots (a screen large enough for twice the picture).
lv_add_xvfb_test(desktop_window_under_xvfb 1600x1200x24 desktop_window_test.py --game-dir ${LV_GAME_DIR})
# Both programs from the outside: options, no display, a file missing in play.
lv_add_xvfb_test(programs_under_xvfb 1024x768x24 programs_test.py --game-dir ${LV_GAME_DIR})
# The installed game: cmake --install into a temporary DESTDIR, the validators,
# and the game run read-only as an unprivileged user with a temporary HOME.
find_program(LV_DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(LV_APPSTREAMCLI appstreamcli)
if(LV_BUILD_ASSETS AND LV_DESKTOP_FILE_VALIDATE AND LV_APPSTREAMCLI)
  lv_add_xvfb_test(install_under_xvfb 1024x768x24 install_test.py --build-dir ${CMAKE_BINARY_DIR})
endif()
