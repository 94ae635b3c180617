// Location art: the guest room. A faded bedroom at night: rose wallpaper above dark panelling, a
// bed under a tall gilt mirror, a stone fireplace with an oil lamp on the mantel, a linen cupboard
// standing open in the corner, a chest of drawers under the moonlit window, and a trapdoor in the
// floor boards. Light: the fire and the mantel lamp (warm, centre right), a candle on the chest,
// cold moonlight from the window on the right, a warm spill from the lobby door on the left.
// One style "guestroom" paints every picture from its "part" key, all in room coordinates.
#include <cmath>
#include <cstring>

#include "cg_common.h"
#include "kit_manor2.h"

namespace {
using namespace m2;

// --- room geometry: a vanishing point and the back wall's floor line ---
const double VX = 420, VY = 190, FL = 350;
const double BACK_L = 100, BACK_R = 720;  // back wall corners
double px_(double X, double D) { return VX + (X - VX) * D; }          // screen x of back-wall x at depth D
double py_(double h, double D) { return VY + (FL - h - VY) * D; }     // screen y of height h at depth D

// --- palette ---
const rgba paper{0.62, 0.50, 0.47, 1}, paper_stripe{0.48, 0.33, 0.33, 1}, paper_motif{0.70, 0.58, 0.46, 1};
const rgba oak_dark{0.12, 0.07, 0.05, 1}, oak_light{0.42, 0.27, 0.16, 1};
const rgba walnut_dark{0.10, 0.055, 0.04, 1}, walnut_light{0.34, 0.20, 0.12, 1};
const rgba stone_light{0.62, 0.58, 0.52, 1}, stone_dark{0.34, 0.31, 0.29, 1};
const rgba gilt_dark{0.35, 0.22, 0.07, 1}, gilt_light{0.95, 0.80, 0.45, 1};

// Hatch in the floor (back edge, front edge) and the rug's corners.
const double HATCH[8] = {132, 432, 222, 432, 184, 478, 77, 478};

lightmap room_light() {
  lightmap L;
  L.ambient = {0.24, 0.23, 0.38, 1};
  L.lamps = {
      {570, 205, 150, {1.05, 0.72, 0.38, 1}},   // oil lamp on the mantel
      {570, 320, 130, {0.90, 0.48, 0.20, 1}},   // the fire
      {700, 300, 70, {0.55, 0.38, 0.18, 1}},    // candle on the chest
      {800, 140, 230, {0.22, 0.30, 0.52, 1}},   // moonlight from the window
      {30, 290, 190, {0.62, 0.44, 0.25, 1}},    // the lit lobby beyond the door
      {150, 455, 110, {0.55, 0.40, 0.25, 1}},   // its light falling on the floor by the trapdoor
  };
  L.vignette = 0.4;
  L.seed = 0x6E57;
  return L;
}

void rect(cairo_t* cr, double x, double y, double w, double h) { cairo_rectangle(cr, x, y, w, h); }
void fillc(cairo_t* cr, rgba c) {
  set_source(cr, c);
  cairo_fill(cr);
}

// ---------------------------------------------------------------- background pieces

// Dark wood panelling with raised panels between x0 and x1 (back wall, flat), from y0 to the floor.
void wainscot(cairo_t* cr, uint64_t seed, double x0, double x1, double y0, double y1) {
  rect(cr, x0, y0, x1 - x0, y1 - y0);
  wood_path(cr, seed, walnut_dark, walnut_light, 0);
  int n = int((x1 - x0) / 62);
  double pw = (x1 - x0) / std::max(1, n);
  for (int i = 0; i < n; i++) {
    double x = x0 + i * pw + 7, w = pw - 14, y = y0 + 12, h = y1 - y0 - 24;
    path_roundrect(cr, x, y, w, h, 2);
    lin(cr, x, y, x, y + h, rgba{0, 0, 0, 0.35}, rgba{1, 0.85, 0.6, 0.08});
    cairo_fill(cr);
    cairo_move_to(cr, x, y + h), cairo_line_to(cr, x + w, y + h), cairo_line_to(cr, x + w, y);
    cairo_set_source_rgba(cr, 1, 0.85, 0.6, 0.18);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, x, y + h), cairo_line_to(cr, x, y), cairo_line_to(cr, x + w, y);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_stroke(cr);
  }
  // Dado rail.
  rect(cr, x0, y0 - 5, x1 - x0, 7);
  lin(cr, 0, y0 - 5, 0, y0 + 2, rgba{0.5, 0.34, 0.2, 1}, rgba{0.12, 0.07, 0.04, 1});
  cairo_fill(cr);
}

void back_wall(cairo_t* cr, uint64_t seed) {
  cairo_surface_t* wp = tex_wallpaper(int(BACK_R - BACK_L), int(FL), seed, paper, paper_stripe, paper_motif, int(BACK_L), 0);
  rect(cr, BACK_L, 0, BACK_R - BACK_L, FL);
  fill_tex(cr, wp, BACK_L, 0);
  cairo_new_path(cr);
  cairo_surface_destroy(wp);
  // Crown moulding and picture rail.
  rect(cr, BACK_L, 0, BACK_R - BACK_L, 14);
  lin(cr, 0, 0, 0, 14, rgba{0.78, 0.72, 0.62, 1}, rgba{0.35, 0.3, 0.28, 1});
  cairo_fill(cr);
  rect(cr, BACK_L, 36, BACK_R - BACK_L, 4);
  lin(cr, 0, 36, 0, 40, rgba{0.5, 0.34, 0.2, 1}, rgba{0.15, 0.09, 0.05, 1});
  cairo_fill(cr);
  wainscot(cr, seed ^ 1, BACK_L, BACK_R, 282, FL);
  // Skirting shadow along the floor.
  rect(cr, BACK_L, FL - 6, BACK_R - BACK_L, 6);
  fillc(cr, rgba{0.05, 0.03, 0.03, 0.8});
}

// Side walls in perspective: a wall plane at back-wall x = X from depth D0 to D1.
void side_wall(cairo_t* cr, uint64_t seed, bool left) {
  double X = left ? BACK_L : BACK_R;
  double D1 = left ? (0 - VX) / (X - VX) : (800 - VX) / (X - VX);
  double xb = X, xf = px_(X, D1);
  // Wallpaper, squeezed by the perspective: paint it flat and darken towards the back corner.
  poly(cr, {xb, 0, xf, 0, xf, py_(0, D1), xb, FL});
  cairo_surface_t* wp = tex_wallpaper(60, 420, seed ^ (left ? 3 : 4), mix(paper, rgba{0.2, 0.2, 0.3, 1}, 0.15),
                                      paper_stripe, paper_motif, left ? 0 : 700, 0);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // Stretch the 60 px strip across the wall's width.
  cairo_matrix_t m;
  cairo_matrix_init(&m, (xf - xb) / 60.0, 0, 0, 1, xb, 0);
  cairo_pattern_t* p = cairo_pattern_create_for_surface(wp);
  cairo_matrix_invert(&m);
  cairo_pattern_set_matrix(p, &m);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_surface_destroy(wp);
  lin(cr, xb, 0, xf, 0, rgba{0, 0, 0, 0.35}, rgba{0, 0, 0, 0});
  cairo_fill(cr);
  // Panelling in perspective.
  poly(cr, {xb, 282, xf, py_(68, D1), xf, py_(0, D1), xb, FL});
  wood_path(cr, seed ^ 9, walnut_dark, walnut_light, left ? 25 : -25);
  poly(cr, {xb, 277, xf, py_(73, D1), xf, py_(68, D1), xb, 282});
  fillc(cr, rgba{0.3, 0.19, 0.11, 1});
  cairo_restore(cr);
}

