// The sea altar in the bay: a crescent hollow and a mirror recess. With the half moon and the mirror
// in place, the niche between them gives up the anti-magic scroll.
#include <string>

#include "game/framework/audio.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

bool moon, mirror;
const tbinding saved[] = {{"moon", moon, false}, {"mirror", mirror, false}};

// One hollow: a hint by hand, its own piece fits; the second piece in also moves the stone.
void hollow(tzoomin_ctx& z, float dx, float dy, float w, float h, bool& placed, bool other, const char* piece,
            const char* hint) {
  if (placed || !z.clicked(dx, dy, w, h)) return;
  const std::string held = z.held();
  if (held.empty()) {
    lev.mes(hint);
  } else if (held == piece) {
    z.take();
    sfx.play("set");
    if (other) sfx.play("stone");
    placed = true;
  }
}

void run(tzoomin_ctx& z) {
  if (moon) z.draw("z_moon", 14, 66);
  if (mirror) z.draw("z_mirror", 140, 152);
  if (moon && mirror) {
    z.draw("z_scroll", 173, 49);
    if (z.clicked(173, 49, 36, 74) && z.held().empty()) {
      z.give("anti-magic_scroll");
      z.remove();
      z.complete = true;
    }
    return;
  }
  hollow(z, 14, 66, 66, 92, moon, mirror, "half_moon", "bay_q_moon");
  hollow(z, 140, 152, 96, 48, mirror, moon, "mirror", "bay_q_mirror");
}

}  // namespace

const tzoomin_script zoomin_q_altar = {"q_altar", run, nullptr, saved};
