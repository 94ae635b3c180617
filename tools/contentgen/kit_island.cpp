// The island's painting kit. See kit_island.h.
#include "kit_island.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cg_common.h"

namespace isle {

// Limits a value to [0, 1]. Shaders overshoot freely, so nearly every blend weight and alpha
// passes through here before it is mixed or packed.
double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
// Hermite smoothstep: maps x to t in [0, 1] between the edges, then eases it with 3t² − 2t³. It
// works with e0 > e1 too, giving a falling curve, as plank uses. Example: smooth(0.35, 1.15, 0.75)
// gives t = 0.5 and returns 0.5.
double smooth(double e0, double e1, double x) {
  double t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
// Parses the hex text with hex() and then replaces its alpha, so one colour string can serve at
// several opacities.
rgba col(const char* text, double a) {
  rgba c = hex(text);
  c.a = a;
  return c;
}
// Scales only the colour channels and keeps alpha. Values above 1 are kept here and clamped only
// when packed.
rgba scale(rgba c, double k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
// Blends each channel toward a luma made from the weights 0.3, 0.59 and 0.11. t = 0 leaves the
// colour unchanged and t = 1 gives grey. Example: pure red with t = 1 becomes (0.3, 0.3, 0.3).
rgba desat(rgba c, double t) {
  double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
  return {c.r + (l - c.r) * t, c.g + (l - c.g) * t, c.b + (l - c.b) * t, c.a};
}

// Packs a straight colour into Cairo's premultiplied ARGB32 layout: alpha in the top byte, then
// each clamped channel multiplied by alpha. Example: (1, 0.5, 0, a 0.5) gives alpha byte 128, red
// 128, green 64, blue 0.
static uint32_t pack_pm(rgba c) {
  double a = clamp01(c.a);
  auto b = [&](double v) { return uint32_t(std::lround(clamp01(v) * a * 255)); };
  return (uint32_t(std::lround(a * 255)) << 24) | (b(c.r) << 16) | (b(c.g) << 8) | b(c.b);
}
// Undoes premultiplication by dividing each channel by alpha. A fully transparent pixel has no
// recoverable colour, so it returns all zeros. At low alpha the round trip through pack_pm loses
// precision.
static rgba unpack_pm(uint32_t p) {
  double a = (p >> 24) / 255.0;
  if (a <= 0) return {0, 0, 0, 0};
  return {((p >> 16) & 255) / 255.0 / a, ((p >> 8) & 255) / 255.0 / a, (p & 255) / 255.0 / a, a};
}
// A stable pseudo-random value in [0, 1) for an integer scene point.
double hash01(int x, int y, uint64_t seed) {
  // x and y are reinterpreted as unsigned 32-bit values, so negative coordinates hash without
  // undefined behaviour. Each is multiplied by its own odd constant before being XORed with the
  // seed.
  uint64_t h = seed ^ (uint64_t(uint32_t(x)) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(uint32_t(y)) * 0xC2B2AE3D27D4EB4Full);
  // Three shift-XOR and multiply steps spread every input bit across the word, so neighbouring
  // points give unrelated values.
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  // Keeps the top 53 bits and divides by 2^53, which fills a double's mantissa exactly. The result
  // is therefore always below 1.
  return (h >> 11) * (1.0 / 9007199254740992.0);
}

// Resets the context's matrix and shifts it so that scene point (ox, oy) lands on pixel (0, 0).
// The returned pic records that offset, and the pixel passes (grade, glow_add, clouds) use it to
// map pixel i to scene x = i + ox + 0.5.
pic pic_at(canvas& c, double ox, double oy) {
  cairo_identity_matrix(c.cr);
  cairo_translate(c.cr, -ox, -oy);
  return pic{c, c.cr, c.surf, ox, oy, c.w, c.h};
}

// Rounds the origin so the canvas sits on whole scene pixels. Example: a 64×48 canvas centred at
// (400.3, 250) gets origin (368, 226).
pic pic_centred(canvas& c, double cx, double cy) { return pic_at(c, std::round(cx - c.w / 2.0), std::round(cy - c.h / 2.0)); }

// --- shaders and grades ---

void fill_shader(pic& p, const shader& fn) {
  cairo_t* cr = p.cr;
  double x0, y0, x1, y1;
  // The path extents come back in user space. The current transform may be rotated or scaled, so
  // all four corners are mapped to device space and their bounding box is taken.
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  double xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
  double dx0 = 1e9, dy0 = 1e9, dx1 = -1e9, dy1 = -1e9;
  for (int i = 0; i < 4; i++) {
    double x = xs[i], y = ys[i];
    cairo_user_to_device(cr, &x, &y);
    dx0 = std::min(dx0, x), dy0 = std::min(dy0, y), dx1 = std::max(dx1, x), dy1 = std::max(dy1, y);
  }
  // The box gets one pixel of margin for antialiased edges and is clamped to the pic. If it misses
  // the pic entirely, the path is still discarded, just as cairo_fill would consume it, so it
  // cannot leak into the next drawing.
  int bx0 = std::max(0, int(std::floor(dx0)) - 1), by0 = std::max(0, int(std::floor(dy0)) - 1);
  int bx1 = std::min(p.w, int(std::ceil(dx1)) + 1), by1 = std::min(p.h, int(std::ceil(dy1)) + 1);
  if (bx1 <= bx0 || by1 <= by0) {
    cairo_new_path(cr);
    return;
  }
  int bw = bx1 - bx0, bh = by1 - by0;
  // The shader is evaluated only over the box, on a temporary surface, not over the whole pic.
  cairo_surface_t* s = surf_new(bw, bh);
  int stride;
  uint32_t* px = surf_px(s, stride);
  for (int j = 0; j < bh; j++)
    for (int i = 0; i < bw; i++) px[j * stride + i] = pack_pm(fn(bx0 + i + p.ox + 0.5, by0 + j + p.oy + 0.5));
  surf_dirty(s);
  // Cairo keeps the path in device space, so switching to identity does not move it. Under
  // identity, placing the surface at (bx0, by0) aligns each sampled pixel with the pixel it was
  // sampled for.
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, s, bx0, by0);
  cairo_fill(cr);
  cairo_restore(cr);
  // The source pattern held its own reference until the restore, so the temporary surface can be
  // released now.
  cairo_surface_destroy(s);
}

// Rewrites every painted pixel of the pic's surface in place through fn. Fully transparent pixels
// are skipped, so a grade can never add coverage.
void grade(pic& p, const std::function<rgba(double, double, rgba)>& fn) {
  int stride;
  uint32_t* px = surf_px(p.surf, stride);
  for (int j = 0; j < p.h; j++)
    for (int i = 0; i < p.w; i++) {
      uint32_t& q = px[j * stride + i];
      if ((q >> 24) == 0) continue;
      rgba c = unpack_pm(q);
      // fn receives the pixel centre in scene coordinates and the straight, unpremultiplied
      // colour.
      rgba o = fn(i + p.ox + 0.5, j + p.oy + 0.5, c);
      // The returned alpha acts as a multiplier on the existing coverage. 1 keeps it, 0.5 halves
      // it, and nothing can raise it.
      o.a = c.a * clamp01(o.a);
      q = pack_pm(o);
    }
  // The pixels were written directly, so Cairo must be told before it composites from this surface
  // again.
  surf_dirty(p.surf);
}

void glow_add(pic& p, double x, double y, double rx, double ry, rgba colour, double strength) {
  int stride;
  uint32_t* px = surf_px(p.surf, stride);
  // Turns the glow's bounding box from scene into pixel indices. int() truncates toward zero, so
  // negative starts are caught by the max with 0.
  int i0 = std::max(0, int(x - rx - p.ox)), i1 = std::min(p.w, int(x + rx - p.ox) + 1);
  int j0 = std::max(0, int(y - ry - p.oy)), j1 = std::min(p.h, int(y + ry - p.oy) + 1);
  for (int j = j0; j < j1; j++)
    for (int i = i0; i < i1; i++) {
      // Normalised elliptical distance squared: d < 1 inside the glow, and exactly 1 on its rim.
      double dx = (i + p.ox + 0.5 - x) / rx, dy = (j + p.oy + 0.5 - y) / ry, d = dx * dx + dy * dy;
      if (d >= 1) continue;
      uint32_t& q = px[j * stride + i];
      // Only painted pixels are brightened, so a glow never creates coverage where nothing was
      // drawn.
      if ((q >> 24) == 0) continue;
      // The falloff is (1 − d)² times strength. Example: halfway out in squared distance (d =
      // 0.5), k = 0.25 × strength.
      double k = (1 - d) * (1 - d) * strength;
      rgba c = unpack_pm(q);
      // The glow is added to the straight colour and alpha is left alone. Channels pushed past 1
      // are clamped by pack_pm.
      c.r += colour.r * k, c.g += colour.g * k, c.b += colour.b * k;
      q = pack_pm(c);
    }
  surf_dirty(p.surf);
}

// The translate and scale turn a unit circle into the rx×ry ellipse. The radial gradient runs from
// full alpha at the centre, through 60% at half radius, to zero at the rim.
void soft_ellipse(pic& p, double x, double y, double rx, double ry, rgba colour) {
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, colour.a);
  cairo_pattern_add_color_stop_rgba(g, 0.5, colour.r, colour.g, colour.b, colour.a * 0.6);
  cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// Final whole-picture grade. It darkens toward the edges, adds monochrome grain, and returns alpha
// 1 so coverage is kept.
void finish(pic& p, double vignette, double grain) {
  grade(p, [&](double x, double y, rgba c) {
    // The vignette's centre and radii are fixed scene values, not derived from the pic size.
    double dx = (x - 400) / 470, dy = (y - 250) / 330;
    // The darkening ramps from 0.35 to 1.15 of the normalised radius. Example: at scene (0, 0) the
    // distance is about 1.14, so v is about 1 − vignette.
    double v = 1 - vignette * smooth(0.35, 1.15, std::sqrt(dx * dx + dy * dy));
    // Two independent hashes are summed and 1 is subtracted, giving a zero-centred value in (−1,
    // 1) before it is scaled by grain. The same n goes into every channel, so the grain changes
    // brightness only.
    double n = (hash01(int(x), int(y), 0x6EA1) + hash01(int(x) + 7, int(y) + 3, 0x1A7) - 1) * grain;
    return rgba{c.r * v + n, c.g * v + n, c.b * v + n, 1};
  });
}

// --- layers ---

// Lights the edges of a layer's shape: the blurred alpha's slope points outwards; where it faces
// the light the rim colour is added, where it faces away the colour darkens.
static void relight(cairo_surface_t* s, double lx, double ly, rgba rim, double width, double shade) {
  // The passes below work on whole-surface pixel indices, unlike grade, which maps to scene
  // coordinates.
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s), stride;
  uint32_t* px = surf_px(s, stride);
  double ll = std::hypot(lx, ly);
  // A zero light vector has no direction, so the surface is left untouched.
  if (ll <= 0) return;
  lx /= ll, ly /= ll;
  // The box radius comes from the rim width and is at least 1 pixel, so the blur window is at
  // least 3 wide.
  int r = std::max(1, int(std::lround(width)));
  // a holds alpha as floats in [0, 1]. t is the scratch buffer between the horizontal and vertical
  // halves of each pass.
  std::vector<float> a(size_t(w) * h), t(size_t(w) * h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) a[size_t(y) * w + x] = float((px[y * stride + x] >> 24) / 255.0);
  // Two box passes each way.
  for (int pass = 0; pass < 2; pass++) {
    for (int y = 0; y < h; y++) {
      double acc = 0;
      float* row = &a[size_t(y) * w];
      float* out = &t[size_t(y) * w];
      // Primes a running sum over the window −r..r. Indices are clamped, so samples beyond the
      // edge repeat the edge pixel.
      for (int x = -r; x <= r; x++) acc += row[std::clamp(x, 0, w - 1)];
      for (int x = 0; x < w; x++) {
        out[x] = float(acc / (2 * r + 1));
        // Slides the window one pixel right by adding the entering sample and dropping the leaving
        // one, so each row costs O(w) whatever r is.
        acc += row[std::clamp(x + r + 1, 0, w - 1)] - row[std::clamp(x - r, 0, w - 1)];
      }
    }
    // The vertical half reads t and writes back into a, so after each pass a holds the blurred
    // alpha the next pass starts from.
    for (int x = 0; x < w; x++) {
      double acc = 0;
      for (int y = -r; y <= r; y++) acc += t[size_t(std::clamp(y, 0, h - 1)) * w + x];
      for (int y = 0; y < h; y++) {
        a[size_t(y) * w + x] = float(acc / (2 * r + 1));
        acc += t[size_t(std::clamp(y + r + 1, 0, h - 1)) * w + x] - t[size_t(std::clamp(y - r, 0, h - 1)) * w + x];
      }
    }
  }
  // The outer ring of pixels is skipped because the central differences need a neighbour on each
  // side.
  for (int y = 1; y < h - 1; y++)
    for (int x = 1; x < w - 1; x++) {
      uint32_t& q = px[y * stride + x];
      if ((q >> 24) == 0) continue;
      // The negated central difference of the blurred alpha points outward, because alpha falls
      // from inside the shape toward outside.
      double gx = -(a[size_t(y) * w + x + 1] - a[size_t(y) * w + x - 1]) * 0.5;
      double gy = -(a[size_t(y + 1) * w + x] - a[size_t(y - 1) * w + x]) * 0.5;
      // An edge blurred over 2r + 1 pixels has a slope of about 1/(2r + 1), so multiplying back by
      // the window width brings a fully lit edge near 1.4. Example: r = 2 gives slope 0.2, and 0.2
      // × 5 × 1.4 = 1.4, which clamps to 1. Flat interiors give d ≈ 0 and stay unchanged.
      double d = (gx * lx + gy * ly) * (2 * r + 1) * 1.4;
      rgba c = unpack_pm(q);
      if (d > 0) {
        // Lit edges get the rim colour added, weighted by the squared facing and by the rim's
        // alpha.
        double k = clamp01(d) * clamp01(d) * rim.a * 0.7;
        c.r += rim.r * k, c.g += rim.g * k, c.b += rim.b * k;
      } else if (shade > 0) {
        // Edges facing away are darkened by up to shade. Example: shade 0.3 at full facing scales
        // the colour by 0.7.
        double k = 1 - clamp01(-d) * shade;
        c.r *= k, c.g *= k, c.b *= k;
      }
      q = pack_pm(c);
    }
  surf_dirty(s);
}

// Paints draw into an offscreen surface the size of the pic, lights and shadows it there, then
// composites it. A drop shadow goes first, then the layer itself.
void layer(pic& p, const std::function<void(pic&)>& draw, const layer_fx& fx) {
  cairo_surface_t* ls = surf_new(p.w, p.h);
  cairo_t* lcr = cairo_create(ls);
  // The same offset as the pic, so draw callbacks keep using scene coordinates.
  cairo_translate(lcr, -p.ox, -p.oy);
  pic sub{p.c, lcr, ls, p.ox, p.oy, p.w, p.h};
  draw(sub);
  // The layer's context is released before the direct pixel passes touch its surface.
  cairo_destroy(lcr);
  if (fx.light) {
    const sun& sl = *fx.light;
    // This pic carries no context; grade only reads p.surf and the offsets.
    pic lp{p.c, nullptr, ls, p.ox, p.oy, p.w, p.h};
    // Lights every pixel as if it faced the viewer: normal (0, 0, 1), giving ambient plus key
    // light scaled by the sun's elevation term.
    grade(lp, [&](double, double, rgba c) { return lit(sl, c, 0, 0, 1); });
  }
  // relight runs only when it could change something: a visible rim or a positive shade.
  if (fx.rim.a > 0 || fx.shade > 0) relight(ls, fx.lx, fx.ly, fx.rim, fx.rim_width, fx.shade);
  cairo_t* cr = p.cr;
  cairo_save(cr);
  // ls is in device pixels, so the layer is composited under the identity matrix.
  cairo_identity_matrix(cr);
  if (fx.shadow.a > 0) {
    cairo_surface_t* sh = surf_new(p.w, p.h);
    cairo_t* scr = cairo_create(sh);
    // The shadow starts as a copy of the relit layer, so its alpha matches the layer's shape
    // exactly.
    cairo_set_source_surface(scr, ls, 0, 0);
    cairo_paint(scr);
    cairo_destroy(scr);
    surf_tint(sh, fx.shadow);
    surf_blur(sh, fx.sblur);
    // The tinted, blurred copy is painted at (sdx, sdy) before the layer itself, so it sits
    // underneath.
    cairo_set_source_surface(cr, sh, fx.sdx, fx.sdy);
    cairo_paint(cr);
    cairo_surface_destroy(sh);
  }
  cairo_set_source_surface(cr, ls, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(ls);
}

// --- paths ---

void path_blob(cairo_t* cr, double x, double y, double rx, double ry, double rough, uint64_t seed, double flat_bottom) {
  // The noise is sampled along a line, one step of 0.25 per outline point, so neighbouring radii
  // vary smoothly.
  noise2 n{seed, 16, 0};
  int steps = 64;
  std::vector<std::pair<double, double>> pts;
  for (int i = 0; i < steps; i++) {
    double a = 2 * M_PI * i / steps;
    // Scales each radius by 1 plus a zero-centred noise deviation times 2 × rough.
    double k = 1 + (n.fbm(i * 16.0 / steps, 0.5, 3) - 0.5) * 2 * rough;
    double px = x + std::cos(a) * rx * k, py = y + std::sin(a) * ry * k;
    // Points below the line y + ry(1 − flat_bottom) keep only a quarter of their overshoot.
    // Example: ry = 10 and flat_bottom = 0.3 put the line at y + 7, and a point at y + 10 moves to
    // y + 7.75.
    if (flat_bottom > 0 && py > y + ry * (1 - flat_bottom)) py = y + ry * (1 - flat_bottom) + (py - y - ry * (1 - flat_bottom)) * 0.25;
    pts.push_back({px, py});
  }
  path_smooth(cr, pts, true);
}

void path_stone(cairo_t* cr, double x, double y, double rx, double ry, uint64_t seed, double flat_bottom) {
  // XORing the seed keeps a stone's shape independent of other shapes drawn from the same seed.
  cg_rng rng(seed ^ 0x570E);
  int n = 11 + rng.below(4);
  double a0 = rng.range(0, 1);
  // A new sub-path makes the first line_to act as a move, so the stone is not joined to earlier
  // geometry.
  cairo_new_sub_path(cr);
  for (int i = 0; i < n; i++) {
    // Each vertex angle is jittered by at most 0.3 of a step. Neighbouring ranges cannot overlap,
    // so the vertices stay in angular order and the outline cannot cross itself that way.
    double a = 2 * M_PI * (i + a0 + rng.range(-0.3, 0.3)) / n;
    // Radii stay between 80% and 108% of the ellipse.
    double k = rng.range(0.8, 1.08);
    double px = x + std::cos(a) * rx * k, py = y + std::sin(a) * ry * k;
    double fb = y + ry * (1 - flat_bottom);
    // Vertices below the flat line keep only 20% of their overshoot, flattening the stone's base.
    if (flat_bottom > 0 && py > fb) py = fb + (py - fb) * 0.2;
    cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
}

// Draws a Catmull-Rom spline through the points as cubic Béziers: the controls are p1 + (p2 −
// p0)/6 and p2 − (p3 − p1)/6. With fewer than two points nothing is added.
void path_smooth(cairo_t* cr, const std::vector<std::pair<double, double>>& p, bool closed) {
  size_t n = p.size();
  if (n < 2) return;
  auto at = [&](long i) {
    // A closed curve wraps indices with a double modulo, so −1 becomes n − 1. An open one clamps
    // them, so its end tangents use the endpoint itself.
    if (closed) return p[size_t(((i % long(n)) + long(n)) % long(n))];
    return p[size_t(std::clamp(i, 0L, long(n) - 1))];
  };
  cairo_new_sub_path(cr);
  cairo_move_to(cr, p[0].first, p[0].second);
  // A closed curve needs n segments, the last returning to p[0]; an open one needs n − 1.
  long last = closed ? long(n) : long(n) - 1;
  for (long i = 0; i < last; i++) {
    auto p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    cairo_curve_to(cr, p1.first + (p2.first - p0.first) / 6, p1.second + (p2.second - p0.second) / 6,
                   p2.first - (p3.first - p1.first) / 6, p2.second - (p3.second - p1.second) / 6, p2.first, p2.second);
  }
  if (closed) cairo_close_path(cr);
}

// Builds a closed outline around a polyline, with the width interpolated linearly from w0 at the
// first point to w1 at the last.
void path_ribbon(cairo_t* cr, const std::vector<std::pair<double, double>>& pts, double w0, double w1) {
  size_t n = pts.size();
  if (n < 2) return;
  std::vector<std::pair<double, double>> left, right;
  for (size_t i = 0; i < n; i++) {
    // The tangent uses the neighbouring points, and falls back to one-sided differences at either
    // end.
    auto a = pts[i > 0 ? i - 1 : 0], b = pts[i + 1 < n ? i + 1 : n - 1];
    double dx = b.first - a.first, dy = b.second - a.second, l = std::hypot(dx, dy);
    // If both neighbours coincide, dx and dy are 0. The normal then becomes zero and that point's
    // width collapses instead of dividing by zero.
    if (l <= 0) l = 1;
    // Example: with three points, w0 = 10 and w1 = 4, the middle point has t = 0.5 and a half
    // width of 3.5.
    double nx = -dy / l, ny = dx / l, t = double(i) / (n - 1), hw = (w0 + (w1 - w0) * t) / 2;
    left.push_back({pts[i].first + nx * hw, pts[i].second + ny * hw});
    right.push_back({pts[i].first - nx * hw, pts[i].second - ny * hw});
  }
  std::vector<std::pair<double, double>> all = left;
  // The right side is appended in reverse, so the outline runs down one side and back up the other
  // before being smoothed shut.
  for (size_t i = n; i-- > 0;) all.push_back(right[i]);
  path_smooth(cr, all, true);
}

// --- sky and water ---

void sky(pic& p, double y0, double y1, std::initializer_list<std::pair<double, rgba>> stops) {
  // A vertical linear gradient from y0 to y1. The stop offsets are fractions of that span.
  cairo_t* cr = p.cr;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  for (auto& s : stops) cairo_pattern_add_color_stop_rgba(g, s.first, s.second.r, s.second.g, s.second.b, s.second.a);
  // The rectangle spans a fixed scene width, with 10 units of bleed on each side.
  cairo_rectangle(cr, -10, y0, 820, y1 - y0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void stars(pic& p, double y0, double y1, int count, uint64_t seed, double strength) {
  cg_rng rng(seed ^ 0x57A85);
  for (int i = 0; i < count; i++) {
    // Raising the uniform draw to 1.5 crowds stars toward y0. Each star's brightness lies between
    // 0.2 and 1.
    double x = rng.range(0, 800), y = y0 + (y1 - y0) * std::pow(rng.uni(), 1.5), b = rng.range(0.2, 1);
    // Stars fade linearly from full strength at y0 to none at y1.
    double fade = (1 - (y - y0) / (y1 - y0)) * strength;
    cairo_arc(p.cr, x, y, 0.4 + b * 0.7, 0, 2 * M_PI);
    cairo_set_source_rgba(p.cr, 0.95, 0.92, 1, b * fade * 0.85);
    cairo_fill(p.cr);
  }
}

// Paints clouds by writing the pic's surface directly, pixel by pixel, instead of drawing with
// Cairo.
void clouds(pic& p, double y0, double y1, rgba lit, rgba shade, double cover, uint64_t seed, double lightx) {
  int stride;
  uint32_t* px = surf_px(p.surf, stride);
  noise2 n{seed ^ 0xC10D};
  for (int j = 0; j < p.h; j++) {
    double y = j + p.oy + 0.5;
    // Rows outside the band are skipped. Within it, the sine envelope is zero at both edges and
    // peaks in the middle.
    if (y < y0 || y >= y1) continue;
    double band = std::sin(M_PI * (y - y0) / (y1 - y0));
    for (int i = 0; i < p.w; i++) {
      double x = i + p.ox + 0.5;
      double v = n.fbm(x / 170.0, y / 26.0, 5);
      // cover moves the noise threshold. Example: cover 0.4 fades clouds in as the noise rises
      // from 0.6 to 0.82.
      double a = smooth(1 - cover, 1 - cover + 0.22, v) * band * 0.9;
      // Near-invisible cloud is skipped, which saves the second noise lookup.
      if (a <= 0.002) continue;
      double t = clamp01((y - y0) / (y1 - y0));
      double near = std::exp(-std::pow((x - lightx) / 260, 2));
      double lv = n.fbm(x / 60.0 + 3, (y - 4) / 14.0, 3);  // the undersides catch the light
      // The colour moves from shade toward lit deeper in the band (t²), near lightx (a Gaussian
      // 260 wide) and where the second noise is high.
      rgba c2 = mix(shade, lit, clamp01(t * t * 0.8 + near * 0.5 + (lv - 0.5) * 0.6));
      uint32_t& q = px[j * stride + i];
      rgba c = unpack_pm(q);
      // The cloud is blended over the existing straight colour. Alpha takes the larger of the two,
      // so clouds add coverage over transparent pixels.
      c = mix(c, c2, a);
      c.a = std::max(c.a, a);
      q = pack_pm(c);
    }
  }
  surf_dirty(p.surf);
}

void ripples(pic& p, double x0, double x1, double y0, double y1, rgba base, rgba glint, double lightx, int count,
             uint64_t seed, double column) {
  cg_rng rng(seed ^ 0x5EA5);
  cairo_t* cr = p.cr;
  // The round cap stays set on the shared context after this returns.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; i++) {
    // d in [0, 1) is biased toward 0. It places the stroke between y0 and y1, and stroke length
    // and width grow with it.
    double d = std::pow(rng.uni(), 1.4);
    double y = y0 + d * (y1 - y0);
    double x = rng.range(x0 - 20, x1), len = 4 + d * 40 * rng.range(0.3, 1);
    // Closeness to the light column is a Gaussian of the stroke centre's distance from lightx. The
    // column widens by 0.5 + d, so it spreads toward y1.
    double near = std::exp(-std::pow((x + len / 2 - lightx) / (column * (0.5 + d)), 2));
    rgba c = mix(base, glint, near);
    // Strokes in the column get a higher base alpha plus an extra 0.4 × near. The sum is clamped
    // when it is set.
    double a = (0.12 + 0.25 * near) * rng.range(0.5, 1) + near * 0.4;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + len, y);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, clamp01(a));
    cairo_set_line_width(cr, 0.6 + d * 1.6);
    cairo_stroke(cr);
  }
}

// --- materials ---

shader sand_shader(rgba light, rgba dark, uint64_t seed, double ripple) {
  // The lambda captures everything by value and rebuilds its seeded noise on each call, so the
  // shader is deterministic and self-contained.
  return [=](double x, double y) {
    noise2 n{seed}, m{seed ^ 0x77};
    double v = n.fbm(x / 90.0, y / 40.0, 4);
    // The ripple bands run along y, bent by a second noise so the crests wander.
    double r = std::sin(y * 0.55 + m.fbm(x / 50.0, y / 20.0, 3) * 9 + x * 0.02);
    double t = clamp01(0.5 + (v - 0.5) * 1.2 + r * 0.06 * ripple);
    // A per-pixel hash adds up to ±0.06 of speckle.
    t += (hash01(int(x), int(y), seed) - 0.5) * 0.12;
    return mix(dark, light, clamp01(t));
  };
}

shader wood_shader(rgba light, rgba dark, uint64_t seed, double angle_deg, double grain) {
  // The angle's sine and cosine are computed once, outside the per-pixel lambda.
  double a = angle_deg * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
  return [=](double x, double y) {
    noise2 n1{seed}, n2{seed ^ 0x1234};
    // Rotates into the grain frame: u runs along the grain and v across it.
    double u = x * ca + y * sa, v = -x * sa + y * ca;
    double d = n1.fbm(u / 160.0, v / 12.0, 3);
    double g = v / 5.0 + d * 6.0;
    // Without the noise warp, rings repeat every 15 units of v (v/5 through a sine of period 3).
    // The warp bends them into wavy figure.
    double ring = 0.5 + 0.5 * std::sin(g * 2 * M_PI / 3.0);
    // Value noise squeezed across v and stretched along u gives fine fibres.
    double fine = n2.value(u / 3.0, v / 0.8) - 0.5;
    // grain sets the contrast of the rings only; the fibres and the broad noise are unaffected.
    double t = 0.3 + 0.4 * ring * grain + fine * 0.2 + (n2.fbm(u / 200.0, v / 40.0, 2) - 0.5) * 0.4;
    return mix(dark, light, clamp01(t));
  };
}

// --- things ---

rgba lit(const sun& s, rgba albedo, double nx, double ny, double nz) {
  // Lambert shading: d is the cosine between the normal and the sun vector (lx, ly, elev). Both
  // are normalised here, so callers may pass unnormalised normals. Example: normal (0, 0, 1)
  // against sun (0.6, −0.8, 1) gives d ≈ 0.707.
  double nl = std::sqrt(nx * nx + ny * ny + nz * nz);
  double ll = std::sqrt(s.lx * s.lx + s.ly * s.ly + s.elev * s.elev);
  double d = (nx * s.lx + ny * s.ly + nz * s.elev) / (nl * ll);
  double k = std::max(0.0, d);
  // The result is albedo × (ambient + key × max(0, d)) per channel. Alpha passes through.
  return {albedo.r * (s.ambient.r + s.key.r * k), albedo.g * (s.ambient.g + s.key.g * k),
          albedo.b * (s.ambient.b + s.key.b * k), albedo.a};
}

// Cellular noise. Each unit cell holds one hashed feature point in [cell, cell + 1). The 3×3 cells
// around (x, y) are searched for the nearest distance f1 and the second-nearest f2.
void worley(double x, double y, uint64_t seed, double& f1, double& f2, uint64_t& id) {
  int ix = int(std::floor(x)), iy = int(std::floor(y));
  f1 = f2 = 1e9;
  id = 0;
  for (int j = -1; j <= 1; j++)
    for (int i = -1; i <= 1; i++) {
      int cx = ix + i, cy = iy + j;
      double px = cx + hash01(cx, cy, seed), py = cy + hash01(cx, cy, seed ^ 0x55AA);
      double d = std::hypot(px - x, py - y);
      if (d < f1) {
        f2 = f1, f1 = d;
        // id is made from the nearest point's cell coordinates and the seed, so every pixel
        // nearest the same point shares it.
        id = (uint64_t(uint32_t(cx)) << 32) ^ uint32_t(cy) ^ seed;
      } else if (d < f2) {
        f2 = d;
      }
    }
}

shader ground_shader(std::function<double(double, double)> height, shader albedo, const sun& s) {
  return [=](double x, double y) {
    // Forward differences one unit apart give the slope, so height runs three times per pixel. The
    // normal is (−hx, −hy, 1).
    double h0 = height(x, y), hx = height(x + 1, y) - h0, hy = height(x, y + 1) - h0;
    return lit(s, albedo(x, y), -hx, -hy, 1);
  };
}

std::function<double(double, double)> sand_height(uint64_t seed, double dunes, double ripple) {
  return [=](double x, double y) {
    noise2 n{seed}, m{seed ^ 0x3A};
    // Broad dunes come from stretched noise scaled by dunes.
    double d = n.fbm(x / 140.0, y / 45.0, 3) * dunes;
    // Ripples are a sine along y, warped by noise. Their amplitude varies from place to place
    // through the 0.4 + fbm factor.
    double r = std::sin(y * 0.7 + x * 0.05 + m.fbm(x / 60.0, y / 24.0, 3) * 10) * ripple * (0.4 + m.fbm(x / 90, y / 40, 2));
    return d + r;
  };
}

shader dressed_stone(uint64_t seed, tone t, const sun& s, double sc, double tx, double ty) {
  return [=](double x, double y) {
    noise2 n{seed}, m{seed ^ 0x5151};
    // v sets the tone at scale sc. A finer noise at scale 5 below supplies the surface bumps.
    double v = n.fbm(x / sc, y / sc, 5);
    // Forward differences of the fine noise give a bump slope. It is amplified threefold and added
    // to the tilt (tx, ty).
    double h0 = m.fbm(x / 5, y / 5, 3), hx = m.fbm((x + 1) / 5, y / 5, 3) - h0, hy = m.fbm(x / 5, (y + 1) / 5, 3) - h0;
    // Pixels whose hash falls below 0.015 are darkened to 60% as pits.
    double pit = hash01(int(x), int(y), seed) < 0.015 ? 0.6 : 1;
    rgba a = scale(mix(t.dark, t.light, clamp01(0.2 + v * 1.1)), pit);
    return lit(s, a, tx - hx * 3, ty - hy * 3, 1);
  };
}

shader cliff_shader(uint64_t seed, tone t, const sun& s, double sc, double wet) {
  auto height = [=](double x, double y) {
    noise2 n{seed}, m{seed ^ 0x77};
    // Anisotropic noise, finer vertically, sets a height proportional to sc.
    double h = n.fbm(x / sc, y / (sc * 0.6), 5) * sc * 0.35;
    // Blocky ledges: terraced steps of the height.
    double layer = std::floor(h / 4.0) * 4.0;
    h = layer + (h - layer) * 0.6;
    // Fissures: narrow valleys along a ridged noise, only where a second noise allows.
    double r = std::fabs(m.fbm(x / (sc * 1.6), y / (sc * 0.8), 3) - 0.5);
    // The Gaussian of the ridged value is narrow. Example: r = 0.02 gives exp(−1) ≈ 0.37, so a
    // fissure cuts in only where the first noise sits close to 0.5.
    h -= std::exp(-r * r * 2500) * 2.5 * smooth(0.5, 0.65, n.fbm(x / (sc * 2), y / (sc * 2) + 9, 2));
    return h;
  };
  return [=](double x, double y) {
    noise2 n{seed ^ 0x31};
    double h0 = height(x, y), hx = height(x + 1, y) - h0, hy = height(x, y + 1) - h0;
    double v = n.fbm(x / (sc * 0.7), y / (sc * 0.3), 3);
    rgba a = mix(t.dark, t.light, clamp01(0.25 + v * 0.9 + (hash01(int(x), int(y), seed) - 0.5) * 0.1));
    // The streak noise is stretched 14× vertically, giving long downward runs. They darken the
    // rock by up to 45% of the streak weight.
    double streak = smooth(0.55, 0.75, n.fbm(x / 10, y / 140, 3)) * wet;
    a = scale(a, 1 - streak * 0.45);
    rgba c = lit(s, a, -hx * 0.9, -hy * 0.9, 1);
    // Wet rock glints where it faces the light.
    double spec = std::pow(clamp01(-hy * 0.8 - hx * 0.2), 3) * streak;
    return mix(c, rgba{0.9, 0.95, 0.9, 1}, clamp01(spec));
  };
}

shader lava_shader(uint64_t seed, double sc, double hot) {
  return [=](double x, double y) {
    noise2 n{seed}, m{seed ^ 0xAB};
    double v = n.fbm(x / sc, y / (sc * 0.5), 4);
    // Veins follow the zero set of the centred noise. Example: cells = 0.05 gives exp(−1).
    double cells = std::fabs(m.fbm(x / (sc * 0.8), y / (sc * 0.5), 3) - 0.5);
    // Hot patches also glow where v exceeds 0.62. hot scales both terms.
    double vein = std::exp(-cells * cells * 400) * hot + smooth(0.62, 0.8, v) * hot * 0.8;
    rgba crust = mix(col("#0c0605"), col("#3a2420"), n.fbm(x / 4, y / 4, 2));
    // The glow colour moves from the first colour to the second as the vein strengthens, squared
    // so only strong cores shift.
    rgba glowc = mix(col("#ff3a08"), col("#fff2a0"), clamp01(vein * vein * 1.4));
    return mix(crust, glowc, clamp01(vein));
  };
}

shader stone_shader(double cx, double cy, double rx, double ry, uint64_t seed, tone t, const sun& s, double cell,
                    double crack) {
  return [=](double x, double y) {
    noise2 n{seed}, m{seed ^ 0x99};
    // Base normal: a dome, or facing the viewer.
    double nx = 0, ny = 0, nz = 1;
    if (rx > 0 && ry > 0) {
      // d2 is capped at 0.97, so nz stays at least √0.03 ≈ 0.17 and the dome's rim is never
      // edge-on. Outside the ellipse the normal is that of the rim.
      double dx = (x - cx) / rx, dy = (y - cy) / ry, d2 = std::min(0.97, dx * dx + dy * dy);
      nx = dx, ny = dy, nz = std::sqrt(1 - d2);
    }
    // Warping the lookup by up to ±0.3 cell bends the facet borders.
    double wx = x + (n.fbm(x / 30, y / 30, 2) - 0.5) * cell * 0.6, wy = y + (n.fbm(x / 30 + 5, y / 30, 2) - 0.5) * cell * 0.6;
    double f1, f2;
    uint64_t id;
    worley(wx / cell, wy / cell, seed, f1, f2, id);
    // Each facet tilts its own way.
    double tx = hash01(int(id & 0xFFFF), int(id >> 32), seed ^ 1) - 0.5, ty = hash01(int(id >> 16), int(id), seed ^ 2) - 0.5;
    nx += tx * 0.5, ny += ty * 0.5;
    // Fine grain bumps.
    double g = m.fbm(x / 4, y / 4, 2) - 0.5;
    nx += g * 0.25, ny += (m.fbm(x / 4 + 9, y / 4, 2) - 0.5) * 0.25;
    // Tone mixes large noise, a per-facet offset and a per-pixel speckle.
    double tone_t = clamp01(0.5 + (n.fbm(x / 40, y / 40, 4) - 0.5) * 1.8 + (hash01(int(id), 3, seed) - 0.5) * 0.25 +
                            (hash01(int(x), int(y), seed) - 0.5) * 0.15);
    rgba albedo = mix(t.dark, t.light, tone_t);
    rgba c = lit(s, albedo, nx, ny, nz);
    double e = f2 - f1;
    // e = f2 − f1 shrinks to 0 on facet borders, which are drawn as cracks. Example: crack 0.035
    // and e = 0.0175 scale the colour by 0.675, and e = 0 scales it by 0.35.
    if (e < crack) c = scale(c, 0.35 + 0.65 * e / crack);
    return c;
  };
}

void rock(pic& p, double x, double y, double rx, double ry, uint64_t seed, tone t, const sun& s, rgba rim,
          double flat_bottom) {
  layer_fx fx;
  // The rim width is 8% of the smaller radius, at least 1.5. The light direction is taken from the
  // sun.
  fx.lx = s.lx, fx.ly = s.ly, fx.rim = rim, fx.rim_width = std::max(1.5, std::min(rx, ry) * 0.08), fx.shade = 0.3;
  layer(p, [&](pic& l) {
    path_stone(l.cr, x, y, rx, ry, seed, flat_bottom);
    // The facet size is 60% of the smaller radius, at least 7. Drawing inside layer lets relight
    // find the stone's edges.
    fill_shader(l, stone_shader(x, y, rx, ry, seed, t, s, std::max(7.0, std::min(rx, ry) * 0.6), 0.035));
  }, fx);
}

void frond(pic& p, double x, double y, double angle, double len, double droop, tone t, rgba rim, uint64_t seed) {
  cairo_t* cr = p.cr;
  cg_rng rng(seed);
  double a = angle * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
  auto at = [&](double s) {
    // A straight line at the given angle plus a droop that grows with s², so the frond curves more
    // toward its tip.
    double px = x + ca * len * s, py = y + sa * len * s + droop * s * s;
    return std::pair<double, double>{px, py};
  };
  // Leaflets first (from the tip back), then the rachis over them.
  int n = int(len / 4.5);
  // A frond shorter than 4.5 has no leaflets. Drawing from the tip back leaves the base leaflets
  // on top.
  for (int i = n; i >= 1; i--) {
    double s = double(i) / n;
    auto [px, py] = at(s);
    // The tangent comes from a small step ahead. At s = 1 the step is clamped to the same point,
    // so tl is 0 and that leaflet is skipped.
    auto [qx, qy] = at(std::min(1.0, s + 0.02));
    double tx = qx - px, ty = qy - py, tl = std::hypot(tx, ty);
    if (tl <= 0) continue;
    tx /= tl, ty /= tl;
    // Leaflet length peaks partway along the frond (the sine), varies by ±15% at random and
    // shrinks toward the tip.
    double ll = len * 0.32 * std::sin(M_PI * (0.15 + 0.85 * s)) * (0.85 + rng.uni() * 0.3) * (1.1 - s * 0.4);
    for (int side = -1; side <= 1; side += 2) {
      double nx = -ty * side, ny = tx * side;
      // Leaflets sweep back towards the base and hang down.
      double ex = px + (nx * 0.75 - tx * 0.45) * ll, ey = py + (ny * 0.75 - ty * 0.45) * ll + ll * 0.45;
      double mx = px + (nx * 0.5 - tx * 0.1) * ll, my = py + (ny * 0.5 - ty * 0.1) * ll + ll * 0.05;
      double wdt = 1.2 + ll * 0.05;
      // The base is widened wdt along the tangent on each side, giving the leaflet a short, thick
      // root.
      cairo_move_to(cr, px - tx * wdt, py - ty * wdt);
      cairo_curve_to(cr, mx - tx * wdt, my - ty * wdt, ex, ey, ex, ey);
      cairo_curve_to(cr, ex, ey, mx + tx * wdt, my + ty * wdt, px + tx * wdt, py + ty * wdt);
      cairo_close_path(cr);
      // Leaflets near the base can be lighter at random. Side −1 is brightened by 0.15 and side +1
      // darkened by 0.05.
      double lit = clamp01(0.35 + 0.5 * (1 - s) * rng.uni() + (side < 0 ? 0.15 : -0.05));
      rgba c = mix(t.dark, t.light, lit);
      set_source(cr, c);
      cairo_fill_preserve(cr);
      // A faint rim stroke, much weaker on the +1 side.
      set_source(cr, with_alpha(rim, rim.a * rng.range(0.1, 0.6) * (side < 0 ? 1 : 0.4)));
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
    }
  }
  cairo_move_to(cr, x, y);
  // The rachis is a 20-segment polyline over the same curve. It is stroked after the leaflets so
  // it lies over their roots.
  for (int i = 1; i <= 20; i++) {
    auto [px, py] = at(i / 20.0);
    cairo_line_to(cr, px, py);
  }
  set_source(cr, mix(t.dark, t.light, 0.3));
  cairo_set_line_width(cr, std::max(1.2, len / 45));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void palm(pic& p, double bx, double by, double tx, double ty, double width, uint64_t seed, tone trunk, tone leaves,
          rgba rim, int fronds, double frond_len) {
  cairo_t* cr = p.cr;
  cg_rng rng(seed);
  // Trunk: a gentle curve, thicker at the base, with ring scars.
  std::vector<std::pair<double, double>> pts;
  // The trunk bows sideways by a sine that vanishes at base and crown. The bow is proportional to
  // the horizontal offset.
  double bend = (tx - bx) * 0.35;
  for (int i = 0; i <= 12; i++) {
    double s = i / 12.0;
    double x = bx + (tx - bx) * s + bend * std::sin(M_PI * s) * 0.6, y = by + (ty - by) * s;
    pts.push_back({x, y});
  }
  layer_fx fx;
  // Relight adds the rim on edges whose outward normal faces +x and −y, which is right and up on
  // screen.
  fx.lx = 0.6, fx.ly = -0.8, fx.rim = rim, fx.rim_width = 3, fx.shade = 0.4;
  layer(p, [&](pic& l) {
    path_ribbon(l.cr, pts, width, width * 0.55);
    shader ws = wood_shader(trunk.light, trunk.dark, seed, 90, 0.5);
    fill_shader(l, [&](double x, double y) {
      rgba c = ws(x, y);
      // ring scars every few pixels along the trunk
      double s = clamp01((by - y) / std::max(1.0, by - ty));
      // s × (by − ty) is the height up the trunk in pixels, so a ring recurs about every 5.5
      // pixels. The x term slants the rings.
      double ring = 0.5 + 0.5 * std::sin(s * (by - ty) / 5.5 * 2 * M_PI + (x - bx) * 0.12);
      // Cubing the ring wave makes bright bands narrow, between factors of 0.8 and 1.1.
      return scale(c, 0.8 + 0.3 * std::pow(ring, 3));
    });
  }, fx);
  // Crown: coconuts and fronds.
  double ca = 0;
  for (int i = 0; i < fronds; i++) {
    // Fronds spread evenly by index over −170..170 with jitter. The max avoids dividing by zero
    // when fronds is 1.
    double ang = -170 + 340.0 * (i + rng.range(-0.3, 0.3)) / std::max(1, fronds - 1);
    // Compresses the spread to 55% and pushes each side 10° out from 0, leaving a gap. Example:
    // −170 becomes −103.5.
    ang = ang * 0.55 + (ang > 0 ? 10 : -10);
    // Subtracting 90 turns the spread about screen-up, since y grows downward.
    double a = ang - 90;  // spread around the upward direction
    // |sin(a + 90°)| is largest when a points sideways, so near-horizontal fronds droop the most.
    double droop = frond_len * rng.range(0.45, 0.8) * (0.4 + std::fabs(std::sin(a * M_PI / 180 + M_PI / 2)));
    // Fronds left of straight up turn a further 15° left, the rest 15° right. Each gets its own
    // seed.
    frond(p, tx, ty, a + (a < -90 ? -15 : 15), frond_len * rng.range(0.75, 1.1), droop, leaves, rim, seed + i * 31);
    ca += ang;
  }
  for (int i = 0; i < 3; i++) {
    // Three coconuts sit just below the crown point, after the fronds so they are drawn over them.
    double cx = tx + rng.range(-8, 8), cy = ty + 6 + rng.range(0, 5);
    cairo_arc(cr, cx, cy, width * 0.22, 0, 2 * M_PI);
    set_source(cr, mix(trunk.dark, col("#5a3a1c"), 0.5));
    cairo_fill(cr);
  }
}

void broad_leaf(pic& p, double x, double y, double angle, double len, double width, tone t, rgba rim, uint64_t seed) {
  cairo_t* cr = p.cr;
  cg_rng rng(seed);
  cairo_save(cr);
  // The outline is built along +x in a rotated frame. Cairo stores the path in device space, so
  // the restore keeps it in place.
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle * M_PI / 180);
  // Leaf outline along +x with a slight droop.
  double d = len * 0.12;
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.25, -width * 0.55, len * 0.7, -width * 0.5 + d, len, d * 1.4);
  cairo_curve_to(cr, len * 0.7, width * 0.5 + d, len * 0.25, width * 0.55, 0, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
  // The copy is kept because fill_shader consumes the path. It comes back at the end for the rim
  // light.
  cairo_path_t* path = cairo_copy_path(cr);
  double a = angle * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
  fill_shader(p, [&](double px, double py) {
    // u runs 0..1 from base to tip, and v is the offset across, in units of width.
    double u = ((px - x) * ca + (py - y) * sa) / len, v = (-(px - x) * sa + (py - y) * ca) / width;
    // Chevron veins: the sine of 9u − 2.2|v| makes lines that slant back from the midrib. The
    // eighth power keeps them thin.
    double vein = std::fabs(std::sin((u * 9 - std::fabs(v) * 2.2) * M_PI));
    // The leaf brightens toward the tip and is lighter on the v < 0 half than on the other.
    double k = 0.55 + 0.35 * u + (v < 0 ? 0.12 : -0.08) + 0.1 * std::pow(vein, 8);
    return mix(t.dark, t.light, clamp01(k));
  });
  // Midrib and a rim along the top edge.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, a);
  // The midrib is an open curve in the rotated frame, stroked after the restore.
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.3, d * 0.2, len * 0.7, d * 0.8, len * 0.97, d * 1.35);
  cairo_restore(cr);
  set_source(cr, with_alpha(mix(t.light, rim, 0.3), 0.6));
  cairo_set_line_width(cr, std::max(0.8, width * 0.04));
  cairo_stroke(cr);
  cairo_new_path(cr);
  // Reinstates the outline so rim_light can work on it. The path is cleared afterwards so nothing
  // lingers on the shared context.
  cairo_append_path(cr, path);
  rim_light(cr, 1.2, with_alpha(rim, rim.a * rng.range(0.5, 0.9)));
  cairo_new_path(cr);
  cairo_path_destroy(path);
}

void banana(pic& p, double x, double y, double size, uint64_t seed, tone t, rgba rim, double lean) {
  cg_rng rng(seed);
  int n = 5 + rng.below(3);
  // Back leaves first (those pointing up), then the ones hanging sideways.
  std::vector<double> angles;
  // Leaf angles lie within 75° of straight up (−90), shifted by lean.
  for (int i = 0; i < n; i++) angles.push_back(-90 + lean + rng.range(-75, 75));
  // Sorting by deviation from vertical draws the upright leaves first. Leaves hanging sideways
  // land on top.
  std::sort(angles.begin(), angles.end(), [](double a, double b) { return std::fabs(a + 90) < std::fabs(b + 90); });
  for (int i = 0; i < n; i++) {
    double a = angles[i];
    double len = size * rng.range(0.7, 1.05);
    // Each leaf's light tone shifts up to 35% toward the dark tone.
    tone tt = {mix(t.light, t.dark, rng.range(0, 0.35)), t.dark};
    broad_leaf(p, x + rng.range(-size * 0.05, size * 0.05), y - size * 0.15, a, len, len * 0.36, tt, rim, seed + i * 17);
  }
  // The stems.
  path_ribbon(p.cr, {{x - 2, y}, {x, y - size * 0.18}}, size * 0.08, size * 0.05);
  set_source(p.cr, mix(t.dark, t.light, 0.4));
  cairo_fill(p.cr);
}

void tuft(pic& p, double x, double y, double h, int blades, tone t, uint64_t seed, double spread) {
  cairo_t* cr = p.cr;
  cg_rng rng(seed);
  for (int i = 0; i < blades; i++) {
    // Each blade leans by up to ±spread. The tip moves sideways by 60% of the lean times the blade
    // height.
    double lean = rng.range(-1, 1) * spread;
    double bh = h * rng.range(0.5, 1);
    double bx = x + rng.range(-h * 0.15, h * 0.15) * spread;
    double ex = bx + lean * bh * 0.6, ey = y - bh;
    // The blade width is 5% of the tuft height, at least 1 pixel.
    double w = std::max(1.0, h * 0.05);
    cairo_move_to(cr, bx - w, y);
    cairo_curve_to(cr, bx - w * 0.5, y - bh * 0.5, ex - lean * bh * 0.2, ey + bh * 0.2, ex, ey);
    cairo_curve_to(cr, ex - lean * bh * 0.15, ey + bh * 0.25, bx + w * 0.5, y - bh * 0.5, bx + w, y);
    cairo_close_path(cr);
    set_source(cr, mix(t.dark, t.light, rng.range(0.1, 1)));
    cairo_fill(cr);
  }
}

// Fills the current path with a mass of small leaves and consumes that path. Leaves are lighter on
// the side facing (lx, ly) and brighter ones are drawn on top.
void leaf_mass(pic& p, tone t, rgba rim, double leaf, uint64_t seed, double lx, double ly) {
  cairo_t* cr = p.cr;
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  // Kept because cairo_clip and cairo_fill both consume the current path.
  cairo_path_t* path = cairo_copy_path(cr);
  // A dark core well inside the outline, so gaps between leaves read as depth, not holes.
  cairo_save(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  cg_rng rng(seed);
  double ll = std::hypot(lx, ly);
  double ux = lx / ll, uy = ly / ll;
  noise2 n{seed};
  struct leafp {
    double x, y, a, s, k;
  };
  std::vector<leafp> leaves;
  // Leaf centres lie on a grid with a step of 0.55 leaf, jittered by up to ±0.6 step. The grid
  // extends 0.3 leaf past the extents.
  double step = leaf * 0.55;
  for (double y = y0 - leaf * 0.3; y < y1 + leaf * 0.3; y += step)
    for (double x = x0 - leaf * 0.3; x < x1 + leaf * 0.3; x += step) {
      double px = x + rng.range(-step, step) * 0.6, py = y + rng.range(-step, step) * 0.6;
      // side is the leaf's offset from the box centre, normalised by the box size and projected on
      // the light direction. It is positive on the lit side.
      double side = ((px - (x0 + x1) / 2) / (x1 - x0 + 1)) * ux + ((py - (y0 + y1) / 2) / (y1 - y0 + 1)) * uy;
      // k is the leaf's brightness in [0, 1]: a base of 0.3, plus the side term, plus noise and a
      // little jitter.
      double k = clamp01(0.3 + side * 1.3 + (n.fbm(px / 45, py / 45, 3) - 0.5) * 1.1 + rng.range(-0.12, 0.12));
      leaves.push_back({px, py, rng.range(-M_PI, M_PI), leaf * rng.range(0.6, 1.15), k});
    }
  cairo_restore(cr);
  // Leaves whose stem lies inside the outline; their tips may reach beyond it.
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  std::vector<leafp> kept;
  for (auto& l : leaves)
    if (cairo_in_fill(cr, l.x, l.y)) kept.push_back(l);
  cairo_save(cr);
  cairo_clip(cr);
  set_source(cr, scale(t.dark, 0.8));
  // The dark base is painted only inside the outline. The clip consumes the path, so each leaf
  // below starts a fresh one.
  cairo_paint(cr);
  cairo_restore(cr);
  // Sorting by brightness draws dark leaves first, so lit leaves end up on top.
  std::sort(kept.begin(), kept.end(), [](const leafp& a, const leafp& b) { return a.k < b.k; });
  for (auto& l : kept) {
    cairo_save(cr);
    cairo_translate(cr, l.x, l.y);
    cairo_rotate(cr, l.a);
    cairo_move_to(cr, -l.s, 0);
    // A lens-shaped leaf from −s to s along its own axis.
    cairo_curve_to(cr, -l.s * 0.3, -l.s * 0.42, l.s * 0.4, -l.s * 0.36, l.s, 0);
    cairo_curve_to(cr, l.s * 0.4, l.s * 0.36, -l.s * 0.3, l.s * 0.42, -l.s, 0);
    cairo_restore(cr);
    // Squaring k spends more of the range on dark tones.
    rgba c = mix(t.dark, t.light, l.k * l.k);
    set_source(cr, c);
    cairo_fill(cr);
    // The half of the leaf facing the light catches it.
    if (l.k > 0.45) {
      cairo_save(cr);
      cairo_translate(cr, l.x, l.y);
      cairo_rotate(cr, l.a);
      cairo_move_to(cr, -l.s * 0.9, 0);
      cairo_curve_to(cr, -l.s * 0.3, -l.s * 0.36, l.s * 0.4, -l.s * 0.3, l.s * 0.95, 0);
      cairo_close_path(cr);
      cairo_restore(cr);
      // The highlight grows with k above 0.45. Example: k = 0.95 gives 0.6 × rim alpha.
      set_source(cr, with_alpha(mix(c, rim, 0.5), rim.a * (l.k - 0.45) * 1.2));
      cairo_fill(cr);
    }
  }
  cairo_new_path(cr);
  cairo_path_destroy(path);
}

void plank(pic& p, double x0, double y0, double x1, double y1, double width, tone t, rgba rim, uint64_t seed, bool round) {
  cairo_t* cr = p.cr;
  double dx = x1 - x0, dy = y1 - y0, l = std::hypot(dx, dy);
  // A zero-length plank draws nothing and leaves the current path as it was.
  if (l <= 0) return;
  double a = std::atan2(dy, dx);
  cairo_save(cr);
  cairo_translate(cr, x0, y0);
  cairo_rotate(cr, a);
  noise2 n{seed};
  // Slightly ragged outline.
  std::vector<std::pair<double, double>> pts;
  // One outline vertex per 12 units of length, at least 4 segments.
  int steps = std::max(4, int(l / 12));
  // The top edge runs out and the bottom edge comes back reversed, each jittered by up to ±6% of
  // the width.
  for (int i = 0; i <= steps; i++) pts.push_back({l * i / steps, -width / 2 + (n.value(i * 1.7, 0.5) - 0.5) * width * 0.12});
  for (int i = steps; i >= 0; i--) pts.push_back({l * i / steps, width / 2 + (n.value(i * 1.7, 3.5) - 0.5) * width * 0.12});
  cairo_new_sub_path(cr);
  for (auto& q : pts) cairo_line_to(cr, q.first, q.second);
  cairo_close_path(cr);
  cairo_restore(cr);
  // The grain angle follows the plank's direction.
  shader ws = wood_shader(t.light, t.dark, seed, a * 180 / M_PI, 1);
  double ca = std::cos(a), sa = std::sin(a);
  cairo_path_t* path = cairo_copy_path(cr);
  fill_shader(p, [&](double px, double py) {
    // Scene coordinates are rotated into the plank's frame. v runs from −1 on one edge to 1 on the
    // other.
    double v = (-(px - x0) * sa + (py - y0) * ca) / (width / 2);  // -1 top .. 1 bottom
    rgba c = ws(px, py);
    // A round plank is shaded like a cylinder: v = 0 gives 1.2 and v = 1 about 0.63. A flat plank
    // only darkens its v > 0 half, by up to 25%.
    double k = round ? 0.7 + 0.5 * std::cos(v * 1.2) - 0.25 * v : 1.0 - 0.25 * clamp01(v);
    double u = ((px - x0) * ca + (py - y0) * sa) / l;
    // The last 3% of the length at each end darkens by up to 35%. The reversed edges make the
    // second smooth fall from 1 at u = 0.
    k *= 1 - 0.35 * (smooth(0.97, 1.0, u) + smooth(0.03, 0.0, u));
    return scale(c, k);
  });
  // The copied outline is re-added for the rim light, then cleared.
  cairo_append_path(cr, path);
  rim_light(cr, 1.3, rim);
  cairo_new_path(cr);
  cairo_path_destroy(path);
  if (round) {
    // End grain on the near end.
    cairo_save(cr);
    cairo_translate(cr, x1, y1);
    cairo_rotate(cr, a);
    // The end grain is an ellipse at (x1, y1), 0.22 × width along the plank and 0.5 × width across
    // it.
    cairo_scale(cr, width * 0.22, width * 0.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set_source(cr, mix(t.light, col("#c89a62"), 0.5));
    cairo_fill(cr);
  }
}

void branch(pic& p, double x, double y, double len, double angle, double width, tone t, rgba rim, uint64_t seed,
            int depth) {
  cg_rng rng(seed);
  std::vector<std::pair<double, double>> pts;
  double a = angle * M_PI / 180;
  double px = x, py = y;
  // The limb is a seven-point random walk: each step turns up to ±0.18 rad and advances len/6.
  for (int i = 0; i <= 6; i++) {
    pts.push_back({px, py});
    a += rng.range(-0.18, 0.18);
    px += std::cos(a) * len / 6, py += std::sin(a) * len / 6;
  }
  // Forks first so the main limb lies over them.
  if (depth > 0)
    for (int k = 0; k < 2; k++) {
      // Forks start from points 2 onward, branch 25–45° either side of the original angle, and are
      // 30–50% of the length. Recursion stops when depth reaches 0.
      size_t i = 2 + size_t(rng.below(3));
      double side = rng.uni() < 0.5 ? -1 : 1;
      // seed × 31 + k gives each fork its own stream, so a fork's shape does not depend on what
      // else was drawn.
      branch(p, pts[i].first, pts[i].second, len * rng.range(0.3, 0.5), angle + side * rng.range(25, 45), width * 0.55, t, rim,
             seed * 31 + k, depth - 1);
    }
  path_ribbon(p.cr, pts, width, width * 0.35);
  // Shading across the limb uses the starting angle, not the wandering one.
  double ca = std::cos(angle * M_PI / 180), sa = std::sin(angle * M_PI / 180);
  shader ws = wood_shader(t.light, t.dark, seed, angle, 0.6);
  cairo_path_t* path = cairo_copy_path(p.cr);
  fill_shader(p, [&](double qx, double qy) {
    double v = (-(qx - x) * sa + (qy - y) * ca) / std::max(1.0, width * 0.5);
    // Cylinder-like shading across the limb, slightly darker toward +v.
    return scale(ws(qx, qy), 0.75 + 0.35 * std::cos(clamp01(std::fabs(v)) * 1.3) - 0.15 * v);
  });
  cairo_append_path(p.cr, path);
  rim_light(p.cr, 1.2, rim);
  cairo_new_path(p.cr);
  cairo_path_destroy(path);
}

void rope(pic& p, const std::vector<std::pair<double, double>>& pts, double width, tone t) {
  cairo_t* cr = p.cr;
  // The spline is left open, so the rope ends where the points do.
  path_smooth(cr, pts, false);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_source(cr, t.dark);
  cairo_set_line_width(cr, width);
  // The path is preserved so the dashed twist can be stroked along it.
  cairo_stroke_preserve(cr);
  // Dashes on a lighter, narrower line over the dark base suggest twisted strands.
  double dash[2] = {width * 0.5, width * 0.7};
  cairo_set_dash(cr, dash, 2, 0);
  set_source(cr, t.light);
  cairo_set_line_width(cr, width * 0.55);
  cairo_stroke(cr);
  // Clears the dash so later strokes on the shared context are solid.
  cairo_set_dash(cr, nullptr, 0, 0);
}

void net(pic& p, double x0, double y0, double x1, double y1, double sag, rgba colour, uint64_t seed) {
  cairo_t* cr = p.cr;
  cg_rng rng(seed);
  // Mesh cells are about 9 pixels wide, with at least 2 columns and 2 rows.
  int cols = std::max(2, int((x1 - x0) / 9)), rows = std::max(2, int((y1 - y0) / 9));
  auto pt = [&](int i, int j) {
    double u = double(i) / cols, v = double(j) / rows;
    double x = x0 + (x1 - x0) * u + std::sin(v * 3 + i) * 1.5;
    // The sag is largest at the horizontal middle (sin πu) and grows toward the bottom rows. The
    // sine in x adds a slight wobble.
    double y = y0 + (y1 - y0) * v + sag * std::sin(M_PI * u) * (0.3 + 0.7 * v);
    return std::pair<double, double>{x, y};
  };
  cairo_set_line_width(cr, 0.8);
  set_source(cr, colour);
  for (int i = 0; i <= cols; i++)
    for (int j = 0; j < rows; j++) {
      if (rng.uni() < 0.04) continue;  // a torn mesh here and there
      auto a = pt(i, j), b = pt(i + (j % 2 ? 1 : -1) * 0, j + 1);
      // Each node links diagonally to its right and left neighbours in the next row. Indices are
      // clamped at the sides, so edge links run straight down.
      auto c2 = pt(std::min(cols, i + 1), j + 1);
      cairo_move_to(cr, a.first, a.second);
      cairo_line_to(cr, c2.first, c2.second);
      auto d2 = pt(std::max(0, i - 1), j + 1);
      cairo_move_to(cr, a.first, a.second);
      cairo_line_to(cr, d2.first, d2.second);
      (void)b;
    }
  // All mesh segments are stroked together in one call.
  cairo_stroke(cr);
}

void crate(pic& p, double x, double y, double w, double h, double depth, tone t, rgba rim, uint64_t seed) {
  cairo_t* cr = p.cr;
  // Front face (x, y) top-left, lid above it shifted right by depth/2.
  double dx = depth * 0.45, dy = depth * 0.6;
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + dx, y - dy);
  cairo_line_to(cr, x + w + dx, y - dy);
  cairo_line_to(cr, x + w, y);
  cairo_close_path(cr);
  // The lid is lightened toward the rim colour, since it faces up.
  shader lid = wood_shader(mix(t.light, rim, 0.25), t.dark, seed ^ 3, 0, 1);
  fill_shader(p, lid);
  cairo_move_to(cr, x + w, y);
  cairo_line_to(cr, x + w + dx, y - dy);
  cairo_line_to(cr, x + w + dx, y + h - dy);
  cairo_line_to(cr, x + w, y + h);
  cairo_close_path(cr);
  // The side face uses tones scaled to about 55–60%, as it is in shadow.
  shader side = wood_shader(scale(t.light, 0.55), scale(t.dark, 0.6), seed ^ 5, 0, 1);
  fill_shader(p, side);
  // One front board per 16 pixels of height, at least 2. Each board is shaded darker than the one
  // above it.
  int boards = std::max(2, int(h / 16));
  for (int i = 0; i < boards; i++) {
    double by = y + h * i / boards;
    // Each board is inset so a one-pixel seam shows between boards.
    cairo_rectangle(cr, x, by + 0.5, w, h / boards - 1);
    shader fs = wood_shader(scale(t.light, 0.9 - 0.05 * i), t.dark, seed + i * 7, 0, 1);
    fill_shader(p, fs);
  }
  // Corner posts and nails.
  for (double cx : {x, x + w - w * 0.09}) {
    cairo_rectangle(cr, cx, y, w * 0.09, h);
    set_source(cr, with_alpha(t.dark, 0.55));
    cairo_fill(cr);
  }
  for (int i = 0; i < boards; i++)
    for (double cx : {x + w * 0.045, x + w * 0.955}) {
      cairo_arc(cr, cx, y + h * (i + 0.5) / boards, 1.1, 0, 2 * M_PI);
      cairo_set_source_rgba(cr, 0.1, 0.08, 0.07, 0.9);
      cairo_fill(cr);
    }
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + w, y);
  set_source(cr, rim);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void strew(pic& p, double x0, double y0, double x1, double y1, const strewn& w, const sun& s, rgba rim, uint64_t seed) {
  cairo_t* cr = p.cr;
  cg_rng rng(seed);
  struct item {
    int kind;
    double x, y, r, a;
  };
  std::vector<item> items;
  // Each item gets a random position in the box, a size of 0.6–1.4 × w.size and a random angle.
  auto add = [&](int kind, int n) {
    for (int i = 0; i < n; i++)
      items.push_back({kind, rng.range(x0, x1), rng.range(y0, y1), rng.range(0.6, 1.4) * w.size, rng.range(-M_PI, M_PI)});
  };
  add(0, w.pebbles), add(1, w.shells), add(2, w.sticks), add(3, w.weed);
  // Far things first.
  std::sort(items.begin(), items.end(), [](const item& a, const item& b) { return a.y < b.y; });
  for (auto& it : items) {
    double x = it.x, y = it.y, r = it.r;
    switch (it.kind) {
      case 0: {  // pebble
        // A soft dark ellipse below each pebble acts as its contact shadow.
        soft_ellipse(p, x + 1, y + r * 3, r * 5, r * 1.8, rgba{0.05, 0.02, 0.06, 0.45});
        path_blob(cr, x, y, r * 4.5, r * 3.2, 0.12, seed + uint64_t(x * 7 + y));
        // Facets are 3r in size with a thin crack threshold. The seed comes from the position, so
        // each pebble differs.
        fill_shader(p, stone_shader(x, y, r * 4.5, r * 3.2, seed + uint64_t(x), w.stone, s, r * 3, 0.02));
        break;
      }
      case 1: {  // scallop shell, ribs fanning from the hinge
        soft_ellipse(p, x + 1, y + r * 3, r * 5, r * 1.6, rgba{0.05, 0.02, 0.06, 0.4});
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, it.a * 0.3);
        cairo_move_to(cr, 0, r * 3);
        // A fan-shaped sector of radius 6r with its hinge at (x, y + 3r), opening upward.
        cairo_arc(cr, 0, r * 3, r * 6, -M_PI * 0.85, -M_PI * 0.15);
        cairo_close_path(cr);
        cairo_restore(cr);
        fill_shader(p, [&](double px, double py) {
          double ang = std::atan2(py - (y + r * 3), px - x);
          // cos(22 × angle) gives ribs that fan out from the hinge.
          double rib = 0.5 + 0.5 * std::cos(ang * 22);
          return lit(s, scale(w.shell, 0.7 + 0.35 * rib), 0, -0.3, 1);
        });
        break;
      }
      case 2: {  // stick
        double l = r * 14;
        // The y extent is a third of the x extent, so sticks look foreshortened along the ground.
        plank(p, x - std::cos(it.a) * l / 2, y - std::sin(it.a) * l / 6, x + std::cos(it.a) * l / 2, y + std::sin(it.a) * l / 6,
              r * 2.6, w.wood, with_alpha(rim, rim.a * 0.6), seed + uint64_t(x * 3), true);
        break;
      }
      default: {  // weed: a few wavy strands
        for (int k = 0; k < 3; k++) {
          // Weed strands draw from rng while being painted, so they also depend on the order of
          // the sorted items.
          double len = r * rng.range(10, 20);
          cairo_move_to(cr, x + k * 2, y);
          cairo_curve_to(cr, x + len * 0.3, y - r * 3 + k, x + len * 0.6, y + r * 3, x + len * std::cos(it.a * 0.4), y + len * std::sin(it.a * 0.4) * 0.5);
          set_source(cr, scale(w.weedc, rng.range(0.7, 1.3)));
          cairo_set_line_width(cr, r * rng.range(1.2, 2.2));
          cairo_stroke(cr);
        }
      }
    }
  }
}

void barrel(pic& p, double x, double y, double w, double h, tone t, rgba rim, uint64_t seed) {
  cairo_t* cr = p.cr;
  // ry is the depth of the top ellipse, 16% of the width.
  double top = y - h, rx = w / 2, ry = w * 0.16;
  cairo_move_to(cr, x - rx * 0.9, top + ry);
  // The sides bulge out to 108% of the half width between 40% and 60% of the height. The top and
  // bottom ends are pinched to 90%.
  cairo_curve_to(cr, x - rx * 1.08, top + h * 0.4, x - rx * 1.08, top + h * 0.6, x - rx * 0.9, y);
  cairo_line_to(cr, x + rx * 0.9, y);
  cairo_curve_to(cr, x + rx * 1.08, top + h * 0.6, x + rx * 1.08, top + h * 0.4, x + rx * 0.9, top + ry);
  cairo_close_path(cr);
  shader ws = wood_shader(t.light, t.dark, seed, 90, 0.7);
  fill_shader(p, [&](double px, double py) {
    // u runs −1..1 across the barrel. cos(7u) gives stave bands and the round term shades the
    // curved body.
    double u = (px - x) / rx;
    double stave = 0.5 + 0.5 * std::cos(u * 7);
    double round = std::cos(clamp01(std::fabs(u)) * 1.2);
    // The +0.08u term brightens the right side slightly.
    return scale(ws(px, py), (0.45 + 0.6 * round) * (0.85 + 0.15 * stave) + 0.08 * u);
  });
  for (double f : {0.18, 0.5, 0.82}) {
    // Three hoops are spaced down the body below the lid and all stroked in one call.
    double hy = top + ry + (h - ry) * f;
    cairo_move_to(cr, x - rx * 1.02, hy);
    cairo_curve_to(cr, x - rx * 0.5, hy + ry * 0.7, x + rx * 0.5, hy + ry * 0.7, x + rx * 1.02, hy);
  }
  cairo_set_source_rgba(cr, 0.12, 0.1, 0.1, 0.9);
  cairo_set_line_width(cr, std::max(1.5, h * 0.04));
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, x, top + ry);
  cairo_scale(cr, rx * 0.9, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fill_shader(p, wood_shader(mix(t.light, rim, 0.2), t.dark, seed ^ 9, 0, 1));
  cairo_save(cr);
  cairo_translate(cr, x, top + ry);
  cairo_scale(cr, rx * 0.9, ry);
  // An arc from 1.05π to 1.95π has negative sine, so the rim is drawn along the upper (back) edge
  // of the lid.
  cairo_arc(cr, 0, 0, 1, M_PI * 1.05, M_PI * 1.95);
  cairo_restore(cr);
  set_source(cr, rim);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void sack(pic& p, double x, double y, double w, double h, rgba cloth, const sun& s, uint64_t seed) {
  cairo_t* cr = p.cr;
  cg_rng rng(seed);
  double top = y - h;
  path_smooth(cr, {{x - w * 0.5, y}, {x - w * 0.55, y - h * 0.45}, {x - w * 0.35, top + h * 0.12}, {x - w * 0.1, top},
                   {x + w * 0.15, top + h * 0.05}, {x + w * 0.4, top + h * 0.15}, {x + w * 0.55, y - h * 0.45}, {x + w * 0.5, y}},
              true);
  noise2 n{seed};
  fill_shader(p, [&](double px, double py) {
    // u runs across the sack and v down it. The normal tilts outward with u and, for ny, away from
    // 0.55 of the height.
    double u = (px - x) / (w * 0.5), v = (py - top) / h;
    double nx = u * 0.8, ny = (v - 0.55) * 0.9;
    // The product of two sines makes a fine checked weave.
    double weave = 0.9 + 0.1 * std::sin(px * 2.2) * std::sin(py * 2.2);
    // Fold noise tilts the normal sideways to suggest creases.
    double fold = (n.fbm(px / 9, py / 14, 3) - 0.5) * 0.6;
    return lit(s, scale(cloth, weave), nx + fold, ny, 1);
  });
  // The tie at the neck.
  cairo_move_to(cr, x - w * 0.12, top + h * 0.1);
  cairo_line_to(cr, x + w * 0.16, top + h * 0.12);
  cairo_set_source_rgba(cr, 0.3, 0.22, 0.12, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  (void)rng;
}

void lantern(pic& p, double x, double y, double size, double reach) {
  cairo_t* cr = p.cr;
  // The lantern is laid out on a grid of 20 units per size.
  double s = size / 20;
  // The glows come first and only brighten pixels already painted, so the lantern body drawn after
  // is not washed out. A wide, faint glow of radius reach is followed by a small bright one.
  glow_add(p, x, y + 14 * s, reach, reach * 0.85, col("#ffa448"), 0.33);
  glow_add(p, x, y + 14 * s, size * 1.6, size * 1.6, col("#ffd488"), 0.55);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y + 4 * s);
  cairo_set_source_rgb(cr, 0.12, 0.08, 0.06);
  cairo_set_line_width(cr, 1.2 * s);
  cairo_stroke(cr);
  cairo_arc(cr, x, y + 3 * s, 2.5 * s, M_PI, 2 * M_PI);
  cairo_stroke(cr);
  // Glass with the flame.
  path_roundrect(cr, x - 5 * s, y + 6 * s, 10 * s, 15 * s, 2.5 * s);
  // The radial gradient's inner circle sits slightly below the outer centre, making a flame-like
  // hot spot low in the glass.
  cairo_pattern_t* g = cairo_pattern_create_radial(x, y + 15 * s, 0.5, x, y + 14 * s, 8 * s);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgb(g, 0.4, 1, 0.85, 0.45);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.85, 0.45, 0.15);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Iron cap, base and bars.
  cairo_move_to(cr, x - 6.5 * s, y + 6.5 * s);
  cairo_line_to(cr, x, y + 3 * s);
  cairo_line_to(cr, x + 6.5 * s, y + 6.5 * s);
  cairo_close_path(cr);
  cairo_rectangle(cr, x - 6 * s, y + 20 * s, 12 * s, 2.5 * s);
  cairo_rectangle(cr, x - 0.5 * s, y + 6 * s, 1 * s, 14 * s);
  cairo_set_source_rgb(cr, 0.12, 0.08, 0.06);
  cairo_fill(cr);
}

void jungle_wall(pic& p, tone t, rgba rim, uint64_t seed, double lx, double ly) {
  cairo_t* cr = p.cr;
  // The outline is copied first because leaf_mass consumes the current path.
  cairo_path_t* path = cairo_copy_path(cr);
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  // Three depths: dark and bluish far leaves, then the mid mass, then broad leaves in front.
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  // The far layer uses tones shifted toward a cooler colour and a dimmed rim, so it reads as
  // distant.
  leaf_mass(p, {mix(t.dark, col("#3a4a5a"), 0.3), scale(t.dark, 0.7)}, with_alpha(rim, rim.a * 0.4), 16, seed, lx, ly);
  cairo_save(cr);
  cairo_append_path(cr, path);
  // Clipping to the outline keeps the broad front leaves inside the wall.
  cairo_clip(cr);
  cairo_new_path(cr);
  cg_rng rng(seed);
  // One banana plant per 5000 square units of the extents, plus 3. Example: a 200 × 100 box gives
  // 7.
  int n = int((x1 - x0) * (y1 - y0) / 5000) + 3;
  for (int i = 0; i < n; i++) {
    double x = rng.range(x0, x1), y = rng.range(y0, y1);
    // The base sits 30 below the sampled point, so leaves rise over it.
    banana(p, x, y + 30, rng.range(40, 70), seed + i * 13, {mix(t.light, t.dark, rng.range(0.2, 0.6)), t.dark}, rim,
           rng.range(-40, 40));
  }
  cairo_restore(cr);
  cairo_path_destroy(path);
}

void junk_row(pic& p, double x0, double x1, double y, double hmin, double hmax, const std::vector<rgba>& colours,
              const sun& s, rgba rim, uint64_t seed) {
  cairo_t* cr = p.cr;
  cg_rng rng(seed);
  double x = x0;
  // Places objects left to right and stops at the first one that would cross x1.
  while (x < x1) {
    double h = rng.range(hmin, hmax), w = h * rng.range(0.45, 0.9);
    if (x + w > x1) break;
    // Falls back to a fixed colour when the palette is empty.
    rgba c = colours.empty() ? rgba{0.6, 0.5, 0.4, 1} : colours[size_t(rng.below(int(colours.size())))];
    int kind = rng.below(5);
    double cx = x + w / 2;
    // Each object gets a soft dark ellipse at its foot as a contact shadow.
    soft_ellipse(p, cx + 2, y, w * 0.6, 3, rgba{0.05, 0.02, 0.04, 0.4});
    cairo_new_path(cr);
    if (kind == 0) {  // jar: rounded body, neck, cork or lid
      path_smooth(cr, {{x, y}, {x - 1, y - h * 0.6}, {x + w * 0.15, y - h * 0.8}, {x + w * 0.3, y - h * 0.85},
                       {x + w * 0.7, y - h * 0.85}, {x + w * 0.85, y - h * 0.8}, {x + w + 1, y - h * 0.6}, {x + w, y}},
                  true);
      // Glass shading: a rounded falloff across the jar, a highlight left of centre (u = −0.45)
      // and alpha 0.9.
      fill_shader(p, [&](double px, double py) {
        double u = (px - cx) / (w / 2);
        rgba g = scale(c, 0.55 + 0.5 * std::cos(clamp01(std::fabs(u)) * 1.3) - 0.15 * u);
        double spec = std::exp(-std::pow((u + 0.45) * 5, 2)) * 0.5;
        g = mix(g, rgba{1, 1, 1, 1}, spec);
        g.a = 0.9;
        return lit(s, g, u * 0.6, 0, 1);
      });
      cairo_rectangle(cr, x + w * 0.25, y - h, w * 0.5, h * 0.17);
      set_source(cr, lit(s, col("#8a6440"), 0, -0.5, 1));
      cairo_fill(cr);
    } else if (kind == 1) {  // bottle
      double bw = w * 0.7;
      cairo_move_to(cr, cx - bw / 2, y);
      cairo_line_to(cr, cx - bw / 2, y - h * 0.55);
      cairo_curve_to(cr, cx - bw / 2, y - h * 0.7, cx - bw * 0.15, y - h * 0.72, cx - bw * 0.15, y - h * 0.85);
      cairo_line_to(cr, cx - bw * 0.15, y - h);
      cairo_line_to(cr, cx + bw * 0.15, y - h);
      cairo_line_to(cr, cx + bw * 0.15, y - h * 0.85);
      cairo_curve_to(cr, cx + bw * 0.15, y - h * 0.72, cx + bw / 2, y - h * 0.7, cx + bw / 2, y - h * 0.55);
      cairo_line_to(cr, cx + bw / 2, y);
      cairo_close_path(cr);
      fill_shader(p, [&](double px, double) {
        double u = (px - cx) / (bw / 2);
        double spec = std::exp(-std::pow((u + 0.4) * 5, 2)) * 0.6;
        rgba g = mix(scale(c, 0.6 + 0.3 * std::cos(clamp01(std::fabs(u)))), rgba{1, 1, 1, 1}, spec);
        g.a = 0.92;
        return lit(s, g, u * 0.5, 0, 1);
      });
    } else if (kind == 2) {  // box with a lid line
      // A box is 1.2w wide, so x is advanced by an extra 0.2w below to keep it from overlapping
      // the next item.
      cairo_rectangle(cr, x, y - h * 0.6, w * 1.2, h * 0.6);
      fill_shader(p, [&](double px, double py) { return lit(s, scale(c, 0.75 + 0.25 * ((y - py) / h)), 0, 0, 1); });
      cairo_rectangle(cr, x - 1, y - h * 0.6, w * 1.2 + 2, h * 0.12);
      set_source(cr, lit(s, scale(c, 1.15), 0, -0.8, 1));
      cairo_fill(cr);
      x += w * 0.2;
    } else if (kind == 3) {  // books lying stacked
      double by = y;
      int n = 2 + rng.below(3);
      // Books stack upward from y. Each is 1.1–1.5w wide, so x is advanced by an extra 0.4w after
      // the stack.
      for (int i = 0; i < n; i++) {
        double bw = w * rng.range(1.1, 1.5), bh = h * 0.16;
        rgba bc = colours.empty() ? c : colours[size_t(rng.below(int(colours.size())))];
        cairo_rectangle(cr, x + rng.range(-2, 2), by - bh, bw, bh);
        set_source(cr, lit(s, scale(bc, 0.8), 0, 0, 1));
        cairo_fill(cr);
        // A pale strip near each book's right end shows its page edges.
        cairo_rectangle(cr, x + bw * 0.85, by - bh + 1, bw * 0.12, bh - 2);
        set_source(cr, lit(s, col("#e8dcc0"), 0, 0, 1));
        cairo_fill(cr);
        by -= bh;
      }
      x += w * 0.4;
    } else {  // tin can
      cairo_rectangle(cr, x, y - h * 0.55, w, h * 0.55);
      // Tin shading mixes the colour halfway toward a grey, with a cylindrical falloff.
      fill_shader(p, [&](double px, double) {
        double u = (px - cx) / (w / 2);
        return lit(s, scale(mix(c, col("#c0c0c0"), 0.5), 0.6 + 0.45 * std::cos(clamp01(std::fabs(u)) * 1.2) - 0.1 * u), u * 0.5, 0, 1);
      });
      cairo_rectangle(cr, x, y - h * 0.42, w, h * 0.22);
      set_source(cr, lit(s, scale(c, 0.9), 0, 0, 1));
      cairo_fill(cr);
    }
    // A thin rim of light on the lit side.
    x += w + rng.range(1, 6);
  }
  (void)rim;
}

// --- ripple pictures ---

void ripple_picture(canvas& c, rgba body, rgba glint, double density, bool lava) {
  // Overwrites every pixel of the canvas, with no compositing over what was there before.
  int stride;
  uint32_t* px = surf_px(c.surf, stride);
  noise2 n{c.seed}, m{c.seed ^ 0x3131};
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++) {
      // Alpha fades to zero over 24 pixels at the left and right edges and 10 at the top and
      // bottom. Example: x = 6 gives ex = 6.5 / 24 ≈ 0.27.
      double ex = std::min(1.0, std::min(x + 0.5, c.w - x - 0.5) / 24.0);
      double ey = std::min(1.0, std::min(y + 0.5, c.h - y - 0.5) / 10.0);
      double edge = ex * ey;
      // Lava uses taller features, dividing y by 14 instead of 7.
      double v = n.fbm(x / 70.0, y / (lava ? 14.0 : 7.0), 4);
      double streak = m.fbm(x / 22.0, y / 2.5, 3);
      // Glints appear where the streak noise passes 0.58. They are stronger where v is high.
      double g = smooth(0.58, 0.8, streak) * (0.5 + v);
      // Body coverage rises with v and body alpha. The glint term adds on top, scaled by density.
      double a = (0.25 + 0.35 * v) * body.a + g * glint.a * density;
      rgba cc = mix(body, glint, clamp01(g * 1.3));
      px[y * stride + x] = pack_pm(rgba{cc.r, cc.g, cc.b, clamp01(a) * edge});
    }
  surf_dirty(c.surf);
}

