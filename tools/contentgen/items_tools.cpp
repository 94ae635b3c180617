// Item drawings: keys, gears and the metal tools. Every drawing works in the 100 x 100 design box
// of items_paint.h; long tools are laid out along x around the origin and then turned.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "items_paint.h"

namespace {

const rgba iron = {0.36, 0.35, 0.38, 1};
const rgba steel = {0.62, 0.63, 0.68, 1};
const rgba brass = {0.78, 0.58, 0.26, 1};
const rgba copper = {0.72, 0.38, 0.2, 1};
const rgba wood_d = {0.24, 0.13, 0.06, 1};
const rgba wood_l = {0.55, 0.34, 0.17, 1};

// Turns the design box about its centre: x runs along the tool from (-50, 0) to (50, 0).
// Long tools are drawn a little larger than the box: turned, they fit its diagonal.
void along(item_ctx& x, double degrees, double scale = 1.25) {
  cairo_translate(x.cr, 50, 50);
  cairo_rotate(x.cr, degrees * M_PI / 180);
  cairo_scale(x.cr, scale, scale);
}

// A capsule from (x0, y) to (x1, y) of the given half-thickness.
void capsule(cairo_t* cr, double x0, double x1, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x1 - r, y, r, -M_PI / 2, M_PI / 2);
  cairo_arc(cr, x0 + r, y, r, M_PI / 2, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// --- keys: bow = ring | trefoil | heart | star; metal, gem, rust (0..1), teeth ---
void key(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba metal = x.colour("metal", iron);
  std::string bow = x.str("bow", "ring");
  double len = x.num("length", 1) * 1.18, thick = x.num("thickness", 1) * 1.3;
  along(x, x.num("angle", 45), 1);
  cairo_scale(cr, len, len);
  double bx = -25, br = 18;
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // Bow outline.
  if (bow == "trefoil") {
    for (auto [dx, dy] : {std::pair{-9.0, 0.0}, {1.0, -9.0}, {1.0, 9.0}}) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, bx + dx, dy, 10.5, 0, 2 * M_PI);
    }
  } else if (bow == "heart") {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, bx + 15, 0);
    cairo_curve_to(cr, bx + 6, -4, bx - 2, -22, bx - 12, -14);
    cairo_curve_to(cr, bx - 22, -6, bx - 18, 2, bx - 16, 0);
    cairo_curve_to(cr, bx - 18, -2, bx - 22, 6, bx - 12, 14);
    cairo_curve_to(cr, bx - 2, 22, bx + 6, 4, bx + 15, 0);
    cairo_close_path(cr);
  } else if (bow == "star") {
    path_star(cr, bx - 2, 0, br + 3, br * 0.62, 6, 0);
  } else {
    cairo_new_sub_path(cr);
    cairo_arc(cr, bx, 0, br, 0, 2 * M_PI);
  }
  // Collar, shank and bit.
  double t = 4.2 * thick;
  cairo_rectangle(cr, bx + br - 4, -t - 2.5, 7, 2 * t + 5);
  cairo_rectangle(cr, bx + br, -t, 60 - br, 2 * t);
  int teeth = int(x.num("teeth", 3));
  double bit0 = 17, bit1 = 36;
  cairo_move_to(cr, bit0, t - 1);
  cairo_line_to(cr, bit1, t - 1);
  cairo_line_to(cr, bit1, t + 15);
  for (int i = 0; i < teeth; i++) {
    double w = (bit1 - bit0) / teeth, xa = bit1 - i * w;
    double d = (i % 2 ? 10 : 15) - (i == teeth - 1 ? 3 : 0);
    cairo_line_to(cr, xa - w * 0.2, t + d);
    cairo_line_to(cr, xa - w * 0.5, t + d - 4);
    cairo_line_to(cr, xa - w, t + (i == teeth - 1 ? 15 : d - 4));
  }
  cairo_line_to(cr, bit0, t + 15);
  cairo_close_path(cr);
  // Holes (reversed, so the winding rule cuts them out).
  if (bow == "trefoil") {
    for (auto [dx, dy] : {std::pair{-9.0, 0.0}, {1.0, -9.0}, {1.0, 9.0}}) {
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, bx + dx, dy, 4.5, 2 * M_PI, 0);
    }
  } else if (bow == "ring") {
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, bx, 0, br * 0.58, 2 * M_PI, 0);
  } else if (bow == "heart") {
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, bx - 7, 0, 4.5, 2 * M_PI, 0);
  }
  mat_metal(x, metal);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  double rust = x.num("rust", 0);
  if (rust > 0) {
    // Rust: orange-brown blotches eating the metal, darker pits.
    cairo_surface_t* s = surf_new(cairo_image_surface_get_width(x.layer), cairo_image_surface_get_height(x.layer));
    int stride;
    uint32_t* px = surf_px(s, stride);
    noise2 n{x.c.seed ^ 0x2057};
    int W = cairo_image_surface_get_width(s), H = cairo_image_surface_get_height(s);
    for (int y = 0; y < H; y++)
      for (int xx = 0; xx < W; xx++) {
        double v = n.fbm(xx / (x.unit * 6), y / (x.unit * 6), 4);
        double a = std::clamp((v - 0.55 + rust * 0.35) * 3.0, 0.0, 0.85);
        double k = n.value(xx / (x.unit * 1.5), y / (x.unit * 1.5)) > 0.75 ? 0.45 : 1.0;
        uint32_t A = uint32_t(a * 255);
        px[y * stride + xx] = (A << 24) | (uint32_t(0.62 * k * A) << 16) | (uint32_t(0.3 * k * A) << 8) | uint32_t(0.12 * k * A);
      }
    surf_dirty(s);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
  }
  cairo_restore(cr);
  edge(x, metal, 1.6);
  // A gem set in the bow.
  if (x.c.r.has("gem")) {
    rgba gem = x.colour("gem", rgba{0.8, 0.1, 0.15, 1});
    double gx = bow == "heart" ? bx - 7 : bx, gr = bow == "star" ? 8 : 7;
    cairo_arc(cr, gx, 0, gr + 1.8, 0, 2 * M_PI);
    mat_metal(x, shade(metal, 0.8));
    cairo_new_path(cr);
    cairo_arc(cr, gx, 0, gr, 0, 2 * M_PI);
    mat_solid(x, gem, 0.5);
    edge(x, gem, 1);
    glow_spot(x, gx, 0, gr * 2.2, gem, 0.35);
    shine(x, gx - gr * 0.35, -gr * 0.4, gr * 0.45, 0.9);
  }
}

