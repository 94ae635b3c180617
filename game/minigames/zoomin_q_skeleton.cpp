// The diver's skeleton in the sea cave: give him back his head and he lets go of his satchel.
#include <string>

#include "game/framework/audio.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

bool head;  // the skull sits on his shoulders
const tbinding saved[] = {{"head", head, false}};

void run(tzoomin_ctx& z) {
  z.draw(head ? "z_h2" : "z_h1", 0, 0);
  if (!head) {
    // The neck first: a carried skull's box may touch the satchel's spot as well.
    if (z.clicked(289, 0, 141, 153)) {
      const std::string h = z.held();
      if (h.empty()) {
        lev.mes("ucave_q_skeleton2");
      } else if (h == "skull") {
        sfx.play("set");
        z.take();
        head = true;
      }
    } else if (z.clicked(167, 128, 108, 95)) {
      if (z.held().empty()) lev.mes("ucave_q_skeleton1");
    }
  } else if (z.clicked(168, 269, 88, 63) && z.held().empty()) {
    z.give("meat");
    z.remove();
    z.complete = true;
  }
}

}  // namespace

const tzoomin_script zoomin_q_skeleton = {"q_skeleton", run, nullptr, saved};
