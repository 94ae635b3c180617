// The beach at sunset: where the balloon comes down. Every picture of the location is painted from
// the same scene (style "beach", key part = bg | q_ocean | q_dbasket | q_sound | q_bottle | q_dolphin
// | q_dolphin2 | h_bg | h_front), so objects carry the background's light: the sun setting over
// the sea behind the beach, warm rim light from above, long soft shadows towards the viewer.
#include <cmath>

#include "cg_common.h"
#include "kit_island.h"

namespace {
using namespace isle;

const double SUNX = 470, SUNY = 104, HORIZON = 112;

// Palette and light: the sun low behind the scene, a violet sky filling the shade.
const rgba SUN = col("#ffd28a"), RIM = col("#ffb566"), RIM_SOFT = col("#ffb566", 0.55);
const tone SAND = {col("#f2c48e"), col("#a87862")};
const tone WET = {col("#a27060"), col("#4c3444")};
const tone ROCK = {col("#948088"), col("#2c2636")};
const tone TRUNK = {col("#8c6a4c"), col("#33241f")};
const tone FROND = {col("#6f7d3e"), col("#17251f")};
const tone DRIFT = {col("#c9ab8c"), col("#5a4638")};
const tone DARKWOOD = {col("#8a5a3a"), col("#2a1a14")};
const tone WICKER = {col("#d39a58"), col("#5e3618")};
const tone ROPE = {col("#d8c08c"), col("#6a5232")};
const tone GRASS = {col("#9a9a4a"), col("#2e3a22")};
const sun SUNL = {0.05, -1, 0.6, col("#ffc488"), col("#6a5a88")};

// Light direction from a scene point towards the sun.
void towards_sun(double x, double y, double& lx, double& ly) {
  lx = SUNX - x, ly = SUNY - y;
  double l = std::hypot(lx, ly);
  lx /= l, ly /= l;
}

// --- the scene ---

void paint_sky(pic& p) {
  sky(p, 0, HORIZON + 1,
      {{0, col("#1c1838")}, {0.3, col("#3e2a58")}, {0.62, col("#9a4e6c")}, {0.84, col("#e88058")}, {1, col("#ffc47c")}});
  stars(p, 0, 45, 60, 0xBEAC4, 0.8);
  glow_add(p, SUNX, SUNY, 420, 120, col("#ff9a50"), 0.35);
  clouds(p, 18, 96, col("#ffb48c"), col("#3a2a58"), 0.5, 0xBEAC1, SUNX);
  // Sun: half sunk into the sea, a bright disc in a wide glow.
  glow_add(p, SUNX, SUNY, 120, 60, col("#ffd090"), 0.5);
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 800, HORIZON);
  cairo_clip(cr);
  cairo_arc(cr, SUNX, SUNY + 6, 20, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(SUNX, SUNY + 2, 2, SUNX, SUNY + 6, 20);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.97, 0.85);
  cairo_pattern_add_color_stop_rgb(g, 1, 1, 0.72, 0.42);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  // Far islets on the horizon, hazy.
  noise2 n{0x151E7};
  for (auto [x0, x1, h] : std::initializer_list<std::tuple<double, double, double>>{{40, 250, 16}, {610, 700, 9}, {720, 800, 6}}) {
    cairo_move_to(cr, x0, HORIZON + 1);
    for (double x = x0; x <= x1; x += 3) {
      double t = (x - x0) / (x1 - x0);
      cairo_line_to(cr, x, HORIZON - h * std::pow(std::sin(M_PI * t), 0.7) - (n.fbm(x / 20, 0.3, 3) - 0.5) * h * 0.6);
    }
    cairo_line_to(cr, x1, HORIZON + 1);
    cairo_close_path(cr);
    set_source(cr, col("#6a4a74", 0.85));
    cairo_fill(cr);
  }
}

void paint_sea(pic& p) {
  cairo_t* cr = p.cr;
  sky(p, HORIZON, 300,
      {{0, col("#e0906c")}, {0.08, col("#b06474")}, {0.3, col("#5a4676")}, {0.7, col("#2c2c58")}, {1, col("#1c2046")}});
  // The sun's path on the water.
  ripples(p, 0, 800, HORIZON + 1, 300, col("#8a78b0"), col("#ffd49a"), SUNX, 1100, 0xBEA5E, 40);
  glow_add(p, SUNX, HORIZON + 8, 160, 30, col("#ffb070"), 0.35);
  (void)cr;
}

// The land: the beach from the shoreline down, its left edge the cove's bank.
void land_path(cairo_t* cr) {
  path_smooth(cr,
              {{178, 530}, {156, 470}, {152, 410}, {166, 350}, {190, 300}, {204, 262}, {212, 236}, {250, 222},
               {340, 213}, {460, 207}, {560, 211}, {660, 207}, {760, 213}, {810, 215}, {810, 530}},
              true);
}

// Where the water meets the sand: distance in pixels (positive on land).
double shore_dist(double x, double y) {
  double shore = 207 + (x < 330 ? (330 - x) * 0.11 : 0) + std::sin(x / 37) * 2;
  double d = y - shore;
  if (x < 230 && y > 240) d = std::min(d, (x - (160 + 24 * std::sin((y - 240) / 90 + 0.6))) * 1.0);
  return d;
}

// The beach's sand at a point (also heaped against things standing in it, so the heaps match).
rgba beach_sand(double x, double y) {
  static const shader dry = sand_shader(SAND.light, SAND.dark, 0xBEA5A, 0.3);
  static const shader wetc = sand_shader(WET.light, WET.dark, 0xBEA5B, 0.2);
  static const shader ground = ground_shader(sand_height(0xBEA5C, 9, 0.09), [](double x, double y) {
    double w = smooth(34, 6, shore_dist(x, y));
    return mix(dry(x, y), wetc(x, y), w);
  }, SUNL);
  rgba c = ground(x, y);
  // The wet band mirrors the sky.
  double w = smooth(22, 2, shore_dist(x, y));
  c = mix(c, col("#c07a78"), w * 0.35 * std::exp(-std::pow((x - SUNX) / 200, 2)));
  return scale(c, 1.0 - 0.3 * clamp01((y - 260) / 260));
}

// Sand heaped against the foot of something, in the beach's own sand, a little lighter on top.
void sand_heap(pic& p, const std::vector<std::pair<double, double>>& pts) {
  path_smooth(p.cr, pts, true);
  double x0, y0, x1, y1;
  cairo_path_extents(p.cr, &x0, &y0, &x1, &y1);
  fill_shader(p, [&](double x, double y) { return scale(beach_sand(x, y), 1.08 - 0.16 * clamp01((y - y0) / (y1 - y0 + 1))); });
}

void paint_shore(pic& p) {
  cairo_t* cr = p.cr;
  land_path(cr);
  fill_shader(p, beach_sand);
  // Foam along the waterline, a second thinner wash above it.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = 0; k < 3; k++) {
    bool first = true;
    for (double x = 212; x <= 812; x += 5) {
      double y = 207 + (x < 330 ? (330 - x) * 0.11 : 0) + std::sin(x / 37) * 2 - k * 4 + std::sin(x / 19 + k * 2) * 1.4;
      if (first) cairo_move_to(cr, x, y), first = false;
      else cairo_line_to(cr, x, y);
    }
    cairo_set_source_rgba(cr, 1, 0.92, 0.84, 0.45 - k * 0.13);
    cairo_set_line_width(cr, 1.8 - k * 0.5);
    cairo_stroke(cr);
  }
}

