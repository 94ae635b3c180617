// Close-ups of the lobby (style "lobby_zoom", key "part"): the light switch in the dark, the hedgehog
// under the bench (its bowl, its vial, the bench's shadow), the wall cabinet (its door, knob and the
// knife inside), the gas tap and its rust, the portrait of the brothers with the bulge behind the
// canvas. Every hotspot the close-up's script reads lies on the thing drawn there:
//   switch 300x220: the switch at 100..210 x 60..160
//   hedgehog 380x280: "z_hog" 190x195 at (92,34) hungry / (43,52) fed, the bowl "z_bowl" at (21,199),
//     the vial at 264..350 x 0..125, "z_shadow" over it all
//   cabinet 360x260: door "z_cabdoor" at (12,24) over 19..243 x 25..217, "z_knob" at (22,109) 29x30,
//     open door "z_cabdoor2" at (248,14), the knife at 152..222 x 101..116
//   tap 220x220: valve and nozzle at 50..144 x 42..170, rust "z_rusty" at (53,35)
//   portrait 400x300: the canvas at 93..359 x 60..274, "z_bulge" at (186,69), "z_piece" at (201,64)
#include <cmath>
#include <cstdio>

#include "cg_common.h"
#include "loc_lobby.h"

namespace {
using namespace km;
using namespace lobby;

void finish(canvas& c) {
  vignette(c, 0.5, 0.55);
  surf_grain(c.surf, 0.025, c.seed);
}

rig warm_rig(double lx, double ly, double r, double power, double h) {
  rig g;
  g.ambient_top = {0.34, 0.30, 0.36, 1};
  g.ambient_bottom = {0.26, 0.22, 0.28, 1};
  g.bottom = h;
  g.lamps = {{lx, ly, r, lamp_warm, power}};
  return g;
}

// --- the light switch, in the dark ---

void paint_switch(canvas& c) {
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  cairo_rectangle(cr, 0, 0, 300, 220);
  fill_fn(cr, [&](double x, double y) { return wallpaper(x * 0.5 + 400, y * 0.5); });
  wainscot(cr, 0, 300, 190, 260, c.seed);
  contact_shadow(cr, 160, 118, 64, 60, 0.5);
  // A round brass switch plate with a toggle lever, down (off).
  path_roundrect(cr, 104, 62, 102, 96, 14);
  fill_fn(cr, [](double x, double y) { return shade(rgba{0.82, 0.64, 0.32, 1}, 1.3 - 0.6 * (y - 62) / 96); });
  path_roundrect(cr, 104, 62, 102, 96, 14);
  rim_light(cr, 2, rgba{0.8, 0.85, 1, 0.7});
  set_source(cr, rgba{0.30, 0.20, 0.08, 1});
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  brass_stud(cr, 155, 72, 3.5);
  brass_stud(cr, 155, 148, 3.5);
  cairo_arc(cr, 155, 110, 20, 0, 2 * M_PI);
  fill(cr, rgba{0.14, 0.10, 0.07, 1});
  cairo_arc(cr, 155, 110, 20, 0, 2 * M_PI);
  set_source(cr, rgba{0.6, 0.45, 0.2, 1});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  limb(cr, {{155, 110, 6}, {155, 144, 4.5}}, rgba{0.20, 0.14, 0.10, 1}, rgba{0.92, 0.86, 0.74, 1}, -0.6, -0.8, c.seed, 0.3);
  cairo_arc(cr, 155, 144, 7, 0, 2 * M_PI);
  fill_fn(cr, [](double x, double y) { return shade(rgba{0.92, 0.88, 0.80, 1}, 1.2 - 0.6 * std::hypot(x - 152, y - 141) / 8); });
  // The room is dark: only moonlight from the window to the left reaches it.
  rig r;
  r.ambient_top = {0.16, 0.16, 0.28, 1};
  r.ambient_bottom = {0.10, 0.10, 0.18, 1};
  r.bottom = 220;
  r.lamps = {{-80, 40, 420, moon_cool, 1.3}};
  light_apply(l, r);
  layer_flush(c, l);
  finish(c);
}

// --- the hedgehog under the bench ---

rig bench_rig() { return warm_rig(60, -120, 520, 1.5, 280); }

void paint_hedgehog(canvas& c) {
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  // Back: the panelling under the bench, the floor running towards us.
  wainscot(cr, 0, 380, 0, 150, c.seed);
  cairo_rectangle(cr, 0, 140, 380, 140);
  fill_fn(cr, [&](double x, double y) {
    double t = (y - 140) / 140;
    double u = (x - 190) / (0.5 + 0.5 * t) + 190;
    plank_style ps;
    ps.width = 40, ps.vertical = true, ps.dark = {0.12, 0.07, 0.05, 1}, ps.light = {0.42, 0.27, 0.16, 1}, ps.seed = c.seed;
    return shade(mat_planks(ps, u, y * 2), 0.7 + 0.4 * t);
  });
  // The bench's underside and legs along the top.
  cairo_rectangle(cr, 0, 0, 380, 22);
  fill(cr, shade(oak_dark, 0.8));
  for (double x : {8.0, 352.0}) {
    cairo_rectangle(cr, x, 0, 20, 160);
    fill_fn(cr, [&](double px, double py) { return shade(oak_light, 1.1 - 0.6 * (px - x) / 20); });
  }
  // The little vial standing at the back right, purple glass with a cork.
  contact_shadow(cr, 308, 122, 26, 6, 0.7);
  limb(cr, {{306, 118, 15}, {306, 84, 15}}, rgba{0.16, 0.08, 0.24, 1}, rgba{0.62, 0.40, 0.80, 1}, -0.5, -0.9, c.seed ^ 3, 0.3);
  limb(cr, {{306, 70, 6}, {306, 58, 6}}, rgba{0.16, 0.08, 0.24, 1}, rgba{0.62, 0.40, 0.80, 1}, -0.5, -0.9, c.seed ^ 4, 0.3);
  cairo_move_to(cr, 291, 84);
  cairo_curve_to(cr, 292, 70, 300, 72, 300, 64);
  cairo_line_to(cr, 312, 64);
  cairo_curve_to(cr, 312, 72, 320, 70, 321, 84);
  fill(cr, rgba{0.50, 0.30, 0.66, 1});
  path_roundrect(cr, 299, 46, 14, 14, 3);
  fill(cr, rgba{0.62, 0.46, 0.28, 1});
  cairo_rectangle(cr, 296, 92, 4, 22);
  fill(cr, rgba{1, 0.95, 1, 0.5});
  light_apply(l, bench_rig());
  halo(cr, 306, 98, 30, rgba{0.7, 0.5, 1, 1}, 0.25);
  layer_flush(c, l);
  finish(c);
}

// The hedgehog facing left: the spiny back, the pointed snout, a paw; angry = spines up.
void paint_hog(canvas& c, bool angry) {
  cairo_t* cr = c.cr;
  layer l = layer_new(c.w, c.h, 0, 0);
  cairo_t* lc = l.cr;
  contact_shadow(lc, 100, 186, 84, 9, 0.7);
  cg_rng rng(c.seed);
  double bx = 108, by = 184, rx = 78, ry = angry ? 96 : 84;
  // Dark underfur body.
  cairo_save(lc);
  cairo_translate(lc, bx, by);
  cairo_scale(lc, rx, ry);
  cairo_arc(lc, 0, 0, 1, M_PI, 2 * M_PI);
  cairo_restore(lc);
  fill(lc, rgba{0.22, 0.15, 0.10, 1});
  // Spines radiating from the back.
  cairo_set_line_cap(lc, CAIRO_LINE_CAP_ROUND);
  int n = angry ? 700 : 560;
  for (int i = 0; i < n; i++) {
    double a = rng.range(M_PI * 1.02, M_PI * 1.98), r = std::sqrt(rng.uni());
    double x = bx + std::cos(a) * rx * r * 0.95, y = by + std::sin(a) * ry * r * 0.95;
    double len = rng.range(10, 18) * (angry ? 1.3 : 1);
    double da = a + (angry ? rng.range(-0.15, 0.15) : 0.5 + rng.range(-0.2, 0.2));  // flat spines lie back
    cairo_move_to(lc, x, y);
    cairo_line_to(lc, x + std::cos(da) * len, y + std::sin(da) * len);
    double tip = rng.uni();
    set_source(lc, mix(rgba{0.16, 0.11, 0.08, 1}, rgba{0.86, 0.78, 0.64, 1}, tip * (0.3 + 0.7 * r)));
    cairo_set_line_width(lc, rng.range(1.1, 1.8));
    cairo_stroke(lc);
  }
  // Face: a soft pale snout pointing left, a black nose and a shiny eye.
  cairo_move_to(lc, 52, 148);
  cairo_curve_to(lc, 34, 150, 12, 164, 6, 176);
  cairo_curve_to(lc, 14, 186, 40, 188, 62, 184);
  cairo_close_path(lc);
  fill_fn(lc, [](double x, double y) { return shade(rgba{0.70, 0.56, 0.42, 1}, 1.15 - 0.5 * (y - 148) / 40); });
  cairo_arc(lc, 8, 175, 5, 0, 2 * M_PI);
  fill(lc, rgba{0.04, 0.03, 0.03, 1});
  cairo_arc(lc, 34, 162, 4, 0, 2 * M_PI);
  fill(lc, rgba{0.03, 0.02, 0.02, 1});
  cairo_arc(lc, 33, 160.5, 1.3, 0, 2 * M_PI);
  fill(lc, rgba{1, 0.95, 0.85, 1});
  cairo_arc(lc, 46, 142, 6, M_PI, 2 * M_PI);
  fill(lc, rgba{0.50, 0.36, 0.26, 1});
  // Paws.
  for (double x : {54.0, 150.0}) {
    cairo_save(lc);
    cairo_translate(lc, x, 186);
    cairo_scale(lc, 9, 4);
    cairo_arc(lc, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(lc);
    fill(lc, rgba{0.50, 0.38, 0.28, 1});
  }
  light_apply(l, bench_rig());
  layer_put(cr, l);
  layer_free(l);
}

// A saucer of milk.
void paint_bowl(canvas& c) {
  layer l = layer_new(c.w, c.h, 21, 199);
  cairo_t* cr = l.cr;
  contact_shadow(cr, 72, 240, 50, 8, 0.7);
  cairo_move_to(cr, 24, 218);
  cairo_curve_to(cr, 30, 240, 114, 240, 120, 218);
  cairo_close_path(cr);
  fill_fn(cr, [](double x, double y) { return shade(rgba{0.78, 0.82, 0.86, 1}, 1.1 - 0.5 * (y - 218) / 20); });
  cairo_save(cr);
  cairo_translate(cr, 72, 218);
  cairo_scale(cr, 48, 10);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fill(cr, rgba{0.86, 0.88, 0.92, 1});
  cairo_save(cr);
  cairo_translate(cr, 72, 219);
  cairo_scale(cr, 42, 7.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fill(cr, rgba{0.98, 0.97, 0.92, 1});
  light_apply(l, bench_rig());
  layer_flush(c, l);
}

// The bench's shadow over the whole close-up: darker along the top and the sides.
void paint_shadow(canvas& c) {
  cairo_t* cr = c.cr;
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  fill_fn(cr, [&](double x, double y) {
    double a = 0.55 * (1 - smooth(0, 90, y)) + 0.25 * (1 - smooth(0, 60, std::min(x, c.w - x)));
    return rgba{0.02, 0.01, 0.03, clamp01(a)};
  });
}

// --- the wall cabinet ---

rig cabinet_rig() { return warm_rig(-100, -60, 620, 1.8, 260); }

plank_style cab_wood(uint64_t seed) {
  plank_style ps;
  ps.width = 40, ps.vertical = true, ps.dark = oak_dark, ps.light = oak_light, ps.seed = seed;
  return ps;
}

void paint_cabinet(canvas& c) {
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  // The wall to the right, the carcass, the inside with its shelves and the knife.
  cairo_rectangle(cr, 0, 0, 360, 260);
  fill_fn(cr, [&](double x, double y) { return wallpaper(x * 0.6 + 600, y * 0.6 + 100); });
  plank_style ps = cab_wood(c.seed);
  contact_shadow(cr, 140, 130, 140, 130, 0.5);
  cairo_rectangle(cr, 4, 10, 250, 222);
  fill_fn(cr, [&](double x, double y) { return mat_planks(ps, x, y); });
  cairo_rectangle(cr, 19, 25, 224, 192);
  fill(cr, rgba{0.10, 0.06, 0.04, 1});
  ledge_shadow(cr, 19, 243, 25, 40, 0.7);
  for (double y : {116.0, 176.0}) {
    cairo_rectangle(cr, 19, y, 224, 8);
    fill_fn(cr, [&](double x, double yy) { return shade(oak_light, 1.2 - 0.5 * (yy - y) / 8); });
    ledge_shadow(cr, 19, 243, y + 8, 14, 0.6);
  }
  // Jars and a candle box on the shelves, the knife lying on the middle shelf.
  for (auto [x, h, col] : std::initializer_list<std::tuple<double, double, rgba>>{
           {44, 40, rgba{0.35, 0.45, 0.30, 1}}, {76, 30, rgba{0.55, 0.30, 0.20, 1}}, {214, 36, rgba{0.40, 0.36, 0.55, 1}}}) {
    limb(cr, {{x, 114, 12}, {x, 116 - h, 12}}, shade(col, 0.3), col, -0.6, -0.8, c.seed ^ uint64_t(x), 0.3);
  }
  cairo_rectangle(cr, 40, 150, 60, 26);
  fill(cr, rgba{0.50, 0.34, 0.20, 1});
  // The knife: a wooden handle with brass rivets, a steel blade.
  path_roundrect(cr, 152, 104, 28, 11, 4);
  fill_fn(cr, [](double x, double y) { return shade(rgba{0.45, 0.26, 0.14, 1}, 1.2 - 0.5 * (y - 104) / 11); });
  for (double x : {160.0, 172.0}) brass_stud(cr, x, 109.5, 1.8);
  poly(cr, {{180, 105}, {214, 106}, {222, 110}, {214, 114}, {180, 114}});
  fill_fn(cr, [](double x, double y) { return shade(rgba{0.78, 0.80, 0.84, 1}, 1.25 - 0.5 * (y - 105) / 9); });
  cairo_move_to(cr, 182, 106), cairo_line_to(cr, 214, 107);
  set_source(cr, rgba{1, 1, 1, 0.8});
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  light_apply(l, cabinet_rig());
  layer_flush(c, l);
  finish(c);
}

// The closed door (drawn at (12,24)): a raised panel, the bare spindle where the knob belongs.
void paint_cabdoor(canvas& c) {
  layer l = layer_new(c.w, c.h, 12, 24);
  cairo_t* cr = l.cr;
  plank_style ps = cab_wood(c.seed ^ 1);
  cairo_rectangle(cr, 14, 24, 234, 198);
  fill_fn(cr, [&](double x, double y) { return shade(mat_planks(ps, x, y), 1.1); });
  cairo_rectangle(cr, 60, 44, 160, 158);
  set_source(cr, rgba{0.05, 0.03, 0.02, 0.7});
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_rectangle(cr, 63, 47, 154, 2);
  fill(cr, rgba{0.95, 0.72, 0.45, 0.4});
  for (double y : {44.0, 186.0}) {
    cairo_rectangle(cr, 240, y, 8, 22);
    fill(cr, rgba{0.75, 0.58, 0.28, 1});
  }
  // The spindle (the knob "z_knob" covers it once fitted).
  cairo_arc(cr, 36.5, 124, 6, 0, 2 * M_PI);
  fill(cr, rgba{0.04, 0.03, 0.02, 1});
  cairo_rectangle(cr, 34, 116, 5, 16);
  fill(cr, rgba{0.60, 0.60, 0.64, 1});
  light_apply(l, cabinet_rig());
  layer_flush(c, l);
}

// The brass knob fitted (drawn at (22,109)).
void paint_knob(canvas& c) {
  cairo_t* cr = c.cr;
  double x = c.w / 2.0, y = c.h / 2.0;
  contact_shadow(cr, x + 2, y + 3, 12, 12, 0.5);
  cairo_arc(cr, x, y, 11.5, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(x - 4, y - 4, 1, x, y, 11.5);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.94, 0.66);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 0.80, 0.58, 0.24);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.36, 0.22, 0.08);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// The door swung open to the right, against the wall (drawn at (248,14)).
void paint_cabdoor2(canvas& c) {
  layer l = layer_new(c.w, c.h, 248, 14);
  cairo_t* cr = l.cr;
  plank_style ps = cab_wood(c.seed ^ 1);
  contact_shadow(cr, 300, 130, 50, 110, 0.5);
  poly(cr, {{250, 16}, {330, 40}, {330, 220}, {250, 244}});
  fill_fn(cr, [&](double x, double y) { return shade(mat_planks(ps, x * 2.5, y), 0.9 + 0.3 * (x - 250) / 80); });
  poly(cr, {{270, 46}, {318, 56}, {318, 204}, {270, 214}});
  set_source(cr, rgba{0.05, 0.03, 0.02, 0.7});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_arc(cr, 322, 128, 7, 0, 2 * M_PI);
  fill(cr, rgba{0.80, 0.60, 0.26, 1});
  light_apply(l, cabinet_rig());
  layer_flush(c, l);
}

// --- the gas tap ---

rig tap_rig() { return warm_rig(240, -40, 360, 1.7, 220); }

void tap_body(cairo_t* cr, uint64_t seed) {
  // The pipe down the wall, the valve body, the lever, the nozzle with its hose barb.
  limb(cr, {{92, -10, 12}, {92, 230, 12}}, rgba{0.08, 0.08, 0.09, 1}, rgba{0.48, 0.46, 0.50, 1}, 0.6, -0.8, seed, 0.2);
  for (double y : {24.0, 196.0}) {
    cairo_rectangle(cr, 70, y, 44, 12);
    fill(cr, rgba{0.20, 0.18, 0.18, 1});
  }
  path_roundrect(cr, 70, 80, 46, 60, 10);
  fill_fn(cr, [](double x, double y) { return shade(rgba{0.80, 0.60, 0.28, 1}, 1.35 - 0.8 * (x - 70) / 46); });
  poly(cr, {{92, 96}, {136, 50}, {144, 58}, {100, 104}});
  fill(cr, rgba{0.30, 0.13, 0.08, 1});
  cairo_arc(cr, 93, 100, 8, 0, 2 * M_PI);
  fill(cr, rgba{0.55, 0.42, 0.20, 1});
  limb(cr, {{112, 124, 8}, {138, 140, 6}}, rgba{0.30, 0.20, 0.08, 1}, rgba{0.92, 0.72, 0.36, 1}, 0.6, -0.8, seed ^ 1, 0.25);
  for (double k : {0.0, 1.0, 2.0}) {
    cairo_arc(cr, 132 + k * 4, 137 + k * 2.5, 6.5, 0, 2 * M_PI);
    set_source(cr, rgba{0.45, 0.32, 0.14, 1});
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

void paint_tap(canvas& c) {
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  cairo_rectangle(cr, 0, 0, 220, 220);
  fill_fn(cr, [&](double x, double y) {
    plank_style ps;
    ps.width = 90, ps.vertical = true, ps.dark = oak_dark, ps.light = oak_light, ps.seed = c.seed;
    return mat_planks(ps, x, y * 0.4);
  });
  cairo_rectangle(cr, 16, 14, 190, 190);
  set_source(cr, rgba{0.05, 0.03, 0.02, 0.6});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  contact_shadow(cr, 104, 116, 40, 60, 0.5);
  tap_body(cr, c.seed);
  light_apply(l, tap_rig());
  layer_flush(c, l);
  finish(c);
}

// Rust and verdigris crusted over the valve (drawn at (53,35)); oil takes it away.
void paint_rusty(canvas& c) {
  layer l = layer_new(c.w, c.h, 53, 35);
  cairo_t* cr = l.cr;
  noise2 n{c.seed}, m{c.seed ^ 1};
  cairo_rectangle(cr, 53, 35, c.w, c.h);
  fill_fn(cr, [&](double x, double y) {
    // Only over the metal: the valve body, the lever and the nozzle.
    double onbody = (x > 68 && x < 118 && y > 78 && y < 142) ? 1 : 0;
    double onlever = std::fabs((x - 92) + (y - 96)) < 8 && x > 90 && x < 146 && y > 46 ? 1 : 0;
    double onnozzle = std::hypot(x - 125, y - 132) < 16 ? 1 : 0;
    double mask = std::max({onbody, onlever, onnozzle});
    if (mask == 0) return rgba{0, 0, 0, 0};
    double r = smooth(0.32, 0.5, n.fbm(x / 9, y / 9, 4));
    double green = smooth(0.68, 0.8, m.fbm(x / 7, y / 7, 3));
    double crust = m.value(x / 1.3, y / 1.3);
    rgba col = mix(rgba{0.44, 0.20, 0.08, 1}, rgba{0.68, 0.38, 0.16, 1}, crust);
    col = mix(col, rgba{0.32, 0.50, 0.42, 1}, green * 0.5);
    return with_alpha(col, r * (0.75 + 0.25 * crust));
  });
  light_apply(l, tap_rig());
  layer_flush(c, l);
}

// --- the portrait ---

rig portrait_rig() { return warm_rig(470, -40, 560, 1.8, 300); }

void brother(cairo_t* cr, double hx, double hy, double s, rgba coat, bool moustache, uint64_t seed) {
  // Shoulders in a dark coat, a white collar, a painted face with hair.
  cairo_move_to(cr, hx - 62 * s, 274);
  cairo_curve_to(cr, hx - 64 * s, hy + 60 * s, hx - 40 * s, hy + 40 * s, hx, hy + 40 * s);
  cairo_curve_to(cr, hx + 40 * s, hy + 40 * s, hx + 64 * s, hy + 60 * s, hx + 62 * s, 274);
  cairo_close_path(cr);
  fill_fn(cr, [&](double x, double y) {
    noise2 n{seed};
    return shade(coat, (1.1 - 0.4 * (x - hx + 62 * s) / (124 * s)) * (0.85 + 0.3 * n.fbm(x / 6, y / 6, 3)));
  });
  poly(cr, {{hx - 14 * s, hy + 38 * s}, {hx + 14 * s, hy + 38 * s}, {hx, hy + 82 * s}});
  fill(cr, rgba{0.90, 0.86, 0.78, 1});
  poly(cr, {{hx - 5 * s, hy + 44 * s}, {hx + 5 * s, hy + 44 * s}, {hx, hy + 64 * s}});
  fill(cr, rgba{0.45, 0.10, 0.10, 1});
  cairo_save(cr);
  cairo_translate(cr, hx, hy);
  cairo_scale(cr, 24 * s, 31 * s);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fill_fn(cr, [&](double x, double y) {
    double lit = 1.2 - 0.6 * (x - hx + 24 * s) / (48 * s);
    return shade(rgba{0.88, 0.68, 0.54, 1}, lit);
  });
  cairo_arc(cr, hx, hy - 8 * s, 25 * s, M_PI * 1.02, M_PI * 1.98);
  fill(cr, rgba{0.18, 0.11, 0.07, 1});
  for (double ex : {-9.0, 9.0}) {
    cairo_arc(cr, hx + ex * s, hy - 2 * s, 2.6 * s, 0, 2 * M_PI);
    fill(cr, rgba{0.12, 0.08, 0.06, 1});
  }
  cairo_move_to(cr, hx - 1 * s, hy + 2 * s), cairo_line_to(cr, hx - 2 * s, hy + 12 * s), cairo_line_to(cr, hx + 2 * s, hy + 12 * s);
  set_source(cr, rgba{0.55, 0.35, 0.28, 1});
  cairo_set_line_width(cr, 1.5 * s);
  cairo_stroke(cr);
  // Eyebrows, a mouth; a waxed moustache curling up for the elder.
  for (double ex : {-9.0, 9.0}) {
    cairo_move_to(cr, hx + (ex - 5) * s, hy - 8 * s), cairo_line_to(cr, hx + (ex + 5) * s, hy - 8.5 * s);
  }
  set_source(cr, rgba{0.18, 0.11, 0.07, 1});
  cairo_set_line_width(cr, 1.8 * s);
  cairo_stroke(cr);
  cairo_move_to(cr, hx - 5 * s, hy + 20 * s), cairo_curve_to(cr, hx - 2 * s, hy + 21.5 * s, hx + 2 * s, hy + 21.5 * s, hx + 5 * s, hy + 20 * s);
  set_source(cr, rgba{0.52, 0.26, 0.22, 1});
  cairo_set_line_width(cr, 1.5 * s);
  cairo_stroke(cr);
  if (moustache) {
    for (double side : {-1.0, 1.0}) {
      cairo_move_to(cr, hx, hy + 15 * s);
      cairo_curve_to(cr, hx + side * 6 * s, hy + 17 * s, hx + side * 11 * s, hy + 17 * s, hx + side * 14 * s, hy + 11 * s);
    }
    set_source(cr, rgba{0.18, 0.11, 0.07, 1});
    cairo_set_line_width(cr, 2.6 * s);
    cairo_stroke(cr);
  }
  // Lapels of the coat.
  for (double side : {-1.0, 1.0}) {
    poly(cr, {{hx + side * 14 * s, hy + 38 * s}, {hx + side * 30 * s, hy + 50 * s}, {hx + side * 8 * s, hy + 96 * s}});
  }
  fill(cr, shade(coat, 0.6));
}

void paint_brothers(canvas& c) {
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  cairo_rectangle(cr, 0, 0, 400, 300);
  fill_fn(cr, [&](double x, double y) { return wallpaper(x * 0.6 + 300, y * 0.6); });
  contact_shadow(cr, 236, 176, 170, 140, 0.55);
  // Gilt frame, then the canvas.
  cairo_rectangle(cr, 74, 42, 304, 250);
  fill_fn(cr, [&](double x, double y) {
    double d = std::min(std::min(x - 74, 378 - x), std::min(y - 42, 292 - y));
    double ridge = 0.65 + 0.5 * std::sin(d * 0.55) + (std::fmod(x + y, 9) < 2 && d > 8 && d < 13 ? 0.3 : 0);
    return shade(rgba{0.82, 0.62, 0.28, 1}, ridge * (1.1 - 0.3 * (y - 42) / 250));
  });
  cairo_rectangle(cr, 93, 60, 266, 214);
  noise2 n{c.seed};
  fill_fn(cr, [&](double x, double y) {
    rgba bg = mix(rgba{0.28, 0.20, 0.14, 1}, rgba{0.12, 0.08, 0.06, 1}, clamp01((y - 60) / 214 + std::fabs(x - 226) / 300));
    double crack = smooth(0.72, 0.76, n.value(x / 5, y / 5)) * 0.15;  // old varnish crazing
    return shade(bg, (0.85 + 0.3 * n.fbm(x / 10, y / 10, 3)) * (1 - crack));
  });
  brother(cr, 170, 140, 1.0, rgba{0.12, 0.16, 0.22, 1}, true, c.seed ^ 1);
  brother(cr, 282, 150, 1.04, rgba{0.24, 0.14, 0.12, 1}, false, c.seed ^ 2);
  // Varnish sheen.
  cairo_rectangle(cr, 93, 60, 266, 214);
  cairo_pattern_t* g = cairo_pattern_create_linear(93, 60, 359, 274);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.7, 0.12);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 0.9, 0.7, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  light_apply(l, portrait_rig());
  layer_flush(c, l);
  finish(c);
}

// Something bulging behind the canvas between the brothers' heads (drawn at (186,69)).
void paint_bulge(canvas& c) {
  cairo_t* cr = c.cr;
  double cx = c.w / 2.0, cy = c.h / 2.0;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, c.w / 2.0 - 2, c.h / 2.0 - 2);
  cairo_pattern_t* g = cairo_pattern_create_radial(-0.35, -0.35, 0.05, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.55, 0.42, 0.30, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 0.6, 0.20, 0.14, 0.10, 0.25);
  cairo_pattern_add_color_stop_rgba(g, 0.85, 0.04, 0.02, 0.02, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.04, 0.02, 0.02, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  // A tight crease across it.
  cairo_move_to(cr, cx - 18, cy - 4);
  cairo_curve_to(cr, cx - 6, cy - 8, cx + 6, cy + 2, cx + 18, cy - 2);
  cairo_set_source_rgba(cr, 0.9, 0.8, 0.6, 0.35);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// The canvas cut open: a flap turned down and a folded paper showing behind it (drawn at (201,64)).
void paint_piece(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h;
  // The slit's dark gap.
  poly(cr, {{4, 6}, {W - 4, 4}, {W - 6, 14}, {6, 16}});
  fill(cr, rgba{0.04, 0.03, 0.02, 1});
  // The folded paper piece.
  poly(cr, {{7, 10}, {W - 7, 9}, {W - 9, H - 16}, {9, H - 14}});
  fill_fn(cr, [&](double x, double y) { return shade(rgba{0.90, 0.84, 0.68, 1}, 1.1 - 0.3 * y / H); });
  cairo_move_to(cr, 10, H * 0.45), cairo_line_to(cr, W - 10, H * 0.45);
  cairo_move_to(cr, W * 0.3, 14), cairo_line_to(cr, W * 0.45, H - 20);
  cairo_set_source_rgba(cr, 0.35, 0.28, 0.45, 0.7);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The flap of canvas hanging down over its lower edge.
  poly(cr, {{3, H - 18}, {W - 3, H - 20}, {W - 8, H - 2}, {8, H}});
  fill(cr, rgba{0.26, 0.18, 0.13, 1});
  cairo_move_to(cr, 3, H - 18), cairo_line_to(cr, W - 3, H - 20);
  cairo_set_source_rgba(cr, 0.9, 0.8, 0.6, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void st_lobby_zoom(canvas& c) {
  std::string part = c.r.str("part");
  if (part == "switch") paint_switch(c);
  else if (part == "hedgehog") paint_hedgehog(c);
  else if (part == "hog") paint_hog(c, false);
  else if (part == "hog2") paint_hog(c, true);
  else if (part == "bowl") paint_bowl(c);
  else if (part == "shadow") paint_shadow(c);
  else if (part == "cabinet") paint_cabinet(c);
  else if (part == "cabdoor") paint_cabdoor(c);
  else if (part == "knob") paint_knob(c);
  else if (part == "cabdoor2") paint_cabdoor2(c);
  else if (part == "tap") paint_tap(c);
  else if (part == "rusty") paint_rusty(c);
  else if (part == "brothers") paint_brothers(c);
  else if (part == "bulge") paint_bulge(c);
  else if (part == "piece") paint_piece(c);
  else {
    fprintf(stderr, "%s:%d: [%s] unknown lobby close-up part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"lobby_zoom", st_lobby_zoom}};
style_registration reg(table);

}  // namespace
