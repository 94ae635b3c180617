// The volcanic rock: a flank of black basalt under a smoking dusk sky, sulfur crusts round steaming
// vents, the cave mouth glowing up the slope, an amulet caught in hardened lava, an old sulfur
// trader's balance and the abandoned workings. Style "rock", key part = bg | <object> | z_... |
// h_bg | h_front. The light: a red dusk from the upper left, lava glow from below and the cave.
#include <cmath>

#include "cg_common.h"
#include "kit_island.h"

namespace {
using namespace isle;

const sun DUSK = {-0.5, -1, 0.55, col("#ffb088"), col("#4a3848")};
const rgba RIM = col("#ffb080"), RIM_SOFT = col("#ffb080", 0.45), LAVA_RIM = col("#ff8a40", 0.8);
const tone BASALT = {col("#6a6068"), col("#141018")};
const tone CRUST = {col("#3a3036"), col("#0a0608")};
const tone SULFUR = {col("#f0e060"), col("#8a6a18")};
const tone WOOD = {col("#8a6a4a"), col("#2a1a12")};
const tone OLDWOOD = {col("#9a8a78"), col("#3a3030")};
const tone IRON = {col("#8a8078"), col("#221e1c")};
const tone BRASS = {col("#f0c870"), col("#5a3a14")};

const double AX = 366, AY = 293;  // the amulet's basin

// --- the scene ---

void paint_sky(pic& p) {
  cairo_t* cr = p.cr;
  sky(p, 0, 260, {{0, col("#1a1224")}, {0.35, col("#3a1e34")}, {0.7, col("#8a3a3a")}, {1, col("#d0704a")}});
  stars(p, 0, 60, 30, 0xF001, 0.5);
  clouds(p, 10, 120, col("#e08060"), col("#2a1a2a"), 0.55, 0xF002, 620);
  // Far hills of the island, hazy, and the smoke of the summit drifting over them.
  noise2 n{0xF003};
  cairo_move_to(cr, -10, 220);
  for (double x = -10; x <= 500; x += 4) cairo_line_to(cr, x, 170 - 20 * std::sin(x / 90) - (n.fbm(x / 40, 0.3, 3) - 0.5) * 18);
  cairo_line_to(cr, 500, 220);
  cairo_close_path(cr);
  set_source(cr, col("#4a3048", 0.9));
  cairo_fill(cr);
}

// The volcano's flank: black basalt sloping up to the right, the cave mouth near the top.
void paint_flank(pic& p) {
  cairo_t* cr = p.cr;
  noise2 n{0xF010};
  cairo_move_to(cr, -10, 240);
  for (double x = -10; x <= 810; x += 5) {
    double y = 250 - (x + 10) * 0.32 - std::exp(-std::pow((x - 560) / 140, 2)) * 60 + (n.fbm(x / 30, 0.7, 4) - 0.5) * 24;
    cairo_line_to(cr, x, std::max(-10.0, y));
  }
  cairo_line_to(cr, 810, 530);
  cairo_line_to(cr, -10, 530);
  cairo_close_path(cr);
  shader basalt = cliff_shader(0xF011, BASALT, DUSK, 50, 0.1);
  noise2 m{0xF012};
  fill_shader(p, [&](double x, double y) {
    rgba c = basalt(x, y);
    // Sulfur crusts in patches, strongest near the vents.
    double vents = std::max({std::exp(-std::pow(std::hypot(x - 704, y - 336) / 60, 2)), std::exp(-std::pow(std::hypot(x - 430, y - 440) / 50, 2)),
                             std::exp(-std::pow(std::hypot(x - 96, y - 452) / 50, 2))});
    double s = smooth(0.6, 0.64, m.fbm(x / 22, y / 14, 4) * 0.7 + vents * 0.4 + (m.fbm(x / 50, y / 30, 3) - 0.5) * 0.3);
    rgba sulfur = lit(DUSK, mix(SULFUR.dark, SULFUR.light, clamp01(m.fbm(x / 4, y / 4, 2) * 1.3)), 0, -0.5, 1);
    return mix(c, scale(desat(sulfur, 0.25), 0.8), s * 0.75);
  });
  // Glowing fissures in the rock.
  cg_rng rng(0xF013);
  for (int i = 0; i < 9; i++) {
    double x = rng.range(40, 780), y = rng.range(260, 500);
    if (std::hypot(x - AX, y - AY) < 90) continue;
    double a = rng.range(-0.6, 0.6);
    cairo_move_to(cr, x, y);
    for (int k = 0; k < 6; k++) {
      x += std::cos(a) * 9 + rng.range(-3, 3), y += std::sin(a) * 9 + rng.range(-3, 3);
      cairo_line_to(cr, x, y);
    }
    cairo_set_source_rgba(cr, 1, 0.4, 0.1, 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 1, 0.85, 0.4, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

// The cave mouth up the slope: a ragged arch, warm light breathing out of it.
void paint_cave_mouth(pic& p) {
  cairo_t* cr = p.cr;
  rock(p, 480, 110, 50, 40, 0xF020, BASALT, DUSK, RIM_SOFT, 0.2);
  rock(p, 648, 96, 56, 44, 0xF021, BASALT, DUSK, RIM_SOFT, 0.2);
  path_smooth(cr, {{500, 140}, {506, 90}, {530, 56}, {564, 44}, {600, 54}, {622, 86}, {628, 140}}, true);
  fill_shader(p, [](double x, double y) {
    double d = std::hypot((x - 564) / 60, (y - 130) / 80);
    return mix(col("#ff9a40"), col("#0a0406"), clamp01(0.25 + d));
  });
  path_smooth(cr, {{500, 140}, {506, 90}, {530, 56}, {564, 44}, {600, 54}, {622, 86}, {628, 140}}, true);
  inner_shadow(cr, p.w, p.h, 8, col("#000000", 0.8));
  cairo_new_path(cr);
  rock(p, 520, 150, 36, 16, 0xF022, BASALT, DUSK, LAVA_RIM, 0.3);
  rock(p, 616, 148, 30, 14, 0xF023, BASALT, DUSK, LAVA_RIM, 0.3);
}

// The path: a trodden track of grey ash from the left edge across to the middle, then up in two
// turns to the cave.
void paint_path(pic& p) {
  cairo_t* cr = p.cr;
  path_ribbon(cr, {{-10, 312}, {80, 318}, {180, 330}, {270, 348}, {330, 370}, {430, 372}, {520, 340}, {580, 300}, {560, 250},
                   {520, 214}, {560, 184}, {570, 150}},
              54, 22);
  fill_shader(p, [](double x, double y) {
    rgba c = sand_shader(col("#8a7a78"), col("#3a3036"), 0xF030, 0.1)(x, y);
    return with_alpha(lit(DUSK, c, 0, -0.5, 1), 0.75);
  });
  for (auto [x, y, r] : std::initializer_list<std::tuple<double, double, double>>{
           {120, 300, 16}, {250, 324, 12}, {470, 392, 18}, {600, 290, 16}, {500, 220, 14}, {60, 350, 18}}) {
    rock(p, x, y, r, r * 0.6, uint64_t(x * 7 + y), BASALT, DUSK, RIM_SOFT, 0.35);
  }
}

// The basin the amulet lies in: a dip of glassy black rock, cooled.
void paint_basin(pic& p) {
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_translate(cr, AX, AY + 14);
  cairo_scale(cr, 62, 26);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fill_shader(p, [](double x, double y) {
    double d = std::hypot((x - AX) / 62, (y - AY - 14) / 26);
    rgba c = mix(col("#1a1418"), col("#4a3c40"), clamp01(d * d));
    double glint = std::pow(clamp01(1 - std::fabs(d - 0.6) * 6), 3) * 0.3;
    return mix(lit(DUSK, c, (x - AX) / 62, (y - AY) / 26 - 0.4, 1), col("#ffd0a0"), glint);
  });
  cairo_save(cr);
  cairo_translate(cr, AX, AY + 14);
  cairo_scale(cr, 62, 26);
  cairo_arc(cr, 0, 0, 1, M_PI * 1.05, M_PI * 1.95);
  cairo_restore(cr);
  set_source(cr, RIM_SOFT);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// A fumarole: a ring of yellow crust round a dark vent (its steam is the game's smoke).
void paint_vent(pic& p, double x, double y) {
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 16, 6);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  set_source(cr, col("#120a08"));
  cairo_fill(cr);
  glow_add(p, x, y, 22, 10, col("#ff8040"), 0.35);
  for (int i = 0; i < 3; i++) {
    cairo_save(cr);
    cairo_translate(cr, x + (i - 1) * 3, y - 10 - i * 12);
    cairo_scale(cr, 10 + i * 5, 7 + i * 3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.9, 0.88, 0.8, 0.16 - i * 0.04);
    cairo_fill(cr);
  }
}

// The abandoned sulfur workings below the path (the search spot at (520, 420)): a tipped cart of
// sulfur on a bit of rail, baskets, a spade and a pick, sacks.
void paint_workings(pic& p) {
  layer_fx fx;
  fx.lx = DUSK.lx, fx.ly = DUSK.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.35, fx.light = &DUSK;
  fx.shadow = col("#0a0408", 0.5), fx.sdx = 4, fx.sdy = 6, fx.sblur = 4;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    for (double dy : {0.0, 10.0}) plank(l, 470, 456 + dy, 590, 446 + dy, 4, IRON, RIM, 0xF040 + uint64_t(dy), true);
    for (int i = 0; i < 5; i++) plank(l, 480 + i * 24, 450, 486 + i * 24, 470, 7, WOOD, RIM, 0xF043 + i);
    // The cart, tipped forward, its load spilled.
    cairo_move_to(c2, 496, 430);
    cairo_line_to(c2, 548, 414);
    cairo_line_to(c2, 556, 444);
    cairo_line_to(c2, 508, 456);
    cairo_close_path(c2);
    fill_shader(l, [](double x, double y) { return mix(col("#6a4030"), col("#2a1812"), clamp01((y - 414) / 40 + (x - 496) / 200)); });
    for (double x : {514.0, 546.0}) {
      cairo_arc(c2, x, 452, 7, 0, 2 * M_PI);
      set_source(c2, IRON.dark);
      cairo_fill(c2);
    }
    cg_rng rng(0xF044);
    for (int i = 0; i < 16; i++) {
      double x = rng.range(470, 520), y = rng.range(426, 456);
      path_stone(c2, x, y, rng.range(4, 8), rng.range(3, 6), 0xF045 + i);
      fill_shader(l, [](double px, double py) { return mix(SULFUR.light, SULFUR.dark, clamp01((py - 426) / 40 + 0.2 * std::sin(px))); });
    }
    sack(l, 580, 440, 30, 30, col("#b09a70"), DUSK, 0xF046);
    plank(l, 560, 404, 600, 446, 4, WOOD, RIM, 0xF047, true);  // the pick's haft
    cairo_move_to(c2, 552, 402);
    cairo_curve_to(c2, 560, 396, 572, 398, 578, 404);
    set_source(c2, IRON.light);
    cairo_set_line_width(c2, 3);
    cairo_stroke(c2);
  }, fx);
}

// The lean-to up the slope (the search spot at (638, 202)): planks against the rock, tools hanging,
// crates and a coil of rope.
void paint_leanto(pic& p) {
  layer_fx fx;
  fx.lx = DUSK.lx, fx.ly = DUSK.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.35, fx.light = &DUSK;
  fx.shadow = col("#0a0408", 0.5), fx.sdx = 4, fx.sdy = 6, fx.sblur = 4;
  layer(p, [&](pic& l) {
    for (int i = 0; i < 5; i++) plank(l, 604 + i * 16, 244, 620 + i * 12, 168, 14, OLDWOOD, RIM, 0xF050 + i);
    plank(l, 594, 176, 690, 160, 8, WOOD, RIM, 0xF055, true);
    crate(l, 654, 216, 40, 28, 14, WOOD, RIM, 0xF056);
    sack(l, 612, 248, 26, 26, col("#c8b084"), DUSK, 0xF057);
    rope(l, {{640, 236}, {650, 230}, {660, 236}, {652, 242}, {642, 240}}, 3, {col("#d8c08c"), col("#6a5232")});
  }, fx);
}

void light_pass(pic& p) {
  grade(p, [](double x, double y, rgba c) {
    double low = smooth(200, 520, y);
    double cave = clamp01(1 - std::hypot((x - 564) / 200, (y - 110) / 140));
    double edge = smooth(300, 560, std::hypot(x - 400, (y - 280) * 1.3));
    rgba o = scale(c, 1 - 0.3 * edge);
    o = mix(o, rgba{o.r * 1.25, o.g * 0.95, o.b * 0.8, 1}, low * 0.6);
    return mix(o, rgba{o.r * 1.4, o.g * 1.1, o.b * 0.8, 1}, cave * cave);
  });
}

// --- the objects ---

// The fire amulet: a bronze triangle set with a red stone, on a broken cord; hot (glowing orange
// edges, a light round it) or cooled.
void amulet(pic& p, double x, double y, double s, bool hot) {
  cairo_t* cr = p.cr;
  if (hot) glow_add(p, x, y, 40 * s, 32 * s, col("#ff7020"), 0.6);
  cairo_move_to(cr, x, y - 16 * s);
  cairo_line_to(cr, x + 15 * s, y + 11 * s);
  cairo_line_to(cr, x - 15 * s, y + 11 * s);
  cairo_close_path(cr);
  fill_shader(p, [=](double px, double py) {
    rgba c = mix(col("#f0b860"), col("#5a2e10"), clamp01(0.5 + (px - x) / (30 * s) + (py - y) / (40 * s)));
    if (hot) c = mix(c, col("#ffa040"), 0.55);
    return c;
  });
  cairo_move_to(cr, x, y - 9 * s);
  cairo_line_to(cr, x + 8 * s, y + 6 * s);
  cairo_line_to(cr, x - 8 * s, y + 6 * s);
  cairo_close_path(cr);
  fill_shader(p, [=](double px, double py) {
    double d = std::hypot(px - x + 2 * s, py - y + 1 * s) / (9 * s);
    return mix(hot ? col("#fff0b0") : col("#ff8070"), col("#7a0a08"), clamp01(d));
  });
  // The cord loop.
  cairo_arc(cr, x, y - 21 * s, 5 * s, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.3, 0.2, 0.12, 0.9);
  cairo_set_line_width(cr, 1.4 * s);
  cairo_stroke(cr);
}

// The amulet stuck in a pool of hardened lava, cracks glowing under the crust.
void paint_famulet(pic& p) {
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_translate(cr, AX, AY + 12);
  cairo_scale(cr, 54, 24);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fill_shader(p, lava_shader(0xF101, 14, 0.45));
  layer_fx fx;
  fx.lx = DUSK.lx, fx.ly = DUSK.ly, fx.rim = RIM, fx.rim_width = 1.5, fx.shade = 0.3;
  layer(p, [&](pic& l) { amulet(l, AX - 4, AY - 4, 1.0, false); }, fx);
  // The crust laps over the amulet's lower half.
  path_smooth(cr, {{AX - 26, AY + 4}, {AX - 12, AY + 2}, {AX, AY + 6}, {AX + 14, AY + 3}, {AX + 26, AY + 6}, {AX + 18, AY + 14},
                   {AX - 18, AY + 14}},
              true);
  fill_shader(p, lava_shader(0xF102, 10, 0.25));
}

void paint_fire_amulet(pic& p, bool hot) {
  layer_fx fx;
  fx.lx = DUSK.lx, fx.ly = DUSK.ly, fx.rim = RIM, fx.rim_width = 1.5, fx.shade = 0.3;
  layer(p, [&](pic& l) { amulet(l, AX - 4, AY + 4, 1.1, hot); }, fx);
  if (!hot) {
    // A dark wet ring where the water was poured.
    cairo_save(p.cr);
    cairo_translate(p.cr, AX, AY + 16);
    cairo_scale(p.cr, 40, 14);
    cairo_arc(p.cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(p.cr);
    cairo_set_source_rgba(p.cr, 0.05, 0.06, 0.1, 0.35);
    cairo_fill(p.cr);
  }
}

// The sulfur trader's balance: a beam on a carved post, two brass cups on chains, yellow cubes
// stacked at its foot.
void paint_scales(pic& p) {
  soft_ellipse(p, 176, 398, 58, 8, col("#0a0408", 0.55));
  layer_fx fx;
  fx.lx = DUSK.lx, fx.ly = DUSK.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.35, fx.light = &DUSK;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    plank(l, 176, 396, 176, 278, 9, WOOD, RIM, 0xF111);
    plank(l, 150, 396, 202, 396, 8, WOOD, RIM, 0xF112, true);
    plank(l, 122, 282, 230, 274, 5, WOOD, RIM, 0xF113, true);
    cairo_arc(c2, 176, 276, 4, 0, 2 * M_PI);
    set_source(c2, BRASS.light);
    cairo_fill(c2);
    for (auto [x, y, yc] : std::initializer_list<std::tuple<double, double, double>>{{126, 282, 330}, {226, 274, 318}}) {
      for (double dx : {-12.0, 12.0}) {
        cairo_move_to(c2, x, y);
        cairo_line_to(c2, x + dx, yc);
      }
      set_source(c2, IRON.light);
      cairo_set_line_width(c2, 1);
      cairo_stroke(c2);
      cairo_move_to(c2, x - 16, yc);
      cairo_curve_to(c2, x - 12, yc + 12, x + 12, yc + 12, x + 16, yc);
      cairo_close_path(c2);
      fill_shader(l, [](double px, double py) { return mix(BRASS.light, BRASS.dark, clamp01(0.3 + (py - 320) / 20 + std::sin(px / 4) * 0.1)); });
    }
    // Sulfur cubes stacked at the foot.
    for (auto [x, y] : std::initializer_list<std::pair<double, double>>{{136, 388}, {150, 388}, {143, 376}, {212, 390}, {226, 390}}) {
      cairo_rectangle(c2, x - 6, y - 6, 12, 12);
      fill_shader(l, [](double px, double py) { return mix(SULFUR.light, SULFUR.dark, clamp01((py - 376) / 30 + (px - 136) / 200)); });
    }
  }, fx);
}

// --- close-up: the amulet in its basin, hot; the hotspot (68, 68, 162 x 108) ---
const sun ZL = {-0.5, -1, 0.6, col("#ffc090"), col("#4a3440")};

void z_basin(pic& p) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, 0, 0, 240, 190);
  fill_shader(p, cliff_shader(0xF201, BASALT, ZL, 30, 0.1));
  cairo_save(cr);
  cairo_translate(cr, 150, 124);
  cairo_scale(cr, 84, 54);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fill_shader(p, [](double x, double y) {
    double d = std::hypot((x - 150) / 84, (y - 124) / 54);
    return lit(ZL, mix(col("#1a1418"), col("#4a3c40"), clamp01(d * d)), (x - 150) / 84, (y - 124) / 54 - 0.4, 1);
  });
}

