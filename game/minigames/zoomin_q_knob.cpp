// The guest room's chest of drawers: one brass knob hangs loose.
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

void run(tzoomin_ctx& z) {
  if (z.clicked(234, 67, 54, 41) && z.held().empty()) {
    z.give("knob");
    z.remove();
    z.complete = true;
  }
}

}  // namespace

const tzoomin_script zoomin_q_knob = {"q_knob", run, nullptr, {}};
