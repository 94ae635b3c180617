// Close-ups of the house (style "house_zoom", key "part"): the dented post box with its dents and
// open door, the front door's lock, the drain frame with the key below it, and the lion head with
// its mouth and glass eyes. Each is a lit detail of its spot in the front yard, in the close-up's
// own pixels; every hotspot the close-up's script reads lies on the thing drawn there:
//   post box 300x300: door 48..151 x 106..234, dents at their offsets, open door "z_post2" at (48,106)
//   door 400x360: lock "z_lock" / "z_lock2" at (288,115), 64x72
//   drain 300x340: the key under the grate at 155..237 x 277..320
//   lion 452x330: eyes at (169,134) and (244,134), 40x32; the mouth (emerald) at 180..250 x 200..260
#include <array>
#include <cmath>
#include <cstdio>

#include "cg_common.h"
#include "loc_house.h"

namespace {
using namespace km;
using namespace house;

// Rain streaks and the vignette that every close-up of the yard shares.
void finish(canvas& c, double rain_alpha) {
  rain(c.cr, 0, 0, c.w, c.h, c.w * c.h / 300, -0.18, rgba{0.8, 0.85, 1, 1}, rain_alpha, c.seed ^ 0x7A1);
  vignette(c, 0.5, 0.55);
  surf_grain(c.surf, 0.025, c.seed);
}

// Weathered facade stone behind a close-up, at close range.
void wall(cairo_t* cr, double w, double h, uint64_t seed, double scale) {
  stone_style st;
  st.base = stone_base, st.vary = stone_vary, st.mortar = stone_mortar, st.seed = seed;
  st.bw = 62 * scale, st.bh = 26 * scale, st.joint = 1.3 * scale;
  cairo_rectangle(cr, 0, 0, w, h);
  noise2 n{seed ^ 0x11};
  fill_fn(cr, [&](double x, double y) {
    rgba c = mat_stone(st, x, y);
    double wet = smooth(0.45, 0.8, n.fbm(x / (6 * scale), y / (110 * scale), 3));
    return shade(c, 1 - 0.3 * wet);
  });
}

// --- the post box ---

const rgba box_green{0.20, 0.36, 0.25, 1}, box_rust{0.52, 0.30, 0.17, 1};

rgba box_paint(double x, double y, double k, uint64_t seed) {
  noise2 rust{seed ^ 503}, fine{seed ^ 504};
  double r = smooth(0.64, 0.86, rust.fbm(x / 14, y / 24, 4));
  rgba c = mix(box_green, box_rust, r);
  return shade(c, k * (0.93 + 0.14 * fine.value(x / 2, y / 2)));
}

void door_arch(cairo_t* cr, double inset) {
  cairo_move_to(cr, 48 + inset, 234 - inset);
  cairo_line_to(cr, 48 + inset, 157.5);
  cairo_arc(cr, 99.5, 157.5, 51.5 - inset, M_PI, 2 * M_PI);
  cairo_line_to(cr, 151 - inset, 234 - inset);
  cairo_close_path(cr);
}

rig pbox_rig() {
  rig r;
  r.ambient_top = {0.32, 0.34, 0.55, 1};
  r.ambient_bottom = {0.22, 0.22, 0.36, 1};
  r.bottom = 300;
  r.lamps = {{-60, 60, 420, lamp_warm, 1.9}};  // the door lantern, off to the left
  return r;
}

void paint_pbox(canvas& c) {
  uint64_t s = c.seed;
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  wall(cr, c.w, c.h, s, 2.2);
  ledge_shadow(cr, 0, 300, 0, 40, 0.5);
  // Post.
  contact_shadow(cr, 110, 296, 40, 8, 0.5);
  cairo_rectangle(cr, 80, 230, 40, 80);
  fill_fn(cr, [&](double x, double y) {
    plank_style ps;
    ps.width = 400, ps.vertical = true, ps.dark = {0.20, 0.14, 0.09, 1}, ps.light = {0.44, 0.31, 0.20, 1};
    return shade(mat_planks(ps, x * 0.5, y), 1.2 - 0.6 * (x - 80) / 40);
  });
  cairo_rectangle(cr, 70, 236, 140, 10);
  fill(cr, rgba{0.26, 0.18, 0.12, 1});
  ledge_shadow(cr, 70, 210, 246, 12, 0.6);
  // The box's body receding to the right: the front outline swept backwards, so that the roof is
  // a half cylinder (shaded by its own curvature) and the side a flat wall turned from the light.
  contact_shadow(cr, 160, 244, 90, 8, 0.5);
  for (int i = 20; i >= 1; i--) {
    double t = i / 20.0, ox = 62 * t, oy = -10 * t;
    cairo_move_to(cr, 42 + ox, 240 + oy);
    cairo_line_to(cr, 42 + ox, 157.5 + oy);
    cairo_arc(cr, 99.5 + ox, 157.5 + oy, 57.5, M_PI, 2 * M_PI);
    cairo_line_to(cr, 157 + ox, 240 + oy);
    cairo_close_path(cr);
    fill_fn(cr, [&](double x, double y) {
      double u = x - 99.5 - ox, v = y - 157.5 - oy;
      double k;
      if (v < 0) {
        double r = std::hypot(u, v);
        k = 0.45 + 0.75 * clamp01((u * -0.55 + v * -0.83) / r);
      } else {
        k = 0.5 - 0.1 * clamp01(v / 80);
      }
      return box_paint(x, y, k, s);
    });
  }
  // Rivets along the side's seam.
  for (int i = 0; i < 6; i++) {
    double x = 162 + i * 10, y = 152 - i * 1.6;
    cairo_arc(cr, x, y, 1.6, 0, 2 * M_PI);
    fill(cr, rgba{0.12, 0.14, 0.12, 1});
  }
  // Flag on the side, folded down.
  cairo_rectangle(cr, 200, 150, 5, 70);
  fill(cr, rgba{0.16, 0.14, 0.13, 1});
  poly(cr, {{205, 196}, {238, 196}, {238, 216}, {205, 216}});
  fill_fn(cr, [&](double x, double y) { return shade(rgba{0.68, 0.16, 0.12, 1}, 1 - 0.3 * (x - 205) / 33); });
  cairo_arc(cr, 202.5, 160, 4, 0, 2 * M_PI);
  fill(cr, rgba{0.35, 0.32, 0.28, 1});
  // Front: rim and the door.
  cairo_move_to(cr, 42, 240);
  cairo_line_to(cr, 42, 157.5);
  cairo_arc(cr, 99.5, 157.5, 57.5, M_PI, 2 * M_PI);
  cairo_line_to(cr, 157, 240);
  cairo_close_path(cr);
  fill_fn(cr, [&](double x, double y) { return box_paint(x, y, 0.8, s ^ 1); });
  door_arch(cr, 0);
  fill_fn(cr, [&](double x, double y) {
    // Slightly domed door: lighter towards the lantern (left), a sheen along the top.
    double k = 1.15 - 0.3 * (x - 48) / 103 + 0.2 * std::exp(-std::pow((y - 125) / 16, 2));
    return box_paint(x, y, k, s ^ 2);
  });
  door_arch(cr, 0);
  set_source(cr, rgba{0.03, 0.05, 0.04, 1});
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  door_arch(cr, 5);
  set_source(cr, rgba{0.45, 0.62, 0.50, 0.35});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Latch at the top of the door, hinges at the bottom.
  path_roundrect(cr, 88, 112, 23, 10, 3);
  fill(cr, rgba{0.62, 0.52, 0.36, 1});
  path_roundrect(cr, 88, 112, 23, 10, 3);
  set_source(cr, rgba{0.2, 0.15, 0.1, 1});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (double hx : {62.0, 126.0}) {
    path_roundrect(cr, hx, 230, 14, 8, 3);
    fill(cr, rgba{0.18, 0.18, 0.17, 1});
  }
  light_apply(l, pbox_rig());
  layer_flush(c, l);
  finish(c, 0.18);
}

// A dent in the door's paint: a hollow lit from the upper left, the paint cracked round its rim.
void paint_dent(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h;
  int k = c.r.integer("shape", 0);
  cg_rng rng(c.seed);
  double rx = W * 0.42, ry = H * 0.38, rot = (k - 2) * 0.35;
  cairo_save(cr);
  cairo_translate(cr, W / 2, H / 2);
  cairo_rotate(cr, rot);
  // Scraped ring: bare metal and rust.
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fill_fn(cr, [&](double x, double y) {
    double d = std::hypot((x - W / 2) / rx, (y - H / 2) / ry);
    noise2 n{c.seed};
    double ragged = d + (n.value(x / 2, y / 2) - 0.5) * 0.35;
    if (ragged > 0.95) return rgba{0, 0, 0, 0};
    rgba metal = mix(rgba{0.46, 0.44, 0.40, 1}, box_rust, n.value(x / 3, y / 3));
    // The hollow: dark on the side facing the light, bright on the far rim.
    double u = (x - W / 2) / rx, v = (y - H / 2) / ry;
    double lit = clamp01(0.5 + 0.9 * (u * 0.6 + v * 0.7));
    rgba hollow = mix(rgba{0.05, 0.07, 0.06, 1}, rgba{0.55, 0.66, 0.55, 1}, lit * lit);
    rgba col = mix(hollow, metal, smooth(0.55, 0.8, ragged));
    col = shade(col, 0.55 + 0.45 * pbox_rig().ambient_top.r * 2);  // same dusk as the door
    return rgba{col.r, col.g, col.b, clamp01((0.95 - ragged) * 8)};
  });
  (void)rng;
}

// The door opened: the dark inside with the diary, and the door hanging down from its hinges.
void paint_post2(canvas& c) {
  uint64_t s = c.seed;
  layer l = layer_new(c.w, c.h, 48, 106);  // drawn at (48, 106) of the close-up
  cairo_t* cr = l.cr;
  door_arch(cr, 0);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 106, 0, 234);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.03, 0.03, 0.04);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.10, 0.09);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  door_arch(cr, 0);
  set_source(cr, rgba{0.20, 0.33, 0.24, 1});
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // The box's floor running back into the dark.
  poly(cr, {{51, 234}, {148, 234}, {136, 200}, {63, 200}});
  fill(cr, rgba{0.16, 0.15, 0.14, 1});
  // The diary: a red leather book standing against the back of the box, where the hand reaches
  // in (68..146 x 118..206), its page edges to the right.
  poly(cr, {{74, 146}, {122, 142}, {126, 204}, {70, 206}});
  fill_fn(cr, [&](double x, double y) {
    noise2 n{s};
    return shade(rgba{0.55, 0.13, 0.10, 1}, (0.75 + 0.35 * (y - 142) / 64) * (0.9 + 0.2 * n.fbm(x / 3, y / 3, 2)));
  });
  poly(cr, {{122, 142}, {129, 147}, {132, 202}, {126, 204}});
  fill_fn(cr, [&](double x, double y) { return std::fmod(y, 1.6) < 0.7 ? rgba{0.80, 0.72, 0.56, 1} : rgba{0.95, 0.89, 0.74, 1}; });
  path_star(cr, 98, 172, 9, 3.4, 4, -90);
  fill(cr, rgba{0.95, 0.78, 0.36, 1});
  cairo_move_to(cr, 75, 148), cairo_line_to(cr, 121, 144);
  set_source(cr, rgba{0.9, 0.6, 0.4, 0.5});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The door, hanging down on its hinges towards us.
  poly(cr, {{48, 234}, {151, 234}, {152, 294}, {47, 294}});
  fill_fn(cr, [&](double x, double y) {
    rgba c2 = box_paint(x, y, 0.75 - 0.25 * (y - 234) / 60, s ^ 3);
    return c2;
  });
  path_roundrect(cr, 88, 276, 23, 10, 3);
  fill(cr, rgba{0.55, 0.46, 0.32, 1});
  cairo_rectangle(cr, 48, 233, 103, 3);
  fill(cr, rgba{0.06, 0.06, 0.06, 1});
  rig r = pbox_rig();
  light_apply(l, r);
  halo(cr, 100, 216, 40, rgba{1, 0.8, 0.5, 1}, 0.25);
  layer_flush(c, l);
}

