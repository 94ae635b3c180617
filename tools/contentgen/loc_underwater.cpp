// Under the bay: the sea floor beyond the reef at night. The moon's light comes down through the
// wobbling surface in shafts and caustic nets; a reef of rock and coral on the left, a wall of rock
// on the right with the tunnel mouth a shark guards, red algae on a rock in the middle, the edge
// of a sunken wreck on the sand, amphorae spilled in the weed. Style "underwater", key part = bg |
// <object> | lev_* | h_bg | h_front | ho_wave. The light: from the surface above, cooling and
// fading into blue-green haze with distance.
#include <cmath>

#include "cg_common.h"
#include "kit_sea.h"

namespace {
using namespace isle;

const double SURFACE = 54;           // the underside of the surface
const double MOONX = 470, MOONY = 20;  // the moon's blur seen through it

const sun TOP = {0.15, -1, 0.9, col("#a8e0e0"), col("#14303c")};
const rgba RIM = col("#b8f0f0"), RIM_SOFT = col("#b8f0f0", 0.45);
const rgba FOG = col("#0e3a48"), DEEP = col("#062028");
const tone SANDT = {col("#8ab0a8"), col("#1e3a40")};
const tone ROCKT = {col("#5a7a7e"), col("#0a1a20")};
const tone WALL = {col("#4a6a70"), col("#061418")};
const tone KELP = {col("#5a7a40"), col("#0a1a14")};
const tone CORAL_A = {col("#d89078"), col("#4a2030")};
const tone CORAL_B = {col("#c8b070"), col("#3a3020")};
const tone CORAL_C = {col("#8a70b0"), col("#201838")};
const tone ALGAE = {col("#e04838"), col("#4a0a10")};
const tone HULL = {col("#7a6a58"), col("#1a1410")};
const tone CLAY = {col("#c08060"), col("#3a1c14")};

// The floor's height line: sand below it.
double floor_y(double x) { return 330 + std::sin(x / 90) * 10 + std::sin(x / 37 + 1) * 4 + (x > 600 ? (x - 600) * 0.1 : 0); }

// Fog over a painted layer: distance 0 (near) .. 1 (far).
void haze(pic& p, double far) {
  grade(p, [far](double, double y, rgba c) {
    double d = clamp01(far + 0.25 * (1 - clamp01((y - 80) / 400)));
    return mix(c, FOG, d * 0.85);
  });
}

// --- the scene ---

void paint_water(pic& p) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, -10, -10, 820, 540);
  noise2 n{0x5A01};
  fill_shader(p, [&](double x, double y) {
    double t = clamp01((y - SURFACE) / 420);
    rgba c = mix(col("#2a6a74"), DEEP, std::pow(t, 0.7));
    double glow = std::exp(-std::pow((x - MOONX) / 260, 2) - std::pow((y - SURFACE) / 260, 2));
    c = mix(c, col("#6ab0b0"), glow * 0.35);
    return mix(c, FOG, (n.fbm(x / 200, y / 120, 3) - 0.5) * 0.3 + 0.1);
  });
}

// The surface seen from below: a bright wavy ceiling, the moon a soft blot in it.
void paint_surface(pic& p) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, -10, -10, 820, SURFACE + 16);
  noise2 n{0x5A02};
  fill_shader(p, [&](double x, double y) {
    // Bright wavelets of the surface, crowded together towards its far edge.
    double v = n.fbm(x / 36, y / 5, 4);
    double w = 0.5 + 0.5 * std::sin(x / 9 + v * 10 + y / 3);
    rgba c = mix(col("#1e5a64"), col("#a8e0d8"), clamp01(0.15 + v * 0.55 + w * 0.25 - y / 200));
    double moon = std::exp(-std::pow((x - MOONX) / 60, 2) - std::pow((y - MOONY) / 22, 2));
    c = mix(c, col("#f0fff8"), moon * 0.85);
    double edge = smooth(SURFACE + 14, SURFACE - 10, y + (n.fbm(x / 50, 3, 3) - 0.5) * 24);
    return with_alpha(c, edge);
  });
}

void paint_far_reef(pic& p) {
  cairo_t* cr = p.cr;
  // Far ridges of reef fading into the haze.
  noise2 n{0x5A10};
  for (int k = 0; k < 2; k++) {
    double base = 250 + k * 40;
    cairo_move_to(cr, -10, 540);
    for (double x = -10; x <= 810; x += 4)
      cairo_line_to(cr, x, base - 60 * n.fbm(x / (140 - k * 40) + k * 5, 0.5, 4) - (k ? 0 : 30 * std::exp(-std::pow((x - 230) / 120, 2))));
    cairo_line_to(cr, 810, 540);
    cairo_close_path(cr);
    rgba c = mix(col("#1a4a54"), FOG, 0.55 - k * 0.2);
    set_source(cr, c);
    cairo_fill(cr);
  }
}

