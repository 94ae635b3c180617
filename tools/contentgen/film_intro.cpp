// The intro's pictures (levels/intro): the coast road at night in the rain seen from the side (the
// wood and the sea behind, the road, the car with its wheels, shadow and headlight, the stone on the
// road), the view through the wet windscreen (road, headlight pool, wipers, dashboard), the wreck in
// the ditch with the traveller's leg swinging out of the door, and the valley with the lit manor.
// Style "film_intro", key part = forest | road | car | wheel | shadow | light | stone | road2 |
// light2 | dash | wiper | broken | leg | valley. The game scrolls forest and road (they tile across)
// and places the others; the numbers below match game/level/films.cpp.
#include <cmath>

#include "cg_common.h"
#include "film_kit.h"

namespace {

using namespace km;
using namespace film;

// --- the drive ---

// 1600 x 600, drawn at y = -240 and twice side by side: the sky, the sea behind the headland, pine
// woods with gaps where the sea shows, the bank down to the road (the road covers y >= 540).
void forest(canvas& c) {
  cairo_t* cr = c.cr;
  const double W = c.w;
  rain_sky(cr, 0, 0, W, 440, 0, 330, W, c.seed);
  // The sea and far headlands along the horizon (the horizon at 410, just above the road's wall
  // when the camera is near).
  night_sea(cr, 0, 410, W, 520, -1, c.seed ^ 0x5EA);
  noise2 hn{c.seed ^ 0x4EAD};
  hn.periodx = 16;
  cairo_move_to(cr, 0, 416);
  for (int x = 0; x <= W; x += 4) {
    double v = hn.fbm(x / 100.0, 0.5, 4);
    cairo_line_to(cr, x, 412 - 36 * smooth(0.45, 0.8, v) - 5 * v);
  }
  cairo_line_to(cr, W, 416);
  cairo_close_path(cr);
  fill(cr, rgba{0.11, 0.11, 0.21, 1});
  // Glints on the water between the headlands.
  cg_rng rng(c.seed ^ 0x61);
  for (int i = 0; i < 260; i++) {
    double x = rng.range(0, W), y = rng.range(420, 516), len = 3 + (y - 416) * 0.25 * rng.uni();
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + len, y);
    cairo_set_line_width(cr, 0.6 + (y - 416) / 70);
    set_source(cr, rgba{0.55, 0.58, 0.85, rng.range(0.1, 0.35)});
    cairo_stroke(cr);
  }
  mist(cr, 0, W, 400, 500, rgba{0.45, 0.45, 0.65, 1}, 0.35, c.seed ^ 0x3157);
  // Woods: clumps of pines along the bank, with gaps where the sea shows.
  const double clumps[][3] = {{60, 300, 150}, {470, 700, 200}, {880, 1010, 120}, {1180, 1480, 210}};
  uint64_t s = c.seed ^ 0x9A;
  for (auto& k : clumps)
    pine_wood(cr, k[0], k[1], 532, 150, 150 + k[2], int((k[1] - k[0]) / 14), W, s++, rgba{0.03, 0.045, 0.06, 1});
  for (double x : {380.0, 790.0, 1090.0, 1560.0}) pine(cr, x, 536, 150 + std::fmod(x, 70), s++);
  // The bank: dark grass down to the road's wall.
  cairo_move_to(cr, 0, 530);
  noise2 bn{c.seed ^ 0xBA};
  bn.periodx = 32;
  for (int x = 0; x <= W; x += 3) cairo_line_to(cr, x, 520 + 12 * bn.fbm(x / 50.0, 1.5, 3));
  cairo_line_to(cr, W, 600);
  cairo_line_to(cr, 0, 600);
  cairo_close_path(cr);
  fill_fn(cr, [&](double x, double y) {
    rgba g = mix(rgba{0.06, 0.08, 0.10, 1}, rgba{0.02, 0.03, 0.035, 1}, clamp01((y - 520) / 60));
    return shade(g, 0.8 + 0.4 * bn.fbm(x / 6.0, y / 4.0, 3));
  });
  grain(c, 0.02, c.seed);
}

