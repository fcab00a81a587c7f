// The desktop's pictures: the queue of snapshots on their way to the screen
// (frame_pacer.h says when each is due), and the presenter that puts one in
// the window.
//
// A snapshot costs a composition of the whole picture, so the queue makes
// only those that will be seen. The display shows one picture per refresh:
// of the copies due within one refresh the first is composed, the later ones
// are not, except that the last copy of a tick is always shown (composed
// when the tick ends), so the picture a tick leaves is the one that stays.
// Whether a picture changed is told by the surfaces' change counts
// (Surface::changes) and their placement, not by comparing pixels.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/game_state.h"

namespace lv {

class PictureQueue {
 public:
  double refreshMs = 1000.0 / 60;

  // A copy to the window was made, to be shown at `showAt`. One that must
  // be seen (a flash) is composed even within the refresh of the one before,
  // in its place.
  void copied(const GameState& g, double showAt, bool mustBeSeen = false);
  // Whether a copy to be shown at `showAt` would be composed (else a later
  // one is seen in its place).
  bool wouldCompose(double showAt) const {
    return queue_.empty() || showAt - queue_.back().showAt >= refreshMs || queue_.size() >= 64;
  }
  // The tick has ended: its last copy is composed if it was left out.
  void tickEnded(const GameState& g);
  // The picture may have changed without a copy (a framed window drawn
  // into): queues it at `showAt` if it did. True when it did.
  bool changed(const GameState& g, double showAt);

  bool empty() const { return queue_.empty(); }
  double nextShowAt() const { return queue_.front().showAt; }
  // The newest snapshot due at `now`, which becomes the one on screen (the
  // older due ones are dropped); nullptr when none is due.
  const std::vector<Pixel>* takeDue(double now);
  // The picture last taken for the screen (empty before the first).
  const std::vector<Pixel>& onScreen() const { return onScreen_; }
  // Everything queued comes `ms` later (the game was paused that long).
  void delay(double ms) {
    for (Snapshot& s : queue_) s.showAt += ms;
  }

 private:
  struct Snapshot {
    double showAt = 0;
    std::vector<Pixel> pixels;
  };
  // What decides the composed picture: each shown surface's change count,
  // placement and buffer.
  using Signature = std::vector<std::uint64_t>;
  static void signatureOf(const GameState& g, Signature& out);
  void compose(const GameState& g, std::vector<Pixel>& into);

  std::deque<Snapshot> queue_;
  std::vector<std::vector<Pixel>> spare_;  // buffers to reuse
  std::vector<Pixel> onScreen_;
  Signature composedSignature_;  // of the newest composed picture
  Signature scratchSignature_;
  bool lastLeftOut_ = false;     // the tick's last copy was not composed
};

// Puts pictures (kScreenWidth x kScreenHeight, 0x00RRGGBB) in the window:
// through an accelerated renderer where the OpenGL is a real one, straight
// into the window's own surface where it would be a software rasteriser
// (Mesa's llvmpipe under Xvfb or without a graphics driver), which costs
// less than rasterising a textured quad in software.
class Presenter {
 public:
  Presenter() = default;
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;
  ~Presenter();

  bool open(SDL_Window* window, std::string& error);
  void close();
  // Smooth scaling to any size, or (the default) whole multiples; the
  // picture keeps its aspect ratio between black bars either way.
  void setSmooth(bool smooth);
  void present(const std::vector<Pixel>& pixels);
  // True when presenting waits for the display's refresh.
  bool waitsForRefresh() const { return renderer_ != nullptr && vsync_; }
  // "renderer" or "window surface", for the log.
  const char* path() const { return renderer_ ? "renderer" : "window surface"; }

 private:
  static bool onlySoftwareGl(SDL_Window* window);
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool vsync_ = false;
  bool smooth_ = false;
  std::vector<std::uint32_t> scratch_;  // the picture in the window surface's format
};

}  // namespace lv
