// The portrait of the two brothers in the lobby: something bulges behind the canvas. A knife opens
// it on a piece of the house's plan.
#include <string>

#include "game/framework/audio.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

bool open, get;  // the canvas is cut; the piece is taken
const tbinding saved[] = {{"open", open, false}, {"get", get, false}};

void run(tzoomin_ctx& z) {
  if (!get) z.draw(open ? "z_piece" : "z_bulge", open ? 201 : 186, open ? 64 : 69);
  if (get || !z.clicked(93, 60, 266, 214)) return;
  const std::string h = z.held();
  if (!open) {
    if (h.empty()) {
      lev.mes("lobby_q_brothers");
    } else if (h == "knife") {
      lev.inv_unsel();
      sfx.play("cut");
      open = true;
      lev.del_inv2("knife");
    }
  } else if (h.empty()) {
    get = true;
    if (titem* it = z.item()) it->state = state_inactive;  // the cut portrait stays on the wall
    z.give("plan_piece");
    z.complete = true;
  }
}

}  // namespace

const tzoomin_script zoomin_q_brothers = {"q_brothers", run, nullptr, saved};
