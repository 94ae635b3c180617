// Pictures of the lobby: the manor's entrance hall, seen from just inside the front door. One style,
// "lobby", paints every picture of the location from its "part" key (lev_bg = the hall with its lamps
// lit; the scene objects; the walkway masks; the darkness "lev_dark", the chandelier's glow
// "lev_lamp" and the moonlight from the open front door "lev_door").
// Layout (location coordinates, 800x520): left, the doorway to the guest room (x 40..132), the tall
// window, the hall chair and the gas pipe; middle, the staircase rising to the attic door (341..441 x
// 55..205); right, the portrait of the brothers, the sconce, the light switch, the wall cabinet over
// the bench. The floor meets the walls at y 450.
#include <array>
#include <cmath>
#include <cstdio>

#include "cg_common.h"
#include "loc_lobby.h"

namespace lobby {

km::rig light_rig() {
  km::rig r;
  r.ambient_top = {0.30, 0.26, 0.32, 1};
  r.ambient_bottom = {0.24, 0.20, 0.26, 1};
  r.lamps = {
      {chandelier_x, chandelier_y, 560, lamp_warm, 1.9},
      {sconce_x, sconce_y, 320, lamp_warm, 1.5},
      {180, 170, 190, moon_cool, 0.5},  // moonlight through the window
      {400, 520, 260, moon_cool, 0.35},  // and through the open front door behind us
  };
  return r;
}

rgba wallpaper(double x, double y) {
  return km::mat_wallpaper(x, y, paper_ground, paper_figure, 34, 0x10BB);
}

void wainscot(cairo_t* cr, double x0, double x1, double top, double bottom, uint64_t seed) {
  using namespace km;
  plank_style ps;
  ps.width = 200, ps.vertical = true, ps.dark = oak_dark, ps.light = oak_light, ps.seed = seed, ps.gapw = 0;
  cairo_rectangle(cr, x0, top, x1 - x0, bottom - top);
  fill_fn(cr, [&](double x, double y) { return mat_planks(ps, x, y * 0.3); });
  // Raised panels.
  double w = 58;
  for (double x = x0 + 8; x + w < x1; x += w + 10) {
    cairo_rectangle(cr, x, top + 18, w, bottom - top - 40);
    set_source(cr, rgba{0.04, 0.02, 0.01, 0.7});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, x + 2, top + 20, w - 4, 1.4);
    fill(cr, rgba{0.9, 0.7, 0.45, 0.35});
  }
  // Rail along the top and the skirting at the floor.
  cairo_rectangle(cr, x0, top - 6, x1 - x0, 10);
  fill_fn(cr, [&](double x, double y) { return shade(mat_planks(ps, y * 20, x), 1.25 - 0.6 * (y - top + 6) / 10); });
  ledge_shadow(cr, x0, x1, top + 4, 10, 0.5);
  cairo_rectangle(cr, x0, bottom - 14, x1 - x0, 14);
  fill(cr, shade(oak_dark, 1.2));
}

}  // namespace lobby