// 800 x 200 at y = 300, tiling across: the low wall on the far side, the wet road with its
// centre line, the verge in front.
void road(canvas& c) {
  cairo_t* cr = c.cr;
  // Dry-stone wall.
  cairo_rectangle(cr, 0, 0, 800, 34);
  stone_style st;
  st.bw = 40, st.bh = 11, st.seed = c.seed, st.base = {0.26, 0.26, 0.34, 1}, st.vary = {0.20, 0.21, 0.28, 1};
  st.mortar = {0.04, 0.04, 0.07, 1};
  fill_fn(cr, [&](double x, double y) {
    rgba k = mat_fieldstone(st, std::fmod(x + 800, 800.0), y);
    return shade(k, 0.55 + 0.45 * (1 - y / 34));
  });
  cairo_rectangle(cr, 0, 0, 800, 2);
  fill(cr, rgba{0.45, 0.48, 0.70, 0.5});
  // Gravel edge and the road.
  cairo_rectangle(cr, 0, 34, 800, 136);
  noise2 n{c.seed ^ 0x40AD};
  n.periodx = 40;
  noise2 p{c.seed ^ 0x9DD1};
  p.periodx = 8;
  fill_fn(cr, [&](double x, double y) {
    rgba a = mix(rgba{0.16, 0.16, 0.22, 1}, rgba{0.07, 0.07, 0.10, 1}, clamp01((y - 34) / 136));
    a = shade(a, 0.8 + 0.4 * n.fbm(x / 20.0, y / 3.0, 4));
    // Puddles mirror the sky's grey; a sheen of wet streaks runs along the road.
    double puddle = smooth(0.62, 0.70, p.fbm(x / 100.0, y / 14.0, 3));
    a = mix(a, rgba{0.28, 0.28, 0.42, 1}, puddle * 0.8);
    double sheen = smooth(0.55, 0.9, n.value(x / 60.0, y / 1.5)) * 0.25;
    a = mix(a, rgba{0.35, 0.36, 0.52, 1}, sheen);
    if (y < 40) a = mix(a, rgba{0.20, 0.19, 0.22, 1}, 0.6);
    return a;
  });
  // Centre line: dashes every 200 pixels.
  for (int k = 0; k < 4; k++) {
    cairo_rectangle(cr, k * 200 + 40, 69, 90, 3);
    fill(cr, rgba{0.62, 0.60, 0.50, 0.75});
  }
  // Verge: wet grass and pebbles.
  cairo_rectangle(cr, 0, 166, 800, 34);
  fill_fn(cr, [&](double x, double y) {
    return shade(rgba{0.05, 0.07, 0.07, 1}, 0.7 + 0.5 * n.fbm(x / 5.0 + 3, y / 3.0, 3));
  });
  cg_rng rng(c.seed);
  for (int i = 0; i < 90; i++) {
    double x = rng.range(0, 800), h = rng.range(4, 12);
    for (double dx : {0.0, 800.0, -800.0}) {
      cairo_move_to(cr, x + dx, 170);
      cairo_line_to(cr, x + dx + rng.range(-3, 3), 170 - h);
      cairo_set_line_width(cr, 1);
      set_source(cr, rgba{0.10, 0.14, 0.14, 1});
      cairo_stroke(cr);
    }
  }
  grain(c, 0.025, c.seed);
}

void car(canvas& c) { car_body(c.cr, c.w / 2.0, c.h / 2.0 - 4, true, false, c.seed); }

void wheel(canvas& c) { car_wheel(c.cr, c.w / 2.0, c.h / 2.0, c.w / 2.0 - 1); }

