// The fallen chandelier in the attic with a little clock at its heart. The first look at it stirs
// a ghostly clue to the time; the clock's hands come off for the taking.
#include "game/framework/audio.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

bool seen;  // opened before: the clue has been let out
const tbinding saved[] = {{"started", seen, false}};

void run(tzoomin_ctx& z) {
  if (!seen) {
    seen = true;
    sfx.play("whoosh");
    if (const titem* it = z.item()) lev.add_item("q_time", it->x, it->y, state_ghost_catch);
  }
  if (z.clicked(110, 115, 60, 60) && z.held().empty()) {
    z.give("clock_hands");
    z.remove();
    z.complete = true;
  }
}

}  // namespace

const tzoomin_script zoomin_q_chand = {"q_chand", run, nullptr, saved};
