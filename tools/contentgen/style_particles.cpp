// Picture styles: particle sprites. All are drawn centred, mostly additively and tinted by the game,
// so they are white or light cores fading to full transparency at the picture's edge (nothing may
// be cut by the border). Style "particle" with kind = dot | star | spark | glint | ring | wave |
// smoke | flame | drop | bead | bubble | streak | electro | flash | ghost | spray | glow | bee.
// Common keys: colour (default white), core (0..1 size of the bright core), softness, points, seed.
#include <cmath>

#include "cg_common.h"
#include "look.h"

namespace {

double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// Writes a pixel function f(nx, ny) -> (alpha 0..1) of normalised coordinates (-1..1 across the
// picture) in the given colour, with 2x2 supersampling.
template <class F>
void pixels(canvas& c, rgba col, F f) {
  int stride;
  uint32_t* px = surf_px(c.surf, stride);
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++) {
      double a = 0;
      for (int s = 0; s < 4; s++) {
        double nx = ((x + 0.25 + 0.5 * (s % 2)) / c.w) * 2 - 1, ny = ((y + 0.25 + 0.5 * (s / 2)) / c.h) * 2 - 1;
        a += clamp01(f(nx, ny));
      }
      a = a / 4 * col.a;
      uint32_t A = uint32_t(std::lround(a * 255));
      px[y * stride + x] = (A << 24) | (uint32_t(std::lround(col.r * a * 255)) << 16) |
                           (uint32_t(std::lround(col.g * a * 255)) << 8) | uint32_t(std::lround(col.b * a * 255));
    }
  surf_dirty(c.surf);
}

// Fades a ring to nothing before the picture's edge.
double smooth_edge(double d) { return d > 0.92 ? clamp01((1 - d) / 0.08) : 1; }

// Smooth radial falloff: 1 at the centre, 0 at radius 1.
double falloff(double d, double power) {
  if (d >= 1) return 0;
  double t = 1 - d * d;
  return std::pow(t, power);
}

