// The expedition's camp in a clearing behind the beach, at dusk: the tent with its lantern, crates
// and a cold campfire; the path climbs to the waterfall at the back, the jungle path on the right
// is choked by thorns. Style "camp", key part = bg | <object name> | z_... | h_bg | h_front. The
// light: the afterglow low on the left, the lantern at the tent.
#include <cmath>

#include "cg_common.h"
#include "kit_island.h"

namespace {
using namespace isle;

const double LX = 476, LY = 172;  // the lantern hanging at the tent's front pole

const rgba RIM = col("#ffb890"), RIM_SOFT = col("#ffb890", 0.5), WARM = col("#ffbf70", 0.7);
const sun SKY = {-0.5, -1, 0.55, col("#ffbc98"), col("#5e5680")};
const tone EARTH = {col("#b48a6a"), col("#4a3432")};
const tone SANDT = {col("#d8b088"), col("#8a6a58")};
const tone ROCK = {col("#9a8a8a"), col("#302a38")};
const tone TRUNK = {col("#8a6a4e"), col("#30221e")};
const tone FROND = {col("#728040"), col("#16221c")};
const tone JUNGLE = {col("#5e7a3a"), col("#0e1a14")};
const tone WOOD = {col("#9a7450"), col("#3a2618")};
const tone OLDWOOD = {col("#a8927a"), col("#4a3a30")};
const tone CANVAS = {col("#d8c8a4"), col("#6a5a48")};
const tone ROPE = {col("#d8c08c"), col("#6a5232")};
const tone GRASS = {col("#8a9a4a"), col("#26321e")};
const tone BRASS = {col("#f0c870"), col("#5a3a14")};

// --- the scene ---

void paint_sky(pic& p) {
  sky(p, 0, 200,
      {{0, col("#1e1a3c")}, {0.3, col("#3e2e5e")}, {0.6, col("#8a4e70")}, {0.85, col("#d8785c")}, {1, col("#f0a070")}});
  stars(p, 0, 50, 50, 0xCA01, 0.7);
  clouds(p, 20, 110, col("#ffb08c"), col("#3a2a58"), 0.45, 0xCA02, 80);
  glow_add(p, 40, 190, 380, 150, col("#ff9060"), 0.35);
}

// The jungle hill at the back, the waterfall a pale thread on its shoulder.
void paint_hill(pic& p) {
  cairo_t* cr = p.cr;
  noise2 n{0xCA10};
  cairo_move_to(cr, 180, 220);
  for (double x = 180; x <= 700; x += 4) {
    double t = (x - 180) / 520;
    double y = 40 + 150 * std::pow(std::fabs(t - 0.5) * 2, 1.6) - (n.fbm(x / 40, 0.5, 3) - 0.5) * 14;
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, 700, 220);
  cairo_close_path(cr);
  leaf_mass(p, {col("#5a6e7e"), col("#222a3a")}, col("#ffb890", 0.3), 7, 0xCA11, -0.6, -1);
  // The waterfall: a ribbon of light down a notch in the hill, mist at its foot.
  path_smooth(cr, {{512, 34}, {515, 34}, {517, 64}, {519, 90}, {514, 90}, {512, 64}}, true);
  fill_shader(p, [](double x, double y) {
    double streak = 0.5 + 0.5 * std::sin(x * 2.3 + y * 0.4);
    return with_alpha(mix(col("#7a8aa8"), col("#d0d8f0"), 0.3 + 0.5 * streak), 0.7);
  });
  glow_add(p, 516, 92, 14, 5, col("#c8d0f0"), 0.2);
  // Haze over the hill.
  cairo_rectangle(cr, 0, 0, 800, 240);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 60, 0, 220);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.55, 0.45, 0.65, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.7, 0.5, 0.6, 0.35);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// The clearing's ground: trodden earth, sandy towards the beach on the left.
rgba camp_ground(double x, double y) {
  static const shader earth = sand_shader(EARTH.light, EARTH.dark, 0xCA20, 0.1);
  static const shader sand = sand_shader(SANDT.light, SANDT.dark, 0xCA21, 0.2);
  static const shader lit_g = ground_shader(sand_height(0xCA22, 8, 0.03), [](double x, double y) {
    double s = clamp01(1 - (x - 20) / 260) * clamp01((y - 280) / 60);
    return mix(earth(x, y), sand(x, y), s);
  }, SKY);
  return scale(lit_g(x, y), 1 - 0.3 * clamp01((y - 300) / 220));
}

void paint_ground(pic& p) {
  cairo_t* cr = p.cr;
  // The sea beyond the beach, glimpsed on the left below the afterglow.
  cairo_rectangle(cr, -10, 178, 230, 40);
  fill_shader(p, [](double x, double y) {
    rgba c = mix(col("#d88c7c"), col("#4e4276"), clamp01((y - 180) / 16));
    double glint = std::pow(0.5 + 0.5 * std::sin(x * 0.45 + y * 2.3), 14) * 0.6;
    return with_alpha(mix(c, col("#ffe0b0"), glint), 1 - smooth(150, 215, x));
  });
  path_smooth(cr, {{-10, 196}, {120, 194}, {240, 190}, {330, 184}, {420, 176}, {520, 184}, {640, 200}, {810, 210},
                   {810, 530}, {-10, 530}},
              true);
  fill_shader(p, camp_ground);
  // Trodden ways across the clearing: from the beach track to the tent and up to the hill path.
  path_smooth(cr, {{-10, 360}, {80, 356}, {200, 380}, {330, 392}, {440, 340}, {470, 300}, {430, 220}, {420, 196},
                   {450, 196}, {500, 300}, {470, 360}, {350, 420}, {200, 414}, {80, 392}, {-10, 396}},
              true);
  fill_shader(p, [](double x, double y) { return with_alpha(scale(camp_ground(x, y), 1.22), 0.45); });
  // The path up the hill: trodden earth winding into the trees, a few log steps across it, ferns
  // crowding its edges.
  path_smooth(cr, {{396, 204}, {406, 172}, {422, 146}, {418, 120}, {429, 96}, {435, 80}, {441, 82}, {438, 100}, {432, 122},
                   {442, 146}, {456, 176}, {468, 204}},
              true);
  fill_shader(p, [](double x, double y) {
    rgba c = mix(col("#a88468"), col("#4a4048"), clamp01((200 - y) / 120));
    noise2 n{0xCA23};
    c = lit(SKY, scale(c, 0.85 + 0.3 * n.fbm(x / 8, y / 8, 3)), 0, 0.4, 1);
    return mix(c, col("#6a5a78"), 0.5 * clamp01((190 - y) / 110));  // into the haze
  });
  for (auto [y, x] : std::initializer_list<std::pair<double, double>>{{188, 432}, {156, 432}}) {
    double w = 8 + (y - 80) * 0.2;
    plank(p, x - w, y + 1, x + w, y - 1, 3 + (y - 80) * 0.025, WOOD, RIM_SOFT, uint64_t(y) * 3, true);
  }
  for (auto [x, y, h] : std::initializer_list<std::tuple<double, double, double>>{
           {384, 206, 26}, {400, 150, 16}, {410, 112, 12}, {452, 118, 12}, {466, 160, 18}, {482, 208, 26}}) {
    tuft(p, x, y, h, 10, {col("#6a8040"), col("#1a261a")}, uint64_t(x * y), 1.4);
  }
}

// Left: the palms, and between them a glimpse of the sea and the sandy way back to the beach.
void paint_left(pic& p) {
  cairo_t* cr = p.cr;

  // The sandy track to the beach, leaving to the left.
  path_smooth(cr, {{-10, 330}, {60, 338}, {140, 370}, {200, 420}, {130, 440}, {60, 430}, {-10, 440}}, true);
  fill_shader(p, [](double x, double y) { return with_alpha(scale(camp_ground(x, y), 1.15), 0.55); });
  palm(p, 60, 300, 20, 30, 15, 0xCA31, TRUNK, FROND, RIM, 10, 110);
  palm(p, 200, 250, 236, 60, 12, 0xCA32, TRUNK, FROND, RIM_SOFT, 9, 92);
  tuft(p, 90, 300, 24, 10, GRASS, 0xCA33);
  tuft(p, 210, 254, 18, 8, GRASS, 0xCA34);
}

