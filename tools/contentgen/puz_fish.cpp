// The tangled fishing line in the bay (puzzle "q_fish"): the line spread out on moonlit wet sand
// beside the rod, a cork knot and a dash of line. Style "puz_fish", key part = bg | knot | dash.
#include <cmath>

#include "cg_common.h"
#include "kit_island.h"

namespace {
using namespace isle;

const sun MOON = {0.5, -1, 0.55, col("#c8d8f0"), col("#141c30")};
const rgba RIM = col("#d8e8ff", 0.6);

void paint_bg(canvas& c) {
  pic p = pic_at(c, 0, 0);
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, 0, 0, 550, 400);
  fill_shader(p, ground_shader(sand_height(0xF101, 6, 0.5), sand_shader(col("#8a8aa0"), col("#1a1c2a"), 0xF102, 1), MOON));
  // A film of water: wet, darker patches that mirror the moon.
  cairo_rectangle(cr, 0, 0, 550, 400);
  fill_shader(p, [](double x, double y) {
    noise2 n{0xF103};
    const double wet = smooth(0.5, 0.62, n.fbm(x / 140, y / 90, 3));
    return col("#0a1430", 0.45 * wet);
  });
  glow_add(p, 420, 60, 260, 160, col("#b0c8ff"), 0.18);
  strewn s;
  s.pebbles = 26, s.shells = 12, s.weed = 8, s.sticks = 3;
  s.stone = {col("#8a8a98"), col("#202230")};
  s.wood = {col("#8a7a60"), col("#2a2218")};
  strew(p, 0, 0, 550, 400, s, MOON, RIM, 0xF104);
  // The rod lying along the bottom edge, its reel at the left.
  plank(p, 10, 392, 540, 372, 7, {col("#a07a4a"), col("#2a1a0c")}, RIM, 0xF105, true);
  cairo_arc(cr, 60, 386, 14, 0, 2 * M_PI);
  fill_shader(p, [](double x, double y) { return lit(MOON, col("#8a8a90"), (x - 60) / 14, (y - 386) / 14, 0.6); });
  cairo_arc(cr, 60, 386, 4, 0, 2 * M_PI);
  set_source(cr, col("#20202a"));
  cairo_fill(cr);
  finish(p, 0.45, 0.035);
}

// A knot: a red-and-cream cork float seen from above, a soft shadow under it.
void paint_knot(canvas& c) {
  cairo_t* cr = c.cr;
  const double x = c.w / 2.0, y = c.h / 2.0, r = c.w / 2.0 - 5;
  with_shadow(cr, c.w, c.h, [&](cairo_t* k) {
    cairo_arc(k, x, y, r, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.4, 1, x, y, r);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.55, 0.45);
    cairo_pattern_add_color_stop_rgb(g, 0.7, 0.72, 0.12, 0.10);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.30, 0.04, 0.05);
    cairo_set_source(k, g);
    cairo_fill(k);
    cairo_pattern_destroy(g);
    cairo_arc(k, x, y, r * 0.5, 0, 2 * M_PI);
    g = cairo_pattern_create_radial(x - 2, y - 2, 1, x, y, r * 0.5);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.97, 0.88);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.72, 0.66, 0.56);
    cairo_set_source(k, g);
    cairo_fill(k);
    cairo_pattern_destroy(g);
    cairo_arc(k, x, y, 1.6, 0, 2 * M_PI);
    cairo_set_source_rgb(k, 0.2, 0.16, 0.12);
    cairo_fill(k);
  }, 2, 3, 2.5, col("#000010", 0.6));
}

// A dash of line, pointing right: white (the game tints it red where lines cross).
void paint_dash(canvas& c) {
  cairo_t* cr = c.cr;
  const double y = c.h / 2.0;
  cairo_move_to(cr, 2, y);
  cairo_line_to(cr, c.w - 2, y);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 4);
  set_source(cr, col("#ffffff", 0.25));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2);
  set_source(cr, col("#ffffff", 0.95));
  cairo_stroke(cr);
}

void st_fish(canvas& c) {
  const std::string part = c.r.str("part");
  if (part == "bg") paint_bg(c);
  else if (part == "knot") paint_knot(c);
  else if (part == "dash") paint_dash(c);
  else c.ok = false;
}

const std::vector<style_entry> table = {{"puz_fish", st_fish}};
static style_registration reg(table);

}  // namespace
