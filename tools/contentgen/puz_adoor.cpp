// The attic door's lock in the lobby (style "puz_adoor", key "part"): the brass lock plate of the
// door at the top of the stairs, seen close, lit by the sconce to the right.
//   bg     550x400: the door's planks, the plate; the mechanism's recess (274..454 x 84..260) with
//          three empty spindles at (365,170), (374,124), (404,203); six wheel windows at
//          (160 + 40k, 282), 38x38; the button's socket at (460,300), 30x30
//   gear1  small pinion (centre = spindle), gear2 middle gear, gear3 the large spoked wheel
//   num    one number wheel behind its window (the digit is written by the game); num2 the shutter
//          over it while the gears are missing; num3 the lock bolt across it
//   gbut   the button lit
#include <cmath>
#include <cstdio>

#include "cg_common.h"
#include "kit_manor.h"

namespace {
using namespace km;

const rgba lamp_warm{1.0, 0.70, 0.38, 1};
const rgba brass_dark{0.36, 0.24, 0.10, 1}, brass_light{0.92, 0.72, 0.38, 1};

rig door_rig() {
  rig r;
  r.ambient_top = {0.42, 0.38, 0.40, 1};
  r.ambient_bottom = {0.28, 0.26, 0.30, 1};
  r.bottom = 400;
  r.lamps = {{620, 40, 620, lamp_warm, 1.5}};
  return r;
}

void brass_fill(cairo_t* cr, uint64_t seed) {
  fill_fn(cr, [&](double x, double y) {
    noise2 n{seed};
    double t = 0.35 + 0.45 * (x / 550.0) * (1 - y / 500.0) + 0.2 * n.fbm(x / 40, y / 40, 3);
    return mix(brass_dark, brass_light, clamp01(t));
  });
}

void screw(cairo_t* cr, double x, double y, double r, double a) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  fill(cr, rgba{0.30, 0.20, 0.09, 1});
  cairo_arc(cr, x - 0.5, y - 0.5, r - 1, 0, 2 * M_PI);
  fill(cr, rgba{0.78, 0.60, 0.32, 1});
  cairo_set_line_width(cr, 1.4);
  set_source(cr, rgba{0.22, 0.14, 0.06, 1});
  cairo_move_to(cr, x - r * std::cos(a), y - r * std::sin(a));
  cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
  cairo_stroke(cr);
}

void recess(cairo_t* cr, double x, double y, double w, double h, double r) {
  path_roundrect(cr, x, y, w, h, r);
  fill(cr, rgba{0.07, 0.05, 0.04, 1});
  path_roundrect(cr, x, y, w, h, r);
  cairo_set_line_width(cr, 2);
  set_source(cr, rgba{1.0, 0.85, 0.55, 0.55});
  cairo_stroke(cr);
}

