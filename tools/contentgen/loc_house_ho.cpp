// The house's hidden-object screen (style "house_ho", key "part"): a close view of the porch
// corner at night in the rain. Left: the broken garden wall with a shelf on iron brackets and
// rubble at its foot; middle: the woodstore, three plank shelves in front of stacked firewood;
// right: the house wall with the lit window, its sill, a porch bench and the steps. Objects sit on
// those perches (surfaces at y ~110/236/364/474), so every hidden object looks placed.
// Parts: "bg" (h_bg, keys spots = x,y ... for the soft contact shadows under the objects),
// "front" (h_front: branch, ivy, fern and wet leaves over the edges), "spider" (lev_spider: a spider
// on its thread, the thread's top at the picture's top centre), "object" (one hidden object from
// the emoji font, lit like the screen at "at").
#include <cmath>
#include <cstdio>
#include <sstream>

#include "cg_common.h"
#include "loc_house.h"

namespace {
using namespace km;
using namespace house;

rig ho_rig() {
  rig r;
  r.ambient_top = {0.30, 0.32, 0.52, 1};
  r.ambient_bottom = {0.26, 0.26, 0.40, 1};
  r.lamps = {
      {745, 45, 380, {1.0, 0.72, 0.42, 1}, 1.7},  // the lit window
      {490, 440, 270, lamp_warm, 1.7},             // storm lantern on the ground
      {60, -20, 440, {0.55, 0.60, 0.95, 1}, 0.6},  // the moon over the wall
  };
  return r;
}

// A plank shelf front (surface at y, from x0 to x1) with its shadow below.
void shelf(cairo_t* cr, double x0, double x1, double y, uint64_t seed) {
  plank_style ps;
  ps.width = 200, ps.dark = {0.24, 0.16, 0.10, 1}, ps.light = {0.52, 0.38, 0.25, 1}, ps.seed = seed;
  // Top surface seen slightly from above, then the front edge.
  poly(cr, {{x0 + 4, y - 7}, {x1 - 4, y - 7}, {x1, y}, {x0, y}});
  fill_fn(cr, [&](double x, double yy) { return shade(mat_planks(ps, x, yy * 8), 1.15); });
  cairo_rectangle(cr, x0, y, x1 - x0, 11);
  fill_fn(cr, [&](double x, double yy) { return shade(mat_planks(ps, x + 37, yy), 0.85 - 0.2 * (yy - y) / 11); });
  cairo_rectangle(cr, x0, y, x1 - x0, 1.2);
  fill(cr, rgba{0.85, 0.7, 0.5, 0.5});
  ledge_shadow(cr, x0, x1, y + 11, 18, 0.6);
}

void bracket(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x, y + 11);
  cairo_line_to(cr, x, y + 40);
  cairo_move_to(cr, x, y + 38);
  cairo_curve_to(cr, x + 4, y + 26, x + 14, y + 16, x + 26, y + 12);
  set_source(cr, iron);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
}

void sky_and_tree(cairo_t* cr, uint64_t seed) {
  cairo_rectangle(cr, 0, 0, 280, 200);
  noise2 n{seed};
  fill_fn(cr, [&](double x, double y) {
    rgba c = mix(rgba{0.08, 0.08, 0.18, 1}, rgba{0.22, 0.20, 0.36, 1}, y / 200);
    double d = std::hypot(x - 150, y - 40);
    c = mix(c, rgba{0.55, 0.58, 0.82, 1}, 0.5 * std::exp(-d / 50));
    double cloud = smooth(0.45, 0.75, n.fbm(x / 90, y / 30, 4));
    return mix(c, rgba{0.30, 0.30, 0.50, 1}, cloud * 0.7);
  });
  cairo_arc(cr, 150, 40, 13, 0, 2 * M_PI);
  fill(cr, rgba{0.95, 0.95, 0.98, 1});
  halo(cr, 150, 40, 60, rgba{0.7, 0.75, 1, 1}, 0.3);
}