// The headland on the left: a spit of dark rocks with a sandy path on top, going off towards the bay.
void paint_headland(pic& p) {
  cairo_t* cr = p.cr;
  // Far rocks first, the path, then the near rocks at the waterline.
  rock(p, 30, 168, 80, 42, 0x4E01, ROCK, SUNL, RIM_SOFT, 0.25);
  rock(p, 150, 188, 56, 26, 0x4E02, ROCK, SUNL, RIM_SOFT, 0.25);
  path_smooth(cr, {{-10, 200}, {50, 190}, {120, 196}, {180, 210}, {232, 226}, {220, 236}, {170, 232}, {100, 222},
                   {40, 224}, {-10, 228}},
              true);
  shader sand = ground_shader(sand_height(0x4E0A, 5, 0.06), sand_shader(SAND.light, SAND.dark, 0x4E0A, 0.3), SUNL);
  fill_shader(p, [&](double x, double y) { return scale(sand(x, y), 0.85); });
  tuft(p, 70, 196, 18, 8, GRASS, 0x4E11);
  tuft(p, 150, 206, 13, 6, GRASS, 0x4E12);
  tuft(p, 18, 200, 14, 6, GRASS, 0x4E13);
  rock(p, 60, 244, 74, 22, 0x4E08, ROCK, SUNL, RIM_SOFT, 0.45);
  rock(p, 168, 246, 44, 18, 0x4E09, ROCK, SUNL, RIM_SOFT, 0.45);
  // Rocks along the cove's bank.
  rock(p, 190, 296, 26, 18, 0x4E04, ROCK, SUNL, RIM_SOFT);
  rock(p, 168, 416, 22, 28, 0x4E05, ROCK, SUNL, RIM_SOFT);
  rock(p, 190, 500, 38, 30, 0x4E06, ROCK, SUNL, RIM_SOFT);
  // Foam where the rocks stand in the water.
  cg_rng rng(0xF0A5);
  for (auto [x0, x1, y] : std::initializer_list<std::tuple<double, double, double>>{{-5, 130, 262}, {128, 206, 262}}) {
    for (int k = 0; k < 2; k++) {
      cairo_move_to(cr, x0, y + k * 3);
      for (double x = x0; x <= x1; x += 4) cairo_line_to(cr, x, y + k * 3 + std::sin(x / 9 + k) * 1.5 + rng.range(-0.8, 0.8));
      cairo_set_source_rgba(cr, 1, 0.93, 0.86, 0.4 - k * 0.15);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
  }
}

// The cove before the headland: open water down to the bottom-left corner.
void paint_cove(pic& p) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, -10, 230, 260, 300);
  noise2 n{0xC0F};
  fill_shader(p, [&](double x, double y) {
    double t = clamp01((y - 250) / 270);
    rgba c = mix(col("#54467a"), col("#1a1c42"), std::pow(t, 0.7));
    // Swell: broad bands, lighter on the crests facing the sky.
    double sw = std::sin(y / 9.0 + n.fbm(x / 60, y / 30, 3) * 6);
    c = mix(c, col("#8a78a8"), clamp01(sw) * 0.18 * (1 - t * 0.6));
    return c;
  });
  ripples(p, -10, 220, 264, 520, col("#8a80b8"), col("#ffcc96"), 120, 360, 0xC0FE, 60);
  (void)cr;
}

void paint_palms(pic& p, bool front_only) {
  if (!front_only) {
    // Palms beyond the camp path, against the sky.
    palm(p, 702, 214, 676, 84, 12, 0xA1, TRUNK, FROND, RIM_SOFT, 9, 80);
    palm(p, 772, 220, 792, 70, 13, 0xA2, TRUNK, FROND, RIM_SOFT, 9, 90);
    palm(p, 632, 212, 618, 118, 9, 0xA3, TRUNK, FROND, RIM_SOFT, 8, 62);
  }
  // A leaning palm on the headland, framing the left.
  palm(p, 44, 222, 92, 46, 15, 0xA4, TRUNK, FROND, RIM, 10, 110);
}

// Thick undergrowth where the path enters the palms on the right.
void paint_thicket(pic& p) {
  cairo_t* cr = p.cr;
  tone bush = {col("#7a8a44"), col("#121c16")};
  tone leaf = {col("#8a9a46"), col("#1a2a1a")};
  path_smooth(cr, {{690, 220}, {700, 196}, {724, 180}, {752, 188}, {784, 166}, {812, 156}, {812, 296}, {790, 288},
                   {768, 268}, {740, 254}, {712, 244}},
              true);
  leaf_mass(p, bush, RIM_SOFT, 11, 0x7C1, 0.2, -1);
  banana(p, 770, 262, 64, 0x7B1, leaf, RIM_SOFT, 10);
  banana(p, 700, 238, 40, 0x7B2, leaf, RIM_SOFT, -20);
  // The trodden path: paler sand running off to the right between the bushes.
  path_smooth(cr, {{688, 430}, {716, 360}, {760, 312}, {812, 290}, {812, 320}, {770, 348}, {740, 392}, {722, 436}}, true);
  shader sand = sand_shader(mix(SAND.light, col("#fff0d0"), 0.2), SAND.dark, 0x7C9, 0.2);
  fill_shader(p, [&](double x, double y) { return with_alpha(scale(sand(x, y), 0.9), 0.35); });
  // Low bushes along the path and the dark corner below it.
  banana(p, 812, 330, 78, 0x7B3, leaf, RIM_SOFT, -40);
  path_smooth(cr, {{766, 470}, {784, 424}, {812, 398}, {812, 530}, {750, 530}}, true);
  leaf_mass(p, {col("#5a6a36"), col("#0c1410")}, RIM_SOFT, 12, 0x7C2, -0.6, -1);
  tuft(p, 712, 250, 22, 9, GRASS, 0x7D1);
  tuft(p, 730, 330, 18, 8, GRASS, 0x7D2);
  // The post of the lantern that marks the way to the camp (its light goes on after the light pass).
  plank(p, 742, 322, 746, 244, 6, DARKWOOD, RIM_SOFT, 0x7CA);
  plank(p, 744, 248, 766, 248, 4, DARKWOOD, RIM_SOFT, 0x7CB);
}

void paint_lantern(pic& p) {
  cairo_t* cr = p.cr;
  cairo_move_to(cr, 763, 249);
  cairo_line_to(cr, 763, 256);
  cairo_set_source_rgb(cr, 0.15, 0.1, 0.08);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  glow_add(p, 763, 266, 90, 80, col("#ffa850"), 0.28);
  glow_add(p, 763, 266, 22, 22, col("#ffd080"), 0.5);
  path_roundrect(cr, 758, 257, 10, 14, 2);
  cairo_set_source_rgb(cr, 1, 0.86, 0.52);
  cairo_fill(cr);
  cairo_rectangle(cr, 757, 255, 12, 3);
  cairo_rectangle(cr, 757, 270, 12, 2);
  cairo_rectangle(cr, 762.3, 257, 1.4, 14);
  cairo_set_source_rgb(cr, 0.15, 0.1, 0.08);
  cairo_fill(cr);
}

