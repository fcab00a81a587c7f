// A gamepad (SDL's virtual joystick, seen as a game controller) drives the
// title's file list as the keyboard does: the runner's keys and the pad's
// buttons and stick, from the same start, give the same pictures.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "app/startup.h"
#include "platform/desktop_input.h"
#include "platform/runner.h"
#include "presentation/screen.h"
#include "temp_dir.h"

namespace lv {
namespace {

// Members are built in this order, and each needs the ones above it: the platform takes the folder
// of saves, the runner takes the state and the platform. Reordering them would hand out references
// to objects not yet made.
struct Game {
  test::TempDir saves;
  HeadlessPlatform platform{LV_ASSET_DIR, saves.str()};
  std::unique_ptr<GameState> g = std::make_unique<GameState>();
  Runner runner{*g, platform};
  Game() {
    g->platform = &platform;
    // The platform pointer is set before this call, so it is in place while the form loads.
    Form_Load(*g, 1);
  }
  void script(const std::string& text) {
    std::istringstream in(text);
    std::ostringstream err;
    // ASSERT in a helper leaves only the helper: a failing script is recorded as a failure, but
    // the calling test goes on.
    ASSERT_EQ(runScript(runner, in, "pad", err), 0) << err.str();
  }
  std::vector<Pixel> picture() const {
    std::vector<Pixel> p;
    composeWindow(*g, p);
    return p;
  }
};

// Owns one attached virtual device and its open handle. Index -1 and a null handle mean there is
// nothing to release, so a failed attach and a pad already unplugged by the test both destruct
// without a second close or detach.
struct VirtualPad {
  int index = -1;
  SDL_Joystick* joystick = nullptr;
  VirtualPad() {
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // Taking the full counts lets the controller's axis and button constants serve directly as the
    // raw indexes in the calls below.
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.name = "Lorvendale test pad";
    index = SDL_JoystickAttachVirtualEx(&d);
    if (index >= 0) joystick = SDL_JoystickOpen(index);
  }
  ~VirtualPad() {
    if (joystick) SDL_JoystickClose(joystick);
    if (index >= 0) SDL_JoystickDetachVirtual(index);
  }
};

// Takes every event SDL has into the controls; the game's key presses come out.
void pump(DesktopControls& controls, std::deque<KeyInput>& out) {
  // Values set on a virtual joystick become events only when SDL updates its joysticks, which
  // pumping does. The events are taken at time 0, so repeat times below count from zero.
  SDL_PumpEvents();
  SDL_Event e;
  while (SDL_PollEvent(&e)) controls.take(e, 0, out);
}

TEST(Gamepad, ButtonsAndStickMoveThroughTheFileListLikeTheKeys) {
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  {
    // The inner block makes the pad and the controls go away before SDL_Quit.
    DesktopControls controls;
    ASSERT_TRUE(controls.start()) << SDL_GetError();
    VirtualPad pad;
    ASSERT_GE(pad.index, 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(pad.index)) << "the virtual pad has no controller mapping";
    std::deque<KeyInput> keys;
    pump(controls, keys);  // the pad arrives
    EXPECT_TRUE(keys.empty());

    Game byKeys, byPad;
    const char* toFileList = "press Down\ntick 400\npress Return\ntick 400\npress Return\ntick 400\npress Return\ntick 400\n";
    byKeys.script(toFileList);
    byPad.script(toFileList);
    // Without equal pictures here, a later match would say nothing about the pad.
    ASSERT_EQ(byKeys.picture(), byPad.picture());

    // The lambdas capture nothing, so they convert to plain function pointers; true presses the
    // control and false lets it go.
    struct Move {
      const char* what;
      const char* keys;  // the runner's words
      void (*push)(SDL_Joystick*, bool);
    };
    const Move moves[] = {
        {"D-pad down", "press Down", [](SDL_Joystick* j, bool on) {
           SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_DPAD_DOWN, on); }},
        {"left stick down", "press Down", [](SDL_Joystick* j, bool on) {
           SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTY, on ? 30000 : 0); }},
        {"left stick up", "press Up", [](SDL_Joystick* j, bool on) {
           SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTY, on ? -30000 : 0); }},
        {"B (Shift)", "press Shift", [](SDL_Joystick* j, bool on) {
           SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_B, on); }},
        {"Start (Enter)", "press Return", [](SDL_Joystick* j, bool on) {
           SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_START, on); }},
        {"D-pad up", "press Up", [](SDL_Joystick* j, bool on) {
           SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_DPAD_UP, on); }},
        {"A (Enter)", "press Return", [](SDL_Joystick* j, bool on) {
           SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_A, on); }},
    };
    std::vector<Pixel> before = byPad.picture();
    int changed = 0;
    for (const Move& m : moves) {
      // The script word does the whole press on one side. The pad's side is spelled out: key down,
      // one tick, key up, then 400 ticks.
      byKeys.script(std::string(m.keys) + "\ntick 400\n");
      m.push(pad.joystick, true);
      pump(controls, keys);
      // One push must give exactly one key event. The queue is emptied after each check, so
      // front() is the event of this push and not a leftover.
      ASSERT_EQ(keys.size(), 1u) << m.what;
      ASSERT_TRUE(keys.front().down) << m.what;
      byPad.runner.keyDown(keys.front().key);
      keys.clear();
      byPad.runner.tick();
      m.push(pad.joystick, false);
      pump(controls, keys);
      ASSERT_EQ(keys.size(), 1u) << m.what;
      ASSERT_FALSE(keys.front().down) << m.what;
      byPad.runner.keyUp(keys.front().key);
      keys.clear();
      byPad.script("tick 400\n");
      const std::vector<Pixel> now = byPad.picture();
      EXPECT_EQ(now, byKeys.picture()) << m.what;
      // Adds 1 when the picture differs from the one after the previous move. Two games that both
      // ignored their input would match throughout, and only this count would tell.
      changed += now != before;
      before = now;
    }
    EXPECT_GE(changed, 4);  // the moves did move something

    // A held direction repeats like a held key; unplugging lets go of it.
    SDL_JoystickSetVirtualButton(pad.joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    pump(controls, keys);
    ASSERT_EQ(keys.size(), 1u);
    keys.clear();
    EXPECT_EQ(controls.nextRepeatMs(), DesktopControls::kRepeatDelayMs);
    // One millisecond early gives nothing. The next call comes two repeat periods after the first
    // repeat was due, when a fixed schedule would owe three.
    controls.repeatDue(DesktopControls::kRepeatDelayMs - 1, keys);
    EXPECT_TRUE(keys.empty());
    controls.repeatDue(DesktopControls::kRepeatDelayMs + 2 * DesktopControls::kRepeatEveryMs, keys);
    ASSERT_EQ(keys.size(), 1u);  // one repeat when late, never a burst
    EXPECT_EQ(keys.front().key, 37);
    keys.clear();
    // Unplugged by hand with the button still down; clearing both fields keeps the destructor from
    // closing and detaching again.
    SDL_JoystickClose(pad.joystick);
    pad.joystick = nullptr;
    SDL_JoystickDetachVirtual(pad.index);
    pad.index = -1;
    pump(controls, keys);
    // The button was not let go, so this key-up can come only from the pad's removal. With nothing
    // held, -1 stands for no repeat pending.
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_FALSE(keys.front().down);
    EXPECT_EQ(controls.nextRepeatMs(), -1);
  }
  SDL_Quit();
}

}  // namespace
}  // namespace lv
