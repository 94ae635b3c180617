// Picture styles: mouse cursors. Style "cursor" with kind = arrow | hand | action | walk.
// The game draws "gcur" with its top-left at the mouse (the arrow's tip is the picture's corner),
// "gcur_hand" centred at mouse + (12, 16), "gcur_action" centred at mouse + (10, 20), and "gcur_walk"
// centred on the mouse, pointing up. Keys tipx, tipy place the pointing finger's tip.
#include <cmath>

#include "look.h"

namespace {

void outline_fill(cairo_t* cr, rgba top, rgba bottom, double line) {
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1 * 0.3 + x0 * 0.7, y1);
  cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, 1);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_set_source_rgba(cr, 0.08, 0.04, 0.06, 1);
  cairo_set_line_width(cr, line);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A pointing hand (index finger up) whose fingertip is at (tx, ty); s scales it (1 = 32 px tall).
void hand_path(cairo_t* cr, double tx, double ty, double s) {
  cairo_save(cr);
  cairo_translate(cr, tx, ty);
  cairo_scale(cr, s, s);
  cairo_move_to(cr, 0, 3);
  cairo_curve_to(cr, 0, -0.5, 5, -0.5, 5, 3);  // index fingertip
  cairo_line_to(cr, 5, 11);
  cairo_curve_to(cr, 5, 8.5, 9.5, 8.5, 9.5, 11);  // middle finger
  cairo_line_to(cr, 9.5, 12.5);
  cairo_curve_to(cr, 9.5, 10, 14, 10, 14, 12.5);  // ring finger
  cairo_line_to(cr, 14, 14);
  cairo_curve_to(cr, 14, 11.8, 18, 11.8, 18, 14.5);  // little finger
  cairo_line_to(cr, 18, 21);
  cairo_curve_to(cr, 18, 26, 15, 29, 11, 29);
  cairo_line_to(cr, 6, 29);
  cairo_curve_to(cr, 3, 29, 1.5, 27, 0, 24);
  cairo_line_to(cr, -4.5, 16.5);
  cairo_curve_to(cr, -6, 14, -3, 12, -1, 14.5);  // thumb
  cairo_line_to(cr, 0, 16);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void shadowed(canvas& c, const std::function<void(cairo_t*)>& shape, rgba top, rgba bottom, double line) {
  glow(c.cr, c.w, c.h, [&](cairo_t* l) {
    cairo_translate(l, 1.5, 2);
    shape(l);
    cairo_set_source_rgb(l, 0, 0, 0);
    cairo_fill(l);
  }, 1.5, rgba{0, 0, 0, 0.6});
  shape(c.cr);
  outline_fill(c.cr, top, bottom, line);
}

void st_cursor(canvas& c) {
  cairo_t* cr = c.cr;
  std::string kind = c.r.str("kind", "arrow");
  rgba light = c.r.colour("light", rgba{1.0, 0.95, 0.82, 1}), dark = c.r.colour("dark", rgba{0.80, 0.62, 0.36, 1});
  if (kind == "arrow") {
    double s = c.h / 32.0;
    shadowed(c, [&](cairo_t* l) {
      cairo_move_to(l, 1, 1);
      cairo_line_to(l, 1, 24 * s);
      cairo_line_to(l, 7 * s, 18.5 * s);
      cairo_line_to(l, 11 * s, 27 * s);
      cairo_line_to(l, 15 * s, 25.2 * s);
      cairo_line_to(l, 11.2 * s, 17 * s);
      cairo_line_to(l, 18.5 * s, 16.5 * s);
      cairo_close_path(l);
    }, light, dark, 1.4);
    // A small amber jewel at the arrow's heart.
    lantern_glow(cr, 6 * s, 13 * s, 4 * s, 4 * s, look::amber, 0.7);
  } else if (kind == "hand" || kind == "action") {
    double tx = c.r.num("tipx", 4), ty = c.r.num("tipy", 1), s = c.r.num("scale", 1);
    shadowed(c, [&](cairo_t* l) { hand_path(l, tx, ty, s); }, light, dark, 1.3);
    // Finger creases.
    cairo_set_source_rgba(cr, 0.35, 0.22, 0.12, 0.7);
    cairo_set_line_width(cr, 0.8);
    for (double x : {5.0, 9.5, 14.0}) {
      cairo_move_to(cr, tx + x * s, ty + (x < 6 ? 15 : 16) * s);
      cairo_line_to(cr, tx + x * s, ty + (x < 6 ? 18 : 18.5) * s);
    }
    cairo_stroke(cr);
    if (kind == "action") {
      // A golden sparkle: something here can be used.
      double sx = c.w - 10, sy = 10;
      lantern_glow(cr, sx, sy, 10, 10, look::amber, 0.8);
      path_star(cr, sx, sy, 8.5, 2.2, 4, -90);
      cairo_set_source_rgb(cr, 1, 0.93, 0.62);
      cairo_fill_preserve(cr);
      cairo_set_source_rgba(cr, 0.5, 0.3, 0.05, 0.9);
      cairo_set_line_width(cr, 0.7);
      cairo_stroke(cr);
      path_star(cr, sx - 9, sy + 10, 3.5, 1, 4, -90);
      cairo_set_source_rgb(cr, 1, 0.9, 0.6);
      cairo_fill(cr);
    }
  } else if (kind == "walk") {
    // A bold arrow pointing up, glowing with lantern light.
    double W = c.w, H = c.h;
    auto arrow = [&](cairo_t* l) {
      cairo_move_to(l, W / 2, 3);
      cairo_line_to(l, W - 6, H * 0.48);
      cairo_line_to(l, W * 0.64, H * 0.44);
      cairo_curve_to(l, W * 0.64, H * 0.62, W * 0.66, H * 0.8, W * 0.7, H - 5);
      cairo_line_to(l, W * 0.3, H - 5);
      cairo_curve_to(l, W * 0.34, H * 0.8, W * 0.36, H * 0.62, W * 0.36, H * 0.44);
      cairo_line_to(l, 6, H * 0.48);
      cairo_close_path(l);
    };
    glow(cr, c.w, c.h, [&](cairo_t* l) { arrow(l); cairo_set_source_rgb(l, 1, 1, 1); cairo_fill(l); }, 3, with_alpha(look::amber, 0.8));
    shadowed(c, arrow, light, dark, 1.6);
  }
}
}  // namespace

const std::vector<style_entry> styles_cursor = {
    {"cursor", st_cursor},
};
static style_registration reg(styles_cursor);
