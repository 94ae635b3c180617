// Item drawings of the family's magic and treasures: potion flasks, spell scrolls, the four
// amulets, the fourteen wax seals, eyes and gems. Each kind has one drawing with variants chosen by
// recipe keys, so that the members of a set differ in shape as well as in colour.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "cg_common.h"

#include "items_paint.h"

namespace {

// Shared metal colours: gold is the amulet's default metal and also paints the scroll finials and
// the setting of the gem eye, silver is the half moon's default.
const rgba gold = {0.8, 0.6, 0.26, 1};
const rgba silver = {0.72, 0.74, 0.8, 1};
const rgba bronze = {0.62, 0.42, 0.22, 1};

// --- flasks: shape = round | tall | cone | square | bottle; liquid colour (absent: empty), level,
// glass colour, label = link | none, bubbles ---
void flask_path(cairo_t* cr, const std::string& shape) {
  // Only builds a closed outline and neither fills nor strokes it, so flask can rebuild it after
  // the liquid has used up the path. Every shape keeps its neck between about x 42 and 58 near the
  // top, which is why the lip and cork drawn later at fixed positions fit all of them. Any shape
  // name not matched below falls through to the tall outline.
  if (shape == "round") {
    cairo_move_to(cr, 42, 8);
    cairo_line_to(cr, 42, 40);
    // arc_negative with an end angle above the start lowers the end by 2π until it is below the
    // start: 1.6π becomes -2.4π, so the bulb sweeps 1.8π from (41.3, 39.4) round the bottom (y 94)
    // to (58.7, 39.4), leaving the top gap where the neck joins.
    cairo_arc_negative(cr, 50, 66, 28, -M_PI * 0.6, -M_PI * 0.4 + 2 * M_PI);
    cairo_line_to(cr, 58, 8);
    cairo_close_path(cr);
  } else if (shape == "cone") {
    cairo_move_to(cr, 43, 8);
    cairo_line_to(cr, 43, 36);
    cairo_line_to(cr, 20, 84);
    cairo_curve_to(cr, 17, 92, 22, 95, 28, 95);
    cairo_line_to(cr, 72, 95);
    cairo_curve_to(cr, 78, 95, 83, 92, 80, 84);
    cairo_line_to(cr, 57, 36);
    cairo_line_to(cr, 57, 8);
    cairo_close_path(cr);
  } else if (shape == "square") {
    cairo_move_to(cr, 43, 10);
    cairo_line_to(cr, 43, 26);
    cairo_line_to(cr, 30, 34);
    cairo_line_to(cr, 27, 90);
    cairo_curve_to(cr, 27, 95, 30, 96, 34, 96);
    cairo_line_to(cr, 66, 96);
    cairo_curve_to(cr, 70, 96, 73, 95, 73, 90);
    cairo_line_to(cr, 70, 34);
    cairo_line_to(cr, 57, 26);
    cairo_line_to(cr, 57, 10);
    cairo_close_path(cr);
  } else if (shape == "bottle") {
    cairo_move_to(cr, 44, 6);
    cairo_line_to(cr, 44, 28);
    cairo_curve_to(cr, 44, 38, 33, 40, 33, 52);
    cairo_line_to(cr, 33, 92);
    cairo_curve_to(cr, 33, 96, 36, 97, 40, 97);
    cairo_line_to(cr, 60, 97);
    cairo_curve_to(cr, 64, 97, 67, 96, 67, 92);
    cairo_line_to(cr, 67, 52);
    cairo_curve_to(cr, 67, 40, 56, 38, 56, 28);
    cairo_line_to(cr, 56, 6);
    cairo_close_path(cr);
  } else {  // tall
    cairo_move_to(cr, 43, 8);
    cairo_line_to(cr, 43, 24);
    cairo_curve_to(cr, 43, 30, 30, 30, 30, 42);
    cairo_line_to(cr, 30, 90);
    cairo_curve_to(cr, 30, 95, 34, 96, 38, 96);
    cairo_line_to(cr, 62, 96);
    cairo_curve_to(cr, 66, 96, 70, 95, 70, 90);
    cairo_line_to(cr, 70, 42);
    cairo_curve_to(cr, 70, 30, 57, 30, 57, 24);
    cairo_line_to(cr, 57, 8);
    cairo_close_path(cr);
  }
}

// Whether the flask is full depends only on the presence of the liquid key, not on its value;
// without it only the faint dark inside, the glass, the lip and the optional cork, ribbon and
// label are painted.
void flask(item_ctx& x) {
  cairo_t* cr = x.cr;
  std::string shape = x.str("shape", "round");
  rgba glass = x.colour("glass", rgba{0.7, 0.78, 0.8, 1});
  bool full = x.c.r.has("liquid");
  rgba liq = x.colour("liquid", rgba{});
  double level = x.num("level", 0.62);
  flask_path(cr, shape);
  double x0, y0, x1, y1;
  // The bounding box of the chosen outline drives the liquid level and the reflection streak, so
  // both follow each shape; y1 is its lowest point.
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  // Dark inside first, so that the glass reads as a vessel on the dark panel.
  cairo_set_source_rgba(cr, 0.08, 0.06, 0.1, full ? 0.5 : 0.15);
  // The outline is preserved because the liquid clips to it next.
  cairo_fill_preserve(cr);
  if (full) {
    // Level 0 puts the surface on the bottom and level 1 at y 30, near the shoulders; for the
    // round flask y1 is 94, so the default 0.62 gives 94 - 64 × 0.62 ≈ 54.3.
    double ly = y1 - (y1 - 30) * level;
    cairo_save(cr);
    // The clip keeps the flask's outline while the path is cleared, so the liquid rectangle, the
    // glow, the meniscus and the bubbles all stay inside the glass.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // Starts at the surface and reaches 100 units down, always past the bottom of the box.
    cairo_rectangle(cr, 0, ly, 100, 100);
    mat_solid(x, liq, 0.35);
    cairo_new_path(cr);
    // Light glowing inside the brew, brighter towards the bottom.
    glow_spot(x, 50, (ly + y1) / 2 + 4, (y1 - ly) * 0.8, shade(liq, 1.3), 0.5);
    // Meniscus.
    cairo_save(cr);
    // The surface ellipse is a radius-40 circle squashed to 40 × 7.2; the path is kept in device
    // space, so the restore before the fill does not undo the squash, and the clip trims it to the
    // vessel's width.
    cairo_translate(cr, 50, ly);
    cairo_scale(cr, 1, 0.18);
    cairo_arc(cr, 0, 0, 40, 0, 2 * M_PI);
    cairo_restore(cr);
    set_source(cr, with_alpha(shade(liq, 1.5), 0.8));
    cairo_fill(cr);
    // Bubbles.
    cg_rng rng(x.c.seed);
    int n = int(x.num("bubbles", 0));
    for (int i = 0; i < n; i++) {
      double bx = rng.range(38, 62), by = rng.range(ly + 4, y1 - 6), br = rng.range(1.2, 3);
      cairo_arc(cr, bx, by, br, 0, 2 * M_PI);
      line(x, with_alpha(shade(liq, 1.7), 0.8), 0.9);
    }
    // The restore drops the liquid clip; cairo's save and restore do not keep the path, so the
    // outline has to be built again for the glass.
    cairo_restore(cr);
    flask_path(cr, shape);
  }
  // The glass gets 0.25 over liquid and 0.5 when empty.
  mat_glass(x, glass, full ? 0.25 : 0.5);
  edge(x, glass, 1.4);
  // Reflection streak on the lit side, and the lip.
  cairo_move_to(cr, x0 + 7, y1 - 14);
  cairo_curve_to(cr, x0 + 4, y1 - 30, x0 + 6, (y0 + y1) / 2, x0 + 12, (y0 + y1) / 2 - 8);
  line(x, rgba{1, 0.97, 0.9, 0.7}, 2.6);
  cairo_move_to(cr, 46, 12);
  cairo_line_to(cr, 46, 26);
  line(x, rgba{1, 0.97, 0.9, 0.45}, 1.6);
  // The lip is a fixed box from x 40 to 60 at y 6..12, a little wider than every neck.
  path_roundrect(cr, 40, 6, 20, 6, 3);
  mat_glass(x, glass, 0.6);
  edge(x, glass, 1);
  // Cork, with a ribbon or a wax cap when asked.
  if (x.num("cork", 1) > 0) {
    path_roundrect(cr, 42, -1, 16, 12, 3);
    mat_solid(x, rgba{0.6, 0.42, 0.24, 1}, 0.3);
    edge(x, rgba{0.6, 0.42, 0.24, 1}, 1);
    if (x.c.r.has("wax")) {
      rgba wax = x.colour("wax", rgba{0.6, 0.1, 0.1, 1});
      cairo_move_to(cr, 40, 2);
      cairo_curve_to(cr, 40, -4, 60, -4, 60, 2);
      cairo_line_to(cr, 61, 12);
      cairo_curve_to(cr, 58, 16, 56, 11, 54, 14);
      cairo_curve_to(cr, 50, 17, 46, 12, 42, 15);
      cairo_line_to(cr, 40, 2);
      cairo_close_path(cr);
      mat_solid(x, wax, 0.4);
      edge(x, wax, 1);
    }
  }
  if (x.c.r.has("ribbon")) {
    rgba rb = x.colour("ribbon", rgba{0.2, 0.3, 0.7, 1});
    cairo_move_to(cr, 41, 16);
    cairo_curve_to(cr, 46, 19, 54, 19, 59, 16);
    line(x, rb, 3.4);
    cairo_move_to(cr, 58, 17);
    cairo_curve_to(cr, 66, 22, 62, 30, 68, 36);
    cairo_move_to(cr, 58, 17);
    cairo_curve_to(cr, 70, 16, 72, 24, 76, 26);
    line(x, rb, 2.6);
  }
  std::string label = x.str("label", "none");
  // Any label value other than none paints the blank paper; only link and eye add a mark on it.
  if (label != "none") {
    // The paper is 24 high, so it covers y 52..76 on the square flask and 58..82 on all others.
    double ly0 = shape == "square" ? 52 : 58;
    path_roundrect(cr, 34, ly0, 32, 24, 2);
    mat_paper(x, rgba{0.93, 0.86, 0.68, 1}, rgba{0.7, 0.55, 0.34, 1});
    edge(x, rgba{0.6, 0.45, 0.3, 1}, 1);
    rgba ink = {0.3, 0.15, 0.1, 1};
    if (label == "link") {
      // Two ellipses of half-width 7 and half-height 4.25 centred 11 apart (x 44.5 and 55.5)
      // overlap from 48.5 to 51.5, reading as two linked rings.
      for (double dx : {-5.5, 5.5}) {
        cairo_save(cr);
        cairo_translate(cr, 50 + dx, ly0 + 12);
        cairo_scale(cr, 1.4, 0.85);
        cairo_arc(cr, 0, 0, 5, 0, 2 * M_PI);
        cairo_restore(cr);
        line(x, ink, 2);
      }
    } else if (label == "eye") {
      cairo_move_to(cr, 38, ly0 + 12);
      cairo_curve_to(cr, 44, ly0 + 4, 56, ly0 + 4, 62, ly0 + 12);
      cairo_curve_to(cr, 56, ly0 + 20, 44, ly0 + 20, 38, ly0 + 12);
      line(x, ink, 1.8);
      cairo_arc(cr, 50, ly0 + 12, 3, 0, 2 * M_PI);
      set_source(cr, ink);
      cairo_fill(cr);
    }
  }
  // The outer glow needs both a liquid and a positive glow key, whose value is passed on as the
  // glow's last argument.
  if (full && x.num("glow", 0) > 0) glow_spot(x, 50, (y0 + y1) / 2 + 10, 44, liq, x.num("glow", 0));
}

// --- spell scrolls: parchment between two rods, a rune painted in coloured ink.
// rune = snow | flame | wind | ward | sun; ink, ribbon, paper colours ---
void rune(item_ctx& x, const std::string& kind, rgba ink) {
  // Every rune is centred on (50, 51) and reaches at most about 23 units out, inside the
  // parchment; any kind not matched is drawn as the sun.
  cairo_t* cr = x.cr;
  double cx = 50, cy = 51;
  if (kind == "snow") {
    // Six arms 60° apart, the first pointing straight up, each carrying two pairs of barbs: at 9
    // from the centre 6 long, at 15 from it 4.5 long, both turned 0.75 rad to either side of the
    // arm. All of them are collected as subpaths and stroked once.
    for (int i = 0; i < 6; i++) {
      double a = i * M_PI / 3 - M_PI / 2, c = std::cos(a), s = std::sin(a);
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + 20 * c, cy + 20 * s);
      for (double d : {9.0, 15.0}) {
        double l = d == 9 ? 6 : 4.5;
        for (int k = -1; k <= 1; k += 2) {
          double b = a + k * 0.75;
          cairo_move_to(cr, cx + d * c, cy + d * s);
          cairo_line_to(cr, cx + d * c + l * std::cos(b), cy + d * s + l * std::sin(b));
        }
      }
    }
    line(x, ink, 3);
  } else if (kind == "flame") {
    cairo_move_to(cr, cx, cy - 22);
    cairo_curve_to(cr, cx + 6, cy - 10, cx + 18, cy - 4, cx + 14, cy + 10);
    cairo_curve_to(cr, cx + 11, cy + 20, cx - 11, cy + 20, cx - 14, cy + 10);
    cairo_curve_to(cr, cx - 17, cy, cx - 6, cy - 6, cx - 4, cy - 14);
    cairo_curve_to(cr, cx + 2, cy - 8, cx, cy - 16, cx, cy - 22);
    cairo_close_path(cr);
    set_source(cr, with_alpha(ink, 0.9));
    cairo_fill(cr);
    // A drop falling from the flame: the melting.
    cairo_move_to(cr, cx, cy + 4);
    cairo_curve_to(cr, cx + 5, cy + 10, cx + 5, cy + 15, cx, cy + 15);
    cairo_curve_to(cr, cx - 5, cy + 15, cx - 5, cy + 10, cx, cy + 4);
    cairo_set_source_rgba(cr, 0.98, 0.9, 0.7, 0.95);
    cairo_fill(cr);
  } else if (kind == "wind") {
    // Two curls and a short stroke are built as separate subpaths and stroked in one call at width
    // 3.2.
    cairo_move_to(cr, cx - 22, cy + 2);
    cairo_curve_to(cr, cx - 6, cy + 2, cx + 16, cy + 2, cx + 16, cy - 8);
    cairo_curve_to(cr, cx + 16, cy - 18, cx + 2, cy - 18, cx + 2, cy - 9);
    cairo_curve_to(cr, cx + 2, cy - 4, cx + 9, cy - 3, cx + 9, cy - 8);
    cairo_move_to(cr, cx - 22, cy + 11);
    cairo_curve_to(cr, cx - 2, cy + 11, cx + 20, cy + 9, cx + 20, cy + 17);
    cairo_curve_to(cr, cx + 20, cy + 24, cx + 10, cy + 24, cx + 10, cy + 18);
    cairo_move_to(cr, cx - 18, cy - 8);
    cairo_line_to(cr, cx - 4, cy - 8);
    line(x, ink, 3.2);
  } else if (kind == "ward") {
    cairo_arc(cr, cx, cy, 17, 0, 2 * M_PI);
    line(x, ink, 3.2);
    cairo_move_to(cr, cx - 12, cy + 12);
    cairo_line_to(cr, cx + 12, cy - 12);
    line(x, ink, 3.2);
    path_star(cr, cx - 7, cy - 7, 4.5, 1.8, 4, 0);
    path_star(cr, cx + 7, cy + 7, 4.5, 1.8, 4, 0);
    set_source(cr, ink);
    cairo_fill(cr);
  } else {  // sun
    cairo_arc(cr, cx, cy, 9, 0, 2 * M_PI);
    set_source(cr, ink);
    cairo_fill(cr);
    // Twelve rays 30° apart, all starting at radius 13 to leave a 4-unit gap around the disc of
    // radius 9; even-numbered rays reach 23 and odd ones 18.
    for (int i = 0; i < 12; i++) {
      double a = i * M_PI / 6, r0 = 13, r1 = i % 2 ? 18 : 23;
      cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
      cairo_line_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
    }
    line(x, ink, 2.8);
  }
}

