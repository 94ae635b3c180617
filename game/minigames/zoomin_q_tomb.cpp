// The stone sleeper on the far side of the waterfall: give it back its broken hand and it lets go
// of the mirror it guards.
#include <string>

#include "game/framework/audio.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

bool hnd;  // the stone hand is back on its wrist
const tbinding saved[] = {{"hnd", hnd, false}};

void run(tzoomin_ctx& z) {
  if (hnd) z.draw("z_hand", 0, 0);
  if (!hnd) {
    if (!z.clicked(255, 0, 105, 105)) return;
    const std::string h = z.held();
    if (h.empty()) {
      lev.mes("otherside_q_tomb");
    } else if (h == "stone_hand") {
      hnd = true;
      sfx.play("set");
      z.take();
      z.plant("underwater", "q_half_moon", 86, 416, state_hobject);
    }
  } else if (z.clicked(12, 111, 82, 158)) {
    z.give("mirror");
    z.remove();
    z.complete = true;
  }
}

}  // namespace

const tzoomin_script zoomin_q_tomb = {"q_tomb", run, nullptr, saved};
