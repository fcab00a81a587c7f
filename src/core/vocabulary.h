// The game's vocabulary: the values that the state holds in its mode, key,
// facing, continuation and sound members, by name. The numbers are the
// game's own (saves, scripts and the runner's `set` use them); they appear
// here and nowhere else.
#pragma once
#include <type_traits>

namespace lv {

// What the tick runs (gameMode); the mode switch 総合 is the only way it changes.
enum class Mode : int {
  Idle = 0,        // nothing runs
  Transition = 1,  // a screen transition, then its continuation (afterEffect)
  KeyWait = 2,     // waits for a key, then does keyWaitNext
  Menu = 3,        // the menu dispatcher and its sub-screens
  Scene = 4,       // a story scene (sceneNo)
  Field = 5,       // walking on the map
  Service = 6,     // a service scene (serviceNo): shops, inns, battle ends
  StaffRoll = 7,   // the staff roll
  TimedWait = 8,   // a pause, then a scheduled step (battleStep)
  Movement = 9,    // a battle sprite moving (animKind)
};

// The key the game saw (keyCode), as the key handlers read it.
enum class Key : int {
  None = 0,
  Up = 2,
  Down = 4,
  Enter = 5,
  Cancel = 6,  // Shift
  Left = 7,
  Right = 8,
  Other = 20,  // any other key: "press any key" waits see it
};

// Virtual-key codes as the window delivers them.
enum class VirtualKey : int { Return = 13, Shift = 16, Left = 37, Up = 38, Right = 39, Down = 40 };

// The way the hero looks (facing); also the column of the hero's picture
// and the index of the step tables dirDelta.
enum class Facing : int {
  Unchanged = -1,  // where a scene ends: the hero keeps the way it faced
  Up = 0,
  Right = 1,
  Down = 2,
  Left = 3,
};

// What follows a screen transition in mode 1 (afterEffect).
enum class Continuation : int {
  None = 0,
  ToField = 1,         // back to walking
  ChangeMap = 2,       // the map change マップ変更
  RandomBattle = 3,    // the encounter of the map's group
  StartBattle = 4,     // the first turn 戦闘開始
  ScriptedBattle = 5,  // the encounter battleNo
  BackToMap = 6,       // the map's music and view after a battle
  OpenSave = 7,        // the save being loaded is laid out セーブファイル展開
};

// What a key does when the key wait of mode 2 ends (keyWaitNext).
enum class AfterKey : int {
  None = 0,     // nothing set yet
  NextStep = 1,  // the scene goes on with its next step
  ToField = 2,   // the field, with the window cleared
  ToMenu = 3,    // the menu's first screen
  ToMap = 4,     // back to the map マップ復帰1
};

// The sound effects, by their number in the effect table (seFile, whose
// file names are listed in data/game_tables.cpp in this order).
enum class Sound : int {
  None = -1,        // silence, where a table may leave the sound out
  Decision = 0,     // Decision.wav: a choice is taken
  Select = 1,       // select.wav: the cursor moves
  Buzzer = 2,       // Buzzer.wav: refused
  Attack = 3,       // Atack.wav
  Attack2 = 4,      // Atack2.wav
  Stun = 5,         // stundm.wav
  Crack = 6,        // Crack.wav
  Crash = 7,        // Crash.wav
  HpHeal = 8,       // hphealin.wav
  MpHeal = 9,       // Mphealin.wav
  Explosion = 10,   // EXPLOSIO.wav
  Register = 11,    // redister.wav: money paid
  DoorsClose = 12,  // elevato2.wav: the elevator's doors
  Chime = 13,       // chime.wav
  Elevator = 14,    // elevator.wav: the elevator's ride
  Swing = 15,       // Swing.wav
  ItemUse = 16,     // itemuse.wav
  Fire = 17,        // fire.wav
  Fall = 18,        // falled.wav
  Crash2 = 19,      // crash.wav
  Ice = 20,         // Ice.wav
  Thunder = 21,     // thunder.wav
  Electric = 22,    // ELECT.wav
  PowerUp = 23,     // powerup.wav
  Encounter = 24,   // encount.wav: a battle begins
  Bow = 25,         // Bow.wav
  Gun1 = 26,        // Gun1.wav
  Gun2 = 27,        // Gun2.wav
  Fall2 = 28,       // falled.wav
  Attack3 = 29,     // Atack2.wav
  Shot2 = 30,       // shot2.wav
  Shot3 = 31,       // shot3.wav
  Explosion2 = 32,  // EXPLOSIO.wav
  Treasure = 33,    // treasure.wav: a chest opens
  Locked = 34,      // elelock.wav: the elevator is locked
  Jingle = 35,      // sound.wav
  CureHeal = 36,    // Sthealin.wav: an ailment is cured
};
constexpr int kSoundCount = 37;

// The story's values by what they remember: indexes into storyFlag,
// mapSwitch and questFlag (bossBeaten[k - 1] is scripted battle k).
enum StoryFlag : int {
  kBossVictories = 0,     // 1 after battle 1, 2 after battle 2 (the home town's pub talks of it)
  kSisterMet = 1,         // the tent in the ruins was visited
  kSecondTownPub = 2,     // the second town's pub told its tale
  kWarpMachineState = 3,  // 1 seen broken, 2 repaired
  kSkyTownPub = 4,        // the sky town's pub was visited
  kQuizRoom1Seen = 5,     // the first quiz room's introduction was shown
  kQuizRoom2Seen = 6,     // the second quiz room's introduction was shown
  kTentCVisited = 9,      // the tent near the last castle was visited
};
enum MapSwitch : int {
  kCastleRoom = 0,           // which room of the castle the door leads to: 0 laughter, 1 sorrow, 2 anger
  kBridgeDown = 1,           // the bridge to the second town is lowered
  kTowerDoorOpen = 2,        // the lever in the tower basement was pulled
  kWarpTarget = 3,           // the warp machine's pad: 0 the ice cave, 1 the sky town
  kTowerPower = 4,           // the harpy tower's elevator has power
  kTowerElevatorFloor = 5,   // the floor the harpy tower's elevator stands at
  kHarpySwitch1 = 6,         // the three switches that open the barriers on the top floor
  kHarpySwitch2 = 7,
  kHarpySwitch3 = 8,
  kCastleElevatorFloor = 9,  // the floor the last castle's elevator stands at
};
enum QuestFlag : int {
  kPowerStationQuest = 0,  // 1 the lighthouse timer is on, 2 the power station is open
  kIceFairyMet = 1,        // the ice fairy gave her help for the warp machine
  kFloor3Key = 2,          // the first quiz was passed: the castle's third floor is open
  kFloor4Key = 3,          // the second quiz was passed: the fourth floor is open
};

// The number a vocabulary value stands for, where a table is indexed by it.
template <class E>
constexpr int toInt(E value) {
  static_assert(std::is_enum_v<E>);
  return static_cast<int>(value);
}

}  // namespace lv