void paint_floor(pic& p) {
  cairo_t* cr = p.cr;
  cairo_move_to(cr, -10, 540);
  for (double x = -10; x <= 810; x += 4) cairo_line_to(cr, x, floor_y(x));
  cairo_line_to(cr, 810, 540);
  cairo_close_path(cr);
  static const shader sand = sand_shader(SANDT.light, SANDT.dark, 0x5A20, 0.8);
  static const shader ground = ground_shader(sand_height(0x5A21, 6, 0.22), sand, TOP);
  fill_shader(p, [](double x, double y) {
    rgba c = ground(x, y);
    double cs = sea::caustic(x, y * 1.8, 30, 0x5A22);
    c = mix(c, col("#c8f8f0"), cs * 0.22 * (1 - clamp01((y - 340) / 300)));
    double far = clamp01(1 - (y - floor_y(x)) / 160);
    return mix(c, FOG, far * 0.5);
  });
}

// The rock wall on the right and the tunnel mouth in it (its dark throat at (735, 233)).
void paint_wall(pic& p) {
  cairo_t* cr = p.cr;
  path_smooth(cr, {{640, 540}, {628, 420}, {646, 330}, {636, 240}, {652, 150}, {640, 70}, {660, -10}, {810, -10}, {810, 540}}, true);
  fill_shader(p, [](double x, double y) {
    rgba c = cliff_shader(0x5A30, WALL, TOP, 50, 0.2)(x, y);
    double cs = sea::caustic(x, y, 34, 0x5A31);
    c = mix(c, col("#a8e8e0"), cs * 0.1);
    return mix(c, FOG, 0.25 * clamp01((700 - x) / 80));
  });
  path_smooth(cr, {{640, 540}, {628, 420}, {646, 330}, {636, 240}, {652, 150}, {640, 70}, {660, -10}}, false);
  set_source(cr, RIM_SOFT);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The tunnel: an arch of darker rock round a black throat.
  path_smooth(cr, {{686, 316}, {688, 240}, {704, 182}, {736, 160}, {768, 176}, {786, 230}, {790, 316}}, true);
  fill_shader(p, [](double x, double y) {
    double d = std::hypot((x - 738) / 50, (y - 250) / 90);
    return mix(col("#020a0e"), col("#10262c"), smooth(0.45, 1.05, d));
  });
  // Lip of the arch: a rim of rock catching the light from above.
  path_smooth(cr, {{686, 316}, {688, 240}, {704, 182}, {736, 160}, {768, 176}, {786, 230}, {790, 316}}, false);
  set_source(cr, col("#7aa8a8", 0.5));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Weed hanging over the mouth, and a fan of coral on the wall.
  for (int i = 0; i < 6; i++) {
    double x = 700 + i * 15;
    sea::creeper(p, {{x, 166 + std::fabs(x - 736) * 0.5}, {x + 3, 190 + i % 3 * 8}, {x - 1, 204 + i % 2 * 12}}, 1, KELP, RIM_SOFT, 5,
                 0x5A32 + i);
  }
  sea::coral(p, 660, 140, 50, 1, CORAL_C, RIM_SOFT, 0x5A33);
}

// The reef on the left: a mass of rock with coral, sea fans and kelp.
void paint_reef(pic& p) {
  cairo_t* cr = p.cr;
  path_smooth(cr, {{-10, 540}, {-10, 130}, {40, 110}, {96, 150}, {120, 220}, {170, 270}, {190, 330}, {150, 360}, {90, 370},
                   {50, 400}, {40, 540}},
              true);
  fill_shader(p, [](double x, double y) {
    rgba c = stone_shader(40, 260, 0, 0, 0x5A40, ROCKT, TOP, 26, 0.05)(x, y);
    double cs = sea::caustic(x, y, 30, 0x5A41);
    return mix(c, col("#b0f0e8"), cs * 0.12);
  });
  sea::coral(p, 60, 128, 60, 0, CORAL_A, RIM_SOFT, 0x5A42);
  sea::coral(p, 120, 226, 60, 1, CORAL_C, RIM_SOFT, 0x5A43);
  sea::coral(p, 160, 292, 50, 2, CORAL_B, RIM_SOFT, 0x5A44);
  sea::coral(p, 26, 250, 44, 3, CORAL_A, RIM_SOFT, 0x5A45);
  for (int i = 0; i < 5; i++) sea::kelp(p, 10 + i * 26, 380 + (i % 2) * 10, 150 + (i * 37) % 80, 14, 3, KELP, RIM_SOFT, 0x5A46 + i);
}