// Right: the jungle wall, and the path into it (later cleared of its thorns).
void paint_right(pic& p) {
  cairo_t* cr = p.cr;
  path_smooth(cr, {{560, 200}, {580, 120}, {620, 60}, {680, 20}, {760, 0}, {810, -10}, {810, 380}, {780, 372}, {760, 330},
                   {700, 300}, {640, 240}, {600, 214}},
              true);
  jungle_wall(p, JUNGLE, RIM_SOFT, 0xCA40, -0.5, -1);
  // The path's mouth: a dark opening in the green with the trodden ground running in.
  path_smooth(cr, {{690, 300}, {684, 240}, {696, 180}, {724, 150}, {752, 170}, {764, 230}, {760, 300}}, true);
  fill_shader(p, [](double x, double y) {
    double d = std::hypot((x - 724) / 40, (y - 210) / 80);
    return mix(col("#040806"), col("#1a2418"), clamp01(d * 0.8));
  });
  path_smooth(cr, {{680, 330}, {700, 290}, {724, 250}, {744, 250}, {760, 290}, {776, 330}}, true);
  fill_shader(p, [](double x, double y) { return scale(camp_ground(x, y), 0.4 + 0.6 * clamp01((y - 250) / 80)); });
  // Lianas hanging in the opening.
  for (double x : {704.0, 722.0, 744.0}) {
    path_smooth(cr, {{x, 140}, {x + 4, 180}, {x - 2, 220}, {x + 3, 250}}, false);
    cairo_set_source_rgba(cr, 0.1, 0.16, 0.1, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  tuft(p, 690, 312, 30, 12, GRASS, 0xCA41);
  tuft(p, 770, 330, 34, 12, GRASS, 0xCA42);
}

// The tent: a ridge tent of patched canvas, its flap tied back on a warm interior.
void paint_tent(pic& p) {
  cairo_t* cr = p.cr;
  soft_ellipse(p, 548, 296, 110, 14, col("#140a14", 0.5));
  layer_fx fx;
  fx.lx = SKY.lx, fx.ly = SKY.ly, fx.rim = RIM, fx.rim_width = 3, fx.shade = 0.3;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    // Side wall (the roof's long face) and the front triangle.
    cairo_move_to(c2, 500, 166);
    cairo_line_to(c2, 610, 152);
    cairo_line_to(c2, 640, 286);
    cairo_line_to(c2, 548, 296);
    cairo_close_path(c2);
    fill_shader(l, [](double x, double y) {
      double sag = 0.5 + 0.5 * std::sin((x - 500) / 18 + (y - 150) / 40);
      return lit(SKY, mix(CANVAS.dark, CANVAS.light, 0.35 + 0.25 * sag), 0.5, -0.3, 1);
    });
    cairo_move_to(c2, 500, 166);
    cairo_line_to(c2, 548, 296);
    cairo_line_to(c2, 452, 296);
    cairo_close_path(c2);
    fill_shader(l, [](double x, double y) {
      double sag = 0.5 + 0.5 * std::sin((x - 450) / 9 + (y - 170) / 30);
      return lit(SKY, mix(CANVAS.dark, CANVAS.light, 0.5 + 0.2 * sag), -0.3, -0.2, 1);
    });
    // The open flap: a dark doorway lit from inside, the flap tied back.
    cairo_move_to(c2, 500, 192);
    cairo_line_to(c2, 530, 294);
    cairo_line_to(c2, 480, 294);
    cairo_close_path(c2);
    fill_shader(l, [](double x, double y) {
      double d = std::hypot((x - 502) / 30, (y - 270) / 60);
      return mix(col("#d88a40"), col("#2a1810"), clamp01(d));
    });
    cairo_move_to(c2, 500, 192);
    cairo_line_to(c2, 484, 294);
    cairo_line_to(c2, 468, 294);
    cairo_close_path(c2);
    fill_shader(l, [](double x, double y) { return lit(SKY, scale(CANVAS.light, 0.85), -0.6, 0, 1); });
    // Patches and seams.
    cairo_rectangle(c2, 580, 210, 22, 18);
    cairo_set_source_rgba(c2, 0.55, 0.45, 0.3, 0.5);
    cairo_fill(c2);
    cairo_move_to(c2, 500, 166);
    cairo_line_to(c2, 610, 152);
    cairo_set_source_rgba(c2, 0.25, 0.18, 0.12, 0.8);
    cairo_set_line_width(c2, 2);
    cairo_stroke(c2);
    // Poles and guy ropes.
    plank(l, 500, 300, 500, 150, 4, WOOD, RIM_SOFT, 0xCA51);
    for (auto [x0, y0, x1, y1] : std::initializer_list<std::tuple<double, double, double, double>>{
             {500, 160, 430, 300}, {610, 154, 660, 280}, {560, 240, 600, 304}}) {
      cairo_move_to(c2, x0, y0);
      cairo_line_to(c2, x1, y1);
    }
    cairo_set_source_rgba(c2, 0.75, 0.65, 0.45, 0.8);
    cairo_set_line_width(c2, 1);
    cairo_stroke(c2);
    // The lantern's hook.
    cairo_move_to(c2, 500, 166);
    cairo_line_to(c2, LX, LY - 2);
    cairo_set_source_rgb(c2, 0.2, 0.15, 0.1);
    cairo_set_line_width(c2, 2);
    cairo_stroke(c2);
  }, fx);
  (void)cr;
}

// The supplies behind the crate (the crate itself is an object): more crates, sacks, a barrel, a
// coiled rope and a spade; with the crate gone it stays a cluttered corner worth a search.
void paint_supplies(pic& p) {
  soft_ellipse(p, 330, 352, 90, 16, col("#140a14", 0.5));
  layer_fx fx;
  fx.lx = SKY.lx, fx.ly = SKY.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.35, fx.light = &SKY;
  fx.shadow = col("#140a14", 0.45), fx.sdx = 4, fx.sdy = 5, fx.sblur = 3;
  layer(p, [&](pic& l) {
    crate(l, 280, 262, 64, 44, 22, OLDWOOD, RIM, 0xCA61);
    crate(l, 336, 250, 50, 40, 18, WOOD, RIM, 0xCA62);
    barrel(l, 404, 330, 34, 52, WOOD, RIM, 0xCA63);
    sack(l, 268, 348, 34, 36, col("#c8b084"), SKY, 0xCA64);
    sack(l, 378, 356, 30, 28, col("#b09a70"), SKY, 0xCA65);
    plank(l, 262, 350, 282, 272, 4, WOOD, RIM, 0xCA66, true);  // spade handle
    path_smooth(l.cr, {{256, 350}, {268, 352}, {266, 366}, {258, 368}}, true);
    fill_shader(l, [](double x, double) { return mix(col("#3a3a3a"), col("#9a9a9a"), clamp01((x - 256) / 12)); });
    rope(l, {{350, 352}, {362, 344}, {376, 350}, {368, 358}, {352, 358}, {346, 350}}, 3, ROPE);
    // Where the crate stands: a tarpaulin heaped over odds and ends, tins, a bedroll.
    path_smooth(l.cr, {{282, 352}, {286, 318}, {300, 300}, {330, 296}, {356, 306}, {366, 330}, {362, 354}}, true);
    fill_shader(l, [](double x, double y) {
      double fold = 0.5 + 0.5 * std::sin((x * 0.7 - y) / 6.0);
      return mix(col("#3e4a3a"), col("#7a8a62"), 0.3 + 0.5 * fold);
    });
    for (auto [x, y] : std::initializer_list<std::pair<double, double>>{{300, 338}, {314, 344}, {344, 340}}) {
      path_roundrect(l.cr, x - 6, y - 14, 12, 14, 2);
      fill_shader(l, [x = x](double px, double) { return mix(col("#d8d0c0"), col("#4a4440"), clamp01((px - x + 6) / 12)); });
    }
    plank(l, 318, 356, 352, 318, 12, {col("#8a4a3a"), col("#3a1a14")}, RIM, 0xCA67, true);  // rolled bedroll
  }, fx);
}

// The cold campfire: a ring of stones, charred logs, a tripod; the pot's flat stone behind it.
void paint_fire(pic& p) {
  cairo_t* cr = p.cr;
  soft_ellipse(p, 164, 356, 56, 16, col("#140a14", 0.45));
  cairo_save(cr);
  cairo_translate(cr, 164, 352);
  cairo_scale(cr, 40, 14);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fill_shader(p, [](double x, double y) {
    noise2 n{0xCA71};
    return lit(SKY, mix(col("#1a1616"), col("#6a6260"), n.fbm(x / 6, y / 6, 3)), 0, 0, 1);
  });
  plank(p, 140, 354, 186, 346, 7, {col("#4a3a30"), col("#0a0808")}, col("#ff9a60", 0.3), 0xCA72, true);
  plank(p, 150, 342, 180, 360, 6, {col("#3a2e28"), col("#0a0808")}, col("#ff9a60", 0.3), 0xCA73, true);
  for (int i = 0; i < 11; i++) {
    double a = 2 * M_PI * i / 11;
    rock(p, 164 + std::cos(a) * 42, 354 + std::sin(a) * 15, 9, 6, 0xCA74 + i, ROCK, SKY, RIM_SOFT, 0.3);
  }
  rock(p, 148, 322, 22, 8, 0xCA7F, ROCK, SKY, RIM_SOFT, 0.5);  // the pot's stone
  // Tripod of sticks over the fire.
  for (auto [x0, y0] : std::initializer_list<std::pair<double, double>>{{130, 372}, {196, 370}, {168, 336}}) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, 164, 296);
  }
  cairo_set_source_rgb(cr, 0.22, 0.16, 0.12);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 164, 296);
  cairo_line_to(cr, 164, 318);
  cairo_set_source_rgb(cr, 0.15, 0.12, 0.1);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// Under the fallen beam: the snake's burrow among roots at the beam's right end.
void paint_burrow(pic& p) {
  cairo_t* cr = p.cr;
  path_smooth(cr, {{676, 440}, {690, 428}, {712, 430}, {720, 444}, {704, 452}, {684, 452}}, true);
  fill_shader(p, [](double x, double y) {
    double d = std::hypot((x - 698) / 22, (y - 440) / 11);
    return mix(col("#050304"), col("#4a3430"), clamp01(d * d));
  });
  for (int i = 0; i < 3; i++) {
    path_smooth(cr, {{660 + i * 20.0, 470}, {676 + i * 14.0, 448}, {690 + i * 10.0, 440}}, false);
    cairo_set_source_rgba(cr, 0.3, 0.2, 0.15, 0.9);
    cairo_set_line_width(cr, 3 - i * 0.6);
    cairo_stroke(cr);
  }
  tuft(p, 724, 452, 20, 8, GRASS, 0xCA81);
  tuft(p, 470, 470, 22, 8, GRASS, 0xCA82);
}

