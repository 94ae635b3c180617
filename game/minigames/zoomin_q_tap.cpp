// The old gas tap in the lobby: rusted shut until oiled; then it fills the lantern, and the empty
// cylinder last of all.
#include <string>

#include "game/framework/audio.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

int used;  // 0 rusted, 1 oiled, 2 the lantern filled
const tbinding saved[] = {{"used", used, 0, 0, 2}};

void run(tzoomin_ctx& z) {
  if (used == 0) z.draw("z_rusty", 53, 35);
  if (!z.clicked(50, 42, 94, 128)) return;
  const std::string h = z.held();
  if (h.empty()) {
    lev.mes(used == 0 ? "lobby_q_tap1" : "lobby_q_tap3");
  } else if (used == 0 && h == "oiler") {
    z.take();
    sfx.play("oil");
    lev.mes("lobby_q_tap2");
    used = 1;
  } else if (used == 1 && h == "lantern") {
    z.take();
    z.give("filled_lantern");
    sfx.play("gas");
    used = 2;
    z.shut = true;  // off to light the cellar; the tap stays for the cylinder
  } else if (used == 2 && h == "empty_cylinder") {
    z.take();
    z.give("gas_cylinder");
    sfx.play("gas");
    z.remove();
    z.complete = true;
  }
}

}  // namespace

const tzoomin_script zoomin_q_tap = {"q_tap", run, nullptr, saved};
