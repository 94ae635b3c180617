// The torn plan in the attic ("q_plan"): a plan of the house torn into fifteen pieces. The corner
// is missing until the player brings it; then the other fourteen, scattered and turned, can be
// turned with the right button and dragged with the left. A piece dropped unturned close to its
// own place snaps there and stays. The keys are kept by position in the drawing order, not by
// piece: the piece being dragged always comes first.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/input.h"
#include "engine/core/random.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/helpers.h"
#include "game/framework/resources.h"
#include "game/framework/tickstate.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

struct tpiece {
  float x = 0, y = 0;  // centre, from the area's top-left
  int n = 0;           // which piece: picture "p_p<n>"
  bool l = false;      // fixed in its place
  int r = 0;           // quarter turns clockwise
};

const int max = 14;
const int corner = 14;
const float places[max + 1][2] = {{438, 288}, {325, 304}, {360, 267}, {215, 316}, {105, 317},
                                  {244, 245}, {124, 241}, {449, 187}, {367, 174}, {252, 158},
                                  {117, 165}, {436, 93},  {339, 92},  {209, 87},  {122, 81}};

tpiece pie[max + 1];
bool ugol;  // the corner is in
int sel = -1;
float sx, sy;

#define PIECE(i)                                                                              \
  {"pie_x" #i, pie[i].x, 0, 0, 550}, {"pie_y" #i, pie[i].y, 0, 0, 400}, {"pie_n" #i, pie[i].n, i, 0, max}, \
      {"pie_l" #i, pie[i].l}, {"pie_r" #i, pie[i].r, 0, 0, 3}
const tbinding saved[] = {{"ugol", ugol}, PIECE(0),  PIECE(1),  PIECE(2),  PIECE(3),  PIECE(4),  PIECE(5), PIECE(6),
                          PIECE(7),       PIECE(8),  PIECE(9),  PIECE(10), PIECE(11), PIECE(12), PIECE(13), PIECE(14)};
#undef PIECE

void reset() {
  for (int i = 0; i <= max; i++) pie[i] = tpiece{places[i][0], places[i][1], i, false, 0};
  ugol = false;
  sel = -1;
  sx = sy = 0;
}

std::string pic(int n) { return "p_p" + std::to_string(n); }

void size_of(const tpiece& p, float& w, float& h) {
  const zglTTexture* t = images.get(pic(p.n));
  w = t ? t->width : 0;
  h = t ? t->height : 0;
  if (p.r % 2) std::swap(w, h);
}

// A piece stays 5 pixels inside the area.
void border(tpiece& p) {
  float w, h;
  size_of(p, w, h);
  p.x = std::max(p.x, w / 2 + 5);
  p.y = std::max(p.y, h / 2 + 5);
  p.x = std::min(p.x, 550 - w / 2 - 5);
  p.y = std::min(p.y, 400 - h / 2 - 5);
}

void scatter() {
  for (int i = 0; i <= max; i++) {
    tpiece& p = pie[i];
    p = tpiece{(float)random(450) + 100, (float)random(300) + 100, i, false, random(4)};
    border(p);
  }
  pie[corner] = tpiece{places[corner][0], places[corner][1], corner, true, 0};
}

// An edited profile may lose a piece or fix one anywhere: a plan that cannot be finished is torn
// and scattered afresh; a fixed piece lies in its place.
void sane_pieces() {
  bool seen[max + 1] = {};
  if (pie[max].n != corner) {
    scatter();
    return;
  }
  for (const tpiece& p : pie) {
    if (seen[p.n]) {
      scatter();
      return;
    }
    seen[p.n] = true;
  }
  for (tpiece& p : pie) {
    if (p.n == corner) p.l = true;
    if (p.l) p.x = places[p.n][0], p.y = places[p.n][1], p.r = 0;
  }
}

// Whether the mouse (relative to the piece's centre) is on an opaque pixel of the turned piece.
bool over_piece(const tpiece& p, float mx, float my) {
  float tw, th;
  size_of(p, tw, th);
  if (!inrectxy(mx, my, -tw / 2, -th / 2, tw, th)) return false;
  float w = tw, h = th;
  if (p.r % 2) std::swap(w, h);
  float px = w / 2 + mx, py = h / 2 + my;
  if (p.r == 1) px = w / 2 + my, py = h / 2 - mx;
  if (p.r == 2) px = w / 2 - mx, py = h / 2 - my;
  if (p.r == 3) px = w / 2 - my, py = h / 2 + mx;
  return getalpha(pic(p.n), px, py) > 0;
}

void draw_piece(const tpuzzle_ctx& c, const tpiece& p, float dx, float dy, uint8_t a = 255, uint32_t col = 0xFFFFFF) {
  bat.drawex(pic(p.n), c.x + p.x + dx, c.y + p.y + dy, 90.0f * p.r, 1, 1, a, col);
}

void run(tpuzzle_ctx& p) {
  if (p.started) {
    sel = -1;
    if (p.first) {
      lev.mes("attic_q_plan");
      scatter();
    }
  }
  sane_pieces();
  if (!ugol) lev.skip_pos = 0;
  const float mx = (float)mouse_x(), my = (float)mouse_y();

  bool solved = true;
  for (const tpiece& q : pie) solved = solved && q.l;

  if (!ugol && p.over(0, 0, 550, 400, action) && mouse_click(M_BLEFT)) {
    if (p.held().empty()) {
      lev.mes("attic_q_plan");
    } else if (p.held() == "plan_piece") {
      ugol = true;
      sfx.play("set");
      lev.wrong = false;
      lev.del_inv(lev.inv_sel());
      mouse_clearstate();
    }
  }

  // Fixed pieces first, then the loose ones; the lower the index the later, so index 0 is on top.
  const int first = ugol ? max : max - 1;
  for (int i = first; i >= 0; i--) {
    if (!pie[i].l || i == sel) continue;
    draw_piece(p, pie[i], 1, 1, 128, 0);
    draw_piece(p, pie[i], 1, 1);
  }
  for (int i = first; i >= 0; i--) {
    if (!pie[i].l || i == sel) {
      if (i == sel) {
        for (int k = 0; k <= 5; k++) draw_piece(p, pie[i], (float)k, 2.0f * k, 32, 0);
        draw_piece(p, pie[i], -5, -5);
      } else {
        draw_piece(p, pie[i], 1, 1, 128, 0);
        draw_piece(p, pie[i], -1, -1);
      }
    }
    if (i == max) p.draw("p_tape", 18, 15);
  }

  if (sel < 0 && ugol && !ctrl_block && p.held().empty())
    for (int i = 0; i < max; i++) {
      tpiece& q = pie[i];
      if (q.l || !over_piece(q, mx - (p.x + q.x), my - (p.y + q.y))) continue;
      cstate = hand;
      if (mouse_click(M_BRIGHT)) {
        q.r = (q.r + 1) % 4;
        border(q);
        sfx.play("turn");
        mouse_clearstate();
        break;
      }
      if (mouse_click(M_BLEFT)) {
        sfx.play("select");
        sel = 0;
        sx = q.x - mx;
        sy = q.y - my;
        std::rotate(pie, pie + i, pie + i + 1);  // to the front
        break;
      }
    }

  if (sel >= 0) {
    tpiece& q = pie[sel];
    if (mouse_down(M_BLEFT)) {
      q.x = mx + sx;
      q.y = my + sy;
      border(q);
    }
    if (mouse_up(M_BLEFT) || !mouse_down(M_BLEFT)) {
      sfx.play("drop");
      const float* place = places[q.n];
      if (q.r == 0 && q.n != corner && inrectxy(q.x, q.y, place[0] - 10, place[1] - 10, 20, 20)) {
        sfx.play("set");
        q.l = true;
        q.x = place[0];
        q.y = place[1];
      }
      sel = -1;
    }
  }

  if (solved) p.celebrate();
}

void effects() {
  titem& it = lev.items[lev.puz_num];
  const float x = it.x, y = it.y;
  it.state = state_inactive;
  sfx.play("whoosh");
  lev.add_item("q_hplan", x, y, state_ghost_catch);
  lev.add_item("q_mallet", 303, 335, state_hobject);
  lev.del_item_file("cellar", "q_crack");
  lev.add_item_file("cellar", "q_wall1", 447, 216, state_static);
}

}  // namespace

const tpuzzle_script puzzle_q_plan = {"q_plan", run, reset, saved, effects};
