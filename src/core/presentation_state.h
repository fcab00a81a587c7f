// Surfaces, text and sound members of the game state.
//
// Every drawing target is a Surface member named as the design names it.
// `surfaceTable` holds pointers into these members, which is why GameState
// cannot be copied. Surfaces and pointers are not listed for the state dump.
#pragma once
#include <set>
#include <string>
#include <unordered_map>

#include "core/state_types.h"
#include "core/surface.h"

namespace lv {

// surfaceTable slots, for the callers that address a window by number.
enum SurfaceSlot : int {
  kMsgbxSlot = 0, kMsgbx2Slot = 1, kAnswer1Slot = 2, kAnswer2Slot = 3,
  kAnswer3Slot = 4, kAnswer4Slot = 5, kSpriteSlot = 6, kWindowSlot = 7,
  kBuffer1Slot = 8, kChface1Slot = 9, kCmwSlot = 10, kChface2Slot = 11,
  kBuffer2Slot = 12, kEfectSlot = 13, kItemsSlot = 14, kItems2Slot = 15,
  kImportSlot = 16, kWhtoSlot = 17, kWht2Slot = 18, kChoiceSlot = 19,
  kChoice2Slot = 20, kWarpchSlot = 21, kConfigrationSSlot = 22, kFloorSlot = 23,
  kPrice1Slot = 24, kPrice2Slot = 25, kMapfdSlot = 26, kQuizqsnSlot = 27,
  kQuiztimSlot = 28, kMsgbx3Slot = 29, kNameCSlot = 30,
};

struct PresentationState {
  // --- Surfaces in surfaceTable (slot in the comment) ----------------------
  Surface msgbx, Msgbx2;                          // 0, 1
  Surface Answer1, Answer2, Answer3, Answer4;     // 2..5
  Surface sprite;                                 // 6
  Surface window;                                 // 7: the window's front image
  Surface Buffer1;                                // 8
  Surface Chface1, Cmw, Chface2;                  // 9, 10, 11
  Surface buffer2, efect;                         // 12, 13
  Surface Items, items2, import;                  // 14, 15, 16
  Surface whto, wht2, Choice, choice2, Warpch;    // 17..21
  Surface ConfigrationS, floor, price1, price2;   // 22..25
  Surface mapfd, quizqsn, quiztim, Msgbx3, name_c;  // 26..30

  // --- Surfaces addressed by name ------------------------------------------
  Surface numk1, numk2, numk3, numk4, numk5, numk6;
  Surface numk7, numk8, numk9, numk10, numk11, numk12;
  Surface condition1, condition2, condition3, condition4;
  Surface fontst;  // scratch cell for the system fonts
  Surface FTS;     // bitmap font sheet

  // Pictures loaded at start-up.
  Surface Numw, numG, numc, numm;
  Surface buttons, buttonsm, cursole, cursolem;  // buttonsm: the command buttons' mask
  Surface mappt, Chr_p, Chr_m;
  Surface facec1, facec2, facec3, facec4;
  Surface perp, hppp, quizc;
  Surface good1, good2, good3, good4, goodm1, goodm2, goodm3, goodm4;
  Surface itmth, itmthm, misss, missm;
  Surface importt;  // valuables sheet

  // Battle pictures and masks, loaded during battle.
  Surface enemy1, enemy2, enemy3, enemy4, enemy5;
  Surface enemym1, enemym2, enemym3, enemym4, enemym5;
  Surface magic1, magic2, magic3, magic4, magic5;
  Surface magicm1, magicm2, magicm3, magicm4, magicm5;
  Surface blt1, blt2, blt3, blt4, bltm1, bltm2, bltm3, bltm4;
  Surface parac1, parac2, parac3, parac4, parac5;
  Surface paracm1, paracm2, paracm3, paracm4, paracm5;

  // Slots 0..30 are filled by layoutSurfaces; 31 and 32 stay empty.
  Arr<Surface*, 32> surfaceTable{};

