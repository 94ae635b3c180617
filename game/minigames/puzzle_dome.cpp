// The clock dial of the secret room ("q_dome"), in three stages. The twelve numbered tiles of the
// dial's ring stand out of order: the ring turns in twelfths, and the tile at its left or right
// point can be pulled out into the holder on that side and put back into the empty place standing
// there, which lets the player re-order them. When they read 1 to 12 like a clock the dial lights
// up; then the clock hands are set in, and two buttons move them until they show six and nine.
// The skip button puts the numbers in order only; the hands are left to the player.
#include <cmath>
#include <string>

#include "engine/core/input.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/helpers.h"
#include "game/framework/tickstate.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

struct tcir {
  float slide_to = 0, slide = 0;  // sideways offset of the tile: 0 on the ring, -90 / 90 in a holder
  int number = 1;
  int side = 0;  // 0 on the ring, -1 in the left holder, 1 in the right one
};

const int emax = 11;
const float rad = 95, ang = 30;
const float cx = 275, cy = 200;  // the dial's centre in the area
const int start_numbers[emax + 1] = {3, 11, 1, 8, 5, 10, 4, 7, 2, 6, 12, 9};

tcir cir[emax + 1];
int rotr;    // the ring's turn in twelfths
float rota;  // the drawn turn in degrees
int sh, sm;  // the hour and minute hands, 0..11
bool comp, chands;

const tbinding saved[] = {
    {"cir_n0", cir[0].number, 3, 1, 12},   {"cir_n1", cir[1].number, 11, 1, 12}, {"cir_n2", cir[2].number, 1, 1, 12},
    {"cir_n3", cir[3].number, 8, 1, 12},   {"cir_n4", cir[4].number, 5, 1, 12},  {"cir_n5", cir[5].number, 10, 1, 12},
    {"cir_n6", cir[6].number, 4, 1, 12},   {"cir_n7", cir[7].number, 7, 1, 12}, {"cir_n8", cir[8].number, 2, 1, 12},
    {"cir_n9", cir[9].number, 6, 1, 12},   {"cir_n10", cir[10].number, 12, 1, 12}, {"cir_n11", cir[11].number, 9, 1, 12},
    {"cir_l0", cir[0].side, 0, -1, 1},     {"cir_l1", cir[1].side, 0, -1, 1},    {"cir_l2", cir[2].side, 0, -1, 1},
    {"cir_l3", cir[3].side, 0, -1, 1},     {"cir_l4", cir[4].side, 0, -1, 1},    {"cir_l5", cir[5].side, 0, -1, 1},
    {"cir_l6", cir[6].side, 0, -1, 1},     {"cir_l7", cir[7].side, 0, -1, 1},    {"cir_l8", cir[8].side, 0, -1, 1},
    {"cir_l9", cir[9].side, 0, -1, 1},     {"cir_l10", cir[10].side, 0, -1, 1},  {"cir_l11", cir[11].side, 0, -1, 1},
    {"rotr", rotr, 0, -1200, 1200},        {"comp", comp},                       {"chands", chands},
    {"sh", sh, 0, 0, 11},                  {"sm", sm, 0, 0, 11}};

void reset() {
  for (int i = 0; i <= emax; i++) cir[i] = tcir{0, 0, start_numbers[i], 0};
  rotr = sh = sm = 0;
  rota = 0;
  comp = chands = false;
}

// An edited profile may repeat a number or crowd a holder; the tiles then start afresh.
void sane_tiles() {
  bool seen[13] = {};
  int left = 0, right = 0;
  bool ok = true;
  for (const tcir& c : cir) {
    ok = ok && !seen[c.number];
    seen[c.number] = true;
    left += c.side == -1;
    right += c.side == 1;
  }
  if (ok && left <= 1 && right <= 1) return;
  for (int i = 0; i <= emax; i++) {
    cir[i].number = start_numbers[i];
    cir[i].side = 0;
    cir[i].slide = cir[i].slide_to = 0;
  }
}

// The mouse is within r of (x, y) (the centre itself included), unless hits are blocked this tick.
bool near(float mx, float my, float x, float y, float r) { return !ctrl_block && dist(mx, my, x, y) < r; }

float deg(float a) { return a * (float)M_PI / 180; }
float ring_x(int i, float turn) { return rad * std::cos(deg(i * ang + turn)); }
float ring_y(int i, float turn) { return rad * std::sin(deg(i * ang + turn)); }

// Twelve at the top and one to eleven clockwise after it, every tile on the ring.
bool in_order() {
  int top = -1;
  for (int i = 0; i <= emax; i++)
    if (std::lround(ring_x(i, rotr * ang)) == 0 && ring_y(i, rotr * ang) < 0) top = i;
  if (top < 0) return false;
  for (int k = 1; k <= 12; k++) {
    const tcir& c = cir[(top + k) % 12];
    if (c.number != k || c.side != 0) return false;
  }
  return true;
}

