// Pictures of the house: the manor's front at night in the rain. One style, "house", paints every
// picture of the location from its "part" key (lev_bg, the scene objects, walkway masks, ambient
// pictures); all parts share one palette and one light rig: a cool moon high on the left, the warm
// wall lantern beside the front door and the lit window upstairs.
// Layout (location coordinates, 800x520): the oak on the left (trunk x 30..100), the garden wall
// with its broken gap (x 130..388, top y ~262), the manor front from x 388 rightwards (door
// 478..574 x 288..458, lion head above it, ground floor window 710..790 x 237..337), the yard with
// the woodpile, the garden clutter and the old stone ring in front.
#include <array>
#include <cmath>
#include <cstdio>

#include "cg_common.h"
#include "loc_house.h"

namespace house {

km::rig light_rig() {
  using namespace km;
  km::rig r;
  r.ambient_top = {0.30, 0.32, 0.54, 1};
  r.ambient_bottom = {0.26, 0.26, 0.42, 1};
  r.lamps = {
      {300, 20, 520, {0.55, 0.60, 0.95, 1}, 0.25},        // moon wash
      {clutter_lamp_x, clutter_lamp_y, 150, lamp_warm, 1.3},  // storm lantern on the crate
      {250, 330, 200, {0.55, 0.62, 0.95, 1}, 0.45},          // moonlight on the yard through the gap
      {lamp_x, lamp_y, 330, lamp_warm, 2.4},              // door lantern
      {676, 140, 170, {1.0, 0.72, 0.42, 1}, 0.7},         // lit window upstairs
  };
  return r;
}

double lion_height(double x, double y, double cx, double cy, double k, bool mouth_open) {
  double X = (x - cx) / k, Y = (y - cy) / k;
  using km::smooth;
  auto bump = [](double u, double v, double rx, double ry) { return std::sqrt(std::max(0.0, 1 - (u / rx) * (u / rx) - (v / ry) * (v / ry))); };
  // Mane: a ring of pointed locks.
  double th = std::atan2(Y * 1.1, X), r = std::hypot(X, Y * 1.1);
  double lock = 0.5 + 0.5 * std::cos(16 * th);
  double R = 33 + 6 * std::pow(lock, 0.7);
  double h = -1;
  if (r < R) h = 8 * std::sqrt(1 - (r / R) * (r / R)) - 2.2 * (1 - lock) * smooth(18, 30, r) + 1;
  // Ears.
  for (double sx : {-1.0, 1.0}) {
    double e = bump(X - sx * 17, Y + 23, 7, 6);
    if (e > 0) h = std::max(h, 7 + 5 * e);
  }
  // Face, brows, nose, whisker pads, chin.
  double f = bump(X, Y - 2, 21, 25);
  if (f > 0) {
    double hf = 6 + 13 * f;
    for (double sx : {-1.0, 1.0}) {
      hf += 4 * bump(X - sx * 8, Y + 10, 10, 4);
      hf -= 7 * bump(X - sx * 10.5, Y + 4.5, 5.5, 4);  // empty eye sockets
      hf += 5 * bump(X - sx * 6.5, Y - 15, 8, 7);
    }
    hf += 5 * std::max(0.0, 1 - (X / 4.5) * (X / 4.5)) * smooth(-11, -6, Y) * (1 - smooth(6, 10, Y));
    hf += 4 * bump(X, Y - 9, 6.5, 4.2);
    hf += 3 * bump(X, Y - 24, 7, 5);
    // Mouth: a groove under the pads, or the open jaw.
    if (mouth_open) hf -= 14 * bump(X, Y - 23, 11, 6.5);
    else if (std::fabs(X) < 11) hf -= 2.2 * std::exp(-std::pow((Y - 21 - 0.04 * X * X) / 1.2, 2));
    h = std::max(h, hf);
  }
  return h * k;
}

rgba lion_stone(double x, double y, double cx, double cy, double k, uint64_t seed) {
  using namespace km;
  noise2 n{seed ^ 0x110};
  double X = (x - cx) / k, Y = (y - cy) / k;
  rgba c = shade(rgba{0.66, 0.63, 0.58, 1}, 1 + (n.fbm(x / (4 * k), y / (4 * k), 3) - 0.5) * 0.4);
  double moss = smooth(0.55, 0.8, n.fbm(x / (8 * k), y / (8 * k), 3)) * smooth(0, 30, Y);
  c = mix(c, rgba{0.25, 0.33, 0.18, 1}, moss * 0.55);
  for (double sx : {-1.0, 1.0})
    if (std::hypot((X - sx * 10.5) / 5.5, (Y + 4.5) / 4) < 1) c = shade(c, 0.35);
  return c;
}

bool lion_in_jaw(double x, double y, double cx, double cy, double k) {
  double X = (x - cx) / k, Y = (y - cy) / k;
  return std::hypot(X / 10, (Y - 23) / 5.8) < 1;
}

}  // namespace house

namespace {
using namespace km;
using namespace house;

// --- sky and distance (not lit: they are their own light) ---

void sky(cairo_t* cr, uint64_t seed) {
  cairo_rectangle(cr, 0, 0, 800, 300);
  noise2 n{seed}, m{seed ^ 0x3};
  fill_fn(cr, [&](double x, double y) {
    double t = y / 300.0;
    rgba c = mix(rgba{0.06, 0.06, 0.16, 1}, rgba{0.20, 0.17, 0.34, 1}, std::pow(t, 1.3));
    // Glow around the moon.
    double d = std::hypot(x - 300, (y - 72) * 1.2);
    c = mix(c, rgba{0.55, 0.58, 0.82, 1}, 0.55 * std::exp(-d / 70.0));
    c = mix(c, rgba{0.32, 0.33, 0.55, 1}, 0.35 * std::exp(-d / 190.0));
    // Rain clouds: soft banks lit from the moon side.
    double v = n.fbm(x / 170.0, y / 45.0, 5);
    double cloud = smooth(0.42, 0.72, v);
    rgba cc = mix(rgba{0.12, 0.11, 0.22, 1}, rgba{0.42, 0.42, 0.62, 1}, clamp01(std::exp(-d / 160.0) * 1.4));
    c = mix(c, cc, cloud * 0.85);
    c = shade(c, 0.96 + 0.08 * m.value(x / 2.0, y / 2.0));
    return c;
  });
  // Moon, veiled by a thin cloud band.
  cairo_arc(cr, 300, 72, 19, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(294, 66, 2, 300, 72, 19);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.99, 0.93);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.80, 0.80, 0.90);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_rectangle(cr, 270, 60, 70, 30);
  fill_fn(cr, [&](double x, double y) {
    double v = n.fbm(x / 40.0, y / 7.0, 3);
    return rgba{0.35, 0.35, 0.55, 0.75 * smooth(0.45, 0.7, v) * std::sin(M_PI * (y - 60) / 30)};
  });
  halo(cr, 300, 72, 90, rgba{0.7, 0.75, 1, 1}, 0.35);
  // A few stars in the gaps of the clouds.
  cg_rng rng(seed ^ 0x5);
  for (int i = 0; i < 70; i++) {
    double x = rng.range(120, 800), y = rng.range(0, 200);
    if (n.fbm(x / 170.0, y / 45.0, 5) > 0.45) continue;
    cairo_arc(cr, x, y, rng.range(0.4, 1.0), 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.9, 0.9, 1, rng.range(0.3, 0.8));
    cairo_fill(cr);
  }
}