// --- the front door's lock ---

rig door_rig() {
  rig r;
  r.ambient_top = {0.30, 0.30, 0.48, 1};
  r.ambient_bottom = {0.20, 0.20, 0.34, 1};
  r.bottom = 360;
  r.lamps = {{470, 40, 640, lamp_warm, 2.6}};  // the lantern to the right of the door
  return r;
}

plank_style door_planks(uint64_t seed) {
  plank_style ps;
  ps.width = 46, ps.vertical = true, ps.dark = {0.16, 0.08, 0.05, 1}, ps.light = {0.44, 0.24, 0.13, 1}, ps.seed = seed;
  ps.gapw = 3;
  return ps;
}

void paint_door(canvas& c) {
  uint64_t s = c.seed;
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  plank_style ps = door_planks(s);
  cairo_rectangle(cr, 0, 0, 372, 360);
  fill_fn(cr, [&](double x, double y) { return mat_planks(ps, x, y * 0.6); });
  // The stone jamb on the right.
  cairo_rectangle(cr, 372, 0, 28, 360);
  fill_fn(cr, [&](double x, double y) {
    noise2 n{s ^ 9};
    return shade(stone_base, (0.9 + 0.2 * n.fbm(x / 8, y / 8, 3)) * (1.1 - 0.2 * (x - 372) / 28));
  });
  cairo_rectangle(cr, 366, 0, 6, 360);
  fill(cr, rgba{0.03, 0.02, 0.02, 1});
  // Raised panel edges and iron straps with studs.
  for (auto [px, py, pw, ph] : std::initializer_list<std::array<double, 4>>{{30, 20, 150, 120}, {210, 20, 130, 70}, {30, 190, 150, 150}}) {
    cairo_rectangle(cr, px, py, pw, ph);
    set_source(cr, rgba{0.05, 0.02, 0.01, 0.7});
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_rectangle(cr, px + 3, py + 3, pw - 6, 2);
    fill(cr, rgba{0.8, 0.55, 0.35, 0.35});
  }
  for (double y : {150.0, 300.0}) {
    cairo_rectangle(cr, 0, y, 270, 16);
    fill_fn(cr, [&](double x, double yy) {
      noise2 n{s ^ 0x1A};
      rgba c2 = mix(iron, rgba{0.40, 0.24, 0.14, 1}, smooth(0.55, 0.85, n.fbm(x / 10, yy / 10, 3)));
      return shade(c2, 1.3 - 0.6 * (yy - y) / 16);
    });
    for (double x = 16; x < 270; x += 34) brass_stud(cr, x, y + 8, 4);
  }
  // The ring handle below the lock.
  cairo_arc(cr, 320, 262, 22, 0, 2 * M_PI);
  set_source(cr, rgba{0.10, 0.08, 0.07, 1});
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  cairo_arc(cr, 320, 262, 22, M_PI * 1.1, M_PI * 1.7);
  set_source(cr, rgba{0.8, 0.6, 0.35, 0.6});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  path_roundrect(cr, 308, 228, 24, 16, 4);
  fill(cr, rgba{0.12, 0.10, 0.09, 1});
  // The lighter, unweathered wood where the lock is mounted, hidden while the lock is on.
  light_apply(l, door_rig());
  layer_flush(c, l);
  finish(c, 0.08);
}

