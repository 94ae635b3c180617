// The spell scroll: a parchment over the scene on which the player traces the scroll's rune with a
// pen. The trace is sampled onto the rune's 21 x 21 grid; covering the rune closely enough casts
// the spell, and after the sparks the scroll is spent and the scene changes. See minigames.h.
#include <cmath>
#include <string>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/helpers.h"
#include "game/framework/locfile.h"
#include "game/framework/resources.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"

// Module state: the pen's scratch counter, the rune's pulse and whether the press being held began
// on the trace area.
static float tt = 0;
static float halph = 0;
static bool cl = false;

namespace {

constexpr int grid = 21;                 // cells per side; the rune picture is sampled every 3 px
constexpr int max_points = 512;          // a longer trace is dropped
constexpr float sx = 175, sy = 75;       // the parchment's top-left
constexpr float ox = sx + 100, oy = sy + 130;  // the trace origin; the trace area is 180 x 180
constexpr float cell = 9;                // a cell of the grid on screen (the rune is shown 3x)
constexpr int cast_ticks = 500;          // sparks before the spell takes effect

void clear_trace() {
  lev.scr_count = 0;
  for (auto& col : lev.scr_sym)
    for (auto& c : col) c = 0;
}

// No pen point sits exactly here yet.
bool check(float x, float y) {
  for (int k = 0; k < lev.scr_count; k++)
    if (lev.scr_paint[k].x == x && lev.scr_paint[k].y == y) return false;
  return true;
}

// Marks the cell holding each pen point (strictly inside it) and its four neighbours.
void rasterise() {
  for (int k = 0; k < lev.scr_count; k++) {
    const float fx = (lev.scr_paint[k].x + cell / 2) / cell, fy = (lev.scr_paint[k].y + cell / 2) / cell;
    const int c = (int)std::floor(fx), r = (int)std::floor(fy);
    if (fx == c || fy == r || c < 0 || c >= grid || r < 0 || r >= grid) continue;  // on a border or outside
    const int around[5][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& d : around) {
      const int cc = c + d[0], rr = r + d[1];
      if (cc >= 0 && cc < grid && rr >= 0 && rr < grid) lev.scr_sym[cc][rr] = 1;
    }
  }
}

// 26 (or n) blue flashes around a point of the scene, in the level's post-effect list.
void flashes(int n, float x, float y, bool whole_screen = false) {
  for (int i = 0; i < n; i++) {
    const float px = whole_screen ? (float)random(800) : x + random(100) - 50;
    const float py = whole_screen ? (float)random(520) : y + random(100) - 50;
    lev.ps_post.add("p_flash", px, py, (random(10) - 5) / 20.0f, (random(10) - 5) / 20.0f, random(10) / 10.0f + 0.1f,
                    1.5f, random(10) / 10.0f + 1, 0.05f, false, rgb2(128, 160, 255), 1);
  }
}

// Another location's objects live in the player's copy of its file.
void plant(const char* location, const char* n, float x, float y, const char* state) {
  try {
    lev.add_item_file(location, n, x, y, state);
  } catch (const level_error& e) {
    log_add(std::string("Spell could not plant ") + n + " in " + location + ": " + e.what());
  }
}

void unplant(const char* location, const char* n) {
  try {
    lev.del_item_file(location, n);
  } catch (const level_error& e) {
    log_add(std::string("Spell could not remove ") + n + " from " + location + ": " + e.what());
  }
}

// The spells; t is the target (a valid index into lev.items).
void cold(int t) {
  lev.items[t].name = "q_crowbar";  // frozen solid: now it can be taken
  lev.items[t].state = state_item;
  flashes(26, lev.items[t].x, lev.items[t].y);
}

void melting(int t) {
  flashes(26, lev.items[t].x, lev.items[t].y);
  lev.mes("cave_q_melting");
  lev.del_item(t);
  unplant("rock", "q_famulet");
  plant("rock", "q_fire_amulet", 366, 293, state_zoomin);
  plant("camp", "q_cogwheel", 323, 316, state_hobject);
  // With the pipe already fitted, the oven warms now.
  if (lev.is_item("q_pipe2") >= 0)
    if (int o = lev.is_item("q_oven1"); o >= 0) {
      lev.items[o].name = "q_oven";
      lev.items[o].state = state_zoomin;
    }
}

void wind(int t) {
  plant("beach", "q_mining_pick", 516, 354, state_hobject);
  lev.add_item("q_wfall1", 346, 232, state_inactive);
  lev.add_item("q_wfall2", 346, 232, state_static);
  lev.add_item("q_crack0", 346, 232, state_inactive);
  flashes(26, lev.items[t].x, lev.items[t].y);
  lev.del_item(t);
}

void anti_magic(int t) {
  flashes(26, lev.items[t].x, lev.items[t].y);
  lev.del_item(t);
  lev.add_item("q_ruins", 597, 134, state_area);
  lev.taskdone("task_tunnel");
}

void light(int t) {
  flashes(251, 0, 0, true);
  lev.del_item(t);
}

struct tspell {
  const char* rune;
  void (*cast)(int target);
};
const tspell spells[] = {{"scr_cold_scroll", cold},
                         {"scr_melting_scroll", melting},
                         {"scr_wind_scroll", wind},
                         {"scr_anti-magic_scroll", anti_magic},
                         {"scr_light_scroll", light}};

void cast() {
  sfx.play("spell");
  const int t = lev.scr_obj;
  if (t < 0 || t >= lev.count) {
    log_add("Spell " + lev.scr_name + " has lost its target");
    return;
  }
  for (const tspell& s : spells)
    if (lev.scr_name == s.rune) {
      s.cast(t);
      return;
    }
}

// The ink of the trace: joined points as a line of dots 4 px apart, lone points as one dot.
void draw_ink() {
  for (int k = 0; k < lev.scr_count; k++) {
    const tp2& p = lev.scr_paint[k];
    const float d = k + 1 < lev.scr_count ? dist(p.x, p.y, lev.scr_paint[k + 1].x, lev.scr_paint[k + 1].y) : 0;
    if (p.link && k + 1 < lev.scr_count && d > 2) {
      const float a = std::atan2(lev.scr_paint[k + 1].y - p.y, lev.scr_paint[k + 1].x - p.x), u = d / 4;
      const int n = (int)std::lround(u);
      for (int j = 0; j <= n; j++)
        bat.drawex("inkp", ox + p.x + 4 * (j + 1) * std::cos(a), oy + p.y + 4 * (j + 1) * std::sin(a), j * 360 / u, 1, 1);
    } else {
      bat.drawex("inkp", ox + p.x, oy + p.y, p.ang, 1, 1);
    }
  }
}

// The pen: a press begun on the trace area draws; the right button erases; release ends a stroke.
void pen_input() {
  const float px = (float)mouse_x() - ox, py = (float)mouse_y() - oy;
  const bool on_area = !ctrl_block && px > 0 && px < 180 && py > 0 && py < 180;
  if (mouse_down(M_BRIGHT)) clear_trace();
  if (mouse_click(M_BLEFT) && on_area) cl = true;
  if (mouse_down(M_BLEFT) && on_area) {
    if (cl && check(px, py) && lev.scr_count <= max_points) {
      if (++tt > 10 + random(10)) {
        tt = 0;
        sfx.play("pen");  // an occasional scratch
      }
      lev.scr_paint[lev.scr_count++] = tp2{px, py, true, (float)random(360)};
    } else if (!cl && lev.scr_count > 0) {
      lev.scr_paint[lev.scr_count - 1].link = false;
    }
  }
  if (mouse_up(M_BLEFT)) {
    cl = false;
    if (lev.scr_count > 0) {
      lev.scr_paint[lev.scr_count - 1].link = false;  // the next stroke is not joined to this one
      tt = 30;                                        // and starts with a scratch
    }
  }
}

}  // namespace