void shadow(canvas& c) {
  cairo_t* cr = c.cr;
  cairo_save(cr);
  cairo_translate(cr, c.w / 2.0, c.h / 2.0);
  cairo_scale(cr, c.w / 2.0, c.h / 2.0);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0.02, 0.75);
  cairo_pattern_add_color_stop_rgba(g, 0.6, 0, 0, 0.02, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0.02, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// The headlight's beam (drawn additively): from the lamp at (6, 66) widening to the right,
// catching the rain.
void light(canvas& c) {
  cairo_t* cr = c.cr;
  const double lx = 6, ly = 66;
  int stride;
  uint32_t* px = surf_px(c.surf, stride);
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++) {
      double dx = x - lx, dy = y - ly - dx * 0.08;
      double half = 8 + dx * 0.20;
      double across = std::fabs(dy) / half;
      double a = dx < 0 ? 0 : smooth(1.15, 0.5, across) * std::exp(-dx / 300) * smooth(0, 20, dx);
      a = clamp01(a * 0.55);
      px[y * stride + x] = 0;
      if (a > 0) {
        rgba col{1, 0.93, 0.76, a};
        auto b = [](double v) { return uint32_t(std::lround(clamp01(v) * 255)); };
        px[y * stride + x] = b(a) << 24 | b(col.r * a) << 16 | b(col.g * a) << 8 | b(col.b * a);
      }
    }
  surf_dirty(c.surf);
  // Rain caught in the beam.
  cg_rng rng(c.seed);
  for (int i = 0; i < 120; i++) {
    double x = rng.range(20, 400), y = ly + x * 0.08 + rng.range(-1, 1) * (8 + x * 0.2) * 0.8, len = rng.range(6, 14);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - len * 0.2, y + len);
    cairo_set_line_width(cr, 0.8);
    set_source(cr, rgba{1, 0.96, 0.88, rng.range(0.2, 0.6) * std::exp(-x / 260)});
    cairo_stroke(cr);
  }
  halo(cr, lx, ly, 28, rgba{1, 0.95, 0.8, 1}, 1.0);
}

// A fallen boulder on the road, wet, lit on its left by the oncoming headlights.
void stone(canvas& c) {
  cairo_t* cr = c.cr;
  const double cx = c.w / 2.0, cy = c.h / 2.0 + 2;
  cairo_save(cr);
  cairo_translate(cr, cx, cy + c.h * 0.36);
  cairo_scale(cr, c.w * 0.45, c.h * 0.1);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fill(cr, rgba{0, 0, 0.02, 0.6});
  cg_rng rng(c.seed);
  cairo_move_to(cr, cx - c.w * 0.42, cy + c.h * 0.36);
  for (int i = 0; i <= 10; i++) {
    double a = M_PI + i * M_PI / 10;
    double r = rng.range(0.85, 1.05);
    cairo_line_to(cr, cx + std::cos(a) * c.w * 0.42 * r, cy + c.h * 0.36 + std::sin(a) * c.h * 0.78 * r);
  }
  cairo_close_path(cr);
  noise2 n{c.seed};
  fill_fn(cr, [&](double x, double y) {
    double lightside = clamp01((cx - x) / (c.w * 0.4));
    rgba k = mix(rgba{0.10, 0.10, 0.13, 1}, rgba{0.62, 0.52, 0.40, 1}, 0.15 + 0.6 * lightside * (1 - (y - 6) / c.h));
    return shade(k, 0.75 + 0.5 * n.fbm(x / 6.0, y / 6.0, 4));
  });
}

// --- inside the car ---