// The valley beyond the garden wall: hills, the sea line and a lighthouse far away.
void distance(cairo_t* cr, uint64_t seed) {
  noise2 n{seed ^ 0xD15};
  // Sea.
  cairo_rectangle(cr, 0, 214, 400, 60);
  fill_fn(cr, [&](double x, double y) {
    rgba c = mix(rgba{0.30, 0.31, 0.50, 1}, rgba{0.16, 0.16, 0.30, 1}, clamp01((y - 214) / 30));
    double glint = std::exp(-std::pow((x - 300) / 20.0, 2)) * (n.value(x / 6.0, y / 1.2) > 0.6 ? 0.5 : 0);
    return mix(c, rgba{0.8, 0.82, 1, 1}, glint * 0.6);
  });
  // Far headland with the lighthouse, then nearer hills.
  cairo_move_to(cr, 150, 230);
  for (int x = 150; x <= 420; x += 3) cairo_line_to(cr, x, 214 - 14 * std::exp(-std::pow((x - 205) / 45.0, 2)) + (n.fbm(x / 20.0, 1, 3) - 0.5) * 5);
  cairo_line_to(cr, 420, 230);
  cairo_close_path(cr);
  fill(cr, rgba{0.22, 0.22, 0.38, 1});
  // Lighthouse: a tiny pale tower and its beam.
  cairo_rectangle(cr, 203, 186, 4, 16);
  fill(cr, rgba{0.55, 0.55, 0.70, 1});
  cairo_move_to(cr, 205, 188);
  cairo_line_to(cr, 390, 168);
  cairo_line_to(cr, 390, 196);
  cairo_close_path(cr);
  cairo_pattern_t* b = cairo_pattern_create_linear(205, 0, 390, 0);
  cairo_pattern_add_color_stop_rgba(b, 0, 0.85, 0.95, 0.9, 0.30);
  cairo_pattern_add_color_stop_rgba(b, 1, 0.85, 0.95, 0.9, 0);
  cairo_set_source(cr, b);
  cairo_fill(cr);
  cairo_pattern_destroy(b);
  halo(cr, 205, 188, 14, rgba{0.8, 1, 0.9, 1}, 0.8);
  // Rolling hills with a line of far trees.
  cairo_move_to(cr, 0, 350);
  for (int x = 0; x <= 400; x += 3) {
    double h = 238 - 14 * std::sin(x / 70.0 + 1) + (n.fbm(x / 14.0, 3, 4) - 0.5) * 14;
    cairo_line_to(cr, x, h);
  }
  cairo_line_to(cr, 400, 350);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 225, 0, 300);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.17, 0.18, 0.30);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.09, 0.10, 0.17);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Mist in the valley.
  mist(cr, 0, 400, 215, 290, rgba{0.55, 0.55, 0.75, 1}, 0.5, seed ^ 0x415);
}

// --- the house front ---

void facade(cairo_t* cr, uint64_t seed) {
  stone_style st;
  st.base = stone_base, st.vary = stone_vary, st.mortar = stone_mortar, st.seed = seed ^ 0xFACE;
  st.bw = 62, st.bh = 26, st.joint = 1.3;
  cairo_rectangle(cr, 388, 24, 412, 440);
  fill_fn(cr, [&](double x, double y) {
    rgba c = mat_stone(st, x, y);
    // Rain-darkened streaks running down from the gutter and the sills; moss low down.
    noise2 n{st.seed ^ 0x11};
    double wet = smooth(0.45, 0.8, n.fbm(x / 6.0, y / 110.0, 3));
    c = shade(c, 1 - 0.3 * wet);
    c = shade(c, 0.75 + 0.25 * smooth(24, 90, y));  // under the eaves
    // Large damp patches and lichen: the front has weathered unevenly.
    double damp = n.fbm(x / 120.0, y / 80.0, 4);
    c = shade(c, 0.82 + 0.3 * damp);
    double lichen = smooth(0.62, 0.8, n.fbm(x / 14.0 + 40, y / 14.0, 4));
    c = mix(c, rgba{0.50, 0.52, 0.36, 1}, lichen * 0.35);
    double moss = smooth(0.5, 0.8, n.fbm(x / 25.0, y / 25.0, 4)) * smooth(360, 460, y);
    return mix(c, rgba{0.22, 0.30, 0.16, 1}, moss * 0.7);
  });
  // Corner quoins on the left edge: long and short blocks.
  for (int i = 0; i < 18; i++) {
    double y = 24 + i * 26, w = i % 2 ? 30 : 44;
    cairo_rectangle(cr, 388, y + 1, w, 24);
    fill_fn(cr, [&](double x, double yy) {
      stone_style q = st;
      q.bw = 400, q.bh = 26, q.base = {0.66, 0.62, 0.56, 1}, q.vary = {0.62, 0.58, 0.55, 1};
      return mat_stone(q, x + 12, yy);
    });
    cairo_rectangle(cr, 388 + w - 1.5, y + 1, 1.5, 24);
    fill(cr, rgba{0.15, 0.13, 0.14, 0.8});
  }
  // Roof: slates above the eaves, the gutter along them.
  cairo_move_to(cr, 362, 26);
  cairo_line_to(cr, 800, 26);
  cairo_line_to(cr, 800, 0);
  cairo_line_to(cr, 392, 0);
  cairo_close_path(cr);
  fill_fn(cr, [&](double x, double y) {
    double row = std::floor((y + 200) / 9.0);
    double u = x + (int(row) % 2) * 8;
    double joint = std::fmod(u + 1000, 16.0) < 1.2 || std::fmod(y + 200, 9.0) < 1.2;
    noise2 n{seed ^ 0x51A7};
    rgba c = mix(rgba{0.16, 0.17, 0.24, 1}, rgba{0.28, 0.29, 0.38, 1}, n.value(std::floor(u / 16), row));
    return joint ? rgba{0.06, 0.06, 0.09, 1} : c;
  });
  cairo_rectangle(cr, 360, 24, 440, 9);
  fill(cr, rgba{0.20, 0.19, 0.21, 1});
  cairo_rectangle(cr, 360, 24, 440, 2);
  fill(cr, rgba{0.45, 0.46, 0.58, 1});
  // String course between the floors, and the plinth.
  auto band = [&](double y, double h, double out) {
    cairo_rectangle(cr, 388 - out, y, 412 + out, h);
    fill_fn(cr, [&](double x, double yy) {
      stone_style q = st;
      q.bw = 120, q.bh = h, q.base = {0.64, 0.60, 0.55, 1};
      rgba c = mat_stone(q, x, yy - y);
      return shade(c, 1.1 - 0.4 * (yy - y) / h);
    });
    cairo_rectangle(cr, 388 - out, y + h, 412 + out, 4);
    fill(cr, rgba{0.05, 0.05, 0.08, 0.55});
  };
  band(182, 14, 4);
  band(438, 24, 6);
}

// Stone frame of a window with sill and lintel.
void window_surround(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x - 8, y - 12, w + 16, 12);
  fill(cr, rgba{0.66, 0.62, 0.56, 1});
  cairo_rectangle(cr, x - 12, y + h, w + 24, 9);
  fill(cr, rgba{0.68, 0.64, 0.58, 1});
  cairo_rectangle(cr, x - 12, y + h + 9, w + 24, 4);
  fill(cr, rgba{0.04, 0.04, 0.07, 0.6});
  // Keystone.
  poly(cr, {{x + w / 2 - 8, y - 14}, {x + w / 2 + 8, y - 14}, {x + w / 2 + 6, y}, {x + w / 2 - 6, y}});
  fill(cr, rgba{0.70, 0.66, 0.60, 1});
  // Reveal: the window sits back in the wall.
  cairo_rectangle(cr, x - 3, y - 1, w + 6, h + 1);
  fill(cr, rgba{0.12, 0.11, 0.13, 1});
}

void door_surround(cairo_t* cr) {
  // Pilasters.
  for (double x : {458.0, 576.0}) {
    cairo_rectangle(cr, x, 286, 18, 176);
    fill_fn(cr, [&](double px, double py) {
      noise2 n{77};
      double flute = 0.85 + 0.15 * std::cos((px - x) / 18 * 2 * M_PI * 2);
      return shade(rgba{0.66, 0.62, 0.56, 1}, flute * (0.9 + 0.2 * n.fbm(px / 6, py / 30, 3)));
    });
    cairo_rectangle(cr, x - 3, 286, 24, 8);
    fill(cr, rgba{0.70, 0.66, 0.60, 1});
    cairo_rectangle(cr, x - 3, 440, 24, 22);
    fill(cr, rgba{0.62, 0.58, 0.53, 1});
  }
  // Entablature with a cornice.
  cairo_rectangle(cr, 450, 268, 152, 20);
  fill_fn(cr, [&](double x, double y) {
    noise2 n{78};
    return shade(rgba{0.68, 0.64, 0.58, 1}, (1.12 - 0.35 * (y - 268) / 20) * (0.9 + 0.2 * n.fbm(x / 12, y / 5, 3)));
  });
  cairo_rectangle(cr, 446, 264, 160, 5);
  fill(cr, rgba{0.74, 0.70, 0.64, 1});
  cairo_rectangle(cr, 450, 288, 152, 3);
  fill(cr, rgba{0.05, 0.05, 0.07, 0.7});
  // The medallion and console the lion head is bolted to.
  cairo_arc(cr, 526, 232, 38, 0, 2 * M_PI);
  fill_fn(cr, [&](double x, double y) {
    noise2 n{79};
    double d = std::hypot(x - 526, y - 232) / 38;
    double ring = d > 0.82 ? 1.1 - 0.4 * (d - 0.82) / 0.18 : 0.85;
    return shade(rgba{0.64, 0.60, 0.55, 1}, ring * (0.9 + 0.2 * n.fbm(x / 8, y / 8, 3)) * (1.05 - 0.25 * (y - 194) / 76));
  });
  cairo_arc(cr, 526, 232, 30, 0, 2 * M_PI);
  set_source(cr, rgba{0.2, 0.18, 0.18, 0.5});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  for (auto [bx, by] : std::initializer_list<std::pair<double, double>>{{508, 214}, {544, 214}, {508, 250}, {544, 250}}) {
    cairo_arc(cr, bx, by, 2.2, 0, 2 * M_PI);
    fill(cr, rgba{0.12, 0.10, 0.10, 1});
  }
  poly(cr, {{500, 262}, {552, 262}, {546, 268}, {506, 268}});
  fill(cr, rgba{0.72, 0.68, 0.62, 1});
  // The dark doorway behind the door.
  cairo_rectangle(cr, 476, 286, 100, 176);
  fill(cr, rgba{0.05, 0.04, 0.05, 1});
}