void scroll(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba ink = x.colour("ink", rgba{0.3, 0.2, 0.5, 1});
  rgba ribbon = x.colour("ribbon", rgba{0.55, 0.12, 0.2, 1});
  rgba paper = x.colour("paper", rgba{0.93, 0.86, 0.68, 1});
  // A slight tilt: it lies in the slot rather than standing to attention.
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, x.num("tilt", -8) * M_PI / 180);
  cairo_translate(cr, -50, -50);
  // Sheet with a wavy lower edge where it curls onto the lower rod.
  cairo_move_to(cr, 20, 16);
  cairo_line_to(cr, 80, 16);
  cairo_line_to(cr, 80, 84);
  cairo_curve_to(cr, 66, 80, 34, 88, 20, 84);
  cairo_close_path(cr);
  mat_paper(x, paper, mix(paper, rgba{0.55, 0.38, 0.2, 1}, 0.6));
  edge(x, rgba{0.6, 0.45, 0.28, 1}, 1.2);
  // The rune with a faint magical glow behind it.
  glow_spot(x, 50, 51, 30, ink, 0.35);
  rune(x, x.str("rune", "sun"), ink);
  // Rods: wooden cylinders with brass finials.
  for (double ry : {15.0, 86.0}) {
    path_roundrect(cr, 13, ry - 6, 74, 12, 6);
    mat_wood(x, rgba{0.28, 0.15, 0.07, 1}, rgba{0.6, 0.38, 0.2, 1}, 90);
    edge(x, rgba{0.3, 0.16, 0.07, 1}, 1.2);
    for (double fx : {10.0, 90.0}) {
      cairo_arc(cr, fx, ry, 5.5, 0, 2 * M_PI);
      mat_solid(x, gold, 0.6);
      edge(x, gold, 1);
    }
  }
  // Ribbon tied round the upper rod, its ends hanging.
  cairo_rectangle(cr, 28, 8, 7, 14);
  mat_solid(x, ribbon, 0.3);
  edge(x, ribbon, 1);
  cairo_move_to(cr, 31, 21);
  cairo_curve_to(cr, 29, 30, 24, 34, 26, 42);
  cairo_move_to(cr, 32, 21);
  cairo_curve_to(cr, 36, 30, 34, 36, 38, 40);
  tube(x, ribbon, 4);
}

