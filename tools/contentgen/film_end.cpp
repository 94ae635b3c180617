// The end of the story's pictures and the films' frame: dawn at the manor behind the open diary
// (levels/outro), the night sky over the manor behind the credits (levels/credits), and the
// letterbox every film is framed by. Style "film_end", key part = dawn | night | bars.
#include <cmath>

#include "cg_common.h"
#include "film_kit.h"

namespace {

using namespace km;
using namespace film;

// 800 x 600: the manor at sunrise seen from its garden. The sun comes up behind the hills on the
// right, the stone turns gold, mist lies in the valley, and the family walks up the path home,
// five pale figures on the path (above the letterbox) fading into
// the morning.
void dawn(canvas& c) {
  cairo_t* cr = c.cr;
  const double sx = 640, sy = 300;
  cairo_rectangle(cr, 0, 0, 800, 600);
  noise2 n{c.seed};
  fill_fn(cr, [&](double x, double y) {
    double t = clamp01(y / 320);
    rgba k = mix(rgba{0.16, 0.20, 0.42, 1}, rgba{0.62, 0.46, 0.58, 1}, std::pow(t, 1.2));
    k = mix(k, rgba{1.0, 0.70, 0.40, 1}, smooth(0.55, 1.0, t) * 0.8);
    double d = std::hypot(x - sx, (y - sy) * 1.4);
    k = mix(k, rgba{1.0, 0.86, 0.55, 1}, 0.7 * std::exp(-d / 120));
    // Thin clouds lit pink from below.
    double v = n.fbm(x / 200.0, y / 30.0, 5);
    double cloud = smooth(0.5, 0.75, v) * (1 - t * 0.6);
    return mix(k, rgba{0.98, 0.66, 0.58, 1}, cloud * 0.55);
  });
  // The sun on the rim of the hills.
  halo(cr, sx, sy, 260, rgba{1, 0.8, 0.5, 1}, 0.7);
  cairo_arc(cr, sx, sy, 30, 0, 2 * M_PI);
  fill(cr, rgba{1, 0.95, 0.78, 1});
  // Hills and the valley in mist.
  const double ridges[][3] = {{300, 0.40, 24}, {340, 0.30, 30}};
  for (auto& r : ridges) {
    cairo_move_to(cr, 0, 600);
    for (int x = 0; x <= 800; x += 4)
      cairo_line_to(cr, x, r[0] - r[2] * std::sin(x / 150.0 + r[0]) + (n.fbm(x / 40.0, r[0], 3) - 0.5) * 14);
    cairo_line_to(cr, 800, 600);
    cairo_close_path(cr);
    fill(cr, rgba{r[1] * 0.9, r[1] * 0.62, r[1] * 0.72, 1});
  }
  mist(cr, 0, 800, 320, 420, rgba{1.0, 0.86, 0.78, 1}, 0.55, c.seed ^ 1);
  // The garden: grass catching the low sun, the path to the door.
  cairo_rectangle(cr, 0, 420, 800, 180);
  fill_fn(cr, [&](double x, double y) {
    rgba g = mix(rgba{0.42, 0.44, 0.26, 1}, rgba{0.16, 0.20, 0.14, 1}, clamp01((y - 420) / 180));
    g = mix(g, rgba{0.95, 0.72, 0.42, 1}, 0.3 * std::exp(-std::hypot(x - sx, y - 420) / 200));
    return shade(g, 0.85 + 0.3 * n.fbm(x / 6.0, y / 3.0, 3));
  });
  poly(cr, {{300, 600}, {420, 600}, {352, 432}, {322, 432}});
  fill_fn(cr, [&](double x, double y) { return shade(rgba{0.64, 0.54, 0.44, 1}, 0.8 + 0.3 * n.fbm(x / 4.0, y / 4.0, 3)); });
  // The manor, in morning light; its windows still hold a little lamplight.
  pine_wood(cr, 20, 560, 432, 110, 200, 18, 0, c.seed ^ 2, rgba{0.14, 0.14, 0.16, 1}, rgba{1.0, 0.78, 0.52, 1});
  far_manor(cr, 320, 436, 330, 3, true, c.seed ^ 3);
  // The family going home: five pale figures on the path, the smallest last.
  const double fx[] = {338, 330, 346, 334, 350}, fy[] = {444, 456, 468, 482, 494}, fh[] = {26, 30, 32, 36, 24};
  for (int i = 0; i < 5; i++) {
    const double x = fx[i], y = fy[i], h = fh[i];
    halo(cr, x, y - h * 0.5, h * 1.2, rgba{0.85, 0.92, 1, 1}, 0.45);
    cairo_move_to(cr, x - h * 0.18, y);
    cairo_curve_to(cr, x - h * 0.2, y - h * 0.6, x - h * 0.14, y - h * 0.75, x, y - h * 0.78);
    cairo_curve_to(cr, x + h * 0.14, y - h * 0.75, x + h * 0.2, y - h * 0.6, x + h * 0.18, y);
    cairo_close_path(cr);
    fill(cr, rgba{0.90, 0.95, 1, 0.55});
    cairo_arc(cr, x, y - h * 0.88, h * 0.12, 0, 2 * M_PI);
    fill(cr, rgba{0.92, 0.96, 1, 0.6});
  }
  // A few birds over the valley.
  cg_rng rng(c.seed ^ 4);
  for (int i = 0; i < 5; i++) {
    double x = rng.range(520, 760), y = rng.range(150, 240), s = rng.range(4, 7);
    cairo_move_to(cr, x - s, y);
    cairo_curve_to(cr, x - s / 2, y - s / 2, x, y - s / 3, x, y);
    cairo_curve_to(cr, x, y - s / 3, x + s / 2, y - s / 2, x + s, y);
    cairo_set_line_width(cr, 1.2);
    set_source(cr, rgba{0.25, 0.18, 0.22, 0.9});
    cairo_stroke(cr);
  }
  vignette(c, 0.35);
  grain(c, 0.02, c.seed);
}

// 800 x 600: the night after, quiet: stars over the valley, the manor far below with all its
// windows softly lit; dark in the middle where the names roll.
void night(canvas& c) {
  cairo_t* cr = c.cr;
  cairo_rectangle(cr, 0, 0, 800, 600);
  fill_fn(cr, [&](double, double y) { return mix(rgba{0.02, 0.02, 0.06, 1}, rgba{0.10, 0.09, 0.20, 1}, std::pow(clamp01(y / 480), 1.5)); });
  cg_rng rng(c.seed);
  for (int i = 0; i < 320; i++) {
    double x = rng.range(0, 800), y = rng.range(0, 440), b = rng.range(0.2, 1);
    cairo_arc(cr, x, y, 0.4 + b * 0.8, 0, 2 * M_PI);
    set_source(cr, rgba{0.95, 0.93, 1, b * 0.7});
    cairo_fill(cr);
  }
  noise2 n{c.seed ^ 1};
  cairo_move_to(cr, 0, 600);
  for (int x = 0; x <= 800; x += 4) cairo_line_to(cr, x, 440 - 20 * std::sin(x / 140.0) + (n.fbm(x / 40.0, 1, 3) - 0.5) * 12);
  cairo_line_to(cr, 800, 600);
  cairo_close_path(cr);
  fill(cr, rgba{0.04, 0.04, 0.08, 1});
  pine_wood(cr, 500, 780, 470, 40, 80, 14, 0, c.seed ^ 2, rgba{0.03, 0.03, 0.06, 1});
  far_manor(cr, 620, 474, 120, 9, false, c.seed ^ 3);
  // Darker where the credits roll, so every line reads.
  cairo_rectangle(cr, 0, 0, 800, 600);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 800, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.3, 0, 0, 0.02, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 0.7, 0, 0, 0.02, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  grain(c, 0.015, c.seed);
}

// 800 x 600: the letterbox, black above y 100 and below y 500, with soft inner edges.
void bars(canvas& c) {
  cairo_t* cr = c.cr;
  for (int pass = 0; pass < 2; pass++) {
    const double y0 = pass == 0 ? 0 : 500, y1 = pass == 0 ? 100 : 600;
    cairo_rectangle(cr, 0, y0, 800, y1 - y0);
    fill(cr, rgba{0, 0, 0, 1});
    const double e = pass == 0 ? 100 : 500, dir = pass == 0 ? 1 : -1;
    cairo_rectangle(cr, 0, std::min(e, e + dir * 6), 800, 6);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, e, 0, e + dir * 6);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

void st_film_end(canvas& c) {
  const std::string part = c.r.str("part");
  if (part == "dawn") dawn(c);
  else if (part == "night") night(c);
  else if (part == "bars") bars(c);
  else {
    fprintf(stderr, "film_end: unknown part \"%s\"\n", part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"film_end", st_film_end}};
style_registration reg(table);

}  // namespace