void steps(cairo_t* cr, uint64_t seed) {
  stone_style st;
  st.base = {0.58, 0.55, 0.52, 1}, st.vary = {0.50, 0.49, 0.52, 1}, st.mortar = stone_mortar;
  st.bw = 60, st.bh = 12, st.seed = seed ^ 0x57E9;
  auto step = [&](double x0, double x1, double top, double depth, double rise) {
    // Tread (seen from above, lighter) and riser (front face).
    cairo_rectangle(cr, x0, top, x1 - x0, depth);
    fill_fn(cr, [&](double x, double y) { return shade(mat_stone(st, x, y * 2), 1.05); });
    cairo_rectangle(cr, x0, top + depth, x1 - x0, rise);
    fill_fn(cr, [&](double x, double y) { return shade(mat_stone(st, x + 30, y), 0.72); });
    cairo_rectangle(cr, x0, top, x1 - x0, 1.5);
    fill(cr, rgba{0.8, 0.78, 0.8, 0.35});
  };
  step(446, 606, 458, 6, 10);
  step(434, 618, 474, 6, 11);
  contact_shadow(cr, 526, 494, 100, 6, 0.5);
}

void downpipe(cairo_t* cr) {
  cairo_rectangle(cr, 440, 30, 9, 420);
  cairo_pattern_t* g = cairo_pattern_create_linear(440, 0, 449, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.10, 0.10, 0.12);
  cairo_pattern_add_color_stop_rgb(g, 0.35, 0.38, 0.38, 0.44);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.08, 0.08, 0.10);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (int y = 70; y < 440; y += 84) {
    cairo_rectangle(cr, 437, y, 15, 5);
    fill(cr, rgba{0.12, 0.11, 0.12, 1});
  }
  // Shoe at the foot, turning towards the drain.
  cairo_move_to(cr, 440, 446);
  cairo_curve_to(cr, 440, 456, 444, 460, 452, 462);
  cairo_line_to(cr, 454, 453);
  cairo_curve_to(cr, 450, 452, 449, 450, 449, 446);
  cairo_close_path(cr);
  fill(cr, rgba{0.22, 0.22, 0.26, 1});
}

// The iron drain frame at the foot of the downpipe (shared by the background and the "q_frame"
// picture, which adds the glint of the key below).
void drain(cairo_t* cr) {
  contact_shadow(cr, 446, 476, 28, 9, 0.55);
  // Perspective frame on the ground: a trapezoid.
  poly(cr, {{426, 466}, {466, 466}, {472, 486}, {420, 486}});
  fill(cr, rgba{0.03, 0.03, 0.04, 1});
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  poly(cr, {{426, 466}, {466, 466}, {472, 486}, {420, 486}});
  set_source(cr, rgba{0.28, 0.26, 0.27, 1});
  cairo_stroke(cr);
  for (int i = 1; i < 6; i++) {
    double t = i / 6.0;
    cairo_move_to(cr, 426 + 40 * t, 466);
    cairo_line_to(cr, 420 + 52 * t, 486);
  }
  cairo_set_line_width(cr, 1.6);
  set_source(cr, rgba{0.24, 0.22, 0.23, 1});
  cairo_stroke(cr);
  // Rust and wet highlights on the upper edge.
  cairo_move_to(cr, 427, 466.5), cairo_line_to(cr, 465, 466.5);
  set_source(cr, rgba{0.62, 0.40, 0.25, 0.6});
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
}

void garden_wall(cairo_t* cr, uint64_t seed) {
  stone_style st;
  st.base = {0.60, 0.58, 0.54, 1}, st.vary = {0.46, 0.46, 0.48, 1}, st.mortar = {0.10, 0.10, 0.12, 1};
  st.bw = 24, st.bh = 15, st.joint = 1.1, st.seed = seed ^ 0x3A11;
  noise2 n{seed ^ 0x3A12};
  // Outline: level coping, and a breach (x ~215..290) where the wall has crumbled down to ~306.
  auto top = [&](double x) {
    double gap = std::exp(-std::pow((x - 252) / 36.0, 4));
    return 262 + 44 * gap + (n.fbm(x / 7.0, 0.3, 3) - 0.5) * (3 + 16 * gap);
  };
  cairo_move_to(cr, 120, 350);
  for (double x = 120; x <= 392; x += 2) cairo_line_to(cr, x, top(x));
  cairo_line_to(cr, 392, 350);
  cairo_close_path(cr);
  fill_fn(cr, [&](double x, double y) {
    rgba c = mat_fieldstone(st, x, y);
    double moss = smooth(0.55, 0.78, n.fbm(x / 20.0, y / 14.0, 4));
    c = mix(c, rgba{0.26, 0.34, 0.18, 1}, moss * 0.5);
    return shade(c, 1.05 - 0.4 * smooth(290, 350, y));
  });
  // The broken top of the breach: the wall's thickness shows as a lighter ragged top face, with the
  // brick core exposed.
  cairo_new_path(cr);
  for (double x = 206; x <= 300; x += 2) cairo_line_to(cr, x, top(x) - 1);
  for (double x = 300; x >= 206; x -= 2) cairo_line_to(cr, x, top(x) + 6 + 2 * std::sin(x * 0.7));
  cairo_close_path(cr);
  fill_fn(cr, [&](double x, double y) {
    bool brick = std::fmod(x + (int(y / 4) % 2) * 5, 10) > 1.2 && std::fmod(y, 4) > 0.8;
    rgba c = brick ? rgba{0.56, 0.30, 0.22, 1} : rgba{0.30, 0.26, 0.24, 1};
    return shade(c, 0.9 + 0.3 * n.value(x / 3, y / 3));
  });
  // Coping stones on the unbroken stretches.
  for (double x = 120; x < 392; x += 22) {
    if (x > 192 && x < 308) continue;
    double y = top(x + 11) - 6;
    path_roundrect(cr, x, y, 21, 8, 2);
    fill(cr, rgba{0.62, 0.60, 0.57, 1});
    cairo_rectangle(cr, x + 1, y, 19, 1.6);
    fill(cr, rgba{0.85, 0.86, 0.95, 0.55});
  }
  // Fallen stones and loose bricks heaped in front of the breach.
  cg_rng rng(seed ^ 0xFA11);
  for (int i = 0; i < 26; i++) {
    double x = rng.range(204, 306);
    double y = 352 - std::pow(rng.uni(), 1.5) * 30 * std::exp(-std::pow((x - 252) / 45.0, 2)) - rng.range(0, 4);
    bool brick = rng.uni() < 0.35;
    double r = brick ? rng.range(5, 7) : rng.range(5, 10);
    contact_shadow(cr, x + 2, y + r * 0.55, r * 1.4, r * 0.45, 0.7);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.range(-0.6, 0.6));
    if (brick) path_roundrect(cr, -r * 1.3, -r * 0.55, 2.6 * r, 1.1 * r, 1);
    else path_roundrect(cr, -r, -r * 0.65, 2 * r, 1.3 * r, r * 0.5);
    cairo_restore(cr);
    double yy = y, rr = r;
    fill_fn(cr, [&](double px, double py) {
      rgba c = brick ? rgba{0.58, 0.30, 0.21, 1} : mix(st.base, st.vary, n.value(px / 9, py / 9));
      return shade(c, (1.2 - 0.7 * clamp01((py - yy + rr) / (2 * rr))) * (0.9 + 0.2 * n.value(px / 2, py / 2)));
    });
  }
  // A cracked flower pot and a tuft of weeds among the rubble.
  poly(cr, {{282, 336}, {298, 336}, {296, 350}, {285, 350}});
  fill(cr, rgba{0.66, 0.36, 0.24, 1});
  poly(cr, {{280, 332}, {300, 332}, {300, 337}, {290, 338}, {280, 337}});
  fill(cr, rgba{0.72, 0.42, 0.28, 1});
  grass(cr, 206, 300, 352, 14, rgba{0.08, 0.12, 0.08, 1}, rgba{0.30, 0.38, 0.22, 1}, 40, seed ^ 0x6E);
}

