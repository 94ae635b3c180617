// Scene animation: the ambient layer of every playable location, the shared patterns they are made
// of, and the dispatch of tlevel::postprocess (the films live in films.cpp). See anim.h.
#include "game/level/anim.h"

#include <cmath>
#include <string>

#include "engine/core/input.h"
#include "engine/core/random.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/helpers.h"
#include "game/framework/resources.h"
#include "game/framework/tickstate.h"
#include "game/level/anim_parts.h"
#include "game/level/level.h"

// Module state.
int in_state = 0, in_time = 0;
zglTCamera2D in_cam, fl_cam;
float in_road = 0, in_forest = 0, in_wheel = 0, in_dash = 0, in_stone = 0, in_leg = 45, in_lgo = 0, in_ldir = 1;
int bal_state = 0;
float bal_y = 0;
float cra = 0, h_al = 0, s1 = 0;
int lt = 0, lt2 = 0;
float l_a = 0;
float fog_x = 0, bird_x = 0, bird_y = 0, bird_m = 0, bird_j = 0, bird_s = 0, horse_y = 0, rad = 0;
bool bird_can = false;
float bz_x1 = 0, bz_y1 = 0, bz_x2 = 0, bz_y2 = 0, bz_t = 0;
zglTGrid2D gwater, glava, gwfall;
tparticlesystem ps_rock;

// Small per-location timers that no one outside this file reads.
static int owl_t = 0, horse_t = 0, bees_on = 0, drip_t = 0;
static float shark_x = 900, shark_dir = -1;

// Returns every module variable to its start value. in_leg, in_ldir and the shark's position and
// direction start at non-zero values, so these lines must match the initialisers above.
void anim_reset() {
  in_state = in_time = 0;
  in_cam = fl_cam = zglTCamera2D();
  in_road = in_forest = in_wheel = in_dash = in_stone = in_lgo = 0;
  in_leg = 45;
  in_ldir = 1;
  bal_state = 0;
  bal_y = 0;
  cra = h_al = s1 = 0;
  lt = lt2 = 0;
  l_a = 0;
  fog_x = bird_x = bird_y = bird_m = bird_j = bird_s = horse_y = rad = 0;
  bird_can = false;
  bz_x1 = bz_y1 = bz_x2 = bz_y2 = bz_t = 0;
  gwater = glava = gwfall = zglTGrid2D();
  ps_rock.count = 0;
  owl_t = horse_t = bees_on = drip_t = 0;
  shark_x = 900;
  shark_dir = -1;
  anim::films_reset();
}

// Builds a 20 × 100 vertex mesh over a w × h picture. Row j is pushed sideways by up to 8·j/100
// and down by up to 2·j/100 pixels, so the top row stays still and the bottom row sways by up to 8
// px sideways and 2 px down. For w = 800 the columns lie about 42.1 px apart. phase moves the
// waves; ripple passes s1.
void ripple_grid(zglTGrid2D& g, float w, float h, float phase) {
  constexpr int cols = 20, rows = 100;
  const float cw = w / (cols - 1), ch = h / (rows - 1);
  g.cols = cols;
  g.rows = rows;
  g.grid.resize(cols);
  for (int i = 0; i < cols; i++) {
    g.grid[i].resize(rows);
    for (int j = 0; j < rows; j++)
      g.grid[i][j] = {i * cw + 8 * std::cos((10.0f * j + phase) / 10) * j / 100,
                      j * ch + 2 * std::sin((10.0f * i + phase) / 10) * j / 100};
  }
}

// ---------------------------------------------------------------------------------------------
// Shared patterns.

