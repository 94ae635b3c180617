// Location art: the secret room behind the cellar wall. Victor's hidden workroom: a small stone
// chamber under a low vault, a glass-domed clock on a pedestal, an eye-shaped grate set in the
// back wall, a high window where the moon falls in, his drawings of a balloon pinned to the wall,
// a workbench. We stand in the hole broken through the wall: rubble lies along the bottom.
// Light: cold moonlight from the window (upper right), the cellar lantern's warm glow through the
// hole behind us (bottom).
// One style "sroom" paints every picture from its "part" key, all in room coordinates.
#include <cmath>

#include "cg_common.h"
#include "kit_manor2.h"

namespace {
using namespace m2;

const double VX = 400, VY = 230, FL = 380;
const double BACK_L = 130, BACK_R = 670, SPRING = 120;  // back wall corners, vault springing height
double px_(double X, double D) { return VX + (X - VX) * D; }
double py_(double h, double D) { return VY + (FL - h - VY) * D; }

const rgba stone_l{0.56, 0.55, 0.58, 1}, stone_d{0.22, 0.22, 0.26, 1}, mortar{0.12, 0.12, 0.14, 1};
const rgba oak_dark{0.11, 0.07, 0.05, 1}, oak_light{0.40, 0.27, 0.17, 1};
const rgba gilt_dark{0.35, 0.22, 0.07, 1}, gilt_light{0.95, 0.80, 0.45, 1};

lightmap room_light() {
  lightmap L;
  L.ambient = {0.18, 0.19, 0.30, 1};
  L.lamps = {
      {660, 140, 230, {0.55, 0.65, 1.0, 1}},   // moonlight at the window
      {420, 420, 200, {0.40, 0.48, 0.75, 1}},  // the moon's patch on the floor
      {400, 580, 330, {1.0, 0.66, 0.32, 1}},   // lantern light through the hole behind us
      {110, 330, 140, {0.25, 0.22, 0.2, 1}},   // a little of it on the dome
  };
  L.vignette = 0.5;
  L.seed = 0x5200;
  return L;
}

void rect(cairo_t* cr, double x, double y, double w, double h) { cairo_rectangle(cr, x, y, w, h); }
void fillc(cairo_t* cr, rgba c) {
  set_source(cr, c);
  cairo_fill(cr);
}

// The end arch scaled about the vanishing point (D = 1: the back wall).
void arch_path(cairo_t* cr, double D, bool close_down) {
  double x0 = px_(BACK_L, D), x1 = px_(BACK_R, D), ys = py_(FL - SPRING, D);
  double cx = (x0 + x1) / 2, rx = (x1 - x0) / 2, ry = ys - py_(FL - 8, D);
  if (close_down) cairo_move_to(cr, x0, py_(0, D));
  cairo_line_to(cr, x0, ys);
  for (int i = 0; i <= 40; i++) {
    double a = M_PI + M_PI * i / 40;
    cairo_line_to(cr, cx + rx * std::cos(a), ys + ry * std::sin(a));
  }
  cairo_line_to(cr, x1, ys);
  if (close_down) {
    cairo_line_to(cr, x1, py_(0, D));
    cairo_close_path(cr);
  }
}

// ---------------------------------------------------------------- background

void vault_and_walls(cairo_t* cr, uint64_t seed) {
  rect(cr, 0, 0, 800, 520);
  cairo_surface_t* st = tex_stone(800, 520, seed, mix(stone_l, stone_d, 0.35), stone_d, mortar, 46, 24);
  fill_tex(cr, st, 0, 0);
  cairo_new_path(cr);
  cairo_surface_destroy(st);
  for (double D = 1.07; D < 3; D *= 1.1) {
    arch_path(cr, D, false);
    cairo_set_source_rgba(cr, 0.04, 0.04, 0.05, 0.65);
    cairo_set_line_width(cr, 1.5 * D);
    cairo_stroke(cr);
  }
  // Stars painted on the vault long ago: faded gold points and a few lines between them.
  cg_rng rng(seed ^ 3);
  std::vector<std::pair<double, double>> pts;
  for (int i = 0; i < 40; i++) {
    double x = rng.range(60, 740), y = rng.range(4, 120);
    double ys = py_(FL - SPRING, 1);
    if (y > ys - 10) continue;
    pts.push_back({x, y});
    path_star(cr, x, y, rng.range(2, 4.5), 1, 5);
    cairo_set_source_rgba(cr, 0.9, 0.75, 0.4, rng.range(0.35, 0.7));
    cairo_fill(cr);
  }
  for (size_t i = 0; i + 1 < pts.size() && i < 12; i += 2) {
    cairo_move_to(cr, pts[i].first, pts[i].second), cairo_line_to(cr, pts[i + 1].first, pts[i + 1].second);
  }
  cairo_set_source_rgba(cr, 0.9, 0.75, 0.4, 0.15);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  rect(cr, 0, 0, 800, 200);
  lin(cr, 0, 0, 0, 200, rgba{0, 0, 0, 0.45}, rgba{0, 0, 0, 0});
  cairo_fill(cr);
}

void back_wall(cairo_t* cr, uint64_t seed) {
  arch_path(cr, 1, true);
  cairo_surface_t* st = tex_stone(600, 400, seed ^ 1, stone_l, stone_d, mortar, 40, 22, 100, 0);
  fill_tex(cr, st, 100, 0);
  cairo_surface_destroy(st);
  lin(cr, 0, 100, 0, FL, rgba{0, 0, 0, 0.3}, rgba{0, 0, 0, 0.05});
  cairo_fill(cr);
  arch_path(cr, 1, false);
  cairo_set_source_rgba(cr, 0.7, 0.7, 0.78, 0.3);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  rect(cr, BACK_L, FL - 4, BACK_R - BACK_L, 4);
  fillc(cr, rgba{0.03, 0.03, 0.04, 0.8});
  // The eye-shaped niche where the grate sits: an almond hollow; the stone eye lies in it.
  auto almond = [](cairo_t* l, double cx, double cy, double w, double h) {
    cairo_move_to(l, cx - w / 2, cy);
    cairo_curve_to(l, cx - w / 4, cy - h, cx + w / 4, cy - h, cx + w / 2, cy);
    cairo_curve_to(l, cx + w / 4, cy + h, cx - w / 4, cy + h, cx - w / 2, cy);
    cairo_close_path(l);
  };
  almond(cr, 420, 200, 80, 34);
  lin(cr, 0, 180, 0, 220, rgba{0.02, 0.02, 0.03, 1}, rgba{0.1, 0.09, 0.1, 1});
  cairo_fill(cr);
  almond(cr, 420, 200, 86, 38);
  cairo_set_source_rgba(cr, 0.65, 0.62, 0.6, 0.6);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Four screw holes around it.
  for (double sx : {-34.0, 34.0})
    for (double sy : {-22.0, 22.0}) {
      cairo_arc(cr, 420 + sx, 200 + sy, 2, 0, 2 * M_PI);
      fillc(cr, rgba{0.03, 0.03, 0.03, 1});
    }
}

void floor(cairo_t* cr, uint64_t seed) {
  double yl = py_(0, (0 - VX) / (BACK_L - VX)), yr = py_(0, (800 - VX) / (BACK_R - VX));
  poly(cr, {0, yl, BACK_L, FL, BACK_R, FL, 800, yr, 800, 520, 0, 520});
  floor_slabs(cr, seed, VX, VY, 520, 80, rgba{0.16, 0.16, 0.18, 1}, rgba{0.46, 0.45, 0.48, 1}, rgba{0.04, 0.04, 0.05, 1});
  blot(cr, 420, 440, 200, 40, rgba{0.7, 0.7, 0.7, 0.08});
}

// The side walls in perspective (stone), with the pier edges.
void side_walls(cairo_t* cr, uint64_t seed) {
  for (int s = 0; s < 2; s++) {
    double X = s ? BACK_R : BACK_L;
    double D1 = s ? (800 - VX) / (BACK_R - VX) : (0 - VX) / (BACK_L - VX);
    double xf = px_(X, D1);
    poly(cr, {X, py_(FL - SPRING, 1), xf, py_(FL - SPRING, D1), xf, py_(0, D1), X, FL});
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_surface_t* st = tex_stone(160, 520, seed ^ (5 + s), stone_l, stone_d, mortar, 24, 30, s ? 640 : 0, 0);
    fill_tex(cr, st, s ? 640 : 0, 0);
    cairo_surface_destroy(st);
    lin(cr, X, 0, xf, 0, rgba{0, 0, 0, 0.5}, rgba{0, 0, 0, 0.15});
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// The high window on the back wall's right: deep splay, iron bars, the moon beyond.
void window(cairo_t* cr, uint64_t seed) {
  double x0 = 592, x1 = 698, y0 = 104, y1 = 282;
  // Splayed reveal.
  poly(cr, {x0 - 14, y0 - 10, x1 + 14, y0 - 10, x1 + 14, y1 + 10, x0 - 14, y1 + 10});
  lin(cr, x0, 0, x1, 0, rgba{0.32, 0.32, 0.36, 1}, rgba{0.14, 0.14, 0.17, 1});
  cairo_fill(cr);
  cairo_move_to(cr, x0, y1);
  cairo_line_to(cr, x0, y0 + 40);
  cairo_curve_to(cr, x0, y0 - 10, x1, y0 - 10, x1, y0 + 40);
  cairo_line_to(cr, x1, y1);
  cairo_close_path(cr);
  cairo_path_t* p = cairo_copy_path(cr);
  lin_stops(cr, 0, y0, 0, y1, {{0, rgba{0.12, 0.14, 0.32, 1}}, {0.7, rgba{0.3, 0.34, 0.6, 1}}, {1, rgba{0.45, 0.45, 0.65, 1}}});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_append_path(cr, p);
  cairo_clip(cr);
  cairo_arc(cr, 664, 146, 16, 0, 2 * M_PI);
  fillc(cr, rgba{0.97, 0.96, 0.9, 1});
  // A tuft of grass and a stalk against the sky at the bottom of the well.
  cg_rng rng(seed);
  for (int i = 0; i < 18; i++) {
    double x = rng.range(x0, x1), h = rng.range(8, 26);
    cairo_move_to(cr, x, y1), cairo_line_to(cr, x + rng.range(-5, 5), y1 - h);
  }
  cairo_set_source_rgba(cr, 0.04, 0.05, 0.08, 1);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Bars.
  for (int i = 1; i < 4; i++) {
    double x = x0 + (x1 - x0) * i / 4;
    rect(cr, x - 2, y0 - 6, 4, y1 - y0 + 6);
    lin(cr, x - 2, 0, x + 2, 0, rgba{0.3, 0.3, 0.32, 1}, rgba{0.06, 0.06, 0.07, 1});
    cairo_fill(cr);
  }
  rect(cr, x0, 200, x1 - x0, 4);
  fillc(cr, rgba{0.12, 0.12, 0.13, 1});
  // Sill.
  poly(cr, {x0 - 16, y1 + 2, x1 + 16, y1 + 2, x1 + 22, y1 + 12, x0 - 22, y1 + 12});
  lin(cr, 0, y1, 0, y1 + 12, rgba{0.6, 0.6, 0.65, 1}, rgba{0.28, 0.28, 0.32, 1});
  cairo_fill(cr);
  cairo_path_destroy(p);
}

// Victor's drawings pinned to the wall: a balloon, its basket and burner, a clock's gears.
void drawings(cairo_t* cr, uint64_t seed) {
  struct sheet {
    double x, y, w, h, rot;
  } sheets[] = {{200, 130, 78, 96, -0.05}, {288, 150, 62, 70, 0.06}, {212, 240, 60, 52, 0.04}};
  for (int i = 0; i < 3; i++) {
    auto& s = sheets[i];
    cairo_save(cr);
    cairo_translate(cr, s.x + s.w / 2, s.y + s.h / 2);
    cairo_rotate(cr, s.rot);
    shape_shadow(cr, 800, 520, [&](cairo_t* l) { rect(l, -s.w / 2, -s.h / 2, s.w, s.h); }, 3, 3, 3, rgba{0, 0, 0, 0.55});
    path_tornrect(cr, -s.w / 2, -s.h / 2, s.w, s.h, 1.5, seed ^ i);
    lin(cr, 0, -s.h / 2, 0, s.h / 2, rgba{0.85, 0.8, 0.66, 1}, rgba{0.65, 0.58, 0.45, 1});
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0.18, 0.2, 0.35, 0.8);
    cairo_set_line_width(cr, 1);
    if (i == 0) {
      // The balloon: envelope, ropes, basket.
      cairo_save(cr);
      cairo_translate(cr, 0, -14);
      cairo_scale(cr, 24, 28);
      cairo_arc(cr, 0, 0, 1, M_PI * 0.85, M_PI * 2.15);
      cairo_restore(cr);
      cairo_line_to(cr, 5, 24);
      cairo_line_to(cr, -5, 24);
      cairo_close_path(cr);
      for (int k = -2; k <= 2; k++) {
        cairo_move_to(cr, k * 9, -40), cairo_curve_to(cr, k * 12, -20, k * 8, 0, k * 2, 16);
      }
      cairo_stroke(cr);
      rect(cr, -8, 30, 16, 10);
      cairo_stroke(cr);
    } else if (i == 1) {
      // Gears.
      for (auto g : {std::array<double, 3>{-8, -6, 14}, std::array<double, 3>{14, 14, 9}}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, g[0], g[1], g[2], 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, g[0], g[1], g[2] * 0.35, 0, 2 * M_PI);
        for (int k = 0; k < 10; k++) {
          double a = k * M_PI / 5;
          cairo_move_to(cr, g[0] + std::cos(a) * g[2], g[1] + std::sin(a) * g[2]);
          cairo_line_to(cr, g[0] + std::cos(a) * (g[2] + 3), g[1] + std::sin(a) * (g[2] + 3));
        }
      }
      cairo_stroke(cr);
    } else {
      // The burner and a note scribbled in lines.
      for (int k = 0; k < 5; k++) {
        cairo_move_to(cr, -24, -16 + k * 8), cairo_line_to(cr, 14 - (k % 2) * 10, -16 + k * 8);
      }
      cairo_stroke(cr);
    }
    cairo_arc(cr, 0, -s.h / 2 + 4, 2, 0, 2 * M_PI);
    fillc(cr, rgba{0.7, 0.2, 0.15, 1});
    cairo_restore(cr);
  }
}

// A workbench under the window with clock parts, a vice and a candle stub.
void workbench(cairo_t* cr, uint64_t seed) {
  double x0 = 500, x1 = 740, top = 340;
  blot(cr, 620, 430, 130, 12, rgba{0, 0, 0, 0.6});
  poly(cr, {x0, top, x1, top, x1 + 12, top + 14, x0 - 12, top + 14});
  wood_path(cr, seed, oak_dark, oak_light, 0);
  rect(cr, x0 - 12, top + 14, x1 - x0 + 24, 10);
  wood_path(cr, seed ^ 1, oak_dark, mix(oak_dark, oak_light, 0.7), 0);
  for (double x : {x0 - 4.0, x1 - 4.0}) {
    rect(cr, x, top + 24, 10, 410 - top);
    wood_path(cr, seed ^ int(x), oak_dark, oak_light, 90);
  }
  // Gears and springs scattered on top; a vice at the end.
  cg_rng rng(seed ^ 4);
  for (int i = 0; i < 7; i++) {
    double x = rng.range(x0 + 10, x1 - 50), y = top + rng.range(3, 10), r = rng.range(3, 7);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.45);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    brass_path(cr, x - r, 0, x + r, 0);
    cairo_new_path(cr);
  }
  rect(cr, x1 - 34, top - 16, 26, 16);
  lin(cr, x1 - 34, 0, x1 - 8, 0, rgba{0.35, 0.38, 0.42, 1}, rgba{0.1, 0.1, 0.12, 1});
  cairo_fill(cr);
  cairo_move_to(cr, x1 - 40, top - 8), cairo_line_to(cr, x1 - 2, top - 8);
  cairo_set_source_rgba(cr, 0.5, 0.5, 0.55, 1);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Rubble along the bottom: we stand in the hole broken through the wall.
void rubble(cairo_t* cr, uint64_t seed) {
  cg_rng rng(seed);
  for (int i = 0; i < 90; i++) {
    double x = rng.range(-20, 820), y = 500 - std::pow(rng.uni(), 2) * 60 * (1 - std::fabs(x - 400) / 700) + rng.range(0, 20);
    double w = rng.range(10, 34), h = w * rng.range(0.4, 0.7);
    bool brick = rng.uni() < 0.55;
    poly(cr, {x, y, x + w, y - rng.range(-3, 3), x + w + 2, y + h, x - 2, y + h + rng.range(-2, 2)});
    rgba c = brick ? mix(rgba{0.55, 0.3, 0.22, 1}, rgba{0.3, 0.16, 0.12, 1}, rng.uni()) : mix(stone_l, stone_d, rng.uni());
    lin(cr, 0, y, 0, y + h, c, mix(c, rgba{0, 0, 0, 1}, 0.5));
    cairo_fill(cr);
  }
  // The broken edge of the wall at both lower corners (we look out of the hole).
  for (int s = 0; s < 2; s++) {
    noise2 n{seed ^ (9 + s)};
    cairo_move_to(cr, s ? 800 : 0, 520);
    for (int i = 0; i <= 30; i++) {
      double t = i / 30.0, y = 520 - t * 520;
      double x = 30 + 40 * std::pow(t, 3) + (n.fbm(t * 5, 0.5, 3) - 0.5) * 30;
      cairo_line_to(cr, s ? 800 - x : x, y);
    }
    cairo_line_to(cr, s ? 800 : 0, 0);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_surface_t* br = tex_brick(120, 520, seed ^ (20 + s), rgba{0.4, 0.24, 0.18, 1}, rgba{0.18, 0.1, 0.08, 1},
                                    rgba{0.3, 0.28, 0.26, 1}, s ? 680 : 0, 0);
    fill_tex(cr, br, s ? 680 : 0, 0);
    cairo_surface_destroy(br);
    lin(cr, s ? 800 : 0, 0, s ? 720 : 80, 0, rgba{0, 0, 0, 0.75}, rgba{0, 0, 0, 0.2});
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void paint_background(cairo_t* cr, uint64_t seed) {
  vault_and_walls(cr, seed);
  back_wall(cr, seed ^ 0x10);
  side_walls(cr, seed ^ 0x20);
  floor(cr, seed ^ 0x30);
  window(cr, seed ^ 0x40);
  drawings(cr, seed ^ 0x50);
  workbench(cr, seed ^ 0x60);
  cobweb(cr, BACK_L + 2, py_(FL - SPRING, 1) - 2, 40, -80, 0, 0.3, seed ^ 0xC1);
  rubble(cr, seed ^ 0x70);
}

void background_glow(cairo_t* cr) {
  // Moonbeam from the window onto the floor, dust in it; warm light from the hole behind.
  poly(cr, {596, 126, 698, 126, 560, 470, 320, 470});
  lin(cr, 640, 126, 440, 470, rgba{0.65, 0.75, 1, 0.18}, rgba{0.65, 0.75, 1, 0.04});
  cairo_fill(cr);
  motes(cr, 380, 150, 280, 300, 80, rgba{0.85, 0.9, 1, 0.5}, 0x52A);
  lantern_glow(cr, 400, 540, 360, 120, look::amber, 0.22);
}

// ---------------------------------------------------------------- scene objects

// The clock under its glass dome on a pedestal: the dial's ring of numbered tiles, the case; the
// dome closed (q_dome) or lifted off and set aside (q_dome2).
void dome_clock(cairo_t* cr, uint64_t seed, bool open) {
  double cx = 99, base = 464;
  // Pedestal: a fluted column with a base and a top slab.
  blot(cr, cx + 6, base, 56, 8, rgba{0, 0, 0, 0.65});
  poly(cr, {cx - 44, base, cx + 44, base, cx + 40, base - 10, cx - 40, base - 10});
  wood_path(cr, seed, oak_dark, oak_light, 0);
  rect(cr, cx - 28, base - 70, 56, 60);
  lin_stops(cr, cx - 28, 0, cx + 28, 0, {{0, rgba{0.25, 0.16, 0.1, 1}}, {0.35, rgba{0.5, 0.34, 0.22, 1}}, {1, rgba{0.12, 0.08, 0.05, 1}}});
  cairo_fill(cr);
  for (int i = 0; i < 5; i++) {
    rect(cr, cx - 22 + i * 11, base - 66, 3, 52);
    fillc(cr, rgba{0, 0, 0, 0.35});
  }
  poly(cr, {cx - 44, base - 70, cx + 44, base - 70, cx + 48, base - 80, cx - 48, base - 80});
  wood_path(cr, seed ^ 1, oak_dark, oak_light, 0);
  double top = base - 80;  // the slab's top: 384
  // The clock: a brass drum with a dial facing us.
  rect(cr, cx - 34, top - 10, 68, 10);
  brass_path(cr, cx - 34, 0, cx + 34, 0);
  cairo_new_path(cr);
  double dy = top - 52, r = 34;
  cairo_arc(cr, cx, dy, r + 5, 0, 2 * M_PI);
  brass_path(cr, cx - r, dy - r, cx + r, dy + r);
  cairo_new_path(cr);
  cairo_arc(cr, cx, dy, r, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - 10, dy - 12, 3, cx, dy, r);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.95, 0.92, 0.82);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.62, 0.56, 0.44);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Twelve tiles round the dial in the wrong order, no hands.
  const int order[12] = {3, 11, 1, 8, 5, 10, 4, 7, 2, 6, 12, 9};
  use_font(cr, "P052-Bold.otf", 8);
  for (int i = 0; i < 12; i++) {
    double a = -M_PI / 2 + i * M_PI / 6;
    double tx = cx + std::cos(a) * r * 0.76, ty = dy + std::sin(a) * r * 0.76;
    cairo_arc(cr, tx, ty, 5.5, 0, 2 * M_PI);
    fillc(cr, rgba{0.3, 0.22, 0.12, 1});
    text_path(cr, std::to_string(order[i]), tx, ty);
    fillc(cr, rgba{0.95, 0.9, 0.75, 1});
  }
  cairo_arc(cr, cx, dy, 4, 0, 2 * M_PI);
  brass_path(cr, cx - 4, dy - 4, cx + 4, dy + 4);
  cairo_new_path(cr);
  // Brass feet of the case and a base ring for the dome.
  rect(cr, cx - 40, top - 4, 80, 4);
  fillc(cr, rgba{0.55, 0.38, 0.15, 1});
  auto dome = [&](cairo_t* l, double ox, double oy, double tilt) {
    cairo_save(l);
    cairo_translate(l, cx + ox, top + oy);
    cairo_rotate(l, tilt);
    cairo_move_to(l, -42, 0);
    cairo_line_to(l, -42, -60);
    cairo_curve_to(l, -42, -112, 42, -112, 42, -60);
    cairo_line_to(l, 42, 0);
    cairo_close_path(l);
    cairo_restore(l);
  };
  if (!open) {
    // The glass dome: faint fill, bright rim highlights.
    dome(cr, 0, -2, 0);
    cairo_set_source_rgba(cr, 0.7, 0.78, 0.95, 0.12);
    cairo_fill(cr);
    cairo_move_to(cr, cx - 34, top - 10), cairo_line_to(cr, cx - 34, top - 64);
    cairo_curve_to(cr, cx - 34, top - 90, cx - 20, top - 104, cx - 4, top - 106);
    cairo_set_source_rgba(cr, 0.9, 0.95, 1, 0.6);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    dome(cr, 0, -2, 0);
    cairo_set_source_rgba(cr, 0.8, 0.88, 1, 0.45);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, top - 2);
    cairo_scale(cr, 43, 5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.65, 0.45, 0.2, 1);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  } else {
    // The dome swung back on its hinge behind the clock, the clock's hands set at six and nine.
    cairo_move_to(cr, cx, dy), cairo_line_to(cr, cx, dy + r * 0.55);
    cairo_move_to(cr, cx, dy), cairo_line_to(cr, cx - r * 0.75, dy);
    cairo_set_source_rgba(cr, 0.1, 0.06, 0.03, 1);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    dome(cr, 40, -6, 1.1);
    cairo_set_source_rgba(cr, 0.7, 0.78, 0.95, 0.12);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.85, 0.92, 1, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    lantern_glow(cr, cx, dy, 40, 40, look::amber, 0.0);
  }
  (void)seed;
}

