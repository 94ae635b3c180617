// Painting helpers of the manor's inner rooms. See kit_manor2.h.
#include "kit_manor2.h"

#include <algorithm>
#include <cmath>

#include "cg_common.h"

namespace m2 {

namespace {
// Clamps v to the closed range 0..1; NaN fails both tests and is returned unchanged.
double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
// Hermite smoothstep: 0 at or below a, 1 at or above b, and an S-curve between. For example,
// smooth(0, 4, 1) gives t = 0.25 and returns 0.0625 · 2.5 = 0.15625.
double smooth(double a, double b, double x) {
  double t = clamp01((x - a) / (b - a));
  return t * t * (3 - 2 * t);
}
// A stable pseudo-random value in [0, 1) for an integer pair.
double hash01(uint64_t seed, int64_t x, int64_t y) {
  // Spreads seed, x and y over all 64 bits by multiplying the coordinates by odd constants before
  // the xor-shift-multiply mixing rounds. Equal arguments therefore always give the same value, so
  // textures repeat exactly between runs.
  uint64_t h = seed ^ (uint64_t(x) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(y) * 0xC2B2AE3D27D4EB4Full);
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  h *= 0x94D049BB133111EBull;
  h ^= h >> 32;
  // Keeps the top 53 bits and divides by 2^53, so the result lies in [0, 1) and is exact in a
  // double.
  return (h >> 11) * (1.0 / 9007199254740992.0);
}
// Turns a straight colour into a cairo ARGB32 pixel, which is premultiplied. Alpha goes in the top
// byte and each channel is multiplied by alpha, clamped and rounded. For example, {1, 0.5, 0, 0.5}
// packs to a = 128, r = 128, g = 64, b = 0.
uint32_t pack(rgba c) {
  auto b = [](double v) { return uint32_t(std::lround(clamp01(v) * 255)); };
  double a = clamp01(c.a);
  return (b(a) << 24) | (b(c.r * a) << 16) | (b(c.g * a) << 8) | b(c.b * a);
}
// Leaves values up to 0.85 alone and eases larger ones towards 1 without reaching it. The slope is
// 1 at the join, so there is no kink. For example, v = 1 gives 0.85 + 0.15 · (1 − e^−1) ≈ 0.945.
double shoulder(double v) { return v <= 0.85 ? v : 0.85 + 0.15 * (1 - std::exp(-(v - 0.85) / 0.15)); }
}  // namespace

// Light at a point is the ambient colour plus each lamp's colour weighted by 1/(1 + t²)^1.5, where
// t is the distance divided by the lamp's radius. The weight is 1 at the lamp and about 0.354 at
// one radius, and never quite reaches 0. Sums can exceed 1; light_surface's shoulder absorbs that.
rgba lightmap::at(double x, double y) const {
  rgba l = ambient;
  for (const lamp& p : lamps) {
    double t = std::hypot(x - p.x, y - p.y) / p.radius;
    double f = 1 / std::pow(1 + t * t, 1.5);
    l.r += p.colour.r * f, l.g += p.colour.g * f, l.b += p.colour.b * f;
  }
  return l;
}

// Lights an ARGB32 surface whose top-left pixel lies at (ox, oy) in location coordinates. Each
// painted pixel is un-premultiplied, multiplied by the light, the vignette and the mottle, passed
// through the shoulder, given grain, and repacked with its alpha unchanged.
void light_surface(cairo_surface_t* s, const lightmap& L, double ox, double oy) {
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s), stride;
  uint32_t* px = surf_px(s, stride);
  noise2 n{L.seed ^ 0x3077};
  // Grain is hashed on whole location pixels rather than canvas pixels, so a cut-out canvas gets
  // the same grain as the background beneath it.
  int ix = int(std::floor(ox)), iy = int(std::floor(oy));
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      uint32_t& p = px[y * stride + x];
      int a = p >> 24;
      // Fully transparent pixels are skipped, so empty parts of a cut-out stay empty.
      if (!a) continue;
      double wx = x + ox, wy = y + oy;
      rgba l = L.at(wx, wy);
      // The vignette is centred on the playfield (400, 260). Distances are normalised by 400
      // horizontally and 300 vertically; darkening starts at 0.45 and reaches its full L.vignette
      // at 1.35.
      double dx = (wx - 400) / 400, dy = (wy - 260) / 300;
      double v = 1 - L.vignette * smooth(0.45, 1.35, std::sqrt(dx * dx + dy * dy));
      // Broad mottling on a 70-pixel scale. m departs from 1 by L.mottle times twice the noise's
      // offset from 0.5.
      double m = 1 + L.mottle * (n.fbm(wx / 70.0, wy / 70.0, 3) - 0.5) * 2;
      // The sum of two independent hashes minus 1 gives a triangular spread centred on 0 in (−1,
      // 1), scaled by L.grain. It is added after the shoulder, and pack clamps the result.
      double g = (hash01(L.seed, x + ix, y + iy) + hash01(L.seed ^ 77, x + ix, y + iy) - 1) * L.grain;
      double k = v * m;
      double A = a / 255.0;
      // Divides by alpha to recover the straight colour, since the surface stores premultiplied
      // channels.
      double r = ((p >> 16) & 255) / 255.0 / A, gg = ((p >> 8) & 255) / 255.0 / A, b = (p & 255) / 255.0 / A;
      // The light and the vignette times mottle factor k scale each channel before the shoulder,
      // so bright lamps glow instead of clipping.
      r = shoulder(r * l.r * k) + g, gg = shoulder(gg * l.g * k) + g, b = shoulder(b * l.b * k) + g;
      // Repacking with the same A leaves the coverage of every pixel unchanged.
      p = pack(rgba{r, gg, b, A});
    }
  surf_dirty(s);
}