void z_fire_amulet(pic& p) {
  z_basin(p);
  // Embers of the melted crust still glowing round the amulet.
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_translate(cr, 150, 128);
  cairo_scale(cr, 60, 34);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fill_shader(p, lava_shader(0xF202, 12, 0.7));
  layer_fx fx;
  fx.lx = ZL.lx, fx.ly = ZL.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.3;
  layer(p, [&](pic& l) { amulet(l, 150, 120, 2.4, true); }, fx);
  finish(p, 0.0, 0.03);
}

// The cooled state, over the close-up at (0, 0): water dark in the basin, the crust gone grey,
// the amulet cool bronze with its red stone.
void z_cool(pic& p) {
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_translate(cr, 150, 128);
  cairo_scale(cr, 64, 36);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fill_shader(p, [](double x, double y) {
    noise2 n{0xF203};
    rgba c = mix(col("#1e2024"), col("#4a4e58"), n.fbm(x / 8, y / 6, 3));
    double glint = smooth(0.7, 0.8, n.fbm(x / 14 + 3, y / 4, 3)) * 0.45;
    return mix(lit(ZL, c, 0, -0.3, 1), col("#d8e0f0"), glint);
  });
  layer_fx fx;
  fx.lx = ZL.lx, fx.ly = ZL.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.3;
  layer(p, [&](pic& l) { amulet(l, 150, 120, 2.4, false); }, fx);
}