// The garden wall on the left, broken down on its right end (x 178..268).
void left_wall(cairo_t* cr, uint64_t seed) {
  stone_style st;
  st.base = {0.60, 0.58, 0.54, 1}, st.vary = {0.46, 0.46, 0.48, 1}, st.mortar = {0.09, 0.09, 0.11, 1};
  st.bw = 46, st.bh = 28, st.joint = 1.5, st.seed = seed ^ 0x3A11;
  noise2 n{seed ^ 0x77};
  auto top = [&](double x) {
    if (x < 176) return 110.0;
    return 110 + 70 * smooth(176, 236, x) + (n.fbm(x / 8, 0.3, 3) - 0.5) * 16 * smooth(170, 190, x);
  };
  cairo_move_to(cr, 0, 480);
  for (double x = 0; x <= 276; x += 2) cairo_line_to(cr, x, top(x));
  cairo_line_to(cr, 276, 480);
  cairo_close_path(cr);
  fill_fn(cr, [&](double x, double y) {
    rgba c = mat_fieldstone(st, x, y);
    c = mix(c, rgba{0.26, 0.34, 0.18, 1}, 0.5 * smooth(0.55, 0.78, n.fbm(x / 30, y / 20, 4)));
    return c;
  });
  // Coping stones on the standing stretch.
  for (double x = 0; x < 176; x += 30) {
    path_roundrect(cr, x, 100, 29, 12, 3);
    fill_fn(cr, [&](double px, double py) { return shade(rgba{0.64, 0.62, 0.58, 1}, 1.15 - 0.4 * (py - 100) / 12); });
    cairo_rectangle(cr, x + 1, 100, 27, 1.8);
    fill(cr, rgba{0.85, 0.88, 1, 0.5});
  }
  ledge_shadow(cr, 0, 176, 112, 14, 0.5);
  // The broken top of the breach, its brick core showing.
  cairo_new_path(cr);
  for (double x = 176; x <= 276; x += 2) cairo_line_to(cr, x, top(x) - 1);
  for (double x = 276; x >= 176; x -= 2) cairo_line_to(cr, x, top(x) + 9 + 3 * std::sin(x * 0.5));
  cairo_close_path(cr);
  fill_fn(cr, [&](double x, double y) {
    bool brick = std::fmod(x + (int(y / 7) % 2) * 8, 16) > 1.6 && std::fmod(y, 7) > 1.2;
    return shade(brick ? rgba{0.58, 0.31, 0.22, 1} : rgba{0.28, 0.24, 0.22, 1}, 0.9 + 0.25 * n.value(x / 4, y / 4));
  });
  leaf_style iv;
  iv.dark = {0.05, 0.08, 0.05, 1}, iv.light = {0.24, 0.36, 0.18, 1}, iv.size = 12;
  ivy(cr, 10, 470, 30, 130, iv, seed ^ 0x91);
  ivy(cr, 240, 470, 200, 250, iv, seed ^ 0x92);
}

