// Location art: the attic. Under the pitched roof: a boarded gable with a round window full of
// moonlight, rafters slanting over both sides, a tie beam where the owl sits, a bee hive under the
// right rafters, trunks and toys heaped against the gable, an architect's drafting table with the
// torn house plan, an old chest, a fallen chandelier and the stairwell going down. Light: a storm
// lamp on a crate by the table (warm, flickering) and the moon through the round window.
// One style "attic" paints every picture from its "part" key, all in room coordinates.
#include <cmath>

#include "cg_common.h"
#include "kit_manor2.h"

namespace {
using namespace m2;

// --- geometry (screen space, a loose one-point perspective towards VX, VY) ---
const double VX = 400, VY = 190, FL = 340;
const double G_L = 170, G_R = 630, KNEE = 190, RIDGE = 22;  // the gable: corners, knee line, ridge
const double LAMP_X = 575, LAMP_Y = 228;

// --- palette ---
const rgba pine_dark{0.13, 0.09, 0.06, 1}, pine_light{0.48, 0.34, 0.22, 1};
const rgba oak_dark{0.11, 0.07, 0.05, 1}, oak_light{0.40, 0.27, 0.17, 1};
const rgba gilt_dark{0.35, 0.22, 0.07, 1}, gilt_light{0.95, 0.80, 0.45, 1};

lightmap room_light() {
  lightmap L;
  L.ambient = {0.20, 0.20, 0.34, 1};
  L.lamps = {
      {LAMP_X, LAMP_Y, 210, {1.3, 0.88, 0.45, 1}},  // the storm lamp on the crate
      {400, 110, 170, {0.35, 0.42, 0.7, 1}},        // moonlight through the round window
      {300, 470, 200, {0.25, 0.28, 0.42, 1}},       // the moon's patch on the floor
  };
  L.vignette = 0.5;
  L.seed = 0xA771;
  return L;
}

void rect(cairo_t* cr, double x, double y, double w, double h) { cairo_rectangle(cr, x, y, w, h); }
void fillc(cairo_t* cr, rgba c) {
  set_source(cr, c);
  cairo_fill(cr);
}

// ---------------------------------------------------------------- background pieces

// Roof boards over everything above the knee line, and the rafters: parallel beams at both sides.
void roof(cairo_t* cr, uint64_t seed) {
  rect(cr, 0, 0, 800, KNEE + 2);
  cairo_surface_t* s = surf_new(800, int(KNEE) + 2);
  cairo_t* l = cairo_create(s);
  // Boards running along the roof, i.e. towards the vanishing point.
  for (int i = -40; i < 40; i++) {
    double a = i * 0.055;
    cairo_move_to(l, VX, VY);
    cairo_line_to(l, VX + std::sin(a) * 1200, VY - std::cos(a) * 1200);
    cairo_line_to(l, VX + std::sin(a + 0.055) * 1200, VY - std::cos(a + 0.055) * 1200);
    cairo_close_path(l);
    cg_rng r(seed ^ (i + 100));
    double t = r.range(0.2, 0.7);
    set_source(l, mix(pine_dark, pine_light, t * 0.8));
    cairo_fill_preserve(l);
    cairo_set_source_rgba(l, 0, 0, 0, 0.6);
    cairo_set_line_width(l, 1);
    cairo_stroke(l);
  }
  cairo_destroy(l);
  fill_tex(cr, s, 0, 0);
  cairo_new_path(cr);
  cairo_surface_destroy(s);
  noise2 n{seed};
  (void)n;
  // Darker far up in the roof.
  rect(cr, 0, 0, 800, KNEE);
  lin(cr, 0, 0, 0, KNEE, rgba{0, 0, 0, 0.45}, rgba{0, 0, 0, 0.1});
  cairo_fill(cr);
  // Rafters: the gable's edge scaled about the vanishing point.
  for (double D : {2.6, 1.86, 1.3}) {
    for (double side : {-1.0, 1.0}) {
      double kx = VX + side * (G_R - VX) * D, ky = KNEE, rx = VX, ry = VY - (VY - RIDGE) * D;
      double w = 14 * D;
      beam(cr, seed ^ uint64_t(D * 100 + side * 7), kx, ky, rx, ry, w, oak_dark, oak_light);
    }
  }
}

// The gable end: vertical boards, the round window, a few nails and a calendar.
void gable(cairo_t* cr, uint64_t seed) {
  poly(cr, {G_L, FL, G_L, KNEE, VX, RIDGE, G_R, KNEE, G_R, FL});
  cairo_path_t* p = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  for (int i = 0; i < 12; i++) {
    double x = G_L + i * 40;
    rect(cr, x, 0, 40, FL);
    wood_path(cr, seed ^ i, pine_dark, pine_light, 90, 0.8);
    rect(cr, x, 0, 1.6, FL);
    fillc(cr, rgba{0, 0, 0, 0.6});
  }
  lin(cr, 0, RIDGE, 0, FL, rgba{0, 0, 0, 0.35}, rgba{0, 0, 0, 0.1});
  rect(cr, G_L, 0, G_R - G_L, FL);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_append_path(cr, p);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_path_destroy(p);
  // Round window: deep frame, four panes, the moon and a branch outside.
  double wx = 400, wy = 110, r = 30;
  cairo_arc(cr, wx, wy, r + 8, 0, 2 * M_PI);
  wood_path(cr, seed ^ 20, oak_dark, oak_light, 0);
  cairo_arc(cr, wx, wy, r, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(wx + 8, wy - 10, 2, wx, wy, r);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.6, 0.85);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.14, 0.3);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_arc(cr, wx + 9, wy - 9, 8, 0, 2 * M_PI);
  fillc(cr, rgba{0.96, 0.95, 0.88, 1});
  cairo_move_to(cr, wx - r, wy + 14);
  cairo_curve_to(cr, wx - 10, wy + 6, wx + 4, wy + 16, wx + 22, wy + 2);
  cairo_set_source_rgba(cr, 0.04, 0.04, 0.08, 1);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_move_to(cr, wx - r, wy), cairo_line_to(cr, wx + r, wy);
  cairo_move_to(cr, wx, wy - r), cairo_line_to(cr, wx, wy + r);
  cairo_set_source_rgba(cr, 0.15, 0.1, 0.07, 1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cobweb(cr, wx - r - 4, wy + r + 2, 22, 180, 270, 0.35, seed ^ 21);
}

void knee_walls(cairo_t* cr, uint64_t seed) {
  double yl = FL + (G_L - 0) * (FL - VY) / (VX - G_L), yr = FL + (800 - G_R) * (FL - VY) / (G_R - VX);
  poly(cr, {0, KNEE, G_L, KNEE, G_L, FL, 0, yl});
  wood_path(cr, seed, pine_dark, mix(pine_dark, pine_light, 0.7), 90);
  poly(cr, {G_R, KNEE, 800, KNEE, 800, yr, G_R, FL});
  wood_path(cr, seed ^ 1, pine_dark, mix(pine_dark, pine_light, 0.7), 90);
  // The wall plate along the knee line.
  rect(cr, 0, KNEE - 6, 800, 8);
  wood_path(cr, seed ^ 2, oak_dark, oak_light, 0);
}

void floor(cairo_t* cr, uint64_t seed) {
  double yl = FL + (G_L - 0) * (FL - VY) / (VX - G_L), yr = FL + (800 - G_R) * (FL - VY) / (G_R - VX);
  poly(cr, {0, yl, G_L, FL, G_R, FL, 800, yr, 800, 520, 0, 520});
  floor_boards(cr, seed, VX, VY, FL, 520, 40, rgba{0.12, 0.08, 0.06, 1}, rgba{0.42, 0.30, 0.2, 1});
  // Dust lying thick, lighter in the middle of the floor.
  blot(cr, 380, 430, 300, 60, rgba{0.7, 0.66, 0.6, 0.12});
}

// The stairwell down to the lobby: an opening in the floor with the top steps and the banister.
void stairwell(cairo_t* cr, uint64_t seed) {
  poly(cr, {292, 458, 508, 458, 536, 520, 264, 520});
  fillc(cr, rgba{0.03, 0.02, 0.02, 1});
  for (int i = 0; i < 3; i++) {
    double y = 470 + i * 17, k = (y - 458) / 62.0;
    double x0 = 292 - 28 * k + 10, x1 = 508 + 28 * k - 10;
    poly(cr, {x0, y, x1, y, x1 + 3, y + 6, x0 - 3, y + 6});
    wood_path(cr, seed ^ i, pine_dark, mix(pine_dark, pine_light, 0.6 - i * 0.15), 0);
  }
  // Warm light rising from the lit lobby below.
  blot(cr, 400, 510, 120, 30, rgba{1, 0.75, 0.4, 0.25});
  // Banister posts and rails on both sides of the opening.
  for (double side : {-1.0, 1.0}) {
    double xb = side < 0 ? 280 : 520;
    for (int i = 0; i < 4; i++) {
      double y = 456 + i * 20, x = xb + side * (i * 9);
      rect(cr, x - 3, y - 44, 6, 44);
      wood_path(cr, seed ^ (30 + i + int(side * 5)), oak_dark, oak_light, 90);
    }
    cairo_move_to(cr, xb, 410), cairo_line_to(cr, xb + side * 30, 470);
    cairo_set_source_rgba(cr, 0.3, 0.2, 0.12, 1);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_move_to(cr, xb, 408), cairo_line_to(cr, xb + side * 30, 468);
    cairo_set_source_rgba(cr, 0.75, 0.55, 0.35, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    rect(cr, xb - 6, 400, 12, 58);
    wood_path(cr, seed ^ int(xb), oak_dark, oak_light, 90);
    cairo_arc(cr, xb, 398, 7, 0, 2 * M_PI);
    wood_path(cr, seed ^ int(xb + 1), oak_dark, oak_light, 0);
  }
}

// A trunk with a domed lid and iron bands.
void trunk(cairo_t* cr, uint64_t seed, double x, double bottom, double w, double h, rgba body) {
  blot(cr, x + w / 2 + 4, bottom, w * 0.55, 5, rgba{0, 0, 0, 0.6});
  rect(cr, x, bottom - h, w, h);
  lin(cr, x, 0, x + w, 0, mix(body, rgba{1, 1, 1, 1}, 0.1), mix(body, rgba{0, 0, 0, 1}, 0.5));
  cairo_fill(cr);
  cairo_move_to(cr, x, bottom - h);
  cairo_curve_to(cr, x + 4, bottom - h - 14, x + w - 4, bottom - h - 14, x + w, bottom - h);
  cairo_close_path(cr);
  lin(cr, 0, bottom - h - 12, 0, bottom - h, mix(body, rgba{1, 1, 1, 1}, 0.2), body);
  cairo_fill(cr);
  for (double t : {0.15, 0.85}) {
    rect(cr, x + w * t - 2.5, bottom - h - 10, 5, h + 10);
    fillc(cr, rgba{0.18, 0.17, 0.17, 1});
  }
  rect(cr, x, bottom - h + 2, w, 3);
  fillc(cr, rgba{0.18, 0.17, 0.17, 1});
  rect(cr, x + w / 2 - 5, bottom - h + 4, 10, 10);
  brass_path(cr, x + w / 2 - 5, 0, x + w / 2 + 5, 0);
  cairo_new_path(cr);
  (void)seed;
}

// Trunks and toys heaped against the gable: a spot to search.
void heap(cairo_t* cr, uint64_t seed) {
  trunk(cr, seed, 438, FL + 2, 130, 56, rgba{0.35, 0.22, 0.14, 1});
  trunk(cr, seed ^ 1, 452, FL - 58, 100, 46, rgba{0.22, 0.28, 0.35, 1});
  trunk(cr, seed ^ 2, 466, FL - 118, 76, 36, rgba{0.45, 0.3, 0.2, 1});
  // Toys on top: a drum, a doll, a rocking horse's head, a wooden sword.
  double top = FL - 168;
  cairo_save(cr);
  cairo_translate(cr, 480, top + 6);
  rect(cr, -14, -18, 28, 18);
  lin(cr, -14, 0, 14, 0, rgba{0.7, 0.2, 0.18, 1}, rgba{0.3, 0.06, 0.06, 1});
  cairo_fill(cr);
  for (int i = 0; i < 6; i++) {
    cairo_move_to(cr, -14 + i * 5.6, -18), cairo_line_to(cr, -14 + (i + 1) * 5.6, 0);
  }
  cairo_set_source_rgba(cr, 0.9, 0.8, 0.5, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_scale(cr, 14, 4);
  cairo_arc(cr, 0, -4.5, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fillc(cr, rgba{0.88, 0.84, 0.72, 1});
  cairo_restore(cr);
  // Doll: a pale head, yarn hair, a blue frock.
  cairo_move_to(cr, 506, top + 6);
  cairo_line_to(cr, 512, top - 20);
  cairo_line_to(cr, 526, top - 20);
  cairo_line_to(cr, 532, top + 6);
  cairo_close_path(cr);
  fillc(cr, rgba{0.3, 0.4, 0.6, 1});
  cairo_arc(cr, 519, top - 28, 9, 0, 2 * M_PI);
  fillc(cr, rgba{0.92, 0.82, 0.72, 1});
  cairo_arc(cr, 519, top - 31, 10, M_PI, 2 * M_PI);
  fillc(cr, rgba{0.75, 0.5, 0.2, 1});
  // Rocking horse head peeking over the heap, a sword leaning.
  cairo_move_to(cr, 540, top + 6);
  cairo_curve_to(cr, 540, top - 20, 552, top - 40, 566, top - 36);
  cairo_line_to(cr, 574, top - 28);
  cairo_line_to(cr, 562, top - 24);
  cairo_curve_to(cr, 556, top - 16, 556, top, 556, top + 6);
  cairo_close_path(cr);
  lin(cr, 540, 0, 574, 0, rgba{0.85, 0.8, 0.72, 1}, rgba{0.5, 0.42, 0.35, 1});
  cairo_fill(cr);
  cairo_move_to(cr, 548, top - 30), cairo_curve_to(cr, 544, top - 20, 544, top - 8, 546, top);
  cairo_set_source_rgba(cr, 0.2, 0.14, 0.1, 1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, 452, FL - 60), cairo_line_to(cr, 470, top - 10);
  cairo_set_source_rgba(cr, 0.55, 0.4, 0.25, 1);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_move_to(cr, 448, FL - 80), cairo_line_to(cr, 462, FL - 84);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// Toys and a dressmaker's dummy on the left of the table: another spot to search.
void toy_corner(cairo_t* cr, uint64_t seed) {
  // Dummy: a torso on a pole and a tripod.
  double dx = 276;
  cairo_move_to(cr, dx, 330), cairo_line_to(cr, dx, 380);
  cairo_move_to(cr, dx, 378), cairo_line_to(cr, dx - 16, 392);
  cairo_move_to(cr, dx, 378), cairo_line_to(cr, dx + 16, 392);
  cairo_set_source_rgba(cr, 0.15, 0.1, 0.06, 1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, dx - 18, 270);
  cairo_curve_to(cr, dx - 24, 290, dx - 14, 310, dx - 16, 332);
  cairo_line_to(cr, dx + 16, 332);
  cairo_curve_to(cr, dx + 14, 310, dx + 24, 290, dx + 18, 270);
  cairo_curve_to(cr, dx + 10, 262, dx - 10, 262, dx - 18, 270);
  cairo_close_path(cr);
  lin(cr, dx - 24, 0, dx + 24, 0, rgba{0.85, 0.78, 0.65, 1}, rgba{0.4, 0.34, 0.28, 1});
  cairo_fill(cr);
  rect(cr, dx - 3, 256, 6, 8);
  fillc(cr, rgba{0.3, 0.2, 0.12, 1});
  // A toy box with things sticking out: a trumpet, a ball, a bear's ear.
  trunk(cr, seed ^ 5, 296, 388, 60, 32, rgba{0.5, 0.36, 0.2, 1});
  cairo_arc(cr, 312, 350, 9, 0, 2 * M_PI);
  lin(cr, 303, 341, 321, 359, rgba{0.9, 0.8, 0.3, 1}, rgba{0.6, 0.2, 0.15, 1});
  cairo_fill(cr);
  cairo_arc(cr, 336, 352, 7, M_PI, 2 * M_PI);
  fillc(cr, rgba{0.55, 0.36, 0.2, 1});
  cairo_move_to(cr, 326, 356), cairo_line_to(cr, 352, 332);
  cairo_set_source_rgba(cr, 0.85, 0.7, 0.35, 1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // A rolled rug and a stack of books.
  for (int i = 0; i < 4; i++) {
    rect(cr, 258 + i, 388 - i * 7, 30 - i * 2, 7);
    rgba c = i % 2 ? rgba{0.5, 0.2, 0.18, 1} : rgba{0.25, 0.3, 0.4, 1};
    lin(cr, 0, 388 - i * 7, 0, 395 - i * 7, c, mix(c, rgba{0, 0, 0, 1}, 0.5));
    cairo_fill(cr);
  }
}

// The drafting table with its slanted board (the plan is a separate picture).
void drafting_table(cairo_t* cr, uint64_t seed) {
  blot(cr, 462, 424, 90, 10, rgba{0, 0, 0, 0.6});
  for (double x : {402.0, 520.0}) {
    poly(cr, {x - 4, 332, x + 4, 332, x + 6, 424, x - 6, 424});
    wood_path(cr, seed ^ int(x), oak_dark, oak_light, 90);
  }
  cairo_move_to(cr, 404, 396), cairo_line_to(cr, 518, 396);
  cairo_set_source_rgba(cr, 0.25, 0.16, 0.1, 1);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // The board, tilted towards us.
  poly(cr, {398, 258, 522, 258, 532, 338, 388, 338});
  wood_path(cr, seed ^ 3, mix(oak_dark, oak_light, 0.4), mix(oak_light, rgba{1, 0.9, 0.7, 1}, 0.2), 0);
  poly(cr, {386, 336, 534, 336, 534, 344, 386, 344});
  wood_path(cr, seed ^ 4, oak_dark, oak_light, 0);
  // A ruler, a pot of ink and a set square on the ledge.
  rect(cr, 392, 331, 50, 4);
  fillc(cr, rgba{0.85, 0.78, 0.55, 1});
  cairo_arc(cr, 520, 328, 5, 0, 2 * M_PI);
  fillc(cr, rgba{0.08, 0.08, 0.12, 1});
}

// The crate by the table with the storm lamp on it, and the toolbox on a barrel to the right.
void crates(cairo_t* cr, uint64_t seed) {
  blot(cr, 578, 352, 34, 6, rgba{0, 0, 0, 0.6});
  poly(cr, {552, 262, 600, 262, 600, 352, 552, 352});
  wood_path(cr, seed, pine_dark, pine_light, 0);
  for (int i = 1; i < 4; i++) {
    cairo_move_to(cr, 552, 262 + i * 22.5), cairo_line_to(cr, 600, 262 + i * 22.5);
  }
  cairo_set_source_rgba(cr, 0.03, 0.02, 0.02, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  gas_lantern(cr, LAMP_X, 262, 0.72, true);
  // Barrel and toolbox on the right.
  double bx = 742, by = 420;
  blot(cr, bx + 4, by, 40, 7, rgba{0, 0, 0, 0.6});
  cairo_move_to(cr, bx - 32, by - 86);
  cairo_curve_to(cr, bx - 40, by - 56, bx - 40, by - 30, bx - 32, by);
  cairo_line_to(cr, bx + 32, by);
  cairo_curve_to(cr, bx + 40, by - 30, bx + 40, by - 56, bx + 32, by - 86);
  cairo_close_path(cr);
  wood_path(cr, seed ^ 1, oak_dark, oak_light, 90);
  for (double t : {0.12, 0.85}) {
    double y = by - 86 * (1 - t);
    cairo_move_to(cr, bx - 38, y), cairo_curve_to(cr, bx - 10, y + 5, bx + 10, y + 5, bx + 38, y);
  }
  cairo_set_source_rgba(cr, 0.2, 0.19, 0.2, 1);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Toolbox: an open wooden tray with a handle.
  poly(cr, {706, 310, 778, 310, 774, 336, 710, 336});
  wood_path(cr, seed ^ 2, pine_dark, pine_light, 0);
  rect(cr, 740, 290, 4, 20);
  fillc(cr, rgba{0.3, 0.2, 0.12, 1});
  rect(cr, 712, 290, 60, 4);
  wood_path(cr, seed ^ 3, oak_dark, oak_light, 0);
  for (double x : {712.0, 768.0}) {
    rect(cr, x, 290, 4, 20);
    fillc(cr, rgba{0.3, 0.2, 0.12, 1});
  }
  // Pliers and a hammer head sticking out of the tray.
  cairo_move_to(cr, 718, 312), cairo_line_to(cr, 730, 300);
  cairo_move_to(cr, 724, 312), cairo_line_to(cr, 734, 302);
  cairo_set_source_rgba(cr, 0.45, 0.45, 0.48, 1);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  rect(cr, 754, 298, 14, 7);
  fillc(cr, rgba{0.35, 0.35, 0.38, 1});
}

// The fallen chandelier on the floor: brass ring, arms with candle cups, crystal drops; the little
// clock at its centre has no hands (they are the separate close-up spot).
void chandelier(cairo_t* cr, uint64_t seed, bool hands) {
  double cx = 180, cy = 432;
  if (!hands) {
    blot(cr, cx + 6, cy + 12, 66, 14, rgba{0, 0, 0, 0.6});
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 4);
    cairo_scale(cr, 1, 0.36);
    cairo_arc(cr, 0, 0, 54, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.75, 0.55, 0.25, 1);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cg_rng rng(seed);
    for (int i = 0; i < 8; i++) {
      double a = i * 2 * M_PI / 8 + 0.2;
      double ex = cx + std::cos(a) * 54, ey = cy + 4 + std::sin(a) * 54 * 0.36;
      cairo_move_to(cr, cx + std::cos(a) * 12, cy + std::sin(a) * 5);
      cairo_curve_to(cr, cx + std::cos(a) * 30, cy - 10, ex, ey - 14, ex, ey - 4);
      cairo_set_source_rgba(cr, 0.7, 0.5, 0.2, 1);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      cairo_save(cr);
      cairo_translate(cr, ex, ey - 6);
      cairo_scale(cr, 5, 2.2);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      brass_path(cr, ex - 5, 0, ex + 5, 0);
      cairo_new_path(cr);
      // Crystal drops, some scattered on the floor.
      double qx = ex + rng.range(-6, 6), qy = ey + rng.range(2, 10);
      poly(cr, {qx, qy - 4, qx + 2.5, qy, qx, qy + 5, qx - 2.5, qy});
      cairo_set_source_rgba(cr, 0.85, 0.9, 1, 0.8);
      cairo_fill(cr);
    }
    // The central body: a brass bowl with the clock's face on it.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, 0.8);
    cairo_arc(cr, 0, 0, 16, 0, 2 * M_PI);
    cairo_restore(cr);
    brass_path(cr, cx - 16, cy - 12, cx + 16, cy + 12);
    cairo_new_path(cr);
  }
  // Clock face.
  cairo_save(cr);
  cairo_translate(cr, cx, cy - 2);
  cairo_scale(cr, 1, 0.82);
  cairo_arc(cr, 0, 0, 10, 0, 2 * M_PI);
  cairo_restore(cr);
  fillc(cr, rgba{0.92, 0.88, 0.76, 1});
  for (int i = 0; i < 12; i++) {
    double a = i * M_PI / 6;
    cairo_move_to(cr, cx + std::cos(a) * 7.5, cy - 2 + std::sin(a) * 6.2);
    cairo_line_to(cr, cx + std::cos(a) * 9, cy - 2 + std::sin(a) * 7.4);
  }
  cairo_set_source_rgba(cr, 0.15, 0.1, 0.08, 1);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  if (hands) {
    cairo_move_to(cr, cx, cy - 2), cairo_line_to(cr, cx + 4, cy - 7);
    cairo_move_to(cr, cx, cy - 2), cairo_line_to(cr, cx - 6.5, cy + 0.5);
    cairo_set_source_rgba(cr, 0.1, 0.06, 0.04, 1);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy - 2, 1.3, 0, 2 * M_PI);
    fillc(cr, rgba{0.7, 0.5, 0.2, 1});
  }
}

void paint_background(cairo_t* cr, uint64_t seed) {
  roof(cr, seed);
  gable(cr, seed ^ 0x10);
  knee_walls(cr, seed ^ 0x20);
  floor(cr, seed ^ 0x30);
  heap(cr, seed ^ 0x40);
  toy_corner(cr, seed ^ 0x50);
  crates(cr, seed ^ 0x60);
  drafting_table(cr, seed ^ 0x70);
  chandelier(cr, seed ^ 0x80, false);
  stairwell(cr, seed ^ 0x90);
  // The tie beam across the roof on which the owl perches, and cobwebs in the corners.
  beam(cr, seed ^ 0xA0, 40, 190, 760, 190, 14, oak_dark, oak_light);
  shape_shadow(cr, 800, 520, [](cairo_t* l) { rect(l, 40, 197, 720, 5); }, 0, 2, 3, rgba{0, 0, 0, 0.5});
  cobweb(cr, G_L + 2, KNEE + 2, 36, -10, 80, 0.3, seed ^ 0xC1);
  cobweb(cr, G_R - 2, KNEE + 2, 36, 100, 190, 0.3, seed ^ 0xC2);
}

void background_glow(cairo_t* cr) {
  // The moonbeam from the round window down to the floor.
  poly(cr, {378, 90, 420, 130, 330, 500, 180, 500});
  lin(cr, 400, 110, 260, 500, rgba{0.6, 0.7, 1, 0.16}, rgba{0.6, 0.7, 1, 0.03});
  cairo_fill(cr);
  motes(cr, 220, 150, 200, 330, 60, rgba{0.8, 0.85, 1, 0.45}, 0xA7);
  flame(cr, LAMP_X, 236, 10);
}

// ---------------------------------------------------------------- scene objects

// The owl on the tie beam: round, ruffled, ear tufts, amber eyes (blinking = "lev_owl").
void owl(cairo_t* cr, bool eyes_shut) {
  double cx = 120, base = 184;
  rgba brown{0.45, 0.32, 0.2, 1}, dark{0.18, 0.12, 0.08, 1}, pale{0.85, 0.78, 0.62, 1};
  if (!eyes_shut) {
    blot(cr, cx + 4, base + 2, 22, 4, rgba{0, 0, 0, 0.5});
    // Body.
    cairo_move_to(cr, cx - 22, base - 4);
    cairo_curve_to(cr, cx - 30, base - 40, cx - 22, base - 66, cx, base - 68);
    cairo_curve_to(cr, cx + 22, base - 66, cx + 30, base - 40, cx + 22, base - 4);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx + 8, base - 50, 4, cx, base - 34, 40);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.7, 0.55, 0.38);
    cairo_pattern_add_color_stop_rgb(g, 0.6, brown.r, brown.g, brown.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // Chest feathers: little chevrons.
    for (int r = 0; r < 4; r++)
      for (int k = -1; k <= 1; k++) {
        double x = cx + k * 7 + (r % 2) * 3.5, y = base - 36 + r * 7;
        cairo_move_to(cr, x - 3, y - 1), cairo_line_to(cr, x, y + 2), cairo_line_to(cr, x + 3, y - 1);
      }
    cairo_set_source_rgba(cr, 0.2, 0.12, 0.08, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Wings folded at the sides.
    for (double s : {-1.0, 1.0}) {
      cairo_move_to(cr, cx + s * 16, base - 50);
      cairo_curve_to(cr, cx + s * 30, base - 36, cx + s * 28, base - 14, cx + s * 18, base - 2);
      cairo_curve_to(cr, cx + s * 20, base - 20, cx + s * 18, base - 36, cx + s * 16, base - 50);
      fillc(cr, dark);
    }
    // Facial disc, tufts, beak.
    for (double s : {-1.0, 1.0}) {
      poly(cr, {cx + s * 8, base - 64, cx + s * 20, base - 80, cx + s * 18, base - 60});
      fillc(cr, dark);
    }
    cairo_save(cr);
    cairo_translate(cr, cx, base - 52);
    cairo_scale(cr, 18, 13);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillc(cr, pale);
    poly(cr, {cx - 3, base - 50, cx + 3, base - 50, cx, base - 43});
    fillc(cr, rgba{0.4, 0.3, 0.15, 1});
    // Talons on the beam.
    for (double s : {-1.0, 1.0}) {
      cairo_move_to(cr, cx + s * 7 - 3, base - 2), cairo_line_to(cr, cx + s * 7, base + 2), cairo_line_to(cr, cx + s * 7 + 3, base - 2);
    }
    cairo_set_source_rgba(cr, 0.55, 0.45, 0.2, 1);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  for (double s : {-1.0, 1.0}) {
    double ex = cx + s * 8, ey = base - 54;
    if (!eyes_shut) {
      cairo_arc(cr, ex, ey, 6, 0, 2 * M_PI);
      fillc(cr, rgba{0.95, 0.68, 0.12, 1});
      cairo_arc(cr, ex, ey, 3, 0, 2 * M_PI);
      fillc(cr, rgba{0.05, 0.03, 0.02, 1});
      cairo_arc(cr, ex - 1.5, ey - 1.5, 1.2, 0, 2 * M_PI);
      fillc(cr, rgba{1, 1, 0.9, 1});
    } else {
      // Lids: the pale disc's colour over the eyes, a dark lash line.
      cairo_arc(cr, ex, ey, 6.6, 0, 2 * M_PI);
      fillc(cr, pale);
      cairo_move_to(cr, ex - 6, ey), cairo_curve_to(cr, ex - 2, ey + 3, ex + 2, ey + 3, ex + 6, ey);
      cairo_set_source_rgba(cr, 0.2, 0.12, 0.08, 1);
      cairo_set_line_width(cr, 1.3);
      cairo_stroke(cr);
    }
  }
}

// The bee hive hanging from the rafter (or wrapped up in the green sweater, sleeves dangling).
void hive(cairo_t* cr, uint64_t seed, bool wrapped) {
  double cx = 650, top = 68;
  // Its stalk on the rafter.
  cairo_move_to(cr, cx - 6, top - 4), cairo_curve_to(cr, cx - 2, top + 2, cx + 2, top + 2, cx + 6, top - 4);
  cairo_set_source_rgba(cr, 0.35, 0.28, 0.2, 1);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  auto shape = [&](cairo_t* l) {
    cairo_move_to(l, cx, top);
    cairo_curve_to(l, cx + 26, top + 4, cx + 34, top + 40, cx + 28, top + 64);
    cairo_curve_to(l, cx + 22, top + 82, cx - 22, top + 82, cx - 28, top + 64);
    cairo_curve_to(l, cx - 34, top + 40, cx - 26, top + 4, cx, top);
    cairo_close_path(l);
  };
  shape_shadow(cr, 800, 520, shape, 5, 6, 5, rgba{0, 0, 0, 0.5});
  shape(cr);
  if (!wrapped) {
    // Papery grey-ochre layers with scalloped bands and the entrance hole.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx + 10, top + 24, 4, cx, top + 40, 46);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.82, 0.7, 0.5);
    cairo_pattern_add_color_stop_rgb(g, 0.7, 0.55, 0.45, 0.32);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.25, 0.2, 0.14);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    for (int i = 1; i < 9; i++) {
      double y = top + i * 9;
      for (double x = cx - 36; x < cx + 36; x += 8) {
        cairo_arc(cr, x + (i % 2) * 4, y, 4.5, 0, M_PI);
      }
      cairo_set_source_rgba(cr, 0.25, 0.18, 0.1, 0.45);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, cx - 2, top + 58);
    cairo_scale(cr, 7, 5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillc(cr, rgba{0.05, 0.03, 0.02, 1});
    // A few bees resting on it.
    cg_rng rng(seed);
    for (int i = 0; i < 6; i++) {
      double x = cx + rng.range(-20, 20), y = top + rng.range(20, 72);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, rng.range(0, 3));
      cairo_scale(cr, 3, 1.8);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      fillc(cr, rgba{0.9, 0.7, 0.1, 1});
      cairo_move_to(cr, x - 1, y - 2), cairo_line_to(cr, x - 1, y + 2);
      cairo_set_source_rgba(cr, 0.1, 0.05, 0, 1);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  } else {
    // Green wool, knitted: rows of little Vs; a sleeve tied round the top, the other dangling.
    lin(cr, cx - 34, 0, cx + 34, 0, rgba{0.45, 0.52, 0.3, 1}, rgba{0.16, 0.2, 0.1, 1});
    cairo_fill(cr);
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    for (int r = 0; r < 14; r++)
      for (int k = -6; k <= 6; k++) {
        double x = cx + k * 6 + (r % 2) * 3, y = top + 4 + r * 6;
        cairo_move_to(cr, x - 2.5, y), cairo_line_to(cr, x, y + 3), cairo_line_to(cr, x + 2.5, y);
      }
    cairo_set_source_rgba(cr, 0.1, 0.14, 0.05, 0.5);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    rect(cr, cx - 40, top + 66, 80, 8);
    cairo_set_source_rgba(cr, 0.15, 0.2, 0.08, 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
    // The knot at the top and a dangling sleeve with its ribbed cuff.
    cairo_arc(cr, cx + 2, top + 6, 7, 0, 2 * M_PI);
    fillc(cr, rgba{0.35, 0.42, 0.22, 1});
    cairo_move_to(cr, cx + 22, top + 50);
    cairo_curve_to(cr, cx + 34, top + 64, cx + 30, top + 76, cx + 32, top + 82);
    cairo_line_to(cr, cx + 22, top + 84);
    cairo_curve_to(cr, cx + 20, top + 78, cx + 22, top + 66, cx + 14, top + 56);
    cairo_close_path(cr);
    lin(cr, cx + 14, 0, cx + 34, 0, rgba{0.42, 0.5, 0.28, 1}, rgba{0.18, 0.22, 0.1, 1});
    cairo_fill(cr);
    rect(cr, cx + 21, top + 78, 12, 6);
    fillc(cr, rgba{0.3, 0.36, 0.18, 1});
  }
}

// The torn plan pinned on the drafting board: 0 in scattered pieces, 1 glued together with the
// top-left corner missing (the puzzle), 2 whole (not used by the story's pictures).
void plan(cairo_t* cr, uint64_t seed, int stage) {
  // The board's area: x 398..522 at the top (y 258), 388..532 at the bottom (y 338).
  auto board = [&](double u, double v, double& x, double& y) {
    y = 262 + v * 70;
    double l = 400 - 9 * v, r = 520 + 9 * v;
    x = l + (r - l) * u;
  };
  auto quad = [&](double u0, double v0, double u1, double v1) {
    double x, y;
    cairo_new_sub_path(cr);
    board(u0, v0, x, y), cairo_line_to(cr, x, y);
    board(u1, v0, x, y), cairo_line_to(cr, x, y);
    board(u1, v1, x, y), cairo_line_to(cr, x, y);
    board(u0, v1, x, y), cairo_line_to(cr, x, y);
    cairo_close_path(cr);
  };
  rgba paper{0.84, 0.80, 0.66, 1}, ink{0.15, 0.22, 0.42, 1};
  // The drawing on the sheet: walls of a house in plan, rooms, a stair, a door arc.
  auto drawing = [&](double du, double dv) {
    auto L = [&](double u0, double v0, double u1, double v1) {
      double x, y;
      board(0.08 + u0 * 0.84 + du, 0.08 + v0 * 0.84 + dv, x, y);
      cairo_move_to(cr, x, y);
      board(0.08 + u1 * 0.84 + du, 0.08 + v1 * 0.84 + dv, x, y);
      cairo_line_to(cr, x, y);
    };
    L(0, 0, 1, 0), L(1, 0, 1, 1), L(1, 1, 0, 1), L(0, 1, 0, 0);
    L(0.45, 0, 0.45, 0.6), L(0, 0.6, 1, 0.6), L(0.75, 0.6, 0.75, 1), L(0.2, 0.6, 0.2, 1);
    for (int i = 0; i < 5; i++) L(0.55 + i * 0.06, 0.1, 0.55 + i * 0.06, 0.35);
  };
  cg_rng rng(seed);
  if (stage == 0) {
    // Scattered torn pieces, pinned askew.
    for (int i = 0; i < 7; i++) {
      double u = rng.range(0.02, 0.6), v = rng.range(0.02, 0.55), w = rng.range(0.25, 0.38), h = rng.range(0.28, 0.42);
      double x0, y0, x1, y1;
      board(u, v, x0, y0), board(u + w, v + h, x1, y1);
      cairo_save(cr);
      cairo_translate(cr, (x0 + x1) / 2, (y0 + y1) / 2);
      cairo_rotate(cr, rng.range(-0.5, 0.5));
      path_tornrect(cr, -(x1 - x0) / 2, -(y1 - y0) / 2, x1 - x0, y1 - y0, 2.5, seed ^ i);
      set_source(cr, mix(paper, rgba{0.6, 0.55, 0.45, 1}, rng.range(0, 0.3)));
      cairo_fill(cr);
      for (int k = 0; k < 4; k++) {
        double a = rng.range(-(x1 - x0) / 2, (x1 - x0) / 2), b = rng.range(-(y1 - y0) / 2, (y1 - y0) / 2);
        cairo_move_to(cr, a, b), cairo_line_to(cr, a + rng.range(-20, 20), b);
        cairo_move_to(cr, a, b), cairo_line_to(cr, a, b + rng.range(-12, 12));
      }
      set_source(cr, with_alpha(ink, 0.7));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      cairo_arc(cr, 0, -(y1 - y0) / 2 + 4, 1.8, 0, 2 * M_PI);
      fillc(cr, rgba{0.75, 0.2, 0.15, 1});
      cairo_restore(cr);
    }
  } else {
    // One sheet, glued: tear lines still show; the top-left corner is missing.
    quad(0.06, 0.05, 0.94, 0.95);
    set_source(cr, paper);
    cairo_fill(cr);
    cairo_save(cr);
    quad(0.06, 0.05, 0.94, 0.95);
    cairo_clip(cr);
    drawing(0, 0);
    set_source(cr, with_alpha(ink, 0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The glued tears: a few jagged seams across the sheet.
    for (int i = 0; i < 4; i++) {
      double x0, y0, x1, y1;
      if (i % 2) board(0.06, rng.range(0.3, 0.8), x0, y0), board(0.94, rng.range(0.3, 0.8), x1, y1);
      else board(rng.range(0.3, 0.8), 0.05, x0, y0), board(rng.range(0.3, 0.8), 0.95, x1, y1);
      cairo_move_to(cr, x0, y0);
      for (int k = 1; k <= 10; k++) {
        double t = k / 10.0;
        cairo_line_to(cr, x0 + (x1 - x0) * t + rng.range(-2, 2), y0 + (y1 - y0) * t + rng.range(-2, 2));
      }
    }
    cairo_set_source_rgba(cr, 0.5, 0.4, 0.25, 0.45);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    if (stage == 1) {
      // The missing corner: the board shows through a torn hole.
      double x, y;
      cairo_new_sub_path(cr);
      board(0.06, 0.05, x, y), cairo_move_to(cr, x, y);
      board(0.36, 0.05, x, y), cairo_line_to(cr, x, y);
      board(0.3, 0.2, x, y), cairo_line_to(cr, x + 3, y);
      board(0.2, 0.28, x, y), cairo_line_to(cr, x, y);
      board(0.06, 0.4, x, y), cairo_line_to(cr, x, y);
      cairo_close_path(cr);
      wood_path(cr, seed ^ 3, mix(oak_dark, oak_light, 0.4), mix(oak_light, rgba{1, 0.9, 0.7, 1}, 0.2), 0);
    }
    // Pins at the corners.
    for (auto uv : {std::pair<double, double>{0.94, 0.05}, {0.94, 0.95}, {0.06, 0.95}}) {
      double x, y;
      board(uv.first, uv.second, x, y);
      cairo_arc(cr, x, y, 2, 0, 2 * M_PI);
      fillc(cr, rgba{0.75, 0.2, 0.15, 1});
    }
  }
}

// The old chest with a silver padlock (closed), or open with its lid thrown back.
void chest(cairo_t* cr, uint64_t seed, bool open) {
  double x0 = 566, x1 = 674, bot = 462, top = 408;
  blot(cr, 622, bot - 1, 58, 6, rgba{0, 0, 0, 0.6});
  // Body.
  rect(cr, x0, top, x1 - x0, bot - top);
  wood_path(cr, seed, rgba{0.14, 0.08, 0.05, 1}, rgba{0.45, 0.28, 0.16, 1}, 0);
  for (double x : {x0 + 14, x1 - 18}) {
    rect(cr, x, top, 5, bot - top);
    fillc(cr, rgba{0.2, 0.19, 0.2, 1});
  }
  rect(cr, x0, bot - 6, x1 - x0, 6);
  fillc(cr, rgba{0.2, 0.19, 0.2, 1});
  if (!open) {
    // Domed lid.
    cairo_move_to(cr, x0 - 2, top);
    cairo_curve_to(cr, x0, top - 26, x1, top - 26, x1 + 2, top);
    cairo_close_path(cr);
    wood_path(cr, seed ^ 1, rgba{0.14, 0.08, 0.05, 1}, rgba{0.5, 0.32, 0.19, 1}, 0);
    for (double x : {x0 + 14, x1 - 18}) {
      cairo_move_to(cr, x + 2.5, top), cairo_curve_to(cr, x + 2.5, top - 14, x + 2.5, top - 18, x + 2.5, top - 19);
    }
    cairo_set_source_rgba(cr, 0.2, 0.19, 0.2, 1);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Hasp and the silver padlock.
    double lx = (x0 + x1) / 2;
    rect(cr, lx - 5, top - 4, 10, 16);
    fillc(cr, rgba{0.25, 0.24, 0.25, 1});
    cairo_arc(cr, lx, top + 12, 6, M_PI, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.8, 0.82, 0.88, 1);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    path_roundrect(cr, lx - 9, top + 12, 18, 16, 3);
    lin(cr, lx - 9, 0, lx + 9, 0, rgba{0.95, 0.96, 1, 1}, rgba{0.45, 0.47, 0.55, 1});
    cairo_fill(cr);
    cairo_arc(cr, lx, top + 19, 2, 0, 2 * M_PI);
    fillc(cr, rgba{0.1, 0.1, 0.12, 1});
  } else {
    // The dark inside seen over the front edge; the lid standing open behind.
    poly(cr, {x0 - 2, top - 31, x1 + 2, top - 31, x1 + 6, top - 8, x0 - 6, top - 8});
    wood_path(cr, seed ^ 1, rgba{0.12, 0.07, 0.04, 1}, rgba{0.42, 0.27, 0.16, 1}, 0);
    for (double x : {x0 + 14, x1 - 18}) {
      rect(cr, x - 1, top - 31, 6, 23);
      fillc(cr, rgba{0.2, 0.19, 0.2, 1});
    }
    poly(cr, {x0 - 6, top - 8, x1 + 6, top - 8, x1, top + 4, x0, top + 4});
    fillc(cr, rgba{0.05, 0.03, 0.02, 1});
    rect(cr, x0, top, x1 - x0, 3);
    fillc(cr, rgba{0.55, 0.38, 0.22, 1});
  }
}

// The empty gas cylinder leaning out of the open chest.
void cylinder(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 620, 446);
  cairo_rotate(cr, 0.22);
  blot(cr, 0, 2, 12, 3, rgba{0, 0, 0, 0.5});
  path_roundrect(cr, -10, -48, 20, 48, 8);
  lin_stops(cr, -10, 0, 10, 0, {{0, rgba{0.3, 0.32, 0.36, 1}}, {0.35, rgba{0.75, 0.78, 0.8, 1}}, {1, rgba{0.18, 0.19, 0.22, 1}}});
  cairo_fill(cr);
  rect(cr, -4, -55, 8, 8);
  brass_path(cr, -4, 0, 4, 0);
  cairo_new_path(cr);
  cairo_arc(cr, 0, -56, 4, M_PI, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.6, 0.45, 0.2, 1);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  rect(cr, -10, -30, 20, 7);
  fillc(cr, rgba{0.7, 0.2, 0.15, 0.8});
  cairo_restore(cr);
}

// The screwdriver lying across the toolbox.
void screwdriver(cairo_t* cr) {
  blot(cr, 742, 306, 26, 4, rgba{0, 0, 0, 0.55});
  cairo_move_to(cr, 720, 306), cairo_line_to(cr, 744, 298);
  cairo_set_source_rgba(cr, 0.75, 0.76, 0.8, 1);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, 755, 295);
  cairo_rotate(cr, -0.32);
  path_roundrect(cr, -12, -4.5, 24, 9, 4);
  lin(cr, 0, -4.5, 0, 4.5, rgba{0.9, 0.3, 0.22, 1}, rgba{0.45, 0.08, 0.06, 1});
  cairo_fill(cr);
  cairo_restore(cr);
}

void tool_glint(cairo_t* cr) {
  path_star(cr, 724, 303, 5, 1, 4, 45);
  cairo_set_source_rgba(cr, 1, 1, 0.95, 0.8);
  cairo_fill(cr);
}

// ---------------------------------------------------------------- close-up of the chandelier

// The chandelier's centre up close: a brass boss with a little clock; its hands are loose on their
// pin (hotspot 110,115 60x60 = the clock face).
void closeup_chand(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h, cx = 140, cy = 145;
  rect(cr, 0, 0, W, H);
  cairo_surface_t* fl = surf_new(c.w, c.h);
  cairo_t* l = cairo_create(fl);
  cairo_rectangle(l, 0, 0, W, H);
  floor_boards(l, c.seed, W / 2, -400, 0, H, 70, rgba{0.12, 0.08, 0.06, 1}, rgba{0.42, 0.30, 0.2, 1});
  cairo_destroy(l);
  fill_tex(cr, fl, 0, 0);
  cairo_new_path(cr);
  cairo_surface_destroy(fl);
  blot(cr, cx + 10, cy + 16, 120, 90, rgba{0, 0, 0, 0.55});
  // Brass arms curving out, crystal drops.
  cg_rng rng(c.seed);
  for (int i = 0; i < 6; i++) {
    double a = i * M_PI / 3 + 0.3;
    double ex = cx + std::cos(a) * 120, ey = cy + std::sin(a) * 95;
    cairo_move_to(cr, cx + std::cos(a) * 40, cy + std::sin(a) * 34);
    cairo_curve_to(cr, cx + std::cos(a + 0.4) * 80, cy + std::sin(a + 0.4) * 70, ex, ey - 20, ex, ey);
    cairo_set_source_rgba(cr, 0.3, 0.2, 0.06, 1);
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 0.9, 0.72, 0.38, 1);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (int k = 0; k < 3; k++) {
      double qx = cx + std::cos(a) * (60 + k * 20) + rng.range(-5, 5), qy = cy + std::sin(a) * (52 + k * 16) + 14;
      poly(cr, {qx, qy - 7, qx + 4, qy, qx, qy + 9, qx - 4, qy});
      lin(cr, qx - 4, qy - 7, qx + 4, qy + 9, rgba{0.95, 0.98, 1, 0.9}, rgba{0.5, 0.55, 0.7, 0.8});
      cairo_fill(cr);
    }
  }
  // The boss: layered brass rings.
  for (double r : {48.0, 40.0}) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    brass_path(cr, cx - r, cy - r, cx + r, cy + r);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.25, 0.15, 0.05, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  // The clock face (fills the hotspot 110..170, 115..175).
  cairo_arc(cr, cx, cy, 30, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - 8, cy - 10, 2, cx, cy, 30);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.98, 0.9);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.78, 0.72, 0.58);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  use_font(cr, "P052-Roman.otf", 7.5);
  const char* nums[] = {"XII", "I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI"};
  for (int i = 0; i < 12; i++) {
    double a = -M_PI / 2 + i * M_PI / 6;
    text_path(cr, nums[i], cx + std::cos(a) * 23, cy + std::sin(a) * 23);
  }
  cairo_set_source_rgba(cr, 0.15, 0.1, 0.08, 1);
  cairo_fill(cr);
  // The hands, loose and askew on their pin: the thing to take.
  cairo_move_to(cr, cx + 2, cy + 1);
  cairo_line_to(cr, cx + 20, cy - 16);
  cairo_set_source_rgba(cr, 0.08, 0.05, 0.03, 1);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  poly(cr, {cx + 20, cy - 16, cx + 14, cy - 14, cx + 18, cy - 10});
  fillc(cr, rgba{0.08, 0.05, 0.03, 1});
  cairo_move_to(cr, cx - 1, cy + 2);
  cairo_line_to(cr, cx - 12, cy + 14);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy + 1, 3, 0, 2 * M_PI);
  brass_path(cr, cx - 3, cy - 2, cx + 3, cy + 4);
  cairo_new_path(cr);
  path_star(cr, cx + 16, cy - 12, 7, 1.2, 4, 45);
  cairo_set_source_rgba(cr, 1, 0.97, 0.85, 0.9);
  cairo_fill(cr);
  // Lamp light from the upper right, the floor falling into shadow.
  ::lantern_glow(cr, W * 0.85, 0, W * 0.7, H * 0.8, look::amber, 0.2);
  cairo_pattern_t* v = cairo_pattern_create_radial(cx, cy, 60, cx, cy, W * 0.7);
  cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, 0.02, 0.01, 0.04, 0.6);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
  surf_grain(c.surf, 0.03, c.seed);
}

// ---------------------------------------------------------------- hidden-object screen

// Old toys, trunks and instruments under the rafters: a toy cupboard on the left, trunks stacked in
// the middle, crates on the right; rafters slanting across the top.
const double HS[4] = {118, 240, 360, 484};

lightmap ho_light() {
  lightmap L;
  L.ambient = {0.26, 0.26, 0.40, 1};
  L.lamps = {{420, 280, 220, {1.15, 0.82, 0.46, 1}}, {700, 40, 240, {0.3, 0.36, 0.6, 1}}};
  L.vignette = 0.45;
  L.seed = 0xA772;
  return L;
}

void ho_background(cairo_t* cr, uint64_t seed, const std::vector<double>& hooks) {
  // Boards of the roof behind, two rafters across the top.
  for (int i = 0; i < 20; i++) {
    rect(cr, i * 40, 0, 40, 520);
    wood_path(cr, seed ^ i, pine_dark, pine_light, 90, 0.8);
    rect(cr, i * 40, 0, 1.6, 520);
    fillc(cr, rgba{0, 0, 0, 0.6});
  }
  rect(cr, 0, 0, 800, 520);
  lin(cr, 0, 0, 0, 520, rgba{0, 0, 0, 0.5}, rgba{0, 0, 0, 0.2});
  cairo_fill(cr);
  beam(cr, seed ^ 50, -40, 300, 330, -40, 34, oak_dark, oak_light);
  beam(cr, seed ^ 51, 840, 300, 470, -40, 34, oak_dark, oak_light);
  // Left: an old toy cupboard, its back darker.
  rect(cr, 10, 20, 250, 466);
  wood_path(cr, seed ^ 52, rgba{0.07, 0.05, 0.04, 1}, rgba{0.24, 0.16, 0.1, 1}, 90, 0.8);
  rect(cr, 4, 14, 262, 10);
  wood_path(cr, seed ^ 53, oak_dark, oak_light, 0);
  for (double x : {4.0, 256.0}) {
    rect(cr, x, 14, 10, 474);
    wood_path(cr, seed ^ int(x + 54), oak_dark, oak_light, 90);
  }
  // Middle: two big trunks stacked, their lids are the shelves; a plank shelf above.
  trunk(cr, seed ^ 40, 282, HS[3] - 4, 244, HS[3] - HS[2] - 14, rgba{0.34, 0.22, 0.14, 1});
  trunk(cr, seed ^ 41, 294, HS[2], 222, HS[2] - HS[1] - 14, rgba{0.22, 0.27, 0.34, 1});
  // Right: crates stacked up to the top shelf.
  auto crate = [&](double x, double y0, double y1, uint64_t sd) {
    rect(cr, x, y0, 240, y1 - y0);
    wood_path(cr, sd, pine_dark, mix(pine_dark, pine_light, 0.8), 0);
    for (int i = 1; i < 4; i++) {
      rect(cr, x, y0 + (y1 - y0) * i / 4, 240, 1.6);
      fillc(cr, rgba{0, 0, 0, 0.6});
    }
    cairo_move_to(cr, x + 6, y0 + 6), cairo_line_to(cr, x + 234, y1 - 6);
    cairo_set_source_rgba(cr, 0.5, 0.38, 0.26, 0.7);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    rect(cr, x, y0, 240, y1 - y0);
    cairo_set_source_rgba(cr, 0.06, 0.04, 0.03, 1);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  };
  crate(556, HS[1] + 8, HS[2] - 12, seed ^ 60);
  crate(556, HS[2] + 8, HS[3] - 4, seed ^ 61);
  // Shelves (trunk lids and crate tops get their own lips on the overlay).
  for (int i = 0; i < 3; i++) {
    shelf_top(cr, seed ^ (20 + i), 4, 266, HS[i], 12, oak_dark, oak_light);
    shelf_top(cr, seed ^ (24 + i), 548, 800, HS[i], 12, pine_dark, pine_light);
  }
  shelf_top(cr, seed ^ 27, 274, 540, HS[0], 12, pine_dark, pine_light);
  shelf_top(cr, seed ^ 28, 290, 520, HS[1], 10, rgba{0.16, 0.2, 0.26, 1}, rgba{0.35, 0.42, 0.5, 1});
  shelf_top(cr, seed ^ 29, 278, 530, HS[2], 10, rgba{0.2, 0.12, 0.08, 1}, rgba{0.5, 0.34, 0.2, 1});
  rect(cr, 0, HS[3] - 18, 800, 40);
  wood_path(cr, seed ^ 30, rgba{0.1, 0.07, 0.05, 1}, rgba{0.34, 0.24, 0.16, 1}, 0);
  // Clutter that is not on the list: a rocking horse on the floor, a violin case on the lower
  // trunk, a gramophone on the crates, rolled maps on the top shelf.
  {
    double hx = 222, b = HS[3];
    cairo_move_to(cr, hx - 60, b - 4);
    cairo_curve_to(cr, hx - 30, b + 6, hx + 30, b + 6, hx + 60, b - 4);
    cairo_set_source_rgba(cr, 0.3, 0.18, 0.1, 1);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (double s : {-1.0, 1.0}) {
      cairo_move_to(cr, hx + s * 40, b - 2), cairo_line_to(cr, hx + s * 26, b - 36);
    }
    cairo_set_source_rgba(cr, 0.55, 0.4, 0.3, 1);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, hx - 2, b - 42);
    cairo_scale(cr, 32, 12);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    lin(cr, 0, b - 54, 0, b - 30, rgba{0.85, 0.8, 0.72, 1}, rgba{0.45, 0.4, 0.35, 1});
    cairo_fill(cr);
    cairo_move_to(cr, hx + 24, b - 48);
    cairo_curve_to(cr, hx + 30, b - 70, hx + 40, b - 78, hx + 52, b - 74);
    cairo_line_to(cr, hx + 58, b - 62);
    cairo_line_to(cr, hx + 46, b - 60);
    cairo_line_to(cr, hx + 36, b - 44);
    cairo_close_path(cr);
    lin(cr, 0, b - 78, 0, b - 44, rgba{0.85, 0.8, 0.72, 1}, rgba{0.5, 0.45, 0.4, 1});
    cairo_fill(cr);
    cairo_move_to(cr, hx + 30, b - 68), cairo_curve_to(cr, hx + 24, b - 56, hx + 20, b - 50, hx + 18, b - 44);
    cairo_set_source_rgba(cr, 0.3, 0.16, 0.08, 1);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    rect(cr, hx - 14, b - 58, 20, 8);
    fillc(cr, rgba{0.55, 0.12, 0.12, 1});
  }
  {
    double x = 336, b = HS[2];
    cairo_move_to(cr, x, b - 4);
    cairo_curve_to(cr, x + 10, b - 24, x + 40, b - 24, x + 60, b - 14);
    cairo_curve_to(cr, x + 80, b - 8, x + 110, b - 18, x + 118, b - 8);
    cairo_line_to(cr, x + 116, b);
    cairo_line_to(cr, x, b);
    cairo_close_path(cr);
    lin(cr, 0, b - 24, 0, b, rgba{0.18, 0.12, 0.1, 1}, rgba{0.06, 0.04, 0.03, 1});
    cairo_fill(cr);
    cairo_move_to(cr, x + 10, b - 12), cairo_line_to(cr, x + 104, b - 10);
    cairo_set_source_rgba(cr, 0.7, 0.55, 0.3, 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  {
    double x = 560, b = HS[1];
    rect(cr, x - 22, b - 22, 44, 22);
    wood_path(cr, seed ^ 70, oak_dark, oak_light, 0);
    cairo_move_to(cr, x, b - 22), cairo_line_to(cr, x + 10, b - 50);
    cairo_set_source_rgba(cr, 0.6, 0.45, 0.2, 1);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 8, b - 46);
    cairo_curve_to(cr, x + 20, b - 70, x + 50, b - 90, x + 70, b - 92);
    cairo_line_to(cr, x + 76, b - 60);
    cairo_curve_to(cr, x + 56, b - 58, x + 30, b - 48, x + 12, b - 44);
    cairo_close_path(cr);
    lin(cr, x, 0, x + 76, 0, rgba{0.4, 0.28, 0.1, 1}, rgba{0.95, 0.78, 0.4, 1});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x + 73, b - 76);
    cairo_scale(cr, 4, 16);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillc(cr, rgba{0.2, 0.12, 0.04, 1});
  }
  for (int i = 0; i < 3; i++) {
    cairo_save(cr);
    cairo_translate(cr, 520 - i * 3, HS[0] - 5 - i * 9);
    cairo_scale(cr, 16, 4.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillc(cr, mix(rgba{0.8, 0.72, 0.55, 1}, rgba{0.5, 0.42, 0.3, 1}, i * 0.3));
  }
  for (size_t i = 0; i + 1 < hooks.size(); i += 2) hook(cr, hooks[i] - 2.5, hooks[i + 1] + 1);
}

void ho_glow(cairo_t* cr) {
  // The round window's moonlight from the upper right.
  poly(cr, {620, 0, 800, 0, 560, 520, 380, 520});
  lin(cr, 720, 0, 480, 520, rgba{0.6, 0.7, 1, 0.12}, rgba{0.6, 0.7, 1, 0});
  cairo_fill(cr);
}

void ho_front(cairo_t* cr, uint64_t seed) {
  for (int i = 0; i < 3; i++) {
    shelf_lip(cr, seed ^ (1 + i), 2, 268, HS[i], 9, oak_dark, oak_light);
    shelf_lip(cr, seed ^ (5 + i), 546, 800, HS[i], 9, pine_dark, pine_light);
  }
  shelf_lip(cr, seed ^ 9, 272, 542, HS[0], 9, pine_dark, pine_light);
  // A dust sheet hanging over the left edge and the end of a rafter over the top right.
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 22, 0);
  cairo_curve_to(cr, 14, 120, 26, 260, 10, 400);
  cairo_line_to(cr, 0, 410);
  cairo_close_path(cr);
  lin(cr, 0, 0, 26, 0, rgba{0.75, 0.72, 0.66, 1}, rgba{0.4, 0.38, 0.36, 1});
  cairo_fill(cr);
  cobweb(cr, 800, 0, 70, 90, 180, 0.35, seed ^ 0xC4);
}

// ---------------------------------------------------------------- the style

void st_attic(canvas& c) {
  std::string part = c.r.str("part");
  lightmap L = room_light();
  uint64_t seed = 0xA77100;
  auto piece = [&](std::function<void(cairo_t*)> a, std::function<void(cairo_t*)> g = nullptr) {
    std::vector<double> at = c.r.nums("at");
    if (at.size() != 2) {
      fprintf(stderr, "%s:%d: [%s] needs at = x y\n", c.r.file.c_str(), c.r.line, c.r.name.c_str());
      c.ok = false;
      return;
    }
    paint_piece(c, at[0], at[1], L, a, g);
  };
  if (part == "bg") {
    paint_piece(c, 400, 260, L, [&](cairo_t* cr) { paint_background(cr, seed); }, background_glow);
  } else if (part == "owl") {
    piece([&](cairo_t* cr) { owl(cr, false); });
  } else if (part == "owl_blink") {
    // The owl's eyes shut, over the playfield at (0, 0): shown now and then.
    paint_piece(c, 400, 260, L, [&](cairo_t* cr) { owl(cr, true); });
  } else if (part == "hive") {
    bool wrapped = c.r.str("wrapped", "no") == "yes";
    piece([&](cairo_t* cr) { hive(cr, seed ^ 1, wrapped); });
  } else if (part == "plan") {
    int stage = c.r.integer("stage", 0);
    piece([&](cairo_t* cr) { plan(cr, seed ^ 2, stage); });
  } else if (part == "chest") {
    bool open = c.r.str("open", "no") == "yes";
    piece([&](cairo_t* cr) { chest(cr, seed ^ 3, open); });
  } else if (part == "cylinder") {
    piece(cylinder);
  } else if (part == "chand") {
    piece([&](cairo_t* cr) { chandelier(cr, seed ^ 0x80, true); });
  } else if (part == "screwdriver") {
    piece(screwdriver, tool_glint);
  } else if (part == "light") {
    // The storm lamp's light (additive, flickering).
    ::lantern_glow(c.cr, LAMP_X, 236, 260, 220, look::amber, 0.3);
    ::lantern_glow(c.cr, LAMP_X, 236, 50, 50, rgba{1, 0.9, 0.6, 1}, 0.5);
  } else if (part == "closeup_chand") {
    closeup_chand(c);
  } else if (part == "ho_bg") {
    std::vector<double> hooks = c.r.nums("hooks");
    paint_piece(c, 400, 260, ho_light(), [&](cairo_t* cr) { ho_background(cr, seed ^ 0x40, hooks); }, ho_glow);
  } else if (part == "ho_front") {
    paint_piece(c, 400, 260, ho_light(), [&](cairo_t* cr) { ho_front(cr, seed ^ 0x41); });
  } else if (part == "ho_object") {
    std::vector<double> at = c.r.nums("at");
    double ax = at.size() == 2 ? at[0] : 400, ay = at.size() == 2 ? at[1] : 260;
    hobject_picture(c, ho_light(), rgba{1.0, 0.94, 0.84, 1}, 0.18, std::atan2(280 - ay, 420 - ax) * 180 / M_PI);
  } else {
    fprintf(stderr, "%s:%d: [%s] unknown attic part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"attic", st_attic}};
style_registration reg(table);
}  // namespace
