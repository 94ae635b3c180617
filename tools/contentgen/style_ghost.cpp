// Picture style "ghost": the Merrow family as pale luminous apparitions (victor, anna, albert,
// sophie, orhan). The game draws a ghost at half opacity twice, normally and additively, through
// a waving grid over night scenes, so a figure is painted as light: each character is drawn in
// grey values (bright = glowing, dark = thin and see-through), then turned into a tinted glow whose
// opacity follows the value, dissolving into wisps below the waist, with a soft halo around it.
// Keys: figure = victor | anna | albert | sophie | orhan; light = #colour, deep = #colour.
#include <algorithm>
#include <cmath>

#include "cg_common.h"
#include "ghosts.h"
#include "look.h"

namespace {

double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
double smoothstep(double a, double b, double x) {
  double t = clamp01((x - a) / (b - a));
  return t * t * (3 - 2 * t);
}

// --- drawing in values: a grey level v with coverage a ---
void val(cairo_t* cr, double v, double a = 1) { cairo_set_source_rgba(cr, v, v, v, a); }
void fillv(cairo_t* cr, double v, double a = 1) {
  val(cr, v, a);
  cairo_fill(cr);
}
void strokev(cairo_t* cr, double v, double w, double a = 1) {
  val(cr, v, a);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}
// A vertical value gradient over the current path: v0 at y0, v1 at y1.
void fillgrad(cairo_t* cr, double y0, double v0, double y1, double v1) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(g, 0, v0, v0, v0, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, v1, v1, v1, 1);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// Torso and shoulders from the neck down past the picture's bottom (they dissolve there).
void torso(cairo_t* cr, double cx, double neck_y, double half_w, double v) {
  cairo_move_to(cr, cx - 8, neck_y);
  cairo_curve_to(cr, cx - 14, neck_y + 6, cx - half_w + 4, neck_y + 6, cx - half_w, neck_y + 16);
  cairo_curve_to(cr, cx - half_w - 4, neck_y + 40, cx - half_w + 2, neck_y + 80, cx - half_w + 8, 160);
  cairo_line_to(cr, cx + half_w - 8, 160);
  cairo_curve_to(cr, cx + half_w - 2, neck_y + 80, cx + half_w + 4, neck_y + 40, cx + half_w, neck_y + 16);
  cairo_curve_to(cr, cx + half_w - 4, neck_y + 6, cx + 14, neck_y + 6, cx + 8, neck_y);
  cairo_close_path(cr);
  fillgrad(cr, neck_y, v + 0.12, 150, v - 0.15);
  // Where the arms hang against the body: a soft fold on each side.
  for (int k = -1; k <= 1; k += 2) {
    cairo_move_to(cr, cx + k * (half_w - 6), neck_y + 14);
    cairo_curve_to(cr, cx + k * (half_w - 12), neck_y + 40, cx + k * (half_w - 12), neck_y + 62, cx + k * (half_w - 9), 150);
    strokev(cr, v - 0.22, 1.6, 0.8);
  }
}

// A face: the head oval, soft eye hollows with a glint, brows, nose shade and mouth.
struct face_style {
  double rx = 14, ry = 17;
  double eye_dx = 5.6, eye_y = -1, eye_r = 2.4;
  double brow = 0.6;   // brow tilt: positive = kind (outer ends down)
  double smile = 1.2;  // mouth curve
  bool lashes = false;
};

void face(cairo_t* cr, double cx, double cy, const face_style& f) {
  ellipse(cr, cx, cy, f.rx, f.ry);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - 4, cy - 5, 2, cx, cy, f.ry * 1.1);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.7, 0.86, 0.86, 0.86, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.62, 0.62, 0.62, 1);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (int k = -1; k <= 1; k += 2) {
    double ex = cx + k * f.eye_dx, ey = cy + f.eye_y;
    ellipse(cr, ex, ey, f.eye_r * 1.3, f.eye_r * 0.85);
    fillv(cr, 0.38);
    ellipse(cr, ex - 0.4, ey - 0.4, f.eye_r * 0.3, f.eye_r * 0.3);
    fillv(cr, 0.9, 0.8);
    cairo_move_to(cr, ex - f.eye_r * 1.4, ey - f.eye_r * 0.5);
    cairo_curve_to(cr, ex - f.eye_r * 0.5, ey - f.eye_r * 1.2, ex + f.eye_r * 0.5, ey - f.eye_r * 1.2, ex + f.eye_r * 1.4, ey - f.eye_r * 0.5);
    strokev(cr, 0.5, 0.9);
    cairo_move_to(cr, ex - k * 3.5, ey - 4.8 + f.brow * 0.3);
    cairo_curve_to(cr, ex - k * 1, ey - 6.2, ex + k * 2, ey - 6.2, ex + k * 4, ey - 4.8 + f.brow);
    strokev(cr, 0.4, 1.3);
    if (f.lashes) {
      cairo_move_to(cr, ex + k * 2.8, ey - 1);
      cairo_line_to(cr, ex + k * 4.4, ey - 2.6);
      strokev(cr, 0.3, 0.9);
    }
  }
  cairo_move_to(cr, cx + 0.5, cy + 0.5);
  cairo_curve_to(cr, cx + 2.5, cy + 5, cx + 2, cy + 6.5, cx - 1, cy + 6.8);
  strokev(cr, 0.55, 1.1);
  cairo_move_to(cr, cx - 4, cy + 10.5);
  cairo_curve_to(cr, cx - 1.5, cy + 10.5 + f.smile, cx + 1.5, cy + 10.5 + f.smile, cx + 4, cy + 10.5);
  strokev(cr, 0.4, 1.2);
}

