// Painting helpers of the manor. See kit_manor.h.
#include "kit_manor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cg_common.h"

namespace km {

double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
// Smoothstep between e0 and e1. With e0 greater than e1 the ramp runs downwards, as canopy's rim
// term uses: smooth(0.1, 0, 0.05) gives 0.5, and anything at or below 0 gives 1.
double smooth(double e0, double e1, double x) {
  double t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
// Only the colour channels are scaled and nothing is clamped, so factors above 1 can push a
// channel past 1 until pack clamps it.
rgba shade(rgba c, double k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
// Mixes each channel towards the luminance 0.3 r + 0.59 g + 0.11 b. For pure red at t = 1 this
// gives grey 0.3 in every channel; t = 0 returns the colour unchanged.
rgba desat(rgba c, double t) {
  double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
  return {c.r + (l - c.r) * t, c.g + (l - c.g) * t, c.b + (l - c.b) * t, c.a};
}

// Turns a straight colour into one premultiplied ARGB32 word, the pixel layout cairo image
// surfaces use. Each channel is multiplied by alpha and then clamped and rounded: {1, 0.5, 0, 0.5}
// packs to alpha 128, red 128, green 64, blue 0.
static uint32_t pack(rgba c) {
  auto b = [](double v) { return uint32_t(std::lround(clamp01(v) * 255)); };
  double a = clamp01(c.a);
  return (b(a) << 24) | (b(c.r * a) << 16) | (b(c.g * a) << 8) | b(c.b * a);
}

// Hash of integer coordinates to 0..1 (per block, per cell).
static double hash01(uint64_t seed, int x, int y) {
  // Cell coordinates are reinterpreted as unsigned 32-bit values, so negative cells hash as well
  // as positive ones. Each coordinate is spread by its own multiplier and xored into the seed.
  uint64_t h = seed ^ (uint64_t(uint32_t(x)) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(uint32_t(y)) * 0xC2B2AE3D27D4EB4Full);
  // The shift–multiply rounds scatter every input bit across the word, so neighbouring cells get
  // unrelated values.
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  h *= 0x94D049BB133111EBull;
  h ^= h >> 32;
  // Keeps the top 53 bits and scales them into [0, 1). The result never reaches 1, which keeps
  // floor-based cell picks in range.
  return (h >> 11) * (1.0 / 9007199254740992.0);
}

// Builds a closed polygon from the points. The first point starts the subpath and the rest are
// joined by lines. The path is left for the caller to fill or stroke.
void poly(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts) {
  bool first = true;
  for (auto& p : pts) {
    if (first) cairo_move_to(cr, p.first, p.second), first = false;
    else cairo_line_to(cr, p.first, p.second);
  }
  cairo_close_path(cr);
}

// Consumes the current path.
void fill(cairo_t* cr, rgba c) {
  set_source(cr, c);
  cairo_fill(cr);
}

// --- places ---

place place_of(const canvas& c) {
  // Starts from a default place. With an "at" pair, the origin is moved so the canvas centre shows
  // that scene point: at = 400 260 on a 200×100 canvas gives ox 300, oy 210.
  place p;
  std::vector<double> at = c.r.nums("at");
  // Any other count of "at" numbers leaves the default origin.
  if (at.size() == 2) p.ox = at[0] - c.w / 2.0, p.oy = at[1] - c.h / 2.0;
  return p;
}

// --- layers ---

layer layer_new(int w, int h, double ox, double oy) {
  // A layer is an offscreen surface in the same scene frame as its canvas. Its context is
  // translated by (-ox, -oy), so scene point (x, y) lands on pixel (x - ox, y - oy).
  layer l;
  l.w = w, l.h = h, l.ox = ox, l.oy = oy;
  l.s = surf_new(w, h);
  l.cr = cairo_create(l.s);
  cairo_translate(l.cr, -ox, -oy);
  return l;
}

// Takes its size and origin from the canvas, so the layer lines up pixel for pixel when it is put
// back with layer_put.
layer layer_new(const canvas& c) {
  place p = place_of(c);
  return layer_new(c.w, c.h, p.ox, p.oy);
}

// Pointers are nulled after destruction, so a second call does nothing.
void layer_free(layer& l) {
  if (l.cr) cairo_destroy(l.cr);
  if (l.s) cairo_surface_destroy(l.s);
  l.cr = nullptr, l.s = nullptr;
}

// The identity matrix puts pixel (0, 0) of the layer on device pixel (0, 0) whatever transform dst
// carries. dst's device frame must therefore be the layer's frame. Save and restore keep dst's
// operator, matrix and source.
void layer_put(cairo_t* dst, const layer& l, double alpha, cairo_operator_t op) {
  cairo_save(dst);
  cairo_identity_matrix(dst);
  cairo_set_operator(dst, op);
  cairo_set_source_surface(dst, l.s, 0, 0);
  cairo_paint_with_alpha(dst, alpha);
  cairo_restore(dst);
}

// Composites the layer and then frees it, so the layer must not be used afterwards.
void layer_flush(canvas& c, layer& l, double alpha) {
  layer_put(c.cr, l, alpha);
  layer_free(l);
}

// --- light ---

rgba light_at(const rig& r, double x, double y) {
  // Ambient light is a vertical blend from ambient_top at r.top to ambient_bottom at r.bottom,
  // clamped outside that band. The max with 1 keeps the division finite when bottom is not below
  // top.
  double t = clamp01((y - r.top) / std::max(1.0, r.bottom - r.top));
  rgba L = mix(r.ambient_top, r.ambient_bottom, t);
  for (const lamp& m : r.lamps) {
    // Distance in units of the lamp's radius. Points at or beyond the radius get nothing from this
    // lamp.
    double d = std::hypot(x - m.x, y - m.y) / m.r;
    if (d >= 1) continue;
    // Bright core, long soft tail, reaching zero at the lamp's radius.
    double f = (1 / (1 + 14 * d * d) - 1.0 / 15) * (15.0 / 14) * (1 - smooth(0.75, 1, d));
    // f is exactly 1 at the lamp and 0 at the radius. At d = 0.5 it is (1/4.5 − 1/15)·15/14 ≈
    // 0.167, and the smoothstep only starts cutting it beyond 0.75. The summed light can exceed 1
    // and is left uncapped here.
    L.r += m.colour.r * m.power * f, L.g += m.colour.g * m.power * f, L.b += m.colour.b * m.power * f;
  }
  return L;
}

// Soft highlight compression. Values below 0.82 pass unchanged; above it the curve joins with
// slope 1 and approaches 1 without reaching it. An input of 1.5 comes out at about 0.996.
static double shoulder(double v) { return v < 0.82 ? v : 0.82 + 0.18 * (1 - std::exp(-(v - 0.82) / 0.18)); }

// Relights a painted layer in place. Each pixel's straight colour is multiplied by the rig's light
// at the pixel centre, then passed through the shoulder; alpha is kept.
void light_apply_rect(layer& l, const rig& r, double x0, double y0, double x1, double y1) {
  int stride;
  uint32_t* px = surf_px(l.s, stride);
  // Converts the scene rectangle to pixel indices with floor and ceil, so partly covered pixels
  // are included. Both ranges are clamped to the layer, and an empty or off-layer rectangle loops
  // zero times.
  int i0 = std::max(0, int(std::floor(x0 - l.ox))), i1 = std::min(l.w, int(std::ceil(x1 - l.ox)));
  int j0 = std::max(0, int(std::floor(y0 - l.oy))), j1 = std::min(l.h, int(std::ceil(y1 - l.oy)));
  for (int j = j0; j < j1; j++)
    for (int i = i0; i < i1; i++) {
      uint32_t& p = px[j * stride + i];
      uint32_t a = p >> 24;
      // Transparent pixels are skipped. This saves the light lookup and avoids dividing by a zero
      // alpha below.
      if (!a) continue;
      rgba L = light_at(r, l.ox + i + 0.5, l.oy + j + 0.5);
      double A = a / 255.0;
      // Un-premultiplies the pixel so the light scales the real colour and not colour times
      // coverage.
      double cr = ((p >> 16) & 255) / 255.0 / A, cg = ((p >> 8) & 255) / 255.0 / A, cb = (p & 255) / 255.0 / A;
      rgba o{shoulder(cr * L.r), shoulder(cg * L.g), shoulder(cb * L.b), A};
      p = pack(o);
    }
  // The pixels were written directly, so cairo must be told before it reads the surface again.
  surf_dirty(l.s);
}

// Relights the whole layer, because its scene rectangle is exactly the layer's extent.
void light_apply(layer& l, const rig& r) { light_apply_rect(l, r, l.ox, l.oy, l.ox + l.w, l.oy + l.h); }

// Additive radial glow, so overlapping halos sum and brighten. The alpha falls as (1 − t)^2.2 / (1
// + 10t²): strength at the centre, about 0.062·strength at half radius, 0 at the rim.
void halo(cairo_t* cr, double x, double y, double radius, rgba colour, double strength) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  // Nine stops sample the falloff curve, and cairo interpolates linearly between them.
  for (int i = 0; i <= 8; i++) {
    double t = i / 8.0, f = std::pow(1 - t, 2.2) * (1 / (1 + 10 * t * t));
    cairo_pattern_add_color_stop_rgba(g, t, colour.r, colour.g, colour.b, strength * f);
  }
  cairo_set_source(cr, g);
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// --- procedural fills ---

// Device-space box of the current path (clipped to the target surface) and the matrix mapping
// device pixels to user coordinates.
static bool path_box(cairo_t* cr, int& x0, int& y0, int& w, int& h) {
  double ux0, uy0, ux1, uy1;
  cairo_save(cr);
  // Extents of the current path in user space. The path itself stays in place for the fill that
  // follows.
  cairo_fill_extents(cr, &ux0, &uy0, &ux1, &uy1);
  cairo_restore(cr);
  // All four corners go to device space, so a rotated or scaled matrix still yields a box that
  // encloses the path.
  double xs[4] = {ux0, ux1, ux0, ux1}, ys[4] = {uy0, uy0, uy1, uy1};
  double dx0 = 1e9, dy0 = 1e9, dx1 = -1e9, dy1 = -1e9;
  for (int i = 0; i < 4; i++) {
    cairo_user_to_device(cr, &xs[i], &ys[i]);
    dx0 = std::min(dx0, xs[i]), dx1 = std::max(dx1, xs[i]), dy0 = std::min(dy0, ys[i]), dy1 = std::max(dy1, ys[i]);
  }
  // The target must be an image surface, because its width and height bound the box.
  cairo_surface_t* t = cairo_get_target(cr);
  int tw = cairo_image_surface_get_width(t), th = cairo_image_surface_get_height(t);
  // A one-pixel margin covers anti-aliased edges. The box is then clipped to the surface.
  x0 = std::max(0, int(std::floor(dx0)) - 1), y0 = std::max(0, int(std::floor(dy0)) - 1);
  int x1 = std::min(tw, int(std::ceil(dx1)) + 1), y1 = std::min(th, int(std::ceil(dy1)) + 1);
  w = x1 - x0, h = y1 - y0;
  // False when the path is empty or lies wholly off the surface.
  return w > 0 && h > 0;
}

// Renders fn into a w×h surface that stands for device pixels x0..x0+w, y0..y0+h. Each pixel
// centre is mapped back through the inverted user matrix, so fn always receives user (scene)
// coordinates.
static cairo_surface_t* eval_surface(cairo_t* cr, int x0, int y0, int w, int h, const colour_fn& fn) {
  cairo_surface_t* s = surf_new(w, h);
  int stride;
  uint32_t* px = surf_px(s, stride);
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_matrix_invert(&m);
  for (int j = 0; j < h; j++)
    for (int i = 0; i < w; i++) {
      double x = x0 + i + 0.5, y = y0 + j + 0.5;
      cairo_matrix_transform_point(&m, &x, &y);
      // fn returns straight colours; pack premultiplies them.
      px[j * stride + i] = pack(fn(x, y));
    }
  surf_dirty(s);
  return s;
}

// The pattern matrix maps user space to pattern space. It goes user → device through the context
// matrix, then shifts by (-x0, -y0), so device pixel (x0, y0) reads surface pixel (0, 0).
static void source_at_device(cairo_t* cr, cairo_surface_t* s, int x0, int y0) {
  cairo_pattern_t* p = cairo_pattern_create_for_surface(s);
  cairo_matrix_t m, t, pm;
  cairo_get_matrix(cr, &m);
  cairo_matrix_init_translate(&t, -x0, -y0);
  cairo_matrix_multiply(&pm, &m, &t);
  cairo_pattern_set_matrix(p, &pm);
  cairo_set_source(cr, p);
  // cairo keeps its own reference to the source, so the local pattern can be released at once.
  cairo_pattern_destroy(p);
}

// Fills the current path with fn evaluated only inside the path's device box. The path is consumed
// in every case; an off-surface path is discarded so it cannot leak into later drawing.
void fill_fn(cairo_t* cr, const colour_fn& fn) {
  int x0, y0, w, h;
  if (!path_box(cr, x0, y0, w, h)) {
    cairo_new_path(cr);
    return;
  }
  cairo_surface_t* s = eval_surface(cr, x0, y0, w, h, fn);
  // Save and restore bring back the caller's source, but the fill still consumes the path, which
  // is not part of the saved state.
  cairo_save(cr);
  source_at_device(cr, s, x0, y0);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(s);
}

// Multiplies what is already painted inside the path by fn's colour. Alpha is forced to 1, so fn
// acts only as a per-pixel tint: a grey of 0.5 halves the brightness. Where the target is
// transparent, the multiply blend leaves the tint colour itself.
void tone_fn(cairo_t* cr, const colour_fn& fn) {
  int x0, y0, w, h;
  if (!path_box(cr, x0, y0, w, h)) {
    cairo_new_path(cr);
    return;
  }
  cairo_surface_t* s = eval_surface(cr, x0, y0, w, h, [&](double x, double y) {
    rgba c = fn(x, y);
    c.a = 1;
    return c;
  });
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
  source_at_device(cr, s, x0, y0);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(s);
}

// --- materials ---

rgba mat_stone(const stone_style& s, double x, double y) {
  noise2 n{s.seed}, f{s.seed ^ 0x77}, g{s.seed ^ 0x99};
  int row = int(std::floor(y / s.bh));
  double shift = (row % 2 ? s.offset : 0) * s.bw + hash01(s.seed, row, 999) * 9;
  double bx = (x + shift) / s.bw;
  int col = int(std::floor(bx));
  // Position inside the block in pixels: u across the block's width, v down from its top.
  double u = (bx - col) * s.bw, v = y - row * s.bh;
  double k = hash01(s.seed, col, row), k2 = hash01(s.seed ^ 3, col, row);
  // k picks the tint between base and vary. k2 sets the brightness between 0.84 and 1.12 per
  // block.
  rgba c = shade(mix(s.base, s.vary, k), 0.84 + 0.28 * k2);
  // Mottling at two scales and a fine speckle.
  double mott = n.fbm(x / 34.0, y / 34.0, 4) - 0.5, mott2 = g.fbm(x / 9.0, y / 9.0, 2) - 0.5;
  double speck = f.value(x / 1.6, y / 1.6) - 0.5;
  // rough scales all three noise terms together, so 0 gives flat blocks.
  c = shade(c, 1 + (mott * 0.45 + mott2 * 0.18 + speck * 0.12) * s.rough);
  // Chipped, softened edges: distance to the block edge with a little noise.
  double wob = (n.value(x / 5.0, y / 5.0) - 0.5) * 1.8;
  // The noise wobble of up to ±0.9 px makes joint lines wander instead of running ruler-straight.
  double du = std::min(u, s.bw - u) + wob, dv = std::min(v, s.bh - v) + wob;
  double d = std::min(du, dv);
  rgba m = shade(s.mortar, 0.85 + 0.3 * f.value(x / 3.0, y / 3.0));
  if (d < s.joint) return m;
  // Bevel: upper edge catches light, lower edge in shade, blended over a few pixels.
  double top = 1 - smooth(0, 3.5, v - s.joint), bottom = 1 - smooth(0, 3.5, s.bh - v - s.joint);
  // Within 3.5 px of the upper joint a block brightens by up to 14%; near the lower joint it
  // darkens by up to 20%.
  c = shade(c, 1 + 0.14 * top - 0.2 * bottom);
  double left = 1 - smooth(0, 2.5, u - s.joint), right = 1 - smooth(0, 2.5, s.bw - u - s.joint);
  c = shade(c, 1 + 0.06 * left - 0.12 * right);
  // A one-pixel blend from mortar to block anti-aliases the joint edge.
  return mix(m, c, smooth(s.joint, s.joint + 1.0, d));
}

rgba mat_fieldstone(const stone_style& s, double x, double y) {
  // Cells on a jittered grid; the nearest and second-nearest centres give the joint.
  double gx = x / s.bw, gy = y / s.bh;
  int cx = int(std::floor(gx)), cy = int(std::floor(gy));
  double d1 = 1e9, d2 = 1e9, bx = 0, by = 0;
  int bi = 0, bj = 0;
  for (int j = cy - 1; j <= cy + 1; j++)
    for (int i = cx - 1; i <= cx + 1; i++) {
      double px = i + 0.15 + 0.7 * hash01(s.seed, i, j), py = j + 0.15 + 0.7 * hash01(s.seed ^ 5, i, j);
      double d = std::hypot((gx - px) * s.bw, (gy - py) * s.bh);
      // Tracks the nearest centre, with its cell and pixel position, and the second-nearest
      // distance.
      if (d < d1) d2 = d1, d1 = d, bi = i, bj = j, bx = px * s.bw, by = py * s.bh;
      else if (d < d2) d2 = d;
    }
  noise2 n{s.seed ^ 0x33}, f{s.seed ^ 0x44};
  // Half the gap between the two nearest distances approximates the distance to the joint midway
  // between the stones. Noise adds up to ±0.6 px of irregularity.
  double edge = (d2 - d1) / 2 + (n.value(x / 4.0, y / 4.0) - 0.5) * 1.2;
  rgba m = shade(s.mortar, 0.8 + 0.4 * f.value(x / 3.0, y / 3.0));
  if (edge < s.joint) return m;
  // Colour and brightness come from the owning cell, so each stone is uniform apart from the
  // mottling.
  rgba c = shade(mix(s.base, s.vary, hash01(s.seed ^ 9, bi, bj)), 0.85 + 0.3 * hash01(s.seed ^ 11, bi, bj));
  double mott = n.fbm(x / 16.0, y / 16.0, 4) - 0.5;
  c = shade(c, 1 + mott * 0.5 * s.rough + (f.value(x / 1.6, y / 1.6) - 0.5) * 0.15);
  // Rounded stones: the upper side faces the sky, the lower side and the rim fall into shade.
  double R = std::min(s.bw, s.bh) * 0.5;
  // h rises from 0 at the joint to 1 about 0.6R inside the stone. Through the 0.62 + 0.38·√h
  // factor, rims darken to 62% while the middle keeps full brightness.
  double h = clamp01((edge - s.joint) / (R * 0.6));
  // up and down measure how far above or below the stone's centre the pixel lies, in units of R.
  double up = clamp01(-(y - by) / R), down = clamp01((y - by) / R);
  c = shade(c, (0.62 + 0.38 * std::sqrt(h)) * (1 + 0.25 * up * (1 - h * 0.5) - 0.3 * down * (1 - h * 0.4)));
  (void)bx;
  return mix(m, c, smooth(s.joint, s.joint + 0.8, edge));
}

// Floorboards or vertical boards. u runs along a board and v across; boards are width wide, and w
// is the position across the current board.
rgba mat_planks(const plank_style& s, double x, double y) {
  double u = s.vertical ? y : x, v = s.vertical ? x : y;  // u along the board
  int board = int(std::floor(v / s.width));
  double w = v - board * s.width;
  // Each board gets its own noise seed, so the grain does not continue across a gap.
  noise2 n{s.seed + uint64_t(board) * 7919}, m{s.seed ^ 0xABC};
  double k = hash01(s.seed, board, 3);
  // Butt joints at random places along each board.
  double seg = 140 + 120 * hash01(s.seed, board, 5);
  double along = u + hash01(s.seed, board, 6) * seg;
  // Floor-based modulo keeps su in 0..seg even for negative coordinates.
  double su = along - std::floor(along / seg) * seg;
  // The first gapw pixels across each board and the first 1.2 px of each segment are gap.
  if (w < s.gapw || su < 1.2) return s.gap;
  double grain = n.fbm(u / 90.0, w / 5.0, 3);
  // Growth rings are a sine across the board, bent by the grain noise and drifting slowly along
  // it.
  double ring = 0.5 + 0.5 * std::sin((w / 3.2 + grain * 6 + u / 400.0) * 2.1);
  double t = 0.25 + 0.35 * ring * ring + (k - 0.5) * 0.35 + (n.value(u / 2.5, w / 0.8) - 0.5) * 0.15;
  rgba c = mix(s.dark, s.light, clamp01(t));
  double wear = m.fbm(x / 60.0, y / 60.0, 3);
  // Only where the wear noise passes 0.55 does the wood lighten, by up to 35%·s.wear at 0.8 and
  // above.
  c = shade(c, 1 + s.wear * 0.35 * smooth(0.55, 0.8, wear));
  // Rounded board edges.
  double e = std::min(w - s.gapw, s.width - w);
  // Boards darken within 2.5 px of either edge: 0.75 right at the gap, about 0.99 at 2.4 px.
  if (e < 2.5) c = shade(c, 0.75 + 0.1 * e);
  return c;
}

// Vertical bark furrows: a sine across x bent by noise, with its bright ridges shown only where
// the crack noise rises above about 0.3.
rgba mat_bark(double x, double y, rgba dark, rgba light, uint64_t seed) {
  noise2 n{seed}, f{seed ^ 0x51};
  double warp = n.fbm(x / 30.0, y / 80.0, 3) * 10;
  double ridge = std::fabs(std::sin((x + warp) / 3.3 + n.value(x / 8.0, y / 40.0) * 3));
  double crack = f.fbm(x / 4.0, y / 22.0, 3);
  double t = 0.2 + 0.55 * ridge * smooth(0.3, 0.7, crack) + (f.value(x / 1.5, y / 1.5) - 0.5) * 0.2;
  return mix(dark, light, clamp01(t));
}

// Large blotches (scale 70) plus vertical runs (noise stretched 140 tall by 9 wide) decide how far
// the base leans towards the stain. Fine speckle trims the brightness by up to ±5%.
rgba mat_plaster(double x, double y, rgba base, rgba stain, uint64_t seed) {
  noise2 n{seed}, r{seed ^ 0x9};
  double m = n.fbm(x / 70.0, y / 70.0, 5);
  double runs = r.fbm(x / 9.0, y / 140.0, 3);
  double t = smooth(0.45, 0.85, m) * 0.6 + smooth(0.55, 0.8, runs) * 0.5;
  rgba c = mix(base, stain, clamp01(t));
  return shade(c, 0.94 + (n.value(x / 1.5, y / 1.5) - 0.5) * 0.1);
}

// Wallpaper tiles are period wide and 1.4·period tall. The 10000-period offsets keep fmod's
// arguments positive for any coordinate above that far negative.
rgba mat_wallpaper(double x, double y, rgba ground, rgba figure, double period, uint64_t seed) {
  noise2 n{seed};
  double px = std::fmod(x + 10000 * period, period) / period, py = std::fmod(y + 10000 * period * 1.4, period * 1.4) / (period * 1.4);
  // Half-drop repeat of a leaf-and-bud figure.
  if (int(std::floor((y + 10000 * period * 1.4) / (period * 1.4))) % 2) px = std::fmod(px + 0.5, 1.0);
  double cx = px - 0.5, cy = py - 0.5;
  double r = std::hypot(cx * 1.0, cy * 1.4);
  double ang = std::atan2(cy, cx);
  // Positive inside a four-lobed outline whose radius is 0.32·|cos 2θ|, measured with vertical
  // distances stretched by 1.4.
  double leaf = std::fabs(std::cos(ang * 2)) * 0.32 - r;      // four-lobed leaf
  // Positive inside a circle of radius 0.07 whose centre sits 0.38 above the tile centre.
  double bud = 0.07 - std::hypot(cx, cy + 0.38);               // small bud above
  // A thin stripe lies within 0.02 of the tile's left and right edges.
  double stripe = std::fabs(px - 0.0) < 0.02 || std::fabs(px - 1.0) < 0.02 ? 1 : 0;
  double f = std::max(smooth(-0.01, 0.015, leaf), smooth(-0.01, 0.01, bud)) * 0.8 + stripe * 0.35;
  rgba c = mix(ground, figure, f);
  // Large-scale fading varies the brightness between 0.85 and 1.15.
  double fade = n.fbm(x / 120.0, y / 120.0, 4);
  c = shade(c, 0.85 + 0.3 * fade);
  return c;
}

// Grass grows where the fbm passes a threshold that grassiness lowers. At 0 the mud-to-grass blend
// runs over fbm 0.62..0.72; at 1 it runs over 0.22..0.32.
rgba mat_earth(double x, double y, rgba mud, rgba grass, double grassiness, uint64_t seed) {
  noise2 n{seed}, f{seed ^ 0x23};
  double g = n.fbm(x / 60.0, y / 30.0, 5);
  double t = smooth(0.62 - grassiness * 0.4, 0.72 - grassiness * 0.4, g);
  rgba c = mix(mud, grass, t);
  double fine = f.value(x / 1.3, y / 1.0) - 0.5;
  double streak = f.value(x / 0.9, y / 3.0) - 0.5;  // grass blades read as vertical streaks
  // The streak term is weighted by t, so only grass shows blade streaks.
  c = shade(c, 1 + fine * 0.25 + streak * 0.25 * t);
  return c;
}

// --- skies ---

void night_sky(cairo_t* cr, double x0, double y0, double x1, double y1, double mx, double my, double r, uint64_t seed) {
  double H = y1 - y0;
  noise2 n{seed}, m{seed ^ 0x3};
  cairo_rectangle(cr, x0, y0, x1 - x0, H);
  fill_fn(cr, [&](double x, double y) {
    double t = (y - y0) / H;
    rgba c = mix(rgba{0.06, 0.06, 0.16, 1}, rgba{0.22, 0.18, 0.36, 1}, std::pow(t, 1.2));
    double d = r > 0 ? std::hypot(x - mx, (y - my) * 1.2) : 1e9;
    // Two exponential glows around the moon, squashed vertically by 1.2. The tight one (scale
    // 3.6r, 55%) still adds about 20% at d = 3.6r; the wide one spans 10r at 35%.
    c = mix(c, rgba{0.55, 0.58, 0.82, 1}, 0.55 * std::exp(-d / (r * 3.6)));
    c = mix(c, rgba{0.32, 0.33, 0.55, 1}, 0.35 * std::exp(-d / (r * 10)));
    double cloud = smooth(0.42, 0.72, n.fbm(x / 170.0, y / 45.0, 5));
    // Clouds near the moon take a bright, moonlit colour; far away they stay dark.
    rgba cc = mix(rgba{0.12, 0.11, 0.22, 1}, rgba{0.42, 0.42, 0.62, 1}, clamp01(std::exp(-d / (r * 8)) * 1.4));
    c = mix(c, cc, cloud * 0.85);
    return shade(c, 0.96 + 0.08 * m.value(x / 2.0, y / 2.0));
  });
  cg_rng rng(seed ^ 0x5);
  // About one star per 1200 square pixels (an 800×300 sky gets 200), confined to the upper 70%.
  for (int i = 0; i < int((x1 - x0) * H / 1200); i++) {
    double x = rng.range(x0, x1), y = rng.range(y0, y0 + H * 0.7);
    // The same noise field and scale as the clouds hides stars where cloud begins to gather.
    if (n.fbm(x / 170.0, y / 45.0, 5) > 0.45) continue;
    cairo_arc(cr, x, y, rng.range(0.4, 1.0), 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.9, 0.9, 1, rng.range(0.3, 0.8));
    cairo_fill(cr);
  }
  if (r <= 0) return;
  cairo_arc(cr, mx, my, r, 0, 2 * M_PI);
  // The gradient centre is offset up and left, so the disc brightens there.
  cairo_pattern_t* g = cairo_pattern_create_radial(mx - r * 0.3, my - r * 0.3, 1, mx, my, r);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.99, 0.93);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.80, 0.80, 0.90);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_rectangle(cr, mx - r * 1.6, my - r * 0.6, r * 3.2, r * 1.6);
  // A thin cloud streak across the moon from my − 0.6r to my + r, its opacity peaking midway by
  // the sine.
  fill_fn(cr, [&](double x, double y) {
    double v = n.fbm(x / (r * 2), y / (r * 0.35), 3);
    return rgba{0.35, 0.35, 0.55, 0.75 * smooth(0.45, 0.7, v) * std::sin(M_PI * clamp01((y - my + r * 0.6) / (r * 1.6)))};
  });
  // An additive halo of 4.7r over everything painted so far.
  halo(cr, mx, my, r * 4.7, rgba{0.7, 0.75, 1, 1}, 0.35);
}

// --- shapes ---

void foliage(cairo_t* cr, double cx, double cy, double rx, double ry, const leaf_style& s, uint64_t seed) {
  cg_rng rng(seed);
  int count = int(M_PI * rx * ry / 60.0 * s.density);
  double ll = std::hypot(s.lx, s.ly);
  double lx = s.lx / ll, ly = s.ly / ll;
  for (int i = 0; i < count; i++) {
    // Denser towards the middle; later leaves (drawn on top) lie nearer the front.
    double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.uni());
    double x = cx + std::cos(a) * rx * d, y = cy + std::sin(a) * ry * d;
    double facing = ((x - cx) / rx * lx + (y - cy) / ry * ly);  // -1..1, 1 = towards the light
    double depth = double(i) / count;
    // Leaves facing the light and leaves drawn later come out lighter, with ±0.15 of random
    // spread.
    double t = clamp01(0.15 + 0.45 * (facing * 0.5 + 0.5) + 0.35 * depth + rng.range(-0.15, 0.15));
    rgba c = mix(s.dark, s.light, t);
    double len = s.size * rng.range(0.7, 1.3), ang = rng.range(0, M_PI);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, ang);
    // Unit circle of radius 0.5, scaled to a len × 0.45·len leaf and rotated at random.
    cairo_scale(cr, len, len * 0.45);
    cairo_arc(cr, 0, 0, 0.5, 0, 2 * M_PI);
    cairo_restore(cr);
    set_source(cr, c);
    cairo_fill(cr);
    // Half of the lit front leaves get a thinner, translucent highlight nudged towards the light.
    if (facing > 0.55 && depth > 0.4 && rng.uni() < 0.5) {
      cairo_save(cr);
      cairo_translate(cr, x + lx * len * 0.15, y + ly * len * 0.15);
      cairo_rotate(cr, ang);
      cairo_scale(cr, len * 0.8, len * 0.2);
      cairo_arc(cr, 0, 0, 0.5, 0, 2 * M_PI);
      cairo_restore(cr);
      set_source(cr, with_alpha(s.rim, 0.35 + 0.4 * (facing - 0.55)));
      cairo_fill(cr);
    }
  }
}

