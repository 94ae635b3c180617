// The portal's slab in the cave: one socket for each of the four amulets. Seated together they open
// the way back to the manor.
#include <string>

#include "game/framework/audio.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

bool water, air, fire, earth;
const tbinding saved[] = {{"water", water, false}, {"air", air, false}, {"fire", fire, false}, {"earth", earth, false}};

void run(tzoomin_ctx& z) {
  if (water) z.draw("z_water", 0, 75);
  if (air) z.draw("z_air", 101, 65);
  if (fire) z.draw("z_fire", 193, 78);
  if (earth) z.draw("z_earth", 279, 82);

  if (!(water && air && fire && earth) && z.clicked(20, 20, z.w - 40, z.h - 40)) {
    const std::string h = z.held();
    bool* slot = h == "water_amulet" ? &water : h == "air_amulet" ? &air : h == "fire_amulet" ? &fire
               : h == "earth_amulet" ? &earth : nullptr;
    if (h.empty()) {
      lev.mes("cave_q_portal");
    } else if (slot) {
      z.take();
      sfx.play("set");
      *slot = true;
    }
  }
  // The button let go over the slab with all four seated (the last one's own click, too) wakes it.
  if (water && air && fire && earth && z.released(20, 20, z.w - 40, z.h - 40)) {
    lev.taskdone("task_amulets");
    z.remove();
    lev.add_item("q_house", 560, 160, state_area);
    z.plant("house", "q_cave", 380, 389, state_area);
    z.plant("cellar", "q_wind_scroll", 174, 360, state_hobject);
    sfx.play("spell");
    z.complete = true;
  }
}

}  // namespace

const tzoomin_script zoomin_q_portal = {"q_portal", run, nullptr, saved};
