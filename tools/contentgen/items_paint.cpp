// The common hand of the inventory pictures. See items_paint.h.
#include "items_paint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cg_common.h"

namespace {

double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// Premultiplied float pixels of a layer, for the finishing pass.
struct fpx {
  // Four parallel planes, each w*h long and indexed y*w+x; colour values stay premultiplied by
  // alpha, as they come from the surface.
  int w = 0, h = 0;
  std::vector<float> r, g, b, a;
  // Replaces all four planes with zeros, so any earlier content is lost.
  void resize(int W, int H) {
    w = W, h = H;
    for (auto* v : {&r, &g, &b, &a}) v->assign(size_t(W) * H, 0.f);
  }
};

// Splits each 32-bit pixel into alpha (top byte) and red, green, blue, each divided by 255,
// without unpremultiplying.
fpx read_layer(cairo_surface_t* s) {
  fpx f;
  int stride;
  uint32_t* px = surf_px(s, stride);
  f.resize(cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
  for (int y = 0; y < f.h; y++)
    for (int x = 0; x < f.w; x++) {
      // The stride from surf_px is used as a count of uint32_t pixels, because it indexes px
      // directly.
      uint32_t p = px[y * stride + x];
      size_t i = size_t(y) * f.w + x;
      // For example, p = 0x80800000 gives a = 128/255 ≈ 0.502, r ≈ 0.502 and g = b = 0.
      f.a[i] = (p >> 24) / 255.f, f.r[i] = ((p >> 16) & 255) / 255.f;
      f.g[i] = ((p >> 8) & 255) / 255.f, f.b[i] = (p & 255) / 255.f;
    }
  return f;
}

void write_layer(const fpx& f, cairo_surface_t* s) {
  int stride;
  uint32_t* px = surf_px(s, stride);
  // Rounds a clamped 0..1 value to the nearest of 0..255.
  auto q = [](float v) { return uint32_t(std::lround(clamp01(v) * 255)); };
  for (int y = 0; y < f.h; y++)
    for (int x = 0; x < f.w; x++) {
      size_t i = size_t(y) * f.w + x;
      uint32_t A = q(f.a[i]);
      // Each colour byte is capped at alpha, so the pixel stays a valid premultiplied value even
      // where relight or brush pushed a channel above alpha. For example, A = 200 and r quantising
      // to 230 writes 200.
      uint32_t R = std::min(A, q(f.r[i])), G = std::min(A, q(f.g[i])), B = std::min(A, q(f.b[i]));
      px[y * stride + x] = (A << 24) | (R << 16) | (G << 8) | B;
    }
  // Follows every direct pixel write in this file, before the surface is drawn from again.
  surf_dirty(s);
}

// Box blur of one channel, three passes (close to a Gaussian).
std::vector<float> blurred(const std::vector<float>& v, int w, int h, int r) {
  // a is the working copy and t holds each horizontal result; every pass blurs rows into t and
  // then columns back into a.
  std::vector<float> a = v, t(a.size());
  for (int pass = 0; pass < 3; pass++) {
    for (int y = 0; y < h; y++) {
      float acc = 0;
      int n = 0;
      // Running sum over the window x-r..x+r; starting at -r primes it. The sum is always divided
      // by the full 2r+1, so samples outside the row count as zero. With r = 2, x = 0 averages
      // a[0..2] over 5, which darkens values at the borders.
      for (int x = -r; x < w + r; x++) {
        if (x + r < w) acc += a[size_t(y) * w + x + r], n++;
        if (x - r - 1 >= 0) acc -= a[size_t(y) * w + x - r - 1], n--;
        if (x >= 0 && x < w) t[size_t(y) * w + x] = acc / float(2 * r + 1);
      }
      (void)n;
    }
    // Writing the column result back into a lets the next pass blur the already blurred values.
    for (int x = 0; x < w; x++) {
      float acc = 0;
      for (int y = -r; y < h + r; y++) {
        if (y + r < h) acc += t[size_t(y + r) * w + x];
        if (y - r - 1 >= 0) acc -= t[size_t(y - r - 1) * w + x];
        if (y >= 0 && y < h) a[size_t(y) * w + x] = acc / float(2 * r + 1);
      }
    }
  }
  return a;
}

// Duotone: the luminance of every pixel mapped from the dark to the light colour (a pictogram
// recoloured into stone, wood, gold ...).
void duotone(fpx& f, rgba dark, rgba light) {
  for (size_t i = 0; i < f.a.size(); i++) {
    float A = f.a[i];
    // Transparent pixels are skipped; this also keeps the division by A from seeing zero.
    if (A <= 0) continue;
    // Luminance of the unpremultiplied colour, weighted 0.3, 0.59 and 0.11.
    double y = (0.3 * f.r[i] + 0.59 * f.g[i] + 0.11 * f.b[i]) / A;
    // The exponent 0.9 lifts the midtones a little: 0.5 becomes about 0.536.
    y = std::pow(clamp01(y), 0.9);
    rgba c = mix(dark, light, y);
    // The new colour is multiplied by A again, so the layer stays premultiplied; alpha is left as
    // it was.
    f.r[i] = float(c.r * A), f.g[i] = float(c.g * A), f.b[i] = float(c.b * A);
  }
}

// Colour grade towards the night-and-lantern palette: less saturation, a warm cast, lifted and
// tinted blacks, no pure white.
void grade(fpx& f, double sat) {
  for (size_t i = 0; i < f.a.size(); i++) {
    float A = f.a[i];
    if (A <= 0) continue;
    // Unpremultiplies so the grade works on true colour.
    double r = f.r[i] / A, g = f.g[i] / A, b = f.b[i] / A;
    double y = 0.3 * r + 0.59 * g + 0.11 * b;
    // sat scales each channel's distance from the luminance: 1 leaves it unchanged, 0.88 keeps 88%
    // and 0 gives grey.
    r = y + (r - y) * sat, g = y + (g - y) * sat, b = y + (b - y) * sat;
    r = r * 1.03, g = g * 0.96, b = b * 0.84;
    // Traced for white (1,1,1): red 1.03*0.93+0.045 ≈ 1.003 clamps to 1, green 0.96*0.91+0.03 ≈
    // 0.904, blue 0.84*0.9+0.05 ≈ 0.806. Black becomes (0.045, 0.03, 0.05).
    r = 0.045 + r * 0.93, g = 0.03 + g * 0.91, b = 0.05 + b * 0.9;
    f.r[i] = float(clamp01(r) * A), f.g[i] = float(clamp01(g) * A), f.b[i] = float(clamp01(b) * A);
  }
}

// The lantern light: the blurred alpha is read as a relief; edges facing the upper left get a
// warm rim, those facing away a cool violet shade; the whole body falls off towards the lower right.
void relight(fpx& f, double strength) {
  int w = f.w, h = f.h;
  // The blur radius grows with the layer width and is at least 2: w = 128 gives 3.
  int r = std::max(2, w / 40);
  std::vector<float> H = blurred(f.a, w, h, r);
  // The light comes from negative x and y (up and left on the image) and toward the viewer, and is
  // normalised to unit length.
  double lx = -0.55, ly = -0.65, lz = 0.52, ln = std::sqrt(lx * lx + ly * ly + lz * lz);
  lx /= ln, ly /= ln, lz /= ln;
  // Scales the slopes, so the relief has the same relative depth at any layer size.
  double k = w / 9.0;  // relief height
  // Body extents for the overall falloff.
  double x0 = w, y0 = h, x1 = 0, y1 = 0;
  // Bounding box of pixels with alpha above 0.1. If none qualifies, x0 = w and x1 = 0, so the
  // centre falls at the layer's middle and span falls back to 8.
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      if (f.a[size_t(y) * w + x] > 0.1) x0 = std::min<double>(x0, x), x1 = std::max<double>(x1, x), y0 = std::min<double>(y0, y), y1 = std::max<double>(y1, y);
  double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, span = std::max(8.0, std::max(x1 - x0, y1 - y0));
  // Skips the one-pixel border, so the neighbours i±1 and i±w always exist.
  for (int y = 1; y < h - 1; y++)
    for (int x = 1; x < w - 1; x++) {
      size_t i = size_t(y) * w + x;
      float A = f.a[i];
      if (A <= 0) continue;
      // Central differences of the blurred alpha give the slope of the relief.
      double gx = (H[i + 1] - H[i - 1]) * 0.5 * k, gy = (H[i + w] - H[i - w]) * 0.5 * k;
      double nn = std::sqrt(gx * gx + gy * gy + 1);
      // The unit normal (-gx,-gy,1)/nn dotted with the light, minus that dot on flat ground, so d
      // > 0 means a slope facing the light.
      double d = ((-gx) * lx + (-gy) * ly + lz) / nn - lz;  // 0 on flat ground
      double t = (-(x - cx) - (y - cy)) / span;             // +0.7 at the upper left
      // With strength 1, t = 1 brightens by 22% and t = -1 darkens by 22%.
      double body = 1 + 0.22 * t * strength;
      double r_ = f.r[i] * body, g_ = f.g[i] * body, b_ = f.b[i] * body;
      if (d > 0) {
        // The warm rim is added in proportion to A, so it stays premultiplied. For example, d =
        // 0.2 at strength 1 gives a = 0.32, and red gains 0.176*A.
        double a = std::min(1.0, d * 1.6 * strength);
        r_ += A * a * 0.55, g_ += A * a * 0.36, b_ += A * a * 0.12;
      } else {
        // On the shaded side each channel is darkened and a little violet is added, with the most
        // added to blue.
        double a = std::min(1.0, -d * 1.3 * strength);
        r_ = r_ * (1 - a * 0.55) + A * a * 0.05;
        g_ = g_ * (1 - a * 0.6) + A * a * 0.03;
        b_ = b_ * (1 - a * 0.4) + A * a * 0.10;
      }
      // Channels may now exceed A; write_layer caps them.
      f.r[i] = float(r_), f.g[i] = float(g_), f.b[i] = float(b_);
    }
}

// Kuwahara smoothing: every pixel takes the mean of the calmest of its four neighbouring squares,
// which flattens colour into strokes and keeps edges (the painted look).
void kuwahara(fpx& f, int r) {
  int w = f.w, h = f.h;
  // Results go into a copy, so every neighbourhood is read from the unchanged layer.
  fpx o = f;
  auto lum = [&](size_t i) { return 0.3f * f.r[i] + 0.59f * f.g[i] + 0.11f * f.b[i]; };
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      size_t c = size_t(y) * w + x;
      if (f.a[c] <= 0) continue;
      double best = 1e9;
      float m[4] = {0, 0, 0, 0};
      for (int q = 0; q < 4; q++) {
        // Bit 0 of q picks the left or right square and bit 1 the upper or lower one; each square
        // is (r+1)² pixels and contains the centre. With r = 2, q = 0 covers x-2..x and y-2..y.
        int sx = q & 1 ? 0 : -r, sy = q & 2 ? 0 : -r;
        double s = 0, s2 = 0, acc[4] = {0, 0, 0, 0};
        int n = 0;
        for (int j = sy; j <= sy + r; j++)
          for (int i = sx; i <= sx + r; i++) {
            // Clamping repeats the edge pixels instead of reading outside the layer.
            int X = std::clamp(x + i, 0, w - 1), Y = std::clamp(y + j, 0, h - 1);
            size_t k = size_t(Y) * w + X;
            double l = lum(k);
            s += l, s2 += l * l, n++;
            acc[0] += f.r[k], acc[1] += f.g[k], acc[2] += f.b[k], acc[3] += f.a[k];
          }
        // Variance of the luminance as the mean of squares minus the square of the mean.
        double var = s2 / n - (s / n) * (s / n);
        // The strict < keeps the earliest quadrant when two variances tie.
        if (var < best) {
          best = var;
          for (int k = 0; k < 4; k++) m[k] = float(acc[k] / n);
        }
      }
      // Keep the silhouette itself crisp: only the colour is smoothed.
      float A = f.a[c], mA = std::max(1e-4f, m[3]);
      // The mean colour is unpremultiplied by the square's mean alpha and remultiplied by this
      // pixel's alpha, so the alpha plane copied into o is kept as it was.
      o.r[c] = m[0] / mA * A, o.g[c] = m[1] / mA * A, o.b[c] = m[2] / mA * A;
    }
  f = o;
}

// Fine diagonal brush texture: long soft noise along 45 degrees, brightening and darkening a little.
void brush(fpx& f, uint64_t seed, double amount) {
  noise2 n{seed ^ 0xB5}, m{seed ^ 0x5B};
  for (int y = 0; y < f.h; y++)
    for (int x = 0; x < f.w; x++) {
      size_t i = size_t(y) * f.w + x;
      if (f.a[i] <= 0) continue;
      // Rotates the coordinates by 45 degrees: u runs along the x+y diagonal and v across it.
      double u = (x + y) * 0.7071, v = (x - y) * 0.7071;
      // Dividing u by 9 but v by 2.2 stretches the noise into streaks along u. For example, a
      // value of 0.9, an fbm of 0.5 and amount 0.06 give k = 1 + 0.48*0.06 ≈ 1.029.
      double k = 1 + ((n.value(u / 9.0, v / 2.2) - 0.5) * 1.2 + (m.fbm(x / 14.0, y / 14.0, 2) - 0.5)) * amount;
      // Only the colour is scaled; alpha stays, and any overshoot is capped in write_layer.
      f.r[i] *= float(k), f.g[i] *= float(k), f.b[i] *= float(k);
    }
}

// A surface of layer size with dark and light blotches (alpha only where they show), for stone.
cairo_surface_t* blotches(int w, int h, uint64_t seed, double scale, double rough) {
  cairo_surface_t* s = surf_new(w, h);
  int stride;
  uint32_t* px = surf_px(s, stride);
  noise2 n{seed}, p{seed ^ 0x77};
  cg_rng rng(seed);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      // Subtracting 0.5 centres the fbm noise so that it splits into dark and light blotches.
      double v = n.fbm(x / scale, y / scale, 4) - 0.5;
      double pit = p.value(x / (scale * 0.25), y / (scale * 0.25));
      double a = 0;
      uint32_t rgb = 0;
      // Below -0.08 the alpha rises at 2.2 per unit, up to 0.45, times rough. For example, v =
      // -0.2 gives 0.264*rough.
      if (v < -0.08) a = std::min(0.45, (-v - 0.08) * 2.2) * rough, rgb = 0x1A1020;
      else if (v > 0.1) a = std::min(0.25, (v - 0.1) * 1.5) * rough, rgb = 0xFFE8C0;
      // A pit overrides the blotch with its own colour and alpha of at least 0.5*rough.
      if (pit > 0.86) a = std::max(a, 0.5 * rough), rgb = 0x140C14;
      // uni() minus 0.5, scaled by 0.06*rough, jitters the alpha of every pixel; clamp01 below
      // keeps it in range.
      a += (rng.uni() - 0.5) * 0.06 * rough;
      uint32_t A = uint32_t(std::lround(clamp01(a) * 255));
      // Integer premultiplication: each colour byte times A/255.
      uint32_t R = ((rgb >> 16) & 255) * A / 255, G = ((rgb >> 8) & 255) * A / 255, B = (rgb & 255) * A / 255;
      px[y * stride + x] = (A << 24) | (R << 16) | (G << 8) | B;
    }
  surf_dirty(s);
  return s;
}