// --- the family ---

// Victor: the builder. Broad shoulders, a long coat over a waistcoat with a watch chain, a full
// beard, a flat cap, a rolled plan under his arm.
void victor(cairo_t* cr) {
  double cx = 60, hy = 42;
  torso(cr, cx, 58, 40, 0.6);
  // Lapels and waistcoat.
  cairo_move_to(cr, cx - 8, 60);
  cairo_line_to(cr, cx - 20, 96);
  cairo_line_to(cr, cx - 4, 130);
  cairo_line_to(cr, cx + 4, 130);
  cairo_line_to(cr, cx + 20, 96);
  cairo_line_to(cr, cx + 8, 60);
  cairo_close_path(cr);
  fillv(cr, 0.78);
  for (double y : {92.0, 104.0, 116.0}) {
    ellipse(cr, cx, y, 1.6, 1.6);
    fillv(cr, 0.35);
  }
  cairo_move_to(cr, cx, 100);
  cairo_curve_to(cr, cx + 6, 108, cx + 12, 108, cx + 15, 102);
  strokev(cr, 0.98, 1.2);
  // Neck and head.
  cairo_rectangle(cr, cx - 7, 54, 14, 8);
  fillv(cr, 0.8);
  face_style f;
  f.rx = 15, f.ry = 18, f.smile = 0.6, f.brow = 1.2;
  face(cr, cx, hy, f);
  // Beard: from the cheeks round the chin, with the moustache over the mouth.
  cairo_move_to(cr, cx - 14, hy + 2);
  cairo_curve_to(cr, cx - 16, hy + 22, cx - 8, hy + 30, cx, hy + 31);
  cairo_curve_to(cr, cx + 8, hy + 30, cx + 16, hy + 22, cx + 14, hy + 2);
  cairo_curve_to(cr, cx + 10, hy + 12, cx + 6, hy + 8, cx, hy + 9);
  cairo_curve_to(cr, cx - 6, hy + 8, cx - 10, hy + 12, cx - 14, hy + 2);
  cairo_close_path(cr);
  fillv(cr, 0.82);
  for (int i = -3; i <= 3; i++) {
    cairo_move_to(cr, cx + i * 3.5, hy + 14);
    cairo_curve_to(cr, cx + i * 3.8, hy + 20, cx + i * 3.2, hy + 24, cx + i * 2.6, hy + 28);
  }
  strokev(cr, 0.6, 0.8);
  cairo_move_to(cr, cx - 9, hy + 11);
  cairo_curve_to(cr, cx - 4, hy + 7, cx + 4, hy + 7, cx + 9, hy + 11);
  strokev(cr, 0.9, 2.6);
  // Flat cap with a short peak.
  cairo_move_to(cr, cx - 17, hy - 8);
  cairo_curve_to(cr, cx - 18, hy - 24, cx + 16, hy - 28, cx + 19, hy - 12);
  cairo_curve_to(cr, cx + 26, hy - 10, cx + 26, hy - 6, cx + 16, hy - 6);
  cairo_curve_to(cr, cx + 4, hy - 10, cx - 8, hy - 10, cx - 17, hy - 8);
  cairo_close_path(cr);
  fillgrad(cr, hy - 26, 0.85, hy - 6, 0.6);
  // The rolled plan under his left arm, and the arm over it.
  cairo_save(cr);
  cairo_translate(cr, cx + 26, 98);
  cairo_rotate(cr, -0.5);
  cairo_rectangle(cr, -24, -6, 50, 12);
  fillgrad(cr, -6, 0.98, 6, 0.7);
  ellipse(cr, 26, 0, 3, 6);
  fillv(cr, 0.6);
  cairo_move_to(cr, -4, -6);
  cairo_line_to(cr, -4, 6);
  strokev(cr, 0.45, 1.2);
  cairo_restore(cr);
  cairo_move_to(cr, cx + 36, 74);
  cairo_curve_to(cr, cx + 42, 90, cx + 38, 104, cx + 22, 112);
  strokev(cr, 0.55, 9);
}

