// Shared interface look. See look.h.
#include "look.h"

#include <cmath>

// Draws twice on the kept path: a dark outline 1.6 wider than width (0.8 on each side), then the
// brass body on top, so only a thin dark rim shows. Both strokes preserve the path, and
// cairo_save/restore puts the caller's line width, join and source back.
void brass_stroke(cairo_t* cr, double width) {
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgba(cr, 0.08, 0.04, 0.02, 0.85);
  cairo_set_line_width(cr, width + 1.6);
  cairo_stroke_preserve(cr);
  // The gradient runs vertically across the path's own extents, so its colours follow the shape's
  // height rather than the canvas.
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x0, y1);
  cairo_pattern_add_color_stop_rgba(g, 0, look::brass_light.r, look::brass_light.g, look::brass_light.b, 1);
  // The two middle stops sit close together, making a quick light-to-dark change near the middle
  // that reads as a ridge.
  cairo_pattern_add_color_stop_rgba(g, 0.45, 0.80, 0.60, 0.28, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.55, 0.62, 0.43, 0.17, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, look::brass_dark.r, look::brass_dark.g, look::brass_dark.b, 1);
  cairo_set_source(cr, g);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

void brass_stud(cairo_t* cr, double x, double y, double r) {
  cairo_save(cr);
  // A translucent shadow disc, 5% larger and shifted down and right, is filled before the stud
  // itself.
  cairo_arc(cr, x + r * 0.15, y + r * 0.3, r * 1.05, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_fill(cr);
  // The radial gradient starts from a small circle up and to the left of the centre, which puts
  // the highlight there.
  cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.4, r * 0.1, x, y, r);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.95, 0.75);
  cairo_pattern_add_color_stop_rgb(g, 0.45, 0.85, 0.63, 0.30);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.35, 0.22, 0.08);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

void wood_fill(canvas& c, rgba dark, rgba light, bool vertical) {
  cairo_t* cr = c.cr;
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  // The texture covers the extents rounded outward to whole pixels; passing ox and oy lets
  // tex_wood compute grain from absolute positions, so neighbouring fills with the same seed line
  // up.
  int ox = int(std::floor(x0)), oy = int(std::floor(y0));
  cairo_surface_t* tex = tex_wood(int(std::ceil(x1)) - ox, int(std::ceil(y1)) - oy, c.seed ^ 0x3009D, dark, light, vertical, ox, oy);
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_set_source_surface(cr, tex, ox, oy);
  cairo_fill_preserve(cr);
  // Varnish: a soft sheen in the upper half.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.85, 0.6, 0.10);
  cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 0.85, 0.6, 0.0);
  // The bottom stop darkens with a cool tint, so the fill shades from a warm sheen at the top to
  // shadow at the bottom.
  cairo_pattern_add_color_stop_rgba(g, 1, 0.05, 0.03, 0.12, 0.25);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  // Warm rim light from the top-left, then a fainter cool one from the bottom-right; both keep the
  // path.
  rim_light(cr, 1.2, with_alpha(look::amber, 0.55));
  rim_light(cr, 1.2, rgba{0.45, 0.45, 0.75, 0.35}, true);
  cairo_new_path(cr);
  cairo_path_destroy(path);
  cairo_surface_destroy(tex);
}

void parchment_fill(canvas& c, rgba light, rgba dark, double age, double edge_blur) {
  cairo_t* cr = c.cr;
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  int w = int(std::ceil(x1 - x0)), h = int(std::ceil(y1 - y0));
  cairo_surface_t* tex = tex_parchment(w, h, c.seed ^ 0xBA9E, light, dark, age);
  cairo_set_source_surface(cr, tex, std::floor(x0), std::floor(y0));
  cairo_fill_preserve(cr);
  // inner_shadow needs the whole canvas size for its mask layer; an edge_blur of zero or less
  // skips the darkened edge.
  if (edge_blur > 0) inner_shadow(cr, c.w, c.h, edge_blur, rgba{0.35, 0.18, 0.05, 0.55});
  cairo_new_path(cr);
  cairo_surface_destroy(tex);
}

void lantern_glow(cairo_t* cr, double cx, double cy, double rx, double ry, rgba colour, double strength) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Scaling the unit circle by rx and ry turns the radial gradient into an ellipse centred on cx,
  // cy.
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  // Alpha falls to 45% of strength at 0.4 of the radius and reaches zero at the rim, so the glow
  // has no hard edge.
  cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, strength);
  cairo_pattern_add_color_stop_rgba(g, 0.4, colour.r, colour.g, colour.b, strength * 0.45);
  cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

rgba key_colour(const canvas& c, const char* key, rgba def) { return c.r.colour(key, def); }

// Outputs are written only for colours the key provides: with one colour only a changes, with none
// both keep their incoming values.
void key_colours(const canvas& c, const char* key, rgba& a, rgba& b) {
  std::vector<rgba> v = c.r.colours(key);
  if (v.size() >= 1) a = v[0];
  if (v.size() >= 2) b = v[1];
}
