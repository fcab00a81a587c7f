// What the game asks of the machine it runs on. Game code sees only this
// interface; the desktop implementation drives SDL, the headless one runs on
// a virtual clock and records what it is asked to play.
//
// File names are the game's own: relative to the program's folder, with
// backslashes and a trailing full stop and no extension, e.g.
// "graphic\event\title." or "midi\mytown.mid". The platform resolves them
// (see platform/game_files.h).
#pragma once
#include <string>

namespace lv {

struct GameState;
struct Surface;

enum class SystemFace { Gothic, Mincho };  // "ＭＳ Ｐゴシック", "ＭＳ Ｐ明朝"

class Platform {
 public:
  virtual ~Platform() = default;

  // --- Files in the program's folder -------------------------------------
  // Loads a picture into `into` (resized to the picture). On failure returns
  // false and sets `error` to a message that names the file.
  virtual bool loadPicture(const std::string& gameName, Surface& into, std::string& error) = 0;
  // Reads or writes a whole file. Missing or unreadable: false.
  virtual bool readFile(const std::string& gameName, std::string& bytes) = 0;
  virtual bool writeFile(const std::string& gameName, const std::string& bytes) = 0;
  virtual bool fileExists(const std::string& gameName) = 0;

  // --- The music device, alias "bgm" --------------------------------------
  // Said before a piece is opened: whether the game will start it again
  // each time it stops, so that a device can make the turn seamless.
  virtual void musicWillRepeat(bool) {}
  virtual bool musicOpen(const std::string& gameName) = 0;
  virtual bool musicPlay() = 0;
  // Answers "playing" or "stopped"; false when nothing is open.
  virtual bool musicStatus(std::string& mode) = 0;
  virtual void musicSeekStart() = 0;
  virtual void musicStop() = 0;
  virtual void musicClose() = 0;

  // --- Sound effects: one at a time, a new one replaces the playing one ----
  virtual void effectPlay(const std::string& gameName) = 0;
  virtual void effectStop() = 0;

  // --- Text ------------------------------------------------------------------
  // Prints one character (UTF-8) in a system font, 24 point on a 96-dpi
  // screen (32 pixels, the text cell), white on black, with its cell's top
  // left at (x, y) on `dst`.
  virtual void drawSystemChar(Surface& dst, int x, int y, const std::string& ch, SystemFace face) = 0;

  // --- The window ------------------------------------------------------------
  // Called after every copy to the window, so that a run of copies inside one
  // tick can be shown as motion.
  virtual void windowCopied(const GameState& g) = 0;
  // A copy that must be seen on its own before the copies that follow it in
  // the same tick (the poison step's red flash), which would otherwise
  // replace it within one display refresh.
  virtual void windowFlashed(const GameState& g) { windowCopied(g); }
  // Whether the next copy to the window will be seen: false where a later
  // copy would replace it before the display shows it, and on the headless
  // platform, where nobody looks inside a tick. The game may then leave out
  // drawing a picture that a later copy of the same tick covers whole, and
  // only say it was copied (windowCopied).
  virtual bool nextCopySeen() const { return true; }

  // --- Diagnostics -----------------------------------------------------------
  virtual void log(const std::string& line) = 0;
};

}  // namespace lv
