// Picture styles: painted scenes and lettering of the shell: the main-menu layers (dusk seascape
// with the lighthouse isle, water shimmer, jetty, shadow, drifting fog), the title lettering, the
// studio and publisher marks of the splash, and the old-film streak source.
#include <algorithm>
#include <cmath>

#include "cg_common.h"
#include "look.h"

namespace {

double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
// Hermite ease between a and b, clamped to 0..1 outside them. For example, a = 0.35, b = 1.15, x =
// 0.75 gives t = 0.5 and a result of 0.5, while x = 0.55 gives t = 0.25 and a result of 0.156.
double smoothstep(double a, double b, double x) {
  double t = clamp01((x - a) / (b - a));
  return t * t * (3 - 2 * t);
}

// Vertical gradient through a list of (position, colour) stops over the whole canvas.
void sky(cairo_t* cr, double x, double y, double w, double h, std::initializer_list<std::pair<double, rgba>> stops) {
  // The gradient runs from y to y + h, so stop positions 0..1 are spread over that strip only.
  // That is how sea() can reuse it for the water below the horizon.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  for (auto& s : stops) cairo_pattern_add_color_stop_rgba(g, s.first, s.second.r, s.second.g, s.second.b, s.second.a);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// Scattered stars in a band, brighter ones with a faint cross.
void stars(canvas& c, double y0, double y1, int count) {
  // XORing the seed with a constant gives the stars their own repeatable random sequence, separate
  // from other helpers seeded from the same c.seed.
  cg_rng rng(c.seed ^ 0x57A8);
  for (int i = 0; i < count; i++) {
    // Raising uni() to 1.6 crowds stars toward y0: uni 0.5 lands about a third of the way down.
    // Brightness b (0.2..1) also sets the radius, from 0.61 to 1.25 px.
    double x = rng.range(0, c.w), y = y0 + (y1 - y0) * std::pow(rng.uni(), 1.6), b = rng.range(0.2, 1);
    // fade is 1 at y0 and 0 at y1, so stars thin out toward the lower edge of the band.
    double fade = 1 - (y - y0) / (y1 - y0);
    cairo_arc(c.cr, x, y, 0.45 + b * 0.8, 0, 2 * M_PI);
    cairo_set_source_rgba(c.cr, 0.9, 0.9, 1, b * fade * 0.9);
    cairo_fill(c.cr);
    // Only the brightest draws, those with b above 0.93, get the extra halo.
    if (b > 0.93) lantern_glow(c.cr, x, y, 5, 5, rgba{0.8, 0.85, 1, 1}, 0.4 * fade);
  }
}

// Soft clouds lit from below: fbm bands between y0 and y1.
void clouds(canvas& c, double y0, double y1, rgba lit, rgba shade, double cover) {
  // Pixels are read and written directly in the surface's memory; the surf_dirty call at the end
  // tells cairo they changed.
  int stride;
  uint32_t* px = surf_px(c.surf, stride);
  noise2 n{c.seed ^ 0xC10D};
  for (int y = int(y0); y < int(y1) && y < c.h; y++)
    for (int x = 0; x < c.w; x++) {
      // The x scale is 180 and the y scale 38, so cloud features come out about 4.7 times wider
      // than tall.
      double v = n.fbm(x / 180.0, y / 38.0, 5);
      // The sine is 0 at y0 and y1 and 1 midway, so the clouds thin out toward both edges of the
      // band.
      double band = std::sin(M_PI * (y - y0) / (y1 - y0));
      // cover sets the noise threshold. With cover 0.42, clouds start where v passes 0.58 and
      // reach full strength at 0.83.
      double a = smoothstep(1 - cover, 1 - cover + 0.25, v) * band * 0.85;
      if (a <= 0) continue;
      double t = clamp01((y - y0) / (y1 - y0));
      // t squared keeps the shade colour over most of the band and turns to the lit colour only
      // near its bottom, which gives the lit-from-below look.
      rgba col = mix(shade, lit, t * t);
      uint32_t& p = px[y * stride + x];
      double r = ((p >> 16) & 255) / 255.0, g = ((p >> 8) & 255) / 255.0, b = (p & 255) / 255.0;
      r += (col.r - r) * a, g += (col.g - g) * a, b += (col.b - b) * a;
      // The blended colour is written back with alpha 0xFF and truncated channels, so the result
      // is always opaque whatever was underneath.
      p = 0xFF000000u | (uint32_t(r * 255) << 16) | (uint32_t(g * 255) << 8) | uint32_t(b * 255);
    }
  surf_dirty(c.surf);
}

// The isle's silhouette on the horizon: hills, a manor with lit windows and the lighthouse.
void isle(canvas& c, double horizon, double lx, double ltop) {
  cairo_t* cr = c.cr;
  noise2 n{c.seed ^ 0x1513};
  auto hills = [&](cairo_t* l) {
    cairo_move_to(l, -10, horizon + 2);
    for (int x = -10; x <= 470; x += 4) {
      double t = x / 460.0;
      // The sine arch peaks near x = 209 and flattens to zero from x ≈ 418. On top of it sit a 26
      // px Gaussian bump at x = 120 and noise of about ±9 px; max(0, h) keeps the line from
      // dropping below the horizon.
      double h = 40 * std::sin(M_PI * std::min(1.0, t * 1.1)) + 26 * std::exp(-std::pow((x - 120) / 60.0, 2)) +
                 (n.fbm(x / 40.0, 0.5, 4) - 0.5) * 18;
      cairo_line_to(l, x, horizon - std::max(0.0, h));
    }
    cairo_line_to(l, 470, horizon + 2);
    cairo_close_path(l);
  };
  hills(cr);
  // The gradient covers the 70 px above the horizon; higher hill points take the first stop's
  // colour.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, horizon - 70, 0, horizon);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.10, 0.08, 0.18);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.05, 0.04, 0.10);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Manor on the hill: roof line, chimneys, a few warm windows.
  double mx = 95, my = horizon - 58;
  // Manor outline: a gable on the left, a step down, then a taller gable. The two chimney
  // rectangles join the same path, so a single fill paints them all.
  cairo_move_to(cr, mx - 30, my + 20);
  cairo_line_to(cr, mx - 30, my);
  cairo_line_to(cr, mx - 12, my - 16);
  cairo_line_to(cr, mx + 8, my);
  cairo_line_to(cr, mx + 8, my - 6);
  cairo_line_to(cr, mx + 22, my - 22);
  cairo_line_to(cr, mx + 38, my - 6);
  cairo_line_to(cr, mx + 38, my + 20);
  cairo_close_path(cr);
  cairo_rectangle(cr, mx - 20, my - 24, 4, 14);
  cairo_rectangle(cr, mx + 28, my - 26, 4, 14);
  cairo_set_source_rgb(cr, 0.06, 0.05, 0.11);
  cairo_fill(cr);
  for (auto [wx, wy] : std::initializer_list<std::pair<double, double>>{{-22, 4}, {-8, 4}, {16, 2}, {28, 8}, {-15, -6}}) {
    // Each window's glow is painted before its lit rectangle, so the pane stays crisp on top of
    // it.
    lantern_glow(cr, mx + wx + 1.5, my + wy + 2, 6, 6, look::amber, 0.35);
    cairo_rectangle(cr, mx + wx, my + wy, 3, 4);
    cairo_set_source_rgb(cr, 1, 0.78, 0.4);
    cairo_fill(cr);
  }
  // Lighthouse: tapered tower on the point, lantern room with the ghostly light and its beams.
  double base = horizon - 8, top = ltop;
  // The tower tapers from 22 px wide at its base to 12 px at the lantern room (top + 14).
  cairo_move_to(cr, lx - 11, base);
  cairo_line_to(cr, lx - 6, top + 14);
  cairo_line_to(cr, lx + 6, top + 14);
  cairo_line_to(cr, lx + 11, base);
  cairo_close_path(cr);
  // This horizontal gradient across the tower's width is lightest at 0.4, a little left of centre,
  // which shades it as a rounded body.
  cairo_pattern_t* t = cairo_pattern_create_linear(lx - 11, 0, lx + 11, 0);
  cairo_pattern_add_color_stop_rgb(t, 0, 0.30, 0.25, 0.35);
  cairo_pattern_add_color_stop_rgb(t, 0.4, 0.62, 0.55, 0.62);
  cairo_pattern_add_color_stop_rgb(t, 1, 0.16, 0.13, 0.22);
  cairo_set_source(cr, t);
  cairo_fill(cr);
  cairo_pattern_destroy(t);
  for (int i = 1; i < 4; i++) {
    // Three bands at quarter heights. The half-width 6 + 5·i/4 follows the taper exactly (7.25,
    // 8.5, 9.75), so each band spans the tower's full width. All three are filled at once below.
    double y = top + 14 + (base - top - 14) * i / 4.0, hw = 6 + 5 * i / 4.0;
    cairo_rectangle(cr, lx - hw, y - 3, hw * 2, 5);
  }
  cairo_set_source_rgba(cr, 0.35, 0.12, 0.15, 0.8);
  cairo_fill(cr);
  // Beams: two soft wedges of pale light.
  for (double dir : {-1.0, 1.0}) {
    // Each beam is a wedge from the lantern to 380 px out, opening from 37 px above to 33 px below
    // the lamp; its alpha fades from 0.28 to 0 along the way.
    cairo_move_to(cr, lx, top + 7);
    cairo_line_to(cr, lx + dir * 380, top - 30);
    cairo_line_to(cr, lx + dir * 380, top + 40);
    cairo_close_path(cr);
    cairo_pattern_t* b = cairo_pattern_create_linear(lx, 0, lx + dir * 380, 0);
    cairo_pattern_add_color_stop_rgba(b, 0, 0.85, 0.95, 0.9, 0.28);
    cairo_pattern_add_color_stop_rgba(b, 1, 0.85, 0.95, 0.9, 0);
    cairo_set_source(cr, b);
    cairo_fill(cr);
    cairo_pattern_destroy(b);
  }
  // The glow goes under the lantern room so the lamp square sits bright at its centre; the dark
  // cap triangle is drawn last.
  lantern_glow(cr, lx, top + 7, 46, 46, rgba{0.75, 0.95, 0.85, 1}, 0.55);
  cairo_rectangle(cr, lx - 5, top + 2, 10, 10);
  cairo_set_source_rgb(cr, 0.92, 1, 0.95);
  cairo_fill(cr);
  cairo_move_to(cr, lx - 8, top + 2);
  cairo_line_to(cr, lx, top - 6);
  cairo_line_to(cr, lx + 8, top + 2);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.08, 0.06, 0.12);
  cairo_fill(cr);
}

// Water from the horizon down: dark blue with ripple lines catching the sky and the lights.
void sea(canvas& c, double horizon, std::initializer_list<std::pair<double, rgba>> reflections) {
  cairo_t* cr = c.cr;
  // sky() is reused as a vertical fill for the water strip from the horizon down to the bottom of
  // the canvas.
  sky(cr, 0, horizon, c.w, c.h - horizon,
      {{0, rgba{0.26, 0.20, 0.36, 1}}, {0.15, rgba{0.12, 0.11, 0.24, 1}}, {1, rgba{0.03, 0.03, 0.08, 1}}});
  cg_rng rng(c.seed ^ 0x5EA);
  for (int i = 0; i < 900; i++) {
    // The 1.8 power crowds the 900 ripple strokes toward the horizon, where they also come out
    // shorter and thinner.
    double y = horizon + 2 + std::pow(rng.uni(), 1.8) * (c.h - horizon);
    double depth = (y - horizon) / (c.h - horizon);
    // Length grows with depth: 6 px at the horizon, up to 66 px at the bottom.
    double x = rng.range(-20, c.w), len = 6 + depth * 60 * rng.range(0.3, 1);
    rgba col = rgba{0.55, 0.5, 0.75, 1};
    double a = 0.10 + 0.1 * (1 - depth);
    for (auto& rf : reflections) {
      // d is the distance from the stroke's midpoint to each reflection column, scaled by a width
      // that grows from 30 to 170 px with depth. At depth 0.5 (width 100), a midpoint 50 px off
      // gives d = 0.5: the colour is mixed halfway and alpha becomes at least 0.375. Later entries
      // in the list mix over earlier ones.
      double d = std::fabs(x + len / 2 - rf.first) / (30 + depth * 140);
      if (d < 1) {
        col = mix(col, rf.second, 1 - d);
        a = std::max(a, (1 - d) * 0.75);
      }
    }
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + len, y);
    cairo_set_source_rgba(cr, col.r, col.g, col.b, a);
    cairo_set_line_width(cr, 0.7 + depth * 1.6);
    cairo_stroke(cr);
  }
}

