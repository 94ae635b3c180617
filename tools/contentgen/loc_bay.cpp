// The bay: a moonlit cove next to the beach. The moon stands over the open sea; its glitter runs
// down to the reef, where the water turns from pale lagoon to deep blue (the place to dive from).
// On the sand: the sea shrine's altar on its dais, a fishing rod wedged in the rocks under the cliff
// with its line hopelessly tangled, and an old diver's gear rusting by a lantern post on the way
// back to the beach. Style "bay", key part = bg | <object> | z_... | lev_*. The light: the moon from
// behind (cool rims on every top edge), and the warm lantern on the right.
#include <cmath>

#include "cg_common.h"
#include "kit_sea.h"

namespace {
using namespace isle;

const double HORIZON = 84;
const double MOONX = 470, MOONY = 36;
const double LANX = 688, LANY = 232;  // the lantern's glass

const sun MOON = {0.1, -1, 0.55, col("#c8d8ff"), col("#2a3050")};
const rgba RIM = col("#d8e4ff"), RIM_SOFT = col("#d8e4ff", 0.5), WARM = col("#ffb060");
const tone SAND = {col("#c4c0c8"), col("#3c3a4a")};
const tone WETSAND = {col("#6a7088"), col("#22263a")};
const tone ROCKT = {col("#7a7c90"), col("#15161f")};
const tone CLIFF = {col("#6a6e84"), col("#101018")};
const tone STONE = {col("#b4b0a8"), col("#3a3a40")};
const tone DRIFT = {col("#a09890"), col("#3a3430")};
const tone DARKWOOD = {col("#7a5a40"), col("#22160e")};
const tone BAMBOO = {col("#d8c088"), col("#5a4424")};
const tone TRUNK = {col("#6a5a4c"), col("#1e1814")};
const tone FROND = {col("#4a6048"), col("#0c1412")};
const tone GRASS = {col("#6a7a5a"), col("#1a2220")};
const tone BRASS = {col("#d8a860"), col("#3a2410")};
const tone RUST = {col("#a0583a"), col("#2a140c")};

// --- where things are ---

// The shore: the waterline's y at x (sand below it).
double shore_y(double x) { return 268 + std::sin(x / 53) * 4 + std::sin(x / 17 + 1) * 1.5 + (x < 140 ? (140 - x) * 0.05 : 0); }
// The reef crest: top and bottom of the band of broken water.
// The crest runs across the bay, furthest out in the middle where it drops into the deep.
double reef_top(double x) { return 188 + std::sin(x / 31) * 4 + std::sin(x / 11 + 2) * 2 + std::pow((x - 433) / 300, 2) * 22; }
double reef_bottom(double x) { return 226 + std::sin(x / 23 + 1) * 4 + std::sin(x / 9) * 1.5 + std::pow((x - 433) / 300, 2) * 14; }
// How much the crest shows at x (0 at the cliff and the palms, 1 in the middle).
double reef_weight(double x) { return smooth(140, 300, x) * smooth(700, 560, x); }

// --- the scene ---

void paint_sky(pic& p) {
  sky(p, 0, HORIZON + 1, {{0, col("#070a1e")}, {0.45, col("#141c40")}, {0.85, col("#2c3866")}, {1, col("#44507e")}});
  stars(p, 0, 70, 140, 0xBA01, 1);
  clouds(p, 10, 70, col("#9aa8d8"), col("#1a2040"), 0.42, 0xBA02, MOONX);
  sea::moon(p, MOONX, MOONY, 17, col("#f4f2e8"), 1);
  // The far coast on the horizon, right: low hills.
  noise2 n{0xBA03};
  cairo_t* cr = p.cr;
  cairo_move_to(cr, 560, HORIZON + 1);
  for (double x = 560; x <= 810; x += 3) {
    double t = (x - 560) / 250;
    cairo_line_to(cr, x, HORIZON - 14 * std::pow(std::sin(M_PI * std::min(1.0, t * 0.9)), 0.6) - (n.fbm(x / 22, 0.4, 3) - 0.5) * 8);
  }
  cairo_line_to(cr, 810, HORIZON + 1);
  cairo_close_path(cr);
  set_source(cr, col("#1e2444"));
  cairo_fill(cr);
}

void paint_sea(pic& p) {
  cairo_t* cr = p.cr;
  // Deep water to the reef.
  cairo_rectangle(cr, -10, HORIZON, 820, 200);
  noise2 n{0xBA10};
  fill_shader(p, [&](double x, double y) {
    double t = clamp01((y - HORIZON) / 110);
    rgba c = mix(col("#3a4a78"), col("#0c1a36"), std::pow(t, 0.6));
    double sw = std::sin(y / 3.5 + n.fbm(x / 50, y / 12, 3) * 7);
    c = mix(c, col("#5a6a9a"), clamp01(sw) * 0.12 * (1 - t * 0.5));
    return c;
  });
  ripples(p, -10, 810, HORIZON + 1, 190, col("#4a5a8a"), col("#e8ecff"), MOONX, 700, 0xBA11, 30);
  sea::moon_glitter(p, MOONX, HORIZON + 2, 186, 90, col("#f4f4ff", 0.9), 260, 0xBA12);
  // The lagoon inside the reef: shallow, the sand showing through as a paler green-blue.
  cairo_move_to(cr, -10, 200);
  for (double x = -10; x <= 810; x += 4) cairo_line_to(cr, x, reef_bottom(x) - 8);
  cairo_line_to(cr, 810, 300);
  cairo_line_to(cr, -10, 300);
  cairo_close_path(cr);
  noise2 m{0xBA13};
  fill_shader(p, [&](double x, double y) {
    double t = clamp01((y - reef_bottom(x)) / 50);
    rgba c = mix(col("#1a3250"), col("#2e5666"), t);
    double sw = 0.5 + 0.5 * std::sin(y / 2.6 + m.fbm(x / 40, y / 10, 3) * 8);
    c = mix(c, col("#6a90a8"), sw * 0.1);
    // Sand patches and dark weed beds under the water.
    double bed = m.fbm(x / 60 + 3, y / 14, 4);
    c = mix(c, col("#4a7478"), smooth(0.55, 0.7, bed) * 0.35 * t);
    c = mix(c, col("#102430"), smooth(0.4, 0.28, bed) * 0.4);
    return with_alpha(c, smooth(-8, 4, y - reef_bottom(x) + 8));
  });
  ripples(p, -10, 810, 214, 278, col("#4a7a90"), col("#e0f0ff"), MOONX, 420, 0xBA14, 50);
}

// The reef crest: dark coral heads breaking the water, foam around them and a white line of surf.
void paint_reef(pic& p) {
  cairo_t* cr = p.cr;
  cg_rng rng(0xBA20);
  // The band darkens where the reef lies just under the surface.
  cairo_move_to(cr, 100, reef_top(100) - 6);
  for (double x = 100; x <= 760; x += 3) cairo_line_to(cr, x, reef_top(x) - 6);
  for (double x = 760; x >= 100; x -= 3) cairo_line_to(cr, x, reef_bottom(x) + 4);
  cairo_close_path(cr);
  noise2 n{0xBA21};
  fill_shader(p, [&](double x, double y) {
    double v = n.fbm(x / 14, y / 6, 4);
    rgba c = mix(col("#0c2030"), col("#2a4e5c"), clamp01(v * 1.3 - 0.1));
    double t = (y - reef_top(x)) / (reef_bottom(x) - reef_top(x));
    double a = smooth(-0.15, 0.2, t) * smooth(1.1, 0.75, t) * (0.35 + 0.5 * smooth(0.35, 0.6, v));
    return with_alpha(c, a * (0.3 + 0.7 * reef_weight(x)));
  });
  // Coral heads: low dark rocks just breaking the surface, a rim of moonlight, foam at the foot.
  for (int i = 0; i < 26; i++) {
    double x = rng.range(160, 700);
    double w = reef_weight(x);
    if (rng.uni() > w + 0.1) continue;
    double t = rng.range(0.3, 0.8);
    double y = reef_top(x) + (reef_bottom(x) - reef_top(x)) * t;
    double rx = rng.range(4, 11) * (0.5 + 0.5 * w), ry = rx * 0.38;
    rock(p, x, y, rx, ry, 0xBA30 + i, {col("#5a6070"), col("#0a0c14")}, MOON, RIM_SOFT, 0.6);
    cairo_move_to(cr, x - rx * 1.4, y + ry * 0.7);
    cairo_curve_to(cr, x - rx * 0.5, y + ry * 1.3, x + rx * 0.5, y + ry * 1.3, x + rx * 1.4, y + ry * 0.7);
    cairo_set_source_rgba(cr, 0.9, 0.94, 1, 0.45);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // Surf: broken white lines along the crest's outer edge, brightest under the moon.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = 0; k < 4; k++) {
    double x = 150;
    while (x < 720) {
      double len = rng.range(8, 30);
      double y0 = reef_top(x) + 3 + k * 3.5;
      cairo_move_to(cr, x, y0);
      for (double u = 3; u <= len; u += 3) cairo_line_to(cr, x + u, reef_top(x + u) + 3 + k * 3.5 + std::sin((x + u) / 5) * 0.8);
      double near = std::exp(-std::pow((x - MOONX) / 80, 2));
      cairo_set_source_rgba(cr, 0.92, 0.95, 1, (0.55 - k * 0.11) * (0.6 + 0.4 * near) * (0.25 + 0.75 * reef_weight(x)));
      cairo_set_line_width(cr, 1.6 - k * 0.25);
      cairo_stroke(cr);
      x += len + rng.range(3, 12);
    }
  }
}

// The cliff on the left, rising out of the lagoon to the top of the picture.
void paint_cliff(pic& p) {
  cairo_t* cr = p.cr;
  path_smooth(cr, {{-10, -10}, {96, -10}, {118, 40}, {108, 96}, {136, 146}, {130, 182}, {146, 200}, {120, 212}, {70, 216},
                   {20, 214}, {-10, 216}},
              true);
  fill_shader(p, cliff_shader(0xBA40, CLIFF, MOON, 46, 0.6));
  path_smooth(cr, {{-10, -10}, {96, -10}, {118, 40}, {108, 96}, {136, 146}, {130, 182}, {146, 200}, {120, 212}, {70, 216},
                   {20, 214}, {-10, 216}},
              true);
  rim_light(cr, 2.2, RIM_SOFT);
  cairo_new_path(cr);
  // Tufts of grass on its ledges and a thin fall of moonlight on its face.
  for (auto [x, y] : std::initializer_list<std::pair<double, double>>{{104, 40}, {126, 148}, {140, 198}}) tuft(p, x, y, 14, 7, GRASS, uint64_t(x * 7 + y));
  // Foam where the cliff's foot meets the lagoon.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = 0; k < 2; k++) {
    path_smooth(cr, {{148, 202 + k * 4.0}, {122, 216 + k * 4.0}, {70, 220 + k * 4.0}, {20, 218 + k * 3.0}, {-10, 220 + k * 3.0}}, false);
    cairo_set_source_rgba(cr, 0.88, 0.93, 1, 0.35 - k * 0.15);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
}

// The sand from the waterline down, wet near the water, the lantern's pool on the right.
void paint_sand(pic& p) {
  cairo_t* cr = p.cr;
  cairo_move_to(cr, -10, 530);
  for (double x = -10; x <= 810; x += 4) cairo_line_to(cr, x, shore_y(x));
  cairo_line_to(cr, 810, 530);
  cairo_close_path(cr);
  static const shader dry = sand_shader(SAND.light, SAND.dark, 0xBA50, 0.4);
  static const shader wet = sand_shader(WETSAND.light, WETSAND.dark, 0xBA51, 0.2);
  static const shader ground = ground_shader(sand_height(0xBA52, 8, 0.1), [](double x, double y) {
    double w = smooth(30, 4, y - shore_y(x));
    return mix(dry(x, y), wet(x, y), w);
  }, MOON);
  fill_shader(p, [](double x, double y) {
    rgba c = ground(x, y);
    // The wet band mirrors the moon.
    double w = smooth(16, 1, y - shore_y(x));
    c = mix(c, col("#b8c4e0"), w * 0.3 * std::exp(-std::pow((x - MOONX) / 160, 2)));
    // A broad sheen of moonlight on the sand in front of the water.
    double sheen = std::exp(-std::pow((x - MOONX) / 240, 2)) * smooth(262, 290, y) * smooth(460, 300, y);
    c = mix(c, col("#a8b0d0"), sheen * 0.22);
    return scale(c, 1.0 - 0.3 * clamp01((y - 320) / 200));
  });
  // Foam lace along the waterline.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = 0; k < 3; k++) {
    bool first = true;
    for (double x = 120; x <= 812; x += 4) {
      double y = shore_y(x) - k * 3.5 + std::sin(x / 13 + k * 2) * 1.2;
      if (first) cairo_move_to(cr, x, y), first = false;
      else cairo_line_to(cr, x, y);
    }
    cairo_set_source_rgba(cr, 0.9, 0.94, 1, 0.5 - k * 0.14);
    cairo_set_line_width(cr, 1.7 - k * 0.4);
    cairo_stroke(cr);
  }
}

