// The films' shared painting pieces. See film_kit.h.
#include "film_kit.h"

#include <algorithm>
#include <cmath>

#include "cg_common.h"

namespace film {

using namespace km;

// Noise whose pattern repeats every `period` pixels across when sampled at x / cell.
static noise2 tiled(uint64_t seed, double period, double& cell) {
  // Adjusts `cell` in place so that `period` spans a whole number k of cells, and hands k to the
  // noise as periodx. Example: period 1000 with cell 180 gives k = lround(5.56) = 6, so cell
  // becomes 166.67.
  noise2 n{seed};
  // A period of zero or less leaves `cell` unchanged and the noise untiled.
  if (period > 0) {
    // The floor of 1 keeps k valid when the period is much shorter than the cell. Example: period
    // 60 with cell 180 rounds to 0, so k = 1 and cell becomes 60.
    int k = std::max(1, int(std::lround(period / cell)));
    cell = period / k;
    n.periodx = k;
  }
  return n;
}

void rain_sky(cairo_t* cr, double x0, double y0, double x1, double y1, double lx, double ly, double period, uint64_t seed) {
  // These are the starting horizontal scales of the cloud banks and of their undersides; `tiled`
  // may shrink or stretch both so that they divide `period`.
  double cell = 180, fine = 45;
  // The second field takes a different seed, so the undersides do not line up with the banks.
  noise2 n = tiled(seed, period, cell), m = tiled(seed ^ 0x77, period, fine);
  const double H = y1 - y0;
  cairo_rectangle(cr, x0, y0, x1 - x0, H);
  fill_fn(cr, [&](double x, double y) {
    double t = clamp01((y - y0) / H);
    rgba c = mix(sky_top, sky_low, std::pow(t, 1.4));
    // When tiling, only the vertical distance to the light counts, so brightness never changes
    // across x and the side-by-side copies meet without a seam. Otherwise the distance is
    // elliptical, with y weighted 1.3. At d = 240 the glow is e^-1, about 0.37.
    double d = period > 0 ? std::fabs(y - ly) * 1.6 : std::hypot(x - lx, (y - ly) * 1.3);
    double lightness = std::exp(-d / 240);
    c = mix(c, rgba{0.34, 0.34, 0.56, 1}, 0.45 * lightness);
    // Only x uses the adjusted cell; the vertical scale of 46 stays fixed, which keeps the banks
    // wide and flat.
    double v = n.fbm(x / cell, y / 46.0, 5);
    double cloud = smooth(0.40, 0.74, v);
    // The +7 and the 5-pixel shift move this sample off the bank's own pattern. The finer vertical
    // scale of 12 breaks up the cloud bellies.
    double under = m.fbm(x / fine + 7, (y - 5) / 12.0, 3);
    // Cloud colour runs from near-black to pale violet with the light, and the underside noise
    // pushes it up to ±0.35 either way.
    rgba cc = mix(rgba{0.09, 0.085, 0.18, 1}, rgba{0.40, 0.40, 0.60, 1}, clamp01(lightness * 1.2 + (under - 0.5) * 0.7));
    // Even full cover blends only 88% cloud, so some sky gradient still shows through.
    c = mix(c, cc, cloud * 0.88);
    return c;
  });
}

// There is no period parameter; the sea uses plain noise and does not tile.
void night_sea(cairo_t* cr, double x0, double y0, double x1, double y1, double glint_x, uint64_t seed) {
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  noise2 n{seed};
  fill_fn(cr, [&](double x, double y) {
    double t = clamp01((y - y0) / (y1 - y0));
    rgba c = mix(sea_far, sea_near, std::pow(t, 0.7));
    // The vertical scale grows from 3 at the horizon to 13 at the bottom, so the swells stretch as
    // they near the viewer.
    double swell = n.fbm(x / 90.0, y / (3 + 10 * t), 3);
    c = shade(c, 0.85 + 0.3 * swell);
    if (glint_x >= 0) {
      // This is a Gaussian column around glint_x, 30 pixels wide at the top and 120 at the bottom.
      // Example: at t = 0, a point 30 pixels away gets e^-1, about 0.37.
      double col = std::exp(-std::pow((x - glint_x) / (30 + 90 * t), 2));
      // Very fine value noise, thresholded high, leaves only scattered sparks inside the column.
      double g = smooth(0.6, 0.8, n.value(x / 2.5, y / 0.9)) * col;
      // Even at full strength a glint moves a pixel only halfway to pale blue.
      c = mix(c, rgba{0.80, 0.82, 1.0, 1}, g * 0.5);
    }
    return c;
  });
}

void pine(cairo_t* cr, double x, double y, double h, uint64_t seed, rgba body, rgba rim) {
  // The draws come in a fixed order, tier count and then width. Reordering them changes every tree
  // made from the same seed.
  cg_rng rng(seed);
  const int tiers = 6 + rng.below(4);
  const double w = h * rng.range(0.30, 0.40);
  // `r2` is re-seeded on each call, so both passes draw identical jaggedness, and the rim copy is
  // exactly the body's silhouette shifted.
  auto shape = [&](double dx, double dy) {
    cg_rng r2(seed ^ 0xAB);
    // Trunk.
    cairo_rectangle(cr, x - w * 0.05 + dx, y - h * 0.25 + dy, w * 0.1, h * 0.25);
    // Tiers from the top down, each a ragged skirt wider than the one above.
    for (int k = 0; k < tiers; k++) {
      // A tier's bottom uses k + 1.6, so it reaches 0.6 tier below where the next tier starts and
      // the skirts overlap. min(1, t1) pins the last tiers to the ground line. Example: with 6
      // tiers, k = 5 gives t1 = 1.1, clamped to 1.
      double t0 = double(k) / tiers, t1 = double(k + 1.6) / tiers;
      // Tiers fill the top 85% of h; the trunk rectangle covers the lowest quarter beneath them.
      double top = y - h + h * t0 * 0.85 + dy, bottom = y - h + h * std::min(1.0, t1) * 0.85 + dy;
      // Half-width grows from 0.09w at the top toward w/2 at the ground, jittered by 0.85 to 1.1.
      double half = w * (0.18 + 0.82 * std::min(1.0, t1)) / 2 * r2.range(0.85, 1.1);
      cairo_move_to(cr, x + dx + r2.range(-1.5, 1.5), top);
      int teeth = 4 + k;
      for (int i = 0; i <= teeth; i++) {
        double u = double(i) / teeth;
        double px = x + dx + half * (u * 2 - 1) * 1.0;
        // Odd points rise 2 to 5 + k pixels and even points drop 0 to 3. A sine arch lifts the
        // middle of the hem by up to 2 pixels.
        double py = bottom + (i % 2 ? -r2.range(2, 5 + k) : r2.range(0, 3)) - std::sin(u * M_PI) * 2;
        if (i == 0) cairo_line_to(cr, px, py);
        cairo_line_to(cr, px, py);
      }
      cairo_close_path(cr);
    }
  };
  // The rim pass goes first, offset up and left. The body pass then covers all of it except that
  // thin sliver on the upper-left edges.
  shape(-1.4, -0.9);
  fill(cr, with_alpha(rim, 0.55));
  shape(0, 0);
  fill(cr, body);
}

void pine_wood(cairo_t* cr, double x0, double x1, double y, double hmin, double hmax, int count, double period,
               uint64_t seed, rgba body, rgba rim) {
  cg_rng rng(seed);
  struct tree {
    double x, y, h;
    uint64_t s;
  };
  std::vector<tree> trees;
  for (int i = 0; i < count; i++) {
    double x = rng.range(x0, x1);
    // The tree's own seed comes from the shared stream, so `count` and the draw order fix every
    // tree. Ground y is jittered from 6 above to 10 below.
    trees.push_back({x, y + rng.range(-6, 10), rng.range(hmin, hmax), rng.next()});
  }
  // Taller trees behind, shorter in front.
  std::sort(trees.begin(), trees.end(), [](const tree& a, const tree& b) { return a.h > b.h; });
  for (const tree& t : trees) {
    pine(cr, t.x, t.y, t.h, t.s, body, rim);
    // A tree's height serves as a generous bound on its reach, since w is at most 0.4h. Example:
    // with x0 = 0 and period 1000, a tree at x = 50 with h = 80 gives 50 - 80 = -30 < 40, so it is
    // painted again at 1050.
    if (period > 0) {
      if (t.x - t.h < x0 + 40) pine(cr, t.x + period, t.y, t.h, t.s, body, rim);
      if (t.x + t.h > x1 - 40) pine(cr, t.x - period, t.y, t.h, t.s, body, rim);
    }
  }
}

// --- the car ---

static void car_outline(cairo_t* cr, double cx, double cy, bool crushed) {
  // Offsets are relative to the body's middle: the body spans u -122..122 and v -42..30.
  auto P = [&](double u, double v) { return std::pair<double, double>{cx + u, cy + v}; };
  // The body: boot, cabin, bonnet; the front crumpled when crushed.
  std::vector<std::pair<double, double>> pts = {
      P(-122, 20), P(-121, 4),  P(-114, -8), P(-96, -14), P(-80, -14), P(-62, -38), P(-50, -42),
      P(20, -42),  P(30, -38),  P(48, -12),  P(100, -9),  P(114, -5),  P(121, 4),   P(122, 22),
      P(116, 30),  P(-114, 30),
  };
  // Points 10 to 14 form the bonnet front. Crushing pulls its tip back from u = 122 to 110 and
  // sinks the nose.
  if (crushed) {
    pts[10] = P(90, -3);
    pts[11] = P(100, 4);
    pts[12] = P(108, 8);
    pts[13] = P(110, 22);
    pts[14] = P(104, 30);
  }
  cairo_move_to(cr, pts[0].first, pts[0].second);
  for (size_t i = 1; i < pts.size(); i++) cairo_line_to(cr, pts[i].first, pts[i].second);
  cairo_close_path(cr);
  // Mudguards over the wheels.
  for (double wx : {-82.0, crushed ? 80.0 : 84.0}) {
    // A new sub-path keeps the arc from joining the body outline's last point.
    cairo_new_sub_path(cr);
    // In cairo's y-down space, angles π to 2π sweep the upper half, so each mudguard is a
    // half-disc of radius 40 standing on cy + 30.
    cairo_arc(cr, cx + wx, cy + 30, 40, M_PI, 2 * M_PI);
    cairo_close_path(cr);
  }
}

void car_wheel(cairo_t* cr, double x, double y, double r) {
  // Solid tyre disc.
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  fill(cr, rgba{0.03, 0.03, 0.035, 1});
  // A short arc above the axle, from -2.4 to -0.8 rad, forms the tyre's sheen.
  cairo_arc(cr, x, y, r - 1, -2.4, -0.8);
  cairo_set_line_width(cr, 1.5);
  set_source(cr, rgba{0.45, 0.48, 0.62, 0.5});
  cairo_stroke(cr);
  cairo_arc(cr, x, y, r * 0.62, 0, 2 * M_PI);
  // The gradient's inner circle sits up and to the left, so the steel disc looks lit from there.
  cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.2, y - r * 0.25, 1, x, y, r * 0.62);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.60, 0.58);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.20, 0.20, 0.22);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Spokes and nuts: one spoke painted lighter so the turning is easy to follow.
  for (int k = 0; k < 6; k++) {
    // The six spokes are 60° apart; k = 0 points straight right and is the light one.
    double a = k * M_PI / 3;
    cairo_move_to(cr, x + std::cos(a) * r * 0.18, y + std::sin(a) * r * 0.18);
    cairo_line_to(cr, x + std::cos(a) * r * 0.58, y + std::sin(a) * r * 0.58);
    cairo_set_line_width(cr, k == 0 ? 3 : 2);
    set_source(cr, k == 0 ? rgba{0.85, 0.84, 0.80, 1} : rgba{0.10, 0.10, 0.12, 1});
    cairo_stroke(cr);
  }
  cairo_arc(cr, x, y, r * 0.2, 0, 2 * M_PI);
  fill(cr, rgba{0.80, 0.78, 0.72, 1});
  cairo_arc(cr, x, y, r * 0.08, 0, 2 * M_PI);
  fill(cr, rgba{0.15, 0.14, 0.14, 1});
}

