// The words the code shows that belong to no table of the game state: read
// from the word files in text\ at start-up (data/text_tables.h) and never
// changed afterwards. They are data like the files they come from, so the
// state listing (members) leaves them out.
#pragma once
#include <map>
#include <string>

namespace lv {

struct FixedTexts {
  // Member 1's first spell list entry until the secret art is learned.
  std::string secretArtName;
  std::string secretArtText;

  // text\field.txt: the signs' words by the key their sign row names; what a
  // chest gives that is not an item, and the line after a find; the warp
  // machine's targets and the words after them; a bare wall.
  std::map<std::string, std::string, std::less<>> signs;
  std::string waterCrystal, thunderCrystal, fireCrystal, goldStatue;
  std::string chestFound, chestFull;
  std::string warpToSky, warpToIce, warpStart;
  std::string bareWall;

  // text\menus.txt: the menus' windows, the setup, the status screen, the
  // shops, the quiz and the name entry. {0}, {1}: filled in by fillIn.
  std::string commandMenu, magicKinds, buyOrSell, portWithShop, portChoices, floorLabel;
  std::string roof, filePrompt, fileVerbPlay, fileVerbLoad, fileVerbSave;
  std::string fileStart, fileNew, fileUsed, fileSaveFailed, fileLoadRefused;
  std::string setupSpeeds, setupSpeedHelp;
  std::string setupFonts, setupFontHelp, statusAilment, statusHp, statusMp;
  std::string statusMaxHp, statusMaxMp, statusAttack, statusDefense, statusAgility;
  std::string statusLevel, statusExp, statusToNext, statusWeapon, statusArmour;
  std::string statusAccessory, statusGold, statusNone, statusFull, shopPrice;
  std::string shopSellPrice, shopPurse, magicLine, quizCount, nameTitle;
  std::string nameHelp[3][2];  // [mode][row]

  // text\battle.txt: the end of a battle's lines and the glares' names.
  std::string battleGold, battleLevelUp, battleLearned, battleCutOff, glareParalysis, glareStone;
};

}  // namespace lv