// --- hidden-object screens ---

std::vector<std::pair<double, double>> perches(const canvas& c) {
  // Reads the flat number list and pairs it as x, y. An odd trailing number is ignored. Example:
  // "10 20 30" gives one pair.
  std::vector<double> v = c.r.nums("perches");
  std::vector<std::pair<double, double>> out;
  for (size_t i = 0; i + 1 < v.size(); i += 2) out.push_back({v[i], v[i + 1]});
  return out;
}

void perch_shadows(pic& p, const std::vector<std::pair<double, double>>& spots, double lx, double ly, double strength) {
  // The light vector is normalised, so only its direction moves the shadows.
  double l = std::hypot(lx, ly);
  lx /= l, ly /= l;
  // Each shadow is a 24 × 7 ellipse, 20 below the spot and shifted away from the light.
  for (auto [x, y] : spots) soft_ellipse(p, x - lx * 6, y + 20 - ly * 2, 24, 7, rgba{0.05, 0.02, 0.06, strength});
}

void clear_perches(canvas& c, const std::vector<std::pair<double, double>>& spots, double max_cover) {
  int stride;
  for (auto [x, y] : spots) {
    // Each spot gets up to 12 rounds of thinning, stopping early once coverage is low enough.
    for (int round = 0; round < 12; round++) {
      // Pixels are fetched again each round because Cairo has drawn into the surface since the
      // last read.
      uint32_t* px = surf_px(c.surf, stride);
      double sum = 0;
      int n = 0;
      for (int j = int(y) - 24; j < int(y) + 24; j++)
        for (int i = int(x) - 24; i < int(x) + 24; i++) {
          // n counts every cell of the 48 × 48 box, so cells beyond the canvas count as empty and
          // lower the mean.
          n++;
          if (i < 0 || j < 0 || i >= c.w || j >= c.h) continue;
          sum += (px[j * stride + i] >> 24) / 255.0;
        }
      // Stops once the mean alpha around the spot is at most max_cover.
      if (sum / n <= max_cover) break;
      // Thin the overlay in a soft disc around the spot, a little more each round.
      cairo_save(c.cr);
      cairo_identity_matrix(c.cr);
      // DEST_OUT removes alpha in proportion to the gradient's alpha: up to 45% at the centre each
      // round. The radius grows by 3 per round, and restore puts the operator back.
      cairo_set_operator(c.cr, CAIRO_OPERATOR_DEST_OUT);
      cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, 34 + round * 3);
      cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.45);
      cairo_pattern_add_color_stop_rgba(g, 0.7, 0, 0, 0, 0.3);
      cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
      cairo_set_source(c.cr, g);
      cairo_paint(c.cr);
      cairo_pattern_destroy(g);
      cairo_restore(c.cr);
    }
  }
}