// The greeting board in the top-left corner, drawn in the menu camera's space (the game rotates
// the greeting by 5 degrees about the screen centre and shifts it by (-20, +30)).
void greeting_board(canvas& c) {
  cairo_t* cr = c.cr;
  cairo_save(cr);
  // These transforms rotate by 5 degrees about (400, 300) and then shift by (-20, 30), so the
  // board is drawn in the same frame the greeting uses.
  cairo_translate(cr, 400, 300);
  cairo_rotate(cr, 5 * M_PI / 180);
  cairo_translate(cr, -400, -300);
  cairo_translate(cr, -20, 30);
  // Ropes from above the screen.
  for (double x : {28.0, 192.0}) {
    cairo_move_to(cr, x, -60);
    cairo_line_to(cr, x, 16);
    cairo_set_source_rgb(cr, 0.35, 0.27, 0.18);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
  // The glow's drawing function builds the board's transform itself, shifted by (-17, 35) instead
  // of (-20, 30). This drops the dark glow 3 px right and 5 px down, as a shadow.
  glow(cr, c.w, c.h, [&](cairo_t* l) {
    cairo_translate(l, 400, 300);
    cairo_rotate(l, 5 * M_PI / 180);
    cairo_translate(l, -400, -300);
    cairo_translate(l, -17, 35);
    path_roundrect(l, 4, 14, 212, 32, 6);
    path_roundrect(l, 26, 40, 168, 24, 3);
    cairo_set_source_rgb(l, 0, 0, 0);
    cairo_fill(l);
  }, 4, rgba{0, 0, 0, 0.7});
  // The rounded rectangle is built again before the brass stroke, and the path is cleared
  // afterwards so the lantern glow starts from an empty path.
  path_roundrect(cr, 4, 14, 212, 32, 6);
  wood_fill(c, rgba{0.09, 0.06, 0.06, 1}, rgba{0.30, 0.20, 0.14, 1});
  path_roundrect(cr, 4, 14, 212, 32, 6);
  brass_stroke(cr, 1.4);
  cairo_new_path(cr);
  lantern_glow(cr, 110, 31, 90, 16, look::amber, 0.22);
  // The parchment tag under the board for the dark handwritten line.
  path_tornrect(cr, 26, 42, 168, 22, 1.2, c.seed ^ 0x7A6);
  parchment_fill(c, rgba{0.96, 0.9, 0.76, 1}, rgba{0.75, 0.58, 0.36, 1}, 0.8, 3);
  // The studs sit at the rope x positions, joining the ropes to the board.
  for (double x : {28.0, 192.0}) brass_stud(cr, x, 20, 2.6);
  cairo_restore(cr);
}

// --- menubg: the main-menu backdrop (opaque 800 x 600) ---
void st_menubg(canvas& c) {
  cairo_t* cr = c.cr;
  // Coordinates throughout are fixed pixels that assume the 800 × 600 canvas. Only the horizon and
  // the lighthouse x come from the recipe (defaults 340 and 330).
  double horizon = c.r.num("horizon", 340), lx = c.r.num("lighthouse", 330);
  // The sky runs 2 px past the horizon so no gap shows where the sea begins.
  sky(cr, 0, 0, c.w, horizon + 2,
      {{0, rgba{0.04, 0.04, 0.12, 1}},
       {0.45, rgba{0.13, 0.10, 0.27, 1}},
       {0.75, rgba{0.36, 0.22, 0.40, 1}},
       {0.92, rgba{0.78, 0.42, 0.38, 1}},
       {1, rgba{0.98, 0.66, 0.40, 1}}});
  // Stars fill the top 70% of the sky; stars() fades them out toward that limit.
  stars(c, 0, horizon * 0.7, 260);
  // Moon with a halo, low on the left.
  lantern_glow(cr, 160, 150, 120, 120, rgba{0.75, 0.75, 1, 1}, 0.22);
  cairo_arc(cr, 160, 150, 24, 0, 2 * M_PI);
  cairo_pattern_t* m = cairo_pattern_create_radial(152, 142, 2, 160, 150, 24);
  cairo_pattern_add_color_stop_rgb(m, 0, 1, 0.98, 0.9);
  cairo_pattern_add_color_stop_rgb(m, 1, 0.82, 0.80, 0.88);
  cairo_set_source(cr, m);
  cairo_fill(cr);
  cairo_pattern_destroy(m);
  // Clouds span from 30% of the horizon height down to 8 px above it. They are blended onto the
  // already painted sky, which clouds() needs because it writes opaque pixels.
  clouds(c, horizon * 0.3, horizon - 8, rgba{0.95, 0.58, 0.45, 1}, rgba{0.16, 0.12, 0.26, 1}, 0.42);
  // Warm glow of the set sun behind the isle.
  lantern_glow(cr, 560, horizon, 330, 70, rgba{1, 0.6, 0.3, 1}, 0.35);
  // The reflection columns match the x positions of the light sources painted above: the
  // lighthouse at lx, the sun glow at 560 and the moon at 160.
  sea(c, horizon, {{lx, rgba{0.8, 1, 0.9, 1}}, {560, rgba{1, 0.65, 0.35, 1}}, {160, rgba{0.85, 0.85, 1, 1}}});
  // The lighthouse top sits 92 px above the horizon.
  isle(c, horizon, lx, horizon - 92);
  // A dark rocky headland on the right under the menu buttons.
  noise2 n{c.seed ^ 0x40C};
  cairo_move_to(cr, 470, c.h);
  // The headland runs to x = 810, past the 800 px edge, so its right border never shows.
  for (int x = 470; x <= 810; x += 5) {
    double t = (x - 470) / 340.0;
    // Height climbs steeply at first because of the 0.6 power. At t = 0 the line is 150 px below
    // the horizon, at t = 0.5 it is 38 px below (170 · 0.66 ≈ 112), and at t = 1 it is 20 px
    // above, plus or minus 20 px of noise.
    double y = horizon + 150 - 170 * std::pow(t, 0.6) + (n.fbm(x / 30.0, 1, 4) - 0.5) * 40;
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, 810, c.h);
  cairo_close_path(cr);
  cairo_pattern_t* rk = cairo_pattern_create_linear(0, horizon - 20, 0, c.h);
  cairo_pattern_add_color_stop_rgb(rk, 0, 0.12, 0.09, 0.16);
  cairo_pattern_add_color_stop_rgb(rk, 1, 0.03, 0.02, 0.05);
  cairo_set_source(cr, rk);
  // fill_preserve keeps the outline so rim_light can trace it; new_path then clears it.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(rk);
  rim_light(cr, 1.5, rgba{1, 0.6, 0.35, 0.55});
  cairo_new_path(cr);
  // The board is drawn before the vignette and the grain, so both of them also cover it.
  greeting_board(c);
  // Vignette.
  cairo_pattern_t* v = cairo_pattern_create_radial(400, 300, 200, 400, 300, 560);
  cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, 0.01, 0, 0.04, 0.55);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
  surf_grain(c.surf, 0.03, c.seed);
}

