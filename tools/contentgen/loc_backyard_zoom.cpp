// Close-ups of the backyard (style "backyard_zoom", key "part"): the control box of the magnet
// machine (its gauge, four sliding buttons and the lamps lit by the generator), the balloon basket
// (the envelope, the gas cylinder and the burner fitted into it) and the shears on the shed wall.
// Every hotspot the close-up's script reads lies on the thing drawn there:
//   control box 320x310: buttons 36x36 at x 94/130/194/230, y 150 (off) .. 195 (on); the needle
//     "z_arrow" turns about (180,235), upright at rest and clockwise up to 28 degrees; "z_lamps" overlay
//   basket 380x320: "z_dome" overlay at (0,0), "z_cyl" at (289,205), "z_gas" at (172,71)
//   shears 200x260: the shears at 48..140 x 154..224
#include <cmath>
#include <cstdio>

#include "cg_common.h"
#include "loc_backyard.h"

namespace {
using namespace km;
using namespace backyard;

void finish(canvas& c, double rain_alpha) {
  rain(c.cr, 0, 0, c.w, c.h, c.w * c.h / 300, -0.18, rgba{0.8, 0.85, 1, 1}, rain_alpha, c.seed ^ 0x7A1);
  vignette(c, 0.5, 0.55);
  surf_grain(c.surf, 0.025, c.seed);
}

rig panel_rig() {
  rig r;
  r.ambient_top = {0.40, 0.40, 0.58, 1};
  r.ambient_bottom = {0.28, 0.28, 0.42, 1};
  r.bottom = 310;
  r.lamps = {{360, -40, 520, lamp_warm, 1.9}};  // the lantern on the machine's arm, up to the right
  return r;
}

// --- the control box ---

const double btn_x[4] = {94, 130, 194, 230};
const double pivot_x = 180, pivot_y = 235;

rgba panel_metal(double x, double y, uint64_t seed) {
  noise2 n{seed}, f{seed ^ 1};
  rgba c = mix(rgba{0.30, 0.40, 0.36, 1}, rgba{0.50, 0.32, 0.20, 1}, smooth(0.62, 0.85, n.fbm(x / 16, y / 16, 4)));
  double brushed = 0.92 + 0.1 * f.value(x / 30, y / 0.8);
  return shade(c, brushed);
}

void lamp_glass(cairo_t* cr, double x, double y, bool lit) {
  cairo_arc(cr, x, y, 11, 0, 2 * M_PI);
  fill(cr, rgba{0.55, 0.44, 0.22, 1});
  cairo_arc(cr, x, y, 8, 0, 2 * M_PI);
  if (lit) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x - 2, y - 2, 0.5, x, y, 8);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 1, 0.8, 0.3);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.85, 0.4, 0.1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  } else {
    fill(cr, rgba{0.28, 0.20, 0.12, 1});
    cairo_arc(cr, x - 2.5, y - 2.5, 2, 0, 2 * M_PI);
    fill(cr, rgba{0.9, 0.85, 0.8, 0.5});
  }
}