// --- gears: teeth, holes (round windows) or spokes, metal, hub = round | square ---
void gear_path(cairo_t* cr, double r_out, double r_root, int teeth) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < teeth; i++) {
    double a = 2 * M_PI * i / teeth, w = M_PI / teeth;
    auto pt = [&](double ang, double r) { cairo_line_to(cr, 50 + r * std::cos(ang), 50 + r * std::sin(ang)); };
    pt(a - w * 1.05, r_root);
    pt(a - w * 0.55, r_out);
    pt(a + w * 0.55, r_out);
    pt(a + w * 1.05, r_root);
  }
  cairo_close_path(cr);
}

void gear(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba metal = x.colour("metal", brass);
  int teeth = int(x.num("teeth", 12));
  double ro = 47, rr = ro - x.num("depth", 9);
  int holes = int(x.num("holes", 0)), spokes = int(x.num("spokes", 0));
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, x.num("angle", 8) * M_PI / 180);
  cairo_translate(cr, -50, -50);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  gear_path(cr, ro, rr, teeth);
  if (spokes > 0) {
    // Windows between the spokes: ring sectors.
    double r0 = 14, r1 = rr - 7, sw = 0.22 + 1.6 / spokes;
    for (int i = 0; i < spokes; i++) {
      double a0 = 2 * M_PI * i / spokes + sw / 2, a1 = 2 * M_PI * (i + 1) / spokes - sw / 2;
      cairo_new_sub_path(cr);
      cairo_arc(cr, 50, 50, r1, a0, a1);
      cairo_arc_negative(cr, 50, 50, r0, a1 - 0.1, a0 + 0.1);
      cairo_close_path(cr);
    }
  }
  for (int i = 0; i < holes; i++) {
    double a = 2 * M_PI * i / holes + 0.4, d = (rr + 12) / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50 + d * std::cos(a), 50 + d * std::sin(a), x.num("hole", 7), 0, 2 * M_PI);
  }
  if (x.str("hub", "round") == "square") {
    cairo_rectangle(cr, 43, 43, 14, 14);
  } else {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 50, 6, 0, 2 * M_PI);
  }
  mat_metal(x, metal);
  // Bevel: a lighter ring inside the teeth, a darker one around the hub.
  edge(x, metal, 1.8);
  cairo_arc(cr, 50, 50, rr - 3, 0, 2 * M_PI);
  line(x, with_alpha(shade(metal, 1.5), 0.35), 1.2);
  cairo_arc(cr, 50, 50, 11, 0, 2 * M_PI);
  line(x, with_alpha(shade(metal, 0.4), 0.6), 2.5);
  if (x.num("wear", 0) > 0) {
    // Old grease and grime in the roots of the teeth.
    cairo_arc(cr, 50, 50, rr + 1, 0, 2 * M_PI);
    line(x, rgba{0.1, 0.07, 0.05, 0.5 * x.num("wear", 0)}, 4);
  }
  shine(x, 34, 30, 10, 0.45);
}

