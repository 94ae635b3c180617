// The jungle shrine: a four-faced stone idol on its disc in a clearing under the canopy, braziers
// either side, the path back to the camp below. Style "jungle", key part = bg | q_statue | q_salt |
// z_q_salt | lev_light. The light: green shade, gold shafts through the canopy from the upper left,
// the braziers' flicker.
#include <cmath>

#include "cg_common.h"
#include "kit_island.h"

namespace {
using namespace isle;

const sun SHADE = {-0.45, -1, 0.6, col("#e0f0a8"), col("#2e4a4a")};
const rgba RIM = col("#f0f0a0"), RIM_SOFT = col("#e8f0a0", 0.45), FIRE = col("#ffb050");
const tone LEAF = {col("#6e9a48"), col("#0a1a14")};
const tone FAR_LEAF = {col("#4a6e5a"), col("#142a2a")};
const tone BARK = {col("#7a6a52"), col("#1e1a16")};
const tone STONE = {col("#a8a890"), col("#3a3e3a")};
const tone MOSS = {col("#8aa850"), col("#24361e")};
const tone FERN = {col("#7aa04a"), col("#14261a")};

// The braziers' fire bowls.
const double B1X = 286, B1Y = 318, B2X = 560, B2Y = 318;

// --- the scene ---

void paint_depth(pic& p) {
  // Far jungle in green mist, a little dusk sky through the canopy's holes.
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, 0, 0, 800, 520);
  fill_shader(p, [](double x, double y) {
    noise2 n{0xD001};
    rgba c = mix(col("#6a8a7a"), col("#1e3432"), clamp01(y / 420));
    return scale(c, 0.85 + 0.3 * n.fbm(x / 120, y / 80, 3));
  });
  for (auto [x, y, r] : std::initializer_list<std::tuple<double, double, double>>{{250, 30, 40}, {470, 16, 30}}) {
    path_blob(cr, x, y, r, r * 0.6, 0.3, uint64_t(x));
    fill_shader(p, [](double, double y) { return mix(col("#d8a8a0"), col("#8a7aa0"), clamp01(y / 90)); });
  }
  // Far trunks, pale with distance.
  cg_rng rng(0xD002);
  for (int i = 0; i < 9; i++) {
    double x = rng.range(120, 700), w = rng.range(8, 20);
    plank(p, x, 0, x + rng.range(-10, 10), 300, w, {col("#6a7a6a"), col("#3a4a44")}, col("#c8d8a0", 0.2), 0xD010 + i, true);
  }
  // Mid canopy and far undergrowth.
  path_smooth(cr, {{-10, -10}, {810, -10}, {810, 60}, {700, 90}, {600, 70}, {500, 100}, {420, 60}, {330, 96}, {240, 70},
                   {140, 110}, {-10, 90}},
              true);
  leaf_mass(p, FAR_LEAF, RIM_SOFT, 12, 0xD003, -0.4, -1);
  path_smooth(cr, {{-10, 300}, {80, 250}, {180, 240}, {300, 260}, {420, 236}, {540, 256}, {660, 236}, {810, 250}, {810, 340},
                   {-10, 340}},
              true);
  leaf_mass(p, {col("#4e7250"), col("#12241e")}, RIM_SOFT, 11, 0xD004, -0.4, -1);
}

rgba forest_floor(double x, double y) {
  static const shader earth = sand_shader(col("#6a5a40"), col("#241e16"), 0xD020, 0.1);
  static const shader moss = sand_shader(MOSS.light, MOSS.dark, 0xD021, 0.1);
  static const shader g = ground_shader(sand_height(0xD022, 10, 0.02), [](double x, double y) {
    noise2 n{0xD023};
    return mix(earth(x, y), moss(x, y), smooth(0.4, 0.7, n.fbm(x / 70, y / 40, 4)));
  }, SHADE);
  return g(x, y);
}