namespace anim {

// True while the current location holds a scene object of that name.
bool has(const char* object) { return lev.is_item(object) >= 0; }

// Each channel is drawn separately as 255 minus a random(128) draw.
uint32_t pale_colour() {
  return rgb2((uint8_t)(255 - random(128)), (uint8_t)(255 - random(128)), (uint8_t)(255 - random(128)));
}

// add always resets angle to 0, so the turn is set afterwards. The count check skips this when a
// full list refused the particle, so no older particle is turned by mistake.
void add_turned(tparticlesystem& ps, const std::string& name, float x, float y, float dx, float dy, float size, float life,
                float angle, float an, float sz, bool tran, uint32_t c, uint32_t blend) {
  const int before = ps.count;
  ps.add(name, x, y, dx, dy, size, life, an, sz, tran, c, blend);
  if (ps.count > before) ps.items[ps.count - 1].angle = angle;
}

// A missing picture draws nothing. The grid is rebuilt to this picture's size on every call, so
// one grid can serve several pictures.
void ripple(const char* picture, float x, float y, zglTGrid2D& g, uint8_t a) {
  const zglTTexture* t = images.get(picture);
  if (!t) return;
  ripple_grid(g, (float)t->width, (float)t->height, s1);
  bat.drawgrid(picture, x, y, g, a, 0xFFFFFF, BLENDMODE_ALPHA);
}

// The base glow is drawn every tick. Once a random hit sets lt to 1, the extra faint copy is drawn
// while lt is 1..9. The tick with lt = 10 draws no copy and bumps lt to 11, which resets it to 0.
// lt is a single module counter, shared by every flicker call.
void flicker(const char* picture, float x, float y, uint8_t a) {
  bat.draw(picture, x, y, a, 0xFFFF00, BLENDMODE_ADD);
  if (lt == 0 && random(50) == 0) lt = 1;
  if (lt >= 1 && lt < 10) bat.draw(picture, x, y, 32, 0xFFFF00, BLENDMODE_ADD);
  if (lt > 0 && ++lt > 10) lt = 0;
}

// Each streak moves −3, 14 per tick. With life 14 its alpha reaches −11 on the 19th tick, so a
// streak travels about 266 px down before it dies. Each call adds 1 + random(most) streaks.
void rain(tparticlesystem& ps, float x0, float y0, float w, float h, int most, uint32_t c) {
  const int n = 1 + random(most);
  for (int k = 0; k < n; k++)
    add_turned(ps, "p_rain", x0 + random((int)w), y0 + random((int)h), -3, 14, 1, 14, 12, 0, 0, true, c, BLENDMODE_ADD);
}

// fog_x is kept in [0, 800). The two copies 800 apart follow each other across the screen. fog_x
// is module state, so the fog carries on where it was when moving between house and backyard.
void fog(const char* picture, float speed) {
  fog_x += speed;
  if (fog_x >= 800) fog_x -= 800;
  bat.draw(picture, fog_x - 800, 0);
  bat.draw(picture, fog_x, 0);
}

// Spawns only when random(chance) returns 0. These are tran particles, so they fade by opacity.
// With life 3 each lasts 86 ticks, spinning by ±2 a tick.
void sparkles(tparticlesystem& ps, float x, float y, float w, float h, int chance) {
  if (random(chance) != 0) return;
  const float s = 0.2f + random(10) / 25.0f;
  ps.add("p_point", x + random((int)w), y + random((int)h), (random(10) - 5) / 40.0f, -random(10) / 60.0f, s, 3,
         2.0f * rndsign(), 0, true, pale_colour(), BLENDMODE_ADD);
}

// These are not tran particles, so they shrink as they fade, and the negative sz shrinks them
// further. Larger stars rise faster: dy is −(0.1 + s/3).
void stars(tparticlesystem& ps, float x, float y, float w, float h, int chance) {
  if (random(chance) != 0) return;
  const float s = 0.2f + random(10) / 20.0f;
  ps.add("p_star", x + random((int)w), y + random((int)h), 0, -(0.1f + s / 3), 0.4f + s, 2, 2.0f * rndsign(), -0.002f,
         false, pale_colour(), BLENDMODE_ADD);
}

// The puff's start alpha is lowered from 255 to 90. With life 0.4 it lasts about 225 ticks,
// growing by 0.004 a tick from 0.25 to roughly 1.15.
void smoke(tparticlesystem& ps, float x, float y, int chance, uint32_t c) {
  if (random(chance) != 0) return;
  const int before = ps.count;
  ps.add("p_smoke", x + random(10) - 5, y, (random(10) + 5) / 50.0f, -(0.3f + random(10) / 30.0f), 0.25f, 0.4f,
         (float)(random(10) - 5) / 10, 0.004f, true, c, BLENDMODE_ALPHA);
  // A puff starts thin and thins out as it rises and spreads.
  if (ps.count > before) ps.items[ps.count - 1].alpha = 90;
}

// There is no chance gate: every call adds n flames, so callers choose how often (ruins passes 1
// or 0). With size 0.45 the shrink rate is about 0.0056 a tick. A life of at least 8 ends a flame
// within 32 ticks, well before it would shrink to nothing.
void flames(tparticlesystem& ps, float x, float y, float w, int n, float size, uint32_t c) {
  for (int k = 0; k < n; k++)
    ps.add("p_fire2", x + random((int)w), y + random(6), (random(10) - 5) / 50.0f, -(0.4f + random(10) / 20.0f), size,
           8 + random(6), (float)(random(10) - 5) / 5, -size / 80, true, c, BLENDMODE_ADD);
}

}  // namespace anim