// Anna: hair pinned up in a bun, a lace collar and a shawl, a candle held in both hands.
void anna(cairo_t* cr) {
  double cx = 60, hy = 44;
  torso(cr, cx, 60, 34, 0.62);
  // Shawl: two drapes crossing at the chest.
  for (int k = -1; k <= 1; k += 2) {
    cairo_move_to(cr, cx + k * 34, 76);
    cairo_curve_to(cr, cx + k * 24, 70, cx + k * 10, 74, cx - k * 4, 102);
    cairo_curve_to(cr, cx + k * 4, 108, cx + k * 24, 100, cx + k * 36, 96);
    cairo_close_path(cr);
    fillv(cr, 0.74);
    for (int i = 0; i < 4; i++) {
      cairo_move_to(cr, cx + k * (30 - i * 5), 80 + i * 3);
      cairo_curve_to(cr, cx + k * (22 - i * 5), 84 + i * 3, cx + k * (14 - i * 4), 90 + i * 3, cx + k * (6 - i * 2), 100);
    }
    strokev(cr, 0.55, 0.8);
  }
  // High lace collar and a locket.
  cairo_rectangle(cr, cx - 7, 56, 14, 10);
  fillv(cr, 0.9);
  for (int i = 0; i < 6; i++) {
    ellipse(cr, cx - 8.5 + i * 3.4, 66, 2, 2);
    fillv(cr, 0.95);
  }
  ellipse(cr, cx, 78, 3, 3.6);
  fillv(cr, 1);
  // Face and hair framing it, the bun on top.
  face_style f;
  f.rx = 13.5, f.ry = 17, f.lashes = true, f.smile = 1.6;
  face(cr, cx, hy, f);
  cairo_move_to(cr, cx - 14, hy + 4);
  cairo_curve_to(cr, cx - 20, hy - 14, cx - 8, hy - 22, cx, hy - 20);
  cairo_curve_to(cr, cx + 8, hy - 22, cx + 20, hy - 14, cx + 14, hy + 4);
  cairo_curve_to(cr, cx + 12, hy - 8, cx + 6, hy - 14, cx, hy - 12);
  cairo_curve_to(cr, cx - 6, hy - 14, cx - 12, hy - 8, cx - 14, hy + 4);
  cairo_close_path(cr);
  fillv(cr, 0.8);
  ellipse(cr, cx + 2, hy - 24, 10, 7);
  fillv(cr, 0.84);
  cairo_move_to(cr, cx - 6, hy - 24);
  cairo_curve_to(cr, cx - 2, hy - 28, cx + 6, hy - 28, cx + 10, hy - 22);
  strokev(cr, 0.6, 0.9);
  // A loose strand.
  cairo_move_to(cr, cx + 13, hy - 2);
  cairo_curve_to(cr, cx + 17, hy + 6, cx + 14, hy + 12, cx + 17, hy + 18);
  strokev(cr, 0.8, 1.1);
  // Hands round a candle, its flame the brightest thing about her.
  cairo_rectangle(cr, cx - 3, 104, 6, 18);
  fillv(cr, 0.95);
  for (int k = -1; k <= 1; k += 2) {
    ellipse(cr, cx + k * 6, 120, 7, 5);
    fillv(cr, 0.86);
  }
  cairo_move_to(cr, cx, 88);
  cairo_curve_to(cr, cx + 4, 94, cx + 4, 100, cx, 102);
  cairo_curve_to(cr, cx - 4, 100, cx - 4, 94, cx, 88);
  fillv(cr, 1);
}

