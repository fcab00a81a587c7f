// The desktop's settings: the command lines, where files live, the
// preferences file and the key table.
#include <gtest/gtest.h>

#include <map>

#include "platform/cli_options.h"
#include "platform/desktop_input.h"
#include "platform/folder_platform.h"
#include "platform/game_paths.h"
#include "platform/headless_platform.h"
#include "platform/input_map.h"
#include "platform/preferences.h"
#include "temp_dir.h"

namespace lv {
namespace {

using Words = std::vector<std::string>;

TEST(CommandLine, DesktopOptionsAndTheirMistakes) {
  DesktopOptions o = parseDesktopOptions({"--scale", "3", "--fullscreen", "--data-dir=/d", "--save-dir", "/s",
                                          "--soundfont", "/f.sf2"});
  EXPECT_EQ(o.action, CliAction::Run);
  EXPECT_EQ(o.scale, 3);
  EXPECT_EQ(o.fullscreen, true);
  EXPECT_EQ(o.dataDir, "/d");
  EXPECT_EQ(o.saveDir, "/s");
  EXPECT_EQ(o.soundFont, "/f.sf2");
  EXPECT_EQ(parseDesktopOptions({"--fullscreen", "--window"}).fullscreen, false);  // the last word wins
  EXPECT_FALSE(parseDesktopOptions({}).fullscreen.has_value());
  EXPECT_EQ(parseDesktopOptions({"--scale", "2", "--help"}).action, CliAction::Help);
  EXPECT_EQ(parseDesktopOptions({"--version"}).action, CliAction::Version);

  struct Bad {
    Words args;
    const char* error;
  };
  const Bad bad[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"stray"}, "unexpected argument \"stray\""},
      {{"--scale"}, "--scale needs a value"},
      {{"--scale", "0"}, "--scale \"0\" is not a whole number from 1 to 16"},
      {{"--scale", "2x"}, "--scale \"2x\" is not a whole number from 1 to 16"},
      {{"--scale=17"}, "--scale \"17\" is not a whole number from 1 to 16"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--window=yes"}, "--window takes no value"},
  };
  for (const Bad& b : bad) {
    const DesktopOptions r = parseDesktopOptions(b.args);
    EXPECT_EQ(r.action, CliAction::Error) << b.error;
    EXPECT_EQ(r.error, b.error);
  }
}

TEST(CommandLine, HeadlessOptionsKeepGameDirAndTakeTheSaveFolder) {
  HeadlessOptions o = parseHeadlessOptions({"--game-dir", "/g", "--seed", "42", "--script", "-"});
  EXPECT_EQ(o.action, CliAction::Run);
  EXPECT_EQ(o.dataDir, "/g");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.script, "-");
  o = parseHeadlessOptions({"--data-dir", "/g", "--save-dir", "/s"});
  EXPECT_EQ(o.saveDir, "/s");
  EXPECT_EQ(parseHeadlessOptions({"--help"}).action, CliAction::Help);  // no folder needed for help
  EXPECT_EQ(parseHeadlessOptions({"--version"}).action, CliAction::Version);
  for (const Words& args : {Words{}, Words{"--seed", "x", "--game-dir", "/g"}, Words{"--game-dir", "/g", "--what"},
                            Words{"--game-dir"}})
    EXPECT_EQ(parseHeadlessOptions(args).action, CliAction::Error) << (args.empty() ? "" : args.back());
}

// A made-up machine: its environment, its game folders and which of them can be written.
struct Machine {
  std::map<std::string, std::string> env{{"HOME", "/home/p"}};
  std::vector<std::string> games, writable, dirs;
  std::map<std::string, std::string> files;
  PathInputs inputs(const std::string& programDir) const {
    PathInputs in;
    in.programDir = programDir;
    in.installedDataDir = "../share/games/lorvendale";
    in.env = [this](const char* n) { auto it = env.find(n); return it == env.end() ? std::string() : it->second; };
    auto has = [](const std::vector<std::string>& v, const std::string& s) {
      return std::find(v.begin(), v.end(), s) != v.end();
    };
    in.holdsGame = [this, has](const std::string& d) { return has(games, d); };
    in.writable = [this, has](const std::string& d) { return has(writable, d); };
    in.isDirectory = [this, has](const std::string& d) { return has(dirs, d); };
    in.readFile = [this](const std::string& p, std::string& out) {
      auto it = files.find(p);
      if (it == files.end()) return false;
      out = it->second;
      return true;
    };
    return in;
  }
};