void paint_floor(pic& p) {
  cairo_t* cr = p.cr;
  path_smooth(cr, {{-10, 320}, {120, 306}, {260, 314}, {420, 300}, {580, 312}, {700, 304}, {810, 318}, {810, 530}, {-10, 530}}, true);
  fill_shader(p, forest_floor);
  // The old stone pavement round the shrine, and steps down to the path at the bottom.
  cairo_save(cr);
  cairo_translate(cr, 420, 366);
  cairo_scale(cr, 200, 52);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fill_shader(p, [](double x, double y) {
    rgba st = stone_shader(0, 0, 0, 0, 0xD030, STONE, SHADE, 22, 0.05)(x, y * 1.8);
    noise2 n{0xD031};
    return mix(st, forest_floor(x, y), smooth(0.55, 0.75, n.fbm(x / 50, y / 30, 3)));
  });
  for (int i = 0; i < 3; i++) {
    double y = 420 + i * 28, w = 120 + i * 24;
    // Tread (lit) and riser (in shade), worn and mossy.
    cairo_move_to(cr, 420 - w, y);
    cairo_line_to(cr, 420 + w, y);
    cairo_line_to(cr, 420 + w + 6, y + 12);
    cairo_line_to(cr, 420 - w - 6, y + 12);
    cairo_close_path(cr);
    fill_shader(p, dressed_stone(0xD040 + i, STONE, SHADE, 18, 0, -0.8));
    cairo_rectangle(cr, 420 - w - 6, y + 12, 2 * w + 12, 14);
    fill_shader(p, [i](double x, double y) { return scale(dressed_stone(0xD044 + i, STONE, SHADE, 18, 0, 0.2)(x, y), 0.6); });
  }
  // Roots snaking over the ground from the big trees.
  tone root = {col("#5a4a38"), col("#1a1410")};
  for (auto pts : std::initializer_list<std::vector<std::pair<double, double>>>{
           {{90, 360}, {160, 380}, {210, 372}, {260, 392}},
           {{60, 420}, {120, 450}, {160, 500}},
           {{720, 370}, {660, 396}, {610, 390}},
           {{740, 430}, {690, 470}, {660, 510}}}) {
    path_ribbon(cr, pts, 12, 4);
    fill_shader(p, wood_shader(root.light, root.dark, uint64_t(pts[0].first), 10, 0.6));
  }
}

// The two giant trees framing the clearing, lianas hanging from the canopy.
void paint_trees(pic& p) {
  cairo_t* cr = p.cr;
  layer_fx fx;
  fx.lx = SHADE.lx, fx.ly = SHADE.ly, fx.rim = RIM, fx.rim_width = 4, fx.shade = 0.4, fx.light = &SHADE;
  layer(p, [&](pic& l) {
    // Left: a buttressed trunk.
    path_smooth(l.cr, {{-10, -10}, {90, -10}, {100, 120}, {110, 260}, {150, 350}, {190, 380}, {120, 384}, {90, 360},
                       {60, 400}, {-10, 420}},
                true);
    fill_shader(l, [](double x, double y) {
      rgba c = wood_shader(BARK.light, BARK.dark, 0xD051, 88, 0.8)(x, y);
      noise2 n{0xD052};
      return mix(c, MOSS.dark, 0.4 * smooth(0.5, 0.8, n.fbm(x / 30, y / 30, 3)));
    });
    // Right: a strangler fig, its trunk a braid of roots.
    for (int i = 0; i < 5; i++) {
      double x = 700 + i * 22;
      path_ribbon(l.cr, {{x + 10.0, -10.0}, {x + 4.0 - i * 3, 150.0}, {x - 8.0, 300.0}, {x - 30.0 + i * 8, 400.0}}, 26, 18);
      fill_shader(l, wood_shader(scale(BARK.light, 0.9 + i * 0.04), BARK.dark, 0xD053 + i, 86, 0.8));
    }
  }, fx);
  // Lianas.
  for (auto [x, len, sway] : std::initializer_list<std::tuple<double, double, double>>{
           {150, 260, 20}, {230, 180, -10}, {620, 220, 16}, {676, 300, -14}, {300, 120, 8}}) {
    path_smooth(cr, {{x, -10}, {x + sway, len * 0.4}, {x - sway * 0.5, len * 0.75}, {x + sway * 0.3, len}}, false);
    set_source(cr, col("#2a3a22"));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int k = 1; k < 6; k++) {
      double y = len * k / 6;
      broad_leaf(p, x + sway * std::sin(k), y, k % 2 ? 20 : 160, 14, 6, LEAF, RIM_SOFT, uint64_t(x + k));
    }
  }
  // Ferns and broad leaves at the clearing's edges and the near corners.
  for (auto [x, y, s] : std::initializer_list<std::tuple<double, double, double>>{
           {40, 470, 90}, {150, 330, 50}, {690, 330, 56}, {780, 480, 100}, {250, 500, 50}, {600, 510, 60}}) {
    banana(p, x, y, s, uint64_t(x * 3 + y), LEAF, RIM_SOFT, x < 400 ? 20 : -20);
  }
  for (auto [x, y, h] : std::initializer_list<std::tuple<double, double, double>>{
           {200, 330, 30}, {640, 330, 34}, {100, 430, 40}, {700, 420, 44}, {330, 470, 26}, {520, 470, 26}}) {
    tuft(p, x, y, h, 16, FERN, uint64_t(x * y), 1.6);
  }
}

