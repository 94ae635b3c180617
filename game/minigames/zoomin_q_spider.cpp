// The spider in the garden's web: it guards the symbol's right half and trades it for a fly.
#include <string>

#include "game/framework/audio.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

void run(tzoomin_ctx& z) {
  if (!z.clicked(10, 10, z.w - 20, z.h - 20)) return;
  const std::string h = z.held();
  if (h.empty()) {
    lev.mes("garden_q_spider1");
  } else if (h == "fly") {
    sfx.play("set");
    lev.mes("garden_q_spider2");
    z.give("right_half_of_the_symbol");
    z.take();
    z.remove();
    z.complete = true;
  }
}

}  // namespace

const tzoomin_script zoomin_q_spider = {"q_spider", run, nullptr, {}};