// 960 x 640, its middle on the middle of the view: the road ahead in the rain.
void road2(canvas& c) {
  cairo_t* cr = c.cr;
  const double vx = 480, vy = 330;
  rain_sky(cr, 0, 0, 960, vy + 10, 480, 300, 0, c.seed);
  // Dark woods on both sides, closing in towards the vanishing point.
  pine_wood(cr, -40, 330, vy + 16, 60, 180, 22, 0, c.seed ^ 1);
  pine_wood(cr, 630, 1000, vy + 16, 60, 180, 22, 0, c.seed ^ 2);
  cairo_rectangle(cr, 0, vy, 960, 640 - vy);
  fill(cr, rgba{0.03, 0.04, 0.05, 1});
  // The road in perspective, wet and shining where the lamps reach.
  poly(cr, {{vx - 8, vy}, {vx + 8, vy}, {900, 640}, {60, 640}});
  noise2 n{c.seed ^ 0x40};
  fill_fn(cr, [&](double x, double y) {
    double t = (y - vy) / (640 - vy);
    rgba a = mix(rgba{0.18, 0.18, 0.26, 1}, rgba{0.08, 0.08, 0.11, 1}, t);
    double streak = smooth(0.5, 0.85, n.value((x - vx) / (2 + 30 * t), y / 2.0));
    return mix(a, rgba{0.32, 0.32, 0.46, 1}, streak * 0.3);
  });
  for (int k = 0; k < 6; k++) {
    double t0 = std::pow(k / 6.0, 2) + 0.02, t1 = t0 + 0.05 + t0 * 0.08;
    double y0 = vy + (640 - vy) * t0, y1 = vy + (640 - vy) * t1;
    poly(cr, {{vx - 1 - 4 * t0, y0}, {vx + 1 + 4 * t0, y0}, {vx + 1 + 4 * t1, y1}, {vx - 1 - 4 * t1, y1}});
    fill(cr, rgba{0.70, 0.68, 0.55, 0.8});
  }
  cairo_surface_t* s = c.surf;
  surf_blur(s, 1.2);
  grain(c, 0.02, c.seed);
}

// The headlights' pool on the road ahead (additive).
void light2(canvas& c) {
  cairo_t* cr = c.cr;
  cairo_save(cr);
  cairo_translate(cr, c.w / 2.0, c.h / 2.0);
  cairo_scale(cr, c.w / 2.0, c.h / 2.0);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0.3, 0, 0, 0.3, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.92, 0.72, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 0.88, 0.65, 0.22);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.85, 0.6, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, 0, 0.3, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  // Rain in the beams.
  cg_rng rng(c.seed);
  for (int i = 0; i < 160; i++) {
    double x = rng.range(60, c.w - 60), y = rng.range(20, c.h - 20), len = rng.range(6, 18);
    double d = std::hypot((x - c.w / 2.0) / (c.w / 2.0), (y - c.h * 0.65) / (c.h / 2.0));
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + (x - c.w / 2.0) * 0.02, y + len);
    cairo_set_line_width(cr, 0.9);
    set_source(cr, rgba{1, 0.95, 0.85, clamp01(0.6 - d * 0.5)});
    cairo_stroke(cr);
  }
}

