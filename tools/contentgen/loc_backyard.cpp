// Pictures of the backyard: behind the manor at night in the rain. One style, "backyard", paints
// every picture of the location from its "part" key (lev_bg, the scene objects, the walkway mask,
// the horse and the fog). Layout (location coordinates, 800x520): the tool shed on the left (front
// wall x 118..302, shears at 170..230 x 160..240, door 236..290), the potting bench and its clutter
// right of it, the stable on the right (its open main door 515..605 x 130..262 full of clutter, the
// horse's half-door 630..700, a lantern between them), the magnet machine and its control box in
// the middle of the yard, the generator in front, the straw pile and the round flowerbed in front on
// the left, the path back to the house leaving on the right.
#include <array>
#include <cmath>
#include <cstdio>

#include "cg_common.h"
#include "loc_backyard.h"

namespace backyard {

km::rig light_rig() {
  km::rig r;
  r.ambient_top = {0.30, 0.32, 0.54, 1};
  r.ambient_bottom = {0.26, 0.26, 0.42, 1};
  r.lamps = {
      {190, 20, 520, moon_cool, 0.3},                        // the moon over the shed
      {stable_lamp_x, stable_lamp_y, 300, lamp_warm, 2.2},   // lantern by the stable doors
      {shed_lamp_x, shed_lamp_y, 210, lamp_warm, 1.5},       // lamp over the shed door
      {330, 420, 230, moon_cool, 0.35},                      // moonlight on the front of the yard
      {80, 330, 240, moon_cool, 0.55},                       // and on the corner by the hedge
      {gantry_lamp_x, gantry_lamp_y, 240, lamp_warm, 1.5},   // lantern hanging from the magnet machine's arm
  };
  return r;
}

km::plank_style shed_boards(uint64_t seed) {
  km::plank_style ps;
  ps.width = 15, ps.vertical = true, ps.dark = {0.22, 0.16, 0.12, 1}, ps.light = {0.50, 0.40, 0.30, 1}, ps.seed = seed;
  ps.gapw = 1.8, ps.wear = 0.8;
  return ps;
}

void shears(cairo_t* cr, double x, double y, double s) {
  using namespace km;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  // Nail.
  cairo_arc(cr, 0, 0, 2.2, 0, 2 * M_PI);
  fill(cr, rgba{0.35, 0.33, 0.32, 1});
  // Two handles (wooden grips) hanging down from the nail, crossing at the pivot, blades below.
  for (double side : {-1.0, 1.0}) {
    cairo_save(cr);
    cairo_translate(cr, 0, 40);
    cairo_rotate(cr, side * 0.22);
    cairo_translate(cr, 0, -40);
    path_roundrect(cr, -3.5 + side * 3, 2, 7, 30, 3.5);
    fill(cr, side < 0 ? rgba{0.55, 0.22, 0.14, 1} : rgba{0.62, 0.26, 0.16, 1});
    path_roundrect(cr, -3.5 + side * 3, 2, 7, 30, 3.5);
    set_source(cr, rgba{0.15, 0.06, 0.04, 1});
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_rectangle(cr, -1.5 + side * 3, 30, 3, 10);
    set_source(cr, rgba{0.45, 0.45, 0.48, 1});
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // Spring between the handles and the pivot bolt.
  cairo_move_to(cr, -4, 36);
  cairo_curve_to(cr, -1, 33, 1, 39, 4, 36);
  set_source(cr, rgba{0.7, 0.7, 0.72, 1});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_arc(cr, 0, 42, 3, 0, 2 * M_PI);
  fill(cr, rgba{0.30, 0.30, 0.32, 1});
  // Blades: a curved hook and a straight blade, steel with a bright edge.
  cairo_move_to(cr, -2, 42);
  cairo_curve_to(cr, -8, 54, -7, 66, 0, 74);
  cairo_curve_to(cr, -2, 64, -1, 54, 3, 44);
  cairo_close_path(cr);
  fill(cr, rgba{0.55, 0.56, 0.60, 1});
  cairo_move_to(cr, 2, 42);
  cairo_curve_to(cr, 7, 52, 6, 64, 2, 72);
  cairo_curve_to(cr, 1, 62, 0, 52, -2, 44);
  cairo_close_path(cr);
  fill(cr, rgba{0.68, 0.69, 0.72, 1});
  cairo_move_to(cr, 5, 48), cairo_curve_to(cr, 6, 56, 5, 64, 2.5, 70);
  set_source(cr, rgba{0.95, 0.95, 1, 0.8});
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace backyard

namespace {
using namespace km;
using namespace backyard;

// --- distance ---

void distance(cairo_t* cr, uint64_t seed) {
  // A line of far trees and the hedge on the left, blue in the rain.
  leaf_style far;
  far.dark = {0.10, 0.11, 0.20, 1}, far.light = {0.22, 0.24, 0.36, 1}, far.rim = {0.45, 0.48, 0.70, 1}, far.size = 9;
  far.lx = -0.4, far.ly = -1;
  canopy(cr, {{40, 210, 70, 40}, {150, 200, 60, 46}, {260, 214, 70, 36}, {360, 200, 60, 48}, {450, 214, 60, 34}}, far, seed ^ 0xFA);
  cairo_rectangle(cr, 0, 220, 480, 40);
  fill(cr, rgba{0.14, 0.15, 0.26, 1});
  mist(cr, 0, 480, 200, 270, rgba{0.45, 0.46, 0.66, 1}, 0.55, seed ^ 0x415);
}

void ground(cairo_t* cr, uint64_t seed) {
  cairo_rectangle(cr, 0, 240, 800, 280);
  noise2 pud{seed ^ 0x9D}, path{seed ^ 0x9E};
  fill_fn(cr, [&](double x, double y) {
    double depth = clamp01((y - 240) / 280);
    rgba c = mat_earth(x, y * 1.6, wet_mud, wet_grass, 0.55 - 0.3 * depth, seed ^ 0xEA);
    double blade = pud.value(x / 1.1, y / (4 + 8 * depth));
    c = shade(c, (0.8 + 0.35 * depth) * (0.82 + 0.3 * blade));
    // The trodden path back to the house (leaving on the right) and the mud in front of the stable.
    double px = 640 + (y - 520) * -1.2;
    double trod = smooth(60, 20, std::fabs(x - px)) * smooth(380, 430, y) + smooth(40, 0, std::fabs(y - 280)) * smooth(480, 520, x);
    c = mix(c, shade(wet_mud, 1.15 + 0.2 * path.value(x / 6, y / 3)), clamp01(trod) * 0.8);
    double puddle = smooth(0.70, 0.72, pud.fbm(x / 70.0, y / 5.0, 3)) * smooth(270, 300, y);
    rgba refl = mix(rgba{0.26, 0.28, 0.46, 1}, rgba{0.50, 0.53, 0.75, 1}, 0.35 * (0.5 + 0.5 * std::sin(pud.value(x / 4.0, y / 1.2) * 14)));
    return mix(c, refl, puddle * 0.75);
  });
}

// A low picket fence along the back of the yard between the shed and the stable.
void fence(cairo_t* cr, uint64_t seed) {
  cg_rng rng(seed ^ 0xFE);
  for (double x = 302; x < 472; x += 13) {
    double lean = rng.range(-1.5, 1.5), top = 218 + rng.range(-3, 3);
    poly(cr, {{x, 262}, {x + 9, 262}, {x + 9 + lean, top + 4}, {x + 4.5 + lean, top}, {x + lean, top + 4}});
    fill(cr, mix(rgba{0.42, 0.38, 0.34, 1}, rgba{0.55, 0.50, 0.45, 1}, rng.uni()));
  }
  for (double y : {228.0, 250.0}) {
    cairo_rectangle(cr, 300, y, 172, 5);
    fill(cr, rgba{0.36, 0.32, 0.28, 1});
  }
}

void vegetable_patch(cairo_t* cr, uint64_t seed) {
  cg_rng rng(seed ^ 0x7E6);
  for (int row = 0; row < 3; row++) {
    double y = 316 + row * 22, x0 = 96 - row * 8, x1 = 372 + row * 10;
    // Earth ridge.
    cairo_save(cr);
    cairo_translate(cr, (x0 + x1) / 2, y);
    cairo_scale(cr, (x1 - x0) / 2, 7);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fill(cr, rgba{0.28, 0.21, 0.16, 1});
    // Plants along it: cabbages in the back rows, leeks in front.
    for (double x = x0 + 10; x < x1 - 6; x += 19 + rng.range(-3, 3)) {
      if (row < 2) {
        leaf_style ls;
        ls.dark = {0.16, 0.28, 0.20, 1}, ls.light = {0.55, 0.75, 0.52, 1}, ls.size = 6, ls.density = 2.2, ls.lx = -0.5, ls.ly = -1;
        foliage(cr, x, y - 6, 8 + row, 6 + row * 0.6, ls, rng.next());
      } else {
        grass(cr, x - 4, x + 4, y, 20, rgba{0.16, 0.26, 0.14, 1}, rgba{0.45, 0.58, 0.36, 1}, 7, rng.next());
      }
    }
  }
}

void shed(cairo_t* cr, uint64_t seed) {
  plank_style ps = shed_boards(seed ^ 0x5ED);
  // Gable roof of dark shingles.
  poly(cr, {{104, 116}, {210, 48}, {316, 116}, {316, 124}, {104, 124}});
  fill_fn(cr, [&](double x, double y) {
    double row = std::floor(y / 7);
    double u = x + std::fmod(row, 2) * 7;
    bool joint = std::fmod(u, 14) < 1.2 || std::fmod(y, 7) < 1.1;
    noise2 n{seed ^ 0x5A};
    rgba c = mix(rgba{0.20, 0.18, 0.20, 1}, rgba{0.34, 0.30, 0.32, 1}, n.value(std::floor(u / 14), row));
    return joint ? rgba{0.07, 0.06, 0.07, 1} : c;
  });
  cairo_move_to(cr, 100, 120), cairo_line_to(cr, 210, 48), cairo_line_to(cr, 320, 120);
  set_source(cr, rgba{0.30, 0.24, 0.18, 1});
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Front wall.
  poly(cr, {{118, 124}, {302, 124}, {302, 332}, {118, 332}});
  fill_fn(cr, [&](double x, double y) { return mat_planks(ps, x, y); });
  // The gable boards above the eaves line.
  poly(cr, {{122, 122}, {210, 60}, {298, 122}});
  fill_fn(cr, [&](double x, double y) { return shade(mat_planks(ps, x + 7, y), 0.9); });
  ledge_shadow(cr, 118, 302, 124, 22, 0.6);
  // A small dark window.
  window(cr, 132, 150, 32, 40, 2, 2, false, seed ^ 0x31);
  // The door, slightly ajar: its dark gap on the left, hinges on the right.
  cairo_rectangle(cr, 236, 176, 54, 156);
  fill(cr, rgba{0.04, 0.03, 0.03, 1});
  poly(cr, {{243, 178}, {290, 176}, {290, 332}, {243, 330}});
  fill_fn(cr, [&](double x, double y) { return shade(mat_planks(ps, x * 1.3 + 11, y), 1.05); });
  for (double y : {196.0, 300.0}) {
    cairo_rectangle(cr, 262, y, 30, 5);
    fill(cr, iron);
  }
  cairo_move_to(cr, 247, 190), cairo_line_to(cr, 286, 318);
  set_source(cr, rgba{0.26, 0.18, 0.12, 1});
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  // The nail the shears hang on, and two empty hooks beside it.
  cairo_arc(cr, 200, 166, 2, 0, 2 * M_PI);
  fill(cr, rgba{0.40, 0.38, 0.36, 1});
  for (double x : {180.0, 220.0}) {
    cairo_move_to(cr, x, 140), cairo_line_to(cr, x, 146), cairo_arc_negative(cr, x + 3, 146, 3, M_PI, 0);
    set_source(cr, iron);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  // A coil of hose on a hook and a rake leaning against the wall.
  cairo_move_to(cr, 126, 330), cairo_line_to(cr, 150, 208);
  set_source(cr, rgba{0.38, 0.28, 0.18, 1});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, 140, 204), cairo_line_to(cr, 162, 212);
  set_source(cr, iron);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  contact_shadow(cr, 210, 334, 100, 8, 0.6);
}

// The potting bench right of the shed and the clutter heaped by it (a hidden-object spot).
void potting_bench(cairo_t* cr, uint64_t seed) {
  plank_style ps = shed_boards(seed ^ 0xBE);
  contact_shadow(cr, 318, 302, 56, 8, 0.7);
  // Legs and the top.
  for (double x : {302.0, 350.0}) {
    cairo_rectangle(cr, x, 266, 6, 36);
    fill(cr, rgba{0.30, 0.22, 0.15, 1});
  }
  poly(cr, {{296, 260}, {362, 260}, {366, 268}, {292, 268}});
  fill_fn(cr, [&](double x, double y) { return shade(mat_planks(ps, y * 8, x), 1.1); });
  cairo_rectangle(cr, 292, 276, 74, 4);
  fill(cr, rgba{0.32, 0.24, 0.16, 1});
  // Pots, a seed tray, a watering can.
  auto pot = [&](double x, double y, double s) {
    poly(cr, {{x - 8 * s, y - 14 * s}, {x + 8 * s, y - 14 * s}, {x + 6 * s, y}, {x - 6 * s, y}});
    fill(cr, rgba{0.70, 0.40, 0.26, 1});
    cairo_rectangle(cr, x - 9 * s, y - 17 * s, 18 * s, 4 * s);
    fill(cr, rgba{0.76, 0.46, 0.30, 1});
  };
  pot(306, 260, 1);
  pot(322, 260, 0.8);
  pot(336, 258, 0.7);
  pot(321, 244, 0.6);
  cairo_rectangle(cr, 338, 254, 22, 6);
  fill(cr, rgba{0.40, 0.30, 0.20, 1});
  grass(cr, 340, 358, 254, 8, rgba{0.2, 0.3, 0.15, 1}, rgba{0.45, 0.6, 0.35, 1}, 14, seed ^ 0x5E);
  // Sacks and a tipped pot on the ground in front of the shed door.
  for (auto [x, y, w, h] : std::initializer_list<std::array<double, 4>>{{272, 332, 30, 30}, {296, 334, 24, 22}}) {
    cairo_move_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w / 2 - 2, y - h * 0.7, x - w * 0.3, y - h, x, y - h);
    cairo_curve_to(cr, x + w * 0.3, y - h, x + w / 2 + 2, y - h * 0.7, x + w / 2, y);
    cairo_close_path(cr);
    fill_fn(cr, [&](double px, double py) {
      noise2 n{seed ^ 0x5AC};
      return shade(rgba{0.58, 0.48, 0.32, 1}, (1.15 - 0.4 * (py - y + h) / h) * (0.85 + 0.3 * n.value(px / 1.5, py / 1.5)));
    });
  }
  cairo_save(cr);
  cairo_translate(cr, 336, 326);
  cairo_rotate(cr, -1.3);
  poly(cr, {{-8, -12}, {8, -12}, {6, 8}, {-6, 8}});
  cairo_restore(cr);
  fill(cr, rgba{0.66, 0.38, 0.24, 1});
  // Watering can on the ground.
  cairo_save(cr);
  cairo_translate(cr, 352, 318);
  path_roundrect(cr, -2, -16, 18, 16, 3);
  fill(cr, rgba{0.40, 0.44, 0.46, 1});
  cairo_move_to(cr, 0, -11), cairo_line_to(cr, -13, -22);
  set_source(cr, rgba{0.36, 0.40, 0.42, 1});
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void stable(cairo_t* cr, uint64_t seed) {
  plank_style ps = shed_boards(seed ^ 0x57A);
  ps.width = 18;
  // Roof: a big slate roof rising off the top.
  poly(cr, {{452, 96}, {560, 0}, {800, 0}, {800, 82}, {452, 104}});
  fill_fn(cr, [&](double x, double y) {
    double row = std::floor((y + 400) / 9);
    double u = x + std::fmod(row, 2) * 9;
    bool joint = std::fmod(u, 18) < 1.4 || std::fmod(y + 400, 9) < 1.2;
    noise2 n{seed ^ 0x51A};
    rgba c = mix(rgba{0.16, 0.16, 0.24, 1}, rgba{0.28, 0.28, 0.38, 1}, n.value(std::floor(u / 18), row));
    double moss = smooth(0.6, 0.8, n.fbm(x / 20, y / 10, 3));
    return joint ? rgba{0.05, 0.05, 0.08, 1} : mix(c, rgba{0.25, 0.32, 0.18, 1}, moss * 0.5);
  });
  cairo_move_to(cr, 448, 104), cairo_line_to(cr, 800, 80);
  set_source(cr, rgba{0.20, 0.17, 0.15, 1});
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // Front wall of boards.
  poly(cr, {{470, 102}, {800, 82}, {800, 262}, {470, 262}});
  fill_fn(cr, [&](double x, double y) { return mat_planks(ps, x, y); });
  ledge_shadow(cr, 470, 800, 84, 30, 0.6);
  // Stone plinth.
  cairo_rectangle(cr, 470, 250, 330, 14);
  fill_fn(cr, [&](double x, double y) {
    stone_style st;
    st.bw = 40, st.bh = 14, st.seed = seed ^ 0x5F, st.base = {0.55, 0.52, 0.48, 1};
    return mat_stone(st, x, y);
  });
  // The main door opening, its doors swung open against the wall; the clutter inside.
  cairo_rectangle(cr, 515, 130, 90, 132);
  fill(cr, rgba{0.05, 0.04, 0.04, 1});
  for (auto [x0, x1] : std::initializer_list<std::pair<double, double>>{{490, 515}, {605, 628}}) {
    poly(cr, {{x0, 128}, {x1, 132}, {x1, 262}, {x0, 264}});
    fill_fn(cr, [&](double x, double y) { return shade(mat_planks(ps, x * 2.5, y), 0.9); });
  }
  cairo_rectangle(cr, 510, 122, 100, 8);
  fill(cr, rgba{0.30, 0.22, 0.15, 1});
  // Inside: hay bales, a bucket, a harness on a peg, sacks, a fork of straw on the floor.
  for (auto [x, y, w, h] : std::initializer_list<std::array<double, 4>>{{520, 222, 44, 40}, {560, 236, 40, 26}, {538, 196, 40, 28}}) {
    cairo_rectangle(cr, x, y, w, h);
    fill_fn(cr, [&](double px, double py) {
      noise2 n{seed ^ 0x4A7};
      double straw = n.value(px / 0.8, py / 6);
      return shade(rgba{0.78, 0.64, 0.36, 1}, 0.7 + 0.4 * straw);
    });
    cairo_rectangle(cr, x, y + h * 0.35, w, 2);
    fill(cr, rgba{0.25, 0.18, 0.10, 1});
  }
  cairo_arc(cr, 584, 160, 12, 0, M_PI * 2);
  set_source(cr, rgba{0.32, 0.20, 0.12, 1});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  poly(cr, {{584, 214}, {600, 214}, {598, 236}, {586, 236}});
  fill(cr, rgba{0.45, 0.48, 0.50, 1});
  grass(cr, 515, 605, 262, 10, rgba{0.5, 0.4, 0.2, 1}, rgba{0.85, 0.72, 0.42, 1}, 50, seed ^ 0x4A8);
  // The horse's half-door: dark above, the closed lower half.
  cairo_rectangle(cr, 630, 140, 70, 122);
  fill(cr, rgba{0.04, 0.03, 0.03, 1});
  cairo_rectangle(cr, 630, 198, 70, 64);
  fill_fn(cr, [&](double x, double y) { return shade(mat_planks(ps, x + 9, y), 1.0); });
  cairo_rectangle(cr, 626, 194, 78, 7);
  fill(cr, rgba{0.40, 0.30, 0.20, 1});
  poly(cr, {{632, 204}, {698, 256}, {698, 250}, {638, 204}});
  fill(cr, rgba{0.30, 0.22, 0.15, 1});
  cairo_rectangle(cr, 624, 136, 82, 6);
  fill(cr, rgba{0.30, 0.22, 0.15, 1});
  // A horseshoe nailed above the half-door, for luck.
  cairo_arc(cr, 665, 124, 6, 0.2, M_PI - 0.2);
  set_source(cr, rgba{0.35, 0.33, 0.32, 1});
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // A water butt at the corner.
  cairo_rectangle(cr, 772, 212, 28, 52);
  fill_fn(cr, [&](double x, double y) { return shade(mat_planks(ps, x * 2, y), 1.2 - 0.5 * (x - 772) / 28); });
  for (double y : {220.0, 254.0}) {
    cairo_rectangle(cr, 772, y, 28, 3);
    fill(cr, iron);
  }
}

// The crate beside the generator that the oil can stands on (top at 358).
void crate(cairo_t* cr, uint64_t seed) {
  plank_style ps = shed_boards(seed ^ 0xC7);
  ps.vertical = false, ps.width = 12;
  contact_shadow(cr, 700, 414, 40, 7, 0.7);
  poly(cr, {{668, 358}, {722, 358}, {730, 350}, {676, 350}});
  fill(cr, rgba{0.52, 0.40, 0.28, 1});
  cairo_rectangle(cr, 668, 358, 54, 54);
  fill_fn(cr, [&](double x, double y) { return mat_planks(ps, x, y); });
  poly(cr, {{722, 358}, {730, 350}, {730, 404}, {722, 412}});
  fill(cr, rgba{0.26, 0.18, 0.12, 1});
  cairo_move_to(cr, 668, 358), cairo_line_to(cr, 722, 412);
  set_source(cr, rgba{0.28, 0.20, 0.13, 1});
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

// The cable from the control box's post into the ground and out to a socket box by the generator.
void cable(cairo_t* cr) {
  cairo_move_to(cr, 508, 362);
  cairo_curve_to(cr, 512, 420, 540, 470, 566, 484);
  set_source(cr, rgba{0.08, 0.07, 0.07, 1});
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  path_roundrect(cr, 560, 478, 16, 14, 2);
  fill(cr, rgba{0.32, 0.34, 0.30, 1});
}

// --- scene objects ---

// The damp straw pile (centre 160, 420).
void straw(cairo_t* cr, uint64_t seed) {
  contact_shadow(cr, 162, 466, 70, 8, 0.7);
  cairo_move_to(cr, 92, 468);
  cairo_curve_to(cr, 96, 420, 120, 380, 160, 376);
  cairo_curve_to(cr, 200, 378, 224, 420, 228, 468);
  cairo_close_path(cr);
  fill_fn(cr, [&](double x, double y) {
    noise2 n{seed ^ 0x57A}, m{seed ^ 0x57B};
    double strand = n.value(x / 1.2 + y / 3, y / 1.2 - x / 5);
    double wet = smooth(0.5, 0.8, m.fbm(x / 20, y / 14, 3));
    rgba c = mix(rgba{0.95, 0.80, 0.50, 1}, rgba{0.55, 0.45, 0.30, 1}, wet * 0.7);
    double dome = 1.1 - 0.5 * clamp01((y - 376) / 92) - 0.25 * std::fabs(x - 150) / 70;
    return shade(c, dome * (0.7 + 0.45 * strand));
  });
  // Loose straws sticking out.
  cg_rng rng(seed ^ 0x57C);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 140; i++) {
    double a = rng.range(M_PI * 1.05, M_PI * 1.95), r = rng.range(0.75, 1.0);
    double x = 160 + std::cos(a) * 66 * r, y = 470 + std::sin(a) * 92 * r;
    double len = rng.range(6, 14), d = rng.range(-0.8, 0.8);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + std::cos(a + d) * len, y + std::sin(a + d) * len);
    set_source(cr, mix(rgba{0.55, 0.44, 0.26, 1}, rgba{0.88, 0.76, 0.48, 1}, rng.uni()));
    cairo_set_line_width(cr, rng.range(0.6, 1.2));
    cairo_stroke(cr);
  }
}

// The pitchfork stuck in the ground where the straw was (centre 156, 377).
void pitchfork(cairo_t* cr) {
  contact_shadow(cr, 150, 428, 20, 4, 0.6);
  limb(cr, {{168, 324, 2.6}, {150, 404, 2.6}}, rgba{0.28, 0.18, 0.10, 1}, rgba{0.66, 0.48, 0.30, 1}, 0.6, -0.8, 0xF0, 0);
  // Crossbar and four tines going into the ground.
  poly(cr, {{136, 404}, {164, 410}, {163, 414}, {135, 408}});
  fill(cr, rgba{0.40, 0.40, 0.44, 1});
  for (int i = 0; i < 4; i++) {
    double x = 138 + i * 8;
    cairo_move_to(cr, x, 407 + i * 1.6);
    cairo_line_to(cr, x - 2, 428 + i * 1.5);
    set_source(cr, rgba{0.55, 0.56, 0.60, 1});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // Some straw left at its foot.
  grass(cr, 124, 184, 430, 8, rgba{0.45, 0.36, 0.2, 1}, rgba{0.8, 0.66, 0.4, 1}, 30, 0xF1);
}

// The seal lying in the straw (centre 152, 430): a round stone seal with a carved sign.
void seal(cairo_t* cr) {
  contact_shadow(cr, 154, 446, 22, 5, 0.7);
  relief(cr, 128, 406, 176, 454, [](double x, double y) {
    double r = std::hypot(x - 152, (y - 430) * 1.25);
    if (r > 20) return -1.0;
    double h = 6 * std::sqrt(1 - (r / 20) * (r / 20)) + 2;
    double ring = std::exp(-std::pow((r - 15) / 1.2, 2));
    double a = std::atan2((y - 430) * 1.25, x - 152);
    double star = (r < 11) ? std::exp(-std::pow((r - (7 + 3 * std::cos(5 * a))) / 1.1, 2)) : 0;
    return h - 1.6 * ring - 1.8 * star;
  }, [](double x, double y) {
    noise2 n{0x5EA1};
    return shade(rgba{0.62, 0.58, 0.50, 1}, 0.9 + 0.2 * n.fbm(x / 3, y / 3, 2));
  }, -0.5, -0.8, 0.7);
  halo(cr, 146, 424, 14, rgba{0.8, 0.9, 1, 1}, 0.35);
}

// The round flowerbed of four stone rings (centre 330, 445); swept = the rings cleared and aligned.
void flowerbed(cairo_t* cr, uint64_t seed, bool swept) {
  contact_shadow(cr, 330, 450, 84, 24, 0.5);
  // Earth in the middle.
  cairo_save(cr);
  cairo_translate(cr, 330, 447);
  cairo_scale(cr, 80, 34);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fill(cr, rgba{0.30, 0.22, 0.17, 1});
  // Four rings of stones, outer to inner; the carved marks line up when swept.
  cg_rng rng(seed ^ 0x515);
  for (int ring = 0; ring < 4; ring++) {
    double rx = 77 - ring * 18, ry = 32.5 - ring * 7.5, turn = swept ? 0 : (ring + 1) * 0.7;
    int n = 24 - ring * 5;
    for (int i = 0; i < n; i++) {
      double a = i * 2 * M_PI / n;
      double x = 330 + std::cos(a) * rx, y = 447 + std::sin(a) * ry;
      double s = 6.5 - ring * 0.8;
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, s, s * 0.55);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      double front = 0.75 + 0.3 * std::sin(a);
      fill(cr, shade(mix(rgba{0.62, 0.60, 0.56, 1}, rgba{0.50, 0.50, 0.52, 1}, rng.uni()), front));
      // One carved mark per ring, turned off the line until the puzzle is solved.
      if (i == int(std::lround(turn / (2 * M_PI) * n + n * 0.75)) % n) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 0.55);
        path_star(cr, 0, 0, s * 0.7, s * 0.3, 4, 0);
        cairo_restore(cr);
        fill(cr, swept ? rgba{0.55, 0.80, 1.0, 1} : rgba{0.25, 0.23, 0.22, 1});
      }
    }
  }
  if (swept) {
    halo(cr, 330, 420, 40, rgba{0.5, 0.8, 1, 1}, 0.3);
    return;
  }
  // Wet leaves over everything.
  for (int i = 0; i < 70; i++) {
    double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.uni());
    double x = 330 + std::cos(a) * 80 * d, y = 447 + std::sin(a) * 34 * d;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.range(0, M_PI));
    cairo_scale(cr, rng.range(4, 7), rng.range(1.8, 3));
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fill(cr, mix(rgba{0.45, 0.24, 0.10, 1}, rgba{0.75, 0.52, 0.18, 1}, rng.uni()));
  }
}

