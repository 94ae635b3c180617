// The fire amulet in its basin on the rock: too hot to touch until a pot of cool water is poured
// over it.
#include <string>

#include "engine/core/random.h"
#include "engine/media/draw2d.h"
#include "game/framework/audio.h"
#include "game/framework/particles.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

bool cool;                 // the water has cooled it
int s1;                    // ticks since the last puff of smoke
tparticlesystem ps_smoke;  // smoke off the hot amulet

const tbinding saved[] = {{"cool", cool, false}};

void reset() {
  s1 = 0;
  ps_smoke.count = 0;
}

void run(tzoomin_ctx& z) {
  if (cool) {
    z.draw("z_cool", 0, 0);
  } else if (++s1 > 5) {
    s1 = 0;
    if (random(5) == 1)
      ps_smoke.add("p_smoke", z.x + 158 + random(50) - 25, z.y + 124 + random(30) - 15, (random(20) - 10) / 200.0f,
                   -0.2f - random(5) / 20.0f, 0.5f, 1, 0, 0.004f, true, 0x444444, BLENDMODE_ADD);
  }
  ps_smoke.proc();

  if (!z.clicked(68, 68, 162, 108)) return;
  const std::string h = z.held();
  if (!cool) {
    if (h.empty()) {
      lev.mes("rock_q_hot");
    } else if (h == "filled_pot") {
      if (const titem* it = z.item()) lev.add_item("q_fire_amulet2", it->x, it->y, state_inactive);
      z.take();
      cool = true;
      sfx.play("cool");
    }
  } else if (h.empty()) {
    z.give("fire_amulet");
    z.plant("waterfall", "q_bowl", 535, 250, state_hobject);
    z.remove();
    z.remove("q_fire_amulet2");
    z.complete = true;
  }
}

}  // namespace

const tzoomin_script zoomin_q_fire_amulet = {"q_fire_amulet", run, reset, saved};
