// The cave in the volcano: a vault of dark rock lit from below by a lava vent under its crust, a
// drying oven of clay fed by a broken pipe, the stone portal with its four amulet sockets carved in
// the far wall, a rune niche of offerings. Style "cave", key part = bg | <object> | z_... | lev_*
// | h_bg | h_front. The light: red-orange from the vent low on the left, a cold blue shimmer from
// the portal's runes, candles in the niche.
#include <cmath>

#include "cg_common.h"
#include "kit_island.h"

namespace {
using namespace isle;

const sun LAVA = {-0.7, 0.6, 0.55, col("#ff9a58"), col("#2e2030")};
const rgba RIM = col("#ffa060"), RIM_SOFT = col("#ffa060", 0.45), RUNE = col("#8ad8ff");
const tone CAVE = {col("#7a6a70"), col("#120c12")};
const tone CLAY = {col("#c08058"), col("#3a1a10")};
const tone COPPER = {col("#f0a068"), col("#5a2410")};
const tone WOOD = {col("#8a6a4a"), col("#2a1a12")};
const tone BONE = {col("#e8dcc0"), col("#6a5a48")};

const double VX = 220, VY = 425;  // the vent under its crust
const double OX = 150, OY = 250;  // the drying oven
const double PX = 560, PY = 160;  // the portal

// --- the scene ---

void paint_vault(pic& p) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, -10, -10, 820, 540);
  fill_shader(p, cliff_shader(0xC001, {col("#6a5a60"), col("#0a060a")}, LAVA, 70, 0.3));
  // The far wall sinks into darkness upwards and away from the vent.
  grade(p, [](double x, double y, rgba c) {
    double d = smooth(0.1, 1.0, std::hypot((x - 300) / 640, (y - 470) / 430));
    return scale(c, 1 - 0.65 * d);
  });
  // Stalactites along the roof, their tips catching the glow.
  cg_rng rng(0xC002);
  for (int i = 0; i < 26; i++) {
    double x = rng.range(0, 800), len = rng.range(24, 90), w = rng.range(8, 22);
    cairo_move_to(cr, x - w, -5);
    cairo_curve_to(cr, x - w * 0.5, len * 0.5, x - 2, len * 0.8, x, len);
    cairo_curve_to(cr, x + 2, len * 0.8, x + w * 0.5, len * 0.5, x + w, -5);
    cairo_close_path(cr);
    fill_shader(p, [x, len](double px, double py) {
      rgba c = mix(col("#0c080c"), col("#7a5a58"), clamp01(py / len * 0.9 + (x - px) / 40));
      return c;
    });
  }
  // Columns of rock framing the left and right.
  for (auto [x0, x1, seed] : std::initializer_list<std::tuple<double, double, uint64_t>>{{-10.0, 56.0, 0xC003}, {756.0, 810.0, 0xC004}}) {
    path_smooth(cr, {{x0, -10}, {x1, -10}, {x1 - 8, 140}, {x1 + 6, 300}, {x1 - 4, 530}, {x0, 530}}, true);
    fill_shader(p, [seed = seed](double x, double y) { return scale(cliff_shader(seed, CAVE, LAVA, 40, 0.2)(x, y), 0.6); });
  }
}

// The way out: a low passage at the bottom, dusk light falling in.
void paint_exit(pic& p) {
  cairo_t* cr = p.cr;
  path_smooth(cr, {{380, 530}, {400, 478}, {440, 452}, {500, 446}, {560, 456}, {596, 486}, {604, 530}}, true);
  fill_shader(p, [](double x, double y) {
    double d = std::hypot((x - 490) / 110, (y - 520) / 80);
    return mix(col("#c0605a"), col("#1a0c10"), clamp01(d));
  });
  glow_add(p, 490, 520, 160, 70, col("#ff8060"), 0.25);
}