// The magnet machine (centre 410, 300): an iron gantry with a coil hanging from its arm; the coil's
// core slot at the centre is empty, holds the horseshoe (core = 1) or stays spent and empty.
void magnet_machine(cairo_t* cr, uint64_t seed, bool core) {
  contact_shadow(cr, 410, 362, 50, 6, 0.7);
  rgba d{0.12, 0.11, 0.12, 1}, l{0.46, 0.44, 0.48, 1};
  // Feet, post and arm with a diagonal brace.
  poly(cr, {{364, 364}, {392, 364}, {386, 356}, {370, 356}});
  fill(cr, d);
  limb(cr, {{378, 358, 5}, {378, 240, 5}}, d, l, 0.5, -0.8, seed ^ 1, 0.2);
  limb(cr, {{374, 240, 5}, {452, 240, 4.5}}, d, l, 0.5, -0.8, seed ^ 2, 0.2);
  limb(cr, {{380, 292, 2.5}, {418, 244, 2.5}}, d, l, 0.5, -0.8, seed ^ 3, 0.2);
  // A crank wheel on the post.
  cairo_arc(cr, 378, 326, 11, 0, 2 * M_PI);
  set_source(cr, l);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (int i = 0; i < 4; i++) {
    double a = i * M_PI / 2 + 0.3;
    cairo_move_to(cr, 378, 326), cairo_line_to(cr, 378 + 11 * std::cos(a), 326 + 11 * std::sin(a));
  }
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Chains down to the coil.
  for (double x : {400.0, 420.0}) {
    for (double y = 244; y < 280; y += 5) {
      cairo_save(cr);
      cairo_translate(cr, x + (y - 244) * (x < 410 ? 0.04 : -0.04), y);
      cairo_scale(cr, 1.6, 2.6);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      set_source(cr, l);
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
    }
  }
  // The coil: a copper-wound drum in an iron yoke with the core slot in the middle.
  poly(cr, {{384, 280}, {436, 280}, {436, 286}, {384, 286}});
  fill(cr, d);
  cairo_rectangle(cr, 386, 286, 48, 30);
  fill_fn(cr, [&](double x, double y) {
    double wind = 0.6 + 0.4 * std::fabs(std::sin(y * 1.9));
    double round = 1.15 - 0.7 * std::pow((x - 410) / 24, 2);
    return shade(rgba{0.78, 0.45, 0.24, 1}, wind * round);
  });
  poly(cr, {{384, 316}, {436, 316}, {436, 322}, {384, 322}});
  fill(cr, d);
  // The slot.
  path_roundrect(cr, 402, 292, 16, 24, 3);
  fill(cr, rgba{0.03, 0.03, 0.04, 1});
  if (core) {
    // The horseshoe fitted as the core, its ends poking out below.
    cairo_move_to(cr, 404, 322);
    cairo_line_to(cr, 404, 296);
    cairo_arc(cr, 410, 296, 6, M_PI, 0);
    cairo_line_to(cr, 416, 322);
    set_source(cr, rgba{0.50, 0.50, 0.54, 1});
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    for (double x : {404.0, 416.0}) {
      cairo_rectangle(cr, x - 2.5, 322, 5, 8);
      fill(cr, rgba{0.58, 0.58, 0.62, 1});
    }
  }
  // A storm lantern hung from the end of the arm.
  cairo_move_to(cr, gantry_lamp_x, 244), cairo_line_to(cr, gantry_lamp_x, 252);
  set_source(cr, d);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  storm_lantern(cr, gantry_lamp_x, gantry_lamp_y + 20, 0.75, false);
  // Two terminals with wires trailing to the post.
  for (double x : {390.0, 430.0}) {
    cairo_arc(cr, x, 283, 2, 0, 2 * M_PI);
    fill(cr, rgba{0.8, 0.6, 0.3, 1});
  }
  cairo_move_to(cr, 390, 283), cairo_curve_to(cr, 384, 300, 380, 330, 382, 350);
  set_source(cr, rgba{0.1, 0.08, 0.08, 1});
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

// The magnetised horseshoe left in the slot (centre 410, 300).
void magnet(cairo_t* cr) {
  cairo_move_to(cr, 398, 322);
  cairo_line_to(cr, 398, 296);
  cairo_arc(cr, 410, 296, 12, M_PI, 0);
  cairo_line_to(cr, 422, 322);
  set_source(cr, rgba{0.66, 0.16, 0.14, 1});
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  cairo_move_to(cr, 398, 322), cairo_line_to(cr, 398, 296), cairo_arc(cr, 410, 296, 12, M_PI, M_PI * 1.5);
  set_source(cr, rgba{1, 0.6, 0.5, 0.6});
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (double x : {398.0, 422.0}) {
    cairo_rectangle(cr, x - 3.5, 322, 7, 7);
    fill(cr, rgba{0.80, 0.82, 0.86, 1});
  }
  // Sparks clinging to the tips.
  for (auto [x, y] : std::initializer_list<std::pair<double, double>>{{396, 333}, {424, 332}, {410, 280}}) {
    halo(cr, x, y, 7, rgba{0.5, 0.7, 1, 1}, 0.9);
    path_star(cr, x, y, 4, 1, 4, 0);
    fill(cr, rgba{0.9, 0.95, 1, 1});
  }
}

// The control box on its post (centre 505, 320): four buttons and a little gauge.
void control_box(cairo_t* cr) {
  contact_shadow(cr, 506, 364, 20, 4, 0.7);
  cairo_rectangle(cr, 501, 326, 8, 38);
  fill(cr, rgba{0.28, 0.20, 0.14, 1});
  path_roundrect(cr, 476, 282, 58, 46, 4);
  fill_fn(cr, [&](double x, double y) {
    noise2 n{0xB0C5};
    rgba c = mix(rgba{0.30, 0.40, 0.36, 1}, rgba{0.46, 0.30, 0.20, 1}, smooth(0.6, 0.85, n.fbm(x / 5, y / 5, 3)));
    return shade(c, 1.15 - 0.4 * (y - 282) / 46);
  });
  path_roundrect(cr, 476, 282, 58, 46, 4);
  set_source(cr, rgba{0.06, 0.06, 0.06, 1});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_arc(cr, 505, 296, 8, 0, 2 * M_PI);
  fill(cr, rgba{0.88, 0.84, 0.72, 1});
  cairo_move_to(cr, 505, 296), cairo_line_to(cr, 500, 290);
  set_source(cr, rgba{0.1, 0.1, 0.1, 1});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int i = 0; i < 4; i++) {
    double x = 484 + i * 12 + (i > 1 ? 2 : 0);
    cairo_rectangle(cr, x, 310, 7, 12);
    fill(cr, rgba{0.04, 0.04, 0.05, 1});
    cairo_rectangle(cr, x + 1, 311, 5, 5);
    fill(cr, rgba{0.80, 0.20, 0.14, 1});
  }
}

