#include "data/text_tables.h"

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "core/asset_error.h"
#include "core/platform.h"
#include "core/encoding.h"

namespace lv {

namespace {

// One line of a data file that is neither blank nor a comment, cut at its tabs.
struct DataLine {
  int number;  // 1-based, for messages
  std::vector<std::string_view> fields;
};

[[noreturn]] void fail(const std::string& file, int line, const std::string& what) {
  throw AssetError(file + " line " + std::to_string(line) + ": " + what);
}

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not one.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  std::size_t n = 0;
  unsigned minimum = 0;
  unsigned cp = 0;
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) n = 2, cp = c & 0x1F, minimum = 0x80;
  else if ((c & 0xF0) == 0xE0) n = 3, cp = c & 0x0F, minimum = 0x800;
  else if ((c & 0xF8) == 0xF0) n = 4, cp = c & 0x07, minimum = 0x10000;
  else return 0;
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

bool validUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = utf8SequenceLength(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// The first `count` characters of a text.
std::string firstCharacters(const std::string& s, std::size_t count) {
  std::string out;
  const std::vector<std::string> chars = utf8Chars(s);
  for (std::size_t k = 0; k < count && k < chars.size(); ++k) out += chars[k];
  return out;
}

// Reads a data file and cuts its lines at the tabs. A line must have exactly
// `fieldCount` fields: no text holds a tab.
std::vector<DataLine> readDataFile(GameState& g, const std::string& file, std::string& bytes,
                                   std::size_t fieldCount) {
  if (!g.platform->readFile(file, bytes)) throw AssetError("cannot read " + file);
  std::string_view rest = bytes;
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);  // a BOM from some editor
  std::vector<DataLine> lines;
  for (int number = 1; !rest.empty(); ++number) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // saved on Windows
    if (line.empty() || line.front() == '#') continue;
    if (!validUtf8(line)) fail(file, number, "not UTF-8 text");
    DataLine d{number, {}};
    for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos; line.remove_prefix(tab + 1))
      d.fields.push_back(line.substr(0, tab));
    d.fields.push_back(line);
    if (d.fields.size() != fieldCount)
      fail(file, number, "expected " + std::to_string(fieldCount) + " tab-separated fields, found " +
                             std::to_string(d.fields.size()));
    lines.push_back(std::move(d));
  }
  return lines;
}

// A decimal index 0..max, digits only.
std::optional<int> parseIndex(std::string_view s, int max) {
  if (s.empty() || s.size() > 4) return std::nullopt;
  int n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n > max) return std::nullopt;
  return n;
}

// "A-B" with A in 0..maxA and B in 0..maxB.
std::optional<std::pair<int, int>> parsePair(std::string_view s, int maxA, int maxB) {
  const std::size_t dash = s.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const auto a = parseIndex(s.substr(0, dash), maxA);
  const auto b = parseIndex(s.substr(dash + 1), maxB);
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Remembers the addresses seen so far in one file.
class Addresses {
 public:
  explicit Addresses(std::string file) : file_(std::move(file)) {}
  void add(std::string_view address, int line) {
    const auto [it, fresh] = lines_.emplace(std::string(address), line);
    if (!fresh)
      fail(file_, line, "address " + quoted(address) + " already given on line " + std::to_string(it->second));
  }

 private:
  std::string file_;
  std::map<std::string, int> lines_;
};

// --- scenario.txt -------------------------------------------------------------

constexpr int kLastLine = 128, kLastPage = 16;

// Cells that the game builds from fixed text and the currency unit.
bool isPriceCell(int page, int line) {
  static const std::set<std::pair<int, int>> cells = {{5, 87}, {5, 88}, {6, 3},  {6, 4}, {14, 36},
                                                      {14, 37}, {7, 2}, {8, 0}, {8, 1}};
  return cells.count({page, line}) > 0;
}

// text\prices.txt: the price cells with the currency unit filled in, and the
// fortune teller's greeting's ending.
void priceLines(GameState& g) {
  constexpr std::pair<int, int> kCells[] = {{5, 87}, {5, 88}, {6, 3}, {6, 4}, {14, 36},
                                            {14, 37}, {6, 24}, {7, 2}, {8, 0}, {8, 1}};
  std::map<std::string, std::string> texts;
  KeyedTexts keys;
  for (const auto& [page, line] : kCells) {
    const std::string key = std::to_string(page) + "-" + std::to_string(line);
    keys.emplace(key, &texts[key]);
  }
  keyedData(g, "text\\prices.txt", keys);
  for (const auto& [page, line] : kCells) {
    const std::string text = fillIn(texts[std::to_string(page) + "-" + std::to_string(line)], {g.currencyUnit});
    std::string& cell = g.scenarioText[line][page];
    cell = page == 6 && line == 24 ? cell + text : text;  // the greeting ends with the price
  }
}

}  // namespace