// A canopy of overlapping clumps, painted in one procedural fill over their bounding box grown by
// 30%. Each pixel belongs to the clump it lies deepest inside, and that clump's frame decides
// facing and rim.
void canopy(cairo_t* cr, const std::vector<clump>& clumps, const leaf_style& s, uint64_t seed) {
  if (clumps.empty()) return;
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (auto& k : clumps) {
    x0 = std::min(x0, k.x - k.rx * 1.3), x1 = std::max(x1, k.x + k.rx * 1.3);
    y0 = std::min(y0, k.y - k.ry * 1.3), y1 = std::max(y1, k.y + k.ry * 1.3);
  }
  double ll = std::hypot(s.lx, s.ly);
  double lx = s.lx / ll, ly = s.ly / ll;
  noise2 shape{seed}, leaf{seed ^ 0x1EAF}, leaf2{seed ^ 0x2EAF};
  double ls = s.size;
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  fill_fn(cr, [&](double x, double y) {
    // The clump that owns this point: the one it lies deepest inside (later clumps in front).
    double best = -1e9, bu = 0, bv = 0;
    for (auto& k : clumps) {
      double u = (x - k.x) / k.rx, v = (y - k.y) / k.ry;
      // f is 1 at the clump centre and 0 on its ellipse, plus up to ±0.275 of noise, so outlines
      // are lumpy.
      double f = 1 - std::hypot(u, v) + (shape.fbm(x / (k.rx * 0.6), y / (k.ry * 0.6), 3) - 0.5) * 0.55;
      // A strict comparison, so on equal depth the earlier clump keeps the pixel.
      if (f > best) best = f, bu = u, bv = v;
    }
    double leafy = leaf.fbm(x / ls, y / (ls * 0.7), 2);
    double edge = best + (leafy - 0.5) * 0.35;
    // Coverage ramps in over edge −0.02..0.04, giving a soft, leaf-noised silhouette.
    double a = smooth(-0.02, 0.04, edge);
    if (a <= 0) return rgba{0, 0, 0, 0};
    // Sky holes inside the mass, only near its edge.
    double hole = leaf2.value(x / (ls * 1.4), y / (ls * 1.4));
    // Holes cut clean through only where the pixel is close to the edge and the hole noise is
    // above 0.86.
    if (edge < 0.22 && hole > 0.86) a *= 0.0;
    // The max with 0.3 keeps pixels near a clump centre from flipping between lit and shaded on
    // tiny offsets.
    double facing = clamp01(0.5 + 0.5 * (bu * lx + bv * ly) / std::max(0.3, std::hypot(bu, bv)));
    double t = clamp01(0.12 + 0.6 * facing * (1 - clamp01(best * 1.6)) + 0.25 * facing + (leafy - 0.5) * 0.7);
    rgba c = mix(s.dark, s.light, t);
    // Rim light along the lit edge of each clump.
    double rim = smooth(0.1, 0.0, best) * smooth(0.55, 0.85, facing);
    c = mix(c, s.rim, rim * 0.55 * smooth(0.45, 0.7, leafy));
    c.a = a;
    return c;
  });
}

