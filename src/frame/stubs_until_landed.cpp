// Temporary: start-up until the settings files' readers land.
#include "frame/startup.h"

namespace lv {
void Form_Load(GameState& g, unsigned seed) { g.rng.seed(seed); }
}  // namespace lv