// ---------------------------------------------------------------------------------------------
// Area 1: the manor.

namespace {

using namespace anim;

// Each layer emits into the level's ps_post and calls proc on it once per tick. proc moves, draws
// and prunes, so anything drawn after that call covers the particles.
tparticlesystem& post() { return lev.ps_post; }

bool hungry_wolf() { return has("q_wolf"); }

// Now and then a pair of birds crosses the sky from the left, flapping.
void birds() {
  // A new pair can start only when none is flying. It starts off screen at x −60 and ends past
  // 900. At the slowest speed of 1.2, the crossing takes 800 ticks.
  if (!bird_can && random(700) == 0) {
    bird_can = true;
    bird_x = -60;
    bird_y = 30 + random(110);
    bird_s = 1.2f + random(10) / 10.0f;
    bird_m = (float)(10 + random(20));
    bird_j = 0;
  }
  if (!bird_can) return;
  bird_x += bird_s;
  bird_j += 0.12f;
  bird_y += std::sin(bird_j / 3) * 0.25f - 0.05f;
  // The vertical scale gives the flapping. The second bird flaps out of phase, flies 42 px behind
  // and bird_m px lower, and is drawn smaller.
  const float flap = 0.35f + 0.65f * std::fabs(std::sin(bird_j * 2));
  const float flap2 = 0.35f + 0.65f * std::fabs(std::sin(bird_j * 2 + 1.3f));
  bat.drawex("lev_bird", bird_x, bird_y, 0, 0.8f, 0.8f * flap);
  bat.drawex("lev_bird", bird_x - 42, bird_y + bird_m, 0, 0.6f, 0.6f * flap2);
  if (bird_x > 900) bird_can = false;
}

// Draw order: birds, then particles, then fog, so the fog covers both.
void house() {
  birds();
  if (has("q_cave")) stars(post(), 300, 420, 160, 50, 4);
  sparkles(post(), 80, 300, 680, 200, 12);
  rain(post(), -100, -60, 900, 560, 10, 0x707890);
  post().proc();
  fog("lev_fog", 0.3f);
}

// The horse in the stable window: now and then it lowers its head behind the sill and comes up again.
void horse() {
  constexpr float x = 612, y = 112, h = 90, down = 34;
  // Once started, horse_t counts ticks. For the first 199 the head is driven toward 34 px down,
  // then back toward 0. The timer stops once it is past 200 and horse_y is back at 0.
  if (horse_t == 0 && random(500) == 0) horse_t = 1;
  if (horse_t > 0) {
    horse_t++;
    if (horse_t < 200) uptoi(horse_y, down, 0.5f);
    else uptoi(horse_y, 0, 0.4f);
    if (horse_t >= 200 && horse_y == 0) horse_t = 0;
  }
  // The idle nod applies only between dips. shift is clamped at 0 so the head never rises above
  // its rest position.
  const float nod = horse_t == 0 ? 1.2f * std::sin(s1 / 12) : 0;
  const float shift = std::max(0.0f, horse_y + nod);
  const char* pic = horse_y > 4 ? "lev_horse2" : "lev_horse";
  const zglTTexture* t = images.get(pic);
  if (!t) return;
  // The sill hides what sinks below it.
  const float w = (float)t->width, shown = h - shift;
  // Only h − shift rows are drawn, starting shift px lower, so the bottom edge stays at y + 90.
  // For example, shift 34 draws 56 rows, from 146 to 202.
  if (shown > 0) bat.drawpart(pic, x, y + shift, w, shown, 0, zglTRect{0, 0, w, shown});
}

void backyard() {
  horse();
  if (has("q_generator1")) smoke(post(), 662, 364, 4, 0x9A9AA8);
  sparkles(post(), 60, 300, 700, 200, 12);
  rain(post(), -100, -60, 900, 560, 10, 0x707890);
  post().proc();
  fog("lev_fog", 0.3f);
}

void lobby() {
  bat.draw("lev_door", 0, 0);
  // Rain runs down the tall window only.
  if (random(3) == 0)
    add_turned(post(), "p_rain2", 156 + random(54), 60 + random(180), -0.4f, 7, 0.6f, 10, 3, 0, 0, true, 0x8890A8,
               BLENDMODE_ADD);
  post().proc();
  // While q_switch exists, the room is dark: clicks are blocked, canex receives the switch's
  // index, and the return skips the lamp.
  const int sw = lev.is_item("q_switch");
  if (sw >= 0) {
    bat.draw("lev_dark", 0, 0);
    lev.canproc = false;
    lev.canex = sw;
    return;
  }
  const zglTTexture* lamp = images.get("lev_lamp");
  // The lamp picture is centred on (230, 70) using its own size.
  if (lamp) flicker("lev_lamp", 230 - lamp->width / 2.0f, 70 - lamp->height / 2.0f, 96);
}

void guestroom() {
  if (has("q_fireplace")) flames(post(), 542, 322, 56, 1, 0.45f, 0xFFC080);
  post().proc();
  l_a += 1;
  // Before the random add, the sine keeps the candle's opacity between 160 and 240.
  bat.draw("lev_candle", 0, 0, (uint8_t)(200 + 40 * std::sin(l_a / 7) + random(16)), 0xFFFFFF, BLENDMODE_ADD);
  if (has("q_crowbar")) bat.draw("lev_cat", 0, 0);
  if (has("q_fireplace1")) flicker("lev_fire", 0, 0, 128);
}

void cellar() {
  // Without the lantern, the cellar shows no light and takes no clicks.
  if (!has("q_lantern")) {
    lev.canproc = false;
    return;
  }
  l_a += 0.35f + random(10) / 40.0f;
  // The light's opacity pulses between 90 and 160, and l_a advances by a random amount so the
  // pulse is uneven.
  const float a = std::fabs(std::cos(l_a / 6));
  bat.drawstretch("lev_fire", 0, 0, 800, 520, (uint8_t)(90 + 70 * a), 0xFFFFFF, BLENDMODE_ADD);
}

// The swarm: a few bees always buzz round the hive; while the button is held (and the hand does
// not carry the sweater that calms them) the swarm chases the mouse and the attic is theirs.
void bees() {
  constexpr float hx = 650, hy = 110;
  const int sel = lev.inv_sel();
  const bool sweater = sel >= 0 && lev.inv[sel].name == "sweater";
  // A chase needs the left button held, no sweater carried, no popup open and no fade running.
  const bool chase = mouse_down(M_BLEFT) && !sweater && ui_popup == -1 && salpha == 0;
  if (chase) {
    // bees_on is still 0 only on the first tick of a chase, so the remark and the sound start once
    // per press.
    if (!bees_on) {
      lev.mes("attic_q_hive");
      if (!sfx.isplaying("bees")) sfx.play("bees");
    }
    bees_on = 1;
    lev.canproc = false;
    bz_x2 = (float)mouse_x();
    bz_y2 = (float)mouse_y();
  } else {
    bees_on = 0;
    bz_x2 = hx;
    bz_y2 = hy;
  }
  // A swarm centre of (0, 0) is taken as not yet placed and is moved to the hive, so the first
  // frame does not fly in from the corner.
  if (bz_x1 == 0 && bz_y1 == 0) bz_x1 = hx, bz_y1 = hy;
  upto(bz_x1, bz_x2, chase ? 0.06f : 0.03f);
  upto(bz_y1, bz_y2, chase ? 0.06f : 0.03f);
  bz_t += 0.07f;
  const int n = chase ? 14 : 4;
  const float spread = chase ? 46 : 26;
  for (int k = 0; k < n; k++) {
    // Bee k circles at its own rate, 1.3 + 0.17k, and phase, 2.1k, so the swarm never moves in
    // lockstep. It tilts ±15 and flips with the direction of travel.
    const float a = bz_t * (1.3f + k * 0.17f) + k * 2.1f;
    const float x = bz_x1 + std::cos(a) * spread * (0.4f + 0.6f * std::sin(k * 1.7f + bz_t / 3));
    const float y = bz_y1 + std::sin(a * 1.4f) * spread * 0.6f;
    bat.drawex("p_bee", x, y, std::cos(a) > 0 ? 15.0f : -15.0f, 0.6f, 0.6f, 255, 0xFFFFFF, BLENDMODE_ALPHA,
               std::sin(a) > 0 ? FXF_FLIP_X : 0);
  }
}

void attic() {
  // Dust in the moonbeam under the round window.
  sparkles(post(), 330, 120, 140, 300, 6);
  // A leak in the roof: a drop falls, and rings spread where it lands.
  if (++drip_t > 140 + random(60)) {
    drip_t = 0;
    post().add("p_drop", 298, 150, 0, 3.6f, 0.6f, 3, 0, 0, true, 0xB0B8D0, BLENDMODE_ADD);
  }
  // The drop starts at 150 and falls 3.6 a tick. After 76 procs it is at 150 + 3.6 × 76 ≈ 424,
  // where the ring appears.
  if (drip_t == 76)
    post().add("p_ring", 298, 424, 0, 0, 0.1f, 3, 0, 0.01f, true, 0x8890B0, BLENDMODE_ADD);
  post().proc();
  if (has("q_owl")) {
    if (owl_t == 0 && random(300) == 0) owl_t = 1;
    if (owl_t > 0) {
      bat.draw("lev_owl", 0, 0);
      // The owl is shown for 14 ticks each time.
      if (++owl_t > 14) owl_t = 0;
    }
  }
  flicker("lev_light", 0, 0, 128);
  if (has("q_hive")) bees();
}

void sroom() {
  const int f = lev.is_item("q_fly");
  // A missing or inactive fly draws nothing and adds no particles.
  if (f < 0 || lev.items[f].state == "inactive") return;
  // The fly: one bright mote tracing loops by the window, a few sparkles in its wake.
  l_a += 0.05f;
  const float x = lev.items[f].x + std::cos(l_a * 2.3f) * 22, y = lev.items[f].y + std::sin(l_a * 3.1f) * 14;
  // One point is added per tick with life 12, and each lives 22 ticks, so a short fading trail
  // follows the fly.
  post().add("p_point", x, y, 0, 0, 0.35f, 12, 0, 0, true, 0xFFF4D0, BLENDMODE_ADD);
  sparkles(post(), x - 10, y - 10, 20, 20, 3);
  post().proc();
}

// ---------------------------------------------------------------------------------------------
// Area 2: the island.

void beach() {
  ripple("lev_water", 0, 262, gwater, 128);
  // The dolphin answers the sound wave once it has faded.
  if (has("q_trig1") && post().count == 0) {
    lev.add_item("q_trig2", 0, 0, "inactive");
    sfx.play("dolphin");
    lev.del_item(lev.is_item("q_trig1"));
    lev.mes("beach_q_dolphin");
  }
  if (has("q_trig2")) {
    constexpr float dx = 55, w = 72, h = 58;
    const float dy = 340 + 2 * std::cos(s1 / 20);
    bat.drawex("q_dolphin", dx, dy, 0, 1, 1);
    // The 72 × 58 box centred on the dolphin reacts only with an empty hand, no fade, no popup,
    // not in debug, and while clicks are allowed.
    if (lev.canproc && salpha == 0 && lev.talpha == 0 && !lev.debug && ui_popup == -1 && lev.inv_sel() == -1 &&
        inrect(true, dx - w / 2, dy - h / 2, w, h)) {
      cstate = action;
      if (mouse_click(M_BLEFT)) {
        lev.del_item(lev.is_item("q_trig2"));
        for (int k = 0; k < 24; k++)
          post().add("q_dolphin2", dx - 20 + random(40), dy - 10 + random(20), (random(20) - 10) / 10.0f,
                     -(random(20) / 10.0f), 0.5f + random(10) / 20.0f, 3, 0, -0.002f, true, 0xFFFFFF, BLENDMODE_ADD);
        const int d = lev.is_item("q_dolphin");
        if (d >= 0) lev.del_item(d);
        lev.add_inv("water_amulet", dx, dy, "new");
        // The click is consumed, and ctrl_block makes every other hit test miss for the rest of
        // the tick.
        mouse_clearstate();
        ctrl_block = true;
      }
    }
  }
  post().proc();
}

void camp() {
  l_a += 1;
  // The two glows pulse at different rates, with opacities of 50..250 and 90..250.
  if (has("q_bot")) bat.draw("lev_bot2", 474, 404, (uint8_t)(150 + 100 * std::sin(l_a / 9)), 0xFFFFFF, BLENDMODE_ALPHA);
  if (has("q_mir2")) bat.draw("lev_bot3", 498, 360, (uint8_t)(170 + 80 * std::sin(l_a / 13)), 0xFFFFFF, BLENDMODE_ADD);
}

void jungle() { flicker("lev_light", 176, 220, 128); }

void waterfall() {
  const bool running = has("q_water");
  // The wheels' angle advances only while q_water exists, so they stop where they are when it is
  // removed.
  if (running) l_a += 0.6f;
  bat.drawex("lev_wheel", 536, 328, l_a, 1, 1);
  bat.drawex("lev_wheel2", 536, 328, l_a, 1, 1);
  ripple("lev_lava", 560, 426, glava, 128);
  bat.draw("lev_glow", 520, 380, (uint8_t)(170 + 60 * std::sin(s1 / 9)), 0xFFFFFF, BLENDMODE_ADD);
  ripple("lev_water", 190, 384, gwater, 128);
  if (has("q_wfall1")) ripple("lev_wfall", 266, 80, gwfall, 128);
  if (random(2) == 0)
    post().add("p_water", 300 + random(90), 380 + random(14), (random(10) - 5) / 20.0f, -(random(10) / 20.0f), 0.4f, 5,
               0, 0.006f, true, 0xA8B8C0, BLENDMODE_ADD);
  if (running) smoke(post(), 300 + random(160), 440, 3, 0xC8CCD0);
  post().proc();
  // The foliage is drawn last, covering the water, particles and wheel.
  bat.draw("lev_fol", 0, 0);
}

void rock() {
  if (has("q_famulet")) ripple("lev_lava", 312, 281, glava, 128);
  const int f = lev.is_item("q_fire_amulet");
  // The smoke follows the amulet's current position each tick.
  if (f >= 0) smoke(post(), lev.items[f].x, lev.items[f].y - 10, 5, 0x9A9090);
  post().proc();
}

void cave() {
  if (has("q_lava")) {
    ripple("lev_lava", 104, 388, glava, 128);
    bat.draw("lev_glow", 40, 330, (uint8_t)(170 + 60 * std::sin(s1 / 9)), 0xFFFFFF, BLENDMODE_ADD);
  }
  if (has("q_pipe2")) {
    l_a += 1;
    const float f1 = 1 + 0.06f * std::sin(l_a / 3) + random(10) / 300.0f;
    const float f2 = 1 + 0.06f * std::sin(l_a / 3.7f + 1) + random(10) / 300.0f;
    // The scaled flame is raised by 80 × (f − 1): 3.2 px at f = 1.04.
    bat.drawex("q_fire", 150, 296 - 2 * (f1 - 1) * 40, 0, f1, f1);
    bat.drawex("q_fire2", 206, 298 - 2 * (f2 - 1) * 40, 0, f2, f2);
  }
  if (has("q_house")) stars(post(), 500, 100, 120, 120, 3);
  post().proc();
  bat.draw("lev_rock", 0, 0);
}

void otherside() {
  ripple("lev_water", 110, 236, gwater, 128);
  bat.draw("lev_pier", 0, 0);
}

// ---------------------------------------------------------------------------------------------
// Area 3: the sea, the ruins, the garden.

void bay() {
  ripple("lev_water", 20, 222, gwater, 128);
  const int g = lev.is_item("q_goldfish");
  if (g >= 0 && random(60) == 0)
    post().add("p_ring", lev.items[g].x, lev.items[g].y + 4, 0, 0, 0.15f, 2, 0, 0.008f, true, 0xA0B0D0, BLENDMODE_ADD);
  post().proc();
  if (has("q_rod1")) {
    // The line sways about the rod's tip; the float bobs where it meets the water.
    const float sway = 1.5f * std::sin(s1 / 15);
    bat.drawex("lev_rod2", 72, 226, sway, 1, 1);
    bat.drawex("lev_fl", 78, 241 + 1.5f * std::sin(s1 / 11), 0, 1, 1);
  }
}

void underwater() {
  if (has("q_shark")) {
    // The shark patrols between −100 and 900 at 0.6 a tick, mirrored while heading right.
    shark_x += 0.6f * shark_dir;
    if (shark_x < -100) shark_dir = 1;
    if (shark_x > 900) shark_dir = -1;
    bat.drawex("lev_shark", shark_x, 140 + 6 * std::sin(s1 / 25), 0, 1, 1, 180, 0xFFFFFF, BLENDMODE_ALPHA,
               shark_dir > 0 ? FXF_FLIP_X : 0);
  }
  ripple("lev_wave", 0, 0, gwater, 128);
  ripple("lev_water", 0, 320, gwfall, 128);
  // Bubbles start at the bottom edge, y 520, and rise.
  if (random(12) == 0)
    post().add("p_bubble", 40 + random(720), 520, (random(10) - 5) / 40.0f, -(0.6f + random(10) / 10.0f),
               0.2f + random(10) / 30.0f, 0.9f, 0, 0, true, 0xD8ECFF, BLENDMODE_ADD);
  post().proc();
}

void ucave() {
  ripple("lev_water", 0, 236, gwater, 128);
  // The pool breathes sea-green motes.
  if (random(8) == 0)
    post().add("p_point", (float)random(150), (float)(260 + random(140)), (random(10) - 5) / 60.0f, -(0.2f + random(10) / 40.0f),
               0.3f, 2, 0, 0, true, 0x60F0C0, BLENDMODE_ADD);
  if (has("q_trap")) {
    // The trap's three lights pulse out of step and shed sparks of their colours.
    static const float lx[] = {545, 597, 649}, ly[] = {160, 118, 160};
    static const uint32_t lc[] = {0xB070FF, 0x50C0FF, 0xFFB040};
    l_a += 1;
    for (int k = 0; k < 3; k++) {
      // The pictures are named lev_l0, lev_l1 and lev_l2. The light phases are 2.1 apart.
      const std::string n = "lev_l" + std::to_string(k);
      bat.drawex(n, lx[k], ly[k], 0, 1, 1, (uint8_t)(150 + 100 * std::sin(l_a / 20 + k * 2.1f) - random(20)), 0xFFFFFF,
                 BLENDMODE_ADD);
      if (random(6) == 0)
        post().add("p_fire2", lx[k] - 6 + random(12), ly[k], (random(10) - 5) / 60.0f, -(0.3f + random(10) / 30.0f),
                   0.3f, 6, 0, -0.004f, true, lc[k], BLENDMODE_ADD);
    }
  }
  post().proc();
}

// The two braziers of the ritual hall burn and flicker.
void ruins() {
  // Each brazier adds a flame only when random(3) returns 0.
  for (float x : {286.0f, 556.0f}) flames(post(), x - 14, 214, 28, random(3) == 0 ? 1 : 0, 0.35f, 0xFFB070);
  post().proc();
  flicker("lev_fire", 0, 0, 128);
}

// The ghost wolf's fire sways between its two phases: lively while it guards the well, faint once
// it sleeps.
void garden() {
  // The sway runs faster while q_wolf exists.
  rad += hungry_wolf() ? 0.02f : 0.008f;
  const float a = 0.5f + 0.5f * std::sin(rad);
  const char* one = has("q_wolf") ? "lev_wolf1" : has("q_wolf1") ? "lev_wolf2" : nullptr;
  if (!one) return;
  const std::string two = std::string(one) + "a";
  // The two pictures cross-fade, with opacities 255a and 255(1 − a) adding up to about 255.
  bat.drawex(one, 330, 380, 0, 1, 1, (uint8_t)(255 * a), 0xFFFFFF, BLENDMODE_ADD);
  bat.drawex(two, 330, 380, 0, 1, 1, (uint8_t)(255 * (1 - a)), 0xFFFFFF, BLENDMODE_ADD);
}

struct scene_layer {
  const char* name;
  void (*run)();
};

// A location missing from this table gets no ambient layer. The films run through the same
// dispatch.
const scene_layer layers[] = {
    {"house", house},           {"backyard", backyard}, {"lobby", lobby},         {"guestroom", guestroom},
    {"cellar", cellar},         {"attic", attic},       {"sroom", sroom},         {"beach", beach},
    {"jungle", jungle},         {"camp", camp},         {"waterfall", waterfall}, {"cave", cave},
    {"rock", rock},             {"otherside", otherside}, {"bay", bay},           {"underwater", underwater},
    {"ucave", ucave},           {"ruins", ruins},       {"garden", garden},       {"heart", heart},
    {"intro", film_intro},      {"flight", film_flight}, {"outro", film_outro},   {"credits", film_credits},
};

}  // namespace

void tlevel::postprocess() {
  // s1 drives the ripple phases and most sine sways. It grows 0.4 a tick everywhere except heart.
  // Only the first matching layer runs.
  if (name != "heart") s1 += 0.4f;
  for (const scene_layer& l : layers)
    if (name == l.name) {
      l.run();
      return;
    }
}