// Rocks and coral strewn over the floor; kelp clumps.
void paint_floor_things(pic& p) {
  rock(p, 210, 360, 34, 16, 0x5A50, ROCKT, TOP, RIM_SOFT, 0.5);
  rock(p, 580, 350, 26, 12, 0x5A51, ROCKT, TOP, RIM_SOFT, 0.5);
  sea::coral(p, 214, 350, 36, 0, CORAL_B, RIM_SOFT, 0x5A52);
  sea::coral(p, 470, 356, 30, 2, CORAL_A, RIM_SOFT, 0x5A53);
  sea::coral(p, 612, 346, 28, 3, CORAL_C, RIM_SOFT, 0x5A54);
  for (int i = 0; i < 3; i++) sea::kelp(p, 540 + i * 14, 344, 110 + i * 20, 12, 2.6, KELP, RIM_SOFT, 0x5A55 + i);
  strewn s;
  s.pebbles = 12, s.shells = 8, s.weed = 6, s.sticks = 0;
  s.stone = ROCKT, s.wood = HULL, s.shell = col("#c8d8d0"), s.weedc = col("#1a3020");
  strew(p, 180, 440, 470, 500, s, TOP, RIM_SOFT, 0x5A58);
  strew(p, 360, 350, 640, 380, s, TOP, RIM_SOFT, 0x5A59);
  // Foreground rocks cut by the frame.
  rock(p, 380, 530, 110, 40, 0x5A5A, {col("#3a5054"), col("#040c10")}, TOP, RIM_SOFT, 0.2);
  rock(p, 740, 520, 80, 50, 0x5A5B, {col("#3a5054"), col("#040c10")}, TOP, RIM_SOFT, 0.2);
}

// The wreck's edge (the search spot at (560, 420)): the broken stern of a ship lying in the sand,
// planks sprung at its torn end, the stern post and rudder standing up on the right, a dark hole
// in its side with ribs across and a glint of something inside.
void paint_wreck(pic& p) {
  soft_ellipse(p, 566, 476, 130, 14, col("#02080a", 0.5));
  layer_fx fx;
  fx.lx = TOP.lx, fx.ly = TOP.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.4, fx.light = &TOP;
  fx.shadow = col("#02080a", 0.45), fx.sdx = 4, fx.sdy = 6, fx.sblur = 5;
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    // The side of the hull: from the torn end on the left up along the rail to the stern.
    std::vector<std::pair<double, double>> hull = {{462, 482}, {470, 446}, {456, 430}, {474, 414}, {464, 398}, {488, 390},
                                                  {560, 374}, {626, 362}, {664, 346}, {678, 382}, {674, 436}, {668, 482}};
    cairo_move_to(cr, hull[0].first, hull[0].second);
    for (auto& q : hull) cairo_line_to(cr, q.first, q.second);
    cairo_close_path(cr);
    fill_shader(l, [](double x, double y) {
      // Strakes follow the rail's sweep.
      double rail = 390 - (x - 488) * 0.23;
      double strake = std::fmod(y - rail + 1000, 13.0);
      rgba c = wood_shader(HULL.light, HULL.dark, 0x5A60, -12, 1)(x, y);
      c = scale(c, strake < 1.5 ? 0.45 : 0.92 - 0.2 * clamp01((y - rail) / 90));
      noise2 n{0x5A61};
      double bar = smooth(0.6, 0.72, n.fbm(x / 7, y / 7, 3));  // barnacles and growth
      return mix(c, col("#9ab0a0"), bar * 0.5);
    });
    // Sprung planks at the torn end.
    for (int i = 0; i < 5; i++) {
      double y = 404 + i * 14;
      plank(l, 476 + (i % 2) * 6, y, 446 - i * 4 - (i % 3) * 8, y + 6 + (i % 2) * 8, 6, HULL, RIM, 0x5A66 + i);
    }
    // The hole: ribs across a black gap, something gleaming inside.
    path_smooth(cr, {{522, 424}, {540, 404}, {578, 398}, {606, 410}, {604, 442}, {562, 452}, {530, 446}}, true);
    set_source(cr, col("#020608"));
    cairo_fill(cr);
    for (double x : {540.0, 562.0, 584.0}) plank(l, x, 400, x + 3, 450, 6, HULL, RIM, uint64_t(x), true);
    // The rail, the stern post and the rudder.
    plank(l, 486, 392, 664, 346, 7, HULL, RIM, 0x5A62);
    plank(l, 664, 482, 668, 336, 11, HULL, RIM, 0x5A63);
    cairo_move_to(cr, 676, 392);
    cairo_line_to(cr, 698, 400);
    cairo_line_to(cr, 694, 470);
    cairo_line_to(cr, 674, 474);
    cairo_close_path(cr);
    fill_shader(l, wood_shader(HULL.light, HULL.dark, 0x5A67, 90, 1));
    // A rope trailing from the rail.
    rope(l, {{600, 366}, {612, 388}, {604, 410}, {616, 430}}, 2.5, {col("#a89a78"), col("#3a3224")});
  }, fx);
  glow_add(p, 566, 430, 18, 12, col("#ffd080"), 0.5);
  sea::kelp(p, 470, 480, 70, 8, 2.4, KELP, RIM_SOFT, 0x5A64);
  sea::coral(p, 650, 478, 30, 0, CORAL_A, RIM_SOFT, 0x5A65);
}