// The place standing at the ring's left (-1) or right (1) point, judged to the whole pixel.
bool at_point(int i, int side) {
  return std::lround(ring_y(i, rota)) == 0 && (side < 0 ? ring_x(i, rota) < 0 : ring_x(i, rota) > 0);
}

void tile_click(int i) {
  sfx.play("set");
  tcir& c = cir[i];
  if (c.side == 0) {
    for (int side : {-1, 1}) {
      if (!at_point(i, side)) continue;
      bool taken = false;
      for (const tcir& o : cir) taken = taken || o.side == side;
      if (!taken) c.side = side;
    }
    return;
  }
  for (int j = 0; j <= emax; j++) {
    if (cir[j].side == 0 || !at_point(j, c.side)) continue;
    if (j == i) {
      c.side = 0;
    } else {
      std::swap(cir[i], cir[j]);  // the clicked tile into the empty place; the other keeps its holder
      cir[j].side = 0;
    }
    return;
  }
}

void draw_hand(const char* pic, int step, float x, float y) {
  for (int k = 0; k <= 3; k++) bat.drawex(pic, x + k, y + k, 30.0f * step, 1, 1, 32, 0);
  bat.drawex(pic, x, y, 30.0f * step, 1, 1);
}

void run(tpuzzle_ctx& p) {
  sane_tiles();
  if (p.started) {
    for (tcir& c : cir) c.slide = c.slide_to = 90.0f * c.side;  // a tile in a holder shows there at once
    rota = rotr * ang;
  }
  const float ccx = p.x + cx, ccy = p.y + cy;
  const float mx = (float)mouse_x(), my = (float)mouse_y();
  const bool bare = p.held().empty();

  if (lev.skip_custom) {
    for (int i = 0; i <= emax; i++) cir[i] = tcir{0, 0, i + 1, 0};
    rotr = -2;
    rota = -60;
  }
  if (comp) lev.skip_pos = 0;  // nothing to skip after the first stage
  if (in_order() && !comp) {
    comp = true;
    lev.mes("sroom_q_numbers");
  }

  if (!chands && near(mx, my, ccx, ccy, 120)) {
    cstate = hand;
    if (mouse_click(M_BLEFT)) {
      if (comp && bare) {
        lev.mes("sroom_q_chands2");
      } else if (p.held() == "clock_hands") {
        if (comp) {
          sfx.play("set");
          chands = true;
          lev.wrong = false;
          lev.del_inv(lev.inv_sel());
        } else {
          lev.mes("sroom_q_chands");
          lev.wrong = false;  // refused with its own remark
        }
      }
    }
  }
  if (!chands && near(mx, my, ccx, ccy, 60) && !near(mx, my, ccx, ccy, 10)) {
    cstate = hand;
    if (!comp && bare && mouse_click(M_BLEFT)) {
      rotr += mx < ccx ? -1 : 1;
      sfx.play("turn");
    }
  }
  uptoi(rota, rotr * ang, 2);

  bat.drawex(comp ? "p_center2" : "p_center", ccx, ccy, 0, 1, 1);
  for (int i = 0; i <= emax; i++) {
    tcir& c = cir[i];
    float px = ccx + ring_x(i, rota), py = ccy + ring_y(i, rota);
    if (c.side != 0) px = ccx + 95.0f * c.side, py = ccy;
    c.slide_to = 90.0f * c.side;
    uptoi(c.slide, c.slide_to, 4);
    bat.drawex(comp ? "p_cir2" : "p_cir", px + c.slide, py, 0, 1, 1);
    bat.textout("num", px + c.slide, py, std::to_string(c.number), TEXTF_CENTER | TEXTF_VCENTER, -1, 0.8f, 255, 0);
  }

  const bool solved = sh == 6 && sm == 9;
  if (chands) {
    draw_hand("p_h", sh, ccx, ccy);
    draw_hand("p_m", sm, ccx, ccy);
    if (p.t_post == 0 && !solved && bare) {  // set hands stay put
      if (p.clicked(405, 260, 36, 36)) {
        sfx.play("button");
        sm = (sm + 1) % 12;
      }
      if (p.clicked(375, 300, 36, 36)) {
        sfx.play("button");
        sh = (sh + 1) % 12;
      }
    }
  }

  if (!comp && bare && !ctrl_block)
    for (int i = 0; i <= emax; i++) {
      const tcir& c = cir[i];
      const float hx = c.side == 0 ? ccx + ring_x(i, rota) : ccx + 185.0f * c.side;
      const float hy = c.side == 0 ? ccy + ring_y(i, rota) : ccy;
      if (!near(mx, my, hx, hy, 25)) continue;
      cstate = hand;
      if (mouse_click(M_BLEFT)) {
        tile_click(i);
        break;
      }
    }

  if (sh == 6 && sm == 9) p.celebrate();
}

void effects() {
  sfx.play("unlock");
  lev.del_item(lev.puz_num);
  lev.add_item("q_dome2", 99, 372, state_inactive);
  lev.add_item("q_balloon", 99, 372, state_item);
}

}  // namespace

const tpuzzle_script puzzle_q_dome = {"q_dome", run, reset, saved, effects};