void paint_lever(canvas& c) {
  uint64_t s = c.seed;
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  // The box's face, its rim and rivets.
  cairo_rectangle(cr, 0, 0, 320, 310);
  fill(cr, rgba{0.10, 0.10, 0.12, 1});
  path_roundrect(cr, 12, 12, 296, 286, 10);
  fill_fn(cr, [&](double x, double y) { return panel_metal(x, y, s); });
  path_roundrect(cr, 12, 12, 296, 286, 10);
  set_source(cr, rgba{0.04, 0.04, 0.05, 1});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (double x : {26.0, 294.0})
    for (double y : {26.0, 284.0}) brass_stud(cr, x, y, 5);
  // Indicator lamps (dark until the generator runs).
  lamp_glass(cr, 60, 60, false);
  lamp_glass(cr, 260, 60, false);
  // A blank brass plate between the lamps.
  path_roundrect(cr, 112, 48, 96, 26, 4);
  fill_fn(cr, [](double x, double y) { return shade(rgba{0.78, 0.60, 0.30, 1}, 1.2 - 0.5 * (y - 48) / 26); });
  for (double x : {120.0, 200.0}) brass_stud(cr, x, 61, 2.5);
  // Button tracks: two pairs of slots, each button sliding 45 pixels down when it is on.
  for (int pair = 0; pair < 2; pair++) {
    double x0 = btn_x[pair * 2] - 6, x1 = btn_x[pair * 2 + 1] + 42;
    path_roundrect(cr, x0, 142, x1 - x0, 98, 6);
    fill(cr, rgba{0.06, 0.06, 0.07, 1});
    path_roundrect(cr, x0, 142, x1 - x0, 98, 6);
    rim_light(cr, 1.5, rgba{0.9, 0.75, 0.5, 0.5}, true);
    cairo_new_path(cr);
    cairo_rectangle(cr, (x0 + x1) / 2 - 1, 146, 2, 90);
    fill(cr, rgba{0.18, 0.18, 0.2, 1});
    // On/off ticks beside each slot.
    for (int k = 0; k < 2; k++) {
      double bx = btn_x[pair * 2 + k];
      cairo_rectangle(cr, bx + 12, 134, 12, 3);
      fill(cr, rgba{0.85, 0.25, 0.18, 1});
      cairo_rectangle(cr, bx + 12, 245, 12, 3);
      fill(cr, rgba{0.40, 0.80, 0.40, 1});
    }
  }
  // The gauge between the pairs: a fan-shaped scale above the needle's pivot.
  cairo_move_to(cr, pivot_x, pivot_y);
  cairo_arc(cr, pivot_x, pivot_y, 40, (-90 - 14) * M_PI / 180, (-90 + 40) * M_PI / 180);
  cairo_close_path(cr);
  fill(cr, rgba{0.90, 0.86, 0.74, 1});
  for (int k = 0; k <= 4; k++) {
    double a = (-90 + k * 7) * M_PI / 180;
    cairo_move_to(cr, pivot_x + std::cos(a) * 28, pivot_y + std::sin(a) * 28);
    cairo_line_to(cr, pivot_x + std::cos(a) * 38, pivot_y + std::sin(a) * 38);
  }
  set_source(cr, rgba{0.1, 0.1, 0.1, 1});
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_arc(cr, pivot_x, pivot_y, 36, (-90 + 24) * M_PI / 180, (-90 + 38) * M_PI / 180);
  set_source(cr, rgba{0.75, 0.15, 0.12, 1});
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_move_to(cr, pivot_x, pivot_y);
  cairo_arc(cr, pivot_x, pivot_y, 40, (-90 - 14) * M_PI / 180, (-90 + 40) * M_PI / 180);
  cairo_close_path(cr);
  set_source(cr, rgba{0.55, 0.42, 0.20, 1});
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // The cable in at the bottom.
  limb(cr, {{160, 320, 7}, {160, 288, 7}}, rgba{0.05, 0.05, 0.05, 1}, rgba{0.30, 0.30, 0.35, 1}, 0.6, -0.8, s ^ 3, 0.1);
  path_roundrect(cr, 146, 276, 28, 14, 3);
  fill(cr, rgba{0.55, 0.42, 0.20, 1});
  light_apply(l, panel_rig());
  layer_flush(c, l);
  finish(c, 0.06);
}

// The lamps and the gauge's backlight when the generator runs (an overlay of the whole close-up).
void paint_lamps(canvas& c) {
  cairo_t* cr = c.cr;
  for (double x : {60.0, 260.0}) {
    halo(cr, x, 60, 40, rgba{1, 0.7, 0.3, 1}, 0.7);
    lamp_glass(cr, x, 60, true);
  }
  // A warm glow behind the gauge's glass.
  cairo_move_to(cr, pivot_x, pivot_y);
  cairo_arc(cr, pivot_x, pivot_y, 38, (-90 - 13) * M_PI / 180, (-90 + 39) * M_PI / 180);
  cairo_close_path(cr);
  set_source(cr, rgba{1, 0.85, 0.45, 0.22});
  cairo_fill(cr);
}