// 960 x 640 over the view: roof lining, pillars and dashboard around the windscreen, lit by the
// gauges; the windscreen (transparent) from (70, 96) to (890, 474).
void dash(canvas& c) {
  cairo_t* cr = c.cr;
  cairo_rectangle(cr, 0, 0, 960, 640);
  path_roundrect(cr, 70, 96, 820, 378, 40);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  noise2 n{c.seed};
  fill_fn(cr, [&](double x, double y) {
    // Dark cloth above, dark wood below, the gauges' amber light rising from the dash.
    rgba k = y < 300 ? rgba{0.06, 0.05, 0.06, 1} : rgba{0.10, 0.06, 0.04, 1};
    k = shade(k, 0.8 + 0.4 * n.fbm(x / 30.0, y / 4.0, 3));
    double glow = std::exp(-std::hypot(x - 480, y - 560) / 260);
    return mix(k, rgba{0.55, 0.34, 0.16, 1}, glow * 0.45);
  });
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The dashboard's top edge and its veneer.
  cairo_rectangle(cr, 0, 474, 960, 166);
  fill_fn(cr, [&](double x, double y) {
    rgba w = mix(rgba{0.34, 0.19, 0.10, 1}, rgba{0.16, 0.08, 0.04, 1}, clamp01((y - 474) / 166));
    double grain_v = n.fbm(x / 80.0, y / 3.0, 4);
    w = shade(w, 0.7 + 0.6 * grain_v);
    double glow = std::exp(-std::hypot(x - 630, y - 540) / 200);
    return mix(w, rgba{0.75, 0.48, 0.22, 1}, glow * 0.35);
  });
  cairo_rectangle(cr, 0, 474, 960, 3);
  fill(cr, rgba{0.62, 0.44, 0.26, 1});
  // Gauges.
  for (double gx : {560.0, 700.0}) {
    cairo_arc(cr, gx, 552, 40, 0, 2 * M_PI);
    fill(cr, rgba{0.55, 0.50, 0.40, 1});
    cairo_arc(cr, gx, 552, 35, 0, 2 * M_PI);
    fill(cr, rgba{0.96, 0.80, 0.50, 1});
    for (int k = 0; k <= 8; k++) {
      double a = M_PI * (0.8 + k * 0.175);
      cairo_move_to(cr, gx + std::cos(a) * 27, 552 + std::sin(a) * 27);
      cairo_line_to(cr, gx + std::cos(a) * 33, 552 + std::sin(a) * 33);
      cairo_set_line_width(cr, 1.5);
      set_source(cr, rgba{0.2, 0.12, 0.06, 1});
      cairo_stroke(cr);
    }
    double a = gx < 600 ? M_PI * 1.55 : M_PI * 1.25;
    cairo_move_to(cr, gx, 552);
    cairo_line_to(cr, gx + std::cos(a) * 30, 552 + std::sin(a) * 30);
    cairo_set_line_width(cr, 2);
    set_source(cr, rgba{0.7, 0.1, 0.05, 1});
    cairo_stroke(cr);
    halo(cr, gx, 552, 70, rgba{1, 0.7, 0.3, 1}, 0.35);
  }
  // The steering wheel's rim and two spokes, dark against the dash.
  cairo_arc(cr, 250, 720, 220, M_PI * 1.05, M_PI * 1.95);
  cairo_set_line_width(cr, 22);
  set_source(cr, rgba{0.04, 0.03, 0.03, 1});
  cairo_stroke(cr);
  cairo_arc(cr, 250, 720, 220, M_PI * 1.2, M_PI * 1.5);
  cairo_set_line_width(cr, 3);
  set_source(cr, rgba{0.45, 0.32, 0.20, 0.6});
  cairo_stroke(cr);
  for (double a : {1.25, 1.75}) {
    cairo_move_to(cr, 250, 720);
    cairo_line_to(cr, 250 + std::cos(M_PI * a) * 215, 720 + std::sin(M_PI * a) * 215);
    cairo_set_line_width(cr, 14);
    set_source(cr, rgba{0.05, 0.04, 0.04, 1});
    cairo_stroke(cr);
  }
  // The rear-view mirror.
  path_roundrect(cr, 430, 100, 100, 30, 8);
  fill(cr, rgba{0.05, 0.05, 0.06, 1});
  path_roundrect(cr, 436, 105, 88, 20, 6);
  fill(cr, rgba{0.16, 0.16, 0.24, 1});
  cairo_rectangle(cr, 476, 80, 8, 22);
  fill(cr, rgba{0.05, 0.05, 0.06, 1});
  // The glass's rim catches the light.
  path_roundrect(cr, 70, 96, 820, 378, 40);
  cairo_set_line_width(cr, 3);
  set_source(cr, rgba{0.30, 0.28, 0.32, 1});
  cairo_stroke(cr);
  grain(c, 0.02, c.seed);
}

// An upright wiper: the arm from its pivot at the bottom centre, the rubber blade along its top.
void wiper(canvas& c) {
  cairo_t* cr = c.cr;
  const double x = c.w / 2.0;
  cairo_move_to(cr, x, c.h - 6);
  cairo_line_to(cr, x, 20);
  cairo_set_line_width(cr, 5);
  set_source(cr, rgba{0.08, 0.08, 0.09, 1});
  cairo_stroke(cr);
  path_roundrect(cr, x - 4.5, 4, 9, c.h * 0.62, 4);
  fill(cr, rgba{0.03, 0.03, 0.035, 1});
  cairo_move_to(cr, x - 1.5, 8);
  cairo_line_to(cr, x - 1.5, c.h * 0.62);
  cairo_set_line_width(cr, 0.8);
  set_source(cr, rgba{0.5, 0.5, 0.6, 0.6});
  cairo_stroke(cr);
  cairo_arc(cr, x, c.h - 6, 5, 0, 2 * M_PI);
  fill(cr, rgba{0.2, 0.2, 0.22, 1});
}