// The rocks under the cliff where the rod is wedged, and the dark rocks framing the foreground.
void paint_rocks(pic& p) {
  rock(p, 132, 300, 58, 34, 0xBA60, ROCKT, MOON, RIM_SOFT, 0.4);
  rock(p, 196, 338, 34, 24, 0xBA61, ROCKT, MOON, RIM_SOFT, 0.35);
  rock(p, 160, 352, 30, 18, 0xBA62, ROCKT, MOON, RIM_SOFT, 0.4);
  rock(p, 232, 356, 16, 10, 0xBA63, ROCKT, MOON, RIM_SOFT, 0.4);
  rock(p, 46, 310, 40, 22, 0xBA64, ROCKT, MOON, RIM_SOFT, 0.4);
  // Foreground, left: big dark boulders cut by the frame.
  rock(p, 30, 470, 90, 70, 0xBA65, {col("#4a4c5a"), col("#0a0a10")}, MOON, RIM_SOFT, 0.2);
  rock(p, 120, 508, 50, 30, 0xBA66, {col("#4a4c5a"), col("#0a0a10")}, MOON, RIM_SOFT, 0.2);
  // A flat rock pool left of the altar.
  rock(p, 268, 300, 22, 9, 0xBA67, ROCKT, MOON, RIM_SOFT, 0.5);
}