// A tapering limb along spine points, each carrying a radius. Both side offsets and round end caps
// make up the path, then bark and cylinder shading are evaluated in coordinates along and across
// the spine.
void limb(cairo_t* cr, const std::vector<limb_pt>& sp, rgba dark, rgba light, double lx, double ly, uint64_t seed,
          double rim) {
  // A spine needs at least two points.
  if (sp.size() < 2) return;
  double ll = std::hypot(lx, ly);
  lx /= ll, ly /= ll;
  // Outline: offsets along the normals on both sides, round caps at both ends.
  std::vector<std::pair<double, double>> left, right;
  for (size_t i = 0; i < sp.size(); i++) {
    // The tangent comes from the neighbouring points, one-sided at the ends.
    size_t a = i ? i - 1 : 0, b = i + 1 < sp.size() ? i + 1 : i;
    double dx = sp[b].x - sp[a].x, dy = sp[b].y - sp[a].y, l = std::hypot(dx, dy);
    // Coincident neighbours give zero length; 1 keeps the division finite.
    if (l == 0) l = 1;
    double nx = -dy / l, ny = dx / l;
    left.push_back({sp[i].x + nx * sp[i].r, sp[i].y + ny * sp[i].r});
    right.push_back({sp[i].x - nx * sp[i].r, sp[i].y - ny * sp[i].r});
  }
  cairo_new_path(cr);
  // On an empty path the first line_to acts as a move_to.
  for (auto& p : left) cairo_line_to(cr, p.first, p.second);
  for (size_t i = right.size(); i-- > 0;) cairo_line_to(cr, right[i].first, right[i].second);
  cairo_close_path(cr);
  // The caps are separate subpaths. The winding rule fills their overlap with the body once
  // instead of cancelling it.
  cairo_new_sub_path(cr);
  cairo_arc(cr, sp.front().x, sp.front().y, sp.front().r, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, sp.back().x, sp.back().y, sp.back().r, 0, 2 * M_PI);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  noise2 n{seed}, f{seed ^ 0x51};
  fill_fn(cr, [&](double x, double y) {
    // Nearest spine segment: across (-1..1) and along (pixels) coordinates.
    double best = 1e18, across = 0, along = 0, run = 0, nxb = 0, nyb = 0;
    // The nearest segment is chosen by distance relative to the local radius, so a thin part of
    // the limb does not lose pixels to a thick one nearby.
    for (size_t i = 0; i + 1 < sp.size(); i++) {
      double dx = sp[i + 1].x - sp[i].x, dy = sp[i + 1].y - sp[i].y, l2 = dx * dx + dy * dy;
      double t = l2 > 0 ? clamp01(((x - sp[i].x) * dx + (y - sp[i].y) * dy) / l2) : 0;
      double px = sp[i].x + dx * t, py = sp[i].y + dy * t, r = sp[i].r + (sp[i + 1].r - sp[i].r) * t;
      double d = std::hypot(x - px, y - py);
      if (d / r < best) {
        double l = std::sqrt(l2);
        double nx = l > 0 ? -dy / l : 0, ny = l > 0 ? dx / l : 1;
        best = d / r;
        across = ((x - px) * nx + (y - py) * ny) / r;
        // Arc length to the projection point, so bark runs continuously from segment to segment.
        along = run + t * l;
        nxb = nx, nyb = ny;
      }
      run += std::sqrt(l2);
    }
    // Caps and the anti-aliasing margin reach past the radius, so across is clamped to −1..1.
    across = std::max(-1.0, std::min(1.0, across));
    // Bark: furrows along the limb.
    double warp = n.fbm(along / 40.0, across * 2, 3) * 3;
    double ridge = std::fabs(std::sin(across * 5.5 + warp + n.value(along / 9.0, across * 3) * 2));
    double crack = f.fbm(along / 18.0, across * 6, 3);
    double t = 0.25 + 0.5 * ridge * smooth(0.3, 0.7, crack) + (f.value(along / 1.7, across * 25) - 0.5) * 0.25;
    rgba c = mix(dark, light, clamp01(t));
    // Cylinder shading: the surface normal turns from one side to the other across the limb.
    double nz = std::sqrt(std::max(0.0, 1 - across * across));
    // The side term is positive on the side whose outward normal faces the light. The nz term lets
    // the middle of the limb catch light that faces the viewer.
    double lam = (across * (nxb * lx + nyb * ly)) * 0.8 + nz * 0.45;
    c = shade(c, 0.45 + 0.85 * clamp01(lam));
    // The rim only touches the side facing the light, blending towards a pale blue as |across|
    // goes from 0.75 to 0.98.
    if (rim > 0) c = mix(c, rgba{0.7, 0.75, 1, 1}, rim * smooth(0.75, 0.98, across * (nxb * lx + nyb * ly) >= 0 ? std::fabs(across) : 0));
    return c;
  });
}