// --- pliers: two crossed jaws with red handles ---
void pliers(item_ctx& x) {
  cairo_t* cr = x.cr;
  along(x, -40);
  rgba grip = x.colour("grip", rgba{0.62, 0.16, 0.12, 1});
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_scale(cr, 1, side);
    // Handle from the pivot back, bowed outwards.
    cairo_move_to(cr, -2, 2);
    cairo_curve_to(cr, -16, 9, -30, 13, -46, 15);
    cairo_line_to(cr, -47, 8);
    cairo_curve_to(cr, -30, 6, -16, 2, -2, -3);
    cairo_close_path(cr);
    mat_solid(x, grip, 0.35);
    edge(x, grip, 1.4);
    // Jaw forward, crossing the pivot.
    cairo_move_to(cr, -12, 1);
    cairo_curve_to(cr, 0, -6, 20, -7, 44, -3);
    cairo_line_to(cr, 44, 0.5);
    cairo_curve_to(cr, 24, 0.5, 6, 4, -6, 6);
    cairo_close_path(cr);
    mat_metal(x, steel);
    edge(x, steel, 1.4);
    // Serrations.
    for (int i = 0; i < 5; i++) {
      cairo_move_to(cr, 26 + i * 3.5, -1.5);
      cairo_line_to(cr, 27 + i * 3.5, 0.5);
    }
    line(x, rgba{0.15, 0.12, 0.15, 0.7}, 0.8);
    cairo_restore(cr);
  }
  brass_stud(cr, 0, 0, 4.5);
}


// --- crowbar: a heavy steel bar, a gooseneck with a split claw at one end, a chisel at the other ---
void crowbar(item_ctx& x) {
  cairo_t* cr = x.cr;
  along(x, -50, 1.15);
  rgba m = x.colour("metal", rgba{0.34, 0.36, 0.42, 1});
  cairo_move_to(cr, -46, 10);
  cairo_line_to(cr, -38, 3);
  cairo_line_to(cr, 24, 3);
  cairo_curve_to(cr, 38, 3, 44, -6, 40, -16);
  tube(x, m, 12);
  // The claw: a flattened, split end turned back.
  cairo_move_to(cr, 42, -12);
  cairo_line_to(cr, 30, -22);
  cairo_line_to(cr, 27, -15);
  cairo_line_to(cr, 36, -6);
  cairo_close_path(cr);
  mat_metal(x, m);
  edge(x, m, 1.2);
  cairo_move_to(cr, 39, -11);
  cairo_line_to(cr, 30, -18);
  line(x, rgba{0.04, 0.02, 0.04, 1}, 2);
  // Worn bright chisel tip and a band of red paint.
  cairo_move_to(cr, -46, 10);
  cairo_line_to(cr, -42, 6);
  line(x, rgba{0.85, 0.85, 0.9, 1}, 5);
  cairo_move_to(cr, -20, 3);
  cairo_line_to(cr, 6, 3);
  tube(x, rgba{0.6, 0.14, 0.1, 1}, 12.5);
}

// --- tongs: two long iron arms on a rivet, with cupped jaws ---
void tongs(item_ctx& x) {
  cairo_t* cr = x.cr;
  along(x, -42);
  rgba m = x.colour("metal", rgba{0.42, 0.4, 0.44, 1});
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, -47, side * 9);
    cairo_curve_to(cr, -20, side * 7, 0, side * -2, 10, side * -1);
    cairo_curve_to(cr, 22, 0, 34, side * -4, 44, side * -2);
    tube(x, m, 9);
    // Jaw: a small cupped plate.
    cairo_save(cr);
    cairo_translate(cr, 43, side * -3.5);
    cairo_scale(cr, 1, 0.55);
    cairo_arc(cr, 0, 0, 8.5, 0, 2 * M_PI);
    cairo_restore(cr);
    mat_metal(x, m);
    edge(x, m, 1);
  }
  brass_stud(cr, 4, 0, 3.6);
}

// --- mallet: a turned wooden head with iron rings on a wooden handle ---
void mallet(item_ctx& x) {
  cairo_t* cr = x.cr;
  along(x, -40);
  capsule(cr, -48, 18, 0, 5);
  mat_wood(x, wood_d, wood_l, -40);
  edge(x, wood_d, 1.4);
  // Head: a drum across the handle's end, its near face an ellipse.
  cairo_save(cr);
  cairo_translate(cr, 28, 0);
  path_roundrect(cr, -14, -27, 28, 54, 5);
  mat_wood(x, rgba{0.3, 0.17, 0.08, 1}, rgba{0.66, 0.44, 0.24, 1}, 50);
  edge(x, wood_d, 1.6);
  for (double y : {-21.0, 21.0}) {
    cairo_rectangle(cr, -14.5, y - 2.5, 29, 5);
    mat_metal(x, iron);
    edge(x, iron, 1);
  }
  cairo_save(cr);
  cairo_translate(cr, 0, -27);
  cairo_scale(cr, 1, 0.35);
  cairo_arc(cr, 0, 0, 14, 0, 2 * M_PI);
  cairo_restore(cr);
  mat_solid(x, rgba{0.72, 0.52, 0.32, 1}, 0.3);
  edge(x, wood_d, 1.2);
  cairo_restore(cr);
}