// A brazier: a stone bowl on a short carved pillar; its fire is lit after the light pass.
void paint_brazier(pic& p, double x, double y) {
  soft_ellipse(p, x, y + 58, 34, 8, col("#020604", 0.55));
  layer_fx fx;
  fx.lx = SHADE.lx, fx.ly = SHADE.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.35;
  layer(p, [&](pic& l) {
    cairo_rectangle(l.cr, x - 9, y + 6, 18, 52);
    fill_shader(l, stone_shader(x, y + 30, 0, 0, uint64_t(x), STONE, SHADE, 8, 0.05));
    cairo_move_to(l.cr, x - 24, y - 4);
    cairo_line_to(l.cr, x + 24, y - 4);
    cairo_curve_to(l.cr, x + 22, y + 8, x + 12, y + 12, x, y + 12);
    cairo_curve_to(l.cr, x - 12, y + 12, x - 22, y + 8, x - 24, y - 4);
    cairo_close_path(l.cr);
    fill_shader(l, stone_shader(x, y, 26, 14, uint64_t(x) + 1, STONE, SHADE, 8, 0.04));
  }, fx);
}

void paint_fire(pic& p, double x, double y) {
  glow_add(p, x, y, 150, 120, FIRE, 0.32);
  glow_add(p, x, y - 6, 30, 30, col("#ffe0a0"), 0.6);
  cairo_t* cr = p.cr;
  for (int i = 0; i < 3; i++) {
    double s = 1 - i * 0.28;
    cairo_move_to(cr, x - 14 * s, y - 2);
    cairo_curve_to(cr, x - 14 * s, y - 16 * s, x - 4 * s, y - 22 * s, x + (i - 1) * 2, y - 34 * s);
    cairo_curve_to(cr, x + 6 * s, y - 20 * s, x + 14 * s, y - 14 * s, x + 14 * s, y - 2);
    cairo_close_path(cr);
    rgba c = i == 0 ? col("#ff7a20", 0.85) : i == 1 ? col("#ffb840", 0.9) : col("#fff4c0", 0.95);
    set_source(cr, c);
    cairo_fill(cr);
  }
}

// Shafts of gold light falling through the canopy from the upper left.
void light_shafts(pic& p) {
  cairo_t* cr = p.cr;
  for (auto [x, w, a] : std::initializer_list<std::tuple<double, double, double>>{{260, 40, 0.16}, {340, 70, 0.2}, {460, 30, 0.12}}) {
    cairo_move_to(cr, x, -10);
    cairo_line_to(cr, x + w, -10);
    cairo_line_to(cr, x + w + 170, 420);
    cairo_line_to(cr, x + 130, 420);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 420);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.96, 0.7, a);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.96, 0.7, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

void light_pass(pic& p) {
  grade(p, [](double x, double y, rgba c) {
    double fire = std::max(clamp01(1 - std::hypot((x - B1X) / 220, (y - B1Y) / 180)), clamp01(1 - std::hypot((x - B2X) / 220, (y - B2Y) / 180)));
    double dark = smooth(200, 520, std::fabs(x - 420) + (520 - y) * 0.2);  // the edges sink into shade
    rgba o = scale(c, 1 - 0.35 * dark);
    return mix(o, rgba{o.r * 1.35, o.g * 1.1, o.b * 0.8, 1}, fire * fire * 0.8);
  });
}

