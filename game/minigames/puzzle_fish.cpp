// The tangled fishing line in the bay ("q_fish"): a closed loop of line through 31 knots, laid at
// random on the first opening. The player drags knots until no two stretches of line cross;
// crossing stretches show red.
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/media/draw2d.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/helpers.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

constexpr int max = 30;  // the last knot
constexpr float w = 550, h = 400, edge = 10;

struct tpt {
  float x = 0, y = 0;  // relative to the puzzle area
};

tpt pt[max + 1];  // saved as "x<i>", "y<i>"
int sel = -1;     // the knot being dragged

const std::vector<tbinding> saved = [] {
  static char names[2 * (max + 1)][4];
  std::vector<tbinding> b;
  for (int i = 0; i <= max; i++) {
    std::snprintf(names[2 * i], 4, "x%d", i);
    std::snprintf(names[2 * i + 1], 4, "y%d", i);
    b.emplace_back(names[2 * i], pt[i].x, edge, edge, w - edge);
    b.emplace_back(names[2 * i + 1], pt[i].y, edge, edge, h - edge);
  }
  return b;
}();

void reset() { sel = -1; }

// The stretch from knot i to the next, starting 2 pixels along it so that neighbours, which share
// a knot, never count as crossing.
zglTLine stretch(int i) {
  const tpt& a = pt[i];
  const tpt& b = pt[i == max ? 0 : i + 1];
  const float d = dist(a.x, a.y, b.x, b.y);
  const float t = d > 0 ? 2 / d : 0;
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, b.x, b.y};
}

void run(tpuzzle_ctx& p) {
  if (p.started) {
    sel = -1;
    if (p.first)
      for (tpt& k : pt) {
        k.x = (float)(20 + random((int)w - 40));
        k.y = (float)(20 + random((int)h - 40));
      }
  }
  const float mx = (float)mouse_x() - p.x, my = (float)mouse_y() - p.y;
  if (sel >= 0) {
    pt[sel].x = std::fmin(std::fmax(mx, edge), w - edge);
    pt[sel].y = std::fmin(std::fmax(my, edge), h - edge);
  }
  if (p.t_post == 0 && sel < 0)
    for (int i = max; i >= 0; i--)
      if (p.near(pt[i].x, pt[i].y, 20)) {
        if (p.held().empty() && mouse_click(M_BLEFT)) {
          sfx.play("set");
          sel = i;
        }
        break;
      }
  if (mouse_up(M_BLEFT)) sel = -1;

  bool fin = sel < 0 && !mouse_down(M_BLEFT);
  for (int i = 0; i <= max; i++) {
    const zglTLine a = stretch(i);
    uint32_t colour = 0xFFFFFF;
    for (int j = 0; j <= max; j++) {
      if (j == i) continue;
      const zglTLine b = stretch(j);
      if (col2d_line(a, b, nullptr)) {
        colour = 0xFF0000;
        fin = false;
        break;
      }
    }
    // A dash every 15 pixels from knot i, the last on the next knot or just short of it.
    const tpt& from = pt[i];
    const tpt& to = pt[i == max ? 0 : i + 1];
    const float len = dist(from.x, from.y, to.x, to.y);
    if (len <= 15) continue;
    const float angle = std::atan2(to.y - from.y, to.x - from.x) * 180 / (float)M_PI;
    for (float s = 15;; s += 15) {
      const float t = s / len;
      bat.drawex("p_ln", p.x + from.x + (to.x - from.x) * t, p.y + from.y + (to.y - from.y) * t, angle, 1, 1, 255, colour);
      if (len - (s - 15) < 30) break;
    }
  }
  for (const tpt& k : pt) bat.drawex("p_mv", p.x + k.x, p.y + k.y, 0, 1, 1);
  if (fin) p.celebrate();
}

void effects() {
  if (lev.puz_num >= 0 && lev.puz_num < lev.count) lev.items[lev.puz_num].state = state_inactive;
  lev.add_item("q_goldfish", 78, 241, state_item);
  lev.del_item(lev.is_item("q_rod1"));
  sfx.play("water");
}

}  // namespace

const tpuzzle_script puzzle_q_fish = {"q_fish", run, reset, saved, effects};
