// The crab in the sea cave: it hugs the symbol's left half until something scares it off.
#include <string>

#include "game/framework/audio.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

void run(tzoomin_ctx& z) {
  if (!z.clicked(10, 10, z.w - 20, z.h - 20)) return;
  const std::string h = z.held();
  if (h.empty()) {
    lev.mes("ucave_q_crab1");
  } else if (h == "scary_mask") {
    sfx.play("set");
    lev.mes("ucave_q_crab2");
    z.give("left_half_of_the_symbol");
    z.take();
    z.remove();
    z.complete = true;
  }
}

}  // namespace

const tzoomin_script zoomin_q_crab = {"q_crab", run, nullptr, {}};
