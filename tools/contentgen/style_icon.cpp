// Picture style of the game's desktop icon: a brass-rimmed tile of dusk sky over a dark sea, the
// isle in silhouette and its lighthouse burning the pale ghost light, beams and glow. Drawn on a
// 256-unit square scaled to the picture, so every size (48, 256) is the same drawing; small sizes
// get a heavier rim and no fine sea glints.
//
// Keys: sky = #top #bottom, sea = #top #bottom, light (the ghost light's colour), rim (0 for none).
#include <cmath>

#include "cg_common.h"
#include "look.h"

namespace {

void st_appicon(canvas& c) {
  cairo_t* cr = c.cr;
  const double s = std::min(c.w, c.h) / 256.0;
  const bool small = c.w < 96;
  rgba skytop = {0.30, 0.22, 0.45, 1}, skybottom = {0.62, 0.38, 0.42, 1};
  rgba seatop = {0.10, 0.12, 0.26, 1}, seabottom = {0.03, 0.03, 0.09, 1};
  key_colours(c, "sky", skytop, skybottom);
  key_colours(c, "sea", seatop, seabottom);
  rgba light = key_colour(c, "light", rgba{0.80, 1.0, 0.90, 1});
  cairo_scale(cr, s, s);

  const double x0 = 12, y0 = 12, side = 232, radius = 46, horizon = 160;
  auto tile = [&](cairo_t* t) { path_roundrect(t, x0, y0, side, side, radius); };
  // A soft shadow under the tile lifts it off any background.
  glow(cr, 256, 256, [&](cairo_t* l) {
    cairo_translate(l, 0, 5);
    tile(l);
    cairo_set_source_rgb(l, 0, 0, 0);
    cairo_fill(l);
  }, 6, rgba{0.02, 0.01, 0.05, 0.55});

  cairo_save(cr);
  tile(cr);
  cairo_clip(cr);
  // Dusk sky and a dark sea.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, horizon);
  cairo_pattern_add_color_stop_rgb(g, 0, skytop.r, skytop.g, skytop.b);
  cairo_pattern_add_color_stop_rgb(g, 1, skybottom.r, skybottom.g, skybottom.b);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  g = cairo_pattern_create_linear(0, horizon, 0, y0 + side);
  cairo_pattern_add_color_stop_rgb(g, 0, seatop.r, seatop.g, seatop.b);
  cairo_pattern_add_color_stop_rgb(g, 1, seabottom.r, seabottom.g, seabottom.b);
  cairo_rectangle(cr, 0, horizon, 256, 256 - horizon);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  lantern_glow(cr, 60, horizon - 4, 120, 26, look::amber, 0.35);  // the last of the sunset

  // The lighthouse's beams and glow first, so that the tower stands in front of them.
  const double lx = 150, top = 58;
  for (double dir : {-1.0, 1.0}) {
    cairo_move_to(cr, lx, top + 10);
    cairo_line_to(cr, lx + dir * 200, top - 34);
    cairo_line_to(cr, lx + dir * 200, top + 40);
    cairo_close_path(cr);
    cairo_pattern_t* b = cairo_pattern_create_linear(lx, 0, lx + dir * 200, 0);
    cairo_pattern_add_color_stop_rgba(b, 0, light.r, light.g, light.b, 0.45);
    cairo_pattern_add_color_stop_rgba(b, 1, light.r, light.g, light.b, 0);
    cairo_set_source(cr, b);
    cairo_fill(cr);
    cairo_pattern_destroy(b);
  }
  lantern_glow(cr, lx, top + 10, 70, 70, light, 0.7);
  // Its reflection on the water.
  cairo_pattern_t* r = cairo_pattern_create_linear(0, horizon, 0, 236);
  cairo_pattern_add_color_stop_rgba(r, 0, light.r, light.g, light.b, 0.35);
  cairo_pattern_add_color_stop_rgba(r, 1, light.r, light.g, light.b, 0);
  cairo_move_to(cr, lx - 10, horizon);
  cairo_line_to(cr, lx + 10, horizon);
  cairo_line_to(cr, lx + 22, 236);
  cairo_line_to(cr, lx - 22, 236);
  cairo_close_path(cr);
  cairo_set_source(cr, r);
  cairo_fill(cr);
  cairo_pattern_destroy(r);
  if (!small) {
    cg_rng rng(c.seed);
    cairo_set_line_width(cr, 1.6);
    for (int i = 0; i < 14; i++) {
      double y = horizon + 8 + rng.uni() * 66, x = 24 + rng.uni() * 200, len = 8 + rng.uni() * 18;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + len, y);
      cairo_set_source_rgba(cr, 0.75, 0.8, 1, 0.10 + 0.15 * (y - horizon) / 80);
      cairo_stroke(cr);
    }
  }