// --- amulets: shape = triangle | drop | round | square; frame metal, gem colour, sign ---
void amulet_path(cairo_t* cr, const std::string& shape, double s) {
  // One outline serves three rings of the amulet: scale 1 for the frame, 0.86 for the engraved
  // inner line and 0.62 for the stone. The path is stored in device space, so the restore keeps
  // the scaled outline. The square shape is drawn as a square standing on a corner, and any shape
  // not matched is a circle of radius 31 about (50, 58); at scale 0.62 that stone has radius about
  // 19.
  cairo_save(cr);
  cairo_translate(cr, 50, 60);
  cairo_scale(cr, s, s);
  if (shape == "triangle") {
    cairo_move_to(cr, 0, -34);
    cairo_curve_to(cr, 4, -34, 36, 22, 34, 26);
    cairo_curve_to(cr, 32, 30, -32, 30, -34, 26);
    cairo_curve_to(cr, -36, 22, -4, -34, 0, -34);
    cairo_close_path(cr);
  } else if (shape == "drop") {
    cairo_move_to(cr, 0, -36);
    cairo_curve_to(cr, 12, -18, 30, -2, 30, 10);
    cairo_curve_to(cr, 30, 28, 16, 34, 0, 34);
    cairo_curve_to(cr, -16, 34, -30, 28, -30, 10);
    cairo_curve_to(cr, -30, -2, -12, -18, 0, -36);
    cairo_close_path(cr);
  } else if (shape == "square") {
    cairo_move_to(cr, 0, -34);
    cairo_line_to(cr, 32, -2);
    cairo_line_to(cr, 0, 30);
    cairo_line_to(cr, -32, -2);
    cairo_close_path(cr);
  } else {
    cairo_arc(cr, 0, -2, 31, 0, 2 * M_PI);
  }
  cairo_restore(cr);
}