const item_drawing* find_drawing(const std::string& name) {
  // Searches the three tables in order and returns the first name that matches, so a duplicate
  // name in a later table is never found; returns nullptr when no table has it.
  for (auto* table : {&items_magic, &items_tools, &items_things})
    for (auto& d : *table)
      if (name == d.name) return &d;
  return nullptr;
}

void st_item(canvas& c) {
  // The layer is drawn at S times the picture size and scaled back down after the finish.
  int S = 2;  // supersampling of the layer
  int lw = c.w * S, lh = c.h * S;
  cairo_surface_t* layer = surf_new(lw, lh);
  cairo_t* lcr = cairo_create(layer);
  // The design box: a square leaving room for the contact shadow at the lower right.
  std::vector<double> m = c.r.nums("margin");
  // The margin needs exactly two numbers; anything else falls back to 2 and 5.
  if (m.size() != 2) m = {2, 5};
  double box = std::min(c.w, c.h) - m[0] - m[1];
  // Worked through for a 64x64 picture with margins {2,5}: box = 57 and ox = oy = (64-57-3)/2 = 2,
  // so the box covers 2..59 and leaves 5 at the right and bottom.
  double ox = (c.w - box - (m[1] - m[0])) / 2, oy = (c.h - box - (m[1] - m[0])) / 2;
  cairo_scale(lcr, S, S);
  cairo_translate(lcr, ox, oy);
  // From here on, drawing functions use design coordinates 0..100 across the box.
  cairo_scale(lcr, box / 100, box / 100);
  cairo_set_line_cap(lcr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(lcr, CAIRO_LINE_JOIN_ROUND);
  // The last value is S*box/100, the layer pixels per design unit: 1.14 in the example above.
  item_ctx x{c, lcr, layer, S * box / 100};
  bool from_emoji = false;
  if (c.r.has("draw")) {
    const item_drawing* d = find_drawing(c.r.str("draw"));
    if (!d) {
      fprintf(stderr, "%s:%d: [%s] no item drawing named \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(),
              c.r.str("draw").c_str());
      c.ok = false;
    } else {
      cairo_save(lcr);
      d->fn(x);
      cairo_restore(lcr);
    }
  } else if (c.r.has("emoji")) {
    from_emoji = true;
    // The pictogram is centred at design point (50,50) and sized 100*scale units, with rotation in
    // degrees.
    item_emoji(x, c.r.str("emoji"), 50, 50, 100 * c.r.num("scale", 0.9), c.r.num("rotate", 0));
  } else {
    fprintf(stderr, "%s:%d: [%s] an item needs draw = ... or emoji = ...\n", c.r.file.c_str(), c.r.line, c.r.name.c_str());
    c.ok = false;
  }
  cairo_destroy(lcr);
  // On any error the layer is freed and nothing reaches the canvas.
  if (!c.ok) {
    cairo_surface_destroy(layer);
    return;
  }

  // The finish, on the layer's pixels.
  fpx f = read_layer(layer);
  // Emoji default to 0.72 saturation and drawings to 0.88.
  grade(f, c.r.num("saturation", from_emoji ? 0.72 : 0.88));
  // The Kuwahara radius equals the supersampling factor; paint = 0 skips the step.
  if (c.r.num("paint", 1) > 0) kuwahara(f, S);
  relight(f, c.r.num("light", 1));
  brush(f, c.seed, c.r.num("brush", 0.06));
  write_layer(f, layer);

  // Down to the picture's size, over a soft contact shadow (and a faint warm halo when asked, for
  // dark objects on the dark inventory panel).
  cairo_surface_t* small = surf_new(c.w, c.h);
  cairo_t* sc = cairo_create(small);
  // Scaling by 1/S maps the layer onto the picture, and the GOOD filter averages the supersampled
  // pixels.
  cairo_scale(sc, 1.0 / S, 1.0 / S);
  cairo_set_source_surface(sc, layer, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(sc), CAIRO_FILTER_GOOD);
  cairo_paint(sc);
  cairo_destroy(sc);
  cairo_surface_destroy(layer);

  // A halo alpha of 0 or less skips the halo; it is drawn before the shadowed item.
  double halo = c.r.num("halo", 0);
  if (halo > 0)
    glow(c.cr, c.w, c.h, [&](cairo_t* l) { cairo_set_source_surface(l, small, 0, 0); cairo_paint(l); }, 2.5,
         rgba{1.0, 0.72, 0.38, halo});
  with_shadow(c.cr, c.w, c.h, [&](cairo_t* l) { cairo_set_source_surface(l, small, 0, 0); cairo_paint(l); }, 1.6, 2.6,
              1.6, rgba{0.05, 0.02, 0.06, c.r.num("shadow", 0.6)});
  cairo_surface_destroy(small);
  // Grain covers the whole canvas surface as the last step.
  surf_grain(c.surf, 0.03, c.seed);
}

// Maps the style name item to st_item.
const std::vector<style_entry> item_styles = {{"item", st_item}};
// A namespace-scope object, so it is constructed during static initialisation, before main.
style_registration reg(item_styles);

// The device-space box of the current path.
void path_box(cairo_t* cr, double& x0, double& y0, double& x1, double& y1) { cairo_path_extents(cr, &x0, &y0, &x1, &y1); }

}  // namespace

