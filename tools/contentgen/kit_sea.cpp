/*
 * Paints the sea and island scenery with cairo: a moon with its halo and glitter path, underwater
 * caustics, light shafts, kelp, coral and bubbles, temple stone with carved glyphs, columns,
 * creepers and moss, the island's symbol and its cracked halves, roses and thorned stems, and
 * crystals. Most routines draw through p.cr, and several fill or read the cairo path the caller or
 * a helper has just built, so the current path and source are shared state between steps.
 * Randomness comes from a cg_rng or noise2 built inside each call from the seed argument, so the
 * order of its draws decides the result. Helpers feed each other: coral_branch grows coral,
 * glyph_path serves carve and glyph_rows, and symbol_crack shapes both symbol halves.
 */
#include "kit_sea.h"

#include <algorithm>
#include <cmath>

#include "cg_common.h"

namespace sea {
using namespace isle;

// --- moon and night sky ---

void moon(pic& p, double x, double y, double r, rgba colour, double halo) {
  // Two glows come before the disc: a wide 9r by 7r halo at 0.35 of halo and a tighter 3r one at
  // 0.5, so the disc is painted over their centres.
  glow_add(p, x, y, r * 9, r * 7, with_alpha(colour, 1), halo * 0.35);
  glow_add(p, x, y, r * 3, r * 3, with_alpha(colour, 1), halo * 0.5);
  cairo_t* cr = p.cr;
  // The disc stays as the current path, and the fill_shader call below shades it.
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  // The seed is fixed and the noise is sampled in radius units, so every moon gets the same
  // pattern of seas whatever its size or place.
  noise2 n{0x300D};
  fill_shader(p, [&](double px, double py) {
    // Coordinates are scaled to the radius and d is capped at 1; a pixel r/2 right of centre gives
    // dx = 0.5.
    double dx = (px - x) / r, dy = (py - y) / r;
    double d = std::min(1.0, std::hypot(dx, dy));
    double seas = smooth(0.5, 0.75, n.fbm(dx * 2.2 + 4, dy * 2.2 + 1, 4));
    // Limb darkening: the centre keeps 0.976, and the right rim (dx = 1) drops to 1 - 0.25 - 0.12
    // = 0.63, so the right side is darker.
    double limb = 1 - 0.25 * d * d - 0.12 * clamp01(dx + 0.2);
    rgba c = scale(mix(colour, scale(colour, 0.72), seas * 0.8), limb);
    // Alpha ramps across the outermost 6% of the radius (smooth called with edges 1.0 and 0.94),
    // which softens the edge instead of cutting it hard.
    return rgba{c.r, c.g, c.b, smooth(1.0, 0.94, d)};
  });
}

// Scatters short horizontal strokes in a band from y0 to y1 that widens downwards, the moon's
// reflection on water.
void moon_glitter(pic& p, double x, double y0, double y1, double width, rgba colour, int count, uint64_t seed) {
  cg_rng rng(seed);
  cairo_t* cr = p.cr;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; i++) {
    // pow(u, 0.8) pushes t a little towards y1 (0.5 becomes about 0.57), so strokes cluster lower
    // in the band.
    double t = std::pow(rng.uni(), 0.8);
    double y = y0 + t * (y1 - y0);
    // The half-width grows from 15% of width at y0 to all of it at y1: with width 100 it is 7.5 at
    // t = 0 and 50 at t = 1.
    double half = width * (0.15 + 0.85 * t) / 2;
    double g = rng.range(-1, 1);
    // g*|g| keeps the sign but pulls strokes towards the centre line: g = 0.5 lands only a quarter
    // of half out.
    double xx = x + g * std::fabs(g) * half;
    double len = 2 + t * 16 * rng.range(0.3, 1);
    // Strokes near the band's edges fade: at |g| = 1 the alpha factor is at most 0.2.
    double a = (1 - std::fabs(g) * 0.8) * rng.range(0.35, 1);
    cairo_move_to(cr, xx - len / 2, y);
    cairo_line_to(cr, xx + len / 2, y);
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a * a);
    cairo_set_line_width(cr, 0.6 + t * 1.5);
    cairo_stroke(cr);
  }
}

// --- under water ---

double caustic(double x, double y, double cell, uint64_t seed) {
  // Returns a caustic brightness in 0..1 for a point; the same arguments always give the same
  // value, so neighbouring pieces sharing a seed line up.
  noise2 n{seed};
  double v = 0;
  // Two nets of different sizes, each line thinned and broken up by noise, so no tiling shows.
  for (int k = 0; k < 2; k++) {
    // The second net uses 0.61 of the cell size and counts 0.6 as much.
    double c = cell * (k ? 0.61 : 1.0);
    // Domain warp: low-frequency fbm shifts the lookup by up to ±0.45 cell, which bends the
    // straight cell borders into wavy lines.
    double wx = x / c + (n.fbm(x / (c * 1.7) + k * 11, y / (c * 1.7), 3) - 0.5) * 0.9;
    double wy = y / c + (n.fbm(x / (c * 1.7) + 7, y / (c * 1.7) + 3 + k * 5, 3) - 0.5) * 0.9;
    double f1, f2;
    uint64_t id;
    // f2 - f1 is zero on a border between two worley cells, so e measures distance from a line.
    worley(wx, wy, seed ^ (0xCA05 + k), f1, f2, id);
    double e = f2 - f1;
    // A narrow gaussian around the borders: e = 0 gives 1 and e = 0.1 gives exp(-1.4), about 0.25.
    double line = std::exp(-e * e * 140);
    // Where slow noise is low, the gate drops the lines, which breaks the net into patches.
    double gate = smooth(0.3, 0.65, n.fbm(x / (c * 2.2) + 20 * k, y / (c * 2.2), 2));
    v += line * gate * (k ? 0.6 : 1.0);
  }
  // The two nets together can reach 1.6, so the sum is clamped.
  return clamp01(v);
}