TEST(GamePaths, ABuiltCopyKeepsEverythingBesideItAndAnInstalledOneUsesTheHomeFolders) {
  Machine m;
  m.games = {"/src/build/game", "/usr/games/../share/games/lorvendale", "/ro/game"};
  m.writable = {"/src/build/game"};
  struct Case {
    const char* what;
    std::string programDir, dataOption, saveOption;
    std::string data, save;
  };
  const Case cases[] = {
      {"built", "/src/build/game", "", "", "/src/build/game", "/src/build/game"},
      {"installed", "/usr/games", "", "", "/usr/games/../share/games/lorvendale", "/home/p/.local/share/lorvendale"},
      {"read-only copy", "/ro/game", "", "", "/ro/game", "/home/p/.local/share/lorvendale"},
      {"both named", "/usr/games", "/x", "/y", "/x", "/y"},
      {"data named, writable", "/usr/games", "/src/build/game", "", "/src/build/game", "/src/build/game"},
  };
  for (const Case& c : cases) {
    PathInputs in = m.inputs(c.programDir);
    in.dataDirOption = c.dataOption;
    in.saveDirOption = c.saveOption;
    const GamePaths p = resolveGamePaths(in);
    EXPECT_EQ(p.dataDir, c.data) << c.what;
    EXPECT_EQ(p.saveDir, c.save) << c.what;
    EXPECT_EQ(p.configFile, "/home/p/.config/lorvendale/lorvendale.ini") << c.what;
  }
}

TEST(GamePaths, XdgFoldersAndThePicturesFolderFromUserDirs) {
  Machine m;
  m.env["XDG_DATA_HOME"] = "/data";
  m.env["XDG_CONFIG_HOME"] = "/conf";
  PathInputs in = m.inputs("/usr/games");
  GamePaths p = resolveGamePaths(in);
  EXPECT_EQ(p.saveDir, "/data/lorvendale");
  EXPECT_EQ(p.configFile, "/conf/lorvendale/lorvendale.ini");
  EXPECT_EQ(p.screenshotDir, "/data/lorvendale/screenshots");  // no pictures folder

  m.files["/conf/user-dirs.dirs"] = "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  m.dirs = {"/home/p/Bilder"};
  EXPECT_EQ(resolveGamePaths(m.inputs("/usr/games")).screenshotDir, "/home/p/Bilder/Lorvendale");
  m.env["XDG_PICTURES_DIR"] = "/pics";  // the variable wins, but only a folder that is there
  EXPECT_EQ(resolveGamePaths(m.inputs("/usr/games")).screenshotDir, "/data/lorvendale/screenshots");
  m.dirs.push_back("/pics");
  EXPECT_EQ(resolveGamePaths(m.inputs("/usr/games")).screenshotDir, "/pics/Lorvendale");
  m.env["XDG_DATA_HOME"] = "relative/is/ignored";
  EXPECT_EQ(resolveGamePaths(m.inputs("/usr/games")).saveDir, "/home/p/.local/share/lorvendale");
}

TEST(GamePaths, OnlyTheGamesOwnFilesGoToTheSaveFolder) {
  for (const char* own : {"Speed.", "fontcfg.txt", "Savelist.", "Save1", "SAVE3", "savelist."})
    EXPECT_TRUE(FolderPlatform::isPlayerFile(own)) << own;
  for (const char* asset : {"map\\map12.", "Speed", "Save4", "font\\word_t.", "se\\Save1", "midi\\speed."})
    EXPECT_FALSE(FolderPlatform::isPlayerFile(asset)) << asset;
}