namespace {
using namespace km;
using namespace lobby;

// --- the hall ---

void walls(cairo_t* cr, uint64_t seed) {
  // Wallpaper above the panelling on both sides and in the stair recess.
  cairo_rectangle(cr, 0, 0, 800, 310);
  fill_fn(cr, [&](double x, double y) { return wallpaper(x, y); });
  // The stair recess: its back wall is farther and darker; the two side walls lead to it.
  poly(cr, {{300, 0}, {342, 0}, {342, 214}, {300, 456}});
  fill_fn(cr, [&](double x, double y) { return shade(wallpaper(x * 1.6, y), 0.7); });
  poly(cr, {{490, 0}, {440, 0}, {440, 214}, {490, 456}});
  fill_fn(cr, [&](double x, double y) { return shade(wallpaper(x * 1.6, y), 0.8); });
  cairo_rectangle(cr, 342, 0, 98, 214);
  fill_fn(cr, [&](double x, double y) { return shade(wallpaper(x, y), 0.85); });
  // Panelling of the hall's walls.
  wainscot(cr, 0, 300, 310, 452, seed ^ 1);
  wainscot(cr, 490, 800, 310, 452, seed ^ 2);
  // Cornice along the ceiling.
  cairo_rectangle(cr, 0, 0, 800, 18);
  fill_fn(cr, [&](double x, double y) { return shade(rgba{0.52, 0.44, 0.36, 1}, 0.7 + 0.5 * y / 18); });
  ledge_shadow(cr, 0, 800, 18, 20, 0.55);
}

// The doorway to the guest room: a moulded frame, the door standing open into a dim corridor.
void guest_doorway(cairo_t* cr, uint64_t seed) {
  cairo_rectangle(cr, 40, 186, 92, 264);
  fill_fn(cr, [&](double x, double y) {
    // The corridor beyond: a dim wall, its floor running away.
    double t = (y - 186) / 264;
    rgba c = y > 400 ? shade(oak_dark, 0.9 + 0.3 * (y - 400) / 50) : shade(rgba{0.26, 0.20, 0.22, 1}, 0.7 + 0.2 * t);
    return c;
  });
  halo(cr, 96, 280, 50, rgba{1, 0.7, 0.4, 1}, 0.08);
  // Door leaf swung inwards against the left of the doorway.
  poly(cr, {{40, 186}, {60, 196}, {60, 444}, {40, 450}});
  fill_fn(cr, [&](double x, double y) {
    plank_style ps;
    ps.width = 14, ps.vertical = true, ps.dark = oak_dark, ps.light = oak_light, ps.seed = seed;
    return shade(mat_planks(ps, x * 3, y), 0.9);
  });
  // Frame.
  for (auto [x, w] : std::initializer_list<std::pair<double, double>>{{28, 12}, {132, 12}}) {
    cairo_rectangle(cr, x, 176, w, 276);
    fill_fn(cr, [&](double px, double py) { return shade(oak_light, 1.15 - 0.5 * (px - x) / w); });
  }
  cairo_rectangle(cr, 24, 168, 124, 14);
  fill_fn(cr, [&](double x, double y) { return shade(oak_light, 1.2 - 0.5 * (y - 168) / 14); });
  ledge_shadow(cr, 24, 148, 182, 10, 0.5);
}

// The tall window with its curtains: rain on the glass, the night outside.
void hall_window(cairo_t* cr, uint64_t seed) {
  double x = 154, y = 58, w = 58, h = 196;
  cairo_move_to(cr, x, y + h);
  cairo_line_to(cr, x, y + w / 2);
  cairo_arc(cr, x + w / 2, y + w / 2, w / 2, M_PI, 2 * M_PI);
  cairo_line_to(cr, x + w, y + h);
  cairo_close_path(cr);
  noise2 n{seed};
  fill_fn(cr, [&](double px, double py) {
    double t = (py - y) / h;
    rgba c = mix(rgba{0.24, 0.26, 0.46, 1}, rgba{0.08, 0.08, 0.16, 1}, t);
    c = mix(c, rgba{0.7, 0.74, 0.95, 1}, 0.4 * std::exp(-std::hypot(px - 176, py - 92) / 14));  // the moon
    double run = smooth(0.7, 0.8, n.value(px / 2.5, py / 30));  // rain running down the glass
    return mix(c, rgba{0.6, 0.64, 0.85, 1}, run * 0.35);
  });
  set_source(cr, rgba{0.22, 0.15, 0.10, 1});
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, x + w / 2, y), cairo_line_to(cr, x + w / 2, y + h);
  for (double yy = y + 60; yy < y + h; yy += 46) cairo_move_to(cr, x, yy), cairo_line_to(cr, x + w, yy);
  cairo_stroke(cr);
  cairo_move_to(cr, x, y + h);
  cairo_line_to(cr, x, y + w / 2);
  cairo_arc(cr, x + w / 2, y + w / 2, w / 2, M_PI, 2 * M_PI);
  cairo_line_to(cr, x + w, y + h);
  set_source(cr, rgba{0.36, 0.24, 0.15, 1});
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_rectangle(cr, x - 8, y + h, w + 16, 8);
  fill(cr, shade(oak_light, 1.1));
  // Heavy curtains gathered at both sides, a rod above.
  for (double side : {-1.0, 1.0}) {
    double cx = side < 0 ? x - 6 : x + w + 6;
    cairo_move_to(cr, cx - 12, y - 8);
    cairo_line_to(cr, cx + 12, y - 8);
    cairo_curve_to(cr, cx + 8, y + 80, cx + 4 * side, y + 150, cx + 10, y + h + 30);
    cairo_line_to(cr, cx - 10, y + h + 30);
    cairo_curve_to(cr, cx - 6, y + 150, cx - 8, y + 80, cx - 12, y - 8);
    cairo_close_path(cr);
    fill_fn(cr, [&](double px, double py) {
      double fold = 0.6 + 0.4 * std::sin((px - cx) * 0.7 + n.value(py / 40, 1) * 2);
      return shade(rgba{0.50, 0.12, 0.12, 1}, fold);
    });
  }
  cairo_rectangle(cr, x - 24, y - 12, w + 48, 5);
  fill(cr, rgba{0.62, 0.46, 0.22, 1});
}

