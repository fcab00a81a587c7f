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

// The steps the timed wait of mode 8 schedules (battleStep): the quiz's and
// the elevator's, and from MemberStrikes on the stages of a battle's actions.
enum class Step : int {
  None = 0,               // nothing scheduled
  QuizNext = 1,             // the quiz's next question
  ElevatorMoves = 2,        // the elevator's car moves
  ElevatorArrives = 3,      // the elevator arrives
  MemberStrikes = 4,        // a member's blow lands
  MemberWalksBack = 5,      // the member walks back
  EnemyWalksBack = 6,       // the enemy walks back
  HealShown = 7,            // a recovery overlay is over
  FireOnParty = 8,          // fire on the party
  FireOnEnemies = 9,        // the fire spell on all enemies
  IceOnEnemies = 10,        // the ice spell on all enemies
  IceOnParty = 11,          // ice on the party
  ThunderOnMember = 12,     // thunder on one member
  ThunderOnEnemy = 13,      // the thunder spell on one enemy
  ThunderOnParty = 14,      // thunder on the party
  ThunderOnEnemies = 15,    // the thunder spell on all enemies
  ParalysisOnEnemy = 16,    // the paralysis spell on an enemy
  ParalysisOnMember = 17,   // paralysis on a member
  PoisonOnEnemy = 18,       // poison on an enemy
  PoisonOnMember = 19,      // poison on a member
  AttackUp = 20,            // the attack rises
  DefenseUp = 21,           // the defence rises
  EnemySpecial = 22,        // the enemy's announced special
  FistStrikes = 23,         // the steel fist lands
  FistWalksBack = 24,       // the fist's user walks back
  ItemShown = 25,           // a battle item has appeared
  StrikeDamage = 26,        // the damage of a member's blow
  PartyFireDamage = 27,     // fire damage to the party
  EnemiesFireDamage = 28,   // fire damage to all enemies
  PartyIceDamage = 29,      // ice damage to the party
  EnemiesIceDamage = 30,    // ice damage to all enemies
  MemberThunderDamage = 31, // thunder damage to a member
  EnemyThunderDamage = 32,  // thunder damage to an enemy
  PartyThunderDamage = 33,  // thunder damage to the party
  EnemiesThunderDamage = 34,// thunder damage to all enemies
  MemberFlameDamage = 35,   // an enemy's flame hits a member
  EnemyFlameDamage = 36,    // the flame shot hits an enemy
  MemberMeteorDamage = 37,  // a meteor hits a member
  EnemyMeteorDamage = 38,   // the meteor hits an enemy
  PartyMeteorDamage = 39,   // meteors hit the party
  EnemiesMeteorDamage = 40, // meteors hit all enemies
  MemberIceShotDamage = 41, // an enemy's ice shot hits a member
  EnemyIceRainDamage = 42,  // the ice rain hits an enemy
  AfterMessage = 43,        // a battle message was read: the next turn
};

// The movements mode 9 plays (animKind), each with its path and what its
// arrival does (the movement table of battle_staging.cpp). The numbers
// between the named ones start no movement.
enum class Move : int {
  None = 0,               // nothing moves
  MemberWalksUp = 1,      // a member walks up to an enemy to strike
  EnemyWalksUp = 2,       // an enemy walks up to a member to strike
  MemberWalksBack = 3,    // the member walks back after the blow
  EnemyWalksBack = 4,     // the enemy walks back after its blow
  NumbersOnEnemies = 5,   // damage to the enemies bounces over them
  NumbersOnParty = 6,     // damage to the party bounces over it
  HealOnEnemies = 7,      // the enemies' recovery bounces over them
  HealOnParty = 8,        // the party's recovery bounces over it
  EnemyHpShown = 9,       // an enemy's HP bounces over it
  FlameToEnemy = 10,      // the flame shot flies to an enemy
  FlameToMember = 12,     // an enemy's flame flies to a member
  IceRainOnEnemy = 14,    // the ice rain falls on an enemy
  IceShotOnMember = 16,   // an enemy's ice shot falls on a member
  MeteorOnEnemy = 18,     // the meteor falls on an enemy
  MeteorOnEnemies = 20,   // meteors fall on all enemies
  MeteorOnMember = 22,    // an enemy's meteor falls on a member
  MeteorOnParty = 24,     // an enemy's meteors fall on the party
  ItemRises = 26,         // a battle item rises over the member using it
  FistWalksUp = 28,       // the steel fist's user walks up to an enemy
  FistWalksBack = 29,     // the fist's user walks back; the blow lands then
  BulletFlies = 30,       // a firing weapon's bullet flies to an enemy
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
