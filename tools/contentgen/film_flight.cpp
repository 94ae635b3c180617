// The flight's pictures (levels/flight): the balloon climbing out of the manor's grounds at night
// in the rain, and the balloon over a sea of moonlit clouds with the island ahead on the horizon.
// Style "film_flight", key part = forest | balloon | sky | balloon2. The game (game/level/films.cpp)
// slides the forest down as the balloon climbs and drifts the far balloon across the sky.
#include <cmath>

#include "cg_common.h"
#include "film_kit.h"

namespace {

using namespace km;
using namespace film;

// The balloon with its envelope's middle at (cx, cy - 60 k) and its burner at (cx, cy + 40 k):
// patched gores in faded red and cream, lit by the burner from below and the sky from the left,
// the net of ropes, the wicker basket with the traveller's hat showing.
void balloon(cairo_t* cr, double cx, double cy, double k, bool moonlit) {
  const double top = cy - 160 * k, belly = cy - 60 * k, neck = cy + 30 * k, rx = 98 * k;
  auto envelope = [&]() {
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + rx * 1.05, top, cx + rx * 1.12, belly + 10 * k, cx + rx * 0.7, belly + 60 * k);
    cairo_curve_to(cr, cx + rx * 0.45, neck - 10 * k, cx + 16 * k, neck, cx + 14 * k, neck + 6 * k);
    cairo_line_to(cr, cx - 14 * k, neck + 6 * k);
    cairo_curve_to(cr, cx - 16 * k, neck, cx - rx * 0.45, neck - 10 * k, cx - rx * 0.7, belly + 60 * k);
    cairo_curve_to(cr, cx - rx * 1.12, belly + 10 * k, cx - rx * 1.05, top, cx, top);
    cairo_close_path(cr);
  };
  envelope();
  noise2 n{0xBA11};
  fill_fn(cr, [&](double x, double y) {
    // Gores: vertical bands that narrow towards the top and the neck.
    double u = (x - cx) / rx, v = (y - top) / (neck - top);
    double width = std::sqrt(std::max(0.05, 1 - std::pow((v - 0.38) / 0.62, 2)));
    double g = std::fmod(std::fabs(u / width * 3.5 + 10), 1.0);
    int band = int(std::floor(u / width * 3.5 + 10));
    rgba cloth = band % 2 ? rgba{0.62, 0.16, 0.12, 1} : rgba{0.86, 0.78, 0.62, 1};
    if (band == 11 && v > 0.3 && v < 0.45) cloth = rgba{0.45, 0.40, 0.30, 1};  // a patch
    cloth = shade(cloth, 0.9 + 0.15 * n.fbm(x / (4 * k + 1), y / (4 * k + 1), 2));
    // Round: darker towards the sides, seams between gores.
    double round = std::sqrt(std::max(0.0, 1 - std::pow(u / (width * 1.05), 2)));
    rgba c = shade(cloth, 0.18 + 0.45 * round);
    if (g < 0.05 || g > 0.95) c = shade(c, 0.6);
    // The burner's light from below, the sky's (or the moon's) from the upper left.
    double warm = std::exp(-(1 - v) * 3.2);
    c = mix(c, rgba{1.0, 0.62, 0.30, 1}, warm * 0.55);
    double sky = clamp01(-u * 0.8 + (0.5 - v)) * (moonlit ? 0.35 : 0.18);
    return mix(c, rgba{0.55, 0.60, 0.90, 1}, sky);
  });
  // The net over the crown and the ropes down to the basket.
  cairo_set_line_width(cr, std::max(0.5, 0.9 * k));
  for (int i = -3; i <= 3; i++) {
    cairo_move_to(cr, cx + i * 12 * k, neck + 4 * k);
    cairo_line_to(cr, cx + i * 9 * k, neck + 72 * k);
    set_source(cr, rgba{0.10, 0.07, 0.05, 0.9});
    cairo_stroke(cr);
  }
  // The burner and its flame's glow.
  cairo_rectangle(cr, cx - 9 * k, neck + 8 * k, 18 * k, 8 * k);
  fill(cr, rgba{0.25, 0.22, 0.20, 1});
  halo(cr, cx, neck + 4 * k, 60 * k, rgba{1, 0.7, 0.35, 1}, 0.8);
  // The basket: wicker, rim, the traveller's hat over the rim.
  const double by = neck + 70 * k, bw = 34 * k, bh = 30 * k;
  cairo_arc(cr, cx + 4 * k, by - 4 * k, 7 * k, 0, 2 * M_PI);
  fill(cr, rgba{0.06, 0.05, 0.06, 1});
  cairo_rectangle(cr, cx - 6 * k, by - 10 * k, 20 * k, 3 * k);
  fill(cr, rgba{0.06, 0.05, 0.06, 1});
  poly(cr, {{cx - bw, by}, {cx + bw, by}, {cx + bw * 0.88, by + bh}, {cx - bw * 0.88, by + bh}});
  fill_fn(cr, [&](double x, double y) {
    double weave = (std::fmod(std::floor((x - cx) / (3 * k + 0.5)) + std::floor((y - by) / (3 * k + 0.5)), 2.0) == 0) ? 1 : 0.8;
    rgba w = mix(rgba{0.62, 0.44, 0.24, 1}, rgba{0.22, 0.14, 0.08, 1}, clamp01((y - by) / bh));
    w = mix(w, rgba{1, 0.7, 0.35, 1}, 0.25 * clamp01(1 - (y - by) / bh));
    return shade(w, weave);
  });
  cairo_rectangle(cr, cx - bw - 2 * k, by - 2 * k, bw * 2 + 4 * k, 4 * k);
  fill(cr, rgba{0.30, 0.20, 0.11, 1});
}