// --- the crash ---

// 800 x 600, a closer shot: the car gone off the road and down the bank, its nose stove in against a
// tree, one lamp still on, the driver's door open. The leg hangs out of the door from its knee at
// (438, 359); the bank runs under the car from (255, 380) to (571, 448).
void broken(canvas& c) {
  cairo_t* cr = c.cr;
  rain_sky(cr, 0, 0, 800, 240, 200, 140, 0, c.seed);
  night_sea(cr, 0, 206, 800, 236, 180, c.seed ^ 1);
  pine_wood(cr, -20, 260, 250, 70, 130, 12, 0, c.seed ^ 2);
  // The ground: the road's edge on the left, then the bank falling to the ditch.
  cairo_move_to(cr, 0, 232);
  cairo_line_to(cr, 800, 232);
  cairo_line_to(cr, 800, 600);
  cairo_line_to(cr, 0, 600);
  cairo_close_path(cr);
  noise2 gn{c.seed ^ 3};
  fill_fn(cr, [&](double x, double y) {
    rgba g = mix(rgba{0.08, 0.10, 0.11, 1}, rgba{0.03, 0.045, 0.05, 1}, clamp01((y - 240) / 220));
    return shade(g, 0.75 + 0.45 * gn.fbm(x / 8.0, y / 5.0, 3));
  });
  poly(cr, {{0, 250}, {250, 246}, {180, 300}, {0, 318}});
  noise2 rn{c.seed ^ 4};
  fill_fn(cr, [&](double x, double y) {
    rgba a = mix(rgba{0.18, 0.18, 0.25, 1}, rgba{0.10, 0.10, 0.13, 1}, clamp01((y - 246) / 70));
    return shade(a, 0.8 + 0.4 * rn.fbm(x / 20.0, y / 3.0, 3));
  });
  // The stone on the road, and the skid marks from it down the bank.
  cairo_move_to(cr, 70, 290);
  cairo_curve_to(cr, 68, 266, 104, 260, 116, 274);
  cairo_curve_to(cr, 128, 278, 128, 290, 120, 292);
  cairo_close_path(cr);
  fill_fn(cr, [&](double x, double y) {
    return mix(rgba{0.10, 0.10, 0.13, 1}, rgba{0.36, 0.33, 0.32, 1}, clamp01((x - 80) / 40) * clamp01((286 - y) / 24));
  });
  for (double dy : {0.0, 22.0}) {
    cairo_move_to(cr, 90, 300 + dy);
    cairo_curve_to(cr, 160, 304 + dy, 200, 330 + dy, 250, 370 + dy);
    cairo_set_line_width(cr, 8);
    set_source(cr, rgba{0.02, 0.02, 0.03, 0.7});
    cairo_stroke(cr);
  }
  // The tree the car ran into.
  limb(cr, {{676, 640, 34}, {672, 340, 28}, {664, 180, 22}, {656, 40, 16}}, rgba{0.04, 0.04, 0.05, 1},
       rgba{0.22, 0.22, 0.30, 1}, -0.7, -0.5, c.seed ^ 5);
  canopy(cr, {{660, 30, 150, 70}, {760, 70, 100, 60}, {590, 80, 80, 50}},
         leaf_style{{0.02, 0.035, 0.04, 1}, {0.07, 0.10, 0.12, 1}, {0.40, 0.45, 0.70, 1}, 10, 1, -0.7, -0.6}, c.seed ^ 6);
  // The bank the car slid down, catching a little of the sky's light along its top.
  cairo_move_to(cr, 0, 322);
  cairo_line_to(cr, 120, 300);
  cairo_curve_to(cr, 200, 330, 240, 376, 300, 392);
  cairo_line_to(cr, 571, 450);
  cairo_line_to(cr, 820, 486);
  cairo_line_to(cr, 820, 600);
  cairo_line_to(cr, 0, 600);
  cairo_close_path(cr);
  fill_fn(cr, [&](double x, double y) {
    rgba g = mix(rgba{0.11, 0.14, 0.14, 1}, rgba{0.03, 0.04, 0.045, 1}, clamp01((y - 300 - (x - 120) * 0.25) / 120));
    return shade(g, 0.75 + 0.45 * gn.fbm(x / 5.0, y / 7.0, 3));
  });
  // The car, twice as near as on the road, tipped nose down the bank.
  cairo_save(cr);
  cairo_translate(cr, 430, 300);
  cairo_rotate(cr, 12 * M_PI / 180);
  cairo_scale(cr, 2, 2);
  car_body(cr, 0, 0, true, true, c.seed ^ 7);
  car_wheel(cr, -82, 36, 22);
  car_wheel(cr, 80, 36, 22);
  cairo_restore(cr);
  // Wet grass in front of the wheels, its lamp shining into it.
  halo(cr, 632, 351, 120, rgba{1, 0.9, 0.7, 1}, 0.4);
  cg_rng rng(c.seed ^ 8);
  for (int i = 0; i < 160; i++) {
    double x = rng.range(200, 700), y = 388 + (x - 255) * 0.215 + rng.range(-4, 30), h = rng.range(6, 16);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + rng.range(-4, 4), y - h);
    cairo_set_line_width(cr, 1.2);
    set_source(cr, rgba{0.04, 0.06, 0.06, 1});
    cairo_stroke(cr);
  }
  // Glass glinting in the grass.
  for (int i = 0; i < 40; i++) {
    double x = rng.range(560, 700), y = rng.range(420, 470);
    cairo_arc(cr, x, y, rng.range(0.6, 1.6), 0, 2 * M_PI);
    set_source(cr, rgba{0.9, 0.9, 1, rng.range(0.3, 0.9)});
    cairo_fill(cr);
  }
  mist(cr, 0, 800, 420, 520, rgba{0.4, 0.4, 0.55, 1}, 0.25, c.seed ^ 9);
  grain(c, 0.025, c.seed);
}

