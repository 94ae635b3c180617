// The torn plan of the attic (style "puz_plan", key "part"): an inked plan of the house on old paper,
// torn into fifteen pieces, on the attic's table under the lantern.
//   bg     550x400: the table's boards
//   piece  one piece (key "n" = 0..14): the plan lies at x 60..500, y 30..350 of the puzzle area, and
//          each piece's picture is centred on its own place (key "place" = x y), so a piece drawn
//          centred there shows its part of the plan where it belongs. The tears follow one warped
//          partition of the paper around the fifteen places, so neighbours fit exactly.
//   tape   two strips of tape over the corner piece's tears, drawn with the top-left at (18,15)
// The plan shows the ground floor and the cellar; one room behind the cellar wall has no door.
#include <cmath>
#include <cstdio>

#include "cg_common.h"
#include "kit_manor.h"

namespace {
using namespace km;

const double places[15][2] = {{438, 288}, {325, 304}, {360, 267}, {215, 316}, {105, 317},
                              {244, 245}, {124, 241}, {449, 187}, {367, 174}, {252, 158},
                              {117, 165}, {436, 93},  {339, 92},  {209, 87},  {122, 81}};
const double px0 = 60, py0 = 30, px1 = 500, py1 = 350;
const char* hand_font = "Z003-MediumItalic.otf";

// Which piece a point of the paper belongs to (-1 off the paper): the nearest place, after the
// point is pushed about by a little noise so the tears wander.
int piece_at(double x, double y) {
  noise2 n{0x9A7E}, m{0x51D};
  double wx = x + 7 * (n.fbm(x / 18, y / 18, 3) - 0.5) * 2, wy = y + 7 * (m.fbm(x / 18, y / 18, 3) - 0.5) * 2;
  double edge = 3 * (n.value(x / 6, y / 6) - 0.5);
  if (x < px0 + edge || x > px1 - edge || y < py0 + edge || y > py1 - edge) return -1;
  int best = -1;
  double bd = 1e18;
  for (int k = 0; k < 15; k++) {
    double d = (wx - places[k][0]) * (wx - places[k][0]) + (wy - places[k][1]) * (wy - places[k][1]);
    if (d < bd) bd = d, best = k;
  }
  return best;
}

void room_label(cairo_t* cr, const char* text, double x, double y, double size) {
  use_font(cr, hand_font, size);
  text_path(cr, text, x, y);
  fill(cr, rgba{0.16, 0.12, 0.18, 0.9});
}

// The whole plan in area coordinates.
void draw_plan(cairo_t* cr) {
  cairo_surface_t* paper = tex_parchment(560, 420, 0x71A4, rgba{0.86, 0.80, 0.66, 1}, rgba{0.58, 0.48, 0.34, 1}, 1.2);
  cairo_rectangle(cr, 0, 0, 550, 400);
  fill_with(cr, paper);
  cairo_surface_destroy(paper);
  const rgba ink{0.18, 0.14, 0.22, 0.92};
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  auto wall = [&](double x0, double y0, double x1, double y1, double w = 3) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, w);
    set_source(cr, ink);
    cairo_stroke(cr);
  };
  // A door: a gap in a wall with its swing drawn as a quarter circle.
  auto door = [&](double x, double y, bool vertical) {
    set_source(cr, rgba{0.82, 0.76, 0.62, 1});
    cairo_rectangle(cr, x - (vertical ? 3 : 0), y - (vertical ? 0 : 3), vertical ? 6 : 18, vertical ? 18 : 6);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    set_source(cr, ink);
    if (vertical) cairo_arc(cr, x, y, 18, 0, M_PI / 2);
    else cairo_arc(cr, x, y, 18, -M_PI / 2, 0);
    cairo_stroke(cr);
  };
  use_font(cr, hand_font, 20);
  text_path(cr, "The house", 150, 52);
  fill(cr, ink);
  text_path(cr, "Below stairs", 395, 52);
  fill(cr, ink);
  // Ground floor: hall in the middle, guest room, kitchen, study, the stair.
  wall(80, 70, 300, 70);
  wall(80, 330, 300, 330);
  wall(80, 70, 80, 330);
  wall(300, 70, 300, 330);
  wall(80, 190, 160, 190);
  wall(160, 70, 160, 330);
  wall(220, 70, 220, 330);
  wall(220, 210, 300, 210);
  door(160, 120, true);
  door(160, 250, true);
  door(220, 140, true);
  door(220, 270, true);
  door(100, 330, false);  // the front door
  for (int i = 0; i < 7; i++) wall(228, 100 + i * 12, 292, 100 + i * 12, 1);
  room_label(cr, "Guest room", 120, 130, 12);
  room_label(cr, "Study", 120, 262, 12);
  room_label(cr, "Hall", 190, 200, 14);
  room_label(cr, "Stair", 260, 190, 11);
  room_label(cr, "Kitchen", 260, 280, 12);
  // Below stairs: the cellar and, behind its east wall, a room with no door.
  wall(320, 70, 480, 70);
  wall(320, 330, 480, 330);
  wall(320, 70, 320, 330);
  wall(480, 70, 480, 330);
  wall(320, 200, 410, 200);
  wall(410, 70, 410, 330, 4);
  door(320, 240, true);
  for (int i = 0; i < 5; i++) wall(330 + i * 14, 308, 330 + i * 14, 326, 1);
  room_label(cr, "Cellar", 365, 260, 13);
  room_label(cr, "Store", 365, 135, 12);
  door(340, 200, false);
  // The doorless room: faint hatching and a question in a second hand.
  cairo_save(cr);
  cairo_rectangle(cr, 412, 72, 66, 256);
  cairo_clip(cr);
  cairo_set_line_width(cr, 0.8);
  set_source(cr, rgba{0.45, 0.12, 0.10, 0.35});
  for (double d = -260; d < 80; d += 9) {
    cairo_move_to(cr, 412 + d, 72);
    cairo_line_to(cr, 412 + d + 256, 328);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  use_font(cr, hand_font, 22);
  text_path(cr, "?", 445, 200);
  fill(cr, rgba{0.55, 0.12, 0.10, 0.9});
  // Stains and a fold line.
  cairo_arc(cr, 380, 300, 26, 0, 2 * M_PI);
  fill(cr, rgba{0.45, 0.32, 0.18, 0.12});
  wall(280, 30, 280, 350, 0.7);
}