// The shrine's dais: worn flat stones half sunk in the sand round the altar's foot, and two
// weathered standing stones with carved moons behind it.
void paint_dais(pic& p) {
  cairo_t* cr = p.cr;
  soft_ellipse(p, 424, 396, 100, 16, col("#05060c", 0.45));
  cg_rng rng(0xBA70);
  for (int i = 0; i < 9; i++) {
    double a = M_PI * (0.05 + 0.9 * i / 8.0);
    double x = 422 - std::cos(a) * 80 + rng.range(-4, 4), y = 392 + std::sin(a) * 12 + rng.range(-2, 2);
    double rx = rng.range(14, 22), ry = rng.range(5, 7);
    path_stone(cr, x, y, rx, ry, 0xBA71 + i, 0.2);
    fill_shader(p, [&](double px, double py) {
      rgba c = dressed_stone(0xBA72 + i, STONE, MOON, 10, 0, -0.8)(px, py);
      return scale(c, 0.62 + 0.25 * clamp01((y - py) / ry));
    });
    path_stone(cr, x, y, rx, ry, 0xBA71 + i, 0.2);
    rim_light(cr, 1, with_alpha(RIM, 0.3));
    cairo_new_path(cr);
  }
  // The standing stones, one leaning, moons cut into them.
  for (int k = 0; k < 2; k++) {
    double x = k ? 508 : 334, base = k ? 318 : 322, top = k ? 262 : 252, w = k ? 15 : 17, lean = k ? 0.08 : -0.04;
    layer_fx fx;
    fx.lx = MOON.lx, fx.ly = MOON.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.4;
    fx.shadow = col("#04050a", 0.5), fx.sdx = 2, fx.sdy = 3, fx.sblur = 3;
    layer(p, [&](pic& l) {
      cairo_t* c2 = l.cr;
      path_smooth(c2, {{x - w, base}, {x - w * 0.95 + lean * 40, top + 12}, {x - w * 0.4 + lean * 60, top}, {x + w * 0.5 + lean * 60, top + 2},
                       {x + w * 0.9 + lean * 40, top + 14}, {x + w, base}},
                  true);
      fill_shader(l, [&](double px, double py) { return scale(dressed_stone(0xBA78 + k, STONE, MOON, 12, (px - x) / w * 0.5, 0.2)(px, py), 0.7); });
      sea::carve(l, 1, x + lean * 30, top + 22, 16, col("#0c0c14", 0.8), col("#dfe6ff", 0.3), 1.6);
      sea::moss(l, {col("#5a6a48"), col("#18201a")}, 0.3, 0xBA7A + k);
    }, fx);
    soft_ellipse(p, x + 4, base + 1, w * 1.3, 4, col("#04050a", 0.5));
  }
}

// The lantern post by the path to the beach (the light itself goes on after the light pass).
void paint_post(pic& p) {
  const tone post = {col("#34261a"), col("#0a0604")};
  plank(p, LANX - 12, 348, LANX - 10, 206, 8, post, with_alpha(WARM, 0.5), 0xBA80, true);
  plank(p, LANX - 12, 214, LANX + 6, 210, 5, post, with_alpha(WARM, 0.5), 0xBA81);
  soft_ellipse(p, LANX - 6, 350, 18, 4, col("#05060c", 0.6));
  rope(p, {{LANX - 15, 300}, {LANX - 8, 306}, {LANX - 16, 312}, {LANX - 8, 318}}, 2, {col("#c8b488"), col("#4a3a22")});
}

void paint_lantern(pic& p) { lantern(p, LANX, LANY - 22, 16, 150); }

// Palms and bushes on the right where the path goes round to the beach.
void paint_palms(pic& p) {
  palm(p, 756, 300, 730, 120, 11, 0xBA90, TRUNK, FROND, RIM_SOFT, 9, 86);
  palm(p, 808, 320, 790, 150, 12, 0xBA91, TRUNK, FROND, RIM_SOFT, 8, 90);
  cairo_t* cr = p.cr;
  path_smooth(cr, {{700, 280}, {720, 252}, {756, 248}, {790, 236}, {812, 240}, {812, 300}, {760, 292}}, true);
  leaf_mass(p, {col("#3a4a3a"), col("#080e0c")}, RIM_SOFT, 10, 0xBA92, 0.1, -1);
  // The trodden path: paler sand running off behind the palms.
  path_smooth(cr, {{640, 520}, {690, 420}, {740, 340}, {790, 300}, {812, 296}, {812, 330}, {770, 360}, {740, 430}, {720, 520}}, true);
  shader sand = sand_shader(mix(SAND.light, col("#e0e4f0"), 0.3), SAND.dark, 0xBA93, 0.2);
  fill_shader(p, [&](double x, double y) { return with_alpha(scale(sand(x, y), 0.8), 0.25); });
  banana(p, 806, 420, 80, 0xBA94, {col("#3a5040"), col("#0a1210")}, RIM_SOFT, -30);
  tuft(p, 716, 300, 20, 9, GRASS, 0xBA95);
  tuft(p, 772, 330, 24, 10, GRASS, 0xBA96);
}

