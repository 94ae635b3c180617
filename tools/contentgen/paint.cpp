// Painting toolkit. See paint.h.
#include "paint.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "cg_common.h"

// Font faces are opened once per thread: a FreeType library and its faces must not be shared
// between threads.
static thread_local FT_Library ft_lib = nullptr;
// Created lazily by open_face and kept for the thread's lifetime; keys combine the file and its
// load flags.
static thread_local std::map<std::string, cairo_font_face_t*>* ft_faces = nullptr;

// Faults of the picture being painted on this thread (see paint_fault_take).
static thread_local std::string paint_fault;

static const char* emoji_font = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

static double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
// Hermite smoothstep: 0 at or below e0, 1 at or above e1, eased between; for example smooth(0,
// 0.45, 0.225) gives 0.5.
static double smooth(double e0, double e1, double x) {
  double t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

// --- surfaces and pixels ---

cairo_surface_t* surf_new(int w, int h) {
  return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, w), std::max(1, h));
}

// Flushes pending Cairo drawing before raw access; stride comes back in pixels, not bytes. Callers
// that write pixels must call surf_dirty afterwards.
uint32_t* surf_px(cairo_surface_t* s, int& stride) {
  cairo_surface_flush(s);
  stride = cairo_image_surface_get_stride(s) / 4;
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
}

void surf_dirty(cairo_surface_t* s) { cairo_surface_mark_dirty(s); }

// Converts Cairo's premultiplied ARGB words into straight RGBA bytes, rows packed without padding.
// Pixels whose alpha is at or below snap become all zero, which drops near-invisible fringes.
std::vector<uint8_t> surf_rgba(cairo_surface_t* s, int snap) {
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s), stride;
  uint32_t* px = surf_px(s, stride);
  std::vector<uint8_t> out(size_t(w) * h * 4);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      uint32_t p = px[y * stride + x];
      int a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      uint8_t* q = &out[(size_t(y) * w + x) * 4];
      if (a <= snap) {
        q[0] = q[1] = q[2] = q[3] = 0;
        continue;
      }
      // Undo Cairo's premultiplication, rounding to nearest.
      q[0] = uint8_t(std::min(255, (r * 255 + a / 2) / a));
      q[1] = uint8_t(std::min(255, (g * 255 + a / 2) / a));
      q[2] = uint8_t(std::min(255, (b * 255 + a / 2) / a));
      q[3] = uint8_t(a);
    }
  return out;
}

// One horizontal box pass of radius r over 4 channels, reading src and writing dst (rows or columns).
static void box_pass(const uint32_t* src, uint32_t* dst, int n, int step, int r) {
  if (r <= 0) {
    for (int i = 0; i < n; i++) dst[i * step] = src[i * step];
    return;
  }
  int win = 2 * r + 1;
  long acc[4] = {0, 0, 0, 0};
  auto add = [&](int i, int sign) {
    if (i < 0 || i >= n) return;
    uint32_t p = src[i * step];
    acc[0] += sign * long(p >> 24);
    acc[1] += sign * long((p >> 16) & 255);
    acc[2] += sign * long((p >> 8) & 255);
    acc[3] += sign * long(p & 255);
  };
  for (int i = -r; i < r; i++) add(i, 1);
  for (int i = 0; i < n; i++) {
    add(i + r, 1);
    // Each byte of the premultiplied word is averaged separately with round-to-nearest.
    uint32_t a = uint32_t((acc[0] + win / 2) / win), rr = uint32_t((acc[1] + win / 2) / win);
    uint32_t g = uint32_t((acc[2] + win / 2) / win), b = uint32_t((acc[3] + win / 2) / win);
    dst[i * step] = (a << 24) | (rr << 16) | (g << 8) | b;
    add(i - r, -1);
  }
}