// The folded balloon silk lying on the pedestal in front of the clock.
void balloon_silk(cairo_t* cr) {
  double cx = 99, base = 382;
  blot(cr, cx + 3, base, 30, 5, rgba{0, 0, 0, 0.55});
  for (int i = 0; i < 5; i++) {
    double y = base - 8 - i * 9, w = 52 - i * 3;
    path_roundrect(cr, cx - w / 2, y, w, 10, 4);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (int k = 0; k < 8; k++) {
      rect(cr, cx - w / 2 + k * w / 8, y, w / 16, 10);
      cairo_set_source_rgba(cr, 0.95, 0.92, 0.85, 1);
      cairo_fill(cr);
      rect(cr, cx - w / 2 + k * w / 8 + w / 16, y, w / 16, 10);
      cairo_set_source_rgba(cr, 0.78, 0.18, 0.15, 1);
      cairo_fill(cr);
    }
    lin(cr, 0, y, 0, y + 10, rgba{1, 1, 1, 0.15}, rgba{0, 0, 0, 0.45});
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
  }
  // A coil of rope on top.
  cairo_save(cr);
  cairo_translate(cr, cx + 6, base - 54);
  cairo_scale(cr, 1, 0.4);
  cairo_arc(cr, 0, 0, 10, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 0.7, 0.58, 0.35, 1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// The eye-shaped grate over the niche: an iron plate with an almond opening and bars, four
// screws; the stone eye glints behind.
void eye_grate(cairo_t* cr) {
  double cx = 420, cy = 200;
  // The stone eye seen through the bars.
  cairo_arc(cr, cx + 14, cy + 6, 8, 0, 2 * M_PI);
  fillc(cr, rgba{0.9, 0.88, 0.84, 1});
  cairo_arc(cr, cx + 15, cy + 6, 3.5, 0, 2 * M_PI);
  fillc(cr, rgba{0.2, 0.35, 0.6, 1});
  shape_shadow(cr, 800, 520, [&](cairo_t* l) { path_roundrect(l, cx - 40, cy - 28, 80, 56, 10); }, 3, 4, 4,
               rgba{0, 0, 0, 0.6});
  path_roundrect(cr, cx - 40, cy - 28, 80, 56, 10);
  cairo_move_to(cr, cx - 32, cy);
  cairo_curve_to(cr, cx - 16, cy + 24, cx + 16, cy + 24, cx + 32, cy);
  cairo_curve_to(cr, cx + 16, cy - 24, cx - 16, cy - 24, cx - 32, cy);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  lin(cr, cx - 40, cy - 28, cx + 40, cy + 28, rgba{0.45, 0.44, 0.46, 1}, rgba{0.12, 0.12, 0.14, 1});
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // Bars across the almond and a raised rim like an eyelid.
  for (int i = -3; i <= 3; i++) {
    double x = cx + i * 8;
    double h = 18 * std::sqrt(std::max(0.0, 1 - std::pow(i * 8 / 32.0, 2)));
    rect(cr, x - 1.5, cy - h, 3, 2 * h);
    lin(cr, x - 1.5, 0, x + 1.5, 0, rgba{0.5, 0.5, 0.52, 1}, rgba{0.1, 0.1, 0.12, 1});
    cairo_fill(cr);
  }
  cairo_move_to(cr, cx - 32, cy);
  cairo_curve_to(cr, cx - 16, cy - 24, cx + 16, cy - 24, cx + 32, cy);
  cairo_set_source_rgba(cr, 0.7, 0.7, 0.72, 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (double sx : {-34.0, 34.0})
    for (double sy : {-22.0, 22.0}) {
      cairo_arc(cr, cx + sx, cy + sy, 3.2, 0, 2 * M_PI);
      brass_path(cr, cx + sx - 3, cy + sy - 3, cx + sx + 3, cy + sy + 3);
      cairo_new_path(cr);
      cairo_move_to(cr, cx + sx - 2.5, cy + sy + 1), cairo_line_to(cr, cx + sx + 2.5, cy + sy - 1);
      cairo_set_source_rgba(cr, 0.15, 0.1, 0.05, 1);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
}

// The dusty lower corner of the window where the fly buzzes: grimy glass, a cobweb, dead leaves on
// the sill, moonlight on the dust.
void window_corner(cairo_t* cr, uint64_t seed) {
  double x0 = 592, x1 = 649, y1 = 282;
  poly(cr, {x0, 236, x1, 236, x1, y1, x0, y1});
  cairo_save(cr);
  cairo_clip(cr);
  // Dust filming the glass, thicker towards the corner.
  cg_rng rng(seed);
  for (int i = 0; i < 70; i++) {
    double x = x0 + std::pow(rng.uni(), 1.5) * (x1 - x0), y = y1 - std::pow(rng.uni(), 1.5) * 56;
    blot(cr, x, y, rng.range(2, 6), rng.range(2, 5), rgba{0.75, 0.75, 0.7, 0.25});
  }
  cairo_restore(cr);
  cobweb(cr, x0 + 1, y1 - 1, 40, -90, 0, 0.55, seed ^ 1);
  // A few dry leaves and a dead moth on the sill.
  for (int i = 0; i < 3; i++) {
    double x = x0 + 8 + i * 16, y = y1 + 3;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.range(-0.6, 0.6));
    cairo_scale(cr, 6, 2.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillc(cr, rgba{0.45, 0.32, 0.18, 1});
  }
}

void corner_glow(cairo_t* cr) {
  motes(cr, 596, 238, 48, 44, 14, rgba{0.9, 0.95, 1, 0.7}, 0x52F);
}

// ---------------------------------------------------------------- the grate close-up

// The niche of the eye in the wall, close: a stone almond hollow with the stone eye lying at its
// lower right (hotspot 258,196 40x40); the grate and screws are separate pictures.
void closeup_eye(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h;
  rect(cr, 0, 0, W, H);
  cairo_surface_t* st = tex_stone(c.w, c.h, 0x5E1, stone_l, stone_d, mortar, 90, 48);
  fill_tex(cr, st, 0, 0);
  cairo_new_path(cr);
  cairo_surface_destroy(st);
  // The hollow behind the grate: a rough cavity in the stones, as wide as the grate's plate.
  noise2 n{0x5E4};
  auto hollow = [&](cairo_t* l, double grow) {
    cairo_new_sub_path(l);
    for (int i = 0; i < 80; i++) {
      double t = i / 80.0, x, y;
      double per = t * 4;
      int side = int(per);
      double f = per - side;
      double x0 = 108 - grow, x1 = 298 + grow, y0 = 108 - grow, y1 = 240 + grow;
      if (side == 0) x = x0 + (x1 - x0) * f, y = y0;
      else if (side == 1) x = x1, y = y0 + (y1 - y0) * f;
      else if (side == 2) x = x1 - (x1 - x0) * f, y = y1;
      else x = x0, y = y1 - (y1 - y0) * f;
      double d = (n.fbm(t * 12, 0.5, 3) - 0.5) * 10;
      cairo_line_to(l, x + (side == 1 ? d : side == 3 ? -d : 0), y + (side == 0 ? -d : side == 2 ? d : 0));
    }
    cairo_close_path(l);
  };
  hollow(cr, 4);
  cairo_set_source_rgba(cr, 0.75, 0.72, 0.72, 0.5);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  hollow(cr, 0);
  lin(cr, 0, 108, 0, 240, rgba{0.02, 0.02, 0.03, 1}, rgba{0.15, 0.14, 0.16, 1});
  cairo_fill(cr);
  blot(cr, 200, 236, 90, 12, rgba{0.45, 0.42, 0.4, 0.35});  // dust on the hollow's floor
  // The stone eye, rolled into the lower right of the hollow.
  double ex = 278, ey = 214;
  blot(cr, ex + 3, ey + 10, 20, 6, rgba{0, 0, 0, 0.7});
  cairo_arc(cr, ex, ey, 16, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(ex - 5, ey - 6, 2, ex, ey, 16);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 0.98);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.6, 0.58, 0.56);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_arc(cr, ex - 3, ey + 1, 7, 0, 2 * M_PI);
  fillc(cr, rgba{0.18, 0.38, 0.68, 1});
  cairo_arc(cr, ex - 3, ey + 1, 3, 0, 2 * M_PI);
  fillc(cr, rgba{0.03, 0.03, 0.05, 1});
  cairo_arc(cr, ex - 7, ey - 5, 2.5, 0, 2 * M_PI);
  fillc(cr, rgba{1, 1, 1, 0.9});
  ::lantern_glow(cr, W * 0.9, 0, W * 0.7, H * 0.8, rgba{0.6, 0.7, 1, 1}, 0.18);
  double cx = 202, cy = 168;
  cairo_pattern_t* v = cairo_pattern_create_radial(cx, cy, 80, cx, cy, W * 0.75);
  cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, 0.02, 0.01, 0.04, 0.55);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
  surf_grain(c.surf, 0.03, 0x5E2);
}

// The grate of the close-up, drawn at (97, 97): an iron plate with the almond opening and bars.
void closeup_grate(canvas& c) {
  cairo_t* cr = c.cr;
  double ox = 97, oy = 97, cx = 202 - ox, cy = 168 - oy;
  shape_shadow(cr, c.w, c.h, [&](cairo_t* l) { path_roundrect(l, 4, 4, c.w - 12, c.h - 12, 16); }, 4, 5, 4,
               rgba{0, 0, 0, 0.6});
  path_roundrect(cr, 4, 4, c.w - 12, c.h - 12, 16);
  cairo_move_to(cr, cx - 92, cy);
  cairo_curve_to(cr, cx - 46, cy + 64, cx + 46, cy + 64, cx + 92, cy);
  cairo_curve_to(cr, cx + 46, cy - 64, cx - 46, cy - 64, cx - 92, cy);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_surface_t* m = tex_metal(c.w, c.h, 0x5E3, rgba{0.16, 0.16, 0.18, 1}, rgba{0.5, 0.5, 0.54, 1});
  fill_tex(cr, m, 0, 0);
  cairo_new_path(cr);
  cairo_surface_destroy(m);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  for (int i = -5; i <= 5; i++) {
    double x = cx + i * 15;
    double h = 48 * std::sqrt(std::max(0.0, 1 - std::pow(i * 15 / 92.0, 2)));
    rect(cr, x - 3, cy - h, 6, 2 * h);
    lin(cr, x - 3, 0, x + 3, 0, rgba{0.55, 0.55, 0.58, 1}, rgba{0.1, 0.1, 0.12, 1});
    cairo_fill(cr);
  }
  cairo_move_to(cr, cx - 92, cy);
  cairo_curve_to(cr, cx - 46, cy - 64, cx + 46, cy - 64, cx + 92, cy);
  cairo_set_source_rgba(cr, 0.75, 0.75, 0.78, 0.7);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  path_roundrect(cr, 4, 4, c.w - 12, c.h - 12, 16);
  cairo_set_source_rgba(cr, 0.8, 0.85, 1, 0.3);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// One brass screw head with its slot (drawn rotated by the close-up).
void closeup_screw(canvas& c) {
  cairo_t* cr = c.cr;
  double cx = c.w / 2.0, cy = c.h / 2.0, r = c.w / 2.0 - 2;
  blot(cr, cx + 1.5, cy + 2, r + 1, r + 1, rgba{0, 0, 0, 0.5});
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, 0.5, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.95, 0.75);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 0.78, 0.58, 0.25);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.3, 0.18, 0.06);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  rect(cr, cx - r * 0.8, cy - 1.3, r * 1.6, 2.6);
  fillc(cr, rgba{0.12, 0.07, 0.03, 1});
}