// Adds count slanted trapezoids of light that start at y0 and fade out before reaching y0 + len.
void light_shafts(pic& p, double x0, double x1, double y0, double y1, double slant, rgba colour, double strength,
                  int count, uint64_t seed) {
  cg_rng rng(seed);
  cairo_t* cr = p.cr;
  cairo_save(cr);
  // With ADD, overlapping shafts brighten each other; save and restore keep the operator change
  // local.
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  for (int i = 0; i < count; i++) {
    double x = rng.range(x0, x1), w = rng.range(8, 46), len = (y1 - y0) * rng.range(0.5, 1);
    double a = strength * rng.range(0.35, 1);
    // The bottom end shifts sideways by slant * len: slant 0.2 over 300 px moves it 60 px.
    double dx = slant * len;
    cairo_move_to(cr, x - w / 2, y0);
    cairo_line_to(cr, x + w / 2, y0);
    // The bottom edge is 1.8 w wide against w at the top, so each shaft spreads as it falls.
    cairo_line_to(cr, x + w * 0.9 + dx, y0 + len);
    cairo_line_to(cr, x - w * 0.9 + dx, y0 + len);
    cairo_close_path(cr);
    // The gradient runs along y only, so alpha goes from a at the top through 0.4 a halfway to 0
    // at the bottom whatever the slant.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y0 + len);
    cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, a);
    cairo_pattern_add_color_stop_rgba(g, 0.5, colour.r, colour.g, colour.b, a * 0.4);
    cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  cairo_restore(cr);
}

// Builds a 13-point wavy spine, draws blades along it, then the stalk, which is filled with a
// height gradient and given a rim light.
void kelp(pic& p, double x, double y, double h, double sway, double width, tone t, rgba rim, uint64_t seed) {
  cg_rng rng(seed);
  std::vector<std::pair<double, double>> spine;
  double ph = rng.range(0, 6);
  // The sideways sway is multiplied by v, so the root stays at x and the top swings most; ph
  // varies the wave between seeds.
  for (int i = 0; i <= 12; i++) {
    double v = i / 12.0;
    spine.push_back({x + std::sin(v * 4 + ph) * sway * v, y - h * v});
  }
  cairo_t* cr = p.cr;
  // Blades first, then the stalk over them.
  for (int i = 1; i < 12; i++) {
    auto [sx, sy] = spine[size_t(i)];
    double side = (i % 2) ? 1 : -1;
    // Blades sit on spine points 1 to 11, alternating sides; length shrinks upwards by (1.1 -
    // i/16), from about 1.04 at i = 1 to about 0.41 at i = 11.
    double bl = width * rng.range(3, 5.5) * (1.1 - i / 16.0);
    double ang = -M_PI / 2 + side * rng.range(0.5, 1.0);
    double ex = sx + std::cos(ang) * bl, ey = sy + std::sin(ang) * bl;
    cairo_move_to(cr, sx, sy);
    cairo_curve_to(cr, sx + side * bl * 0.5, sy + bl * 0.05, ex - side * bl * 0.1, ey + bl * 0.3, ex, ey);
    cairo_curve_to(cr, ex - side * bl * 0.4, ey + bl * 0.1, sx + side * bl * 0.1, sy - bl * 0.2, sx, sy);
    cairo_close_path(cr);
    double k = rng.range(0.2, 1);
    set_source(cr, mix(t.dark, t.light, k));
    cairo_fill(cr);
  }
  // The stalk outline is copied before fill_shader so the same outline can be appended again for
  // rim_light.
  path_ribbon(cr, spine, width, width * 0.4);
  cairo_path_t* path = cairo_copy_path(cr);
  // Shade rises with height: 0.24 of the way to light at the root and 0.64 at the top.
  fill_shader(p, [&](double px, double py) { return mix(t.dark, t.light, clamp01(0.3 + 0.5 * (y - py) / h) * 0.8); });
  cairo_append_path(cr, path);
  rim_light(cr, 1, rim);
  // The path is cleared after the rim so nothing is left for the next drawing call, and the copy
  // is freed.
  cairo_new_path(cr);
  cairo_path_destroy(path);
}

namespace {

// Strokes one curved limb, then recurses from its end; at depth 0 it records the end point and a
// width of 0.62 w for the tip knob.
void coral_branch(cairo_t* cr, double x, double y, double len, double ang, double w, int depth, cg_rng& rng,
                  std::vector<std::tuple<double, double, double>>& tips) {
  double ex = x + std::cos(ang) * len, ey = y + std::sin(ang) * len;
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + std::cos(ang + 0.3) * len * 0.4, y + std::sin(ang + 0.3) * len * 0.4,
                 ex - std::cos(ang - 0.2) * len * 0.3, ey - std::sin(ang - 0.2) * len * 0.3, ex, ey);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
  if (depth <= 0) {
    tips.push_back({ex, ey, w * 0.62});
    return;
  }
  // Two children, or three with 30% chance.
  int n = 2 + (rng.uni() < 0.3 ? 1 : 0);
  for (int i = 0; i < n; i++) {
    // Children spread evenly about the parent's angle: with n = 3 the offsets are -1, 0 and +1
    // times 0.35 to 0.6 rad.
    double a = ang + (i - (n - 1) / 2.0) * rng.range(0.35, 0.6);
    // Each level is 60 to 85% as long and 72% as thick as its parent.
    coral_branch(cr, ex, ey, len * rng.range(0.6, 0.85), a, w * 0.72, depth - 1, rng, tips);
  }
}

}  // namespace