// The high-water mark (a line of weed and shells), a few pebbles, footprints from the path to the
// altar, and the foreground: a bleached log and grass cut by the frame.
void paint_strand(pic& p) {
  cairo_t* cr = p.cr;
  cg_rng rng(0xBAA0);
  for (int i = 0; i < 70; i++) {
    double x = rng.range(240, 700);
    double y = 296 + std::sin(x / 70) * 6 + (x - 470) * (x - 470) * 0.00008 + rng.range(-3, 3);
    if (x > 330 && x < 520 && y > 280) continue;  // the shrine
    double len = rng.range(4, 14), a = rng.range(-0.4, 0.4);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + len * 0.3, y - 1.5, x + len * 0.6, y + 1.5, x + len * std::cos(a), y + len * std::sin(a));
    cairo_set_source_rgba(cr, 0.06, 0.08, 0.08, 0.55);
    cairo_set_line_width(cr, rng.range(1, 2));
    cairo_stroke(cr);
  }
  strewn s;
  s.pebbles = 5, s.shells = 5, s.sticks = 1, s.weed = 0;
  s.stone = ROCKT, s.wood = DRIFT, s.shell = col("#c8c4d0"), s.weedc = col("#1a2420");
  strew(p, 540, 290, 640, 320, s, MOON, RIM_SOFT, 0xBAA1);
  strew(p, 250, 296, 330, 320, s, MOON, RIM_SOFT, 0xBAA2);
  // Footprints from the path round the palms towards the altar, a little filled with shadow.
  for (int i = 0; i < 11; i++) {
    double t = i / 10.0;
    double x = 700 - t * 210 + (i % 2 ? 5 : -5), y = 470 - t * 60 - std::sin(t * 3) * 8;
    double s2 = 1 - t * 0.35;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, 0.35);
    cairo_scale(cr, 6 * s2, 2.8 * s2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.05, 0.05, 0.12, 0.3);
    cairo_fill(cr);
  }
  // The bleached log lying across the foreground and grass at the corners.
  plank(p, 150, 500, 420, 478, 20, DRIFT, RIM_SOFT, 0xBAA3, true);
  branch(p, 330, 482, 60, -40, 6, DRIFT, RIM_SOFT, 0xBAA4, 0);
  soft_ellipse(p, 290, 500, 140, 8, col("#04050a", 0.5));
  tuft(p, 430, 512, 30, 12, GRASS, 0xBAA5);
  tuft(p, 600, 516, 24, 10, GRASS, 0xBAA6);
  tuft(p, 240, 486, 18, 8, GRASS, 0xBAA7);
}

// The moon's light on everything below the horizon, and the lantern's warm pool.
void light_pass(pic& p) {
  grade(p, [](double x, double y, rgba c) {
    if (y < HORIZON) return c;
    double l = clamp01(1 - std::hypot((x - LANX) / 240, (y - LANY - 90) / 200));
    double k = l * l * 0.8;
    // The moon's light falls off towards the viewer.
    double near = 1 - 0.3 * smooth(320, 520, y);
    return rgba{(c.r * (1 + 1.1 * k) + 0.04 * k) * near, (c.g * (1 + 0.6 * k) + 0.015 * k) * near, c.b * (1 + 0.1 * k) * near, 1};
  });
}

// --- the objects ---

// The altar: a block of pale stone on the dais, a slab on top with an oval recess for a mirror, a
// crescent-shaped hollow in its front face, a moon-and-waves frieze; weed at its foot.
void paint_altar(pic& p) {
  soft_ellipse(p, 422, 390, 56, 8, col("#04050a", 0.6));
  layer_fx fx;
  fx.lx = MOON.lx, fx.ly = MOON.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.35;
  fx.shadow = col("#04050a", 0.45), fx.sdx = 3, fx.sdy = 4, fx.sblur = 4;
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    // The body: slightly tapering up.
    cairo_move_to(cr, 376, 390);
    cairo_line_to(cr, 382, 300);
    cairo_line_to(cr, 462, 300);
    cairo_line_to(cr, 468, 390);
    cairo_close_path(cr);
    fill_shader(l, [](double x, double y) {
      rgba c = dressed_stone(0xBB01, STONE, MOON, 18, 0, 0.35)(x, y);
      return scale(c, 0.7 - 0.22 * clamp01((y - 300) / 90) - 0.15 * clamp01((x - 440) / 30));
    });
    // Base plinth and top slab.
    cairo_rectangle(cr, 368, 380, 108, 12);
    fill_shader(l, [](double x, double y) { return scale(dressed_stone(0xBB02, STONE, MOON, 12, 0, -0.3)(x, y), 0.75); });
    cairo_move_to(cr, 366, 298);
    cairo_line_to(cr, 378, 284);
    cairo_line_to(cr, 470, 284);
    cairo_line_to(cr, 478, 298);
    cairo_line_to(cr, 478, 306);
    cairo_line_to(cr, 366, 306);
    cairo_close_path(cr);
    fill_shader(l, [](double x, double y) {
      double top = y < 298 ? 1 : 0;
      return scale(dressed_stone(0xBB03, STONE, MOON, 14, 0, top ? -0.9 : 0.4)(x, y), top ? 1.05 : 0.7);
    });
    // A low stele on the back right of the slab, its arched niche empty.
    cairo_move_to(cr, 430, 288);
    cairo_line_to(cr, 430, 272);
    cairo_arc(cr, 448, 272, 18, M_PI, 2 * M_PI);
    cairo_line_to(cr, 466, 288);
    cairo_close_path(cr);
    fill_shader(l, [](double x, double y) { return scale(dressed_stone(0xBB06, STONE, MOON, 10, (x - 448) / 30, 0.1)(x, y), 0.8); });
    cairo_move_to(cr, 443, 286);
    cairo_line_to(cr, 443, 272);
    cairo_arc(cr, 448, 272, 5, M_PI, 2 * M_PI);
    cairo_line_to(cr, 453, 286);
    cairo_close_path(cr);
    set_source(cr, col("#0a0a12"));
    cairo_fill(cr);
    // The oval recess in the top slab, in shadow.
    cairo_save(cr);
    cairo_translate(cr, 408, 292);
    cairo_scale(cr, 20, 4.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set_source(cr, col("#14141e"));
    cairo_fill(cr);
    // The crescent hollow in the front, left of the middle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 404, 340, 20, M_PI * 0.38, M_PI * 1.62);
    cairo_arc_negative(cr, 413, 340, 16, M_PI * 1.4, M_PI * 0.6);
    cairo_close_path(cr);
    set_source(cr, col("#0c0c16"));
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.85, 0.88, 1, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // A frieze of waves along the body's top, and a carved sun on the right.
    for (int k = 0; k < 2; k++) {
      cairo_move_to(cr, 384, 314 + k * 6);
      for (double x = 384; x <= 460; x += 2) cairo_line_to(cr, x, 314 + k * 6 + std::sin((x - 384) / 4) * 1.6);
    }
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.14, 0.7);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    sea::carve(l, 0, 444, 350, 22, col("#101018", 0.75), col("#e0e4f0", 0.35), 1.8);
    // Weed and barnacles at its foot.
    sea::creeper(l, {{372, 392}, {380, 372}, {376, 352}}, 1.2, {col("#4a6a4a"), col("#0c1a14")}, RIM_SOFT, 6, 0xBB04);
    sea::creeper(l, {{470, 392}, {462, 376}, {468, 362}}, 1.2, {col("#4a6a4a"), col("#0c1a14")}, RIM_SOFT, 6, 0xBB05);
  }, fx);
}