// --- machete: a long broad blade, flat and bright along its edge, on a dark grip with a guard ---
void machete(item_ctx& x) {
  cairo_t* cr = x.cr;
  along(x, -40, 1.2);
  auto blade = [&]() {
    cairo_move_to(cr, -14, -6);
    cairo_line_to(cr, 30, -8);
    cairo_curve_to(cr, 40, -8.5, 47, -12, 52, -16);
    cairo_curve_to(cr, 52, -2, 46, 12, 30, 15);
    cairo_curve_to(cr, 14, 16, -2, 10, -14, 7);
    cairo_close_path(cr);
  };
  blade();
  mat_solid(x, rgba{0.58, 0.6, 0.64, 1}, 0.25);
  edge(x, steel, 1.4);
  // The ground bevel: a bright strip along the edge, the line where it starts.
  cairo_save(cr);
  blade();
  cairo_clip(cr);
  cairo_move_to(cr, -14, 5);
  cairo_curve_to(cr, 2, 8, 16, 12, 30, 12);
  cairo_curve_to(cr, 44, 10, 50, 0, 52, -16);
  cairo_line_to(cr, 60, 20);
  cairo_line_to(cr, -14, 20);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.92, 0.9, 0.86, 0.55);
  cairo_fill(cr);
  cairo_restore(cr);
  // A dark spine line and a spot of rust.
  cairo_move_to(cr, -12, -4);
  cairo_line_to(cr, 30, -6);
  line(x, rgba{0.2, 0.2, 0.25, 0.5}, 1.4);
  glow_spot(x, 8, 2, 5, rgba{0.5, 0.25, 0.1, 1}, 0.5);
  // Guard and grip.
  path_roundrect(cr, -18, -10, 5, 20, 2);
  mat_metal(x, brass);
  edge(x, brass, 1);
  capsule(cr, -50, -17, 0, 6);
  mat_solid(x, rgba{0.22, 0.13, 0.08, 1}, 0.35);
  edge(x, wood_d, 1.4);
  for (double px : {-42.0, -27.0}) brass_stud(cr, px, 0, 2.3);
}

// --- pitchfork: a long wooden shaft, an iron crosspiece and three curved tines ---
void pitchfork(item_ctx& x) {
  cairo_t* cr = x.cr;
  along(x, -45);
  capsule(cr, -52, 6, 0, 3.6);
  mat_wood(x, wood_d, wood_l, -45);
  edge(x, wood_d, 1.2);
  rgba m = x.colour("metal", rgba{0.4, 0.38, 0.42, 1});
  for (int i = -1; i <= 1; i++) {
    cairo_move_to(cr, 12, i * 3.5);
    cairo_curve_to(cr, 22, i * 14.0, 36, i * 14.0, 52, i * 12.0 - 2);
    tube(x, m, 4.6);
  }
  cairo_move_to(cr, 5, 0);
  cairo_line_to(cr, 14, 0);
  tube(x, m, 8);
}

// --- garden pruners: curved blade and anvil jaw, green grips, a coiled spring ---
void pruners(item_ctx& x) {
  cairo_t* cr = x.cr;
  along(x, -38);
  rgba grip = x.colour("grip", rgba{0.2, 0.42, 0.22, 1});
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_scale(cr, 1, side);
    cairo_move_to(cr, -2, 3);
    cairo_curve_to(cr, -16, 12, -32, 15, -47, 14);
    cairo_line_to(cr, -47, 6);
    cairo_curve_to(cr, -32, 7, -16, 3, -2, -3);
    cairo_close_path(cr);
    mat_solid(x, grip, 0.35);
    edge(x, grip, 1.4);
    cairo_restore(cr);
  }
  // Blade: a hooked crescent above; anvil: a thicker straight jaw below.
  cairo_move_to(cr, -6, 2);
  cairo_curve_to(cr, 8, -6, 30, -14, 44, -4);
  cairo_curve_to(cr, 32, -6, 16, -1, 2, 5);
  cairo_close_path(cr);
  mat_metal(x, steel);
  edge(x, steel, 1.2);
  cairo_move_to(cr, -6, -2);
  cairo_curve_to(cr, 10, 2, 28, 4, 38, 1);
  cairo_line_to(cr, 38, 6);
  cairo_curve_to(cr, 26, 10, 10, 9, -4, 6);
  cairo_close_path(cr);
  mat_metal(x, shade(steel, 0.8));
  edge(x, steel, 1.2);
  // Spring between the grips.
  cairo_move_to(cr, -26, -8);
  for (int i = 0; i <= 8; i++) cairo_line_to(cr, -26 + (i % 2 ? 2.5 : -2.5), -8 + i * 2);
  line(x, shade(steel, 1.2), 1.3);
  brass_stud(cr, 0, 0, 3.8);
}