// kind picks the form: 0 branching, 1 fan, 2 brain, and any other value tubes; all are drawn
// inside one layer whose fx adds shading, a rim and an offset, blurred shadow.
void coral(pic& p, double x, double y, double size, int kind, tone t, rgba rim, uint64_t seed) {
  cg_rng rng(seed);
  layer_fx fx;
  fx.lx = 0.2, fx.ly = -1, fx.rim = rim, fx.rim_width = std::max(1.5, size * 0.04), fx.shade = 0.35;
  fx.shadow = rgba{0, 0.02, 0.05, 0.35}, fx.sdx = 2, fx.sdy = 3, fx.sblur = 3;
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (kind == 0) {
      std::vector<std::tuple<double, double, double>> tips;
      set_source(cr, mix(t.dark, t.light, 0.55));
      // Three trunks lean -0.5, 0 and +0.5 rad from vertical; depth 2 gives two rounds of
      // splitting, so 4 to 9 tips per trunk.
      for (int k = 0; k < 3; k++)
        coral_branch(cr, x + (k - 1) * size * 0.08, y, size * 0.32, -M_PI / 2 + (k - 1) * 0.5, size * 0.11, 2, rng, tips);
      // Tips get rounded knobs in the light colour, 0.7 of the recorded tip width.
      for (auto [tx, ty, tw] : tips) {
        cairo_arc(cr, tx, ty, tw * 0.7, 0, 2 * M_PI);
        set_source(cr, t.light);
        cairo_fill(cr);
      }
    } else if (kind == 1) {
      // A sea fan: a lattice spread in a half disc on a short stalk.
      cairo_save(cr);
      cairo_move_to(cr, x, y);
      // The clip is a half disc above the foot: angles 1.05π to 1.95π have negative sine, which is
      // upwards in cairo's y-down space.
      cairo_arc(cr, x, y - size * 0.12, size * 0.5, M_PI * 1.05, M_PI * 1.95);
      cairo_close_path(cr);
      cairo_clip(cr);
      set_source(cr, with_alpha(t.dark, 0.55));
      cairo_paint(cr);
      set_source(cr, t.light);
      cairo_set_line_width(cr, std::max(0.8, size * 0.012));
      // 26 ribs fan from the foot to 0.6 size; the clip trims them to the fan.
      for (int i = 0; i < 26; i++) {
        double a = M_PI * (1.05 + 0.9 * i / 25.0) + rng.range(-0.03, 0.03);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * size * 0.6, y - size * 0.12 + std::sin(a) * size * 0.6);
      }
      // Nine concentric arcs at 0.12 to 0.60 size cross the ribs; ribs and arcs go out in the one
      // stroke below.
      for (double rr = 0.12; rr < 0.62; rr += 0.06) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, size * rr, M_PI * 1.05, M_PI * 1.95);
      }
      cairo_stroke(cr);
      cairo_restore(cr);
    } else if (kind == 2) {
      // A brain coral: a low dome with meandering grooves.
      cairo_save(cr);
      // A unit half circle is scaled to 0.5 by 0.32 size; restore runs before the fill, so the
      // path keeps its shape but later strokes are not squashed.
      cairo_translate(cr, x, y);
      cairo_scale(cr, size * 0.5, size * 0.32);
      cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      cairo_restore(cr);
      noise2 n{seed};
      fill_shader(l, [&](double px, double py) {
        // The noise is stretched more vertically than horizontally, and sin(v * 40) turns small
        // changes in it into many narrow grooves.
        double v = n.fbm(px / (size * 0.09), py / (size * 0.06), 3);
        double groove = 0.5 + 0.5 * std::sin(v * 40);
        double dy = (py - y) / (size * 0.32);
        // The dome darkens towards its base: dy = 0 at the foot subtracts 0.3, the top (dy = -1)
        // nothing.
        return mix(t.dark, t.light, clamp01(0.25 + 0.6 * groove - 0.3 * (1 + dy)));
      });
    } else {
      // Tubes: a cluster of short cylinders, open at the top.
      for (int i = 0; i < 6; i++) {
        // Six tubes of random place, height, width and lean; the leaned quad shifts its top by
        // lean * th.
        double tx = x + rng.range(-0.3, 0.3) * size, th = size * rng.range(0.3, 0.7), tw = size * rng.range(0.07, 0.11);
        double lean = rng.range(-0.25, 0.25);
        cairo_move_to(cr, tx - tw, y);
        cairo_line_to(cr, tx - tw + lean * th, y - th);
        cairo_line_to(cr, tx + tw + lean * th, y - th);
        cairo_line_to(cr, tx + tw, y);
        cairo_close_path(cr);
        // A horizontal gradient, dark at both sides and light at 40% of the width, gives a rounded
        // look lit from the left.
        cairo_pattern_t* g = cairo_pattern_create_linear(tx - tw, 0, tx + tw, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, t.dark.r, t.dark.g, t.dark.b, 1);
        cairo_pattern_add_color_stop_rgba(g, 0.4, t.light.r, t.light.g, t.light.b, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, t.dark.r, t.dark.g, t.dark.b, 1);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_save(cr);
        // The opening is a dark ellipse 0.45 as tall as wide, placed on the leaned top.
        cairo_translate(cr, tx + lean * th, y - th);
        cairo_scale(cr, tw, tw * 0.45);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        set_source(cr, scale(t.dark, 0.4));
        cairo_fill(cr);
      }
    }
  }, fx);
}

void bubbles(pic& p, double x, double y, double h, int count, double spread, rgba colour, uint64_t seed) {
  cg_rng rng(seed);
  cairo_t* cr = p.cr;
  for (int i = 0; i < count; i++) {
    // v is the height fraction; sideways drift grows with v, so bubbles wander more as they rise.
    double v = rng.uni();
    double by = y - v * h, bx = x + std::sin(v * 9 + rng.range(0, 1)) * spread * v + rng.range(-2, 2);
    // Higher bubbles grow: at v = 0 the radius is 0.8 to about 1.84, at v = 1 up to 4.44.
    double r = 0.8 + rng.range(0, 2.6) * (0.4 + v);
    cairo_arc(cr, bx, by, r, 0, 2 * M_PI);
    // Each bubble is a faint outline at 35% of colour's alpha plus a white highlight up and to the
    // left.
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a * 0.35);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_arc(cr, bx - r * 0.35, by - r * 0.35, r * 0.3, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, colour.a * 0.7);
    cairo_fill(cr);
  }
}