void paint_bg(canvas& c) {
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  plank_style ps;
  ps.width = 68;
  ps.vertical = true;
  ps.seed = c.seed;
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  fill_fn(cr, [&](double x, double y) { return mat_planks(ps, x, y); });
  // Iron straps across the planks, with nails.
  for (double y : {30.0, 370.0}) {
    cairo_rectangle(cr, 0, y - 9, c.w, 18);
    fill(cr, rgba{0.13, 0.12, 0.12, 1});
    cairo_rectangle(cr, 0, y - 9, c.w, 2);
    fill(cr, rgba{0.45, 0.42, 0.42, 1});
    for (double x = 20; x < c.w; x += 68) {
      cairo_arc(cr, x, y, 3.2, 0, 2 * M_PI);
      fill(cr, rgba{0.30, 0.28, 0.28, 1});
    }
  }
  // The plate with its shadow on the wood.
  with_shadow(
      cr, c.w, c.h,
      [&](cairo_t* k) {
        path_roundrect(k, 130, 62, 390, 290, 18);
        brass_fill(k, c.seed ^ 9);
      },
      4, 6, 8, rgba{0, 0, 0, 0.7});
  path_roundrect(cr, 130, 62, 390, 290, 18);
  cairo_set_line_width(cr, 3);
  set_source(cr, rgba{0.30, 0.19, 0.07, 1});
  cairo_stroke(cr);
  path_roundrect(cr, 136, 68, 378, 278, 14);
  cairo_set_line_width(cr, 1.2);
  set_source(cr, rgba{1, 0.9, 0.6, 0.4});
  cairo_stroke(cr);
  // Engraved scrolls at the plate's corners.
  cairo_set_line_width(cr, 1.3);
  set_source(cr, rgba{0.32, 0.20, 0.08, 0.8});
  for (auto [x, y, sx] : {std::tuple{160.0, 92.0, 1.0}, std::tuple{490.0, 92.0, -1.0}}) {
    for (int i = 0; i < 3; i++) {
      cairo_arc(cr, x + sx * i * 14, y + i * 10, 8 + i * 4, 0, 1.6 * M_PI);
      cairo_stroke(cr);
    }
  }
  // The mechanism's recess: round, with the three bare spindles and the marks where gears belong.
  recess(cr, 274, 84, 180, 176, 22);
  cairo_set_line_width(cr, 1);
  for (auto [x, y, r] : {std::tuple{365.0, 170.0, 14.0}, std::tuple{374.0, 124.0, 46.0}, std::tuple{404.0, 203.0, 38.0}}) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    set_source(cr, rgba{0.55, 0.42, 0.22, 0.35});
    cairo_set_dash(cr, (const double[]){3, 4}, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
    fill(cr, rgba{0.55, 0.50, 0.46, 1});
    cairo_arc(cr, x - 1, y - 1, 2.5, 0, 2 * M_PI);
    fill(cr, rgba{0.9, 0.88, 0.85, 1});
  }
  // The wheel windows in a bar, the button socket.
  path_roundrect(cr, 150, 274, 258, 54, 8);
  fill(cr, rgba{0.30, 0.20, 0.08, 1});
  for (int k = 0; k < 6; k++) recess(cr, 160 + 40 * k, 282, 38, 38, 4);
  cairo_arc(cr, 475, 315, 19, 0, 2 * M_PI);
  fill(cr, rgba{0.30, 0.20, 0.08, 1});
  cairo_arc(cr, 475, 315, 15, 0, 2 * M_PI);
  fill(cr, rgba{0.45, 0.14, 0.08, 1});
  cairo_arc(cr, 473, 312, 6, 0, 2 * M_PI);
  fill(cr, rgba{0.75, 0.35, 0.22, 0.6});
  for (auto [x, y] : {std::pair{146.0, 78.0}, std::pair{504.0, 78.0}, std::pair{146.0, 336.0}, std::pair{504.0, 336.0}})
    screw(cr, x, y, 6, x + y);
  light_apply(l, door_rig());
  halo(cr, 600, 20, 300, lamp_warm, 0.15);
  layer_flush(c, l);
  vignette(c, 0.5, 0.5);
  surf_grain(c.surf, 0.02, c.seed);
}

// A brass gear centred on the canvas: teeth, a rim, spokes (or a plain web) and the hub.
void paint_gear(canvas& c, double r, int teeth, int spokes) {
  cairo_t* cr = c.cr;
  const double cx = c.w / 2.0, cy = c.h / 2.0, depth = 5;
  cairo_new_path(cr);
  for (int i = 0; i < teeth * 4; i++) {
    double a = i * 2 * M_PI / (teeth * 4);
    double rr = (i % 4 == 1 || i % 4 == 2) ? r : r - depth;
    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  if (spokes > 0) {
    for (int s = 0; s < spokes; s++) {
      // Windows between the spokes, cut out of the web.
      double a0 = s * 2 * M_PI / spokes + 0.22, a1 = (s + 1) * 2 * M_PI / spokes - 0.22;
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy, r - depth - 7, a0, a1);
      cairo_arc_negative(cr, cx, cy, r * 0.32, a1 - 0.1, a0 + 0.1);
      cairo_close_path(cr);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  }
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.95, 0.78, 0.45);
  cairo_pattern_add_color_stop_rgb(g, 0.55, 0.66, 0.46, 0.20);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.36, 0.24, 0.10);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, 1);
  set_source(cr, rgba{0.22, 0.14, 0.05, 1});
  cairo_stroke(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_arc(cr, cx, cy, r - depth - 3, 0, 2 * M_PI);
  set_source(cr, rgba{1, 0.9, 0.6, 0.35});
  cairo_stroke(cr);
  // A notch mark on the rim, so the turning shows.
  cairo_arc(cr, cx + (r - depth - 6) * 0.0, cy - (r - depth - 6), 2, 0, 2 * M_PI);
  fill(cr, rgba{0.25, 0.15, 0.05, 1});
  cairo_arc(cr, cx, cy, std::max(6.0, r * 0.26), 0, 2 * M_PI);
  fill(cr, rgba{0.55, 0.38, 0.16, 1});
  cairo_arc(cr, cx, cy, 5, 0, 2 * M_PI);
  fill(cr, rgba{0.15, 0.10, 0.05, 1});
  cairo_arc(cr, cx - 1.5, cy - 1.5, 2, 0, 2 * M_PI);
  fill(cr, rgba{1, 0.92, 0.7, 0.8});
}

