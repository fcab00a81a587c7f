/*
 * Filters repeated messages through a set in the game state; one reported without a platform still
 * counts.
 */
#include "core/log_once.h"

#include "core/platform.h"

namespace lv {

void logOnce(GameState& g, const std::string& what) {
  if (g.reportedOnce.insert(what).second && g.platform) g.platform->log(what);
}

}  // namespace lv