// 800 x 900: night sky above (most of it), the manor's grounds below: the wood, the roofs of the
// manor and the stable, the yard lamp. Slid down the screen as the balloon climbs.
void forest(canvas& c) {
  cairo_t* cr = c.cr;
  rain_sky(cr, 0, 0, 800, 640, 620, 120, 0, c.seed);
  // Far hills and the sea's line, far below the climbing balloon.
  night_sea(cr, 0, 560, 800, 640, -1, c.seed ^ 1);
  mist(cr, 0, 800, 560, 650, rgba{0.45, 0.45, 0.62, 1}, 0.4, c.seed ^ 2);
  // The wood round the manor.
  pine_wood(cr, -40, 840, 760, 90, 200, 60, 0, c.seed ^ 3);
  // The manor's roof and chimneys, the stable roof, seen from above.
  poly(cr, {{120, 840}, {420, 840}, {380, 770}, {160, 770}});
  fill_fn(cr, [&](double x, double y) {
    double row = std::floor(y / 7);
    bool joint = std::fmod(y, 7.0) < 1 || std::fmod(x + row * 5, 14.0) < 1;
    return joint ? rgba{0.04, 0.04, 0.07, 1} : rgba{0.16, 0.16, 0.24, 1};
  });
  for (double x : {200.0, 340.0}) {
    cairo_rectangle(cr, x, 744, 18, 34);
    fill(cr, rgba{0.18, 0.17, 0.22, 1});
  }
  cairo_rectangle(cr, 260, 792, 26, 22);
  fill(cr, rgba{1.0, 0.74, 0.38, 1});
  halo(cr, 273, 803, 60, lamp_warm, 0.6);
  poly(cr, {{520, 860}, {700, 860}, {680, 818}, {540, 818}});
  fill(cr, rgba{0.20, 0.13, 0.09, 1});
  halo(cr, 560, 866, 40, lamp_warm, 0.7);
  // Nearer treetops all along the bottom.
  pine_wood(cr, -40, 840, 930, 80, 170, 40, 0, c.seed ^ 4);
  rain(cr, 0, 0, 800, 900, 500, 0.15, rgba{0.7, 0.75, 0.95, 1}, 0.2, c.seed ^ 5);
  grain(c, 0.02, c.seed);
}

// 800 x 400 at (0, 100): above the clouds, the moon, the cloud sea lit by it, the island ahead.
void sky(canvas& c) {
  cairo_t* cr = c.cr;
  cairo_rectangle(cr, 0, 0, 800, 400);
  noise2 n{c.seed};
  fill_fn(cr, [&](double x, double y) {
    rgba k = mix(rgba{0.03, 0.03, 0.10, 1}, rgba{0.20, 0.20, 0.38, 1}, std::pow(y / 260.0, 1.3));
    double d = std::hypot(x - 620, y - 70);
    return mix(k, rgba{0.45, 0.48, 0.75, 1}, 0.5 * std::exp(-d / 150));
  });
  cg_rng rng(c.seed);
  for (int i = 0; i < 220; i++) {
    double x = rng.range(0, 800), y = rng.range(0, 220), b = rng.range(0.2, 1);
    cairo_arc(cr, x, y, 0.4 + b * 0.8, 0, 2 * M_PI);
    set_source(cr, rgba{0.95, 0.93, 1, b * 0.8 * (1 - y / 260)});
    cairo_fill(cr);
  }
  halo(cr, 620, 70, 150, rgba{0.75, 0.78, 1, 1}, 0.5);
  cairo_arc(cr, 620, 70, 22, 0, 2 * M_PI);
  fill(cr, rgba{0.98, 0.97, 0.90, 1});
  // The island on the horizon: a dark cone with a red glow at its top, where the balloon is going.
  poly(cr, {{560, 214}, {640, 168}, {664, 162}, {690, 170}, {780, 214}});
  fill(cr, rgba{0.07, 0.07, 0.14, 1});
  halo(cr, 664, 162, 26, rgba{1, 0.35, 0.15, 1}, 0.7);
  // The sea far below, glinting under the moon, and the cloud sea over it.
  night_sea(cr, 0, 210, 800, 400, 620, c.seed ^ 1);
  cairo_rectangle(cr, 0, 200, 800, 200);
  fill_fn(cr, [&](double x, double y) {
    double t = (y - 200) / 200;
    double v = n.fbm(x / 110.0, y / (14 + 30 * t), 5);
    double cover = smooth(0.40, 0.62, v + t * 0.15);
    double lit = std::exp(-std::fabs(x - 620) / 300) * 0.6 + 0.25;
    double top = n.fbm(x / 40.0 + 9, (y - 3) / 8.0, 3);
    rgba cl = mix(rgba{0.16, 0.16, 0.30, 1}, rgba{0.70, 0.72, 0.92, 1}, clamp01(lit * (0.6 + top * 0.6) - t * 0.3));
    cl.a = cover;
    return cl;
  });
  grain(c, 0.015, c.seed);
}

void st_film_flight(canvas& c) {
  const std::string part = c.r.str("part");
  if (part == "forest") forest(c);
  else if (part == "balloon") balloon(c.cr, c.w / 2.0, c.h / 2.0, 1, false);
  else if (part == "balloon2") balloon(c.cr, 200, 160, 0.32, true);
  else if (part == "sky") sky(c);
  else {
    fprintf(stderr, "film_flight: unknown part \"%s\"\n", part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"film_flight", st_film_flight}};
style_registration reg(table);

}  // namespace