  // The isle: a dark hump of rock rising from the sea.
  cairo_move_to(cr, 40, horizon + 14);
  cairo_curve_to(cr, 70, horizon - 18, 110, horizon - 30, 150, horizon - 28);
  cairo_curve_to(cr, 190, horizon - 26, 215, horizon - 8, 236, horizon + 12);
  cairo_line_to(cr, 236, horizon + 20);
  cairo_line_to(cr, 40, horizon + 20);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.05, 0.04, 0.09);
  cairo_fill(cr);

  // The tower: tapered, banded, with the lantern room burning.
  const double base = horizon - 22;
  cairo_move_to(cr, lx - 17, base);
  cairo_line_to(cr, lx - 10, top + 20);
  cairo_line_to(cr, lx + 10, top + 20);
  cairo_line_to(cr, lx + 17, base);
  cairo_close_path(cr);
  cairo_pattern_t* t = cairo_pattern_create_linear(lx - 17, 0, lx + 17, 0);
  cairo_pattern_add_color_stop_rgb(t, 0, 0.26, 0.22, 0.32);
  cairo_pattern_add_color_stop_rgb(t, 0.4, 0.70, 0.64, 0.70);
  cairo_pattern_add_color_stop_rgb(t, 1, 0.14, 0.12, 0.20);
  cairo_set_source(cr, t);
  cairo_fill(cr);
  cairo_pattern_destroy(t);
  for (int i = 1; i <= 2; i++) {
    double y = top + 20 + (base - top - 20) * i / 3.0, hw = 10 + 7 * i / 3.0;
    cairo_rectangle(cr, lx - hw, y - 5, hw * 2, 9);
  }
  cairo_set_source_rgba(cr, 0.50, 0.14, 0.16, 0.9);
  cairo_fill(cr);
  path_roundrect(cr, lx - 14, top + 16, 28, 6, 2);  // the gallery
  cairo_set_source_rgb(cr, 0.12, 0.10, 0.16);
  cairo_fill(cr);
  cairo_move_to(cr, lx - 11, top + 2);  // the roof
  cairo_line_to(cr, lx, top - 10);
  cairo_line_to(cr, lx + 11, top + 2);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, lx - 8, top + 2, 16, 14);  // the light itself
  cairo_set_source_rgb(cr, std::min(1.0, light.r + 0.15), 1, std::min(1.0, light.b + 0.08));
  cairo_fill(cr);
  lantern_glow(cr, lx, top + 9, 18, 18, rgba{1, 1, 1, 1}, 0.6);

  // A lit window at the foot of the isle: the manor waiting.
  lantern_glow(cr, 86, horizon - 6, 16, 12, look::amber, 0.8);
  cairo_rectangle(cr, 83, horizon - 9, 6, 6);
  cairo_set_source_rgb(cr, 1, 0.8, 0.45);
  cairo_fill(cr);
  cairo_restore(cr);

  // The brass rim.
  if (c.r.num("rim", 1) > 0) {
    tile(cr);
    brass_stroke(cr, small ? 12 : 8);
    cairo_new_path(cr);
  }
}

}  // namespace

static const std::vector<style_entry> styles_icon = {
    {"appicon", st_appicon},
};
static style_registration reg(styles_icon);