// Driftwood and wreckage heaped on the tide line (the first search spot, around (610, 240)): an
// overturned dinghy stove in, a barrel, planks, rope and a torn net.
void paint_wreckage(pic& p) {
  cairo_t* cr = p.cr;
  soft_ellipse(p, 606, 276, 74, 14, col("#1a1020", 0.5));
  layer_fx fx;
  fx.lx = 0.1, fx.ly = -1, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.35, fx.light = &SUNL;
  fx.shadow = col("#140c18", 0.45), fx.sdx = -2, fx.sdy = 5, fx.sblur = 3;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    // The dinghy's hull, keel up, its bow in the sand on the left.
    path_smooth(c2, {{560, 272}, {566, 250}, {586, 232}, {616, 224}, {648, 228}, {666, 244}, {668, 270}}, true);
    fill_shader(l, [&](double x, double y) {
      double strake = 0.5 + 0.5 * std::sin((y - 224 - (x - 616) * (x - 616) * 0.004) / 3.2);
      rgba c = mix(col("#3a2a26"), col("#7a5a44"), 0.35 + 0.4 * std::pow(strake, 4));
      return scale(c, 0.85 + 0.3 * clamp01((270 - y) / 40));
    });
    // A hole stove into the planks, ribs showing.
    path_smooth(c2, {{612, 236}, {628, 232}, {640, 240}, {634, 252}, {616, 252}}, true);
    cairo_set_source_rgb(c2, 0.06, 0.04, 0.05);
    cairo_fill(c2);
    for (double x : {618.0, 626.0, 634.0}) {
      cairo_move_to(c2, x, 234);
      cairo_line_to(c2, x + 1, 252);
    }
    cairo_set_source_rgb(c2, 0.55, 0.4, 0.3);
    cairo_set_line_width(c2, 2);
    cairo_stroke(c2);
    // The keel.
    path_smooth(c2, {{572, 244}, {596, 228}, {626, 222}, {652, 226}}, false);
    cairo_set_source_rgb(c2, 0.2, 0.14, 0.12);
    cairo_set_line_width(c2, 3.5);
    cairo_stroke(c2);
    // A broken mast and a rag of sail sticking up behind the hull.
    plank(l, 600, 230, 588, 196, 5, DARKWOOD, RIM, 0x5A8, true);
    rope(l, {{590, 204}, {600, 214}, {612, 212}, {624, 226}}, 1.6, ROPE);
    plank(l, 646, 232, 656, 206, 4, DRIFT, RIM, 0x5AB);
    // Barrel on its side before the hull.
    cairo_save(c2);
    cairo_translate(c2, 650, 268);
    cairo_scale(c2, 17, 12);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    fill_shader(l, [&](double x, double y) {
      double u = (y - 268) / 12;
      return scale(mix(col("#4a2e1c"), col("#a07048"), 0.5 + 0.5 * std::cos(u * 1.4)), 1 - 0.2 * std::fabs(std::sin((x - 650) / 3)));
    });
    for (double dx : {-9.0, 8.0}) {
      cairo_save(c2);
      cairo_translate(c2, 650 + dx, 268);
      cairo_scale(c2, 2.2, 11.5);
      cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(c2);
      cairo_set_source_rgba(c2, 0.22, 0.2, 0.2, 0.95);
      cairo_fill(c2);
    }
    plank(l, 566, 274, 624, 286, 9, DRIFT, RIM, 0x5A5, true);
    plank(l, 582, 266, 560, 240, 6, DRIFT, RIM, 0x5A3);
    rope(l, {{590, 276}, {604, 270}, {618, 278}, {634, 272}}, 2.2, ROPE);
    net(l, 640, 236, 668, 262, 3, col("#e0d0a8", 0.6), 0x5A7);
  }, fx);
  // Sand blown against the hull's foot.
  sand_heap(p, {{556, 278}, {580, 268}, {610, 272}, {640, 270}, {670, 276}, {650, 284}, {600, 286}});
  for (auto [x, y, s] : std::initializer_list<std::tuple<double, double, double>>{{578, 290, 3}, {650, 290, 2.5}, {596, 294, 2}}) {
    cairo_arc(cr, x, y, s, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.95, 0.82, 0.74, 0.9);
    cairo_fill(cr);
  }
  path_star(cr, 668, 292, 5, 2, 5, -80);
  cairo_set_source_rgb(cr, 0.8, 0.42, 0.3);
  cairo_fill(cr);
}

// A second heap further down the beach (the later search spot around (516, 354)): a stove-in crate,
// an oar, a torn sail and nets.
void paint_heap(pic& p) {
  soft_ellipse(p, 512, 390, 64, 13, col("#1a1020", 0.5));
  layer_fx fx;
  fx.lx = 0.1, fx.ly = -1, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.35, fx.light = &SUNL;
  fx.shadow = col("#140c18", 0.45), fx.sdx = -3, fx.sdy = 5, fx.sblur = 3;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    // Torn sailcloth slumped behind.
    path_smooth(c2, {{468, 388}, {474, 362}, {490, 346}, {512, 342}, {534, 334}, {552, 346}, {562, 372}, {556, 392}}, true);
    fill_shader(l, [&](double x, double y) {
      double fold = 0.5 + 0.5 * std::sin((x - y * 0.7) / 6.0 + std::sin(y / 9));
      return mix(col("#5a4a40"), col("#b8a080"), 0.2 + 0.6 * fold);
    });
    crate(l, 482, 356, 42, 30, 16, DRIFT, RIM, 0x5B1);
    path_smooth(c2, {{508, 357}, {524, 352}, {526, 368}, {512, 372}}, true);
    cairo_set_source_rgba(c2, 0.08, 0.05, 0.06, 0.95);
    cairo_fill(c2);
    plank(l, 468, 396, 552, 350, 5, DARKWOOD, RIM, 0x5B2, true);
    cairo_save(c2);
    cairo_translate(c2, 556, 348);
    cairo_rotate(c2, -0.5);
    cairo_scale(c2, 15, 5.5);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    fill_shader(l, wood_shader(DARKWOOD.light, DARKWOOD.dark, 0x5B3, -28));
    net(l, 528, 368, 562, 394, 5, col("#e0d0a8", 0.6), 0x5B4);
    rope(l, {{478, 380}, {492, 392}, {510, 386}, {530, 394}, {546, 388}}, 2.2, ROPE);
  }, fx);
  sand_heap(p, {{462, 398}, {490, 388}, {530, 392}, {566, 396}, {540, 404}, {490, 404}});
}