void lock_box(cairo_t* cr, double x, double y) {
  // A heavy iron box lock with a brass escutcheon, 64 x 72 from (x, y).
  contact_shadow(cr, x + 36, y + 40, 40, 42, 0.5);
  path_roundrect(cr, x + 2, y + 2, 60, 68, 6);
  fill_fn(cr, [&](double px, double py) {
    noise2 n{0x10C};
    rgba c = mix(rgba{0.16, 0.15, 0.15, 1}, rgba{0.42, 0.26, 0.16, 1}, smooth(0.6, 0.85, n.fbm(px / 6, py / 6, 3)));
    return shade(c, 1.25 - 0.6 * (py - y) / 70 + 0.2 * (px - x) / 64);
  });
  path_roundrect(cr, x + 2, y + 2, 60, 68, 6);
  rim_light(cr, 1.5, rgba{1, 0.75, 0.45, 0.6});
  cairo_new_path(cr);
  for (auto [bx, by] : std::initializer_list<std::pair<double, double>>{{10, 10}, {54, 10}, {10, 62}, {54, 62}}) brass_stud(cr, x + bx, y + by, 3.2);
  // Escutcheon and keyhole.
  cairo_arc(cr, x + 32, y + 32, 13, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(x + 28, y + 27, 1, x + 32, y + 32, 13);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.86, 0.55);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.45, 0.30, 0.12);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_arc(cr, x + 32, y + 29, 4, 0, 2 * M_PI);
  poly(cr, {{x + 30, y + 30}, {x + 34, y + 30}, {x + 36, y + 42}, {x + 28, y + 42}});
  fill(cr, rgba{0.02, 0.02, 0.02, 1});
}

