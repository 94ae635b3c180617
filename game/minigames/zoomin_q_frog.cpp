// The milk churn in the cellar: a fat frog squats on its rim. Poke it off with a branch, then fill
// a bowl with the milk.
#include <string>

#include "game/framework/audio.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

bool unfrog;  // the frog has hopped off
const tbinding saved[] = {{"unfrog", unfrog, false}};

void run(tzoomin_ctx& z) {
  if (unfrog) z.draw("z_nofrog", 149, 180);
  if (!z.clicked(150, 182, 55, 65)) return;
  const std::string h = z.held();
  if (!unfrog) {
    if (h.empty()) {
      lev.mes("cellar_q_frog");
    } else if (h == "branch") {
      sfx.play("select");
      unfrog = true;
      z.take();
    }
  } else if (h.empty()) {
    lev.mes("cellar_q_frog1");
  } else if (h == "bowl") {
    sfx.play("pour");
    z.take();
    z.give("bowl_with_milk");
    z.remove();
    z.complete = true;
  }
}

}  // namespace

const tzoomin_script zoomin_q_frog = {"q_frog", run, nullptr, saved};
