// The stone lion above the front door: its eyes are missing. With both stones back in their
// sockets, its jaw drops open on an emerald.
#include <string>

#include "game/framework/audio.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

bool eye1, eye2;
const tbinding saved[] = {{"eye1", eye1, false}, {"eye2", eye2, false}};

void run(tzoomin_ctx& z) {
  if (!(eye1 && eye2)) z.draw("z_mouth", 0, 0);
  if (eye1) z.draw("z_eye1", 169, 134);
  if (eye2) z.draw("z_eye2", 244, 134);

  const std::string h = z.held();
  if (eye1 && eye2) {
    if (h.empty() && z.clicked(180, 200, 70, 60)) {
      if (titem* it = z.item()) it->state = state_inactive;
      z.give("emerald");
      z.remove("q_head");
      z.complete = true;
    }
  } else if ((h == "eye1" && !eye1) || (h == "eye2" && !eye2)) {
    if (z.clicked(137, 110, 151, 82)) {
      sfx.play("set");
      z.take();
      (h == "eye1" ? eye1 : eye2) = true;
    }
  } else if (h.empty() && z.clicked(0, 0, z.w, z.h)) {
    lev.mes("house_q_head");
  }
}

}  // namespace

const tzoomin_script zoomin_q_head = {"q_head", run, nullptr, saved};