void paint_lock(canvas& c) {
  layer l = layer_new(c.w, c.h, 288, 115);
  lock_box(l.cr, 288, 115);
  light_apply(l, door_rig());
  layer_flush(c, l);
}

// Where the lock was: four bolt holes and the bolt's slot in paler, unweathered wood.
void paint_lock2(canvas& c) {
  layer l = layer_new(c.w, c.h, 288, 115);
  cairo_t* cr = l.cr;
  path_roundrect(cr, 290, 117, 60, 68, 6);
  fill_fn(cr, [&](double x, double y) {
    plank_style ps = door_planks(c.seed);
    rgba p = mat_planks(ps, x, y * 0.6);
    return shade(mix(p, rgba{0.62, 0.42, 0.26, 1}, 0.35), 1.05);
  });
  for (auto [bx, by] : std::initializer_list<std::pair<double, double>>{{10, 10}, {54, 10}, {10, 62}, {54, 62}}) {
    cairo_arc(cr, 288 + bx, 115 + by, 2.6, 0, 2 * M_PI);
    fill(cr, rgba{0.04, 0.03, 0.02, 1});
  }
  poly(cr, {{344, 142}, {352, 142}, {352, 158}, {344, 158}});
  fill(cr, rgba{0.03, 0.02, 0.02, 1});
  light_apply(l, door_rig());
  layer_flush(c, l);
}