rgba shade(rgba c, double k) {
  if (k <= 1) return {c.r * k, c.g * k, c.b * k, c.a};
  double t = std::min(1.0, k - 1);
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

void mat_solid(item_ctx& x, rgba base, double sheen) {
  cairo_t* cr = x.cr;
  double x0, y0, x1, y1;
  path_box(cr, x0, y0, x1, y1);
  rgba lit = mix(shade(base, 1.28), rgba{1, 0.8, 0.5, 1}, 0.12);
  rgba dark = mix(shade(base, 0.42), rgba{0.12, 0.08, 0.2, 1}, 0.25);
  // The gradient runs along the box diagonal: lit at the upper left, base at 0.42 and dark at the
  // lower right.
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgba(g, 0, lit.r, lit.g, lit.b, base.a);
  cairo_pattern_add_color_stop_rgba(g, 0.42, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(g, 1, dark.r, dark.g, dark.b, base.a);
  cairo_set_source(cr, g);
  // fill_preserve keeps the path, so the sheen clip and any later edge or line can reuse it.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  if (sheen > 0) {
    cairo_save(cr);
    // The clip keeps the sheen inside the shape.
    cairo_clip_preserve(cr);
    double w = x1 - x0, h = y1 - y0;
    cairo_translate(cr, x0 + w * 0.32, y0 + h * 0.28);
    // The unit circle becomes an ellipse centred 32% and 28% into the box, with radii of 45% of
    // its size; the floor of 1 keeps the matrix invertible for a degenerate path.
    cairo_scale(cr, std::max(1.0, w * 0.45), std::max(1.0, h * 0.45));
    cairo_pattern_t* s = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(s, 0, 1, 0.93, 0.8, sheen);
    cairo_pattern_add_color_stop_rgba(s, 1, 1, 0.93, 0.8, 0);
    cairo_set_source(cr, s);
    cairo_paint(cr);
    cairo_pattern_destroy(s);
    cairo_restore(cr);
  }
}

void mat_metal(item_ctx& x, rgba base) {
  cairo_t* cr = x.cr;
  double x0, y0, x1, y1;
  path_box(cr, x0, y0, x1, y1);
  // A shape that is wider than tall gets a vertical gradient, so its bands run along its length.
  bool across_y = (x1 - x0) >= (y1 - y0);  // long shapes: bands along their length
  cairo_pattern_t* g = across_y ? cairo_pattern_create_linear(0, y0, 0, y1) : cairo_pattern_create_linear(x0, 0, x1, 0);
  rgba hi = mix(shade(base, 1.6), rgba{1, 0.9, 0.72, 1}, 0.25), lo = mix(shade(base, 0.3), rgba{0.1, 0.06, 0.16, 1}, 0.3);
  rgba refl = mix(base, rgba{0.45, 0.4, 0.6, 1}, 0.35);
  auto stop = [&](double t, rgba c) { cairo_pattern_add_color_stop_rgba(g, t, c.r, c.g, c.b, base.a); };
  // Bright near the leading edge, dark past the middle, and a bluish reflected tone at the far
  // edge.
  stop(0, shade(base, 1.1));
  stop(0.22, hi);
  stop(0.4, base);
  stop(0.62, lo);
  stop(0.86, shade(base, 0.55));
  stop(1, refl);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
}

void mat_glass(item_ctx& x, rgba tint, double opacity) {
  cairo_t* cr = x.cr;
  double x0, y0, x1, y1;
  path_box(cr, x0, y0, x1, y1);
  double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, r = std::max(x1 - x0, y1 - y0) / 2;
  // The radial pattern runs from a small circle offset up and left to one just beyond the box. For
  // example, opacity 0.5 gives alpha 0.35 inside, 0.5 at 0.75 and 0.9 at the rim.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.2, cy - r * 0.15, r * 0.1, cx, cy, r * 1.05);
  rgba rim = shade(tint, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 0, tint.r, tint.g, tint.b, opacity * 0.7);
  cairo_pattern_add_color_stop_rgba(g, 0.75, tint.r, tint.g, tint.b, opacity);
  cairo_pattern_add_color_stop_rgba(g, 1, rim.r, rim.g, rim.b, std::min(1.0, opacity * 1.8));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
}

void mat_stone(item_ctx& x, rgba base, double rough) {
  mat_solid(x, base, 0.15);
  cairo_t* cr = x.cr;
  // The blotches are made at layer size and painted under the identity matrix, so texture pixels
  // line up with layer pixels.
  int w = cairo_image_surface_get_width(x.layer), h = cairo_image_surface_get_height(x.layer);
  cairo_surface_t* b = blotches(w, h, x.c.seed ^ 0x570E, x.unit * 7, rough);
  cairo_save(cr);
  // The clip confines the blotches to the shape; restore drops the clip, but the path remains for
  // later strokes.
  cairo_clip_preserve(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, b, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(b);
}

void mat_wood(item_ctx& x, rgba dark, rgba light, double angle) {
  cairo_t* cr = x.cr;
  int w = cairo_image_surface_get_width(x.layer), h = cairo_image_surface_get_height(x.layer);
  // The side is the layer diagonal plus 2, so the texture covers the layer at any rotation:
  // 114x114 gives 163.
  int n = int(std::hypot(w, h)) + 2;
  cairo_surface_t* t = tex_wood(n, n, x.c.seed ^ 0x3009D, dark, light, false, 0, 0);
  cairo_pattern_t* p = cairo_pattern_create_for_surface(t);
  cairo_matrix_t m;
  // Pattern space from device space: turn about the layer's centre, then move to the texture's centre.
  cairo_matrix_init_translate(&m, n / 2.0, n / 2.0);
  cairo_matrix_rotate(&m, -angle * M_PI / 180);
  cairo_matrix_translate(&m, -w / 2.0, -h / 2.0);
  cairo_pattern_set_matrix(p, &m);
  cairo_save(cr);
  // The identity matrix makes the pattern matrix map device pixels directly.
  cairo_identity_matrix(cr);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(p);
  cairo_surface_destroy(t);
  // The same light as every other body.
  double x0, y0, x1, y1;
  path_box(cr, x0, y0, x1, y1);
  // A shared light overlay: warm at the upper left, clear at 0.45, dark violet at the lower right.
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.82, 0.55, 0.22);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 0.82, 0.55, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.06, 0.03, 0.1, 0.45);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
}