// The gauge needle, centred on its pivot (the picture's centre), pointing up.
void paint_arrow(canvas& c) {
  cairo_t* cr = c.cr;
  double cx = c.w / 2.0, cy = c.h / 2.0;
  poly(cr, {{cx - 1.6, cy}, {cx, cy - cy + 2}, {cx + 1.6, cy}, {cx + 2.5, cy + 8}, {cx - 2.5, cy + 8}});
  fill(cr, rgba{0.12, 0.10, 0.10, 1});
  poly(cr, {{cx - 0.8, cy - 4}, {cx, 6}, {cx + 0.3, cy - 4}});
  fill(cr, rgba{0.70, 0.20, 0.15, 1});
  cairo_arc(cr, cx, cy, 4, 0, 2 * M_PI);
  fill(cr, rgba{0.72, 0.56, 0.28, 1});
  cairo_arc(cr, cx - 1, cy - 1, 1.3, 0, 2 * M_PI);
  fill(cr, rgba{1, 0.95, 0.8, 0.8});
}

// A sliding button: a brass-rimmed key with a red cap (off) or a green lit cap (on).
void paint_button(canvas& c) {
  cairo_t* cr = c.cr;
  bool on = c.r.str("state") == "on";
  path_roundrect(cr, 1, 1, 34, 34, 6);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 36);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.95, 0.82, 0.50);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.40, 0.26, 0.10);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  path_roundrect(cr, 5, 5, 26, 26, 4);
  rgba cap = on ? rgba{0.30, 0.80, 0.35, 1} : rgba{0.70, 0.14, 0.10, 1};
  g = cairo_pattern_create_radial(14, 12, 1, 18, 18, 18);
  cairo_pattern_add_color_stop_rgb(g, 0, std::min(1.0, cap.r * 1.6), std::min(1.0, cap.g * 1.5), std::min(1.0, cap.b * 1.5));
  cairo_pattern_add_color_stop_rgb(g, 1, cap.r * 0.55, cap.g * 0.55, cap.b * 0.55);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_rectangle(cr, 10, 16, 16, 4);
  fill(cr, rgba{0, 0, 0, 0.35});
  if (on) halo(cr, 18, 18, 16, rgba{0.5, 1, 0.5, 1}, 0.35);
}

// --- the balloon basket ---

rig basket_rig() {
  rig r;
  r.ambient_top = {0.36, 0.36, 0.56, 1};
  r.ambient_bottom = {0.26, 0.26, 0.40, 1};
  r.bottom = 320;
  r.lamps = {{420, 10, 520, lamp_warm, 1.6}};
  return r;
}

void wicker_fill(cairo_t* cr, double scale, uint64_t seed) {
  fill_fn(cr, [&](double x, double y) {
    double u = std::fmod(x + 1000, 10 * scale), v = std::fmod(y + 1000, 7 * scale);
    bool cross = (int(std::floor((x + 1000) / (10 * scale))) + int(std::floor((y + 1000) / (7 * scale)))) % 2;
    double w = cross ? std::sin(M_PI * v / (7 * scale)) : std::sin(M_PI * u / (10 * scale));
    noise2 n{seed};
    rgba c = mix(rgba{0.42, 0.28, 0.14, 1}, rgba{0.82, 0.66, 0.40, 1}, 0.25 + 0.7 * w);
    return shade(c, 0.85 + 0.3 * n.value(x / 12, y / 12));
  });
}