// Footprints from the basket towards the sea, and stray shells in the sand.
void paint_sand_details(pic& p) {
  cairo_t* cr = p.cr;
  cg_rng rng(0xF007);
  // Seaweed strewn along the high-water mark.
  for (int i = 0; i < 26; i++) {
    double x = rng.range(230, 700), y = 226 + (x < 330 ? (330 - x) * 0.11 : 0) + rng.range(0, 10);
    if (x > 550 && x < 680) continue;
    double len = rng.range(6, 18), a = rng.range(-0.4, 0.4);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + len * 0.3, y - 2, x + len * 0.6, y + 2, x + len * std::cos(a), y + len * std::sin(a));
    cairo_set_source_rgba(cr, 0.16, 0.14, 0.1, 0.6);
    cairo_set_line_width(cr, rng.range(1, 2.2));
    cairo_stroke(cr);
  }
  for (int i = 0; i < 9; i++) {
    double t = i / 8.0;
    double x = 330 + t * 140 + (i % 2 ? 6 : -6), y = 418 - t * 120;
    double s = 1 - t * 0.5;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.7);
    cairo_scale(cr, 6 * s, 3 * s);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.3, 0.18, 0.2, 0.28);
    cairo_fill(cr);
  }
  for (int i = 0; i < 40; i++) {
    double x = rng.range(200, 790), y = rng.range(290, 500);
    if (x > 590 && x < 730 && y > 370) continue;  // under the set
    double s = rng.range(1, 2.5) * (0.6 + (y - 290) / 400);
    cairo_arc(cr, x, y, s, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.95, 0.85, 0.78, rng.range(0.25, 0.6));
    cairo_fill(cr);
  }
  tuft(p, 790, 506, 40, 14, GRASS, 0xF11);
  tuft(p, 600, 512, 26, 9, GRASS, 0xF12);
  tuft(p, 330, 510, 22, 8, GRASS, 0xF13);
}

// The light of the scene on everything below the horizon: warm near the sun, cooling into violet
// towards the corners and the foreground.
void light_pass(pic& p) {
  grade(p, [](double x, double y, rgba c) {
    if (y < HORIZON) return c;
    double d = std::hypot((x - SUNX) / 520, (y - SUNY) / 420);
    double warm = clamp01(1 - d);
    rgba tint = mix(col("#a898c4"), col("#fff0dc"), warm);
    double k = 0.9 + 0.2 * warm;
    return rgba{c.r * tint.r * k, c.g * tint.g * k, c.b * tint.b * k, 1};
  });
}

// --- the objects ---

// The landed balloon: a wicker basket tipped on the sand, the spent envelope sprawled behind it.
void paint_basket(pic& p) {
  soft_ellipse(p, 250, 440, 72, 11, col("#140a14", 0.55));
  layer_fx fx;
  fx.lx = 0.1, fx.ly = -1, fx.rim = RIM, fx.rim_width = 3, fx.shade = 0.35, fx.light = &SUNL;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    // The envelope: panels of faded red and cream fabric heaped in crumpled folds behind the basket.
    noise2 n{0xBA5};
    struct panel {
      std::vector<std::pair<double, double>> pts;
      rgba colour;
    };
    std::vector<panel> panels = {
        {{{182, 436}, {180, 414}, {192, 398}, {212, 390}, {232, 394}, {244, 412}, {240, 436}}, col("#c8b490")},
        {{{206, 396}, {216, 378}, {238, 368}, {262, 364}, {276, 378}, {270, 398}, {244, 404}}, col("#943e32")},
        {{{262, 370}, {278, 360}, {300, 362}, {316, 376}, {320, 404}, {300, 410}, {276, 396}}, col("#c8b490")},
        {{{292, 404}, {304, 390}, {318, 394}, {322, 418}, {314, 438}, {296, 440}}, col("#943e32")},
    };
    int k = 0;
    for (auto& pn : panels) {
      path_smooth(c2, pn.pts, true);
      fill_shader(l, [&](double x, double y) {
        // Folds: ridges of a stretched noise, darker in the troughs.
        double f = n.fbm(x / 26 + k * 3, y / 12, 4);
        double ridge = 1 - std::fabs(2 * f - 1);
        return scale(pn.colour, 0.35 + 0.75 * std::pow(ridge, 1.5));
      });
      path_smooth(c2, pn.pts, true);
      cairo_set_source_rgba(c2, 0.15, 0.08, 0.06, 0.55);
      cairo_set_line_width(c2, 1.1);
      cairo_stroke(c2);
      k++;
    }
    // Rigging from the envelope to the basket.
    for (auto [x0, y0, x1, y1] : std::initializer_list<std::tuple<double, double, double, double>>{
             {236, 376, 238, 388}, {268, 362, 262, 384}, {300, 366, 290, 386}}) {
      cairo_move_to(c2, x0, y0);
      cairo_curve_to(c2, x0 + 3, (y0 + y1) / 2, x1 - 3, (y0 + y1) / 2, x1, y1);
    }
    cairo_set_source_rgba(c2, 0.8, 0.7, 0.5, 0.8);
    cairo_set_line_width(c2, 1.2);
    cairo_stroke(c2);
    // The basket, tipped a little, wicker weave, padded rim.
    cairo_save(c2);
    cairo_translate(c2, 262, 414);
    cairo_rotate(c2, -0.08);
    cairo_move_to(c2, -38, -24);
    cairo_line_to(c2, 38, -24);
    cairo_line_to(c2, 33, 24);
    cairo_line_to(c2, -33, 24);
    cairo_close_path(c2);
    cairo_restore(c2);
    fill_shader(l, [&](double x, double y) {
      double row = std::floor((y - 388) / 4.0);
      double wx = 0.5 + 0.5 * std::sin(x * 1.1 + row * 1.6), wy = 0.5 + 0.5 * std::sin((y - 388) / 4.0 * M_PI * 2);
      double t = 0.25 + 0.5 * wx * (0.4 + 0.6 * wy);
      double ao = 1 - 0.4 * clamp01((y - 396) / 44);
      return scale(mix(WICKER.dark, WICKER.light, t), ao);
    });
    cairo_save(c2);
    cairo_translate(c2, 262, 414);
    cairo_rotate(c2, -0.08);
    path_roundrect(c2, -41, -29, 82, 8, 4);
    cairo_restore(c2);
    fill_shader(l, [&](double, double y) { return mix(col("#8a5a3a"), col("#3a2216"), clamp01((y - 384) / 9)); });
    for (double dx : {-30.0, 30.0}) {
      cairo_save(c2);
      cairo_translate(c2, 262 + dx, 414);
      cairo_rotate(c2, -0.08);
      cairo_rectangle(c2, -1.5, -22, 3, 44);
      cairo_restore(c2);
      cairo_set_source_rgba(c2, 0.25, 0.14, 0.08, 0.6);
      cairo_fill(c2);
    }
    // The burner on its iron frame above the basket.
    for (auto [x0, x1] : std::initializer_list<std::pair<double, double>>{{232, 252}, {292, 272}}) {
      cairo_move_to(c2, x0, 390);
      cairo_line_to(c2, x1, 360);
    }
    cairo_set_source_rgb(c2, 0.16, 0.14, 0.14);
    cairo_set_line_width(c2, 2);
    cairo_stroke(c2);
    path_roundrect(c2, 250, 352, 24, 10, 3);
    fill_shader(l, [&](double x, double y) { return mix(col("#2a2422"), col("#a89070"), clamp01(0.6 - (y - 352) / 12 + (x - 250) / 60)); });
    cairo_arc(c2, 262, 351, 5, M_PI, 2 * M_PI);
    cairo_set_source_rgb(c2, 0.25, 0.2, 0.18);
    cairo_fill(c2);
    // Two sandbags hanging on the side.
    for (auto [x, y] : std::initializer_list<std::pair<double, double>>{{228, 410}, {298, 404}}) {
      path_blob(c2, x, y, 6, 9, 0.1, uint64_t(x));
      fill_shader(l, [&](double, double py) { return mix(col("#c8b088"), col("#5a4630"), clamp01((py - y + 7) / 16)); });
    }
  }, fx);
  sand_heap(p, {{184, 440}, {210, 432}, {250, 436}, {296, 434}, {320, 440}, {300, 446}, {220, 447}});
}