// The floor: rough ledges of rock, the vent's pit, the oven's platform.
void paint_floor(pic& p) {
  cairo_t* cr = p.cr;
  // The floor: a broad shelf of rock, its lip catching the light, falling away to the passage out.
  path_smooth(cr, {{-10, 332}, {110, 322}, {240, 330}, {400, 344}, {560, 338}, {700, 352}, {810, 346}, {810, 530}, {604, 530},
                   {596, 486}, {560, 456}, {440, 452}, {400, 478}, {380, 530}, {-10, 530}},
              true);
  shader fl = cliff_shader(0xC010, {col("#8a7068"), col("#1a1014")}, LAVA, 44, 0.1);
  fill_shader(p, [&](double x, double y) { return lit(LAVA, fl(x, y), 0, -0.4, 1); });
  path_smooth(cr, {{-10, 332}, {110, 322}, {240, 330}, {400, 344}, {560, 338}, {700, 352}, {810, 346}}, false);
  set_source(cr, col("#ffb080", 0.35));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The vent: an open pit, lava glowing far down in it (its crust is an object over it).
  path_smooth(cr, {{110, 424}, {150, 398}, {220, 390}, {300, 396}, {336, 424}, {300, 452}, {220, 462}, {140, 452}}, true);
  fill_shader(p, [](double x, double y) {
    double d = std::hypot((x - VX) / 110, (y - VY) / 34);
    rgba c = mix(col("#ffb050"), col("#1a0604"), clamp01(d * 1.1));
    return mix(c, lava_shader(0xC012, 10, 0.8)(x, y), 0.4 * (1 - d));
  });
  path_smooth(cr, {{110, 424}, {150, 398}, {220, 390}, {300, 396}, {336, 424}, {300, 452}, {220, 462}, {140, 452}}, true);
  inner_shadow(cr, p.w, p.h, 8, col("#000000", 0.7));
  cairo_new_path(cr);
  // The oven's platform of flat stones.
  rock(p, OX, 326, 80, 18, 0xC013, CAVE, LAVA, RIM_SOFT, 0.5);
  // Stalagmites rising from the floor, stones and old bones strewn about.
  for (auto [x, y, h, w] : std::initializer_list<std::tuple<double, double, double, double>>{
           {300, 362, 46, 14}, {470, 370, 30, 10}, {720, 372, 60, 18}, {40, 400, 70, 20}, {612, 356, 24, 9}}) {
    layer_fx fx;
    fx.lx = LAVA.lx, fx.ly = LAVA.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.4;
    fx.shadow = col("#000000", 0.45), fx.sdx = 6, fx.sdy = 2, fx.sblur = 4;
    layer(p, [&](pic& l) {
      cairo_move_to(l.cr, x - w, y);
      cairo_curve_to(l.cr, x - w * 0.6, y - h * 0.5, x - 2, y - h * 0.8, x, y - h);
      cairo_curve_to(l.cr, x + 2, y - h * 0.8, x + w * 0.6, y - h * 0.5, x + w, y);
      cairo_close_path(l.cr);
      fill_shader(l, [&](double px, double py) { return lit(LAVA, mix(CAVE.dark, CAVE.light, clamp01(0.4 - (px - x) / (2 * w) + (py - y + h) / (2 * h))), (px - x) / w, -0.3, 1); });
    }, fx);
  }
  strewn w;
  w.pebbles = 30, w.sticks = 8, w.stone = CAVE, w.wood = BONE, w.size = 1;
  strew(p, 20, 350, 780, 510, w, LAVA, RIM_SOFT, 0xC014);
  // Old runes scratched into the walls, faintly awake.
  cg_rng rng(0xC015);
  for (int i = 0; i < 12; i++) {
    double x = rng.range(80, 740), y = rng.range(80, 300);
    if (std::hypot(x - PX, y - PY) < 120 || (x > 330 && x < 490 && y > 130)) continue;
    cairo_move_to(cr, x - 5, y - 7);
    cairo_line_to(cr, x + rng.range(-5, 5), y + 7);
    cairo_line_to(cr, x + 5, y - 5);
    cairo_move_to(cr, x - 6, y);
    cairo_line_to(cr, x + 6, y);
    set_source(cr, col("#a0e0ff", 0.35));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
}

// The portal carved in the far wall: an arch of dressed stone, runes round it, the opening a well
// of slow light (covered by the closed portal until the amulets are set).
void paint_portal(pic& p) {
  cairo_t* cr = p.cr;
  // The open gateway: swirling pale light.
  cairo_save(cr);
  cairo_translate(cr, PX, PY + 16);
  cairo_scale(cr, 56, 78);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fill_shader(p, [](double x, double y) {
    double dx = (x - PX) / 56, dy = (y - PY - 16) / 78, d = std::hypot(dx, dy);
    double a = std::atan2(dy, dx) + d * 5;
    double swirl = 0.5 + 0.5 * std::sin(a * 3);
    return mix(col("#f0f8ff"), col("#2a4a8a"), clamp01(d * 0.9 + swirl * 0.25));
  });
  // The arch round it.
  layer_fx fx;
  fx.lx = LAVA.lx, fx.ly = LAVA.ly, fx.rim = RIM, fx.rim_width = 3, fx.shade = 0.35;
  fx.shadow = col("#000000", 0.55), fx.sdx = -4, fx.sdy = 6, fx.sblur = 6;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    cairo_save(c2);
    cairo_translate(c2, PX, PY + 16);
    cairo_scale(c2, 80, 100);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    cairo_save(c2);
    cairo_translate(c2, PX, PY + 16);
    cairo_scale(c2, 56, 78);
    cairo_arc_negative(c2, 0, 0, 1, 0, -2 * M_PI);
    cairo_restore(c2);
    cairo_set_fill_rule(c2, CAIRO_FILL_RULE_EVEN_ODD);
    fill_shader(l, dressed_stone(0xC020, CAVE, LAVA, 18, 0, 0));
    cairo_set_fill_rule(c2, CAIRO_FILL_RULE_WINDING);
    // Voussoir joints.
    for (int i = 0; i < 14; i++) {
      double a = 2 * M_PI * i / 14;
      cairo_move_to(c2, PX + std::cos(a) * 56, PY + 16 + std::sin(a) * 78);
      cairo_line_to(c2, PX + std::cos(a) * 80, PY + 16 + std::sin(a) * 100);
    }
    cairo_set_source_rgba(c2, 0, 0, 0, 0.5);
    cairo_set_line_width(c2, 1.5);
    cairo_stroke(c2);
  }, fx);
  // Runes cut in the arch, glowing cold.
  cg_rng rng(0xC021);
  for (int i = 0; i < 14; i++) {
    double a = 2 * M_PI * (i + 0.5) / 14;
    double x = PX + std::cos(a) * 68, y = PY + 16 + std::sin(a) * 89;
    cairo_move_to(cr, x - 3, y - 4);
    cairo_line_to(cr, x + rng.range(-3, 3), y + 4);
    cairo_line_to(cr, x + 3, y - 3);
    glow_add(p, x, y, 10, 10, RUNE, 0.25);
    set_source(cr, col("#c8f0ff", 0.9));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
}