void staircase(cairo_t* cr, uint64_t seed) {
  const int n = 14;
  auto edge = [&](int k, double& y, double& xl, double& xr) {  // front edge of step k (0 = bottom)
    double t = double(k) / n;
    y = 450 - (450 - 205) * std::pow(t, 0.92);
    xl = 300 + (345 - 300) * t, xr = 490 - (490 - 440) * t;
  };
  plank_style ps;
  ps.width = 200, ps.dark = oak_dark, ps.light = oak_light, ps.seed = seed ^ 0x57;
  for (int k = n - 1; k >= 0; k--) {
    double y0, l0, r0, y1, l1, r1;
    edge(k, y0, l0, r0);
    edge(k + 1, y1, l1, r1);
    double rise = (y0 - y1) * 0.55;
    // Tread (from the next step's riser down to this edge) and riser.
    poly(cr, {{l1, y1}, {r1, y1}, {r0, y0 - rise}, {l0, y0 - rise}});
    fill_fn(cr, [&](double x, double y) { return shade(mat_planks(ps, x, y * 6), 1.05); });
    poly(cr, {{l0, y0 - rise}, {r0, y0 - rise}, {r0, y0}, {l0, y0}});
    fill_fn(cr, [&](double x, double y) { return shade(mat_planks(ps, x + 40, y * 3), 0.62); });
    cairo_move_to(cr, l0, y0 - rise), cairo_line_to(cr, r0, y0 - rise);
    set_source(cr, rgba{0.9, 0.7, 0.45, 0.35});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The red runner with a brass rod at each riser.
    double rl0 = l0 + (r0 - l0) * 0.22, rr0 = r0 - (r0 - l0) * 0.22, rl1 = l1 + (r1 - l1) * 0.22, rr1 = r1 - (r1 - l1) * 0.22;
    poly(cr, {{rl1, y1}, {rr1, y1}, {rr0, y0}, {rl0, y0}});
    fill_fn(cr, [&](double x, double y) {
      double u = (x - rl0) / (rr0 - rl0);
      double border = std::min(u, 1 - u) < 0.08 ? 1 : 0;
      noise2 nn{seed ^ 0x8ED};
      rgba c = border ? rgba{0.75, 0.55, 0.25, 1} : rgba{0.52, 0.10, 0.10, 1};
      bool riser = y > y0 - rise;
      return shade(c, (riser ? 0.7 : 1.0) * (0.85 + 0.25 * nn.value(x / 2, y / 2)));
    });
    cairo_rectangle(cr, rl0 - 3, y0 - rise - 1.5, rr0 - rl0 + 6, 2.4);
    fill(cr, rgba{0.90, 0.72, 0.36, 1});
  }
  // Banisters: rails, turned balusters, newel posts with ball finials.
  for (double side : {-1.0, 1.0}) {
    double xb = side < 0 ? 300 : 490, xt = side < 0 ? 345 : 440;
    for (int k = 0; k < n; k++) {
      double y0, l0, r0;
      edge(k, y0, l0, r0);
      double x = side < 0 ? l0 + 4 : r0 - 4;
      double top = y0 - 74 + 6 * k / double(n);
      limb(cr, {{x, y0 - 4, 2.2}, {x, top, 2.2}}, oak_dark, shade(oak_light, 1.2), 0.3, -1, seed ^ uint64_t(k * 7 + side * 3), 0.1);
    }
    limb(cr, {{xb, 380, 4}, {xt, 136, 3.2}}, oak_dark, shade(oak_light, 1.3), 0.3, -1, seed ^ 0x4A1, 0.25);
    limb(cr, {{xb, 452, 8}, {xb, 372, 8}}, oak_dark, shade(oak_light, 1.2), 0.3, -1, seed ^ 0x4A2, 0.2);
    cairo_arc(cr, xb, 364, 10, 0, 2 * M_PI);
    fill_fn(cr, [&](double x, double y) { return shade(oak_light, 1.3 - 0.9 * clamp01(std::hypot(x - xb + 3, y - 360) / 12)); });
  }
  // The landing and the frame of the attic door at the top.
  cairo_rectangle(cr, 336, 205, 110, 10);
  fill(cr, shade(oak_light, 0.9));
  cairo_rectangle(cr, 334, 46, 114, 10);
  fill(cr, shade(oak_light, 1.1));
  for (double x : {334.0, 441.0}) {
    cairo_rectangle(cr, x, 50, 7, 158);
    fill(cr, shade(oak_light, 0.95));
  }
  cairo_rectangle(cr, 341, 55, 100, 150);
  fill(cr, rgba{0.03, 0.02, 0.02, 1});
}

void portrait_wall(cairo_t* cr) {
  // The sconce beside the portrait and the switch plate's wall (the switch itself is an object).
  cairo_move_to(cr, sconce_x - 4, sconce_y + 24);
  cairo_curve_to(cr, sconce_x - 14, sconce_y + 10, sconce_x - 10, sconce_y, sconce_x, sconce_y + 2);
  set_source(cr, rgba{0.70, 0.52, 0.24, 1});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  path_roundrect(cr, sconce_x - 10, sconce_y + 18, 12, 16, 3);
  fill(cr, rgba{0.70, 0.52, 0.24, 1});
}

// The bench under the wall cabinet, and the cabinet's place on the wall (open and empty: what is
// left when the cabinet's close-up is done).
void bench(cairo_t* cr, uint64_t seed) {
  plank_style ps;
  ps.width = 200, ps.dark = oak_dark, ps.light = oak_light, ps.seed = seed ^ 0xBE;
  contact_shadow(cr, 695, 452, 100, 8, 0.6);
  poly(cr, {{602, 398}, {788, 398}, {792, 406}, {598, 406}});
  fill_fn(cr, [&](double x, double y) { return shade(mat_planks(ps, x, y * 8), 1.2); });
  cairo_rectangle(cr, 598, 406, 194, 12);
  fill_fn(cr, [&](double x, double y) { return shade(mat_planks(ps, x + 50, y), 0.8); });
  ledge_shadow(cr, 598, 792, 418, 30, 0.7);
  for (double x : {608.0, 774.0}) {
    cairo_rectangle(cr, x, 418, 10, 34);
    fill(cr, shade(oak_dark, 1.3));
  }
}

void open_cabinet(cairo_t* cr, uint64_t seed) {
  plank_style ps;
  ps.width = 16, ps.vertical = true, ps.dark = oak_dark, ps.light = oak_light, ps.seed = seed ^ 0xCA;
  contact_shadow(cr, 724, 260, 56, 96, 0.4);
  cairo_rectangle(cr, 672, 164, 96, 172);
  fill_fn(cr, [&](double x, double y) { return mat_planks(ps, x, y); });
  // Inside: dark, two empty shelves.
  cairo_rectangle(cr, 680, 176, 80, 148);
  fill(cr, rgba{0.08, 0.05, 0.04, 1});
  for (double y : {222.0, 272.0}) {
    cairo_rectangle(cr, 680, y, 80, 5);
    fill(cr, shade(oak_light, 0.8));
  }
  ledge_shadow(cr, 680, 760, 176, 20, 0.7);
  // The door standing open to the right, against the wall.
  poly(cr, {{768, 168}, {794, 174}, {794, 326}, {768, 332}});
  fill_fn(cr, [&](double x, double y) { return shade(mat_planks(ps, x * 3, y), 1.1); });
  cairo_rectangle(cr, 668, 156, 104, 10);
  fill(cr, shade(oak_light, 1.1));
}