void amulet(item_ctx& x) {
  cairo_t* cr = x.cr;
  std::string shape = x.str("shape", "round"), sign = x.str("sign", "");
  rgba metal = x.colour("metal", gold), gem = x.colour("gem", rgba{0.8, 0.2, 0.1, 1});
  // Cord over the top.
  cairo_move_to(cr, 18, 2);
  cairo_curve_to(cr, 26, 18, 38, 24, 50, 26);
  cairo_curve_to(cr, 62, 24, 74, 18, 82, 2);
  tube(x, rgba{0.35, 0.22, 0.14, 1}, 3.4);
  cairo_arc(cr, 50, 25, 5, 0, 2 * M_PI);
  tube(x, metal, 3);
  // Wings appear only on the round shape; scale(k, 1) mirrors the same three feathers to the left
  // side at x 20 and to the right at x 80.
  if (shape == "round") {
    // Little wings on the air amulet's rim.
    for (int k = -1; k <= 1; k += 2) {
      cairo_save(cr);
      cairo_translate(cr, 50 + k * 30, 52);
      cairo_scale(cr, k, 1);
      for (int f = 0; f < 3; f++) {
        cairo_move_to(cr, 0, f * 6 - 2);
        cairo_curve_to(cr, 8, f * 5 - 12, 16, f * 5 - 12, 18 - f * 3, f * 5 - 8);
        cairo_curve_to(cr, 12, f * 5 - 2, 6, f * 5, 0, f * 6 + 2);
        cairo_close_path(cr);
      }
      mat_solid(x, shade(metal, 1.1), 0.3);
      edge(x, metal, 1);
      cairo_restore(cr);
    }
  }
  amulet_path(cr, shape, 1);
  mat_metal(x, metal);
  edge(x, metal, 1.6);
  amulet_path(cr, shape, 0.86);
  line(x, with_alpha(shade(metal, 0.45), 0.7), 1.4);
  amulet_path(cr, shape, 0.62);
  mat_solid(x, gem, 0.55);
  edge(x, gem, 1.2);
  glow_spot(x, 50, 60, 22, shade(gem, 1.2), 0.45);
  // The element's sign, cut into the stone in light lines.
  rgba ink = with_alpha(shade(gem, 1.7), 0.85);
  // The sign key defaults to the empty string, which matches none of the cases, so the stone is
  // left uncut.
  if (sign == "flame") {
    cairo_move_to(cr, 50, 50);
    cairo_curve_to(cr, 56, 58, 58, 66, 50, 72);
    cairo_curve_to(cr, 42, 66, 44, 58, 50, 50);
    line(x, ink, 2.2);
  } else if (sign == "wave") {
    for (double y : {56.0, 64.0}) {
      cairo_move_to(cr, 39, y);
      cairo_curve_to(cr, 44, y - 5, 48, y - 5, 50, y);
      cairo_curve_to(cr, 52, y + 5, 56, y + 5, 61, y);
    }
    line(x, ink, 2.2);
  } else if (sign == "swirl") {
    cairo_move_to(cr, 40, 58);
    cairo_curve_to(cr, 40, 46, 60, 46, 60, 56);
    cairo_curve_to(cr, 60, 64, 48, 64, 48, 57);
    cairo_curve_to(cr, 48, 53, 54, 53, 54, 57);
    line(x, ink, 2.2);
  } else if (sign == "mountain") {
    cairo_move_to(cr, 38, 66);
    cairo_line_to(cr, 46, 52);
    cairo_line_to(cr, 51, 60);
    cairo_line_to(cr, 55, 55);
    cairo_line_to(cr, 62, 66);
    line(x, ink, 2.2);
  }
  shine(x, 42, 50, 6, 0.9);
}