// --- shimmer: glittering reflections on water (transparent), for the menu's rippling "silk" ---
void st_shimmer(canvas& c) {
  cairo_t* cr = c.cr;
  cg_rng rng(c.seed);
  std::vector<double> cols = c.r.nums("columns");  // x positions of light columns
  rgba col = c.r.colour("colour", rgba{1, 0.8, 0.5, 1});
  for (int i = 0; i < c.r.integer("count", 500); i++) {
    // The 1.3 power biases strokes toward the top. depth, from 0 at the top to 1 at the bottom,
    // lengthens and thickens them.
    double y = std::pow(rng.uni(), 1.3) * c.h, depth = y / c.h;
    double x = rng.range(0, c.w), len = 4 + depth * 26 * rng.range(0.4, 1);
    double a = 0.08;
    for (double cx : cols) {
      // A light column's half-width grows from 18 px at the top to 88 px at the bottom. Inside it,
      // alpha rises toward 0.9 at its centre, against a base of 0.08.
      double d = std::fabs(x - cx) / (18 + depth * 70);
      if (d < 1) a = std::max(a, (1 - d) * 0.9);
    }
    // edge fades strokes within 40 px of the left and right borders and within 14 px of the
    // bottom. The +6 means the top row starts at 6/14 ≈ 0.43 rather than 0.
    double edge = std::min(1.0, std::min(x, c.w - x) / 40.0) * std::min(1.0, std::min(y + 6, c.h - y) / 14.0);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + len, y);
    cairo_set_source_rgba(cr, col.r, col.g, col.b, a * edge);
    cairo_set_line_width(cr, 0.8 + depth * 1.4);
    cairo_stroke(cr);
  }
  surf_blur(c.surf, 0.5);
}