void floor(cairo_t* cr, uint64_t seed) {
  cairo_rectangle(cr, 0, 446, 800, 74);
  fill_fn(cr, [&](double x, double y) {
    double t = (y - 446) / 74;  // 0 far, 1 near
    double u = (x - 400) / (0.55 + 0.45 * t) + 400;
    plank_style ps;
    ps.width = 26, ps.vertical = true, ps.dark = {0.12, 0.07, 0.05, 1}, ps.light = {0.40, 0.25, 0.15, 1}, ps.seed = seed ^ 0xF100;
    rgba c = mat_planks(ps, u, y * 4);
    return shade(c, 0.8 + 0.35 * t);
  });
  // A worn rug at the foot of the stairs.
  poly(cr, {{300, 462}, {500, 462}, {540, 520}, {260, 520}});
  fill_fn(cr, [&](double x, double y) {
    double v = (y - 462) / 58, u = (x - 300 + 40 * v) / (200 + 80 * v);
    double border = std::min(std::min(u, 1 - u) * 6, std::min(v, 1.0) * 4);
    noise2 n{seed ^ 0x4A6};
    rgba c = border < 0.5 ? rgba{0.72, 0.52, 0.26, 1} : rgba{0.40, 0.12, 0.12, 1};
    double motif = 0.5 + 0.5 * std::sin(u * 30) * std::sin(v * 12);
    if (border >= 0.5) c = mix(c, rgba{0.55, 0.30, 0.16, 1}, motif * 0.5);
    return shade(c, 0.8 + 0.25 * n.value(x / 2, y / 2));
  });
  contact_shadow(cr, 400, 452, 200, 6, 0.5);
}

// The chandelier hanging over the left of the hall.
void chandelier(cairo_t* cr, bool lit) {
  double x = chandelier_x, y = chandelier_y;
  cairo_move_to(cr, x, 0), cairo_line_to(cr, x, y - 18);
  set_source(cr, rgba{0.30, 0.24, 0.14, 1});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 44, 10);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  set_source(cr, rgba{0.75, 0.56, 0.26, 1});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int i = 0; i < 5; i++) {
    double a = M_PI * (0.1 + 0.8 * i / 4.0);
    double cx = x - std::cos(a) * 44, cy = y + std::sin(a) * 10;
    cairo_move_to(cr, x, y - 18), cairo_line_to(cr, cx, cy);
    set_source(cr, rgba{0.62, 0.46, 0.22, 1});
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - 2.5, cy - 12, 5, 12);
    fill(cr, rgba{0.95, 0.92, 0.84, 1});
    if (lit) {
      cairo_move_to(cr, cx, cy - 20);
      cairo_curve_to(cr, cx + 3, cy - 16, cx + 2, cy - 13, cx, cy - 12);
      cairo_curve_to(cr, cx - 2, cy - 13, cx - 3, cy - 16, cx, cy - 20);
      fill(cr, rgba{1, 0.92, 0.6, 1});
    }
  }
  path_roundrect(cr, x - 6, y - 4, 12, 20, 5);
  fill(cr, rgba{0.70, 0.52, 0.24, 1});
}

// --- scene objects ---