// The rune niche in the right wall (the search spot at (720, 200)): a hollow cut in the rock, its
// shelf crowded with offerings, candles burning; and a heap of offerings on the floor below
// (the later spot at (645, 383)).
void paint_niche(pic& p) {
  cairo_t* cr = p.cr;
  path_smooth(cr, {{676, 240}, {672, 180}, {690, 150}, {720, 140}, {752, 150}, {770, 180}, {768, 240}}, true);
  fill_shader(p, [](double x, double y) { return mix(col("#3a2620"), col("#0c0608"), clamp01((240 - y) / 100 + std::fabs(x - 720) / 80)); });
  path_smooth(cr, {{676, 240}, {672, 180}, {690, 150}, {720, 140}, {752, 150}, {770, 180}, {768, 240}}, true);
  inner_shadow(cr, p.w, p.h, 6, col("#000000", 0.7));
  cairo_new_path(cr);
  std::vector<rgba> gifts = {col("#c07040"), col("#e8dcc0"), col("#6a8a4a"), col("#c8a040"), col("#8a3a3a")};
  junk_row(p, 680, 764, 238, 14, 30, gifts, LAVA, RIM, 0xC030);
  for (double x : {686.0, 754.0}) {
    cairo_rectangle(cr, x - 3, 214, 6, 22);
    set_source(cr, col("#e8e0c8"));
    cairo_fill(cr);
  }
  // Runes over the niche.
  for (int i = 0; i < 5; i++) {
    double x = 692 + i * 14, y = 130;
    cairo_move_to(cr, x - 3, y - 5), cairo_line_to(cr, x + 3, y), cairo_line_to(cr, x - 3, y + 5);
    set_source(cr, col("#c8f0ff", 0.8));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    glow_add(p, x, y, 8, 8, RUNE, 0.2);
  }
  // The heap on the floor below.
  layer_fx fx;
  fx.lx = LAVA.lx, fx.ly = LAVA.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.35, fx.light = &LAVA;
  fx.shadow = col("#000000", 0.5), fx.sdx = 3, fx.sdy = 5, fx.sblur = 4;
  layer(p, [&](pic& l) {
    sack(l, 620, 410, 36, 34, col("#a08060"), LAVA, 0xC031);
    barrel(l, 668, 412, 26, 36, WOOD, RIM, 0xC032);
    junk_row(l, 604, 700, 414, 14, 26, gifts, LAVA, RIM, 0xC033);
    for (int i = 0; i < 6; i++) plank(l, 600 + i * 16, 420, 620 + i * 14, 404 - (i % 2) * 8, 5, BONE, RIM, 0xC034 + i, true);
  }, fx);
}

void light_pass(pic& p) {
  grade(p, [](double x, double y, rgba c) {
    double vent = clamp01(1 - std::hypot((x - VX) / 420, (y - VY) / 320));
    double portal = clamp01(1 - std::hypot((x - PX) / 200, (y - PY) / 200));
    rgba o = mix(c, rgba{c.r * 1.6, c.g * 1.15, c.b * 0.8, 1}, vent * vent);
    return mix(o, rgba{o.r * 0.9, o.g * 1.1, o.b * 1.4, 1}, portal * portal * 0.6);
  });
}

// --- the objects ---

// The crust over the vent: black, cracked, the lava's glow in its seams.
void paint_lava_crust(pic& p) {
  cairo_t* cr = p.cr;
  path_smooth(cr, {{104, 424}, {150, 394}, {220, 386}, {304, 392}, {340, 424}, {304, 456}, {220, 466}, {136, 456}}, true);
  fill_shader(p, [](double x, double y) {
    rgba c = lava_shader(0xC101, 16, 0.45)(x, y);
    return lit(LAVA, c, (x - VX) / 200, (y - VY) / 80 - 0.3, 1);
  });
}