void paint_details(pic& p) {
  cg_rng rng(0xCA95);
  for (int i = 0; i < 46; i++) {
    double x = rng.range(0, 800), y = rng.range(230, 515);
    if (x > 640 && y < 360) continue;
    tuft(p, x, y, rng.range(8, 22) * (0.6 + (y - 230) / 400), 7, GRASS, 0xCAA0 + i);
  }
  strewn leaves;
  leaves.weed = 60, leaves.weedc = col("#6a5a30"), leaves.size = 1.1;
  strew(p, 0, 240, 800, 515, leaves, SKY, RIM_SOFT, 0xCA96);
  strewn w;
  w.pebbles = 24, w.sticks = 14, w.weed = 0, w.shells = 0, w.stone = ROCK, w.wood = WOOD, w.size = 0.8;
  strew(p, 200, 300, 640, 510, w, SKY, RIM_SOFT, 0xCA90);
  tuft(p, 440, 512, 30, 12, GRASS, 0xCA91);
  tuft(p, 20, 500, 36, 14, GRASS, 0xCA92);
  tuft(p, 560, 330, 18, 8, GRASS, 0xCA93);
  tuft(p, 240, 300, 16, 7, GRASS, 0xCA94);
}

// The light: the afterglow on the left, warm lantern light around the tent, dusk settling on the
// foreground and the right.
void light_pass(pic& p) {
  grade(p, [](double x, double y, rgba c) {
    double glow = clamp01(1 - std::hypot((x + 40) / 620, (y - 180) / 420));
    double lamp = clamp01(1 - std::hypot((x - LX) / 260, (y - LY - 60) / 220));
    double ground = smooth(150, 260, y);  // the sky keeps its own colours
    rgba tint = mix(rgba{1, 1, 1, 1}, mix(col("#a89cc8"), col("#fff0e0"), glow), ground);
    double k = 1 + ground * (-0.12 + 0.28 * glow);
    rgba o = {c.r * tint.r * k, c.g * tint.g * k, c.b * tint.b * k, 1};
    o = mix(o, rgba{o.r * 1.35, o.g * 1.12, o.b * 0.85, 1}, lamp * lamp);
    return o;
  });
}

// --- the objects ---

// Thorn bushes over the jungle path: a tangle of spiny canes, dark leaves and red berries.
void paint_bush(pic& p) {
  cairo_t* cr = p.cr;
  soft_ellipse(p, 724, 340, 70, 8, col("#0a0608", 0.5));
  layer_fx fx;
  fx.lx = SKY.lx, fx.ly = SKY.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.3;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    path_smooth(c2, {{660, 340}, {654, 280}, {664, 220}, {680, 160}, {706, 110}, {740, 96}, {770, 120}, {790, 180},
                     {796, 250}, {792, 340}},
                true);
    leaf_mass(l, {col("#56683a"), col("#0c140e")}, RIM_SOFT, 8, 0xCB01, -0.5, -1);
    // Canes arching across, studded with thorns.
    cg_rng rng(0xCB02);
    for (int i = 0; i < 14; i++) {
      double x0 = rng.range(660, 790), y0 = 345, x1 = rng.range(660, 795), y1 = rng.range(100, 220);
      double mx = (x0 + x1) / 2 + rng.range(-50, 50), my = (y0 + y1) / 2 + rng.range(-20, 20);
      cairo_move_to(c2, x0, y0);
      cairo_curve_to(c2, mx, my, mx, my, x1, y1);
      set_source(c2, mix(col("#3a2418"), col("#8a5a3a"), rng.range(0, 1)));
      cairo_set_line_width(c2, rng.range(1.8, 3.2));
      cairo_stroke(c2);
      for (int k = 1; k < 12; k++) {
        double t = k / 12.0, u = 1 - t;
        double x = u * u * x0 + 2 * u * t * mx + t * t * x1, y = u * u * y0 + 2 * u * t * my + t * t * y1;
        double dx = 2 * u * (mx - x0) + 2 * t * (x1 - mx), dy = 2 * u * (my - y0) + 2 * t * (y1 - my), dl = std::hypot(dx, dy);
        double nx = -dy / dl * (k % 2 ? 1 : -1), ny = dx / dl * (k % 2 ? 1 : -1);
        cairo_move_to(c2, x - dx / dl * 1.5, y - dy / dl * 1.5);
        cairo_line_to(c2, x + nx * 5 + dx / dl * 2, y + ny * 5 + dy / dl * 2);
        cairo_line_to(c2, x + dx / dl * 1.5, y + dy / dl * 1.5);
        cairo_close_path(c2);
        cairo_set_source_rgb(c2, 0.55, 0.4, 0.3);
        cairo_fill(c2);
      }
    }
    for (int i = 0; i < 26; i++) {
      double x = rng.range(668, 786), y = rng.range(120, 320);
      cairo_arc(c2, x, y, 2.2, 0, 2 * M_PI);
      cairo_set_source_rgb(c2, 0.62, 0.08, 0.1);
      cairo_fill(c2);
      cairo_arc(c2, x - 0.7, y - 0.8, 0.7, 0, 2 * M_PI);
      cairo_set_source_rgba(c2, 1, 0.8, 0.8, 0.8);
      cairo_fill(c2);
    }
  }, fx);
  (void)cr;
}

// A squared timber fallen across the burrow, weathered grey, a crack along its top.
void paint_beam(pic& p) {
  soft_ellipse(p, 580, 468, 100, 6, col("#0a0608", 0.55));
  layer_fx fx;
  fx.lx = SKY.lx, fx.ly = SKY.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.3, fx.light = &SKY;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    // Top face and front face of the timber.
    cairo_move_to(c2, 484, 446);
    cairo_line_to(c2, 676, 434);
    cairo_line_to(c2, 678, 446);
    cairo_line_to(c2, 486, 458);
    cairo_close_path(c2);
    fill_shader(l, wood_shader(scale(OLDWOOD.light, 1.15), OLDWOOD.dark, 0xCB11, -3.6));
    cairo_move_to(c2, 486, 458);
    cairo_line_to(c2, 678, 446);
    cairo_line_to(c2, 678, 464);
    cairo_line_to(c2, 486, 472);
    cairo_close_path(c2);
    fill_shader(l, wood_shader(scale(OLDWOOD.light, 0.7), scale(OLDWOOD.dark, 0.7), 0xCB12, -3.6));
    // End grain at the left, a crack along the top, an iron nail.
    cairo_move_to(c2, 484, 446);
    cairo_line_to(c2, 486, 458);
    cairo_line_to(c2, 486, 472);
    cairo_line_to(c2, 480, 462);
    cairo_close_path(c2);
    cairo_set_source_rgb(c2, 0.55, 0.45, 0.36);
    cairo_fill(c2);
    cairo_move_to(c2, 520, 450);
    cairo_curve_to(c2, 560, 447, 590, 446, 640, 441);
    cairo_set_source_rgba(c2, 0.1, 0.07, 0.06, 0.8);
    cairo_set_line_width(c2, 1.2);
    cairo_stroke(c2);
    cairo_arc(c2, 600, 456, 1.6, 0, 2 * M_PI);
    cairo_set_source_rgb(c2, 0.2, 0.16, 0.14);
    cairo_fill(c2);
  }, fx);
}

void paint_bottle_on_beam(pic& p) {
  layer_fx fx;
  fx.lx = SKY.lx, fx.ly = SKY.ly, fx.rim = col("#ffd8a0"), fx.rim_width = 1.5, fx.shade = 0.3, fx.light = &SKY;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    cairo_save(c2);
    cairo_translate(c2, 524, 476);
    cairo_rotate(c2, -0.18);
    cairo_move_to(c2, -8, 22);
    cairo_line_to(c2, -8, -2);
    cairo_curve_to(c2, -8, -9, -3, -11, -3, -16);
    cairo_line_to(c2, -3, -22);
    cairo_line_to(c2, 3, -22);
    cairo_line_to(c2, 3, -16);
    cairo_curve_to(c2, 3, -11, 8, -9, 8, -2);
    cairo_line_to(c2, 8, 22);
    cairo_close_path(c2);
    cairo_restore(c2);
    fill_shader(l, [](double x, double) {
      double u = (x - 522) / 8;
      double spec = std::exp(-std::pow((u + 0.45) * 4, 2));
      return rgba{0.3 + spec * 0.6, 0.48 + spec * 0.45, 0.36 + spec * 0.4, 0.92};
    });
  }, fx);
  // The open mouth catches the breeze: a dark ring, no cork.
  cairo_save(p.cr);
  cairo_translate(p.cr, 520, 454);
  cairo_rotate(p.cr, -0.18);
  cairo_scale(p.cr, 3, 1.2);
  cairo_arc(p.cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(p.cr);
  cairo_set_source_rgb(p.cr, 0.08, 0.12, 0.1);
  cairo_fill(p.cr);
}

// The snake: its coils by the burrow, the head raised (angry), or lowered (calm).
void snake_skin(pic& l, double x0, double y0) {
  fill_shader(l, [=](double x, double y) {
    double band = 0.5 + 0.5 * std::sin((x - x0) * 0.55 + (y - y0) * 0.35);
    double spot = std::pow(0.5 + 0.5 * std::sin((x - x0) * 0.3) * std::sin((y - y0) * 0.45), 6);
    rgba c = mix(col("#2c3a1a"), col("#8a9a3a"), 0.35 + 0.35 * band);
    return mix(c, col("#c8a040"), spot * 0.6);
  });
}