// --- hidden-object pictograms ---

void ho_grade(canvas& c, rgba tint, double lx, double ly, double desat_amount, double strength) {
  pic p = pic_at(c, 0, 0);
  grade(p, [&](double, double y, rgba in) {
    rgba d = desat(in, desat_amount);
    // Light falls from above: the lower part of the object is a little darker.
    double k = 1 - 0.22 * clamp01((y - c.h * 0.35) / (c.h * 0.65));
    // The tint is blended from white by strength before multiplying, so strength 0 leaves only the
    // desaturation and the darkening.
    rgba g = {d.r * mix(rgba{1, 1, 1, 1}, tint, strength).r * k, d.g * mix(rgba{1, 1, 1, 1}, tint, strength).g * k,
              d.b * mix(rgba{1, 1, 1, 1}, tint, strength).b * k, 1};
    return g;
  });
  // After grading, edges facing the light get a tinted rim and the far edges are shaded by 0.35.
  relight(c.surf, lx, ly, with_alpha(tint, 0.55), 2, 0.35);
}

namespace {

// Mask: opaque (white) over a polygon or an ellipse in scene coordinates, transparent elsewhere.
void st_mask(canvas& c) {
  std::vector<double> at = c.r.nums("at");
  // Without exactly two numbers for at, the mask cannot be placed. The error is reported and the
  // canvas is marked failed.
  if (at.size() != 2) {
    fprintf(stderr, "%s:%d: [%s] needs at = cx cy\n", c.r.file.c_str(), c.r.line, c.r.name.c_str());
    c.ok = false;
    return;
  }
  // Centring on at lets the shape be given in scene coordinates.
  pic p = pic_centred(c, at[0], at[1]);
  cairo_t* cr = p.cr;
  // Antialiasing is off, so the mask has hard 0-or-1 edges.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  std::vector<double> e = c.r.nums("ellipse");
  std::vector<double> pts = c.r.nums("shape");
  // An ellipse with four numbers (centre x, centre y, rx, ry) takes precedence. Otherwise a shape
  // of at least three points is used, and failing that the whole canvas.
  if (e.size() == 4) {
    cairo_save(cr);
    cairo_translate(cr, e[0], e[1]);
    cairo_scale(cr, e[2], e[3]);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
  } else if (pts.size() >= 6 && pts.size() % 2 == 0) {
    for (size_t i = 0; i < pts.size(); i += 2) cairo_line_to(cr, pts[i], pts[i + 1]);
    cairo_close_path(cr);
  } else {
    cairo_rectangle(cr, at[0] - c.w / 2.0, at[1] - c.h / 2.0, c.w, c.h);
  }
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
}

// Hidden-object pictogram graded into the screen's light (keys emoji, scale, rotate, tint, light = dx dy,
// desat, strength).
void st_ho(canvas& c) {
  std::vector<uint32_t> cps = parse_codepoints(c.r.str("emoji"));
  cairo_save(c.cr);
  cairo_translate(c.cr, c.w / 2.0, c.h / 2.0);
  // Rotation is in degrees about the canvas centre and defaults to 0.
  cairo_rotate(c.cr, c.r.num("rotate", 0) * M_PI / 180);
  // The pictogram is sized to a fraction of the smaller canvas side, 0.86 by default.
  bool ok = draw_emoji(c.cr, cps, 0, 0, std::min(c.w, c.h) * c.r.num("scale", 0.86));
  cairo_restore(c.cr);
  if (!ok) {
    fprintf(stderr, "%s:%d: [%s] the emoji font has no pictogram for this code point\n", c.r.file.c_str(), c.r.line,
            c.r.name.c_str());
    c.ok = false;
    return;
  }
  std::vector<double> l = c.r.nums("light");
  // The light direction falls back to (0.5, −1) unless exactly two numbers are given.
  double lx = l.size() == 2 ? l[0] : 0.5, ly = l.size() == 2 ? l[1] : -1;
  ho_grade(c, c.r.colour("tint", rgba{1, 0.85, 0.65, 1}), lx, ly, c.r.num("desat", 0.15), c.r.num("strength", 0.35));
}

// Ripple picture for the game's grids (keys body, glint, density, lava = yes).
void st_ripple(canvas& c) {
  // The lava variant is chosen only when the key reads exactly "yes".
  ripple_picture(c, c.r.colour("body", col("#304868", 0.3)), c.r.colour("glint", col("#ffd8a0", 0.8)),
                 c.r.num("density", 1), c.r.str("lava") == "yes");
}

// A soft glow for additive drawing (keys colour, core 0..1): an ellipse filling the picture.
void st_glow(canvas& c) {
  rgba colr = c.r.colour("colour", rgba{1, 0.6, 0.3, 1});
  double core = c.r.num("core", 0.3);
  int stride;
  uint32_t* px = surf_px(c.surf, stride);
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++) {
      // d is the elliptical distance from the canvas centre. It is 1 at the middle of each edge,
      // so the corners lie outside.
      double d = std::hypot((x + 0.5) / c.w * 2 - 1, (y + 0.5) / c.h * 2 - 1);
      // A broad (1 − d²)² falloff weighted by 1 − core, plus a sharper cone of radius core. The
      // divisor has a floor of 0.05. Example: core 0.3 gives 1 at the centre and about 0.39 at d =
      // 0.5.
      double a = d < 1 ? std::pow(1 - d * d, 2) * (1 - core) + core * std::pow(clamp01(1 - d / std::max(0.05, core)), 2) : 0;
      px[y * stride + x] = pack_pm(rgba{colr.r, colr.g, colr.b, clamp01(a * colr.a)});
    }
  surf_dirty(c.surf);
}

}  // namespace

// Maps each style name to the function that paints a canvas for it.
const std::vector<style_entry> kit_styles = {
    {"isle_glow", st_glow},
    {"isle_mask", st_mask},
    {"isle_ho", st_ho},
    {"isle_ripple", st_ripple},
};
// The static style_registration object is built from kit_styles during static initialisation,
// before main runs.
static style_registration reg(kit_styles);

}  // namespace isle
