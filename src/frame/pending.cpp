#include "frame/pending.h"

#include "platform/platform.h"

namespace lv {

void logOnce(GameState& g, const std::string& what) {
  if (g.reportedOnce.insert(what).second && g.platform) g.platform->log(what);
}

void アイテム消耗(GameState& g) {
  if (g.selectedSlot >= 0 && g.selectedSlot <= 39) g.inventory[static_cast<std::size_t>(g.selectedSlot)] = 0;
}

}  // namespace lv