// --- the objects ---

// A carved face: heavy brows, eye sockets (empty, waiting for their stones), a broad nose, a wide
// mouth; squash narrows it for a face turned away.
void carved_face(pic& p, double x, double y, double s, double squash, double shade) {
  cairo_t* cr = p.cr;
  auto groove = [&](double w, double a) {
    cairo_set_source_rgba(cr, 0.03, 0.05, 0.04, a * shade);
    cairo_set_line_width(cr, w);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 0.9, 0.95, 0.75, 0.25 * shade);
    cairo_set_line_width(cr, w * 0.4);
    cairo_save(cr);
    cairo_translate(cr, -0.8, -1);
    cairo_stroke(cr);
    cairo_restore(cr);
  };
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s * squash, s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Brows.
  cairo_move_to(cr, -20, -14), cairo_curve_to(cr, -14, -20, -6, -20, -2, -14);
  cairo_move_to(cr, 20, -14), cairo_curve_to(cr, 14, -20, 6, -20, 2, -14);
  cairo_restore(cr);
  groove(3, 0.8);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s * squash, s);
  cairo_move_to(cr, -2, -12), cairo_line_to(cr, -6, 6), cairo_curve_to(cr, -2, 9, 2, 9, 6, 6), cairo_line_to(cr, 2, -12);
  cairo_restore(cr);
  groove(2, 0.6);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s * squash, s);
  cairo_move_to(cr, -14, 18), cairo_curve_to(cr, -6, 15, 6, 15, 14, 18);
  cairo_move_to(cr, -12, 22), cairo_curve_to(cr, -4, 24, 4, 24, 12, 22);
  cairo_restore(cr);
  groove(2.4, 0.8);
  for (double ex : {-11.0, 11.0}) {
    cairo_save(cr);
    cairo_translate(cr, x + ex * s * squash, y - 5 * s);
    cairo_scale(cr, 6.5 * s * squash, 4.2 * s);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.01, 0.02, 0.015, 0.92);
    cairo_fill(cr);
  }
}

