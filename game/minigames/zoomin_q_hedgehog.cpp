// The hedgehog under the lobby's bench: it bristles at a bare hand and guards a little vial until a
// bowl of milk wins it over.
#include <string>

#include "engine/core/random.h"
#include "game/framework/audio.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

bool milk;            // it has its milk
float hy;             // how far it has lunged (0: curled up)
bool attack = false;  // the lunge is still going out

const tbinding saved[] = {{"milk", milk, false}};

void reset() {
  hy = 0;
  attack = false;
}

void run(tzoomin_ctx& z) {
  if (attack) {
    hy += 2;
    if (hy > 50) attack = false;
  } else if (hy > 0) {
    hy = hy > 1 ? hy - 1 : 0;
  }
  if (milk) {
    z.draw("z_hog", 43, 52);
    z.draw("z_bowl", 21, 199);
  } else if (hy > 0) {
    z.draw("z_hog2", 92 + random(4), 34 + hy);
  } else {
    z.draw("z_hog", 92, 34);
  }
  z.draw("z_shadow", 0, 0);

  if (!milk) {
    if (!z.clicked(92, 34, 190, 195)) return;
    const std::string h = z.held();
    if (h.empty()) {
      attack = true;
      sfx.play("sniff");
      lev.mes("lobby_q_hedgehog");
    } else if (h == "bowl_with_milk") {
      sfx.play("set");
      milk = true;
      z.take();
    }
  } else if (z.clicked(264, 0, 86, 125) && z.held().empty()) {
    z.give("fear_potion");
    z.remove();
    z.complete = true;
  }
}

}  // namespace

const tzoomin_script zoomin_q_hedgehog = {"q_hedgehog", run, reset, saved};