// The fishing rod: a bamboo pole wedged in the rocks, leaning out over the lagoon.
const double TIPX = 72, TIPY = 206;
void paint_rod(pic& p) {
  layer_fx fx;
  fx.lx = MOON.lx, fx.ly = MOON.ly, fx.rim = RIM, fx.rim_width = 1.2, fx.shade = 0.3;
  fx.shadow = col("#04050a", 0.4), fx.sdx = 2, fx.sdy = 3, fx.sblur = 2;
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    path_ribbon(cr, {{204, 352}, {160, 300}, {118, 254}, {TIPX, TIPY}}, 6, 2);
    fill_shader(l, [](double x, double y) {
      double node = std::fmod(std::hypot(x - 204, y - 352) + 1000, 22.0) < 1.6 ? 0.55 : 1;
      return scale(mix(BAMBOO.dark, BAMBOO.light, 0.5 + 0.3 * std::sin(x / 3)), node);
    });
    // The reel near the butt, line wound on it, running up the rod through two guides.
    cairo_arc(cr, 190, 334, 7, 0, 2 * M_PI);
    fill_shader(l, [](double x, double y) { return mix(BRASS.light, BRASS.dark, clamp01((x - 183) / 14 + (y - 327) / 20)); });
    cairo_arc(cr, 190, 334, 3, 0, 2 * M_PI);
    set_source(cr, col("#2a1a0a"));
    cairo_fill(cr);
    cairo_move_to(cr, 190, 330);
    cairo_line_to(cr, 150, 288);
    cairo_line_to(cr, 108, 243);
    cairo_line_to(cr, TIPX, TIPY);
    cairo_set_source_rgba(cr, 0.9, 0.92, 1, 0.5);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    // A stone on the butt to hold it down.
  }, fx);
  rock(p, 212, 360, 14, 9, 0xBB10, ROCKT, MOON, RIM_SOFT, 0.4);
}

// The line from the rod's tip to the float (lev_rod2: its top centre is the rod's tip).
void paint_line(pic& p) {
  cairo_t* cr = p.cr;
  cairo_move_to(cr, TIPX, TIPY);
  cairo_curve_to(cr, TIPX + 1, TIPY + 14, TIPX + 4, TIPY + 26, 78, 238);
  cairo_set_source_rgba(cr, 0.9, 0.92, 1, 0.75);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
}

// The float (lev_fl): a red-and-white cork bobbing at (78, 243).
void paint_float(pic& p) {
  cairo_t* cr = p.cr;
  double x = 78, y = 243;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 4, 6);
  cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_source_rgb(cr, 0.78, 0.16, 0.12);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 4, 3);
  cairo_arc(cr, 0, 0, 1, 0, M_PI);
  cairo_restore(cr);
  cairo_set_source_rgb(cr, 0.85, 0.86, 0.9);
  cairo_fill(cr);
  cairo_move_to(cr, x, y - 6);
  cairo_line_to(cr, x, y - 10);
  cairo_set_source_rgb(cr, 0.9, 0.9, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, x, y + 2);
  cairo_scale(cr, 7, 1.8);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 0.85, 0.9, 1, 0.45);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// The tangle: a bird's nest of line round a wooden spool, a cork float and a hook caught in it.
void paint_tangle(pic& p) {
  soft_ellipse(p, 200, 404, 50, 9, col("#04050a", 0.55));
  layer_fx fx;
  fx.lx = MOON.lx, fx.ly = MOON.ly, fx.rim = RIM, fx.rim_width = 1.5, fx.shade = 0.3;
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    // The spool lying on its side.
    cairo_save(cr);
    cairo_translate(cr, 176, 392);
    cairo_rotate(cr, -0.2);
    cairo_rectangle(cr, -14, -8, 28, 16);
    cairo_restore(cr);
    fill_shader(l, wood_shader(col("#c09a6a"), col("#4a3220"), 0xBB20, -12));
    for (double dx : {-14.0, 14.0}) {
      cairo_save(cr);
      cairo_translate(cr, 176 + dx * std::cos(-0.2), 392 + dx * std::sin(-0.2));
      cairo_rotate(cr, -0.2);
      cairo_scale(cr, 4, 12);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      fill_shader(l, wood_shader(col("#d8b080"), col("#5a3a20"), 0xBB21, 80));
    }
    // The nest of line: loops crossing every which way.
    cg_rng rng(0xBB22);
    for (int i = 0; i < 46; i++) {
      double cx = 204 + rng.range(-30, 34), cy = 392 + rng.range(-16, 14);
      double rx = rng.range(6, 22), ry = rng.range(3, 10), a = rng.range(0, M_PI);
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, a);
      cairo_scale(cr, rx, ry);
      cairo_arc(cr, 0, 0, 1, rng.range(0, 3), rng.range(3.5, 6.8));
      cairo_restore(cr);
      double k = rng.range(0.5, 1);
      cairo_set_source_rgba(cr, 0.85 * k, 0.88 * k, 0.95 * k, 0.7);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
    // A cork float and a hook caught in it.
    cairo_save(cr);
    cairo_translate(cr, 236, 380);
    cairo_rotate(cr, 0.6);
    cairo_scale(cr, 4, 7);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set_source(cr, col("#a83020"));
    cairo_fill(cr);
    cairo_arc(cr, 170, 376, 4, 0.2, M_PI * 1.2);
    cairo_set_source_rgb(cr, 0.75, 0.76, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Loose ends trailing off over the sand.
    path_smooth(cr, {{234, 398}, {248, 404}, {256, 400}}, false);
    path_smooth(cr, {{166, 402}, {150, 410}, {146, 418}}, false);
    cairo_set_source_rgba(cr, 0.85, 0.88, 0.95, 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }, fx);
}