// Rubble heaped at the foot of the wall: the perch of the third row on the left (top ~364).
void rubble(cairo_t* cr, uint64_t seed) {
  cg_rng rng(seed ^ 0xB0B);
  noise2 n{seed ^ 0xB0C};
  // A flat stone slab the objects sit on, then loose stones and bricks around it.
  poly(cr, {{10, 364}, {258, 364}, {266, 384}, {4, 384}});
  fill_fn(cr, [&](double x, double y) { return shade(rgba{0.56, 0.54, 0.52, 1}, (y < 368 ? 1.25 : 0.8) * (0.85 + 0.3 * n.fbm(x / 12, y / 6, 3))); });
  ledge_shadow(cr, 4, 266, 384, 16, 0.5);
  for (int i = 0; i < 22; i++) {
    double x = rng.range(0, 270), y = rng.range(392, 470), r = rng.range(7, 15);
    bool brick = rng.uni() < 0.3;
    contact_shadow(cr, x + 2, y + r * 0.5, r * 1.4, r * 0.4, 0.6);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.range(-0.5, 0.5));
    if (brick) path_roundrect(cr, -r * 1.3, -r * 0.5, 2.6 * r, r, 1.5);
    else path_roundrect(cr, -r, -r * 0.6, 2 * r, 1.2 * r, r * 0.5);
    cairo_restore(cr);
    double yy = y, rr = r;
    fill_fn(cr, [&](double px, double py) {
      rgba c = brick ? rgba{0.56, 0.30, 0.21, 1} : rgba{0.52, 0.51, 0.50, 1};
      return shade(c, (1.25 - 0.7 * clamp01((py - yy + rr) / (2 * rr))) * (0.85 + 0.3 * n.value(px / 3, py / 3)));
    });
  }
}

// The woodstore in the middle: posts, three shelves, firewood stacked behind.
void woodstore(cairo_t* cr, uint64_t seed) {
  // The house wall above and behind it.
  stone_style st;
  st.base = stone_base, st.vary = stone_vary, st.mortar = stone_mortar, st.seed = seed ^ 0xFACE;
  st.bw = 90, st.bh = 38, st.joint = 1.8;
  cairo_rectangle(cr, 268, 0, 532, 480);
  fill_fn(cr, [&](double x, double y) { return mat_stone(st, x, y); });
  // Firewood in the three compartments.
  log_ends(cr, 280, 118, 610, 226, 13, seed ^ 1);
  log_ends(cr, 280, 250, 610, 354, 14, seed ^ 2);
  log_ends(cr, 280, 378, 610, 474, 15, seed ^ 3);
  // Soft shade at the back of each compartment, under the shelf above.
  for (double y : {117.0, 249.0, 377.0}) ledge_shadow(cr, 280, 610, y, 40, 0.65);
  // Posts.
  for (double x : {268.0, 610.0}) {
    cairo_rectangle(cr, x, 96, 12, 384);
    fill_fn(cr, [&](double px, double py) {
      plank_style ps;
      ps.width = 400, ps.vertical = true, ps.dark = {0.22, 0.15, 0.10, 1}, ps.light = {0.50, 0.36, 0.24, 1}, ps.seed = seed ^ 7;
      return shade(mat_planks(ps, px * 3, py), 1.2 - 0.6 * (px - x) / 12);
    });
  }
  shelf(cr, 262, 626, 106, seed ^ 11);
  shelf(cr, 262, 626, 238, seed ^ 12);
  shelf(cr, 262, 626, 366, seed ^ 13);
  // A little roof of boards over the top shelf's front edge... and a tarp corner hanging.
  poly(cr, {{262, 96}, {626, 96}, {626, 99}, {262, 99}});
  fill(cr, rgba{0.18, 0.12, 0.08, 1});
}

