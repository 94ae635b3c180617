// The backyard's control box: four push buttons and a gauge. With the generator running, all four
// pressed in for a second send the current to the magnet machine; each button also knocks another
// one out, so the order matters (3, 4, 2, 1 from all out). Nothing is saved: every opening starts
// with all buttons out.
#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "engine/media/draw2d.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/helpers.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

uint8_t l[4];   // the buttons: 255 pressed in, 0 out
float la[4];    // their slide, easing towards 45 px when in
float ar;       // the needle's angle, 7 degrees per button in
int fin;        // ticks with all four in

constexpr float button_x[4] = {94, 130, 194, 230};

void start() {
  for (int k = 0; k < 4; k++) {
    l[k] = 0;
    la[k] = 0;
  }
  ar = 0;
  fin = 0;
}

// Button k (0..3) was pressed: it flips, and knocks its neighbour out.
void press(int k) {
  l[k] = (uint8_t)~l[k];
  if (k == 1) l[0] = 0;
  if (k == 2) l[3] = 0;
  if (k == 3) l[1] = 0;
}

// Where the sparks and flashes start: above the magnet machine, else above the box.
void machine_pos(const tzoomin_ctx& z, float& x, float& y) {
  int m = lev.is_item("q_mech");
  if (m < 0) m = lev.is_item("q_mech1");
  const titem* it = m >= 0 ? &lev.items[m] : z.item();
  x = it ? it->x : 400;
  y = it ? it->y : 300;
}

void current_flows(tzoomin_ctx& z) {
  const int mech = lev.is_item("q_mech1");
  if (mech >= 0) {
    // The horseshoe in the coil becomes a magnet.
    lev.taskdone("task_magnet");
    lev.tasknew("task_doorkey");
    if (titem* it = z.item()) it->state = state_inactive;
    z.complete = true;
    sfx.play("mech");
    titem& m = lev.items[mech];
    m.name = "q_mech";
    m.state = state_inactive;
    lev.add_item("q_magnet", m.x, m.y, state_item);
    float x, y;
    machine_pos(z, x, y);
    for (int i = 0; i < 11; i++)
      lev.ps_post.add("p_electro", x + random(20) - 10, y - 20 + random(20) - 10, 0, 0, 0.1f, 1, random(20) / 5.0f,
                      0.01f, false, 0x447799, BLENDMODE_ADD);
  } else {
    // Nothing in the coil: the current sparks off into the night.
    sfx.play("electro");
    lev.mes("backyard_q_lever2");
    ui_show("wnd_zoomin", false);
    float x, y;
    machine_pos(z, x, y);
    for (int i = 0; i < 51; i++)
      lev.ps_post.add("p_flash", x + random(20) - 10, y - 20 + random(20) - 10, (random(20) - 10) / 20.0f,
                      (random(20) - 10) / 20.0f - 0.1f, random(10) / 10.0f + 0.1f, random(10) / 5.0f + 3,
                      (float)(random(20) - 10), 0.01f, false, 0x447799, BLENDMODE_ADD);
  }
}

void run(tzoomin_ctx& z) {
  if (z.started) start();
  int on = 0;
  for (int k = 0; k < 4; k++) on += l[k] != 0;
  upto(ar, on * 7.0f, 0.1f);
  for (int k = 0; k < 4; k++) upto(la[k], l[k] / 255.0f * 45, 0.1f);

  const float jitter = random((int)std::lround(ar)) / 10.0f;
  bat.drawex("z_arrow", z.x + 190, z.y + 231, ar + jitter - 5, 1, 0.95f, 64, 0);
  bat.drawex("z_arrow", z.x + 180, z.y + 235, ar + jitter, 1, 1);
  for (int k = 0; k < 4; k++) z.draw(l[k] ? "z_button2" : "z_button", button_x[k], 150 + la[k]);
  const bool power = lev.is_item("q_generator1") >= 0;
  if (power) z.draw("z_lamps", 0, 0);

  if (z.held().empty()) {
    if (!power) {
      if (z.clicked(0, 0, z.w, z.h, action)) lev.mes("backyard_q_lever");
    } else {
      for (int k = 0; k < 4; k++)
        if (z.clicked(button_x[k], 150 + 50 * l[k] / 255.0f, 36, 36)) {
          sfx.play("button");
          press(k);
          break;
        }
    }
  }

  if (l[0] && l[1] && l[2] && l[3] && ++fin > 100) current_flows(z);
}

}  // namespace

const tzoomin_script zoomin_q_lever = {"q_lever", run, start, {}};