// --- temple stone ---

isle::shader temple_blocks(uint64_t seed, tone t, const sun& s, double bw, double bh, double moss_amount, double offset) {
  // The lambda captures by value so the shader outlives this call; its noise objects are rebuilt
  // for each sample.
  return [=](double x, double y) {
    noise2 n{seed}, m{seed ^ 0x44}, q{seed ^ 0x88};
    double row = std::floor(y / bh);
    // Each row shifts by row * offset * bw plus a per-row jitter of up to ±0.15 bw, which staggers
    // the joints.
    double xx = x + row * offset * bw + (hash01(int(row), 7, seed) - 0.5) * bw * 0.3;
    double colm = std::floor(xx / bw);
    // Blocks vary in length: every other joint wanders.
    double u = xx / bw - colm, v = y / bh - row;
    // The block id mixes column and row so each block gets its own tone_b.
    int bid = int(colm) * 131 + int(row) * 17;
    double tone_b = hash01(bid, 1, seed);
    // Distance to the joints (in pixels), worn a little by noise.
    double wear = (n.fbm(x / 6, y / 6, 2) - 0.5) * 2.2;
    // dj is the pixel distance to the nearest joint, moved by up to ±1.1 px of wear noise.
    double dj = std::min(std::min(u, 1 - u) * bw, std::min(v, 1 - v) * bh) + wear;
    // Bevel normal: faces near the top edge tilt up, near the bottom down.
    double ny = 0, nx = 0;
    double edge = 3.0;
    // Within 3 px of an edge the normal tilts outwards: at the top edge ny = -0.8, at 1.5 px in
    // -0.4; the bottom test comes later and wins on blocks under 6 px tall.
    if (v * bh < edge) ny = -(1 - v * bh / edge) * 0.8;
    if ((1 - v) * bh < edge) ny = (1 - (1 - v) * bh / edge) * 0.8;
    if (u * bw < edge) nx = -(1 - u * bw / edge) * 0.5;
    if ((1 - u) * bw < edge) nx = (1 - (1 - u) * bw / edge) * 0.5;
    // Finite differences of a height noise give a slope that roughens the normal passed to lit.
    double h0 = m.fbm(x / 5, y / 5, 3), hx = m.fbm((x + 1) / 5, y / 5, 3) - h0, hy = m.fbm(x / 5, (y + 1) / 5, 3) - h0;
    double mott = n.fbm(x / 40 + tone_b * 9, y / 40, 4);
    // Tone combines slow mottle, the per-block value and a small per-pixel grain.
    rgba a = mix(t.dark, t.light, clamp01(0.15 + mott * 0.9 + (tone_b - 0.5) * 0.35 + (hash01(int(x), int(y), seed) - 0.5) * 0.08));
    // Moss: in the joints and on the upper faces, thinned by noise.
    double mz = moss_amount * smooth(0.42, 0.7, q.fbm(x / 30, y / 22, 4)) * (smooth(6, 0, dj) * 0.8 + smooth(0.35, 0, v) * 0.6);
    // Moss strength (mz) grows within 6 px of a joint and in the top 35% of a block, thinned where
    // q's noise is low; its colour is a fine mix of two greens.
    a = mix(a, mix(col("#2e3a1c"), col("#6a7a3a"), q.fbm(x / 3, y / 3, 2)), clamp01(mz));
    rgba c = lit(s, a, nx - hx * 2.5, ny - hy * 2.5, 1);
    // Joints darken by up to 75% as dj falls from 1.8 to 0.4 px.
    double joint = smooth(1.8, 0.4, dj);
    return scale(c, 1 - 0.75 * joint);
  };
}

// Appends to the current path without clearing it; the shapes mix open and closed subpaths and are
// meant to be stroked.
void glyph_path(cairo_t* cr, int kind, double x, double y, double s) {
  double r = s / 2;
  // The double modulo keeps negative kinds in 0..7: kind -3 gives 5, the fish.
  switch (((kind % 8) + 8) % 8) {
    case 0:  // sun
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, r * 0.42, 0, 2 * M_PI);
      for (int i = 0; i < 8; i++) {
        double a = i * M_PI / 4;
        cairo_move_to(cr, x + std::cos(a) * r * 0.62, y + std::sin(a) * r * 0.62);
        cairo_line_to(cr, x + std::cos(a) * r * 0.95, y + std::sin(a) * r * 0.95);
      }
      break;
    case 1:  // moon
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, r * 0.85, M_PI * 0.35, M_PI * 1.65);
      cairo_arc_negative(cr, x + r * 0.35, y, r * 0.65, M_PI * 1.5, M_PI * 0.5);
      cairo_close_path(cr);
      break;
    case 2:  // wave
      for (int k = 0; k < 2; k++) {
        double yy = y - r * 0.3 + k * r * 0.6;
        cairo_move_to(cr, x - r, yy);
        // 16 segments over 2r with a sine of period 8 segments gives two full waves per line.
        for (int i = 1; i <= 16; i++) cairo_line_to(cr, x - r + i * r / 8, yy + std::sin(i * M_PI / 4) * r * 0.22);
      }
      break;
    case 3:  // spiral
      cairo_move_to(cr, x, y);
      for (int i = 1; i <= 30; i++) {
        // 30 steps of 0.42 rad reach about 12.6 rad, roughly two turns, out to 0.9 r.
        double a = i * 0.42, rr = r * 0.9 * i / 30;
        cairo_line_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr);
      }
      break;
    case 4:  // eye
      cairo_move_to(cr, x - r, y);
      cairo_curve_to(cr, x - r * 0.4, y - r * 0.7, x + r * 0.4, y - r * 0.7, x + r, y);
      cairo_curve_to(cr, x + r * 0.4, y + r * 0.7, x - r * 0.4, y + r * 0.7, x - r, y);
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, r * 0.22, 0, 2 * M_PI);
      break;
    case 5:  // fish
      cairo_move_to(cr, x - r * 0.9, y);
      cairo_curve_to(cr, x - r * 0.4, y - r * 0.6, x + r * 0.3, y - r * 0.5, x + r * 0.5, y);
      cairo_curve_to(cr, x + r * 0.3, y + r * 0.5, x - r * 0.4, y + r * 0.6, x - r * 0.9, y);
      cairo_move_to(cr, x + r * 0.5, y);
      cairo_line_to(cr, x + r, y - r * 0.4);
      cairo_line_to(cr, x + r, y + r * 0.4);
      cairo_close_path(cr);
      break;
    case 6:  // star
      for (int i = 0; i < 5; i++) {
        // Stepping 4π/5 joins every second point, which draws a pentagram.
        double a = -M_PI / 2 + i * 4 * M_PI / 5;
        if (i == 0) cairo_move_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
        else cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
      }
      cairo_close_path(cr);
      break;
    default:  // hand: a palm and four fingers
      cairo_move_to(cr, x - r * 0.4, y + r);
      cairo_line_to(cr, x - r * 0.45, y - r * 0.1);
      cairo_move_to(cr, x + r * 0.4, y + r);
      cairo_line_to(cr, x + r * 0.45, y - r * 0.1);
      for (int i = 0; i < 4; i++) {
        double fx = x - r * 0.45 + i * r * 0.3;
        cairo_move_to(cr, fx, y - r * 0.1);
        cairo_line_to(cr, fx, y - r * (0.75 + (i == 1 || i == 2 ? 0.2 : 0)));
      }
      cairo_move_to(cr, x - r * 0.45, y + r * 0.3);
      cairo_line_to(cr, x - r * 0.85, y - r * 0.1);
      break;
  }
}