void surf_blur(cairo_surface_t* s, double radius) {
  if (radius < 0.5) return;
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s), stride;
  uint32_t* px = surf_px(s, stride);
  // Three box passes of this radius approximate a Gaussian with sigma close to the radius.
  int r = std::max(1, int(std::lround(radius * 0.95)));
  // Only the box around the painted pixels (grown by the blur's reach) can change.
  int bx0 = w, by0 = h, bx1 = -1, by1 = -1;
  // Scans for any nonzero pixel to find the painted bounding box; an entirely empty surface
  // returns unchanged.
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      if (px[y * stride + x]) {
        bx0 = std::min(bx0, x), bx1 = std::max(bx1, x);
        by0 = std::min(by0, y), by1 = std::max(by1, y);
      }
  if (bx1 < 0) return;
  // Three passes each spread colour by r, so the box grows by 3r on every side, clamped to the
  // surface.
  bx0 = std::max(0, bx0 - 3 * r), by0 = std::max(0, by0 - 3 * r);
  bx1 = std::min(w - 1, bx1 + 3 * r), by1 = std::min(h - 1, by1 + 3 * r);
  int bw = bx1 - bx0 + 1, bh = by1 - by0 + 1;
  std::vector<uint32_t> line(std::max(bw, bh)), out(std::max(bw, bh));
  for (int pass = 0; pass < 3; pass++) {
    for (int y = by0; y <= by1; y++) {
      uint32_t* row = px + y * stride + bx0;
      // Rows are copied into a scratch line so box_pass never reads values it has just written;
      // columns are gathered the same way below.
      std::copy(row, row + bw, line.begin());
      box_pass(line.data(), out.data(), bw, 1, r);
      std::copy(out.begin(), out.begin() + bw, row);
    }
    for (int x = bx0; x <= bx1; x++) {
      for (int y = 0; y < bh; y++) line[y] = px[(by0 + y) * stride + x];
      box_pass(line.data(), out.data(), bh, 1, r);
      for (int y = 0; y < bh; y++) px[(by0 + y) * stride + x] = out[y];
    }
  }
  // Direct writes bypass Cairo, so the surface is marked dirty before it is used as a source
  // again.
  surf_dirty(s);
}

void surf_grain(cairo_surface_t* s, double amount, uint64_t seed) {
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s), stride;
  uint32_t* px = surf_px(s, stride);
  cg_rng rng(seed);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      uint32_t& p = px[y * stride + x];
      int a = p >> 24;
      // Triangular noise between -amount and amount, scaled by alpha because channels are
      // premultiplied. Drawing it before the alpha test advances the generator for every pixel, so
      // each pixel's grain depends only on its position and the seed, not on which pixels are
      // transparent.
      double n = (rng.uni() + rng.uni() - 1.0) * amount * a;  // premultiplied: scale by alpha
      if (a == 0) continue;
      int c[3] = {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
      // Channels are clamped to 0..a, keeping the premultiplied rule that no colour byte exceeds
      // alpha.
      for (int& v : c) v = std::clamp(int(std::lround(v + n)), 0, a);
      p = (uint32_t(a) << 24) | (uint32_t(c[0]) << 16) | (uint32_t(c[1]) << 8) | uint32_t(c[2]);
    }
  surf_dirty(s);
}

void surf_fade(cairo_surface_t* s, double f) {
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s), stride;
  uint32_t* px = surf_px(s, stride);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      uint32_t p = px[y * stride + x];
      uint32_t q = 0;
      // Scales all four bytes, alpha included, so a premultiplied pixel stays consistent; f = 0.5
      // turns alpha 200 into 100.
      for (int sh = 0; sh < 32; sh += 8) q |= uint32_t(std::lround(((p >> sh) & 255) * f)) << sh;
      px[y * stride + x] = q;
    }
  surf_dirty(s);
}

void surf_tint(cairo_surface_t* s, rgba c) {
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s), stride;
  uint32_t* px = surf_px(s, stride);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      uint32_t& p = px[y * stride + x];
      // Keeps only the pixel's coverage: the new alpha is old alpha times c.a and the colour
      // becomes c, premultiplied. Example: alpha 255 with c.a = 0.5 gives A = lround(127.5) = 128.
      double a = (p >> 24) / 255.0 * c.a;
      uint32_t A = uint32_t(std::lround(a * 255));
      p = (A << 24) | (uint32_t(std::lround(c.r * a * 255)) << 16) | (uint32_t(std::lround(c.g * a * 255)) << 8) |
          uint32_t(std::lround(c.b * a * 255));
    }
  surf_dirty(s);
}

// --- colours ---

