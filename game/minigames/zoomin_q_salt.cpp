// The offering pot at the jungle idol's feet, heaped with salt.
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

void run(tzoomin_ctx& z) {
  if (z.clicked(128, 187, 80, 70) && z.held().empty()) {
    z.give("salt");
    z.remove();
    z.complete = true;
  }
}

}  // namespace

const tzoomin_script zoomin_q_salt = {"q_salt", run, nullptr, {}};