TEST(GamePaths, SettingsAndSavesAreReadAndWrittenInTheSaveFolderAndNothingElse) {
  test::TempDir data, saves;
  data.write("map/data/map1.", "m");
  data.write("Save1", "an old save beside the assets");  // not the player's: never read
  HeadlessPlatform p(data.str(), saves.str());
  std::string bytes;
  EXPECT_TRUE(p.readFile("map\\data\\map1.", bytes));
  EXPECT_FALSE(p.fileExists("Save1"));
  ASSERT_TRUE(p.writeFile("Speed.", " !"));
  ASSERT_TRUE(p.writeFile("Save2", "s"));
  EXPECT_TRUE(std::filesystem::exists(saves.path / "Speed."));
  EXPECT_TRUE(std::filesystem::exists(saves.path / "Save2"));
  EXPECT_FALSE(std::filesystem::exists(data.path / "Speed."));
  EXPECT_TRUE(p.readFile("speed.", bytes));
  EXPECT_EQ(bytes, " !");
  // An error about a game file gets the file's real path.
  EXPECT_FALSE(p.readFile("map\\data\\map2.", bytes));
  EXPECT_EQ(p.realPathNamedIn("map\\data\\map2.: cannot be read"), data.str() + "/map/data/map2.");
  EXPECT_EQ(p.realPathNamedIn("nothing known"), "");
}