// --- jetty: the menu's foreground: a wooden jetty into the water with a lantern post and a moored
// rowboat, silhouetted and rim-lit by the lantern ---
void st_jetty(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h;
  // Only the lantern x comes from the recipe; everything else is placed in fixed pixels, with the
  // boat measured up from the bottom edge H.
  double lx = c.r.num("lantern", 70), ly = 40;
  // Boat.
  auto boat = [&](cairo_t* l) {
    cairo_move_to(l, 160, H - 70);
    cairo_curve_to(l, 200, H - 52, 330, H - 50, 380, H - 74);
    cairo_curve_to(l, 368, H - 40, 330, H - 30, 260, H - 30);
    cairo_curve_to(l, 200, H - 30, 170, H - 44, 160, H - 70);
    cairo_close_path(l);
  };
  // The boat, its rim light and the gunwale highlight all go through with_shadow, which drops a
  // shadow 6 px below them.
  with_shadow(cr, c.w, c.h, [&](cairo_t* l) {
    boat(l);
    cairo_set_source_rgb(l, 0.14, 0.09, 0.08);
    cairo_fill_preserve(l);
    rim_light(l, 1.6, rgba{1, 0.7, 0.35, 0.8});
    cairo_new_path(l);
    cairo_move_to(l, 166, H - 66);
    cairo_curve_to(l, 210, H - 52, 320, H - 52, 376, H - 71);
    cairo_set_source_rgba(l, 0.9, 0.6, 0.3, 0.6);
    cairo_set_line_width(l, 1.2);
    cairo_stroke(l);
  }, 0, 6, 5, rgba{0, 0, 0.05, 0.5});
  // Jetty: planks in perspective from the bottom-left corner, on posts.
  cairo_move_to(cr, -10, H);
  cairo_line_to(cr, 40, 62);
  cairo_line_to(cr, 130, 62);
  cairo_line_to(cr, 150, H);
  cairo_close_path(cr);
  wood_fill(c, rgba{0.07, 0.05, 0.06, 1}, rgba{0.26, 0.17, 0.13, 1}, true);
  for (int i = 0; i < 9; i++) {
    // The 1.6 power packs the plank lines closer toward the far end (top). x0 and x1 follow the
    // trapezoid's sides: at t = 1 they would reach -10 and 150, its bottom corners. All the lines
    // are stroked together below.
    double t = std::pow(i / 9.0, 1.6), y = 62 + (H - 62) * t;
    double x0 = 40 - 50 * t, x1 = 130 + 20 * t;
    cairo_move_to(cr, x0, y), cairo_line_to(cr, x1, y);
  }
  cairo_set_source_rgba(cr, 0.02, 0.01, 0.03, 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  for (double px : {36.0, 128.0}) {
    cairo_rectangle(cr, px - 3, 50, 7, 40);
    cairo_set_source_rgb(cr, 0.08, 0.05, 0.05);
    cairo_fill_preserve(cr);
    rim_light(cr, 1, rgba{1, 0.7, 0.35, 0.8});
    cairo_new_path(cr);
  }
  // Lantern post with the lamp.
  cairo_rectangle(cr, lx - 3, ly, 6, 110);
  cairo_set_source_rgb(cr, 0.07, 0.05, 0.05);
  cairo_fill(cr);
  // The arm reaches 22 px right, and the lamp hangs 22 px below its tip.
  cairo_move_to(cr, lx, ly + 4);
  cairo_line_to(cr, lx + 22, ly + 4);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  double gx = lx + 22, gy = ly + 22;
  // Two glows: a wide, faint amber pool first, then a tight bright core. The lamp body and its
  // dark cap and base are drawn over them.
  lantern_glow(cr, gx, gy, 110, 90, look::amber, 0.35);
  lantern_glow(cr, gx, gy, 26, 26, rgba{1, 0.85, 0.5, 1}, 0.9);
  path_roundrect(cr, gx - 7, gy - 10, 14, 20, 3);
  cairo_set_source_rgba(cr, 1, 0.88, 0.55, 1);
  cairo_fill(cr);
  cairo_move_to(cr, gx - 9, gy - 10), cairo_line_to(cr, gx, gy - 18), cairo_line_to(cr, gx + 9, gy - 10);
  cairo_close_path(cr);
  cairo_rectangle(cr, gx - 9, gy + 9, 18, 3);
  cairo_set_source_rgb(cr, 0.1, 0.06, 0.05);
  cairo_fill(cr);
  (void)W;
}

// --- vignette: a transparent overlay darkening the edges, with reeds along the left and bottom ---
void st_vignette(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h;
  // Darker towards the edges, computed per pixel and dithered, so the gentle gradient shows no
  // bands when the picture is scaled up; it fades in below its top edge ("fadein" pixels), which
  // lies across the sky of the picture beneath.
  {
    int stride;
    uint32_t* px = surf_px(c.surf, stride);
    const double strength = c.r.num("strength", 0.6), fadein = c.r.num("fadein", 120);
    // The ellipse is centred a little right of and above the middle, with radii of 62% of the
    // width and 75% of the height.
    const double cx = W * 0.52, cy = H * 0.38, rx = W * 0.62, ry = H * 0.75;
    const rgba col{0.02, 0.01, 0.06, 1};
    cg_rng dither(c.seed ^ 0xD17E);
    for (int y = 0; y < c.h; y++)
      for (int x = 0; x < c.w; x++) {
        const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
        // Alpha is 0 inside normalised distance 0.35 and reaches full strength at 1.15, beyond the
        // ellipse's own radius.
        double a = strength * smoothstep(0.35, 1.15, std::sqrt(dx * dx + dy * dy));
        // Multiplies by 0 on the top row, rising to 1 at fadein pixels down.
        if (fadein > 0) a *= smoothstep(0, fadein, y + 0.5);
        // The difference of two uniform draws is triangular noise in -1..1, one 8-bit step. For
        // example, a·255 = 100.3 comes out as 99, 100 or 101 from pixel to pixel, which breaks up
        // banding.
        const double n = dither.uni() - dither.uni();  // triangular, one level wide either way
        const int A = std::clamp(int(std::floor(a * 255 + 0.5 + n)), 0, 255);
        // Colour channels are scaled by A, so the pixel is written premultiplied, as cairo expects
        // for ARGB surfaces.
        px[y * stride + x] = uint32_t(A) << 24 | uint32_t(std::lround(col.r * A)) << 16 |
                             uint32_t(std::lround(col.g * A)) << 8 | uint32_t(std::lround(col.b * A));
      }
    surf_dirty(c.surf);
  }
  cg_rng rng(c.seed);
  for (int i = 0; i < c.r.integer("reeds", 60); i++) {
    // The 2.2 power crowds reeds toward the left edge, up to 30% of the width. Height shrinks with
    // x to a quarter of its value at that limit. The base sits 5 px below the picture so the roots
    // never show.
    double x = std::pow(rng.uni(), 2.2) * W * 0.3, base = H + 5, h = rng.range(60, 220) * (1 - x / (W * 0.4));
    double bend = rng.range(-30, 40);
    // Two curves form a blade about 5 px wide at the bottom that tapers to a point bent sideways
    // by bend.
    cairo_move_to(cr, x - 2, base);
    cairo_curve_to(cr, x, base - h * 0.5, x + bend * 0.5, base - h * 0.8, x + bend, base - h);
    cairo_curve_to(cr, x + bend * 0.5 + 2, base - h * 0.8, x + 2.5, base - h * 0.5, x + 3, base);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.02, 0.015, 0.04, rng.range(0.75, 1));
    cairo_fill(cr);
  }
}