// --- wax seals: one disc of wax with its stamped sign; wax colour, sign ---
void sign_path(item_ctx& x, const std::string& sign) {
  // Builds the sign's path only; seal decides whether to fill or stroke it through sign_filled.
  // The new_sub_path calls keep cairo from joining the current point to the start of an arc with a
  // line. Any sign not matched is drawn as the mountain.
  cairo_t* cr = x.cr;
  // Signs are drawn around (0, 0), about 36 units across; strokes use the current line width.
  if (sign == "sun") {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
    for (int i = 0; i < 8; i++) {
      double a = i * M_PI / 4;
      cairo_move_to(cr, 12 * std::cos(a), 12 * std::sin(a));
      cairo_line_to(cr, 18 * std::cos(a), 18 * std::sin(a));
    }
  } else if (sign == "moon") {
    cairo_new_sub_path(cr);
    // The outer arc of radius 16 covers the left side from 0.35π to 1.65π; the inner arc about (7,
    // 0) runs back the other way, cutting a crescent that opens to the right.
    cairo_arc(cr, 0, 0, 16, M_PI * 0.35, M_PI * 1.65);
    cairo_arc_negative(cr, 7, 0, 12, M_PI * 1.45, M_PI * 0.55);
    cairo_close_path(cr);
  } else if (sign == "star") {
    path_star(cr, 0, 1, 18, 7.5, 5);
  } else if (sign == "wave") {
    for (double y : {-7.0, 4.0, 15.0}) {
      cairo_move_to(cr, -16, y - 4);
      cairo_curve_to(cr, -10, y - 12, -4, y - 8, 0, y - 4);
      cairo_curve_to(cr, 4, y, 10, y + 2, 16, y - 6);
    }
  } else if (sign == "leaf") {
    cairo_move_to(cr, -14, 14);
    cairo_curve_to(cr, -16, -6, 2, -16, 16, -16);
    cairo_curve_to(cr, 16, 0, 6, 16, -14, 14);
    cairo_close_path(cr);
    cairo_move_to(cr, -14, 14);
    cairo_line_to(cr, 8, -8);
  } else if (sign == "flame") {
    cairo_move_to(cr, 0, -18);
    cairo_curve_to(cr, 6, -8, 14, -2, 12, 8);
    cairo_curve_to(cr, 10, 16, -10, 16, -12, 8);
    cairo_curve_to(cr, -14, 0, -6, -4, -4, -10);
    cairo_curve_to(cr, 0, -6, 0, -12, 0, -18);
    cairo_close_path(cr);
  } else if (sign == "eye") {
    cairo_move_to(cr, -18, 0);
    cairo_curve_to(cr, -8, -12, 8, -12, 18, 0);
    cairo_curve_to(cr, 8, 12, -8, 12, -18, 0);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 5, 0, 2 * M_PI);
  } else if (sign == "key") {
    cairo_new_sub_path(cr);
    cairo_arc(cr, -9, 0, 7, 0, 2 * M_PI);
    cairo_move_to(cr, -2, 0);
    cairo_line_to(cr, 17, 0);
    cairo_move_to(cr, 11, 0);
    cairo_line_to(cr, 11, 7);
    cairo_move_to(cr, 16, 0);
    cairo_line_to(cr, 16, 6);
  } else if (sign == "fish") {
    cairo_move_to(cr, -12, 0);
    cairo_curve_to(cr, -4, -12, 10, -10, 14, 0);
    cairo_curve_to(cr, 10, 10, -4, 12, -12, 0);
    cairo_line_to(cr, -18, -7);
    cairo_move_to(cr, -12, 0);
    cairo_line_to(cr, -18, 7);
  } else if (sign == "bird") {
    cairo_move_to(cr, -18, -2);
    cairo_curve_to(cr, -10, -12, -4, -8, 0, 2);
    cairo_curve_to(cr, 4, -8, 10, -12, 18, -2);
    cairo_move_to(cr, -10, 10);
    cairo_curve_to(cr, -5, 5, -2, 7, 0, 12);
    cairo_curve_to(cr, 2, 7, 5, 5, 10, 10);
  } else if (sign == "tree") {
    cairo_move_to(cr, 0, 18);
    cairo_line_to(cr, 0, -4);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -7, 11, 0, 2 * M_PI);
    cairo_move_to(cr, -8, 18);
    cairo_line_to(cr, 8, 18);
  } else if (sign == "heart") {
    cairo_move_to(cr, 0, 16);
    cairo_curve_to(cr, -20, 2, -14, -16, 0, -6);
    cairo_curve_to(cr, 14, -16, 20, 2, 0, 16);
    cairo_close_path(cr);
  } else if (sign == "spiral") {
    // Forty points, each step turning 0.42 rad and moving out 0.45, so the spiral ends at radius
    // 18 after 16.8 rad, about 2.7 turns.
    cairo_move_to(cr, 0, 0);
    for (int i = 1; i <= 40; i++) {
      double a = i * 0.42, r = i * 0.45;
      cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
  } else {  // mountain: the island
    cairo_move_to(cr, -18, 12);
    cairo_line_to(cr, -6, -10);
    cairo_line_to(cr, 0, -2);
    cairo_line_to(cr, 6, -14);
    cairo_line_to(cr, 18, 12);
    cairo_close_path(cr);
    cairo_move_to(cr, -20, 17);
    cairo_curve_to(cr, -10, 13, 10, 21, 20, 17);
  }
}