rgba mix(rgba a, rgba b, double t) {
  // Linear per channel, alpha included; t is not clamped, so values outside 0..1 extrapolate.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
rgba with_alpha(rgba c, double a) { return {c.r, c.g, c.b, a}; }
rgba hex(const char* text) {
  rgba c;
  recipe_parsecolour(text, c);
  return c;
}
void set_source(cairo_t* cr, rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// --- noise ---

static double lattice(uint64_t seed, int x, int y) {
  // Mixes the seed with both coordinates, each widened from its 32-bit pattern so negative indices
  // hash distinctly, then scrambles with xor-shift and multiply rounds.
  uint64_t h = seed ^ (uint64_t(uint32_t(x)) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(uint32_t(y)) * 0xC2B2AE3D27D4EB4Full);
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  // The top 53 bits divided by 2^53 give a value in [0, 1).
  return (h >> 11) * (1.0 / 9007199254740992.0);
}

// Value noise: the four surrounding lattice values are blended bilinearly with smoothstep-eased
// fractions, so the result stays in [0, 1) and its slope is zero on lattice lines.
double noise2::value(double x, double y) const {
  double fx = std::floor(x), fy = std::floor(y);
  int ix = int(fx), iy = int(fy);
  double tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  auto at = [&](int i, int j) {
    // With a positive period the lattice indices wrap, so the noise repeats every periodx units;
    // the double modulo keeps negative indices in range.
    if (periodx > 0) i = ((i % periodx) + periodx) % periodx;
    if (periody > 0) j = ((j % periody) + periody) % periody;
    return lattice(seed, i, j);
  };
  double a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
  // Example: a = 0, b = 1, c = d = 0 at tx = 0.5, ty = 0 gives 0.5.
  return a + (b - a) * tx + (c - a) * ty + (a - b - c + d) * tx * ty;
}

// Each octave doubles the frequency and the periods, so a tiling period stays the same in the
// caller's units, and steps the seed with an LCG so octaves differ. Dividing by the total
// amplitude keeps the result in [0, 1); two octaves with gain 0.5 are weighted 2/3 and 1/3.
double noise2::fbm(double x, double y, int octaves, double gain) const {
  double sum = 0, amp = 1, norm = 0;
  noise2 n = *this;
  for (int o = 0; o < octaves; o++) {
    sum += amp * n.value(x, y);
    norm += amp;
    amp *= gain;
    x *= 2;
    y *= 2;
    n.periodx *= 2;
    n.periody *= 2;
    n.seed = n.seed * 6364136223846793005ull + 1442695040888963407ull;
  }
  return sum / norm;
}

// --- textures ---

static uint32_t pack(rgba c) {
  // Clamps each component to 0..1 and premultiplies colour by alpha to match Cairo's ARGB32
  // layout.
  auto b = [](double v) { return uint32_t(std::lround(clamp01(v) * 255)); };
  uint32_t a = b(c.a);
  return (a << 24) | (b(c.r * c.a) << 16) | (b(c.g * c.a) << 8) | b(c.b * c.a);
}

cairo_surface_t* tex_parchment(int w, int h, uint64_t seed, rgba light, rgba dark, double age) {
  cairo_surface_t* s = surf_new(w, h);
  int stride;
  uint32_t* px = surf_px(s, stride);
  // Four independent fields from one seed: broad mottling, fine speckle, fibres stretched along x,
  // and a warp that roughens the darkened margin.
  noise2 big{seed}, fine{seed ^ 0x51}, fib{seed ^ 0x77}, warp{seed ^ 0x99};
  cg_rng rng(seed);
  // A few round stains with darker rims.
  struct stain {
    double x, y, r, k;
  };
  std::vector<stain> stains;
  // Two stains plus one per 120000 pixels; a 600 by 400 texture gets 4.
  int nst = int(2 + w * h / 120000);
  for (int i = 0; i < nst; i++) stains.push_back({rng.range(0, w), rng.range(0, h), rng.range(12, 60), rng.range(0.05, 0.12)});
  double half = std::min(w, h) * 0.5;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      // Distance to the nearest border divided by half the shorter side: 0 on the border, 1 at the
      // centre of the shorter axis.
      double e = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y)) / half;
      double wob = (warp.fbm(x / 40.0, y / 40.0, 3) - 0.5) * 0.25;
      // edge is 1 on the border and falls to 0 once the warped distance reaches 0.45, darkening a
      // wobbly margin.
      double edge = 1 - smooth(0.0, 0.45, e + wob);
      double mott = big.fbm(x / 110.0, y / 110.0, 4) - 0.5;
      double f = fib.value(x / 24.0, y / 1.6) - 0.5;
      // t picks between light (0) and dark (1); age scales the edge, mottling and stains, so age 0
      // leaves the base 0.18 plus speckle.
      double t = 0.18 + 0.55 * edge * age + mott * 0.55 * age + fine.fbm(x / 9.0, y / 9.0, 2) * 0.08;
      for (auto& st : stains) {
        double d = std::hypot(x - st.x, y - st.y) / st.r;
        // Inside a stain the darkening is 0.35 of k at its centre, rising to full k at the rim
        // from d = 0.7; outside it fades to nothing by d = 1.15, giving darker rims.
        if (d < 1.15) t += st.k * (d < 1 ? 0.35 + 0.65 * smooth(0.7, 1.0, d) : 1 - smooth(1.0, 1.15, d)) * age;
      }
      rgba c = mix(light, dark, clamp01(t));
      // Fibres change brightness by at most 2.5% either way after the mix.
      double k = 1 + f * 0.05;
      c.r *= k, c.g *= k, c.b *= k;
      c.a = 1;
      px[y * stride + x] = pack(c);
    }
  surf_dirty(s);
  return s;
}