// Albert: an explorer's helmet with goggles, a moustache, a neckerchief, a satchel strap across
// the chest and a flask raised in his right hand.
void albert(cairo_t* cr) {
  double cx = 58, hy = 46;
  torso(cr, cx, 62, 36, 0.58);
  // Strap and pockets.
  cairo_move_to(cr, cx - 30, 72);
  cairo_line_to(cr, cx + 30, 132);
  strokev(cr, 0.85, 5);
  for (int k = -1; k <= 1; k += 2) {
    cairo_rectangle(cr, cx + k * 16 - 7, 98, 14, 12);
    strokev(cr, 0.4, 1.1);
  }
  // Neckerchief.
  cairo_move_to(cr, cx - 10, 60);
  cairo_line_to(cr, cx + 10, 60);
  cairo_line_to(cr, cx + 2, 78);
  cairo_line_to(cr, cx - 4, 70);
  cairo_close_path(cr);
  fillv(cr, 0.88);
  face_style f;
  f.rx = 14, f.ry = 17, f.smile = 2.2, f.brow = 0.2;
  face(cr, cx, hy, f);
  cairo_move_to(cr, cx - 8, hy + 9);
  cairo_curve_to(cr, cx - 4, hy + 6, cx + 4, hy + 6, cx + 8, hy + 9);
  strokev(cr, 0.75, 2.2);
  // Pith helmet: dome, band, wide brim; goggles on the band.
  cairo_move_to(cr, cx - 17, hy - 9);
  cairo_curve_to(cr, cx - 18, hy - 34, cx + 18, hy - 34, cx + 17, hy - 9);
  cairo_close_path(cr);
  fillgrad(cr, hy - 30, 0.95, hy - 9, 0.7);
  cairo_save(cr);
  cairo_translate(cr, cx, hy - 9);
  cairo_scale(cr, 1, 0.22);
  cairo_arc(cr, 0, 0, 27, 0, 2 * M_PI);
  cairo_restore(cr);
  fillv(cr, 0.8);
  cairo_move_to(cr, cx - 17, hy - 13);
  cairo_curve_to(cr, cx - 6, hy - 15, cx + 6, hy - 15, cx + 17, hy - 13);
  strokev(cr, 0.5, 3.2);
  // Right arm raised, the flask glowing in his hand.
  cairo_move_to(cr, cx - 34, 80);
  cairo_curve_to(cr, cx - 44, 70, cx - 46, 56, cx - 42, 44);
  strokev(cr, 0.6, 10);
  ellipse(cr, cx - 42, 42, 6, 5);
  fillv(cr, 0.86);
  cairo_move_to(cr, cx - 45, 16);
  cairo_line_to(cr, cx - 45, 26);
  cairo_curve_to(cr, cx - 54, 30, cx - 54, 44, cx - 42, 44);
  cairo_curve_to(cr, cx - 30, 44, cx - 30, 30, cx - 39, 26);
  cairo_line_to(cr, cx - 39, 16);
  cairo_close_path(cr);
  fillgrad(cr, 16, 0.8, 44, 1);
}