// The attic door with its clockwork lock (341..441 x 55..205); open = swung in on the attic stairs.
void attic_door(cairo_t* cr, uint64_t seed, bool open) {
  plank_style ps;
  ps.width = 14, ps.vertical = true, ps.dark = oak_dark, ps.light = oak_light, ps.seed = seed ^ 0xA7;
  if (open) {
    cairo_rectangle(cr, 341, 55, 100, 150);
    fill_fn(cr, [&](double x, double y) {
      // Narrow stairs climbing into the dark attic, a little moonlight from above.
      double step = std::fmod(y - 55, 14);
      rgba c = step < 4 ? rgba{0.30, 0.22, 0.15, 1} : rgba{0.14, 0.10, 0.08, 1};
      return shade(c, 0.5 + 0.5 * (y - 55) / 150);
    });
    halo(cr, 391, 60, 60, moon_cool, 0.2);
    poly(cr, {{341, 55}, {360, 62}, {360, 200}, {341, 205}});
    fill_fn(cr, [&](double x, double y) { return shade(mat_planks(ps, x * 3, y), 0.9); });
    return;
  }
  cairo_rectangle(cr, 341, 55, 100, 150);
  fill_fn(cr, [&](double x, double y) { return mat_planks(ps, x, y); });
  for (double y : {70.0, 186.0}) {
    cairo_rectangle(cr, 341, y, 100, 6);
    fill(cr, rgba{0.10, 0.09, 0.10, 1});
  }
  // The clockwork lock: a brass plate with gears behind glass and a row of six number wheels.
  path_roundrect(cr, 356, 96, 70, 64, 5);
  fill_fn(cr, [&](double x, double y) { return shade(rgba{0.62, 0.46, 0.22, 1}, 1.1 - 0.5 * (y - 96) / 64); });
  path_roundrect(cr, 356, 96, 70, 64, 5);
  set_source(cr, rgba{0.30, 0.20, 0.08, 1});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_arc(cr, 391, 118, 16, 0, 2 * M_PI);
  fill(cr, rgba{0.10, 0.08, 0.06, 1});
  // One gear in place, two gaps where gears are missing.
  path_star(cr, 384, 116, 7, 5, 10, 0);
  fill(cr, rgba{0.85, 0.66, 0.30, 1});
  for (auto [gx, gy] : std::initializer_list<std::pair<double, double>>{{397, 112}, {394, 125}}) {
    cairo_arc(cr, gx, gy, 1.8, 0, 2 * M_PI);
    fill(cr, rgba{0.6, 0.5, 0.3, 1});
  }
  for (int k = 0; k < 6; k++) {
    cairo_rectangle(cr, 362 + k * 10, 142, 8, 11);
    fill(cr, rgba{0.92, 0.88, 0.76, 1});
    cairo_rectangle(cr, 362 + k * 10, 142, 8, 11);
    set_source(cr, rgba{0.2, 0.15, 0.08, 1});
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  }
  cairo_arc(cr, 391, 118, 16, 0, 2 * M_PI);
  set_source(cr, rgba{0.8, 0.85, 1, 0.35});
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// The portrait of the two brothers (485..595 x 95..225): a gilt frame, two men in dark coats.
void portrait(cairo_t* cr, uint64_t seed) {
  contact_shadow(cr, 544, 166, 62, 70, 0.5);
  double x0 = 487, y0 = 97, x1 = 593, y1 = 223;
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  fill_fn(cr, [&](double x, double y) {
    double d = std::min(std::min(x - x0, x1 - x), std::min(y - y0, y1 - y));
    double ridge = 0.7 + 0.5 * std::sin(d * 0.9);
    return shade(rgba{0.80, 0.60, 0.26, 1}, ridge * (1.1 - 0.3 * (y - y0) / (y1 - y0)));
  });
  // The canvas: a dark brown ground, the brothers.
  double cx0 = x0 + 10, cy0 = y0 + 10, cx1 = x1 - 10, cy1 = y1 - 10;
  cairo_rectangle(cr, cx0, cy0, cx1 - cx0, cy1 - cy0);
  fill_fn(cr, [&](double x, double y) {
    noise2 n{seed};
    return shade(rgba{0.20, 0.14, 0.10, 1}, 0.8 + 0.4 * n.fbm(x / 8, y / 8, 3));
  });
  auto man = [&](double hx, double hy, double s, rgba coat) {
    // Shoulders and coat.
    cairo_move_to(cr, hx - 22 * s, cy1);
    cairo_curve_to(cr, hx - 22 * s, hy + 22 * s, hx - 14 * s, hy + 14 * s, hx, hy + 14 * s);
    cairo_curve_to(cr, hx + 14 * s, hy + 14 * s, hx + 22 * s, hy + 22 * s, hx + 22 * s, cy1);
    cairo_close_path(cr);
    fill(cr, coat);
    poly(cr, {{hx - 5 * s, hy + 14 * s}, {hx + 5 * s, hy + 14 * s}, {hx, hy + 30 * s}});
    fill(cr, rgba{0.88, 0.84, 0.76, 1});
    // Face with hair and a moustache.
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_scale(cr, 8 * s, 10 * s);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fill_fn(cr, [&](double x, double y) { return shade(rgba{0.86, 0.66, 0.52, 1}, 1.15 - 0.5 * (x - hx + 8 * s) / (16 * s)); });
    cairo_arc(cr, hx, hy - 3 * s, 8.5 * s, M_PI, 2 * M_PI);
    fill(cr, rgba{0.16, 0.10, 0.07, 1});
    cairo_move_to(cr, hx - 4 * s, hy + 4 * s), cairo_curve_to(cr, hx - 1 * s, hy + 2.5 * s, hx + 1 * s, hy + 2.5 * s, hx + 4 * s, hy + 4 * s);
    set_source(cr, rgba{0.16, 0.10, 0.07, 1});
    cairo_set_line_width(cr, 1.2 * s);
    cairo_stroke(cr);
  };
  man(522, 150, 1.0, rgba{0.12, 0.16, 0.22, 1});
  man(560, 160, 1.05, rgba{0.22, 0.14, 0.12, 1});
  // Varnish sheen.
  cairo_rectangle(cr, cx0, cy0, cx1 - cx0, cy1 - cy0);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx0, cy0, cx1, cy1);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.7, 0.12);
  cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 0.9, 0.7, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// The wall cabinet, closed (670..770 x 160..340), its brass knob at (698, 262).
plank_style cabinet_wood(uint64_t seed) {
  plank_style ps;
  ps.width = 16, ps.vertical = true, ps.dark = oak_dark, ps.light = oak_light, ps.seed = seed ^ 0xCA;
  return ps;
}

void cabinet(cairo_t* cr, uint64_t seed) {
  plank_style ps = cabinet_wood(seed);
  contact_shadow(cr, 724, 260, 56, 96, 0.4);
  cairo_rectangle(cr, 672, 164, 96, 172);
  fill_fn(cr, [&](double x, double y) { return mat_planks(ps, x, y); });
  // The door with a raised panel and carved top.
  cairo_rectangle(cr, 682, 178, 76, 146);
  fill_fn(cr, [&](double x, double y) { return shade(mat_planks(ps, x + 5, y), 1.1); });
  cairo_rectangle(cr, 692, 190, 56, 122);
  set_source(cr, rgba{0.05, 0.03, 0.02, 0.7});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, 694, 192, 52, 1.5);
  fill(cr, rgba{0.95, 0.72, 0.45, 0.4});
  for (double y : {196.0, 298.0}) {
    cairo_rectangle(cr, 756, y, 6, 12);
    fill(cr, rgba{0.75, 0.58, 0.28, 1});
  }
  cairo_rectangle(cr, 668, 156, 104, 10);
  fill(cr, shade(oak_light, 1.1));
  poly(cr, {{678, 156}, {762, 156}, {750, 144}, {690, 144}});
  fill(cr, shade(oak_light, 0.95));
  // The knob.
  cairo_arc(cr, 698, 262, 5.5, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(696, 260, 0.5, 698, 262, 5.5);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.92, 0.6);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.5, 0.34, 0.12);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// The bare spindle where the knob is missing: a patch of the same door wood with the spindle.
void spindle(cairo_t* cr, uint64_t seed) {
  plank_style ps = cabinet_wood(seed);
  cairo_rectangle(cr, 686, 250, 24, 24);
  fill_fn(cr, [&](double x, double y) { return shade(mat_planks(ps, x + 5, y), 1.1); });
  cairo_rectangle(cr, 694, 258, 8, 8);
  fill(cr, rgba{0.04, 0.03, 0.02, 1});
  cairo_rectangle(cr, 696.5, 256, 3, 12);
  fill(cr, rgba{0.55, 0.55, 0.58, 1});
  cairo_rectangle(cr, 695, 260, 6, 3);
  fill(cr, rgba{0.70, 0.70, 0.74, 1});
}