// Strokes the glyph twice: a lip copy shifted down by 0.45 w, then the groove on top at 0.85 w, so
// the lip shows only along the lower edge.
void carve(pic& p, int kind, double x, double y, double size, rgba groove, rgba lip, double width) {
  cairo_t* cr = p.cr;
  // A width of 0 or less picks the default max(1.2, 0.09 size): size 20 gives 1.8.
  double w = width > 0 ? width : std::max(1.2, size * 0.09);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // glyph_path only appends, so any path the caller left is dropped first.
  cairo_new_path(cr);
  glyph_path(cr, kind, x, y + w * 0.45, size);
  set_source(cr, lip);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
  glyph_path(cr, kind, x, y, size);
  set_source(cr, groove);
  cairo_set_line_width(cr, w * 0.85);
  cairo_stroke(cr);
}

void glyph_rows(pic& p, double x0, double y0, double x1, double y1, double size, rgba groove, rgba lip, uint64_t seed) {
  cg_rng rng(seed);
  // Cells are 1.45 size apart and glyphs are centred in them; a row or column stops once a glyph
  // would run past x1 or y1 minus 0.4 size.
  double step = size * 1.45;
  for (double y = y0 + step / 2; y < y1 - size * 0.4; y += step)
    for (double x = x0 + step / 2; x < x1 - size * 0.4; x += step) {
      // 12% of cells stay empty; every draw, skipped or not, advances rng, so the whole layout
      // follows from the seed and the call order.
      if (rng.uni() < 0.12) continue;  // worn away
      double fade = rng.range(0.55, 1);
      // below(8) picks the glyph; fade scales both colours' alpha by 0.55 to 1.
      carve(p, rng.below(8), x, y, size * rng.range(0.85, 1.05), with_alpha(groove, groove.a * fade),
            with_alpha(lip, lip.a * fade));
    }
}

// Draws a fluted shaft lit as a cylinder, with a base block and, unless broken, a capital, all
// inside one layer with a drop shadow.
void column(pic& p, double x, double ybase, double ytop, double r, tone t, const sun& s, rgba rim, bool broken,
            uint64_t seed) {
  layer_fx fx;
  fx.lx = s.lx, fx.ly = s.ly, fx.rim = rim, fx.rim_width = 2.5, fx.shade = 0.3;
  fx.shadow = rgba{0, 0, 0, 0.45}, fx.sdx = 6, fx.sdy = 4, fx.sblur = 6;
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    noise2 n{seed};
    // The shaft.
    cairo_move_to(cr, x - r, ybase);
    // A broken top is a jagged line of eight noise-shifted steps, lower at the right end (y + 0.9
    // r) than the left (y + 0.5 r).
    if (broken) {
      double y = ytop;
      cairo_line_to(cr, x - r, y + r * 0.5);
      for (int i = 1; i < 8; i++) {
        double u = i / 8.0;
        cairo_line_to(cr, x - r + 2 * r * u, y + (n.value(i * 1.9, 2.2) - 0.4) * r * 1.1 + u * r * 0.3);
      }
      cairo_line_to(cr, x + r, y + r * 0.9);
    } else {
      cairo_line_to(cr, x - r, ytop);
      cairo_line_to(cr, x + r, ytop);
    }
    cairo_line_to(cr, x + r, ybase);
    cairo_close_path(cr);
    // Albedo only (a flat white light); the cylinder and its flutes are lit below.
    shader stone = dressed_stone(seed, t, sun{0, -1, 1, {1, 1, 1, 1}, {0, 0, 0, 1}}, 14);
    fill_shader(l, [&](double px, double py) {
      // u runs from -1 at the left edge to 1 at the right; sin(u * 9π/2) gives 4.5 flute periods
      // across the shaft.
      double u = clamp01((px - x) / r * 0.5 + 0.5) * 2 - 1;  // -1 .. 1 across
      double flute = std::sin(u * 9 * M_PI / 2);
      // nz is floored at 0.02 so the square root stays real and the silhouette is never lit as
      // exactly edge-on.
      double nx = u + flute * 0.12, nz = std::sqrt(std::max(0.02, 1 - u * u));
      return lit(s, scale(stone(px, py), 0.9), nx, 0, nz);
    });
    // Base and capital blocks.
    auto block = [&](double y0, double h, double ext) {
      // The block is wider than the shaft by ext on each side; its top 2 px get an upward-tilted
      // normal (-0.8) to catch light.
      cairo_rectangle(cr, x - r - ext, y0, 2 * (r + ext), h);
      fill_shader(l, [&](double px, double py) {
        double u = (px - x) / (r + ext);
        double top = py < y0 + 2 ? -0.8 : 0;
        return lit(s, dressed_stone(seed ^ 3, t, sun{0, -1, 1, {1, 1, 1, 1}, {0, 0, 0, 1}}, 10)(px, py), u * 0.4, top, 1);
      });
    };
    // The base sits just above ybase, 0.5 r tall and 0.25 r wider per side than the shaft.
    block(ybase - r * 0.5, r * 0.5, r * 0.25);
    if (!broken) block(ytop - r * 0.45, r * 0.45, r * 0.3);
  }, fx);
}