// Paints one piece whose canvas centre lies at (cx, cy) in the location. albedo draws unlit
// colours in location coordinates; the whole canvas, including anything already on it, is then
// lit. glow, if given, draws self-lit light on a separate layer that is laid over the result
// without being lit.
void paint_piece(canvas& c, double cx, double cy, const lightmap& L, const std::function<void(cairo_t*)>& albedo,
                 const std::function<void(cairo_t*)>& glow) {
  // Top-left of the canvas in the location: a 100×60 canvas at (300, 200) gives ox = 250, oy =
  // 170.
  double ox = cx - c.w / 2.0, oy = cy - c.h / 2.0;
  cairo_save(c.cr);
  // With this translation the location point (ox, oy) lands on canvas pixel (0, 0), so albedo can
  // use playfield coordinates.
  cairo_translate(c.cr, -ox, -oy);
  albedo(c.cr);
  cairo_restore(c.cr);
  light_surface(c.surf, L, ox, oy);
  if (!glow) return;
  // Light drawn on top (flames, halos) fades out towards the canvas's edges, so that a halo cut off
  // by a small picture never shows a straight edge over the background.
  cairo_surface_t* layer = surf_new(c.w, c.h);
  cairo_t* lc = cairo_create(layer);
  cairo_translate(lc, -ox, -oy);
  glow(lc);
  cairo_destroy(lc);
  // A canvas covering the whole playfield has no cut edge, so its glow is kept unfaded.
  bool full = c.w >= 800 && c.h >= 520;
  if (!full) {
    int stride;
    uint32_t* px = surf_px(layer, stride);
    // Fade width is 12% of the shorter side and at least 2 px: for example, 7.2 px on a 100×60
    // canvas.
    double ramp = std::max(2.0, std::min(c.w, c.h) * 0.12);
    for (int y = 0; y < c.h; y++)
      for (int x = 0; x < c.w; x++) {
        // e is the distance from the pixel centre to the nearest canvas edge, so corner pixels
        // fade from both sides.
        double e = std::min(std::min(x + 0.5, c.w - x - 0.5), std::min(y + 0.5, c.h - y - 0.5));
        double f = smooth(0, ramp, e);
        if (f >= 1) continue;
        uint32_t p = px[y * stride + x], q = 0;
        // Scales all four premultiplied bytes by the same f, which keeps each colour byte at or
        // below alpha so the pixel stays valid.
        for (int sh = 0; sh < 32; sh += 8) q |= uint32_t(std::lround(((p >> sh) & 255) * f)) << sh;
        px[y * stride + x] = q;
      }
    surf_dirty(layer);
  }
  cairo_set_source_surface(c.cr, layer, 0, 0);
  cairo_paint(c.cr);
  cairo_surface_destroy(layer);
}

// --- paths and fills ---

void poly(cairo_t* cr, std::initializer_list<double> xy) { poly(cr, std::vector<double>(xy)); }

// Starting a new sub-path lets several poly calls add separate closed polygons to one path without
// joining lines. The first line_to then acts as a move_to, and a trailing odd number is ignored.
void poly(cairo_t* cr, const std::vector<double>& xy) {
  cairo_new_sub_path(cr);
  for (size_t i = 0; i + 1 < xy.size(); i += 2) cairo_line_to(cr, xy[i], xy[i + 1]);
  cairo_close_path(cr);
}

// Sets a two-stop linear gradient as the source only; the caller fills or strokes.
void lin(cairo_t* cr, double x0, double y0, double x1, double y1, rgba a, rgba b) {
  lin_stops(cr, x0, y0, x1, y1, {{0, a}, {1, b}});
}

void lin_stops(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<std::pair<double, rgba>> stops) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  for (auto& s : stops) cairo_pattern_add_color_stop_rgba(g, s.first, s.second.r, s.second.g, s.second.b, s.second.a);
  cairo_set_source(cr, g);
  // The context holds its own reference to the pattern, so releasing ours here does not end the
  // gradient.
  cairo_pattern_destroy(g);
}

// The texture's top-left lies at (x, y) in user space. The path is kept so the caller can shade
// the same shape afterwards.
void fill_tex(cairo_t* cr, cairo_surface_t* tex, double x, double y) {
  cairo_set_source_surface(cr, tex, x, y);
  cairo_fill_preserve(cr);
}

void blot(cairo_t* cr, double cx, double cy, double rx, double ry, rgba colour) {
  // A zero or negative radius draws nothing, which also keeps the scale below from becoming
  // singular.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, colour.a);
  // Radial falloff: full alpha at the centre, 60% at half the radius and 0 at the rim.
  cairo_pattern_add_color_stop_rgba(g, 0.5, colour.r, colour.g, colour.b, colour.a * 0.6);
  cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(cr, g);
  // A unit circle in the scaled space is an rx × ry ellipse in user space.
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// Draws shape with cr's current transform onto a w × h scratch surface, fills it opaque, blurs it,
// and paints it in cr's device space at colour.a. w and h must match the device size of cr's
// target, since anything outside that surface is lost.
void shape_shadow(cairo_t* cr, int w, int h, const std::function<void(cairo_t*)>& shape, double dx, double dy, double blur,
                  rgba colour) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_surface_t* layer = surf_new(w, h);
  cairo_t* lc = cairo_create(layer);
  cairo_set_matrix(lc, &m);
  // This translate comes after the copied matrix, so dx and dy are in user units and scale with
  // cr's transform.
  cairo_translate(lc, dx, dy);
  shape(lc);
  // The fill is opaque so the blur grades from full coverage; the colour's own alpha is applied
  // once when painting.
  cairo_set_source_rgba(lc, colour.r, colour.g, colour.b, 1);
  cairo_fill(lc);
  cairo_destroy(lc);
  surf_blur(layer, blur);
  cairo_save(cr);
  // An identity matrix makes each scratch pixel land on the same device pixel it was drawn for.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, layer, 0, 0);
  cairo_paint_with_alpha(cr, colour.a);
  cairo_restore(cr);
  cairo_surface_destroy(layer);
}

void shade_side(cairo_t* cr, double x0, double y0, double x1, double y1, rgba from, rgba to) {
  lin(cr, x0, y0, x1, y1, from, to);
  // The path is kept, so further shading can follow on the same side.
  cairo_fill_preserve(cr);
}

// --- textures ---