// Whether a sign is a filled shape (else it is a line drawing).
bool sign_filled(const std::string& s) { return s == "moon" || s == "star" || s == "flame" || s == "heart" || s == "mountain"; }

void seal(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba wax = x.colour("wax", rgba{0.62, 0.08, 0.1, 1});
  std::string sign = x.str("sign", "star");
  noise2 n{x.c.seed};
  // The poured edge: irregular, with a few drips.
  cairo_new_sub_path(cr);
  // Seventy-two points 5° apart; the radius of 46 is varied by noise read along a circle of radius
  // 2.4 about (7, 7), so neighbouring points change smoothly and the last point meets the first
  // without a step.
  for (int i = 0; i < 72; i++) {
    double a = i * 2 * M_PI / 72;
    double r = 46 * (0.92 + 0.1 * n.value(std::cos(a) * 2.4 + 7, std::sin(a) * 2.4 + 7));
    cairo_line_to(cr, 50 + r * std::cos(a), 50 + r * std::sin(a));
  }
  cairo_close_path(cr);
  // The highlight starts from a small circle at (36, 32), upper left, and reaches the full radius
  // of 50 at the centre; the fill holds its own reference to the pattern, so destroying it
  // straight after the fill is allowed, and the preserved path is outlined next.
  cairo_pattern_t* g = cairo_pattern_create_radial(36, 32, 4, 50, 50, 50);
  rgba hi = shade(wax, 1.35), lo = mix(shade(wax, 0.35), rgba{0.1, 0.04, 0.12, 1}, 0.3);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, wax.r, wax.g, wax.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  edge(x, wax, 1.4);
  // The stamp's pressed ring: a dark groove with a lit lower lip.
  cairo_arc(cr, 50, 50, 33, 0, 2 * M_PI);
  line(x, with_alpha(shade(wax, 0.4), 0.85), 3);
  // Shifted by (0.8, 1.2) and limited to 0.1π..0.9π, which is the lower half since y grows
  // downwards, so only the lower lip of the groove catches light.
  cairo_arc(cr, 50.8, 51.2, 31, M_PI * 0.1, M_PI * 0.9);
  line(x, with_alpha(shade(wax, 1.6), 0.45), 1.2);
  // The sign, pressed in: its dark body, then a lit rim on its lower right side.
  cairo_set_line_width(cr, 3.6);
  // Pass 0 draws the dark body at the centre, pass 1 the thin lit rim shifted by (1.1, 1.3). The
  // scale of 1.3 enlarges the roughly 36-unit signs to about 47, inside the ring of radius 33. The
  // line width is set after the restore, so 4.4 and 1.2 are not scaled.
  for (int pass = 0; pass < 2; pass++) {
    cairo_save(cr);
    cairo_translate(cr, 50 + pass * 1.1, 50 + pass * 1.3);
    cairo_scale(cr, 1.3, 1.3);
    sign_path(x, sign);
    cairo_restore(cr);
    rgba c = pass == 0 ? with_alpha(shade(wax, 0.3), 0.95) : with_alpha(shade(wax, 1.7), 0.5);
    set_source(cr, c);
    cairo_set_line_width(cr, pass == 0 ? 4.4 : 1.2);
    // Filled signs are filled dark on pass 0 and only outlined by the lit rim on pass 1; line
    // signs are stroked on both passes.
    if (sign_filled(sign) && pass == 0) cairo_fill(cr);
    else cairo_stroke(cr);
  }
  shine(x, 34, 30, 9, 0.35);
}

