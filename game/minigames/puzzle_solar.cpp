// The solar chart behind the guest room's mirror ("q_solar"): eight sockets on a chart of the sun
// and its planets, eight numbered coins in a tray below. Each socket wants one coin; a viewer shows
// the planet of the socket just filled, sharp for the right coin and blurred for a wrong one. When
// every socket holds its coin a scroll shows in the tray, and taking it ends the puzzle.
#include <cmath>
#include <string>

#include "engine/core/input.h"
#include "engine/core/random.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/helpers.h"
#include "game/framework/tickstate.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

struct tcoin {
  float x = 0, y = 0;  // top-left of the 50x50 coin, on screen
  int n = 1;
};
struct tcoord {
  float x = 0, y = 0;  // top-left of the socket, from the area's top-left
  int n = 1;           // the coin it wants (and its planet, "p_p<n>")
  int placed = -1;     // the coin lying in it, -1 none
};

const int coin_numbers[8] = {7, 4, 1, 5, 2, 8, 6, 3};
const tcoord sockets[8] = {{17, 11, 8}, {83, 76, 3}, {149, 11, 2}, {10, 127, 6},
                           {149, 135, 1}, {85, 188, 7}, {153, 244, 5}, {12, 241, 4}};
const float area_x = 125, area_y = 60;  // the puzzle area on screen (the tray's keys are screen points)

tcoin coins[8];
tcoord coords[8];
int sel = -1, csel = -1;
float pos;