void paint_num(canvas& c) {
  cairo_t* cr = c.cr;
  // An ivory drum seen through the window, curving away at top and bottom.
  cairo_rectangle(cr, 3, 1, c.w - 6, c.h - 2);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, c.h);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.30, 0.26, 0.20);
  cairo_pattern_add_color_stop_rgb(g, 0.3, 0.86, 0.80, 0.66);
  cairo_pattern_add_color_stop_rgb(g, 0.55, 0.92, 0.86, 0.72);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.28, 0.24, 0.18);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, 1);
  set_source(cr, rgba{0.2, 0.15, 0.1, 0.5});
  for (double y : {4.0, c.h - 4.0}) {
    cairo_move_to(cr, 3, y);
    cairo_line_to(cr, c.w - 3, y);
  }
  cairo_stroke(cr);
}

void paint_num2(canvas& c) {
  cairo_t* cr = c.cr;
  // A dull shutter: the wheels sleep until the gears drive them.
  path_roundrect(cr, 1, 1, c.w - 2, c.h - 2, 4);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, c.h);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.42, 0.30, 0.14);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.22, 0.15, 0.07);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, 1);
  set_source(cr, rgba{0.12, 0.08, 0.04, 1});
  for (double y = 8; y < c.h - 4; y += 7) {
    cairo_move_to(cr, 4, y);
    cairo_line_to(cr, c.w - 4, y);
  }
  cairo_stroke(cr);
}

void paint_num3(canvas& c) {
  cairo_t* cr = c.cr;
  // The bolt that drops across a locked wheel, glinting.
  with_shadow(
      cr, c.w, c.h,
      [&](cairo_t* k) {
        path_roundrect(k, 0, c.h / 2.0 - 4, c.w, 8, 3);
        fill(k, rgba{0.70, 0.68, 0.66, 1});
      },
      1, 2, 2, rgba{0, 0, 0, 0.6});
  cairo_rectangle(cr, 1, c.h / 2.0 - 3, c.w - 2, 2);
  fill(cr, rgba{1, 1, 1, 0.5});
  halo(cr, c.w / 2.0, c.h / 2.0, c.w / 2.0, rgba{1, 0.8, 0.4, 1}, 0.25);
}

void paint_gbut(canvas& c) {
  cairo_t* cr = c.cr;
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - 3, cy - 3, 1, cx, cy, c.w / 2.0 - 1);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.96, 0.70);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 1.0, 0.66, 0.22);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.80, 0.30, 0.08, 1);
  cairo_arc(cr, cx, cy, c.w / 2.0 - 1, 0, 2 * M_PI);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void st_puz_adoor(canvas& c) {
  std::string part = c.r.str("part");
  if (part == "bg") paint_bg(c);
  else if (part == "gear1") paint_gear(c, c.w / 2.0 - 1, 7, 0);
  else if (part == "gear2") paint_gear(c, c.w / 2.0 - 1, 16, 5);
  else if (part == "gear3") paint_gear(c, c.w / 2.0 - 1, 20, 6);
  else if (part == "num") paint_num(c);
  else if (part == "num2") paint_num2(c);
  else if (part == "num3") paint_num3(c);
  else if (part == "gbut") paint_gbut(c);
  else {
    fprintf(stderr, "%s:%d: [%s] unknown door-lock part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"puz_adoor", st_puz_adoor}};
style_registration reg(table);

}  // namespace