cairo_surface_t* tex_wood(int w, int h, uint64_t seed, rgba dark, rgba light, bool vertical, int ox, int oy) {
  cairo_surface_t* s = surf_new(w, h);
  int stride;
  uint32_t* px = surf_px(s, stride);
  noise2 n1{seed}, n2{seed ^ 0x1234}, n3{seed ^ 0x4321};
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      // Adding ox and oy makes coordinates absolute, so textures with the same seed continue each
      // other's grain.
      double u = vertical ? y + oy : x + ox, v = vertical ? x + ox : y + oy;  // u runs along the grain
      double d = n1.fbm(u / 180.0, v / 14.0, 3);
      // Before distortion g grows by one every 6.5 pixels across the grain and the sine has period
      // 3 in g, so undisturbed stripes repeat about every 19.5 pixels; the fbm terms bend and
      // wobble them.
      double g = v / 6.5 + d * 7.0 + n2.fbm(u / 50.0, v / 3.0, 2) * 0.9;
      double ring = 0.5 + 0.5 * std::sin(g * 2 * M_PI / 3.0);
      // The reshaping narrows the light bands: 0.5 becomes 0.25 times 0.8 = 0.2, while 1 stays 1.
      ring = ring * ring * (0.6 + 0.4 * ring);
      double fine = n3.value(u / 3.0, v / 0.7) - 0.5;
      double t = 0.25 + 0.45 * ring + fine * 0.18 + (n2.fbm(u / 300.0, v / 60.0, 2) - 0.5) * 0.35;
      rgba c = mix(dark, light, clamp01(t));
      c.a = 1;
      px[y * stride + x] = pack(c);
    }
  surf_dirty(s);
  return s;
}

cairo_surface_t* tex_velvet(int w, int h, uint64_t seed, rgba top, rgba bottom) {
  cairo_surface_t* s = surf_new(w, h);
  int stride;
  uint32_t* px = surf_px(s, stride);
  noise2 n{seed};
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      // max(1, h - 1) avoids dividing by zero for a one-pixel-high texture, which gets the top
      // colour.
      double t = double(y) / std::max(1, h - 1);
      rgba c = mix(top, bottom, t);
      // Brightness varies between 0.85 and 1.15 times the gradient colour.
      double k = 0.85 + 0.3 * n.fbm(x / 60.0, y / 60.0, 4);
      c.r *= k, c.g *= k, c.b *= k;
      c.a = 1;
      px[y * stride + x] = pack(c);
    }
  surf_dirty(s);
  return s;
}

cairo_surface_t* tex_metal(int w, int h, uint64_t seed, rgba dark, rgba light) {
  cairo_surface_t* s = surf_new(w, h);
  int stride;
  uint32_t* px = surf_px(s, stride);
  noise2 n{seed}, m{seed ^ 0x42};
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      // Diagonal bands along x + y, bent by noise, with fine streaks stretched along x added on
      // the next line.
      double t = 0.5 + 0.5 * std::sin((x + y) / 23.0 + m.fbm(x / 40.0, y / 40.0, 3) * 4);
      t = 0.3 + 0.5 * t + (n.value(x / 40.0, y / 1.2) - 0.5) * 0.25;
      rgba c = mix(dark, light, clamp01(t));
      c.a = 1;
      px[y * stride + x] = pack(c);
    }
  surf_dirty(s);
  return s;
}