// Grass blades are round-capped curves from a base within ±2 px of y. Each has a random height
// (0.4 to 1.1 of h), lean, shade and width.
void grass(cairo_t* cr, double x0, double x1, double y, double h, rgba dark, rgba light, int count, uint64_t seed) {
  cg_rng rng(seed);
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; i++) {
    double x = rng.range(x0, x1), hh = h * rng.range(0.4, 1.1), lean = rng.range(-0.45, 0.45) * hh;
    double yy = y + rng.range(-2, 2);
    cairo_move_to(cr, x, yy);
    // The curve leaves the ground vertically and bends only near the top, towards the lean.
    cairo_curve_to(cr, x, yy - hh * 0.5, x + lean * 0.5, yy - hh * 0.8, x + lean, yy - hh);
    set_source(cr, mix(dark, light, rng.uni()));
    cairo_set_line_width(cr, rng.range(0.8, 1.8));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// Ivy along a line: the vine is offset perpendicular by up to ±20 px of smooth noise and sampled
// about every 4 px. About 65% of the samples get a three-lobed leaf.
void ivy(cairo_t* cr, double x0, double y0, double x1, double y1, const leaf_style& s, uint64_t seed) {
  cg_rng rng(seed);
  noise2 n{seed};
  int steps = int(std::hypot(x1 - x0, y1 - y0) / 4) + 2;
  std::vector<std::pair<double, double>> pts;
  for (int i = 0; i <= steps; i++) {
    double t = double(i) / steps;
    double off = (n.fbm(t * 4, 0.5, 3) - 0.5) * 40;
    double nx = -(y1 - y0), ny = x1 - x0, l = std::hypot(nx, ny);
    pts.push_back({x0 + (x1 - x0) * t + nx / l * off, y0 + (y1 - y0) * t + ny / l * off});
  }
  cairo_save(cr);
  cairo_move_to(cr, pts[0].first, pts[0].second);
  for (auto& p : pts) cairo_line_to(cr, p.first, p.second);
  set_source(cr, shade(s.dark, 0.8));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  for (size_t i = 0; i < pts.size(); i += 1) {
    if (rng.uni() < 0.35) continue;
    double x = pts[i].first + rng.range(-6, 6), y = pts[i].second + rng.range(-6, 6);
    double sz = s.size * rng.range(0.8, 1.3);
    // Ivy leaf: three-lobed, drawn as a small fan of three ellipses.
    double ang = rng.range(-0.8, 0.8) + M_PI / 2 * (rng.uni() < 0.5 ? 1 : -1) * 0.3;
    rgba c = mix(s.dark, s.light, rng.range(0.2, 1));
    // Three ellipses, each a unit circle centred at (1, 0), fan from the leaf's point at −0.7, 0
    // and 0.7 rad. They are filled together with one colour.
    for (int k = -1; k <= 1; k++) {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, ang + k * 0.7);
      cairo_scale(cr, sz * (k ? 0.4 : 0.5), sz * 0.3);
      cairo_arc(cr, 1, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
    }
    set_source(cr, c);
    cairo_fill(cr);
    // 40% of leaves get a small translucent highlight dot.
    if (rng.uni() < 0.4) {
      cairo_arc(cr, x - 1, y - 1, sz * 0.18, 0, 2 * M_PI);
      set_source(cr, with_alpha(s.rim, 0.35));
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

// Rain streaks 8 to 22 px long, sloping slant px sideways per pixel down. Starting points extend
// 40 px left of x0, so slanted streaks still reach the box's left edge.
void rain(cairo_t* cr, double x0, double y0, double x1, double y1, int count, double slant, rgba colour, double a,
          uint64_t seed) {
  cg_rng rng(seed);
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; i++) {
    double x = rng.range(x0 - 40, x1), y = rng.range(y0, y1), len = rng.range(8, 22);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + slant * len, y + len);
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, a * rng.range(0.25, 1));
    cairo_set_line_width(cr, rng.range(0.5, 1.1));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// A soft elliptical shadow: the unit-circle gradient is scaled to rx × ry. Alpha is full at the
// centre, 60% at half radius and 0 at the rim.
void contact_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.01, 0.01, 0.03, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.5, 0.01, 0.01, 0.03, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.01, 0.01, 0.03, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// Darkens the canvas edges in device space, whatever transform the canvas carries. On 800×520, R ≈
// 477 and the gradient squashes vertically by 0.8125. A corner sits about 512 out, past the outer
// stop of 501, and cairo's default padding gives it full strength.
void vignette(canvas& c, double strength, double inner) {
  cairo_t* cr = c.cr;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  double W = c.w, H = c.h, R = std::hypot(W, H) / 2;
  cairo_translate(cr, W / 2, H / 2);
  cairo_scale(cr, 1, H / W * 1.25);
  cairo_pattern_t* v = cairo_pattern_create_radial(0, 0, R * inner, 0, 0, R * 1.05);
  cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(v, 0.6, 0.01, 0, 0.04, strength * 0.45);
  cairo_pattern_add_color_stop_rgba(v, 1, 0.01, 0, 0.04, strength);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
  cairo_restore(cr);
}

void mist(cairo_t* cr, double x0, double x1, double y0, double y1, rgba colour, double a, uint64_t seed) {
  // The rectangle is snapped out to whole pixels, while the band profile still uses the unrounded
  // y0 and y1.
  int x = int(std::floor(x0)), y = int(std::floor(y0));
  cairo_rectangle(cr, x, y, int(std::ceil(x1)) - x, int(std::ceil(y1)) - y);
  noise2 n{seed};
  fill_fn(cr, [&](double px, double py) {
    double t = (py - y0) / (y1 - y0);
    double band = std::sin(M_PI * clamp01(t));
    double v = n.fbm(px / 160.0, py / 26.0, 4);
    // Opacity is a·sin²(π·t), peaking midway between y0 and y1. The mist shows only where the
    // wide, flat noise passes 0.3.
    return with_alpha(colour, a * band * band * smooth(0.3, 0.75, v));
  });
}

// Shades a height field as a lit surface. Heights at or below −0.5 are transparent, and coverage
// ramps up to opaque at about 0.17. The light direction is normalised first.
void relief(cairo_t* cr, double x0, double y0, double x1, double y1, const height_fn& h, const colour_fn& albedo, double lx,
            double ly, double lz, double ambient) {
  double ll = std::sqrt(lx * lx + ly * ly + lz * lz);
  lx /= ll, ly /= ll, lz /= ll;
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  fill_fn(cr, [&](double x, double y) {
    double v = h(x, y);
    if (v <= -0.5) return rgba{0, 0, 0, 0};
    // Central differences over 1.4 px give the slope.
    double gx = (h(x + 0.7, y) - h(x - 0.7, y)) / 1.4, gy = (h(x, y + 0.7) - h(x, y - 0.7)) / 1.4;
    // Steep outer walls would read as black rims: limit the slope at the silhouette.
    double gl = std::hypot(gx, gy);
    // The slope is capped at 4 while its direction is kept.
    if (gl > 4) gx *= 4 / gl, gy *= 4 / gl;
    double nx = -gx, ny = -gy, nz = 1, nl = std::sqrt(nx * nx + ny * ny + 1);
    double lam = (nx * lx + ny * ly + nz * lz) / nl;
    rgba c = albedo(x, y);
    // Lambert term over ambient: with lam 0.8 and ambient 0.3, k = 0.3 + 0.7·1.25·0.8 = 1.0. Unlit
    // faces keep the ambient.
    double k = ambient + (1 - ambient) * 1.25 * std::max(0.0, lam);
    // A little specular sheen on wet stone.
    double hz = (lz + 1) / 2, spec = std::pow(std::max(0.0, (nx * lx * 0.5 + ny * ly * 0.5 + nz * hz) / nl), 30) * 0.25;
    c = {c.r * k + spec, c.g * k + spec, c.b * k + spec, clamp01((v + 0.5) * 1.5)};
    return c;
  });
}

// A shadow under a ledge fading downwards over depth: full alpha at y, 45% at 35% of depth, gone
// at the bottom.
void ledge_shadow(cairo_t* cr, double x0, double x1, double y, double depth, double alpha) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + depth);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.01, 0.01, 0.04, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.35, 0.01, 0.01, 0.04, alpha * 0.45);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.01, 0.01, 0.04, 0);
  cairo_rectangle(cr, x0, y, x1 - x0, depth);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// --- objects of the manor ---