// The power cable from the generator to the socket box (centre 618, 489).
void power_cable(cairo_t* cr) {
  cairo_move_to(cr, 662, 482);
  cairo_curve_to(cr, 640, 496, 610, 480, 578, 486);
  set_source(cr, rgba{0.06, 0.06, 0.06, 1});
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 662, 481);
  cairo_curve_to(cr, 640, 495, 610, 479, 578, 485);
  set_source(cr, rgba{0.5, 0.5, 0.6, 0.5});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  path_roundrect(cr, 574, 480, 10, 10, 2);
  fill(cr, rgba{0.72, 0.56, 0.26, 1});
}

// The wood-fired generator (centre 620, 420): firebox with its door and chimney, a boiler drum, a
// flywheel and the dynamo; running = fire in the box, the dynamo's lamp lit.
void generator(cairo_t* cr, uint64_t seed, bool running) {
  contact_shadow(cr, 620, 472, 74, 8, 0.75);
  rgba d{0.10, 0.09, 0.10, 1}, l{0.42, 0.40, 0.44, 1};
  // Skids.
  cairo_rectangle(cr, 556, 462, 128, 8);
  fill(cr, rgba{0.26, 0.18, 0.12, 1});
  // Firebox.
  path_roundrect(cr, 560, 404, 50, 60, 4);
  fill_fn(cr, [&](double x, double y) {
    noise2 n{seed ^ 0xF1};
    rgba c = mix(rgba{0.20, 0.19, 0.20, 1}, rgba{0.42, 0.26, 0.16, 1}, smooth(0.6, 0.85, n.fbm(x / 6, y / 6, 3)));
    return shade(c, 1.2 - 0.6 * (x - 560) / 50);
  });
  path_roundrect(cr, 570, 424, 30, 26, 3);
  if (running) {
    cairo_pattern_t* g = cairo_pattern_create_radial(585, 440, 2, 585, 437, 18);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.92, 0.55);
    cairo_pattern_add_color_stop_rgb(g, 0.6, 1, 0.55, 0.18);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.55, 0.15, 0.05);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  } else {
    fill(cr, rgba{0.05, 0.04, 0.04, 1});
  }
  // Grate bars of the firebox door.
  for (int i = 0; i < 4; i++) {
    cairo_rectangle(cr, 574 + i * 7, 424, 2, 26);
    fill(cr, d);
  }
  // Chimney.
  limb(cr, {{574, 406, 5}, {574, 372, 5}, {576, 366, 6}}, d, l, -0.6, -0.8, seed ^ 3, 0.2);
  cairo_rectangle(cr, 568, 362, 16, 5);
  fill(cr, d);
  // Boiler drum lying on top of the box and the frame.
  limb(cr, {{600, 392, 16}, {660, 392, 16}}, rgba{0.08, 0.12, 0.10, 1}, rgba{0.34, 0.46, 0.40, 1}, 0.9, -0.5, seed ^ 4, 0.25);
  for (double x : {612.0, 648.0}) {
    cairo_rectangle(cr, x - 2, 376, 4, 32);
    fill(cr, rgba{0.80, 0.60, 0.30, 1});
  }
  for (double x = 604; x < 660; x += 8) {
    cairo_arc(cr, x, 379, 1.2, 0, 2 * M_PI);
    fill(cr, rgba{0.7, 0.7, 0.65, 1});
  }
  cairo_rectangle(cr, 606, 408, 70, 54);
  fill_fn(cr, [&](double x, double y) { return shade(rgba{0.24, 0.24, 0.26, 1}, 1.1 - 0.4 * (y - 408) / 54); });
  // Flywheel with spokes.
  double fx = 662, fy = 430, fr = 24;
  cairo_arc(cr, fx, fy, fr, 0, 2 * M_PI);
  set_source(cr, l);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  for (int i = 0; i < 6; i++) {
    double a = i * M_PI / 3 + 0.2;
    cairo_move_to(cr, fx, fy), cairo_line_to(cr, fx + std::cos(a) * fr, fy + std::sin(a) * fr);
  }
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_arc(cr, fx, fy, 5, 0, 2 * M_PI);
  fill(cr, d);
  cairo_arc(cr, fx, fy, fr + 2.5, M_PI * 1.1, M_PI * 1.6);
  set_source(cr, rgba{0.8, 0.8, 0.9, 0.4});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Dynamo with its lamp and the belt to the flywheel.
  limb(cr, {{624, 446, 10}, {644, 446, 10}}, rgba{0.12, 0.18, 0.14, 1}, rgba{0.40, 0.55, 0.42, 1}, -0.6, -0.8, seed ^ 5, 0.2);
  cairo_move_to(cr, 644, 437), cairo_line_to(cr, 662, 406);
  cairo_move_to(cr, 644, 455), cairo_line_to(cr, 662, 454);
  set_source(cr, rgba{0.18, 0.12, 0.08, 1});
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_arc(cr, 620, 416, 5, 0, 2 * M_PI);
  fill(cr, running ? rgba{1, 0.95, 0.7, 1} : rgba{0.25, 0.24, 0.22, 1});
  // Pressure gauge on the drum.
  cairo_arc(cr, 630, 378, 6, 0, 2 * M_PI);
  fill(cr, rgba{0.85, 0.82, 0.72, 1});
  cairo_move_to(cr, 630, 378), cairo_line_to(cr, running ? 634 : 626, running ? 374 : 381);
  set_source(cr, rgba{0.6, 0.1, 0.1, 1});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // A cold generator has a stack of logs waiting by the firebox... a running one has embers.
  if (running) {
    for (int i = 0; i < 6; i++) {
      cairo_arc(cr, 576 + i * 5, 456 + (i % 2) * 2, 1.5, 0, 2 * M_PI);
      fill(cr, rgba{1, 0.5, 0.15, 1});
    }
  }
}