// --- mist: drifting fog, horizontally seamless (its noise repeats exactly every picture width) ---
void st_mist(canvas& c) {
  int stride;
  uint32_t* px = surf_px(c.surf, stride);
  double cellw = c.r.num("cell", 160), y0 = c.r.num("top", 220), y1 = c.r.num("bottom", 520);
  rgba col = c.r.colour("colour", rgba{0.75, 0.72, 0.9, 1});
  // Number of noise cells across the picture: for example, 800 / 160 = 5. It is at least 1.
  int period = std::max(1, int(std::lround(c.w / cellw)));
  noise2 n{c.seed};
  // periodx makes the noise wrap every period lattice units. Since k maps x = w to exactly period,
  // the left and right edges match.
  n.periodx = period;
  double k = period / double(c.w);  // lattice cells per pixel: exactly `period` cells across
  for (int y = 0; y < c.h; y++) {
    // The band rises over y0 - 60..y0 + 40 and falls over y1 - 80..y1 + 40.
    double band = smoothstep(y0 - 60, y0 + 40, y) * (1 - smoothstep(y1 - 80, y1 + 40, y));
    // Rows outside the band are cleared to transparent and skip the noise.
    if (band <= 0) {
      for (int x = 0; x < c.w; x++) px[y * stride + x] = 0;
      continue;
    }
    for (int x = 0; x < c.w; x++) {
      // The y axis is scaled 2.2 times faster than x, which flattens the fog into horizontal
      // wisps.
      double v = n.fbm(x * k, y * k * 2.2, 5);
      double a = smoothstep(0.38, 0.8, v) * band * c.r.num("density", 0.55) * col.a;
      uint32_t A = uint32_t(std::lround(a * 255));
      // The colour is premultiplied by a, matching the alpha byte.
      px[y * stride + x] = (A << 24) | (uint32_t(std::lround(col.r * a * 255)) << 16) |
                           (uint32_t(std::lround(col.g * a * 255)) << 8) | uint32_t(std::lround(col.b * a * 255));
    }
  }
  surf_dirty(c.surf);
}