// The drying oven: a beehive of clay on its stones, a firebox below, a rack door above; cold
// (dark mouth) or warm (the firebox and the mouth glowing).
void paint_oven(pic& p, bool warm) {
  layer_fx fx;
  fx.lx = LAVA.lx, fx.ly = LAVA.ly, fx.rim = RIM, fx.rim_width = 3, fx.shade = 0.35, fx.light = &LAVA;
  fx.shadow = col("#000000", 0.5), fx.sdx = 4, fx.sdy = 6, fx.sblur = 5;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    path_smooth(c2, {{96, 318}, {98, 262}, {112, 222}, {136, 198}, {150, 192}, {164, 198}, {188, 222}, {202, 262}, {204, 318}}, true);
    fill_shader(l, [](double x, double y) {
      double u = (x - OX) / 54;
      rgba c = mix(CLAY.light, CLAY.dark, clamp01(0.35 + 0.4 * u + 0.3 * u * u + (200 - y) / 300));
      noise2 n{0xC111};
      return scale(c, 0.85 + 0.3 * n.fbm(x / 6, y / 6, 3));
    });
    // The chimney.
    path_roundrect(c2, 142, 182, 16, 16, 3);
    fill_shader(l, [](double x, double) { return mix(CLAY.light, CLAY.dark, clamp01(0.3 + (x - 142) / 20)); });
    // The rack door and the firebox mouth.
    path_roundrect(c2, 124, 236, 52, 34, 10);
    set_source(c2, warm ? col("#ffb060") : col("#140a08"));
    cairo_fill(c2);
    for (int i = 1; i < 4; i++) {
      cairo_move_to(c2, 124, 236 + i * 8.5);
      cairo_line_to(c2, 176, 236 + i * 8.5);
    }
    set_source(c2, col("#3a2a24"));
    cairo_set_line_width(c2, 1.5);
    cairo_stroke(c2);
    cairo_move_to(c2, 132, 312);
    cairo_line_to(c2, 132, 292);
    cairo_curve_to(c2, 132, 278, 168, 278, 168, 292);
    cairo_line_to(c2, 168, 312);
    cairo_close_path(c2);
    set_source(c2, warm ? col("#ff8a30") : col("#0a0604"));
    cairo_fill(c2);
    // The pipe's socket on the right side.
    cairo_arc(c2, 204, 300, 6, 0, 2 * M_PI);
    set_source(c2, COPPER.dark);
    cairo_fill(c2);
  }, fx);
  if (warm) {
    glow_add(p, OX, 296, 70, 50, col("#ff8030"), 0.45);
    glow_add(p, OX, 252, 40, 26, col("#ffc070"), 0.3);
  }
}

// The copper pipe from the vent to the oven: broken (its elbow gone, the vent's stub and the
// oven's run ending apart) or mended (the elbow fitted).
void paint_pipe(pic& p, bool fitted) {
  layer_fx fx;
  fx.lx = LAVA.lx, fx.ly = LAVA.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.35;
  fx.shadow = col("#000000", 0.5), fx.sdx = 2, fx.sdy = 5, fx.sblur = 3;
  layer(p, [&](pic& l) {
    plank(l, 232, 308, 332, 308, 11, COPPER, RIM, 0xC121, true);   // the oven's run
    plank(l, 356, 346, 356, 330, 11, COPPER, RIM, 0xC122, true);   // the vent's stub
    for (double x : {262.0, 302.0}) {                                // bands
      cairo_rectangle(l.cr, x, 301, 4, 14);
      set_source(l.cr, COPPER.dark);
      cairo_fill(l.cr);
    }
    if (fitted) {
      cairo_move_to(l.cr, 330, 302.5);
      cairo_arc(l.cr, 332, 322, 19.5, -M_PI / 2, 0);
      cairo_line_to(l.cr, 362, 332);
      cairo_line_to(l.cr, 350, 332);
      cairo_arc_negative(l.cr, 332, 322, 8.5, 0, -M_PI / 2);
      cairo_close_path(l.cr);
      fill_shader(l, [](double x, double y) { return mix(COPPER.light, COPPER.dark, clamp01(0.3 + (x - 330) / 40 + (y - 300) / 60)); });
    } else {
      // Jagged torn ends.
      for (auto [x, y, vert] : std::initializer_list<std::tuple<double, double, bool>>{{332, 308, false}, {356, 330, true}}) {
        cairo_save(l.cr);
        cairo_translate(l.cr, x, y);
        if (vert) cairo_scale(l.cr, 5.5, 2.5);
        else cairo_scale(l.cr, 2.5, 5.5);
        cairo_arc(l.cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(l.cr);
        set_source(l.cr, col("#1a0804"));
        cairo_fill(l.cr);
      }
    }
  }, fx);
  // Heat shimmering from the vent's stub while the pipe is broken.
  if (!fitted) glow_add(p, 356, 326, 14, 10, col("#ff9040"), 0.4);
}

// The closed portal: the gateway filled with a slab carved with the four amulets' signs.
void paint_portal_closed(pic& p) {
  layer_fx fx;
  fx.lx = LAVA.lx, fx.ly = LAVA.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.35;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    cairo_save(c2);
    cairo_translate(c2, PX, PY + 16);
    cairo_scale(c2, 57, 79);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    fill_shader(l, [](double x, double y) { return scale(dressed_stone(0xC131, CAVE, LAVA, 16, (x - PX) / 80, 0)(x, y), 0.85); });
    // Four empty sockets in a diamond: water (left), air (top), fire (right), earth (bottom).
    auto socket = [&](double x, double y, int kind) {
      if (kind == 0) {
        cairo_move_to(c2, x, y - 9);
        cairo_curve_to(c2, x + 8, y, x + 7, y + 8, x, y + 8);
        cairo_curve_to(c2, x - 7, y + 8, x - 8, y, x, y - 9);
      } else if (kind == 1) {
        cairo_arc(c2, x, y, 8, 0, 2 * M_PI);
      } else if (kind == 2) {
        cairo_move_to(c2, x, y - 9), cairo_line_to(c2, x + 9, y + 7), cairo_line_to(c2, x - 9, y + 7);
        cairo_close_path(c2);
      } else {
        cairo_move_to(c2, x, y - 10), cairo_line_to(c2, x + 8, y), cairo_line_to(c2, x, y + 10), cairo_line_to(c2, x - 8, y);
        cairo_close_path(c2);
      }
      cairo_set_source_rgba(c2, 0.02, 0.01, 0.02, 0.9);
      cairo_fill_preserve(c2);
      set_source(c2, col("#c8f0ff", 0.5));
      cairo_set_line_width(c2, 1);
      cairo_stroke(c2);
    };
    socket(PX - 26, PY + 16, 0);
    socket(PX, PY - 14, 1);
    socket(PX + 26, PY + 16, 2);
    socket(PX, PY + 46, 3);
    cairo_arc(c2, PX, PY + 16, 14, 0, 2 * M_PI);
    set_source(c2, col("#c8f0ff", 0.35));
    cairo_set_line_width(c2, 1.5);
    cairo_stroke(c2);
  }, fx);
}