// --- fly swatter: a wire-mesh head on a twisted wire shaft with a wooden grip ---
void swatter(item_ctx& x) {
  cairo_t* cr = x.cr;
  along(x, -45);
  rgba wire = x.colour("metal", rgba{0.55, 0.55, 0.58, 1});
  cairo_move_to(cr, -34, 0);
  cairo_line_to(cr, 8, 0);
  tube(x, wire, 3.2);
  capsule(cr, -52, -30, 0, 4.5);
  mat_wood(x, wood_d, wood_l, -45);
  edge(x, wood_d, 1.2);
  // Mesh head.
  path_roundrect(cr, 8, -19, 40, 38, 7);
  cairo_set_source_rgba(cr, 0.25, 0.22, 0.2, 0.45);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  for (double v = -19; v <= 19; v += 3.2) {
    cairo_move_to(cr, 8, v);
    cairo_line_to(cr, 48, v);
  }
  for (double u = 8; u <= 48; u += 3.2) {
    cairo_move_to(cr, u, -19);
    cairo_line_to(cr, u, 19);
  }
  line(x, with_alpha(shade(wire, 1.2), 0.8), 0.8);
  cairo_restore(cr);
  path_roundrect(cr, 8, -19, 40, 38, 7);
  tube(x, wire, 3);
}

// --- horseshoe: an iron U with nail holes, open side up (luck kept in) ---
void horseshoe(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba m = x.colour("metal", rgba{0.44, 0.4, 0.4, 1});
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_move_to(cr, 14, 16);
  cairo_curve_to(cr, 4, 50, 14, 92, 50, 92);
  cairo_curve_to(cr, 86, 92, 96, 50, 86, 16);
  cairo_line_to(cr, 70, 16);
  cairo_curve_to(cr, 78, 44, 72, 76, 50, 76);
  cairo_curve_to(cr, 28, 76, 22, 44, 30, 16);
  cairo_close_path(cr);
  mat_metal(x, m);
  mat_stone(x, m, 0.5);
  edge(x, m, 1.8);
  // Heels and the groove with its nail holes.
  cairo_move_to(cr, 20, 22);
  cairo_curve_to(cr, 14, 54, 22, 84, 50, 84);
  cairo_curve_to(cr, 78, 84, 86, 54, 80, 22);
  line(x, with_alpha(shade(m, 0.35), 0.8), 2.2);
  for (double t : {0.12, 0.3, 0.7, 0.88}) {
    double a = M_PI * (1 - t);
    double hx = 50 + 32 * std::cos(a), hy = 52 + 31 * std::sin(a) * 1.05;
    cairo_rectangle(cr, hx - 2.2, hy - 1.6, 4.4, 3.2);
    cairo_set_source_rgba(cr, 0.05, 0.03, 0.04, 0.95);
    cairo_fill(cr);
  }
}

// --- pipe: a copper elbow with flanges at both ends ---
void pipe(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba m = x.colour("metal", copper);
  cairo_move_to(cr, 14, 86);
  cairo_line_to(cr, 14, 48);
  cairo_curve_to(cr, 14, 26, 26, 16, 48, 16);
  cairo_line_to(cr, 86, 16);
  tube(x, m, 22);
  for (auto [fx, fy, vertical] : {std::tuple{14.0, 84.0, false}, {86.0, 16.0, true}}) {
    if (vertical) path_roundrect(cr, fx - 4, fy - 16, 8, 32, 2);
    else path_roundrect(cr, fx - 16, fy - 4, 32, 8, 2);
    mat_metal(x, shade(m, 0.9));
    edge(x, m, 1.2);
    for (int k = -1; k <= 1; k += 2)
      brass_stud(cr, vertical ? fx : fx + k * 11, vertical ? fy + k * 11 : fy, 1.8);
  }
  // Soot and verdigris.
  cairo_move_to(cr, 20, 60);
  cairo_curve_to(cr, 20, 36, 30, 24, 50, 22);
  line(x, rgba{0.3, 0.55, 0.45, 0.35}, 3);
}

// --- knob: a brass drawer knob on its threaded stem, seen from the side ---
void knob(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba m = x.colour("metal", brass);
  // Threaded screw.
  cairo_rectangle(cr, 45, 76, 10, 20);
  mat_metal(x, steel);
  edge(x, steel, 1);
  for (double y = 80; y < 96; y += 4) {
    cairo_move_to(cr, 45, y);
    cairo_line_to(cr, 55, y + 2);
  }
  line(x, rgba{0.2, 0.2, 0.25, 0.7}, 0.9);
  // Rose (base disc), neck and the round head.
  cairo_save(cr);
  cairo_translate(cr, 50, 76);
  cairo_scale(cr, 1, 0.3);
  cairo_arc(cr, 0, 0, 30, 0, 2 * M_PI);
  cairo_restore(cr);
  mat_metal(x, m);
  edge(x, m, 1.2);
  cairo_move_to(cr, 40, 74);
  cairo_curve_to(cr, 43, 66, 43, 62, 38, 56);
  cairo_line_to(cr, 62, 56);
  cairo_curve_to(cr, 57, 62, 57, 66, 60, 74);
  cairo_close_path(cr);
  mat_metal(x, m);
  edge(x, m, 1.2);
  cairo_arc(cr, 50, 34, 30, 0, 2 * M_PI);
  mat_solid(x, m, 0.5);
  edge(x, m, 1.4);
  cairo_arc(cr, 50, 34, 18, 0, 2 * M_PI);
  line(x, with_alpha(shade(m, 0.5), 0.5), 1.4);
  shine(x, 38, 22, 10, 0.9);
}

