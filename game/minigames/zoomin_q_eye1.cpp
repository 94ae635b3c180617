// The grate over the stone eye in the secret room: four screws to turn out with the screwdriver,
// then the eye is free to take.
#include <string>

#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

int s[4];   // each screw's angle: 0 in, turning out up to 360 (gone)
bool open;  // all four out, the grate off
const tbinding saved[] = {{"s1", s[0], 0, 0, 360}, {"s2", s[1], 0, 0, 360}, {"s3", s[2], 0, 0, 360},
                          {"s4", s[3], 0, 0, 360}, {"open", open, false}};

constexpr float screw_x[4] = {119, 284, 119, 284}, screw_y[4] = {119, 119, 217, 217};

void run(tzoomin_ctx& z) {
  bool out = true;
  for (int k = 0; k < 4; k++) {
    if (s[k] > 0 && s[k] < 360) s[k] = s[k] + 4 > 360 ? 360 : s[k] + 4;
    out = out && s[k] >= 360;
  }
  if (!out) z.draw("z_grate", 97, 97);
  for (int k = 0; k < 4; k++)
    if (s[k] < 360) bat.drawex("z_screw", z.x + screw_x[k], z.y + screw_y[k], (float)-s[k], 1, 1);
  if (out && !open) {
    open = true;
    sfx.play("unlock");
    lev.del_inv2("screwdriver");
  }

  const std::string h = z.held();
  for (int k = 0; k < 4; k++)
    if (s[k] == 0 && z.clicked(screw_x[k] - 10, screw_y[k] - 10, 20, 20)) {
      if (h.empty()) {
        lev.mes("sroom_q_eye1");
      } else if (h == "screwdriver") {
        sfx.play("screw");
        s[k] = 4;
        lev.wrong = false;
      }
      break;
    }
  if (out && h.empty() && z.clicked(258, 196, 40, 40)) {
    z.give("eye1");
    z.remove();
    z.complete = true;
  }
}

}  // namespace

const tzoomin_script zoomin_q_eye1 = {"q_eye1", run, nullptr, saved};
