// The warm drying oven in the cave: fresh mint comes off its rack dry, and the heat shakes a key
// loose on the far side of the waterfall.
#include <string>

#include "game/framework/audio.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

void run(tzoomin_ctx& z) {
  if (!z.clicked(100, 100, 200, 50)) return;
  const std::string h = z.held();
  if (h.empty()) {
    lev.mes("cave_q_oven");
  } else if (h == "mint") {
    sfx.play("gas");
    lev.mes("cave_q_mint");
    z.give("dried_mint");
    z.plant("otherside", "q_sapphire_key", 266, 219, state_hobject);
    z.take();
    z.remove();
    z.complete = true;
  }
}

}  // namespace

const tzoomin_script zoomin_q_oven = {"q_oven", run, nullptr, {}};