void st_particle(canvas& c) {
  cairo_t* cr = c.cr;
  const recipe& r = c.r;
  std::string kind = r.str("kind", "dot");
  rgba col = r.colour("colour", rgba{1, 1, 1, 1});
  double core = r.num("core", 0.3), soft = r.num("softness", 1.5);
  double W = c.w, H = c.h, cx = W / 2, cy = H / 2, R = std::min(W, H) / 2;
  noise2 n{c.seed};
  cg_rng rng(c.seed);

  if (kind == "dot" || kind == "glow") {
    // Soft disc (or ellipse filling the picture) with a brighter core.
    pixels(c, col, [&](double x, double y) {
      double d = std::hypot(x, y);
      return falloff(d, soft) * (1 - core) + core * falloff(d / std::max(0.05, core * 1.2), 2);
    });
  } else if (kind == "ring" || kind == "wave") {
    double rr = r.num("radius", 0.72), th = r.num("thickness", 0.12);
    pixels(c, col, [&](double x, double y) {
      double d = std::hypot(x, y);
      double ring = std::exp(-std::pow((d - rr) / th, 2));
      if (kind == "wave") ring *= 0.25 + 0.75 * clamp01(0.5 + x * 0.9);  // a crescent: the wave front is brightest
      return ring * (d < 1 ? 1 : 0) * smooth_edge(d);
    });
  } else if (kind == "smoke" || kind == "dust") {
    // Smoke is soft: its noise is blurred below.
    double detail = r.num("detail", 3.0);
    pixels(c, col, [&](double x, double y) {
      double d = std::hypot(x, y);
      double wob = n.fbm(x * detail + 7, y * detail + 3, 4);
      double body = falloff(d * (0.85 + 0.5 * (1 - wob)), soft);
      if (kind == "dust") body *= 0.55 + 0.9 * n.fbm(x * 9 + 2, y * 9 + 5, 3) - 0.25;
      return body * r.num("density", 0.9);
    });
  } else if (kind == "ghost") {
    // A wisp: soft core drawn out into curling tails.
    pixels(c, col, [&](double x, double y) {
      double a = std::atan2(y, x), d = std::hypot(x, y);
      double swirl = n.fbm(std::cos(a + d * 2.5) * 1.5 + 3, std::sin(a + d * 2.5) * 1.5 + 3, 4);
      double body = falloff(d, 1.2) * (0.35 + 0.9 * swirl);
      return body * 0.8 + 0.5 * falloff(d / 0.35, 2);
    });
  } else if (kind == "flash") {
    int rays = r.integer("points", 12);
    std::vector<double> len(rays);
    for (auto& l : len) l = rng.range(0.55, 1.0);
    pixels(c, col, [&](double x, double y) {
      double d = std::hypot(x, y), a = std::atan2(y, x);
      double k = (a + M_PI) / (2 * M_PI) * rays;
      int i = int(k) % rays;
      double f = k - std::floor(k);
      double ray = std::pow(std::max(0.0, std::cos((f - 0.5) * M_PI)), 30) * falloff(d / len[i], 1.5);
      return falloff(d, 3) * 0.9 + falloff(d / 0.3, 2) + ray * 0.7;
    });
  } else if (kind == "star") {
    // A sharp star body over a soft glow.
    int points = r.integer("points", 5);
    pixels(c, col, [&](double x, double y) { return falloff(std::hypot(x, y) / 0.9, 2.5) * 0.5; });
    path_star(cr, cx, cy + R * 0.05, R * 0.78, R * 0.78 * r.num("inner", 0.42), points);
    cairo_set_source_rgba(cr, col.r, col.g, col.b, 1);
    cairo_fill(cr);
    lantern_glow(cr, cx, cy, R * core * 1.5, R * core * 1.5, rgba{1, 1, 1, 1}, 0.9);
  } else if (kind == "spark" || kind == "glint") {
    // Rays: points (4 or 5 for stars), long thin cross rays for sparks and glints.
    int points = r.integer("points", kind == "star" ? 5 : 4);
    double sharp = kind == "star" ? 6 : kind == "spark" ? 40 : 120;
    double diag = r.num("diagonal", kind == "glint" ? 0.45 : 0);
    pixels(c, col, [&](double x, double y) {
      double d = std::hypot(x, y), a = std::atan2(y, x) + M_PI / 2;
      double ray = std::pow(std::fabs(std::cos(a * points / 2)), sharp);
      double rays = ray * falloff(d, kind == "star" ? 1.6 : 0.8);
      if (diag > 0) rays += diag * std::pow(std::fabs(std::cos((a + M_PI / 4) * points / 2)), sharp) * falloff(d / 0.6, 1);
      double glowv = falloff(d / (kind == "star" ? 0.7 : 0.55), 2.5) * (kind == "star" ? 0.45 : 0.55);
      double corev = falloff(d / std::max(0.05, core), 2);
      return rays + glowv + corev;
    });
  } else if (kind == "flame") {
    // Three tongues of fire (a tall one between two shorter ones) curling with noise, hottest at
    // the base; kept inside the picture so that scaling never shows its border.
    struct tongue {
      double ox, top, w;
    };
    const tongue tongues[] = {{0, -0.85, 0.4}, {-0.42, -0.2, 0.24}, {0.42, -0.38, 0.22}};
    pixels(c, col, [&](double x, double y) {
      double best = 0;
      for (auto& t : tongues) {
        double yy = (y - t.top) / (0.78 - t.top);  // 0 at the tip, 1 at the base
        if (yy <= 0 || yy >= 1) continue;
        double width = t.w * std::sqrt(yy) * (1 - std::pow(std::max(0.0, yy - 0.7) / 0.3, 2) * 0.7);
        double wob = (n.fbm(y * 2.2 + t.ox * 5, 1.7 + t.ox, 3) - 0.5) * 0.45 * (1 - yy);
        double d = std::fabs(x - t.ox - wob) / std::max(0.02, width);
        best = std::max(best, clamp01(1 - d) * clamp01(yy * 4));
      }
      double heat = falloff(std::hypot(x * 1.7, (y - 0.4) * 1.3), 2);
      return std::pow(best, 0.9) * 0.85 + heat * 0.3;
    });
    surf_blur(c.surf, R * 0.03);
  } else if (kind == "streak") {
    double slant = r.num("slant", 0);
    pixels(c, col, [&](double x, double y) {
      double xx = x + y * slant;
      double across = std::exp(-xx * xx / 0.08);
      double along = clamp01((1 - std::fabs(y)) * 1.5) * (0.35 + 0.65 * (y + 1) / 2);
      return across * along * 0.9;
    });
  } else if (kind == "drop" || kind == "bead" || kind == "bubble") {
    // Water: a clear body with a bright rim and a highlight.
    cairo_save(cr);
    auto body = [&](cairo_t* l) {
      if (kind == "drop") {
        cairo_move_to(l, cx, cy - R * 0.95);
        cairo_curve_to(l, cx + R * 0.25, cy - R * 0.35, cx + R * 0.75, cy + R * 0.05, cx + R * 0.72, cy + R * 0.42);
        cairo_curve_to(l, cx + R * 0.68, cy + R * 0.98, cx - R * 0.68, cy + R * 0.98, cx - R * 0.72, cy + R * 0.42);
        cairo_curve_to(l, cx - R * 0.75, cy + R * 0.05, cx - R * 0.25, cy - R * 0.35, cx, cy - R * 0.95);
        cairo_close_path(l);
      } else {
        cairo_arc(l, cx, cy, R * 0.82, 0, 2 * M_PI);
      }
    };
    body(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - R * 0.2, cy - R * 0.1, R * 0.1, cx, cy + R * 0.05, R * 0.9);
    double inner = kind == "bubble" ? 0.05 : 0.25;
    cairo_pattern_add_color_stop_rgba(g, 0, col.r, col.g, col.b, inner);
    cairo_pattern_add_color_stop_rgba(g, 0.75, col.r, col.g, col.b, inner + 0.15);
    cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, 0.85);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_source_rgba(cr, col.r, col.g, col.b, 0.6);
    cairo_set_line_width(cr, std::max(1.0, R * 0.06));
    cairo_stroke(cr);
    // Highlight arc at the top left and a small bounce light at the bottom right.
    cairo_arc(cr, cx - R * 0.28, cy - R * (kind == "drop" ? 0.02 : 0.3), R * 0.17, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy + R * 0.08, R * 0.55, 0.15 * M_PI, 0.6 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_set_line_width(cr, std::max(1.0, R * 0.08));
    cairo_stroke(cr);
    cairo_restore(cr);
    surf_blur(c.surf, r.num("blur", std::max(0.6, R * 0.03)));
  } else if (kind == "electro") {
    // Forked lightning across the picture with a glow.
    auto bolt = [&](cairo_t* l, uint64_t s) {
      cg_rng b(s);
      cairo_set_line_cap(l, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(l, CAIRO_LINE_JOIN_ROUND);
      for (int k = 0; k < 3; k++) {
        double a = b.range(0, 2 * M_PI);
        double x = cx, y = cy;
        cairo_move_to(l, x, y);
        int segs = 6;
        for (int i = 1; i <= segs; i++) {
          double rr = R * 0.85 * i / segs;
          double aa = a + b.range(-0.45, 0.45);
          x = cx + rr * std::cos(aa), y = cy + rr * std::sin(aa);
          cairo_line_to(l, x, y);
        }
        cairo_set_line_width(l, std::max(1.0, R * 0.06) * (k == 0 ? 1.3 : 0.9));
        cairo_stroke(l);
      }
    };
    glow(cr, c.w, c.h, [&](cairo_t* l) { cairo_set_source_rgb(l, 1, 1, 1); bolt(l, c.seed); }, R * 0.12, with_alpha(col, 0.9));
    cairo_set_source_rgba(cr, col.r, col.g, col.b, 1);
    bolt(cr, c.seed);
    lantern_glow(cr, cx, cy, R * 0.35, R * 0.35, col, 0.8);
  } else if (kind == "spray") {
    // A loose cluster of droplets and mist.
    lantern_glow(cr, cx, cy, R * 0.9, R * 0.9, col, 0.35);
    int drops = r.integer("points", 14);
    for (int i = 0; i < drops; i++) {
      double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.uni()) * R * 0.7, s = rng.range(R * 0.04, R * 0.11);
      cairo_arc(cr, cx + d * std::cos(a), cy + d * std::sin(a), s, 0, 2 * M_PI);
      cairo_set_source_rgba(cr, col.r, col.g, col.b, rng.range(0.5, 0.95));
      cairo_fill(cr);
    }
    surf_blur(c.surf, std::max(0.6, R * 0.025));
  } else if (kind == "bee") {
    // A small honey bee seen from above, wings blurred: drawn in its own colours.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, R / 17, R / 17);
    for (double s : {-1.0, 1.0}) {
      cairo_save(cr);
      cairo_translate(cr, s * 6, -5);
      cairo_rotate(cr, s * 0.5);
      cairo_scale(cr, 5.5, 8);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      cairo_set_source_rgba(cr, 0.85, 0.92, 1, 0.55);
      cairo_fill_preserve(cr);
      cairo_set_source_rgba(cr, 0.6, 0.7, 0.85, 0.6);
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_scale(cr, 6, 9.5);
    cairo_arc(cr, 0, 0.25, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -8, 0, 10);
    for (int i = 0; i <= 6; i++) {
      double t = i / 6.0;
      bool dark = i % 2;
      cairo_pattern_add_color_stop_rgb(g, t, dark ? 0.15 : 0.98, dark ? 0.1 : 0.72, dark ? 0.05 : 0.15);
      if (i < 6) cairo_pattern_add_color_stop_rgb(g, t + 1 / 6.0 - 0.01, dark ? 0.15 : 0.98, dark ? 0.1 : 0.72, dark ? 0.05 : 0.15);
    }
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_arc(cr, 0, -9, 4, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.12, 0.08, 0.05);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  double blur = r.num("blur", kind == "smoke" ? R * 0.05 : kind == "dust" ? R * 0.025 : 0);
  if (blur > 0 && kind != "drop" && kind != "bead" && kind != "bubble") surf_blur(c.surf, blur);
}
}  // namespace

const std::vector<style_entry> styles_particles = {
    {"particle", st_particle},
};
static style_registration reg(styles_particles);