// The idol: a tapering stone pillar with a face on each side (two show, turned at an angle), a
// flaring headdress, a heart-shaped hollow in its chest, standing on a round stone disc.
void paint_statue(pic& p) {
  soft_ellipse(p, 424, 376, 96, 12, col("#020604", 0.6));
  layer_fx fx;
  fx.lx = SHADE.lx, fx.ly = SHADE.ly, fx.rim = RIM, fx.rim_width = 3, fx.shade = 0.4;
  shader lit_face = dressed_stone(0xD103, STONE, SHADE, 28, -0.35, 0);
  shader dark_face = dressed_stone(0xD104, STONE, SHADE, 28, 0.75, 0);
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    // The disc: a thick stone wheel with carved signs on its rim.
    cairo_save(c2);
    cairo_translate(c2, 420, 354);
    cairo_scale(c2, 92, 20);
    cairo_arc(c2, 0, 0, 1, 0, M_PI);
    cairo_restore(c2);
    cairo_line_to(c2, 328, 340);
    cairo_save(c2);
    cairo_translate(c2, 420, 340);
    cairo_scale(c2, 92, 20);
    cairo_arc(c2, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(c2);
    cairo_close_path(c2);
    fill_shader(l, [&](double x, double y) { return scale(dressed_stone(0xD101, STONE, SHADE, 20, (x - 420) / 110, 0.3)(x, y), 0.9); });
    cairo_save(c2);
    cairo_translate(c2, 420, 340);
    cairo_scale(c2, 92, 20);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    fill_shader(l, dressed_stone(0xD102, STONE, SHADE, 20, 0, -0.6));
    // The pillar: two faces seen at an angle (left face lit, right face in shade), tapering upwards.
    cairo_move_to(c2, 364, 342);
    cairo_line_to(c2, 374, 176);
    cairo_line_to(c2, 420, 168);
    cairo_line_to(c2, 422, 346);
    cairo_close_path(c2);
    fill_shader(l, lit_face);
    cairo_move_to(c2, 422, 346);
    cairo_line_to(c2, 420, 168);
    cairo_line_to(c2, 468, 176);
    cairo_line_to(c2, 478, 342);
    cairo_close_path(c2);
    fill_shader(l, dark_face);
    // The headdress: a flaring crescent of carved rays over both faces.
    cairo_move_to(c2, 362, 186);
    for (int i = 0; i <= 8; i++) {
      double a = M_PI * (1.08 + 0.84 * i / 8.0), r = 74;
      double bx = 420 + std::cos(a) * r, by = 196 + std::sin(a) * r * 0.8;
      double ia = M_PI * (1.08 + 0.84 * (i + 0.5) / 8.0);
      cairo_line_to(c2, bx, by);
      if (i < 8) cairo_line_to(c2, 420 + std::cos(ia) * r * 0.78, 196 + std::sin(ia) * r * 0.62);
    }
    cairo_line_to(c2, 478, 186);
    cairo_line_to(c2, 420, 176);
    cairo_close_path(c2);
    fill_shader(l, [&](double x, double y) {
      double ray = 0.5 + 0.5 * std::cos(std::atan2(y - 200, x - 420) * 22);
      rgba c = x < 420 ? lit_face(x, y) : dark_face(x, y);
      return scale(c, 0.8 + 0.3 * ray);
    });
    // Ear plugs either side.
    for (double ex : {366.0, 476.0}) {
      cairo_arc(c2, ex, 222, 7, 0, 2 * M_PI);
      fill_shader(l, ex < 420 ? lit_face : dark_face);
    }
    // Moss creeping up from the disc.
    path_smooth(c2, {{364, 342}, {370, 322}, {386, 330}, {402, 316}, {422, 326}, {440, 318}, {460, 328}, {478, 322},
                     {478, 344}, {364, 344}},
                true);
    fill_shader(l, [](double x, double y) {
      noise2 n{0xD105};
      return lit(SHADE, mix(MOSS.dark, MOSS.light, clamp01(n.fbm(x / 5, y / 5, 3) * 1.3 - 0.1)), 0, -0.5, 1);
    });
  }, fx);
  carved_face(p, 397, 226, 1.3, 0.85, 1);
  carved_face(p, 447, 228, 1.25, 0.5, 0.6);
  cairo_t* cr = p.cr;
  // The heart-shaped hollow in the chest.
  cairo_move_to(cr, 397, 290);
  cairo_curve_to(cr, 385, 279, 383, 266, 391, 263);
  cairo_curve_to(cr, 395, 261, 397, 266, 397, 269);
  cairo_curve_to(cr, 397, 266, 399, 261, 403, 263);
  cairo_curve_to(cr, 411, 266, 409, 279, 397, 290);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.01, 0.02, 0.015, 0.9);
  cairo_fill(cr);
  // Carved bands down the pillar.
  for (double y : {302.0, 314.0}) {
    cairo_move_to(cr, 367, y);
    cairo_line_to(cr, 421, y - 4);
    cairo_line_to(cr, 477, y);
  }
  cairo_set_source_rgba(cr, 0.03, 0.05, 0.04, 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// The clay offering pot at the idol's foot, tipped on its side, its salt spilled in a heap.
void paint_salt_pot(pic& p) {
  soft_ellipse(p, 212, 448, 38, 7, col("#020604", 0.6));
  layer_fx fx;
  fx.lx = SHADE.lx, fx.ly = SHADE.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.35, fx.light = &SHADE;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    cairo_save(c2);
    cairo_translate(c2, 196, 424);
    cairo_rotate(c2, 0.5);
    cairo_scale(c2, 22, 17);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    auto clay = [](double x, double y) {
      double u = (x - 196) / 22, v = (y - 424) / 17;
      rgba c = mix(col("#dc9660"), col("#4a2414"), clamp01(0.3 + 0.35 * u + 0.45 * v + 0.15 * (u * u + v * v)));
      return (int(std::floor((x - y * 0.55) / 5 + 100)) % 4 == 0) ? scale(c, 0.8) : c;
    };
    fill_shader(l, clay);
    cairo_save(c2);
    cairo_translate(c2, 214, 438);
    cairo_rotate(c2, 0.93);
    cairo_scale(c2, 10, 4);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    set_source(c2, col("#5a2812"));
    cairo_fill_preserve(c2);
    set_source(c2, col("#e8a878"));
    cairo_set_line_width(c2, 1.5);
    cairo_stroke(c2);
    path_smooth(c2, {{210, 446}, {216, 434}, {226, 428}, {236, 434}, {244, 444}, {240, 452}, {220, 453}}, true);
    fill_shader(l, [](double x, double y) {
      double g = hash01(int(x * 2), int(y * 2), 0xD208);
      return mix(col("#9aa2ae"), col("#fafaff"), clamp01(0.5 - (x - 226) / 30 + (440 - y) / 20 + (g - 0.5) * 0.7));
    });
  }, fx);
}