cairo_surface_t* tex_plaster(int w, int h, uint64_t seed, rgba light, rgba dark, int ox, int oy) {
  // The texture pixel (x, y) stands for location point (x + ox, y + oy), so adjacent tiles made
  // with matching offsets join without a seam.
  cairo_surface_t* s = surf_new(w, h);
  int stride;
  uint32_t* px = surf_px(s, stride);
  noise2 big{seed}, fine{seed ^ 0x11}, stain{seed ^ 0x22};
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      double X = x + ox, Y = y + oy;
      // Base tone 0.35, plus broad patches on a 120-px scale weighted 0.9, plus fine grit on a
      // 6-px scale weighted 0.25.
      double t = 0.35 + (big.fbm(X / 120.0, Y / 120.0, 4) - 0.5) * 0.9 + (fine.fbm(X / 6.0, Y / 6.0, 2) - 0.5) * 0.25;
      // Damp stains: low blotches with a darker tide line.
      double st = stain.fbm(X / 90.0, Y / 60.0, 4);
      // The first term darkens inside a stain where st rises through 0.58–0.66. The second is a
      // bump that rises over 0.6–0.63 and falls over 0.63–0.68, drawing a darker line around the
      // stain's rim.
      t += smooth(0.58, 0.66, st) * 0.25 + (smooth(0.6, 0.63, st) - smooth(0.63, 0.68, st)) * 0.2;
      // Lower walls get grubbier.
      rgba c = mix(light, dark, clamp01(t));
      // Opaque: the mixed colours may carry alpha, and the texture is meant to cover fully.
      c.a = 1;
      px[y * stride + x] = pack(c);
    }
  surf_dirty(s);
  // Hairline cracks.
  cairo_t* cr = cairo_create(s);
  cg_rng rng(seed ^ 0xC4AC);
  // One crack per 60000 square pixels and at least one: for example, two on a 400×300 surface.
  int cracks = std::max(1, w * h / 60000);
  for (int i = 0; i < cracks; i++) {
    // Crack positions come from the seed alone, in the surface's own pixels.
    double x = rng.range(0, w), y = rng.range(0, h), a = rng.range(0, 2 * M_PI);
    cairo_move_to(cr, x, y);
    // Each crack is 14 segments of 3–9 px, its heading turning by up to ±0.7 rad per step.
    for (int k = 0; k < 14; k++) {
      a += rng.range(-0.7, 0.7);
      x += std::cos(a) * rng.range(3, 9), y += std::sin(a) * rng.range(3, 9);
      cairo_line_to(cr, x, y);
    }
    cairo_set_source_rgba(cr, dark.r * 0.5, dark.g * 0.5, dark.b * 0.5, 0.55);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  cairo_destroy(cr);
  return s;
}

cairo_surface_t* tex_wallpaper(int w, int h, uint64_t seed, rgba ground, rgba stripe, rgba motif, int ox, int oy) {
  cairo_surface_t* s = surf_new(w, h);
  int stride;
  uint32_t* px = surf_px(s, stride);
  noise2 fade{seed}, fine{seed ^ 0x5}, drip{seed ^ 0x9};
  const double period = 46, cellh = 40;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      double X = x + ox, Y = y + oy;
      // Adding 1000 periods keeps fmod's argument positive for X down to −46000. For example, X =
      // −10 gives u = 36/46 ≈ 0.78.
      double u = std::fmod(X + 1000 * period, period) / period;  // 0..1 across a stripe pair
      rgba c = ground;
      // Two thin stripes framing a wide band.
      double sd = std::min(std::fabs(u - 0.08), std::fabs(u - 0.92));
      c = mix(c, stripe, 1 - smooth(0.015, 0.03, sd));
      // A small motif (a four-petal flower on a stem) in the middle of the band, every cellh.
      double my = std::fmod(Y + (int(std::floor(X / period)) % 2) * cellh / 2 + 1000 * cellh, cellh);
      double mx = (u - 0.5) * period, dy = my - cellh / 2;
      // Distance to the nearest of four petal centres 3 px from the motif centre on the axes; the
      // absolute values fold the four into one. Ink is solid within 2.2 px and gone at 3.4.
      double petal = std::min(std::hypot(std::fabs(mx) - 3, dy), std::hypot(mx, std::fabs(dy) - 3));
      double m = 1 - smooth(2.2, 3.4, petal);
      // The stem is 1.6 px wide, running from 3 to 11 px below the flower's centre.
      if (std::fabs(mx) < 0.8 && dy > 3 && dy < 11) m = std::max(m, 0.7);
      c = mix(c, motif, m * 0.8);
      // Patchy fading and dirt.
      double f = fade.fbm(X / 140.0, Y / 110.0, 4);
      // Faded patches move up to 60% of the way towards a pale version of the ground.
      c = mix(c, mix(ground, rgba{0.8, 0.75, 0.6, 1}, 0.3), smooth(0.45, 0.75, f) * 0.6);
      // Fine multiplicative grit: 0.92 plus 0.12 times the noise's offset from 0.5.
      double k = 0.92 + (fine.fbm(X / 5.0, Y / 5.0, 2) - 0.5) * 0.12;
      // Water marks running down from above.
      double d = drip.fbm(X / 25.0, Y / 300.0, 3);
      k *= 1 - smooth(0.62, 0.7, d) * 0.18;
      c.r *= k, c.g *= k, c.b *= k;
      c.a = 1;
      px[y * stride + x] = pack(c);
    }
  surf_dirty(s);
  return s;
}