// --- eyes: kind = glass (an eyeball with iris, looking to side = -1 | 1) or gem (a stone eye with
// a slit pupil, set in gold); iris colour ---
void eye(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba iris = x.colour("iris", rgba{0.25, 0.4, 0.7, 1});
  // Side moves the iris 12 units for each unit of side: 1 puts it at x 62, -1 at x 38, and 0
  // centres it.
  double side = x.num("side", 1);
  // The gem kind draws its own almond and returns early; any other kind gives the glass eyeball.
  if (x.str("kind", "glass") == "gem") {
    // Almond of gold, the stone inside, a vertical slit.
    cairo_move_to(cr, 4, 52);
    cairo_curve_to(cr, 24, 16, 76, 16, 96, 52);
    cairo_curve_to(cr, 76, 86, 24, 86, 4, 52);
    cairo_close_path(cr);
    mat_metal(x, gold);
    edge(x, gold, 1.6);
    cairo_move_to(cr, 12, 52);
    cairo_curve_to(cr, 28, 24, 72, 24, 88, 52);
    cairo_curve_to(cr, 72, 79, 28, 79, 12, 52);
    cairo_close_path(cr);
    mat_solid(x, iris, 0.5);
    edge(x, iris, 1.2);
    glow_spot(x, 50, 52, 30, shade(iris, 1.3), 0.5);
    cairo_move_to(cr, 50, 28);
    cairo_curve_to(cr, 57, 40, 57, 64, 50, 76);
    cairo_curve_to(cr, 43, 64, 43, 40, 50, 28);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.04, 0.02, 0.03, 0.95);
    cairo_fill(cr);
    shine(x, 36, 38, 8, 0.9);
    return;
  }
  cairo_arc(cr, 50, 52, 40, 0, 2 * M_PI);
  mat_solid(x, rgba{0.9, 0.87, 0.8, 1}, 0.5);
  edge(x, rgba{0.7, 0.6, 0.55, 1}, 1.4);
  // A few fine veins from the rim.
  cg_rng rng(x.c.seed);
  for (int i = 0; i < 6; i++) {
    double a = rng.range(0, 2 * M_PI);
    cairo_move_to(cr, 50 + 39 * std::cos(a), 52 + 39 * std::sin(a));
    cairo_curve_to(cr, 50 + 32 * std::cos(a + 0.1), 52 + 32 * std::sin(a + 0.1), 50 + 30 * std::cos(a - 0.1),
                   52 + 30 * std::sin(a - 0.1), 50 + 26 * std::cos(a + 0.05), 52 + 26 * std::sin(a + 0.05));
  }
  line(x, rgba{0.7, 0.3, 0.3, 0.45}, 0.8);
  double ix = 50 + side * 12, iy = 50;
  cairo_save(cr);
  cairo_translate(cr, ix, iy);
  // The iris is squashed to 16.15 × 19; the fibres below use the same 0.85 on x, so they run from
  // 8 to 17 inside it.
  cairo_scale(cr, 0.85, 1);
  cairo_arc(cr, 0, 0, 19, 0, 2 * M_PI);
  cairo_restore(cr);
  mat_solid(x, iris, 0.3);
  edge(x, iris, 1);
  for (int i = 0; i < 16; i++) {
    double a = i * M_PI / 8;
    cairo_move_to(cr, ix + 8 * std::cos(a) * 0.85, iy + 8 * std::sin(a));
    cairo_line_to(cr, ix + 17 * std::cos(a) * 0.85, iy + 17 * std::sin(a));
  }
  line(x, with_alpha(shade(iris, 1.5), 0.5), 1);
  cairo_arc(cr, ix, iy, 8, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.04, 0.03, 0.05, 1);
  cairo_fill(cr);
  shine(x, ix - 6, iy - 7, 5, 1);
  shine(x, 30, 30, 14, 0.35);
}

// --- emerald: a step-cut gem seen from above ---
void emerald(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba g = x.colour("gem", rgba{0.1, 0.6, 0.3, 1});
  // Builds an octagon of half-width w and half-height h about (50, 50), with each corner cut c
  // units along both sides.
  auto oct = [&](double w, double h, double c) {
    cairo_move_to(cr, 50 - w + c, 50 - h);
    cairo_line_to(cr, 50 + w - c, 50 - h);
    cairo_line_to(cr, 50 + w, 50 - h + c);
    cairo_line_to(cr, 50 + w, 50 + h - c);
    cairo_line_to(cr, 50 + w - c, 50 + h);
    cairo_line_to(cr, 50 - w + c, 50 + h);
    cairo_line_to(cr, 50 - w, 50 + h - c);
    cairo_line_to(cr, 50 - w, 50 - h + c);
    cairo_close_path(cr);
  };
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, -0.25);
  cairo_translate(cr, -50, -50);
  oct(36, 44, 12);
  mat_solid(x, g, 0.2);
  edge(x, g, 1.6);
  // Steps: each ring a shade apart, lit on the upper left.
  for (int i = 1; i <= 2; i++) {
    // i = 1 gives (28, 36, 9) darker, i = 2 gives (20, 28, 6) lighter.
    oct(36 - i * 8, 44 - i * 8, 12 - i * 3);
    set_source(cr, with_alpha(shade(g, i == 1 ? 0.75 : 1.25), 0.6));
    cairo_fill_preserve(cr);
    line(x, with_alpha(shade(g, 0.4), 0.7), 1);
  }
  // Facet lines from the girdle's corners in to the table's.
  for (int sx = -1; sx <= 1; sx += 2)
    for (int sy = -1; sy <= 1; sy += 2) {
      // The points are the midpoints of the cut corners: the girdle's corner runs from (24, 44) to
      // (36, 32), midpoint (30, 38) ≈ (31, 39); the innermost ring's from (14, 28) to (20, 22),
      // midpoint (17, 25).
      cairo_move_to(cr, 50 + sx * 31, 50 + sy * 39);
      cairo_line_to(cr, 50 + sx * 17, 50 + sy * 25);
    }
  line(x, with_alpha(shade(g, 0.4), 0.5), 1);
  glow_spot(x, 50, 50, 40, shade(g, 1.2), 0.35);
  path_star(cr, 36, 30, 9, 2, 4, 0);
  cairo_set_source_rgba(cr, 1, 1, 0.95, 0.9);
  cairo_fill(cr);
}

// --- stone heart: a heart of grey stone with a faint ember glow in its cracks ---
void stone_heart(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba st = x.colour("stone", rgba{0.5, 0.44, 0.44, 1});
  cairo_move_to(cr, 50, 92);
  cairo_curve_to(cr, 10, 64, 2, 40, 10, 24);
  cairo_curve_to(cr, 20, 6, 44, 8, 50, 26);
  cairo_curve_to(cr, 56, 8, 80, 6, 90, 24);
  cairo_curve_to(cr, 98, 40, 90, 64, 50, 92);
  cairo_close_path(cr);
  mat_stone(x, st, 1.2);
  edge(x, st, 1.8);
  // A branching crack: the second subpath leaves the main line at (52, 54). The glow is painted
  // before the crack's stroke so the stroke lies on top of it.
  cairo_move_to(cr, 48, 30);
  cairo_line_to(cr, 42, 46);
  cairo_line_to(cr, 52, 54);
  cairo_line_to(cr, 46, 72);
  cairo_move_to(cr, 52, 54);
  cairo_line_to(cr, 64, 60);
  glow_spot(x, 48, 52, 22, rgba{1, 0.35, 0.15, 1}, 0.45);
  line(x, rgba{1, 0.55, 0.25, 0.9}, 1.8);
}