void mat_paper(item_ctx& x, rgba light, rgba dark) {
  cairo_t* cr = x.cr;
  int w = cairo_image_surface_get_width(x.layer), h = cairo_image_surface_get_height(x.layer);
  // Parchment at layer size is painted under the identity matrix, so it is pixel-aligned;
  // fill_preserve keeps the path.
  cairo_surface_t* t = tex_parchment(w, h, x.c.seed ^ 0xBA9E, light, dark, 0.6);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, t, 0, 0);
  cairo_fill_preserve(cr);
  cairo_restore(cr);
  cairo_surface_destroy(t);
}

void edge(item_ctx& x, rgba base, double width) {
  // Darkened base mixed with violet, at 0.9 of the base alpha; the stroke consumes the path, so
  // this follows a preserving fill.
  rgba d = mix(shade(base, 0.3), rgba{0.08, 0.04, 0.1, 1}, 0.4);
  cairo_set_source_rgba(x.cr, d.r, d.g, d.b, 0.9 * base.a);
  cairo_set_line_width(x.cr, width);
  cairo_stroke(x.cr);
}

void line(item_ctx& x, rgba colour, double width) {
  // Strokes and consumes the current path.
  set_source(x.cr, colour);
  cairo_set_line_width(x.cr, width);
  cairo_stroke(x.cr);
}