// --- paths ---

void path_roundrect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is clamped to half the shorter side; w = 40, h = 20, r = 15 uses r = 10, giving
  // full semicircular ends. The four arcs run clockwise on screen from the top right.
  r = std::max(0.0, std::min(r, std::min(w, h) / 2));
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void path_tornrect(cairo_t* cr, double x, double y, double w, double h, double rough, uint64_t seed) {
  noise2 n{seed};
  // Walks one side in steps of about 3 pixels (at least 2), moving each point along the
  // inward-facing normal by a noise offset between -rough and rough.
  auto edge = [&](double x0, double y0, double x1, double y1, double nx, double ny, double off) {
    double len = std::hypot(x1 - x0, y1 - y0);
    int steps = std::max(2, int(len / 3));
    for (int i = 0; i <= steps; i++) {
      double t = double(i) / steps;
      double d = (n.fbm(off + t * len / 25.0, 0.5, 3) - 0.5) * 2 * rough;
      cairo_line_to(cr, x0 + (x1 - x0) * t + nx * d, y0 + (y1 - y0) * t + ny * d);
    }
  };
  cairo_new_sub_path(cr);
  // Each side samples a different stretch of noise (offsets 0, 100, 200, 300), so the sides do not
  // repeat one another.
  edge(x, y, x + w, y, 0, 1, 0);
  edge(x + w, y, x + w, y + h, -1, 0, 100);
  edge(x + w, y + h, x, y + h, 0, -1, 200);
  edge(x, y + h, x, y, 1, 0, 300);
  cairo_close_path(cr);
}

