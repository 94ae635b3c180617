// The gears puzzle "q_cool" (the waterfall's gearbox): a driving gear turns at the top left, a
// target gear sits at the bottom right, ten pins lie between them and ten loose gears on the shelf
// below, one of them missing until the cogwheel is fitted. Gears on pins that touch a turning
// neighbour turn with it; the puzzle is solved when the target turns. Coordinates are relative to
// the puzzle area's top-left corner.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/helpers.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

struct tgear {
  float x = 0, y = 0;  // centre
  int s = 1;           // size class 1..3
  float speed = 0;     // +1 or -1 when driven, decaying towards 0 when not
  float angle = 0;     // degrees
  bool st = false;     // sits on a pin
};

const int size[4] = {0, 60, 100, 154};  // diameter by size class
// The pins: 0 is the driver, 11 the target, 1..10 where the loose gears go (with the size that
// meshes there).
const tgear res[12] = {{58, 56, 2},   {146, 136, 3}, {112, 232, 1}, {138, 278, 1}, {241, 271, 3}, {283, 160, 2},
                       {349, 126, 1}, {424, 132, 2}, {486, 170, 1}, {447, 231, 2}, {408, 314, 2}, {501, 320, 2}};
const float snap = 16;    // a gear this close to a pin sits on it
const float mesh = 10;    // touching gears may overlap this much and still turn each other
const int missing = 8;    // the loose gear that is not there until the cogwheel is fitted
const float area_w = 550, area_h = 400;

// Module state: the gear list (0 driver, 1..10 loose in drawing order, 11 target), the one being
// dragged, where it was grabbed and where it came from, and whether the cogwheel is in.
tgear gears[12];
int sel = -1;
float selx = 0, sely = 0, oldx = 0, oldy = 0;
bool oldst = false;
bool gear = false;

int start_size(int i) { return i <= 2 ? 3 : i <= 6 ? 2 : 1; }
tgear start_gear(int i) {
  const int s = start_size(i);
  return tgear{80.0f + 40 * i, 380.0f - size[s] / 2, s};
}

// The saved variables: "gear", then x, y, size class and pin flag of each loose gear by list place.
std::string key_names[40];
std::vector<tbinding> make_saved() {
  std::vector<tbinding> b;
  b.emplace_back("gear", gear, false);
  for (int i = 1; i <= 10; i++) {
    const tgear g = start_gear(i);
    std::string* n = &key_names[(i - 1) * 4];
    n[0] = "gears_x" + std::to_string(i);
    n[1] = "gears_y" + std::to_string(i);
    n[2] = "gears_s" + std::to_string(i);
    n[3] = "gears_st" + std::to_string(i);
    b.emplace_back(n[0].c_str(), gears[i].x, g.x, 0.0f, area_w);
    b.emplace_back(n[1].c_str(), gears[i].y, g.y, 0.0f, area_h);
    b.emplace_back(n[2].c_str(), gears[i].s, g.s, 1, 3);
    b.emplace_back(n[3].c_str(), gears[i].st, false);
  }
  return b;
}
const std::vector<tbinding> saved = make_saved();

float radius(const tgear& g) { return size[g.s] / 2.0f; }

// What an edited profile may hold: not the ten gears of the box (back to the start), a gear
// "on a pin" where there is none or on a pin taken already (lifted off), a gear beyond the walls.
void sanitize() {
  int count[4] = {};
  for (int i = 1; i <= 10; i++) count[gears[i].s]++;
  if (count[1] != 4 || count[2] != 4 || count[3] != 2) {
    for (int i = 1; i <= 10; i++) gears[i] = start_gear(i);
    return;
  }
  bool taken[12] = {};
  for (int i = 1; i <= 10; i++) {
    tgear& g = gears[i];
    if (i == sel) continue;
    if (g.st) {
      int pin = -1;
      for (int k = 1; k <= 10; k++)
        if (g.x == res[k].x && g.y == res[k].y) pin = k;
      if (pin < 0 || taken[pin]) g.st = false;
      else taken[pin] = true;
    }
    if (!g.st) {
      g.x = std::clamp(g.x, radius(g), area_w - radius(g));
      g.y = std::clamp(g.y, radius(g), area_h - radius(g));
    }
  }
}

void start() {
  sel = -1;
  for (int i : {0, 11}) {
    gears[i] = res[i];
    gears[i].st = true;
  }
  gears[0].speed = 1;
  for (int i = 1; i <= 10; i++) {
    gears[i].speed = 0;
    gears[i].angle = 0;
  }
}

void turn_and_mesh() {
  gears[0].speed = 1;  // the driver always turns
  for (tgear& g : gears)
    if (g.st) g.angle += 120 * g.speed / size[g.s];
  // One pass in list order: a train carries the turn within a tick where its indices rise along
  // it, and over a few ticks where they do not.
  for (int i = 0; i < 12; i++)
    for (int j = 0; j < 12; j++) {
      if (i == j || i == sel || j == sel || !gears[i].st || !gears[j].st) continue;
      const float d = dist(gears[i].x, gears[i].y, gears[j].x, gears[j].y);
      const int r = (size[gears[i].s] + size[gears[j].s]) / 2;
      const long v = std::lround(gears[i].speed);
      if (r - d >= 0 && r - d < mesh && (v == 1 || v == -1)) gears[j].speed = -gears[i].speed;
    }
  for (int i = 1; i < 12; i++) upto(gears[i].speed, 0, 0.05f);
}