void paint_piece(canvas& c) {
  const int k = c.r.integer("n", 0);
  const double ox = places[k][0] - c.w / 2.0, oy = places[k][1] - c.h / 2.0;
  cairo_surface_t* full = surf_new(c.w, c.h);
  cairo_t* cr = cairo_create(full);
  cairo_translate(cr, -ox, -oy);
  draw_plan(cr);
  cairo_destroy(cr);
  int sf, sc;
  uint32_t* src = surf_px(full, sf);
  uint32_t* dst = surf_px(c.surf, sc);
  auto member = [&](double x, double y) { return piece_at(x, y) == k; };
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++) {
      const double wx = ox + x + 0.5, wy = oy + y + 0.5;
      if (!member(wx, wy)) continue;
      uint32_t p = src[y * sf + x];
      // Paper fibres show white along a tear.
      if (!member(wx - 2, wy) || !member(wx + 2, wy) || !member(wx, wy - 2) || !member(wx, wy + 2)) {
        int r = ((p >> 16) & 255) * 0.3 + 240 * 0.7, g = ((p >> 8) & 255) * 0.3 + 232 * 0.7, b = (p & 255) * 0.3 + 210 * 0.7;
        p = 0xFF000000u | (r << 16) | (g << 8) | b;
      }
      dst[y * sc + x] = p | 0xFF000000u;
    }
  surf_dirty(c.surf);
  cairo_surface_destroy(full);
}

void paint_bg(canvas& c) {
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  plank_style ps;
  ps.width = 44;
  ps.seed = c.seed;
  ps.dark = {0.20, 0.13, 0.08, 1};
  ps.light = {0.44, 0.30, 0.18, 1};
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  fill_fn(cr, [&](double x, double y) { return mat_planks(ps, x, y); });
  // Dust, and a paler patch where the plan lay for years.
  cairo_rectangle(cr, 66, 36, 440, 320);
  fill(cr, rgba{0.9, 0.8, 0.6, 0.06});
  cobweb(cr, 550, 0, 90, M_PI / 2, M_PI, rgba{0.85, 0.85, 0.9, 0.35}, c.seed);
  rig r;
  r.ambient_top = {0.38, 0.34, 0.40, 1};
  r.ambient_bottom = {0.26, 0.24, 0.30, 1};
  r.bottom = 400;
  r.lamps = {{280, 180, 520, rgba{1.0, 0.74, 0.42, 1}, 1.6}};
  light_apply(l, r);
  layer_flush(c, l);
  vignette(c, 0.6, 0.45);
  surf_grain(c.surf, 0.025, c.seed);
}

void paint_tape(canvas& c) {
  cairo_t* cr = c.cr;
  // Strips across the corner's tears (picture coordinates; the picture sits at (18,15) of the area).
  auto strip = [&](double cx, double cy, double a) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    path_tornrect(cr, -30, -9, 60, 18, 1.5, c.seed + (uint64_t)(cx * 7));
    cairo_restore(cr);
    fill(cr, rgba{0.92, 0.86, 0.62, 0.55});
  };
  strip(147, 62, 1.35);
  strip(100, 106, 0.12);
}

void st_puz_plan(canvas& c) {
  std::string part = c.r.str("part");
  if (part == "bg") paint_bg(c);
  else if (part == "piece") paint_piece(c);
  else if (part == "tape") paint_tape(c);
  else {
    fprintf(stderr, "%s:%d: [%s] unknown torn-plan part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"puz_plan", st_puz_plan}};
style_registration reg(table);

}  // namespace
