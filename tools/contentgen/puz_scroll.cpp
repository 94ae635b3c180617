// The spell scrolls' runes ("scr_<scroll>", 61 x 61): the symbol on each scroll's inventory
// picture redrawn as a few bold strokes a player can trace. The game samples every third pixel
// into a 21 x 21 grid and a trace marks a cell and its four neighbours, so every stroke is 9 px
// wide (three samples across: a pen following its middle covers it without straying) and stays
// clear of the outermost cells (the trace area's edge). Pixels are either ink or fully
// transparent: a faint fringe would be a cell the player cannot see but must cover.
// Style "rune", keys rune = snow | flame | wind | ward | sun, ink = colour.
#include <cmath>
#include <cstdio>

#include "paint.h"
#include "style.h"

namespace {

const double W = 9;  // stroke width

void stroke(cairo_t* cr) {
  cairo_set_line_width(cr, W);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A snowflake: three strokes through the middle.
void snow(cairo_t* cr) {
  for (int i = 0; i < 3; i++) {
    const double a = M_PI / 2 + i * M_PI / 3, dx = 21 * std::cos(a), dy = 21 * std::sin(a);
    cairo_move_to(cr, 30 - dx, 30 - dy);
    cairo_line_to(cr, 30 + dx, 30 + dy);
  }
  stroke(cr);
}

// A flame: one closed stroke, pointed at the top, round at the foot.
void flame(cairo_t* cr) {
  cairo_move_to(cr, 31, 8);
  cairo_curve_to(cr, 36, 20, 47, 26, 46, 38);
  cairo_curve_to(cr, 45, 50, 36, 53, 30, 53);
  cairo_curve_to(cr, 22, 53, 14, 48, 14, 38);
  cairo_curve_to(cr, 14, 28, 24, 24, 31, 8);
  cairo_close_path(cr);
  stroke(cr);
}

// Wind: a gust curling up at its end, and a shorter one below curling down.
void wind(cairo_t* cr) {
  cairo_move_to(cr, 8, 26);
  cairo_line_to(cr, 36, 26);
  cairo_curve_to(cr, 50, 26, 53, 12, 43, 9);
  cairo_curve_to(cr, 37, 8, 34, 14, 37, 18);
  cairo_move_to(cr, 14, 42);
  cairo_line_to(cr, 38, 42);
  cairo_curve_to(cr, 50, 42, 52, 53, 43, 53);
  stroke(cr);
}

// A ward: a ring struck through.
void ward(cairo_t* cr) {
  cairo_arc(cr, 30, 30, 19, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_move_to(cr, 17, 43);
  cairo_line_to(cr, 43, 17);
  stroke(cr);
}

// A sun: a small ring and eight short rays.
void sun(cairo_t* cr) {
  cairo_arc(cr, 30, 30, 10, 0, 2 * M_PI);
  cairo_close_path(cr);
  for (int i = 0; i < 8; i++) {
    const double a = i * M_PI / 4, c = std::cos(a), s = std::sin(a);
    cairo_move_to(cr, 30 + 20 * c, 30 + 20 * s);
    cairo_line_to(cr, 30 + 25 * c, 30 + 25 * s);
  }
  stroke(cr);
}

void st_rune(canvas& c) {
  cairo_t* cr = c.cr;
  const std::string kind = c.r.str("rune", "sun");
  const rgba ink = c.r.colour("ink", rgba{0.9, 0.8, 0.4, 1});
  set_source(cr, ink);
  if (kind == "snow") snow(cr);
  else if (kind == "flame") flame(cr);
  else if (kind == "wind") wind(cr);
  else if (kind == "ward") ward(cr);
  else if (kind == "sun") sun(cr);
  else {
    fprintf(stderr, "%s:%d: [%s] unknown rune \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), kind.c_str());
    c.ok = false;
    return;
  }
  // Ink or nothing; the stroke's core is a shade lighter so the rune glows from inside at 3x.
  cairo_surface_flush(c.surf);
  int stride = 0;
  uint32_t* px = surf_px(c.surf, stride);
  const rgba core = mix(ink, rgba{1, 1, 1, 1}, 0.35);
  std::vector<uint8_t> inside((size_t)c.w * c.h);
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++) inside[(size_t)y * c.w + x] = (px[y * stride + x] >> 24) >= 128;
  auto solid = [&](int x, int y) { return x >= 0 && y >= 0 && x < c.w && y < c.h && inside[(size_t)y * c.w + x]; };
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++) {
      uint32_t& p = px[y * stride + x];
      if (!solid(x, y)) {
        p = 0;
        continue;
      }
      const bool edge = !solid(x - 1, y) || !solid(x + 1, y) || !solid(x, y - 1) || !solid(x, y + 1);
      const rgba k = edge ? mix(ink, rgba{0, 0, 0, 1}, 0.25) : core;
      p = 0xFF000000u | (uint32_t)std::lround(k.r * 255) << 16 | (uint32_t)std::lround(k.g * 255) << 8 |
          (uint32_t)std::lround(k.b * 255);
    }
  surf_dirty(c.surf);
}

const std::vector<style_entry> table = {{"rune", st_rune}};
style_registration reg(table);

}  // namespace