void paint_basket(canvas& c) {
  uint64_t s = c.seed;
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  // The yard behind, dark and wet.
  cairo_rectangle(cr, 0, 0, 380, 320);
  fill_fn(cr, [&](double x, double y) {
    rgba g = mat_earth(x / 2, y / 1.4, wet_mud, wet_grass, 0.5, s ^ 0xEA);
    return shade(g, 0.6 + 0.3 * y / 320);
  });
  // The basket, seen from above and in front: the far rim, the floor inside, the near wall.
  poly(cr, {{40, 150}, {340, 150}, {362, 300}, {18, 300}});
  wicker_fill(cr, 2.0, s);
  poly(cr, {{62, 168}, {318, 168}, {330, 236}, {50, 236}});
  fill_fn(cr, [&](double x, double y) {
    plank_style ps;
    ps.width = 24, ps.dark = {0.20, 0.14, 0.09, 1}, ps.light = {0.44, 0.32, 0.20, 1};
    return shade(mat_planks(ps, x, y * 1.6), 0.55 + 0.35 * (y - 168) / 68);
  });
  ledge_shadow(cr, 62, 318, 168, 30, 0.6);
  // Rims of leather-bound cane.
  poly(cr, {{36, 146}, {344, 146}, {344, 156}, {36, 156}});
  fill(cr, rgba{0.36, 0.22, 0.12, 1});
  poly(cr, {{46, 232}, {334, 232}, {334, 242}, {46, 242}});
  fill(cr, rgba{0.42, 0.26, 0.14, 1});
  // Four uprights from the corners to the empty burner ring above the middle.
  for (auto [bx, by] : std::initializer_list<std::pair<double, double>>{{56, 236}, {324, 236}, {66, 160}, {314, 160}}) {
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, bx < 190 ? 178 : 226, 104);
  }
  set_source(cr, rgba{0.14, 0.13, 0.14, 1});
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, 202, 100);
  cairo_scale(cr, 34, 10);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  set_source(cr, rgba{0.30, 0.30, 0.34, 1});
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // The cylinder's strap in the right corner, empty.
  cairo_move_to(cr, 290, 222), cairo_curve_to(cr, 310, 236, 336, 236, 350, 222);
  set_source(cr, rgba{0.40, 0.26, 0.14, 1});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Sandbags hanging on the near wall, ropes coiled on the floor.
  for (double x : {60.0, 300.0}) {
    poly(cr, {{x, 250}, {x + 22, 248}, {x + 24, 278}, {x + 2, 280}});
    fill(cr, rgba{0.60, 0.50, 0.34, 1});
  }
  for (int i = 0; i < 4; i++) {
    cairo_save(cr);
    cairo_translate(cr, 118, 206 + i);
    cairo_scale(cr, 26 - i * 2, 9);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set_source(cr, rgba{0.66, 0.56, 0.38, 1});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  light_apply(l, basket_rig());
  layer_flush(c, l);
  finish(c, 0.15);
}

// The balloon's envelope fitted: striped silk gathered above the basket and its ropes to the rim.
void paint_dome(canvas& c) {
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  for (auto [bx, by, tx] : std::initializer_list<std::array<double, 3>>{{40, 150, 70}, {340, 150, 310}, {120, 148, 140}, {260, 148, 240}}) {
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, tx, 70);
  }
  set_source(cr, rgba{0.62, 0.52, 0.36, 1});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, 30, 82);
  cairo_curve_to(cr, 10, 30, 120, -6, 190, 0);
  cairo_curve_to(cr, 270, -6, 372, 30, 352, 82);
  cairo_curve_to(cr, 300, 70, 260, 84, 190, 80);
  cairo_curve_to(cr, 120, 84, 80, 70, 30, 82);
  cairo_close_path(cr);
  fill_fn(cr, [&](double x, double y) {
    double stripe = std::fmod(x + (y - 40) * 0.2 + 1000, 44) < 22;
    rgba col = stripe ? rgba{0.82, 0.28, 0.20, 1} : rgba{0.94, 0.82, 0.52, 1};
    noise2 n{c.seed ^ 0xE7};
    double fold = 0.72 + 0.4 * n.fbm(x / 14, y / 40, 3);
    return shade(col, fold * (1.15 - 0.45 * y / 84));
  });
  light_apply(l, basket_rig());
  layer_flush(c, l);
}