void storm_lantern(cairo_t* cr, double x, double y, double s, bool lit) {
  // Drawn in a unit frame scaled by s around the foot. The lamp reaches up to 40·s above y, and
  // the frame is restored at the end.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  rgba tin{0.30, 0.26, 0.22, 1}, dark{0.08, 0.07, 0.07, 1};
  contact_shadow(cr, 1, 0, 12, 3, 0.6);
  // Fuel tank.
  path_roundrect(cr, -9, -7, 18, 7, 2);
  set_source(cr, tin);
  cairo_fill(cr);
  cairo_rectangle(cr, -9, -7, 18, 1.2);
  set_source(cr, rgba{0.7, 0.6, 0.45, 0.6});
  cairo_fill(cr);
  // Globe.
  cairo_save(cr);
  cairo_translate(cr, 0, -17);
  cairo_scale(cr, 7, 10);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  // The globe path is built before the branch, and both branches fill it.
  if (lit) {
    cairo_pattern_t* g = cairo_pattern_create_radial(0, -16, 0.5, 0, -17, 10);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.98, 0.85);
    cairo_pattern_add_color_stop_rgb(g, 0.4, 1, 0.78, 0.40);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.80, 0.42, 0.16);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  } else {
    set_source(cr, rgba{0.18, 0.20, 0.28, 0.9});
    cairo_fill(cr);
  }
  // Wire guard and cap, the bail handle above.
  cairo_set_line_width(cr, 1);
  set_source(cr, dark);
  // Three guard wires fan slightly outwards from the tank top to the cap.
  for (double gx : {-5.0, 0.0, 5.0}) cairo_move_to(cr, gx * 1.1, -8), cairo_line_to(cr, gx * 1.3, -26);
  cairo_stroke(cr);
  path_roundrect(cr, -6, -31, 12, 5, 1.5);
  set_source(cr, tin);
  cairo_fill(cr);
  // The bail handle runs from the tank's sides up to 40 units above the foot.
  cairo_move_to(cr, -9, -5);
  cairo_curve_to(cr, -12, -30, -6, -40, 0, -40);
  cairo_curve_to(cr, 6, -40, 12, -30, 9, -5);
  set_source(cr, dark);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void wall_lantern(cairo_t* cr, double x, double y, double s, bool lit) {
  // Drawn in units scaled by s. The bracket plate sits on the wall at x, and the lantern hangs 18
  // units to its right with its base ending about 32 units below y.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  rgba iron{0.08, 0.07, 0.07, 1};
  // Bracket: a curled arm from the wall to the lantern's hook.
  cairo_move_to(cr, 0, -6);
  cairo_curve_to(cr, 6, -14, 16, -14, 18, -6);
  cairo_move_to(cr, 0, 4);
  cairo_curve_to(cr, 8, 2, 14, -2, 18, -6);
  set_source(cr, iron);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_rectangle(cr, -2, -10, 4, 18);
  cairo_fill(cr);
  // Cap, glass body and base.
  double lx = 18;
  cairo_move_to(cr, lx - 9, 2);
  cairo_line_to(cr, lx, -6);
  cairo_line_to(cr, lx + 9, 2);
  cairo_close_path(cr);
  set_source(cr, iron);
  cairo_fill(cr);
  cairo_move_to(cr, lx - 7, 2);
  cairo_line_to(cr, lx + 7, 2);
  cairo_line_to(cr, lx + 5.5, 24);
  cairo_line_to(cr, lx - 5.5, 24);
  cairo_close_path(cr);
  if (lit) {
    cairo_pattern_t* g = cairo_pattern_create_radial(lx, 14, 1, lx, 14, 11);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.97, 0.8);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 1, 0.78, 0.4);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.85, 0.45, 0.18);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  } else {
    cairo_set_source_rgb(cr, 0.12, 0.13, 0.2);
    cairo_fill(cr);
  }
  // Frame bars.
  cairo_move_to(cr, lx, 2), cairo_line_to(cr, lx, 24);
  cairo_move_to(cr, lx - 7, 2), cairo_line_to(cr, lx - 5.5, 24);
  cairo_move_to(cr, lx + 7, 2), cairo_line_to(cr, lx + 5.5, 24);
  set_source(cr, with_alpha(iron, 0.9));
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  // The flame goes on after the frame bars, so it sits in front of them.
  if (lit) {
    // The flame.
    cairo_move_to(cr, lx, 8);
    cairo_curve_to(cr, lx + 3, 13, lx + 2.5, 18, lx, 19);
    cairo_curve_to(cr, lx - 2.5, 18, lx - 3, 13, lx, 8);
    cairo_set_source_rgb(cr, 1, 1, 0.92);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, lx - 7, 24, 14, 3.5);
  set_source(cr, iron);
  cairo_fill(cr);
  cairo_move_to(cr, lx - 3, 27.5), cairo_line_to(cr, lx, 32), cairo_line_to(cr, lx + 3, 27.5);
  cairo_fill(cr);
  cairo_restore(cr);
}