// --- control knob: a black knurled dial seen from above, a chrome cap and a white pointer ---
void knob_control(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba body = x.colour("body", rgba{0.2, 0.17, 0.18, 1});
  // Its shaft, stubbing out below, shows it is a loose part.
  cairo_rectangle(cr, 44, 70, 12, 26);
  mat_metal(x, steel);
  edge(x, steel, 1);
  cairo_move_to(cr, 50, 72);
  cairo_line_to(cr, 50, 95);
  line(x, rgba{0.15, 0.12, 0.15, 0.8}, 1.5);
  cairo_save(cr);
  cairo_translate(cr, 50, 48);
  cairo_scale(cr, 1, 0.82);
  cairo_translate(cr, -50, -50);
  gear_path(cr, 44, 40, 30);
  mat_metal(x, body);
  edge(x, body, 1.4);
  cairo_arc(cr, 50, 50, 34, 0, 2 * M_PI);
  mat_solid(x, shade(body, 1.25), 0.3);
  edge(x, body, 1.2);
  cairo_arc(cr, 50, 50, 20, 0, 2 * M_PI);
  mat_metal(x, steel);
  edge(x, steel, 1.2);
  cairo_move_to(cr, 50, 50);
  cairo_line_to(cr, 50 + 32 * std::cos(-2.2), 50 + 32 * std::sin(-2.2));
  line(x, rgba{0.96, 0.92, 0.82, 1}, 4);
  cairo_restore(cr);
}

// --- clock hands: a broad hour hand with a spade tip and a long minute hand with a diamond, on
// one brass boss ---
void hand_shape(cairo_t* cr, double len, double w, bool spade) {
  // Along +x from the boss; a round counterweight behind it.
  cairo_new_sub_path(cr);
  cairo_arc(cr, -12, 0, w * 0.9, 0, 2 * M_PI);
  cairo_move_to(cr, -12, -w * 0.35);
  cairo_line_to(cr, len * 0.6, -w * 0.35);
  if (spade) {
    cairo_curve_to(cr, len * 0.6, -w * 1.6, len * 0.78, -w * 1.5, len, 0);
    cairo_curve_to(cr, len * 0.78, w * 1.5, len * 0.6, w * 1.6, len * 0.6, w * 0.35);
  } else {
    cairo_line_to(cr, len * 0.72, -w * 1.1);
    cairo_line_to(cr, len * 0.84, -w * 0.3);
    cairo_line_to(cr, len, 0);
    cairo_line_to(cr, len * 0.84, w * 0.3);
    cairo_line_to(cr, len * 0.72, w * 1.1);
    cairo_line_to(cr, len * 0.6, w * 0.35);
  }
  cairo_line_to(cr, -12, w * 0.35);
  cairo_close_path(cr);
}

void clock_hands(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba m = x.colour("metal", rgba{0.78, 0.58, 0.26, 1});
  cairo_translate(cr, 46, 62);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  for (auto [ang, len, w, spade] : {std::tuple{-140.0, 44.0, 10.0, true}, {-40.0, 60.0, 8.0, false}}) {
    cairo_save(cr);
    cairo_rotate(cr, ang * M_PI / 180);
    hand_shape(cr, len, w, spade);
    mat_metal(x, m);
    edge(x, m, 1.4);
    cairo_restore(cr);
  }
  brass_stud(cr, 0, 0, 7);
}

// --- oil can: a round tin body, a long spout and a thumb pump ---
void oiler(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba m = x.colour("metal", rgba{0.62, 0.5, 0.28, 1});
  // Spout.
  cairo_move_to(cr, 48, 40);
  cairo_line_to(cr, 88, 6);
  tube(x, shade(m, 0.85), 4.5);
  // Body: a squat drum with a domed top.
  cairo_move_to(cr, 14, 62);
  cairo_curve_to(cr, 14, 48, 30, 42, 48, 42);
  cairo_curve_to(cr, 66, 42, 82, 48, 82, 62);
  cairo_line_to(cr, 80, 86);
  cairo_curve_to(cr, 70, 94, 26, 94, 16, 86);
  cairo_close_path(cr);
  mat_metal(x, m);
  edge(x, m, 1.6);
  cairo_move_to(cr, 15, 66);
  cairo_curve_to(cr, 30, 72, 66, 72, 81, 66);
  line(x, with_alpha(shade(m, 0.45), 0.7), 1.6);
  // Neck, pump lever and a drop of oil at the spout.
  cairo_rectangle(cr, 40, 34, 16, 10);
  mat_metal(x, brass);
  edge(x, brass, 1.2);
  cairo_move_to(cr, 26, 50);
  cairo_curve_to(cr, 16, 40, 16, 28, 30, 30);
  tube(x, shade(m, 0.9), 4);
  cairo_arc(cr, 90, 10, 2.6, 0, 2 * M_PI);
  mat_solid(x, rgba{0.55, 0.4, 0.1, 1}, 0.6);
  cairo_new_path(cr);
}