#define COIN(i)                                                                          \
  {"coin_x" #i, coins[i].x, area_x + 40 + 60 * i, area_x, area_x + 500},                \
      {"coin_y" #i, coins[i].y, area_y + 325, area_y, area_y + 350}, {"coords" #i, coords[i].placed, -1, -1, 8}
const tbinding saved[] = {COIN(0), COIN(1), COIN(2), COIN(3), COIN(4), COIN(5), COIN(6), COIN(7)};
#undef COIN

void reset() {
  for (int i = 0; i < 8; i++) {
    coins[i] = tcoin{area_x + 40 + 60.0f * i, area_y + 325, coin_numbers[i]};
    coords[i] = sockets[i];
  }
  sel = csel = -1;
  pos = 0;
}

void to_tray(int i, const tpuzzle_ctx& p) {
  coins[i].x = p.x + 40 + 60.0f * i + random(5);
  coins[i].y = p.y + 325 + random(10);
}

// The coin lies in the socket: its centre is inside the socket's catch square.
bool lies_in(const tcoin& c, const tcoord& s, const tpuzzle_ctx& p) {
  return inrectxy(c.x + 25, c.y + 25, p.x + s.x + 12, p.y + s.y + 12, 50, 50);
}

void draw_coin(const tcoin& c) {
  bat.draw("p_c" + std::to_string(c.n), c.x, c.y);
  bat.draw("p_cb", c.x - 5, c.y - 5);
}

void viewer(const tpuzzle_ctx& p) {
  if (sel < 0) return;
  const std::string planet = "p_p" + std::to_string(coords[sel].n);
  const float j = random(20) == 0 ? (float)(random(20) - 10) : 0;
  const float vx = p.x + 386, vy = p.y + 154;
  if (std::lround(pos) < 2) {
    bat.drawex(planet, vx, vy + j, 0, 1, 1, 200, 0xFFFFFF, 1);
    if (random(10) == 0) bat.drawex(planet, vx, vy + random(20) - 10, 0, 1, 1, 32, 0xFFFFFF, 1);
    return;
  }
  const int copies = 1 + (int)std::lround((pos - 1) * 8);
  for (int k = 0; k < copies; k++) {
    const float a = (45.0f + 45.0f * k) * (float)M_PI / 180;
    bat.drawex(planet, vx + pos * std::cos(a), vy + j + pos * std::sin(a), 0, 1, 1, 6, 0xFFFFFF, 1);
  }
}

void run(tpuzzle_ctx& p) {
  if (p.started) {
    sel = csel = -1;
    for (int i = 0; i < 8; i++) {
      coins[i].n = coin_numbers[i];
      coords[i].x = sockets[i].x, coords[i].y = sockets[i].y, coords[i].n = sockets[i].n;
    }
    if (p.first)
      for (int i = 0; i < 8; i++) to_tray(i, p);
    // What lies where decides what each socket holds (an edited profile may say otherwise).
    for (tcoord& s : coords) {
      s.placed = -1;
      for (const tcoin& c : coins)
        if (lies_in(c, s, p)) s.placed = c.n;
    }
  }

  for (int i = 0; i < 8; i++) {
    p.draw("p_cir", coords[i].x, coords[i].y);
    if (i == sel) bat.draw("p_cir2", p.x + coords[i].x, p.y + coords[i].y, 128, 0xFFFFFF, 1);
  }
  p.draw("p_sym", 31, 23);
  bat.draw("p_f" + std::to_string(random(3)), p.x + 280, p.y + 58, 32, 0xFFFFFF, 1);
  viewer(p);
  p.draw("p_gold", 232, 12);
  for (int i = 0; i < 8; i++)
    if (i != csel) draw_coin(coins[i]);
  if (csel >= 0) draw_coin(coins[csel]);

  bool solved = true;
  for (const tcoord& s : coords) solved = solved && s.placed == s.n;

  if (!solved) {
    const float mx = (float)mouse_x(), my = (float)mouse_y();
    const bool bare = p.held().empty();
    if (csel < 0 && !ctrl_block)
      for (int i = 0; i < 8; i++) {
        if (!inrectxy(mx, my, coins[i].x, coins[i].y, 50, 50)) continue;
        cstate = hand;
        if (bare && mouse_click(M_BLEFT)) {
          csel = i;
          for (tcoord& s : coords)
            if (lies_in(coins[i], s, p)) s.placed = -1;
          break;
        }
        if (mouse_click(M_BRIGHT)) {
          sfx.play("drop");
          to_tray(i, p);
          break;
        }
      }
    for (tcoord& s : coords) {
      bool any = false;
      for (const tcoin& c : coins) any = any || lies_in(c, s, p);
      if (!any) s.placed = -1;
    }
    if (csel >= 0 && mouse_down(M_BLEFT)) {
      coins[csel].x = mx - 25;
      coins[csel].y = my - 25;
    }
    if (csel >= 0) {
      sel = -1;
      for (int k = 0; k < 8 && csel >= 0; k++) {
        tcoord& s = coords[k];
        if (!lies_in(coins[csel], s, p)) continue;
        coins[csel].x = p.x + s.x + 11;  // shown seated in the socket
        coins[csel].y = p.y + s.y + 9;
        if (mouse_up(M_BLEFT)) {
          if (s.placed == -1) {
            s.placed = coins[csel].n;
            pos = s.placed == s.n ? 0 : 4;
            sel = k;
            sfx.play("set");
            csel = -1;
          } else {
            to_tray(csel, p);  // taken: back it goes
          }
        }
      }
    }
    if (csel >= 0 && (mouse_up(M_BLEFT) || !mouse_down(M_BLEFT))) {
      sfx.play("drop");
      to_tray(csel, p);
      csel = -1;
    }
    for (tcoin& c : coins) {
      c.x = std::fmin(std::fmax(c.x, p.x), p.x + 500);
      c.y = std::fmin(std::fmax(c.y, p.y), p.y + 350);
    }
  } else {
    p.draw("p_scr", 59, 325);
    if (p.t_post == 0) sfx.play("unlock");
    // The sparks of a solved puzzle, but it stays open until the scroll is taken.
    const int t = p.t_post;
    p.celebrate();
    p.complete = false;
    p.t_post = t + 1;
    if (p.clicked(56, 325, 446, 62)) p.complete = true;
  }
}

void effects() {
  titem& it = lev.items[lev.puz_num];
  lev.add_inv("cold_scroll", it.x, it.y, state_new);
  lev.items[lev.puz_num].state = state_inactive;
}

}  // namespace

const tpuzzle_script puzzle_q_solar = {"q_solar", run, reset, saved, effects};
