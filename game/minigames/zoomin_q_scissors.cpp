// The shed wall in the backyard: a pair of shears hangs on a nail.
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

void run(tzoomin_ctx& z) {
  if (z.clicked(48, 154, 92, 70) && z.held().empty()) {
    z.give("scissors");
    z.remove();
    z.complete = true;
  }
}

}  // namespace

const tzoomin_script zoomin_q_scissors = {"q_scissors", run, nullptr, {}};