// --- gas torch: a brass fuel tank with a valve and a burner tube ---
void gas_torch(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba m = x.colour("metal", brass);
  // Burner arm first, behind the tank.
  cairo_move_to(cr, 50, 34);
  cairo_line_to(cr, 70, 20);
  cairo_line_to(cr, 92, 20);
  tube(x, shade(m, 0.8), 5);
  path_roundrect(cr, 76, 13, 20, 14, 3);
  mat_metal(x, iron);
  edge(x, iron, 1.2);
  cairo_save(cr);
  cairo_translate(cr, 96, 20);
  cairo_scale(cr, 0.4, 1);
  cairo_arc(cr, 0, 0, 6, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 0.05, 0.03, 0.04, 1);
  cairo_fill(cr);
  // A small blue flame at the nozzle says what it is for.
  glow_spot(x, 98, 20, 9, rgba{0.4, 0.6, 1, 1}, 0.8);
  cairo_move_to(cr, 96, 16);
  cairo_curve_to(cr, 100, 17, 104, 19, 106, 20);
  cairo_curve_to(cr, 104, 21, 100, 23, 96, 24);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.75, 0.85, 1, 0.9);
  cairo_fill(cr);
  // Tank.
  path_roundrect(cr, 18, 38, 52, 56, 14);
  mat_metal(x, m);
  edge(x, m, 1.6);
  cairo_move_to(cr, 19, 80);
  cairo_line_to(cr, 69, 80);
  line(x, with_alpha(shade(m, 0.45), 0.6), 1.4);
  // Valve wheel on top.
  cairo_rectangle(cr, 38, 26, 12, 14);
  mat_metal(x, shade(m, 0.9));
  edge(x, m, 1);
  cairo_save(cr);
  cairo_translate(cr, 44, 24);
  cairo_scale(cr, 1, 0.4);
  cairo_arc(cr, 0, 0, 12, 0, 2 * M_PI);
  cairo_restore(cr);
  mat_solid(x, rgba{0.55, 0.12, 0.1, 1}, 0.4);
  edge(x, rgba{0.55, 0.12, 0.1, 1}, 1);
  shine(x, 30, 50, 8, 0.6);
}

// --- gas cylinder: a tall bottle with a domed shoulder and a brass valve; empty = bare and dull ---
void cylinder(item_ctx& x) {
  cairo_t* cr = x.cr;
  bool empty = x.num("empty", 0) > 0;
  rgba m = x.colour("metal", empty ? rgba{0.34, 0.34, 0.37, 1} : rgba{0.62, 0.18, 0.13, 1});
  cairo_move_to(cr, 28, 94);
  cairo_line_to(cr, 28, 36);
  cairo_curve_to(cr, 28, 22, 40, 18, 50, 18);
  cairo_curve_to(cr, 60, 18, 72, 22, 72, 36);
  cairo_line_to(cr, 72, 94);
  cairo_close_path(cr);
  mat_metal(x, m);
  if (empty) mat_stone(x, m, 0.6);
  edge(x, m, 1.6);
  // A painted band (bright when full, faded red when empty), and a dent in the empty one.
  cairo_rectangle(cr, 28, 52, 44, 9);
  mat_metal(x, empty ? rgba{0.5, 0.2, 0.16, 1} : rgba{0.85, 0.75, 0.45, 1});
  cairo_new_path(cr);
  if (empty) {
    cairo_save(cr);
    cairo_translate(cr, 58, 66);
    cairo_scale(cr, 0.6, 1);
    cairo_arc(cr, 0, 0, 7, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.1, 0.08, 0.1, 0.35);
    cairo_fill(cr);
  }
  // Valve.
  cairo_rectangle(cr, 44, 6, 12, 14);
  mat_metal(x, brass);
  edge(x, brass, 1.2);
  cairo_move_to(cr, 56, 12);
  cairo_line_to(cr, 66, 12);
  tube(x, brass, 4);
  cairo_save(cr);
  cairo_translate(cr, 50, 6);
  cairo_scale(cr, 1, 0.35);
  cairo_arc(cr, 0, 0, 10, 0, 2 * M_PI);
  cairo_restore(cr);
  mat_solid(x, empty ? rgba{0.3, 0.3, 0.3, 1} : rgba{0.2, 0.35, 0.6, 1}, 0.4);
  cairo_new_path(cr);
}

