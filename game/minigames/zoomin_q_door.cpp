// The front door of the manor: its old lock takes the key once the house has shown who it belongs
// to (the diary); then the lock slides off and fades, and the door opens into the lobby.
#include <string>

#include "engine/core/input.h"
#include "game/framework/audio.h"
#include "game/framework/player.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

int ly;  // how far the lock has slid: 0 locked, growing to 255 once the key turned
const tbinding saved[] = {{"ly", ly, 0, 0, 255}};

void run(tzoomin_ctx& z) {
  if (ly > 0) ly += 2;
  if (ly > 255) {
    ly = 255;
    mouse_clearstate();
    if (titem* it = z.item()) {
      it->name = "q_lobby";
      it->state = state_area;
    }
    lev.add_item("q_door2", 526, 373, state_inactive);
    z.complete = true;
  }
  z.draw("z_lock2", 288, 115);
  z.draw("z_lock", 288 + ly / 10.0f, 115 + 0.8f * ly, (uint8_t)(255 - ly));

  if (ly != 0 || !z.clicked(280, 110, 70, 70)) return;
  const std::string h = z.held();
  if (!diary_enabled) {
    if (h.empty()) {
      lev.mes("house_q_door2");
    } else if (h == "door_key") {
      // Too early to let oneself in: the key goes back.
      lev.mes("house_q_door3");
      lev.inv_unsel();
      lev.wrong = false;
    }
  } else if (h.empty()) {
    lev.mes("house_q_door");
  } else if (h == "door_key") {
    lev.inv_unsel();
    sfx.play("door");
    lev.del_inv2("door_key");
    ly = 1;
  }
}

}  // namespace

const tzoomin_script zoomin_q_door = {"q_door", run, nullptr, saved};