void ground(cairo_t* cr, uint64_t seed) {
  // The yard from the foot of the garden wall (y ~345) to the bottom; the house base at y 462.
  cairo_rectangle(cr, 0, 330, 800, 190);
  noise2 pud{seed ^ 0x9D};
  fill_fn(cr, [&](double x, double y) {
    double depth = clamp01((y - 330) / 190);
    rgba c = mat_earth(x, y * 1.6, wet_mud, wet_grass, 0.7 - 0.3 * depth, seed ^ 0xEA);
    // Grass blades at this distance: fine vertical strokes, darker between them.
    double blade = pud.value(x / 1.1, y / (4 + 8 * depth));
    c = shade(c, (0.85 + 0.3 * depth) * (0.8 + 0.35 * blade));
    // Puddles: thin and flat in perspective, their near edge dark, the sky in them.
    double p = pud.fbm(x / 70.0, y / 5.0, 3);
    double puddle = smooth(0.70, 0.72, p) * smooth(350, 390, y);
    double ripple = 0.5 + 0.5 * std::sin(pud.value(x / 4.0, y / 1.2) * 14);
    rgba refl = mix(rgba{0.26, 0.28, 0.46, 1}, rgba{0.50, 0.53, 0.75, 1}, 0.35 * ripple);
    return mix(c, refl, puddle * 0.75);
  });
  // Flagstone path from the steps, curving left to the corner of the house and beyond.
  stone_style fs;
  fs.base = {0.66, 0.63, 0.60, 1}, fs.vary = {0.52, 0.52, 0.56, 1}, fs.mortar = {0.14, 0.16, 0.12, 1};
  fs.bw = 34, fs.bh = 11, fs.joint = 1.4, fs.seed = seed ^ 0xF1A6;
  auto centre = [&](double t) {  // t 0 at the steps, 1 off the left edge
    double x = 526 - t * 560, y = 494 - 50 * smooth(0.55, 1.0, t);
    return std::pair<double, double>{x, y};
  };
  cairo_new_path(cr);
  for (int i = 0; i <= 60; i++) {
    auto [x, y] = centre(i / 60.0);
    double hw = 26 - 8 * i / 60.0;
    cairo_line_to(cr, x, y - hw * 0.45);
  }
  for (int i = 60; i >= 0; i--) {
    auto [x, y] = centre(i / 60.0);
    double hw = 26 - 8 * i / 60.0;
    cairo_line_to(cr, x, y + hw * 0.6);
  }
  cairo_close_path(cr);
  fill_fn(cr, [&](double x, double y) {
    rgba c = mat_fieldstone(fs, x, y);
    return shade(c, 0.9 + 0.25 * clamp01((y - 440) / 80));
  });
}

// The old ring of flat stones in the yard (where the portal opens late in the story).
void stone_ring(cairo_t* cr, uint64_t seed) {
  cg_rng rng(seed ^ 0x819);
  for (int i = 0; i < 22; i++) {
    double a = i * 2 * M_PI / 22 + rng.range(-0.05, 0.05);
    double x = 380 + 74 * std::cos(a), y = 447 + 18 * std::sin(a);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.32);
    cairo_arc(cr, 0, 0, rng.range(8, 11), 0, 2 * M_PI);
    cairo_restore(cr);
    rgba c = mix(rgba{0.48, 0.48, 0.50, 1}, rgba{0.30, 0.36, 0.26, 1}, rng.uni() * 0.7);
    fill(cr, c);
  }
  // A carved centre stone with a faint spiral.
  cairo_save(cr);
  cairo_translate(cr, 380, 447);
  cairo_scale(cr, 1, 0.3);
  cairo_arc(cr, 0, 0, 14, 0, 2 * M_PI);
  cairo_restore(cr);
  fill(cr, rgba{0.46, 0.46, 0.50, 1});
}

// Garden clutter at the foot of the path (the hidden-object spot of the pliers): flower pots, a
// crate, a watering can, boots, a rake.
void clutter(cairo_t* cr, uint64_t seed) {
  contact_shadow(cr, 220, 478, 58, 12, 0.7);
  // Rake leaning back.
  cairo_move_to(cr, 196, 478), cairo_line_to(cr, 236, 392);
  set_source(cr, rgba{0.36, 0.25, 0.16, 1});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, 226, 386), cairo_line_to(cr, 250, 398);
  set_source(cr, iron);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int i = 0; i < 6; i++) {
    double t = i / 5.0;
    cairo_move_to(cr, 226 + 24 * t, 386 + 12 * t), cairo_line_to(cr, 222 + 24 * t, 394 + 12 * t);
  }
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Wooden crate.
  plank_style ps;
  ps.width = 9, ps.dark = {0.26, 0.18, 0.11, 1}, ps.light = {0.50, 0.37, 0.24, 1}, ps.seed = seed ^ 0xC7A;
  cairo_rectangle(cr, 206, 428, 52, 44);
  fill_fn(cr, [&](double x, double y) { return mat_planks(ps, x, y); });
  poly(cr, {{206, 428}, {258, 428}, {266, 420}, {214, 420}});
  fill(cr, rgba{0.42, 0.32, 0.22, 1});
  poly(cr, {{258, 428}, {266, 420}, {266, 464}, {258, 472}});
  fill(cr, rgba{0.22, 0.15, 0.10, 1});
  // Terracotta pots, one tipped over, with dead stalks.
  auto pot = [&](double x, double y, double s, double rot) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rot);
    poly(cr, {{-11 * s, -14 * s}, {11 * s, -14 * s}, {8 * s, 10 * s}, {-8 * s, 10 * s}});
    cairo_pattern_t* g = cairo_pattern_create_linear(-11 * s, 0, 11 * s, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.34, 0.22);
    cairo_pattern_add_color_stop_rgb(g, 0.4, 0.78, 0.46, 0.30);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.38, 0.20, 0.14);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_rectangle(cr, -12.5 * s, -17 * s, 25 * s, 5 * s);
    fill(cr, rgba{0.70, 0.40, 0.26, 1});
    cairo_restore(cr);
  };
  pot(186, 462, 1.0, 0);
  pot(176, 476, 0.8, -1.45);
  cairo_move_to(cr, 184, 446), cairo_curve_to(cr, 180, 430, 190, 420, 186, 410);
  cairo_move_to(cr, 188, 446), cairo_curve_to(cr, 196, 432, 194, 424, 200, 418);
  set_source(cr, rgba{0.35, 0.30, 0.18, 1});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Watering can.
  cairo_save(cr);
  cairo_translate(cr, 246, 468);
  path_roundrect(cr, -2, -20, 22, 20, 4);
  fill(cr, rgba{0.38, 0.42, 0.44, 1});
  cairo_move_to(cr, 0, -14), cairo_line_to(cr, -16, -26);
  cairo_set_line_width(cr, 3);
  set_source(cr, rgba{0.34, 0.38, 0.40, 1});
  cairo_stroke(cr);
  cairo_arc(cr, 9, -22, 8, M_PI, 0);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
  // A pair of old boots.
  for (double bx : {224.0, 236.0}) {
    cairo_move_to(cr, bx, 472);
    cairo_line_to(cr, bx, 456);
    cairo_line_to(cr, bx + 8, 456);
    cairo_line_to(cr, bx + 9, 466);
    cairo_curve_to(cr, bx + 16, 467, bx + 18, 470, bx + 17, 474);
    cairo_line_to(cr, bx, 474);
    cairo_close_path(cr);
    fill(cr, rgba{0.20, 0.14, 0.10, 1});
  }
}

const rgba bark_dark{0.10, 0.08, 0.08, 1}, bark_light{0.50, 0.44, 0.40, 1};
const double moon_lx = 1, moon_ly = -0.35;  // towards the moon, seen from the oak

