// The well's lid in the garden: the two halves of the stone symbol go into its hollow, then the
// emerald into the middle, and the lid grinds open.
#include <string>

#include "engine/core/input.h"
#include "game/framework/audio.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

bool left, right, em;  // the halves and the emerald in place
const tbinding saved[] = {{"left", left, false}, {"right", right, false}, {"em", em, false}};

void run(tzoomin_ctx& z) {
  if (left) z.draw("z_left", 0, 0);
  if (right) z.draw("z_right", 0, 0);
  if (em) z.draw("z_em", 0, 0);

  if (!(left && right && em) && z.clicked(20, 20, z.w - 40, z.h - 40)) {
    const std::string h = z.held();
    if (h.empty()) {
      lev.mes("garden_q_well");
    } else if ((h == "left_half_of_the_symbol" && !left) || (h == "right_half_of_the_symbol" && !right)) {
      (h == "left_half_of_the_symbol" ? left : right) = true;
      z.take();
      sfx.play("set");
      mouse_clearstate();
    } else if (h == "emerald") {
      if (left && right) {
        em = true;
        z.take();
        sfx.play("set");
      } else {
        // The gem has nowhere to sit yet: it goes back to the strip.
        lev.mes("garden_q_well2");
        lev.inv_unsel();
        lev.wrong = false;
      }
    }
  }
  // Letting go over the lid with all three in place (the emerald's own click, too) opens the well.
  if (left && right && em && z.released(20, 20, z.w - 40, z.h - 40)) {
    lev.add_item("q_well2", 162, 223, state_inactive);
    lev.add_item("q_heart", 260, 225, state_area);
    sfx.play("stone");
    z.remove();
    lev.taskdone("task_well");
    lev.mes("garden_q_well3");
    z.complete = true;
  }
}

}  // namespace

const tzoomin_script zoomin_q_well = {"q_well", run, nullptr, saved};