// Amphorae spilled in the weed on the left (the later search spot at (86, 416)): one upright, two
// on their sides, a small chest half buried.
void amphora(pic& l, double x, double y, double h, double ang, uint64_t seed) {
  cairo_t* cr = l.cr;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, ang);
  double w = h * 0.36;
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, -w * 0.4, -h * 0.1, -w, -h * 0.35, -w * 0.9, -h * 0.6);
  cairo_curve_to(cr, -w * 0.8, -h * 0.75, -w * 0.3, -h * 0.82, -w * 0.22, -h * 0.88);
  cairo_line_to(cr, -w * 0.26, -h);
  cairo_line_to(cr, w * 0.26, -h);
  cairo_line_to(cr, w * 0.22, -h * 0.88);
  cairo_curve_to(cr, w * 0.3, -h * 0.82, w * 0.8, -h * 0.75, w * 0.9, -h * 0.6);
  cairo_curve_to(cr, w, -h * 0.35, w * 0.4, -h * 0.1, 0, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
  double ca = std::cos(ang), sa = std::sin(ang);
  fill_shader(l, [&](double px, double py) {
    double u = ((px - x) * ca + (py - y) * sa) / w;
    noise2 n{seed};
    rgba c = mix(CLAY.dark, CLAY.light, clamp01(0.55 - u * 0.45 + (n.fbm(px / 5, py / 5, 3) - 0.5) * 0.4));
    return mix(c, col("#8aa898"), smooth(0.62, 0.75, n.fbm(px / 9 + 4, py / 9, 3)) * 0.5);
  });
  // Handles.
  for (double s : {-1.0, 1.0}) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, ang);
    cairo_move_to(cr, s * w * 0.22, -h * 0.86);
    cairo_curve_to(cr, s * w * 0.7, -h * 0.9, s * w * 0.75, -h * 0.74, s * w * 0.6, -h * 0.68);
    cairo_restore(cr);
    set_source(cr, CLAY.dark);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
}

void paint_amphorae(pic& p) {
  soft_ellipse(p, 86, 462, 76, 12, col("#02080a", 0.5));
  layer_fx fx;
  fx.lx = TOP.lx, fx.ly = TOP.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.4, fx.light = &TOP;
  fx.shadow = col("#02080a", 0.45), fx.sdx = 3, fx.sdy = 5, fx.sblur = 4;
  layer(p, [&](pic& l) {
    crate(l, 52, 424, 54, 32, 18, HULL, RIM, 0x5A70);
    amphora(l, 30, 470, 70, -1.4, 0x5A71);
    amphora(l, 122, 466, 84, 0.08, 0x5A72);
    amphora(l, 96, 482, 56, 1.25, 0x5A73);
  }, fx);
  glow_add(p, 74, 430, 12, 9, col("#ffd080"), 0.45);
  for (int i = 0; i < 3; i++) sea::kelp(p, 140 + i * 10, 470, 60 + i * 16, 8, 2.2, KELP, RIM_SOFT, 0x5A74 + i);
}

// Light shafts from the surface and drifting motes.
void paint_light(pic& p) {
  sea::light_shafts(p, 80, 720, SURFACE - 4, 470, 0.12, col("#a8e8e0"), 0.12, 14, 0x5A80);
  cg_rng rng(0x5A81);
  cairo_t* cr = p.cr;
  for (int i = 0; i < 140; i++) {
    double x = rng.range(0, 800), y = rng.range(SURFACE, 500);
    cairo_arc(cr, x, y, rng.range(0.4, 1.2), 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.75, 0.95, 0.9, rng.range(0.08, 0.3));
    cairo_fill(cr);
  }
  sea::bubbles(p, 170, 300, 230, 16, 10, col("#d8fff8", 0.8), 0x5A82);
  sea::bubbles(p, 612, 340, 260, 14, 8, col("#d8fff8", 0.8), 0x5A83);
}