// The diver's gear: a brass helmet with its round windows, rust bleeding from the bolts, an air
// pump box with its wheel, a hose coiled between them.
void paint_equipment(pic& p) {
  soft_ellipse(p, 622, 420, 64, 10, col("#04050a", 0.6));
  layer_fx fx;
  fx.lx = -0.5, fx.ly = -1, fx.rim = mix(RIM, WARM, 0.6), fx.rim_width = 2.2, fx.shade = 0.35;
  fx.shadow = col("#04050a", 0.45), fx.sdx = -4, fx.sdy = 4, fx.sblur = 4;
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    // The pump: a box with a crank wheel on its side.
    cairo_move_to(cr, 640, 412);
    cairo_line_to(cr, 640, 368);
    cairo_line_to(cr, 652, 358);
    cairo_line_to(cr, 684, 358);
    cairo_line_to(cr, 684, 402);
    cairo_line_to(cr, 672, 412);
    cairo_close_path(cr);
    fill_shader(l, wood_shader(col("#7a5034"), col("#1e120a"), 0xBB30, 0));
    cairo_move_to(cr, 640, 368);
    cairo_line_to(cr, 652, 358);
    cairo_line_to(cr, 684, 358);
    cairo_line_to(cr, 672, 368);
    cairo_close_path(cr);
    fill_shader(l, wood_shader(col("#9a6a44"), col("#3a2414"), 0xBB31, 0));
    cairo_arc(cr, 656, 390, 15, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.12, 0.08, 0.06, 1);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 6; i++) {
      double a = i * M_PI / 3 + 0.3;
      cairo_move_to(cr, 656, 390);
      cairo_line_to(cr, 656 + std::cos(a) * 15, 390 + std::sin(a) * 15);
    }
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    plank(l, 656 + 15, 390 - 4, 678, 376, 3, RUST, RIM, 0xBB32, true);
    // The hose: a thick coil from the pump to the helmet.
    path_smooth(cr, {{646, 404}, {630, 414}, {610, 418}, {590, 414}, {584, 404}, {596, 398}, {616, 402}}, false);
    cairo_set_source_rgb(cr, 0.1, 0.08, 0.07);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 0.45, 0.36, 0.3, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The helmet: a brass dome on its collar, three round windows with grilles.
    cairo_save(cr);
    cairo_translate(cr, 596, 388);
    cairo_scale(cr, 30, 32);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    noise2 n{0xBB33};
    fill_shader(l, [&](double x, double y) {
      double dx = (x - 596) / 30, dy = (y - 388) / 32;
      rgba base = mix(BRASS.light, BRASS.dark, clamp01(0.4 + dx * 0.5 + dy * 0.4));
      double rust = smooth(0.5, 0.7, n.fbm(x / 8, y / 8, 4));
      rgba c = mix(base, mix(RUST.dark, RUST.light, n.fbm(x / 2, y / 2, 2)), rust * 0.8);
      double verd = smooth(0.62, 0.75, n.fbm(x / 6 + 9, y / 6, 3));
      return mix(c, col("#3a6a58"), verd * 0.6);
    });
    cairo_rectangle(cr, 568, 410, 56, 10);
    fill_shader(l, [](double x, double y) { return mix(RUST.light, RUST.dark, clamp01((x - 568) / 56 + (y - 410) / 20)); });
    for (auto [wx, wy, wr] : std::initializer_list<std::tuple<double, double, double>>{{596, 390, 12}, {570, 384, 6}, {621, 384, 6}}) {
      cairo_arc(cr, wx, wy, wr + 2.5, 0, 2 * M_PI);
      set_source(cr, BRASS.dark);
      cairo_fill(cr);
      cairo_arc(cr, wx, wy, wr, 0, 2 * M_PI);
      cairo_pattern_t* g = cairo_pattern_create_radial(wx - wr * 0.3, wy - wr * 0.3, 0, wx, wy, wr);
      cairo_pattern_add_color_stop_rgb(g, 0, 0.35, 0.4, 0.5);
      cairo_pattern_add_color_stop_rgb(g, 1, 0.04, 0.05, 0.08);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
      if (wr > 8)
        for (int k = -1; k <= 1; k++) {
          cairo_move_to(cr, wx + k * 5, wy - wr);
          cairo_line_to(cr, wx + k * 5, wy + wr);
        }
    }
    cairo_set_source_rgba(cr, 0.3, 0.2, 0.1, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Bolts round the collar, bleeding rust.
    for (int i = 0; i < 6; i++) {
      double x = 572 + i * 10;
      cairo_arc(cr, x, 414, 1.8, 0, 2 * M_PI);
      set_source(cr, BRASS.light);
      cairo_fill(cr);
      cairo_move_to(cr, x, 416);
      cairo_line_to(cr, x + 0.5, 421);
      cairo_set_source_rgba(cr, 0.5, 0.22, 0.1, 0.6);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
    }
  }, fx);
}

// The goldfish on the line, flapping in the shallows where the float was.
void paint_goldfish(pic& p) {
  layer_fx fx;
  fx.lx = MOON.lx, fx.ly = MOON.ly, fx.rim = RIM, fx.rim_width = 1.5, fx.shade = 0.3;
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    double x = 78, y = 238;
    // Splash ring first.
    cairo_save(cr);
    cairo_translate(cr, x, y + 10);
    cairo_scale(cr, 24, 5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.85, 0.92, 1, 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Body bent as it jumps, tail up.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.35);
    cairo_move_to(cr, -16, 0);
    cairo_curve_to(cr, -10, -10, 6, -10, 12, -2);
    cairo_curve_to(cr, 6, 8, -10, 8, -16, 0);
    cairo_move_to(cr, 10, -2);
    cairo_line_to(cr, 22, -12);
    cairo_curve_to(cr, 19, -3, 19, 3, 22, 8);
    cairo_close_path(cr);
    cairo_restore(cr);
    fill_shader(l, [&](double px, double py) {
      double t = clamp01((py - (y - 10)) / 20);
      return mix(col("#ffd060"), col("#c04010"), t * 0.8 + 0.1 * std::sin(px / 2));
    });
    cairo_arc(cr, x - 11, y + 1, 1.6, 0, 2 * M_PI);
    set_source(cr, col("#101010"));
    cairo_fill(cr);
    // The line and a few drops.
    cairo_move_to(cr, x - 14, y + 2);
    cairo_line_to(cr, x - 22, y - 18);
    cairo_set_source_rgba(cr, 0.9, 0.92, 1, 0.7);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    for (auto [dx, dy] : std::initializer_list<std::pair<double, double>>{{-20, -6}, {16, -14}, {20, 2}, {-4, -14}}) {
      cairo_arc(cr, x + dx, y + dy, 1.2, 0, 2 * M_PI);
      cairo_set_source_rgba(cr, 0.85, 0.92, 1, 0.8);
      cairo_fill(cr);
    }
  }, fx);
  glow_add(p, 78, 238, 24, 16, col("#ffc060"), 0.15);
}

// --- the whole scene ---

void paint_bg(pic& p) {
  paint_sky(p);
  paint_sea(p);
  paint_reef(p);
  paint_sand(p);
  paint_cliff(p);
  paint_dais(p);
  paint_rocks(p);
  paint_strand(p);
  paint_post(p);
  paint_palms(p);
  light_pass(p);
  paint_lantern(p);
  finish(p, 0.45, 0.03);
}