// The traveller's leg, knee at the top centre, hanging straight down; a boot at the foot.
void leg(canvas& c) {
  cairo_t* cr = c.cr;
  const double x = c.w / 2.0, foot = c.h - 12;
  path_roundrect(cr, x - 6, 0, 12, foot, 5);
  cairo_pattern_t* g = cairo_pattern_create_linear(x - 6, 0, x + 6, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.50, 0.42, 0.34);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.20, 0.16, 0.13);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The boot, toe pointing forward.
  cairo_move_to(cr, x - 7, foot - 3);
  cairo_line_to(cr, x + 6, foot - 3);
  cairo_curve_to(cr, x + 7, foot + 3, x + 10, foot + 5, x + 10, foot + 10);
  cairo_line_to(cr, x - 7, foot + 11);
  cairo_close_path(cr);
  fill(cr, rgba{0.03, 0.025, 0.025, 1});
  cairo_move_to(cr, x - 6, foot - 2);
  cairo_line_to(cr, x + 6, foot - 2);
  cairo_set_line_width(cr, 1);
  set_source(cr, rgba{0.45, 0.42, 0.55, 0.5});
  cairo_stroke(cr);
}

// --- the valley ---

// 1000 x 600, panned from left to right: the traveller on the hill looking down at the valley, the
// manor with its one lit window, the sea beyond under breaking clouds.
void valley(canvas& c) {
  cairo_t* cr = c.cr;
  rain_sky(cr, 0, 0, 1000, 340, 760, 120, 0, c.seed);
  // The moon breaking through.
  halo(cr, 790, 120, 120, rgba{0.7, 0.72, 1, 1}, 0.35);
  cairo_arc(cr, 790, 120, 15, 0, 2 * M_PI);
  fill(cr, rgba{0.96, 0.95, 0.88, 1});
  night_sea(cr, 0, 300, 1000, 360, 790, c.seed ^ 2);
  // Hills folding down into the valley.
  noise2 n{c.seed ^ 3};
  const double ridges[][3] = {{320, 0.20, 30}, {350, 0.13, 40}, {395, 0.08, 30}};
  for (auto& r : ridges) {
    cairo_move_to(cr, 0, 600);
    for (int x = 0; x <= 1000; x += 4)
      cairo_line_to(cr, x, r[0] - r[2] * std::sin(x / 160.0 + r[0]) + (n.fbm(x / 40.0, r[0], 3) - 0.5) * 20);
    cairo_line_to(cr, 1000, 600);
    cairo_close_path(cr);
    fill(cr, rgba{r[1] * 0.8, r[1] * 0.85, r[1] * 1.4, 1});
  }
  mist(cr, 0, 1000, 330, 420, rgba{0.45, 0.45, 0.62, 1}, 0.45, c.seed ^ 4);
  // The manor among its trees, one window lit.
  pine_wood(cr, 500, 800, 424, 60, 110, 16, 0, c.seed ^ 5, rgba{0.04, 0.05, 0.08, 1});
  far_manor(cr, 640, 424, 150, 1, false, c.seed ^ 6);
  halo(cr, 700, 380, 60, film::lamp_warm, 0.35);
  // The hill in front, the traveller standing on it.
  cairo_move_to(cr, 0, 420);
  cairo_curve_to(cr, 120, 400, 260, 410, 380, 470);
  cairo_curve_to(cr, 460, 510, 520, 560, 560, 600);
  cairo_line_to(cr, 0, 600);
  cairo_close_path(cr);
  fill_fn(cr, [&](double x, double y) { return shade(rgba{0.03, 0.04, 0.05, 1}, 0.8 + 0.4 * n.fbm(x / 6.0, y / 4.0, 3)); });
  // The traveller: coat, hat, a hand raised against the rain.
  const double tx = 250, ty = 414;
  cairo_move_to(cr, tx - 9, ty);
  cairo_line_to(cr, tx - 7, ty - 40);
  cairo_curve_to(cr, tx - 8, ty - 52, tx + 8, ty - 52, tx + 7, ty - 40);
  cairo_line_to(cr, tx + 10, ty);
  cairo_close_path(cr);
  fill(cr, rgba{0.01, 0.01, 0.02, 1});
  cairo_arc(cr, tx, ty - 56, 5.5, 0, 2 * M_PI);
  fill(cr, rgba{0.01, 0.01, 0.02, 1});
  cairo_rectangle(cr, tx - 9, ty - 60, 18, 2.5);
  fill(cr, rgba{0.01, 0.01, 0.02, 1});
  cairo_move_to(cr, tx + 6, ty - 44);
  cairo_line_to(cr, tx + 16, ty - 56);
  cairo_set_line_width(cr, 3);
  set_source(cr, rgba{0.01, 0.01, 0.02, 1});
  cairo_stroke(cr);
  // The rim of light on the traveller's back from the sky.
  cairo_move_to(cr, tx - 8, ty - 4);
  cairo_line_to(cr, tx - 7, ty - 40);
  cairo_set_line_width(cr, 1);
  set_source(cr, rgba{0.45, 0.48, 0.7, 0.6});
  cairo_stroke(cr);
  rain(cr, 0, 0, 1000, 600, 500, 0.15, rgba{0.7, 0.75, 0.95, 1}, 0.25, c.seed ^ 7);
  grain(c, 0.02, c.seed);
}

void st_film_intro(canvas& c) {
  const std::string part = c.r.str("part");
  if (part == "forest") forest(c);
  else if (part == "road") road(c);
  else if (part == "car") car(c);
  else if (part == "wheel") wheel(c);
  else if (part == "shadow") shadow(c);
  else if (part == "light") light(c);
  else if (part == "stone") stone(c);
  else if (part == "road2") road2(c);
  else if (part == "light2") light2(c);
  else if (part == "dash") dash(c);
  else if (part == "wiper") wiper(c);
  else if (part == "broken") broken(c);
  else if (part == "leg") leg(c);
  else if (part == "valley") valley(c);
  else {
    fprintf(stderr, "film_intro: unknown part \"%s\"\n", part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"film_intro", st_film_intro}};
style_registration reg(table);

}  // namespace