void draw_gear(const tpuzzle_ctx& p, const tgear& g) {
  const std::string n = "p_gear" + std::to_string(g.s);
  bat.drawex(n, p.x + g.x + 4, p.y + g.y + 4, g.angle, 1, 1, 128, 0x000000);
  bat.drawex(n, p.x + g.x, p.y + g.y, g.angle, 1, 1);
}

void draw(const tpuzzle_ctx& p) {
  for (const tgear& pin : res) {
    bat.drawex("p_cir", p.x + pin.x + 4, p.y + pin.y + 4, 0, 1, 1, 128, 0x000000);
    bat.drawex("p_cir", p.x + pin.x, p.y + pin.y, 0, 1, 1);
  }
  for (const tgear& g : gears)
    if (g.st) draw_gear(p, g);
  bat.draw("p_top", p.x, p.y);
  for (int i = 0; i < 12; i++)
    if (!gears[i].st && !(i == missing && !gear)) draw_gear(p, gears[i]);
}

// The cogwheel from the inventory completes the set; with an empty hand the gap is remarked on.
void supply(tpuzzle_ctx& p) {
  if (!p.clicked(20, 20, area_w - 40, area_h - 40)) return;
  mouse_clearstate();
  const std::string held = p.held();
  if (held.empty()) {
    lev.mes("waterfall_q_gear");
  } else if (held == "cogwheel") {
    sfx.play("set");
    lev.del_inv2("cogwheel");
    gear = true;
  }
}

void pick(const tpuzzle_ctx& p, float mx, float my) {
  if (sel >= 0 || ctrl_block) return;
  for (int i = 10; i >= 1; i--) {
    if (dist(mx, my, gears[i].x, gears[i].y) >= radius(gears[i])) continue;
    cstate = hand;
    if (p.held().empty() && mouse_click(M_BLEFT)) {
      // The picked gear goes to the end of the list, so it is drawn over every other.
      const tgear g = gears[i];
      for (int k = i; k < 10; k++) gears[k] = gears[k + 1];
      gears[10] = g;
      sel = 10;
      oldx = g.x;
      oldy = g.y;
      oldst = g.st;
      gears[10].st = false;
      selx = g.x - mx;
      sely = g.y - my;
    }
    return;
  }
}

// A free pin within reach of (x, y) (1..10), else -1; and whether another gear is in the way.
int pin_near(float x, float y) {
  int pin = -1;
  for (int k = 1; k <= 10; k++)
    if (dist(x, y, res[k].x, res[k].y) < snap) pin = k;
  return pin;
}
bool occupied(float x, float y) {
  for (int k = 1; k <= 9; k++)
    if (dist(x, y, gears[k].x, gears[k].y) < snap) return true;
  return false;
}

// Seats the dragged gear on its pin (to the front of the list) or leaves it loose.
void seat(bool on_pin) {
  tgear g = gears[sel];
  g.st = on_pin;
  if (on_pin) {
    for (int k = sel; k > 1; k--) gears[k] = gears[k - 1];
    gears[1] = g;
  } else {
    gears[sel] = g;
  }
}

void drag_and_drop(float mx, float my) {
  if (sel <= 0) return;
  tgear& g = gears[sel];
  const float r = radius(g);
  if (mouse_down(M_BLEFT)) {
    // Held far outside the window the gear stays against the wall.
    g.x = std::clamp(mx + selx, r, area_w - r);
    g.y = std::clamp(my + sely, r, area_h - r);
  }
  if (const int k = pin_near(g.x, g.y); k >= 0) {
    g.x = res[k].x;
    g.y = res[k].y;
  }
  if (mouse_down(M_BLEFT) && !mouse_up(M_BLEFT)) return;
  const bool pin = pin_near(g.x, g.y) >= 0;
  if (occupied(g.x, g.y)) {
    // Refused: back where it was picked up, as it was there.
    g.x = oldx;
    g.y = oldy;
    seat(oldst);
  } else {
    seat(pin);
  }
  sel = -1;
  mouse_clearstate();
}

void run(tpuzzle_ctx& p) {
  if (p.started) start();
  if (!sfx.isplaying("gears")) sfx.play("gears");
  sanitize();
  turn_and_mesh();
  draw(p);
  if (!gear) lev.skip_pos = 0;  // nothing to skip until the puzzle can be played
  const float mx = (float)mouse_x() - p.x, my = (float)mouse_y() - p.y;
  if (p.t_post == 0 && !gear) supply(p);
  if (p.t_post == 0 && gear) pick(p, mx, my);
  drag_and_drop(mx, my);
  // Once turning, the target keeps some speed long after its train is broken: the win stays.
  if (p.t_post > 0 || gears[11].speed != 0) p.celebrate();
}

void reset() {
  for (int i = 0; i < 12; i++) gears[i] = i >= 1 && i <= 10 ? start_gear(i) : res[i];
  sel = -1;
  selx = sely = oldx = oldy = 0;
  oldst = false;
  gear = false;
}

}  // namespace

const tpuzzle_script puzzle_q_cool = {"q_cool", run, reset, saved};