void ladder(cairo_t* cr) {
  contact_shadow(cr, 746, 338, 22, 4, 0.6);
  auto rail = [&](double xb, double xt) { poly(cr, {{xb - 3, 340}, {xb + 3, 340}, {xt + 2.5, 162}, {xt - 2.5, 162}}); };
  rail(728, 734);
  rail(764, 758);
  fill_fn(cr, [&](double x, double y) {
    plank_style ps;
    ps.width = 300, ps.vertical = true, ps.dark = {0.32, 0.22, 0.14, 1}, ps.light = {0.62, 0.48, 0.32, 1};
    return mat_planks(ps, x, y);
  });
  for (int i = 0; i < 7; i++) {
    double y = 326 - i * 25;
    double t = (340 - y) / 178;
    double xl = 728 + 6 * t, xr = 764 - 6 * t;
    cairo_rectangle(cr, xl, y - 2.2, xr - xl, 4.4);
    fill(cr, rgba{0.56, 0.42, 0.28, 1});
    cairo_rectangle(cr, xl, y + 2.2, xr - xl, 1);
    fill(cr, rgba{0.1, 0.07, 0.05, 0.7});
  }
}

// A small oil can with a long spout, standing on the crate (centre 690, 340).
void oiler(cairo_t* cr) {
  contact_shadow(cr, 692, 357, 14, 3, 0.7);
  cairo_move_to(cr, 680, 356);
  cairo_curve_to(cr, 678, 344, 682, 336, 690, 334);
  cairo_curve_to(cr, 698, 336, 702, 344, 700, 356);
  cairo_close_path(cr);
  fill_fn(cr, [](double x, double y) { return shade(rgba{0.72, 0.58, 0.26, 1}, 1.3 - 0.8 * (x - 678) / 24); });
  cairo_rectangle(cr, 679, 353, 22, 4);
  fill(cr, rgba{0.45, 0.34, 0.14, 1});
  // Spout and thumb pump.
  cairo_move_to(cr, 690, 334), cairo_line_to(cr, 674, 322);
  set_source(cr, rgba{0.50, 0.40, 0.18, 1});
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_rectangle(cr, 692, 328, 4, 6);
  fill(cr, rgba{0.30, 0.26, 0.22, 1});
  cairo_arc(cr, 684, 346, 3, 0, 2 * M_PI);
  fill(cr, rgba{1, 0.95, 0.8, 0.5});
}