void paint_snake_body(pic& p) {
  soft_ellipse(p, 664, 426, 50, 7, col("#0a0608", 0.5));
  layer_fx fx;
  fx.lx = SKY.lx, fx.ly = SKY.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.35, fx.light = &SKY;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    // Coils: fat loops lying out of the burrow on the right, the tail tip curling in front.
    path_ribbon(c2, {{712, 430}, {696, 424}, {672, 426}, {646, 424}, {626, 414}, {630, 402}, {650, 398}, {674, 404}, {694, 408},
                     {700, 400}, {686, 392}, {666, 394}},
                15, 12);
    snake_skin(l, 640, 400);
    path_ribbon(c2, {{626, 420}, {640, 428}, {660, 430}, {672, 428}}, 6, 2);
    snake_skin(l, 640, 428);
    cairo_move_to(c2, 710, 434);
    cairo_curve_to(c2, 684, 431, 652, 432, 630, 420);
    cairo_set_source_rgba(c2, 0.9, 0.85, 0.6, 0.35);  // pale belly scales on the lowest coil
    cairo_set_line_width(c2, 2);
    cairo_stroke(c2);
  }, fx);
}

// A snake's head pointing left, its snout at (x, y), tilted by angle (radians).
void snake_head(pic& l, double x, double y, double angle, bool open) {
  cairo_t* c2 = l.cr;
  cairo_save(c2);
  cairo_translate(c2, x, y);
  cairo_rotate(c2, angle);
  cairo_move_to(c2, 0, 0);
  cairo_curve_to(c2, 2, -5, 10, -8, 20, -8);
  cairo_curve_to(c2, 28, -8, 32, -3, 32, 1);
  cairo_curve_to(c2, 32, 5, 28, 8, 20, 8);
  cairo_curve_to(c2, 10, 8, 2, 5, 0, 0);
  cairo_close_path(c2);
  cairo_restore(c2);
  snake_skin(l, x, y);
  cairo_save(c2);
  cairo_translate(c2, x, y);
  cairo_rotate(c2, angle);
  // Eye with a slit pupil, nostril, mouth line or open jaws with a forked tongue.
  if (open) {
    cairo_move_to(c2, 2, 1);
    cairo_line_to(c2, 14, 3);
    cairo_line_to(c2, 4, 8);
    cairo_close_path(c2);
    cairo_set_source_rgb(c2, 0.6, 0.14, 0.16);
    cairo_fill(c2);
    cairo_move_to(c2, 3, 4);
    cairo_line_to(c2, -8, 5);
    cairo_line_to(c2, -12, 1);
    cairo_move_to(c2, -8, 5);
    cairo_line_to(c2, -12, 9);
    cairo_set_source_rgb(c2, 0.85, 0.15, 0.2);
    cairo_set_line_width(c2, 1.1);
    cairo_stroke(c2);
    cairo_arc(c2, 12, -3, 2.2, 0, 2 * M_PI);
    cairo_set_source_rgb(c2, 1, 0.85, 0.15);
    cairo_fill(c2);
    cairo_rectangle(c2, 11.6, -5, 0.9, 4);
    cairo_set_source_rgb(c2, 0, 0, 0);
    cairo_fill(c2);
  } else {
    cairo_move_to(c2, 2, 1);
    cairo_line_to(c2, 14, 2);
    cairo_set_source_rgba(c2, 0.1, 0.08, 0.02, 0.8);
    cairo_set_line_width(c2, 0.8);
    cairo_stroke(c2);
    cairo_move_to(c2, 10, -3);
    cairo_curve_to(c2, 11.5, -2, 13.5, -2, 15, -3);
    cairo_set_line_width(c2, 1.2);
    cairo_stroke(c2);
  }
  cairo_arc(c2, 4, -2.5, 0.8, 0, 2 * M_PI);
  cairo_set_source_rgb(c2, 0.05, 0.05, 0.02);
  cairo_fill(c2);
  cairo_restore(c2);
}

void paint_snake_head(pic& p, bool calm) {
  layer_fx fx;
  fx.lx = SKY.lx, fx.ly = SKY.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.35, fx.light = &SKY;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    if (!calm) {
      // The neck rises from the coils in an S and the head strikes out to the left, jaws open.
      path_ribbon(c2, {{668, 400}, {672, 388}, {666, 376}, {654, 370}, {646, 366}}, 13, 11);
      snake_skin(l, 650, 380);
      cairo_move_to(c2, 662, 398);
      cairo_curve_to(c2, 664, 388, 660, 380, 648, 374);
      cairo_set_source_rgba(c2, 0.92, 0.86, 0.6, 0.5);
      cairo_set_line_width(c2, 3);
      cairo_stroke(c2);
      snake_head(l, 618, 366, -0.12, true);
    } else {
      // The head rests on the top coil, eyes closed.
      path_ribbon(c2, {{672, 398}, {660, 396}, {650, 398}}, 12, 11);
      snake_skin(l, 660, 398);
      snake_head(l, 622, 398, 0.05, false);
    }
  }, fx);
}

// The round hand mirror propped on the beam, turned to the burrow.
void paint_mirror(pic& p) {
  layer_fx fx;
  fx.lx = SKY.lx, fx.ly = SKY.ly, fx.rim = RIM, fx.rim_width = 1.5, fx.shade = 0.3;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    plank(l, 504, 446, 498, 428, 4, BRASS, RIM, 0xCB31, true);
    cairo_save(c2);
    cairo_translate(c2, 514, 424);
    cairo_rotate(c2, 0.3);
    cairo_scale(c2, 13, 15);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    fill_shader(l, [](double x, double y) { return mix(col("#5a3a14"), col("#f0c870"), clamp01(0.5 + (514 - x) / 20 + (424 - y) / 30)); });
    cairo_save(c2);
    cairo_translate(c2, 514, 424);
    cairo_rotate(c2, 0.3);
    cairo_scale(c2, 10, 12);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    fill_shader(l, [](double x, double y) {
      double s = std::exp(-std::pow((x - y * 0.5 - 300) / 4, 2));
      return mix(mix(col("#d8a090"), col("#6a6a9a"), clamp01((y - 412) / 24)), col("#ffffff"), s * 0.8);
    });
  }, fx);
}

// The seal: an orange wax disc stamped with a flame, lying in the grass.
void paint_seal(pic& p, double x, double y) {
  soft_ellipse(p, x + 2, y + 12, 18, 5, col("#0a0608", 0.5));
  layer_fx fx;
  fx.lx = SKY.lx, fx.ly = SKY.ly, fx.rim = col("#ffd0a0"), fx.rim_width = 2, fx.shade = 0.4;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    path_blob(c2, x, y, 18, 16, 0.08, 0xCB41);
    fill_shader(l, [=](double px, double py) {
      double d = std::hypot((px - x) / 18, (py - y) / 16);
      rgba c = mix(col("#e07a30"), col("#7a2c0c"), clamp01(d * d));
      return lit(SKY, c, (px - x) / 18, (py - y) / 16, 1);
    });
    cairo_arc(c2, x, y, 11, 0, 2 * M_PI);
    cairo_set_source_rgba(c2, 0.35, 0.1, 0.02, 0.5);
    cairo_set_line_width(c2, 1.5);
    cairo_stroke(c2);
    // The flame sign pressed into the wax.
    cairo_move_to(c2, x, y - 8);
    cairo_curve_to(c2, x + 7, y - 1, x + 6, y + 7, x, y + 7);
    cairo_curve_to(c2, x - 6, y + 7, x - 7, y - 1, x, y - 8);
    cairo_set_source_rgb(c2, 0.32, 0.1, 0.04);
    cairo_fill(c2);
  }, fx);
}

