// The lobby's wall cabinet: its knob is missing. With a knob on the spindle the door opens on a
// knife. The door swings shut again whenever the close-up is left.
#include <string>

#include "game/framework/audio.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

bool knob;          // a knob sits on the spindle
bool open = false;  // the door stands open (this opening only)

const tbinding saved[] = {{"knob", knob, false}};

void run(tzoomin_ctx& z) {
  if (z.started) open = false;
  if (open) {
    z.draw("z_cabdoor2", 248, 14);
  } else {
    z.draw("z_cabdoor", 12, 24);
    if (knob) z.draw("z_knob", 22, 109);
  }

  if (!knob) {
    if (!z.clicked(22, 109, 29, 30)) return;
    const std::string h = z.held();
    if (h.empty()) {
      lev.mes("lobby_q_knob");
    } else if (h == "knob") {
      sfx.play("set");
      knob = true;
      z.take();
      z.remove("q_cainet");  // the bare spindle in the scene has its knob now
    }
  } else if (!open) {
    if (z.clicked(19, 25, 224, 192) && z.held().empty()) {
      sfx.play("unlock");
      open = true;
    }
  } else if (z.clicked(152, 101, 70, 15) && z.held().empty()) {
    z.give("knife");
    z.remove();
    z.complete = true;
  }
}

}  // namespace

const tzoomin_script zoomin_q_cabinet = {"q_cabinet", run, [] { open = false; }, saved};