// The old balloon basket (centre 59, 311): wicker, rope handles, the folded envelope on top.
void wicker(cairo_t* cr, double x0, double y0, double x1, double y1, uint64_t seed) {
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  fill_fn(cr, [&](double x, double y) {
    // Horizontal withies woven over and under upright stakes.
    int row = int(std::floor((y + 100) / 5));
    double v = std::fmod(y + 100, 5) / 5;
    double over = std::sin((x + 100 + (row % 2) * 5) * M_PI / 5);
    double t = 0.35 + 0.45 * std::sin(M_PI * v) * (0.6 + 0.4 * over);
    noise2 n{seed};
    rgba c = mix(rgba{0.36, 0.24, 0.12, 1}, rgba{0.88, 0.70, 0.42, 1}, t);
    if (std::fmod(x + 100, 10) < 1.2) c = shade(c, 0.55);
    double round = 1 - 0.35 * std::pow(2 * (x - (x0 + x1) / 2) / (x1 - x0), 2);  // a rounded basket
    return shade(c, (0.85 + 0.3 * n.value(x / 8, y / 8)) * (1.1 - 0.4 * (y - y0) / (y1 - y0)) * round);
  });
  cairo_rectangle(cr, x0 - 2, y0 - 4, x1 - x0 + 4, 6);
  fill(cr, rgba{0.42, 0.28, 0.16, 1});
  cairo_rectangle(cr, x0 - 1, y1 - 3, x1 - x0 + 2, 4);
  fill(cr, rgba{0.34, 0.22, 0.12, 1});
}