// --- the drain with the key ---

rig drain_rig() {
  rig r;
  r.ambient_top = {0.30, 0.31, 0.50, 1};
  r.ambient_bottom = {0.22, 0.22, 0.36, 1};
  r.bottom = 340;
  r.lamps = {{320, 40, 540, lamp_warm, 2.0}};
  return r;
}

// The iron door key (trefoil bow, three teeth), lying at (x, y), angle a.
void key_shape(cairo_t* cr, double x, double y, double a, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, a);
  cairo_scale(cr, s, s);
  for (auto [cx, cy] : std::initializer_list<std::pair<double, double>>{{-30, -6}, {-30, 6}, {-39, 0}}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, 6.5, 0, 2 * M_PI);
  }
  cairo_rectangle(cr, -26, -2.6, 52, 5.2);
  cairo_rectangle(cr, 14, 2, 5, 8);
  cairo_rectangle(cr, 21, 2, 4, 6);
  cairo_rectangle(cr, 27, -2.6, 5, 12);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_restore(cr);
}

void paint_frame(canvas& c) {
  uint64_t s = c.seed;
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  // The house's plinth behind, then the wet ground in front.
  wall(cr, 300, 200, s, 2.4);
  ledge_shadow(cr, 0, 300, 0, 30, 0.5);
  cairo_rectangle(cr, 0, 170, 300, 170);
  noise2 n{s ^ 0x6};
  fill_fn(cr, [&](double x, double y) {
    rgba g = mat_earth(x / 2.5, y / 1.2, wet_mud, wet_grass, 0.3, s ^ 0xEA);
    return shade(g, 0.8 + 0.3 * (y - 170) / 170);
  });
  cairo_rectangle(cr, 0, 166, 300, 10);
  fill(cr, rgba{0.55, 0.51, 0.47, 1});
  ledge_shadow(cr, 0, 300, 176, 14, 0.6);
  // The downpipe coming down the wall and its shoe turning towards the drain.
  limb(cr, {{122, -10, 13}, {122, 120, 13}, {124, 150, 13}, {140, 176, 12}}, rgba{0.10, 0.10, 0.12, 1}, rgba{0.45, 0.45, 0.52, 1}, 0.6, -0.4,
       s ^ 0x91, 0.2);
  for (double y : {30.0, 100.0}) {
    cairo_rectangle(cr, 104, y, 36, 9);
    fill(cr, rgba{0.14, 0.13, 0.14, 1});
  }
  // The pit under the grate: black water, the key lying in it.
  poly(cr, {{52, 222}, {248, 222}, {272, 330}, {28, 330}});
  fill_fn(cr, [&](double x, double y) {
    double t = (y - 222) / 108;
    rgba w = mix(rgba{0.04, 0.04, 0.06, 1}, rgba{0.12, 0.12, 0.18, 1}, t);
    double ripple = 0.5 + 0.5 * std::sin(std::hypot(x - 150, (y - 250) * 2) / 4);
    return mix(w, rgba{0.3, 0.3, 0.45, 1}, 0.12 * ripple * (1 - t));
  });
  key_shape(cr, 196, 300, -0.18, 1.1);
  fill_fn(cr, [&](double x, double y) {
    return shade(mix(rgba{0.62, 0.55, 0.46, 1}, rgba{0.62, 0.40, 0.24, 1}, n.value(x / 4, y / 4)), 1.3 - 0.5 * (y - 290) / 20);
  });
  key_shape(cr, 196, 300, -0.18, 1.1);
  rim_light(cr, 1.2, rgba{1, 0.85, 0.55, 0.8});
  cairo_new_path(cr);
  // The grate: a heavy iron frame with bars, in perspective.
  auto frame = [&]() { poly(cr, {{52, 222}, {248, 222}, {272, 330}, {28, 330}}); };
  frame();
  set_source(cr, rgba{0.16, 0.15, 0.16, 1});
  cairo_set_line_width(cr, 12);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  for (int i = 1; i < 8; i++) {
    double t = i / 8.0;
    cairo_move_to(cr, 52 + 196 * t, 222);
    cairo_line_to(cr, 28 + 244 * t, 330);
  }
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  for (int i = 1; i < 8; i++) {
    double t = i / 8.0;
    cairo_move_to(cr, 52 + 196 * t - 3, 222);
    cairo_line_to(cr, 28 + 244 * t - 3.5, 330);
  }
  set_source(cr, rgba{0.50, 0.40, 0.32, 0.7});
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  frame();
  rim_light(cr, 2, rgba{0.9, 0.6, 0.35, 0.5});
  cairo_new_path(cr);
  // Water trickling from the shoe through the bars.
  cairo_move_to(cr, 146, 182);
  cairo_curve_to(cr, 150, 200, 152, 214, 152, 236);
  set_source(cr, rgba{0.6, 0.65, 0.9, 0.5});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  light_apply(l, drain_rig());
  // The key's glint.
  halo(cr, 178, 296, 16, rgba{1, 0.92, 0.7, 1}, 0.8);
  path_star(cr, 178, 296, 8, 1.4, 4, 0);
  fill(cr, rgba{1, 0.97, 0.85, 0.95});
  layer_flush(c, l);
  finish(c, 0.12);
}

