// The stone rings of the backyard ("q_circles"): a round flowerbed of four stone rings seen at a
// slant, under fallen leaves. The leaves are swept away with the broom; then each click on a ring
// turns one, two or three rings by 45 degrees in a fixed coupling; when all four stand alike the
// outer ring sinks and the horseshoe below shows in the middle, and clicking it ends the puzzle.
#include <cmath>
#include <string>

#include "engine/core/input.h"
#include "engine/core/random.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/helpers.h"
#include "game/framework/resources.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

enum { leaf_normal, leaf_fly, leaf_inactive };
struct tleaf {
  float x = 0, y = 0, dx = 0, dy = 0;  // centre (drawn at screen x + 230, y + 130), flight speed
  int state = leaf_inactive;            // normal, fly, inactive
  int alpha = 0;
  std::string pic;
};

const int maxl = 50;                   // the last leaf's index
const int start_r[4] = {135, 45, 0, -90};
const float squash = 340.0f / 512;     // the camera's vertical scale: the bed seen at a slant
const float cy_world = 300 - 60 / squash;  // world y of the rings' centre: screen (400, 240)

tleaf leaves[maxl + 1];
bool noleaves;
int r1, r2, r3, r4;  // the rings' angles, multiples of 45 (r1 the inner ring)
float r1a, r2a, r3a, r4a;
int rot;             // the finale's progress, 0..90
int ox, oy;
zglTCamera2D cam;

const tbinding saved[] = {{"noleaves", noleaves},
                          {"rot", rot, 0, 0, 90},
                          {"r1", r1, start_r[0], -36000, 36000},
                          {"r2", r2, start_r[1], -36000, 36000},
                          {"r3", r3, start_r[2], -36000, 36000},
                          {"r4", r4, start_r[3], -36000, 36000}};

void reset() {
  for (tleaf& l : leaves) l = tleaf();
  noleaves = false;
  r1 = start_r[0], r2 = start_r[1], r3 = start_r[2], r4 = start_r[3];
  r1a = r2a = r3a = r4a = 0;
  rot = ox = oy = 0;
}

// An edited profile may hold angles no sequence of turns can bring together: the coupling keeps
// r1 + r2 (in eighths) even, so only then is the bed solvable. Anything else starts afresh.
void sane_angles() {
  int* r[4] = {&r1, &r2, &r3, &r4};
  for (int* v : r) *v = (int)std::lround(*v / 45.0) * 45;
  if (((r1 + r2) / 45) % 2 != 0)
    for (int i = 0; i < 4; i++) *r[i] = start_r[i];
}

float pic_w(const std::string& p) {
  const zglTTexture* t = images.get(p);
  return t ? t->width : 0;
}
float pic_h(const std::string& p) {
  const zglTTexture* t = images.get(p);
  return t ? t->height : 0;
}

void scatter() {
  for (int i = 0; i <= maxl; i++) {
    tleaf& l = leaves[i];
    l = tleaf();
    l.x = (float)random(340);
    l.y = (float)random(220);
    l.state = leaf_normal;
    l.alpha = 255;
    l.pic = "p_l" + std::to_string(i % 10 + 1);
  }
}

int norm360(float a) {
  const int v = (int)std::lround(a) % 360;
  return v < 0 ? v + 360 : v;
}

void draw_rings() {
  cam.zoom = {1, squash};
  bat.camset(&cam);
  bat.drawex("p_stone", 395, cy_world + 30, r1a, 1, 1, 128, 0);
  bat.drawex("p_stone", 400, cy_world + 20, r1a, 1, 1);
  bat.drawex("p_cir1", 395, cy_world + 20, r1a, 1, 1, 128, 0);
  bat.drawex("p_cir3", 400, cy_world + 10, r3a, 1, 1, 128, 0);
  bat.drawex("p_cir4", 400, cy_world + 1.5f * rot, r4a, 1, 1);
  bat.drawex("p_cir3", 400, cy_world, r3a, 1, 1);
  bat.drawex("p_cir2", 400, cy_world, r2a, 1, 1);
  bat.drawex("p_cir1", 400, cy_world, r1a, 1, 1);
  bat.camset(nullptr);
}