void window(cairo_t* cr, double x, double y, double w, double h, int cols, int rows, bool lit, uint64_t seed) {
  noise2 n{seed};
  // The frame width is fixed in user units and does not scale with w or h.
  double f = 5;  // frame width
  // Glass.
  cairo_rectangle(cr, x + f, y + f, w - 2 * f, h - 2 * f);
  if (lit) {
    fill_fn(cr, [&](double px, double py) {
      double t = (py - y) / h, u = (px - x) / w;
      rgba c = mix(rgba{1.0, 0.86, 0.55, 1}, rgba{0.95, 0.58, 0.25, 1}, t * 0.8);
      // Curtains gathered at both sides.
      double side = std::min(u, 1 - u);
      double fold = 0.5 + 0.5 * std::sin(px * 1.3 + n.value(px / 6.0, 0.3) * 3);
      if (side < 0.22) c = mix(rgba{0.55, 0.16, 0.12, 1}, rgba{0.85, 0.35, 0.2, 1}, fold * (0.4 + side * 2.5));
      return shade(c, 0.92 + 0.08 * n.value(px / 3.0, py / 3.0));
    });
  } else {
    fill_fn(cr, [&](double px, double py) {
      double t = (py - y) / h;
      rgba c = mix(rgba{0.30, 0.33, 0.52, 1}, rgba{0.06, 0.06, 0.13, 1}, clamp01(t * 1.2));
      // Sky reflection: a soft diagonal sheen.
      double d = (px - x) / w + t * 0.6;
      // A narrow Gaussian band of reflected sky along the diagonal where d is 0.55.
      c = mix(c, rgba{0.5, 0.55, 0.8, 1}, 0.25 * std::exp(-std::pow((d - 0.55) * 6, 2)));
      return shade(c, 0.9 + 0.2 * n.fbm(px / 10.0, py / 10.0, 2));
    });
  }
  // Glazing bars.
  rgba bar = lit ? rgba{0.18, 0.10, 0.06, 1} : rgba{0.16, 0.13, 0.12, 1};
  set_source(cr, bar);
  // cols − 1 vertical and rows − 1 horizontal bars, 2.4 units wide, at equal fractions of the
  // glass. One column or row means no bars that way.
  for (int i = 1; i < cols; i++) cairo_rectangle(cr, x + f + (w - 2 * f) * i / cols - 1.2, y + f, 2.4, h - 2 * f);
  for (int j = 1; j < rows; j++) cairo_rectangle(cr, x + f, y + f + (h - 2 * f) * j / rows - 1.2, w - 2 * f, 2.4);
  cairo_fill(cr);
  // Frame.
  cairo_rectangle(cr, x, y, w, h);
  cairo_rectangle(cr, x + f, y + f, w - 2 * f, h - 2 * f);
  // Even-odd over the outer and inner rectangles fills only the frame ring.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  set_source(cr, rgba{0.30, 0.24, 0.20, 1});
  cairo_fill(cr);
  // The fill rule is part of the context's state and is not restored here, so it is set back
  // explicitly.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // A dark line just inside the frame marks where the glass is set.
  cairo_rectangle(cr, x + f - 1, y + f - 1, w - 2 * f + 2, h - 2 * f + 2);
  set_source(cr, rgba{0.05, 0.04, 0.04, 0.8});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// Seven spokes spread from a0 to a1, each jittered by ±0.2 of the spacing and 0.8 to 1.05·r long.
// Rings are strung between neighbouring spokes from t = 0.18 outwards in steps of 0.1 to 0.16.
void cobweb(cairo_t* cr, double x, double y, double r, double a0, double a1, rgba colour, uint64_t seed) {
  cg_rng rng(seed);
  int spokes = 7;
  std::vector<double> ang(spokes), len(spokes);
  cairo_save(cr);
  cairo_set_line_width(cr, 0.7);
  for (int i = 0; i < spokes; i++) {
    ang[i] = a0 + (a1 - a0) * (i + rng.range(-0.2, 0.2)) / (spokes - 1);
    len[i] = r * rng.range(0.8, 1.05);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + std::cos(ang[i]) * len[i], y + std::sin(ang[i]) * len[i]);
  }
  set_source(cr, with_alpha(colour, colour.a * 0.8));
  cairo_stroke(cr);
  // Sagging rings between the spokes.
  for (double t = 0.18; t < 1; t += rng.range(0.1, 0.16)) {
    for (int i = 0; i + 1 < spokes; i++) {
      double xa = x + std::cos(ang[i]) * len[i] * t, ya = y + std::sin(ang[i]) * len[i] * t;
      double xb = x + std::cos(ang[i + 1]) * len[i + 1] * t, yb = y + std::sin(ang[i + 1]) * len[i + 1] * t;
      // Each ring segment's control point is pulled back towards the hub by 8% of r·t and dropped
      // by 2t, so the threads sag.
      double mx = (xa + xb) / 2 - std::cos((ang[i] + ang[i + 1]) / 2) * r * t * 0.08;
      double my = (ya + yb) / 2 - std::sin((ang[i] + ang[i + 1]) / 2) * r * t * 0.08 + 2 * t;
      cairo_move_to(cr, xa, ya);
      cairo_curve_to(cr, mx, my, mx, my, xb, yb);
    }
  }
  set_source(cr, with_alpha(colour, colour.a * 0.55));
  cairo_stroke(cr);
  // Raindrops caught on the threads.
  for (int i = 0; i < 8; i++) {
    int k = rng.below(spokes);
    double t = rng.range(0.2, 0.95);
    cairo_arc(cr, x + std::cos(ang[k]) * len[k] * t, y + std::sin(ang[k]) * len[k] * t, rng.range(0.6, 1.2), 0, 2 * M_PI);
    set_source(cr, with_alpha(colour, 0.9));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// A stack of sawn log ends filling the box, clipped to it over a near-black backing. Rows start at
// the bottom and step up by 0.87 of the spacing, with odd rows offset half a step. This packs the
// circles like a stack.
void log_ends(cairo_t* cr, double x0, double y0, double x1, double y1, double r, uint64_t seed) {
  cg_rng rng(seed);
  cairo_save(cr);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  cairo_clip(cr);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  fill(cr, rgba{0.06, 0.04, 0.03, 1});
  double step = r * 1.75;
  int row = 0;
  // Rows and columns run past the box by about one radius, so partial logs fill the edges before
  // the clip trims them.
  for (double y = y1 - r * 0.9; y > y0 - r; y -= step * 0.87, row++)
    for (double x = x0 + (row % 2) * step * 0.5 + rng.range(-2, 2); x < x1 + r; x += step + rng.range(-1.5, 1.5)) {
      double rr = r * rng.range(0.85, 1.12), cx = x + rng.range(-1.5, 1.5), cy = y + rng.range(-1.5, 1.5);
      cairo_arc(cr, cx, cy, rr, 0, 2 * M_PI);
      // Bark is a full circle of radius rr. Heartwood of radius 0.8·rr lies over it with a
      // gradient lit from the upper left.
      fill(cr, mix(rgba{0.16, 0.11, 0.08, 1}, rgba{0.30, 0.22, 0.15, 1}, rng.uni()));
      cairo_arc(cr, cx, cy, rr * 0.8, 0, 2 * M_PI);
      cairo_pattern_t* g = cairo_pattern_create_radial(cx - rr * 0.2, cy - rr * 0.2, 0, cx, cy, rr * 0.8);
      rgba f = mix(rgba{0.62, 0.46, 0.30, 1}, rgba{0.78, 0.62, 0.42, 1}, rng.uni());
      cairo_pattern_add_color_stop_rgb(g, 0, f.r * 1.05, f.g * 1.05, f.b * 1.05);
      cairo_pattern_add_color_stop_rgb(g, 1, f.r * 0.75, f.g * 0.72, f.b * 0.7);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
      // Growth rings at 0.2, 0.38, 0.56 and 0.74 of rr, nudged 0.4 px right.
      for (double q = rr * 0.2; q < rr * 0.75; q += rr * 0.18) {
        cairo_arc(cr, cx + 0.4, cy, q, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.35, 0.24, 0.14, 0.35);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
      }
      // About 35% of the ends get one radial crack.
      if (rng.uni() < 0.35) {
        double a = rng.range(0, 2 * M_PI);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * rr * 0.8, cy + std::sin(a) * rr * 0.8);
        cairo_set_source_rgba(cr, 0.1, 0.06, 0.04, 0.8);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
      }
    }
  cairo_restore(cr);
}

// --- hidden objects ---

static void ho_core(canvas& c, rgba tint, double lx, double ly, rgba rim) {
  // Renders the recipe's emoji centred, rotated by "rotate" degrees and sized by "scale" of the
  // shorter side. It then regrades every pixel: faint fringes cleared, desaturated, tinted, shaded
  // across the figure towards the light, and rimmed where the light side borders transparency.
  // Grain goes on last.
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h;
  std::vector<uint32_t> cps = parse_codepoints(c.r.str("emoji"));
  cairo_save(cr);
  cairo_translate(cr, W / 2, H / 2);
  cairo_rotate(cr, c.r.num("rotate", 0) * M_PI / 180);
  bool ok = draw_emoji(cr, cps, 0, 0, std::min(W, H) * c.r.num("scale", 0.86));
  cairo_restore(cr);
  // A missing pictogram is reported with the recipe's file and line, and the canvas is marked as
  // failed.
  if (!ok) {
    fprintf(stderr, "%s:%d: [%s] the emoji font has no pictogram for this code point\n", c.r.file.c_str(), c.r.line,
            c.r.name.c_str());
    c.ok = false;
    return;
  }
  double ds = c.r.num("desat", 0.32);
  double ll = std::hypot(lx, ly);
  // A zero light vector falls back to the default upper-left light.
  if (ll == 0) lx = -0.6, ly = -0.8, ll = 1;
  lx /= ll, ly /= ll;
  int stride;
  uint32_t* px = surf_px(c.surf, stride);
  int w = c.w, h = c.h;
  // Alpha is copied before the loop rewrites pixels, so rim tests read the original coverage even
  // after fringes are cleared.
  std::vector<uint8_t> alpha(size_t(w) * h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) alpha[size_t(y) * w + x] = px[y * stride + x] >> 24;
  // Pixels outside the canvas count as transparent, so figures touching the border get a rim
  // there.
  auto A = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? 0 : alpha[size_t(y) * w + x]; };
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      uint32_t& p = px[y * stride + x];
      int a = p >> 24;
      // Anti-aliased fringes fainter than this become clean alpha 0, so that no halo counts as a hit.
      if (a < 24) {
        p = 0;
        continue;
      }
      double fa = a / 255.0;
      // Un-premultiplied; a is at least 24 here, so the division is safe.
      rgba col{((p >> 16) & 255) / 255.0 / fa, ((p >> 8) & 255) / 255.0 / fa, (p & 255) / 255.0 / fa, fa};
      col = desat(col, ds);
      double side = ((x - W / 2) * lx + (y - H / 2) * ly) / (W / 2);  // -1 .. 1 towards the light
      // The light side gets up to 1.10 and the far side 0.50, with 0.80 at the centre line.
      double k = 0.80 + 0.30 * side;
      col = {col.r * tint.r * k, col.g * tint.g * k, col.b * tint.b * k, fa};
      // Rim: pixels whose neighbour towards the light is transparent catch the light.
      if (rim.a > 0) {
        // Looks 2 px towards the light; a neighbour there with alpha below 40 marks an edge.
        int nx = x + int(std::lround(lx * 2)), ny = y + int(std::lround(ly * 2));
        // rim.a sets both whether a rim is drawn and how strong it is.
        if (A(nx, ny) < 40) col = mix(col, with_alpha(rim, fa), rim.a);
      }
      p = pack(col);
    }
  surf_dirty(c.surf);
  // The same fine grain as the painted screens.
  surf_grain(c.surf, 0.04, c.seed);
}