TEST(GamePaths, TheSoundfontNamedFirstWinsAndAMissingOneIsTold) {
  const std::vector<std::string> there = {"/opt/mine.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"};
  auto exists = [&](const std::string& p) { return std::find(there.begin(), there.end(), p) != there.end(); };
  const std::vector<std::string> installed = {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"};
  struct Case {
    std::vector<std::string> named;  // --soundfont, SDL_SOUNDFONTS, the preferences
    std::string chosen;
    std::vector<std::string> missing;
  };
  const Case cases[] = {
      {{"", "", ""}, "/usr/share/sounds/sf2/TimGM6mb.sf2", {}},
      {{"/opt/mine.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2", ""}, "/opt/mine.sf2", {}},
      {{"/gone.sf2", "", "/opt/mine.sf2"}, "/opt/mine.sf2", {"/gone.sf2"}},
      {{"", "/a.sf2:/b.sf2", "/opt/mine.sf2"}, "/a.sf2:/b.sf2", {}},  // a list is SDL_mixer's to search
      {{"/gone.sf2", "", ""}, "/usr/share/sounds/sf2/TimGM6mb.sf2", {"/gone.sf2"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> missing;
    EXPECT_EQ(chooseSoundFont(c.named, installed, exists, missing), c.chosen) << c.named[0] << c.named[1];
    EXPECT_EQ(missing, c.missing);
  }
}

TEST(Preferences, SettingsAreReadAndMalformedLinesReportedByNumber) {
  const std::string text =
      "; my settings\n"
      "[window]\n"
      "scale = 3\n"
      "fullscreen = yes\n"
      "this line is not a setting\n"
      "smooth = perhaps\n"
      "[game]\n"
      "pause_on_focus_loss = false\n"
      "[sound]\n"
      "music_volume = 40\n"
      "effect_volume = 140\n"
      "soundfont = /sf/my.sf2\n"
      "[keys]\n"
      "enter = Return, J\n"
      "jump = Space\n"
      "shift = K, NoSuchKey\n"
      "[gamepad]\n"
      "down = dpdown, +righty\n"
      "[nonsense\n";
  std::vector<std::string> problems;
  const Preferences p = parsePreferences(text, "lorvendale.ini", problems);
  EXPECT_EQ(p.scale, 3);
  EXPECT_TRUE(p.fullscreen);
  EXPECT_FALSE(p.smooth);  // the bad line left the default
  EXPECT_FALSE(p.pauseOnFocusLoss);
  EXPECT_EQ(p.musicVolume, 40);
  EXPECT_EQ(p.effectVolume, 100);
  EXPECT_EQ(p.soundFont, "/sf/my.sf2");
  EXPECT_EQ(p.input[0].keyboard, (std::vector<std::string>{"Return", "J"}));
  EXPECT_EQ(p.input[1].keyboard, defaultInputMap()[1].keyboard);  // the bad list changed nothing
  EXPECT_EQ(p.input[5].gamepad, (std::vector<std::string>{"dpdown", "+righty"}));
  std::vector<int> lines;
  for (const std::string& s : problems) {
    ASSERT_EQ(s.rfind("lorvendale.ini line ", 0), 0u) << s;
    lines.push_back(std::stoi(s.substr(20)));
  }
  EXPECT_EQ(lines, (std::vector<int>{5, 6, 11, 15, 16, 19})) << ::testing::PrintToString(problems);
}

TEST(Preferences, AChangedValueKeepsTheRestOfTheFile) {
  struct Case {
    std::string before, after;
  };
  const Case cases[] = {
      {"", "[window]\nfullscreen = true\n"},
      {"; mine\n[window]\nscale = 2\nfullscreen = false ; old\n\n[keys]\nenter = Z\n",
       "; mine\n[window]\nscale = 2\nfullscreen = true\n\n[keys]\nenter = Z\n"},
      {"[window]\nscale = 2\n\n[keys]\nenter = Z\n", "[window]\nscale = 2\nfullscreen = true\n\n[keys]\nenter = Z\n"},
      {"[keys]\r\nenter = Z\r\n", "[keys]\nenter = Z\n\n[window]\nfullscreen = true\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(withIniValue(c.before, "window", "fullscreen", "true"), c.after) << c.before;
}

TEST(InputMap, KeysThroughTheTableAndEveryOtherKeyAsItself) {
  const InputMap map = defaultInputMap();
  struct Case {
    SDL_Keycode key;
    SDL_Scancode scan;
    int code;
  };
  const Case cases[] = {
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},  {SDLK_z, SDL_SCANCODE_Z, 13},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, 13},    {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
      {SDLK_x, SDL_SCANCODE_X, 16},            {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 16},
      {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16},  {SDLK_KP_4, SDL_SCANCODE_KP_4, 37},
      {SDLK_KP_8, SDL_SCANCODE_KP_8, 38},      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
      {SDLK_KP_2, SDL_SCANCODE_KP_2, 40},      {SDLK_a, SDL_SCANCODE_A, 'A'},
      {SDLK_F1, SDL_SCANCODE_F1, 112},
  };
  for (const Case& c : cases) EXPECT_EQ(virtualKeyThroughMap(map, c.key, c.scan), c.code) << SDL_GetKeyName(c.key);

  InputMap mine = map;
  bindingNamed(mine, "enter")->keyboard = {"J"};
  EXPECT_EQ(virtualKeyThroughMap(mine, SDLK_j, SDL_SCANCODE_J), 13);
  // Return, taken off Enter, is an ordinary key now and no longer confirms.
  EXPECT_EQ(virtualKeyThroughMap(mine, SDLK_RETURN, SDL_SCANCODE_RETURN), 256 + SDL_SCANCODE_RETURN);

  GameKey k;
  ASSERT_TRUE(gameKeyOfButton(map, SDL_CONTROLLER_BUTTON_START, k));
  EXPECT_EQ(k, GameKey::Enter);
  ASSERT_TRUE(gameKeyOfAxis(map, SDL_CONTROLLER_AXIS_LEFTY, -1, k));
  EXPECT_EQ(k, GameKey::Up);
  EXPECT_FALSE(gameKeyOfButton(map, SDL_CONTROLLER_BUTTON_GUIDE, k));
}

TEST(InputMap, AStickPressesPastOneThresholdAndLetsGoInsideASmallerOne) {
  DesktopControls controls;  // not started: events are given to it directly
  std::deque<KeyInput> out;
  auto move = [&](int value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 7;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    e.caxis.value = static_cast<Sint16>(value);
    controls.take(e, 0, out);
    std::string said;
    for (const KeyInput& k : out) said += (k.down ? "+" : "-") + std::to_string(k.key) + " ";
    out.clear();
    return said;
  };
  struct Step {
    int value;
    const char* said;
  };
  const Step steps[] = {
      {10000, ""},          // not far enough
      {20000, "+39 "},      // right
      {12000, ""},          // still held: between the thresholds
      {32767, ""},          // no second press while held
      {-20000, "-39 +37 "}, // straight across: right let go, left pressed
      {-9000, ""},
      {-7000, "-37 "},      // let go inside the smaller threshold
      {0, ""},
  };
  for (const Step& st : steps) EXPECT_EQ(move(st.value), st.said) << st.value;
}

}  // namespace
}  // namespace lv