void sweep() {
  const bool broom = lev.inv_sel() >= 0 && lev.inv[lev.inv_sel()].name == "broom";
  const int mx = mouse_x(), my = mouse_y();
  if (broom) {
    if (mouse_click(M_BLEFT)) lev.wrong = false;  // the broom is welcome here
    const bool moved = std::abs(mx - ox) > 5 || std::abs(my - oy) > 5;
    for (int i = 0; moved && i <= maxl; i++) {
      tleaf& l = leaves[i];
      if (l.state != leaf_normal) continue;
      const float w = pic_w(l.pic), h = pic_h(l.pic);
      if (!inrectxy(mx, my, l.x + 230 - w / 4, l.y + 130 - h / 4, w / 2, h / 2)) continue;
      sfx.play("whoosh");
      l.state = leaf_fly;
      l.dx = 8 * std::cos(random(360) * (float)M_PI / 180);
      l.dy = 5 * std::sin(random(360) * (float)M_PI / 180);
      break;  // one leaf a tick
    }
  }
  ox = mx;
  oy = my;
}

void run(tpuzzle_ctx& p) {
  if (p.started) {
    if (p.first) {
      lev.mes("backyard_q_circles");
      lev.tasknew("task_flowerbed");
      lev.taskdone("task_house");
    }
    sane_angles();
    r1a = (float)r1, r2a = (float)r2, r3a = (float)r3, r4a = (float)r4;  // no turning on reopening
    if (!noleaves) scatter();
    ox = mouse_x();
    oy = mouse_y();
  }
  sane_angles();

  bat.drawex("p_hs", 400, 150.0f + rot, 0, 1, 1);
  draw_rings();
  for (int pass : {leaf_normal, leaf_fly})
    for (int i = maxl; i >= 0; i--)
      if (leaves[i].state == pass) bat.drawex(leaves[i].pic, leaves[i].x + 230, leaves[i].y + 130, 0, 1, 1, (uint8_t)leaves[i].alpha);

  if (!noleaves) sweep();
  bool any = false;
  for (tleaf& l : leaves) {
    if (l.state == leaf_fly) {
      l.x += l.dx / 5;
      l.y += l.dy / 5;
      l.alpha -= 4;
      if (l.alpha < 1) l.state = leaf_inactive, l.alpha = 0;
    }
    any = any || l.state == leaf_normal;
  }
  if (!any) noleaves = true;
  if (!noleaves) lev.skip_pos = 0;  // no skipping a bed still under leaves
  if (noleaves && p.inside) {
    // The broom has done its work and goes back to the shed.
    lev.wrong = false;
    if (lev.inv_sel() >= 0 && lev.inv[lev.inv_sel()].name == "broom") lev.inv_unsel();
    if (lev.is_inv_item("broom") >= 0) lev.del_inv2("broom");
  }

  const int a1 = norm360(r1a);
  const bool solved = a1 == norm360(r2a) && a1 == norm360(r3a) && a1 == norm360(r4a);
  if (!solved && noleaves) {
    if (mouse_click(M_BLEFT)) {
      const float mx = (float)mouse_x() - 400, my = ((float)mouse_y() - 240) / squash;
      const int d = mx < 0 ? -45 : 45;
      bool turned = true;
      if (inringxy(mx, my, 0, 0, 0, 66)) r4 += d, r3 -= d;
      else if (inringxy(mx, my, 0, 0, 66, 116)) r3 += d;
      else if (inringxy(mx, my, 0, 0, 116, 166)) r2 -= d, r1 += d;
      else if (inringxy(mx, my, 0, 0, 166, 226)) r1 -= d, r4 += d, r2 += d;
      else turned = false;
      if (turned) sfx.play("turn");
    }
    upto(r1a, (float)r1, 0.05f);
    upto(r2a, (float)r2, 0.05f);
    upto(r3a, (float)r3, 0.05f);
    upto(r4a, (float)r4, 0.05f);
  }

  if (random(20) == 0) {
    const float x = p.x + 40 + random(500), y = p.y + 40 + random(350);
    for (int i = 0; i < 10; i++)
      lev.ps_puz.add("p_point", x, y, (random(20) - 10) / 50.0f, (random(20) - 20) / 50.0f, 1, 2, 0, 0, true, 0x446677, 1);
  }

  if (solved) {
    if (rot == 0) sfx.play("stone");
    rot++;
    if (rot > 90) {
      rot = 90;
      // The celebration's sparks, but the puzzle waits for the horseshoe to be taken.
      const int t = p.t_post;
      p.celebrate();
      p.complete = false;
      p.t_post = t + 1;
      if (p.clicked(206, 135, 130, 84)) p.complete = true;
    }
  }
}

void effects() {
  titem& it = lev.items[lev.puz_num];
  it.name = "q_circles2";
  lev.add_inv("horseshoe", it.x, it.y, state_new);
  it.state = state_inactive;
  lev.taskdone("task_flowerbed");
  lev.tasknew("task_magnet");
}

}  // namespace

const tpuzzle_script puzzle_q_circles = {"q_circles", run, reset, saved, effects};