// The old expedition sonar set, half dug into the sand: a wooden case, a brass horn, three dials
// and four knob sockets, one of them empty.
void paint_sound(pic& p) {
  double lx, ly;
  towards_sun(660, 420, lx, ly);
  soft_ellipse(p, 654, 458, 58, 9, col("#140a14", 0.6));
  layer_fx fx;
  fx.lx = lx, fx.ly = ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.3, fx.light = &SUNL;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    crate(l, 616, 404, 76, 50, 22, DARKWOOD, RIM, 0x50D);
    // Brass face plate.
    path_roundrect(c2, 622, 410, 64, 38, 3);
    fill_shader(l, [&](double x, double y) {
      double t = 0.5 + 0.3 * std::sin((x + y) / 9.0);
      return mix(col("#5a3c18"), col("#d6aa5a"), t * clamp01(1.1 - (y - 410) / 50));
    });
    // Three dials.
    for (int i = 0; i < 3; i++) {
      double cx = 636 + i * 18, cy = 421;
      cairo_arc(c2, cx, cy, 6.5, 0, 2 * M_PI);
      cairo_set_source_rgb(c2, 0.93, 0.88, 0.74);
      cairo_fill_preserve(c2);
      cairo_set_source_rgb(c2, 0.3, 0.2, 0.1);
      cairo_set_line_width(c2, 1.2);
      cairo_stroke(c2);
      cairo_move_to(c2, cx, cy);
      cairo_line_to(c2, cx + 4.5 * std::cos(-2.2 + i * 0.9), cy + 4.5 * std::sin(-2.2 + i * 0.9));
      cairo_set_source_rgb(c2, 0.6, 0.1, 0.08);
      cairo_set_line_width(c2, 1);
      cairo_stroke(c2);
    }
    // Four knob sockets; the third is empty (the knob is missing).
    for (int i = 0; i < 4; i++) {
      double cx = 632 + i * 15, cy = 439;
      if (i == 2) {
        cairo_arc(c2, cx, cy, 4, 0, 2 * M_PI);
        cairo_set_source_rgb(c2, 0.08, 0.05, 0.04);
        cairo_fill(c2);
        cairo_arc(c2, cx, cy, 1.4, 0, 2 * M_PI);
        cairo_set_source_rgb(c2, 0.5, 0.4, 0.3);
        cairo_fill(c2);
        continue;
      }
      cairo_arc(c2, cx, cy, 4.5, 0, 2 * M_PI);
      cairo_pattern_t* g = cairo_pattern_create_radial(cx - 1.5, cy - 1.5, 0.5, cx, cy, 4.5);
      cairo_pattern_add_color_stop_rgb(g, 0, 0.5, 0.45, 0.42);
      cairo_pattern_add_color_stop_rgb(g, 1, 0.08, 0.06, 0.06);
      cairo_set_source(c2, g);
      cairo_fill(c2);
      cairo_pattern_destroy(g);
    }
    // The horn: a brass trumpet rising from the case, its bell to the sky.
    cairo_move_to(c2, 682, 404);
    cairo_curve_to(c2, 686, 394, 690, 390, 696, 388);
    cairo_set_source_rgb(c2, 0.4, 0.28, 0.12);
    cairo_set_line_width(c2, 3.5);
    cairo_stroke(c2);
    cairo_move_to(c2, 694, 391);
    cairo_line_to(c2, 706, 374);
    cairo_line_to(c2, 714, 384);
    cairo_close_path(c2);
    fill_shader(l, [&](double x, double y) { return mix(col("#5a3a14"), col("#f0c870"), clamp01(0.2 + (x - 694) / 24 - (y - 374) / 40)); });
    cairo_save(c2);
    cairo_translate(c2, 710, 379);
    cairo_rotate(c2, 0.9);
    cairo_scale(c2, 8, 3);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    cairo_set_source_rgb(c2, 0.16, 0.1, 0.05);
    cairo_fill_preserve(c2);
    cairo_set_source_rgb(c2, 0.95, 0.78, 0.4);
    cairo_set_line_width(c2, 1.2);
    cairo_stroke(c2);
    // A cable coiled on the sand.
    rope(l, {{616, 446}, {608, 452}, {612, 460}, {626, 460}, {640, 462}}, 2, {col("#3a3a3a"), col("#111111")});
  }, fx);
  sand_heap(p, {{610, 456}, {630, 449}, {660, 451}, {690, 449}, {704, 455}, {680, 461}, {630, 462}});
}

void paint_bottle(pic& p) {
  double lx, ly;
  towards_sun(460, 450, lx, ly);
  soft_ellipse(p, 456, 474, 14, 3.5, col("#140a14", 0.6));
  layer_fx fx;
  fx.lx = lx, fx.ly = ly, fx.rim = col("#ffd8a0"), fx.rim_width = 1.5, fx.shade = 0.3, fx.light = &SUNL;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    cairo_save(c2);
    cairo_translate(c2, 460, 452);
    cairo_rotate(c2, 0.22);
    // Body and neck of a green glass bottle, cork on top, stuck in the sand.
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
    fill_shader(l, [&](double x, double y) {
      double u = (x - 460) / 8;
      double spec = std::exp(-std::pow((u + 0.45) * 4, 2));
      return rgba{0.14 + spec * 0.7, 0.38 + spec * 0.55, 0.26 + spec * 0.4, 0.92};
    });
    cairo_save(c2);
    cairo_translate(c2, 460, 452);
    cairo_rotate(c2, 0.22);
    cairo_rectangle(c2, -2.6, -27, 5.2, 6);
    cairo_set_source_rgb(c2, 0.62, 0.44, 0.26);
    cairo_fill(c2);
    // A rolled note inside.
    cairo_rectangle(c2, -3, -2, 6, 16);
    cairo_set_source_rgba(c2, 0.95, 0.9, 0.75, 0.55);
    cairo_fill(c2);
    cairo_restore(c2);
  }, fx);
  // Sand heaped against the foot of the bottle.
  sand_heap(p, {{446, 476}, {452, 469}, {462, 468}, {472, 472}, {470, 478}, {450, 479}});
}