std::string fillIn(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool hole = i + 2 < text.size() && text[i] == '{' && text[i + 2] == '}' && text[i + 1] >= '0' &&
                      text[i + 1] <= '9';
    const std::size_t k = hole ? static_cast<std::size_t>(text[i + 1] - '0') : values.size();
    if (k < values.size()) {
      out += values.begin()[k];
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

void シナリオデータ(GameState& g) {
  const std::string file = "text\\scenario.txt";
  std::string bytes;
  Addresses seen(file);
  for (const DataLine& d : readDataFile(g, file, bytes, 2)) {
    const auto at = parsePair(d.fields[0], kLastPage, kLastLine);
    if (!at) fail(file, d.number, "bad address " + quoted(d.fields[0]) + " (PAGE-LINE, page 0..16, line 0..128)");
    const auto [page, line] = *at;
    if (isPriceCell(page, line))
      fail(file, d.number, "cell " + quoted(d.fields[0]) + " is a price line the game builds itself");
    seen.add(std::to_string(page) + "-" + std::to_string(line), d.number);
    g.scenarioText[line][page] = std::string(d.fields[1]);
  }
  priceLines(g);
}

void クイズデータ(GameState& g) {
  const std::string file = "text\\quiz.txt";
  constexpr int kLastQuestion = 200;
  constexpr std::size_t kAnswerCells = 22;
  constexpr int kQuestionsPerRun = 20;
  std::string bytes;
  Addresses seen(file);
  // Per set: index -> line number, to find gaps.
  std::map<int, int> given[2];
  for (const DataLine& d : readDataFile(g, file, bytes, 6)) {
    const auto at = parsePair(d.fields[0], 1, kLastQuestion);
    if (!at) fail(file, d.number, "bad address " + quoted(d.fields[0]) + " (SET-INDEX, set 0..1, index 0..200)");
    const auto [set, q] = *at;
    seen.add(std::to_string(set) + "-" + std::to_string(q), d.number);
    given[set][q] = d.number;
    g.questionText[q][set] = std::string(d.fields[1]);
    for (int a = 0; a <= 3; ++a) g.answerText[a][q][set] = std::string(d.fields[2 + a]);
  }
  for (int set = 0; set <= 1; ++set) {
    int expected = 0;
    for (const auto& [q, line] : given[set]) {
      if (q != expected)
        fail(file, line, "set " + std::to_string(set) + " index " + std::to_string(q) + " given but index " +
                             std::to_string(expected) + " is missing");
      ++expected;
    }
    g.questionCount[set] = expected;
  }
  // A run draws 20 different questions; a smaller set could never finish.
  for (int set = 0; set <= 1; ++set)
    if (g.questionCount[set] < kQuestionsPerRun)
      throw AssetError(file + ": set " + std::to_string(set) + " holds " + std::to_string(g.questionCount[set]) +
                       " questions, a quiz run asks " + std::to_string(kQuestionsPerRun));
  for (int set = 0; set <= 1; ++set)
    for (int q = 0; q < g.questionCount[set]; ++q)
      for (int a = 0; a <= 3; ++a) g.answerText[a][q][set] = firstCharacters(g.answerText[a][q][set], kAnswerCells);
}

void staffRollData(GameState& g) {
  const std::string file = "text\\staffroll.txt";
  constexpr int kLastStaffLine = 300;
  std::string bytes;
  Addresses seen(file);
  bool ends = false;
  for (const DataLine& d : readDataFile(g, file, bytes, 2)) {
    const auto at = parseIndex(d.fields[0], kLastStaffLine);
    if (!at) fail(file, d.number, "bad index " + quoted(d.fields[0]) + " (0..300)");
    seen.add(std::to_string(*at), d.number);
    g.staffLines[*at] = std::string(d.fields[1]);
    ends = ends || d.fields[1] == "*";
  }
  // Without its end line the roll would run off the end of the table.
  if (!ends) throw AssetError(file + ": no line holds the end mark \"*\"");
}

void namesData(GameState& g) {
  keyedData(g, "text\\names.txt",
            {{"companion1", &g.memberName[1]},
             {"companion2", &g.memberName[2]},
             {"companion3", &g.memberName[3]},
             {"hero", &g.defaultHeroName},
             {"plate53", &g.namePlate53},
             {"plate54", &g.namePlate54}});
}

void tableWordsData(GameState& g) {
  KeyedTexts keys;
  for (int id = 1; id <= 32; ++id) {
    keys.emplace("spell" + std::to_string(id), &g.spellName[id]);
    keys.emplace("spell" + std::to_string(id) + ".text", &g.spellText[id]);
  }
  keys.emplace("hiddenSpell", &g.texts.secretArtName);
  keys.emplace("hiddenSpell.text", &g.texts.secretArtText);
  for (int id = 1; id <= 43; ++id) keys.emplace("item" + std::to_string(id), &g.itemName[id]);
  for (int k = 0; k <= 54; ++k) keys.emplace("place" + std::to_string(k), &g.placeName[k]);
  for (int id = 1; id <= 31; ++id) keys.emplace("enemy" + std::to_string(id), &g.enemyName[id]);
  for (int a = 0; a <= 6; ++a) keys.emplace("ailment" + std::to_string(a), &g.ailmentName[a]);
  keyedData(g, "text\\tables.txt", keys);
}

void fixedWordsData(GameState& g) {
  FixedTexts& t = g.texts;
  keyedData(g, "text\\menus.txt",
            {{"command", &t.commandMenu},
             {"magicKinds", &t.magicKinds},
             {"buyOrSell", &t.buyOrSell},
             {"portWithShop", &t.portWithShop},
             {"port", &t.portChoices},
             {"floor", &t.floorLabel},
             {"roof", &t.roof},
             {"file.prompt", &t.filePrompt},
             {"file.play", &t.fileVerbPlay},
             {"file.load", &t.fileVerbLoad},
             {"file.save", &t.fileVerbSave},
             {"file.start", &t.fileStart},
             {"file.new", &t.fileNew},
             {"file.used", &t.fileUsed},
             {"file.saveFailed", &t.fileSaveFailed},
             {"file.loadRefused", &t.fileLoadRefused},
             {"setup.speeds", &t.setupSpeeds},
             {"setup.speedHelp", &t.setupSpeedHelp},
             {"setup.fonts", &t.setupFonts},
             {"setup.fontHelp", &t.setupFontHelp},
             {"status.ailment", &t.statusAilment},
             {"status.hp", &t.statusHp},
             {"status.mp", &t.statusMp},
             {"status.maxHp", &t.statusMaxHp},
             {"status.maxMp", &t.statusMaxMp},
             {"status.attack", &t.statusAttack},
             {"status.defense", &t.statusDefense},
             {"status.agility", &t.statusAgility},
             {"status.level", &t.statusLevel},
             {"status.exp", &t.statusExp},
             {"status.toNext", &t.statusToNext},
             {"status.weapon", &t.statusWeapon},
             {"status.armour", &t.statusArmour},
             {"status.accessory", &t.statusAccessory},
             {"status.gold", &t.statusGold},
             {"status.none", &t.statusNone},
             {"status.full", &t.statusFull},
             {"shop.price", &t.shopPrice},
             {"shop.sellPrice", &t.shopSellPrice},
             {"shop.purse", &t.shopPurse},
             {"magic.line", &t.magicLine},
             {"quiz.count", &t.quizCount},
             {"name.title", &t.nameTitle},
             {"name.choose1", &t.nameHelp[0][0]},
             {"name.choose2", &t.nameHelp[0][1]},
             {"name.edit1", &t.nameHelp[1][0]},
             {"name.edit2", &t.nameHelp[1][1]},
             {"name.confirm1", &t.nameHelp[2][0]},
             {"name.confirm2", &t.nameHelp[2][1]}},
            {{"floor", 1}, {"file.used", 2}, {"status.ailment", 1}, {"status.hp", 1}, {"status.mp", 1}, {"status.maxHp", 1}, {"status.maxMp", 1}, {"status.attack", 1}, {"status.defense", 1}, {"status.agility", 1}, {"status.level", 1}, {"status.exp", 1}, {"status.toNext", 1}, {"status.weapon", 1}, {"status.armour", 1}, {"status.accessory", 1}, {"status.gold", 1}, {"shop.price", 1}, {"shop.sellPrice", 1}, {"shop.purse", 2}, {"magic.line", 3}, {"quiz.count", 2}});
  keyedData(g, "text\\battle.txt",
            {{"gold", &t.battleGold},
             {"levelUp", &t.battleLevelUp},
             {"learned", &t.battleLearned},
             {"cutOff", &t.battleCutOff},
             {"glare.paralysis", &t.glareParalysis},
             {"glare.stone", &t.glareStone}},
            {{"gold", 1}, {"levelUp", 1}, {"learned", 2}});
}

void keyedData(GameState& g, const std::string& file, const KeyedTexts& keys, const Holes& holes) {
  std::string bytes;
  Addresses seen(file);
  std::set<std::string_view> missing;
  for (const auto& k : keys) missing.insert(k.first);
  for (const DataLine& d : readDataFile(g, file, bytes, 2)) {
    const auto it = keys.find(d.fields[0]);
    if (it == keys.end()) fail(file, d.number, "unknown key " + quoted(d.fields[0]));
    seen.add(d.fields[0], d.number);
    // The game fills in {0}, {1}, ...: each must be there, once.
    const auto h = holes.find(d.fields[0]);
    for (int k = 0; h != holes.end() && k < h->second; ++k) {
      const std::string hole = "{" + std::to_string(k) + "}";
      const std::size_t first = d.fields[1].find(hole);
      if (first == std::string_view::npos || d.fields[1].find(hole, first + 1) != std::string_view::npos)
        fail(file, d.number, "the text of " + quoted(d.fields[0]) + " must hold " + hole + " once");
    }
    *it->second = std::string(d.fields[1]);
    missing.erase(it->first);
  }
  if (!missing.empty()) throw AssetError(file + ": no line for the key " + quoted(*missing.begin()));
}

}  // namespace lv
