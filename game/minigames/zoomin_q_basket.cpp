// The balloon basket in the backyard: the silk, the gas torch and the cylinder go in, and with the
// melting scroll in the bag the balloon lifts off for the island.
#include <string>

#include "engine/core/log.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/tickstate.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

bool dome, cyl, gas;  // the silk, the gas cylinder and the gas torch fitted
const tbinding saved[] = {{"dome", dome, false}, {"cyl", cyl, false}, {"gas", gas, false}};

// Leaves the manor: the level is saved and the flight's film takes over. Should the film's level be
// unreadable, the island's shore stands in for it; should that be too, the player stays here.
void lift_off() {
  lev.tasks.count = 0;
  lev.tasknew("task_beach");
  lev.task_show = false;
  lev.task_pos = 0;
  lev.task_dir = 0;
  bgm.stopall();
  sfx.play("puzzle_complete");
  lev.lcam = zglTCamera2D{};
  bat.clear();
  salpha = 255;
  lev.save(false);
  const std::string from = lev.name;
  for (const char* to : {"flight", "beach"}) {
    lev.name = to;
    try {
      lev.load(false);
      return;
    } catch (const level_error& e) {
      log_add(e.what());
    }
  }
  lev.name = from;
  lev.load(false);
}

void run(tzoomin_ctx& z) {
  if (dome) z.draw("z_dome", 0, 0);
  if (cyl) z.draw("z_cyl", 289, 205);
  if (gas) z.draw("z_gas", 172, 71);

  if (!(dome && cyl && gas) && z.clicked(0, 0, z.w, z.h)) {
    const std::string h = z.held();
    if (lev.is_inv_item("melting_scroll") < 0) {
      // Off to the island without the scroll would strand the player there.
      lev.mes("backyard_q_basket2");
      lev.inv_unsel();
      lev.wrong = false;
    } else if (h.empty()) {
      lev.mes("backyard_q_basket");
    } else if (h == "balloon" && !dome) {
      sfx.play("trap");
      dome = true;
      lev.add_item("q_basket2", 68, 313, state_inactive);
      z.take();
    } else if ((h == "gas_cylinder" && !cyl) || (h == "gas_torch" && !gas)) {
      sfx.play("set");
      (h == "gas_cylinder" ? cyl : gas) = true;
      z.take();
    }
  }
  // Letting go over the basket with everything fitted (the last piece's own click, too): away.
  if (dome && cyl && gas && z.released(0, 0, z.w, z.h)) {
    z.remove();
    z.remove("q_basket2");
    lev.add_item("q_basket3", 63, 327, state_inactive);
    z.complete = true;
    lift_off();
  }
}

}  // namespace

const tzoomin_script zoomin_q_basket = {"q_basket", run, nullptr, saved};
