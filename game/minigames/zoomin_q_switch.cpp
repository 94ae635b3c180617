// The light switch by the lobby's front door: the house lights up, inside and out, and the way to
// the guest room shows.
#include "game/framework/audio.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

void run(tzoomin_ctx& z) {
  if (!z.clicked(100, 60, 110, 100) || !z.held().empty()) return;
  sfx.play("switch");
  if (titem* it = z.item()) {
    it->name = "q_switch1";
    it->state = state_inactive;
  }
  z.plant("house", "q_window", 750, 287, state_inactive);
  z.unplant("house", "q_door2");
  z.plant("house", "q_door3", 526, 373, state_inactive);
  lev.add_item("q_guestroom", 112, 288, state_area);
  lev.tasks.count = 0;
  lev.tasknew("task_basement");
  lev.tasknew("task_attic");
  z.complete = true;
}

}  // namespace

const tzoomin_script zoomin_q_switch = {"q_switch", run, nullptr, {}};
