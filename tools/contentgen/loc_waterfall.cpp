// The waterfall in its gorge: the fall pours from a notch in the cliff into a pool; a water wheel
// turns at the pool's right end beside its gearbox; lava seeps out of the rocks below the path to
// the volcanic rock and keeps the pool boiling. Behind the fall the cliff hides a way through.
// Style "waterfall", key part = bg | <object> | lev_* | h_bg | h_front. The light: green shade
// from the gorge's mouth above, red-orange from the lava in the lower right.
#include <cmath>

#include "cg_common.h"
#include "kit_island.h"

namespace {
using namespace isle;

const sun GORGE = {-0.2, -1, 0.6, col("#e0f0b0"), col("#2e4848")};
const rgba RIM = col("#e8f4b8"), RIM_SOFT = col("#e8f4b8", 0.45), LAVA_RIM = col("#ff9a50", 0.7);
const tone CLIFF = {col("#8a9088"), col("#262e2e")};
const tone WETROCK = {col("#6a7a78"), col("#141c1e")};
const tone MOSS = {col("#8aaa4e"), col("#1e3420")};
const tone LEAF = {col("#6e9a48"), col("#0c1c14")};
const tone FERN = {col("#7aa04a"), col("#14261a")};
const tone WOOD = {col("#8a6a4a"), col("#2a1c14")};
const tone WETWOOD = {col("#6a5440"), col("#1e1610")};
const tone IRON = {col("#8a8480"), col("#2a2624")};

const double WX = 536, WY = 328, WR = 58;  // the water wheel
const double CX = 630, CY = 351, CR = 18;  // the gearbox's cog

// The waterfall's outline at height y: left and right edge (it widens as it falls).
void fall_edges(double y, double& l, double& r) {
  double t = clamp01((y - 80) / 304);
  l = 302 - 36 * std::pow(t, 0.8);
  r = 390 + 36 * std::pow(t, 0.8);
}

// --- the scene ---

void paint_sky_and_canopy(pic& p) {
  cairo_t* cr = p.cr;
  // Jungle depth behind everything, a little dusk sky at the gorge's mouth.
  cairo_rectangle(cr, -10, -10, 820, 540);
  fill_shader(p, [](double x, double y) {
    noise2 n{0xE002};
    rgba c = mix(col("#3a5850"), col("#0e1c1a"), clamp01(y / 400));
    return scale(c, 0.8 + 0.35 * n.fbm(x / 60, y / 60, 3));
  });
  cairo_rectangle(cr, 150, 0, 520, 160);
  fill_shader(p, [](double x, double y) {
    double d = std::hypot((x - 410) / 250, (y - 60) / 90);
    return with_alpha(mix(col("#8a84a8"), col("#c8a8a0"), clamp01(y / 130)), smooth(1.0, 0.6, d));
  });
  path_smooth(cr, {{-10, -10}, {810, -10}, {810, 120}, {700, 90}, {620, 50}, {520, 30}, {440, 44}, {380, 26}, {300, 40},
                   {220, 70}, {120, 60}, {-10, 110}},
              true);
  leaf_mass(p, {col("#5a7a5a"), col("#101e1a")}, RIM_SOFT, 12, 0xE001, -0.2, -1);
}

// The cliff: wet dark rock, mossy ledges, the notch the water pours from.
void paint_cliff(pic& p) {
  cairo_t* cr = p.cr;
  path_smooth(cr, {{120, 420}, {140, 300}, {170, 200}, {200, 120}, {250, 70}, {300, 58}, {346, 70}, {392, 56}, {450, 66},
                   {520, 110}, {590, 150}, {650, 210}, {680, 300}, {690, 420}},
              true);
  shader st = cliff_shader(0xE010, CLIFF, GORGE, 60, 0.6);
  noise2 n{0xE011};
  fill_shader(p, [&](double x, double y) {
    rgba c = st(x, y);
    // Moss on the ledges.
    double moss = smooth(0.64, 0.8, n.fbm(x / 40 + 7, y / 18, 4));
    return mix(c, lit(GORGE, MOSS.light, 0, -0.6, 1), moss * 0.6);
  });
  // The rock wall behind the fall is darker and glistening.
  path_smooth(cr, {{262, 400}, {272, 200}, {296, 80}, {346, 72}, {396, 80}, {420, 200}, {430, 400}}, true);
  shader wall = cliff_shader(0xE012, WETROCK, GORGE, 40, 1);
  fill_shader(p, [&](double x, double y) {
    rgba c = wall(x, y);
    double glint = std::pow(hash01(int(x), int(y / 3), 0xE013), 30) * 0.8;
    return mix(c, col("#d0e8e8"), glint);
  });
  // Ferns and hanging plants on the ledges.
  for (auto [x, y, h] : std::initializer_list<std::tuple<double, double, double>>{
           {200, 140, 26}, {230, 98, 20}, {480, 96, 22}, {560, 150, 24}, {620, 210, 24}, {180, 240, 30}}) {
    tuft(p, x, y, h, 12, FERN, uint64_t(x * 5 + y), 1.5);
  }
}

// The left bank: lush ferns, broad leaves, hibiscus and stones (the first search spot, (150, 250)),
// and the path down towards the camp at the bottom left.
void paint_left_bank(pic& p) {
  cairo_t* cr = p.cr;
  path_smooth(cr, {{-10, 150}, {60, 160}, {130, 190}, {200, 250}, {240, 330}, {250, 420}, {230, 530}, {-10, 530}}, true);
  shader bank = cliff_shader(0xE020, {col("#7a8a50"), col("#1a2416")}, GORGE, 40, 0.2);
  fill_shader(p, [&](double x, double y) { return scale(bank(x, y), 1 - 0.3 * clamp01((x - 120) / 130)); });
  path_smooth(cr, {{-10, 170}, {60, 176}, {120, 200}, {170, 236}, {140, 250}, {80, 226}, {-10, 226}}, true);
  leaf_mass(p, {col("#5a7a40"), col("#0e1a10")}, RIM_SOFT, 10, 0xE028, -0.2, -1);
  // The path down: trodden earth leaving at the bottom left.
  path_smooth(cr, {{-10, 400}, {60, 396}, {130, 420}, {180, 470}, {150, 500}, {60, 480}, {-10, 490}}, true);
  fill_shader(p, [](double x, double y) {
    rgba c = sand_shader(col("#b09070"), col("#5a4a38"), 0xE022, 0.1)(x, y);
    double edge = smooth(0, 1, std::min({(y - 396) / 16, (500 - y) / 16, 1.0}));
    return with_alpha(lit(GORGE, c, 0, -0.3, 1), 0.6 + 0.4 * edge);
  });
  rock(p, 150, 290, 34, 22, 0xE023, CLIFF, GORGE, RIM_SOFT);
  rock(p, 96, 250, 26, 18, 0xE024, CLIFF, GORGE, RIM_SOFT);
  rock(p, 206, 232, 20, 14, 0xE025, CLIFF, GORGE, RIM_SOFT);
  // A fallen log across the bank.
  layer_fx fx;
  fx.lx = GORGE.lx, fx.ly = GORGE.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.35, fx.light = &GORGE;
  fx.shadow = col("#020604", 0.5), fx.sdx = 2, fx.sdy = 6, fx.sblur = 4;
  layer(p, [&](pic& l) { plank(l, 80, 276, 210, 262, 16, WETWOOD, RIM, 0xE026, true); }, fx);
  for (auto [x, y, s] : std::initializer_list<std::tuple<double, double, double>>{
           {40, 230, 80}, {120, 230, 60}, {190, 300, 56}, {30, 360, 70}, {220, 390, 50}}) {
    banana(p, x, y, s, uint64_t(x * 7 + y), LEAF, RIM_SOFT, 20);
  }
  for (auto [x, y, h] : std::initializer_list<std::tuple<double, double, double>>{
           {70, 260, 30}, {160, 262, 28}, {130, 310, 26}, {100, 380, 34}, {200, 350, 26}}) {
    tuft(p, x, y, h, 16, FERN, uint64_t(x * 3 + y), 1.6);
  }
  // Hibiscus flowers among the leaves.
  cg_rng rng(0xE027);
  for (int i = 0; i < 9; i++) {
    double x = rng.range(60, 220), y = rng.range(210, 330);
    for (int k = 0; k < 5; k++) {
      double a = k * 2 * M_PI / 5 + rng.uni();
      cairo_save(cr);
      cairo_translate(cr, x + std::cos(a) * 3, y + std::sin(a) * 3);
      cairo_rotate(cr, a);
      cairo_scale(cr, 4.5, 2.8);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      set_source(cr, lit(GORGE, col("#e04050"), 0, -0.3, 1));
      cairo_fill(cr);
    }
    cairo_arc(cr, x, y, 1.5, 0, 2 * M_PI);
    set_source(cr, col("#ffe070"));
    cairo_fill(cr);
  }
}

// The right side: rocks stepping up to the path towards the volcanic rock, a red glow beyond it.
void paint_right(pic& p) {
  cairo_t* cr = p.cr;
  path_smooth(cr, {{640, 420}, {660, 300}, {700, 200}, {760, 130}, {810, 110}, {810, 530}, {600, 530}}, true);
  fill_shader(p, cliff_shader(0xE030, CLIFF, GORGE, 50, 0.3));
  glow_add(p, 800, 170, 170, 150, col("#ff6a30"), 0.35);
  // The path: worn steps climbing to the right.
  for (int i = 0; i < 5; i++) {
    double x = 712 + i * 18, y = 338 - i * 40;
    path_roundrect(cr, x, y, 90, 14, 3);
    fill_shader(p, dressed_stone(0xE031 + i, CLIFF, GORGE, 14, 0, -0.8));
    cairo_rectangle(cr, x + 2, y + 12, 88, 10);
    cairo_set_source_rgba(cr, 0.05, 0.05, 0.06, 0.55);
    cairo_fill(cr);
  }
  rock(p, 680, 420, 50, 34, 0xE033, CLIFF, GORGE, RIM_SOFT);
}

// The lava seeping out below the path, in a channel of black rock towards the pool.
void paint_lava(pic& p) {
  cairo_t* cr = p.cr;
  path_smooth(cr, {{560, 486}, {600, 462}, {660, 452}, {720, 440}, {810, 428}, {810, 480}, {720, 490}, {640, 500}, {580, 504}}, true);
  fill_shader(p, lava_shader(0xE040, 26, 0.9));
  // Crusted banks.
  for (auto [x, y, r] : std::initializer_list<std::tuple<double, double, double>>{{600, 452, 18}, {680, 440, 20}, {760, 424, 22}, {640, 506, 24}, {730, 494, 22}}) {
    rock(p, x, y, r, r * 0.5, uint64_t(x * 3 + y), {col("#4a3a3a"), col("#0a0606")}, GORGE, LAVA_RIM, 0.3);
  }
}

// The pool at the fall's foot, set in a floor of wet stones.
void paint_pool(pic& p) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, 120, 370, 560, 160);
  fill_shader(p, cliff_shader(0xE052, CLIFF, GORGE, 30, 0.8));
  path_smooth(cr, {{190, 420}, {240, 392}, {320, 384}, {440, 386}, {540, 392}, {610, 410}, {620, 450}, {580, 490}, {460, 506},
                   {320, 504}, {220, 486}, {180, 456}},
              true);
  noise2 n{0xE050};
  fill_shader(p, [&](double x, double y) {
    double t = clamp01((y - 386) / 110);
    rgba c = mix(col("#4a6a6a"), col("#0e2024"), t);
    double sw = 0.5 + 0.5 * std::sin(y / 3.5 + n.fbm(x / 30, y / 10, 3) * 8);
    c = mix(c, col("#a8c8c0"), std::pow(sw, 14) * 0.45);
    // The lava's glow in the water near it.
    double lava = clamp01(1 - std::hypot((x - 600) / 140, (y - 470) / 60));
    return mix(c, col("#ff8040"), lava * 0.35);
  });
  ripples(p, 200, 600, 392, 500, col("#7aa0a0"), col("#e0f0e8"), 346, 260, 0xE051, 40);
  // Rocks round the rim.
  for (auto [x, y, r] : std::initializer_list<std::tuple<double, double, double>>{
           {196, 446, 22}, {240, 500, 26}, {400, 512, 30}, {540, 506, 24}, {610, 420, 18}}) {
    rock(p, x, y, r, r * 0.55, uint64_t(x + y * 7), CLIFF, GORGE, RIM_SOFT, 0.35);
  }
}