  // --- Text -----------------------------------------------------------------
  Arr<Pixel, 7> colourTable{};
  int fontRows = 0, fontCols = 0;
  Arr<std::string, 59999> fontChars{};
  // First index of each character of fontChars, built by rebuildFontIndex
  // (text.h); Fprces scans fontChars when it is empty.
  std::unordered_map<std::string, int> fontIndex;
  int fontKind = 0;  // 0 bitmap font, 1 system Gothic, 2 system Mincho
  int fontOffsetX = 0, fontOffsetY = 0;
  Arr<std::string, 99> nameTable{};
  std::string quoteGlyph;    // printed for ＠ in the system-font modes
  std::string currencyUnit;  // the money suffix "G"
  std::string numText;       // the result of ファイル名ID変換

  // --- Music and effects ------------------------------------------------------
  bool bgmOpen = false;
  int bgmRepeat = 0;
  std::string bgmFile;  // the piece last opened
  Arr<std::string, 9999> seFile{};
  std::set<std::string> reportedOnce;  // missing files already logged

  // --- The battle compositor (スプライト) -------------------------------------
  Arr<int, 64> spriteOn{}, spriteX{}, spriteY{};
  Arr<int, 3> memberPose{}, memberStep{};
  Arr<int, 4> enemySize{}, enemyFrame{};
  int overlaySize = 0;
  int itemFrame = 0;
  int holdPresent = 0;

  // Every surface above, for settings that concern them all.
  template <class F>
  void forEachSurface(F f) {
    for (Surface* s : {&msgbx, &Msgbx2, &Answer1, &Answer2, &Answer3, &Answer4, &sprite, &window, &Buffer1,
                       &Chface1, &Cmw, &Chface2, &buffer2, &efect, &Items, &items2, &import, &whto, &wht2,
                       &Choice, &choice2, &Warpch, &ConfigrationS, &floor, &price1, &price2, &mapfd, &quizqsn,
                       &quiztim, &Msgbx3, &name_c, &numk1, &numk2, &numk3, &numk4, &numk5, &numk6, &numk7,
                       &numk8, &numk9, &numk10, &numk11, &numk12, &condition1, &condition2, &condition3,
                       &condition4, &fontst, &FTS, &Numw, &numG, &numc, &numm, &buttons, &buttonsm, &cursole,
                       &cursolem, &mappt, &Chr_p, &Chr_m, &facec1, &facec2, &facec3, &facec4, &perp, &hppp, &quizc,
                       &good1, &good2, &good3, &good4, &goodm1, &goodm2, &goodm3, &goodm4, &itmth, &itmthm, &misss,
                       &missm, &importt, &enemy1, &enemy2, &enemy3, &enemy4, &enemy5, &enemym1, &enemym2,
                       &enemym3, &enemym4, &enemym5, &magic1, &magic2, &magic3, &magic4, &magic5, &magicm1,
                       &magicm2, &magicm3, &magicm4, &magicm5, &blt1, &blt2, &blt3, &blt4, &bltm1, &bltm2,
                       &bltm3, &bltm4, &parac1, &parac2, &parac3, &parac4, &parac5, &paracm1, &paracm2,
                       &paracm3, &paracm4, &paracm5})
      f(*s);
  }

  template <class V>
  void members(V& v) {
    LV_MEMBER(colourTable); LV_MEMBER(fontRows); LV_MEMBER(fontCols);
    LV_MEMBER(fontChars); LV_MEMBER(fontKind); LV_MEMBER(fontOffsetX);
    LV_MEMBER(fontOffsetY); LV_MEMBER(nameTable); LV_MEMBER(quoteGlyph);
    LV_MEMBER(currencyUnit); LV_MEMBER(numText);
    LV_MEMBER(bgmOpen); LV_MEMBER(bgmRepeat); LV_MEMBER(bgmFile); LV_MEMBER(seFile);
    LV_MEMBER(spriteOn); LV_MEMBER(spriteX); LV_MEMBER(spriteY);
    LV_MEMBER(memberPose); LV_MEMBER(memberStep); LV_MEMBER(enemySize);
    LV_MEMBER(enemyFrame); LV_MEMBER(overlaySize); LV_MEMBER(itemFrame);
    LV_MEMBER(holdPresent);
  }
};

}  // namespace lv
