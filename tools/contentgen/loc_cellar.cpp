// Location art: the cellar. A vaulted stone cellar under the guest room: an arched end wall with a
// crack where a doorway was bricked up, steep wooden stairs coming down from the trapdoor on the
// right, shelves and a milk churn by the stairs, barrels and crates on the left. Light: the gas
// lantern on its hook at the left pier (once it is lit), and a cold grey light falling through the
// trapdoor onto the top of the stairs. Until the lantern is lit, a darkness veil hides the room.
// One style "cellar" paints every picture from its "part" key, all in room coordinates.
#include <cmath>

#include "cg_common.h"
#include "kit_manor2.h"

namespace {
using namespace m2;

// --- room geometry ---
const double VX = 400, VY = 210, FL = 350;
const double BACK_L = 70, BACK_R = 620;  // the end wall's corners
const double SPRING = 150;               // where the vault springs from the walls (back wall)
double px_(double X, double D) { return VX + (X - VX) * D; }
double py_(double h, double D) { return VY + (FL - h - VY) * D; }
// The stairs run along the right wall from the trapdoor (depth 1, height 330) to the floor at
// depth STAIR_D, between back-wall x 540 and 620.
const double ST_X0 = 540, ST_X1 = 620, STAIR_D = 2.2, STAIR_H = 330;
const int STEPS = 14;
double stair_h(double D) { return STAIR_H * (STAIR_D - D) / (STAIR_D - 1); }

// --- palette ---
const rgba stone_l{0.64, 0.57, 0.48, 1}, stone_d{0.28, 0.25, 0.23, 1}, mortar{0.15, 0.13, 0.12, 1};
const rgba oak_dark{0.11, 0.07, 0.05, 1}, oak_light{0.40, 0.27, 0.17, 1};
const rgba old_dark{0.10, 0.08, 0.07, 1}, old_light{0.34, 0.28, 0.22, 1};

lightmap room_light() {
  lightmap L;
  L.ambient = {0.16, 0.16, 0.26, 1};
  L.lamps = {
      {60, 196, 250, {1.55, 1.0, 0.48, 1}},    // the gas lantern on the pier
      {620, 10, 260, {0.50, 0.52, 0.66, 1}},   // grey light through the trapdoor
      {700, 330, 160, {0.16, 0.13, 0.1, 1}},   // a little of it reaching the foot of the stairs
      {330, 380, 260, {0.22, 0.16, 0.10, 1}},  // the lantern's light spread on the floor
  };
  L.vignette = 0.5;
  L.seed = 0xCE11;
  return L;
}

void rect(cairo_t* cr, double x, double y, double w, double h) { cairo_rectangle(cr, x, y, w, h); }
void fillc(cairo_t* cr, rgba c) {
  set_source(cr, c);
  cairo_fill(cr);
}

// The arch of the end wall scaled about the vanishing point by D (D = 1: the end wall itself).
void arch_path(cairo_t* cr, double D, bool close_down) {
  double x0 = px_(BACK_L, D), x1 = px_(BACK_R, D), ys = py_(FL - SPRING, D);
  double cx = (x0 + x1) / 2, rx = (x1 - x0) / 2, ry = (ys - py_(FL - 18, D)) * 1.0;
  if (close_down) cairo_move_to(cr, x0, py_(0, D));
  cairo_line_to(cr, x0, ys);
  for (int i = 0; i <= 40; i++) {
    double a = M_PI + M_PI * i / 40;
    cairo_line_to(cr, cx + rx * std::cos(a), ys + ry * std::sin(a));
  }
  cairo_line_to(cr, x1, ys);
  if (close_down) {
    cairo_line_to(cr, x1, py_(0, D));
    cairo_close_path(cr);
  }
}

// ---------------------------------------------------------------- background pieces

void vault(cairo_t* cr, uint64_t seed) {
  // Everything behind: the vault's inside, courses drawn as the end arch scaled towards us.
  rect(cr, 0, 0, 800, 520);
  cairo_surface_t* st = tex_stone(800, 520, seed, mix(stone_l, stone_d, 0.3), stone_d, mortar, 50, 26);
  fill_tex(cr, st, 0, 0);
  cairo_new_path(cr);
  cairo_surface_destroy(st);
  for (double D = 1.06; D < 3.2; D *= 1.09) {
    arch_path(cr, D, false);
    cairo_set_source_rgba(cr, 0.06, 0.05, 0.05, 0.7);
    cairo_set_line_width(cr, 1.6 * D);
    cairo_stroke(cr);
  }
  // Rib lines running to the vanishing point.
  for (int i = 1; i < 12; i++) {
    double a = M_PI + M_PI * i / 12;
    double x0 = px_(BACK_L, 1), x1 = px_(BACK_R, 1), ys = py_(FL - SPRING, 1);
    double cx = (x0 + x1) / 2, rx = (x1 - x0) / 2, ry = ys - py_(FL - 18, 1);
    double bx = cx + rx * std::cos(a), by = ys + ry * std::sin(a);
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, VX + (bx - VX) * 3.5, VY + (by - VY) * 3.5);
  }
  cairo_set_source_rgba(cr, 0.05, 0.04, 0.04, 0.45);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The vault darkens upwards, away from the lantern.
  rect(cr, 0, 0, 800, 200);
  lin(cr, 0, 0, 0, 200, rgba{0, 0, 0, 0.5}, rgba{0, 0, 0, 0});
  cairo_fill(cr);
}

// Weathering over the current path (kept): dark damp streaks running down, green moss low down,
// white saltpetre blooms. The same for every picture that shows the end wall.
void wall_weather(cairo_t* cr, uint64_t seed) {
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cg_rng rng(seed ^ 0xDA);
  for (int i = 0; i < 14; i++) {
    double x = rng.range(80, 610), y0 = rng.range(30, 160), len = rng.range(60, 200), w = rng.range(6, 18);
    cairo_rectangle(cr, x, y0, w, len);
    lin(cr, 0, y0, 0, y0 + len, rgba{0.05, 0.05, 0.04, 0.3}, rgba{0.05, 0.05, 0.04, 0});
    cairo_fill(cr);
  }
  for (int i = 0; i < 30; i++) blot(cr, rng.range(70, 620), rng.range(300, 350), rng.range(10, 30), rng.range(5, 14), rgba{0.22, 0.3, 0.12, 0.35});
  for (int i = 0; i < 16; i++) blot(cr, rng.range(80, 610), rng.range(200, 340), rng.range(6, 16), rng.range(4, 10), rgba{0.85, 0.85, 0.8, 0.18});
  cairo_restore(cr);
}

void end_wall(cairo_t* cr, uint64_t seed) {
  arch_path(cr, 1, true);
  cairo_surface_t* st = tex_stone(600, 360, seed ^ 1, stone_l, stone_d, mortar, 44, 24, 50, 0);
  fill_tex(cr, st, 50, 0);
  cairo_surface_destroy(st);
  // Damp creeping up from the floor, soot above.
  lin(cr, 0, 230, 0, FL, rgba{0.1, 0.12, 0.08, 0}, rgba{0.1, 0.12, 0.08, 0.5});
  cairo_fill_preserve(cr);
  lin(cr, 0, 0, 0, 140, rgba{0, 0, 0, 0.35}, rgba{0, 0, 0, 0});
  cairo_fill_preserve(cr);
  wall_weather(cr, seed);
  cairo_new_path(cr);
  arch_path(cr, 1, false);
  cairo_set_source_rgba(cr, 0.7, 0.66, 0.6, 0.35);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The wall's foot.
  rect(cr, BACK_L, FL - 5, BACK_R - BACK_L, 5);
  fillc(cr, rgba{0.04, 0.03, 0.03, 0.8});
}