// Strokes a smoothed vine through pts, then places leaves along the straight segments between the
// points.
void creeper(pic& p, const std::vector<std::pair<double, double>>& pts, double width, tone leaves, rgba rim,
             double leaf, uint64_t seed) {
  cairo_t* cr = p.cr;
  cg_rng rng(seed);
  path_smooth(cr, pts, false);
  set_source(cr, scale(leaves.dark, 0.8));
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // Leaves along the polyline.
  double acc = 0;
  for (size_t i = 1; i < pts.size(); i++) {
    double x0 = pts[i - 1].first, y0 = pts[i - 1].second, x1 = pts[i].first, y1 = pts[i].second;
    double l = std::hypot(x1 - x0, y1 - y0);
    // Leaves are spaced 0.6 to 1 leaf apart from each segment's start; a zero-length segment skips
    // the loop, which avoids dividing by l.
    for (double d = acc; d < l; d += leaf * rng.range(0.6, 1.0)) {
      double u = d / l;
      double x = x0 + (x1 - x0) * u, y = y0 + (y1 - y0) * u;
      double side = rng.uni() < 0.5 ? -1 : 1;
      // Each leaf points 0.8 to 1.6 rad off the segment's direction, to a random side.
      double a = std::atan2(y1 - y0, x1 - x0) + side * rng.range(0.8, 1.6);
      double s = leaf * rng.range(0.6, 1.1);
      // The leaf centre sits 0.6 s out from the vine so its base touches the stem.
      double lx = x + std::cos(a) * s * 0.6, ly = y + std::sin(a) * s * 0.6;
      cairo_save(cr);
      cairo_translate(cr, lx, ly);
      cairo_rotate(cr, a);
      cairo_move_to(cr, -s * 0.5, 0);
      cairo_curve_to(cr, -s * 0.2, -s * 0.45, s * 0.3, -s * 0.35, s * 0.55, 0);
      cairo_curve_to(cr, s * 0.3, s * 0.35, -s * 0.2, s * 0.45, -s * 0.5, 0);
      // Restore before filling keeps the transformed leaf outline while the fill uses the normal
      // coordinates.
      cairo_restore(cr);
      double k = rng.range(0, 1);
      rgba c = mix(leaves.dark, leaves.light, k);
      set_source(cr, c);
      cairo_fill(cr);
      // Only lighter leaves (k > 0.6) get a highlight, its alpha rising from 0 to 0.4 of rim's.
      if (k > 0.6) {
        cairo_arc(cr, lx - std::cos(a) * s * 0.1, ly - s * 0.12, s * 0.16, 0, 2 * M_PI);
        set_source(cr, with_alpha(rim, rim.a * (k - 0.6)));
        cairo_fill(cr);
      }
    }
    acc = 0;
  }
}

// Works on the caller's current path: its extents give a top-to-bottom gradient, and fill_shader
// fills that path with patchy moss.
void moss(pic& p, tone t, double amount, uint64_t seed) {
  cairo_t* cr = p.cr;
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  noise2 n{seed};
  fill_shader(p, [&](double x, double y) {
    double v = n.fbm(x / 16, y / 12, 4);
    // top is 1 at the path's top and 0 at its bottom; the max(1, ...) guards a flat path against
    // division by zero.
    double top = 1 - clamp01((y - y0) / std::max(1.0, y1 - y0));
    // amount lowers the noise threshold and scales alpha: at 0 nothing shows; at 0.5 the edge lies
    // at 0.47 to 0.55 with alpha 0.75; from 2/3 up alpha is full.
    double a = smooth(0.62 - amount * 0.3, 0.7 - amount * 0.3, v + top * 0.12) * clamp01(amount * 1.5);
    rgba c = mix(t.dark, t.light, clamp01(n.fbm(x / 2.5, y / 2.5, 2) * 1.2 + top * 0.2 - 0.2));
    return rgba{c.r, c.g, c.b, a};
  });
}

// --- the island's symbol ---

void symbol_path(cairo_t* cr, double x, double y, double r) {
  // Drawn on a 44-unit radius scaled by k; only builds the path (rings at 36 and 14, 12 spokes
  // from 18 to 31, a spiral out to 12), leaving fill or stroke to the caller.
  double k = r / 44;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, 36 * k, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, 14 * k, 0, 2 * M_PI);
  for (int i = 0; i < 12; i++) {
    double a = i * M_PI / 6 + 0.13;
    cairo_move_to(cr, x + 18 * k * std::cos(a), y + 18 * k * std::sin(a));
    cairo_line_to(cr, x + 31 * k * std::cos(a), y + 31 * k * std::sin(a));
  }
  cairo_move_to(cr, x, y);
  for (int i = 1; i <= 24; i++) {
    double a = i * 0.5, rr = i * 0.5 * k;
    cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
  }
}