// The last grade: blue-green everywhere, darker at the bottom and the sides.
void light_pass(pic& p) {
  grade(p, [](double x, double y, rgba c) {
    double k = 1 - 0.35 * smooth(300, 520, y);
    double moon = std::exp(-std::pow((x - MOONX) / 300, 2)) * (1 - clamp01(y / 520));
    return rgba{c.r * k * (0.9 + 0.1 * moon), c.g * k * (1 + 0.15 * moon), c.b * k * (1 + 0.1 * moon), 1};
  });
}

// --- the objects ---

// The red algae: a rock crowned with feathery red fronds.
void paint_algae(pic& p) {
  soft_ellipse(p, 300, 458, 54, 8, col("#02080a", 0.55));
  rock(p, 300, 440, 46, 24, 0x5B01, ROCKT, TOP, RIM_SOFT, 0.4);
  for (int i = 0; i < 7; i++) {
    double x = 266 + i * 11, h = 30 + (i * 13) % 26;
    sea::kelp(p, x, 424 + std::fabs(i - 3) * 2, h, 6, 2.2, ALGAE, col("#ffb0a0", 0.6), 0x5B02 + i);
  }
  sea::coral(p, 292, 420, 34, 0, ALGAE, col("#ffb0a0", 0.6), 0x5B0A);
  sea::coral(p, 318, 424, 28, 0, ALGAE, col("#ffb0a0", 0.6), 0x5B0B);
}

// The shark hovering before the tunnel, facing the traveller's way: grey back, pale belly, cold eye.
void shark_path(cairo_t* cr, double sx, double sy, double k) {
  auto P = [&](double x, double y) { return std::pair<double, double>{sx + x * k, sy + y * k}; };
  auto mv = [&](double x, double y) { auto q = P(x, y); cairo_move_to(cr, q.first, q.second); };
  auto cv = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
    auto a = P(x1, y1), b = P(x2, y2), c = P(x3, y3);
    cairo_curve_to(cr, a.first, a.second, b.first, b.second, c.first, c.second);
  };
  auto ln = [&](double x, double y) { auto q = P(x, y); cairo_line_to(cr, q.first, q.second); };
  // Body from the snout (0, 0) back to the tail's root (130, -2).
  mv(0, 2);
  cv(6, -8, 24, -16, 50, -18);
  cv(80, -20, 110, -12, 128, -4);
  // Upper lobe of the tail.
  ln(150, -30);
  cv(152, -26, 146, -12, 140, 0);
  // Lower lobe.
  ln(152, 20);
  cv(144, 16, 134, 10, 126, 6);
  cv(104, 14, 74, 20, 44, 18);
  cv(24, 16, 8, 12, 0, 2);
  cairo_close_path(cr);
}