// --- half moon: a silver crescent with engraved stars and a hole for a peg ---
void half_moon(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba m = x.colour("metal", silver);
  // Even-odd filling makes the peg hole, which lies inside the crescent, a hole; the fill rule
  // stays set on the context for the rest of this drawing.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_new_sub_path(cr);
  // At the middle height the outer arc reaches x 6 and the inner arc about (70, 50) reaches x 34,
  // so the crescent is 28 units thick there and the hole at x 22 lies well inside it.
  cairo_arc(cr, 50, 50, 44, M_PI * 0.38, M_PI * 1.62);
  cairo_arc_negative(cr, 70, 50, 36, M_PI * 1.4, M_PI * 0.6);
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 22, 50, 4, 0, 2 * M_PI);
  mat_metal(x, m);
  edge(x, m, 1.6);
  cairo_new_sub_path(cr);
  // The engraved line follows the outer edge 6 units inside it; the new sub-path keeps it from
  // being joined by a line to any current point.
  cairo_arc(cr, 50, 50, 38, M_PI * 0.45, M_PI * 1.55);
  line(x, with_alpha(shade(m, 0.5), 0.6), 1.2);
  for (auto [sx, sy] : {std::pair{24.0, 28.0}, {26.0, 72.0}, {17.0, 40.0}}) {
    path_star(cr, sx, sy, 4, 1.6, 4, 0);
    set_source(cr, with_alpha(shade(m, 0.45), 0.9));
    cairo_fill(cr);
  }
  glow_spot(x, 30, 50, 30, rgba{0.6, 0.7, 1, 1}, 0.25);
}

// --- symbol halves: a stone disc carved with a sun-and-spiral, broken down the middle;
// side = left | right ---
void symbol_half(item_ctx& x) {
  cairo_t* cr = x.cr;
  bool left = x.str("side", "left") == "left";
  rgba st = x.colour("stone", rgba{0.55, 0.52, 0.46, 1});
  // The piece is shifted towards the middle of the box so it does not hug one edge.
  cairo_translate(cr, left ? 28 : -28, 0);
  cairo_translate(cr, 50, 50);
  cairo_scale(cr, 1.12, 1.12);
  cairo_translate(cr, -50, -50);
  // A fixed seed rather than the picture's seed, so the two halves, painted as separate pictures,
  // get the same crack. It has 21 points from y 6 to 94 in steps of 4.4, each moved sideways by
  // (value - 0.5) × 10.
  noise2 n{77};  // both halves share the crack
  auto crack = [&](cairo_t* c) {
    for (int i = 0; i <= 20; i++) {
      double y = 6 + i * 4.4;
      double dx = (n.value(i * 0.9, 3.3) - 0.5) * 10;
      cairo_line_to(c, 50 + dx, y);
    }
  };
  cairo_new_path(cr);
  if (left) {
    // The arc runs anticlockwise from the top (50, 6) through the left side to the bottom (50,
    // 94); the crack lambda only runs top-down, so the left half walks it back upwards inline,
    // reading the same noise values in reverse order.
    cairo_arc_negative(cr, 50, 50, 44, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, 50, 94);
    // Back up along the crack.
    for (int i = 20; i >= 0; i--) {
      double y = 6 + i * 4.4;
      cairo_line_to(cr, 50 + (n.value(i * 0.9, 3.3) - 0.5) * 10, y);
    }
  } else {
    cairo_move_to(cr, 50, 6);
    crack(cr);
    // From π/2 decreasing to -π/2 passes angle 0, so this arc closes the right side from the
    // bottom back to the top.
    cairo_arc_negative(cr, 50, 50, 44, M_PI / 2, -M_PI / 2);
  }
  cairo_close_path(cr);
  mat_stone(x, st, 1);
  edge(x, st, 1.8);
  // The carving, clipped to this half.
  cairo_save(cr);
  // The clip is the half of the box on this side of x 50.
  if (left) {
    cairo_rectangle(cr, 0, 0, 50, 100);
  } else {
    cairo_rectangle(cr, 50, 0, 50, 100);
  }
  cairo_clip(cr);
  // A ring of radius 36, a disc outline of radius 14 and twelve rays from 18 to 31, turned 0.13
  // rad; the spiral steps 0.5 rad and 0.5 units out 24 times, ending at radius 12, just inside the
  // disc, after about 1.9 turns.
  cairo_arc(cr, 50, 50, 36, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 50, 50, 14, 0, 2 * M_PI);
  for (int i = 0; i < 12; i++) {
    double a = i * M_PI / 6 + 0.13;
    cairo_move_to(cr, 50 + 18 * std::cos(a), 50 + 18 * std::sin(a));
    cairo_line_to(cr, 50 + 31 * std::cos(a), 50 + 31 * std::sin(a));
  }
  line(x, rgba{0.16, 0.12, 0.1, 0.95}, 3.4);
  cairo_move_to(cr, 50, 50);
  for (int i = 1; i <= 24; i++) {
    double a = i * 0.5, r = i * 0.5;
    cairo_line_to(cr, 50 + r * std::cos(a), 50 + r * std::sin(a));
  }
  line(x, rgba{0.16, 0.12, 0.1, 0.95}, 2.6);
  cairo_restore(cr);
  // Moss in the lower rim.
  glow_spot(x, left ? 20 : 80, 80, 14, rgba{0.25, 0.45, 0.2, 1}, 0.45);
}

}  // namespace

// Pairs each of the nine drawings above with its name; the helpers (flask_path, rune, amulet_path,
// sign_path, sign_filled) are not listed.
const std::vector<item_drawing> items_magic = {
    {"flask", flask},   {"scroll", scroll},       {"amulet", amulet},       {"seal", seal},
    {"eye", eye},       {"emerald", emerald},     {"stone_heart", stone_heart}, {"half_moon", half_moon},
    {"symbol_half", symbol_half},
};