// The gas pipe down the wall and its tap (205..255 x 365..435).
void gas_pipe(cairo_t* cr) {
  limb(cr, {{232, 300, 4.5}, {232, 452, 4.5}}, rgba{0.08, 0.08, 0.09, 1}, rgba{0.42, 0.40, 0.42, 1}, -0.6, -0.8, 0x6A5, 0.2);
  for (double y : {320.0, 440.0}) {
    cairo_rectangle(cr, 224, y, 16, 5);
    fill(cr, rgba{0.20, 0.18, 0.18, 1});
  }
}

void gas_tap(cairo_t* cr) {
  contact_shadow(cr, 236, 408, 20, 26, 0.35);
  // Valve body, the lever handle and the nozzle with a hose barb.
  path_roundrect(cr, 224, 388, 18, 22, 4);
  fill_fn(cr, [](double x, double y) { return shade(rgba{0.72, 0.54, 0.26, 1}, 1.3 - 0.7 * (x - 224) / 18); });
  poly(cr, {{232, 392}, {252, 372}, {256, 376}, {236, 396}});
  fill(cr, rgba{0.26, 0.12, 0.08, 1});
  limb(cr, {{240, 404, 3}, {252, 410, 2.4}}, rgba{0.30, 0.20, 0.08, 1}, rgba{0.85, 0.66, 0.32, 1}, -0.6, -0.8, 0x6A6, 0.2);
  // Rust and verdigris crusted over it.
  noise2 n{0x6A7};
  cairo_rectangle(cr, 220, 370, 40, 46);
  fill_fn(cr, [&](double x, double y) {
    double r = smooth(0.55, 0.75, n.fbm(x / 3, y / 3, 3)) * std::exp(-std::hypot(x - 234, y - 398) / 12);
    return rgba{0.50, 0.26, 0.12, r * 0.9};
  });
}

// The hedgehog under the bench (620..700 x 410..470) and the little vial it guards.
void hedgehog(cairo_t* cr, uint64_t seed) {
  contact_shadow(cr, 656, 462, 34, 5, 0.7);
  // The vial behind it.
  path_roundrect(cr, 684, 430, 10, 22, 3);
  fill(cr, rgba{0.45, 0.30, 0.60, 1});
  cairo_rectangle(cr, 686, 425, 6, 6);
  fill(cr, rgba{0.55, 0.40, 0.24, 1});
  cairo_rectangle(cr, 686, 434, 2, 14);
  fill(cr, rgba{0.9, 0.85, 1, 0.6});
  // Spiny body: a dome of spines, lighter tips.
  cg_rng rng(seed);
  cairo_save(cr);
  cairo_move_to(cr, 624, 462);
  cairo_curve_to(cr, 626, 430, 650, 418, 670, 426);
  cairo_curve_to(cr, 682, 432, 688, 448, 684, 462);
  cairo_close_path(cr);
  fill(cr, rgba{0.20, 0.14, 0.10, 1});
  for (int i = 0; i < 220; i++) {
    double a = rng.range(M_PI * 1.02, M_PI * 1.98), r = std::sqrt(rng.uni());
    double x = 654 + std::cos(a) * 28 * r, y = 462 + std::sin(a) * 38 * r;
    double len = rng.range(5, 9);
    double da = a + rng.range(-0.3, 0.3);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + std::cos(da) * len, y + std::sin(da) * len);
    set_source(cr, mix(rgba{0.18, 0.12, 0.08, 1}, rgba{0.80, 0.70, 0.56, 1}, rng.uni() * (0.4 + 0.6 * r)));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // Face peeking out to the left: snout, nose, eye.
  cairo_move_to(cr, 630, 446);
  cairo_curve_to(cr, 622, 448, 612, 454, 610, 458);
  cairo_curve_to(cr, 616, 462, 628, 462, 634, 460);
  cairo_close_path(cr);
  fill(cr, rgba{0.62, 0.48, 0.36, 1});
  cairo_arc(cr, 610, 457, 2.2, 0, 2 * M_PI);
  fill(cr, rgba{0.04, 0.03, 0.03, 1});
  cairo_arc(cr, 624, 451, 1.8, 0, 2 * M_PI);
  fill(cr, rgba{0.03, 0.02, 0.02, 1});
  cairo_arc(cr, 623.5, 450.5, 0.6, 0, 2 * M_PI);
  fill(cr, rgba{1, 0.9, 0.8, 1});
}

// A brass gear fallen on the stairs (400..440 x 280..320).
void gear(cairo_t* cr) {
  contact_shadow(cr, 422, 312, 18, 4, 0.7);
  cairo_save(cr);
  cairo_translate(cr, 420, 302);
  cairo_scale(cr, 1, 0.6);
  path_star(cr, 0, 0, 17, 13.5, 12, 0);
  cairo_restore(cr);
  fill(cr, rgba{0.48, 0.34, 0.14, 1});
  cairo_save(cr);
  cairo_translate(cr, 420, 299);
  cairo_scale(cr, 1, 0.6);
  path_star(cr, 0, 0, 17, 13.5, 12, 0);
  cairo_restore(cr);
  fill_fn(cr, [](double x, double y) { return shade(rgba{0.92, 0.72, 0.34, 1}, 1.25 - 0.6 * std::hypot(x - 414, y - 294) / 18); });
  cairo_save(cr);
  cairo_translate(cr, 420, 299);
  cairo_scale(cr, 1, 0.6);
  cairo_arc(cr, 0, 0, 4, 0, 2 * M_PI);
  cairo_restore(cr);
  fill(cr, rgba{0.15, 0.08, 0.05, 1});
  halo(cr, 412, 294, 8, rgba{1, 0.95, 0.75, 1}, 0.6);
}