// ---------------------------------------------------------------- the style

void st_sroom(canvas& c) {
  std::string part = c.r.str("part");
  lightmap L = room_light();
  uint64_t seed = 0x520000;
  auto piece = [&](std::function<void(cairo_t*)> a, std::function<void(cairo_t*)> g = nullptr) {
    std::vector<double> at = c.r.nums("at");
    if (at.size() != 2) {
      fprintf(stderr, "%s:%d: [%s] needs at = x y\n", c.r.file.c_str(), c.r.line, c.r.name.c_str());
      c.ok = false;
      return;
    }
    paint_piece(c, at[0], at[1], L, a, g);
  };
  if (part == "bg") {
    paint_piece(c, 400, 260, L, [&](cairo_t* cr) { paint_background(cr, seed); }, background_glow);
  } else if (part == "dome") {
    bool open = c.r.str("open", "no") == "yes";
    piece([&](cairo_t* cr) { dome_clock(cr, seed ^ 1, open); });
  } else if (part == "balloon") {
    piece(balloon_silk);
  } else if (part == "grate") {
    piece(eye_grate);
  } else if (part == "fly") {
    piece([&](cairo_t* cr) { window_corner(cr, seed ^ 2); }, corner_glow);
  } else if (part == "closeup_eye") {
    closeup_eye(c);
  } else if (part == "closeup_grate") {
    closeup_grate(c);
  } else if (part == "closeup_screw") {
    closeup_screw(c);
  } else {
    fprintf(stderr, "%s:%d: [%s] unknown sroom part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"sroom", st_sroom}};
style_registration reg(table);
}  // namespace