void basket(cairo_t* cr, uint64_t seed, int stage) {
  if (stage == 3) {
    // After the flight: a pressed ring in the grass, a dropped sandbag and a trailing rope.
    cairo_save(cr);
    cairo_translate(cr, 63, 354);
    cairo_scale(cr, 44, 12);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set_source(cr, rgba{0.22, 0.18, 0.14, 0.85});
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    poly(cr, {{90, 360}, {108, 356}, {110, 368}, {92, 370}});
    fill(cr, rgba{0.60, 0.50, 0.34, 1});
    cairo_move_to(cr, 96, 358);
    cairo_curve_to(cr, 70, 340, 40, 362, 18, 330);
    set_source(cr, rgba{0.62, 0.52, 0.36, 1});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return;
  }
  double ox = stage == 2 ? 9 : 0, oy = stage == 2 ? 2 : 0;  // the fitted basket is placed a little to the right
  contact_shadow(cr, 60 + ox, 362 + oy, 50, 7, 0.75);
  if (stage == 2) {
    // The envelope fitted: striped silk gathered above the basket, held by ropes.
    for (double x : {30.0, 94.0}) {
      cairo_move_to(cr, x + ox - 9, 318), cairo_line_to(cr, x < 60 ? 40 : 98, 290);
    }
    set_source(cr, rgba{0.55, 0.45, 0.32, 1});
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Gathered silk: a bulging bundle narrowing to the burner ring.
    cairo_move_to(cr, 44, 306);
    cairo_curve_to(cr, 14, 280, 30, 252, 66, 254);
    cairo_curve_to(cr, 104, 252, 124, 280, 94, 306);
    cairo_curve_to(cr, 80, 298, 58, 298, 44, 306);
    cairo_close_path(cr);
    fill_fn(cr, [&](double x, double y) {
      double stripe = std::fmod(x + y * 0.3 + 100, 20) < 10;
      rgba c = stripe ? rgba{0.80, 0.30, 0.20, 1} : rgba{0.92, 0.80, 0.50, 1};
      noise2 n{seed ^ 0xE7};
      double fold = 0.7 + 0.4 * n.value(x / 5, y / 12);
      return shade(c, fold * (1.1 - 0.4 * (y - 254) / 46));
    });
  } else {
    // Folded envelope heaped on the rim.
    cairo_move_to(cr, 20, 316);
    cairo_curve_to(cr, 22, 296, 50, 290, 62, 300);
    cairo_curve_to(cr, 74, 288, 100, 296, 100, 316);
    cairo_close_path(cr);
    fill_fn(cr, [&](double x, double y) {
      double stripe = std::fmod(x * 0.7 + 100, 16) < 8;
      rgba c = stripe ? rgba{0.62, 0.26, 0.18, 1} : rgba{0.78, 0.68, 0.46, 1};
      noise2 n{seed ^ 0xE8};
      return shade(c, 0.75 + 0.35 * n.value(x / 4, y / 6));
    });
  }
  wicker(cr, 22 + ox, 314 + oy, 98 + ox, 362 + oy, seed ^ 0xB5);
  // Rope handles and a sandbag hanging on the side.
  for (double x : {36.0, 84.0}) {
    cairo_arc(cr, x + ox, 330 + oy, 5, 0, M_PI);
    set_source(cr, rgba{0.55, 0.45, 0.30, 1});
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  }
  poly(cr, {{96 + ox, 336 + oy}, {106 + ox, 334 + oy}, {108 + ox, 350 + oy}, {98 + ox, 352 + oy}});
  fill(cr, rgba{0.58, 0.48, 0.32, 1});
}