void car_body(cairo_t* cr, double cx, double cy, bool lit, bool crushed, uint64_t seed) {
  // This is the front wheel's x offset; it must agree with the arch in car_outline.
  const double fw = crushed ? 80 : 84;
  // Wheel wells, dark behind the wheels.
  for (double wx : {-82.0, fw}) {
    // The wells are painted before the body, so the body covers all but what shows below and
    // through the arches.
    cairo_arc(cr, cx + wx, cy + 36, 27, 0, 2 * M_PI);
    fill(cr, rgba{0.01, 0.01, 0.015, 1});
  }
  // Body: bottle green, the sky's light along the top, darker to the sills.
  car_outline(cr, cx, cy, crushed);
  // The winding rule fills the mudguard half-discs and the outline as one union. Under even-odd,
  // their overlaps would leave holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  noise2 n{seed};
  fill_fn(cr, [&](double x, double y) {
    // v runs from 0 at the roof (cy - 42) to 1 at cy + 42, across the body's 84-pixel height.
    double v = (y - (cy - 42)) / 84;
    rgba c = mix(rgba{0.30, 0.38, 0.46, 1}, rgba{0.07, 0.15, 0.13, 1}, smooth(0.0, 0.35, v));
    c = mix(c, rgba{0.025, 0.05, 0.05, 1}, smooth(0.55, 1.0, v));
    // A sheen band along the flank and a few wet streaks.
    c = mix(c, rgba{0.30, 0.40, 0.44, 1}, 0.35 * std::exp(-std::pow((v - 0.52) / 0.04, 2)));
    c = shade(c, 0.9 + 0.2 * n.fbm(x / 9.0, y / 40.0, 3));
    return c;
  });
  // Cut the arches back out of the mudguards.
  for (double wx : {-82.0, fw}) {
    // Discs of radius 26 painted over the fresh body cut the arches out of the mudguards.
    cairo_arc(cr, cx + wx, cy + 36, 26, 0, 2 * M_PI);
    fill(cr, rgba{0.01, 0.012, 0.02, 1});
  }
  // Windows.
  auto window_path = [&](double u0, double u1, double slope0, double slope1) {
    cairo_move_to(cr, cx + u0 + slope0, cy - 36);
    cairo_line_to(cr, cx + u1 - slope1, cy - 36);
    cairo_line_to(cr, cx + u1, cy - 14);
    cairo_line_to(cr, cx + u0, cy - 14);
    cairo_close_path(cr);
  };
  window_path(-72, -24, 12, 0);
  fill(cr, rgba{0.05, 0.06, 0.10, 1});
  window_path(-18, 40, 0, 14);
  // The gradient runs down the window height only; `lit` warms its lower edge with dash light.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - 36, 0, cy - 14);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.05, 0.06, 0.10);
  cairo_pattern_add_color_stop_rgb(g, 1, lit ? 0.30 : 0.08, lit ? 0.20 : 0.08, lit ? 0.10 : 0.10);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  if (!crushed) {
    // The driver: hat and shoulders against the dash light.
    cairo_arc(cr, cx + 8, cy - 22, 7, 0, 2 * M_PI);
    fill(cr, rgba{0.02, 0.02, 0.03, 1});
    cairo_rectangle(cr, cx - 2, cy - 30, 20, 3);
    fill(cr, rgba{0.02, 0.02, 0.03, 1});
    cairo_rectangle(cr, cx + 2, cy - 20, 14, 6);
    fill(cr, rgba{0.02, 0.02, 0.03, 1});
  }
  // Pillars and frames.
  for (double u : {-24.0, -18.0}) {
    // The -24 rectangle is a 6-pixel pillar; the -18 one is a 0.1-pixel frame line. The single
    // fill after the loop paints both.
    cairo_rectangle(cr, cx + u, cy - 38, 6 * (u == -24 ? 1 : 0) + 0.1, 24);
  }
  fill(cr, rgba{0.06, 0.12, 0.11, 1});
  // Chrome: a trim line along the flank, bumpers, the grille, the door handle.
  cairo_move_to(cr, cx - 118, cy + 2);
  // The trim stops at 96 when crushed, since the stove-in front ends near u = 110.
  cairo_line_to(cr, crushed ? cx + 96 : cx + 116, cy + 2);
  cairo_set_line_width(cr, 1.4);
  set_source(cr, rgba{0.70, 0.72, 0.78, 0.8});
  cairo_stroke(cr);
  cairo_rectangle(cr, cx - 124, cy + 18, 10, 6);
  fill(cr, rgba{0.62, 0.63, 0.68, 1});
  if (!crushed) {
    cairo_rectangle(cr, cx + 114, cy + 18, 12, 6);
    fill(cr, rgba{0.62, 0.63, 0.68, 1});
    for (int k = 0; k < 5; k++) {
      cairo_rectangle(cr, cx + 117, cy - 2 + k * 4, 4, 2);
      fill(cr, rgba{0.55, 0.56, 0.60, 1});
    }
  } else {
    // The bumper bent down, the front folded.
    cairo_move_to(cr, cx + 100, cy + 14);
    cairo_line_to(cr, cx + 112, cy + 26);
    cairo_set_line_width(cr, 4);
    set_source(cr, rgba{0.50, 0.51, 0.56, 1});
    cairo_stroke(cr);
    for (int k = 0; k < 4; k++) {
      cairo_move_to(cr, cx + 58 + k * 11, cy - 9 + k * 2);
      cairo_line_to(cr, cx + 64 + k * 11, cy + 6 + k * 3);
      cairo_set_line_width(cr, 1.2);
      set_source(cr, rgba{0.01, 0.02, 0.02, 0.9});
      cairo_stroke(cr);
    }
  }
  // Door seams.
  for (double u : {-20.0, 44.0}) {
    cairo_move_to(cr, cx + u, cy - 12);
    cairo_line_to(cr, cx + u, cy + 28);
    cairo_set_line_width(cr, 0.9);
    set_source(cr, rgba{0.01, 0.03, 0.03, 0.9});
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, cx + 30, cy - 6, 8, 2);
  fill(cr, rgba{0.75, 0.76, 0.80, 1});
  // Running board.
  cairo_rectangle(cr, cx - 56, cy + 30, 100, 4);
  fill(cr, rgba{0.03, 0.03, 0.04, 1});
  // Lamps.
  const double hx = crushed ? cx + 104 : cx + 114, hy = crushed ? cy + 4 : cy - 2;
  cairo_arc(cr, hx, hy, 6.5, 0, 2 * M_PI);
  fill(cr, rgba{0.70, 0.70, 0.74, 1});
  cairo_arc(cr, hx, hy, 4.8, 0, 2 * M_PI);
  fill(cr, lit ? rgba{1, 0.96, 0.82, 1} : rgba{0.25, 0.26, 0.30, 1});
  cairo_arc(cr, cx - 119, cy + 6, 3.5, 0, 2 * M_PI);
  fill(cr, lit ? rgba{0.95, 0.18, 0.10, 1} : rgba{0.35, 0.08, 0.06, 1});
  if (lit) {
    halo(cr, hx, hy, 26, rgba{1, 0.92, 0.7, 1}, 0.9);
    halo(cr, cx - 119, cy + 6, 16, rgba{1, 0.2, 0.1, 1}, 0.7);
  }
  // Raindrops beading on the roof and the bonnet.
  cg_rng rng(seed ^ 0xD40);
  for (int i = 0; i < 40; i++) {
    double u = rng.range(-110, 110);
    // The band u chooses the surface height: boot at -12, roof at -41 between -62 and 28, bonnet
    // at -9. Example: u = 0 lands on the roof.
    double v = u < -62 ? -12 : (u < 28 ? -41 : -9);
    cairo_arc(cr, cx + u, cy + v + rng.range(0, 3), rng.range(0.5, 1.1), 0, 2 * M_PI);
    set_source(cr, rgba{0.85, 0.9, 1, rng.range(0.3, 0.8)});
    cairo_fill(cr);
  }
  // The open door is painted last, over the trim, seams and raindrops already there.
  if (crushed) {
    // The driver's door hangs open towards us: the dark cabin behind, the door swung down and out.
    cairo_move_to(cr, cx - 18, cy - 14);
    cairo_line_to(cr, cx + 44, cy - 14);
    cairo_line_to(cr, cx + 44, cy + 28);
    cairo_line_to(cr, cx - 18, cy + 28);
    cairo_close_path(cr);
    fill(cr, rgba{0.015, 0.015, 0.02, 1});
    cairo_move_to(cr, cx + 44, cy - 36);
    cairo_line_to(cr, cx + 44, cy + 28);
    cairo_line_to(cr, cx + 18, cy + 50);
    cairo_line_to(cr, cx + 16, cy - 10);
    cairo_close_path(cr);
    cairo_pattern_t* d = cairo_pattern_create_linear(cx + 16, 0, cx + 44, 0);
    cairo_pattern_add_color_stop_rgb(d, 0, 0.05, 0.10, 0.09);
    cairo_pattern_add_color_stop_rgb(d, 1, 0.14, 0.24, 0.24);
    cairo_set_source(cr, d);
    cairo_fill(cr);
    cairo_pattern_destroy(d);
    cairo_move_to(cr, cx + 43, cy - 34);
    cairo_line_to(cr, cx + 18, cy - 8);
    cairo_set_line_width(cr, 1.2);
    set_source(cr, rgba{0.6, 0.65, 0.75, 0.6});
    cairo_stroke(cr);
  }
}