// --- the lion head ---

const double lion_cx = 226.5, lion_cy = 167, lion_k = 3.571;

rig lion_rig() {
  rig r;
  r.ambient_top = {0.32, 0.32, 0.50, 1};
  r.ambient_bottom = {0.26, 0.24, 0.38, 1};
  r.bottom = 330;
  r.lamps = {{560, 380, 620, lamp_warm, 2.4}};  // the lantern below and to the right
  return r;
}

void lion_relief(cairo_t* cr, uint64_t seed, bool open) {
  relief(cr, 0, 0, 452, 330, [&](double x, double y) { return lion_height(x, y, lion_cx, lion_cy, lion_k, open); },
         [&](double x, double y) {
           rgba c = lion_stone(x, y, lion_cx, lion_cy, lion_k, seed);
           return open && lion_in_jaw(x, y, lion_cx, lion_cy, lion_k) ? shade(c, 0.25) : c;
         },
         0.5, 0.45, 0.75, 0.3);
  if (open) {
    // Fangs at the corners of the jaw.
    for (double sx : {-1.0, 1.0}) {
      double fx = lion_cx + sx * 7 * lion_k, fy = lion_cy + 18.5 * lion_k;
      poly(cr, {{fx - 5, fy}, {fx + 5, fy}, {fx + sx * 1.5, fy + 14}});
      fill(cr, rgba{0.78, 0.74, 0.66, 1});
    }
  }
}

void paint_head(canvas& c) {
  uint64_t s = c.seed;
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  wall(cr, 452, 330, s, 3.2);
  // The round medallion behind the head.
  cairo_arc(cr, lion_cx, lion_cy + 6, 160, 0, 2 * M_PI);
  fill_fn(cr, [&](double x, double y) {
    noise2 n{79};
    double d = std::hypot(x - lion_cx, y - lion_cy - 6) / 160;
    double ring = d > 0.85 ? 1.1 - 0.5 * (d - 0.85) / 0.15 : 0.85;
    return shade(rgba{0.64, 0.60, 0.55, 1}, ring * (0.9 + 0.2 * n.fbm(x / 20, y / 20, 3)));
  });
  contact_shadow(cr, lion_cx + 16, lion_cy + 20, 150, 150, 0.45);
  lion_relief(cr, s, true);
  // The emerald in the open jaw.
  double ex = lion_cx, ey = lion_cy + 23 * lion_k;
  cairo_save(cr);
  cairo_translate(cr, ex, ey);
  poly(cr, {{-15, -5}, {-8, -13}, {8, -13}, {15, -5}, {0, 12}});
  fill(cr, rgba{0.10, 0.55, 0.30, 1});
  poly(cr, {{-8, -13}, {8, -13}, {5, -6}, {-5, -6}});
  fill(cr, rgba{0.45, 0.92, 0.62, 1});
  poly(cr, {{-15, -5}, {-5, -6}, {0, 12}});
  fill(cr, rgba{0.06, 0.38, 0.20, 1});
  poly(cr, {{15, -5}, {5, -6}, {0, 12}});
  fill(cr, rgba{0.20, 0.70, 0.42, 1});
  cairo_restore(cr);
  light_apply(l, lion_rig());
  halo(cr, ex - 3, ey - 7, 22, rgba{0.5, 1, 0.7, 1}, 0.35);
  layer_flush(c, l);
  finish(c, 0.1);
}