// The water wheel: a closed drum of boards with bucket slats, on posts in the pool's right end;
// its gearbox stands beside it. The wheel's drum and its spokes are also ambient pictures that turn
// over these still copies: the drum is a solid disc, so the turning copy hides the still one, and
// the spokes are drawn on it.
void wheel_disc(pic& p, double x, double y, double r) {
  cairo_t* cr = p.cr;
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  fill_shader(p, [=](double px, double py) {
    double a = std::atan2(py - y, px - x), d = std::hypot(px - x, py - y) / r;
    rgba c = wood_shader(WETWOOD.light, WETWOOD.dark, 0xE060, 0, 0.8)(px, py);
    // Bucket slats round the rim, a face of boards inside, the iron hub.
    double slat = std::fmod(a / (2 * M_PI) * 16 + 16, 1.0);
    if (d > 0.78) c = scale(c, slat < 0.15 ? 0.45 : 1.0 - (d - 0.78) * 1.2);
    else c = scale(c, std::fmod(px - x + 1000, 14.0) < 1.2 ? 0.5 : 0.72);
    if (d < 0.2) c = mix(IRON.dark, IRON.light, clamp01(0.5 - (px - x) / r - (py - y) / r));
    return lit(GORGE, c, (px - x) / r * 0.5, (py - y) / r * 0.5, 1);
  });
  cairo_arc(cr, x, y, r, M_PI * 1.05, M_PI * 1.95);
  set_source(cr, RIM_SOFT);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// The wheel's spokes and hub: they turn over its face, so the turning shows.
void wheel_spokes(pic& p, double x, double y, double r) {
  cairo_t* cr = p.cr;
  for (int i = 0; i < 8; i++) {
    double a = i * M_PI / 4;
    cairo_move_to(cr, x + std::cos(a) * r * 0.18, y + std::sin(a) * r * 0.18);
    cairo_line_to(cr, x + std::cos(a) * r * 0.76, y + std::sin(a) * r * 0.76);
  }
  set_source(cr, lit(GORGE, col("#8a6a4a"), 0, -0.3, 1));
  cairo_set_line_width(cr, r * 0.09);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_arc(cr, x, y, r * 0.2, 0, 2 * M_PI);
  fill_shader(p, [=](double px, double py) { return lit(GORGE, mix(IRON.light, IRON.dark, clamp01(0.5 + (px - x) / r + (py - y) / r)), 0, 0, 1); });
}

void cog_disc(pic& p, double x, double y, double r) {
  cairo_t* cr = p.cr;
  int teeth = 12;
  for (int i = 0; i < teeth * 2; i++) {
    double a = i * M_PI / teeth, rr = i % 2 ? r * 0.8 : r;
    double a0 = a - M_PI / teeth * 0.5, a1 = a + M_PI / teeth * 0.5;
    cairo_line_to(cr, x + std::cos(a0) * rr, y + std::sin(a0) * rr);
    cairo_line_to(cr, x + std::cos(a1) * rr, y + std::sin(a1) * rr);
  }
  cairo_close_path(cr);
  fill_shader(p, [=](double px, double py) {
    double d = std::hypot(px - x, py - y) / r;
    rgba c = mix(col("#c89a50"), col("#4a3010"), clamp01(0.5 + (px - x) / (2 * r) + (py - y) / (2 * r)));
    if (d < 0.25) c = scale(c, 0.5);
    return c;
  });
}

void paint_gearbox(pic& p);

void paint_wheel(pic& p, bool broken) {
  layer_fx fx;
  fx.lx = GORGE.lx, fx.ly = GORGE.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.35, fx.light = &GORGE;
  fx.shadow = col("#020604", 0.45), fx.sdx = 6, fx.sdy = 6, fx.sblur = 5;
  layer(p, [&](pic& l) {
    // Posts and the axle beam.
    plank(l, WX - 44, WY + 80, WX - 40, WY - 70, 10, WOOD, RIM, 0xE061);
    plank(l, WX - 60, WY, WX + 4, WY - 2, 8, WOOD, RIM, 0xE062, true);
  }, fx);
  wheel_disc(p, WX, WY, WR);
  wheel_spokes(p, WX, WY, WR);
  // The gearbox: broken (the puzzle's picture, a window on this scene) or mended: an iron-bound box
  // with its cog on top, a shaft to the wheel's axle.
  if (broken) {
    paint_gearbox(p);
    return;
  }
  layer(p, [&](pic& l) {
    plank(l, WX + 6, WY + 2, CX - 20, CY + 30, 6, IRON, RIM, 0xE063, true);
    crate(l, 596, 362, 80, 56, 22, WOOD, RIM, 0xE064);
    for (double x : {600.0, 668.0}) {
      cairo_rectangle(l.cr, x, 362, 5, 56);
      set_source(l.cr, IRON.dark);
      cairo_fill(l.cr);
    }
  }, fx);
  cog_disc(p, CX, CY, CR);
}

// A ledge in the cliff above the wheel, crowded with old offerings and a bird's nest (the second
// search spot, (535, 250)).
void paint_ledge(pic& p) {
  layer_fx fx;
  fx.lx = GORGE.lx, fx.ly = GORGE.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.35, fx.light = &GORGE;
  fx.shadow = col("#020604", 0.5), fx.sdx = 3, fx.sdy = 6, fx.sblur = 4;
  layer(p, [&](pic& l) {
    path_smooth(l.cr, {{486, 262}, {500, 248}, {584, 244}, {596, 262}, {584, 278}, {500, 280}}, true);
    fill_shader(l, dressed_stone(0xE070, CLIFF, GORGE, 14, 0, -0.7));
    std::vector<rgba> pots = {col("#b06a3a"), col("#8a7a5a"), col("#6a5a4a"), col("#a08058")};
    junk_row(l, 496, 584, 254, 12, 24, pots, GORGE, RIM, 0xE071);
    // The nest of twigs.
    cg_rng rng(0xE072);
    for (int i = 0; i < 40; i++) {
      double a = rng.range(0, M_PI), r = rng.range(8, 14);
      cairo_move_to(l.cr, 560 + std::cos(a) * r, 250 - std::sin(a) * r * 0.4);
      cairo_line_to(l.cr, 560 - std::cos(a) * r * 0.8, 252 + std::sin(a) * 3);
      set_source(l.cr, mix(col("#3a2a1a"), col("#9a7a50"), rng.uni()));
      cairo_set_line_width(l.cr, 1.2);
      cairo_stroke(l.cr);
    }
  }, fx);
  tuft(p, 500, 250, 18, 8, FERN, 0xE073, 1.4);
  tuft(p, 590, 262, 14, 8, FERN, 0xE074, 1.4);
}

void light_pass(pic& p) {
  grade(p, [](double x, double y, rgba c) {
    double lava = clamp01(1 - std::hypot((x - 690) / 300, (y - 470) / 200));
    double edge = smooth(260, 560, std::hypot((x - 380) * 1.1, (y - 200) * 0.9));
    rgba o = scale(c, 1 - 0.35 * edge);
    return mix(o, rgba{o.r * 1.5, o.g * 1.05, o.b * 0.7, 1}, lava * lava);
  });
}

// --- the objects ---

// The falling water: streaks of white and pale green, thinner at the notch, a churn of foam at
// the foot. Also the two side streams of the parted fall (parted = true).
void paint_fall(pic& p, bool parted) {
  noise2 n{0xE100};
  cairo_t* cr = p.cr;
  auto body = [&](double l0, double r0) {
    cairo_move_to(cr, 302, 80);
    for (double y = 80; y <= 386; y += 6) {
      double l, r;
      fall_edges(y, l, r);
      cairo_line_to(cr, l + (r - l) * l0 + std::sin(y / 17) * 1.5, y);
    }
    for (double y = 386; y >= 80; y -= 6) {
      double l, r;
      fall_edges(y, l, r);
      cairo_line_to(cr, l + (r - l) * r0 + std::sin(y / 13) * 1.5, y);
    }
    cairo_close_path(cr);
  };
  auto water = [&](double x, double y) {
    double streak = n.fbm(x / 3.5, y / 60, 4);
    double foam = smooth(340, 392, y);
    rgba c = mix(col("#6a9a98"), col("#f4fffc"), clamp01(0.35 + streak * 1.0));
    c = mix(c, col("#ffffff"), foam * 0.7 * (0.5 + streak));
    c.a = clamp01(0.72 + streak * 0.35 + foam * 0.3);
    return lit(GORGE, c, 0, -0.2, 1);
  };
  if (!parted) {
    body(0, 1);
    fill_shader(p, water);
  } else {
    body(0, 0.24);
    fill_shader(p, water);
    body(0.76, 1);
    fill_shader(p, water);
    // Spray where the wind holds the water apart.
    for (double x : {314.0, 378.0}) glow_add(p, x, 240, 20, 150, col("#c8e0e0"), 0.15);
  }
}

// The rock wall behind the parted fall: the background's own wall between the two streams.
void paint_wall_window(pic& p) {
  cairo_t* cr = p.cr;
  cairo_move_to(cr, 302, 80);
  for (double y = 80; y <= 368; y += 6) {
    double l, r;
    fall_edges(y, l, r);
    cairo_line_to(cr, l + (r - l) * 0.22, y);
  }
  for (double y = 368; y >= 80; y -= 6) {
    double l, r;
    fall_edges(y, l, r);
    cairo_line_to(cr, l + (r - l) * 0.78, y);
  }
  cairo_close_path(cr);
  cairo_clip(cr);
  paint_cliff(p);
  cairo_reset_clip(cr);
}

// The crack in the rock wall, stage 0 (a hairline) to 4 (broken through to a passage).
void paint_crack(pic& p, int stage) {
  cairo_t* cr = p.cr;
  double cx = 346, cy = 232;
  cg_rng rng(0xE110);
  // Crack lines: each stage adds branches and widens the old ones.
  struct seg {
    double x0, y0, x1, y1;
    int from;
  };
  std::vector<seg> segs = {
      {346, 190, 340, 232, 0}, {340, 232, 350, 270, 0}, {346, 190, 360, 176, 1}, {350, 270, 338, 292, 1},
      {340, 232, 318, 244, 2}, {350, 250, 374, 258, 2}, {360, 176, 372, 168, 2}, {318, 244, 306, 262, 3},
      {374, 258, 386, 278, 3}, {338, 292, 326, 298, 3}, {346, 190, 326, 180, 3}, {326, 180, 314, 190, 3}};
  if (stage == 4) {
    // Broken through: a ragged hole into a dim passage, rubble on the sill, lamplight far inside.
    path_smooth(cr, {{318, 186}, {336, 170}, {362, 172}, {378, 196}, {382, 236}, {376, 278}, {352, 292}, {328, 288},
                     {312, 262}, {308, 222}},
                true);
    fill_shader(p, [](double x, double y) {
      double d = std::hypot((x - 346) / 36, (y - 240) / 56);
      rgba c = mix(col("#8a6a40"), col("#0a0806"), clamp01(0.35 + d * 0.8));
      return c;
    });
    path_smooth(cr, {{318, 186}, {336, 170}, {362, 172}, {378, 196}, {382, 236}, {376, 278}, {352, 292}, {328, 288},
                     {312, 262}, {308, 222}},
                true);
    inner_shadow(cr, p.w, p.h, 6, col("#000000", 0.8));
    cairo_new_path(cr);
    glow_add(p, 348, 226, 16, 22, col("#ffb060"), 0.3);
    for (int i = 0; i < 9; i++) {
      double x = rng.range(312, 382), y = rng.range(286, 300);
      rock(p, x, y, rng.range(5, 10), rng.range(3, 6), 0xE111 + i, WETROCK, GORGE, RIM_SOFT, 0.3);
    }
    return;
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (auto& s : segs) {
    if (s.from > stage) continue;
    double w = 2.2 + (stage - s.from) * 1.3;
    // Jagged: three kinks per segment.
    cairo_move_to(cr, s.x0, s.y0);
    for (int k = 1; k <= 3; k++) {
      double t = k / 3.0;
      double jx = k < 3 ? rng.range(-3, 3) : 0;
      cairo_line_to(cr, s.x0 + (s.x1 - s.x0) * t + jx, s.y0 + (s.y1 - s.y0) * t);
    }
    cairo_set_source_rgba(cr, 0.01, 0.01, 0.01, 0.95);
    cairo_set_line_width(cr, w);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 0.8, 0.9, 0.85, 0.25);
    cairo_set_line_width(cr, 0.6);
    cairo_save(cr);
    cairo_translate(cr, -1, -1);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // Chips knocked out at the crack's heart, more each blow.
  for (int i = 0; i < stage * 3; i++) {
    double x = cx + rng.range(-14, 14), y = cy + rng.range(-30, 30);
    path_stone(cr, x, y, rng.range(2, 4), rng.range(2, 3), 0xE120 + i);
    cairo_set_source_rgba(cr, 0.05, 0.05, 0.05, 0.8);
    cairo_fill(cr);
  }
}

// Boiling water: the pool's surface heaving with bubbles, steam over it.
void paint_boiling(pic& p) {
  cairo_t* cr = p.cr;
  noise2 n{0xE130};
  path_smooth(cr, {{236, 420}, {300, 402}, {400, 398}, {500, 404}, {526, 430}, {500, 470}, {400, 482}, {290, 476}, {240, 452}}, true);
  fill_shader(p, [&](double x, double y) {
    double v = n.fbm(x / 12, y / 6, 4);
    rgba c = mix(col("#3a6060"), col("#d8f0e8"), smooth(0.45, 0.75, v));
    c.a = 0.35 + 0.5 * smooth(0.4, 0.8, v);
    return c;
  });
  cg_rng rng(0xE131);
  for (int i = 0; i < 60; i++) {
    double x = rng.range(250, 510), y = rng.range(406, 476), r = rng.range(1.5, 5);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.9, 1, 0.96, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, x - r * 0.3, y - r * 0.3, r * 0.3, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_fill(cr);
  }
  // Steam.
  for (int i = 0; i < 8; i++) {
    double x = 260 + i * 34 + rng.range(-10, 10);
    glow_add(p, x, 420, 28, 24, col("#e0f0f0"), 0.0);
    cairo_save(cr);
    cairo_translate(cr, x, 414);
    cairo_scale(cr, 22, 16);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(x, 414, 0, x, 414, 22);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.9, 0.96, 0.96, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.9, 0.96, 0.96, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

// The wheel's spout: a wooden flume on trestles from the wheel to the left, cool water running in it
// and pouring from its end in a clear stream.
void paint_spout(pic& p) {
  cairo_t* cr = p.cr;
  layer_fx fx;
  fx.lx = GORGE.lx, fx.ly = GORGE.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.35, fx.light = &GORGE;
  fx.shadow = col("#020604", 0.45), fx.sdx = 2, fx.sdy = 8, fx.sblur = 4;
  layer(p, [&](pic& l) {
    for (double x : {496.0, 420.0}) {
      plank(l, x - 8, 474, x, 416, 5, WOOD, RIM, uint64_t(x), true);
      plank(l, x + 8, 474, x, 416, 5, WOOD, RIM, uint64_t(x) + 1, true);
    }
    // The trough: two side boards and the bottom, seen a little from above.
    cairo_move_to(l.cr, 528, 398);
    cairo_line_to(l.cr, 352, 408);
    cairo_line_to(l.cr, 352, 424);
    cairo_line_to(l.cr, 528, 414);
    cairo_close_path(l.cr);
    fill_shader(l, wood_shader(WOOD.light, WOOD.dark, 0xE140, -3.3));
    cairo_move_to(l.cr, 528, 400);
    cairo_line_to(l.cr, 352, 410);
    cairo_line_to(l.cr, 352, 414);
    cairo_line_to(l.cr, 528, 404);
    cairo_close_path(l.cr);
    fill_shader(l, [](double x, double y) {
      double s = 0.5 + 0.5 * std::sin(x * 0.5 + y);
      return mix(col("#6aa0a0"), col("#e8fff8"), 0.3 + 0.5 * s);
    });
  }, fx);
  // The stream falling from the trough's end into the pool.
  path_smooth(cr, {{354, 410}, {342, 414}, {334, 436}, {332, 472}, {348, 474}, {350, 440}, {356, 420}}, true);
  fill_shader(p, [](double x, double y) {
    double s = 0.5 + 0.5 * std::sin(x * 1.3 + y * 0.2);
    return rgba{0.78 + s * 0.2, 0.94, 0.96, 0.88};
  });
  for (int i = 0; i < 3; i++) {
    cairo_save(cr);
    cairo_translate(cr, 340, 476);
    cairo_scale(cr, 12 + i * 9, 3 + i * 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.92, 1, 1, 0.6 - i * 0.15);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  cg_rng rng(0xE142);
  for (int i = 0; i < 14; i++) {
    cairo_arc(cr, 340 + rng.range(-16, 16), 470 + rng.range(-10, 2), rng.range(0.8, 1.8), 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_fill(cr);
  }
}

// The broken gearbox (the gears puzzle): lid off, its cog missing, rust and loose teeth.
void paint_gearbox(pic& p) {
  layer_fx fx;
  fx.lx = GORGE.lx, fx.ly = GORGE.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.35, fx.light = &GORGE;
  fx.shadow = col("#020604", 0.45), fx.sdx = 4, fx.sdy = 6, fx.sblur = 4;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    crate(l, 596, 362, 80, 56, 22, WOOD, RIM, 0xE150);
    // Open top: dark inside, gears visible in it, one axle bare.
    cairo_move_to(c2, 596, 362);
    cairo_line_to(c2, 606, 349);
    cairo_line_to(c2, 686, 349);
    cairo_line_to(c2, 676, 362);
    cairo_close_path(c2);
    set_source(c2, col("#0c0806"));
    cairo_fill(c2);
    for (auto [x, r] : std::initializer_list<std::pair<double, double>>{{616, 11}, {660, 9}}) {
      cog_disc(l, x, 356, r);
    }
    cairo_arc(c2, 638, 356, 2, 0, 2 * M_PI);
    set_source(c2, IRON.light);
    cairo_fill(c2);
    // Rust streaks and iron bands.
    for (double x : {600.0, 668.0}) {
      cairo_rectangle(c2, x, 362, 5, 56);
      set_source(c2, col("#6a3a20"));
      cairo_fill(c2);
    }
    // The lid lying against the box, a loose tooth on the ground.
    plank(l, 680, 424, 694, 352, 10, WOOD, RIM, 0xE151);
    path_stone(c2, 606, 426, 4, 3, 0xE152);
    set_source(c2, col("#a07a40"));
    cairo_fill(c2);
  }, fx);
}

// --- ambient pictures ---

// The turning wheel (centred on its axle, turned by the ambient code).
void amb_wheel(canvas& c) {
  pic p = pic_centred(c, WX, WY);
  wheel_disc(p, WX, WY, WR);
  light_pass(p);
}

void amb_spokes(canvas& c) {
  pic p = pic_centred(c, WX, WY);
  wheel_spokes(p, WX, WY, WR);
  light_pass(p);
}

// The parted fall's streams, rippled by the grid (transparent between them).
void amb_wfall(canvas& c) {
  pic p = pic_at(c, 266, 80);
  paint_fall(p, true);
}

// Foliage in front of everything: fronds over the top corners and the lower left edge.
void amb_foliage(canvas& c) {
  pic p = pic_at(c, 0, 0);
  layer_fx fx;
  fx.lx = GORGE.lx, fx.ly = GORGE.ly, fx.rim = RIM, fx.rim_width = 3, fx.shade = 0.4;
  fx.shadow = col("#020604", 0.45), fx.sdx = 4, fx.sdy = 8, fx.sblur = 6;
  tone dark = {col("#3a5a30"), col("#060e0a")};
  layer(p, [&](pic& l) {
    for (int i = 0; i < 5; i++) broad_leaf(l, -10, -10 + i * 14, 20 + i * 14, 150 - i * 14, 40, dark, RIM_SOFT, 0xE201 + i);
    for (int i = 0; i < 5; i++) broad_leaf(l, 810, -10 + i * 18, 170 - i * 12, 140 - i * 12, 38, dark, RIM_SOFT, 0xE206 + i);
    for (int i = 0; i < 4; i++) frond(l, -10, 520, -40 - i * 12, 150, 40, dark, RIM_SOFT, 0xE20B + i);
  }, fx);
}


// --- the hidden-object screen: a lush river bank with ferns, flowers and stones ---
// A little cascade at the back with a rainbow in its spray, a pool the width of the top, mossy
// boulders and ferns through the middle, a stream with lily pads along the bottom; a branch
// reaches in over the top left.

const sun BANK = {-0.3, -1, 0.6, col("#f0f8c0"), col("#3a5a50")};

void wf_ho_bg(pic& p, const std::vector<std::pair<double, double>>& spots) {
  cairo_t* cr = p.cr;
  // Back: jungle depth and the cascade.
  cairo_rectangle(cr, 0, 0, 800, 520);
  fill_shader(p, [](double x, double y) {
    noise2 n{0xE301};
    return scale(mix(col("#4a6a5a"), col("#16261e"), clamp01(y / 300)), 0.8 + 0.4 * n.fbm(x / 50, y / 50, 3));
  });
  path_smooth(cr, {{-10, -10}, {810, -10}, {810, 40}, {700, 60}, {600, 30}, {500, 60}, {400, 40}, {300, 70}, {150, 50}, {-10, 70}}, true);
  leaf_mass(p, {col("#5a7e50"), col("#10201a")}, RIM_SOFT, 10, 0xE302, -0.3, -1);
  cairo_rectangle(cr, 530, -10, 90, 110);
  fill_shader(p, [](double x, double y) {
    noise2 n{0xE303};
    double streak = n.fbm(x / 3, y / 40, 3);
    return mix(col("#6a9a98"), col("#f0fffc"), clamp01(0.3 + streak));
  });
  // The pool across the top, the swan's water.
  path_smooth(cr, {{330, 96}, {420, 80}, {560, 86}, {700, 78}, {810, 84}, {810, 132}, {640, 138}, {460, 134}, {340, 124}}, true);
  fill_shader(p, [](double x, double y) {
    rgba c = mix(col("#8ab0a8"), col("#2a4a48"), clamp01((y - 80) / 56));
    double g = std::pow(0.5 + 0.5 * std::sin(y * 1.3 + std::sin(x / 9) * 2), 12) * 0.4;
    return mix(c, col("#ffffff"), g);
  });
  glow_add(p, 575, 100, 60, 30, col("#e0f0f0"), 0.3);
  // The rainbow's arc in the spray (the object stands in it).
  for (int i = 0; i < 5; i++) {
    rgba rc = i == 0 ? col("#ff6060", 0.2) : i == 1 ? col("#ffc060", 0.2) : i == 2 ? col("#f0ff80", 0.2) : i == 3 ? col("#80ff80", 0.2) : col("#80a0ff", 0.2);
    cairo_arc(cr, 585, 150, 70 - i * 4, M_PI * 1.1, M_PI * 1.9);
    set_source(cr, rc);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  // The bank: mossy earth through the middle.
  path_smooth(cr, {{-10, 130}, {200, 126}, {330, 136}, {460, 140}, {640, 144}, {810, 136}, {810, 430}, {600, 420}, {400, 426},
                   {200, 418}, {-10, 424}},
              true);
  fill_shader(p, cliff_shader(0xE304, {col("#6a8048"), col("#1a2a16")}, BANK, 40, 0.2));
  // Mossy boulders: the perches of the middle band.
  for (auto [x, y, rx, ry] : std::initializer_list<std::tuple<double, double, double, double>>{
           {140, 214, 56, 30}, {392, 206, 60, 30}, {560, 240, 50, 26}, {756, 252, 46, 28}, {662, 322, 54, 28}, {320, 362, 60, 28},
           {150, 326, 50, 26}, {40, 360, 44, 26}, {490, 330, 44, 22}, {240, 220, 34, 20}, {760, 322, 36, 20}}) {
    layer_fx fx;
    fx.lx = BANK.lx, fx.ly = BANK.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.35;
    fx.shadow = col("#020604", 0.5), fx.sdx = 3, fx.sdy = 7, fx.sblur = 5;
    layer(p, [&](pic& l) {
      path_stone(l.cr, x, y, rx, ry, uint64_t(x * 11 + y), 0.3);
      shader st = stone_shader(x, y, rx, ry, uint64_t(x + y), CLIFF, BANK, rx * 0.6, 0.03);
      noise2 n{uint64_t(x * 3 + y)};
      fill_shader(l, [&](double px, double py) {
        rgba c = st(px, py);
        double moss = smooth(0.45, 0.6, n.fbm(px / 12, py / 10, 3) + (y - py) / (ry * 3));
        return mix(c, lit(BANK, mix(MOSS.dark, MOSS.light, n.fbm(px / 3, py / 3, 2)), 0, -0.6, 1), moss);
      });
    }, fx);
  }
  // Ferns, broad leaves and flowers between the stones.
  cg_rng rng(0xE305);
  tone fern_light = {col("#a8d068"), col("#1e3a1c")};
  for (auto [x, y, sz] : std::initializer_list<std::tuple<double, double, double>>{
           {60, 280, 70}, {300, 280, 64}, {460, 410, 60}, {620, 260, 60}, {720, 410, 70}, {250, 420, 56}, {520, 180, 50},
           {90, 420, 60}, {400, 300, 50}, {700, 190, 54}}) {
    banana(p, x, y, sz, uint64_t(x + y), {col("#8ab850"), col("#10200e")}, RIM_SOFT, 0);
  }
  for (int i = 0; i < 40; i++) {
    double x = rng.range(0, 800), y = rng.range(160, 424);
    tuft(p, x, y, rng.range(22, 44), 16, fern_light, 0xE310 + i, 1.7);
  }
  for (int i = 0; i < 24; i++) {
    double x = rng.range(10, 790), y = rng.range(150, 420);
    rgba fc = i % 3 == 0 ? col("#e84a5a") : i % 3 == 1 ? col("#f8d040") : col("#f0f0f0");
    for (int k = 0; k < 5; k++) {
      double a = k * 2 * M_PI / 5;
      cairo_arc(cr, x + std::cos(a) * 3, y + std::sin(a) * 3, 2.6, 0, 2 * M_PI);
      set_source(cr, lit(BANK, fc, 0, -0.3, 1));
      cairo_fill(cr);
    }
    cairo_arc(cr, x, y, 1.5, 0, 2 * M_PI);
    set_source(cr, col("#ffb020"));
    cairo_fill(cr);
  }
  // The stream along the bottom with lily pads and stepping stones.
  path_smooth(cr, {{-10, 424}, {200, 418}, {400, 428}, {600, 420}, {810, 428}, {810, 530}, {-10, 530}}, true);
  noise2 n{0xE306};
  fill_shader(p, [&](double x, double y) {
    rgba c = mix(col("#5a8078"), col("#10242a"), clamp01((y - 420) / 100));
    double g = std::pow(0.5 + 0.5 * std::sin(y / 3 + n.fbm(x / 30, y / 10, 3) * 8), 14) * 0.5;
    return mix(c, col("#e0f8f0"), g);
  });
  for (auto [x, y, r] : std::initializer_list<std::tuple<double, double, double>>{
           {60, 456, 26}, {230, 440, 22}, {400, 474, 24}, {570, 470, 22}, {750, 466, 26}, {650, 450, 20}, {150, 478, 22}, {310, 460, 20}}) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, r, r * 0.38);
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, 1, 0.25, 2 * M_PI - 0.05);
    cairo_close_path(cr);
    cairo_restore(cr);
    fill_shader(p, [](double px, double py) { return lit(BANK, mix(col("#3a6a30"), col("#8ab850"), 0.5 + 0.3 * std::sin(px * 0.4 + py)), 0, -0.7, 1); });
  }
  for (auto [x, y, r] : std::initializer_list<std::tuple<double, double, double>>{{290, 492, 20}, {500, 448, 18}, {120, 446, 16}}) {
    rock(p, x, y, r, r * 0.55, uint64_t(x * 9), CLIFF, BANK, RIM_SOFT, 0.3);
  }
  // A branch reaching in over the top left, a fallen log in the middle.
  layer_fx fx;
  fx.lx = BANK.lx, fx.ly = BANK.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.35, fx.light = &BANK;
  fx.shadow = col("#020604", 0.45), fx.sdx = 4, fx.sdy = 8, fx.sblur = 5;
  layer(p, [&](pic& l) {
    branch(l, -10, 112, 300, -6, 18, WOOD, RIM, 0xE320);
    plank(l, 420, 192, 540, 200, 18, WETWOOD, RIM, 0xE321, true);
  }, fx);
  perch_shadows(p, spots, BANK.lx, BANK.ly, 0.45);
  grade(p, [](double x, double y, rgba c) {
    double sun = clamp01(1 - std::hypot((x - 420) / 520, (y - 200) / 420));
    return rgba{c.r * (0.8 + 0.35 * sun), c.g * (0.82 + 0.3 * sun), c.b * (0.85 + 0.2 * sun), 1};
  });
  finish(p, 0.45, 0.03);
}

// Foreground: fern fronds rising at the bottom corners, leaves hanging over the top right.
void wf_ho_front(canvas& c, const std::vector<std::pair<double, double>>& spots) {
  pic p = pic_at(c, 0, 0);
  layer_fx fx;
  fx.lx = BANK.lx, fx.ly = BANK.ly, fx.rim = RIM, fx.rim_width = 3, fx.shade = 0.4;
  fx.shadow = col("#020604", 0.45), fx.sdx = 4, fx.sdy = 8, fx.sblur = 6;
  tone dark = {col("#4a6e38"), col("#08120c")};
  layer(p, [&](pic& l) {
    for (int i = 0; i < 4; i++) frond(l, -10, 530, -70 + i * 12, 160, 30, dark, RIM_SOFT, 0xE330 + i);
    for (int i = 0; i < 4; i++) frond(l, 810, 530, -110 - i * 12, 160, 30, dark, RIM_SOFT, 0xE334 + i);
    for (int i = 0; i < 4; i++) broad_leaf(l, 810, -10 + i * 20, 160 - i * 10, 110, 34, dark, RIM_SOFT, 0xE338 + i);
  }, fx);
  clear_perches(c, spots, 0.18);
}

// --- the whole scene ---

void paint_scene(pic& p, bool broken) {
  paint_sky_and_canopy(p);
  paint_cliff(p);
  paint_right(p);
  paint_pool(p);
  paint_lava(p);
  paint_left_bank(p);
  paint_wheel(p, broken);
  paint_ledge(p);
}

void paint_bg(pic& p, bool broken = false) {
  paint_scene(p, broken);
  light_pass(p);
  glow_add(p, 690, 470, 170, 80, col("#ff7030"), 0.3);
  finish(p, 0.5, 0.03);
}

template <class F>
void object(canvas& c, double cx, double cy, F paint) {
  pic p = pic_centred(c, cx, cy);
  paint(p);
  light_pass(p);
  finish(p, 0.5, 0.025);
}

void st_waterfall(canvas& c) {
  std::string part = c.r.str("part", "bg");
  if (part == "bg") {
    pic p = pic_at(c, 0, 0);
    paint_bg(p);
  } else if (part == "q_wfall") {
    object(c, 346, 232, [](pic& p) { paint_fall(p, false); });
  } else if (part == "q_wfall1") {
    object(c, 346, 232, [](pic& p) { paint_fall(p, true); });
  } else if (part == "q_wfall2") {
    object(c, 346, 232, paint_wall_window);
  } else if (part.rfind("q_crack", 0) == 0 && part.size() == 8 && part[7] >= '0' && part[7] <= '4') {
    object(c, 346, 232, [&](pic& p) { paint_crack(p, part[7] - '0'); });
  } else if (part == "q_water") {
    object(c, 380, 440, paint_boiling);
  } else if (part == "q_water2") {
    object(c, 380, 440, paint_spout);
  } else if (part == "q_cool") {
    // A window on the scene with the gearbox broken: it hides the mended one in the background.
    pic p = pic_centred(c, 640, 380);
    paint_bg(p, true);
  } else if (part == "lev_wheel") {
    amb_wheel(c);
  } else if (part == "lev_wheel2") {
    amb_spokes(c);
  } else if (part == "lev_wfall") {
    amb_wfall(c);
  } else if (part == "lev_fol") {
    amb_foliage(c);
  } else if (part == "h_bg") {
    pic p = pic_at(c, 0, 0);
    wf_ho_bg(p, perches(c));
  } else if (part == "h_front") {
    wf_ho_front(c, perches(c));
  } else {
    fprintf(stderr, "%s:%d: [%s] unknown part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"waterfall", st_waterfall}};
style_registration reg(table);

}  // namespace