// Emits 2 × points vertices alternating outer and inner radius, 180/points degrees apart from
// angle; with y pointing down, growing angles turn clockwise. Five points place a vertex every 36
// degrees.
void path_star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double angle) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; i++) {
    double a = (angle + i * 180.0 / points) * M_PI / 180;
    double r = i % 2 ? inner : outer;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// --- layers ---

void with_shadow(cairo_t* cr, int w, int h, const std::function<void(cairo_t*)>& draw, double dx, double dy,
                 double blur, rgba shadow) {
  // The drawing goes into a canvas-sized layer so its exact alpha can serve as the shadow's shape;
  // w and h must cover everything draw paints.
  cairo_surface_t* layer = surf_new(w, h);
  cairo_t* lc = cairo_create(layer);
  draw(lc);
  cairo_destroy(lc);
  // The shadow works on a copy, since surf_tint and surf_blur overwrite pixels and the layer
  // itself is painted unchanged afterwards.
  cairo_surface_t* sh = surf_new(w, h);
  lc = cairo_create(sh);
  cairo_set_source_surface(lc, layer, 0, 0);
  cairo_paint(lc);
  cairo_destroy(lc);
  surf_tint(sh, shadow);
  surf_blur(sh, blur);
  cairo_save(cr);
  // Layers are in device pixels, so the identity matrix makes dx and dy pixel offsets whatever the
  // caller's transform. Shadow first, then the drawing on top.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, sh, dx, dy);
  cairo_paint(cr);
  cairo_set_source_surface(cr, layer, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(sh);
  cairo_surface_destroy(layer);
}

void glow(cairo_t* cr, int w, int h, const std::function<void(cairo_t*)>& draw, double blur, rgba colour) {
  cairo_surface_t* layer = surf_new(w, h);
  cairo_t* lc = cairo_create(layer);
  draw(lc);
  cairo_destroy(lc);
  // Only the tinted, blurred layer is painted; draw's own colours never reach cr.
  surf_tint(layer, colour);
  surf_blur(layer, blur);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, layer, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(layer);
}

void fill_with(cairo_t* cr, cairo_surface_t* tex, double x, double y) {
  // Fills and consumes the current path with tex placed so its top-left corner is at x, y in user
  // space.
  cairo_set_source_surface(cr, tex, x, y);
  cairo_fill(cr);
}

// Builds a mask that is opaque in a frame around the path and clear inside it, blurs it so opacity
// bleeds inward, then paints colour through that mask clipped to the path. The current path is the
// same on return as on entry.
void inner_shadow(cairo_t* cr, int w, int h, double blur, rgba colour) {
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_surface_t* layer = surf_new(w, h);
  cairo_t* lc = cairo_create(layer);
  // Opaque only in a ring around the path: farther pixels cannot reach inside it through the blur.
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  // lc draws with an identity matrix, so the extents are converted to device space; g = 3 × blur +
  // 2 covers the blur's reach plus a margin.
  cairo_user_to_device(cr, &x0, &y0);
  cairo_user_to_device(cr, &x1, &y1);
  double g = 3 * blur + 2;
  cairo_rectangle(lc, std::min(x0, x1) - g, std::min(y0, y1) - g, std::fabs(x1 - x0) + 2 * g, std::fabs(y1 - y0) + 2 * g);
  cairo_set_source_rgba(lc, 0, 0, 0, 1);
  cairo_fill(lc);
  // The path is replayed under the caller's matrix so the cleared hole lands exactly where cr's
  // path is.
  cairo_set_matrix(lc, &m);
  cairo_append_path(lc, path);
  cairo_set_operator(lc, CAIRO_OPERATOR_CLEAR);
  cairo_fill(lc);
  cairo_destroy(lc);
  surf_blur(layer, blur);
  cairo_save(cr);
  // The clip keeps the colour inside the path and is lifted again by cairo_restore.
  cairo_clip_preserve(cr);
  set_source(cr, colour);
  cairo_identity_matrix(cr);
  cairo_mask_surface(cr, layer, 0, 0);
  cairo_restore(cr);
  // The saved copy becomes the current path again so callers can keep using it.
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  cairo_surface_destroy(layer);
}

void rim_light(cairo_t* cr, double width, rgba colour, bool bottom) {
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_save(cr);
  // Stroking at twice the width inside a clip to the path leaves a band of width on the inside
  // only.
  cairo_clip_preserve(cr);
  // The gradient starts at the top-left corner (bottom-right when bottom is set) and fades along a
  // diagonal ending at the opposite edge 35% of the width across, so the light hugs that side.
  cairo_pattern_t* g = bottom ? cairo_pattern_create_linear(x1, y1, x1 - (x1 - x0) * 0.35, y0)
                              : cairo_pattern_create_linear(x0, y0, x0 + (x1 - x0) * 0.35, y1);
  cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, colour.a);
  cairo_pattern_add_color_stop_rgba(g, 0.55, colour.r, colour.g, colour.b, colour.a * 0.25);
  cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(cr, g);
  cairo_set_line_width(cr, width * 2);
  cairo_stroke_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// --- text ---

std::string font_file(const std::string& name) {
  // Absolute paths are used as given; otherwise the first listed directory holding the name wins,
  // and a name found nowhere is returned unchanged for FreeType to try as is.
  if (!name.empty() && name[0] == '/') return name;
  static const char* dirs[] = {"/usr/share/fonts/opentype/urw-base35/", "/usr/share/fonts/truetype/dejavu/",
                               "/usr/share/fonts/truetype/noto/", "/usr/share/fonts/"};
  for (const char* d : dirs) {
    std::string p = std::string(d) + name;
    if (std::filesystem::exists(p)) return p;
  }
  return name;
}

static cairo_font_face_t* open_face(const std::string& file, int loadflags) {
  // A library that fails to initialise yields null without caching anything, so the next call
  // tries again.
  if (!ft_lib && FT_Init_FreeType(&ft_lib)) return nullptr;
  if (!ft_faces) ft_faces = new std::map<std::string, cairo_font_face_t*>;
  // The key includes the load flags, so one file opened for colour and for outlines gets separate
  // faces.
  std::string key = file + "#" + std::to_string(loadflags);
  auto it = ft_faces->find(key);
  if (it != ft_faces->end()) return it->second;
  FT_Face face = nullptr;
  cairo_font_face_t* cf = nullptr;
  if (FT_New_Face(ft_lib, file.c_str(), 0, &face) == 0) cf = cairo_ft_font_face_create_for_ft_face(face, loadflags);
  else fprintf(stderr, "contentgen: cannot open font %s\n", file.c_str());
  (*ft_faces)[key] = cf;
  return cf;
}

cairo_font_face_t* font_face(const std::string& file) { return open_face(font_file(file), FT_LOAD_NO_HINTING); }

// Hands over the faults gathered on this thread and clears them, so the next picture starts empty.
std::string paint_fault_take() {
  std::string f;
  f.swap(paint_fault);
  return f;
}

void use_font(cairo_t* cr, const std::string& file, double size) {
  cairo_font_face_t* f = font_face(file);
  if (f) cairo_set_font_face(cr, f);
  else if (paint_fault.find(file) == std::string::npos)
    paint_fault += (paint_fault.empty() ? "" : "; ") + ("font " + file + " not found");
  cairo_set_font_size(cr, size);
  cairo_font_options_t* o = cairo_font_options_create();
  // Hinting is off for outlines and metrics, so text scales without snapping to the pixel grid.
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, o);
  cairo_font_options_destroy(o);
}

void text_path(cairo_t* cr, const std::string& utf8, double cx, double cy, bool centre_ink) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, utf8.c_str(), &e);
  // With centre_ink the inked box of the glyphs is centred on cx, cy; otherwise the advance is
  // centred horizontally and cy is the baseline.
  if (centre_ink) cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
  else cairo_move_to(cr, cx - e.x_advance / 2, cy);
  cairo_text_path(cr, utf8.c_str());
}