cairo_surface_t* tex_stone(int w, int h, uint64_t seed, rgba light, rgba dark, rgba mortar, double bw, double bh, int ox,
                           int oy) {
  cairo_surface_t* s = surf_new(w, h);
  int stride;
  uint32_t* px = surf_px(s, stride);
  noise2 wob{seed ^ 0x77}, tex{seed ^ 0x78}, big{seed ^ 0x79};
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      double X = x + ox, Y = y + oy;
      // Course lines wobble with noise by up to a quarter of the block height, so rows are not
      // ruler-straight.
      double Yw = Y + (wob.fbm(X / 40.0, Y / 40.0, 2) - 0.5) * bh * 0.25;
      int row = int(std::floor(Yw / bh));
      double fy = Yw / bh - row;
      // Each course is shifted by its own random amount up to one block width, so vertical joints
      // do not line up between rows.
      double shift = hash01(seed, row, 7) * bw;
      // Vertical joints wobble by up to ±10% of the block width.
      double Xw = X + shift + (wob.fbm(X / 30.0 + 9, Y / 30.0, 2) - 0.5) * bw * 0.2;
      int col = int(std::floor(Xw / bw));
      double fx = Xw / bw - col;
      // Unequal block widths: move the joint inside the cell by a per-block amount.
      double jit = (hash01(seed, row, col) - 0.5) * 0.5;
      double fxj = fx - 0.5 - jit * 0.5;
      // e is the distance in pixels to the nearest joint of this block, from either axis.
      double ex = std::min(fx, 1 - fx) * bw, ey = std::min(fy, 1 - fy) * bh;
      double e = std::min(ex, ey);
      double tone = hash01(seed ^ 0x5, row, col);
      // Tone: a per-block value, fine texture on a 7-px scale, and broad variation on a 150-px
      // scale.
      double t = 0.3 + tone * 0.35 + (tex.fbm(X / 7.0, Y / 7.0, 3) - 0.5) * 0.45 + (big.fbm(X / 150.0, Y / 150.0, 3) - 0.5) * 0.5;
      rgba c = mix(light, dark, clamp01(t));
      // Bevel: lit upper-left rims, shaded lower-right rims.
      double lit = (1 - smooth(0, 5, fy * bh)) * 0.18 - (1 - smooth(0, 6, (1 - fy) * bh)) * 0.25 - (1 - smooth(0, 5, (1 - fx) * bw)) * 0.12;
      c.r *= 1 + lit, c.g *= 1 + lit, c.b *= 1 + lit;
      // Mortar is solid within 1 px of a block edge and gone by 2.6 px. The edge distance is
      // jittered by about ±0.8 px of noise, so block edges look chipped.
      double joint = 1 - smooth(1.0, 2.6, e + (tex.value(X / 3.0, Y / 3.0) - 0.5) * 1.6);
      c = mix(c, mortar, joint);
      (void)fxj;
      c.a = 1;
      px[y * stride + x] = pack(c);
    }
  surf_dirty(s);
  return s;
}

cairo_surface_t* tex_brick(int w, int h, uint64_t seed, rgba light, rgba dark, rgba mortar, int ox, int oy) {
  cairo_surface_t* s = surf_new(w, h);
  int stride;
  uint32_t* px = surf_px(s, stride);
  noise2 tex{seed ^ 0x91}, big{seed ^ 0x92};
  // Fixed brick size of 34 × 13 px.
  const double bw = 34, bh = 13;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      double X = x + ox, Y = y + oy;
      int row = int(std::floor(Y / bh));
      double fy = Y / bh - row;
      // Alternate rows are shifted half a brick. For negative rows row % 2 is −1, a shift of minus
      // half a brick, which gives the same half bond.
      double Xs = X + (row % 2) * bw / 2;
      int col = int(std::floor(Xs / bw));
      double fx = Xs / bw - col;
      double e = std::min(std::min(fx, 1 - fx) * bw, std::min(fy, 1 - fy) * bh);
      double t = 0.3 + hash01(seed, row, col) * 0.4 + (tex.fbm(X / 4.0, Y / 4.0, 2) - 0.5) * 0.3 +
                 (big.fbm(X / 120.0, Y / 120.0, 3) - 0.5) * 0.5;
      rgba c = mix(light, dark, clamp01(t));
      // Mortar is solid within 0.8 px of the cell edge and gone at 1.8.
      c = mix(c, mortar, 1 - smooth(0.8, 1.8, e));
      c.a = 1;
      px[y * stride + x] = pack(c);
    }
  surf_dirty(s);
  return s;
}

void floor_boards(cairo_t* cr, uint64_t seed, double vx, double vy, double y0, double y1, double board_w, rgba dark,
                  rgba light) {
  // Textures the current path as a floor in perspective towards the vanishing point (vx, vy), with
  // y1 as the front line. The path is consumed.
  double x0, py0, x1, py1;
  cairo_path_extents(cr, &x0, &py0, &x1, &py1);
  // Texturing starts at least one pixel below the horizon vy, away from the division by Y − vy.
  int ix = int(std::floor(x0)), iy = int(std::floor(std::max(py0, vy + 1)));
  int w = int(std::ceil(x1)) - ix + 1, h = int(std::ceil(py1)) - iy + 1;
  // An empty extent drops the path and paints nothing.
  if (w < 1 || h < 1) {
    cairo_new_path(cr);
    return;
  }
  cairo_surface_t* s = surf_new(w, h);
  int stride;
  uint32_t* px = surf_px(s, stride);
  noise2 g1{seed}, g2{seed ^ 0x33}, g3{seed ^ 0x44};
  double ref = y1 - vy;  // depth scale: boards are board_w wide at the front line
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      double X = x + ix, Y = y + iy;
      double dy = std::max(0.5, Y - vy);
      // Lines through the vanishing point keep u constant. For example, with vx = 400, vy = 100,
      // y1 = 500 (ref 400) and board_w 40: pixel (480, 500) gives u = 2, and so does (440, 300) on
      // the same converging line.
      double u = (X - vx) / dy * ref / board_w;  // board coordinate, constant towards the vanishing point
      // z is 1 at the front line and 2 halfway up to the horizon (dy = 200 in the example above).
      double z = ref / dy;                        // depth: 1 at the front line, growing to the back
      int b = int(std::floor(u));
      double fu = u - b;
      double along = z * 90;  // position along the board in "front pixels"
      // Boards are 260–460 front-pixels long, each with its own start offset, so butt joints
      // stagger between neighbours.
      double len = 260 + hash01(seed, b, 1) * 200;
      double start = hash01(seed, b, 2) * len;
      int seg = int(std::floor((along + start) / len));
      double fz = (along + start) / len - seg;
      double grain = g1.fbm(u * 3 + seg * 7.1, along / 60.0, 3) * 6 + fu * 2;
      // Grain rings repeat every 2.5 grain units.
      double ring = 0.5 + 0.5 * std::sin(grain * 2 * M_PI / 2.5);
      double t = 0.3 + ring * 0.3 + (hash01(seed, b, seg + 100) - 0.5) * 0.35 + (g2.value(u * 20, along / 3) - 0.5) * 0.15;
      rgba c = mix(dark, light, clamp01(t));
      // Joints between boards (width in pixels shrinks with depth) and butt ends.
      double pxw = board_w / z;  // a board's width in pixels here
      double edge = std::min(fu, 1 - fu) * pxw;
      double jd = 1 - smooth(0.3, 1.4, edge);
      // Distance to a butt end, scaled as distance · 3 / (90 · z²), so end joints thin quickly
      // with depth. 30 front-pixels at z = 1 gives 1.
      double end = std::min(fz, 1 - fz) * len / z / 90 * (Y - vy) / ref * 3;
      jd = std::max(jd, 1 - smooth(0.2, 1.0, end));
      // Joints move up to 85% of the way to near black.
      c = mix(c, rgba{0.03, 0.02, 0.02, 1}, jd * 0.85);
      // Worn, dusty middle and a little wear along the lines.
      double wear = g3.fbm(X / 90.0, Y / 40.0, 3);
      // The nested mix moves wear at most halfway towards grey, times 0.35: up to 17.5% lighter
      // and greyer.
      c = mix(c, mix(c, rgba{0.55, 0.5, 0.45, 1}, 0.5), smooth(0.55, 0.8, wear) * 0.35);
      c.a = 1;
      px[y * stride + x] = pack(c);
    }
  surf_dirty(s);
  // The texture's origin is the integer corner of the path extents, so every pixel lines up with
  // where it was computed.
  cairo_set_source_surface(cr, s, ix, iy);
  cairo_fill(cr);
  cairo_surface_destroy(s);
}

