// The drain at the foot of the downpipe: a key glints under the grate, out of a finger's reach but
// not of a magnet's.
#include <string>

#include "game/framework/audio.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

void run(tzoomin_ctx& z) {
  if (!z.clicked(155, 277, 82, 43)) return;
  const std::string h = z.held();
  if (h.empty()) {
    lev.mes("house_q_frame");
  } else if (h == "magnet") {
    sfx.play("magnet");
    z.take();
    z.give("door_key");
    z.remove();
    lev.taskdone("task_doorkey");
    z.complete = true;
  }
}

}  // namespace

const tzoomin_script zoomin_q_frame = {"q_frame", run, nullptr, {}};