void paint_shark(pic& p) {
  const double sx = 614, sy = 242, k = 1.0;
  layer_fx fx;
  fx.lx = TOP.lx, fx.ly = TOP.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.3;
  fx.shadow = col("#02080a", 0.3), fx.sdx = 0, fx.sdy = 30, fx.sblur = 12;
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    // Far pectoral fin first (behind the body).
    cairo_move_to(cr, sx + 48, sy + 12);
    cairo_line_to(cr, sx + 70, sy + 30);
    cairo_line_to(cr, sx + 66, sy + 14);
    cairo_close_path(cr);
    set_source(cr, col("#2a3a44"));
    cairo_fill(cr);
    shark_path(cr, sx, sy, k);
    fill_shader(l, [&](double x, double y) {
      // Countershading: dark back, pale belly, a soft line between.
      double mid = sy + 2 + (x - sx) * 0.02;
      double t = smooth(mid - 8, mid + 8, y);
      rgba c = mix(col("#44586a"), col("#c8d4d4"), t);
      noise2 n{0x5B20};
      c = scale(c, 0.9 + 0.2 * n.fbm(x / 12, y / 6, 3));
      return c;
    });
    // Dorsal fin, near pectoral fin, small second dorsal.
    cairo_move_to(cr, sx + 56, sy - 17);
    cairo_curve_to(cr, sx + 62, sy - 30, sx + 66, sy - 42, sx + 70, sy - 50);
    cairo_curve_to(cr, sx + 76, sy - 36, sx + 82, sy - 24, sx + 90, sy - 17);
    cairo_close_path(cr);
    cairo_move_to(cr, sx + 110, sy - 10);
    cairo_line_to(cr, sx + 116, sy - 20);
    cairo_line_to(cr, sx + 120, sy - 8);
    cairo_close_path(cr);
    set_source(cr, col("#3a4c5a"));
    cairo_fill(cr);
    cairo_move_to(cr, sx + 40, sy + 14);
    cairo_curve_to(cr, sx + 50, sy + 26, sx + 60, sy + 38, sx + 74, sy + 46);
    cairo_curve_to(cr, sx + 70, sy + 32, sx + 66, sy + 22, sx + 62, sy + 14);
    cairo_close_path(cr);
    set_source(cr, col("#4a5e6c"));
    cairo_fill(cr);
    // Gill slits, the eye and the mouth's line.
    for (int i = 0; i < 4; i++) {
      cairo_move_to(cr, sx + 30 + i * 4, sy - 6);
      cairo_curve_to(cr, sx + 28 + i * 4, sy, sx + 29 + i * 4, sy + 6, sx + 31 + i * 4, sy + 10);
    }
    cairo_set_source_rgba(cr, 0.12, 0.16, 0.2, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, sx + 14, sy - 5, 2.4, 0, 2 * M_PI);
    set_source(cr, col("#05080a"));
    cairo_fill(cr);
    cairo_arc(cr, sx + 13.4, sy - 5.6, 0.8, 0, 2 * M_PI);
    set_source(cr, col("#d8f0f0"));
    cairo_fill(cr);
    cairo_move_to(cr, sx + 6, sy + 6);
    cairo_curve_to(cr, sx + 12, sy + 10, sx + 18, sy + 10, sx + 24, sy + 8);
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.12, 0.8);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // A few teeth showing.
    for (int i = 0; i < 4; i++) {
      double x = sx + 9 + i * 3.5;
      cairo_move_to(cr, x, sy + 7.5);
      cairo_line_to(cr, x + 1.2, sy + 10.5);
      cairo_line_to(cr, x + 2.4, sy + 7.8);
      cairo_close_path(cr);
    }
    set_source(cr, col("#eef4f0"));
    cairo_fill(cr);
    // Old scars on its flank.
    for (int i = 0; i < 3; i++) {
      cairo_move_to(cr, sx + 80 + i * 6, sy - 8 + i * 2);
      cairo_line_to(cr, sx + 92 + i * 6, sy - 2 + i * 2);
    }
    cairo_set_source_rgba(cr, 0.75, 0.8, 0.82, 0.4);
    cairo_stroke(cr);
  }, fx);
}

// A distant shark (lev_shark) in the blue, facing left: swims across behind the reef.
void paint_far_shark(canvas& c) {
  pic p = pic_at(c, 0, 0);
  cairo_t* cr = p.cr;
  shark_path(cr, 4, c.h / 2.0 + 4, 0.72);
  set_source(cr, mix(col("#1e4450"), FOG, 0.2));
  cairo_fill(cr);
  cairo_move_to(cr, 4 + 56 * 0.72, c.h / 2.0 + 4 - 17 * 0.72);
  cairo_line_to(cr, 4 + 70 * 0.72, c.h / 2.0 + 4 - 50 * 0.72);
  cairo_line_to(cr, 4 + 90 * 0.72, c.h / 2.0 + 4 - 17 * 0.72);
  cairo_close_path(cr);
  cairo_move_to(cr, 4 + 40 * 0.72, c.h / 2.0 + 4 + 14 * 0.72);
  cairo_line_to(cr, 4 + 74 * 0.72, c.h / 2.0 + 4 + 46 * 0.72);
  cairo_line_to(cr, 4 + 62 * 0.72, c.h / 2.0 + 4 + 14 * 0.72);
  cairo_close_path(cr);
  set_source(cr, mix(col("#1e4450"), FOG, 0.2));
  cairo_fill(cr);
  surf_blur(c.surf, 0.8);
}

// --- the whole scene ---

void paint_bg(pic& p) {
  paint_water(p);
  paint_far_reef(p);
  paint_surface(p);
  paint_floor(p);
  paint_wall(p);
  paint_reef(p);
  paint_floor_things(p);
  paint_wreck(p);
  paint_amphorae(p);
  paint_light(p);
  light_pass(p);
  finish(p, 0.5, 0.03);
}

template <class F>
void object(canvas& c, double cx, double cy, F paint) {
  pic p = pic_centred(c, cx, cy);
  paint(p);
  light_pass(p);
  finish(p, 0.5, 0.025);
}

// lev_wave (the scene's): the underside of the surface again, brighter, wobbled by the grid over
// the painted one; its top-left at (0, 0).
void amb_wave(canvas& c) {
  pic p = pic_at(c, 0, 0);
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  noise2 n{0x5A90};
  fill_shader(p, [&](double x, double y) {
    double cell = sea::caustic(x, y * 2.4, 22, 0x5A91);
    double a = cell * 0.8 * smooth(c.h, c.h * 0.4, y);
    return rgba{0.85, 1, 0.96, a};
  });
}