void floor_slabs(cairo_t* cr, uint64_t seed, double vx, double vy, double y1, double slab_w, rgba dark, rgba light,
                 rgba joint) {
  double x0, py0, x1, py1;
  cairo_path_extents(cr, &x0, &py0, &x1, &py1);
  int ix = int(std::floor(x0)), iy = int(std::floor(std::max(py0, vy + 1)));
  int w = int(std::ceil(x1)) - ix + 1, h = int(std::ceil(py1)) - iy + 1;
  if (w < 1 || h < 1) {
    cairo_new_path(cr);
    return;
  }
  cairo_surface_t* s = surf_new(w, h);
  int stride;
  uint32_t* px = surf_px(s, stride);
  noise2 g1{seed}, g2{seed ^ 0x31}, g3{seed ^ 0x32};
  double ref = y1 - vy;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      double X = x + ix, Y = y + iy;
      double dy = std::max(0.5, Y - vy);
      double u = (X - vx) / dy * ref / slab_w;  // across, in slabs
      double z = ref / dy;                       // depth, 1 at the front
      // Rows run in depth: with ref 400 and slab_w 60, v = 6z, so the front row ends at v = 7,
      // where z = 7/6 and dy ≈ 343.
      double v = z * ref / slab_w * 0.9;         // along, in slabs
      int row = int(std::floor(v));
      double fv = v - row;
      // Each row is shifted sideways by a random amount up to 3.7 slabs, and slab length varies
      // from 1 to 1.6 slabs by row and position.
      double uu = u + hash01(seed, row, 3) * 3.7;
      double len = 1.0 + hash01(seed, row, int(std::floor(uu))) * 0.6;
      int col = int(std::floor(uu / len));
      double fu = uu / len - col;
      double pxu = slab_w * len / z, pxv = slab_w / 0.9 / z * dy / ref * z;  // slab size in pixels
      (void)pxv;
      // Edge distances in approximate screen pixels; both shrink towards the horizon.
      double eu = std::min(fu, 1 - fu) * pxu, ev = std::min(fv, 1 - fv) * (slab_w / 0.9) * (dy / ref);
      // Joints are roughened by ±0.6 px of noise.
      double e = std::min(eu, ev) + (g3.value(X / 3.0, Y / 3.0) - 0.5) * 1.2;
      double t = 0.3 + hash01(seed ^ 9, row, col) * 0.35 + (g1.fbm(X / 18.0, Y / 9.0, 3) - 0.5) * 0.5 +
                 (g2.fbm(X / 160.0, Y / 60.0, 3) - 0.5) * 0.4;
      rgba c = mix(dark, light, clamp01(t));
      // Joint colour is solid within 0.4 px of a slab edge and gone at 1.6.
      c = mix(c, joint, 1 - smooth(0.4, 1.6, e));
      c.a = 1;
      px[y * stride + x] = pack(c);
    }
  surf_dirty(s);
  cairo_set_source_surface(cr, s, ix, iy);
  cairo_fill(cr);
  cairo_surface_destroy(s);
}

// Fills the current path with wood grain turned by angle degrees and magnified by scale, centred
// on the path's bounding box. The path is consumed.
void wood_path(cairo_t* cr, uint64_t seed, rgba dark, rgba light, double angle, double scale) {
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  // A square of side diagonal / scale + 4 covers the box at any rotation. For example, a 100×40
  // box at scale 1 gives 108 + 4 = 112.
  int L = int(std::ceil(std::hypot(x1 - x0, y1 - y0) / scale)) + 4;
  if (L < 2) {
    cairo_new_path(cr);
    return;
  }
  // Offsets come from the box centre, so pieces drawn at different places get different grain.
  cairo_surface_t* tex = tex_wood(L, L, seed, dark, light, false, int(cx) % 997, int(cy) % 991);
  cairo_pattern_t* pat = cairo_pattern_create_for_surface(tex);
  cairo_matrix_t m;
  cairo_matrix_init_identity(&m);
  // Cairo applies the last-added step first: a user point is moved so the box centre is at the
  // origin, turned by −angle, shrunk by 1/scale, and moved to the texture's centre. The box centre
  // therefore samples the texture's middle.
  cairo_matrix_translate(&m, L / 2.0, L / 2.0);
  cairo_matrix_scale(&m, 1 / scale, 1 / scale);
  cairo_matrix_rotate(&m, -angle * M_PI / 180);
  cairo_matrix_translate(&m, -cx, -cy);
  cairo_pattern_set_matrix(pat, &m);
  cairo_set_source(cr, pat);
  cairo_fill(cr);
  cairo_pattern_destroy(pat);
  cairo_surface_destroy(tex);
}

void beam(cairo_t* cr, uint64_t seed, double x0, double y0, double x1, double y1, double w, rgba dark, rgba light) {
  double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  // A beam under 1 px long draws nothing and leaves the current path untouched.
  if (len < 1) return;
  // Half-width offset along the normal of the beam's axis.
  double nx = -dy / len * w / 2, ny = dx / len * w / 2;
  poly(cr, {x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny});
  // wood_path consumes the path, so a copy is kept and appended again for the shading pass.
  cairo_path_t* p = cairo_copy_path(cr);
  wood_path(cr, seed, dark, light, std::atan2(dy, dx) * 180 / M_PI);
  // Round the beam: light on one face, dark on the other.
  cairo_append_path(cr, p);
  // The gradient runs across the beam, from the +n face to the −n face: a 10% warm highlight
  // fading out by 35%, then darkening to 45% black at the far face.
  cairo_pattern_t* g = cairo_pattern_create_linear(x0 + nx, y0 + ny, x0 - nx, y0 - ny);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.75, 0.10);
  cairo_pattern_add_color_stop_rgba(g, 0.35, 1, 0.9, 0.75, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.45);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_path_destroy(p);
}