// --- close-up: the offering pot tipped on its side at the idol's foot, its salt spilled in a
// heap: the hotspot (128, 187, 80 x 70) ---
void z_salt(pic& p) {
  cairo_t* cr = p.cr;
  const sun Z = {-0.5, -1, 0.7, col("#f0f0b8"), col("#3a5450")};
  // The idol's foot behind, carved with feathers; the pavement below.
  cairo_rectangle(cr, 0, 0, 240, 300);
  fill_shader(p, dressed_stone(0xD201, STONE, Z, 30, 0, 0));
  for (int i = 0; i < 5; i++) {
    cairo_move_to(cr, 10 + i * 50, -5);
    cairo_curve_to(cr, 0 + i * 50, 50, 24 + i * 50, 80, 30 + i * 50, 120);
  }
  cairo_set_source_rgba(cr, 0.04, 0.07, 0.05, 0.55);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_move_to(cr, -10, 132);
  cairo_curve_to(cr, 60, 124, 160, 134, 250, 128);
  cairo_line_to(cr, 250, 310);
  cairo_line_to(cr, -10, 310);
  cairo_close_path(cr);
  fill_shader(p, [&](double x, double y) {
    rgba st = dressed_stone(0xD202, STONE, Z, 22, 0, -0.5)(x, y);
    double joint = std::min(std::fabs(std::fmod(y - 132 + 1000, 56.0) - 28), std::fabs(std::fmod(x + (int((y - 132) / 56) % 2) * 40 + 1000, 80.0) - 40));
    return scale(st, joint < 1.5 ? 0.5 : 0.8);
  });
  tuft(p, 24, 150, 44, 16, FERN, 0xD203, 1.5);
  tuft(p, 224, 300, 40, 14, FERN, 0xD205, 1.5);
  layer_fx fx;
  fx.lx = Z.lx, fx.ly = Z.ly, fx.rim = RIM, fx.rim_width = 3, fx.shade = 0.35, fx.light = &Z;
  fx.shadow = col("#020604", 0.55), fx.sdx = -6, fx.sdy = 10, fx.sblur = 6;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    // The pot on its side: round body, a short neck, its mouth turned to the lower right.
    cairo_save(c2);
    cairo_translate(c2, 78, 180);
    cairo_rotate(c2, 0.5);
    cairo_scale(c2, 58, 46);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    auto clay = [](double x, double y) {
      double u = (x - 78) / 58, v = (y - 180) / 46;
      rgba c = mix(col("#dc9660"), col("#4a2414"), clamp01(0.3 + 0.35 * u + 0.45 * v + 0.15 * (u * u + v * v)));
      return (int(std::floor((x - y * 0.55) / 12 + 100)) % 4 == 0) ? scale(c, 0.8) : c;  // painted bands
    };
    fill_shader(l, clay);
    cairo_move_to(c2, 104, 236);
    cairo_line_to(c2, 134, 196);
    cairo_line_to(c2, 152, 210);
    cairo_line_to(c2, 124, 250);
    cairo_close_path(c2);
    fill_shader(l, clay);
    cairo_save(c2);
    cairo_translate(c2, 140, 230);
    cairo_rotate(c2, 0.93);
    cairo_scale(c2, 26, 10);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    set_source(c2, col("#5a2812"));
    cairo_fill_preserve(c2);
    set_source(c2, col("#e8a878"));
    cairo_set_line_width(c2, 3);
    cairo_stroke(c2);
    // The salt spilled from the mouth in a granular heap, a smaller heap beside it.
    path_smooth(c2, {{132, 236}, {138, 218}, {150, 204}, {160, 194}, {170, 190}, {178, 196}, {186, 206}, {196, 214},
                     {204, 230}, {208, 246}, {200, 255}, {176, 257}, {150, 256}, {136, 250}},
                true);
    fill_shader(l, [](double x, double y) {
      double g = hash01(int(x * 1.4), int(y * 1.4), 0xD206);
      double side = (x - 170) / 40;
      return mix(col("#8a92a0"), col("#fafaff"), clamp01(0.55 - 0.35 * side + (226 - y) / 70 + (g - 0.5) * 0.8));
    });
    path_smooth(c2, {{186, 256}, {192, 244}, {202, 238}, {212, 246}, {214, 258}}, true);
    fill_shader(l, [](double x, double y) {
      double g = hash01(int(x * 1.4), int(y * 1.4), 0xD207);
      return mix(col("#9aa2ae"), col("#f4f4fa"), clamp01(0.5 + (248 - y) / 30 + (g - 0.5) * 0.8));
    });
  }, fx);
  // Loose grains at the heap's foot and glints on the crystals.
  cg_rng rng(0xD204);
  for (int i = 0; i < 60; i++) {
    double x = rng.range(126, 214), y = rng.range(246, 266);
    cairo_arc(cr, x, y, rng.range(0.6, 1.6), 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.95, 0.96, 1, 0.85);
    cairo_fill(cr);
  }
  for (int i = 0; i < 14; i++) {
    double x = rng.range(140, 200), y = rng.range(198, 248);
    path_star(cr, x, y, 2.6, 0.6, 4, 0);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
  }
  finish(p, 0.0, 0.03);
}