// --- the hidden-object screen: abandoned sulfur workings on the volcanic slope ---
// A sorting table of planks, shelves cut in the rock, a rail with a tipped cart, baskets of sulfur,
// tools hung on the timbers; a vent glowing in the middle.

const sun WORK = {-0.4, -1, 0.6, col("#ffc898"), col("#5a4656")};

void rock_ho_bg(pic& p, const std::vector<std::pair<double, double>>& spots) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, 0, 0, 800, 520);
  fill_shader(p, cliff_shader(0xF301, BASALT, WORK, 60, 0.1));
  // Timber props and cross-beams of the old working face.
  layer_fx fx;
  fx.lx = WORK.lx, fx.ly = WORK.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.35, fx.light = &WORK;
  fx.shadow = col("#0a0408", 0.5), fx.sdx = 5, fx.sdy = 8, fx.sblur = 6;
  layer(p, [&](pic& l) {
    for (double x : {100.0, 360.0, 620.0}) plank(l, x, -10, x + 6, 300, 18, WOOD, RIM, uint64_t(x), true);
    plank(l, -10, 100, 810, 96, 16, WOOD, RIM, 0xF302, true);
    plank(l, -10, 226, 810, 232, 14, OLDWOOD, RIM, 0xF303, true);
    plank(l, -10, 352, 810, 346, 16, WOOD, RIM, 0xF304, true);
  }, fx);
  // Things on the ledges.
  std::vector<rgba> stores = {col("#d8c030"), col("#8a6a40"), col("#6a6a6a"), col("#a05030"), col("#c8b890")};
  junk_row(p, 0, 800, 90, 18, 36, stores, WORK, RIM, 0xF305);
  junk_row(p, 0, 800, 222, 18, 36, stores, WORK, RIM, 0xF306);
  junk_row(p, 0, 800, 342, 18, 36, stores, WORK, RIM, 0xF307);
  // Sulfur heaps and baskets, a rail and a tipped cart along the floor.
  layer(p, [&](pic& l) {
    for (auto [x, y, r] : std::initializer_list<std::tuple<double, double, double>>{{80, 470, 50}, {330, 480, 40}, {620, 470, 46}, {760, 490, 40}}) {
      path_smooth(l.cr, {{x - r, y + 10}, {x - r * 0.6, y - r * 0.5}, {x, y - r * 0.7}, {x + r * 0.6, y - r * 0.45}, {x + r, y + 10}}, true);
      fill_shader(l, [x = x, y = y, r = r](double px, double py) {
        double g = hash01(int(px / 3), int(py / 3), 0xF308);
        return lit(WORK, mix(SULFUR.dark, SULFUR.light, clamp01(0.5 + (y - py) / (r * 1.4) + (g - 0.5) * 0.5)), (px - x) / r * 0.6, -0.5, 1);
      });
    }
    for (double dy : {0.0, 12.0}) plank(l, -10, 500 + dy, 810, 496 + dy, 4, IRON, RIM, 0xF309 + uint64_t(dy), true);
    for (auto [x, y] : std::initializer_list<std::pair<double, double>>{{200, 460}, {470, 470}}) {
      path_smooth(l.cr, {{x - 30, y - 30}, {x + 30, y - 30}, {x + 24, y + 10}, {x - 24, y + 10}}, true);
      fill_shader(l, [](double px, double py) {
        double wv = 0.5 + 0.5 * std::sin(px * 1.2) * std::sin(py * 1.1);
        return lit(WORK, mix(col("#5a3418"), col("#c8904a"), 0.2 + 0.5 * wv), 0, 0, 1);
      });
    }
  }, fx);
  // A vent glowing low in the face, between the heaps.
  path_smooth(cr, {{380, 470}, {410, 460}, {440, 468}, {432, 482}, {396, 484}}, true);
  fill_shader(p, lava_shader(0xF30A, 10, 0.9));
  strewn w;
  w.pebbles = 50, w.sticks = 16, w.weed = 0, w.shells = 0, w.stone = {col("#a09098"), col("#3a3038")}, w.wood = WOOD, w.size = 1.2;
  strew(p, 0, 370, 800, 515, w, WORK, RIM_SOFT, 0xF30B);
  perch_shadows(p, spots, WORK.lx, WORK.ly, 0.5);
  grade(p, [](double x, double y, rgba c) {
    double vent = clamp01(1 - std::hypot((x - 410) / 380, (y - 470) / 260));
    return mix(c, rgba{c.r * 1.4, c.g * 1.1, c.b * 0.85, 1}, vent * vent);
  });
  glow_add(p, 410, 472, 80, 30, col("#ff7030"), 0.4);
  finish(p, 0.45, 0.03);
}