// The expedition chest: a wooden trunk bound in leather and brass, a rusty padlock; or opened.
void paint_chest(pic& p, bool open) {
  soft_ellipse(p, 258, 444, 62, 8, col("#0a0608", 0.55));
  layer_fx fx;
  fx.lx = SKY.lx, fx.ly = SKY.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.35, fx.light = &SKY;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    double x0 = 208, x1 = 306, top = 404, bottom = 444, dx = 8, dy = 10;
    if (open) {
      // The lid stands up behind, its inside lined with faded cloth.
      cairo_move_to(c2, x0 + dx * 0.2, top);
      cairo_line_to(c2, x0 + 4, 374);
      cairo_line_to(c2, x1 + dx - 4, 374);
      cairo_line_to(c2, x1 + dx * 0.8, top);
      cairo_close_path(c2);
      fill_shader(l, [](double x, double y) { return mix(col("#7a3a3a"), col("#3a1a1c"), clamp01((y - 374) / 30)); });
      cairo_move_to(c2, x0 + 4, 374);
      cairo_line_to(c2, x1 + dx - 4, 374);
      set_source(c2, col("#c89a50"));
      cairo_set_line_width(c2, 3);
      cairo_stroke(c2);
      // Inside: dark, straw packing.
      cairo_move_to(c2, x0, top);
      cairo_line_to(c2, x0 + dx, top - dy);
      cairo_line_to(c2, x1 + dx, top - dy);
      cairo_line_to(c2, x1, top);
      cairo_close_path(c2);
      fill_shader(l, [](double x, double y) {
        noise2 n{0xCB51};
        return mix(col("#120a08"), col("#8a7040"), 0.3 * n.fbm(x / 3, y / 3, 2));
      });
    } else {
      // Closed: the lid's curved top.
      cairo_move_to(c2, x0, top);
      cairo_curve_to(c2, x0, top - 16, x0 + dx, top - dy - 14, x0 + dx + 4, top - dy - 14);
      cairo_line_to(c2, x1 + dx - 4, top - dy - 14);
      cairo_curve_to(c2, x1 + dx, top - dy - 14, x1 + dx, top - dy, x1 + dx, top - dy);
      cairo_line_to(c2, x1, top);
      cairo_close_path(c2);
      fill_shader(l, wood_shader(scale(WOOD.light, 1.1), WOOD.dark, 0xCB52, 0));
    }
    // Front and side.
    cairo_rectangle(c2, x0, top, x1 - x0, bottom - top);
    fill_shader(l, wood_shader(WOOD.light, WOOD.dark, 0xCB53, 0));
    cairo_move_to(c2, x1, top);
    cairo_line_to(c2, x1 + dx, top - dy);
    cairo_line_to(c2, x1 + dx, bottom - dy);
    cairo_line_to(c2, x1, bottom);
    cairo_close_path(c2);
    fill_shader(l, wood_shader(scale(WOOD.light, 0.6), scale(WOOD.dark, 0.6), 0xCB54, 90));
    // Leather straps and brass corners.
    for (double x : {x0 + 18, x1 - 22}) {
      cairo_rectangle(c2, x, top - (open ? 0 : 14), 8, bottom - top + (open ? 0 : 14));
      set_source(c2, col("#4a2a18"));
      cairo_fill(c2);
    }
    for (double x : {x0, x1 - 8}) {
      cairo_rectangle(c2, x, top, 8, 8);
      cairo_rectangle(c2, x, bottom - 8, 8, 8);
    }
    set_source(c2, col("#c8a050"));
    cairo_fill(c2);
    if (!open) {
      // The padlock, rusted red-brown.
      path_roundrect(c2, 250, 412, 16, 14, 2);
      fill_shader(l, [](double x, double y) {
        noise2 n{0xCB55};
        return mix(col("#8a3a1a"), col("#c8782a"), n.fbm(x / 2, y / 2, 2));
      });
      cairo_arc(c2, 258, 412, 5, M_PI, 2 * M_PI);
      set_source(c2, col("#6a3420"));
      cairo_set_line_width(c2, 2.2);
      cairo_stroke(c2);
      cairo_rectangle(c2, 257, 417, 2, 5);
      cairo_set_source_rgb(c2, 0.1, 0.05, 0.03);
      cairo_fill(c2);
    }
  }, fx);
}

// The air amulet in the open chest: silver, a pale blue stone, little wings.
void paint_amulet(pic& p) {
  layer_fx fx;
  fx.lx = SKY.lx, fx.ly = SKY.ly, fx.rim = col("#ffffff"), fx.rim_width = 1.5, fx.shade = 0.3;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    double x = 255, y = 414;
    for (double s : {-1.0, 1.0}) {
      path_smooth(c2, {{x + s * 9, y - 2}, {x + s * 20, y - 8}, {x + s * 19, y + 2}, {x + s * 10, y + 5}}, true);
      set_source(c2, col("#b8b8c8"));
      cairo_fill(c2);
    }
    cairo_arc(c2, x, y, 11, 0, 2 * M_PI);
    fill_shader(l, [=](double px, double py) { return mix(col("#ffffff"), col("#5a5a6a"), clamp01(0.5 + (px - x) / 22 + (py - y) / 22)); });
    cairo_arc(c2, x, y, 6.5, 0, 2 * M_PI);
    fill_shader(l, [=](double px, double py) {
      double d = std::hypot(px - x + 2, py - y + 2) / 7;
      return mix(col("#e8f8ff"), col("#5a98b8"), clamp01(d));
    });
    path_smooth(c2, {{x - 8, y - 10}, {x - 4, y - 16}, {x + 4, y - 16}, {x + 8, y - 10}}, false);
    set_source(c2, col("#d8d8e0"));
    cairo_set_line_width(c2, 1.2);
    cairo_stroke(c2);
  }, fx);
  glow_add(p, 255, 414, 18, 18, col("#c8e8ff"), 0.25);
}

// The supply crate with the big control knob lying on its lid.
void paint_crate(pic& p) {
  soft_ellipse(p, 322, 356, 54, 8, col("#0a0608", 0.5));
  layer_fx fx;
  fx.lx = SKY.lx, fx.ly = SKY.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.35, fx.light = &SKY;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    crate(l, 276, 306, 86, 50, 30, OLDWOOD, RIM, 0xCB61);
    // Stencilled marks on the front (no letters: an arrow and a ring).
    cairo_arc(c2, 300, 330, 6, 0, 2 * M_PI);
    cairo_move_to(c2, 318, 336), cairo_line_to(c2, 336, 324), cairo_line_to(c2, 330, 324), cairo_move_to(c2, 336, 324),
        cairo_line_to(c2, 334, 330);
    cairo_set_source_rgba(c2, 0.15, 0.1, 0.08, 0.6);
    cairo_set_line_width(c2, 1.5);
    cairo_stroke(c2);
    // The knob: a black dial with a brass skirt and pointer, on its side on the lid.
    cairo_save(c2);
    cairo_translate(c2, 320, 292);
    cairo_scale(c2, 15, 7);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    set_source(c2, col("#c89a50"));
    cairo_fill(c2);
    cairo_rectangle(c2, 309, 280, 22, 11);
    fill_shader(l, [](double x, double) { return mix(col("#4a4444"), col("#0a0808"), clamp01((x - 309) / 22)); });
    cairo_save(c2);
    cairo_translate(c2, 320, 280);
    cairo_scale(c2, 11, 5);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    set_source(c2, col("#3a3434"));
    cairo_fill(c2);
    cairo_move_to(c2, 320, 280);
    cairo_line_to(c2, 328, 278);
    set_source(c2, col("#f0d090"));
    cairo_set_line_width(c2, 1.5);
    cairo_stroke(c2);
  }, fx);
}

// The cooking pot by the cold fire: terracotta, two handles.
void paint_pot(pic& p) {
  layer_fx fx;
  fx.lx = SKY.lx, fx.ly = SKY.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.35, fx.light = &SKY;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    for (double s : {-1.0, 1.0}) {
      cairo_arc(c2, 150 + s * 20, 292, 6, 0, 2 * M_PI);
      set_source(c2, col("#8a4a2a"));
      cairo_set_line_width(c2, 3);
      cairo_stroke(c2);
    }
    path_smooth(c2, {{132, 286}, {168, 286}, {176, 300}, {170, 316}, {150, 320}, {130, 316}, {124, 300}}, true);
    fill_shader(l, [](double x, double y) {
      double u = (x - 150) / 26;
      return mix(col("#c87a4a"), col("#5a2a16"), clamp01(0.35 + 0.4 * u + (y - 300) / 40 + 0.2 * u * u));
    });
    cairo_save(c2);
    cairo_translate(c2, 150, 286);
    cairo_scale(c2, 18, 4);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    set_source(c2, col("#2a140c"));
    cairo_fill_preserve(c2);
    set_source(c2, col("#d8905a"));
    cairo_set_line_width(c2, 1.5);
    cairo_stroke(c2);
  }, fx);
}


// --- close-ups ---

// Close-up light: a warm key from the upper left, violet shade.
const sun CLOSE = {-0.6, -1, 0.7, col("#ffd0a0"), col("#6a5e88")};

void closeup_ground(pic& p, double w, double h, uint64_t seed) {
  cairo_rectangle(p.cr, 0, 0, w, h);
  shader g = ground_shader(sand_height(seed, 10, 0.05), sand_shader(EARTH.light, EARTH.dark, seed, 0.1), CLOSE);
  fill_shader(p, g);
}

// The snake's den under the beam: the timber across the top left, roots, the burrow on the right.
void z_snake_bg(pic& p) {
  closeup_ground(p, 240, 210, 0xCC01);
  cairo_t* cr = p.cr;
  // The burrow's mouth.
  path_smooth(cr, {{150, 150}, {176, 128}, {214, 126}, {238, 146}, {232, 178}, {190, 186}, {158, 176}}, true);
  fill_shader(p, [](double x, double y) {
    double d = std::hypot((x - 196) / 44, (y - 156) / 30);
    return mix(col("#050304"), col("#5a4038"), clamp01(d * d));
  });
  // The beam's underside across the top.
  layer_fx fx;
  fx.lx = CLOSE.lx, fx.ly = CLOSE.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.3, fx.light = &CLOSE;
  fx.shadow = col("#0a0608", 0.55), fx.sdx = 6, fx.sdy = 10, fx.sblur = 8;
  layer(p, [&](pic& l) {
    cairo_move_to(l.cr, -10, -10);
    cairo_line_to(l.cr, 130, -10);
    cairo_line_to(l.cr, 100, 40);
    cairo_line_to(l.cr, -10, 64);
    cairo_close_path(l.cr);
    fill_shader(l, wood_shader(OLDWOOD.light, OLDWOOD.dark, 0xCC02, -12));
  }, fx);
  for (int i = 0; i < 4; i++) {
    path_smooth(cr, {{-5.0, 100.0 + i * 28}, {40.0, 96.0 + i * 30}, {90.0 + i * 10, 120.0 + i * 20}, {130.0 + i * 8, 180.0 + i * 6}}, false);
    cairo_set_source_rgba(cr, 0.28, 0.18, 0.12, 0.9);
    cairo_set_line_width(cr, 4 - i * 0.6);
    cairo_stroke(cr);
  }
  strewn w;
  w.pebbles = 14, w.sticks = 4, w.weed = 10, w.weedc = col("#6a5a30"), w.stone = ROCK, w.wood = WOOD;
  strew(p, 0, 60, 240, 210, w, CLOSE, RIM_SOFT, 0xCC03);
  finish(p, 0.0, 0.03);
}