// The dolphin, rearing out of the cove: body arched, beak up and to the right, dorsal fin on its
// back (it bobs at (55, 340); 72x58).
void paint_dolphin(pic& p) {
  layer_fx fx;
  fx.lx = 0.5, fx.ly = -1, fx.rim = col("#ffc890"), fx.rim_width = 2, fx.shade = 0.35, fx.light = &SUNL;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    // Dorsal fin, behind the body's outline.
    path_smooth(c2, {{34, 336}, {36, 326}, {30, 316}, {42, 322}, {50, 334}}, true);
    fill_shader(l, [&](double, double y) { return mix(col("#7a88aa"), col("#2a3450"), clamp01((y - 316) / 22)); });
    // Body: from the water on the left, arching up to the head; melon, beak, lower jaw.
    path_smooth(c2, {{22, 366}, {26, 350}, {36, 336}, {52, 326}, {66, 320}, {76, 316}, {86, 313}, {90, 316}, {84, 321},
                     {78, 327}, {70, 336}, {60, 348}, {52, 366}},
                true);
    fill_shader(l, [&](double x, double y) {
      // Grey-blue back, pale belly along the lower edge.
      double belly = clamp01((y - (354 - (x - 22) * 0.6)) / 10);
      rgba c = mix(col("#9aa8c8"), col("#34405c"), clamp01((y - 312) / 50));
      return mix(c, col("#e6dcdc"), belly * 0.7);
    });
    // Eye and the smile line of the beak.
    cairo_arc(c2, 74, 322, 1.6, 0, 2 * M_PI);
    cairo_set_source_rgb(c2, 0.05, 0.05, 0.1);
    cairo_fill(c2);
    cairo_arc(c2, 74.4, 321.5, 0.5, 0, 2 * M_PI);
    cairo_set_source_rgb(c2, 1, 1, 1);
    cairo_fill(c2);
    cairo_move_to(c2, 78, 321);
    cairo_curve_to(c2, 82, 320, 86, 318, 89, 316);
    cairo_set_source_rgba(c2, 0.1, 0.1, 0.2, 0.7);
    cairo_set_line_width(c2, 0.8);
    cairo_stroke(c2);
    // Pectoral flipper.
    path_smooth(c2, {{60, 340}, {66, 346}, {62, 352}, {56, 346}}, true);
    cairo_set_source_rgba(c2, 0.2, 0.25, 0.38, 0.9);
    cairo_fill(c2);
  }, fx);
  // Where the body meets the surface: a ring of foam; below it the body fades into the sea.
  cairo_t* cr = p.cr;
  grade(p, [](double, double y, rgba c) { return rgba{c.r, c.g, c.b, 1 - smooth(358, 369, y) * 0.85}; });
  cairo_save(cr);
  cairo_translate(cr, 38, 361);
  cairo_scale(cr, 20, 4.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 0.92, 0.92, 1, 0.55);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Droplets thrown up.
  for (auto [x, y, r] : std::initializer_list<std::tuple<double, double, double>>{{20, 352, 1.2}, {58, 356, 1}, {26, 344, 0.8}}) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.95, 0.95, 1, 0.8);
    cairo_fill(cr);
  }
}

// Particle of the dolphin's splash: a bright droplet glint (drawn centred, tinted, additive).
void paint_splash(canvas& c) {
  int stride;
  uint32_t* px = surf_px(c.surf, stride);
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++) {
      double nx = (x + 0.5) / c.w * 2 - 1, ny = (y + 0.5) / c.h * 2 - 1;
      double d = std::hypot(nx, ny * 0.8);
      double a = d < 1 ? std::pow(1 - d * d, 2.5) : 0;
      double spark = std::exp(-std::fabs(nx) * 14) * std::exp(-std::fabs(ny) * 3) + std::exp(-std::fabs(ny) * 14) * std::exp(-std::fabs(nx) * 3);
      a = clamp01(a * 0.7 + spark * 0.6 * (d < 1 ? 1 - d : 0));
      uint32_t A = uint32_t(std::lround(a * 255));
      uint32_t R = uint32_t(std::lround(a * 0.85 * 255)), G = uint32_t(std::lround(a * 0.95 * 255));
      px[y * stride + x] = (A << 24) | (R << 16) | (G << 8) | A;
    }
  surf_dirty(c.surf);
}


// --- the hidden-object screen: driftwood, wreckage and rock pools along the tide line ---
// Seen close up with the sun low on the right: the side of a wrecked boat across the top, rock pools
// and driftwood in the middle, wet sand and shells below.

const sun HOL = {0.55, -0.8, 0.55, col("#ffd8a0"), col("#7e70a0")};
const tone HOROCK = {col("#c8b0a8"), col("#584a5a")};
const tone HODRIFT = {col("#e6d0b0"), col("#6e5a4a")};

// A rock pool: dark water mirroring the sunset, a rim of rocks.
void rock_pool(pic& p, double x, double y, double rx, double ry, uint64_t seed) {
  cg_rng rng(seed);
  for (int i = 0; i < 11; i++) {
    double a = 2 * M_PI * i / 11 + rng.range(-0.2, 0.2);
    double r = rng.range(0.95, 1.12);
    rock(p, x + std::cos(a) * rx * r, y + std::sin(a) * ry * r + 4, rng.range(18, 30), rng.range(11, 18), seed + i, HOROCK, HOL,
         RIM_SOFT, 0.3);
  }
  path_blob(p.cr, x, y, rx, ry, 0.12, seed);
  noise2 n{seed};
  fill_shader(p, [&](double px, double py) {
    // The far half mirrors the bright sky, the near half the darker one; a sandy floor shows through.
    double t = clamp01((py - (y - ry)) / (2 * ry));
    rgba c = mix(col("#f0b088"), col("#6a5a88"), std::pow(t, 0.8));
    c = mix(c, col("#a07a62"), 0.25 * n.fbm(px / 14, py / 14, 3));
    double sw = 0.5 + 0.5 * std::sin(py / 2.5 + n.fbm(px / 20, py / 10, 3) * 9);
    return mix(c, col("#fff0d0"), std::pow(sw, 20) * 0.35 * n.fbm(px / 30, py / 8, 2));
  });
  path_blob(p.cr, x, y, rx, ry, 0.12, seed);
  inner_shadow(p.cr, p.w, p.h, 6, col("#100818", 0.6));
  cairo_new_path(p.cr);
  // Pebbles and weed on the pool's floor show through near the edge.
  for (int i = 0; i < 8; i++) {
    double a = rng.range(0, 2 * M_PI), r = rng.range(0.5, 0.85);
    cairo_arc(p.cr, x + std::cos(a) * rx * r, y + std::sin(a) * ry * r, rng.range(2, 4), 0, 2 * M_PI);
    cairo_set_source_rgba(p.cr, 0.35, 0.3, 0.35, 0.4);
    cairo_fill(p.cr);
  }
}