// --- the manor far away ---

void far_manor(cairo_t* cr, double x, double y, double w, int lit_windows, bool dawn, uint64_t seed) {
  // The main block is 0.8w wide, from x - 0.5w to x + 0.3w.
  const double h = w * 0.42, left = x - w / 2;
  const rgba stone = dawn ? rgba{0.62, 0.50, 0.50, 1} : rgba{0.22, 0.22, 0.32, 1};
  const rgba stone_dark = dawn ? rgba{0.36, 0.28, 0.32, 1} : rgba{0.10, 0.10, 0.17, 1};
  const rgba roof = dawn ? rgba{0.22, 0.20, 0.28, 1} : rgba{0.07, 0.07, 0.12, 1};
  // A lower wing on the right.
  const double wl = x + w * 0.32, ww = w * 0.36, wh = h * 0.62;
  // The wing is painted before the main block and starts just right of it, at x + 0.32w.
  cairo_rectangle(cr, wl, y - wh, ww, wh);
  fill(cr, stone_dark);
  poly(cr, {{wl - 3, y - wh}, {wl + ww + 3, y - wh}, {wl + ww - w * 0.04, y - wh - w * 0.10}, {wl + w * 0.02, y - wh - w * 0.10}});
  fill(cr, roof);
  // The main block, lit from the sky's bright side (left at night, right at dawn).
  cairo_rectangle(cr, left, y - h, w * 0.8, h);
  stone_style st;
  // Stone sizes scale with w but are floored, so a tiny manor still shows coursing. Example: w =
  // 90 gives bw = 5, bh = 2.25 and joint = 0.4.
  st.bw = std::max(4.0, w / 18), st.bh = std::max(2.0, w / 40), st.joint = std::max(0.4, w / 300), st.seed = seed;
  st.base = stone, st.vary = shade(stone, 0.85), st.mortar = shade(stone_dark, 0.8);
  fill_fn(cr, [&](double px, double py) {
    // Sampling at three times the pixel coordinates compresses the stone pattern threefold on
    // screen.
    rgba c = mat_stone(st, px * 3, py * 3);
    double side = (px - left) / (w * 0.8);
    // `side` runs from 0 to 1 left to right. At night shade falls from 1.1 to 0.75; at dawn it
    // rises from 0.75 to 1.15.
    return shade(c, dawn ? 0.75 + 0.4 * side : 1.1 - 0.35 * side);
  });
  // Roof and chimneys.
  poly(cr, {{left - 4, y - h}, {left + w * 0.8 + 4, y - h}, {left + w * 0.72, y - h - w * 0.17}, {left + w * 0.08, y - h - w * 0.17}});
  fill(cr, roof);
  for (double u : {0.18, 0.62}) {
    cairo_rectangle(cr, left + w * u, y - h - w * 0.24, w * 0.05, w * 0.10);
    fill(cr, stone_dark);
  }
  // Windows: two rows of five; the lit ones glow.
  int lit = 0;
  // Columns are walked right to left within each row, so the lit count starts at the upper right.
  for (int row = 0; row < 2; row++)
    for (int col = 4; col >= 0; col--) {
      // Column 2 sits at 0.36w, under where the door is centred at 0.4w.
      double wx = left + w * (0.06 + col * 0.15), wy = y - h + h * (0.14 + row * 0.46);
      double ww2 = w * 0.075, wh2 = h * 0.30;
      // The door slot is skipped before counting, so only 9 windows exist. A lit_windows of 9 or
      // more lights them all; 0 or less lights none.
      if (row == 1 && col == 2) continue;  // the door goes here
      bool on = lit++ < lit_windows;
      cairo_rectangle(cr, wx, wy, ww2, wh2);
      fill(cr, on ? rgba{1.0, 0.74, 0.38, 1} : (dawn ? rgba{0.55, 0.45, 0.52, 1} : rgba{0.04, 0.04, 0.08, 1}));
      if (on) halo(cr, wx + ww2 / 2, wy + wh2 / 2, w * 0.18, film::lamp_warm, 0.55);
    }
  // The door.
  const double dw = w * 0.09, dx = left + w * 0.4 - dw / 2;
  cairo_rectangle(cr, dx, y - h * 0.40, dw, h * 0.40);
  fill(cr, dawn ? rgba{0.25, 0.16, 0.14, 1} : rgba{0.03, 0.02, 0.03, 1});
}

// Grain is forwarded to the canvas's surface.
void grain(canvas& c, double amount, uint64_t seed) { surf_grain(c.surf, amount, seed); }

}  // namespace film