// The flat stone by the den (drawn at (108, 0)).
void z_stone(pic& p) {
  rock(p, 66, 30, 62, 28, 0xCC11, ROCK, CLOSE, RIM_SOFT, 0.35);
}

// The snake in the close-up (drawn at (118, 27)): rearing on its coils (open jaws when striking),
// or curled round its egg, calm, the green eye it guarded lying free before it.
void z_snake_pic(pic& p, int mode) {
  layer_fx fx;
  fx.lx = CLOSE.lx, fx.ly = CLOSE.ly, fx.rim = RIM, fx.rim_width = 3, fx.shade = 0.35, fx.light = &CLOSE;
  fx.shadow = col("#0a0608", 0.5), fx.sdx = 4, fx.sdy = 6, fx.sblur = 4;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    if (mode == 2) {
      // The egg in the coils' hollow.
      cairo_save(c2);
      cairo_translate(c2, 66, 120);
      cairo_scale(c2, 15, 19);
      cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(c2);
      fill_shader(l, [](double x, double y) {
        return mix(col("#f0d8b0"), col("#8a6040"), clamp01(0.3 + (x - 60) / 30 + (y - 112) / 40));
      });
    }
    // Coils around the hollow.
    path_ribbon(c2, {{110, 160}, {80, 150}, {40, 150}, {18, 136}, {24, 114}, {50, 104}, {84, 106}, {108, 118}, {112, 138},
                     {96, 148}},
                26, 20);
    fill_shader(l, [](double x, double y) {
      double band = 0.5 + 0.5 * std::sin(x * 0.28 + y * 0.18);
      double spot = std::pow(0.5 + 0.5 * std::sin(x * 0.16) * std::sin(y * 0.22), 6);
      return mix(mix(col("#2c3a1a"), col("#8a9a3a"), 0.35 + 0.35 * band), col("#d8b040"), spot * 0.7);
    });
    if (mode == 2) {
      // Head laid on the coils beside the egg, eyes shut.
      path_ribbon(c2, {{100, 112}, {92, 100}, {80, 96}}, 18, 16);
      fill_shader(l, [](double x, double y) { return mix(col("#3a4a1c"), col("#8a9a3a"), 0.4 + 0.3 * std::sin(x * 0.3 + y * 0.2)); });
      cairo_save(c2);
      cairo_translate(c2, 62, 94);
      cairo_scale(c2, 1.6, 1.6);
      cairo_move_to(c2, 0, 0);
      cairo_curve_to(c2, 2, -5, 10, -8, 20, -8);
      cairo_curve_to(c2, 28, -8, 32, -3, 32, 1);
      cairo_curve_to(c2, 32, 5, 28, 8, 20, 8);
      cairo_curve_to(c2, 10, 8, 2, 5, 0, 0);
      cairo_restore(c2);
      fill_shader(l, [](double x, double y) { return mix(col("#4a5a22"), col("#a0aa48"), clamp01(0.5 - (y - 94) / 20 + 0.2 * std::sin(x * 0.5))); });
      cairo_move_to(c2, 76, 88);
      cairo_curve_to(c2, 79, 90, 83, 90, 86, 88);
      cairo_set_source_rgb(c2, 0.08, 0.06, 0.02);
      cairo_set_line_width(c2, 1.6);
      cairo_stroke(c2);
      // The green eye, a cat's-eye gem, in the dust before the coils.
      cairo_save(c2);
      cairo_translate(c2, 24, 150);
      cairo_scale(c2, 12, 7);
      cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(c2);
      fill_shader(l, [](double x, double y) {
        double d = std::hypot((x - 22) / 10, (y - 148) / 6);
        return mix(col("#d0ff90"), col("#1a5a1a"), clamp01(d));
      });
      cairo_save(c2);
      cairo_translate(c2, 24, 150);
      cairo_scale(c2, 1.5, 6);
      cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(c2);
      cairo_set_source_rgb(c2, 0.05, 0.1, 0.05);
      cairo_fill(c2);
    } else {
      // The neck rears up out of the coils; the head faces the viewer's left.
      bool strike = mode == 1;
      path_ribbon(c2, {{96, 120}, {104, 96}, {96, 72}, {78, 56}, {60, strike ? 52.0 : 46.0}}, 22, 16);
      fill_shader(l, [](double x, double y) {
        double band = 0.5 + 0.5 * std::sin(x * 0.28 + y * 0.18);
        return mix(col("#2c3a1a"), col("#8a9a3a"), 0.35 + 0.35 * band);
      });
      path_smooth(c2, {{100, 116}, {106, 94}, {98, 70}, {82, 58}}, false);
      cairo_set_source_rgba(c2, 0.95, 0.88, 0.6, 0.25);
      cairo_set_line_width(c2, 6);
      cairo_stroke(c2);
      double hx = strike ? 10 : 18, hy = strike ? 48 : 38;
      cairo_save(c2);
      cairo_translate(c2, hx, hy);
      cairo_scale(c2, 1.8, 1.8);
      cairo_rotate(c2, strike ? 0.1 : -0.15);
      cairo_move_to(c2, 0, 0);
      cairo_curve_to(c2, 2, -5, 10, -8, 20, -8);
      cairo_curve_to(c2, 28, -8, 32, -3, 32, 1);
      cairo_curve_to(c2, 32, 5, 28, 8, 20, 8);
      cairo_curve_to(c2, 10, 8, 2, 5, 0, 0);
      cairo_restore(c2);
      fill_shader(l, [](double x, double y) { return mix(col("#4a5a22"), col("#a0aa48"), clamp01(0.6 - (y - 30) / 40 + 0.2 * std::sin(x * 0.5))); });
      cairo_save(c2);
      cairo_translate(c2, hx, hy);
      cairo_scale(c2, 1.8, 1.8);
      cairo_rotate(c2, strike ? 0.1 : -0.15);
      if (strike) {
        cairo_move_to(c2, 1, 1);
        cairo_line_to(c2, 16, 4);
        cairo_line_to(c2, 3, 10);
        cairo_close_path(c2);
        cairo_set_source_rgb(c2, 0.62, 0.12, 0.16);
        cairo_fill(c2);
        for (double fx2 : {4.0, 8.0}) {
          cairo_move_to(c2, fx2, 2);
          cairo_line_to(c2, fx2 + 1, 5);
          cairo_line_to(c2, fx2 + 2, 2.4);
        }
        cairo_set_source_rgb(c2, 1, 1, 0.95);
        cairo_fill(c2);
      }
      cairo_move_to(c2, 2, strike ? 5 : 2);
      cairo_line_to(c2, -9, strike ? 7 : 3);
      cairo_line_to(c2, -13, strike ? 3 : -1);
      cairo_move_to(c2, -9, strike ? 7 : 3);
      cairo_line_to(c2, -13, strike ? 11 : 7);
      cairo_set_source_rgb(c2, 0.85, 0.15, 0.2);
      cairo_set_line_width(c2, 1);
      cairo_stroke(c2);
      cairo_arc(c2, 12, -3, 2.4, 0, 2 * M_PI);
      cairo_set_source_rgb(c2, 1, 0.85, 0.15);
      cairo_fill(c2);
      cairo_rectangle(c2, 11.6, -5.2, 0.9, 4.4);
      cairo_set_source_rgb(c2, 0, 0, 0);
      cairo_fill(c2);
      cairo_arc(c2, 3.5, -2.5, 0.8, 0, 2 * M_PI);
      cairo_fill(c2);
      cairo_restore(c2);
    }
  }, fx);
}