void ho_bg(pic& p, const std::vector<std::pair<double, double>>& spots) {
  cairo_t* cr = p.cr;
  // Wet sand everywhere below.
  cairo_rectangle(cr, 0, 0, 800, 520);
  shader sand = ground_shader(sand_height(0x4B1, 14, 0.25), [](double x, double y) {
    return mix(sand_shader(SAND.light, SAND.dark, 0x4B2, 0.3)(x, y), sand_shader(WET.light, WET.dark, 0x4B3, 0.2)(x, y),
               0.35 + 0.3 * std::sin(x / 160 + y / 90));
  }, HOL);
  fill_shader(p, sand);
  // The wrecked boat's side across the top: tarred strakes, ribs, the gunwale as a long ledge.
  path_smooth(cr, {{-10, -10}, {810, -10}, {810, 120}, {700, 116}, {520, 122}, {300, 116}, {120, 124}, {-10, 118}}, true);
  fill_shader(p, [&](double x, double y) {
    double strake = std::fmod(y + 400, 22.0) / 22.0;
    rgba c = wood_shader(col("#8a6448"), col("#2c1e1a"), 0x4B4, 0)(x, y);
    c = scale(c, strake < 0.08 ? 0.45 : 0.8 + 0.25 * strake);
    return lit(HOL, c, 0, -0.2, 1);
  });
  for (double x : {90.0, 270.0, 450.0, 630.0}) plank(p, x, -6, x + 8, 112, 16, DARKWOOD, RIM, uint64_t(x) * 7);
  // A hole torn in the planks, the sunset sea beyond.
  path_smooth(cr, {{330, 10}, {380, 4}, {420, 18}, {412, 48}, {372, 56}, {338, 40}}, true);
  fill_shader(p, [](double x, double y) {
    if (y < 34) return mix(col("#ffd090"), col("#e07868"), clamp01((y - 4) / 30));
    double glint = std::pow(0.5 + 0.5 * std::sin(x * 0.7 + y * 3), 8) * std::exp(-std::pow((x - 380) / 20, 2));
    return mix(mix(col("#b06474"), col("#3a3a6a"), clamp01((y - 34) / 22)), col("#ffd8a0"), glint);
  });
  plank(p, -10, 112, 810, 104, 18, DRIFT, RIM, 0x4B5, true);
  // A mast fallen across the middle, a barrel and a crate to the right, driftwood on the left.
  plank(p, 80, 268, 300, 218, 20, DRIFT, RIM, 0x4B6, true);
  plank(p, 10, 240, 120, 228, 14, DRIFT, RIM, 0x4B7, true);
  rock_pool(p, 575, 228, 92, 38, 0x4C1);
  rock_pool(p, 300, 330, 74, 30, 0x4C2);
  rock_pool(p, 430, 444, 64, 24, 0x4C3);
  layer_fx fx;
  fx.lx = HOL.lx, fx.ly = HOL.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.35, fx.light = &HOL;
  fx.shadow = col("#140c18", 0.5), fx.sdx = -6, fx.sdy = 8, fx.sblur = 5;
  layer(p, [&](pic& l) {
    crate(l, 690, 210, 100, 60, 30, DRIFT, RIM, 0x4C4);
    crate(l, 700, 352, 86, 54, 26, DARKWOOD, RIM, 0x4C5);
  }, fx);
  layer(p, [&](pic& l) {
    // A coil of rope and a heap of net on the sand at the left.
    net(l, 10, 330, 110, 380, 10, col("#d8c8a0", 0.7), 0x4C6);
    rope(l, {{150, 480}, {200, 470}, {240, 486}, {280, 474}}, 4, ROPE);
    plank(l, 470, 300, 560, 318, 12, DARKWOOD, RIM, 0x4C7, true);
    plank(l, 600, 470, 760, 486, 16, DRIFT, RIM, 0x4C8, true);
  }, fx);
  // Shells, pebbles, sticks and weed over the sand, thick along the tide line.
  strewn w;
  w.pebbles = 40, w.shells = 40, w.sticks = 20, w.weed = 30, w.stone = {col("#b8a8a0"), col("#4a4048")},
  w.wood = DRIFT, w.size = 1.5;
  strew(p, 0, 130, 800, 515, w, HOL, RIM_SOFT, 0x4C9);
  // Bigger things: rocks, bleached branches and heaps of kelp all over, the objects lie among them.
  cg_rng rng(0x4D0);
  for (auto [x, y, r] : std::initializer_list<std::tuple<double, double, double>>{
           {30, 176, 26}, {250, 250, 22}, {360, 380, 30}, {530, 370, 24}, {620, 420, 20}, {760, 430, 28},
           {90, 420, 24}, {440, 290, 18}, {700, 300, 20}, {180, 340, 18}}) {
    rock(p, x, y, r, r * 0.62, uint64_t(x * 13 + y), HOROCK, HOL, RIM_SOFT, 0.35);
  }
  for (auto [x, y, len, a] : std::initializer_list<std::tuple<double, double, double, double>>{
           {160, 150, 130, 8}, {520, 150, 120, 170}, {250, 470, 150, -8}, {600, 370, 110, 200}, {330, 250, 90, 30},
           {680, 160, 80, 150}, {20, 300, 90, -20}, {420, 340, 80, 160}}) {
    layer_fx bf;
    bf.shadow = col("#140c18", 0.45), bf.sdx = -3, bf.sdy = 5, bf.sblur = 3;
    layer(p, [&](pic& l) { branch(l, x, y, len, a, 14, HODRIFT, RIM, uint64_t(x * 7 + y)); }, bf);
  }
  tone kelp = {col("#8a7a3a"), col("#1e2214")};
  for (auto [x, y] : std::initializer_list<std::pair<double, double>>{
           {120, 236}, {300, 220}, {470, 250}, {690, 250}, {60, 380}, {250, 400}, {520, 460}, {700, 390}, {380, 480}}) {
    for (int k = 0; k < 5; k++)
      broad_leaf(p, x + rng.range(-10, 10), y + rng.range(-6, 6), rng.range(-180, 0), rng.range(26, 40), rng.range(7, 11), kelp,
                 RIM_SOFT, uint64_t(x + y + k));
  }
  // An anchor chain half buried across the middle, glass floats in their nets under the gunwale,
  // the bow of a broken rowboat in the lower right.
  layer_fx cf;
  cf.lx = HOL.lx, cf.ly = HOL.ly, cf.rim = RIM, cf.rim_width = 2, cf.shade = 0.35, cf.light = &HOL;
  cf.shadow = col("#140c18", 0.45), cf.sdx = -3, cf.sdy = 5, cf.sblur = 3;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    for (int i = 0; i < 22; i++) {
      double t = i / 21.0, x = 200 + t * 330, y = 262 + std::sin(t * M_PI) * 26 + t * 20;
      cairo_save(c2);
      cairo_translate(c2, x, y);
      cairo_rotate(c2, 0.15 + (i % 2) * 0.3);
      cairo_scale(c2, 8, i % 2 ? 3.2 : 5);
      cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(c2);
      set_source(c2, col("#5a4a48"));
      cairo_set_line_width(c2, 3);
      cairo_stroke(c2);
    }
    for (auto [x, y, r, c] : std::initializer_list<std::tuple<double, double, double, const char*>>{
             {262, 146, 17, "#4a9a7a"}, {520, 140, 15, "#4a7ab0"}, {705, 152, 16, "#6aaa60"}, {600, 146, 12, "#4a8ab0"}}) {
      cairo_arc(c2, x, y, r, 0, 2 * M_PI);
      fill_shader(l, [x = x, y = y, r = r, c = c](double px, double py) {
        double d = std::hypot(px - x + r * 0.35, py - y + r * 0.35) / r;
        return rgba{mix(col("#f0fff8"), col(c), clamp01(d * 1.3)).r, mix(col("#f0fff8"), col(c), clamp01(d * 1.3)).g,
                    mix(col("#f0fff8"), col(c), clamp01(d * 1.3)).b, 0.9};
      });
      net(l, x - r, y - r, x + r, y + r + 4, 3, col("#e0d0a8", 0.7), uint64_t(x));
    }
    // The rowboat's bow: planks curving to a stem post, its inside dark.
    path_smooth(c2, {{600, 530}, {630, 470}, {690, 440}, {780, 430}, {812, 436}, {812, 530}}, true);
    fill_shader(l, [](double x, double y) {
      double strake = std::fmod(y - x * 0.2 + 1000, 16.0) / 16.0;
      rgba c = wood_shader(col("#8a6a4a"), col("#2a1a12"), 0x4D5, -15, 1)(x, y);
      return lit(HOL, scale(c, strake < 0.1 ? 0.5 : 0.9), -0.3, -0.5, 1);
    });
    path_smooth(c2, {{640, 530}, {660, 486}, {710, 462}, {790, 454}, {812, 458}, {812, 530}}, true);
    set_source(c2, col("#1a1010"));
    cairo_fill(c2);
  }, cf);
  w.pebbles = 30, w.shells = 25, w.sticks = 8, w.weed = 20, w.size = 0.9;
  strew(p, 0, 120, 800, 515, w, HOL, RIM_SOFT, 0x4CA);
  // More wreckage between the pools: a lobster pot, a broken oar, a bottle, a second barrel.
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    path_smooth(c2, {{150, 396}, {150, 372}, {176, 360}, {206, 372}, {206, 396}}, true);
    fill_shader(l, [&](double x, double y) {
      double wv = 0.5 + 0.5 * std::sin(x * 1.3) * std::sin(y * 1.1);
      return lit(HOL, mix(WICKER.dark, WICKER.light, 0.2 + 0.5 * wv), 0, -0.3, 1);
    });
    plank(l, 360, 150, 470, 176, 8, DARKWOOD, RIM, 0x4CB, true);
    cairo_save(c2);
    cairo_translate(c2, 478, 178);
    cairo_rotate(c2, 0.23);
    cairo_scale(c2, 18, 7);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    fill_shader(l, wood_shader(DARKWOOD.light, DARKWOOD.dark, 0x4CC, 13));
    cairo_save(c2);
    cairo_translate(c2, 96, 160);
    cairo_scale(c2, 26, 20);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    fill_shader(l, [&](double x, double) {
      double u = (x - 96) / 26;
      return lit(HOL, mix(col("#4a2e1c"), col("#a07048"), 0.5 + 0.5 * std::cos(u * 1.5)), u, -0.3, 1);
    });
  }, fx);
  perch_shadows(p, spots, HOL.lx, HOL.ly, 0.45);
  // The low sun on the right warms everything; the far left cools into violet.
  grade(p, [](double x, double y, rgba c) {
    double warm = clamp01(1 - std::hypot((x - 820) / 700, (y - 60) / 600));
    rgba tint = mix(col("#c8bcdc"), col("#fff4e4"), warm);
    return rgba{c.r * tint.r * 1.08, c.g * tint.g * 1.04, c.b * tint.b, 1};
  });
  finish(p, 0.45, 0.03);
}