// The house wall on the right: the lit window, its sill, the porch bench and the steps.
void porch(cairo_t* cr, uint64_t seed) {
  // Window (lit, curtains drawn back), its stone surround and the wide sill at y 98.
  window(cr, 690, -10, 110, 96, 2, 2, true, seed ^ 0x717);
  cairo_rectangle(cr, 636, 98, 164, 12);
  fill_fn(cr, [&](double x, double y) { return shade(rgba{0.68, 0.64, 0.58, 1}, y < 101 ? 1.25 : 0.85); });
  poly(cr, {{640, 92}, {800, 92}, {800, 98}, {636, 98}});
  fill(cr, rgba{0.74, 0.70, 0.64, 1});
  ledge_shadow(cr, 636, 800, 110, 16, 0.55);
  // Bench: back rails against the wall, the seat at 234, legs.
  plank_style ps;
  ps.width = 13, ps.dark = {0.25, 0.16, 0.10, 1}, ps.light = {0.55, 0.40, 0.26, 1}, ps.seed = seed ^ 0xBE;
  for (double y : {160.0, 186.0}) {
    cairo_rectangle(cr, 634, y, 166, 14);
    fill_fn(cr, [&](double x, double yy) { return mat_planks(ps, x, yy); });
    ledge_shadow(cr, 634, 800, y + 14, 8, 0.5);
  }
  for (double x : {640.0, 790.0}) {
    cairo_rectangle(cr, x, 150, 8, 84);
    fill(cr, rgba{0.30, 0.20, 0.13, 1});
  }
  shelf(cr, 630, 800, 234, seed ^ 14);
  for (double x : {644.0, 784.0}) {
    cairo_rectangle(cr, x, 245, 9, 80);
    fill(cr, rgba{0.24, 0.16, 0.10, 1});
  }
  // Stone steps: the upper step's top at 364.
  stone_style st;
  st.base = {0.60, 0.57, 0.53, 1}, st.vary = {0.50, 0.49, 0.52, 1}, st.mortar = stone_mortar, st.bw = 70, st.bh = 20, st.seed = seed ^ 0x57;
  poly(cr, {{630, 356}, {800, 356}, {800, 364}, {626, 364}});
  fill(cr, rgba{0.70, 0.67, 0.62, 1});
  cairo_rectangle(cr, 626, 364, 174, 40);
  fill_fn(cr, [&](double x, double y) { return shade(mat_stone(st, x, y), 0.8); });
  poly(cr, {{616, 404}, {800, 404}, {800, 412}, {612, 412}});
  fill(cr, rgba{0.64, 0.61, 0.57, 1});
  cairo_rectangle(cr, 612, 412, 188, 50);
  fill_fn(cr, [&](double x, double y) { return shade(mat_stone(st, x + 30, y), 0.7); });
  ledge_shadow(cr, 612, 800, 462, 12, 0.6);
}

void ground(cairo_t* cr, uint64_t seed) {
  cairo_rectangle(cr, 0, 462, 800, 58);
  noise2 n{seed ^ 0x6E};
  fill_fn(cr, [&](double x, double y) {
    rgba c = mat_earth(x, y * 2, wet_mud, wet_grass, 0.5, seed ^ 0xEA);
    double pud = smooth(0.66, 0.70, n.fbm(x / 50, y / 6, 3));
    return mix(shade(c, 0.9), rgba{0.32, 0.34, 0.52, 1}, pud * 0.7);
  });
  cairo_rectangle(cr, 0, 474, 800, 1.5);
  fill(cr, rgba{0.05, 0.05, 0.08, 0.3});
  // Fallen leaves on the ground.
  cg_rng rng(seed ^ 0x1EAF);
  for (int i = 0; i < 90; i++) {
    double x = rng.range(0, 800), y = rng.range(470, 520);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.range(0, M_PI));
    cairo_scale(cr, rng.range(4, 7), rng.range(1.5, 2.5));
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fill(cr, mix(rgba{0.45, 0.26, 0.10, 1}, rgba{0.70, 0.50, 0.18, 1}, rng.uni()));
  }
}