// The supply crate opened: straw packing, tins and a rolled map, and along the bottom the big
// control knob on its long brass shaft (the hotspot (81, 145, 177 x 44)).
void z_machete(pic& p) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, 0, 0, 270, 200);
  fill_shader(p, wood_shader(OLDWOOD.light, OLDWOOD.dark, 0xCD01, 0));
  // Inner walls in shade, the packing straw.
  cairo_rectangle(cr, 16, 16, 238, 170);
  fill_shader(p, [](double x, double y) {
    noise2 n{0xCD02};
    double straw = 0.5 + 0.5 * std::sin(x * 0.9 + n.fbm(x / 12, y / 12, 3) * 12) * std::sin(y * 0.35 + x * 0.2);
    return lit(CLOSE, mix(col("#6a5228"), col("#e0c070"), 0.25 + 0.55 * straw), 0, 0, 1);
  });
  cairo_rectangle(cr, 16, 16, 238, 170);
  inner_shadow(cr, p.w, p.h, 12, col("#1a0c06", 0.85));
  cairo_new_path(cr);
  layer_fx fx;
  fx.lx = CLOSE.lx, fx.ly = CLOSE.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.35, fx.light = &CLOSE;
  fx.shadow = col("#1a0c06", 0.55), fx.sdx = 4, fx.sdy = 6, fx.sblur = 4;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    // Tins and a rolled map in the straw.
    for (auto [x, y] : std::initializer_list<std::pair<double, double>>{{50, 60}, {86, 52}}) {
      cairo_arc(c2, x, y, 16, 0, 2 * M_PI);
      fill_shader(l, [x = x, y = y](double px, double py) { return mix(col("#e0e0d0"), col("#5a5a58"), clamp01(0.4 + (px - x) / 30 + (py - y) / 30)); });
      cairo_arc(c2, x, y, 12, 0, 2 * M_PI);
      set_source(c2, col("#a8a8a0"));
      cairo_set_line_width(c2, 1);
      cairo_stroke(c2);
    }
    plank(l, 130, 46, 236, 76, 22, {col("#f0e0b8"), col("#a08858")}, RIM, 0xCD03, true);
    cairo_move_to(c2, 150, 50);
    cairo_line_to(c2, 148, 74);
    set_source(c2, col("#8a2a1a"));
    cairo_set_line_width(c2, 2);
    cairo_stroke(c2);
    // The knob: a ribbed black dial with a brass skirt and a pointer, its shaft along the bottom.
    plank(l, 118, 168, 256, 166, 9, BRASS, RIM, 0xCD04, true);
    cairo_arc(c2, 103, 167, 22, 0, 2 * M_PI);
    set_source(c2, col("#c89a50"));
    cairo_fill(c2);
    cairo_arc(c2, 103, 167, 18, 0, 2 * M_PI);
    fill_shader(l, [](double x, double y) {
      double a = std::atan2(y - 167, x - 103);
      double rib = 0.5 + 0.5 * std::cos(a * 18);
      return mix(col("#050404"), col("#4a4444"), clamp01(0.3 * rib + 0.4 - (x - 103) / 40 - (y - 167) / 40));
    });
    cairo_move_to(c2, 103, 167);
    cairo_line_to(c2, 103, 151);
    set_source(c2, col("#f8e0a0"));
    cairo_set_line_width(c2, 2.5);
    cairo_stroke(c2);
    cairo_arc(c2, 103, 167, 3, 0, 2 * M_PI);
    set_source(c2, col("#c89a50"));
    cairo_fill(c2);
  }, fx);
  finish(p, 0.0, 0.03);
}


// --- the hidden-object screen: inside the expedition's tent ---
// Canvas walls lit by a lantern hung from the ridge; a shelf of boards along the back wall, the map
// table in the middle, crates stacked either side, the cooking corner with its stove on the right,
// a trunk row and the floor rug below.

const double HLX = 600, HLY = 22;
const sun TENT = {0.1, -1, 0.6, col("#ffd49a"), col("#6a5a78")};
const tone BOARD = {col("#b08860"), col("#4a3020")};

void tent_walls(pic& p) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, 0, 0, 800, 520);
  noise2 n{0xCE01};
  fill_shader(p, [&](double x, double y) {
    // Canvas: a weave, sagging panels between the seams, warmer near the lantern.
    double weave = 0.94 + 0.06 * std::sin(x * 1.9) * std::sin(y * 1.9);
    double panel = std::fmod(x + 1000, 160.0) / 160.0;
    double sag = 0.8 + 0.25 * std::sin(panel * M_PI) + (n.fbm(x / 80, y / 60, 3) - 0.5) * 0.3;
    double seam = std::fabs(panel - 0.5) > 0.49 ? 0.6 : 1;
    return lit(TENT, scale(CANVAS.light, weave * sag * seam), (panel - 0.5) * 0.8, 0, 1);
  });
  // The roof slopes darken into the corners, the ridge pole along the top.
  for (double sgn : {-1.0, 1.0}) {
    cairo_move_to(cr, sgn < 0 ? -10 : 810, -10);
    cairo_line_to(cr, sgn < 0 ? 200 : 600, -10);
    cairo_line_to(cr, sgn < 0 ? -10 : 810, 220);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.15, 0.1, 0.12, 0.35);
    cairo_fill(cr);
  }
  plank(p, -10, 10, 810, 10, 12, BOARD, RIM_SOFT, 0xCE02, true);
  // The centre pole.
  plank(p, 560, 10, 560, 530, 12, BOARD, RIM_SOFT, 0xCE03, true);
}

void tent_furniture(pic& p) {
  cairo_t* cr = p.cr;
  layer_fx fx;
  fx.lx = TENT.lx, fx.ly = TENT.ly, fx.rim = WARM, fx.rim_width = 2.5, fx.shade = 0.35, fx.light = &TENT;
  fx.shadow = col("#1a0c08", 0.45), fx.sdx = 3, fx.sdy = 7, fx.sblur = 5;
  // The hanging shelf along the back wall, on ropes from the ridge.
  layer(p, [&](pic& l) {
    for (double x : {20.0, 280.0, 520.0, 780.0}) {
      cairo_move_to(l.cr, x, 14);
      cairo_line_to(l.cr, x, 98);
    }
    set_source(l.cr, ROPE.dark);
    cairo_set_line_width(l.cr, 2);
    cairo_stroke(l.cr);
    plank(l, -10, 100, 810, 100, 12, BOARD, WARM, 0xCE11);
    // Maps and papers pinned to the canvas above the table.
    for (auto [x, y, w, h, a] : std::initializer_list<std::tuple<double, double, double, double, double>>{
             {330, 130, 90, 60, -0.05}, {440, 124, 70, 80, 0.06}, {640, 130, 60, 70, -0.1}}) {
      cairo_save(l.cr);
      cairo_translate(l.cr, x, y);
      cairo_rotate(l.cr, a);
      path_tornrect(l.cr, 0, 0, w, h, 1.5, uint64_t(x));
      cairo_restore(l.cr);
      parchment_fill(l.c, col("#f0e0c0"), col("#a88858"), 0.8, 3);
      cairo_save(l.cr);
      cairo_translate(l.cr, x, y);
      cairo_rotate(l.cr, a);
      for (int i = 0; i < 4; i++) {
        cairo_move_to(l.cr, 8, 12 + i * (h - 20) / 3);
        cairo_curve_to(l.cr, w * 0.3, 8 + i * (h - 20) / 3, w * 0.6, 18 + i * (h - 20) / 3, w - 8, 10 + i * (h - 20) / 3);
      }
      cairo_set_source_rgba(l.cr, 0.3, 0.16, 0.08, 0.85);
      cairo_set_line_width(l.cr, 1.4);
      cairo_stroke(l.cr);
      cairo_restore(l.cr);
    }
  }, fx);
  // Crate stacks on either side, the cooking corner's crates on the right.
  layer(p, [&](pic& l) {
    crate(l, 4, 236, 110, 80, 34, OLDWOOD, WARM, 0xCE21);
    crate(l, 0, 340, 120, 90, 36, WOOD, WARM, 0xCE22);
    crate(l, 700, 240, 104, 84, 30, WOOD, WARM, 0xCE23);
    crate(l, 690, 340, 114, 100, 34, OLDWOOD, WARM, 0xCE24);
  }, fx);
  // The map table in the middle.
  layer(p, [&](pic& l) {
    for (double x : {190.0, 600.0}) plank(l, x, 240, x + (x < 400 ? -8 : 8), 380, 10, BOARD, WARM, uint64_t(x), true);
    cairo_move_to(l.cr, 160, 226);
    cairo_line_to(l.cr, 640, 226);
    cairo_line_to(l.cr, 650, 246);
    cairo_line_to(l.cr, 150, 246);
    cairo_close_path(l.cr);
    fill_shader(l, wood_shader(BOARD.light, BOARD.dark, 0xCE31, 0));
    cairo_rectangle(l.cr, 150, 246, 500, 8);
    fill_shader(l, wood_shader(scale(BOARD.light, 0.7), scale(BOARD.dark, 0.7), 0xCE32, 0));
    // The trunk row along the floor: a bench of boxes under everything.
    crate(l, 120, 340, 200, 46, 24, OLDWOOD, WARM, 0xCE33);
    crate(l, 340, 330, 200, 56, 26, WOOD, WARM, 0xCE34);
    crate(l, 556, 336, 130, 50, 24, OLDWOOD, WARM, 0xCE35);
  }, fx);
  // The floor: boards with a worn rug.
  cairo_rectangle(cr, 0, 396, 800, 130);
  fill_shader(p, [](double x, double y) {
    rgba c = wood_shader(BOARD.light, BOARD.dark, 0xCE41, 0)(x, y);
    return lit(TENT, scale(c, std::fmod(y, 18.0) < 1.5 ? 0.5 : 0.9), 0, -0.4, 1);
  });
  path_roundrect(cr, 150, 410, 520, 90, 6);
  fill_shader(p, [](double x, double y) {
    double stripe = std::fmod(std::fabs(y - 455) + std::fabs(x - 410) * 0.18, 22.0) / 22.0;
    rgba c = stripe < 0.3 ? col("#8a2e24") : stripe < 0.6 ? col("#c89048") : col("#3a3a5a");
    return lit(TENT, scale(c, 0.8), 0, -0.3, 1);
  });
}

// The cooking corner: a camp stove on the right-hand crates, pans hanging above.
void tent_kitchen(pic& p) {
  layer_fx fx;
  fx.lx = TENT.lx, fx.ly = TENT.ly, fx.rim = WARM, fx.rim_width = 2, fx.shade = 0.35, fx.light = &TENT;
  fx.shadow = col("#1a0c08", 0.45), fx.sdx = 3, fx.sdy = 6, fx.sblur = 4;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    path_roundrect(c2, 716, 216, 70, 22, 3);
    fill_shader(l, [](double x, double y) { return mix(col("#3a3a3a"), col("#9a9a98"), clamp01(0.5 - (y - 216) / 30 + (x - 716) / 200)); });
    for (auto [x, y, r] : std::initializer_list<std::tuple<double, double, double>>{{650, 150, 22}, {700, 160, 16}, {742, 152, 20}}) {
      cairo_move_to(c2, x, 100);
      cairo_line_to(c2, x, y - r);
      cairo_set_source_rgb(c2, 0.2, 0.15, 0.1);
      cairo_set_line_width(c2, 1.5);
      cairo_stroke(c2);
      cairo_arc(c2, x, y, r, 0, 2 * M_PI);
      fill_shader(l, [x = x, y = y, r = r](double px, double py) {
        return mix(col("#e0a070"), col("#4a2a18"), clamp01(0.3 + (px - x) / (2 * r) + (py - y) / (2 * r)));
      });
      cairo_arc(c2, x, y, r * 0.7, 0, 2 * M_PI);
      cairo_set_source_rgba(c2, 0.25, 0.12, 0.06, 0.5);
      cairo_fill(c2);
    }
  }, fx);
}