// Sophie: a small girl with two plaited braids tied with ribbons, a round collar and a rag
// doll hugged to her chest.
void sophie(cairo_t* cr) {
  double cx = 60, hy = 64;
  torso(cr, cx, 80, 26, 0.66);
  // Puffed sleeves.
  for (int k = -1; k <= 1; k += 2) {
    ellipse(cr, cx + k * 24, 92, 9, 8);
    fillv(cr, 0.78);
  }
  // Collar.
  for (int k = -1; k <= 1; k += 2) {
    cairo_move_to(cr, cx, 82);
    cairo_curve_to(cr, cx + k * 6, 90, cx + k * 14, 90, cx + k * 14, 82);
    cairo_close_path(cr);
    fillv(cr, 0.92);
  }
  // Braids first, behind the face.
  for (int k = -1; k <= 1; k += 2) {
    for (int i = 0; i < 5; i++) {
      ellipse(cr, cx + k * (15 + i * 1.2), hy + 8 + i * 6, 4, 3.6);
      fillv(cr, 0.8 - i * 0.03);
    }
    cairo_move_to(cr, cx + k * 17, hy + 38);
    cairo_line_to(cr, cx + k * 25, hy + 34);
    cairo_line_to(cr, cx + k * 24, hy + 42);
    cairo_close_path(cr);
    cairo_move_to(cr, cx + k * 20, hy + 38);
    cairo_line_to(cr, cx + k * 13, hy + 33);
    cairo_line_to(cr, cx + k * 13, hy + 42);
    cairo_close_path(cr);
    fillv(cr, 0.95);
  }
  face_style f;
  f.rx = 15, f.ry = 16, f.eye_dx = 6, f.eye_y = 1, f.eye_r = 3, f.lashes = true, f.smile = 2.2, f.brow = 0.3;
  face(cr, cx, hy, f);
  // Fringe and parting.
  cairo_move_to(cr, cx - 15, hy - 1);
  cairo_curve_to(cr, cx - 18, hy - 20, cx + 18, hy - 20, cx + 15, hy - 1);
  cairo_curve_to(cr, cx + 10, hy - 8, cx + 4, hy - 6, cx, hy - 9);
  cairo_curve_to(cr, cx - 4, hy - 6, cx - 10, hy - 8, cx - 15, hy - 1);
  cairo_close_path(cr);
  fillv(cr, 0.82);
  // A teddy bear: ears, a round head with a muzzle, its body in her arms.
  double dx = cx + 4, dy = 108;
  ellipse(cr, dx, dy + 16, 12, 13);
  fillv(cr, 0.82);
  for (int k = -1; k <= 1; k += 2) {
    ellipse(cr, dx + k * 7.5, dy - 9, 4, 4);
    fillv(cr, 0.86);
  }
  ellipse(cr, dx, dy, 10, 9);
  fillv(cr, 0.92);
  ellipse(cr, dx, dy + 3.5, 4.5, 3.4);
  fillv(cr, 1);
  ellipse(cr, dx, dy + 2.4, 1.6, 1.2);
  fillv(cr, 0.35);
  for (int k = -1; k <= 1; k += 2) {
    ellipse(cr, dx + k * 3.8, dy - 2, 1.2, 1.2);
    fillv(cr, 0.35);
  }
  // Her arms round it.
  for (int k = -1; k <= 1; k += 2) {
    cairo_move_to(cr, cx + k * 26, 96);
    cairo_curve_to(cr, cx + k * 26, 110, cx + k * 18, 118, cx + k * 2, 116);
    strokev(cr, 0.7, 7);
  }
}