void tlevel::scroll_init(const std::string& name, int obj) {
  mes("scroll_init");
  scr_skip = false;
  scr_obj = obj;
  inv_unsel();
  scr_post = 0;
  scr_orig = name;
  scr_name = "scr_" + name;
  ps_scr.count = 0;
  ui_show("wnd_scroll", true);
  clear_trace();
  scr_total = 0;
  for (int r = 0; r < grid; r++)
    for (int c = 0; c < grid; c++) {
      scr_org[c][r] = getalpha(scr_name, 3.0f * c, 3.0f * r) > 0;
      scr_total += scr_org[c][r];
    }
  cl = false;
  mouse_clearstate();
}

void inscroll() {
  if (lev.scr_post == 0 && !ctrl_block && !inrect(true, 200, 60, 400, 415)) {
    cstate = hand;
    if (mouse_click(M_BLEFT)) {
      ui_show("wnd_scroll", false);
      sfx.play("ui_window_close");
      mouse_clearstate();
      return;  // the scroll stays in the inventory; only the trace is lost
    }
  }
  if (lev.scr_count > max_points) clear_trace();

  bat.draw("wscroll", sx, sy);
  bat.draw(lev.scr_name, 515, 265);  // the rune at its own size, for reference
  bat.drawex("ihl", 400, 128, 0, 2, 1, 128, 0xFFFFFF, BLENDMODE_ADD);
  halph += 0.01f;
  bat.drawex(lev.scr_name, 362, 292, 0, 3, 3, (uint8_t)std::lround(std::fabs(std::cos(halph) * 255)), 0xFFFFFF,
             BLENDMODE_ADD);
  bat.textout("hand", 400, 130, loc.get("inv_" + lev.scr_orig), 34, -1, 1, 255, 0);

  rasterise();
  float hit = 0, miss = 0;
  if (lev.scr_count > 0 && lev.scr_total > 0) {
    int hits = 0, misses = 0;
    for (int c = 0; c < grid; c++)
      for (int r = 0; r < grid; r++)
        if (lev.scr_sym[c][r]) (lev.scr_org[c][r] ? hits : misses)++;
    hit = (float)hits / lev.scr_total;
    miss = (float)misses / lev.scr_total;  // strays are counted against the rune's size
  }
  if ((hit > 0.95f && miss < 0.35f) || lev.scr_skip) {
    if (lev.scr_post == 0) sfx.play("magic");
    lev.scr_post++;
    lev.ps_scr.add("p_spark", sx + random(450), sy + random(450), (random(10) - 5) / 20.0f, (random(10) - 5) / 20.0f,
                   random(10) / 10.0f + 0.1f, 1.5f, random(10) / 10.0f + 1, 0.01f, false,
                   rgb2(221, (uint8_t)(170 - random(50)), (uint8_t)(68 - random(50))), 1);
  }

  draw_ink();
  if (inrect(true, 200, 60, 400, 380) && lev.scr_post < cast_ticks)
    bat.draw("pen", (float)mouse_x() - 10, (float)mouse_y() - 160);  // the nib at the mouse
  lev.ps_scr.proc();
  if (lev.scr_post == 0) pen_input();

  if (lev.scr_post > cast_ticks) {
    ui_show("wnd_scroll", false);
    cast();
    lev.del_inv2(lev.scr_orig);
  }
}

void scroll_reset() {
  tt = 0;
  halph = 0;
  cl = false;
}
