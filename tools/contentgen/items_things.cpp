// Item drawings of everyday things: vessels (bowls, a mortar, a clay pot, a glue pot), a match
// box, a torn plan, a sweater, the balloon, a branch, a brick, and a pictogram cut into slices.
#include <cmath>
#include <tuple>

#include "cg_common.h"

#include "items_paint.h"

namespace {

const rgba clay = {0.66, 0.38, 0.22, 1};

// An ellipse centred on (cx, cy).
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// A bowl seen a little from above: body below the rim ellipse, the inside visible.
// fill = none | milk | salt | paste
void vessel(item_ctx& x, double top, double rx, double ry, double depth, rgba body, const std::string& fill, bool stone) {
  cairo_t* cr = x.cr;
  double cx = 50;
  cairo_move_to(cr, cx - rx, top);
  cairo_curve_to(cr, cx - rx, top + depth * 0.9, cx - rx * 0.5, top + depth, cx, top + depth);
  cairo_curve_to(cr, cx + rx * 0.5, top + depth, cx + rx, top + depth * 0.9, cx + rx, top);
  cairo_close_path(cr);  // the rim ellipse covers the straight top
  if (stone) mat_stone(x, body, 0.8);
  else mat_solid(x, body, 0.35);
  edge(x, body, 1.6);
  // A foot ring.
  ellipse(cr, cx, top + depth - 1, rx * 0.42, ry * 0.35);
  line(x, with_alpha(shade(body, 0.4), 0.5), 1.4);
  // Rim and the inside.
  ellipse(cr, cx, top, rx, ry);
  mat_solid(x, shade(body, 1.15), 0);
  edge(x, body, 1.4);
  ellipse(cr, cx, top + 0.6, rx - 4, ry - 3);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, top - ry, 0, top + ry);
  rgba in0 = shade(body, 0.35), in1 = shade(body, 0.85);
  cairo_pattern_add_color_stop_rgb(g, 0, in0.r, in0.g, in0.b);
  cairo_pattern_add_color_stop_rgb(g, 1, in1.r, in1.g, in1.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  if (fill == "milk") {
    ellipse(cr, cx, top + 2, rx - 6, ry - 5);
    mat_solid(x, rgba{0.95, 0.93, 0.86, 1}, 0.6);
    cairo_new_path(cr);
    ellipse(cr, cx - rx * 0.25, top, rx * 0.25, ry * 0.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
  } else if (fill == "paste") {
    ellipse(cr, cx, top + 2, rx - 6, ry - 5);
    mat_stone(x, rgba{0.3, 0.55, 0.22, 1}, 0.9);
    cairo_new_path(cr);
  } else if (fill == "salt") {
    // A heap of white crystals above the rim.
    cairo_move_to(cr, cx - rx + 6, top + 1);
    cairo_curve_to(cr, cx - rx * 0.5, top - ry * 3.2, cx + rx * 0.4, top - ry * 3.4, cx + rx - 6, top + 1);
    cairo_curve_to(cr, cx + rx * 0.4, top + ry * 0.7, cx - rx * 0.4, top + ry * 0.7, cx - rx + 6, top + 1);
    cairo_close_path(cr);
    mat_solid(x, rgba{0.92, 0.9, 0.86, 1}, 0.4);
    cairo_new_path(cr);
    cg_rng rng(x.c.seed);
    for (int i = 0; i < 40; i++) {
      double px = cx + rng.range(-rx + 10, rx - 10), py = top + rng.range(-ry * 2.6, ry * 0.3);
      double d = std::fabs(px - cx) / rx;
      if (py < top - ry * 3 * (1 - d * d) + 2) continue;
      cairo_rectangle(cr, px, py, 1.6, 1.6);
      set_source(cr, i % 3 ? rgba{1, 1, 1, 0.85} : rgba{0.55, 0.5, 0.5, 0.6});
      cairo_fill(cr);
    }
  }
}

void bowl(item_ctx& x) {
  vessel(x, 44, 44, 15, 44, x.colour("body", clay), x.str("fill", "none"), false);
}

// --- mortar: grey stone bowl with green paste and a pestle leaning in ---
void mortar(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba st = {0.56, 0.54, 0.52, 1};
  // Pestle behind.
  cairo_move_to(cr, 52, 52);
  cairo_line_to(cr, 82, 8);
  tube(x, shade(st, 1.1), 10);
  cairo_arc(cr, 83, 7, 7, 0, 2 * M_PI);
  mat_stone(x, shade(st, 1.1), 0.6);
  edge(x, st, 1);
  vessel(x, 48, 40, 13, 44, st, "paste", true);
  // The pestle's foot sticking out of the paste.
  cairo_move_to(cr, 52, 50);
  cairo_line_to(cr, 60, 38);
  tube(x, shade(st, 1.1), 10);
  // A few loose leaves.
  for (auto [lx, ly, a] : {std::tuple{18.0, 92.0, 0.4}, {84.0, 90.0, -0.5}}) {
    cairo_save(cr);
    cairo_translate(cr, lx, ly);
    cairo_rotate(cr, a);
    ellipse(cr, 0, 0, 7, 3.5);
    cairo_restore(cr);
    mat_solid(x, rgba{0.3, 0.55, 0.25, 1}, 0.3);
    edge(x, rgba{0.3, 0.55, 0.25, 1}, 0.8);
  }
}

// --- clay pot with two handles; filled = water in it and drops on its side ---
void pot(item_ctx& x) {
  cairo_t* cr = x.cr;
  bool filled = x.num("filled", 0) > 0;
  rgba b = x.colour("body", rgba{0.6, 0.34, 0.2, 1});
  // A squat cooking pot: wide mouth, round belly, handles as asked.
  double wide = x.num("wide", 1);
  cairo_translate(cr, 50, 60);
  cairo_scale(cr, wide, 1);
  cairo_translate(cr, -50, -60);
  for (int k = -1; k <= 1 && x.num("handles", 1) > 0; k += 2) {
    cairo_move_to(cr, 50 + k * 26, 30);
    cairo_curve_to(cr, 50 + k * 46, 28, 50 + k * 46, 52, 50 + k * 32, 54);
    tube(x, b, 6);
  }
  // Body: shoulders out from the neck, round belly, small foot.
  double mo = x.num("mouth", 20);  // half-width of the mouth
  cairo_move_to(cr, 50 - mo + 2, 26);
  cairo_curve_to(cr, 50 - mo, 34, 14, 44, 14, 62);
  cairo_curve_to(cr, 14, 82, 30, 94, 50, 94);
  cairo_curve_to(cr, 70, 94, 86, 82, 86, 62);
  cairo_curve_to(cr, 86, 44, 50 + mo, 34, 50 + mo - 2, 26);
  cairo_close_path(cr);
  mat_solid(x, b, 0.35);
  edge(x, b, 1.6);
  // A painted band.
  cairo_move_to(cr, 16, 56);
  cairo_curve_to(cr, 36, 64, 64, 64, 84, 56);
  line(x, rgba{0.2, 0.1, 0.06, 0.6}, 2.4);
  for (int i = 0; i < 6; i++) {
    double px = 24 + i * 10.5;
    cairo_move_to(cr, px, 62 + (i == 0 || i == 5 ? -2 : 0));
    cairo_line_to(cr, px + 4, 68);
    cairo_line_to(cr, px + 8, 62 + (i == 0 || i == 5 ? -2 : 0));
  }
  line(x, rgba{0.2, 0.1, 0.06, 0.55}, 1.6);
  // Mouth with a rolled rim.
  ellipse(cr, 50, 26, mo + 2, 7.5);
  mat_solid(x, shade(b, 0.9), 0);
  edge(x, b, 1.2);
  ellipse(cr, 50, 26, mo, 7);
  mat_solid(x, shade(b, 1.2), 0);
  edge(x, b, 1.4);
  ellipse(cr, 50, 26.5, mo - 4, 5);
  if (filled) {
    mat_solid(x, rgba{0.3, 0.55, 0.7, 1}, 0.5);
    cairo_new_path(cr);
    ellipse(cr, 50 - mo * 0.3, 25.5, 5, 1.4);
    cairo_set_source_rgba(cr, 0.9, 0.97, 1, 0.8);
    cairo_fill(cr);
    // Water running over the lip.
    cairo_move_to(cr, 50 + mo * 0.7, 29);
    cairo_curve_to(cr, 54 + mo * 0.7, 36, 70, 44, 69, 52);
    line(x, rgba{0.55, 0.75, 0.9, 0.75}, 2.4);
    ellipse(cr, 69, 55, 2, 3);
    cairo_set_source_rgba(cr, 0.6, 0.8, 0.95, 0.85);
    cairo_fill(cr);
  } else {
    cairo_set_source_rgba(cr, 0.08, 0.04, 0.04, 1);
    cairo_fill(cr);
  }
}

// --- glue pot: a small stoneware jar with a brush in it and a drip of glue ---
void glue(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba jar = {0.72, 0.64, 0.5, 1};
  // Brush handle behind the rim.
  cairo_move_to(cr, 52, 36);
  cairo_line_to(cr, 74, 4);
  tube(x, rgba{0.55, 0.33, 0.16, 1}, 6);
  path_roundrect(cr, 22, 34, 56, 60, 10);
  mat_stone(x, jar, 0.5);
  edge(x, jar, 1.6);
  // Label.
  path_roundrect(cr, 28, 54, 44, 24, 2);
  mat_paper(x, rgba{0.93, 0.86, 0.68, 1}, rgba{0.7, 0.55, 0.34, 1});
  edge(x, rgba{0.6, 0.45, 0.3, 1}, 1);
  // A glue drop drawn on the label: what is in the jar.
  cairo_move_to(cr, 50, 58);
  cairo_curve_to(cr, 56, 66, 56, 72, 50, 73);
  cairo_curve_to(cr, 44, 72, 44, 66, 50, 58);
  cairo_set_source_rgba(cr, 0.5, 0.3, 0.1, 0.9);
  cairo_fill(cr);
  // Rim with the glue inside.
  ellipse(cr, 50, 35, 28, 8);
  mat_solid(x, shade(jar, 1.1), 0);
  edge(x, jar, 1.2);
  ellipse(cr, 50, 35.5, 23, 5.5);
  mat_solid(x, rgba{0.85, 0.7, 0.35, 1}, 0.6);
  cairo_new_path(cr);
  // Glue running down the side.
  cairo_move_to(cr, 30, 38);
  cairo_curve_to(cr, 28, 44, 31, 48, 29, 52);
  line(x, rgba{0.88, 0.72, 0.36, 0.95}, 4);
  cairo_move_to(cr, 52, 36);
  cairo_line_to(cr, 58, 27);
  tube(x, rgba{0.88, 0.72, 0.36, 1}, 7);
}

// --- match box: a drawer half out with red-headed matches, a striking strip on the side ---
void match_box(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba label = x.colour("label", rgba{0.7, 0.2, 0.14, 1});
  cairo_translate(cr, 50, 54);
  cairo_rotate(cr, -0.18);
  cairo_scale(cr, 1.15, 1.15);
  cairo_translate(cr, -54, -54);
  // Drawer (pulled out to the right) with matches.
  cairo_move_to(cr, 46, 38);
  cairo_line_to(cr, 94, 34);
  cairo_line_to(cr, 94, 62);
  cairo_line_to(cr, 46, 66);
  cairo_close_path(cr);
  mat_solid(x, rgba{0.78, 0.66, 0.46, 1}, 0.2);
  edge(x, rgba{0.6, 0.45, 0.3, 1}, 1.2);
  for (int i = 0; i < 6; i++) {
    double y = 40 + i * 3.9;
    cairo_move_to(cr, 50, y + 1);
    cairo_line_to(cr, 84, y - 2.2);
    tube(x, rgba{0.9, 0.8, 0.6, 1}, 2.6);
    ellipse(cr, 86, y - 2.4, 2.8, 2);
    mat_solid(x, rgba{0.7, 0.14, 0.1, 1}, 0.5);
    cairo_new_path(cr);
  }
  // Sleeve: top face and front face.
  cairo_move_to(cr, 8, 34);
  cairo_line_to(cr, 60, 30);
  cairo_line_to(cr, 66, 38);
  cairo_line_to(cr, 14, 42);
  cairo_close_path(cr);
  mat_solid(x, shade(label, 1.2), 0.3);
  edge(x, label, 1.2);
  cairo_move_to(cr, 14, 42);
  cairo_line_to(cr, 66, 38);
  cairo_line_to(cr, 66, 70);
  cairo_line_to(cr, 14, 76);
  cairo_close_path(cr);
  mat_solid(x, label, 0.3);
  edge(x, label, 1.2);
  // Striking strip on the end.
  cairo_move_to(cr, 8, 34);
  cairo_line_to(cr, 14, 42);
  cairo_line_to(cr, 14, 76);
  cairo_line_to(cr, 8, 68);
  cairo_close_path(cr);
  mat_stone(x, rgba{0.35, 0.22, 0.18, 1}, 1);
  edge(x, label, 1);
  // A star on the label.
  path_star(cr, 40, 56, 9, 3.8, 5);
  set_source(cr, rgba{0.95, 0.82, 0.4, 1});
  cairo_fill(cr);
}

// --- plan piece: a torn scrap of an old house plan in faded blue ink ---
void plan_piece(item_ctx& x) {
  cairo_t* cr = x.cr;
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, 0.12);
  cairo_translate(cr, -50, -50);
  path_tornrect(cr, 10, 12, 80, 76, 5, x.c.seed);
  mat_paper(x, rgba{0.92, 0.88, 0.76, 1}, rgba{0.62, 0.5, 0.34, 1});
  edge(x, rgba{0.6, 0.48, 0.32, 1}, 1.2);
  cairo_save(cr);
  path_tornrect(cr, 10, 12, 80, 76, 5, x.c.seed);
  cairo_clip(cr);
  rgba ink = {0.16, 0.25, 0.5, 0.85};
  // Walls, a door swing and a staircase.
  cairo_rectangle(cr, 20, 22, 54, 52);
  cairo_move_to(cr, 48, 22);
  cairo_line_to(cr, 48, 52);
  cairo_line_to(cr, 74, 52);
  line(x, ink, 2.4);
  cairo_move_to(cr, 48, 40);
  cairo_arc(cr, 48, 40, 10, -M_PI / 2, 0);
  line(x, with_alpha(ink, 0.6), 1.2);
  for (int i = 0; i < 6; i++) {
    cairo_move_to(cr, 24, 56 + i * 3);
    cairo_line_to(cr, 40, 56 + i * 3);
  }
  line(x, with_alpha(ink, 0.7), 1.1);
  // Grid of construction lines and a corner of a title box.
  for (double u = 14; u < 90; u += 8) {
    cairo_move_to(cr, u, 12);
    cairo_line_to(cr, u, 88);
  }
  line(x, with_alpha(ink, 0.12), 0.7);
  cairo_rectangle(cr, 60, 76, 30, 14);
  line(x, with_alpha(ink, 0.6), 1.2);
  cairo_restore(cr);
}

// --- sweater: a thick knitted jumper laid flat, cable pattern and ribbed cuffs ---
void sweater(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba wool = x.colour("wool", rgba{0.45, 0.52, 0.32, 1});
  auto body = [&]() {
    cairo_move_to(cr, 38, 10);
    cairo_curve_to(cr, 44, 16, 56, 16, 62, 10);
    cairo_line_to(cr, 80, 16);
    cairo_line_to(cr, 97, 56);
    cairo_line_to(cr, 86, 61);
    cairo_line_to(cr, 75, 38);
    cairo_line_to(cr, 75, 92);
    cairo_line_to(cr, 25, 92);
    cairo_line_to(cr, 25, 38);
    cairo_line_to(cr, 14, 61);
    cairo_line_to(cr, 3, 56);
    cairo_line_to(cr, 20, 16);
    cairo_close_path(cr);
  };
  body();
  mat_solid(x, wool, 0.25);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  // Knit rows: little V stitches.
  for (double y = 14; y < 92; y += 5)
    for (double u = 2; u < 98; u += 5) {
      cairo_move_to(cr, u, y);
      cairo_line_to(cr, u + 2.5, y + 3);
      cairo_line_to(cr, u + 5, y);
    }
  line(x, with_alpha(shade(wool, 0.55), 0.5), 1);
  // Two cables down the front.
  for (double cx : {40.0, 60.0}) {
    for (double y = 22; y < 86; y += 10) {
      cairo_move_to(cr, cx - 4, y);
      cairo_curve_to(cr, cx - 4, y + 5, cx + 4, y + 5, cx + 4, y + 10);
      cairo_move_to(cr, cx + 4, y);
      cairo_curve_to(cr, cx + 4, y + 5, cx - 4, y + 5, cx - 4, y + 10);
    }
    line(x, with_alpha(shade(wool, 1.4), 0.6), 2);
  }
  // Ribbing at the hem, cuffs and collar.
  cairo_rectangle(cr, 25, 84, 50, 8);
  cairo_move_to(cr, 3, 56);
  cairo_line_to(cr, 14, 61);
  cairo_line_to(cr, 17, 54);
  cairo_line_to(cr, 6, 49);
  cairo_close_path(cr);
  cairo_move_to(cr, 97, 56);
  cairo_line_to(cr, 86, 61);
  cairo_line_to(cr, 83, 54);
  cairo_line_to(cr, 94, 49);
  cairo_close_path(cr);
  set_source(cr, with_alpha(shade(wool, 0.75), 0.8));
  cairo_fill(cr);
  cairo_restore(cr);
  body();
  edge(x, wool, 1.6);
  cairo_move_to(cr, 38, 10);
  cairo_curve_to(cr, 44, 16, 56, 16, 62, 10);
  line(x, shade(wool, 0.6), 3);
}

// --- balloon: a striped envelope with its net of ropes, ready to be tied to a basket ---
void balloon(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba a = x.colour("stripe", rgba{0.72, 0.2, 0.16, 1}), b = x.colour("stripe2", rgba{0.9, 0.8, 0.55, 1});
  auto env = [&]() {
    cairo_move_to(cr, 50, 4);
    cairo_curve_to(cr, 80, 4, 92, 26, 88, 44);
    cairo_curve_to(cr, 84, 60, 64, 70, 58, 80);
    cairo_line_to(cr, 42, 80);
    cairo_curve_to(cr, 36, 70, 16, 60, 12, 44);
    cairo_curve_to(cr, 8, 26, 20, 4, 50, 4);
    cairo_close_path(cr);
  };
  env();
  mat_solid(x, b, 0.2);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  // Gores: curved stripes from crown to mouth.
  for (int i = -3; i <= 3; i += 2) {
    double u0 = 50 + i * 10, u1 = 50 + (i + 1) * 10;
    cairo_move_to(cr, 50, 2);
    cairo_curve_to(cr, 50 + i * 16, 10, 50 + i * 15, 50, 50 + i * 2, 82);
    cairo_line_to(cr, 50 + (i + 1) * 2, 82);
    cairo_curve_to(cr, 50 + (i + 1) * 15, 50, 50 + (i + 1) * 16, 10, 50, 2);
    cairo_close_path(cr);
    (void)u0, (void)u1;
  }
  mat_solid(x, a, 0.25);
  cairo_new_path(cr);
  cairo_restore(cr);
  env();
  // The light: a round sheen and a dark lower right.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  lantern_glow(cr, 36, 24, 30, 26, rgba{1, 0.9, 0.7, 1}, 0.45);
  cairo_restore(cr);
  edge(x, a, 1.6);
  // Ropes to the load ring.
  for (double u : {44.0, 50.0, 56.0}) {
    cairo_move_to(cr, u, 80);
    cairo_line_to(cr, 50 + (u - 50) * 0.5, 94);
  }
  line(x, rgba{0.55, 0.42, 0.26, 1}, 1.4);
  ellipse(cr, 50, 95, 9, 2.6);
  tube(x, rgba{0.6, 0.42, 0.22, 1}, 2.6);
}

// --- branch: a forked woody twig with a few leaves ---
void branch(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba bark = {0.4, 0.28, 0.18, 1}, leaf = {0.36, 0.52, 0.24, 1};
  cairo_move_to(cr, 8, 92);
  cairo_curve_to(cr, 30, 70, 48, 50, 90, 12);
  tube(x, bark, 8);
  cairo_move_to(cr, 44, 56);
  cairo_curve_to(cr, 46, 40, 40, 28, 30, 14);
  tube(x, bark, 5);
  cairo_move_to(cr, 66, 34);
  cairo_curve_to(cr, 76, 38, 86, 44, 94, 44);
  tube(x, bark, 4);
  // The cut end: a pale ring.
  ellipse(cr, 8, 92, 4, 4);
  mat_solid(x, rgba{0.85, 0.72, 0.5, 1}, 0);
  edge(x, bark, 1);
  for (auto [lx, ly, ang] : {std::tuple{30.0, 14.0, -2.2}, {94.0, 44.0, 0.2}, {90.0, 12.0, -0.7}, {56.0, 40.0, -1.9}, {26.0, 70.0, 2.3}}) {
    cairo_save(cr);
    cairo_translate(cr, lx, ly);
    cairo_rotate(cr, ang);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 6, -7, 16, -6, 22, 0);
    cairo_curve_to(cr, 16, 6, 6, 7, 0, 0);
    cairo_close_path(cr);
    mat_solid(x, leaf, 0.3);
    edge(x, leaf, 1);
    cairo_move_to(cr, 1, 0);
    cairo_line_to(cr, 19, 0);
    line(x, with_alpha(shade(leaf, 1.5), 0.5), 0.8);
    cairo_restore(cr);
  }
}