// --- lettering: glowing title text (keys text, font, size, line2, size2, colour, glow) ---
void st_lettering(canvas& c) {
  cairo_t* cr = c.cr;
  std::string font = c.r.str("font", "Z003-MediumItalic.otf");
  double size = c.r.num("fontsize", 80), size2 = c.r.num("fontsize2", size * 0.6);
  std::string t1 = c.r.str("text", "Title"), t2 = c.r.str("line2");
  // The first line defaults to half height, or 40% when a second line exists. x2 and y2 place the
  // second line off-centre to the right and below.
  double y1 = c.r.num("y1", c.h * (t2.empty() ? 0.5 : 0.4)), y2 = c.r.num("y2", c.h * 0.78);
  double x2 = c.r.num("x2", c.w * 0.62);
  // letters rebuilds both lines' paths on whichever context it gets, so the two glows and the
  // final fill share exactly the same shapes.
  auto letters = [&](cairo_t* l) {
    use_font(l, font, size);
    text_path(l, t1, c.w / 2, y1);
    if (!t2.empty()) {
      use_font(l, font, size2);
      text_path(l, t2, x2, y2);
    }
  };
  rgba gcol = c.r.colour("glow", rgba{1, 0.62, 0.25, 1});
  // The wide glow strokes the letters 6 px thick before filling them, which fattens the halo; the
  // second glow is tighter, with radius 3, and stronger.
  glow(cr, c.w, c.h, [&](cairo_t* l) { letters(l); cairo_set_source_rgb(l, 1, 1, 1); cairo_set_line_width(l, 6); cairo_stroke_preserve(l); cairo_fill(l); },
       10, with_alpha(gcol, 0.55));
  glow(cr, c.w, c.h, [&](cairo_t* l) { letters(l); cairo_set_source_rgb(l, 1, 1, 1); cairo_fill(l); }, 3, with_alpha(gcol, 0.8));
  letters(cr);
  rgba a = rgba{1, 0.97, 0.85, 1}, b = rgba{0.95, 0.72, 0.38, 1};
  key_colours(c, "colour", a, b);
  // The gradient spans only the first line, from 0.6·size above its baseline to 0.4·size below.
  // Text past the end stop, such as a lower second line, takes colour b under cairo's default pad
  // extend.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y1 - size * 0.6, 0, y1 + size * 0.4);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // A flourish under the second line.
  if (c.r.str("flourish", "yes") == "yes") {
    // The flourish sits below the second line, or below the first when there is no second line.
    double fy = (t2.empty() ? y1 + size * 0.45 : y2 + size2 * 0.35);
    cairo_move_to(cr, c.w * 0.18, fy);
    cairo_curve_to(cr, c.w * 0.4, fy + 10, c.w * 0.6, fy - 10, c.w * 0.88, fy + 2);
    cairo_set_source_rgba(cr, 1, 0.85, 0.55, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A small four-point star caps the right end of the flourish.
    path_star(cr, c.w * 0.88, fy + 2, 7, 2, 4);
    cairo_set_source_rgb(cr, 1, 0.93, 0.7);
    cairo_fill(cr);
  }
}

// --- mark: a splash logo: night backdrop, an emblem (crane before the moon | lantern) and the
// maker's name (keys emblem, name, sub, font, background = #inner #outer) ---
void crane(cairo_t* cr, double cx, double cy, double s) {
  // The crane is drawn in its own units, scaled by s. The legs are stroked; the body and the
  // neck-with-beak are separate subpaths filled in one go.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  // Standing crane in silhouette: legs, body, long neck curving up, beak pointing left.
  cairo_move_to(cr, -2, 60), cairo_line_to(cr, 0, 10);
  cairo_move_to(cr, 8, 60), cairo_line_to(cr, 4, 10);
  cairo_set_line_width(cr, 2.2);
  cairo_set_source_rgb(cr, 0.05, 0.05, 0.1);
  cairo_stroke(cr);
  cairo_move_to(cr, -30, 0);
  cairo_curve_to(cr, -20, -22, 20, -22, 38, 4);
  cairo_curve_to(cr, 26, 8, 14, 16, 0, 14);
  cairo_curve_to(cr, -14, 13, -24, 8, -30, 0);
  cairo_close_path(cr);
  cairo_move_to(cr, -18, -8);
  cairo_curve_to(cr, -30, -30, -6, -44, -12, -62);
  cairo_curve_to(cr, -14, -68, -20, -70, -24, -66);
  cairo_line_to(cr, -46, -64);
  cairo_line_to(cr, -24, -61);
  cairo_curve_to(cr, -18, -58, -18, -50, -22, -42);
  cairo_curve_to(cr, -28, -30, -22, -18, -10, -10);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

void lantern_emblem(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  lantern_glow(cr, 0, 4, 90, 90, look::amber, 0.45);
  // The arc from π to 2π is the upper half circle in cairo's y-down space: the lantern's handle.
  cairo_arc(cr, 0, -48, 7, M_PI, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.85, 0.65, 0.3);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The roof trapezoid and the base are in one path and filled together in the brass colour.
  cairo_move_to(cr, -22, -34), cairo_line_to(cr, 22, -34), cairo_line_to(cr, 12, -46), cairo_line_to(cr, -12, -46);
  cairo_close_path(cr);
  path_roundrect(cr, -24, 30, 48, 8, 3);
  cairo_set_source_rgb(cr, 0.75, 0.55, 0.25);
  cairo_fill(cr);
  path_roundrect(cr, -19, -34, 38, 64, 8);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 2, 2, 0, 0, 38);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.97, 0.8);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 1, 0.72, 0.3);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.6, 0.3, 0.08);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The three frame bars are stroked over the glass body in one stroke.
  for (double x : {-19.0, 0.0, 19.0}) {
    cairo_move_to(cr, x, -34), cairo_line_to(cr, x, 30);
  }
  cairo_set_source_rgb(cr, 0.35, 0.22, 0.08);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // The flame.
  cairo_move_to(cr, 0, -18);
  cairo_curve_to(cr, 8, -6, 8, 6, 0, 10);
  cairo_curve_to(cr, -8, 6, -8, -6, 0, -18);
  cairo_set_source_rgb(cr, 1, 1, 0.92);
  cairo_fill(cr);
  cairo_restore(cr);
}