// The crack runs from r + 2 above the centre down to r + 2 below it, so it cuts clear through the
// disc.
std::vector<std::pair<double, double>> symbol_crack(double x, double y, double r) {
  double k = r / 44;
  noise2 n{77};
  std::vector<std::pair<double, double>> pts;
  pts.push_back({x, y - r - 2});
  // The fixed noise seed gives the same crack for every call; 21 points step from -44 k to +44 k
  // with sideways jitter of up to ±5 k.
  for (int i = 0; i <= 20; i++) pts.push_back({x + (n.value(i * 0.9, 3.3) - 0.5) * 10 * k, y + (-44 + i * 4.4) * k});
  pts.push_back({x, y + r + 2});
  return pts;
}

// Both halves use the same crack points, so the two pieces meet exactly along the split.
void symbol_half_path(cairo_t* cr, double x, double y, double r, bool left) {
  auto crack = symbol_crack(x, y, r);
  cairo_new_sub_path(cr);
  if (left) {
    // The left half runs anticlockwise from the top over the left side to the bottom, then climbs
    // the crack back to the top.
    cairo_arc_negative(cr, x, y, r, -M_PI / 2, M_PI / 2);
    for (size_t i = crack.size(); i-- > 0;) cairo_line_to(cr, crack[i].first, crack[i].second);
  } else {
    // The right half runs down the crack, then arcs from the bottom over the right side back to
    // the top.
    cairo_move_to(cr, crack[0].first, crack[0].second);
    for (auto& q : crack) cairo_line_to(cr, q.first, q.second);
    cairo_arc_negative(cr, x, y, r, M_PI / 2, -M_PI / 2);
  }
  cairo_close_path(cr);
}

// --- garden ---

void rose(pic& p, double x, double y, double r, tone petals, rgba rim, double tilt, uint64_t seed) {
  // Draws three rings of petals (5, 4, then 3, each 28% of r smaller), a bud spiral and a rim arc;
  // tilt 1 squashes everything vertically to 0.65.
  cg_rng rng(seed);
  cairo_t* cr = p.cr;
  double sy = 1 - 0.35 * tilt;
  // Rings of petals from the outside in, each ring darker at its base.
  for (int ring = 0; ring < 3; ring++) {
    int n = 5 - ring;
    double rr = r * (1 - ring * 0.28);
    double off = rng.range(0, 2 * M_PI);
    for (int i = 0; i < n; i++) {
      double a = off + i * 2 * M_PI / n;
      double px = x + std::cos(a) * rr * 0.42, py = y + std::sin(a) * rr * 0.42 * sy;
      cairo_save(cr);
      cairo_translate(cr, px, py);
      cairo_scale(cr, 1, sy);
      cairo_rotate(cr, a);
      cairo_arc(cr, 0, 0, rr * 0.55, 0, 2 * M_PI);
      cairo_restore(cr);
      // The radial gradient is centred on the rose, not the petal, so each petal is darker on the
      // side facing the centre.
      cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, rr);
      rgba a0 = scale(petals.dark, 0.8), a1 = mix(petals.dark, petals.light, 0.7 + 0.3 * rng.uni());
      cairo_pattern_add_color_stop_rgba(g, 0, a0.r, a0.g, a0.b, 1);
      cairo_pattern_add_color_stop_rgba(g, 1, a1.r, a1.g, a1.b, 1);
      cairo_set_source(cr, g);
      // The outline is stroked over the same preserved path in a half-strength dark colour.
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(g);
      cairo_set_source_rgba(cr, petals.dark.r * 0.5, petals.dark.g * 0.5, petals.dark.b * 0.5, 0.5);
      cairo_set_line_width(cr, std::max(0.5, r * 0.04));
      cairo_stroke(cr);
    }
  }
  // The bud's spiral and a lit upper edge.
  cairo_move_to(cr, x, y);
  // The bud spiral makes 14 steps of 0.75 rad out to 0.3 r, squashed like the petals.
  for (int i = 1; i <= 14; i++) {
    double a = i * 0.75, rr = r * 0.3 * i / 14;
    cairo_line_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr * sy);
  }
  cairo_set_source_rgba(cr, petals.dark.r * 0.4, petals.dark.g * 0.4, petals.dark.b * 0.4, 0.8);
  cairo_set_line_width(cr, std::max(0.6, r * 0.07));
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1, sy);
  cairo_arc(cr, 0, 0, r * 0.92, M_PI * 1.1, M_PI * 1.9);
  cairo_restore(cr);
  set_source(cr, with_alpha(rim, rim.a * 0.6));
  cairo_set_line_width(cr, std::max(0.6, r * 0.08));
  cairo_stroke(cr);
}