void brass_path(cairo_t* cr, double x0, double y0, double x1, double y1) {
  // Fixed brass stops with the bright band at 30–45% along (x0, y0)–(x1, y1). Callers pass
  // horizontal extents, so the highlight runs vertically. The path is kept, which is why callers
  // follow with cairo_new_path.
  lin_stops(cr, x0, y0, x1, y1,
            {{0, rgba{0.35, 0.22, 0.08, 1}},
             {0.3, rgba{0.95, 0.8, 0.45, 1}},
             {0.45, rgba{1.0, 0.94, 0.7, 1}},
             {0.7, rgba{0.62, 0.43, 0.16, 1}},
             {1, rgba{0.28, 0.17, 0.06, 1}}});
  cairo_fill_preserve(cr);
}

// --- furniture of the hidden-object screens ---

void shelf_top(cairo_t* cr, uint64_t seed, double x0, double x1, double y, double depth, rgba dark, rgba light) {
  // The shelf's top surface, between the back edge y − depth and the front edge y.
  poly(cr, {x0, y - depth, x1, y - depth, x1, y, x0, y});
  wood_path(cr, seed, mix(dark, light, 0.25), light, 0);
  // Darker towards the back wall, where the light does not reach.
  poly(cr, {x0, y - depth, x1, y - depth, x1, y, x0, y});
  // Shades from 55% black at the back edge to none at the front. The x values of the gradient play
  // no part.
  lin(cr, 0, y - depth, 0, y, rgba{0, 0, 0, 0.55}, rgba{0, 0, 0, 0});
  cairo_fill(cr);
}

void shelf_lip(cairo_t* cr, uint64_t seed, double x0, double x1, double y, double height, rgba dark, rgba light) {
  // The lip's rectangle overlaps the top by 1 px so no gap shows between them.
  cairo_rectangle(cr, x0, y - 1, x1 - x0, height + 1);
  wood_path(cr, seed, dark, mix(dark, light, 0.8), 0);
  // A 2-px warm highlight on the upper edge and a 2-px dark line along the bottom.
  cairo_rectangle(cr, x0, y - 1, x1 - x0, 2);
  set_source(cr, with_alpha(mix(light, rgba{1, 0.9, 0.7, 1}, 0.4), 0.8));
  cairo_fill(cr);
  cairo_rectangle(cr, x0, y + height - 2, x1 - x0, 2);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
  cairo_fill(cr);
}