void floor_and_rug(cairo_t* cr, uint64_t seed) {
  double yl = py_(0, (0 - VX) / (BACK_L - VX)), yr = py_(0, (800 - VX) / (BACK_R - VX));
  poly(cr, {0, yl, BACK_L, FL, BACK_R, FL, 800, yr, 800, 520, 0, 520});
  floor_boards(cr, seed, VX, VY, FL, 520, 44, rgba{0.10, 0.06, 0.045, 1}, rgba{0.36, 0.23, 0.15, 1});
  // The rug: a faded plum carpet with a border, corners on the floor plane.
  double X0 = 330, X1 = 500, D0 = 1.4, D1 = 2.28;
  auto rp = [&](double X, double D, double& x, double& y) { x = px_(X, D), y = py_(0, D); };
  double ax, ay, bx, by, cx, cy, dx, dy;
  rp(X0, D0, ax, ay), rp(X1, D0, bx, by), rp(X1, D1, cx, cy), rp(X0, D1, dx, dy);
  blot(cr, (ax + cx) / 2, (ay + cy) / 2 + 4, 230, 60, rgba{0, 0, 0, 0.35});
  poly(cr, {ax, ay, bx, by, cx, cy, dx, dy});
  cairo_save(cr);
  cairo_clip(cr);
  cairo_surface_t* v = tex_velvet(800, 140, seed ^ 0x29, rgba{0.36, 0.15, 0.2, 1}, rgba{0.42, 0.18, 0.22, 1});
  cairo_set_source_surface(cr, v, 0, 385);
  cairo_paint(cr);
  cairo_surface_destroy(v);
  // Border bands and a central medallion, all on the floor plane.
  for (double inset : {0.06, 0.12}) {
    double x0a, y0a, x1a, y1a, x2a, y2a, x3a, y3a;
    double Xi0 = X0 + (X1 - X0) * inset, Xi1 = X1 - (X1 - X0) * inset, Di0 = D0 + (D1 - D0) * inset, Di1 = D1 - (D1 - D0) * inset;
    rp(Xi0, Di0, x0a, y0a), rp(Xi1, Di0, x1a, y1a), rp(Xi1, Di1, x2a, y2a), rp(Xi0, Di1, x3a, y3a);
    poly(cr, {x0a, y0a, x1a, y1a, x2a, y2a, x3a, y3a});
    cairo_set_source_rgba(cr, 0.78, 0.6, 0.38, inset < 0.1 ? 0.5 : 0.3);
    cairo_set_line_width(cr, inset < 0.1 ? 3 : 1.5);
    cairo_stroke(cr);
  }
  double mx, my;
  rp((X0 + X1) / 2, (D0 + D1) / 2, mx, my);
  cairo_save(cr);
  cairo_translate(cr, mx, my);
  cairo_scale(cr, 1, 0.32);
  for (int i = 0; i < 8; i++) {
    cairo_rotate(cr, M_PI / 4);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 20, -14, 46, -8, 60, 0);
    cairo_curve_to(cr, 46, 8, 20, 14, 0, 0);
  }
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 0.72, 0.5, 0.32, 0.35);
  cairo_fill(cr);
  // Wear: a paler path worn into the pile.
  noise2 n{seed ^ 0x77};
  (void)n;
  blot(cr, mx - 20, my + 20, 120, 30, rgba{0.8, 0.7, 0.6, 0.12});
  cairo_restore(cr);
  // Fringe at the front edge.
  for (int i = 0; i <= 60; i++) {
    double t = i / 60.0, x = dx + (cx - dx) * t, y = dy + (cy - dy) * t;
    cairo_move_to(cr, x, y), cairo_line_to(cr, x - 1, y + 5);
  }
  cairo_set_source_rgba(cr, 0.75, 0.62, 0.45, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The open hatch (seen when the trapdoor is gone): a dark shaft with the top of a ladder.
void open_hatch(cairo_t* cr) {
  poly(cr, {HATCH[0], HATCH[1], HATCH[2], HATCH[3], HATCH[4], HATCH[5], HATCH[6], HATCH[7]});
  lin(cr, 0, HATCH[1], 0, HATCH[5], rgba{0.02, 0.015, 0.02, 1}, rgba{0.07, 0.05, 0.05, 1});
  cairo_fill(cr);
  // Far inner wall of the shaft (lit a little), the ladder's rails and rungs.
  poly(cr, {HATCH[0], HATCH[1], HATCH[2], HATCH[3], HATCH[2] - 8, HATCH[3] + 18, HATCH[0] - 8, HATCH[1] + 18});
  fillc(cr, rgba{0.16, 0.11, 0.08, 1});
  for (double t : {0.3, 0.7}) {
    double x = HATCH[0] + (HATCH[2] - HATCH[0]) * t;
    cairo_move_to(cr, x - 4, HATCH[1] + 2);
    cairo_line_to(cr, x - 32, HATCH[5] + 4);
  }
  cairo_set_source_rgba(cr, 0.32, 0.22, 0.14, 1);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (int i = 0; i < 3; i++) {
    double y = HATCH[1] + 10 + i * 14, k = (y - HATCH[1]) / (HATCH[5] - HATCH[1]);
    double xa = HATCH[0] + (HATCH[2] - HATCH[0]) * 0.3 - 4 - 28 * k, xb = HATCH[0] + (HATCH[2] - HATCH[0]) * 0.7 - 4 - 28 * k;
    cairo_move_to(cr, xa, y), cairo_line_to(cr, xb, y);
  }
  cairo_set_source_rgba(cr, 0.28, 0.19, 0.12, 1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Frame of the opening.
  poly(cr, {HATCH[0], HATCH[1], HATCH[2], HATCH[3], HATCH[4], HATCH[5], HATCH[6], HATCH[7]});
  cairo_set_source_rgba(cr, 0.3, 0.2, 0.12, 1);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// The lobby door on the left wall: open inwards, warm light beyond.
void lobby_door(cairo_t* cr, uint64_t seed) {
  // Door opening in the left wall plane: near edge x 10, far edge x 78.
  double n = 10, f = 78;
  double Dn = (n - VX) / (BACK_L - VX), Df = (f - VX) / (BACK_L - VX);
  double nb = py_(0, Dn), nt = py_(205, Dn), fb = py_(0, Df), ft = py_(205, Df);
  // Frame (architrave).
  poly(cr, {n - 7, nt - 9, f + 5, ft - 7, f + 5, fb, n - 7, nb});
  wood_path(cr, seed, walnut_dark, walnut_light, 90);
  // The lit corridor beyond: warm plaster, a runner, a wall lamp's glow.
  poly(cr, {n, nt, f, ft, f, fb, n, nb});
  lin(cr, n, 0, f, 0, rgba{0.72, 0.55, 0.36, 1}, rgba{0.5, 0.36, 0.24, 1});
  cairo_fill(cr);
  poly(cr, {n, nb - 30, f, fb - 22, f, fb, n, nb});
  lin(cr, 0, fb - 22, 0, nb, rgba{0.35, 0.2, 0.14, 1}, rgba{0.22, 0.1, 0.09, 1});
  cairo_fill(cr);
  blot(cr, 40, 215, 30, 40, rgba{1, 0.85, 0.5, 0.6});
  // The door leaf, swung into the room against the wall (seen edge-on as a narrow panel).
  poly(cr, {f, ft, f + 20, ft - 10, f + 20, fb + 8, f, fb});
  wood_path(cr, seed ^ 5, oak_dark, oak_light, 90);
  poly(cr, {f + 20, ft - 10, f + 24, ft - 9, f + 24, fb + 7, f + 20, fb + 8});
  fillc(cr, rgba{0.5, 0.35, 0.22, 1});
  cairo_arc(cr, f + 17, (ft + fb) / 2 + 10, 2.5, 0, 2 * M_PI);
  fillc(cr, rgba{0.85, 0.7, 0.4, 1});
}

// The window in the right wall: moonlit night sky, mullions, heavy curtains, the sill.
void window(cairo_t* cr, uint64_t seed) {
  double Dn = (745 - VX) / (BACK_R - VX), Df = (798 - VX) / (BACK_R - VX);
  double x0 = 745, x1 = 798, sy0 = py_(100, Dn), sy1 = py_(100, Df), ty0 = py_(330, Dn), ty1 = py_(330, Df);
  // Recess.
  poly(cr, {x0 - 4, ty0 - 6, x1 + 4, ty1 - 8, x1 + 4, sy1 + 4, x0 - 4, sy0 + 4});
  fillc(cr, rgba{0.25, 0.22, 0.28, 1});
  poly(cr, {x0, ty0, x1, ty1, x1, sy1, x0, sy0});
  lin_stops(cr, 0, ty0, 0, sy0, {{0, rgba{0.10, 0.12, 0.28, 1}}, {0.7, rgba{0.22, 0.24, 0.45, 1}}, {1, rgba{0.36, 0.34, 0.55, 1}}});
  cairo_fill(cr);
  cg_rng rng(seed);
  for (int i = 0; i < 14; i++) {
    double x = rng.range(x0 + 2, x1 - 2), y = rng.range(ty0, sy0 - 60);
    cairo_arc(cr, x, y, rng.range(0.4, 0.9), 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.9, 0.9, 1, rng.range(0.4, 0.9));
    cairo_fill(cr);
  }
  // Far treeline against the sky.
  cairo_move_to(cr, x0, sy0 - 30);
  for (double x = x0; x <= x1; x += 3) cairo_line_to(cr, x, (sy0 + sy1) / 2 - 30 - 10 * std::sin(x / 7) - rng.range(0, 6));
  cairo_line_to(cr, x1, sy1), cairo_line_to(cr, x0, sy0);
  cairo_close_path(cr);
  fillc(cr, rgba{0.05, 0.05, 0.12, 1});
  // Mullions and transom.
  for (double t : {0.0, 0.5, 1.0}) {
    double x = x0 + (x1 - x0) * t;
    double yt = ty0 + (ty1 - ty0) * t, yb = sy0 + (sy1 - sy0) * t;
    cairo_move_to(cr, x, yt), cairo_line_to(cr, x, yb);
  }
  for (double k : {0.33, 0.66}) {
    cairo_move_to(cr, x0, ty0 + (sy0 - ty0) * k), cairo_line_to(cr, x1, ty1 + (sy1 - ty1) * k);
  }
  cairo_set_source_rgba(cr, 0.2, 0.14, 0.1, 1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Sill: a deep wooden ledge.
  poly(cr, {x0 - 8, sy0 - 2, x1 + 8, sy1 - 2, x1 + 8, sy1 + 8, x0 - 8, sy0 + 7});
  wood_path(cr, seed ^ 7, oak_dark, oak_light, 10);
  poly(cr, {x0 - 8, sy0 - 5, x1 + 8, sy1 - 6, x1 + 8, sy1 - 2, x0 - 8, sy0 - 2});
  fillc(cr, rgba{0.55, 0.42, 0.3, 1});
  // Curtain on the near side, gathered.
  cairo_move_to(cr, 800, 0);
  cairo_line_to(cr, 780, 0);
  cairo_curve_to(cr, 786, 80, 774, 160, 790, 250);
  cairo_curve_to(cr, 794, 300, 784, 360, 790, 410);
  cairo_line_to(cr, 800, 410);
  cairo_close_path(cr);
  lin_stops(cr, 780, 0, 800, 0, {{0, rgba{0.30, 0.12, 0.14, 1}}, {0.5, rgba{0.48, 0.2, 0.22, 1}}, {1, rgba{0.22, 0.08, 0.1, 1}}});
  cairo_fill(cr);
}

// The stone fireplace (surround, mantel, hearth) with a cold, ash-grey firebox behind the fire.
void fireplace_surround(cairo_t* cr, uint64_t seed) {
  // Chimney breast above the mantel: plaster.
  cairo_surface_t* pl = tex_plaster(120, 240, seed, rgba{0.70, 0.64, 0.56, 1}, rgba{0.42, 0.38, 0.34, 1}, 510, 0);
  rect(cr, 510, 0, 120, 240);
  fill_tex(cr, pl, 510, 0);
  lin(cr, 510, 0, 630, 0, rgba{0, 0, 0, 0.25}, rgba{0, 0, 0, 0.05});
  cairo_fill(cr);
  cairo_surface_destroy(pl);
  shape_shadow(cr, 800, 520, [](cairo_t* l) { rect(l, 630, 0, 6, 240); }, 0, 0, 3, rgba{0, 0, 0, 0.4});
  // Surround: dressed stone blocks.
  cairo_surface_t* st = tex_stone(170, 130, seed ^ 2, stone_light, stone_dark, rgba{0.2, 0.18, 0.17, 1}, 38, 20, 485, 230);
  rect(cr, 490, 236, 160, FL - 236);
  fill_tex(cr, st, 485, 230);
  cairo_new_path(cr);
  cairo_surface_destroy(st);
  // Firebox opening: an arch.
  auto opening = [](cairo_t* l) {
    cairo_move_to(l, 528, FL);
    cairo_line_to(l, 528, 290);
    cairo_curve_to(l, 528, 268, 612, 268, 612, 290);
    cairo_line_to(l, 612, FL);
    cairo_close_path(l);
  };
  opening(cr);
  lin(cr, 0, 270, 0, FL, rgba{0.05, 0.04, 0.04, 1}, rgba{0.12, 0.09, 0.08, 1});
  cairo_fill(cr);
  // Soot-black brick back, ash on the floor of the firebox, a little frost.
  cairo_surface_t* br = tex_brick(84, 80, seed ^ 4, rgba{0.2, 0.12, 0.1, 1}, rgba{0.06, 0.04, 0.04, 1}, rgba{0.03, 0.02, 0.02, 1}, 528, 270);
  cairo_save(cr);
  opening(cr);
  cairo_clip(cr);
  rect(cr, 540, 270, 60, 70);
  fill_tex(cr, br, 528, 270);
  cairo_new_path(cr);
  blot(cr, 570, 342, 40, 8, rgba{0.45, 0.43, 0.42, 0.8});
  blot(cr, 570, 300, 40, 40, rgba{0, 0, 0, 0.5});
  cairo_restore(cr);
  cairo_surface_destroy(br);
  // Keystone and mantel shelf.
  poly(cr, {562, 264, 578, 264, 575, 276, 565, 276});
  fillc(cr, rgba{0.68, 0.63, 0.56, 1});
  rect(cr, 482, 229, 176, 11);
  wood_path(cr, seed ^ 6, oak_dark, oak_light, 0);
  rect(cr, 482, 226, 176, 4);
  fillc(cr, rgba{0.55, 0.4, 0.26, 1});
  shape_shadow(cr, 800, 520, [](cairo_t* l) { rect(l, 484, 240, 172, 5); }, 0, 0, 2.5, rgba{0, 0, 0, 0.55});
  // Hearth slab on the floor.
  poly(cr, {480, FL, 660, FL, 668, FL + 18, 472, FL + 18});
  lin(cr, 0, FL, 0, FL + 18, rgba{0.5, 0.47, 0.43, 1}, rgba{0.3, 0.28, 0.26, 1});
  cairo_fill(cr);
  poly(cr, {472, FL + 18, 668, FL + 18, 668, FL + 22, 472, FL + 22});
  fillc(cr, rgba{0.15, 0.13, 0.12, 1});
  // Fire irons leaning at the side.
  cairo_move_to(cr, 662, FL + 12), cairo_line_to(cr, 650, 280);
  cairo_move_to(cr, 668, FL + 12), cairo_line_to(cr, 662, 286);
  cairo_set_source_rgba(cr, 0.12, 0.1, 0.1, 1);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_arc(cr, 650, 278, 4, 0, 2 * M_PI);
  cairo_arc(cr, 662, 284, 3.5, 0, 2 * M_PI);
  fillc(cr, rgba{0.55, 0.42, 0.22, 1});
}

// The linen cupboard in the corner, both doors open: shelves of linen, hat boxes, hanging dresses.
void cupboard(cairo_t* cr, uint64_t seed) {
  double x0 = 652, x1 = 722, top = 38, bot = FL;
  // Carcass and cornice.
  shape_shadow(cr, 800, 520, [&](cairo_t* l) { rect(l, x0 - 4, top, x1 - x0 + 8, bot - top); }, -5, 3, 6, rgba{0, 0, 0, 0.5});
  rect(cr, x0 - 4, top, x1 - x0 + 8, bot - top);
  wood_path(cr, seed, walnut_dark, walnut_light, 90);
  rect(cr, x0 - 9, top - 10, x1 - x0 + 18, 12);
  wood_path(cr, seed ^ 1, walnut_dark, walnut_light, 0);
  rect(cr, x0 - 9, top - 12, x1 - x0 + 18, 3);
  fillc(cr, rgba{0.5, 0.34, 0.2, 1});
  // Dark interior.
  rect(cr, x0, top + 6, x1 - x0, bot - top - 30);
  lin(cr, 0, top, 0, bot, rgba{0.10, 0.07, 0.06, 1}, rgba{0.06, 0.04, 0.04, 1});
  cairo_fill(cr);
  // Shelves.
  for (double y : {96.0, 168.0, 250.0}) {
    rect(cr, x0, y, x1 - x0, 5);
    fillc(cr, rgba{0.38, 0.25, 0.15, 1});
    rect(cr, x0, y + 5, x1 - x0, 3);
    fillc(cr, rgba{0, 0, 0, 0.5});
  }
  // Top shelf: two hat boxes and a bundle.
  path_roundrect(cr, x0 + 4, 62, 34, 34, 3);
  lin(cr, x0 + 4, 0, x0 + 38, 0, rgba{0.55, 0.42, 0.5, 1}, rgba{0.3, 0.2, 0.28, 1});
  cairo_fill(cr);
  rect(cr, x0 + 3, 60, 36, 7);
  fillc(cr, rgba{0.62, 0.5, 0.56, 1});
  rect(cr, x0 + 19, 62, 3, 34);
  fillc(cr, rgba{0.8, 0.7, 0.45, 1});
  path_roundrect(cr, x0 + 40, 74, 28, 22, 3);
  lin(cr, x0 + 40, 0, x0 + 68, 0, rgba{0.5, 0.55, 0.45, 1}, rgba{0.25, 0.3, 0.22, 1});
  cairo_fill(cr);
  rect(cr, x0 + 39, 72, 30, 5);
  fillc(cr, rgba{0.58, 0.62, 0.5, 1});
  // Second shelf: stacked folded linen.
  cg_rng rng(seed);
  for (int i = 0; i < 6; i++) {
    double y = 160 - i * 9, x = x0 + 4 + rng.range(-2, 3), w = 60 + rng.range(-4, 4);
    path_roundrect(cr, x, y, w, 9, 3);
    rgba c = i % 2 ? rgba{0.82, 0.78, 0.7, 1} : rgba{0.7, 0.72, 0.78, 1};
    lin(cr, 0, y, 0, y + 9, c, mix(c, rgba{0, 0, 0, 1}, 0.4));
    cairo_fill(cr);
  }
  // Hanging dresses below: a rail and two gowns.
  cairo_move_to(cr, x0 + 2, 180), cairo_line_to(cr, x1 - 2, 180);
  cairo_set_source_rgba(cr, 0.6, 0.5, 0.3, 1);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (int k = 0; k < 2; k++) {
    double cx = x0 + 20 + k * 30;
    cairo_move_to(cr, cx - 8, 186);
    cairo_curve_to(cr, cx - 12, 200, cx - 20, 230, cx - 18, 248);
    cairo_line_to(cr, cx + 18, 248);
    cairo_curve_to(cr, cx + 20, 230, cx + 12, 200, cx + 8, 186);
    cairo_close_path(cr);
    rgba c = k ? rgba{0.25, 0.32, 0.5, 1} : rgba{0.55, 0.3, 0.32, 1};
    lin(cr, cx - 18, 0, cx + 18, 0, mix(c, rgba{1, 1, 1, 1}, 0.15), mix(c, rgba{0, 0, 0, 1}, 0.5));
    cairo_fill(cr);
    cairo_move_to(cr, cx, 180), cairo_line_to(cr, cx, 186);
    cairo_set_source_rgba(cr, 0.5, 0.45, 0.4, 1);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // Bottom: a drawer and a shoe.
  rect(cr, x0, bot - 24, x1 - x0, 24);
  wood_path(cr, seed ^ 2, walnut_dark, walnut_light, 0);
  cairo_arc(cr, (x0 + x1) / 2, bot - 12, 2.5, 0, 2 * M_PI);
  fillc(cr, rgba{0.8, 0.65, 0.35, 1});
  // The left door, swung open into the room (a narrow panel in front of the fireplace's edge).
  poly(cr, {x0 - 4, top + 2, x0 - 26, top + 14, x0 - 26, bot - 6, x0 - 4, bot - 22});
  wood_path(cr, seed ^ 3, walnut_dark, walnut_light, 90);
  poly(cr, {x0 - 22, top + 26, x0 - 8, top + 18, x0 - 8, bot - 34, x0 - 22, bot - 22});
  cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cobweb(cr, x1 + 4, top - 12, 26, 95, 175, 0.35, seed ^ 0xC0B);
}

// The chest of drawers under the window (the knob itself is a separate picture).
void chest_of_drawers(cairo_t* cr, uint64_t seed, bool with_knob_hole) {
  double fx0 = 672, fx1 = 768, ft = 340, fb = 432;
  // Top surface, receding.
  shape_shadow(cr, 800, 520, [&](cairo_t* l) { poly(l, {fx0, fb, fx1, fb, fx1 - 20, fb - 8, fx0 - 24, fb - 6}); }, -6, 2, 5,
               rgba{0, 0, 0, 0.6});
  poly(cr, {647, 325, 733, 325, fx1, ft, fx0, ft});
  wood_path(cr, seed, walnut_dark, walnut_light, 0);
  poly(cr, {fx0 - 3, ft - 2, fx1 + 3, ft - 2, fx1 + 3, ft + 4, fx0 - 3, ft + 4});
  fillc(cr, rgba{0.36, 0.22, 0.13, 1});
  // Side face (left), in shadow.
  poly(cr, {647, 327, fx0, ft + 2, fx0, fb, 652, fb - 12});
  wood_path(cr, seed ^ 1, rgba{0.05, 0.03, 0.03, 1}, rgba{0.18, 0.11, 0.07, 1}, 20);
  // Front.
  rect(cr, fx0, ft + 4, fx1 - fx0, fb - ft - 4);
  wood_path(cr, seed ^ 2, walnut_dark, walnut_light, 0);
  // Three drawers with brass knobs (the right knob of the middle drawer is the loose one).
  for (int i = 0; i < 3; i++) {
    double y = ft + 9 + i * 28;
    path_roundrect(cr, fx0 + 5, y, fx1 - fx0 - 10, 24, 2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_move_to(cr, fx0 + 6, y + 24), cairo_line_to(cr, fx1 - 6, y + 24);
    cairo_set_source_rgba(cr, 1, 0.85, 0.6, 0.15);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (double kx : {fx0 + 24.0, fx1 - 24.0}) {
      if (i == 1 && kx > 720) {
        if (with_knob_hole) {
          cairo_arc(cr, kx, y + 12, 2.2, 0, 2 * M_PI);
          fillc(cr, rgba{0.03, 0.02, 0.02, 1});
          cairo_arc(cr, kx, y + 12, 4.5, 0, 2 * M_PI);
          cairo_set_source_rgba(cr, 0.6, 0.45, 0.25, 0.5);
          cairo_set_line_width(cr, 1);
          cairo_stroke(cr);
        }
        continue;
      }
      cairo_arc(cr, kx + 0.8, y + 13.5, 4, 0, 2 * M_PI);
      fillc(cr, rgba{0, 0, 0, 0.5});
      cairo_arc(cr, kx, y + 12, 4, 0, 2 * M_PI);
      cairo_pattern_t* g = cairo_pattern_create_radial(kx - 1.5, y + 10.5, 0.5, kx, y + 12, 4);
      cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.95, 0.7);
      cairo_pattern_add_color_stop_rgb(g, 0.5, 0.78, 0.58, 0.25);
      cairo_pattern_add_color_stop_rgb(g, 1, 0.3, 0.18, 0.06);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    }
  }
  // Plinth and feet.
  rect(cr, fx0 - 2, fb - 4, fx1 - fx0 + 4, 6);
  fillc(cr, rgba{0.08, 0.05, 0.03, 1});
  // Candle in a brass stick, a lace runner and a hand mirror on the top.
  poly(cr, {660, 330, 725, 330, 745, 337, 676, 337});
  fillc(cr, rgba{0.85, 0.82, 0.75, 0.75});
  blot(cr, 700, 333, 8, 2.5, rgba{0, 0, 0, 0.5});
  path_roundrect(cr, 694, 327, 12, 6, 2);
  brass_path(cr, 694, 0, 706, 0);
  cairo_new_path(cr);
  rect(cr, 698, 312, 4, 16);
  brass_path(cr, 698, 0, 702, 0);
  cairo_new_path(cr);
  rect(cr, 697, 287, 6, 26);
  lin(cr, 697, 0, 703, 0, rgba{0.95, 0.9, 0.8, 1}, rgba{0.65, 0.6, 0.52, 1});
  cairo_fill(cr);
  cairo_move_to(cr, 700, 287), cairo_line_to(cr, 700, 283);
  cairo_set_source_rgba(cr, 0.1, 0.08, 0.06, 1);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, 735, 331);
  cairo_scale(cr, 1, 0.35);
  cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
  cairo_restore(cr);
  brass_path(cr, 727, 0, 743, 0);
  cairo_new_path(cr);
}

// The bed under the mirror: carved headboard, quilt hanging over the foot.
void bed(cairo_t* cr, uint64_t seed) {
  double X0 = 255, X1 = 405, Df = 1.38, mh = 50;
  double hx0 = X0, hx1 = X1;
  // Headboard: carved top rail, against the wall.
  shape_shadow(cr, 800, 520, [&](cairo_t* l) {
    cairo_move_to(l, hx0, FL);
    cairo_line_to(l, hx0, 285);
    cairo_curve_to(l, hx0 + 30, 262, hx1 - 30, 262, hx1, 285);
    cairo_line_to(l, hx1, FL);
    cairo_close_path(l);
  }, 4, 3, 5, rgba{0, 0, 0, 0.55});
  cairo_move_to(cr, hx0, FL);
  cairo_line_to(cr, hx0, 285);
  cairo_curve_to(cr, hx0 + 30, 262, hx1 - 30, 262, hx1, 285);
  cairo_line_to(cr, hx1, FL);
  cairo_close_path(cr);
  wood_path(cr, seed, walnut_dark, walnut_light, 0);
  cairo_move_to(cr, hx0 + 12, 300);
  cairo_curve_to(cr, hx0 + 40, 282, hx1 - 40, 282, hx1 - 12, 300);
  cairo_set_source_rgba(cr, 1, 0.85, 0.6, 0.2);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (double x : {hx0, hx1}) {
    rect(cr, x - 5, 272, 10, FL - 272);
    wood_path(cr, seed ^ 2, walnut_dark, walnut_light, 90);
    cairo_arc(cr, x, 268, 7, 0, 2 * M_PI);
    wood_path(cr, seed ^ 3, walnut_dark, walnut_light, 0);
  }
  // Mattress and quilt on top, receding from the headboard to the foot.
  double ax = px_(X0, 1.0), ay = py_(mh, 1.0), bx = px_(X1, 1.0);
  double cx = px_(X1, Df), cy = py_(mh, Df), dx = px_(X0, Df);
  // Pillows.
  for (int i = 0; i < 2; i++) {
    double px = ax + 14 + i * 66, py = ay - 4;
    path_roundrect(cr, px, py, 58, 22, 9);
    lin(cr, 0, py, 0, py + 22, rgba{0.88, 0.86, 0.82, 1}, rgba{0.55, 0.55, 0.6, 1});
    cairo_fill(cr);
  }
  // Quilt top surface.
  poly(cr, {ax - 4, ay + 14, bx + 4, ay + 14, cx + 6, cy, dx - 6, cy});
  cairo_surface_t* q = tex_velvet(260, 60, seed ^ 5, rgba{0.55, 0.42, 0.32, 1}, rgba{0.45, 0.32, 0.26, 1});
  fill_tex(cr, q, dx - 10, ay);
  cairo_surface_destroy(q);
  cairo_new_path(cr);
  // Patchwork squares on the quilt.
  for (int i = 0; i < 6; i++)
    for (int j = 0; j < 3; j++) {
      double u0 = i / 6.0, u1 = (i + 1) / 6.0, v0 = 0.15 + j * 0.28, v1 = v0 + 0.28;
      auto P = [&](double u, double v, double& x, double& y) {
        double D = 1 + (Df - 1) * v, X = X0 - 4 + (X1 - X0 + 8) * u;
        x = px_(X, D), y = py_(mh, D) + 14 * (1 - v);
      };
      double x0, y0, x1, y1, x2, y2, x3, y3;
      P(u0, v0, x0, y0), P(u1, v0, x1, y1), P(u1, v1, x2, y2), P(u0, v1, x3, y3);
      poly(cr, {x0, y0, x1, y1, x2, y2, x3, y3});
      rgba pc = (i + j) % 3 == 0 ? rgba{0.5, 0.22, 0.22, 0.35} : (i + j) % 3 == 1 ? rgba{0.3, 0.35, 0.45, 0.3} : rgba{0.8, 0.7, 0.5, 0.2};
      set_source(cr, pc);
      cairo_fill_preserve(cr);
      cairo_set_source_rgba(cr, 0.2, 0.12, 0.1, 0.35);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
  // The quilt hangs over the foot, in folds, nearly to the floor.
  double fy0 = cy, fy1 = py_(6, Df);
  cairo_move_to(cr, dx - 6, fy0);
  cairo_line_to(cr, cx + 6, fy0);
  cairo_line_to(cr, cx + 8, fy1);
  for (int i = 10; i >= 0; i--) {
    double t = i / 10.0, x = dx - 8 + (cx - dx + 16) * t;
    cairo_line_to(cr, x, fy1 + ((i % 2) ? 4 : -1));
  }
  cairo_close_path(cr);
  cairo_path_t* p = cairo_copy_path(cr);
  cairo_surface_t* q2 = tex_velvet(260, 80, seed ^ 6, rgba{0.5, 0.36, 0.28, 1}, rgba{0.3, 0.2, 0.16, 1});
  fill_tex(cr, q2, dx - 10, fy0);
  cairo_new_path(cr);
  cairo_surface_destroy(q2);
  cairo_append_path(cr, p);
  cairo_save(cr);
  cairo_clip(cr);
  for (int i = 0; i < 10; i++) {
    double x = dx + (cx - dx) * (i + 0.5) / 10;
    lin(cr, x - 12, 0, x + 12, 0, rgba{0, 0, 0, 0}, rgba{0, 0, 0, 0.28});
    rect(cr, x - 12, fy0, 24, fy1 - fy0 + 6);
    cairo_fill(cr);
  }
  lin(cr, 0, fy0, 0, fy0 + 10, rgba{1, 0.9, 0.7, 0.15}, rgba{0, 0, 0, 0});
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_path_destroy(p);
  blot(cr, (cx + dx) / 2, fy1 + 4, (cx - dx) / 2 + 10, 7, rgba{0, 0, 0, 0.45});
}

// The cluttered corner left of the bed: a folding screen hung with shawls, a trunk with hat boxes,
// a sewing basket. It invites a search (a hidden-object entrance opens here later).
void clutter_corner(cairo_t* cr, uint64_t seed) {
  // Folding screen: three leaves in a zigzag.
  double xs[4] = {104, 140, 170, 208}, tops[4] = {186, 180, 188, 182};
  for (int i = 0; i < 3; i++) {
    poly(cr, {xs[i], tops[i], xs[i + 1], tops[i + 1], xs[i + 1], FL + (i % 2 ? 6 : 2), xs[i], FL + (i % 2 ? 2 : 6)});
    wood_path(cr, seed ^ i, oak_dark, oak_light, 90);
    poly(cr, {xs[i] + 4, tops[i] + 8, xs[i + 1] - 4, tops[i + 1] + 8, xs[i + 1] - 4, FL - 10, xs[i] + 4, FL - 10});
    rgba silk = i == 1 ? rgba{0.55, 0.5, 0.4, 1} : rgba{0.45, 0.42, 0.35, 1};
    lin(cr, xs[i], 0, xs[i + 1], 0, silk, mix(silk, rgba{0, 0, 0, 1}, i == 1 ? 0.1 : 0.45));
    cairo_fill(cr);
    // Painted cranes and reeds on the silk.
    cairo_move_to(cr, (xs[i] + xs[i + 1]) / 2 - 6, FL - 20);
    cairo_curve_to(cr, (xs[i] + xs[i + 1]) / 2 - 4, 260, (xs[i] + xs[i + 1]) / 2 + 6, 240, (xs[i] + xs[i + 1]) / 2 + 2, 220);
    cairo_set_source_rgba(cr, 0.2, 0.25, 0.2, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // A shawl thrown over the screen.
  cairo_move_to(cr, 126, 176);
  cairo_curve_to(cr, 150, 172, 168, 178, 186, 186);
  cairo_curve_to(cr, 182, 220, 190, 250, 184, 270);
  cairo_curve_to(cr, 176, 250, 166, 230, 160, 200);
  cairo_curve_to(cr, 150, 215, 140, 240, 128, 252);
  cairo_curve_to(cr, 132, 225, 124, 200, 126, 176);
  cairo_close_path(cr);
  lin(cr, 126, 176, 190, 270, rgba{0.58, 0.24, 0.28, 1}, rgba{0.28, 0.1, 0.14, 1});
  cairo_fill(cr);
  for (int i = 0; i < 8; i++) {
    double x = 129 + i * 1.2, y = 252 - i * 3;
    cairo_move_to(cr, x, y), cairo_line_to(cr, x - 1, y + 8);
  }
  cairo_set_source_rgba(cr, 0.7, 0.5, 0.4, 0.8);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Trunk in front of the screen.
  double tx = 112, ty = 300, tw = 120, th = 52;
  shape_shadow(cr, 800, 520, [&](cairo_t* l) { rect(l, tx, ty, tw, th); }, 5, 4, 5, rgba{0, 0, 0, 0.6});
  poly(cr, {tx + 4, ty - 10, tx + tw - 6, ty - 10, tx + tw, ty, tx, ty});
  wood_path(cr, seed ^ 8, rgba{0.26, 0.17, 0.1, 1}, rgba{0.62, 0.44, 0.28, 1}, 0);
  rect(cr, tx, ty, tw, th);
  wood_path(cr, seed ^ 9, rgba{0.24, 0.15, 0.09, 1}, rgba{0.58, 0.4, 0.25, 1}, 0);
  rect(cr, tx, ty, tw, 3);
  fillc(cr, rgba{0.1, 0.06, 0.04, 0.8});
  for (double x : {tx + 14, tx + tw - 18}) {
    rect(cr, x, ty - 10, 5, th + 10);
    brass_path(cr, x, 0, x + 5, 0);
    cairo_new_path(cr);
  }
  rect(cr, tx + tw / 2 - 6, ty + 6, 12, 12);
  brass_path(cr, tx + tw / 2 - 6, 0, tx + tw / 2 + 6, 0);
  cairo_new_path(cr);
  // Hat boxes stacked on the trunk, a parasol leaning, a sewing basket on the floor.
  struct box {
    double x, y, w, h;
    rgba c;
  } boxes[] = {{118, 262, 52, 30, {0.42, 0.5, 0.55, 1}}, {124, 236, 42, 26, {0.62, 0.5, 0.38, 1}}, {172, 270, 46, 22, {0.55, 0.35, 0.4, 1}}};
  for (auto& b : boxes) {
    shape_shadow(cr, 800, 520, [&](cairo_t* l) { rect(l, b.x, b.y, b.w, b.h); }, 3, 2, 3, rgba{0, 0, 0, 0.5});
    rect(cr, b.x, b.y + 4, b.w, b.h - 4);
    lin(cr, b.x, 0, b.x + b.w, 0, mix(b.c, rgba{1, 1, 1, 1}, 0.15), mix(b.c, rgba{0, 0, 0, 1}, 0.45));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, b.x + b.w / 2, b.y + 4);
    cairo_scale(cr, b.w / 2 + 1, 4.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set_source(cr, mix(b.c, rgba{1, 0.95, 0.85, 1}, 0.3));
    cairo_fill(cr);
    rect(cr, b.x, b.y + b.h * 0.55, b.w, 3);
    fillc(cr, rgba{0.85, 0.75, 0.5, 0.8});
  }
  // Sewing basket with a ball of wool.
  cairo_save(cr);
  cairo_translate(cr, 226, 370);
  cairo_scale(cr, 1, 0.45);
  cairo_arc(cr, 0, 0, 24, 0, 2 * M_PI);
  cairo_restore(cr);
  fillc(cr, rgba{0.05, 0.03, 0.02, 0.6});
  poly(cr, {204, 352, 248, 352, 244, 372, 208, 372});
  wood_path(cr, seed ^ 12, rgba{0.3, 0.2, 0.1, 1}, rgba{0.7, 0.55, 0.3, 1}, 90, 0.4);
  cairo_arc(cr, 220, 350, 8, 0, 2 * M_PI);
  fillc(cr, rgba{0.35, 0.5, 0.6, 1});
  cairo_arc(cr, 234, 352, 6, 0, 2 * M_PI);
  fillc(cr, rgba{0.75, 0.65, 0.4, 1});
  cobweb(cr, BACK_L + 2, 16, 40, 0, 80, 0.3, seed ^ 0x51);
}

// The low footstool by the bed on which the lantern stands.
void footstool(cairo_t* cr, uint64_t seed) {
  double cx = 440, ty = 438;
  blot(cr, cx + 6, 484, 42, 9, rgba{0, 0, 0, 0.6});
  for (double lx : {-22.0, 22.0}) {
    cairo_move_to(cr, cx + lx, ty + 6);
    cairo_curve_to(cr, cx + lx * 1.1, ty + 24, cx + lx * 1.25, ty + 36, cx + lx * 1.15, ty + 46);
    cairo_set_source_rgba(cr, 0.2, 0.12, 0.07, 1);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, cx, ty + 8), cairo_line_to(cr, cx, ty + 44);
  cairo_set_source_rgba(cr, 0.14, 0.08, 0.05, 1);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // Upholstered top.
  cairo_save(cr);
  cairo_translate(cr, cx, ty + 4);
  cairo_scale(cr, 34, 11);
  cairo_arc(cr, 0, 0, 1, 0, M_PI);
  cairo_restore(cr);
  cairo_line_to(cr, cx - 34, ty - 2);
  cairo_line_to(cr, cx + 34, ty - 2);
  cairo_close_path(cr);
  fillc(cr, rgba{0.3, 0.12, 0.14, 1});
  cairo_save(cr);
  cairo_translate(cr, cx, ty - 2);
  cairo_scale(cr, 34, 10);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - 8, ty - 6, 2, cx, ty - 2, 34);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.3, 0.32);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.34, 0.13, 0.16);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  (void)seed;
}

void paint_background(cairo_t* cr, uint64_t seed, bool knob_hole) {
  back_wall(cr, seed);
  side_wall(cr, seed, true);
  side_wall(cr, seed, false);
  floor_and_rug(cr, seed);
  open_hatch(cr);
  lobby_door(cr, seed ^ 0x10);
  window(cr, seed ^ 0x20);
  fireplace_surround(cr, seed ^ 0x30);
  bed(cr, seed ^ 0x40);
  clutter_corner(cr, seed ^ 0x50);
  cupboard(cr, seed ^ 0x60);
  chest_of_drawers(cr, seed ^ 0x70, knob_hole);
  footstool(cr, seed ^ 0x80);
  // Nails and hooks where objects hang: the mirror's cord, the tiger's plaque hook.
  cairo_move_to(cr, 306, 108), cairo_line_to(cr, 330, 60), cairo_line_to(cr, 354, 108);
  cairo_set_source_rgba(cr, 0.25, 0.2, 0.12, 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_arc(cr, 330, 58, 3, 0, 2 * M_PI);
  brass_path(cr, 327, 0, 333, 0);
  cairo_new_path(cr);
}

// Moonlight through the window and a warm glow of the lobby: light that sits on top of the room.
void background_glow(cairo_t* cr) {
  // A pale shaft of moonlight from the window falling across the floor.
  poly(cr, {745, 60, 798, 20, 520, 520, 330, 520});
  lin(cr, 780, 60, 450, 520, rgba{0.55, 0.65, 1, 0.10}, rgba{0.55, 0.65, 1, 0.0});
  cairo_fill(cr);
  lantern_glow(cr, 44, 250, 60, 110, rgba{1, 0.75, 0.4, 1}, 0.12);
}

// ---------------------------------------------------------------- scene objects

// The tall gilt mirror over the bed: stage 0 whole, 1..3 cracked more and more, 4 broken out with
// the star chart behind.
void mirror(cairo_t* cr, uint64_t seed, int stage) {
  double cx = 330, cy = 180, w = 98, h = 130;
  auto oval = [&](cairo_t* l, double k) {
    cairo_save(l);
    cairo_translate(l, cx, cy);
    cairo_scale(l, w / 2 * k, h / 2 * k);
    cairo_arc(l, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(l);
  };
  // It hangs well off the wall: a deep, soft shadow.
  shape_shadow(cr, 800, 520, [&](cairo_t* l) { oval(l, 1.08); }, 7, 8, 6, rgba{0, 0, 0, 0.65});
  // Frame.
  oval(cr, 1.08);
  oval(cr, 0.9);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  lin_stops(cr, cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2,
            {{0, gilt_light}, {0.35, rgba{0.7, 0.5, 0.2, 1}}, {0.6, gilt_dark}, {1, rgba{0.5, 0.34, 0.12, 1}}});
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // Beading on the frame.
  for (int i = 0; i < 40; i++) {
    double a = i * 2 * M_PI / 40;
    cairo_arc(cr, cx + std::cos(a) * w / 2 * 0.99, cy + std::sin(a) * h / 2 * 0.99, 1.6, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 0.9, 0.6, 0.5);
    cairo_fill(cr);
  }
  // Crest on top.
  cairo_move_to(cr, cx - 14, cy - h / 2 * 1.06);
  cairo_curve_to(cr, cx - 9, cy - h / 2 - 14, cx + 9, cy - h / 2 - 14, cx + 14, cy - h / 2 * 1.06);
  cairo_close_path(cr);
  brass_path(cr, cx - 16, 0, cx + 16, 0);
  cairo_new_path(cr);
  // The glass, or what is behind it.
  cairo_save(cr);
  oval(cr, 0.9);
  cairo_clip(cr);
  if (stage < 4) {
    // Dark glass that holds a dim reflection: the moonlit window and the warm lamp.
    lin_stops(cr, cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2,
              {{0, rgba{0.30, 0.32, 0.42, 1}}, {0.5, rgba{0.14, 0.14, 0.22, 1}}, {1, rgba{0.22, 0.18, 0.22, 1}}});
    cairo_paint(cr);
    rect(cr, cx - 38, cy - 54, 18, 62);
    cairo_set_source_rgba(cr, 0.45, 0.5, 0.75, 0.35);
    cairo_fill(cr);
    blot(cr, cx + 30, cy + 20, 20, 20, rgba{1, 0.7, 0.35, 0.35});
    // Diagonal sheen.
    poly(cr, {cx - 60, cy - 20, cx - 20, cy - 80, cx - 5, cy - 80, cx - 45, cy - 20});
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_fill(cr);
    // Foxing at the rim.
    cg_rng rng(seed);
    for (int i = 0; i < 30; i++) {
      double a = rng.range(0, 2 * M_PI), r = rng.range(0.8, 0.98);
      blot(cr, cx + std::cos(a) * w / 2 * 0.9 * r, cy + std::sin(a) * h / 2 * 0.9 * r, rng.range(2, 6), rng.range(2, 6),
           rgba{0.05, 0.04, 0.03, 0.35});
    }
  } else {
    // Behind the glass: a painted chart of the sun and its eight orbits on dark blue plaster.
    lin(cr, 0, cy - h / 2, 0, cy + h / 2, rgba{0.10, 0.12, 0.26, 1}, rgba{0.06, 0.07, 0.16, 1});
    cairo_paint(cr);
    double sx = cx - 28, sy = cy - 40;
    for (int i = 1; i <= 8; i++) {
      cairo_save(cr);
      cairo_translate(cr, sx, sy);
      cairo_arc(cr, 0, 0, 9 + i * 11, 0, 2 * M_PI);
      cairo_restore(cr);
      cairo_set_source_rgba(cr, 0.85, 0.75, 0.45, 0.55);
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
      double a = 0.6 + i * 0.77;
      cairo_arc(cr, sx + std::cos(a) * (9 + i * 11), sy + std::sin(a) * (9 + i * 11), 2 + (i % 3), 0, 2 * M_PI);
      cairo_set_source_rgba(cr, 0.9, 0.8, 0.6, 0.9);
      cairo_fill(cr);
    }
    path_star(cr, sx, sy, 9, 4, 8);
    cairo_set_source_rgba(cr, 1, 0.85, 0.4, 1);
    cairo_fill(cr);
    // Jagged shards still hanging in the frame.
    cg_rng rng(seed ^ 5);
    for (int i = 0; i < 9; i++) {
      double a = i * 2 * M_PI / 9 + rng.range(-0.2, 0.2);
      double ox = cx + std::cos(a) * w / 2 * 0.95, oy = cy + std::sin(a) * h / 2 * 0.95;
      double ix = cx + std::cos(a) * w / 2 * rng.range(0.55, 0.8), iy = cy + std::sin(a) * h / 2 * rng.range(0.55, 0.8);
      double a2 = a + 0.35;
      poly(cr, {ox, oy, ix, iy, cx + std::cos(a2) * w / 2 * 0.95, cy + std::sin(a2) * h / 2 * 0.95});
      cairo_set_source_rgba(cr, 0.35, 0.38, 0.5, 0.85);
      cairo_fill_preserve(cr);
      cairo_set_source_rgba(cr, 0.85, 0.9, 1, 0.5);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
  // Cracks spreading from the point of each blow.
  if (stage >= 1 && stage < 4) {
    cg_rng rng(seed ^ 0xC7);
    double hits[3][2] = {{cx + 8, cy + 10}, {cx - 18, cy - 24}, {cx + 16, cy - 36}};
    cairo_save(cr);
    oval(cr, 0.9);
    cairo_clip(cr);
    for (int s = 0; s < stage; s++) {
      double hx = hits[s][0], hy = hits[s][1];
      for (int k = 0; k < 7 + s * 2; k++) {
        double a = k * 2 * M_PI / (7 + s * 2) + rng.range(-0.3, 0.3), x = hx, y = hy;
        cairo_move_to(cr, x, y);
        double len = rng.range(25, 70) * (1 + s * 0.2);
        for (double d = 0; d < len; d += 6) {
          a += rng.range(-0.25, 0.25);
          x += std::cos(a) * 6, y += std::sin(a) * 6;
          cairo_line_to(cr, x, y);
        }
      }
      cairo_set_source_rgba(cr, 0.9, 0.95, 1, 0.75);
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
      for (int r = 1; r <= 2 + s; r++) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, hx, hy, r * 5 + rng.range(-1, 1), 0, 2 * M_PI);
      }
      cairo_set_source_rgba(cr, 0.9, 0.95, 1, 0.35);
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
      blot(cr, hx, hy, 5, 5, rgba{1, 1, 1, 0.5});
    }
    cairo_restore(cr);
  }
}

// Stuffed tiger head on a walnut shield.
void tiger(cairo_t* cr, uint64_t seed) {
  double cx = 470, cy = 118;
  shape_shadow(cr, 800, 520, [&](cairo_t* l) {
    cairo_move_to(l, cx - 40, cy - 34);
    cairo_line_to(l, cx + 40, cy - 34);
    cairo_curve_to(l, cx + 42, cy + 10, cx + 20, cy + 34, cx, cy + 42);
    cairo_curve_to(l, cx - 20, cy + 34, cx - 42, cy + 10, cx - 40, cy - 34);
    cairo_close_path(l);
  }, 4, 5, 5, rgba{0, 0, 0, 0.6});
  // Shield.
  cairo_move_to(cr, cx - 40, cy - 34);
  cairo_line_to(cr, cx + 40, cy - 34);
  cairo_curve_to(cr, cx + 42, cy + 10, cx + 20, cy + 34, cx, cy + 42);
  cairo_curve_to(cr, cx - 20, cy + 34, cx - 42, cy + 10, cx - 40, cy - 34);
  cairo_close_path(cr);
  wood_path(cr, seed, walnut_dark, walnut_light, 90);
  cairo_move_to(cr, cx - 34, cy - 30);
  cairo_line_to(cr, cx + 34, cy - 30);
  cairo_curve_to(cr, cx + 36, cy + 8, cx + 18, cy + 29, cx, cy + 36);
  cairo_curve_to(cr, cx - 18, cy + 29, cx - 36, cy + 8, cx - 34, cy - 30);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 0.85, 0.55, 0.25);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Head: ears, broad face, muzzle, open jaw; a little smaller than the shield.
  cairo_save(cr);
  cairo_translate(cr, cx, cy - 2);
  cairo_scale(cr, 0.78, 0.78);
  cairo_translate(cr, -cx, -cy);
  rgba fur{0.78, 0.46, 0.2, 1}, fur_dark{0.4, 0.18, 0.06, 1}, cream{0.88, 0.82, 0.7, 1};
  for (double s : {-1.0, 1.0}) {
    cairo_arc(cr, cx + s * 30, cy - 30, 11, 0, 2 * M_PI);
    fillc(cr, fur_dark);
    cairo_arc(cr, cx + s * 30, cy - 29, 6, 0, 2 * M_PI);
    fillc(cr, rgba{0.95, 0.85, 0.75, 1});
  }
  auto head = [&](cairo_t* l) {
    cairo_move_to(l, cx, cy - 42);
    cairo_curve_to(l, cx + 30, cy - 42, cx + 46, cy - 20, cx + 44, cy + 4);
    cairo_curve_to(l, cx + 42, cy + 24, cx + 22, cy + 36, cx, cy + 38);
    cairo_curve_to(l, cx - 22, cy + 36, cx - 42, cy + 24, cx - 44, cy + 4);
    cairo_curve_to(l, cx - 46, cy - 20, cx - 30, cy - 42, cx, cy - 42);
    cairo_close_path(l);
  };
  head(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx + 10, cy - 16, 4, cx, cy, 50);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.66, 0.3);
  cairo_pattern_add_color_stop_rgb(g, 0.7, fur.r, fur.g, fur.b);
  cairo_pattern_add_color_stop_rgb(g, 1, fur_dark.r, fur_dark.g, fur_dark.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Stripes.
  cairo_save(cr);
  head(cr);
  cairo_clip(cr);
  for (int i = 0; i < 5; i++) {
    double x = cx - 10 + i * 5;
    cairo_move_to(cr, x - 4, cy - 44);
    cairo_curve_to(cr, x - 2, cy - 34, x + 2, cy - 30, x, cy - 22 + (i % 2) * 4);
  }
  for (double s : {-1.0, 1.0})
    for (int i = 0; i < 3; i++) {
      double y = cy - 8 + i * 10;
      cairo_move_to(cr, cx + s * 48, y);
      cairo_curve_to(cr, cx + s * 38, y - 2, cx + s * 32, y + 2, cx + s * (26 + i * 2), y + 4);
    }
  cairo_set_source_rgba(cr, 0.1, 0.05, 0.03, 0.9);
  cairo_set_line_width(cr, 2.6);
  cairo_stroke(cr);
  // Fur: short strokes following the head's shape.
  cg_rng frng(seed ^ 0xF0);
  for (int i = 0; i < 260; i++) {
    double a = frng.range(0, 2 * M_PI), r = std::sqrt(frng.uni()) * 44;
    double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r * 0.9;
    cairo_move_to(cr, x, y), cairo_line_to(cr, x + std::cos(a) * 3, y + std::sin(a) * 3);
    bool lightstroke = frng.uni() < 0.5;
    cairo_set_source_rgba(cr, lightstroke ? 1 : 0.2, lightstroke ? 0.8 : 0.1, lightstroke ? 0.5 : 0.05, 0.22);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // Cheeks and muzzle (cream), nose, jaw with teeth.
  for (double s : {-1.0, 1.0}) {
    cairo_save(cr);
    cairo_translate(cr, cx + s * 12, cy + 14);
    cairo_scale(cr, 15, 12);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillc(cr, cream);
  }
  cairo_move_to(cr, cx - 14, cy + 24);
  cairo_curve_to(cr, cx - 10, cy + 36, cx + 10, cy + 36, cx + 14, cy + 24);
  cairo_close_path(cr);
  fillc(cr, rgba{0.45, 0.08, 0.08, 1});
  for (double s : {-1.0, 1.0}) {
    poly(cr, {cx + s * 10, cy + 23, cx + s * 7, cy + 23, cx + s * 8.5, cy + 31});
    fillc(cr, rgba{0.98, 0.95, 0.85, 1});
  }
  poly(cr, {cx - 7, cy + 4, cx + 7, cy + 4, cx, cy + 12});
  fillc(cr, rgba{0.3, 0.12, 0.1, 1});
  // Glass eyes catching the lamp.
  for (double s : {-1.0, 1.0}) {
    cairo_save(cr);
    cairo_translate(cr, cx + s * 15, cy - 8);
    cairo_scale(cr, 6, 4.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillc(cr, rgba{0.85, 0.7, 0.15, 1});
    cairo_arc(cr, cx + s * 15, cy - 8, 2.2, 0, 2 * M_PI);
    fillc(cr, rgba{0.05, 0.03, 0.02, 1});
    cairo_arc(cr, cx + s * 15 + 1.5, cy - 9.5, 1, 0, 2 * M_PI);
    fillc(cr, rgba{1, 1, 0.9, 1});
  }
  // Whiskers.
  for (double s : {-1.0, 1.0})
    for (int i = 0; i < 3; i++) {
      cairo_move_to(cr, cx + s * 16, cy + 16 + i * 3);
      cairo_line_to(cr, cx + s * 46, cy + 10 + i * 6);
    }
  cairo_set_source_rgba(cr, 1, 0.98, 0.9, 0.55);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The fire in the grate (or the same flames frozen into ice, holding the crowbar).
void fire(cairo_t* cr, uint64_t seed, bool frozen) {
  cg_rng rng(seed);
  // Iron grate with logs.
  double gx0 = 536, gx1 = 604, gy = 334;
  for (int i = 0; i < 3; i++) {
    double x0 = gx0 + 4 + i * 6, x1 = gx1 - 10 + i * 4, y = gy - 4 - i * 7;
    cairo_move_to(cr, x0, y + (i == 1 ? -2 : 2)), cairo_line_to(cr, x1, y);
    cairo_set_source_rgba(cr, 0.2, 0.12, 0.08, 1);
    cairo_set_line_width(cr, 9 - i);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  rect(cr, gx0, gy, gx1 - gx0, 4);
  fillc(cr, rgba{0.08, 0.06, 0.06, 1});
  for (double x : {gx0 + 2, gx1 - 4}) {
    rect(cr, x, gy, 3, 14);
    fillc(cr, rgba{0.08, 0.06, 0.06, 1});
  }
  // The crowbar lying across the embers (visible in both states).
  // Its claw end is in the embers, its shaft rests on the grate and the hearth.
  auto bar = [&](cairo_t* l) {
    cairo_move_to(l, 552, 318);
    cairo_curve_to(l, 546, 322, 547, 328, 553, 327);
    cairo_line_to(l, 628, 362);
  };
  blot(cr, 612, 364, 24, 4, rgba{0, 0, 0, 0.6});
  bar(cr);
  cairo_set_source_rgba(cr, 0.12, 0.11, 0.13, 1);
  cairo_set_line_width(cr, 6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_move_to(cr, 556, 326), cairo_line_to(cr, 628, 360);
  cairo_set_source_rgba(cr, frozen ? 0.75 : 0.85, frozen ? 0.82 : 0.5, frozen ? 0.95 : 0.3, 0.8);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  if (frozen) {
    // Ice in the shape of flames: pale blue, glassy, with white highlights.
    for (int i = 0; i < 7; i++) {
      double x = 542 + i * 9 + rng.range(-2, 2), h = 26 + rng.range(0, 30) * (1 - std::fabs(i - 3) / 4.0);
      double base = gy - 6;
      cairo_move_to(cr, x - 7, base);
      cairo_curve_to(cr, x - 6, base - h * 0.5, x - 2, base - h * 0.8, x + rng.range(-3, 3), base - h);
      cairo_curve_to(cr, x + 2, base - h * 0.7, x + 6, base - h * 0.4, x + 7, base);
      cairo_close_path(cr);
      lin(cr, 0, base - h, 0, base, rgba{0.85, 0.95, 1, 0.95}, rgba{0.45, 0.65, 0.9, 0.9});
      cairo_fill_preserve(cr);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
    // Frost on the grate and hearth.
    for (int i = 0; i < 40; i++) {
      double x = rng.range(530, 610), y = rng.range(320, 348);
      blot(cr, x, y, 2, 1.5, rgba{0.9, 0.95, 1, 0.6});
    }
  } else {
    // Glowing embers under the logs.
    for (int i = 0; i < 30; i++) {
      double x = rng.range(540, 600), y = rng.range(322, 336);
      blot(cr, x, y, 3, 2, rgba{1, rng.range(0.3, 0.6), 0.1, 0.8});
    }
  }
}

// Light that belongs to the fire: drawn after the room light.
void fire_glow(cairo_t* cr, uint64_t seed, bool frozen) {
  cg_rng rng(seed ^ 0xF1);
  if (frozen) {
    lantern_glow(cr, 570, 315, 60, 40, rgba{0.6, 0.8, 1, 1}, 0.25);
    for (int i = 0; i < 12; i++) blot(cr, rng.range(540, 600), rng.range(280, 330), 1.5, 1.5, rgba{1, 1, 1, 0.8});
    return;
  }
  lantern_glow(cr, 570, 320, 70, 45, look::amber, 0.45);
  for (int i = 0; i < 7; i++) {
    double x = 545 + i * 8 + rng.range(-2, 2), h = 24 + rng.range(0, 26) * (1 - std::fabs(i - 3) / 4.0);
    flame(cr, x, 328, h, rng.range(-0.12, 0.12));
  }
  for (int i = 0; i < 10; i++) blot(cr, rng.range(545, 600), rng.range(322, 334), 3, 2, rgba{1, 0.8, 0.3, 0.8});
}

// Oil lamp on the mantel: brass font, glass chimney (the flame is the ambient picture).
void oil_lamp(cairo_t* cr) {
  double cx = 570, base = 228;
  blot(cr, cx + 3, base + 1, 16, 3, rgba{0, 0, 0, 0.6});
  // Foot and font.
  poly(cr, {cx - 10, base, cx + 10, base, cx + 6, base - 6, cx - 6, base - 6});
  brass_path(cr, cx - 10, 0, cx + 10, 0);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, base - 14);
  cairo_scale(cr, 11, 8);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  lin_stops(cr, cx - 11, 0, cx + 11, 0, {{0, rgba{0.45, 0.15, 0.12, 1}}, {0.35, rgba{0.9, 0.45, 0.35, 1}}, {1, rgba{0.3, 0.08, 0.07, 1}}});
  cairo_fill(cr);
  rect(cr, cx - 6, base - 24, 12, 4);
  brass_path(cr, cx - 6, 0, cx + 6, 0);
  cairo_new_path(cr);
  // Glass chimney.
  cairo_move_to(cr, cx - 5, base - 24);
  cairo_curve_to(cr, cx - 10, base - 29, cx - 8, base - 35, cx - 4, base - 37);
  cairo_line_to(cr, cx - 4, base - 42);
  cairo_line_to(cr, cx + 4, base - 42);
  cairo_line_to(cr, cx + 4, base - 37);
  cairo_curve_to(cr, cx + 8, base - 35, cx + 10, base - 29, cx + 5, base - 24);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.95, 0.85, 0.65, 0.35);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 1, 0.95, 0.85, 0.6);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// The lamp's flame and the halo around it (ambient "lev_fire", additive).
void lamp_flame(cairo_t* cr) {
  lantern_glow(cr, 570, 195, 150, 120, look::amber, 0.30);
  flame(cr, 570, 203, 15);
}

// The brass knob on the middle drawer, sitting askew: loose.
void knob(cairo_t* cr) {
  double kx = 744, ky = 389;
  blot(cr, kx + 2, ky + 3, 6, 4, rgba{0, 0, 0, 0.6});
  cairo_save(cr);
  cairo_translate(cr, kx, ky);
  cairo_rotate(cr, 0.35);
  cairo_scale(cr, 1, 0.8);
  cairo_arc(cr, 0, 0, 4.6, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(kx - 1.6, ky - 1.8, 0.4, kx, ky, 5);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.97, 0.75);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 0.85, 0.62, 0.25);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.32, 0.18, 0.05);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void knob_glint(cairo_t* cr) {
  path_star(cr, 742, 386, 5, 1, 4, 45);
  cairo_set_source_rgba(cr, 1, 0.95, 0.75, 0.7);
  cairo_fill(cr);
}

// The cat on the rug: 0 curled up and bored, 1 playing with a ball of yarn, 2 sitting up and
// staring at the frozen fire (ambient while the crowbar is stuck in the ice).
void cat(cairo_t* cr, uint64_t seed, int pose) {
  rgba grey{0.55, 0.55, 0.58, 1}, dark{0.22, 0.22, 0.26, 1}, light{0.8, 0.8, 0.82, 1};
  auto fur = [&](double x0, double y0, double x1, double y1) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, grey.r, grey.g, grey.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
  };
  auto tabby = [&](double x, double y, double len, double ang, int n) {
    for (int i = 0; i < n; i++) {
      double a = ang + (i - n / 2.0) * 0.35;
      cairo_move_to(cr, x + std::cos(a) * len * 0.3, y + std::sin(a) * len * 0.3);
      cairo_line_to(cr, x + std::cos(a) * len, y + std::sin(a) * len);
    }
    cairo_set_source_rgba(cr, 0.2, 0.2, 0.24, 0.45);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  };
  auto ear = [&](double x, double y, double s, double tilt) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    poly(cr, {-6 * s, 2, 6 * s, 2, 1 * s, -11 * s});
    fillc(cr, dark);
    poly(cr, {-3 * s, 1, 4 * s, 1, 1 * s, -7 * s});
    fillc(cr, rgba{0.75, 0.5, 0.5, 1});
    cairo_restore(cr);
  };
  auto eyes = [&](double x, double y, bool open, double look) {
    for (double s : {-1.0, 1.0}) {
      if (open) {
        cairo_save(cr);
        cairo_translate(cr, x + s * 6, y);
        cairo_scale(cr, 3.4, 2.6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        fillc(cr, rgba{0.75, 0.8, 0.25, 1});
        rect(cr, x + s * 6 + look - 0.7, y - 2.4, 1.4, 4.8);
        fillc(cr, rgba{0.05, 0.05, 0.05, 1});
      } else {
        cairo_move_to(cr, x + s * 6 - 3, y);
        cairo_curve_to(cr, x + s * 6 - 1, y + 1.6, x + s * 6 + 1, y + 1.6, x + s * 6 + 3, y);
        cairo_set_source_rgba(cr, 0.1, 0.1, 0.1, 1);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
      }
    }
  };
  if (pose == 0) {
    // Curled loaf, head resting on the paws, tail round the front, eyes half shut.
    double cx = 330, cy = 428;
    blot(cr, cx + 4, cy + 20, 46, 9, rgba{0, 0, 0, 0.55});
    cairo_save(cr);
    cairo_translate(cr, cx + 6, cy + 2);
    cairo_scale(cr, 34, 20);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fur(cx - 10, cy - 20, cx + 30, cy + 22);
    cairo_fill(cr);
    tabby(cx + 10, cy - 6, 26, -1.3, 5);
    // Tail curled along the front.
    cairo_move_to(cr, cx + 36, cy + 8);
    cairo_curve_to(cr, cx + 30, cy + 26, cx - 10, cy + 26, cx - 30, cy + 18);
    cairo_set_source_rgba(cr, dark.r, dark.g, dark.b, 1);
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // Paws and head.
    for (int i = 0; i < 2; i++) {
      cairo_save(cr);
      cairo_translate(cr, cx - 24 + i * 9, cy + 12);
      cairo_scale(cr, 7, 4.5);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      fillc(cr, light);
    }
    ear(cx - 33, cy - 8, 1, -0.5);
    ear(cx - 15, cy - 12, 1, 0.3);
    cairo_save(cr);
    cairo_translate(cr, cx - 24, cy + 2);
    cairo_scale(cr, 16, 13);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fur(cx - 36, cy - 10, cx - 10, cy + 14);
    cairo_fill(cr);
    tabby(cx - 24, cy - 12, 10, -1.57, 3);
    eyes(cx - 24, cy + 2, false, 0);
    poly(cr, {cx - 26, cy + 8, cx - 22, cy + 8, cx - 24, cy + 10});
    fillc(cr, rgba{0.75, 0.45, 0.45, 1});
  } else if (pose == 1) {
    // Crouched low with its rear up, facing left, batting the ball of yarn; the seal it knocked
    // out of the yarn lies behind its paws.
    double cx = 330, cy = 408;
    blot(cr, cx - 4, cy + 20, 50, 8, rgba{0, 0, 0, 0.55});
    // Tail up in a hook.
    cairo_move_to(cr, cx + 28, cy - 4);
    cairo_curve_to(cr, cx + 44, cy - 10, cx + 44, cy - 28, cx + 34, cy - 30);
    cairo_set_source_rgba(cr, dark.r, dark.g, dark.b, 1);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Hind leg folded under the raised rear.
    cairo_save(cr);
    cairo_translate(cr, cx + 18, cy + 10);
    cairo_scale(cr, 11, 9);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fur(cx + 10, cy, cx + 28, cy + 20);
    cairo_fill(cr);
    // Body, low in front and high behind.
    cairo_save(cr);
    cairo_translate(cr, cx + 4, cy);
    cairo_rotate(cr, -0.22);
    cairo_scale(cr, 28, 13);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fur(cx, cy - 14, cx + 4, cy + 14);
    cairo_fill(cr);
    tabby(cx + 10, cy - 2, 18, -1.8, 4);
    // Front legs stretched to the ball.
    for (int i = 0; i < 2; i++) {
      cairo_move_to(cr, cx - 14 + i * 6, cy + 6);
      cairo_line_to(cr, cx - 38 + i * 4, cy + 14 - i * 6);
      cairo_set_source_rgba(cr, grey.r * 0.9, grey.g * 0.9, grey.b * 0.9, 1);
      cairo_set_line_width(cr, 5.5);
      cairo_stroke(cr);
      cairo_arc(cr, cx - 38 + i * 4, cy + 14 - i * 6, 3.2, 0, 2 * M_PI);
      fillc(cr, light);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // Head low, ears forward, eyes wide on the ball.
    ear(cx - 30, cy - 10, 1, -0.6);
    ear(cx - 16, cy - 13, 1, 0.1);
    cairo_save(cr);
    cairo_translate(cr, cx - 22, cy - 1);
    cairo_scale(cr, 13, 11);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fur(cx - 12, cy - 12, cx - 30, cy + 10);
    cairo_fill(cr);
    eyes(cx - 24, cy - 2, true, -1.2);
    poly(cr, {cx - 27, cy + 4, cx - 23, cy + 4, cx - 25, cy + 6});
    fillc(cr, rgba{0.75, 0.45, 0.45, 1});
    // The ball of yarn and its loose thread.
    double bx = cx - 46, by = cy + 14;
    cairo_arc(cr, bx, by, 8, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_radial(bx - 3, by - 3, 1, bx, by, 8);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.95, 0.45, 0.45);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.45, 0.1, 0.12);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 4; i++) {
      cairo_arc(cr, bx, by, 7.5, -1 + i * 0.9, 0.2 + i * 0.9);
      cairo_set_source_rgba(cr, 1, 0.7, 0.7, 0.5);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
    cairo_move_to(cr, bx + 6, by + 5);
    cairo_curve_to(cr, bx + 20, by + 16, cx - 2, cy + 26, cx + 8, cy + 18);
    cairo_curve_to(cr, cx + 20, cy + 12, cx + 30, cy + 24, cx + 40, cy + 20);
    cairo_set_source_rgba(cr, 0.85, 0.35, 0.35, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  } else {
    // Sitting up, tail wrapped, head turned right towards the frozen fire, ears pricked.
    double cx = 336, cy = 430;
    blot(cr, cx + 4, cy + 18, 30, 7, rgba{0, 0, 0, 0.55});
    cairo_move_to(cr, cx - 18, cy + 18);
    cairo_curve_to(cr, cx - 22, cy - 4, cx - 10, cy - 26, cx + 2, cy - 28);
    cairo_curve_to(cr, cx + 14, cy - 26, cx + 22, cy - 4, cx + 18, cy + 18);
    cairo_close_path(cr);
    fur(cx + 14, cy - 28, cx - 16, cy + 16);
    cairo_fill(cr);
    tabby(cx - 4, cy - 6, 20, 3.14, 4);
    cairo_move_to(cr, cx + 16, cy + 16);
    cairo_curve_to(cr, cx + 34, cy + 18, cx + 30, cy + 2, cx + 22, cy + 4);
    cairo_set_source_rgba(cr, dark.r, dark.g, dark.b, 1);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (double s : {-1.0, 1.0}) {
      cairo_save(cr);
      cairo_translate(cr, cx + s * 6, cy + 17);
      cairo_scale(cr, 6, 3.5);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      fillc(cr, light);
    }
    ear(cx - 2, cy - 40, 1.1, -0.2);
    ear(cx + 14, cy - 38, 1.1, 0.35);
    cairo_save(cr);
    cairo_translate(cr, cx + 6, cy - 32);
    cairo_scale(cr, 14, 12);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fur(cx + 16, cy - 42, cx - 6, cy - 20);
    cairo_fill(cr);
    eyes(cx + 8, cy - 34, true, 1.5);
    poly(cr, {cx + 12, cy - 28, cx + 16, cy - 28, cx + 14, cy - 26});
    fillc(cr, rgba{0.75, 0.45, 0.45, 1});
  }
  (void)seed;
}

// The empty gas lantern standing on the footstool.
void lantern(cairo_t* cr) {
  blot(cr, 444, 437, 18, 4, rgba{0, 0, 0, 0.6});
  gas_lantern(cr, 440, 436, 0.82, false);
}

// Fly swatter leaning in the window: wire handle, a square of woven mesh.
void swatter(cairo_t* cr) {
  double bx = 750, by = 260, tx = 760, ty = 222;
  blot(cr, bx + 3, by + 1, 8, 2.5, rgba{0, 0, 0, 0.6});
  cairo_move_to(cr, bx, by), cairo_line_to(cr, tx, ty);
  cairo_set_source_rgba(cr, 0.35, 0.22, 0.12, 1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, bx, by), cairo_line_to(cr, bx + 5, by - 14);
  cairo_set_source_rgba(cr, 0.55, 0.2, 0.15, 1);
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, tx + 3, ty - 12);
  cairo_rotate(cr, 0.32);
  path_roundrect(cr, -11, -14, 22, 28, 3);
  cairo_set_source_rgba(cr, 0.25, 0.28, 0.25, 0.85);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0.1, 0.1, 0.1, 1);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (int i = -4; i <= 4; i++) {
    cairo_move_to(cr, i * 2.5, -13), cairo_line_to(cr, i * 2.5, 13);
    cairo_move_to(cr, -10, i * 3.2), cairo_line_to(cr, 10, i * 3.2);
  }
  cairo_set_source_rgba(cr, 0.55, 0.6, 0.55, 0.4);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The nailed-down trapdoor: planks in the floor's perspective, iron straps, a ring and nails.
void trapdoor(cairo_t* cr, uint64_t seed) {
  poly(cr, {HATCH[0] - 3, HATCH[1] - 2, HATCH[2] + 3, HATCH[3] - 2, HATCH[4] + 3, HATCH[5] + 2, HATCH[6] - 3, HATCH[7] + 2});
  fillc(cr, rgba{0.04, 0.03, 0.02, 1});
  poly(cr, {HATCH[0], HATCH[1], HATCH[2], HATCH[3], HATCH[4], HATCH[5], HATCH[6], HATCH[7]});
  wood_path(cr, seed, rgba{0.14, 0.09, 0.06, 1}, rgba{0.46, 0.3, 0.19, 1}, -40);
  // Plank joints towards the vanishing point.
  for (int i = 1; i < 4; i++) {
    double t = i / 4.0;
    cairo_move_to(cr, HATCH[0] + (HATCH[2] - HATCH[0]) * t, HATCH[1]);
    cairo_line_to(cr, HATCH[6] + (HATCH[4] - HATCH[6]) * t, HATCH[5]);
  }
  cairo_set_source_rgba(cr, 0.03, 0.02, 0.02, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Two iron straps across, nailed.
  for (double k : {0.25, 0.72}) {
    double y = HATCH[1] + (HATCH[5] - HATCH[1]) * k;
    double xl = HATCH[0] + (HATCH[6] - HATCH[0]) * k, xr = HATCH[2] + (HATCH[4] - HATCH[2]) * k;
    poly(cr, {xl, y - 2.5 - k * 2, xr, y - 2.5 - k * 2, xr, y + 2.5 + k * 2, xl, y + 2.5 + k * 2});
    lin(cr, 0, y - 4, 0, y + 4, rgba{0.35, 0.33, 0.32, 1}, rgba{0.1, 0.09, 0.09, 1});
    cairo_fill(cr);
    for (int i = 0; i < 5; i++) {
      double x = xl + 6 + (xr - xl - 12) * i / 4.0;
      cairo_arc(cr, x, y, 1.8 + k, 0, 2 * M_PI);
      fillc(cr, rgba{0.6, 0.58, 0.55, 1});
    }
  }
  // Planks nailed across the lid (the reason it will not open).
  cairo_move_to(cr, HATCH[0] - 6, HATCH[1] + 6), cairo_line_to(cr, HATCH[4] + 8, HATCH[5] - 4);
  cairo_set_source_rgba(cr, 0.38, 0.26, 0.16, 1);
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  cairo_move_to(cr, HATCH[0] - 6, HATCH[1] + 2), cairo_line_to(cr, HATCH[4] + 8, HATCH[5] - 8);
  cairo_set_source_rgba(cr, 0.6, 0.45, 0.3, 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (double t : {0.05, 0.95}) {
    double x = HATCH[0] - 6 + (HATCH[4] + 14 - HATCH[0]) * t, y = HATCH[1] + 6 + (HATCH[5] - 10 - HATCH[1]) * t;
    cairo_arc(cr, x, y, 2, 0, 2 * M_PI);
    fillc(cr, rgba{0.7, 0.68, 0.65, 1});
  }
  // Ring pull.
  cairo_save(cr);
  cairo_translate(cr, 152, 456);
  cairo_scale(cr, 1, 0.5);
  cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 0.5, 0.45, 0.4, 1);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
}

// The open lid, flipped over its front edge onto the floor.
void trapdoor_lid(cairo_t* cr, uint64_t seed) {
  double y0 = HATCH[5] + 1, y1 = 540;
  auto edge = [&](double x, double y) { return x - (y - y0) * (VX - x) / (y0 - VY) * -1; };
  (void)edge;
  double xl0 = HATCH[6], xr0 = HATCH[4];
  double xl1 = xl0 - (y1 - y0) * (VX - xl0) / (y0 - VY), xr1 = xr0 - (y1 - y0) * (VX - xr0) / (y0 - VY);
  blot(cr, (xl0 + xr0) / 2, y0 + 4, 60, 6, rgba{0, 0, 0, 0.5});
  poly(cr, {xl0, y0, xr0, y0, xr1, y1, xl1, y1});
  wood_path(cr, seed, rgba{0.12, 0.08, 0.05, 1}, rgba{0.4, 0.27, 0.17, 1}, -40);
  poly(cr, {xl0, y0, xr0, y0, xr0 - 1, y0 + 3, xl0 - 1, y0 + 3});
  fillc(cr, rgba{0.55, 0.4, 0.26, 1});
  for (int i = 1; i < 4; i++) {
    double t = i / 4.0;
    cairo_move_to(cr, xl0 + (xr0 - xl0) * t, y0), cairo_line_to(cr, xl1 + (xr1 - xl1) * t, y1);
  }
  cairo_set_source_rgba(cr, 0.03, 0.02, 0.02, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Bent nails sticking out of the edge.
  for (double t : {0.2, 0.8}) {
    double x = xl0 + (xr0 - xl0) * t;
    cairo_move_to(cr, x, y0 + 6), cairo_line_to(cr, x + 2, y0 - 2), cairo_line_to(cr, x + 6, y0 - 4);
  }
  cairo_set_source_rgba(cr, 0.65, 0.62, 0.6, 1);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// A wax seal lying on the rug: green wax with a leaf pressed in (the fifth of the fourteen).
void seal(cairo_t* cr, uint64_t seed) {
  double x = 343, y = 428, r = 13;
  rgba wax{0.42, 0.54, 0.13, 1};
  blot(cr, x + 2, y + 5, 16, 6, rgba{0, 0, 0, 0.6});
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1, 0.72);
  noise2 n{seed};
  cairo_new_sub_path(cr);
  for (int i = 0; i < 48; i++) {
    double a = i * 2 * M_PI / 48, rr = r * (0.9 + 0.12 * n.value(std::cos(a) * 2.2 + 9, std::sin(a) * 2.2 + 9));
    cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(-r * 0.35, -r * 0.4, r * 0.1, 0, 0, r * 1.05);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.75, 0.85, 0.35);
  cairo_pattern_add_color_stop_rgb(g, 0.5, wax.r, wax.g, wax.b);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.16, 0.04);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_arc(cr, 0, 0, r * 0.7, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.12, 0.16, 0.04, 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_scale(cr, 0.3, 0.3);
  cairo_move_to(cr, -14, 14);
  cairo_curve_to(cr, -16, -6, 2, -16, 16, -16);
  cairo_curve_to(cr, 16, 0, 6, 16, -14, 14);
  cairo_close_path(cr);
  cairo_move_to(cr, -14, 14);
  cairo_line_to(cr, 8, -8);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 0.1, 0.14, 0.03, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// ---------------------------------------------------------------- the close-up of the knob

// A lit view of the chest's middle drawer: two brass knobs, the right one loose on its bent spindle
// (hotspot 234,67 54x41 in the picture).
void closeup_knob(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h;
  // Drawer front filling the view, rails above and below.
  rect(cr, 0, 0, W, H);
  wood_path(cr, c.seed, walnut_dark, walnut_light, 0, 0.6);
  rect(cr, 0, 0, W, 26);
  wood_path(cr, c.seed ^ 1, rgba{0.06, 0.035, 0.025, 1}, rgba{0.22, 0.13, 0.08, 1}, 0, 0.6);
  // The lace runner on the chest's top hangs over its edge.
  rect(cr, 40, 0, W - 80, 16);
  cairo_set_source_rgba(cr, 0.9, 0.86, 0.78, 0.85);
  cairo_fill(cr);
  for (double x = 40; x < W - 40; x += 12) {
    cairo_arc(cr, x + 6, 16, 6, 0, M_PI);
    cairo_set_source_rgba(cr, 0.9, 0.86, 0.78, 0.85);
    cairo_fill(cr);
    cairo_arc(cr, x + 6, 15, 2, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.35, 0.25, 0.2, 0.6);
    cairo_fill(cr);
  }
  rect(cr, 0, H - 24, W, 24);
  wood_path(cr, c.seed ^ 2, rgba{0.06, 0.035, 0.025, 1}, rgba{0.22, 0.13, 0.08, 1}, 0, 0.6);
  path_roundrect(cr, 12, 30, W - 24, H - 58, 4);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  rect(cr, 14, H - 30, W - 28, 2);
  fillc(cr, rgba{1, 0.85, 0.6, 0.25});
  // Keyhole escutcheon in the middle.
  double mx = W / 2 - 10, my = 88;
  cairo_move_to(cr, mx, my - 16);
  cairo_curve_to(cr, mx + 14, my - 16, mx + 14, my + 16, mx, my + 18);
  cairo_curve_to(cr, mx - 14, my + 16, mx - 14, my - 16, mx, my - 16);
  brass_path(cr, mx - 14, 0, mx + 14, 0);
  cairo_new_path(cr);
  cairo_arc(cr, mx, my - 3, 3.5, 0, 2 * M_PI);
  poly(cr, {mx - 2, my - 2, mx + 2, my - 2, mx + 3, my + 9, mx - 3, my + 9});
  fillc(cr, rgba{0.04, 0.02, 0.02, 1});
  auto big_knob = [&](double x, double y, double tilt, double r) {
    blot(cr, x + 6, y + 9, r * 1.2, r * 0.8, rgba{0, 0, 0, 0.55});
    // Rosette on the wood.
    cairo_arc(cr, x - tilt * 2, y + tilt * 3, r * 0.75, 0, 2 * M_PI);
    brass_path(cr, x - r, y - r, x + r, y + r);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, 1, 0.92);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.4, r * 0.1, x, y, r);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.97, 0.78);
    cairo_pattern_add_color_stop_rgb(g, 0.35, 0.92, 0.72, 0.35);
    cairo_pattern_add_color_stop_rgb(g, 0.8, 0.55, 0.36, 0.12);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.28, 0.16, 0.05);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_arc(cr, x, y, r * 0.55, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.4, 0.25, 0.08, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  };
  big_knob(62, 88, 0, 17);
  // The loose knob: its rosette is empty, the bent spindle pokes out, the knob droops on its end.
  double lx = 252, ly = 82;
  cairo_arc(cr, lx, ly, 11, 0, 2 * M_PI);
  brass_path(cr, lx - 11, ly - 11, lx + 11, ly + 11);
  cairo_new_path(cr);
  cairo_arc(cr, lx, ly, 4, 0, 2 * M_PI);
  fillc(cr, rgba{0.05, 0.03, 0.02, 1});
  for (int i = 0; i < 6; i++) {
    cairo_move_to(cr, lx - 26 + i * 3, ly - 20 + i * 2), cairo_line_to(cr, lx - 14 + i * 3, ly - 15 + i * 2);
  }
  cairo_set_source_rgba(cr, 0.85, 0.7, 0.5, 0.35);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_move_to(cr, lx, ly), cairo_line_to(cr, lx + 8, ly + 6), cairo_line_to(cr, lx + 15, ly + 11);
  cairo_set_source_rgba(cr, 0.35, 0.33, 0.32, 1);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  cairo_move_to(cr, lx, ly - 1), cairo_line_to(cr, lx + 8, ly + 5);
  cairo_set_source_rgba(cr, 0.8, 0.78, 0.75, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  big_knob(lx + 18, ly + 14, 0.6, 14);
  lantern_glow(cr, W * 0.8, -20, W * 0.6, H, look::amber, 0.18);
  // Candlelight from the upper right, the corners falling into shadow.
  cairo_pattern_t* v = cairo_pattern_create_radial(W * 0.6, H * 0.3, 20, W / 2, H / 2, W * 0.65);
  cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, 0.02, 0.01, 0.04, 0.55);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
  path_star(cr, lx + 13, ly + 8, 7, 1.2, 4, 45);
  cairo_set_source_rgba(cr, 1, 0.97, 0.8, 0.9);
  cairo_fill(cr);
  surf_grain(c.surf, 0.03, c.seed);
}

// ---------------------------------------------------------------- hidden-object screen

// The open wardrobe (left), the dressing table with its mirror (middle) and an open armoire (right),
// lit by a candle on the table and the moon from the upper right. Objects stand on the shelves at
// these lines (or hang from hooks below the shelf above).
const double HS[4] = {114, 238, 358, 482};

lightmap ho_light() {
  lightmap L;
  L.ambient = {0.30, 0.28, 0.42, 1};
  L.lamps = {{440, 296, 190, {1.15, 0.80, 0.45, 1}}, {780, 20, 260, {0.25, 0.32, 0.55, 1}}, {140, 200, 220, {0.35, 0.25, 0.16, 1}}};
  L.vignette = 0.45;
  L.seed = 0x60A7;
  return L;
}

// A hanging garment painted at the back of the wardrobe (not findable, only atmosphere).
void garment(cairo_t* cr, double x, double top, double len, rgba c, double sway) {
  cairo_move_to(cr, x - 4, top), cairo_curve_to(cr, x - 4, top - 8, x + 4, top - 8, x + 4, top - 4);
  cairo_set_source_rgba(cr, 0.5, 0.45, 0.4, 1);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_move_to(cr, x - 18, top + 4);
  cairo_line_to(cr, x + 18, top + 4);
  cairo_curve_to(cr, x + 22, top + len * 0.4, x + 26 + sway, top + len * 0.8, x + 28 + sway, top + len);
  cairo_line_to(cr, x - 26 + sway, top + len);
  cairo_curve_to(cr, x - 24 + sway, top + len * 0.8, x - 22, top + len * 0.4, x - 18, top + 4);
  cairo_close_path(cr);
  lin(cr, x - 26, 0, x + 28, 0, mix(c, rgba{1, 1, 1, 1}, 0.12), mix(c, rgba{0, 0, 0, 1}, 0.55));
  cairo_fill(cr);
  for (int i = 0; i < 4; i++) {
    double fx = x - 14 + i * 9;
    cairo_move_to(cr, fx, top + 12), cairo_curve_to(cr, fx + 2, top + len * 0.5, fx - 1, top + len * 0.8, fx + sway * 0.5, top + len - 2);
  }
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void ho_background(cairo_t* cr, uint64_t seed, const std::vector<double>& hooks) {
  // Wall behind everything: the room's wallpaper.
  cairo_surface_t* wp = tex_wallpaper(800, 520, seed, mix(paper, rgba{0.2, 0.18, 0.25, 1}, 0.1), paper_stripe, paper_motif, 0, 0);
  rect(cr, 0, 0, 800, 520);
  fill_tex(cr, wp, 0, 0);
  cairo_new_path(cr);
  cairo_surface_destroy(wp);
  // --- the wardrobe (left): back boards, shelves, hanging clothes, a divider post ---
  for (int i = 0; i < 7; i++) {
    rect(cr, 8 + i * 40, 0, 40, 500);
    wood_path(cr, seed ^ (10 + i), walnut_dark, walnut_light, 90, 0.8);
    rect(cr, 8 + i * 40, 0, 1.5, 500);
    fillc(cr, rgba{0, 0, 0, 0.55});
  }
  lin(cr, 0, 0, 300, 0, rgba{0, 0, 0, 0.25}, rgba{0, 0, 0, 0.05});
  rect(cr, 8, 0, 282, 500);
  cairo_fill(cr);
  // The wardrobe's clothes rail under the hat shelf with a few garments pushed to the back.
  garment(cr, 92, 134, 92, rgba{0.25, 0.3, 0.45, 1}, 4);
  garment(cr, 178, 134, 86, rgba{0.45, 0.22, 0.26, 1}, -3);
  garment(cr, 262, 134, 80, rgba{0.55, 0.5, 0.4, 1}, 2);
  rect(cr, 8, 128, 282, 3);
  fillc(cr, rgba{0.75, 0.6, 0.35, 1});
  // --- the armoire (right) ---
  for (int i = 0; i < 6; i++) {
    rect(cr, 566 + i * 40, 0, 40, 500);
    wood_path(cr, seed ^ (30 + i), oak_dark, oak_light, 90, 0.8);
    rect(cr, 566 + i * 40, 0, 1.5, 500);
    fillc(cr, rgba{0, 0, 0, 0.55});
  }
  lin(cr, 560, 0, 800, 0, rgba{0, 0, 0, 0.1}, rgba{0, 0, 0, 0.35});
  rect(cr, 560, 0, 240, 500);
  cairo_fill(cr);
  // Posts between the furniture and the wall.
  for (double x : {290.0, 554.0}) {
    rect(cr, x, 0, 12, 500);
    wood_path(cr, seed ^ int(x), walnut_dark, walnut_light, 90);
    shape_shadow(cr, 800, 520, [&](cairo_t* l) { rect(l, x + 12, 0, 6, 500); }, 0, 0, 3, rgba{0, 0, 0, 0.5});
  }
  // --- the vanity (middle): a wall shelf on brackets, an oval mirror, the table ---
  cairo_save(cr);
  cairo_translate(cr, 428, 180);
  cairo_scale(cr, 100, 66);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  lin_stops(cr, 330, 114, 520, 246, {{0, gilt_light}, {0.5, rgba{0.65, 0.45, 0.18, 1}}, {1, gilt_dark}});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 428, 180);
  cairo_scale(cr, 90, 57);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  lin_stops(cr, 340, 120, 520, 240, {{0, rgba{0.38, 0.4, 0.52, 1}}, {0.55, rgba{0.16, 0.16, 0.24, 1}}, {1, rgba{0.26, 0.2, 0.22, 1}}});
  cairo_fill(cr);
  blot(cr, 440, 215, 40, 30, rgba{1, 0.75, 0.4, 0.35});  // the candle seen in the glass
  poly(cr, {360, 190, 400, 130, 414, 130, 374, 190});
  cairo_set_source_rgba(cr, 1, 1, 1, 0.08);
  cairo_fill(cr);
  // Brackets of the wall shelf.
  for (double x : {330.0, 526.0}) {
    poly(cr, {x - 4, HS[0], x + 4, HS[0], x + 4, HS[0] + 26, x - 4, HS[0] + 8});
    wood_path(cr, seed ^ int(x + 5), walnut_dark, walnut_light, 90);
  }
  // Dressing table: apron with a drawer, turned legs.
  rect(cr, 302, HS[2], 252, 44);
  wood_path(cr, seed ^ 50, walnut_dark, walnut_light, 0);
  path_roundrect(cr, 360, HS[2] + 10, 136, 26, 2);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_arc(cr, 428, HS[2] + 23, 3.5, 0, 2 * M_PI);
  brass_path(cr, 424, HS[2] + 19, 432, HS[2] + 27);
  cairo_new_path(cr);
  for (double x : {312.0, 540.0}) {
    cairo_move_to(cr, x - 5, HS[2] + 44);
    cairo_curve_to(cr, x - 9, HS[2] + 70, x - 3, HS[2] + 90, x - 5, HS[3]);
    cairo_line_to(cr, x + 5, HS[3]);
    cairo_curve_to(cr, x + 3, HS[2] + 90, x + 9, HS[2] + 70, x + 5, HS[2] + 44);
    cairo_close_path(cr);
    wood_path(cr, seed ^ int(x), walnut_dark, walnut_light, 90);
  }
  // The floor under the table, and the wardrobe floors: dark boards.
  rect(cr, 0, HS[3] - 20, 800, 40);
  wood_path(cr, seed ^ 60, rgba{0.08, 0.05, 0.04, 1}, rgba{0.26, 0.16, 0.1, 1}, 0);
  // --- shelves (their front lips are on the overlay) ---
  for (int i = 0; i < 3; i++) {
    shelf_top(cr, seed ^ (70 + i), 8, 290, HS[i], 12, walnut_dark, walnut_light);
    shelf_top(cr, seed ^ (80 + i), 566, 800, HS[i], 12, oak_dark, oak_light);
  }
  shelf_top(cr, seed ^ 90, 302, 554, HS[0], 10, walnut_dark, walnut_light);
  shelf_top(cr, seed ^ 91, 302, 554, HS[1], 9, rgba{0.3, 0.3, 0.35, 1}, rgba{0.7, 0.72, 0.8, 1});  // a glass shelf
  shelf_top(cr, seed ^ 92, 302, 554, HS[2], 22, walnut_dark, walnut_light);  // the table top
  // Lace runner on the table, the candle in its stick.
  poly(cr, {340, HS[2] - 20, 520, HS[2] - 20, 528, HS[2] - 1, 332, HS[2] - 1});
  cairo_set_source_rgba(cr, 0.92, 0.88, 0.8, 0.55);
  cairo_fill(cr);
  for (int i = 0; i < 24; i++) {
    cairo_arc(cr, 334 + i * 8, HS[2] + 1, 3, 0, M_PI);
    cairo_set_source_rgba(cr, 0.92, 0.88, 0.8, 0.5);
    cairo_fill(cr);
  }
  blot(cr, 441, HS[2] - 2, 14, 3, rgba{0, 0, 0, 0.5});
  cairo_save(cr);
  cairo_translate(cr, 440, HS[2] - 4);
  cairo_scale(cr, 11, 4);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  brass_path(cr, 429, 0, 451, 0);
  cairo_new_path(cr);
  rect(cr, 437, HS[2] - 26, 6, 22);
  brass_path(cr, 437, 0, 443, 0);
  cairo_new_path(cr);
  rect(cr, 435, HS[2] - 58, 10, 32);
  lin(cr, 435, 0, 445, 0, rgba{0.98, 0.94, 0.85, 1}, rgba{0.7, 0.64, 0.55, 1});
  cairo_fill(cr);
  // Clutter that belongs here (muted, not on the list): hat boxes, folded linen, boots, a basket.
  auto hatbox = [&](double x, double bottom, double w, double h, rgba col) {
    blot(cr, x + w / 2 + 3, bottom, w * 0.55, 4, rgba{0, 0, 0, 0.55});
    rect(cr, x, bottom - h + 4, w, h - 4);
    lin(cr, x, 0, x + w, 0, mix(col, rgba{1, 1, 1, 1}, 0.1), mix(col, rgba{0, 0, 0, 1}, 0.5));
    cairo_fill(cr);
    for (int i = 1; i < 5; i++) {
      rect(cr, x + i * w / 5, bottom - h + 6, 2, h - 8);
      cairo_set_source_rgba(cr, 1, 0.95, 0.85, 0.12);
      cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, bottom - h + 4);
    cairo_scale(cr, w / 2 + 1.5, 5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set_source(cr, mix(col, rgba{1, 0.95, 0.85, 1}, 0.25));
    cairo_fill(cr);
  };
  hatbox(248, HS[0], 40, 30, rgba{0.35, 0.42, 0.48, 1});
  hatbox(582, HS[0], 52, 24, rgba{0.5, 0.38, 0.42, 1});
  hatbox(588, HS[0] - 24, 40, 20, rgba{0.45, 0.45, 0.36, 1});
  cg_rng rng(seed ^ 0x11);
  for (int i = 0; i < 5; i++) {
    double y = HS[2] - 8 - i * 8, x = 20 + rng.range(-3, 3), w = 68 + rng.range(-4, 4);
    path_roundrect(cr, x, y, w, 8, 3);
    rgba c = i % 2 ? rgba{0.78, 0.74, 0.66, 1} : rgba{0.6, 0.64, 0.72, 1};
    lin(cr, 0, y, 0, y + 8, c, mix(c, rgba{0, 0, 0, 1}, 0.45));
    cairo_fill(cr);
  }
  // A pair of old riding boots and a sewing basket on the floor under the table.
  for (int k = 0; k < 2; k++) {
    double x = 256 + k * 24;
    blot(cr, x + 8, HS[3], 16, 3, rgba{0, 0, 0, 0.6});
    cairo_move_to(cr, x, HS[3] - 56);
    cairo_line_to(cr, x + 14, HS[3] - 56);
    cairo_line_to(cr, x + 14, HS[3] - 12);
    cairo_curve_to(cr, x + 26, HS[3] - 10, x + 28, HS[3] - 4, x + 26, HS[3]);
    cairo_line_to(cr, x - 1, HS[3]);
    cairo_close_path(cr);
    lin(cr, x, 0, x + 26, 0, rgba{0.32, 0.2, 0.12, 1}, rgba{0.08, 0.05, 0.03, 1});
    cairo_fill(cr);
    rect(cr, x - 1, HS[3] - 58, 16, 5);
    fillc(cr, rgba{0.42, 0.28, 0.16, 1});
  }
  poly(cr, {322, HS[3] - 26, 386, HS[3] - 26, 380, HS[3], 328, HS[3]});
  wood_path(cr, seed ^ 0x12, rgba{0.3, 0.2, 0.1, 1}, rgba{0.65, 0.5, 0.28, 1}, 90, 0.4);
  cairo_arc(cr, 342, HS[3] - 28, 8, M_PI, 2 * M_PI);
  fillc(cr, rgba{0.3, 0.45, 0.5, 1});
  cairo_arc(cr, 362, HS[3] - 27, 7, M_PI, 2 * M_PI);
  fillc(cr, rgba{0.6, 0.5, 0.3, 1});
  // Hooks for what hangs.
  for (size_t i = 0; i + 1 < hooks.size(); i += 2) hook(cr, hooks[i] - 2.5, hooks[i + 1] + 1);
  cobweb(cr, 302, 0, 50, 0, 90, 0.25, seed ^ 0xC0);
}

void ho_glow(cairo_t* cr) {
  flame(cr, 440, HS[2] - 58, 14);
  lantern_glow(cr, 440, HS[2] - 70, 160, 130, look::amber, 0.16);
}

// The overlay: shelf lips in front of the objects' feet, the open doors' edges, a lace valance.
void ho_front(cairo_t* cr, uint64_t seed) {
  for (int i = 0; i < 3; i++) {
    shelf_lip(cr, seed ^ (1 + i), 6, 292, HS[i], 9, walnut_dark, walnut_light);
    shelf_lip(cr, seed ^ (5 + i), 564, 800, HS[i], 9, oak_dark, oak_light);
  }
  shelf_lip(cr, seed ^ 9, 300, 556, HS[0], 8, walnut_dark, walnut_light);
  rect(cr, 300, HS[1] - 1, 256, 4);
  cairo_set_source_rgba(cr, 0.8, 0.85, 0.95, 0.45);
  cairo_fill(cr);
  shelf_lip(cr, seed ^ 10, 298, 558, HS[2], 8, walnut_dark, walnut_light);
  // Edges of the open doors at both sides.
  rect(cr, 0, 0, 9, 520);
  wood_path(cr, seed ^ 20, walnut_dark, walnut_light, 90);
  rect(cr, 792, 0, 8, 520);
  wood_path(cr, seed ^ 21, oak_dark, oak_light, 90);
  // A lace valance across the top.
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 800, 0);
  cairo_line_to(cr, 800, 12);
  for (int i = 40; i >= 0; i--) {
    double x = i * 20;
    cairo_curve_to(cr, x + 14, 12, x + 6, 24, x, 13);
  }
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.9, 0.86, 0.78, 0.85);
  cairo_fill(cr);
  for (int i = 0; i < 40; i++) {
    cairo_arc(cr, i * 20 + 10, 10, 2.5, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.3, 0.25, 0.3, 0.5);
    cairo_fill(cr);
  }
  cobweb(cr, 792, 14, 46, 95, 175, 0.3, seed ^ 0xC1);
}

// Ambient of the screen: candlelight and a moonbeam with drifting dust, pulsing softly.
void ho_cab(cairo_t* cr, uint64_t seed) {
  lantern_glow(cr, 440, 300, 260, 200, look::amber, 0.30);
  poly(cr, {700, 0, 800, 0, 640, 520, 470, 520});
  lin(cr, 760, 0, 560, 520, rgba{0.6, 0.7, 1, 0.16}, rgba{0.6, 0.7, 1, 0});
  cairo_fill(cr);
  motes(cr, 500, 40, 280, 440, 90, rgba{0.85, 0.88, 1, 0.55}, seed);
  motes(cr, 330, 200, 220, 200, 50, rgba{1, 0.85, 0.55, 0.6}, seed ^ 1);
}

// ---------------------------------------------------------------- the style

void st_guestroom(canvas& c) {
  std::string part = c.r.str("part");
  lightmap L = room_light();
  uint64_t seed = 0x6E5700;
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
    paint_piece(c, 400, 260, L, [&](cairo_t* cr) { paint_background(cr, seed, true); }, background_glow);
  } else if (part == "mirror") {
    piece([&](cairo_t* cr) { mirror(cr, seed ^ 1, c.r.integer("stage", 0)); });
  } else if (part == "tiger") {
    piece([&](cairo_t* cr) { tiger(cr, seed ^ 2); });
  } else if (part == "fire" || part == "crowbar") {
    bool frozen = part == "crowbar";
    piece([&](cairo_t* cr) { fire(cr, seed ^ 3, frozen); }, [&](cairo_t* cr) { fire_glow(cr, seed ^ 3, frozen); });
  } else if (part == "lamp") {
    piece(oil_lamp);
  } else if (part == "knob") {
    piece(knob, knob_glint);
  } else if (part == "cat") {
    int pose = c.r.integer("pose", 0);
    piece([&](cairo_t* cr) { cat(cr, seed ^ 4, pose); });
  } else if (part == "lantern") {
    piece(lantern);
  } else if (part == "swatter") {
    piece(swatter);
  } else if (part == "trapdoor") {
    piece([&](cairo_t* cr) { trapdoor(cr, seed ^ 5); });
  } else if (part == "lid") {
    piece([&](cairo_t* cr) { trapdoor_lid(cr, seed ^ 6); });
  } else if (part == "seal") {
    piece([&](cairo_t* cr) { seal(cr, seed ^ 7); });
  } else if (part == "lamp_flame") {
    // Additive glow overlays: nothing but light on transparent.
    cairo_save(c.cr);
    lamp_flame(c.cr);
    cairo_restore(c.cr);
  } else if (part == "candle_flame") {
    lantern_glow(c.cr, 700, 280, 110, 90, look::amber, 0.28);
    flame(c.cr, 700, 285, 11);
  } else if (part == "cat_staring") {
    // The rug under the curled cat, repainted and lit exactly as the background, with the cat sitting
    // up on it: drawn over the curled cat while the crowbar is frozen in the fire.
    paint_piece(c, 400, 260, L, [&](cairo_t* cr) {
      cairo_save(cr);
      cairo_rectangle(cr, 280, 380, 100, 80);
      cairo_clip(cr);
      paint_background(cr, seed, true);
      cairo_restore(cr);
      cat(cr, seed ^ 4, 2);
    });
    // Keep only the repainted patch and the cat.
    int stride;
    uint32_t* px = surf_px(c.surf, stride);
    for (int y = 0; y < c.h; y++)
      for (int x = 0; x < c.w; x++)
        if (x < 280 || x >= 380 || y < 380 || y >= 460) {
          bool cat_px = x >= 300 && x < 372 && y >= 370 && y < 460;
          if (!cat_px) px[y * stride + x] = 0;
        }
    surf_dirty(c.surf);
  } else if (part == "closeup_knob") {
    closeup_knob(c);
  } else if (part == "ho_bg") {
    std::vector<double> hooks = c.r.nums("hooks");
    paint_piece(c, 400, 260, ho_light(), [&](cairo_t* cr) { ho_background(cr, seed ^ 0x40, hooks); }, ho_glow);
  } else if (part == "ho_front") {
    paint_piece(c, 400, 260, ho_light(), [&](cairo_t* cr) { ho_front(cr, seed ^ 0x41); });
  } else if (part == "ho_cab") {
    ho_cab(c.cr, seed ^ 0x42);
  } else if (part == "ho_object") {
    std::vector<double> at = c.r.nums("at");
    double ax = at.size() == 2 ? at[0] : 400, ay = at.size() == 2 ? at[1] : 260;
    hobject_picture(c, ho_light(), rgba{1.0, 0.93, 0.82, 1}, 0.15, std::atan2(296 - ay, 440 - ax) * 180 / M_PI);
  } else {
    fprintf(stderr, "%s:%d: [%s] unknown guestroom part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"guestroom", st_guestroom}, {"m2_mask", style_mask}};
style_registration reg(table);
}  // namespace
