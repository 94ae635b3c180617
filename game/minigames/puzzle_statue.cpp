// The idol in the jungle ("q_statue"), seen from above: four faces round a stone disc that turns a
// quarter at a time. First the red eye, the green eye and the stone heart go in; then the face at
// the top changes its eyes and its mouth (three shapes each) until all four wear the right look.
#include <cmath>

#include "engine/core/input.h"
#include "engine/core/random.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/helpers.h"
#include "game/framework/particles.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

struct thead {
  int eyes = 0, mouth = 0;  // 0..2 each: eyes shut, half open, wide; mouth sad, calm, smiling
};

// Sun calm, Moon sad, Star smiling, Wave sad, all wide-eyed: what the diary page says.
constexpr thead p_res[4] = {{2, 1}, {2, 0}, {2, 2}, {2, 0}};
constexpr float cx = 275, cy = 200;  // the disc's centre in the puzzle area

thead p_head[4];                    // saved
bool isreye, isgeye, isheart;       // saved: the pieces set in
int p_rot;                          // the face at the top
float r_rot;                        // the disc's drawn turn, degrees
int lt;                             // the glow's brightening, 0 when idle
tparticlesystem ps_f1;              // the torches

const tbinding saved[] = {{"isreye", isreye},
                          {"isgeye", isgeye},
                          {"isheart", isheart},
                          {"eyes0", p_head[0].eyes, 0, 0, 2},
                          {"eyes1", p_head[1].eyes, 0, 0, 2},
                          {"eyes2", p_head[2].eyes, 0, 0, 2},
                          {"eyes3", p_head[3].eyes, 0, 0, 2},
                          {"mouth0", p_head[0].mouth, 0, 0, 2},
                          {"mouth1", p_head[1].mouth, 0, 0, 2},
                          {"mouth2", p_head[2].mouth, 0, 0, 2},
                          {"mouth3", p_head[3].mouth, 0, 0, 2}};

void reset() {
  p_rot = 0;
  r_rot = 0;
  lt = 0;
  ps_f1.count = 0;
}

void draw_centred(const tpuzzle_ctx& p, const std::string& name, float x, float y, float angle, uint8_t a = 255,
                  uint32_t c = 0xFFFFFF, uint8_t blend = 0) {
  bat.drawex(name, p.x + x, p.y + y, angle, 1, 1, a, c, blend);
}

void run(tpuzzle_ctx& p) {
  if (p.started) reset();
  const bool ready = isreye && isgeye && isheart;
  if (!ready) lev.skip_pos = 0;  // the idol must be whole before it can be skipped

  if (!ready) {
    if (p.near(cx, cy, 160) && mouse_click(M_BLEFT)) {
      const std::string held = p.held();
      if (held.empty()) {
        lev.mes("jungle_q_statue");
      } else if (held == "red_eye" || held == "green_eye" || held == "stone_heart") {
        sfx.play("set");
        lev.del_inv(lev.inv_sel());
        if (held == "red_eye") {
          isreye = true;
          lev.add_item_file("rock", "q_egg", 638, 202, state_hobject);
        } else if (held == "green_eye") {
          isgeye = true;
        } else {
          isheart = true;
          lev.add_item_file("cave", "q_rusty_key", 645, 383, state_hobject);
        }
      }
    }
  } else if (p.t_post == 0 && p.held().empty()) {
    if (p.near(cx, cy, 40) && mouse_click(M_BLEFT)) {
      p_rot = (p_rot + 1) % 4;
      sfx.play("stone");
    } else if (p.clicked(255, 75, 40, 30)) {
      p_head[p_rot].mouth = (p_head[p_rot].mouth + 1) % 3;
      sfx.play("set");
    } else if (p.clicked(245, 35, 60, 30)) {
      p_head[p_rot].eyes = (p_head[p_rot].eyes + 1) % 3;
      sfx.play("set");
    }
  }
  upto(r_rot, 90.0f * p_rot, 0.05f);

  draw_centred(p, "p_cir", cx, cy, r_rot);
  draw_centred(p, isheart ? "p_heart" : "p_noheart", cx, cy, r_rot);
  for (int i = 0; i < 4; i++) {
    const float th = (r_rot - 90 - 90.0f * i) * (float)M_PI / 180;
    const float fx = cx + 130 * std::cos(th), fy = cy + 130 * std::sin(th);
    const float turn = r_rot - 90.0f * i;  // outwards: the top face stands upright
    draw_centred(p, "p_head", fx, fy, turn);
    draw_centred(p, "p_eyes" + std::to_string(p_head[i].eyes), fx, fy, turn);
    draw_centred(p, "p_mouth" + std::to_string(p_head[i].mouth), fx, fy, turn);
    if ((i == 0 && !isreye) || (i == 3 && !isgeye)) draw_centred(p, "p_noeye", fx, fy, turn);
  }
  draw_centred(p, "p_top", cx, cy, 0);
  draw_centred(p, "p_light", cx, cy, 0, 128, 0xFFFF00, 1);
  if (lt == 0 && random(50) == 0) lt = 1;
  if (lt >= 1 && lt < 10) draw_centred(p, "p_light", cx, cy, 0, 32, 0xFFFF00, 1);
  if (lt > 0 && ++lt > 10) lt = 0;
  for (float tx : {45.0f, 505.0f})
    ps_f1.add("p_fire2", p.x + tx, p.y + 365, (random(20) - 10) / 50.0f, -0.2f - random(10) / 20.0f, 1, 2, 0, 0.01f,
              true, 0xAAAA00, 1);
  ps_f1.proc();

  bool solved = ready;
  for (int i = 0; i < 4; i++) solved = solved && p_head[i].eyes == p_res[i].eyes && p_head[i].mouth == p_res[i].mouth;
  if (solved) p.celebrate();
}

void effects() {
  if (lev.puz_num < 0 || lev.puz_num >= lev.count) return;
  lev.add_inv("earth_amulet", lev.items[lev.puz_num].x, lev.items[lev.puz_num].y, state_new);
  lev.del_item(lev.puz_num);
}

}  // namespace

const tpuzzle_script puzzle_q_statue = {"q_statue", run, reset, saved, effects};
