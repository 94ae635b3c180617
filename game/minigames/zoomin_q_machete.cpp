// The supply crate at the camp: the control knob lies on its lid; under it, the crate is worth a
// search.
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

void run(tzoomin_ctx& z) {
  if (z.clicked(81, 145, 177, 44) && z.held().empty()) {
    z.give("knob_control");
    lev.add_item("q_machete", 323, 316, state_hobject);
    z.remove();
    z.complete = true;
  }
}

}  // namespace

const tzoomin_script zoomin_q_machete = {"q_machete", run, nullptr, {}};