// --- firewood: split logs stacked, dark bark and pale cut ends ---
void firewood(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba bark = {0.22, 0.16, 0.14, 1}, cut = {0.78, 0.62, 0.42, 1};
  struct log {
    double x, y, len, r;
  } logs[] = {{10, 74, 80, 11}, {34, 72, 62, 10}, {14, 52, 74, 10.5}, {26, 32, 64, 10}};
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, -0.14);
  cairo_translate(cr, -50, -50);
  for (auto& l : logs) {
    // Body, its far end hidden by the bark's curve.
    cairo_move_to(cr, l.x, l.y - l.r);
    cairo_line_to(cr, l.x + l.len, l.y - l.r);
    cairo_curve_to(cr, l.x + l.len + l.r * 0.6, l.y - l.r, l.x + l.len + l.r * 0.6, l.y + l.r, l.x + l.len, l.y + l.r);
    cairo_line_to(cr, l.x, l.y + l.r);
    cairo_close_path(cr);
    mat_wood(x, shade(bark, 0.55), rgba{0.36, 0.26, 0.2, 1}, 0);
    edge(x, bark, 1.2);
    // Bark ridges.
    for (int i = 0; i < 4; i++) {
      cairo_move_to(cr, l.x + 8 + i * l.len / 4.5, l.y - l.r * 0.5 + (i % 2) * l.r * 0.7);
      cairo_line_to(cr, l.x + 8 + i * l.len / 4.5 + l.len / 6, l.y - l.r * 0.5 + (i % 2) * l.r * 0.7);
    }
    line(x, rgba{0.05, 0.03, 0.03, 0.5}, 1.2);
    // The cut end with its rings.
    ellipse(cr, l.x, l.y, l.r * 0.55, l.r);
    mat_solid(x, cut, 0.3);
    edge(x, bark, 1.2);
    ellipse(cr, l.x, l.y, l.r * 0.3, l.r * 0.55);
    line(x, rgba{0.55, 0.38, 0.22, 0.7}, 0.9);
  }
}

