// Temporary: the field's hero drawing until the field's own files land; the
// field replaces this file with its real ptchr.
#include "platform/platform.h"
#include "presentation/screen_ops.h"

namespace lv {
void ptchr(GameState& g) {
  if (g.reportedOnce.insert("ptchr").second && g.platform != nullptr)
    g.platform->log("not available yet: drawing the hero on the field (ptchr)");
}
}  // namespace lv