// Foreground over the objects: kelp and a net corner at the left, a driftwood root and palm leaves
// over the right-hand corners.
void ho_front(canvas& c, const std::vector<std::pair<double, double>>& spots) {
  pic p = pic_at(c, 0, 0);
  layer_fx fx;
  fx.lx = HOL.lx, fx.ly = HOL.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.3, fx.light = &HOL;
  fx.shadow = col("#0c0610", 0.5), fx.sdx = -5, fx.sdy = 7, fx.sblur = 6;
  layer(p, [&](pic& l) {
    net(l, -10, -10, 120, 150, 30, col("#e0d0a8", 0.85), 0x4F1);
    rope(l, {{-10, 140}, {40, 120}, {90, 60}, {118, -10}}, 4, ROPE);
    plank(l, 540, 528, 700, 494, 26, DRIFT, RIM, 0x4F2, true);
    plank(l, 0, 505, 120, 486, 22, DARKWOOD, RIM, 0x4F3, true);
    for (int i = 0; i < 4; i++) frond(l, 812, -8, 150 + i * 12, 170, 60, FROND, RIM, 0x4F4 + i);
    tone kelp = {col("#7a7a3a"), col("#1a2014")};
    for (int i = 0; i < 5; i++) broad_leaf(l, 300 + i * 22, 530, -70 - i * 8, 60, 14, kelp, RIM_SOFT, 0x4F9 + i);
  }, fx);
  clear_perches(c, spots, 0.18);
}

// --- the whole scene ---

void paint_scene(pic& p) {
  paint_sky(p);
  paint_sea(p);
  paint_cove(p);
  paint_shore(p);
  paint_palms(p, false);
  paint_headland(p);
  paint_thicket(p);
  paint_wreckage(p);
  paint_heap(p);
  paint_sand_details(p);
  // Long shadows of the scene's objects fall towards the viewer (the objects are drawn over this).
  soft_ellipse(p, 230, 446, 90, 14, col("#1a0e1e", 0.35));
  soft_ellipse(p, 640, 468, 70, 10, col("#1a0e1e", 0.3));
}

// The background (or a window on it: the static sea is a cut of the same painting).
void paint_bg(pic& p) {
  paint_scene(p);
  light_pass(p);
  // The leaning palm stays over the light pass (the frame's darkest silhouette), the lantern too.
  paint_palms(p, true);
  paint_lantern(p);
  finish(p, 0.5, 0.035);
}

void st_beach(canvas& c) {
  std::string part = c.r.str("part", "bg");
  if (part == "bg") {
    pic p = pic_at(c, 0, 0);
    paint_bg(p);
  } else if (part == "q_ocean") {
    pic p = pic_centred(c, 400, 120);
    paint_bg(p);
  } else if (part == "q_dbasket") {
    pic p = pic_centred(c, 250, 380);
    paint_basket(p);
    light_pass(p);
    finish(p, 0.5, 0.03);
  } else if (part == "q_sound") {
    pic p = pic_centred(c, 660, 420);
    paint_sound(p);
    light_pass(p);
    finish(p, 0.5, 0.03);
  } else if (part == "q_bottle") {
    pic p = pic_centred(c, 460, 450);
    paint_bottle(p);
    light_pass(p);
    finish(p, 0.5, 0.02);
  } else if (part == "q_dolphin") {
    pic p = pic_centred(c, 55, 340);
    paint_dolphin(p);
  } else if (part == "q_dolphin2") {
    paint_splash(c);
  } else if (part == "h_bg") {
    pic p = pic_at(c, 0, 0);
    ho_bg(p, perches(c));
  } else if (part == "h_front") {
    ho_front(c, perches(c));
  } else {
    fprintf(stderr, "%s:%d: [%s] unknown part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"beach", st_beach}};
style_registration reg(table);

}  // namespace
