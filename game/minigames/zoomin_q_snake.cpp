// The snake's den at the camp: it strikes at a bare hand until it has an egg to curl round, then
// lets the green eye go.
#include <string>

#include "game/framework/audio.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

bool egg;            // the egg lies in the den
float hy;            // how far the strike has come (0: coiled)
bool rising = false;  // the strike is still going out

const tbinding saved[] = {{"egg", egg, false}};

void reset() {
  hy = 0;
  rising = false;
}

void run(tzoomin_ctx& z) {
  if (rising) {
    if (++hy > 20) rising = false;
  } else if (hy > 0) {
    hy = hy > 0.5f ? hy - 0.5f : 0;
  }
  z.draw("z_stone", 108, 0);
  if (hy > 0) z.draw("z_snake", 118 - hy, 27 + hy);
  else z.draw(egg ? "z_snake3" : "z_snake2", 118, 27);

  if (!z.clicked(70, 30, 160, 160)) return;
  const std::string h = z.held();
  if (!egg) {
    if (h.empty()) {
      sfx.play("snake");
      lev.mes("camp_q_snake");
      rising = true;
    } else if (h == "egg") {
      z.take();
      sfx.play("set");
      egg = true;
    }
  } else if (h.empty()) {
    z.give("green_eye");
    if (titem* it = z.item()) {
      it->name = "q_snake3";
      it->state = state_static;
    }
    z.complete = true;
  }
}

}  // namespace

const tzoomin_script zoomin_q_snake = {"q_snake", run, reset, saved};