template <class F>
void object(canvas& c, double cx, double cy, F paint) {
  pic p = pic_centred(c, cx, cy);
  paint(p);
  light_pass(p);
  finish(p, 0.45, 0.025);
}

// The reef (q_breath): the band of broken water cut out of the background.
void reef_object(canvas& c) {
  pic p = pic_centred(c, 433, 215);
  paint_bg(p);
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_move_to(cr, 316, reef_top(316) - 4);
  for (double x = 316; x <= 550; x += 3) cairo_line_to(cr, x, reef_top(x) - 4 - 6 * std::sin(M_PI * (x - 316) / 234));
  for (double x = 550; x >= 316; x -= 3) cairo_line_to(cr, x, reef_bottom(x) + 4 + 4 * std::sin(M_PI * (x - 316) / 234));
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, 0, 0, 800, 520);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The lagoon's ripples (lev_water, drawn through the grid with its top-left at (20, 222)): moonlit
// streaks only where the lagoon shows, none on the sand or the reef.
const double WX = 20, WY = 222;
void amb_water(canvas& c) {
  ripple_picture(c, col("#5a80a0", 0.22), col("#e8f0ff", 0.75), 0.8, false);
  pic p = pic_at(c, WX, WY);
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_move_to(cr, WX - 10, WY - 10);
  cairo_line_to(cr, WX + 900, WY - 10);
  cairo_line_to(cr, WX + 900, 900);
  cairo_line_to(cr, WX - 10, 900);
  cairo_close_path(cr);
  // Keep: the lagoon between the reef (or its line) and the shore, right of the cliff.
  cairo_move_to(cr, 20, 222);
  for (double x = 20; x <= 800; x += 4) cairo_line_to(cr, x, x < 150 ? 222 : reef_bottom(x) + 2);
  for (double x = 800; x >= 20; x -= 4) cairo_line_to(cr, x, shore_y(x) - 3);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
}

// --- close-up: the altar's top (272x224) ---
// The crescent hollow on the left (14, 66, 66x92), the oval mirror recess in front (140, 152,
// 96x48), the niche behind it where the scroll appears (173, 49, 36x74).
const sun ZA = {-0.2, -1, 0.7, col("#c8d4ff"), col("#3a3a58")};
const rgba ZRIM = col("#e0e8ff");

void crescent_path(cairo_t* cr, double x, double y, double h) {
  double r = h / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, M_PI * 0.38, M_PI * 1.62);
  cairo_arc_negative(cr, x + r * 0.45, y, r * 0.82, M_PI * 1.4, M_PI * 0.6);
  cairo_close_path(cr);
}

void z_altar(pic& p) {
  cairo_t* cr = p.cr;
  // The top slab seen from above and in front: its surface, then the upright stele at the back.
  cairo_rectangle(cr, 0, 0, 272, 224);
  fill_shader(p, [](double x, double y) {
    rgba c = dressed_stone(0xBC01, STONE, ZA, 30, 0, -0.6)(x, y);
    return scale(c, 0.78 + 0.22 * clamp01((y - 20) / 200));
  });
  // The stele: a raised block along the back right with the niche cut in it.
  cairo_rectangle(cr, 120, 0, 152, 132);
  fill_shader(p, [](double x, double y) { return scale(sea::temple_blocks(0xBC02, STONE, ZA, 76, 44, 0.25)(x, y), 0.95); });
  cairo_rectangle(cr, 120, 128, 152, 8);
  fill_shader(p, [](double x, double y) { return scale(dressed_stone(0xBC03, STONE, ZA, 10, 0, 0.7)(x, y), 0.55); });
  pic& l = p;
  sea::carve(l, 1, 146, 30, 26, col("#141420", 0.8), col("#e8ecff", 0.35), 2.2);
  sea::carve(l, 0, 240, 30, 26, col("#141420", 0.8), col("#e8ecff", 0.35), 2.2);
  sea::carve(l, 2, 240, 96, 30, col("#141420", 0.7), col("#e8ecff", 0.3), 2.2);
  sea::carve(l, 2, 146, 96, 30, col("#141420", 0.7), col("#e8ecff", 0.3), 2.2);
  // The niche: deep shadow, an arched top.
  cairo_move_to(cr, 175, 122);
  cairo_line_to(cr, 175, 66);
  cairo_arc(cr, 191, 66, 16, M_PI, 2 * M_PI);
  cairo_line_to(cr, 207, 122);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 50, 0, 122);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.02, 0.02, 0.05);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.12, 0.18);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set_source(cr, with_alpha(ZRIM, 0.3));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The left block with the crescent hollow (a raised stone at the front left).
  cairo_rectangle(cr, 0, 40, 100, 134);
  fill_shader(p, [](double x, double y) { return scale(sea::temple_blocks(0xBC04, STONE, ZA, 100, 67, 0.3)(x, y), 0.92); });
  cairo_rectangle(cr, 0, 172, 100, 8);
  fill_shader(p, [](double x, double y) { return scale(dressed_stone(0xBC05, STONE, ZA, 10, 0, 0.7)(x, y), 0.5); });
  crescent_path(cr, 48, 112, 90);
  cairo_pattern_t* h = cairo_pattern_create_linear(14, 66, 40, 158);
  cairo_pattern_add_color_stop_rgb(h, 0, 0.03, 0.03, 0.06);
  cairo_pattern_add_color_stop_rgb(h, 1, 0.14, 0.14, 0.2);
  cairo_set_source(cr, h);
  cairo_fill(cr);
  cairo_pattern_destroy(h);
  crescent_path(cr, 48, 113.5, 90);
  set_source(cr, with_alpha(ZRIM, 0.35));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // The oval recess in the slab, in front: rim, shadowed bowl.
  cairo_save(cr);
  cairo_translate(cr, 188, 176);
  cairo_scale(cr, 46, 22);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_pattern_t* k = cairo_pattern_create_linear(0, 154, 0, 198);
  cairo_pattern_add_color_stop_rgb(k, 0, 0.03, 0.03, 0.06);
  cairo_pattern_add_color_stop_rgb(k, 1, 0.2, 0.2, 0.26);
  cairo_set_source(cr, k);
  cairo_fill(cr);
  cairo_pattern_destroy(k);
  cairo_save(cr);
  cairo_translate(cr, 188, 177.5);
  cairo_scale(cr, 46, 22);
  cairo_arc(cr, 0, 0, 1, M_PI * 0.05, M_PI * 0.95);
  cairo_restore(cr);
  set_source(cr, with_alpha(ZRIM, 0.4));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Sand and a few shells blown onto the slab, a strand of weed.
  strewn s;
  s.shells = 3, s.pebbles = 4, s.weed = 2, s.size = 1.5;
  s.stone = ROCKT, s.wood = DRIFT, s.shell = col("#e0dce4"), s.weedc = col("#24302a");
  strew(p, 20, 196, 120, 216, s, ZA, with_alpha(ZRIM, 0.4), 0xBC06);
  // Contact shadows of the raised blocks on the slab, moss in the corners.
  cairo_rectangle(cr, 0, 180, 104, 14);
  cairo_rectangle(cr, 116, 136, 156, 12);
  cairo_set_source_rgba(cr, 0.02, 0.02, 0.06, 0.35);
  cairo_fill(cr);
  cairo_rectangle(cr, 100, 44, 20, 140);
  cairo_set_source_rgba(cr, 0.02, 0.02, 0.06, 0.25);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 40, 100, 60);
  sea::moss(p, {col("#6a7a50"), col("#1c2418")}, 0.35, 0xBC07);
  cairo_rectangle(cr, 120, 0, 152, 40);
  sea::moss(p, {col("#6a7a50"), col("#1c2418")}, 0.3, 0xBC08);
  finish(p, 0.0, 0.03);
  grade(p, [](double x, double y, rgba c) {
    double v = 1 - 0.35 * smooth(0.5, 1.2, std::hypot((x - 136) / 160, (y - 112) / 135));
    return scale(c, v);
  });
  // Moonlight from the upper left, the lantern's warmth from the right.
  grade(p, [](double x, double y, rgba c) {
    double w = clamp01((x - 150) / 200) * 0.25;
    return rgba{c.r * (1 + w * 0.9), c.g * (1 + w * 0.5), c.b, 1};
  });
}