void floor(cairo_t* cr, uint64_t seed) {
  poly(cr, {0, py_(0, (0 - VX) / (BACK_L - VX)), BACK_L, FL, BACK_R, FL, 800, py_(0, (800 - VX) / (BACK_R - VX)), 800, 520, 0, 520});
  floor_slabs(cr, seed, VX, VY, 520, 70, rgba{0.16, 0.15, 0.15, 1}, rgba{0.46, 0.43, 0.40, 1}, rgba{0.05, 0.04, 0.04, 1});
  // Damp patches and straw.
  blot(cr, 300, 470, 160, 26, rgba{0.02, 0.03, 0.02, 0.35});
  cg_rng rng(seed ^ 5);
  for (int i = 0; i < 60; i++) {
    double x = rng.range(90, 300), y = rng.range(400, 500), a = rng.range(-0.6, 0.6), l = rng.range(6, 14);
    cairo_move_to(cr, x, y), cairo_line_to(cr, x + std::cos(a) * l, y + std::sin(a) * l * 0.4);
  }
  cairo_set_source_rgba(cr, 0.7, 0.6, 0.35, 0.5);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The left wall in perspective and the pier in front with the lantern's iron hook.
void left_side(cairo_t* cr, uint64_t seed) {
  double D1 = (0 - VX) / (BACK_L - VX);
  poly(cr, {BACK_L, py_(FL - SPRING, 1), 0, py_(FL - SPRING, D1), 0, py_(0, D1), BACK_L, FL});
  cairo_surface_t* st = tex_stone(80, 420, seed ^ 2, stone_l, stone_d, mortar, 20, 30, 0, 100);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  fill_tex(cr, st, 0, 100);
  lin(cr, 0, 0, BACK_L, 0, rgba{0, 0, 0, 0.1}, rgba{0, 0, 0, 0.45});
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(st);
  // The pier: a squared stone pillar at the front left edge.
  rect(cr, 0, 0, 34, 520);
  cairo_surface_t* p = tex_stone(34, 520, seed ^ 3, mix(stone_l, rgba{1, 0.9, 0.8, 1}, 0.1), stone_d, mortar, 34, 28, 0, 0);
  fill_tex(cr, p, 0, 0);
  cairo_new_path(cr);
  cairo_surface_destroy(p);
  rect(cr, 26, 0, 8, 520);
  lin(cr, 26, 0, 34, 0, rgba{1, 0.9, 0.7, 0.0}, rgba{1, 0.85, 0.6, 0.25});
  cairo_fill(cr);
  shape_shadow(cr, 800, 520, [](cairo_t* l) { rect(l, 34, 0, 8, 520); }, 0, 0, 4, rgba{0, 0, 0, 0.6});
  // The hook: a bracket out of the pier with a ring at its end.
  cairo_move_to(cr, 32, 140);
  cairo_line_to(cr, 58, 140);
  cairo_move_to(cr, 32, 150);
  cairo_curve_to(cr, 40, 146, 50, 142, 56, 140);
  cairo_set_source_rgba(cr, 0.1, 0.09, 0.09, 1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_arc(cr, 57, 145, 4, -M_PI / 2, M_PI / 2 + 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, 57, 149), cairo_line_to(cr, 57, 156);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// A wine rack against the end wall on the left: bottles in diagonal bins.
void wine_rack(cairo_t* cr, uint64_t seed) {
  double x0 = 84, x1 = 232, y0 = 196, y1 = FL;
  shape_shadow(cr, 800, 520, [&](cairo_t* l) { rect(l, x0, y0, x1 - x0, y1 - y0); }, 5, 3, 5, rgba{0, 0, 0, 0.6});
  rect(cr, x0, y0, x1 - x0, y1 - y0);
  fillc(cr, rgba{0.05, 0.04, 0.04, 1});
  cg_rng rng(seed);
  // Bottle ends in the bins (round, glinting).
  for (int r = 0; r < 6; r++)
    for (int c = 0; c < 6; c++) {
      double x = x0 + 14 + c * 24 + (r % 2) * 12, y = y0 + 14 + r * 25;
      if (x > x1 - 8 || rng.uni() < 0.2) continue;
      cairo_arc(cr, x, y, 8, 0, 2 * M_PI);
      rgba g = rng.uni() < 0.5 ? rgba{0.12, 0.22, 0.12, 1} : rgba{0.25, 0.1, 0.12, 1};
      fillc(cr, g);
      cairo_arc(cr, x, y, 3.5, 0, 2 * M_PI);
      fillc(cr, rgba{0.02, 0.02, 0.02, 1});
      cairo_arc(cr, x - 3, y - 3, 1.6, 0, 2 * M_PI);
      fillc(cr, rgba{0.8, 0.85, 0.7, 0.6});
    }
  // Diagonal slats.
  cairo_save(cr);
  rect(cr, x0, y0, x1 - x0, y1 - y0);
  cairo_clip(cr);
  for (double d = -200; d < 200; d += 24) {
    cairo_move_to(cr, x0 + d, y0), cairo_line_to(cr, x0 + d + 160, y0 + 160);
    cairo_move_to(cr, x1 - d, y0), cairo_line_to(cr, x1 - d - 160, y0 + 160);
  }
  cairo_set_source_rgba(cr, 0.32, 0.22, 0.14, 1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  rect(cr, x0 - 4, y0 - 6, x1 - x0 + 8, 7);
  wood_path(cr, seed ^ 1, oak_dark, oak_light, 0);
  for (double x : {x0 - 4, x1 - 3}) {
    rect(cr, x, y0 - 6, 7, y1 - y0 + 6);
    wood_path(cr, seed ^ int(x), oak_dark, oak_light, 90);
  }
  cobweb(cr, x0 - 2, y0 - 6, 30, -5, 80, 0.3, seed ^ 3);
}

// Crates, sacks and a barrel heaped on the left: a spot that invites a search.
void clutter(cairo_t* cr, uint64_t seed) {
  // Barrel on its end.
  double bx = 250, by = 404;
  blot(cr, bx + 4, by + 2, 40, 8, rgba{0, 0, 0, 0.6});
  cairo_move_to(cr, bx - 30, by - 84);
  cairo_curve_to(cr, bx - 38, by - 50, bx - 38, by - 30, bx - 30, by);
  cairo_line_to(cr, bx + 30, by);
  cairo_curve_to(cr, bx + 38, by - 30, bx + 38, by - 50, bx + 30, by - 84);
  cairo_close_path(cr);
  wood_path(cr, seed, oak_dark, oak_light, 90);
  for (double t : {0.12, 0.85}) {
    double y = by - 84 * (1 - t);
    cairo_move_to(cr, bx - 36, y), cairo_curve_to(cr, bx - 10, y + 5, bx + 10, y + 5, bx + 36, y);
  }
  cairo_set_source_rgba(cr, 0.2, 0.19, 0.2, 1);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, bx, by - 84);
  cairo_scale(cr, 30, 8);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  wood_path(cr, seed ^ 1, oak_dark, oak_light, 0);
  // Two crates stacked, one askew.
  auto crate = [&](double x, double y, double w, double h, double skew, uint64_t s) {
    blot(cr, x + w / 2 + 4, y + h, w * 0.6, 6, rgba{0, 0, 0, 0.6});
    poly(cr, {x, y, x + w, y + skew, x + w, y + h + skew, x, y + h});
    wood_path(cr, s, old_dark, old_light, std::atan2(skew, w) * 180 / M_PI);
    for (int i = 1; i < 3; i++) {
      double yy = y + h * i / 3;
      cairo_move_to(cr, x, yy), cairo_line_to(cr, x + w, yy + skew);
    }
    cairo_set_source_rgba(cr, 0.03, 0.02, 0.02, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    poly(cr, {x, y, x + w, y + skew, x + w, y + h + skew, x, y + h});
    cairo_set_source_rgba(cr, 0.5, 0.4, 0.3, 0.7);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 3, y + 3), cairo_line_to(cr, x + w - 3, y + h + skew - 3);
    cairo_set_source_rgba(cr, 0.45, 0.35, 0.25, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  };
  crate(126, 352, 70, 52, 0, seed ^ 2);
  crate(138, 312, 56, 40, -5, seed ^ 3);
  // A sack slumped against them, a coil of rope, a broken chair leg.
  cairo_move_to(cr, 186, 404);
  cairo_curve_to(cr, 178, 380, 190, 350, 206, 346);
  cairo_curve_to(cr, 214, 340, 220, 352, 224, 360);
  cairo_curve_to(cr, 234, 380, 232, 400, 226, 406);
  cairo_close_path(cr);
  lin(cr, 180, 340, 236, 406, rgba{0.62, 0.52, 0.36, 1}, rgba{0.3, 0.24, 0.16, 1});
  cairo_fill(cr);
  cairo_move_to(cr, 200, 350), cairo_line_to(cr, 212, 344);
  cairo_set_source_rgba(cr, 0.35, 0.28, 0.18, 1);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (int i = 0; i < 4; i++) {
    cairo_save(cr);
    cairo_translate(cr, 112, 404 - i * 3);
    cairo_scale(cr, 1, 0.4);
    cairo_arc(cr, 0, 0, 16 - i * 2, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.55, 0.45, 0.3, 1);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
}

// Shelves on the end wall beside the stairs: jars, bottles, tools (a spot to search).
void pantry_shelves(cairo_t* cr, uint64_t seed) {
  double x0 = 548, x1 = 640;
  shape_shadow(cr, 800, 520, [&](cairo_t* l) { rect(l, x0, 186, x1 - x0, FL - 186); }, 5, 3, 5, rgba{0, 0, 0, 0.55});
  for (double x : {x0, x1 - 6}) {
    rect(cr, x, 186, 6, FL - 186);
    wood_path(cr, seed ^ int(x), old_dark, old_light, 90);
  }
  cg_rng rng(seed);
  double ys[4] = {214, 256, 298, 340};
  for (int i = 0; i < 4; i++) {
    double y = ys[i];
    // Things on the shelf.
    double x = x0 + 9;
    while (x < x1 - 16) {
      double w = rng.range(9, 16), h = rng.range(14, 28);
      int kind = rng.below(3);
      if (kind == 0) {  // a jar with a cloth cap
        path_roundrect(cr, x, y - h, w, h, 2.5);
        rgba c = rng.uni() < 0.5 ? rgba{0.6, 0.35, 0.15, 0.9} : rgba{0.45, 0.5, 0.25, 0.9};
        lin(cr, x, 0, x + w, 0, mix(c, rgba{1, 1, 1, 1}, 0.3), mix(c, rgba{0, 0, 0, 1}, 0.4));
        cairo_fill(cr);
        rect(cr, x - 1, y - h - 2, w + 2, 4);
        fillc(cr, rgba{0.75, 0.7, 0.6, 1});
      } else if (kind == 1) {  // a bottle
        rect(cr, x + w * 0.2, y - h, w * 0.6, h);
        rect(cr, x + w * 0.38, y - h - 8, w * 0.24, 9);
        fillc(cr, rgba{0.12, 0.2, 0.14, 1});
        rect(cr, x + w * 0.3, y - h * 0.6, w * 0.4, h * 0.3);
        fillc(cr, rgba{0.8, 0.75, 0.6, 0.8});
      } else {  // a tin
        rect(cr, x, y - h * 0.6, w, h * 0.6);
        lin(cr, x, 0, x + w, 0, rgba{0.6, 0.6, 0.62, 1}, rgba{0.2, 0.2, 0.22, 1});
        cairo_fill(cr);
      }
      x += w + rng.range(2, 5);
    }
    rect(cr, x0, y, x1 - x0, 5);
    wood_path(cr, seed ^ (10 + i), old_dark, old_light, 0);
    rect(cr, x0, y + 5, x1 - x0, 3);
    fillc(cr, rgba{0, 0, 0, 0.5});
  }
  // A saw and a hammer hanging on nails above.
  cairo_move_to(cr, x0 + 10, 178), cairo_line_to(cr, x0 + 56, 168), cairo_line_to(cr, x0 + 56, 178), cairo_line_to(cr, x0 + 14, 186);
  cairo_close_path(cr);
  lin(cr, 0, 168, 0, 186, rgba{0.7, 0.7, 0.72, 1}, rgba{0.3, 0.3, 0.32, 1});
  cairo_fill(cr);
  rect(cr, x0 + 56, 166, 14, 10);
  fillc(cr, rgba{0.4, 0.26, 0.14, 1});
  cobweb(cr, x1, 186, 24, 90, 170, 0.3, seed ^ 0xC);
}

// The stairs from the trapdoor: treads and risers receding up to the opening, the stringer on the
// open side, a handrail and the newel post at the bottom.
void stairs(cairo_t* cr, uint64_t seed) {
  // The wall under and beside the stairs is the right wall: paint it first.
  double Dr = (800 - VX) / (BACK_R - VX);
  poly(cr, {BACK_R, 0, 800, 0, 800, py_(0, Dr), BACK_R, FL});
  cairo_surface_t* st = tex_stone(180, 520, seed ^ 7, stone_l, stone_d, mortar, 30, 30, 620, 0);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  fill_tex(cr, st, 620, 0);
  lin(cr, BACK_R, 0, 800, 0, rgba{0, 0, 0, 0.45}, rgba{0, 0, 0, 0.15});
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(st);
  // The opening of the trapdoor in the ceiling (pale light) above the top step.
  poly(cr, {px_(ST_X0, 0.96) - 4, 0, px_(ST_X1, 0.96) + 30, 0, px_(ST_X1, 1.0) + 24, 12, px_(ST_X0, 1.0) - 6, 14});
  fillc(cr, rgba{0.8, 0.8, 0.85, 1});
  // Steps from the top (far) down to the bottom (near).
  for (int i = 0; i < STEPS; i++) {
    double D0 = 1 + (STAIR_D - 1) * i / STEPS, D1 = 1 + (STAIR_D - 1) * (i + 1) / STEPS;
    double h = stair_h(D1) + 0.0, htop = stair_h(D0);
    // Tread (top surface between D0 and D1 at height htop), then riser at D1 from htop down to h.
    double ax = px_(ST_X0, D0), bx = px_(ST_X1, D0), cx = px_(ST_X1, D1), dx = px_(ST_X0, D1);
    double ty0 = py_(htop, D0), ty1 = py_(htop, D1), ry1 = py_(h, D1);
    poly(cr, {ax, ty0, bx, ty0, cx, ty1, dx, ty1});
    wood_path(cr, seed ^ (20 + i), oak_dark, oak_light, 0);
    poly(cr, {dx, ty1, cx, ty1, cx, ry1, dx, ry1});
    wood_path(cr, seed ^ (40 + i), old_dark, mix(old_dark, old_light, 0.6), 0);
    cairo_move_to(cr, dx, ty1), cairo_line_to(cr, cx, ty1);
    cairo_set_source_rgba(cr, 0.7, 0.55, 0.4, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // The stringer: a thick board along the open side, from the top to the floor.
  auto sx = [&](double D) { return px_(ST_X0, D); };
  double xt = sx(1), yt = py_(STAIR_H, 1), xb = sx(STAIR_D), yb = py_(0, STAIR_D);
  poly(cr, {xt - 6, yt - 4, xt + 2, yt - 4, xb + 2, yb - 30, xb - 8, yb});
  wood_path(cr, seed ^ 60, oak_dark, oak_light, std::atan2(yb - yt, xb - xt) * 180 / M_PI);
  // Newel post and handrail.
  double nx = sx(2.05), ny = py_(0, 2.05);
  rect(cr, nx - 7, ny - 150, 14, 150);
  wood_path(cr, seed ^ 61, oak_dark, oak_light, 90);
  cairo_arc(cr, nx, ny - 152, 8, 0, 2 * M_PI);
  wood_path(cr, seed ^ 62, oak_dark, oak_light, 0);
  cairo_move_to(cr, nx, ny - 148), cairo_line_to(cr, sx(1.1), py_(stair_h(1.1) + 90, 1.1));
  cairo_set_source_rgba(cr, 0.3, 0.2, 0.12, 1);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_move_to(cr, nx, ny - 151), cairo_line_to(cr, sx(1.1), py_(stair_h(1.1) + 93, 1.1));
  cairo_set_source_rgba(cr, 0.7, 0.5, 0.3, 0.5);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Balusters between the handrail and the stringer.
  for (int i = 1; i < 9; i++) {
    double D = 1.1 + (2.0 - 1.1) * i / 9;
    double x = sx(D), ytop = py_(stair_h(D) + 90, D), ybot = py_(stair_h(D), D);
    cairo_move_to(cr, x, ytop), cairo_line_to(cr, x, ybot);
  }
  cairo_set_source_rgba(cr, 0.2, 0.13, 0.08, 1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The nail under the stairs where the key hangs.
  cairo_arc(cr, 730, 283, 2, 0, 2 * M_PI);
  fillc(cr, rgba{0.5, 0.48, 0.45, 1});
}

// The milk churn by the stairs, lid off and leaning against it (the frog sits on its rim).
void churn(cairo_t* cr, uint64_t seed) {
  double cx = 640, base = 486;
  blot(cr, cx + 6, base, 36, 7, rgba{0, 0, 0, 0.65});
  // Body: a tall can with a shoulder and a neck.
  cairo_move_to(cr, cx - 24, base);
  cairo_line_to(cr, cx - 24, base - 32);
  cairo_curve_to(cr, cx - 24, base - 40, cx - 13, base - 44, cx - 12, base - 52);
  cairo_line_to(cr, cx - 12, base - 62);
  cairo_line_to(cr, cx + 12, base - 62);
  cairo_line_to(cr, cx + 12, base - 52);
  cairo_curve_to(cr, cx + 13, base - 44, cx + 24, base - 40, cx + 24, base - 32);
  cairo_line_to(cr, cx + 24, base);
  cairo_close_path(cr);
  lin_stops(cr, cx - 24, 0, cx + 24, 0,
            {{0, rgba{0.3, 0.32, 0.34, 1}}, {0.3, rgba{0.78, 0.8, 0.8, 1}}, {0.5, rgba{0.55, 0.57, 0.58, 1}}, {1, rgba{0.2, 0.2, 0.22, 1}}});
  cairo_fill(cr);
  for (double y : {base - 4, base - 30}) {
    rect(cr, cx - 25, y - 3, 50, 5);
    lin(cr, cx - 25, 0, cx + 25, 0, rgba{0.4, 0.4, 0.42, 1}, rgba{0.15, 0.15, 0.17, 1});
    cairo_fill(cr);
  }
  // Rust streaks, handles.
  cg_rng rng(seed);
  for (int i = 0; i < 5; i++) {
    double x = cx - 18 + rng.range(0, 36);
    rect(cr, x, base - 28, 1.5, rng.range(8, 22));
    fillc(cr, rgba{0.45, 0.22, 0.1, 0.5});
  }
  for (double s : {-1.0, 1.0}) {
    cairo_arc(cr, cx + s * 16, base - 48, 5, s < 0 ? M_PI * 0.5 : -M_PI * 0.5, s < 0 ? M_PI * 1.5 : M_PI * 0.5);
    cairo_set_source_rgba(cr, 0.25, 0.25, 0.27, 1);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // The open mouth with milk inside.
  cairo_save(cr);
  cairo_translate(cr, cx, base - 62);
  cairo_scale(cr, 12, 3.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fillc(cr, rgba{0.88, 0.86, 0.8, 1});
  // The lid leaning against the churn's side.
  cairo_save(cr);
  cairo_translate(cr, cx + 32, base - 14);
  cairo_rotate(cr, 0.25);
  cairo_scale(cr, 6, 15);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  lin(cr, cx + 26, 0, cx + 38, 0, rgba{0.7, 0.7, 0.72, 1}, rgba{0.25, 0.25, 0.27, 1});
  cairo_fill(cr);
}

void paint_background(cairo_t* cr, uint64_t seed) {
  vault(cr, seed);
  end_wall(cr, seed ^ 0x10);
  floor(cr, seed ^ 0x20);
  left_side(cr, seed ^ 0x30);
  wine_rack(cr, seed ^ 0x40);
  pantry_shelves(cr, seed ^ 0x50);
  stairs(cr, seed ^ 0x60);
  clutter(cr, seed ^ 0x70);
  churn(cr, seed ^ 0x80);
  cobweb(cr, BACK_L + 4, py_(FL - SPRING, 1) - 4, 44, -80, 0, 0.3, seed ^ 0xC1);
}

void background_glow(cairo_t* cr) {
  // The pale shaft from the trapdoor down the stairs.
  poly(cr, {560, 0, 700, 0, 800, 300, 640, 330});
  lin(cr, 620, 0, 700, 320, rgba{0.75, 0.8, 1, 0.18}, rgba{0.75, 0.8, 1, 0});
  cairo_fill(cr);
}

// ---------------------------------------------------------------- scene objects

// The patch of end wall where the old doorway was bricked up, in its stages: 0 a crack, 1 the
// weak spot (the outline of the bricked arch shows), 2..4 more and more knocked in, 5 broken through.
void wall_spot(cairo_t* cr, uint64_t seed, int stage) {
  double cx = 447, cy = 216, x0 = 387, y0 = 136, x1 = 507, y1 = 296;
  // The same stones as the end wall under it.
  cairo_surface_t* st = tex_stone(600, 360, (seed ^ 0x10) ^ 1, stone_l, stone_d, mortar, 44, 24, 50, 0);
  // Outline of the patch: ragged, so that it melts into the wall.
  auto patch = [&](cairo_t* l, double k) {
    noise2 n{seed ^ 7};
    cairo_new_sub_path(l);
    for (int i = 0; i < 64; i++) {
      double a = i * 2 * M_PI / 64;
      double r = k * (0.86 + 0.12 * n.fbm(std::cos(a) * 2 + 5, std::sin(a) * 2 + 5, 3));
      cairo_line_to(l, cx + std::cos(a) * (x1 - x0) / 2 * r, cy + std::sin(a) * (y1 - y0) / 2 * r);
    }
    cairo_close_path(l);
  };
  // The bricked arch (from stage 1 it shows: newer bricks, a line of mortar round the arch).
  auto arch = [&](cairo_t* l) {
    cairo_move_to(l, 404, 292);
    cairo_line_to(l, 404, 196);
    cairo_curve_to(l, 404, 150, 490, 150, 490, 196);
    cairo_line_to(l, 490, 292);
    cairo_close_path(l);
  };
  cairo_save(cr);
  patch(cr, 1);
  cairo_clip(cr);
  rect(cr, x0, y0, x1 - x0, y1 - y0);
  fill_tex(cr, st, 50, 0);
  cairo_new_path(cr);
  rect(cr, x0, y0, x1 - x0, y1 - y0);
  lin(cr, 0, 230, 0, FL, rgba{0.1, 0.12, 0.08, 0}, rgba{0.1, 0.12, 0.08, 0.5});
  cairo_fill_preserve(cr);
  lin(cr, 0, 0, 0, 140, rgba{0, 0, 0, 0.35}, rgba{0, 0, 0, 0});
  cairo_fill_preserve(cr);
  wall_weather(cr, seed ^ 0x10);
  cairo_new_path(cr);
  if (stage >= 1) {
    arch(cr);
    cairo_surface_t* br = tex_brick(90, 150, seed ^ 9, rgba{0.55, 0.32, 0.24, 1}, rgba{0.3, 0.16, 0.12, 1}, rgba{0.42, 0.4, 0.36, 1}, 404, 150);
    fill_tex(cr, br, 404, 150);
    cairo_surface_destroy(br);
    cairo_set_source_rgba(cr, 0.75, 0.72, 0.65, 0.6);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  cg_rng rng(seed ^ (0x100 + stage));
  // The crack: a long zigzag from top to bottom, branching.
  if (stage <= 1) {
    double x = 440, y = 140;
    cairo_move_to(cr, x, y);
    while (y < 294) {
      x += rng.range(-7, 7), y += rng.range(6, 12);
      cairo_line_to(cr, x, y);
      if (rng.uni() < 0.2) {
        double bxp = x, byp = y;
        cairo_move_to(cr, bxp, byp);
        cairo_line_to(cr, bxp + rng.range(-18, 18), byp + rng.range(4, 14));
        cairo_move_to(cr, x, y);
      }
    }
    cairo_path_t* cp = cairo_copy_path(cr);
    cairo_set_source_rgba(cr, 0.75, 0.7, 0.6, 0.35);
    cairo_set_line_width(cr, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_translate(cr, 1.2, 1.2);
    cairo_stroke(cr);
    cairo_translate(cr, -1.2, -1.2);
    cairo_append_path(cr, cp);
    cairo_set_source_rgba(cr, 0.02, 0.02, 0.02, 0.95);
    cairo_set_line_width(cr, 3.2);
    cairo_stroke(cr);
    cairo_path_destroy(cp);
  }
  // Knocked-in bricks: dark gaps growing with each blow.
  if (stage >= 2 && stage <= 4) {
    double rx = 12 + (stage - 2) * 14, ry = 16 + (stage - 2) * 18;
    double hx = 447, hy = 226;
    noise2 n{seed ^ 0x55};
    cairo_new_sub_path(cr);
    for (int i = 0; i < 40; i++) {
      double a = i * 2 * M_PI / 40, r = 0.75 + 0.35 * n.fbm(std::cos(a) * 2 + stage, std::sin(a) * 2, 2);
      double qx = hx + std::cos(a) * rx * r, qy = hy + std::sin(a) * ry * r;
      // Follow the brick courses: snap to a stepped outline.
      qx = std::round(qx / 7) * 7, qy = std::round(qy / 6.5) * 6.5;
      cairo_line_to(cr, qx, qy);
    }
    cairo_close_path(cr);
    cairo_path_t* p = cairo_copy_path(cr);
    lin(cr, 0, hy - ry, 0, hy + ry, rgba{0.02, 0.02, 0.03, 1}, rgba{0.06, 0.05, 0.06, 1});
    cairo_fill(cr);
    cairo_append_path(cr, p);
    cairo_set_source_rgba(cr, 0.7, 0.5, 0.4, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_path_destroy(p);
    if (stage == 4) blot(cr, hx + 4, hy - 6, 10, 8, rgba{0.5, 0.6, 0.9, 0.35});  // a glimmer beyond
    // Cracks radiating, dust at the foot.
    for (int k = 0; k < 6 + stage * 2; k++) {
      double a = rng.range(0, 2 * M_PI), x = hx + std::cos(a) * rx, y = hy + std::sin(a) * ry;
      cairo_move_to(cr, x, y);
      for (int s = 0; s < 4; s++) {
        x += std::cos(a) * 7 + rng.range(-3, 3), y += std::sin(a) * 7 + rng.range(-3, 3);
        cairo_line_to(cr, x, y);
      }
    }
    cairo_set_source_rgba(cr, 0.05, 0.04, 0.04, 0.85);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  if (stage == 5) {
    // Broken through: a ragged opening; beyond it the secret room in moonlight.
    noise2 n{seed ^ 0x77};
    auto hole = [&](cairo_t* l) {
      cairo_new_sub_path(l);
      for (int i = 0; i < 48; i++) {
        double a = i * 2 * M_PI / 48, r = 0.72 + 0.45 * n.fbm(std::cos(a) * 3, std::sin(a) * 3, 3);
        double qx = 447 + std::cos(a) * 46 * r, qy = 212 + std::sin(a) * 70 * r;
        qx = std::round(qx / 8) * 8, qy = std::round(qy / 6.5) * 6.5;
        cairo_line_to(l, qx, std::min(qy, 290.0));
      }
      cairo_close_path(l);
    };
    hole(cr);
    lin(cr, 0, 140, 0, 290, rgba{0.16, 0.18, 0.30, 1}, rgba{0.07, 0.07, 0.12, 1});
    cairo_fill(cr);
    cairo_save(cr);
    hole(cr);
    cairo_clip(cr);
    // Beyond: the secret room's floor, a moonbeam and the dome on its pedestal.
    rect(cr, 380, 258, 140, 40);
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.16, 1);
    cairo_fill(cr);
    poly(cr, {472, 140, 500, 140, 444, 290, 412, 290});
    cairo_set_source_rgba(cr, 0.6, 0.7, 1, 0.3);
    cairo_fill(cr);
    rect(cr, 418, 236, 18, 30);
    cairo_set_source_rgba(cr, 0.22, 0.2, 0.24, 1);
    cairo_fill(cr);
    cairo_move_to(cr, 414, 238);
    cairo_line_to(cr, 414, 214);
    cairo_curve_to(cr, 414, 196, 440, 196, 440, 214);
    cairo_line_to(cr, 440, 238);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.55, 0.62, 0.8, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
    hole(cr);
    cairo_set_source_rgba(cr, 0.6, 0.45, 0.35, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  if (stage >= 2) {
    // Rubble and brick dust on the floor below the patch.
    cg_rng r2(seed ^ (0x200 + stage));
    for (int i = 0; i < 6 + stage * 4; i++) {
      double x = r2.range(400, 495), y = r2.range(282, 294), w = r2.range(5, 12);
      poly(cr, {x, y, x + w, y - 2, x + w + 1, y + 3, x - 1, y + 4});
      fillc(cr, mix(rgba{0.5, 0.3, 0.22, 1}, rgba{0.4, 0.38, 0.35, 1}, r2.uni()));
    }
    blot(cr, 447, 292, 50, 5, rgba{0.7, 0.6, 0.5, 0.35});
  }
  cairo_surface_destroy(st);
}

// The frog sitting on the churn's rim, throat puffed.
void frog_shape(cairo_t* cr, double x, double y, double s, bool top_down) {
  rgba skin{0.38, 0.52, 0.18, 1}, dark{0.14, 0.22, 0.06, 1}, belly{0.85, 0.82, 0.55, 1};
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  if (!top_down) {
    // Seen from the front-side, sitting: haunches, body, head with bulging eyes.
    blot(cr, 2, 12, 22, 4, rgba{0, 0, 0, 0.5});
    for (double sd : {-1.0, 1.0}) {
      cairo_save(cr);
      cairo_translate(cr, sd * 13, 5);
      cairo_scale(cr, 9, 7);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      lin(cr, sd * 13, -2, sd * 13, 12, skin, dark);
      cairo_fill(cr);
    }
    cairo_move_to(cr, -16, 10);
    cairo_curve_to(cr, -20, -6, -10, -16, 0, -16);
    cairo_curve_to(cr, 10, -16, 20, -6, 16, 10);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(-4, -10, 2, 0, -2, 20);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.6, 0.72, 0.3);
    cairo_pattern_add_color_stop_rgb(g, 0.7, skin.r, skin.g, skin.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    cairo_translate(cr, 0, 3);
    cairo_scale(cr, 10, 7);
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
    cairo_restore(cr);
    fillc(cr, belly);
    // Spots.
    double spots[4][3] = {{-8, -8, 2.2}, {6, -10, 1.8}, {10, -2, 2}, {-11, 0, 1.6}};
    for (auto& sp : spots) {
      cairo_arc(cr, sp[0], sp[1], sp[2], 0, 2 * M_PI);
      fillc(cr, with_alpha(dark, 0.6));
    }
    // Front feet, eyes, mouth.
    for (double sd : {-1.0, 1.0}) {
      cairo_save(cr);
      cairo_translate(cr, sd * 6, 11);
      cairo_scale(cr, 4, 2);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      fillc(cr, skin);
      cairo_arc(cr, sd * 8, -15, 5, 0, 2 * M_PI);
      fillc(cr, skin);
      cairo_arc(cr, sd * 8, -15.5, 3.6, 0, 2 * M_PI);
      fillc(cr, rgba{0.85, 0.7, 0.2, 1});
      rect(cr, sd * 8 - 2.5, -16.3, 5, 1.6);
      fillc(cr, rgba{0.05, 0.05, 0.05, 1});
      cairo_arc(cr, sd * 8 - 1, -17, 0.9, 0, 2 * M_PI);
      fillc(cr, rgba{1, 1, 1, 0.9});
    }
    cairo_move_to(cr, -10, -6);
    cairo_curve_to(cr, -4, -2, 4, -2, 10, -6);
    cairo_set_source_rgba(cr, 0.1, 0.15, 0.05, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  } else {
    // From above: splayed legs, a broad back, two eyes on top.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    double legs[4][6] = {{-10, 8, -20, 16, -16, 26}, {10, 8, 20, 16, 16, 26}, {-8, -8, -16, -14, -20, -10}, {8, -8, 16, -14, 20, -10}};
    for (auto& l : legs) {
      cairo_move_to(cr, l[0], l[1]), cairo_line_to(cr, l[2], l[3]), cairo_line_to(cr, l[4], l[5]);
      set_source(cr, mix(skin, dark, 0.3));
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
      for (int t = -1; t <= 1; t++) {
        cairo_arc(cr, l[4] + t * 2.5, l[5] + (l[5] > 0 ? 2 : -2), 1.6, 0, 2 * M_PI);
        fillc(cr, mix(skin, belly, 0.3));
      }
    }
    cairo_save(cr);
    cairo_scale(cr, 13, 17);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(-4, -6, 2, 0, 0, 18);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.75, 0.32);
    cairo_pattern_add_color_stop_rgb(g, 0.7, skin.r, skin.g, skin.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    double spots[5][3] = {{-5, 2, 2.5}, {5, 5, 2}, {0, 10, 2.2}, {-6, 10, 1.6}, {6, -2, 1.8}};
    for (auto& sp : spots) {
      cairo_arc(cr, sp[0], sp[1], sp[2], 0, 2 * M_PI);
      fillc(cr, with_alpha(dark, 0.6));
    }
    for (double sd : {-1.0, 1.0}) {
      cairo_arc(cr, sd * 7, -12, 5, 0, 2 * M_PI);
      fillc(cr, skin);
      cairo_arc(cr, sd * 7, -12.5, 3.5, 0, 2 * M_PI);
      fillc(cr, rgba{0.85, 0.7, 0.2, 1});
      cairo_arc(cr, sd * 7, -12.5, 1.5, 0, 2 * M_PI);
      fillc(cr, rgba{0.05, 0.05, 0.05, 1});
      cairo_arc(cr, sd * 7 - 1.2, -13.8, 0.8, 0, 2 * M_PI);
      fillc(cr, rgba{1, 1, 1, 0.9});
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  }
  cairo_restore(cr);
}

void frog(cairo_t* cr) { frog_shape(cr, 640, 412, 1.05, false); }

// The silver key on its nail under the stairs.
void silver_key(cairo_t* cr) {
  double x = 730, y = 283;
  cairo_move_to(cr, x, y), cairo_line_to(cr, x, y + 4);
  cairo_set_source_rgba(cr, 0.5, 0.48, 0.45, 1);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  blot(cr, x + 3, y + 18, 6, 12, rgba{0, 0, 0, 0.5});
  cairo_save(cr);
  cairo_translate(cr, x, y + 2);
  cairo_rotate(cr, 0.12);
  // Bow (a ring with a trefoil), shank, bit.
  cairo_arc(cr, 0, 6, 5.5, 0, 2 * M_PI);
  cairo_arc_negative(cr, 0, 6, 2.5, 2 * M_PI, 0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  lin(cr, -5, 0, 5, 0, rgba{0.95, 0.96, 1, 1}, rgba{0.45, 0.47, 0.55, 1});
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  rect(cr, -1.3, 11, 2.6, 18);
  lin(cr, -1.3, 0, 1.3, 0, rgba{0.95, 0.96, 1, 1}, rgba{0.4, 0.42, 0.5, 1});
  cairo_fill(cr);
  poly(cr, {1, 22, 6, 22, 6, 25, 4, 25, 4, 28, 1, 28});
  fillc(cr, rgba{0.75, 0.77, 0.85, 1});
  cairo_restore(cr);
}

void key_glint(cairo_t* cr) {
  path_star(cr, 727, 287, 6, 1, 4, 45);
  cairo_set_source_rgba(cr, 0.95, 0.97, 1, 0.8);
  cairo_fill(cr);
}

// The lit gas lantern hanging from the pier's hook.
void hung_lantern(cairo_t* cr) {
  for (int i = 0; i < 4; i++) {
    cairo_save(cr);
    cairo_translate(cr, 57, 158 + i * 4.5);
    cairo_scale(cr, i % 2 ? 1.2 : 2.2, 2.6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
  }
  cairo_set_source_rgba(cr, 0.15, 0.13, 0.12, 1);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  gas_lantern(cr, 57, 228, 0.9, true);
}

void lamp_light(cairo_t* cr) {
  ::lantern_glow(cr, 57, 200, 60, 60, look::amber, 0.45);
  ::lantern_glow(cr, 57, 202, 14, 18, rgba{1, 0.95, 0.8, 1}, 0.8);
}

// The darkness before the lantern: nearly black, the room's shapes only guessed, open over the
// stairs where the light from the trapdoor falls (transparent inside 498,0 302x112).
void dark_veil(canvas& c) {
  int stride;
  uint32_t* px = surf_px(c.surf, stride);
  noise2 n{0xDA4C};
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++) {
      // Distance outside the open rectangle (0 inside).
      double dx = std::max({498.0 - x, 0.0, double(x) - 800.0}), dy = std::max(0.0, double(y) - 112.0);
      double d = std::hypot(dx, dy);
      double a = 0.94 * std::min(1.0, d / 90.0);
      // The light from the trapdoor reaches a little further down the stairs.
      double beam = std::max(0.0, 1 - std::hypot((x - 660) / 150.0, (y - 60) / 260.0));
      a *= 1 - 0.35 * beam;
      a = std::min(0.97, a + (n.fbm(x / 120.0, y / 120.0, 3) - 0.5) * 0.06 * std::min(1.0, d / 90));
      if (d <= 0) a = 0;
      double r = 0.012, g = 0.012, b = 0.03;
      uint32_t A = uint32_t(std::lround(std::max(0.0, a) * 255));
      px[y * stride + x] = (A << 24) | (uint32_t(std::lround(r * A)) << 16) | (uint32_t(std::lround(g * A)) << 8) |
                           uint32_t(std::lround(b * A));
    }
  surf_dirty(c.surf);
}

// ---------------------------------------------------------------- the frog close-up

// Looking down into the open churn: the rim, the milk, and the frog squatting on the rim at the
// lower right (hotspot 150,182 55x65). Without the frog (part "nofrog") the same rim with milk
// splashed over it, as a patch for (149,180).
void closeup_frog(canvas& c, bool with_frog, double ox, double oy) {
  cairo_t* cr = c.cr;
  cairo_save(cr);
  cairo_translate(cr, -ox, -oy);
  double W = 260, H = 270, cx = 128, cy = 128, R = 112;
  // Flagstones around the churn.
  rect(cr, 0, 0, W, H);
  cairo_surface_t* st = tex_stone(int(W), int(H), 0xF406, rgba{0.5, 0.48, 0.45, 1}, rgba{0.22, 0.21, 0.21, 1}, mortar, 90, 60);
  fill_tex(cr, st, 0, 0);
  cairo_new_path(cr);
  cairo_surface_destroy(st);
  blot(cr, cx + 10, cy + 12, R + 22, R + 22, rgba{0, 0, 0, 0.6});
  // The churn's shoulder (seen from above: a grey ring), the rim, the milk.
  cairo_arc(cr, cx, cy, R, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - 40, cy - 50, 10, cx, cy, R);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.85, 0.86, 0.86);
  cairo_pattern_add_color_stop_rgb(g, 0.6, 0.55, 0.56, 0.58);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.25, 0.25, 0.28);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cg_rng rng(0xF407);
  for (int i = 0; i < 14; i++) {
    double a = rng.range(0, 2 * M_PI), r = rng.range(R * 0.7, R * 0.98);
    blot(cr, cx + std::cos(a) * r, cy + std::sin(a) * r, rng.range(3, 9), rng.range(3, 9), rgba{0.45, 0.22, 0.1, 0.5});
  }
  cairo_arc(cr, cx, cy, R * 0.62, 0, 2 * M_PI);
  lin(cr, cx - R, cy - R, cx + R, cy + R, rgba{0.95, 0.95, 0.95, 1}, rgba{0.35, 0.35, 0.38, 1});
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, R * 0.55, 0, 2 * M_PI);
  cairo_pattern_t* m = cairo_pattern_create_radial(cx - 20, cy - 24, 4, cx, cy, R * 0.55);
  cairo_pattern_add_color_stop_rgb(m, 0, 1, 0.99, 0.95);
  cairo_pattern_add_color_stop_rgb(m, 1, 0.78, 0.76, 0.7);
  cairo_set_source(cr, m);
  cairo_fill(cr);
  cairo_pattern_destroy(m);
  // A ring of cream where the milk met the rim.
  cairo_arc(cr, cx, cy, R * 0.53, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.95, 0.9, 0.7, 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The frog's spot at the lower right of the shoulder: a drip of milk over the rim.
  double fx = 177, fy = 214;
  cairo_move_to(cr, fx - 30, fy - 30);
  cairo_curve_to(cr, fx - 18, fy - 22, fx - 8, fy - 8, fx - 2, fy + 6);
  cairo_curve_to(cr, fx + 2, fy + 14, fx - 8, fy + 14, fx - 10, fy + 4);
  cairo_curve_to(cr, fx - 16, fy - 10, fx - 26, fy - 22, fx - 36, fy - 26);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.96, 0.95, 0.9, 0.9);
  cairo_fill(cr);
  if (with_frog) frog_shape(cr, fx, fy + 2, 1.05, true);
  // Lantern light from the upper left, the corners in shadow.
  ::lantern_glow(cr, 40, 20, 200, 200, look::amber, 0.22);
  cairo_restore(cr);
  cairo_pattern_t* v = cairo_pattern_create_radial(W / 2 - ox, H / 2 - oy, 60, W / 2 - ox, H / 2 - oy, W * 0.75);
  cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, 0.02, 0.01, 0.04, 0.55);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
  surf_grain(c.surf, 0.03, 0xF408);
}

// ---------------------------------------------------------------- hidden-object screen

// Wine racks and pantry shelves in the candlelight: a wine rack on the left, pantry shelves in the
// middle, stone niches on the right; objects stand on these lines or hang below the one above.
const double HS[4] = {112, 236, 356, 482};

lightmap ho_light() {
  lightmap L;
  L.ambient = {0.26, 0.25, 0.36, 1};
  L.lamps = {{539, 300, 200, {1.2, 0.82, 0.45, 1}}, {250, 180, 260, {0.45, 0.32, 0.2, 1}}};
  L.vignette = 0.5;
  L.seed = 0xCE12;
  return L;
}

void ho_background(cairo_t* cr, uint64_t seed, const std::vector<double>& hooks) {
  // The cellar wall.
  rect(cr, 0, 0, 800, 520);
  cairo_surface_t* st = tex_stone(800, 520, seed, stone_l, stone_d, mortar, 52, 28);
  fill_tex(cr, st, 0, 0);
  cairo_new_path(cr);
  cairo_surface_destroy(st);
  // Left: a tall wine rack (diamond bins) behind the shelves.
  rect(cr, 8, 0, 270, 500);
  fillc(cr, rgba{0.05, 0.04, 0.04, 1});
  cg_rng rng(seed ^ 1);
  for (int r = 0; r < 20; r++)
    for (int c = 0; c < 11; c++) {
      double x = 20 + c * 25 + (r % 2) * 12, y = 10 + r * 25;
      if (x > 270 || rng.uni() < 0.15) continue;
      cairo_arc(cr, x, y, 8.5, 0, 2 * M_PI);
      fillc(cr, rng.uni() < 0.5 ? rgba{0.12, 0.22, 0.12, 1} : rgba{0.28, 0.1, 0.12, 1});
      cairo_arc(cr, x, y, 3.5, 0, 2 * M_PI);
      fillc(cr, rgba{0.02, 0.02, 0.02, 1});
      cairo_arc(cr, x - 3, y - 3, 1.6, 0, 2 * M_PI);
      fillc(cr, rgba{0.8, 0.85, 0.7, 0.5});
    }
  cairo_save(cr);
  rect(cr, 8, 0, 270, 500);
  cairo_clip(cr);
  for (double d = -520; d < 540; d += 25) {
    cairo_move_to(cr, 8 + d, 0), cairo_line_to(cr, 8 + d + 520, 520);
    cairo_move_to(cr, 278 - d, 0), cairo_line_to(cr, 278 - d - 520, 520);
  }
  cairo_set_source_rgba(cr, 0.3, 0.2, 0.13, 1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Darken the rack so that the shelves in front read first.
  rect(cr, 8, 0, 270, 500);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
  cairo_fill(cr);
  // Middle: the pantry cupboard's back boards.
  for (int i = 0; i < 7; i++) {
    rect(cr, 290 + i * 40, 0, 40, 500);
    wood_path(cr, seed ^ (10 + i), old_dark, old_light, 90, 0.8);
    rect(cr, 290 + i * 40, 0, 1.5, 500);
    fillc(cr, rgba{0, 0, 0, 0.55});
  }
  // Right: stone niches, darker at their backs.
  for (int i = 0; i < 4; i++) {
    double y0 = i == 0 ? 0 : HS[i - 1] + 10, y1 = HS[i];
    path_roundrect(cr, 572, y0 + 6, 222, y1 - y0 - 6, 10);
    lin(cr, 0, y0, 0, y1, rgba{0.05, 0.04, 0.04, 0.85}, rgba{0.12, 0.1, 0.09, 0.7});
    cairo_fill(cr);
  }
  // Posts between the sections.
  for (double x : {278.0, 560.0}) {
    rect(cr, x, 0, 12, 500);
    wood_path(cr, seed ^ int(x), oak_dark, oak_light, 90);
    shape_shadow(cr, 800, 520, [&](cairo_t* l) { rect(l, x + 12, 0, 6, 500); }, 0, 0, 3, rgba{0, 0, 0, 0.5});
  }
  // Floor.
  rect(cr, 0, HS[3] - 18, 800, 40);
  cairo_surface_t* fl = tex_stone(800, 40, seed ^ 3, rgba{0.4, 0.38, 0.36, 1}, rgba{0.18, 0.17, 0.17, 1}, mortar, 70, 20, 0, 480);
  fill_tex(cr, fl, 0, HS[3] - 18);
  cairo_new_path(cr);
  cairo_surface_destroy(fl);
  // Shelves.
  for (int i = 0; i < 3; i++) {
    shelf_top(cr, seed ^ (20 + i), 8, 278, HS[i], 12, oak_dark, oak_light);
    shelf_top(cr, seed ^ (30 + i), 290, 560, HS[i], 12, old_dark, old_light);
    shelf_top(cr, seed ^ (40 + i), 572, 794, HS[i], 12, stone_d, stone_l);
  }
  // Clutter that is not on the list: sacks, a cheese cloth, strings of onions... muted.
  auto sack = [&](double x, double bottom, double w, double h, rgba col) {
    blot(cr, x + w / 2 + 3, bottom, w * 0.6, 4, rgba{0, 0, 0, 0.55});
    cairo_move_to(cr, x, bottom);
    cairo_curve_to(cr, x - 4, bottom - h * 0.6, x + w * 0.2, bottom - h, x + w * 0.5, bottom - h);
    cairo_curve_to(cr, x + w * 0.8, bottom - h, x + w + 4, bottom - h * 0.6, x + w, bottom);
    cairo_close_path(cr);
    lin(cr, x, bottom - h, x + w, bottom, mix(col, rgba{1, 1, 1, 1}, 0.1), mix(col, rgba{0, 0, 0, 1}, 0.5));
    cairo_fill(cr);
  };
  sack(330, HS[3], 40, 34, rgba{0.55, 0.46, 0.32, 1});
  sack(430, HS[3], 34, 26, rgba{0.5, 0.42, 0.3, 1});
  // Stone jars in the niches.
  for (double x : {612.0, 700.0}) {
    double b = HS[3];
    if (x > 690) b = HS[3];
    blot(cr, x + 3, b, 14, 3, rgba{0, 0, 0, 0.5});
    cairo_move_to(cr, x - 10, b), cairo_curve_to(cr, x - 16, b - 20, x - 8, b - 28, x - 6, b - 30);
    cairo_line_to(cr, x + 6, b - 30);
    cairo_curve_to(cr, x + 8, b - 28, x + 16, b - 20, x + 10, b);
    cairo_close_path(cr);
    lin(cr, x - 14, 0, x + 14, 0, rgba{0.6, 0.5, 0.38, 1}, rgba{0.25, 0.2, 0.15, 1});
    cairo_fill(cr);
  }
  // The candle stub that lights the scene, on a saucer between the honey and the mushroom.
  blot(cr, 540, HS[2] - 1, 14, 3, rgba{0, 0, 0, 0.5});
  cairo_save(cr);
  cairo_translate(cr, 539, HS[2] - 3);
  cairo_scale(cr, 12, 3.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  lin(cr, 527, 0, 551, 0, rgba{0.8, 0.75, 0.65, 1}, rgba{0.4, 0.36, 0.3, 1});
  cairo_fill(cr);
  rect(cr, 534, HS[2] - 30, 10, 27);
  lin(cr, 534, 0, 544, 0, rgba{0.98, 0.94, 0.84, 1}, rgba{0.7, 0.64, 0.55, 1});
  cairo_fill(cr);
  for (int i = 0; i < 3; i++) {
    cairo_move_to(cr, 535 + i * 3, HS[2] - 30), cairo_line_to(cr, 535 + i * 3, HS[2] - 30 + 6 + i * 3);
  }
  cairo_set_source_rgba(cr, 1, 0.97, 0.88, 0.9);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  for (size_t i = 0; i + 1 < hooks.size(); i += 2) hook(cr, hooks[i] - 2.5, hooks[i + 1] + 1);
  cobweb(cr, 290, 0, 60, 0, 90, 0.3, seed ^ 0xC2);
  cobweb(cr, 794, 0, 50, 90, 180, 0.3, seed ^ 0xC3);
}

void ho_glow(cairo_t* cr) {
  flame(cr, 539, HS[2] - 31, 14);
  ::lantern_glow(cr, 539, HS[2] - 40, 170, 140, look::amber, 0.14);
}

void ho_front(cairo_t* cr, uint64_t seed) {
  for (int i = 0; i < 3; i++) {
    shelf_lip(cr, seed ^ (1 + i), 6, 280, HS[i], 9, oak_dark, oak_light);
    shelf_lip(cr, seed ^ (5 + i), 288, 562, HS[i], 9, old_dark, old_light);
    shelf_lip(cr, seed ^ (9 + i), 570, 800, HS[i], 10, stone_d, stone_l);
  }
  // Frame of the view: a stone pier on the left, the cupboard's edge on the right.
  rect(cr, 0, 0, 8, 520);
  fillc(cr, rgba{0.3, 0.28, 0.27, 1});
  // Cobwebs drawn across the top corners and a string of garlic hanging at the edge.
  cobweb(cr, 0, 0, 70, 0, 90, 0.35, seed ^ 0xC4);
  cobweb(cr, 800, 0, 60, 90, 180, 0.35, seed ^ 0xC5);
}

// ---------------------------------------------------------------- the style

void st_cellar(canvas& c) {
  std::string part = c.r.str("part");
  lightmap L = room_light();
  uint64_t seed = 0xCE1100;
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
  } else if (part == "wall") {
    int stage = c.r.integer("stage", 0);
    piece([&](cairo_t* cr) { wall_spot(cr, seed, stage); });
  } else if (part == "frog") {
    piece(frog);
  } else if (part == "key") {
    piece(silver_key, key_glint);
  } else if (part == "lantern") {
    piece(hung_lantern, lamp_light);
  } else if (part == "dark") {
    dark_veil(c);
  } else if (part == "glow") {
    // The lantern's flickering light, stretched over the screen (additive).
    ::lantern_glow(c.cr, 57, 200, 420, 380, look::amber, 0.30);
    ::lantern_glow(c.cr, 57, 200, 120, 120, rgba{1, 0.8, 0.5, 1}, 0.30);
  } else if (part == "closeup_frog") {
    closeup_frog(c, true, 0, 0);
  } else if (part == "nofrog") {
    closeup_frog(c, false, 149, 180);
  } else if (part == "ho_bg") {
    std::vector<double> hooks = c.r.nums("hooks");
    paint_piece(c, 400, 260, ho_light(), [&](cairo_t* cr) { ho_background(cr, seed ^ 0x40, hooks); }, ho_glow);
  } else if (part == "ho_front") {
    paint_piece(c, 400, 260, ho_light(), [&](cairo_t* cr) { ho_front(cr, seed ^ 0x41); });
  } else if (part == "ho_object") {
    std::vector<double> at = c.r.nums("at");
    double ax = at.size() == 2 ? at[0] : 400, ay = at.size() == 2 ? at[1] : 260;
    hobject_picture(c, ho_light(), rgba{1.0, 0.92, 0.8, 1}, 0.2, std::atan2(300 - ay, 539 - ax) * 180 / M_PI);
  } else {
    fprintf(stderr, "%s:%d: [%s] unknown cellar part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"cellar", st_cellar}};
style_registration reg(table);
}  // namespace