void camp_ho_bg(pic& p, const std::vector<std::pair<double, double>>& spots) {
  tent_walls(p);
  tent_furniture(p);
  tent_kitchen(p);
  // Stores crowding every surface: tins, jars and boxes on the shelf, the table and the crates.
  std::vector<rgba> stores = {col("#8a3a2a"), col("#c8a060"), col("#4a6a5a"), col("#6a5a8a"), col("#d8c8a0"), col("#3a4a6a")};
  junk_row(p, 0, 800, 94, 20, 42, stores, TENT, WARM, 0xCE71);
  junk_row(p, 160, 640, 232, 18, 38, stores, TENT, WARM, 0xCE72);
  junk_row(p, 0, 120, 262, 22, 44, stores, TENT, WARM, 0xCE73);
  junk_row(p, 700, 800, 268, 20, 36, stores, TENT, WARM, 0xCE74);
  junk_row(p, 120, 330, 328, 20, 40, stores, TENT, WARM, 0xCE75);
  junk_row(p, 340, 690, 318, 20, 40, stores, TENT, WARM, 0xCE76);
  junk_row(p, 0, 120, 356, 22, 40, stores, TENT, WARM, 0xCE77);
  junk_row(p, 690, 800, 356, 22, 42, stores, TENT, WARM, 0xCE78);
  // Sacks and a kettle on the floor, a bag hanging from the ridge.
  sack(p, 110, 470, 60, 56, col("#c8b084"), TENT, 0xCE79);
  sack(p, 700, 476, 54, 50, col("#a89068"), TENT, 0xCE7A);
  sack(p, 470, 122, 34, 40, col("#7a8a5a"), TENT, 0xCE7B);
  // Odds and ends everywhere: pebbles of dried mud, matches, scraps.
  strewn w;
  w.pebbles = 20, w.sticks = 26, w.weed = 20, w.weedc = col("#4a3a24"), w.stone = ROCK, w.wood = BOARD, w.size = 0.8;
  strew(p, 0, 400, 800, 515, w, TENT, RIM_SOFT, 0xCE51);
  perch_shadows(p, spots, TENT.lx, TENT.ly, 0.5);
  grade(p, [](double x, double y, rgba c) {
    double lamp = clamp01(1 - std::hypot((x - HLX) / 700, (y - HLY - 60) / 560));
    rgba tint = mix(col("#a094b8"), col("#fff0d8"), lamp);
    return rgba{c.r * tint.r * 1.1, c.g * tint.g * 1.04, c.b * tint.b, 1};
  });
  lantern(p, HLX, HLY, 18, 260);
  finish(p, 0.45, 0.03);
}

// Foreground: the tent's tied-back door flaps at both edges, a guy rope, a bedroll in the corner.
void camp_ho_front(canvas& c, const std::vector<std::pair<double, double>>& spots) {
  pic p = pic_at(c, 0, 0);
  layer_fx fx;
  fx.lx = TENT.lx, fx.ly = TENT.ly, fx.rim = WARM, fx.rim_width = 3, fx.shade = 0.4, fx.light = &TENT;
  fx.shadow = col("#0a0608", 0.5), fx.sdx = 4, fx.sdy = 6, fx.sblur = 6;
  layer(p, [&](pic& l) {
    for (double sgn : {-1.0, 1.0}) {
      double x0 = sgn < 0 ? -10 : 810, x1 = sgn < 0 ? 40 : 760;
      path_smooth(l.cr, {{x0, -10}, {x1, -10}, {x1 - sgn * 14, 120}, {x1 + sgn * 4, 250}, {x0, 330}}, true);
      fill_shader(l, [](double x, double y) {
        double fold = 0.5 + 0.5 * std::sin(x / 5.0 + y / 40.0);
        return lit(TENT, mix(CANVAS.dark, CANVAS.light, 0.3 + 0.4 * fold), 0, 0, 1);
      });
    }
    rope(l, {{40, 250}, {20, 270}, {4, 300}}, 3, ROPE);
    plank(l, 250, 540, 400, 500, 34, {col("#6a7a5a"), col("#2a3022")}, WARM, 0xCE61, true);
  }, fx);
  clear_perches(c, spots, 0.18);
}


// --- ambient pictures ---

// The bottle's hum: soft arcs rising from its mouth (the mouth sits at (46, 50) of the picture).
void amb_hum(canvas& c) {
  cairo_t* cr = c.cr;
  for (int i = 0; i < 4; i++) {
    double r = 10 + i * 9;
    cairo_arc(cr, 46, 50, r, -M_PI * 0.85, -M_PI * 0.15);
    cairo_set_source_rgba(cr, 1, 0.92, 0.7, 0.55 - i * 0.12);
    cairo_set_line_width(cr, 2.2 - i * 0.3);
    cairo_stroke(cr);
  }
  surf_blur(c.surf, 1);
}

// The mirror's glint: a star of light on the glass and a pale shaft towards the snake (the glass
// sits at (14, 64) of the picture).
void amb_glint(canvas& c) {
  cairo_t* cr = c.cr;
  cairo_move_to(cr, 14, 60);
  cairo_line_to(cr, 170, 14);
  cairo_line_to(cr, 176, 40);
  cairo_line_to(cr, 14, 68);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(14, 64, 176, 28);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.8, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.8, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  surf_blur(c.surf, 2);
  path_star(cr, 14, 64, 12, 2, 4, 0);
  cairo_set_source_rgba(cr, 1, 1, 0.95, 0.95);
  cairo_fill(cr);
}

// --- the scene and its pictures ---

void paint_scene(pic& p) {
  paint_sky(p);
  paint_hill(p);
  paint_ground(p);
  paint_left(p);
  paint_right(p);
  paint_tent(p);
  paint_supplies(p);
  paint_fire(p);
  paint_burrow(p);
  paint_details(p);
}

void paint_bg(pic& p) {
  paint_scene(p);
  light_pass(p);
  lantern(p, LX, LY, 16, 200);
  finish(p, 0.5, 0.03);
}

// An object picture: painted where it stands, lit as the background is.
template <class F>
void object(canvas& c, double cx, double cy, F paint) {
  pic p = pic_centred(c, cx, cy);
  paint(p);
  light_pass(p);
  finish(p, 0.5, 0.025);
}

void st_camp(canvas& c) {
  std::string part = c.r.str("part", "bg");
  if (part == "bg") {
    pic p = pic_at(c, 0, 0);
    paint_bg(p);
  } else if (part == "q_bush") {
    object(c, 725, 217, paint_bush);
  } else if (part == "q_beam") {
    object(c, 580, 452, paint_beam);
  } else if (part == "q_bot") {
    object(c, 524, 474, paint_bottle_on_beam);
  } else if (part == "q_snake2") {
    object(c, 666, 392, paint_snake_body);
  } else if (part == "q_snake") {
    object(c, 666, 392, [](pic& p) { paint_snake_head(p, false); });
  } else if (part == "q_snake3") {
    object(c, 666, 392, [](pic& p) { paint_snake_head(p, true); });
  } else if (part == "q_mir2") {
    object(c, 512, 430, paint_mirror);
  } else if (part == "q_seal6") {
    object(c, 397, 457, [](pic& p) { paint_seal(p, 397, 455); });
  } else if (part == "q_chest") {
    object(c, 258, 408, [](pic& p) { paint_chest(p, false); });
  } else if (part == "q_chest2") {
    object(c, 258, 410, [](pic& p) { paint_chest(p, true); });
  } else if (part == "q_air_amulet") {
    object(c, 255, 417, paint_amulet);
  } else if (part == "q_machete") {
    object(c, 323, 316, paint_crate);
  } else if (part == "q_empty_pot") {
    object(c, 150, 300, paint_pot);
  } else if (part == "z_q_snake") {
    pic p = pic_at(c, 0, 0);
    z_snake_bg(p);
  } else if (part == "z_stone") {
    pic p = pic_at(c, 0, 0);
    z_stone(p);
  } else if (part == "z_snake2" || part == "z_snake" || part == "z_snake3") {
    pic p = pic_at(c, 0, 0);
    z_snake_pic(p, part == "z_snake2" ? 0 : part == "z_snake" ? 1 : 2);
  } else if (part == "z_q_machete") {
    pic p = pic_at(c, 0, 0);
    z_machete(p);
  } else if (part == "lev_bot2") {
    amb_hum(c);
  } else if (part == "lev_bot3") {
    amb_glint(c);
  } else if (part == "h_bg") {
    pic p = pic_at(c, 0, 0);
    camp_ho_bg(p, perches(c));
  } else if (part == "h_front") {
    camp_ho_front(c, perches(c));
  } else {
    fprintf(stderr, "%s:%d: [%s] unknown part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"camp", st_camp}};
style_registration reg(table);

}  // namespace