// Orhan: a tall brimless cap with a tassel, round spectacles, a long pointed beard, a scarf, and
// an open book of runes glowing in his hands.
void orhan(cairo_t* cr) {
  double cx = 60, hy = 46;
  torso(cr, cx, 62, 34, 0.56);
  // Scarf ends hanging down the front.
  for (int k = -1; k <= 1; k += 2) {
    cairo_move_to(cr, cx + k * 10, 62);
    cairo_curve_to(cr, cx + k * 16, 80, cx + k * 14, 100, cx + k * 16, 118);
    cairo_line_to(cr, cx + k * 8, 118);
    cairo_curve_to(cr, cx + k * 6, 100, cx + k * 8, 80, cx + k * 2, 64);
    cairo_close_path(cr);
    fillv(cr, 0.74);
  }
  face_style f;
  f.rx = 13, f.ry = 18, f.smile = 0.4, f.brow = -0.4;
  face(cr, cx, hy, f);
  // Spectacles.
  for (int k = -1; k <= 1; k += 2) {
    ellipse(cr, cx + k * 5.6, hy - 1, 4.6, 4.2);
    strokev(cr, 0.98, 1.2);
  }
  cairo_move_to(cr, cx - 1.2, hy - 1.5);
  cairo_line_to(cr, cx + 1.2, hy - 1.5);
  strokev(cr, 0.98, 1);
  // Long pointed beard and moustache.
  cairo_move_to(cr, cx - 12, hy + 6);
  cairo_curve_to(cr, cx - 12, hy + 20, cx - 6, hy + 34, cx, hy + 46);
  cairo_curve_to(cr, cx + 6, hy + 34, cx + 12, hy + 20, cx + 12, hy + 6);
  cairo_curve_to(cr, cx + 8, hy + 12, cx - 8, hy + 12, cx - 12, hy + 6);
  cairo_close_path(cr);
  fillv(cr, 0.86);
  for (int i = -2; i <= 2; i++) {
    cairo_move_to(cr, cx + i * 3.4, hy + 15);
    cairo_curve_to(cr, cx + i * 3, hy + 24, cx + i * 2, hy + 32, cx + i * 0.8, hy + 42);
  }
  strokev(cr, 0.6, 0.8);
  cairo_move_to(cr, cx - 9, hy + 11);
  cairo_curve_to(cr, cx - 4, hy + 7, cx + 4, hy + 7, cx + 9, hy + 11);
  strokev(cr, 0.92, 2.4);
  // The cap: a short cylinder, wider at its base, a tassel falling to one side.
  cairo_move_to(cr, cx - 13, hy - 12);
  cairo_line_to(cr, cx - 11, hy - 32);
  cairo_curve_to(cr, cx - 4, hy - 35, cx + 4, hy - 35, cx + 11, hy - 32);
  cairo_line_to(cr, cx + 13, hy - 12);
  cairo_curve_to(cr, cx + 4, hy - 9, cx - 4, hy - 9, cx - 13, hy - 12);
  cairo_close_path(cr);
  fillgrad(cr, hy - 34, 0.88, hy - 10, 0.62);
  cairo_move_to(cr, cx, hy - 34);
  cairo_curve_to(cr, cx + 10, hy - 36, cx + 16, hy - 30, cx + 15, hy - 20);
  strokev(cr, 0.9, 1.4);
  ellipse(cr, cx + 15, hy - 18, 2, 3);
  fillv(cr, 0.9);
  // Open book held at the chest, runes glowing on its pages.
  double by = 112;
  for (int k = -1; k <= 1; k += 2) {
    cairo_move_to(cr, cx, by - 10);
    cairo_curve_to(cr, cx + k * 10, by - 16, cx + k * 20, by - 14, cx + k * 26, by - 12);
    cairo_line_to(cr, cx + k * 26, by + 10);
    cairo_curve_to(cr, cx + k * 20, by + 8, cx + k * 10, by + 6, cx, by + 12);
    cairo_close_path(cr);
    fillv(cr, 1);
    for (int i = 0; i < 3; i++) {
      double rx = cx + k * (8 + i * 6), ry = by - 6 + (i % 2) * 6;
      cairo_move_to(cr, rx - 2, ry);
      cairo_line_to(cr, rx, ry - 3);
      cairo_line_to(cr, rx + 2, ry);
      cairo_line_to(cr, rx, ry + 3);
    }
    strokev(cr, 0.45, 1);
  }
  for (int k = -1; k <= 1; k += 2) {
    ellipse(cr, cx + k * 27, by + 2, 5, 7);
    fillv(cr, 0.8);
  }
}