// Things that belong to the porch but are not on the list: cobwebs, a coil of rope on the post,
// stacked pots, a boot scraper, moss on the steps.
void decor(cairo_t* cr, uint64_t seed) {
  rgba web{0.85, 0.88, 1.0, 0.45};
  cobweb(cr, 281, 118, 46, 0, M_PI / 2, web, seed ^ 0xC0B);
  cobweb(cr, 609, 250, 40, M_PI / 2, M_PI, web, seed ^ 0xC0C);
  cobweb(cr, 178, 112, 44, M_PI * 0.05, M_PI * 0.55, web, seed ^ 0xC0D);
  // Rope coiled on the right post.
  for (int i = 0; i < 5; i++) {
    cairo_save(cr);
    cairo_translate(cr, 616, 300 + i * 1.5);
    cairo_scale(cr, 14, 26);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set_source(cr, mix(rgba{0.55, 0.45, 0.30, 1}, rgba{0.40, 0.32, 0.20, 1}, i / 4.0));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // Stacked empty pots by the steps.
  for (int i = 0; i < 3; i++) {
    double y = 474 - i * 7;
    poly(cr, {{700, y - 18}, {724, y - 18}, {721, y}, {703, y}});
    fill(cr, shade(rgba{0.70, 0.40, 0.26, 1}, 1 - i * 0.1));
    cairo_rectangle(cr, 698, y - 21, 28, 4);
    fill(cr, rgba{0.76, 0.46, 0.30, 1});
  }
  // Moss along the edges of the steps.
  cg_rng rng(seed ^ 0x4055);
  for (int i = 0; i < 60; i++) {
    double x = rng.range(612, 800), y = rng.below(2) ? rng.range(362, 368) : rng.range(402, 408);
    cairo_arc(cr, x, y, rng.range(1, 2.5), 0, 2 * M_PI);
    fill(cr, mix(rgba{0.18, 0.28, 0.12, 1}, rgba{0.32, 0.44, 0.20, 1}, rng.uni()));
  }
}

void paint_bg(canvas& c) {
  uint64_t s = c.seed;
  layer sky = layer_new(c);
  sky_and_tree(sky.cr, s);
  layer_flush(c, sky);
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  woodstore(cr, s);
  porch(cr, s);
  left_wall(cr, s);
  shelf(cr, 0, 266, 236, s ^ 15);
  for (double x : {30.0, 200.0}) bracket(cr, x, 236);
  rubble(cr, s);
  ground(cr, s);
  // Soft contact shadows where the objects sit.
  std::istringstream spots(c.r.str("spots"));
  std::string w;
  while (spots >> w) {
    double x, y;
    if (sscanf(w.c_str(), "%lf,%lf", &x, &y) == 2) contact_shadow(cr, x + 3, y + 24, 24, 4.5, 0.55);
  }
  storm_lantern(cr, 490, 474, 1.6, false);
  decor(cr, s);
  light_apply(l, ho_rig());
  // What shines: the window, the lantern.
  window(cr, 690, -10, 110, 96, 2, 2, true, s ^ 0x717);
  storm_lantern(cr, 490, 474, 1.6, true);
  halo(cr, 490, 446, 110, lamp_warm, 0.45);
  halo(cr, 745, 40, 160, rgba{1, 0.72, 0.42, 1}, 0.35);
  layer_flush(c, l);
  rain(c.cr, 0, 0, 800, 520, 600, -0.18, rgba{0.75, 0.8, 1, 1}, 0.16, s ^ 0x7A1);
  vignette(c, 0.5);
  surf_grain(c.surf, 0.025, s);
}

// Foreground: an oak branch over the top-left corner, ivy hanging from the woodstore roof, a fern in
// the bottom-left corner and wet leaves along the bottom edge.
void paint_front(canvas& c) {
  uint64_t s = c.seed;
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  limb(cr, {{-20, 30, 9}, {60, 26, 6}, {140, 14, 4}, {210, -4, 3}}, rgba{0.06, 0.05, 0.05, 1}, rgba{0.30, 0.26, 0.24, 1}, 0.4, -1, s ^ 1);
  leaf_style ls;
  ls.dark = {0.03, 0.05, 0.05, 1}, ls.light = {0.18, 0.26, 0.22, 1}, ls.rim = moon_rim, ls.size = 10;
  ls.lx = 0.5, ls.ly = -1;
  canopy(cr, {{20, 10, 70, 34}, {110, 4, 60, 26}, {190, -6, 44, 20}}, ls, s ^ 2);
  leaf_style iv;
  iv.dark = {0.04, 0.07, 0.04, 1}, iv.light = {0.22, 0.34, 0.17, 1}, iv.size = 11;
  ivy(cr, 290, 92, 296, 150, iv, s ^ 3);
  ivy(cr, 452, 96, 446, 140, iv, s ^ 4);
  ivy(cr, 612, 94, 618, 170, iv, s ^ 5);
  // Fern fronds in the bottom-left corner.
  cg_rng rng(s ^ 6);
  for (int i = 0; i < 7; i++) {
    double a = -1.7 + i * 0.22, len = rng.range(70, 110);
    double x0 = -10, y0 = 520, x1 = x0 + std::cos(a) * len, y1 = y0 + std::sin(a) * len;
    int n = 14;
    for (int k = 1; k < n; k++) {
      double t = double(k) / n, px = x0 + (x1 - x0) * t, py = y0 + (y1 - y0) * t - 10 * std::sin(t * M_PI);
      double leaf = 12 * (1 - t);
      for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, a + side * 1.1);
        cairo_scale(cr, leaf, 2.4);
        cairo_arc(cr, 0.5, 0, 0.5, 0, 2 * M_PI);
        cairo_restore(cr);
        fill(cr, mix(rgba{0.05, 0.10, 0.06, 1}, rgba{0.22, 0.34, 0.18, 1}, rng.uni()));
      }
    }
  }
  // Wet leaves along the bottom edge.
  for (int i = 0; i < 40; i++) {
    double x = rng.range(60, 800), y = rng.range(494, 520);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.range(0, M_PI));
    cairo_scale(cr, rng.range(7, 11), rng.range(3, 4.5));
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fill(cr, mix(rgba{0.40, 0.22, 0.08, 1}, rgba{0.66, 0.46, 0.16, 1}, rng.uni()));
  }
  light_apply(l, ho_rig());
  layer_flush(c, l);
}