// The half moon set in its hollow (z_moon, drawn at (14, 66)).
void z_moon(pic& p) {
  cairo_t* cr = p.cr;
  crescent_path(cr, 48, 112, 86);
  fill_shader(p, [](double x, double y) {
    noise2 n{0xBC10};
    rgba c = mix(col("#f0f2f8"), col("#6a7080"), clamp01(0.2 + (x - 14) / 80 + (y - 66) / 200 + (n.fbm(x / 6, y / 6, 3) - 0.5) * 0.4));
    return c;
  });
  crescent_path(cr, 48, 112, 86);
  set_source(cr, col("#3a3e4a"));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (auto [sx, sy] : std::initializer_list<std::pair<double, double>>{{30, 90}, {26, 128}, {21, 108}}) {
    path_star(cr, sx, sy, 4, 1.6, 4, 0);
    cairo_set_source_rgba(cr, 0.3, 0.32, 0.4, 0.9);
    cairo_fill(cr);
  }
  glow_add(p, 36, 112, 40, 56, col("#a8c0ff"), 0.3);
}

// The mirror laid in its recess (z_mirror, at (140, 152)): a gilt oval round pale glass.
void z_mirror(pic& p) {
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_translate(cr, 188, 176);
  cairo_scale(cr, 45, 21);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fill_shader(p, [](double x, double y) {
    return mix(col("#f8d890"), col("#6a4010"), clamp01(0.45 + (x - 188) / 90 + (y - 176) / 40 + 0.12 * std::sin((x + y) / 2.5)));
  });
  cairo_save(cr);
  cairo_translate(cr, 188, 176);
  cairo_scale(cr, 37, 15);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fill_shader(p, [](double x, double y) {
    double s = std::exp(-std::pow((x - 178 - (y - 176) * 1.5) / 7, 2));
    rgba c = mix(col("#d0dcf0"), col("#5a6a88"), clamp01((y - 161) / 30));
    return mix(c, col("#ffffff"), s * 0.7);
  });
  glow_add(p, 188, 176, 50, 24, col("#c8d8ff"), 0.25);
}

// The scroll standing in the niche (z_scroll, at (173, 49)), glowing faintly.
void z_scroll(pic& p) {
  cairo_t* cr = p.cr;
  glow_add(p, 191, 92, 24, 44, col("#b0c8ff"), 0.35);
  path_roundrect(cr, 181, 62, 20, 58, 4);
  fill_shader(p, [](double x, double y) {
    double u = (x - 191) / 10;
    return scale(mix(col("#f0e4c4"), col("#9a8058"), clamp01(0.2 + u * u * 0.8)), 1 - 0.15 * clamp01((y - 62) / 58));
  });
  for (double y : {60.0, 118.0}) {
    cairo_save(cr);
    cairo_translate(cr, 191, y);
    cairo_scale(cr, 12, 4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set_source(cr, col("#6a4a2a"));
    cairo_fill(cr);
  }
  // A band of blue wax across the middle with a moon stamped on it.
  cairo_rectangle(cr, 180, 86, 22, 8);
  set_source(cr, col("#3a5ab0"));
  cairo_fill(cr);
  cairo_arc(cr, 191, 90, 5, 0, 2 * M_PI);
  set_source(cr, col("#2a4090"));
  cairo_fill(cr);
  crescent_path(cr, 190, 90, 7);
  set_source(cr, col("#a8c0ff"));
  cairo_fill(cr);
}

void st_bay(canvas& c) {
  std::string part = c.r.str("part", "bg");
  if (part == "bg") {
    pic p = pic_at(c, 0, 0);
    paint_bg(p);
  } else if (part == "q_altar") {
    object(c, 420, 330, paint_altar);
  } else if (part == "q_rod1") {
    object(c, 140, 300, paint_rod);
  } else if (part == "q_fish") {
    object(c, 200, 380, paint_tangle);
  } else if (part == "q_equipment") {
    object(c, 620, 380, paint_equipment);
  } else if (part == "q_goldfish") {
    object(c, 78, 241, paint_goldfish);
  } else if (part == "q_breath") {
    reef_object(c);
  } else if (part == "lev_water") {
    amb_water(c);
  } else if (part == "lev_rod2") {
    pic p = pic_at(c, TIPX - c.w / 2.0, TIPY);
    paint_line(p);
  } else if (part == "lev_fl") {
    object(c, 78, 241, paint_float);
  } else if (part == "z_q_altar") {
    pic p = pic_at(c, 0, 0);
    z_altar(p);
  } else if (part == "z_moon") {
    pic p = pic_at(c, 14, 66);
    z_moon(p);
  } else if (part == "z_mirror") {
    pic p = pic_at(c, 140, 152);
    z_mirror(p);
  } else if (part == "z_scroll") {
    pic p = pic_at(c, 173, 49);
    z_scroll(p);
  } else {
    fprintf(stderr, "%s:%d: [%s] unknown part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"bay", st_bay}};
style_registration reg(table);

}  // namespace