// The hall chair and the thick wool sweater draped over it (115..185 x 390..450).
void chair(cairo_t* cr, uint64_t seed) {
  plank_style ps;
  ps.width = 200, ps.dark = oak_dark, ps.light = oak_light, ps.seed = seed ^ 0xC4;
  contact_shadow(cr, 158, 452, 44, 6, 0.6);
  for (double x : {124.0, 186.0}) {
    cairo_rectangle(cr, x, 330, 6, 122);
    fill(cr, shade(oak_light, 0.9));
  }
  cairo_rectangle(cr, 124, 330, 68, 8);
  fill(cr, shade(oak_light, 1.0));
  cairo_rectangle(cr, 128, 350, 60, 30);
  fill_fn(cr, [&](double x, double y) { return shade(rgba{0.42, 0.14, 0.14, 1}, 0.8 + 0.3 * (y - 350) / 30); });
  poly(cr, {{118, 408}, {198, 408}, {194, 416}, {122, 416}});
  fill_fn(cr, [&](double x, double y) { return shade(mat_planks(ps, x, y * 9), 1.1); });
  for (double x : {124.0, 186.0}) {
    cairo_rectangle(cr, x, 416, 6, 36);
    fill(cr, shade(oak_dark, 1.3));
  }
}

void sweater(cairo_t* cr, uint64_t seed) {
  noise2 n{seed ^ 0x5EA};
  auto knit = [&](double x, double y) {
    // Chunky cable knit in faded red: ribs, a cable down the middle, a darker hem.
    double rib = 0.5 + 0.5 * std::sin(x * 1.7 + std::sin(y * 0.9) * 1.2);
    double cable = std::exp(-std::pow((x - 150 + 5 * std::sin(y * 0.45)) / 3.5, 2));
    rgba c = mix(rgba{0.50, 0.14, 0.12, 1}, rgba{0.80, 0.30, 0.22, 1}, rib * 0.6 + cable * 0.5);
    return shade(c, 0.85 + 0.25 * n.value(x / 2, y / 2));
  };
  // The body folded over the seat, its V neck towards us.
  cairo_move_to(cr, 120, 412);
  cairo_curve_to(cr, 122, 398, 140, 392, 150, 394);
  cairo_curve_to(cr, 162, 392, 180, 396, 184, 410);
  cairo_line_to(cr, 182, 428);
  cairo_line_to(cr, 122, 428);
  cairo_close_path(cr);
  fill_fn(cr, [&](double x, double y) { return shade(knit(x, y), 1.15 - 0.4 * (y - 392) / 36); });
  poly(cr, {{142, 395}, {158, 395}, {150, 408}});
  fill(cr, rgba{0.30, 0.08, 0.07, 1});
  // Ribbed hem along the seat's front edge.
  cairo_rectangle(cr, 122, 424, 60, 6);
  fill_fn(cr, [&](double x, double y) { return shade(rgba{0.40, 0.10, 0.09, 1}, 0.8 + 0.4 * (std::fmod(x, 3) < 1.5)); });
  // Both sleeves hanging down over the front of the seat.
  for (auto [x0, x1] : std::initializer_list<std::pair<double, double>>{{124, 118}, {176, 184}}) {
    cairo_move_to(cr, x0 - 6, 414);
    cairo_curve_to(cr, x0 - 8, 426, x1 - 8, 438, x1 - 7, 446);
    cairo_line_to(cr, x1 + 7, 446);
    cairo_curve_to(cr, x1 + 6, 436, x0 + 8, 424, x0 + 8, 414);
    cairo_close_path(cr);
    fill_fn(cr, [&](double x, double y) { return shade(knit(x, y), 0.95 - 0.3 * (y - 414) / 32); });
    cairo_rectangle(cr, x1 - 7, 442, 14, 6);
    fill(cr, rgba{0.40, 0.10, 0.09, 1});
  }
}

// The light switch (590..630 x 250..310): a brass plate with a toggle, down (off) or up (on).
void light_switch(cairo_t* cr, bool on) {
  contact_shadow(cr, 612, 284, 16, 26, 0.4);
  path_roundrect(cr, 597, 258, 26, 44, 4);
  fill_fn(cr, [](double x, double y) { return shade(rgba{0.82, 0.64, 0.32, 1}, 1.3 - 0.6 * (y - 258) / 44); });
  path_roundrect(cr, 597, 258, 26, 44, 4);
  set_source(cr, rgba{0.30, 0.20, 0.08, 1});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  brass_stud(cr, 610, 262, 1.6);
  brass_stud(cr, 610, 298, 1.6);
  cairo_arc(cr, 610, 280, 6, 0, 2 * M_PI);
  fill(cr, rgba{0.16, 0.12, 0.08, 1});
  double tip = on ? 266 : 294;
  limb(cr, {{610, 280, 2.5}, {610, tip, 2}}, rgba{0.20, 0.14, 0.10, 1}, rgba{0.85, 0.78, 0.66, 1}, -0.6, -0.8, 0x5E1, 0.2);
  cairo_arc(cr, 610, tip, 3.2, 0, 2 * M_PI);
  fill(cr, rgba{0.90, 0.86, 0.78, 1});
}

// --- masks ---

void mask_house(cairo_t* cr) {
  cairo_rectangle(cr, 240, 456, 320, 44);
  fill(cr, rgba{1, 1, 1, 1});
}

void mask_guestroom(cairo_t* cr) {
  cairo_rectangle(cr, 57, 193, 75, 190);
  fill(cr, rgba{1, 1, 1, 1});
}