void st_mark(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h;
  rgba in = {0.12, 0.10, 0.24, 1}, out = {0.01, 0.01, 0.04, 1};
  key_colours(c, "background", in, out);
  // The background gradient's colours come from the defaults, in and out, as handed to key_colours
  // with the background key.
  cairo_pattern_t* bg = cairo_pattern_create_radial(W / 2, H * 0.45, 20, W / 2, H * 0.5, W * 0.7);
  cairo_pattern_add_color_stop_rgb(bg, 0, in.r, in.g, in.b);
  cairo_pattern_add_color_stop_rgb(bg, 1, out.r, out.g, out.b);
  cairo_set_source(cr, bg);
  cairo_paint(cr);
  cairo_pattern_destroy(bg);
  std::string emblem = c.r.str("emblem", "crane");
  double ey = H * 0.4;
  // The crane emblem sits before a 92 px moon. The water line is drawn at ey + 82, near the moon's
  // bottom edge at ey + 92.
  if (emblem == "crane") {
    lantern_glow(cr, W / 2, ey, 170, 170, rgba{0.7, 0.72, 1, 1}, 0.25);
    cairo_arc(cr, W / 2, ey, 92, 0, 2 * M_PI);
    cairo_pattern_t* m = cairo_pattern_create_radial(W / 2 - 25, ey - 30, 5, W / 2, ey, 92);
    cairo_pattern_add_color_stop_rgb(m, 0, 1, 0.98, 0.92);
    cairo_pattern_add_color_stop_rgb(m, 1, 0.72, 0.72, 0.85);
    cairo_set_source(cr, m);
    cairo_fill(cr);
    cairo_pattern_destroy(m);
    crane(cr, W / 2 + 6, ey + 10, 1.25);
    // Water line across the moon's foot.
    cairo_rectangle(cr, W / 2 - 140, ey + 82, 280, 3);
    cairo_set_source_rgba(cr, 0.75, 0.78, 1, 0.6);
    cairo_fill(cr);
  } else {
    lantern_emblem(cr, W / 2, ey, 1.6);
  }
  std::string font = c.r.str("font", "P052-Roman.otf");
  rgba tc = c.r.colour("text_colour", rgba{0.95, 0.9, 0.8, 1});
  use_font(cr, font, c.r.num("fontsize", 46));
  // The name's path is built on cr before the glow and filled after it, so the text lies on top of
  // its own glow.
  text_path(cr, c.r.str("name", "NAME"), W / 2, H * 0.72);
  glow(cr, c.w, c.h, [&](cairo_t* l) {
    use_font(l, font, c.r.num("fontsize", 46));
    text_path(l, c.r.str("name", "NAME"), W / 2, H * 0.72);
    cairo_set_source_rgb(l, 1, 1, 1);
    cairo_fill(l);
  }, 6, with_alpha(c.r.colour("glow", look::amber), 0.5));
  set_source(cr, tc);
  cairo_fill(cr);
  std::string sub = c.r.str("sub");
  if (!sub.empty()) {
    use_font(cr, c.r.str("subfont", "P052-Roman.otf"), c.r.num("subsize", 22));
    text_path(cr, sub, W / 2, H * 0.8);
    set_source(cr, with_alpha(tc, 0.75));
    cairo_fill(cr);
    double y = H * 0.765, tw = 180;
    // Thin rules run from 90 to 198 px each side of centre, 12 px below the y set just above.
    for (double s : {-1.0, 1.0}) {
      cairo_move_to(cr, W / 2 + s * tw * 0.5, y + 12);
      cairo_line_to(cr, W / 2 + s * tw * 1.1, y + 12);
    }
    set_source(cr, with_alpha(tc, 0.4));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // Grain is applied last, over the backdrop, the emblem and the text.
  surf_grain(c.surf, 0.025, c.seed);
}

// --- filmstreaks: the old-film overlay source: each row is drawn stretched into a field of
// vertical streaks, so rows hold sparse bright scratches and specks on transparent ---
void st_filmstreaks(canvas& c) {
  int stride;
  uint32_t* px = surf_px(c.surf, stride);
  cg_rng rng(c.seed);
  // A few long scratches shared by many rows, plus per-row specks.
  std::vector<std::pair<int, int>> scratches;  // x, length in rows
  for (int y = 0; y < c.h; y++) {
    // Each row has a chance to start a new scratch, which lasts 10 + rng.below(60) rows.
    if (rng.uni() < 0.08) scratches.push_back({rng.below(c.w), 10 + rng.below(60)});
    // Each row is cleared before drawing, so everything not drawn below stays transparent.
    for (int x = 0; x < c.w; x++) px[y * stride + x] = 0;
    auto put = [&](int x, double a) {
      if (x < 0 || x >= c.w) return;
      uint32_t A = uint32_t(std::lround(std::min(1.0, a) * 255));
      // All four channels equal A, which gives premultiplied white at alpha A.
      px[y * stride + x] = (A << 24) | (A << 16) | (A << 8) | A;
    };
    for (auto& s : scratches)
      if (s.second-- > 0) put(s.first + (rng.uni() < 0.2 ? 1 : 0), rng.range(0.5, 1));
    int specks = rng.below(5);
    // Each speck is a dot with a half-strength right neighbour; put drops any pixel outside the
    // row.
    for (int i = 0; i < specks; i++) {
      int x = rng.below(c.w);
      double a = rng.range(0.3, 0.9);
      put(x, a);
      put(x + 1, a * 0.5);
    }
  }
  surf_dirty(c.surf);
}
}  // namespace

// Maps recipe style names to the functions that paint them.
const std::vector<style_entry> styles_scene = {
    {"menubg", st_menubg},   {"shimmer", st_shimmer}, {"jetty", st_jetty}, {"vignette", st_vignette},
    {"mist", st_mist},       {"lettering", st_lettering}, {"mark", st_mark}, {"filmstreaks", st_filmstreaks},
};
// A static object whose construction registers these styles when the program starts.
static style_registration reg(styles_scene);