void tree_trunk(cairo_t* cr, uint64_t seed) {
  contact_shadow(cr, 70, 440, 80, 12, 0.6);
  // Roots spreading over the ground.
  limb(cr, {{60, 420, 14}, {20, 436, 9}, {-10, 442, 6}}, bark_dark, bark_light, moon_lx, moon_ly, seed ^ 1);
  limb(cr, {{80, 420, 14}, {112, 436, 8}, {140, 442, 4}}, bark_dark, bark_light, moon_lx, moon_ly, seed ^ 2);
  // Two limbs into the crown, then the trunk over them.
  limb(cr, {{52, 150, 20}, {30, 100, 15}, {8, 60, 12}, {-16, 30, 9}}, bark_dark, bark_light, moon_lx, moon_ly, seed ^ 3);
  limb(cr, {{60, 170, 20}, {96, 110, 14}, {140, 66, 11}, {200, 30, 7}, {250, 12, 4}}, bark_dark, bark_light, moon_lx, moon_ly,
       seed ^ 4);
  limb(cr, {{66, 440, 36}, {68, 400, 30}, {66, 330, 27}, {62, 250, 26}, {56, 180, 23}, {50, 140, 20}}, bark_dark, bark_light,
       moon_lx, moon_ly, seed ^ 5);
  // Moss and ivy on the trunk.
  leaf_style iv;
  iv.dark = {0.05, 0.09, 0.05, 1}, iv.light = {0.20, 0.32, 0.16, 1}, iv.size = 7;
  ivy(cr, 46, 430, 52, 220, iv, seed ^ 0x1B);
  ivy(cr, 78, 420, 74, 320, iv, seed ^ 0x1C);
  // Knot hole.
  cairo_save(cr);
  cairo_translate(cr, 70, 300);
  cairo_scale(cr, 1, 1.6);
  cairo_arc(cr, 0, 0, 5, 0, 2 * M_PI);
  cairo_restore(cr);
  fill(cr, rgba{0.03, 0.02, 0.02, 1});
}

leaf_style oak_leaves() {
  leaf_style ls;
  ls.dark = {0.03, 0.05, 0.06, 1}, ls.light = {0.20, 0.28, 0.26, 1}, ls.rim = {0.62, 0.68, 0.95, 1}, ls.size = 7;
  ls.lx = moon_lx, ls.ly = moon_ly;
  return ls;
}

void tree_crown(cairo_t* cr, uint64_t seed) {
  canopy(cr,
         {{30, 10, 120, 60}, {150, 0, 90, 48}, {232, -6, 60, 34}, {0, 96, 56, 52}, {110, 70, 66, 40}, {196, 46, 52, 30},
          {-12, 170, 40, 44}, {262, 24, 30, 18}},
         oak_leaves(), seed ^ 0xC80);
}

// --- scene objects ---

// The oak's low branch ("q_tree"); lower = true bows it a little towards the ladder ("q_tree1").
void branch(cairo_t* cr, uint64_t seed, bool lower) {
  double dy = lower ? 6 : 0;
  rgba bl = shade(bark_light, 1.3);
  limb(cr, {{84, 266, 9}, {104, 252, 8}, {130, 234 + dy * 0.6, 6}, {158, 216 + dy, 3.5}}, bark_dark, bl, moon_lx, moon_ly, seed ^ 6, 0);
  limb(cr, {{126, 238 + dy * 0.6, 3.5}, {134, 218 + dy, 2.5}, {132, 200 + dy, 1.5}}, bark_dark, bl, moon_lx, moon_ly, seed ^ 7, 0);
  leaf_style ls = oak_leaves();
  ls.dark = {0.08, 0.12, 0.10, 1}, ls.light = {0.50, 0.62, 0.46, 1}, ls.rim = {0.8, 0.85, 1, 1};
  canopy(cr, {{146, 206 + dy, 22, 15}, {130, 192 + dy, 15, 12}, {156, 224 + dy, 12, 9}, {112, 240, 10, 8}}, ls, seed ^ 0x11);
  // Acorns hanging in the leaves.
  for (auto [ax, ay] : std::initializer_list<std::pair<double, double>>{{150, 220}, {138, 204}, {158, 210}}) {
    cairo_arc(cr, ax, ay + dy, 2.6, 0, 2 * M_PI);
    fill(cr, rgba{0.58, 0.44, 0.22, 1});
    cairo_arc(cr, ax, ay + dy - 1.5, 2.8, M_PI, 0);
    fill(cr, rgba{0.30, 0.24, 0.14, 1});
  }
}

void ladder(cairo_t* cr) {
  contact_shadow(cr, 118, 474, 24, 5, 0.6);
  auto rail = [&](double xb, double xt) {
    poly(cr, {{xb - 2.5, 476}, {xb + 2.5, 476}, {xt + 2, 280}, {xt - 2, 280}});
  };
  rail(100, 92);
  rail(136, 120);
  fill_fn(cr, [&](double x, double y) {
    plank_style ps;
    ps.width = 300, ps.vertical = true, ps.dark = {0.30, 0.21, 0.13, 1}, ps.light = {0.56, 0.42, 0.28, 1};
    return mat_planks(ps, x, y);
  });
  for (int i = 0; i < 8; i++) {
    double y = 462 - i * 24.5;
    double t = (476 - y) / 196;
    double xl = 100 + (92 - 100) * t, xr = 136 + (120 - 136) * t;
    cairo_rectangle(cr, xl, y - 2, xr - xl, 4);
    fill(cr, rgba{0.50, 0.37, 0.25, 1});
    cairo_rectangle(cr, xl, y + 2, xr - xl, 1);
    fill(cr, rgba{0.1, 0.07, 0.05, 0.7});
  }
}

// Post box on its post, seen from the front-left: stage 0 closed, 1 door open with the diary
// inside, 2 open and empty. The front faces the door lantern; the dents are on the side.
void postbox(cairo_t* cr, int stage) {
  contact_shadow(cr, 692, 458, 24, 5, 0.6);
  cairo_rectangle(cr, 684, 382, 13, 78);
  fill_fn(cr, [](double x, double y) {
    plank_style ps;
    ps.width = 300, ps.vertical = true, ps.dark = {0.20, 0.14, 0.09, 1}, ps.light = {0.42, 0.30, 0.20, 1};
    return shade(mat_planks(ps, x, y), 1.15 - 0.6 * (x - 684) / 13);
  });
  cairo_rectangle(cr, 680, 382, 21, 4);
  fill(cr, rgba{0.25, 0.18, 0.12, 1});
  noise2 rust{503};
  auto paint = [&](double x, double y, double k) {
    rgba c = mix(rgba{0.20, 0.34, 0.24, 1}, rgba{0.50, 0.30, 0.18, 1}, smooth(0.62, 0.85, rust.fbm(x / 5, y / 9, 3)));
    return shade(c, k * (0.92 + 0.16 * rust.value(x / 1.5, y / 1.5)));
  };
  // Side: a half-cylinder roof over a box, receding to the right.
  poly(cr, {{665, 343}, {712, 337}, {719, 340}, {722, 347}, {722, 380}, {678, 385}, {665, 385}});
  fill_fn(cr, [&](double x, double y) {
    double top = 343 - (x - 665) * 0.11;  // roof line of the side
    double t = (y - top) / 14;
    double k = t < 1 ? 0.8 + 0.5 * std::exp(-std::pow((t - 0.35) * 3, 2)) : 0.75 - 0.15 * clamp01((y - top - 14) / 30);
    return paint(x, y, k);
  });
  // Front: an arched door facing the lantern.
  auto arch = [&](double inset) {
    cairo_move_to(cr, 652 + inset, 385 - inset);
    cairo_line_to(cr, 652 + inset, 356);
    cairo_arc(cr, 665, 356, 13 - inset, M_PI, 2 * M_PI);
    cairo_line_to(cr, 678 - inset, 385 - inset);
    cairo_close_path(cr);
  };
  arch(0);
  fill_fn(cr, [&](double x, double y) { return paint(x, y, 1.15 - 0.25 * (x - 652) / 26); });
  arch(0);
  set_source(cr, rgba{0.05, 0.06, 0.05, 1});
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  // Flag on the side.
  cairo_rectangle(cr, 714, 352, 2.5, 26);
  fill(cr, rgba{0.12, 0.11, 0.11, 1});
  poly(cr, {{716, 352}, {728, 352}, {728, 360}, {716, 360}});
  fill(cr, rgba{0.66, 0.16, 0.12, 1});
  if (stage == 0) {
    arch(2.5);
    set_source(cr, rgba{0.08, 0.12, 0.09, 0.7});
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    path_roundrect(cr, 661, 346, 8, 4, 1);
    fill(cr, rgba{0.62, 0.55, 0.40, 1});
    return;
  }
  // Door open: the dark inside and the door hanging down on its hinge.
  arch(2);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 345, 0, 384);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.02, 0.02, 0.03);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.08, 0.07, 0.07);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  if (stage == 1) {
    // The diary lying inside: its spine and the cream edge of its pages.
    poly(cr, {{656, 383}, {675, 383}, {675, 374}, {656, 375}});
    fill(cr, rgba{0.50, 0.17, 0.10, 1});
    cairo_rectangle(cr, 657, 373.5, 18, 2);
    fill(cr, rgba{0.95, 0.88, 0.72, 1});
    cairo_rectangle(cr, 664, 375, 2, 8);
    fill(cr, rgba{0.88, 0.70, 0.32, 1});
  }
  poly(cr, {{652, 385}, {678, 385}, {681, 412}, {649, 412}});
  fill_fn(cr, [&](double x, double y) { return paint(x, y, 0.95 - 0.3 * (y - 385) / 27); });
  cairo_rectangle(cr, 649, 411, 32, 1.5);
  fill(cr, rgba{0.05, 0.05, 0.05, 1});
}