double text_width(cairo_t* cr, const std::string& utf8) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, utf8.c_str(), &e);
  // The advance, not the ink width, so trailing spaces count.
  return e.x_advance;
}

// --- emoji ---

std::vector<uint32_t> parse_codepoints(const std::string& text) {
  // Accepts forms such as "U+1F600,FE0F": separators become spaces, spaces and U or u are skipped,
  // and each hex run becomes one code point, here {0x1F600, 0xFE0F}.
  std::vector<uint32_t> out;
  std::string t = text;
  for (auto& c : t)
    if (c == ',' || c == '+') c = ' ';
  size_t i = 0;
  while (i < t.size()) {
    while (i < t.size() && (t[i] == ' ' || t[i] == 'U' || t[i] == 'u')) i++;
    size_t j = i;
    while (j < t.size() && isxdigit((unsigned char)t[j])) j++;
    if (j > i) out.push_back(uint32_t(strtoul(t.substr(i, j - i).c_str(), nullptr, 16)));
    // Skips one character after each run; a character that is neither hex nor skippable just moves
    // i forward by one.
    i = j + 1;
  }
  return out;
}

bool draw_emoji(cairo_t* cr, const std::vector<uint32_t>& cps, double cx, double cy, double size) {
  // Returns false for an empty list, a font that cannot be opened, or no code point with a glyph.
  if (cps.empty()) return false;
  cairo_font_face_t* face = open_face(emoji_font, FT_LOAD_COLOR);
  if (!face) return false;
  cairo_save(cr);
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, size);
  cairo_scaled_font_t* sf = cairo_get_scaled_font(cr);
  // The FreeType face must be locked to look up glyph indices and is unlocked before drawing.
  FT_Face ft = cairo_ft_scaled_font_lock_face(sf);
  std::vector<cairo_glyph_t> glyphs;
  double pen = 0;
  if (ft) {
    for (uint32_t cp : cps) {
      if (cp == 0xFE0F || cp == 0xFE0E) continue;  // presentation selectors have no glyph of their own
      unsigned long gi = FT_Get_Char_Index(ft, cp);
      if (!gi) continue;
      glyphs.push_back({gi, pen, 0});
      cairo_text_extents_t e;
      cairo_glyph_extents(cr, &glyphs.back(), 1, &e);
      pen += e.x_advance;
      break;  // one pictogram per call: sequences would need shaping
    }
    cairo_ft_scaled_font_unlock_face(sf);
  }
  bool ok = !glyphs.empty();
  if (ok) {
    cairo_text_extents_t e;
    cairo_glyph_extents(cr, glyphs.data(), int(glyphs.size()), &e);
    // Centres the glyph's inked box on cx, cy, as text_path does with centre_ink.
    double ox = cx - e.x_bearing - e.width / 2, oy = cy - e.y_bearing - e.height / 2;
    for (auto& g : glyphs) g.x += ox, g.y += oy;
    cairo_show_glyphs(cr, glyphs.data(), int(glyphs.size()));
  }
  // Restoring puts back the caller's font face and size.
  cairo_restore(cr);
  return ok;
}