// Foreground: a timber prop at the left, a heap of rubble at the bottom right, a hanging rope.
void rock_ho_front(canvas& c, const std::vector<std::pair<double, double>>& spots) {
  pic p = pic_at(c, 0, 0);
  layer_fx fx;
  fx.lx = WORK.lx, fx.ly = WORK.ly, fx.rim = RIM, fx.rim_width = 3, fx.shade = 0.4, fx.light = &WORK;
  fx.shadow = col("#0a0408", 0.5), fx.sdx = 5, fx.sdy = 8, fx.sblur = 6;
  layer(p, [&](pic& l) {
    plank(l, 14, -10, 4, 530, 30, WOOD, RIM, 0xF310, true);
    for (auto [x, y, r] : std::initializer_list<std::tuple<double, double, double>>{{760, 510, 40}, {700, 520, 30}, {800, 470, 30}}) {
      rock(l, x, y, r, r * 0.7, uint64_t(x + y), BASALT, WORK, RIM_SOFT, 0.2);
    }
    rope(l, {{300, -10}, {306, 30}, {300, 60}}, 4, {col("#d8c08c"), col("#6a5232")});
  }, fx);
  clear_perches(c, spots, 0.18);
}

// --- the whole scene ---

void paint_bg(pic& p) {
  paint_sky(p);
  paint_flank(p);
  paint_cave_mouth(p);
  paint_path(p);
  paint_basin(p);
  paint_vent(p, 704, 336);
  paint_vent(p, 430, 440);
  paint_vent(p, 96, 452);
  paint_workings(p);
  paint_leanto(p);
  light_pass(p);
  glow_add(p, 564, 110, 90, 70, col("#ff8a40"), 0.35);
  finish(p, 0.5, 0.03);
}