// --- close-ups ---

const sun ZC = {-0.6, 0.4, 0.6, col("#ffb078"), col("#3a3048")};

// The portal's socket band seen close (400x240): four carved sockets in a row, each shaped for
// its amulet; the amulets' pictures are drawn over them at their offsets.
const double SOCK[4][2] = {{50, 125}, {151, 115}, {243, 128}, {329, 132}};

void socket_shape(cairo_t* cr, double x, double y, int kind, double s) {
  if (kind == 0) {
    cairo_move_to(cr, x, y - 22 * s);
    cairo_curve_to(cr, x + 18 * s, y, x + 16 * s, y + 18 * s, x, y + 18 * s);
    cairo_curve_to(cr, x - 16 * s, y + 18 * s, x - 18 * s, y, x, y - 22 * s);
  } else if (kind == 1) {
    cairo_arc(cr, x, y, 19 * s, 0, 2 * M_PI);
  } else if (kind == 2) {
    cairo_move_to(cr, x, y - 21 * s), cairo_line_to(cr, x + 20 * s, y + 15 * s), cairo_line_to(cr, x - 20 * s, y + 15 * s);
    cairo_close_path(cr);
  } else {
    cairo_move_to(cr, x, y - 22 * s), cairo_line_to(cr, x + 17 * s, y), cairo_line_to(cr, x, y + 22 * s), cairo_line_to(cr, x - 17 * s, y);
    cairo_close_path(cr);
  }
}

void z_portal(pic& p) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, 0, 0, 400, 240);
  fill_shader(p, dressed_stone(0xC201, CAVE, ZC, 26, 0, 0));
  // The arch's curve across the top, runes along it.
  cairo_move_to(cr, -10, 60);
  cairo_curve_to(cr, 100, 20, 300, 20, 410, 60);
  set_source(cr, col("#000000", 0.45));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cg_rng rng(0xC202);
  for (int i = 0; i < 16; i++) {
    double x = 20 + i * 24, y = 52 - std::sin(M_PI * x / 400) * 22;
    cairo_move_to(cr, x - 4, y - 6);
    cairo_line_to(cr, x + rng.range(-4, 4), y + 6);
    cairo_line_to(cr, x + 4, y - 4);
    glow_add(p, x, y, 12, 12, RUNE, 0.22);
    set_source(cr, col("#d0f4ff", 0.9));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  }
  for (int k = 0; k < 4; k++) {
    socket_shape(cr, SOCK[k][0], SOCK[k][1], k, 1.25);
    fill_shader(p, [k](double x, double y) {
      double d = std::hypot(x - SOCK[k][0], y - SOCK[k][1]) / 28;
      return lit(ZC, mix(col("#0a0608"), col("#3a3038"), clamp01(d)), 0, 0, 1);
    });
    socket_shape(cr, SOCK[k][0], SOCK[k][1], k, 1.25);
    inner_shadow(cr, p.w, p.h, 5, col("#000000", 0.8));
    set_source(cr, col("#d0f4ff", 0.35));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  finish(p, 0.0, 0.03);
}