// Strokes the stem, adds thorns every 5 to 10 px along each straight segment and leaves at some of
// them, then strokes a thin rim line over everything.
void thorn_stem(pic& p, const std::vector<std::pair<double, double>>& pts, double width, tone stem, tone leaves,
                rgba rim, uint64_t seed) {
  cairo_t* cr = p.cr;
  cg_rng rng(seed);
  path_smooth(cr, pts, false);
  set_source(cr, mix(stem.dark, stem.light, 0.4));
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  for (size_t i = 1; i < pts.size(); i++) {
    double x0 = pts[i - 1].first, y0 = pts[i - 1].second, x1 = pts[i].first, y1 = pts[i].second;
    double l = std::hypot(x1 - x0, y1 - y0), a = std::atan2(y1 - y0, x1 - x0);
    for (double d = rng.range(2, 6); d < l; d += rng.range(5, 10)) {
      double x = x0 + (x1 - x0) * d / l, y = y0 + (y1 - y0) * d / l;
      double side = rng.uni() < 0.5 ? -1 : 1;
      // Thorns lean 0.9 rad off the stem direction, on a random side.
      double ta = a + side * 1.2 - 0.3 * side;
      // The triangle's base runs from 0.8 w behind the point to 0.3 w ahead of it, with its tip
      // 1.8 w out.
      cairo_move_to(cr, x - std::cos(a) * width * 0.8, y - std::sin(a) * width * 0.8);
      cairo_line_to(cr, x + std::cos(ta) * width * 1.8, y + std::sin(ta) * width * 1.8);
      cairo_line_to(cr, x + std::cos(a) * width * 0.3, y + std::sin(a) * width * 0.3);
      cairo_close_path(cr);
      set_source(cr, mix(stem.dark, col("#c8a070"), 0.3));
      cairo_fill(cr);
      // A leaf grows at 22% of thorns and takes its side from the thorn.
      if (rng.uni() < 0.22) {
        // A leaf: serrated oval on a short stalk.
        double la = a + side * rng.range(0.6, 1.2), s = width * rng.range(3.5, 5);
        double lx = x + std::cos(la) * s * 0.7, ly = y + std::sin(la) * s * 0.7;
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        cairo_rotate(cr, la);
        cairo_move_to(cr, -s * 0.5, 0);
        for (int k = 0; k <= 8; k++) {
          // Odd steps add 0.04 s to the half-width, so the edge zigzags; the tips at u = 0 and 1
          // stay on the axis.
          double u = k / 8.0, hw = std::sin(u * M_PI) * s * 0.32 + (k % 2) * s * 0.04;
          cairo_line_to(cr, -s * 0.5 + u * s, -hw);
        }
        for (int k = 8; k >= 0; k--) {
          double u = k / 8.0, hw = std::sin(u * M_PI) * s * 0.32 + (k % 2) * s * 0.04;
          cairo_line_to(cr, -s * 0.5 + u * s, hw);
        }
        cairo_close_path(cr);
        cairo_restore(cr);
        set_source(cr, mix(leaves.dark, leaves.light, rng.range(0.3, 1)));
        cairo_fill(cr);
      }
    }
  }
  // The smoothed path is rebuilt because the stroke above consumed it.
  path_smooth(cr, pts, false);
  set_source(cr, with_alpha(rim, rim.a * 0.35));
  cairo_set_line_width(cr, width * 0.35);
  cairo_stroke(cr);
}

void flower5(pic& p, double x, double y, double r, rgba petal, rgba centre, double angle) {
  cairo_t* cr = p.cr;
  for (int i = 0; i < 5; i++) {
    double a = angle + i * 2 * M_PI / 5;
    cairo_arc(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.45, 0, 2 * M_PI);
    // Shade follows sin(a): a petal pointing straight down (sin = 1) is the 0.7-darkened colour,
    // one pointing up keeps the plain petal colour.
    set_source(cr, mix(petal, scale(petal, 0.7), 0.5 + 0.5 * std::sin(a)));
    cairo_fill(cr);
  }
  cairo_arc(cr, x, y, r * 0.25, 0, 2 * M_PI);
  set_source(cr, centre);
  cairo_fill(cr);
}

// --- the heart ---

void crystal(pic& p, double x, double y, double h, double w, double lean, rgba core, rgba edge, uint64_t seed) {
  // Draws a three-faced crystal leaning by lean radians from vertical, with lit edges and an inner
  // glow; rng is used only for the glow's strength.
  cairo_t* cr = p.cr;
  cg_rng rng(seed);
  // (ux, uy) is the unit axis, straight up when lean is 0; (vx, vy) is perpendicular to it.
  double ux = std::sin(lean), uy = -std::cos(lean);  // along the crystal
  double vx = -uy, vy = ux;                          // across
  // Maps a point given along and across the axis to picture coordinates.
  auto at = [&](double along, double across) { return std::pair<double, double>{x + ux * along + vx * across, y + uy * along + vy * across}; };
  double body = h * 0.78;
  // Three visible faces: left, middle, right; the tip closes them.
  double xs[4] = {-w / 2, -w / 5, w / 5, w / 2};
  // The middle face is brightest, the left darkest.
  double shade[3] = {0.55, 1.0, 0.75};
  for (int f = 0; f < 3; f++) {
    // Each face is a pentagon from base to shoulder (78% of h) to the shared tip on the axis.
    auto a = at(0, xs[f]), b = at(body, xs[f]), c = at(h, 0), d = at(body, xs[f + 1]), e = at(0, xs[f + 1]);
    cairo_move_to(cr, a.first, a.second);
    cairo_line_to(cr, b.first, b.second);
    cairo_line_to(cr, c.first, c.second);
    cairo_line_to(cr, d.first, d.second);
    cairo_line_to(cr, e.first, e.second);
    cairo_close_path(cr);
    auto top = at(h, 0);
    // The gradient runs along the axis from the base, at about 0.95 opacity, to pure core at the
    // tip.
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, top.first, top.second);
    rgba c0 = scale(edge, shade[f] * 0.7), c1 = mix(core, edge, 0.3 + 0.2 * f);
    c1 = scale(c1, shade[f]);
    cairo_pattern_add_color_stop_rgba(g, 0, c0.r, c0.g, c0.b, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.6, c1.r, c1.g, c1.b, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, core.r, core.g, core.b, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // Edges catching light and an inner gleam.
  for (int f = 1; f < 3; f++) {
    // Only the two inner face edges are stroked, from 5% of the height up to the shoulder.
    auto a = at(h * 0.05, xs[f]), b = at(body, xs[f]);
    cairo_move_to(cr, a.first, a.second);
    cairo_line_to(cr, b.first, b.second);
  }
  cairo_set_source_rgba(cr, core.r, core.g, core.b, 0.6);
  cairo_set_line_width(cr, std::max(0.6, w * 0.05));
  cairo_stroke(cr);
  // The gleam sits at 55% height, slightly left of the axis, with strength 0.35 to 0.45.
  auto m = at(h * 0.55, -w * 0.05);
  glow_add(p, m.first, m.second, w * 1.2, h * 0.5, core, 0.35 + rng.range(0, 0.1));
}

}  // namespace sea