// --- walkway mask ---

void mask_house(cairo_t* cr) {
  // The trodden path leaving on the right.
  cairo_move_to(cr, 800, 386);
  cairo_line_to(cr, 744, 400);
  cairo_curve_to(cr, 716, 430, 712, 470, 716, 495);
  cairo_line_to(cr, 800, 495);
  cairo_close_path(cr);
  fill(cr, rgba{1, 1, 1, 1});
}

// --- ambient ---

// The horse looking out over the half-door: head up (lev_horse) or nodding down (lev_horse2).
void horse(canvas& c, bool down) {
  layer l = layer_new(c.w, c.h, 612, 112);  // meant to be drawn at (612, 112), moved by the animation
  cairo_t* cr = l.cr;
  double a = down ? 0.35 : 0;
  cairo_save(cr);
  cairo_translate(cr, 664, 196);  // where the neck leaves the stable, over the door
  cairo_rotate(cr, a);
  cairo_translate(cr, -664, -196);
  // Neck and head: a long face turned three-quarters, ears up, mane falling on the near side.
  cairo_move_to(cr, 640, 200);
  cairo_curve_to(cr, 642, 170, 652, 150, 668, 138);
  cairo_curve_to(cr, 676, 132, 688, 134, 692, 142);
  cairo_curve_to(cr, 700, 158, 706, 176, 704, 186);
  cairo_curve_to(cr, 702, 194, 692, 196, 686, 190);
  cairo_curve_to(cr, 680, 180, 676, 172, 672, 172);
  cairo_curve_to(cr, 674, 184, 680, 196, 682, 204);
  cairo_close_path(cr);
  fill_fn(cr, [&](double x, double y) {
    noise2 n{c.seed};
    rgba coat{0.42, 0.26, 0.16, 1};
    double lit = clamp01(0.5 + (x - 660) / 60);  // the lantern is below-left: the near side catches it
    return shade(coat, (0.6 + 0.6 * (1 - lit)) * (0.9 + 0.15 * n.fbm(x / 4, y / 4, 2)));
  });
  // Blaze down the face.
  cairo_move_to(cr, 684, 144), cairo_curve_to(cr, 692, 160, 698, 174, 700, 184);
  set_source(cr, rgba{0.85, 0.82, 0.76, 0.9});
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Ears, eye, nostril.
  for (double dx : {0.0, 9.0}) {
    poly(cr, {{672 + dx, 140}, {676 + dx, 122}, {682 + dx, 138}});
    fill(cr, rgba{0.30, 0.18, 0.11, 1});
  }
  cairo_arc(cr, 680, 152, 2.2, 0, 2 * M_PI);
  fill(cr, rgba{0.03, 0.02, 0.02, 1});
  cairo_arc(cr, 680.6, 151.4, 0.7, 0, 2 * M_PI);
  fill(cr, rgba{1, 0.9, 0.7, 0.9});
  cairo_arc(cr, 699, 182, 1.8, 0, 2 * M_PI);
  fill(cr, rgba{0.08, 0.05, 0.04, 1});
  // Mane.
  cg_rng rng(c.seed);
  for (int i = 0; i < 24; i++) {
    double t = i / 24.0, x = 646 + 22 * t, y = 196 - 56 * t;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - 8 + rng.range(-2, 2), y + 8 + rng.range(0, 6));
  }
  set_source(cr, rgba{0.12, 0.07, 0.05, 1});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
  rig r = light_rig();
  light_apply(l, r);
  // Cut off below the top of the half-door: the rest of the horse is inside.
  cairo_save(l.cr);
  cairo_set_operator(l.cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(l.cr, 600, 197, 120, 100);
  cairo_fill(l.cr);
  cairo_restore(l.cr);
  layer_flush(c, l);
}