// Turns the value layer into the apparition: tinted glow, opacity following the value, the lower
// part dissolving into drifting wisps.
void apparition(canvas& c, cairo_surface_t* val_layer, int S, rgba light, rgba deep) {
  int lw = c.w * S, lh = c.h * S, stride;
  uint32_t* px = surf_px(val_layer, stride);
  // The silhouette's inner rim glows brighter: its alpha minus its blurred alpha.
  std::vector<float> al(size_t(lw) * lh), bl;
  for (int y = 0; y < lh; y++)
    for (int x = 0; x < lw; x++) al[size_t(y) * lw + x] = (px[y * stride + x] >> 24) / 255.f;
  {
    cairo_surface_t* b = surf_new(lw, lh);
    int bs;
    uint32_t* bp = surf_px(b, bs);
    for (int y = 0; y < lh; y++)
      for (int x = 0; x < lw; x++) bp[y * bs + x] = uint32_t(std::lround(al[size_t(y) * lw + x] * 255)) << 24;
    surf_dirty(b);
    surf_blur(b, 3.0 * S);
    bp = surf_px(b, bs);
    bl.resize(al.size());
    for (int y = 0; y < lh; y++)
      for (int x = 0; x < lw; x++) bl[size_t(y) * lw + x] = (bp[y * bs + x] >> 24) / 255.f;
    cairo_surface_destroy(b);
  }
  noise2 n{c.seed}, w{c.seed ^ 0x3A};
  for (int y = 0; y < lh; y++)
    for (int x = 0; x < lw; x++) {
      uint32_t& p = px[y * stride + x];
      double a = (p >> 24) / 255.0;
      if (a <= 0) continue;
      double v = ((p >> 16) & 255) / 255.0 / a;
      size_t k = size_t(y) * lw + x;
      v = clamp01(v + std::max(0.0, double(al[k] - bl[k])) * 0.9);
      double fy = double(y) / S, fx = double(x) / S;
      // Dissolve: the figure thins out from the waist down, in streaks that drift sideways.
      double streak = w.fbm(fx / 9.0 + fy / 40.0, fy / 30.0, 3);
      double fade = 1 - smoothstep(92, 146, fy + (streak - 0.5) * 40);
      // Inner shimmer.
      double sh = 0.9 + 0.2 * n.fbm(fx / 14.0, fy / 14.0, 3);
      double A = clamp01(a * fade * (0.45 + 0.55 * v) * sh);
      rgba col = mix(deep, light, clamp01(std::pow(v, 1.2) * sh));
      uint32_t Ai = uint32_t(std::lround(A * 255));
      auto ch = [&](double cv) { return uint32_t(std::lround(clamp01(cv) * A * 255)); };
      p = (Ai << 24) | (ch(col.r) << 16) | (ch(col.g) << 8) | ch(col.b);
    }
  surf_dirty(val_layer);
  surf_blur(val_layer, 0.7 * S);
  // Down to size, over a halo of the same light.
  cairo_t* cr = c.cr;
  cairo_surface_t* small = surf_new(c.w, c.h);
  cairo_t* sc = cairo_create(small);
  cairo_scale(sc, 1.0 / S, 1.0 / S);
  cairo_set_source_surface(sc, val_layer, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(sc), CAIRO_FILTER_GOOD);
  cairo_paint(sc);
  cairo_destroy(sc);
  glow(cr, c.w, c.h, [&](cairo_t* l) { cairo_set_source_surface(l, small, 0, 0); cairo_paint(l); }, 5, with_alpha(light, 0.55));
  cairo_set_source_surface(cr, small, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(small);
  // Wisps trailing below (soft, on a layer of their own), and a few motes of light.
  cg_rng rng(c.seed);
  glow(cr, c.w, c.h, [&](cairo_t* l) {
    for (int i = 0; i < 5; i++) {
      double x0 = rng.range(c.w * 0.3, c.w * 0.7), y0 = c.h * 0.7;
      double dx = rng.range(-22, 22);
      cairo_move_to(l, x0, y0);
      cairo_curve_to(l, x0 + dx * 0.3, y0 + 16, x0 + dx, y0 + 24, x0 + dx * 0.7, c.h - rng.range(4, 12));
      cairo_set_source_rgba(l, 1, 1, 1, rng.range(0.5, 0.9));
      cairo_set_line_width(l, rng.range(3, 6));
      cairo_stroke(l);
    }
  }, 2.5, with_alpha(light, 0.35));
  for (int i = 0; i < 10; i++) {
    double mx = rng.range(8, c.w - 8), my = rng.range(20, c.h - 10);
    lantern_glow(cr, mx, my, 3, 3, light, rng.range(0.3, 0.7));
  }
}

void st_ghost(canvas& c) {
  const int S = 2;
  cairo_surface_t* layer = surf_new(c.w * S, c.h * S);
  cairo_t* cr = cairo_create(layer);
  cairo_scale(cr, S * c.w / 120.0, S * c.h / 150.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  std::string who = c.r.str("figure");
  if (!ghost_figure(cr, who)) {
    fprintf(stderr, "%s:%d: [%s] unknown figure \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), who.c_str());
    c.ok = false;
  }
  cairo_destroy(cr);
  if (c.ok)
    apparition(c, layer, S, c.r.colour("light", rgba{0.85, 0.95, 1, 1}), c.r.colour("deep", rgba{0.25, 0.35, 0.6, 1}));
  cairo_surface_destroy(layer);
}

const std::vector<style_entry> ghost_styles = {{"ghost", st_ghost}};
style_registration reg(ghost_styles);

}  // namespace

bool ghost_figure(cairo_t* cr, const std::string& who) {
  if (who == "victor") victor(cr);
  else if (who == "anna") anna(cr);
  else if (who == "albert") albert(cr);
  else if (who == "sophie") sophie(cr);
  else if (who == "orhan") orhan(cr);
  else return false;
  return true;
}