void hook(cairo_t* cr, double x, double y) {
  cairo_save(cr);
  // The shadow disc sits 1 px right and 1 px down from the brass rosette drawn over it.
  cairo_arc(cr, x + 1, y - 9, 2.4, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
  cairo_fill(cr);
  cairo_arc(cr, x, y - 10, 2.4, 0, 2 * M_PI);
  brass_path(cr, x - 2.4, y - 12, x + 2.4, y - 8);
  cairo_new_path(cr);
  // A 5-px shank, then a half-circle drawn in the negative direction from π to 0. It passes
  // through π/2, which in cairo's y-down space is below the centre, so the hook curls under and
  // back up to (x + 5, y − 3).
  cairo_move_to(cr, x, y - 8);
  cairo_line_to(cr, x, y - 3);
  cairo_arc_negative(cr, x + 2.5, y - 3, 2.5, M_PI, 0);
  cairo_set_source_rgba(cr, 0.85, 0.65, 0.3, 1);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// --- details ---

void cobweb(cairo_t* cr, double x, double y, double r, double a0, double a1, double alpha, uint64_t seed) {
  cg_rng rng(seed);
  int spokes = 6 + rng.below(3);
  std::vector<double> ang(spokes), len(spokes);
  for (int i = 0; i < spokes; i++) {
    // Angles are in degrees and spread evenly from a0 to a1, each jittered by ±0.2 of a step. For
    // example, a0 = 0, a1 = 90 and 7 spokes give 15° steps, with spoke 3 at 45° ± 3°.
    ang[i] = (a0 + (a1 - a0) * (i + rng.range(-0.2, 0.2)) / (spokes - 1)) * M_PI / 180;
    // Spoke lengths are 75–105% of r.
    len[i] = r * rng.range(0.75, 1.05);
  }
  cairo_save(cr);
  cairo_set_line_width(cr, 0.7);
  cairo_set_source_rgba(cr, 0.85, 0.85, 0.9, alpha);
  for (int i = 0; i < spokes; i++) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + std::cos(ang[i]) * len[i], y + std::sin(ang[i]) * len[i]);
  }
  cairo_stroke(cr);
  // Sagging threads between the spokes.
  for (double f = 0.18; f < 1; f += rng.range(0.1, 0.17)) {
    for (int i = 0; i + 1 < spokes; i++) {
      double xa = x + std::cos(ang[i]) * len[i] * f, ya = y + std::sin(ang[i]) * len[i] * f;
      double xb = x + std::cos(ang[i + 1]) * len[i + 1] * f, yb = y + std::sin(ang[i + 1]) * len[i + 1] * f;
      double mx = (xa + xb) / 2, my = (ya + yb) / 2;
      double sag = 0.25;
      cairo_move_to(cr, xa, ya);
      // Both control points are pulled 25% of the way towards the web's corner, so each thread
      // sags inwards.
      cairo_curve_to(cr, mx + (x - mx) * sag, my + (y - my) * sag, mx + (x - mx) * sag, my + (y - my) * sag, xb, yb);
    }
    // Outer rings are fainter: alpha × (1.1 − 0.6f), so 1.0 at f = 0.18 and 0.56 at f = 0.9.
    cairo_set_source_rgba(cr, 0.85, 0.85, 0.9, alpha * (1.1 - f * 0.6));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void motes(cairo_t* cr, double x, double y, double w, double h, int count, rgba colour, uint64_t seed) {
  cg_rng rng(seed);
  for (int i = 0; i < count; i++) {
    double px = x + rng.uni() * w, py = y + rng.uni() * h, r = rng.range(0.5, 1.6);
    // Each mote is a soft blot of radius 1–3.2 with 30–100% of the colour's alpha.
    blot(cr, px, py, r * 2, r * 2, with_alpha(colour, colour.a * rng.range(0.3, 1)));
  }
}

void gas_lantern(cairo_t* cr, double x, double y, double s, bool lit) {
  // Drawn upward from its base at (x, y) in units scaled by s; the ring handle reaches 62 units
  // up. brass_path keeps its path, so each use is followed by cairo_new_path.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  // Foot: a wide brass plate on a low drum.
  cairo_save(cr);
  // The foot's circle is squashed to an ellipse 30 wide and 9 tall, centred 1.2 units up.
  cairo_scale(cr, 1, 0.3);
  cairo_arc(cr, 0, -4, 15, 0, 2 * M_PI);
  // Restoring before the fill keeps the ellipse as drawn, while the brass gradient is set in the
  // unsquashed space.
  cairo_restore(cr);
  brass_path(cr, -15, 0, 15, 0);
  cairo_new_path(cr);
  cairo_rectangle(cr, -12, -10, 24, 8);
  brass_path(cr, -12, 0, 12, 0);
  cairo_new_path(cr);
  // Globe.
  cairo_move_to(cr, -9, -10);
  cairo_curve_to(cr, -16, -20, -15, -36, -8, -42);
  cairo_line_to(cr, 8, -42);
  cairo_curve_to(cr, 15, -36, 16, -20, 9, -10);
  cairo_close_path(cr);
  // Lit, the globe is filled with a warm radial glow; unlit, it gets translucent glass that shows
  // what lies behind.
  if (lit) {
    cairo_pattern_t* g = cairo_pattern_create_radial(0, -24, 1, 0, -26, 16);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.98, 0.85);
    cairo_pattern_add_color_stop_rgb(g, 0.45, 1, 0.78, 0.40);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.78, 0.42, 0.16);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  } else {
    lin_stops(cr, -15, 0, 15, 0,
              {{0, rgba{0.25, 0.28, 0.36, 0.9}}, {0.3, rgba{0.75, 0.8, 0.9, 0.75}}, {0.55, rgba{0.3, 0.33, 0.42, 0.8}},
               {1, rgba{0.12, 0.12, 0.18, 0.95}}});
    cairo_fill(cr);
  }
  // The burner rod inside and the glass's highlight.
  cairo_rectangle(cr, -1.5, -30, 3, 20);
  brass_path(cr, -1.5, 0, 1.5, 0);
  cairo_new_path(cr);
  // A light stroke down the globe's left side gives the glass its highlight.
  cairo_move_to(cr, -9, -16), cairo_curve_to(cr, -12, -24, -11, -32, -7, -37);
  cairo_set_source_rgba(cr, 1, 1, 1, lit ? 0.5 : 0.35);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Cap and chimney, ring handle.
  cairo_move_to(cr, -10, -42), cairo_line_to(cr, 10, -42), cairo_line_to(cr, 5, -49), cairo_line_to(cr, -5, -49);
  cairo_close_path(cr);
  brass_path(cr, -10, 0, 10, 0);
  cairo_new_path(cr);
  cairo_rectangle(cr, -3, -53, 6, 4);
  brass_path(cr, -3, 0, 3, 0);
  cairo_new_path(cr);
  // A ring handle of radius 5 above the chimney.
  cairo_arc(cr, 0, -57, 5, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.55, 0.38, 0.14, 1);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void flame(cairo_t* cr, double x, double y, double h, double lean) {
  // The glow is drawn before the flame so the flame covers its centre.
  lantern_glow(cr, x, y - h * 0.5, h * 2.2, h * 2.2, look::amber, 0.35);
  // shape(k) is a teardrop from the tip down both sides to the base at (x, y), scaled by k about
  // the base. lean moves the tip sideways by lean times its height.
  auto shape = [&](double k) {
    double hh = h * k, ww = h * 0.28 * k;
    cairo_move_to(cr, x + lean * hh, y - hh);
    cairo_curve_to(cr, x + ww * 0.6 + lean * hh * 0.5, y - hh * 0.55, x + ww * 1.1, y - hh * 0.15, x, y);
    cairo_curve_to(cr, x - ww * 1.1, y - hh * 0.15, x - ww * 0.6 + lean * hh * 0.5, y - hh * 0.55, x + lean * hh, y - hh);
    cairo_close_path(cr);
  };
  shape(1);
  // The gradient runs from a blue-violet base through orange to a fully transparent tip.
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x, y - h);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.55, 0.35, 0.9, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 0.18, 1, 0.62, 0.2, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 0.82, 0.4, 0.95);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.6, 0.2, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  // An inner core at 55% size, lifted by 8% of h, filled near-white.
  cairo_translate(cr, 0, -h * 0.08);
  shape(0.55);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 0.98, 0.85, 0.95);
  cairo_fill(cr);
}

// --- pictures made from recipes ---

void style_mask(canvas& c) {
  // shape is a flat list of x y pairs. Three points (six numbers) are needed; otherwise the whole
  // canvas is filled opaque white.
  std::vector<double> pts = c.r.nums("shape");
  cairo_set_source_rgba(c.cr, 1, 1, 1, 1);
  if (pts.size() >= 6) poly(c.cr, pts);
  else cairo_rectangle(c.cr, 0, 0, c.w, c.h);
  cairo_fill(c.cr);
}