// --- brick: one old red brick in three-quarter view, chipped ---
void brick(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba r = x.colour("body", rgba{0.62, 0.28, 0.18, 1});
  // Top, front and end faces.
  cairo_move_to(cr, 6, 40);
  cairo_line_to(cr, 30, 24);
  cairo_line_to(cr, 96, 32);
  cairo_line_to(cr, 74, 50);
  cairo_close_path(cr);
  mat_stone(x, shade(r, 1.2), 1);
  edge(x, r, 1.2);
  cairo_move_to(cr, 6, 40);
  cairo_line_to(cr, 74, 50);
  cairo_line_to(cr, 74, 78);
  cairo_line_to(cr, 8, 68);
  cairo_close_path(cr);
  mat_stone(x, r, 1);
  edge(x, r, 1.2);
  cairo_move_to(cr, 74, 50);
  cairo_line_to(cr, 96, 32);
  cairo_line_to(cr, 95, 60);
  cairo_line_to(cr, 74, 78);
  cairo_close_path(cr);
  mat_stone(x, shade(r, 0.6), 1);
  edge(x, r, 1.2);
  // The frog (hollow) in the top face and mortar crumbs.
  cairo_move_to(cr, 30, 36);
  cairo_line_to(cr, 40, 30);
  cairo_line_to(cr, 74, 34);
  cairo_line_to(cr, 64, 41);
  cairo_close_path(cr);
  set_source(cr, with_alpha(shade(r, 0.5), 0.7));
  cairo_fill(cr);
  cairo_move_to(cr, 12, 62);
  cairo_line_to(cr, 30, 66);
  line(x, rgba{0.85, 0.8, 0.7, 0.5}, 2);
}