// An amulet seated in its socket, its stone awake (drawn at the socket's offset; 100x100).
void z_amulet(pic& p, int kind) {
  double x = 50, y = 50;
  rgba gem = kind == 0 ? col("#4a8ae0") : kind == 1 ? col("#c0e8f8") : kind == 2 ? col("#e03828") : col("#3aa050");
  rgba metal = kind == 1 ? col("#d8d8e0") : kind == 3 ? col("#b8a060") : kind == 0 ? col("#c0c8d0") : col("#d8a050");
  cairo_t* cr = p.cr;
  glow_add(p, x, y, 40, 40, gem, 0.0);
  layer_fx fx;
  fx.lx = ZC.lx, fx.ly = ZC.ly, fx.rim = col("#ffffff"), fx.rim_width = 2, fx.shade = 0.35;
  layer(p, [&](pic& l) {
    socket_shape(l.cr, x, y, kind, 1.2);
    fill_shader(l, [&](double px, double py) { return mix(metal, scale(metal, 0.35), clamp01(0.4 + (px - x) / 50 + (py - y) / 50)); });
    socket_shape(l.cr, x, y, kind, 0.7);
    fill_shader(l, [&](double px, double py) {
      double d = std::hypot(px - x + 3, py - y + 3) / 16;
      return mix(mix(gem, col("#ffffff"), 0.6), scale(gem, 0.45), clamp01(d));
    });
  }, fx);
  // The stone's light spilling into the socket.
  cairo_arc(cr, x, y, 34, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 10, x, y, 34);
  cairo_pattern_add_color_stop_rgba(g, 0, gem.r, gem.g, gem.b, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 0.5, gem.r, gem.g, gem.b, 0.35);
  cairo_pattern_add_color_stop_rgba(g, 1, gem.r, gem.g, gem.b, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pattern_destroy(g);
}

// The oven close-up (320x190): the warm mouth open, its drying rack across (the hotspot (100, 100,
// 200 x 50)) glowing from the fire below.
void z_oven(pic& p) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, 0, 0, 320, 190);
  fill_shader(p, [](double x, double y) {
    noise2 n{0xC211};
    double u = (x - 160) / 180;
    return lit(ZC, scale(mix(CLAY.light, CLAY.dark, clamp01(0.35 + 0.4 * u * u + y / 500)), 0.8 + 0.3 * n.fbm(x / 8, y / 8, 3)), u, 0, 1);
  });
  // The mouth: a dark arch, hot inside.
  path_roundrect(cr, 80, 60, 240, 130, 40);
  fill_shader(p, [](double x, double y) {
    double d = std::hypot((x - 200) / 140, (y - 190) / 120);
    return mix(col("#ffb060"), col("#1a0804"), clamp01(d));
  });
  path_roundrect(cr, 80, 60, 240, 130, 40);
  inner_shadow(cr, p.w, p.h, 10, col("#000000", 0.7));
  cairo_new_path(cr);
  // The rack: iron rods across, a frame.
  for (int i = 0; i < 7; i++) {
    double y = 104 + i * 6.5;
    cairo_move_to(cr, 100, y);
    cairo_line_to(cr, 300, y);
  }
  set_source(cr, col("#2a1a14"));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (int i = 0; i < 7; i++) {
    double y = 103 + i * 6.5;
    cairo_move_to(cr, 100, y);
    cairo_line_to(cr, 300, y);
  }
  set_source(cr, col("#ff9a50", 0.5));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_rectangle(cr, 100, 100, 200, 50);
  set_source(cr, col("#3a2418"));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  finish(p, 0.0, 0.03);
}

// --- ambient pictures ---

// The oven's fire (q_fire, centred at (150, 296)) and the flame licking from the pipe's socket
// (q_fire2, centred at (206, 298)): drawn while the pipe is mended.
void amb_flame(canvas& c, double scale_k) {
  cairo_t* cr = c.cr;
  double w = c.w, h = c.h, x = w / 2, base = h * 0.85;
  for (int i = 0; i < 3; i++) {
    double s = (1 - i * 0.28) * scale_k;
    cairo_move_to(cr, x - w * 0.35 * s, base);
    cairo_curve_to(cr, x - w * 0.35 * s, base - h * 0.4 * s, x - w * 0.08 * s, base - h * 0.55 * s, x + (i - 1) * 2, base - h * 0.8 * s);
    cairo_curve_to(cr, x + w * 0.12 * s, base - h * 0.5 * s, x + w * 0.35 * s, base - h * 0.4 * s, x + w * 0.35 * s, base);
    cairo_close_path(cr);
    rgba col_i = i == 0 ? col("#ff6a18", 0.85) : i == 1 ? col("#ffb038", 0.9) : col("#fff4c0", 0.95);
    set_source(cr, col_i);
    cairo_fill(cr);
  }
}