// The closed mouth over the open jaw: the same carving (same seed as the close-up, same rain),
// cut out round the muzzle with a feathered edge.
void paint_mouth(canvas& c) {
  layer full = layer_new(c);
  lion_relief(full.cr, c.seed, false);
  light_apply(full, lion_rig());
  rain(full.cr, 0, 0, c.w, c.h, c.w * c.h / 300, -0.18, rgba{0.8, 0.85, 1, 1}, 0.1, c.seed ^ 0x7A1);
  cairo_surface_t* m = surf_new(c.w, c.h);
  cairo_t* mc = cairo_create(m);
  cairo_translate(mc, lion_cx, lion_cy + 22 * lion_k);
  cairo_scale(mc, 15 * lion_k, 9.5 * lion_k);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.8, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
  cairo_set_source(mc, g);
  cairo_arc(mc, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(mc);
  cairo_pattern_destroy(g);
  cairo_destroy(mc);
  cairo_set_source_surface(c.cr, full.s, 0, 0);
  cairo_mask_surface(c.cr, m, 0, 0);
  cairo_surface_destroy(m);
  layer_free(full);
}

// A glass eye set in its socket: white, blue iris, a catch light.
void paint_eye(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h;
  cairo_save(cr);
  cairo_translate(cr, W / 2, H / 2);
  cairo_scale(cr, W / 2 - 1, H / 2 - 1);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(W * 0.4, H * 0.35, 1, W / 2, H / 2, W / 2);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.92, 0.90, 0.84);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.45, 0.42, 0.40);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  double side = c.r.num("side", 1);
  cairo_arc(cr, W / 2 + side * 2, H / 2, H * 0.34, 0, 2 * M_PI);
  g = cairo_pattern_create_radial(W / 2 + side * 2, H / 2, 1, W / 2 + side * 2, H / 2, H * 0.34);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.30, 0.50, 0.85);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.10, 0.20, 0.42);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_arc(cr, W / 2 + side * 2, H / 2, H * 0.14, 0, 2 * M_PI);
  fill(cr, rgba{0.02, 0.02, 0.04, 1});
  cairo_arc(cr, W / 2 - 3, H / 2 - 4, 2.6, 0, 2 * M_PI);
  fill(cr, rgba{1, 1, 1, 0.9});
  // Grade into the lion's light.
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  cairo_pattern_t* t = cairo_pattern_create_linear(W, H, 0, 0);
  cairo_pattern_add_color_stop_rgba(t, 0, 1, 0.7, 0.4, 0.15);
  cairo_pattern_add_color_stop_rgba(t, 1, 0.1, 0.1, 0.25, 0.35);
  cairo_set_source(cr, t);
  cairo_paint(cr);
  cairo_pattern_destroy(t);
  cairo_restore(cr);
}

void st_house_zoom(canvas& c) {
  std::string part = c.r.str("part");
  if (part == "pbox") paint_pbox(c);
  else if (part == "dent") paint_dent(c);
  else if (part == "post2") paint_post2(c);
  else if (part == "door") paint_door(c);
  else if (part == "lock") paint_lock(c);
  else if (part == "lock2") paint_lock2(c);
  else if (part == "frame") paint_frame(c);
  else if (part == "head") paint_head(c);
  else if (part == "mouth") paint_mouth(c);
  else if (part == "eye") paint_eye(c);
  else {
    fprintf(stderr, "%s:%d: [%s] unknown house close-up part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"house_zoom", st_house_zoom}};
style_registration reg(table);

}  // namespace