// The gas cylinder strapped in the basket's corner (picture at 289,205).
void paint_cyl(canvas& c) {
  layer l = layer_new(c.w, c.h, 289, 205);
  cairo_t* cr = l.cr;
  limb(cr, {{319, 290, 22}, {319, 228, 22}}, rgba{0.10, 0.20, 0.30, 1}, rgba{0.40, 0.62, 0.80, 1}, 0.8, -0.6, c.seed, 0.25);
  cairo_rectangle(cr, 313, 206, 12, 12);
  fill(cr, rgba{0.72, 0.56, 0.26, 1});
  cairo_arc(cr, 319, 210, 6, 0, 2 * M_PI);
  set_source(cr, rgba{0.3, 0.3, 0.32, 1});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, 297, 250), cairo_curve_to(cr, 310, 262, 330, 262, 342, 250);
  set_source(cr, rgba{0.40, 0.26, 0.14, 1});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  light_apply(l, basket_rig());
  layer_flush(c, l);
}

// The gas torch mounted in the burner ring (picture at 172,71).
void paint_gas(canvas& c) {
  layer l = layer_new(c.w, c.h, 172, 71);
  cairo_t* cr = l.cr;
  limb(cr, {{202, 84, 9}, {202, 112, 7}}, rgba{0.30, 0.20, 0.08, 1}, rgba{0.90, 0.72, 0.40, 1}, 0.8, -0.6, c.seed, 0.2);
  poly(cr, {{188, 78}, {216, 78}, {210, 88}, {194, 88}});
  fill(cr, rgba{0.24, 0.24, 0.26, 1});
  cairo_rectangle(cr, 196, 112, 12, 6);
  fill(cr, rgba{0.5, 0.5, 0.55, 1});
  // Its hose hanging down towards the cylinder.
  cairo_move_to(cr, 202, 118);
  cairo_curve_to(cr, 206, 130, 220, 126, 226, 120);
  set_source(cr, rgba{0.10, 0.10, 0.10, 1});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  light_apply(l, basket_rig());
  halo(cr, 202, 76, 14, rgba{0.5, 0.7, 1, 1}, 0.5);
  layer_flush(c, l);
}

// --- the shears on the shed wall ---

void paint_scissors(canvas& c) {
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  cairo_rectangle(cr, 0, 0, 200, 260);
  plank_style ps = shed_boards(c.seed);
  ps.width = 34, ps.gapw = 3;
  fill_fn(cr, [&](double x, double y) { return mat_planks(ps, x, y * 0.5); });
  // A trowel and a hand fork on hooks beside the nail.
  cairo_move_to(cr, 160, 40), cairo_line_to(cr, 160, 90);
  set_source(cr, rgba{0.40, 0.28, 0.18, 1});
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  poly(cr, {{152, 90}, {168, 90}, {164, 128}, {160, 136}, {156, 128}});
  fill(cr, rgba{0.50, 0.50, 0.54, 1});
  contact_shadow(cr, 100, 150, 40, 80, 0.4);
  shears(cr, 94, 30, 2.6);
  rig r;
  r.ambient_top = {0.34, 0.34, 0.52, 1};
  r.ambient_bottom = {0.26, 0.26, 0.40, 1};
  r.bottom = 260;
  r.lamps = {{230, -30, 360, lamp_warm, 1.9}};  // the lamp over the shed door
  light_apply(l, r);
  layer_flush(c, l);
  finish(c, 0.1);
}

void st_backyard_zoom(canvas& c) {
  std::string part = c.r.str("part");
  if (part == "lever") paint_lever(c);
  else if (part == "lamps") paint_lamps(c);
  else if (part == "arrow") paint_arrow(c);
  else if (part == "button") paint_button(c);
  else if (part == "basket") paint_basket(c);
  else if (part == "dome") paint_dome(c);
  else if (part == "cyl") paint_cyl(c);
  else if (part == "gas") paint_gas(c);
  else if (part == "scissors") paint_scissors(c);
  else {
    fprintf(stderr, "%s:%d: [%s] unknown backyard close-up part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"backyard_zoom", st_backyard_zoom}};
style_registration reg(table);

}  // namespace