void emoji_box(const std::vector<uint32_t>& cps, double s, double& x0, double& y0, double& x1, double& y1) {
  // Renders on a square n = ceil(1.6s) + 4 px wide, with the emoji at its centre. For example, s =
  // 50 gives n = 84.
  int n = int(std::ceil(s * 1.6)) + 4;
  cairo_surface_t* surf = surf_new(n, n);
  cairo_t* cr = cairo_create(surf);
  draw_emoji(cr, cps, n / 2.0, n / 2.0, s);
  cairo_destroy(cr);
  int stride;
  uint32_t* px = surf_px(surf, stride);
  int bx0 = n, by0 = n, bx1 = -1, by1 = -1;
  for (int y = 0; y < n; y++)
    for (int x = 0; x < n; x++)
      if ((px[y * stride + x] >> 24) > 40) bx0 = std::min(bx0, x), bx1 = std::max(bx1, x), by0 = std::min(by0, y), by1 = std::max(by1, y);
  cairo_surface_destroy(surf);
  // With no ink, an s × s box centred on the draw point is returned.
  if (bx1 < 0) {
    x0 = y0 = -s / 2, x1 = y1 = s / 2;
    return;
  }
  // The bounds are relative to the draw point; the +1 makes the box cover the last inked pixel.
  x0 = bx0 - n / 2.0, y0 = by0 - n / 2.0, x1 = bx1 + 1 - n / 2.0, y1 = by1 + 1 - n / 2.0;
}

void hobject_picture(canvas& c, const lightmap& L, rgba grade, double desaturate, double light_angle) {
  std::vector<uint32_t> cps = parse_codepoints(c.r.str("emoji"));
  std::vector<double> at = c.r.nums("at");
  // Without exactly two numbers under "at", the object is lit as if at the playfield centre (400,
  // 260).
  double ax = at.size() == 2 ? at[0] : 400, ay = at.size() == 2 ? at[1] : 260;
  // The pictogram size is the canvas's shorter side times scale, which defaults to 0.84.
  double size = std::min(c.w, c.h) * c.r.num("scale", 0.84);
  double rot = c.r.num("rotate", 0);
  // The pictogram, a little smaller than the canvas so that the shadow fits.
  cairo_surface_t* layer = surf_new(c.w, c.h);
  cairo_t* lc = cairo_create(layer);
  // Drawn at the canvas centre, 1 px high, rotated by rotate degrees about that point.
  cairo_translate(lc, c.w / 2.0, c.h / 2.0 - 1);
  cairo_rotate(lc, rot * M_PI / 180);
  // A missing pictogram is reported and marks the canvas as failed, but painting goes on with an
  // empty layer.
  if (!draw_emoji(lc, cps, 0, 0, size)) {
    fprintf(stderr, "%s:%d: [%s] the emoji font has no pictogram for \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(),
            c.r.str("emoji").c_str());
    c.ok = false;
  }
  cairo_destroy(lc);
  // Grade: desaturate, tint by the screen's light there, shade across towards the light, rim light.
  double lx = std::cos(light_angle * M_PI / 180), ly = std::sin(light_angle * M_PI / 180);
  rgba l = L.at(ax, ay);
  // Luminance of the light at the object's place, capped at 1.2, so overall brightness lies
  // between 0.5 and 1.1.
  double lum = std::min(1.2, 0.3 * l.r + 0.59 * l.g + 0.11 * l.b);
  double bright = 0.5 + 0.5 * lum;
  int stride;
  uint32_t* px = surf_px(layer, stride);
  // The ungraded pixels are copied so rim tests and the contact shadow read the original coverage
  // while px is overwritten.
  std::vector<uint32_t> src(px, px + size_t(stride) * c.h);
  auto alpha_at = [&](int x, int y) -> double {
    if (x < 0 || y < 0 || x >= c.w || y >= c.h) return 0;
    return (src[y * stride + x] >> 24) / 255.0;
  };
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++) {
      uint32_t p = src[y * stride + x];
      int a = p >> 24;
      if (!a) continue;
      double A = a / 255.0;
      rgba col{((p >> 16) & 255) / 255.0 / A, ((p >> 8) & 255) / 255.0 / A, (p & 255) / 255.0 / A, A};
      double Y = 0.3 * col.r + 0.59 * col.g + 0.11 * col.b;
      col = mix(col, rgba{Y, Y, Y, A}, desaturate);
      col.a = A;
      // Position along the light direction: −1 to 1 across half the canvas width. k lifts the lit
      // side by up to 16% and lowers the far side by the same.
      double across = ((x - c.w / 2.0) * lx + (y - c.h / 2.0) * ly) / (c.w / 2.0);
      double k = bright * (1 + 0.16 * across);
      col.r *= grade.r * k, col.g *= grade.g * k, col.b *= grade.b * k;
      // Rim: where coverage falls 2 px towards the light, that is, on edges facing it. It adds
      // amber at up to 35% of the coverage drop.
      double rim = std::max(0.0, A - alpha_at(x + int(std::lround(lx * 2)), y + int(std::lround(ly * 2))));
      col.r += rim * 0.35 * look::amber.r, col.g += rim * 0.35 * look::amber.g, col.b += rim * 0.35 * look::amber.b;
      px[y * stride + x] = pack(col);
    }
  surf_dirty(layer);
  // Objects that stand on something get a soft contact shadow under their lowest ink.
  if (c.r.str("perch", "sit") == "sit") {
    int bx0 = c.w, bx1 = -1, by1 = -1;
    for (int y = 0; y < c.h; y++)
      for (int x = 0; x < c.w; x++)
        if ((src[y * stride + x] >> 24) > 60) bx0 = std::min(bx0, x), bx1 = std::max(bx1, x), by1 = std::max(by1, y);
    // The ellipse's radius is 42% of the ink width, so the shadow spans 84% of it. It is 3.5 px
    // tall at the base and shifted 2 px away from the light.
    if (bx1 >= 0) blot(c.cr, (bx0 + bx1) / 2.0 - lx * 2, by1 + 0.5, (bx1 - bx0) * 0.42, 3.5, rgba{0.02, 0.01, 0.03, 0.7});
  }
  // A tight shadow away from the light, then the object.
  cairo_surface_t* sh = surf_new(c.w, c.h);
  cairo_t* sc = cairo_create(sh);
  cairo_set_source_surface(sc, layer, 0, 0);
  cairo_paint(sc);
  cairo_destroy(sc);
  surf_tint(sh, rgba{0.02, 0.01, 0.03, 1});
  surf_blur(sh, 1.2);
  cairo_set_source_surface(c.cr, sh, -lx * 2, -ly * 2 + 0.5);
  cairo_paint_with_alpha(c.cr, 0.5);
  cairo_set_source_surface(c.cr, layer, 0, 0);
  cairo_paint(c.cr);
  cairo_surface_destroy(sh);
  cairo_surface_destroy(layer);
}

}  // namespace m2