// --- lantern: the family's copper lantern (as it stands in the guestroom and hangs in the cellar):
// a ring on top, an oval glass globe between cap and base; lit = the globe glows ---
void lantern(item_ctx& x) {
  cairo_t* cr = x.cr;
  bool lit = x.num("lit", 0) > 0;
  rgba m = x.colour("metal", rgba{0.72, 0.42, 0.2, 1});
  // Ring and cap.
  cairo_arc(cr, 50, 11, 7, 0, 2 * M_PI);
  tube(x, m, 4);
  path_roundrect(cr, 38, 18, 24, 9, 3);
  mat_metal(x, m);
  edge(x, m, 1.2);
  // Globe.
  auto globe = [&]() {
    cairo_move_to(cr, 50, 24);
    cairo_curve_to(cr, 72, 26, 74, 70, 58, 80);
    cairo_line_to(cr, 42, 80);
    cairo_curve_to(cr, 26, 70, 28, 26, 50, 24);
    cairo_close_path(cr);
  };
  globe();
  if (lit) {
    cairo_pattern_t* g = cairo_pattern_create_radial(50, 56, 2, 50, 52, 30);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.95, 0.7);
    cairo_pattern_add_color_stop_rgb(g, 0.45, 1, 0.72, 0.3);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.75, 0.38, 0.12);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
  } else {
    mat_solid(x, rgba{0.22, 0.2, 0.34, 1}, 0.25);
  }
  edge(x, m, 1.2);
  // Wick and flame (or the dry wick).
  cairo_rectangle(cr, 48.5, 58, 3, 14);
  cairo_set_source_rgba(cr, lit ? 0.6 : 0.5, lit ? 0.35 : 0.4, lit ? 0.15 : 0.35, 0.9);
  cairo_fill(cr);
  if (lit) {
    cairo_move_to(cr, 50, 40);
    cairo_curve_to(cr, 57, 48, 56, 58, 50, 60);
    cairo_curve_to(cr, 44, 58, 43, 48, 50, 40);
    cairo_set_source_rgba(cr, 1, 0.98, 0.85, 1);
    cairo_fill(cr);
  }
  // Reflection on the glass, and the frame's two bars.
  cairo_move_to(cr, 38, 34);
  cairo_curve_to(cr, 34, 44, 34, 58, 38, 68);
  line(x, rgba{1, 0.97, 0.9, lit ? 0.5 : 0.35}, 2.2);
  for (double u : {-1.0, 1.0}) {
    cairo_move_to(cr, 50 + u * 12, 26);
    cairo_curve_to(cr, 50 + u * 22, 40, 50 + u * 22, 66, 50 + u * 10, 80);
  }
  line(x, with_alpha(shade(m, 0.7), 0.85), 1.6);
  // Base.
  cairo_move_to(cr, 36, 80);
  cairo_line_to(cr, 64, 80);
  cairo_line_to(cr, 68, 88);
  cairo_curve_to(cr, 76, 90, 76, 96, 68, 96);
  cairo_line_to(cr, 32, 96);
  cairo_curve_to(cr, 24, 96, 24, 90, 32, 88);
  cairo_close_path(cr);
  mat_metal(x, m);
  edge(x, m, 1.4);
  if (lit) glow_spot(x, 50, 54, 44, look::amber, 0.4);
}

// --- round mirror: a brass-rimmed round pocket mirror with a hanging loop ---
void round_mirror(item_ctx& x) {
  cairo_t* cr = x.cr;
  rgba m = x.colour("metal", brass);
  cairo_arc(cr, 50, 9, 6, 0, 2 * M_PI);
  tube(x, m, 3.2);
  cairo_arc(cr, 50, 54, 42, 0, 2 * M_PI);
  mat_metal(x, m);
  edge(x, m, 1.6);
  for (int i = 0; i < 24; i++) {
    double a = i * M_PI / 12;
    cairo_arc(cr, 50 + 38.5 * std::cos(a), 54 + 38.5 * std::sin(a), 1.3, 0, 2 * M_PI);
    set_source(cr, with_alpha(shade(m, 0.5), 0.6));
    cairo_fill(cr);
  }
  // The glass: it holds a bit of night sky and a sliver of lantern light.
  cairo_arc(cr, 50, 54, 33, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_linear(20, 24, 80, 84);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.68, 0.8);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 0.3, 0.34, 0.5);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.14, 0.14, 0.26);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  edge(x, m, 1.2);
  cairo_save(cr);
  cairo_arc(cr, 50, 54, 33, 0, 2 * M_PI);
  cairo_clip(cr);
  for (auto [o, w] : {std::pair{-10.0, 9.0}, {8.0, 4.0}}) {
    cairo_move_to(cr, 20 + o, 90);
    cairo_line_to(cr, 80 + o, 18);
    line(x, rgba{0.95, 0.97, 1, 0.4}, w);
  }
  cairo_restore(cr);
}

}  // namespace

const std::vector<item_drawing> items_tools = {
    {"key", key},
    {"gear", gear},
    {"pliers", pliers},       {"crowbar", crowbar},   {"tongs", tongs},         {"mallet", mallet},
    {"machete", machete},     {"pitchfork", pitchfork}, {"pruners", pruners},   {"swatter", swatter},
    {"horseshoe", horseshoe}, {"pipe", pipe},         {"knob", knob},           {"knob_control", knob_control},
    {"clock_hands", clock_hands}, {"oiler", oiler},   {"gas_torch", gas_torch}, {"cylinder", cylinder},
    {"lantern", lantern},     {"round_mirror", round_mirror},
};