// Rock overhang in front of the scene (at (0, 0)): the cave's lip across the top corners.
void amb_rock(canvas& c) {
  pic p = pic_at(c, 0, 0);
  cairo_t* cr = p.cr;
  path_smooth(cr, {{-10, -10}, {810, -10}, {810, 90}, {760, 60}, {700, 40}, {640, 26}, {560, 18}, {480, 22}, {400, 16}, {320, 24},
                   {240, 22}, {160, 36}, {90, 56}, {40, 90}, {-10, 110}},
              true);
  fill_shader(p, [](double x, double y) { return scale(cliff_shader(0xC301, CAVE, LAVA, 40, 0.2)(x, y), 0.45); });
  cg_rng rng(0xC302);
  for (int i = 0; i < 10; i++) {
    double x = rng.range(0, 800), len = rng.range(30, 80), w = rng.range(8, 16), top = 40 - std::sin(x / 800 * M_PI) * 24;
    cairo_move_to(cr, x - w, top);
    cairo_curve_to(cr, x - w * 0.5, top + len * 0.5, x - 2, top + len * 0.8, x, top + len);
    cairo_curve_to(cr, x + 2, top + len * 0.8, x + w * 0.5, top + len * 0.5, x + w, top);
    cairo_close_path(cr);
    fill_shader(p, [x](double px, double py) { return lit(LAVA, scale(mix(CAVE.dark, CAVE.light, clamp01(0.3 + (px - x) / 30 - py / 300)), 0.6), (px - x) / 20, 0.2, 1); });
  }
}

// --- the hidden-object screen: a rune niche full of offerings in the lava glow ---
// A tall alcove cut in the rock: three shelves of carved stone crowded with offerings, candles,
// runes glowing round the arch; a crack of lava below lights it from beneath.

const sun NICHE = {-0.3, 0.7, 0.6, col("#ffa868"), col("#3a3040")};

void cave_ho_bg(pic& p, const std::vector<std::pair<double, double>>& spots) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, 0, 0, 800, 520);
  fill_shader(p, cliff_shader(0xC401, CAVE, NICHE, 50, 0.2));
  // The alcove: a darker recess with an arched top, stone shelves across it.
  path_smooth(cr, {{20, 520}, {20, 120}, {120, 40}, {400, 16}, {680, 40}, {780, 120}, {780, 520}}, true);
  fill_shader(p, [](double x, double y) { return scale(dressed_stone(0xC402, CAVE, NICHE, 30, 0, 0)(x, y), 0.6); });
  for (auto [y, t] : std::initializer_list<std::pair<double, double>>{{130, 12.0}, {244, 14.0}, {360, 14.0}, {474, 16.0}}) {
    cairo_rectangle(cr, 10, y, 780, t);
    fill_shader(p, [](double x, double yy) { return dressed_stone(0xC403, CAVE, NICHE, 10, 0, -0.8)(x, yy); });
    cairo_rectangle(cr, 10, y + t, 780, 8);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_fill(cr);
  }
  // Offerings crowding every shelf.
  std::vector<rgba> gifts = {col("#c07040"), col("#e8dcc0"), col("#6a8a4a"), col("#c8a040"), col("#8a3a3a"), col("#4a5a8a")};
  junk_row(p, 20, 780, 130, 18, 40, gifts, NICHE, RIM, 0xC404);
  junk_row(p, 20, 780, 244, 18, 40, gifts, NICHE, RIM, 0xC405);
  junk_row(p, 20, 780, 360, 18, 40, gifts, NICHE, RIM, 0xC406);
  junk_row(p, 20, 780, 474, 18, 40, gifts, NICHE, RIM, 0xC407);
  // Candles burning here and there, their drips down the shelves.
  for (auto [x, y] : std::initializer_list<std::pair<double, double>>{{100, 130}, {330, 244}, {560, 130}, {700, 360}, {200, 474}, {460, 360}}) {
    cairo_rectangle(cr, x - 4, y - 24, 8, 24);
    set_source(cr, lit(NICHE, col("#efe4c8"), 0, 0, 1));
    cairo_fill(cr);
    glow_add(p, x, y - 30, 60, 50, col("#ffb060"), 0.3);
    cairo_move_to(cr, x, y - 36);
    cairo_curve_to(cr, x + 4, y - 30, x + 3, y - 25, x, y - 24);
    cairo_curve_to(cr, x - 3, y - 25, x - 4, y - 30, x, y - 36);
    set_source(cr, col("#fff0b0"));
    cairo_fill(cr);
  }
  // Runes round the arch.
  cg_rng rng(0xC408);
  for (int i = 0; i < 20; i++) {
    double t = i / 19.0, x = 40 + t * 720, y = 30 + std::pow(std::fabs(t - 0.5) * 2, 2) * 70;
    cairo_move_to(cr, x - 4, y - 6);
    cairo_line_to(cr, x + rng.range(-4, 4), y + 6);
    cairo_line_to(cr, x + 4, y - 4);
    glow_add(p, x, y, 12, 12, RUNE, 0.25);
    set_source(cr, col("#d0f4ff", 0.9));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  perch_shadows(p, spots, NICHE.lx, NICHE.ly, 0.45);
  grade(p, [](double, double y, rgba c) {
    double low = smooth(200, 520, y);
    return mix(c, rgba{c.r * 1.4, c.g * 1.05, c.b * 0.8, 1}, low * 0.7);
  });
  // The crack of lava along the bottom edge.
  path_smooth(cr, {{-10, 530}, {-10, 506}, {200, 500}, {400, 508}, {600, 498}, {810, 506}, {810, 530}}, true);
  fill_shader(p, lava_shader(0xC409, 12, 0.9));
  finish(p, 0.45, 0.03);
}

