#include "menus/dispatcher.h"

#include <array>
#include <string>

#include "battle/battle.h"
#include "core/log_once.h"
#include "field/triggers.h"
#include "menus/cursor.h"
#include "menus/field_items.h"
#include "menus/field_magic.h"
#include "menus/inns_ports.h"
#include "menus/item_list.h"
#include "menus/list_keys.h"
#include "menus/quiz.h"
#include "menus/name_entry.h"
#include "menus/setup.h"
#include "menus/shops.h"
#include "menus/windows.h"

namespace lv {

namespace {

constexpr KeyHandler ignored{};

// Sub-screens 1..23, each with its handlers for Up, Down, Left, Right, Enter
// and Shift.
const std::array<ScreenHandlers, 23> kScreens = {{
    // 1 field command menu
    {{"コマンドカーソル上", コマンドカーソル上}, {"コマンドカーソル下", コマンドカーソル下},
     ignored, ignored, {"コマンド決定", コマンド決定}, {"コマンド取消", コマンド取消}},
    // 2 item list in battle
    {{"アイテムカーソル上", アイテムカーソル上}, {"アイテムカーソル下", アイテムカーソル下},
     {"アイテムページ後退", アイテムページ後退}, {"アイテムページ前進", アイテムページ前進},
     {"アイテム決定", 戦闘アイテム決定}, {"アイテム取り消し", 戦闘アイテム取り消し}},
    // 3 item list on the field
    {{"アイテムカーソル上", アイテムカーソル上}, {"アイテムカーソル下", アイテムカーソル下},
     {"アイテムページ後退", アイテムページ後退}, {"アイテムページ前進", アイテムページ前進},
     {"アイテム決定", アイテム決定}, {"アイテム取り消し", アイテム取り消し}},
    // 4 magic type choice
    {{"選択上", 選択上}, {"選択下", 選択下}, ignored, ignored, {"選択決定", 選択決定},
     {"選択取り消し", 選択取り消し}},
    // 5 file list of the title screen: no cancel
    {{"ファイル上", ファイル上}, {"ファイル下", ファイル下}, ignored, ignored,
     {"ファイル決定", ファイル決定}, ignored},
    // 6 file list for loading
    {{"ファイル上", ファイル上}, {"ファイル下", ファイル下}, ignored, ignored,
     {"ファイル決定", ファイル決定}, {"ファイル取消", ファイル取消}},
    // 7 file list for saving
    {{"ファイル上", ファイル上}, {"ファイル下", ファイル下}, ignored, ignored,
     {"ファイル決定", ファイル決定}, {"ファイル取消", ファイル取消}},
    // 8 member choice, right-hand window
    {{"誰上", 誰上}, {"誰下", 誰下}, ignored, ignored, {"誰決定", 誰決定}, {"誰取消", 誰取消}},
    // 9 member choice, left-hand window
    {{"誰上", 誰上}, {"誰下", 誰下}, ignored, ignored, {"誰決定", 誰決定}, {"誰取消", 誰取消}},
    // 10 port service choice
    {{"選択2上", 選択2上}, {"選択2下", 選択2下}, ignored, ignored, {"選択2決定", 選択2決定},
     {"選択2取り消し", 選択2取り消し}},
    // 11 warp destination list
    {{"ワープ上", ワープ上}, {"ワープ下", ワープ下}, ignored, ignored, {"ワープ決定", ワープ決定},
     {"ワープ取消", ワープ取消}},
    // 12 setup: machine speed class: no cancel
    {{"設定上", 設定上}, {"設定下", 設定下}, ignored, ignored, {"設定決定", 設定決定}, ignored},
    // 13 shop: buy or sell
    {{"選択3上", 選択3上}, {"選択3下", 選択3下}, ignored, ignored, {"選択3決定", 選択3決定},
     {"選択3取り消し", 選択3取り消し}},
    // 14 shop: sell list
    {{"売却カーソル上", 売却カーソル上}, {"売却カーソル下", 売却カーソル下},
     {"売却ページ後退", 売却ページ後退}, {"売却ページ前進", 売却ページ前進},
     {"売却決定", 売却決定}, {"売却取り消し", 売却取り消し}},
    // 15 battle command cross: no cancel
    {{"戦いアイテム", 戦いアイテム}, {"戦い退却", 戦い退却}, {"戦い魔法", 戦い魔法},
     {"戦い攻撃", 戦い攻撃}, {"戦い決定", 戦い決定}, ignored},
    // 16 name entry
    {{"名前入力上", 名前入力上}, {"名前入力下", 名前入力下}, {"名前入力左", 名前入力左},
     {"名前入力右", 名前入力右}, {"名前入力決定", 名前入力決定}, {"名前入力取消", 名前入力取消}},
    // 17 battle target
    {ignored, ignored, {"対象選択左", 対象選択左}, {"対象選択右", 対象選択右},
     {"対象選択決定", 対象選択決定}, {"対象選択取消", 対象選択取消}},
    // 18 elevator floor list
    {{"階数上", 階数上}, {"階数下", 階数下}, ignored, ignored, {"階数決定", 階数決定},
     {"階数取消", 階数取消}},
    // 19 shop: goods list
    {{"店上", 店上}, {"店下", 店下}, ignored, ignored, {"店決定", 店決定}, {"店取消", 店取消}},
    // 20 quiz answers: no cancel
    {{"クイズ上", クイズ上}, {"クイズ下", クイズ下}, ignored, ignored, {"クイズ決定", クイズ決定},
     ignored},
    // 21 spell list in battle
    {{"魔法上", 魔法上}, {"魔法下", 魔法下}, ignored, ignored, {"魔法決定", 戦闘魔法決定},
     {"魔法取消", 戦闘魔法取消}},
    // 22 spell list on the field
    {{"魔法上", 魔法上}, {"魔法下", 魔法下}, ignored, ignored, {"魔法決定", 魔法決定},
     {"魔法取消", 魔法取消}},
    // 23 setup: font: no cancel
    {{"設定上", 設定上}, {"設定下", 設定下}, ignored, ignored, {"設定決定", 設定決定}, ignored},
}};

// The quiz clock runs on every tick of the quiz answers, key or not.
constexpr KeyHandler kQuizTimer{"クイズタイマー", クイズタイマー};

void runHandler(GameState& g, const KeyHandler& h) {
  if (h.run) h.run(g);
}

const KeyHandler* handlerFor(const ScreenHandlers& s, Key key) {
  switch (key) {
    case Key::Up: return &s.up;
    case Key::Down: return &s.down;
    case Key::Left: return &s.left;
    case Key::Right: return &s.right;
    case Key::Enter: return &s.enter;
    case Key::Cancel: return &s.shift;
    default: return nullptr;  // none or any other key
  }
}

}  // namespace

const ScreenHandlers* screenHandlers(int screen) {
  if (screen < 1 || screen > 23) return nullptr;
  return &kScreens[screen - 1];
}

void 選択中(GameState& g) {
  const int screen = g.menuScreen;
  const ScreenHandlers* handlers = screenHandlers(screen);
  if (!handlers) return;
  if (screen == 8 || screen == 9) g.whoWindow = screen - 8;
  if (screen == 20) runHandler(g, kQuizTimer);
  // Only one key is stored, so at most one handler matches.
  const KeyHandler* h = handlerFor(*handlers, g.keyCode);
  if (h) runHandler(g, *h);
  g.keyCode = Key::None;
}

}  // namespace lv