// The glinting, dented side of the post box (the close-up spot).
void pbox_spot(cairo_t* cr) {
  for (auto [x, y, r] : std::initializer_list<std::array<double, 3>>{{694, 360, 5}, {706, 372, 4.5}, {689, 376, 3.5}, {711, 356, 3}}) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.8);
    cairo_pattern_t* g = cairo_pattern_create_radial(-r * 0.35, -r * 0.35, 0, 0, 0, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.02, 0.03, 0.02, 0.75);
    cairo_pattern_add_color_stop_rgba(g, 0.65, 0.05, 0.08, 0.06, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.75, 0.85, 0.75, 0.45);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
  }
}

void woodpile(cairo_t* cr, uint64_t seed) {
  contact_shadow(cr, 345, 484, 62, 8, 0.7);
  cg_rng rng(seed ^ 0x3001);
  // Log ends stacked in rows: more logs at the left, sloping down to the right.
  for (int row = 0; row < 4; row++) {
    double y = 478 - row * 12.5;
    double x1 = 398 - row * 16 - (row == 3 ? 20 : 0);
    for (double x = 294 + row * 5; x < x1; x += 13 + rng.range(-1, 1)) {
      double r = rng.range(6.2, 7.2);
      // Bark ring, then the cut face with its rings, lit from the lantern on the right.
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, rng.range(-0.3, 0.3));
      cairo_scale(cr, 1, 0.92);
      cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
      cairo_restore(cr);
      fill(cr, rgba{0.20, 0.14, 0.10, 1});
      cairo_arc(cr, x, y, r - 1.6, 0, 2 * M_PI);
      cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r - 1.6);
      cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.48, 0.32);
      cairo_pattern_add_color_stop_rgb(g, 0.6, 0.74, 0.58, 0.40);
      cairo_pattern_add_color_stop_rgb(g, 1, 0.52, 0.38, 0.24);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
      for (double rr = 1.5; rr < r - 2; rr += 1.6) {
        cairo_arc(cr, x + 0.3, y, rr, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.35, 0.24, 0.14, 0.4);
        cairo_set_line_width(cr, 0.5);
        cairo_stroke(cr);
      }
      // A split log: a dark crack from the centre.
      if (rng.uni() < 0.4) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + r * std::cos(rng.range(0, 6.3)), y + r * std::sin(rng.range(0, 6.3)));
        cairo_set_source_rgba(cr, 0.1, 0.06, 0.04, 0.8);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
      }
    }
  }
}

// The firewood that fell from the pile: a few loose logs on the ground (centre 323, 468).
void loose_logs(cairo_t* cr, uint64_t seed) {
  contact_shadow(cr, 323, 484, 48, 7, 0.7);
  struct lg {
    double x0, y0, x1, y1, r;
  };
  rgba bd{0.24, 0.17, 0.12, 1}, bl{0.80, 0.66, 0.50, 1};
  int i = 0;
  for (auto l : std::initializer_list<lg>{{280, 482, 322, 476, 6.5}, {318, 484, 362, 488, 6}, {296, 470, 344, 464, 6.5}, {306, 456, 336, 462, 5.5}}) {
    limb(cr, {{l.x0, l.y0, l.r}, {l.x1, l.y1, l.r}}, bd, bl, -0.5, -1, seed ^ (0x2 + i++), 0.2);
    // Pale cut end with its rings, towards the storm lantern.
    cairo_save(cr);
    cairo_translate(cr, l.x0, l.y0);
    cairo_scale(cr, 0.5, 1);
    cairo_arc(cr, 0, 0, l.r - 0.5, 0, 2 * M_PI);
    cairo_restore(cr);
    fill(cr, rgba{0.86, 0.70, 0.48, 1});
    cairo_save(cr);
    cairo_translate(cr, l.x0, l.y0);
    cairo_scale(cr, 0.5, 1);
    cairo_arc(cr, 0, 0, l.r * 0.5, 0, 2 * M_PI);
    cairo_restore(cr);
    set_source(cr, rgba{0.55, 0.40, 0.25, 0.7});
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  }
}

// The chopping stump that the trap sits on once the pile is gone.
void stump(cairo_t* cr, uint64_t seed) {
  contact_shadow(cr, 369, 486, 26, 5, 0.6);
  cairo_rectangle(cr, 348, 458, 42, 28);
  fill_fn(cr, [&](double x, double y) { return shade(mat_bark(x, y, rgba{0.12, 0.10, 0.08, 1}, rgba{0.40, 0.33, 0.26, 1}, seed ^ 0x5709), 1.1 - 0.5 * (x - 348) / 42); });
  cairo_save(cr);
  cairo_translate(cr, 369, 458);
  cairo_scale(cr, 1, 0.3);
  cairo_arc(cr, 0, 0, 21, 0, 2 * M_PI);
  cairo_restore(cr);
  fill(cr, rgba{0.62, 0.50, 0.36, 1});
}