void mask_attic(cairo_t* cr) {
  cairo_rectangle(cr, 343, 57, 96, 146);
  fill(cr, rgba{1, 1, 1, 1});
}

// --- ambient ---

// The hall in the dark: a deep blue veil, thinner where moonlight falls from the window and where
// the switch's brass catches a gleam, so the one thing to do can be found.
void paint_dark(canvas& c) {
  cairo_t* cr = c.cr;
  cairo_rectangle(cr, 0, 0, 800, 520);
  noise2 n{c.seed};
  fill_fn(cr, [&](double x, double y) {
    double a = 0.94;
    a -= 0.35 * std::exp(-std::pow((x - 183) / 40, 2) - std::pow((y - 160) / 110, 2));  // the window
    double fx = 183 + (y - 260) * 0.35;
    a -= 0.2 * std::exp(-std::pow((x - fx - 30) / 60, 2) - std::pow((y - 470) / 40, 2));  // its light on the floor
    a -= 0.16 * smooth(430, 520, y) * std::exp(-std::pow((x - 400) / 220, 2));           // the open door behind us
    a -= 0.55 * std::exp(-std::pow(std::hypot(x - 610, y - 280) / 26, 2));               // the switch
    a += (n.fbm(x / 80, y / 80, 3) - 0.5) * 0.05;
    return rgba{0.02, 0.02, 0.06, clamp01(a)};
  });
  // A glint on the switch's brass.
  halo(cr, 606, 272, 10, rgba{1, 0.9, 0.7, 1}, 0.5);
}

// The chandelier's glow (drawn additively, centred on the chandelier).
void paint_lamp(canvas& c) {
  halo(c.cr, c.w / 2.0, c.h / 2.0, std::min(c.w, c.h) / 2.0, lamp_warm, 0.9);
  halo(c.cr, c.w / 2.0, c.h / 2.0, std::min(c.w, c.h) / 6.0, rgba{1, 0.9, 0.7, 1}, 0.8);
}

// Moonlight and rain shadows falling in through the open front door behind us (an overlay of the
// whole hall at (0, 0)).
void paint_door(canvas& c) {
  cairo_t* cr = c.cr;
  poly(cr, {{250, 520}, {560, 520}, {500, 440}, {320, 440}});
  noise2 n{c.seed};
  fill_fn(cr, [&](double x, double y) {
    double t = (520 - y) / 80;
    double streak = smooth(0.65, 0.75, n.value(x / 3 + y / 6, y / 30));  // rain running down the door's glass
    return rgba{0.55, 0.62, 0.95, (0.16 - 0.12 * t) * (1 - 0.5 * streak)};
  });
}

// --- the pictures ---

void paint_bg(canvas& c) {
  uint64_t s = c.seed;
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  walls(cr, s);
  guest_doorway(cr, s);
  hall_window(cr, s);
  staircase(cr, s);
  portrait_wall(cr);
  open_cabinet(cr, s);
  bench(cr, s);
  gas_pipe(cr);
  gas_tap(cr);
  floor(cr, s);
  chair(cr, s);
  chandelier(cr, false);
  // The clean switch plate's place (the switch itself is an object).
  light_apply(l, light_rig());
  chandelier(cr, true);
  halo(cr, chandelier_x, chandelier_y, 120, lamp_warm, 0.35);
  path_roundrect(cr, sconce_x - 8, sconce_y + 6, 8, 14, 3);
  fill(cr, rgba{1, 0.92, 0.7, 1});
  halo(cr, sconce_x - 4, sconce_y + 10, 50, lamp_warm, 0.5);
  layer_flush(c, l);
  vignette(c, 0.5);
  surf_grain(c.surf, 0.03, s);
}

void paint_object(canvas& c, const std::function<void(cairo_t*)>& draw) {
  layer l = layer_new(c);
  draw(l.cr);
  light_apply(l, light_rig());
  layer_flush(c, l);
}

void st_lobby(canvas& c) {
  std::string part = c.r.str("part");
  uint64_t s = c.seed;
  if (part == "bg") paint_bg(c);
  else if (part == "adoor") paint_object(c, [&](cairo_t* cr) { attic_door(cr, s, false); });
  else if (part == "way") paint_object(c, [&](cairo_t* cr) { attic_door(cr, s, true); });
  else if (part == "brothers") paint_object(c, [&](cairo_t* cr) { portrait(cr, s); });
  else if (part == "cabinet") paint_object(c, [&](cairo_t* cr) { cabinet(cr, s); });
  else if (part == "cainet") paint_object(c, [&](cairo_t* cr) { spindle(cr, s); });
  else if (part == "tap") paint_object(c, gas_tap);
  else if (part == "hedgehog") paint_object(c, [&](cairo_t* cr) { hedgehog(cr, s); });
  else if (part == "gear") paint_object(c, gear);
  else if (part == "sweater") paint_object(c, [&](cairo_t* cr) { sweater(cr, s); });
  else if (part == "switch") paint_object(c, [](cairo_t* cr) { light_switch(cr, false); });
  else if (part == "switch1") paint_object(c, [](cairo_t* cr) { light_switch(cr, true); });
  else if (part == "mask_house" || part == "mask_guestroom" || part == "mask_attic") {
    layer l = layer_new(c);
    if (part == "mask_house") mask_house(l.cr);
    else if (part == "mask_guestroom") mask_guestroom(l.cr);
    else mask_attic(l.cr);
    layer_flush(c, l);
  } else if (part == "dark") paint_dark(c);
  else if (part == "lamp") paint_lamp(c);
  else if (part == "door") paint_door(c);
  else {
    fprintf(stderr, "%s:%d: [%s] unknown lobby part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"lobby", st_lobby}};
style_registration reg(table);

}  // namespace