void tube(item_ctx& x, rgba base, double width) {
  cairo_t* cr = x.cr;
  // The path is copied, then cleared, so each pass can append it again.
  cairo_path_t* path = cairo_copy_path(cr);
  // Appending under a translation shifts the path by (dx,dy) in design units; restore resets the
  // matrix, but the shifted path stays.
  auto pass = [&](double dx, double dy, rgba c, double w) {
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_restore(cr);
    set_source(cr, c);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
  };
  cairo_new_path(cr);
  // Four narrowing strokes, each moved further up and left, run from a dark outline to a
  // highlight. With width 10: widths 10, 7.8, 5 and 1.8, and offsets 0, -0.6, -1.2 and -2.
  pass(0, 0, mix(shade(base, 0.3), rgba{0.08, 0.04, 0.12, 1}, 0.3), width);
  pass(-width * 0.06, -width * 0.06, shade(base, 0.7), width * 0.78);
  pass(-width * 0.12, -width * 0.12, base, width * 0.5);
  pass(-width * 0.2, -width * 0.2, mix(shade(base, 1.45), rgba{1, 0.85, 0.6, 1}, 0.2), width * 0.18);
  cairo_path_destroy(path);
}

void shine(item_ctx& x, double cx, double cy, double r, double strength) {
  cairo_t* cr = x.cr;
  // Strength sets the centre alpha, which halves at 0.35 and fades to zero at radius r.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.97, 0.88, strength);
  cairo_pattern_add_color_stop_rgba(g, 0.35, 1, 0.95, 0.82, strength * 0.5);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.75, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void glow_spot(item_ctx& x, double cx, double cy, double r, rgba colour, double strength) {
  cairo_t* cr = x.cr;
  cairo_save(cr);
  // The ADD operator brightens instead of covering; restore returns the previous operator.
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  lantern_glow(cr, cx, cy, r, r, colour, strength);
  cairo_restore(cr);
}

bool item_emoji(item_ctx& x, const std::string& codepoints, double cx, double cy, double size, double rot) {
  // Drawn on a layer of its own first, so that the recipe's recolouring touches only the pictogram.
  int w = cairo_image_surface_get_width(x.layer), h = cairo_image_surface_get_height(x.layer);
  cairo_surface_t* s = surf_new(w, h);
  cairo_t* cr = cairo_create(s);
  cairo_matrix_t m;
  // Copying x.cr's matrix makes cx, cy and size design units, as for the other drawing functions.
  cairo_get_matrix(x.cr, &m);
  cairo_set_matrix(cr, &m);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, rot * M_PI / 180);
  bool ok = draw_emoji(cr, parse_codepoints(codepoints), 0, 0, size);
  if (ok && x.str("overlay") == "stone") {
    // Stone blotches on the pictogram itself (atop keeps its silhouette).
    cairo_surface_t* b = blotches(w, h, x.c.seed ^ 0x570E, x.unit * 7, 1.2);
    // Identity matrix, so the blotch texture lines up with the layer's pixels.
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_surface(cr, b, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(b);
  }
  cairo_destroy(cr);
  std::vector<rgba> tint = x.c.r.colours("tint");
  // The tint needs exactly two colours, dark then light.
  if (ok && tint.size() == 2) {
    fpx f = read_layer(s);
    duotone(f, tint[0], tint[1]);
    write_layer(f, s);
  }
  // The pictogram layer is pasted pixel for pixel under the identity matrix, even when drawing
  // failed.
  cairo_save(x.cr);
  cairo_identity_matrix(x.cr);
  cairo_set_source_surface(x.cr, s, 0, 0);
  cairo_paint(x.cr);
  cairo_restore(x.cr);
  cairo_surface_destroy(s);
  // Only the first failure on this canvas is reported, and it marks the canvas as failed.
  if (!ok && x.c.ok) {
    fprintf(stderr, "%s:%d: [%s] the emoji font has no pictogram for %s\n", x.c.r.file.c_str(), x.c.r.line,
            x.c.r.name.c_str(), codepoints.c_str());
    x.c.ok = false;
  }
  return ok;
}