// Foreground: stalactites over the top corners and a heap of skulls and stones in the bottom left.
void cave_ho_front(canvas& c, const std::vector<std::pair<double, double>>& spots) {
  pic p = pic_at(c, 0, 0);
  layer_fx fx;
  fx.lx = NICHE.lx, fx.ly = NICHE.ly, fx.rim = RIM, fx.rim_width = 3, fx.shade = 0.4;
  fx.shadow = col("#000000", 0.5), fx.sdx = 4, fx.sdy = 6, fx.sblur = 6;
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    cg_rng rng(0xC410);
    for (int i = 0; i < 12; i++) {
      double x = i < 6 ? rng.range(-10, 150) : rng.range(650, 810), len = rng.range(40, 110), w = rng.range(10, 22);
      cairo_move_to(cr, x - w, -10);
      cairo_curve_to(cr, x - w * 0.5, len * 0.5, x - 2, len * 0.8, x, len);
      cairo_curve_to(cr, x + 2, len * 0.8, x + w * 0.5, len * 0.5, x + w, -10);
      cairo_close_path(cr);
      fill_shader(l, [x](double px, double py) { return lit(NICHE, scale(mix(CAVE.dark, CAVE.light, clamp01(0.3 + (px - x) / 30)), 0.8), (px - x) / 20, 0.3, 1); });
    }
    for (auto [x, y, r] : std::initializer_list<std::tuple<double, double, double>>{{30, 510, 36}, {90, 524, 30}, {150, 530, 26}}) {
      rock(l, x, y, r, r * 0.7, uint64_t(x), CAVE, NICHE, RIM_SOFT, 0.2);
    }
  }, fx);
  clear_perches(c, spots, 0.18);
}

// --- the whole scene ---

void paint_bg(pic& p) {
  paint_vault(p);
  paint_exit(p);
  paint_floor(p);
  paint_portal(p);
  paint_niche(p);
  light_pass(p);
  glow_add(p, VX, VY, 190, 90, col("#ff7030"), 0.4);
  for (double x : {686.0, 754.0}) {
    glow_add(p, x, 208, 30, 30, col("#ffc070"), 0.5);
    cairo_move_to(p.cr, x, 200);
    cairo_curve_to(p.cr, x + 3, 206, x + 3, 211, x, 214);
    cairo_curve_to(p.cr, x - 3, 211, x - 3, 206, x, 200);
    set_source(p.cr, col("#fff0b0"));
    cairo_fill(p.cr);
  }
  finish(p, 0.5, 0.03);
}

template <class F>
void object(canvas& c, double cx, double cy, F paint) {
  pic p = pic_centred(c, cx, cy);
  paint(p);
  light_pass(p);
  finish(p, 0.5, 0.025);
}

void st_cave(canvas& c) {
  std::string part = c.r.str("part", "bg");
  if (part == "bg") {
    pic p = pic_at(c, 0, 0);
    paint_bg(p);
  } else if (part == "q_lava") {
    object(c, VX, VY, paint_lava_crust);
  } else if (part == "q_oven1") {
    object(c, OX, OY, [](pic& p) { paint_oven(p, false); });
  } else if (part == "q_oven") {
    object(c, OX, OY, [](pic& p) { paint_oven(p, true); });
  } else if (part == "q_pipe") {
    object(c, 300, 320, [](pic& p) { paint_pipe(p, false); });
  } else if (part == "q_pipe2") {
    object(c, 300, 320, [](pic& p) { paint_pipe(p, true); });
  } else if (part == "q_portal") {
    object(c, PX, PY, paint_portal_closed);
  } else if (part == "z_q_portal") {
    pic p = pic_at(c, 0, 0);
    z_portal(p);
  } else if (part == "z_water" || part == "z_air" || part == "z_fire" || part == "z_earth") {
    pic p = pic_at(c, 0, 0);
    z_amulet(p, part == "z_water" ? 0 : part == "z_air" ? 1 : part == "z_fire" ? 2 : 3);
  } else if (part == "z_q_oven") {
    pic p = pic_at(c, 0, 0);
    z_oven(p);
  } else if (part == "q_fire") {
    amb_flame(c, 1.0);
  } else if (part == "q_fire2") {
    amb_flame(c, 0.9);
  } else if (part == "lev_rock") {
    amb_rock(c);
  } else if (part == "h_bg") {
    pic p = pic_at(c, 0, 0);
    cave_ho_bg(p, perches(c));
  } else if (part == "h_front") {
    cave_ho_front(c, perches(c));
  } else {
    fprintf(stderr, "%s:%d: [%s] unknown part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"cave", st_cave}};
style_registration reg(table);

}  // namespace
