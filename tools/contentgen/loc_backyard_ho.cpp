// The backyard's hidden-object screen (style "backyard_ho", key "part"): the stable's open end and
// the vegetable garden beside it at night. Left: the garden fence and a potting rack over a bed of
// leeks under the rainy sky; middle: the stable's back wall with a high shelf, the tool rack and the
// workbench; right: the animal corner, a beam, hay bales and the feed trough. Objects sit on those
// perches (surfaces at y ~108/236/364/474). A lantern hangs from the beam in the middle.
// Parts: "bg" (h_bg; spots = x,y ... for the contact shadows), "front" (h_front: hay hanging from
// the beam, a fence post, straw and weeds along the bottom), "object" (one hidden object lit like
// the screen at "at").
#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "cg_common.h"
#include "loc_backyard.h"

namespace {
using namespace km;
using namespace backyard;

const double lamp_x = 540, lamp_y = 156;

rig ho_rig() {
  rig r;
  r.ambient_top = {0.30, 0.32, 0.52, 1};
  r.ambient_bottom = {0.26, 0.26, 0.40, 1};
  r.lamps = {
      {lamp_x, lamp_y, 420, lamp_warm, 2.0},    // the lantern on the beam
      {60, -20, 420, moon_cool, 0.6},            // the moon over the garden
      {140, 420, 260, moon_cool, 0.35},          // moonlight on the bed
  };
  return r;
}

void shelf(cairo_t* cr, double x0, double x1, double y, uint64_t seed) {
  plank_style ps = shed_boards(seed);
  ps.vertical = false, ps.width = 200;
  poly(cr, {{x0 + 4, y - 7}, {x1 - 4, y - 7}, {x1, y}, {x0, y}});
  fill_fn(cr, [&](double x, double yy) { return shade(mat_planks(ps, x, yy * 8), 1.15); });
  cairo_rectangle(cr, x0, y, x1 - x0, 11);
  fill_fn(cr, [&](double x, double yy) { return shade(mat_planks(ps, x + 37, yy), 0.85 - 0.2 * (yy - y) / 11); });
  cairo_rectangle(cr, x0, y, x1 - x0, 1.2);
  fill(cr, rgba{0.85, 0.7, 0.5, 0.5});
  ledge_shadow(cr, x0, x1, y + 11, 18, 0.6);
}

void post(cairo_t* cr, double x, double y0, double y1, double w, uint64_t seed) {
  cairo_rectangle(cr, x, y0, w, y1 - y0);
  fill_fn(cr, [&](double px, double py) {
    plank_style ps = shed_boards(seed);
    ps.width = 400;
    return shade(mat_planks(ps, px * 3, py), 1.2 - 0.6 * (px - x) / w);
  });
}

void hay_bale(cairo_t* cr, double x0, double y0, double x1, double y1, uint64_t seed) {
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  noise2 n{seed};
  fill_fn(cr, [&](double x, double y) {
    double straw = n.value(x / 0.9, y / 7) * 0.6 + n.value(x / 3, y / 1.2) * 0.4;
    double top = y < y0 + 6 ? 1.2 : 1;
    return shade(rgba{0.80, 0.66, 0.38, 1}, (0.62 + 0.45 * straw) * top);
  });
  for (double f : {0.3, 0.7}) {
    cairo_rectangle(cr, x0, y0 + (y1 - y0) * f, x1 - x0, 2);
    fill(cr, rgba{0.30, 0.22, 0.12, 1});
  }
  grass(cr, x0, x1, y0 + 2, 6, rgba{0.6, 0.5, 0.3, 1}, rgba{0.9, 0.8, 0.5, 1}, int((x1 - x0) / 3), seed ^ 1);
}

// Left: the rainy garden behind a fence, the potting rack, the leek bed.
void garden(cairo_t* cr, uint64_t seed) {
  leaf_style far;
  far.dark = {0.08, 0.10, 0.16, 1}, far.light = {0.20, 0.24, 0.34, 1}, far.rim = {0.5, 0.55, 0.8, 1}, far.size = 9;
  far.lx = -0.3, far.ly = -1;
  canopy(cr, {{30, 190, 70, 60}, {150, 180, 70, 66}, {250, 196, 60, 50}}, far, seed ^ 0xFA);
  cairo_rectangle(cr, 0, 200, 276, 280);
  fill(cr, rgba{0.10, 0.12, 0.16, 1});
  // The fence: pickets and the top rail the first row sits on (top at 108).
  cg_rng rng(seed ^ 0xFE);
  for (double x = 4; x < 268; x += 22) {
    double lean = rng.range(-2, 2);
    poly(cr, {{x, 480}, {x + 15, 480}, {x + 15 + lean, 108}, {x + 7.5 + lean, 96}, {x + lean, 108}});
    fill_fn(cr, [&](double px, double py) {
      noise2 n{seed ^ uint64_t(x)};
      return shade(rgba{0.54, 0.50, 0.45, 1}, (1.1 - 0.4 * (px - x) / 15) * (0.85 + 0.3 * n.fbm(px / 3, py / 20, 2)));
    });
  }
  shelf(cr, 0, 270, 108, seed ^ 21);
  // Potting rack: two posts, two shelves.
  post(cr, 8, 236, 476, 10, seed ^ 22);
  post(cr, 254, 236, 476, 10, seed ^ 23);
  shelf(cr, 0, 272, 236, seed ^ 24);
  shelf(cr, 0, 272, 364, seed ^ 25);
  // Seed trays and pots under the objects' places, a tied bunch of canes.
  for (double x : {96.0, 184.0}) {
    poly(cr, {{x - 10, 364}, {x + 10, 364}, {x + 8, 346}, {x - 8, 346}});
    fill(cr, rgba{0.66, 0.38, 0.24, 1});
  }
  for (int i = 0; i < 6; i++) {
    cairo_move_to(cr, 20 + i * 3, 474), cairo_line_to(cr, 12 + i * 4, 380);
  }
  set_source(cr, rgba{0.62, 0.52, 0.30, 1});
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

// Middle: the stable's back wall with a high shelf, the tool rack and the workbench.
void stable_wall(cairo_t* cr, uint64_t seed) {
  plank_style ps = shed_boards(seed ^ 0x57A);
  ps.width = 26;
  cairo_rectangle(cr, 268, 0, 532, 480);
  fill_fn(cr, [&](double x, double y) { return shade(mat_planks(ps, x, y), 0.9); });
  // Roof beams across the top.
  for (double y : {0.0, 30.0}) {
    cairo_rectangle(cr, 268, y, 532, 14);
    fill_fn(cr, [&](double x, double yy) { return shade(mat_planks(ps, yy * 9, x), 0.8); });
    ledge_shadow(cr, 268, 800, y + 14, 14, 0.6);
  }
  post(cr, 268, 0, 476, 14, seed ^ 31);
  post(cr, 540, 44, 476, 12, seed ^ 32);
  shelf(cr, 268, 546, 108, seed ^ 33);
  // Tool rack: a board with pegs, the shelf at 236.
  shelf(cr, 268, 546, 236, seed ^ 34);
  for (double x = 290; x < 540; x += 36) {
    cairo_rectangle(cr, x, 170, 5, 9);
    fill(cr, rgba{0.30, 0.22, 0.15, 1});
  }
  // A harness and a coil of rope hanging from the pegs (not on the list).
  cairo_arc(cr, 292, 196, 14, 0, M_PI * 2);
  set_source(cr, rgba{0.30, 0.18, 0.10, 1});
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  // Workbench at 364 on trestles.
  shelf(cr, 272, 546, 364, seed ^ 35);
  for (double x : {290.0, 516.0}) {
    poly(cr, {{x - 12, 476}, {x - 4, 476}, {x + 4, 375}, {x - 4, 375}});
    poly(cr, {{x + 12, 476}, {x + 4, 476}, {x - 4, 375}, {x + 4, 375}});
    fill(cr, rgba{0.28, 0.20, 0.13, 1});
  }
  // A small window in the back wall, rain running down it.
  window(cr, 340, 124, 64, 50, 2, 2, false, seed ^ 0x31);
  // Feed sacks slumped under the bench and a barrel.
  for (auto [x, y, w, h] : std::initializer_list<std::array<double, 4>>{{330, 474, 40, 56}, {366, 474, 34, 44}, {452, 474, 40, 50}}) {
    cairo_move_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w / 2 - 3, y - h * 0.7, x - w * 0.3, y - h, x, y - h);
    cairo_curve_to(cr, x + w * 0.3, y - h, x + w / 2 + 3, y - h * 0.7, x + w / 2, y);
    cairo_close_path(cr);
    fill_fn(cr, [&](double px, double py) {
      noise2 n{seed ^ 0x5AC};
      return shade(rgba{0.60, 0.50, 0.34, 1}, (1.15 - 0.45 * (py - y + h) / h) * (0.85 + 0.3 * n.value(px / 1.4, py / 1.4)));
    });
  }
  limb(cr, {{690, 474, 28}, {690, 410, 28}}, rgba{0.18, 0.12, 0.08, 1}, rgba{0.55, 0.40, 0.26, 1}, -0.6, -0.8, seed ^ 0xBA, 0.15);
  for (double y : {418.0, 462.0}) {
    cairo_rectangle(cr, 662, y, 56, 4);
    fill(cr, iron);
  }
  // Horseshoes nailed over the bench for luck.
  for (double x : {330.0, 468.0}) {
    cairo_arc(cr, x, 290, 8, 0.2, M_PI - 0.2);
    set_source(cr, rgba{0.45, 0.43, 0.42, 1});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

// Right: the animal corner: a beam at 108, hay bales up to 236, the feed trough at 364.
void animal_corner(cairo_t* cr, uint64_t seed) {
  // Stall partition rails behind.
  for (double y : {150.0, 280.0, 410.0}) {
    cairo_rectangle(cr, 546, y, 254, 12);
    fill_fn(cr, [&](double x, double yy) {
      plank_style ps = shed_boards(seed ^ 0x41);
      ps.vertical = false, ps.width = 300;
      return shade(mat_planks(ps, x, yy), 1.05 - 0.4 * (yy - y) / 12);
    });
    ledge_shadow(cr, 546, 800, y + 12, 10, 0.5);
  }
  shelf(cr, 546, 800, 108, seed ^ 42);
  post(cr, 786, 44, 476, 14, seed ^ 43);
  // Hay bales, their tops at 236.
  hay_bale(cr, 552, 236, 640, 300, seed ^ 44);
  hay_bale(cr, 700, 236, 790, 300, seed ^ 45);
  hay_bale(cr, 600, 250, 720, 320, seed ^ 46);
  ledge_shadow(cr, 552, 790, 320, 16, 0.5);
  // The feed trough: a long wooden box on legs, its rim at 364.
  poly(cr, {{556, 356}, {792, 356}, {796, 364}, {552, 364}});
  fill(cr, rgba{0.50, 0.38, 0.26, 1});
  cairo_rectangle(cr, 552, 364, 244, 34);
  fill_fn(cr, [&](double x, double y) {
    plank_style ps = shed_boards(seed ^ 47);
    ps.vertical = false, ps.width = 12;
    return shade(mat_planks(ps, x, y), 0.85);
  });
  ledge_shadow(cr, 552, 796, 398, 14, 0.5);
  for (double x : {566.0, 778.0}) {
    cairo_rectangle(cr, x, 398, 9, 78);
    fill(cr, rgba{0.26, 0.18, 0.12, 1});
  }
  // A milk churn in the corner.
  limb(cr, {{602, 470, 16}, {602, 420, 16}}, rgba{0.20, 0.22, 0.24, 1}, rgba{0.62, 0.66, 0.70, 1}, -0.3, -1, seed ^ 48, 0.2);
  limb(cr, {{602, 420, 9}, {602, 404, 9}}, rgba{0.20, 0.22, 0.24, 1}, rgba{0.62, 0.66, 0.70, 1}, -0.3, -1, seed ^ 49, 0.2);
}

void floor(cairo_t* cr, uint64_t seed) {
  cairo_rectangle(cr, 0, 468, 800, 52);
  noise2 n{seed ^ 0xF10};
  fill_fn(cr, [&](double x, double y) {
    if (x < 270) {
      // The leek bed: dark earth.
      rgba c = mat_earth(x, y * 2, wet_mud, wet_grass, 0.2, seed ^ 0xEA);
      return shade(c, 0.85);
    }
    double straw = n.value(x / 1.1, y / 5) * 0.6 + n.value(x / 4, y / 1.5) * 0.4;
    return shade(rgba{0.62, 0.50, 0.30, 1}, 0.55 + 0.4 * straw);
  });
  cairo_rectangle(cr, 0, 474, 800, 1.5);
  fill(cr, rgba{0.05, 0.05, 0.08, 0.3});
  grass(cr, 0, 270, 476, 26, rgba{0.16, 0.26, 0.14, 1}, rgba{0.45, 0.58, 0.36, 1}, 60, seed ^ 0x1EE);
  grass(cr, 270, 800, 478, 10, rgba{0.5, 0.4, 0.2, 1}, rgba{0.85, 0.72, 0.42, 1}, 200, seed ^ 0x57B);
}

void paint_bg(canvas& c) {
  uint64_t s = c.seed;
  layer sk = layer_new(c);
  night_sky(sk.cr, 0, 0, 280, 260, 70, 40, 12, s);
  layer_flush(c, sk);
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  garden(cr, s);
  stable_wall(cr, s);
  animal_corner(cr, s);
  floor(cr, s);
  cobweb(cr, 283, 44, 50, 0, M_PI / 2, rgba{0.85, 0.88, 1, 0.45}, s ^ 0xC0B);
  cobweb(cr, 785, 44, 46, M_PI / 2, M_PI, rgba{0.85, 0.88, 1, 0.45}, s ^ 0xC0C);
  std::istringstream spots(c.r.str("spots"));
  std::string w;
  while (spots >> w) {
    double x, y;
    if (sscanf(w.c_str(), "%lf,%lf", &x, &y) == 2) contact_shadow(cr, x + 3, y + 24, 24, 4.5, 0.55);
  }
  // The lantern's chain from the beam.
  cairo_move_to(cr, lamp_x, 44), cairo_line_to(cr, lamp_x, lamp_y - 24);
  set_source(cr, iron);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  storm_lantern(cr, lamp_x, lamp_y + 16, 1.1, false);
  light_apply(l, ho_rig());
  storm_lantern(cr, lamp_x, lamp_y + 16, 1.1, true);
  halo(cr, lamp_x, lamp_y, 150, lamp_warm, 0.4);
  layer_flush(c, l);
  rain(c.cr, 0, 0, 270, 480, 260, -0.18, rgba{0.75, 0.8, 1, 1}, 0.2, s ^ 0x7A1);
  vignette(c, 0.5);
  surf_grain(c.surf, 0.025, s);
}

// Foreground: hay hanging from the beams, the left fence post, straw and weeds along the bottom.
void paint_front(canvas& c) {
  uint64_t s = c.seed;
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  cg_rng rng(s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 160; i++) {
    double x = rng.range(300, 800), len = rng.range(10, 34) * (rng.uni() < 0.1 ? 1.6 : 1);
    cairo_move_to(cr, x, 40);
    cairo_curve_to(cr, x + rng.range(-4, 4), 40 + len * 0.5, x + rng.range(-6, 6), 40 + len * 0.8, x + rng.range(-8, 8), 40 + len);
    set_source(cr, mix(rgba{0.55, 0.44, 0.26, 1}, rgba{0.88, 0.76, 0.48, 1}, rng.uni()));
    cairo_set_line_width(cr, rng.range(0.7, 1.5));
    cairo_stroke(cr);
  }
  // Weeds and straw along the bottom edge.
  grass(cr, 0, 300, 520, 34, rgba{0.06, 0.12, 0.06, 1}, rgba{0.28, 0.40, 0.22, 1}, 70, s ^ 2);
  grass(cr, 300, 800, 522, 22, rgba{0.45, 0.36, 0.20, 1}, rgba{0.85, 0.72, 0.42, 1}, 160, s ^ 3);
  light_apply(l, ho_rig());
  layer_flush(c, l);
}

void st_backyard_ho(canvas& c) {
  std::string part = c.r.str("part");
  if (part == "bg") paint_bg(c);
  else if (part == "front") paint_front(c);
  else if (part == "object") paint_ho_lit(c, ho_rig());
  else {
    fprintf(stderr, "%s:%d: [%s] unknown backyard hidden-object part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"backyard_ho", st_backyard_ho}};
style_registration reg(table);

}  // namespace