// A rusty rat trap (set or sprung), centre (368, 444).
void rat_trap(cairo_t* cr, bool sprung) {
  contact_shadow(cr, 368, 457, 24, 4, 0.6);
  poly(cr, {{344, 458}, {388, 458}, {394, 450}, {352, 450}});
  fill(cr, rgba{0.50, 0.38, 0.24, 1});
  poly(cr, {{344, 458}, {388, 458}, {388, 461}, {344, 461}});
  fill(cr, rgba{0.30, 0.21, 0.13, 1});
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_source(cr, rgba{0.42, 0.30, 0.22, 1});
  cairo_set_line_width(cr, 1.6);
  if (sprung) {
    // Bar snapped over to the other end.
    cairo_move_to(cr, 352, 452), cairo_line_to(cr, 388, 452);
    cairo_move_to(cr, 352, 452), cairo_line_to(cr, 350, 446), cairo_line_to(cr, 386, 446), cairo_line_to(cr, 388, 452);
  } else {
    // Bar cocked back, standing up, and the bait plate.
    cairo_move_to(cr, 370, 454), cairo_line_to(cr, 352, 432), cairo_line_to(cr, 358, 428), cairo_line_to(cr, 374, 452);
    cairo_move_to(cr, 372, 454), cairo_line_to(cr, 386, 452);
    cairo_stroke(cr);
    cairo_rectangle(cr, 376, 451, 8, 3);
    fill(cr, rgba{0.55, 0.48, 0.38, 1});
  }
  cairo_stroke(cr);
  // Spring coil.
  for (int i = 0; i < 3; i++) {
    cairo_arc(cr, 366 + i * 2.5, 453, 2.2, 0, 2 * M_PI);
  }
  set_source(cr, rgba{0.35, 0.25, 0.18, 1});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// A glimpse into the entrance hall through the open front door (x 478..574, y 288..458): the back
// wall with its wallpaper, the floorboards running away, a rug and the banister of the stairs.
void hall_glimpse(cairo_t* cr, uint64_t seed, bool lit) {
  auto L = [&](rgba c) { return lit ? c : shade(desat(c, 0.7), 0.16); };
  // Back wall.
  cairo_rectangle(cr, 478, 288, 96, 140);
  fill_fn(cr, [&](double x, double y) {
    rgba c = mat_wallpaper(x, y, rgba{0.78, 0.52, 0.30, 1}, rgba{0.56, 0.30, 0.16, 1}, 22, seed ^ 0xA11);
    double d = std::hypot(x - 506, y - 330) / 110;
    return L(shade(c, lit ? 1.25 - 0.6 * d : 1));
  });
  // Skirting board.
  cairo_rectangle(cr, 478, 420, 96, 8);
  fill(cr, L(rgba{0.35, 0.20, 0.11, 1}));
  // Floor: boards converging into the hall.
  poly(cr, {{478, 428}, {574, 428}, {574, 458}, {478, 458}});
  fill_fn(cr, [&](double x, double y) {
    double t = (y - 428) / 30;                       // 0 far, 1 near
    double u = (x - 526) / (0.4 + 0.6 * t) + 526;    // boards fan out towards the viewer
    double seam = std::fmod(u + 1000, 12) < 1.2;
    noise2 n{seed ^ 0xF100};
    rgba c = mix(rgba{0.45, 0.26, 0.13, 1}, rgba{0.70, 0.46, 0.26, 1}, n.value(std::floor(u / 12), y / 8));
    if (seam) c = shade(c, 0.5);
    return L(shade(c, 0.8 + 0.3 * t));
  });
  // A rug.
  poly(cr, {{500, 436}, {552, 436}, {560, 456}, {492, 456}});
  fill_fn(cr, [&](double x, double y) {
    double border = std::min({y - 436, 456 - y, std::fabs(x - 526) < 30 ? 9.0 : 0.0});
    rgba c = border < 3 ? rgba{0.80, 0.62, 0.30, 1} : rgba{0.55, 0.14, 0.12, 1};
    if (std::fmod(x + y, 8) < 1.5 && border >= 3) c = rgba{0.68, 0.30, 0.18, 1};
    return L(c);
  });
  // Banister of the stairs rising to the right, with turned balusters.
  cairo_move_to(cr, 574, 392);
  cairo_line_to(cr, 548, 318);
  set_source(cr, L(rgba{0.30, 0.16, 0.08, 1}));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  for (int i = 0; i < 5; i++) {
    double x = 552 + i * 5.5, top = 330 + i * 15.5;
    cairo_rectangle(cr, x, top, 2.4, 430 - top - i * 4);
    fill(cr, L(rgba{0.42, 0.24, 0.12, 1}));
  }
  cairo_rectangle(cr, 568, 386, 6, 60);
  fill(cr, L(rgba{0.36, 0.20, 0.10, 1}));
  // A small framed picture and a wall lamp on the back wall.
  cairo_rectangle(cr, 492, 330, 22, 28);
  fill(cr, L(rgba{0.55, 0.38, 0.14, 1}));
  cairo_rectangle(cr, 495, 333, 16, 22);
  fill(cr, L(rgba{0.22, 0.24, 0.20, 1}));
  if (lit) {
    halo(cr, 530, 318, 40, rgba{1, 0.85, 0.55, 1}, 0.6);
    cairo_arc(cr, 530, 320, 4, 0, 2 * M_PI);
    fill(cr, rgba{1, 0.96, 0.8, 1});
  } else {
    // Only a sliver of moonlight on the floor.
    poly(cr, {{478, 458}, {500, 458}, {520, 432}, {508, 432}});
    fill(cr, rgba{0.35, 0.38, 0.6, 0.25});
  }
}

// The front door: kind 0 closed with its heavy lock, 1 open on a dark hall, 2 open on the lit hall.
void door(cairo_t* cr, uint64_t seed, int kind) {
  if (kind == 0) {
    plank_style ps;
    ps.width = 16, ps.vertical = true, ps.dark = {0.16, 0.08, 0.05, 1}, ps.light = {0.42, 0.22, 0.12, 1}, ps.seed = seed ^ 0xD00;
    cairo_rectangle(cr, 478, 288, 96, 170);
    fill_fn(cr, [&](double x, double y) { return mat_planks(ps, x, y); });
    // Raised panels and iron straps.
    for (auto [px, py, pw, ph] : std::initializer_list<std::array<double, 4>>{{486, 298, 36, 64}, {530, 298, 36, 64}, {486, 374, 36, 74}, {530, 374, 36, 74}}) {
      cairo_rectangle(cr, px, py, pw, ph);
      set_source(cr, rgba{0.05, 0.03, 0.02, 0.6});
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      cairo_rectangle(cr, px + 1.5, py + 1.5, pw - 3, 1.2);
      fill(cr, rgba{0.75, 0.55, 0.35, 0.35});
    }
    for (double y : {306.0, 440.0}) {
      cairo_rectangle(cr, 478, y, 70, 6);
      fill(cr, iron);
      for (double x = 484; x < 548; x += 14) {
        cairo_arc(cr, x, y + 3, 1.6, 0, 2 * M_PI);
        fill(cr, rgba{0.45, 0.42, 0.40, 1});
      }
    }
    // The heavy lock: an iron box with a keyhole, a ring handle.
    path_roundrect(cr, 548, 360, 20, 30, 2);
    fill(cr, rgba{0.14, 0.13, 0.13, 1});
    path_roundrect(cr, 548, 360, 20, 30, 2);
    set_source(cr, rgba{0.5, 0.45, 0.4, 0.6});
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_arc(cr, 558, 370, 2.2, 0, 2 * M_PI);
    poly(cr, {{557, 371}, {559, 371}, {560, 379}, {556, 379}});
    fill(cr, rgba{0.02, 0.02, 0.02, 1});
    cairo_arc(cr, 558, 398, 6, 0, 2 * M_PI);
    set_source(cr, rgba{0.55, 0.42, 0.22, 1});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, 478, 456, 96, 2);
    fill(cr, rgba{0.02, 0.02, 0.02, 1});
    return;
  }
  hall_glimpse(cr, seed, kind == 2);
  // The door leaf, swung inwards against the left of the doorway.
  poly(cr, {{478, 288}, {502, 297}, {502, 452}, {478, 458}});
  fill_fn(cr, [&](double x, double y) {
    plank_style ps;
    ps.width = 16, ps.vertical = true, ps.dark = {0.14, 0.07, 0.04, 1}, ps.light = {0.36, 0.19, 0.10, 1};
    rgba c = mat_planks(ps, x * 4, y);
    return kind == 2 ? shade(c, 1.2 + 0.3 * (x - 478) / 24) : shade(c, 0.5);
  });
  cairo_rectangle(cr, 478, 456, 96, 2);
  fill(cr, rgba{0.02, 0.02, 0.02, 1});
}

// The stone lion head above the door (centre 526, 235), with empty eye sockets.
void lion_head(cairo_t* cr, uint64_t seed) {
  contact_shadow(cr, 530, 262, 34, 6, 0.5);
  relief(cr, 484, 199, 568, 271, [&](double x, double y) { return lion_height(x, y, 526, 234, 1, false); },
         [&](double x, double y) { return lion_stone(x, y, 526, 234, 1, seed); }, 0.5, 0.45, 0.75);
}

// The lit ground-floor window (planted when the hall's light is switched on).
void lit_window(cairo_t* cr, uint64_t seed) { window(cr, 714, 241, 72, 92, 2, 3, true, seed ^ 0x717); }

// --- masks ---

void mask_backyard(cairo_t* cr) {
  // The path leaving to the left under the oak.
  cairo_move_to(cr, 0, 420);
  cairo_curve_to(cr, 40, 416, 70, 430, 90, 446);
  cairo_line_to(cr, 90, 495);
  cairo_line_to(cr, 0, 495);
  cairo_close_path(cr);
  fill(cr, rgba{1, 1, 1, 1});
}

void mask_lobby(cairo_t* cr) {
  cairo_rectangle(cr, 480, 290, 92, 166);
  fill(cr, rgba{1, 1, 1, 1});
}