// Light direction comes from "light" only when it gives exactly two numbers. The default rim has
// alpha 0, so there is no rim unless the recipe sets one.
void paint_ho(canvas& c) {
  std::vector<double> L = c.r.nums("light");
  ho_core(c, c.r.colour("tint", rgba{0.86, 0.84, 0.95, 1}), L.size() == 2 ? L[0] : -0.6, L.size() == 2 ? L[1] : -0.8,
          c.r.colour("rim", rgba{1, 0.8, 0.5, 0}));
}

void paint_ho_lit(canvas& c, const rig& r) {
  std::vector<double> at = c.r.nums("at");
  // Without an "at" pair, the light is sampled at (400, 260).
  double x = at.size() == 2 ? at[0] : 400, y = at.size() == 2 ? at[1] : 260;
  rgba L = light_at(r, x, y);
  // Keep the object readable: normalise the light to a brightness between 0.62 and 1.05.
  double m = std::max({L.r, L.g, L.b, 0.01});
  // The brightest channel is rescaled into 0.58..0.98 and then mixed 20% towards white. Light
  // (1.4, 1.0, 0.6) becomes (0.98, 0.70, 0.42), then (0.984, 0.76, 0.536).
  double k = std::clamp(m, 0.58, 0.98) / m;
  rgba tint{L.r * k, L.g * k, L.b * k, 1};
  tint = mix(tint, rgba{1, 1, 1, 1}, 0.2);
  // Towards the strongest lamp as seen from here.
  double best = 0, lx = -0.6, ly = -0.8;
  rgba rim{1, 0.8, 0.5, 0};
  for (const lamp& p : r.lamps) {
    double d = std::hypot(p.x - x, p.y - y);
    // Lamps out of reach are skipped, and so are lamps within 1 px, which would give no usable
    // direction.
    if (d >= p.r || d < 1) continue;
    double f = p.power * (1 - d / p.r);
    // The strongest lamp's influence falls linearly to its radius and sets the light direction.
    // The rim takes that lamp's colour at alpha 0.4·f, capped at 0.45.
    if (f > best) best = f, lx = (p.x - x) / d, ly = (p.y - y) / d, rim = with_alpha(p.colour, std::min(0.45, 0.4 * f));
  }
  ho_core(c, tint, lx, ly, rim);
}

// The style name "manor_ho" maps to paint_ho. The static registration object hands the table over
// during static initialisation.
static const std::vector<style_entry> kit_styles = {{"manor_ho", paint_ho}};
static style_registration reg(kit_styles);

}  // namespace km