// lev_water: a net of caustic light for the floor, wobbled by the grid; top-left at (0, 320).
void amb_water(canvas& c) {
  pic p = pic_at(c, 0, 320);
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, 0, 320, c.w, c.h);
  fill_shader(p, [&](double x, double y) {
    double cell = sea::caustic(x + 13, y * 1.8 + 7, 30, 0x5A92);
    double fade = smooth(320, 350, y) * smooth(520, 420, y) * smooth(0, 30, x) * smooth(800, 770, x);
    // None on the rock wall and the reef.
    double rockmask = smooth(636, 622, x) * smooth(60, 120, x + (y - 400) * 0.3);
    return rgba{0.8, 1, 0.95, clamp01(cell * 0.6 * fade * rockmask)};
  });
}

// --- the hidden-object screen: the sunken wreck, inside its broken hull ---

const sun HOL = {0.2, -1, 0.8, col("#a8e8e0"), col("#1a3844")};

void ho_bg(pic& p, const std::vector<std::pair<double, double>>& spots) {
  cairo_t* cr = p.cr;
  // Blue water beyond the broken hull, light falling in from a gash in the deck above.
  cairo_rectangle(cr, -10, -10, 820, 540);
  fill_shader(p, [](double x, double y) {
    rgba c = mix(col("#2a6a74"), DEEP, clamp01(y / 520));
    double g = std::exp(-std::pow((x - 420) / 220, 2) - std::pow(y / 300, 2));
    return mix(c, col("#8ad0c8"), g * 0.5);
  });
  // The far side of the hull behind the hold, dim in the haze; a gash at the top lets the light in.
  cairo_rectangle(cr, -10, -10, 820, 540);
  path_smooth(cr, {{300, -10}, {330, 40}, {372, 70}, {410, 110}, {446, 84}, {480, 60}, {516, 30}, {540, -10}}, true);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  fill_shader(p, [](double x, double y) {
    double strake = std::fmod(y + std::pow((x - 400) / 60, 2) * 3 + 1000, 26.0);
    rgba c = wood_shader(HULL.light, HULL.dark, 0x5C03, 0, 1)(x, y);
    c = lit(HOL, scale(c, strake < 2 ? 0.4 : 0.7), 0, 0, 1);
    return mix(c, FOG, 0.55);
  });
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The hull's inside: curved planking on both sides, ribs rising like an arch.
  path_smooth(cr, {{-10, -10}, {260, -10}, {230, 60}, {140, 140}, {90, 260}, {80, 400}, {100, 540}, {-10, 540}}, true);
  fill_shader(p, [](double x, double y) {
    double strake = std::fmod(y * 0.9 + x * 0.3 + 1000, 22.0);
    rgba c = wood_shader(HULL.light, HULL.dark, 0x5C01, 70, 1)(x, y);
    return lit(HOL, scale(c, strake < 2 ? 0.45 : 0.75), 0.6, 0, 1);
  });
  path_smooth(cr, {{810, -10}, {560, -10}, {600, 60}, {680, 140}, {720, 260}, {730, 400}, {710, 540}, {810, 540}}, true);
  fill_shader(p, [](double x, double y) {
    double strake = std::fmod(y * 0.9 - x * 0.3 + 1000, 22.0);
    rgba c = wood_shader(HULL.light, HULL.dark, 0x5C02, -70, 1)(x, y);
    return lit(HOL, scale(c, strake < 2 ? 0.45 : 0.7), -0.6, 0, 1);
  });
  layer_fx fx;
  fx.lx = HOL.lx, fx.ly = HOL.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.4, fx.light = &HOL;
  fx.shadow = col("#02080a", 0.5), fx.sdx = 4, fx.sdy = 8, fx.sblur = 6;
  layer(p, [&](pic& l) {
    // Ribs.
    for (int i = 0; i < 4; i++) {
      double x0 = 30 + i * 40, x1 = 770 - i * 40;
      path_ribbon(l.cr, {{x0, 540}, {x0 + 20, 300}, {x0 + 100 + i * 20, 100}, {400, 10 + i * 16}, {x1 - 100 - i * 20, 100}, {x1 - 20, 300}, {x1, 540}},
                  14 - i * 2, 10 - i * 2);
      fill_shader(l, wood_shader(HULL.light, HULL.dark, 0x5C10 + i, 90, 1));
    }
    // Shelves of the cargo hold: two broken decks across, and a floor of sand and planks.
    for (auto [y, x0, x1] : std::initializer_list<std::tuple<double, double, double>>{{120, 40, 380}, {118, 460, 770}, {236, 20, 340}, {232, 370, 790}, {352, 60, 760}}) {
      plank(l, x0, y, x1, y + 4, 12, HULL, RIM, uint64_t(y * 3 + x0));
    }
    // Crates, barrels, a chest and the anchor chain in the hold.
    crate(l, 240, 470, 90, 40, 22, HULL, RIM, 0x5C20);
    barrel(l, 600, 500, 60, 80, HULL, RIM, 0x5C21);
    barrel(l, 700, 340, 46, 60, HULL, RIM, 0x5C22);
    crate(l, 420, 340, 60, 30, 16, HULL, RIM, 0x5C23);
    rope(l, {{340, 0}, {350, 60}, {330, 120}, {360, 180}}, 4, {col("#a89a78"), col("#3a3224")});
  }, fx);
  // Sand drifted over the floor.
  cairo_move_to(cr, -10, 540);
  for (double x = -10; x <= 810; x += 5) cairo_line_to(cr, x, 470 + std::sin(x / 60) * 12);
  cairo_line_to(cr, 810, 540);
  cairo_close_path(cr);
  fill_shader(p, [](double x, double y) {
    rgba c = ground_shader(sand_height(0x5C30, 5, 0.2), sand_shader(SANDT.light, SANDT.dark, 0x5C31, 0.6), HOL)(x, y);
    return mix(c, col("#c8f8f0"), sea::caustic(x, y * 1.8, 26, 0x5C32) * 0.3);
  });
  for (int i = 0; i < 4; i++) sea::kelp(p, 120 + i * 180, 500, 90 + (i * 31) % 40, 10, 3, KELP, RIM_SOFT, 0x5C40 + i);
  sea::coral(p, 780, 470, 60, 1, CORAL_C, RIM_SOFT, 0x5C44);
  sea::coral(p, 30, 300, 50, 0, CORAL_A, RIM_SOFT, 0x5C45);
  perch_shadows(p, spots, HOL.lx, HOL.ly, 0.4);
  sea::light_shafts(p, 260, 560, -10, 520, 0.1, col("#a8e8e0"), 0.14, 8, 0x5C46);
  grade(p, [](double x, double y, rgba c) {
    double f = clamp01(std::hypot((x - 400) / 500, (y - 200) / 500));
    return mix(c, FOG, f * 0.35);
  });
  finish(p, 0.5, 0.03);
}