template <class F>
void object(canvas& c, double cx, double cy, F paint) {
  pic p = pic_centred(c, cx, cy);
  paint(p);
  light_pass(p);
  finish(p, 0.5, 0.025);
}

void st_rock(canvas& c) {
  std::string part = c.r.str("part", "bg");
  if (part == "bg") {
    pic p = pic_at(c, 0, 0);
    paint_bg(p);
  } else if (part == "q_famulet") {
    object(c, AX, AY, paint_famulet);
  } else if (part == "q_fire_amulet") {
    object(c, AX, AY, [](pic& p) { paint_fire_amulet(p, true); });
  } else if (part == "q_fire_amulet2") {
    object(c, AX, AY, [](pic& p) { paint_fire_amulet(p, false); });
  } else if (part == "q_scales") {
    object(c, 175, 330, paint_scales);
  } else if (part == "z_q_fire_amulet") {
    pic p = pic_at(c, 0, 0);
    z_fire_amulet(p);
  } else if (part == "z_cool") {
    pic p = pic_at(c, 0, 0);
    z_cool(p);
  } else if (part == "h_bg") {
    pic p = pic_at(c, 0, 0);
    rock_ho_bg(p, perches(c));
  } else if (part == "h_front") {
    rock_ho_front(c, perches(c));
  } else {
    fprintf(stderr, "%s:%d: [%s] unknown part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"rock", st_rock}};
style_registration reg(table);

}  // namespace