// The braziers' flicker (drawn additively, tinted yellow): two soft glows, the fires at (46, 98)
// and (320, 98) of the picture.
void amb_light(canvas& c) {
  // The canvas lies at (left, top) in the scene; each glow fades out inside it.
  const double left = c.r.num("left", 240), top = c.r.num("top", 220);
  int stride;
  uint32_t* px = surf_px(c.surf, stride);
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++) {
      double a = 0;
      for (double fx : {B1X - left, B2X - left}) {
        double d = std::hypot((x - fx) / 110.0, (y - (B1Y - top)) / 90.0);
        a = std::max(a, d < 1 ? std::pow(1 - d * d, 2) : 0);
      }
      uint32_t A = uint32_t(std::lround(a * 0.8 * 255));
      px[y * stride + x] = (A << 24) | (A << 16) | (A << 8) | A;
    }
  surf_dirty(c.surf);
}

void paint_bg(pic& p) {
  paint_depth(p);
  paint_floor(p);
  paint_trees(p);
  paint_brazier(p, B1X, B1Y);
  paint_brazier(p, B2X, B2Y);
  light_shafts(p);
  light_pass(p);
  paint_fire(p, B1X, B1Y);
  paint_fire(p, B2X, B2Y);
  finish(p, 0.55, 0.03);
}

template <class F>
void object(canvas& c, double cx, double cy, F paint) {
  pic p = pic_centred(c, cx, cy);
  paint(p);
  light_pass(p);
  finish(p, 0.55, 0.025);
}

void st_jungle(canvas& c) {
  std::string part = c.r.str("part", "bg");
  if (part == "bg") {
    pic p = pic_at(c, 0, 0);
    paint_bg(p);
  } else if (part == "q_statue") {
    object(c, 420, 250, paint_statue);
  } else if (part == "q_salt") {
    object(c, 210, 420, paint_salt_pot);
  } else if (part == "z_q_salt") {
    pic p = pic_at(c, 0, 0);
    z_salt(p);
  } else if (part == "lev_light") {
    amb_light(c);
  } else {
    fprintf(stderr, "%s:%d: [%s] unknown part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"jungle", st_jungle}};
style_registration reg(table);

}  // namespace