// --- slices: a pictogram cut into pieces that lie apart (a chopped fish); emoji, pieces ---
void slices(item_ctx& x) {
  cairo_t* cr = x.cr;
  int n = int(x.num("pieces", 3));
  double s = x.num("scale", 0.8) * 100;
  double span = s * 0.9, x0 = 50 - span / 2;
  for (int i = 0; i < n; i++) {
    double a = x0 + span * i / n, b = x0 + span * (i + 1) / n;
    double off = (i - (n - 1) / 2.0) * 8;
    cairo_save(cr);
    cairo_translate(cr, off, (i - (n - 1) / 2.0) * 6);
    cairo_rectangle(cr, a, 0, b - a, 100);
    cairo_clip(cr);
    item_emoji(x, x.str("emoji"), 50, 50, s, x.num("rotate", 0));
    cairo_restore(cr);
    // The cut faces: pink flesh.
    for (double cut : {a, b}) {
      if ((cut == a && i == 0) || (cut == b && i == n - 1)) continue;
      cairo_save(cr);
      cairo_translate(cr, off + (cut == a ? 1.2 : -1.2), (i - (n - 1) / 2.0) * 6);
      ellipse(cr, cut, 52, 2, s * 0.2);
      cairo_restore(cr);
      set_source(cr, rgba{0.92, 0.6, 0.55, 0.95});
      cairo_fill(cr);
    }
  }
}

}  // namespace

const std::vector<item_drawing> items_things = {
    {"bowl", bowl},       {"mortar", mortar},   {"pot", pot},         {"glue", glue},     {"match_box", match_box},
    {"plan_piece", plan_piece}, {"sweater", sweater}, {"balloon", balloon}, {"branch", branch}, {"brick", brick},
    {"firewood", firewood},
    {"slices", slices},
};