// --- the pictures ---

void paint_bg(canvas& c) {
  rig r = light_rig();
  uint64_t s = c.seed;
  layer sk = layer_new(c);
  night_sky(sk.cr, 0, 0, 800, 270, 190, 56, 17, s);
  distance(sk.cr, s);
  layer_flush(c, sk);

  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  ground(cr, s);
  fence(cr, s);
  stable(cr, s);
  shed(cr, s);
  potting_bench(cr, s);
  vegetable_patch(cr, s);
  crate(cr, s);
  cable(cr);
  leaf_style hedge;
  hedge.dark = {0.04, 0.08, 0.06, 1}, hedge.light = {0.20, 0.30, 0.22, 1}, hedge.rim = {0.6, 0.68, 0.95, 1}, hedge.size = 7;
  hedge.lx = 0.3, hedge.ly = -1;
  canopy(cr, {{10, 262, 50, 34}, {72, 270, 40, 28}}, hedge, s ^ 0x4ED);
  grass(cr, 0, 800, 266, 9, rgba{0.08, 0.12, 0.08, 1}, rgba{0.25, 0.34, 0.20, 1}, 220, s ^ 0x6A);
  grass(cr, 0, 800, 500, 16, rgba{0.06, 0.10, 0.06, 1}, rgba{0.22, 0.30, 0.18, 1}, 200, s ^ 0x6C);
  storm_lantern(cr, stable_lamp_x, stable_lamp_y + 16, 0.9, false);
  wall_lantern(cr, shed_lamp_x - 14, shed_lamp_y - 12, 0.8, false);
  light_apply(l, r);
  // What shines.
  cairo_move_to(cr, stable_lamp_x - 20, stable_lamp_y - 30), cairo_line_to(cr, stable_lamp_x, stable_lamp_y - 30);
  cairo_line_to(cr, stable_lamp_x, stable_lamp_y - 22);
  set_source(cr, rgba{0.08, 0.07, 0.07, 1});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  storm_lantern(cr, stable_lamp_x, stable_lamp_y + 16, 0.9, true);
  wall_lantern(cr, shed_lamp_x - 14, shed_lamp_y - 12, 0.8, true);
  halo(cr, stable_lamp_x, stable_lamp_y, 130, lamp_warm, 0.4);
  halo(cr, shed_lamp_x + 4, shed_lamp_y, 90, lamp_warm, 0.35);
  layer_flush(c, l);

  cairo_t* cc = c.cr;
  rain(cc, 0, 0, 800, 520, 900, -0.18, rgba{0.75, 0.8, 1, 1}, 0.22, s ^ 0x7A1);
  rain(cc, stable_lamp_x - 120, stable_lamp_y - 100, stable_lamp_x + 120, stable_lamp_y + 150, 120, -0.18, rgba{1, 0.85, 0.6, 1}, 0.35, s ^ 0x7A2);
  mist(cc, 0, 800, 360, 520, rgba{0.50, 0.52, 0.72, 1}, 0.2, s ^ 0x416);
  vignette(c, 0.55);
  surf_grain(c.surf, 0.03, s);
}

void paint_object(canvas& c, const std::function<void(cairo_t*)>& draw) {
  layer l = layer_new(c);
  draw(l.cr);
  light_apply(l, light_rig());
  layer_flush(c, l);
}

void st_backyard(canvas& c) {
  std::string part = c.r.str("part");
  uint64_t s = c.seed;
  if (part == "bg") paint_bg(c);
  else if (part == "straw") paint_object(c, [&](cairo_t* cr) { straw(cr, s); });
  else if (part == "pf") paint_object(c, pitchfork);
  else if (part == "seal") paint_object(c, seal);
  else if (part == "circles") paint_object(c, [&](cairo_t* cr) { flowerbed(cr, s, false); });
  else if (part == "circles2") paint_object(c, [&](cairo_t* cr) { flowerbed(cr, s, true); });
  else if (part == "mech" || part == "mech1") {
    paint_object(c, [&](cairo_t* cr) { magnet_machine(cr, s, part == "mech1"); });
    // The lantern's flame shines by itself.
    layer l = layer_new(c);
    storm_lantern(l.cr, gantry_lamp_x, gantry_lamp_y + 20, 0.75, true);
    halo(l.cr, gantry_lamp_x, gantry_lamp_y + 5, 40, lamp_warm, 0.5);
    layer_flush(c, l);
  }
  else if (part == "magnet") paint_object(c, magnet);
  else if (part == "generator") paint_object(c, [&](cairo_t* cr) { generator(cr, s, false); });
  else if (part == "generator1") {
    paint_object(c, [&](cairo_t* cr) { generator(cr, s, true); });
    place p = place_of(c);
    halo(c.cr, 585 - p.ox, 437 - p.oy, 40, rgba{1, 0.55, 0.2, 1}, 0.6);
    halo(c.cr, 620 - p.ox, 416 - p.oy, 14, rgba{1, 0.9, 0.6, 1}, 0.8);
  } else if (part == "lever") paint_object(c, control_box);
  else if (part == "lever2") paint_object(c, power_cable);
  else if (part == "scissors") paint_object(c, [](cairo_t* cr) { shears(cr, 200, 166, 1); });
  else if (part == "ladder") paint_object(c, ladder);
  else if (part == "oiler") paint_object(c, oiler);
  else if (part == "basket") paint_object(c, [&](cairo_t* cr) { basket(cr, s, 1); });
  else if (part == "basket2") paint_object(c, [&](cairo_t* cr) { basket(cr, s, 2); });
  else if (part == "basket3") paint_object(c, [&](cairo_t* cr) { basket(cr, s, 3); });
  else if (part == "mask_house") {
    layer l = layer_new(c);
    mask_house(l.cr);
    layer_flush(c, l);
  } else if (part == "horse") horse(c, false);
  else if (part == "horse2") horse(c, true);
  else {
    fprintf(stderr, "%s:%d: [%s] unknown backyard part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"backyard", st_backyard}};
style_registration reg(table);

}  // namespace