void mask_cave(cairo_t* cr) {
  // Only the ring on the ground (y 426..469), so the walkway never covers the ghost's box above it.
  cairo_save(cr);
  cairo_rectangle(cr, 300, 426, 160, 43);
  cairo_clip(cr);
  cairo_translate(cr, 380, 447.5);
  cairo_scale(cr, 80, 21.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fill(cr, rgba{1, 1, 1, 1});
}

// --- ambient pictures ---

// A bird in flight, wings up (canvas of its own, not placed).
void bird(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h;
  cairo_translate(cr, W / 2, H / 2);
  cairo_scale(cr, W / 48, H / 28);
  cairo_move_to(cr, -22, -4);
  cairo_curve_to(cr, -14, -12, -6, -10, -2, 0);
  cairo_curve_to(cr, 0, -4, 2, -4, 4, 0);
  cairo_curve_to(cr, 8, -10, 16, -12, 23, -5);
  cairo_curve_to(cr, 14, -5, 8, 0, 5, 5);
  cairo_curve_to(cr, 8, 6, 12, 7, 10, 9);
  cairo_curve_to(cr, 4, 9, 0, 8, -3, 5);
  cairo_curve_to(cr, -7, 0, -14, -4, -22, -4);
  cairo_close_path(cr);
  set_source(cr, rgba{0.06, 0.06, 0.10, 0.95});
  cairo_fill_preserve(cr);
  rim_light(cr, 0.8, rgba{0.7, 0.75, 1, 0.6});
  cairo_new_path(cr);
}

// --- the pictures ---

void paint_bg(canvas& c) {
  rig r = house::light_rig();
  uint64_t s = c.seed;
  layer sky_l = layer_new(c);
  sky(sky_l.cr, s);
  distance(sky_l.cr, s);
  layer_flush(c, sky_l);

  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  garden_wall(cr, s);
  ground(cr, s);
  facade(cr, s);
  window_surround(cr, 430, 58, 70, 102);
  window(cr, 430, 58, 70, 102, 2, 3, false, s ^ 1);
  window_surround(cr, 642, 58, 70, 102);
  window_surround(cr, 714, 241, 72, 92);
  window(cr, 714, 241, 72, 92, 2, 3, false, s ^ 2);
  door_surround(cr);
  // Soft shadows under every ledge of the front.
  ledge_shadow(cr, 388, 800, 33, 26, 0.55);
  ledge_shadow(cr, 388, 800, 200, 14, 0.45);
  ledge_shadow(cr, 452, 600, 291, 18, 0.5);
  ledge_shadow(cr, 630, 724, 169, 10, 0.4);
  ledge_shadow(cr, 702, 798, 350, 10, 0.4);
  downpipe(cr);
  leaf_style iv;
  iv.dark = {0.05, 0.08, 0.05, 1}, iv.light = {0.22, 0.33, 0.17, 1}, iv.size = 8;
  ivy(cr, 392, 440, 420, 180, iv, s ^ 0x71);
  ivy(cr, 796, 440, 784, 350, iv, s ^ 0x75);
  ivy(cr, 700, 440, 706, 360, iv, s ^ 0x76);
  ivy(cr, 404, 450, 436, 300, iv, s ^ 0x72);
  ivy(cr, 130, 330, 200, 270, iv, s ^ 0x73);
  ivy(cr, 310, 340, 380, 268, iv, s ^ 0x74);
  steps(cr, s);
  stone_ring(cr, s);
  drain(cr);
  stump(cr, s);
  clutter(cr, s);
  storm_lantern(cr, clutter_lamp_x, 420, 1, false);
  tree_trunk(cr, s);
  tree_crown(cr, s);
  grass(cr, 0, 390, 350, 10, rgba{0.08, 0.12, 0.08, 1}, rgba{0.25, 0.34, 0.20, 1}, 160, s ^ 0x6A);
  grass(cr, 560, 800, 466, 12, rgba{0.08, 0.12, 0.08, 1}, rgba{0.25, 0.34, 0.20, 1}, 120, s ^ 0x6B);
  grass(cr, 0, 180, 500, 16, rgba{0.06, 0.10, 0.06, 1}, rgba{0.22, 0.30, 0.18, 1}, 90, s ^ 0x6C);
  light_apply(l, r);
  // Lights that shine by themselves.
  window(cr, 642, 58, 70, 102, 2, 3, true, s ^ 3);
  wall_lantern(cr, lantern_x, lantern_y, 1.25, true);
  storm_lantern(cr, clutter_lamp_x, 420, 1, true);
  halo(cr, clutter_lamp_x, clutter_lamp_y, 70, lamp_warm, 0.35);
  halo(cr, lamp_x, lamp_y, 150, lamp_warm, 0.45);
  halo(cr, lamp_x, lamp_y, 40, rgba{1, 0.85, 0.6, 1}, 0.6);
  halo(cr, 677, 110, 110, rgba{1, 0.7, 0.4, 1}, 0.25);
  // Reflections of the lantern on the wet steps and path.
  cairo_save(cr);
  cairo_translate(cr, lamp_x - 20, 500);
  cairo_scale(cr, 1, 0.18);
  halo(cr, 0, 0, 90, lamp_warm, 0.5);
  cairo_restore(cr);
  layer_flush(c, l);

  cairo_t* cc = c.cr;
  rain(cc, 0, 0, 800, 520, 900, -0.18, rgba{0.75, 0.8, 1, 1}, 0.22, s ^ 0x7A1);
  rain(cc, lamp_x - 130, lamp_y - 130, lamp_x + 130, lamp_y + 170, 140, -0.18, rgba{1, 0.85, 0.6, 1}, 0.35, s ^ 0x7A2);
  mist(cc, 0, 800, 380, 520, rgba{0.50, 0.52, 0.72, 1}, 0.22, s ^ 0x415);
  vignette(c, 0.55);
  surf_grain(c.surf, 0.03, s);
}

// A cut-out object: painted in location coordinates, lit by the rig.
void paint_object(canvas& c, const std::function<void(cairo_t*)>& draw, bool lit = true) {
  layer l = layer_new(c);
  draw(l.cr);
  if (lit) light_apply(l, house::light_rig());
  layer_flush(c, l);
}

void st_house(canvas& c) {
  std::string part = c.r.str("part");
  uint64_t s = c.seed;
  if (part == "bg") paint_bg(c);
  else if (part == "tree") paint_object(c, [&](cairo_t* cr) { branch(cr, s, false); });
  else if (part == "tree1") paint_object(c, [&](cairo_t* cr) { branch(cr, s, true); });
  else if (part == "ladder") paint_object(c, ladder);
  else if (part == "postbox") paint_object(c, [&](cairo_t* cr) { postbox(cr, 0); });
  else if (part == "postbox1") paint_object(c, [&](cairo_t* cr) { postbox(cr, 1); });
  else if (part == "postbox2") paint_object(c, [&](cairo_t* cr) { postbox(cr, 2); });
  else if (part == "pbox") {
    paint_object(c, pbox_spot);
    place p = place_of(c);
    halo(c.cr, 700 - p.ox, 362 - p.oy, 10, rgba{1, 0.95, 0.8, 1}, 0.9);
  } else if (part == "woodpile") paint_object(c, [&](cairo_t* cr) { woodpile(cr, s); });
  else if (part == "firewood") paint_object(c, [&](cairo_t* cr) { loose_logs(cr, s); });
  else if (part == "trap1") paint_object(c, [&](cairo_t* cr) { rat_trap(cr, false); });
  else if (part == "trap2") paint_object(c, [&](cairo_t* cr) { rat_trap(cr, true); });
  else if (part == "door") paint_object(c, [&](cairo_t* cr) { door(cr, s, 0); });
  else if (part == "door2") paint_object(c, [&](cairo_t* cr) { door(cr, s, 1); });
  else if (part == "door3") paint_object(c, [&](cairo_t* cr) { door(cr, s, 2); }, false);
  else if (part == "head") paint_object(c, [&](cairo_t* cr) { lion_head(cr, s); });
  else if (part == "frame") {
    paint_object(c, [&](cairo_t* cr) {
      downpipe(cr);
      drain(cr);
    });
    // The key glinting under the grate.
    place p = place_of(c);
    halo(c.cr, 452 - p.ox, 478 - p.oy, 9, rgba{1, 0.9, 0.6, 1}, 0.9);
    cairo_t* cr = c.cr;
    path_star(cr, 452 - p.ox, 478 - p.oy, 5, 1, 4, 0);
    cairo_set_source_rgba(cr, 1, 0.97, 0.85, 0.9);
    cairo_fill(cr);
  } else if (part == "window") {
    layer l = layer_new(c);
    lit_window(l.cr, s);
    layer_flush(c, l);
  } else if (part == "mask_backyard" || part == "mask_lobby" || part == "mask_cave") {
    layer l = layer_new(c);
    if (part == "mask_backyard") mask_backyard(l.cr);
    else if (part == "mask_lobby") mask_lobby(l.cr);
    else mask_cave(l.cr);
    layer_flush(c, l);
  } else if (part == "bird") bird(c);
  else {
    fprintf(stderr, "%s:%d: [%s] unknown house part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"house", st_house}};
style_registration reg(table);

}  // namespace