// Foreground: a broken spar across the bottom left, kelp on the right, a hanging net top left.
void ho_front(canvas& c, const std::vector<std::pair<double, double>>& spots) {
  pic p = pic_at(c, 0, 0);
  layer_fx fx;
  fx.lx = HOL.lx, fx.ly = HOL.ly, fx.rim = RIM, fx.rim_width = 3, fx.shade = 0.4, fx.light = &HOL;
  fx.shadow = col("#02080a", 0.5), fx.sdx = 4, fx.sdy = 8, fx.sblur = 6;
  layer(p, [&](pic& l) {
    plank(l, -20, 470, 260, 540, 26, HULL, RIM, 0x5D01, true);
    net(l, -10, -10, 180, 110, 30, col("#b8c8b0", 0.7), 0x5D02);
    for (int i = 0; i < 4; i++) sea::kelp(l, 770 + i * 10, 540, 200 + i * 30, 16, 4, KELP, RIM_SOFT, 0x5D03 + i);
  }, fx);
  clear_perches(c, spots, 0.18);
}

// The screen's wave overlay (ho/lev_wave, 800x520 through a 40x40 grid): faint caustic light and
// a green veil that the grid sets swaying.
void ho_wave(canvas& c) {
  pic p = pic_at(c, 0, 0);
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  fill_shader(p, [](double x, double y) {
    double cell = sea::caustic(x, y * 1.4, 40, 0x5D10);
    double a = 0.05 + cell * 0.25 * (1 - clamp01(y / 600));
    return rgba{0.75, 1, 0.95, a};
  });
}

void st_underwater(canvas& c) {
  std::string part = c.r.str("part", "bg");
  if (part == "bg") {
    pic p = pic_at(c, 0, 0);
    paint_bg(p);
  } else if (part == "q_ralgae") {
    object(c, 300, 420, paint_algae);
  } else if (part == "q_shark") {
    object(c, 690, 240, paint_shark);
  } else if (part == "lev_shark") {
    paint_far_shark(c);
  } else if (part == "lev_wave") {
    amb_wave(c);
  } else if (part == "lev_water") {
    amb_water(c);
  } else if (part == "h_bg") {
    pic p = pic_at(c, 0, 0);
    ho_bg(p, perches(c));
  } else if (part == "h_front") {
    ho_front(c, perches(c));
  } else if (part == "ho_wave") {
    ho_wave(c);
  } else {
    fprintf(stderr, "%s:%d: [%s] unknown part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"underwater", st_underwater}};
style_registration reg(table);

}  // namespace