// A garden spider on its thread: the thread runs from the top centre down to the spider.
void paint_spider(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h, cx = W / 2, by = H - 16;
  cairo_move_to(cr, cx, 0);
  cairo_line_to(cr, cx, by - 6);
  cairo_set_source_rgba(cr, 0.8, 0.82, 0.95, 0.55);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Legs: four pairs bent outwards.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 4; i++)
    for (double sx : {-1.0, 1.0}) {
      double a = (-0.9 + i * 0.55);
      double kx = cx + sx * (7 + 3 * std::cos(a)), ky = by + std::sin(a) * 7 - 4;
      cairo_move_to(cr, cx + sx * 2, by + (i - 1.5) * 1.6);
      cairo_line_to(cr, kx, ky - 3);
      cairo_line_to(cr, kx + sx * 5, ky + 6 + i);
    }
  cairo_set_source_rgb(cr, 0.06, 0.05, 0.06);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  // Body: abdomen with a pale cross, head.
  cairo_save(cr);
  cairo_translate(cr, cx, by + 3);
  cairo_scale(cr, 5.5, 6.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - 2, by, 0.5, cx, by + 3, 7);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.45, 0.32, 0.22);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.10, 0.07, 0.06);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_move_to(cr, cx, by), cairo_line_to(cr, cx, by + 6);
  cairo_move_to(cr, cx - 2.5, by + 2.5), cairo_line_to(cr, cx + 2.5, by + 2.5);
  cairo_set_source_rgba(cr, 0.9, 0.85, 0.7, 0.7);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_arc(cr, cx, by - 5, 3, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.12, 0.09, 0.08);
  cairo_fill(cr);
}

void st_house_ho(canvas& c) {
  std::string part = c.r.str("part");
  if (part == "bg") paint_bg(c);
  else if (part == "front") paint_front(c);
  else if (part == "spider") paint_spider(c);
  else if (part == "object") paint_ho_lit(c, ho_rig());
  else {
    fprintf(stderr, "%s:%d: [%s] unknown house hidden-object part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"house_ho", st_house_ho}};
style_registration reg(table);

}  // namespace
