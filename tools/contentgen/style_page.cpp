// Picture style "page": the pictures of the diary's pages. The diary draws a page's picture with
// its top-left at (80,50) over the open book, so a page picture is transparent paper: what it
// holds is pasted or drawn onto the book's left page. Two kinds of things go there:
//   photo  = <figure> <backdrop>, photo_box = x y w h angle
//            a sepia photograph of a ghost where it was caught, held on the page by paper corners;
//   sketch = <drawing>, sketch_box = x y w h (several: sketch2, sketch2_box ...)
//            an ink drawing on the page itself, in the page writer's ink (ink = #colour).
#include <algorithm>
#include <cmath>

#include "cg_common.h"
#include "ghosts.h"
#include "look.h"

namespace {

// Pins a value into 0..1, used by the photograph's sepia pass so that the lifted, grained
// brightness never falls outside the range that mix and the later byte packing expect.
double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// Adds an ellipse as its own sub-path. The scale applies only while the path is built, and the
// restore undoes it, so a later stroke keeps an even line width instead of one stretched by rx and
// ry.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // Without a new sub-path the arc would be joined by a straight line to whatever current point
  // the caller left behind.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// --- ink: hand-drawn strokes ---

struct pen {
  // The context every sketch helper draws on. A pen is copied freely, as the crayon, tear, blue
  // and red pens do, so copies share this context but carry their own ink, seed and wobble.
  cairo_t* cr;
  rgba ink;
  // Seeds the noise that ink and blot sample, so the same seed always gives the same tremor and
  // the same blots.
  uint64_t seed;
  double wobble = 1.0;  // pixels of hand tremor
};

// Strokes the current path (consumed) as a pen would: the line wavers a little, and a fainter
// second pass beside it gives the double edge of a quick sketch.
void ink(pen& p, double width, double alpha = 0.85) {
  cairo_t* cr = p.cr;
  // Flattening turns every curve into line segments, so the loop below only has to handle move,
  // line and close records. Each of these has its point in d[1].
  cairo_path_t* path = cairo_copy_path_flat(cr);
  cairo_new_path(cr);
  noise2 n{p.seed};
  // Pass 0 is the main stroke. Pass 1 reads the noise further along (off = 37) and jitters 1.6
  // times as far, so the faint second line strays from the first instead of lying on it.
  for (int pass = 0; pass < 2; pass++) {
    double k = pass ? 1.6 : 1.0, off = pass ? 37.0 : 0.0;
    // Records in a cairo path differ in length, so the index steps by each header's own length and
    // not by one.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
      cairo_path_data_t* d = &path->data[i];
      // Close records carry no point, so reading d[1] here would run into the next record.
      if (d->header.type == CAIRO_PATH_CLOSE_PATH) {
        cairo_close_path(cr);
        continue;
      }
      double x = d[1].point.x, y = d[1].point.y;
      double ux = x, uy = y;
      // The noise is sampled at the point's device position, so a shape drawn inside a translate
      // or rotate still gets tremor that belongs to where it lands on the page.
      cairo_user_to_device(cr, &ux, &uy);
      // Subtracting 0.5 centres the noise value before it is scaled by wobble and k, so the line
      // can move either way.
      double jx = (n.value(ux / 9.0 + off, uy / 9.0) - 0.5) * 2 * p.wobble * k;
      double jy = (n.value(ux / 9.0, uy / 9.0 + off + 11) - 0.5) * 2 * p.wobble * k;
      double dx = jx, dy = jy;
      // The offset is worked out in device pixels and turned back into user units, so the tremor
      // stays wobble pixels wide under any scale the caller set up.
      cairo_device_to_user_distance(cr, &dx, &dy);
      if (d->header.type == CAIRO_PATH_MOVE_TO) cairo_move_to(cr, x + dx, y + dy);
      else cairo_line_to(cr, x + dx, y + dy);
    }
    // The second pass is drawn at 35% of the alpha and 60% of the width: with alpha 0.85 and width
    // 1.5, that is 0.2975 and 0.9.
    cairo_set_source_rgba(cr, p.ink.r, p.ink.g, p.ink.b, pass ? alpha * 0.35 : alpha);
    cairo_set_line_width(cr, pass ? width * 0.6 : width);
    cairo_stroke(cr);
  }
  // The copied path belongs to this function. The context's own path was cleared before the
  // passes, so once the stroke is done nothing of the caller's path is left.
  cairo_path_destroy(path);
}

// A light wash of ink over the current path (consumed), like watercolour.
void wash(pen& p, double alpha, rgba colour = rgba{-1, 0, 0, 0}) {
  // A red value below zero marks "no colour given", so the pen's own ink is used. Any real colour
  // has r of zero or more.
  rgba c = colour.r < 0 ? p.ink : colour;
  cairo_set_source_rgba(p.cr, c.r, c.g, c.b, alpha);
  cairo_fill(p.cr);
}

// A soft watercolour blot: a few overlapping irregular pools of thin colour.
void blot(pen& p, double cx, double cy, double rx, double ry, rgba colour, double alpha) {
  // XORing the pen's seed makes the blot read different noise from the ink strokes drawn with the
  // same pen.
  noise2 n{p.seed ^ 0xB107};
  for (int layer = 0; layer < 4; layer++) {
    // Each of the four layers is smaller than the one before: k is 1, 0.82, 0.64 and 0.46. The
    // pools therefore pile up towards the middle and the blot is densest there.
    double k = 1 - layer * 0.18;
    // There is no current point after this call, so the first line_to of the ring acts as a
    // move_to and no spoke is drawn from the previous layer.
    cairo_new_sub_path(p.cr);
    for (int i = 0; i < 48; i++) {
      double a = i * 2 * M_PI / 48;
      // The radius factor is 0.8 plus 0.35 times the noise, taken round a circle of noise space
      // that shifts by 5 for each layer, so every layer has its own ragged outline.
      double r = k * (0.8 + 0.35 * n.value(std::cos(a) * 1.8 + layer * 5, std::sin(a) * 1.8));
      cairo_line_to(p.cr, cx + rx * r * std::cos(a), cy + ry * r * std::sin(a));
    }
    cairo_close_path(p.cr);
    // Each layer is filled at alpha / 2.5: with alpha 0.2, that is 0.08 per layer, and the centre,
    // where all four overlap, builds up to roughly 0.28.
    cairo_set_source_rgba(p.cr, colour.r, colour.g, colour.b, alpha / 2.5);
    cairo_fill(p.cr);
  }
}

// Text in a font (digits and numerals on drawings), filled with the ink.
void ink_text(pen& p, const std::string& font, double size, const std::string& s, double cx, double cy, double alpha = 0.85) {
  // The text is filled and not stroked through ink, so numbers stay crisp with no tremor. They
  // take the pen's colour at the alpha given.
  use_font(p.cr, font_file(font), size);
  text_path(p.cr, s, cx, cy);
  cairo_set_source_rgba(p.cr, p.ink.r, p.ink.g, p.ink.b, alpha);
  cairo_fill(p.cr);
}

// --- sketches: each draws in a box of w x h (its own origin at the box's top-left) ---

void sk_manor(pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  // Most of the manor sketch is measured from g. The sea sits 18 above it and the house stands 6
  // above it.
  double g = h * 0.8;  // hill line
  // Washes of dusk behind the house and of lamplight round it.
  blot(p, w * 0.55, h * 0.35, w * 0.5, h * 0.32, p.ink, 0.18);
  blot(p, w * 0.38, g - h * 0.2, w * 0.22, h * 0.14, rgba{0.9, 0.6, 0.25, 1}, 0.2);
  // Sea and the island far off, with its lighthouse.
  cairo_move_to(cr, w * 0.86, g - 18);
  cairo_line_to(cr, w, g - 18);
  cairo_move_to(cr, 0, g - 18);
  cairo_line_to(cr, w * 0.08, g - 18);
  ink(p, 0.9, 0.5);
  cairo_move_to(cr, w * 0.62, g - 18);
  cairo_curve_to(cr, w * 0.7, g - 40, w * 0.82, g - 44, w * 0.94, g - 18);
  ink(p, 1.1, 0.6);
  // The lighthouse is a thin spike 26 px tall on the far isle.
  cairo_move_to(cr, w * 0.88, g - 30);
  cairo_line_to(cr, w * 0.89, g - 56);
  cairo_line_to(cr, w * 0.9, g - 30);
  ink(p, 1.1, 0.7);
  // Hill.
  cairo_move_to(cr, 0, g + 10);
  cairo_curve_to(cr, w * 0.2, g - 10, w * 0.5, g - 16, w * 0.75, g + 4);
  cairo_curve_to(cr, w * 0.85, g + 10, w * 0.95, g + 20, w, g + 24);
  ink(p, 1.6);
  // The manor: main block, wing, roofs, chimneys, windows, door.
  double mx = w * 0.12, my = g - 6, mw = w * 0.56, mh = h * 0.34;
  // The main block and the lower wing on its right are drawn as one path so that a single ink call
  // strokes both.
  cairo_rectangle(cr, mx, my - mh, mw, mh);
  cairo_rectangle(cr, mx + mw, my - mh * 0.7, mw * 0.3, mh * 0.7);
  ink(p, 1.5);
  // Two gables, the main roof and the wing's roof, go into one path. Two move_tos keep them from
  // being joined.
  cairo_move_to(cr, mx - 8, my - mh);
  cairo_line_to(cr, mx + mw * 0.5, my - mh * 1.7);
  cairo_line_to(cr, mx + mw + 8, my - mh);
  cairo_move_to(cr, mx + mw, my - mh * 0.7);
  cairo_line_to(cr, mx + mw * 1.15, my - mh * 1.05);
  cairo_line_to(cr, mx + mw * 1.3 + 5, my - mh * 0.7);
  ink(p, 1.5);
  cairo_move_to(cr, mx + mw * 0.5 - 10, my - mh * 1.7 + 4);
  cairo_line_to(cr, mx + mw * 0.5 + 10, my - mh * 1.7 + 4);
  cairo_line_to(cr, mx + mw * 0.5, my - mh * 1.35);
  cairo_close_path(cr);
  ink(p, 1, 0.7);
  // The chimneys sit at 0.2 and 0.78 of the main block's width, starting 0.1 mh under the ridge
  // height.
  for (double cxr : {0.2, 0.78}) {
    cairo_rectangle(cr, mx + mw * cxr, my - mh * 1.6, 8, 18);
    ink(p, 1.2);
  }
  // Two rows of five window slots, spread evenly over the block, minus one slot below.
  for (int r = 0; r < 2; r++)
    for (int i = 0; i < 5; i++) {
      // The middle slot of the lower row is left empty for the door, which is centred on the
      // block.
      if (r == 1 && i == 2) continue;
      double wx = mx + 10 + i * (mw - 20) / 5.0, wy = my - mh + 10 + r * mh * 0.45;
      cairo_rectangle(cr, wx, wy, 10, 14);
      ink(p, 1);
      // Ink consumed the rectangle, so it is built again to receive the lamplight wash.
      cairo_rectangle(cr, wx, wy, 10, 14);
      wash(p, 0.25, rgba{0.85, 0.55, 0.2, 1});
    }
  cairo_move_to(cr, mx + mw * 0.5 - 8, my);
  cairo_line_to(cr, mx + mw * 0.5 - 8, my - 22);
  cairo_curve_to(cr, mx + mw * 0.5 - 8, my - 30, mx + mw * 0.5 + 8, my - 30, mx + mw * 0.5 + 8, my - 22);
  cairo_line_to(cr, mx + mw * 0.5 + 8, my);
  ink(p, 1.3);
  // Hatching on the shaded side and a few trees.
  for (int i = 0; i < 9; i++) {
    // Nine slanted lines, 3 px apart, hatch the ground just right of the wing. They are stroked
    // together, faint, in one ink call.
    cairo_move_to(cr, mx + mw + 4 + i * 3, my);
    cairo_line_to(cr, mx + mw + 10 + i * 3, my - mh * 0.6);
  }
  ink(p, 0.6, 0.4);
  for (double tx : {w * 0.06, w * 0.86}) {
    // Each tree is an oval crown whose centre is 26 above the hill line, with a trunk from g - 6
    // to g + 8.
    ellipse(cr, tx, g - 26, 12, 20);
    ink(p, 1.1, 0.7);
    cairo_move_to(cr, tx, g - 6);
    cairo_line_to(cr, tx, g + 8);
    ink(p, 1.4);
  }
  // A moon.
  cairo_new_sub_path(cr);
  // A crescent: the outer arc runs over the left side of a radius-12 circle, and the inner arc
  // runs back along a smaller circle set 6 px to the right.
  cairo_arc(cr, w * 0.9, h * 0.12, 12, M_PI * 0.4, M_PI * 1.6);
  cairo_arc_negative(cr, w * 0.9 + 6, h * 0.12, 10, M_PI * 1.5, M_PI * 0.5);
  cairo_close_path(cr);
  ink(p, 1.1, 0.7);
}

void sk_sprig(pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  // A pressed sprig of heather: a stem, leaflets, small bells washed in violet.
  cairo_move_to(cr, w * 0.1, h * 0.9);
  // The stem runs as a curve from the lower left to the upper right of the box.
  cairo_curve_to(cr, w * 0.35, h * 0.6, w * 0.6, h * 0.35, w * 0.92, h * 0.1);
  ink(p, 1.3, 0.7);
  for (int i = 0; i < 9; i++) {
    // Buds start at t = 0.2 and reach 0.88 after nine steps. They are placed on the straight line
    // between the stem's ends, which is near the curve but not on it.
    double t = 0.2 + i * 0.085;
    double sx = w * (0.1 + 0.82 * t), sy = h * (0.9 - 0.8 * t);
    // k = -1 and k = 1 put a pair of buds on either side of the stem, offset both across and along
    // it.
    for (int k = -1; k <= 1; k += 2) {
      ellipse(cr, sx + k * 5, sy - 3 + k * 3, 3.4, 2.4);
      wash(p, 0.45, rgba{0.55, 0.3, 0.6, 1});
      // The bud is built a second time because the wash fill consumed the first path. Without it,
      // ink would have nothing to stroke.
      ellipse(cr, sx + k * 5, sy - 3 + k * 3, 3.4, 2.4);
      ink(p, 0.7, 0.5);
    }
  }
}

// A key drawn as a line sketch, bow at (x, y), length len, turned by a (radians).
void key_sketch(pen& p, double x, double y, double len, double a) {
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, a);
  // The bow ring's radius is 0.16 of the length, and the shaft starts on its rim. The bit hangs
  // 0.14 len below the shaft, between 0.8 and 0.92 of it.
  cairo_arc(cr, 0, 0, len * 0.16, 0, 2 * M_PI);
  cairo_move_to(cr, len * 0.16, 0);
  cairo_line_to(cr, len, 0);
  cairo_move_to(cr, len * 0.8, 0);
  cairo_line_to(cr, len * 0.8, len * 0.14);
  cairo_line_to(cr, len * 0.92, len * 0.14);
  cairo_line_to(cr, len * 0.92, 0);
  // The rotation is undone before ink. The path keeps its turned shape, and the jitter is measured
  // against the unturned page.
  cairo_restore(cr);
  ink(p, 1.4);
}

void sk_key_frame(pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  // A framed picture hanging askew; behind it, peeking out, a key; a magnet drawn beside with the
  // lines of its pull.
  double fx = w * 0.1, fy = h * 0.12, fw = w * 0.46, fh = h * 0.76;
  cairo_save(cr);
  // The frame turns about the middle of its top edge, like a picture hanging from a nail, by 0.08
  // rad.
  cairo_translate(cr, fx + fw / 2, fy);
  cairo_rotate(cr, 0.08);
  cairo_rectangle(cr, -fw / 2, 0, fw, fh);
  cairo_rectangle(cr, -fw / 2 + 8, 8, fw - 16, fh - 16);
  // This ink call runs inside the rotated state, so both the outer and inner frame edges are
  // stroked in turned coordinates.
  ink(p, 1.5);
  cairo_move_to(cr, -fw / 2 + 14, fh - 14);
  cairo_curve_to(cr, -fw / 4, fh * 0.4, fw / 8, fh * 0.6, fw / 2 - 14, fh * 0.3);
  ink(p, 1, 0.5);
  cairo_restore(cr);
  // The key's bow sits 4 px right of the frame's unrotated right edge, a little below its middle.
  // It is 0.2w long and turned 0.4 rad.
  key_sketch(p, fx + fw + 4, fy + fh * 0.55, w * 0.2, 0.4);
  // The magnet.
  double mx = w * 0.84, my = h * 0.3;
  // The magnet is a U: two legs joined by a half circle over the top. The thick width of 5 gives
  // it a solid look.
  cairo_move_to(cr, mx - 14, my + 24);
  cairo_line_to(cr, mx - 14, my);
  cairo_arc(cr, mx, my, 14, M_PI, 2 * M_PI);
  cairo_line_to(cr, mx + 14, my + 24);
  ink(p, 5, 0.75);
  for (int i = 0; i < 3; i++) {
    // The three pull lines start below the left leg and fan further down and left as i grows.
    cairo_move_to(cr, mx - 10 - i * 7, my + 30 + i * 4);
    cairo_curve_to(cr, mx - 18 - i * 7, my + 38 + i * 4, mx - 26 - i * 6, my + 40 + i * 5, mx - 34 - i * 5, my + 44 + i * 6);
    ink(p, 0.8, 0.5);
  }
}

void sk_balloon(pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  // The balloon is laid out from r = 0.36h. The envelope reaches down to top + 2.1r, and the
  // basket hangs 26 below that.
  double cx = w * 0.5, top = 4, r = h * 0.36;
  cairo_move_to(cr, cx, top);
  cairo_curve_to(cr, cx + r * 1.3, top, cx + r * 1.2, top + r * 1.6, cx + r * 0.3, top + r * 2.1);
  cairo_line_to(cr, cx - r * 0.3, top + r * 2.1);
  cairo_curve_to(cr, cx - r * 1.2, top + r * 1.6, cx - r * 1.3, top, cx, top);
  ink(p, 1.6);
  // i runs from -2 to 2 with 0 skipped, so four gore seams fan from the crown to the envelope's
  // neck. The centre seam is left out.
  for (int i = -2; i <= 2; i++) {
    if (i == 0) continue;
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + i * r * 0.5, top + r * 0.3, cx + i * r * 0.5, top + r * 1.3, cx + i * r * 0.12, top + r * 2.1);
    ink(p, 0.9, 0.6);
  }
  // Ropes, basket, burner flame.
  double by = top + r * 2.1 + 26;
  // Two ropes run from the ends of the neck at ±0.3r down to the basket's top corners at ±16.
  for (int k = -1; k <= 1; k += 2) {
    cairo_move_to(cr, cx + k * r * 0.3, top + r * 2.1);
    cairo_line_to(cr, cx + k * 16, by);
  }
  ink(p, 0.9);
  cairo_rectangle(cr, cx - 18, by, 36, 22);
  ink(p, 1.5);
  // Five inner lines split the 36 px basket into six 6 px bands of weave.
  for (int i = 1; i < 6; i++) {
    cairo_move_to(cr, cx - 18 + i * 6, by);
    cairo_line_to(cr, cx - 18 + i * 6, by + 22);
  }
  ink(p, 0.6, 0.5);
  cairo_move_to(cr, cx, top + r * 2.1 + 18);
  cairo_curve_to(cr, cx + 5, top + r * 2.1 + 10, cx - 2, top + r * 2.1 + 6, cx, top + r * 2.1 + 2);
  ink(p, 1, 0.7);
  // What it still needs, drawn small beside it: a gas bottle and a torch with its flame.
  double sx = w * 0.12, sy = h * 0.45;
  // The gas bottle is a rounded 18 × 40 body with a valve stem and a cross-bar, all stroked
  // together.
  path_roundrect(cr, sx, sy, 18, 40, 7);
  cairo_move_to(cr, sx + 9, sy);
  cairo_line_to(cr, sx + 9, sy - 7);
  cairo_move_to(cr, sx + 4, sy - 7);
  cairo_line_to(cr, sx + 14, sy - 7);
  ink(p, 1.3);
  double tx = w * 0.82, ty = h * 0.78;
  cairo_move_to(cr, tx, ty);
  cairo_line_to(cr, tx + 10, ty - 26);
  ink(p, 3.2);
  cairo_move_to(cr, tx + 10, ty - 26);
  cairo_curve_to(cr, tx + 20, ty - 34, tx + 12, ty - 42, tx + 16, ty - 50);
  cairo_curve_to(cr, tx + 4, ty - 42, tx + 2, ty - 32, tx + 10, ty - 26);
  // The flame's path is copied before the wash fill consumes it, then put back so the same outline
  // can be inked.
  cairo_path_t* flame = cairo_copy_path(cr);
  wash(p, 0.4, rgba{0.95, 0.55, 0.15, 1});
  cairo_append_path(cr, flame);
  cairo_path_destroy(flame);
  ink(p, 1);
}

// The fourteen seals round the heart.
void sk_seal_ring(pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  // The seals sit on an ellipse: rx = 0.34w and ry = 0.4h, so the ring fills the box however tall
  // it is.
  double cx = w / 2, cy = h / 2, rx = w * 0.34, ry = h * 0.4;
  // The heart in the middle, lit.
  cairo_move_to(cr, cx, cy + 12);
  cairo_curve_to(cr, cx - 18, cy, cx - 12, cy - 14, cx, cy - 5);
  cairo_curve_to(cr, cx + 12, cy - 14, cx + 18, cy, cx, cy + 12);
  cairo_close_path(cr);
  // The same copy, fill and re-append pattern lets the heart be washed red and outlined from one
  // path.
  cairo_path_t* heart = cairo_copy_path(cr);
  wash(p, 0.3, rgba{0.8, 0.25, 0.15, 1});
  cairo_append_path(cr, heart);
  cairo_path_destroy(heart);
  ink(p, 1.4);
  for (int i = 0; i < 14; i++) {
    // The first seal is at -π/2, the top. The rest step clockwise by 2π/14.
    double a = -M_PI / 2 + i * 2 * M_PI / 14;
    double sx = cx + rx * std::cos(a), sy = cy + ry * std::sin(a);
    cairo_arc(cr, sx, sy, 10, 0, 2 * M_PI);
    ink(p, 1.2);
    // A five-pointed star, washed in solid ink at 0.6, marks the inside of each 10 px seal ring.
    path_star(cr, sx, sy, 5, 2.2, 5);
    wash(p, 0.6);
    // A faint spoke runs from 16 px inside the seal's centre on the ring to a point near the
    // heart. That point is 24 across and 20 down from the heart's centre.
    cairo_move_to(cr, cx + (rx - 16) * std::cos(a), cy + (ry - 16) * std::sin(a));
    cairo_line_to(cr, cx + 24 * std::cos(a), cy + 20 * std::sin(a));
    ink(p, 0.6, 0.35);
  }
}

// Six number wheels of the attic lock, showing the code.
void sk_wheels(pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  // The digits are fixed here and drawn left to right, one per wheel.
  const char* code[6] = {"4", "1", "3", "5", "6", "2"};
  // Six wheels take 6/6.6 of the width, and x0 centres them. With w = 330, cw = 50 and x0 = 15.
  double cw = w / 6.6, x0 = (w - cw * 6) / 2, y = h * 0.28, ch = h * 0.48;
  // The case frame is 6 px wider than the wheels on each side and 10 px taller at top and bottom.
  cairo_rectangle(cr, x0 - 6, y - 10, cw * 6 + 12, ch + 20);
  ink(p, 1.6);
  for (int i = 0; i < 6; i++) {
    double x = x0 + i * cw;
    path_roundrect(cr, x + 3, y, cw - 6, ch, 5);
    ink(p, 1.3);
    // Ridges above and below the window: a wheel, not a box.
    for (int k = 0; k < 3; k++) {
      // Three lines at the top and three at the bottom of each wheel, 4 px apart, stroked together
      // in one faint ink call.
      cairo_move_to(cr, x + 6, y + 6 + k * 4);
      cairo_line_to(cr, x + cw - 6, y + 6 + k * 4);
      cairo_move_to(cr, x + 6, y + ch - 6 - k * 4);
      cairo_line_to(cr, x + cw - 6, y + ch - 6 - k * 4);
    }
    ink(p, 0.6, 0.4);
    // The digit's size is half the wheel's height, placed at the wheel's centre.
    ink_text(p, "C059-Bold.otf", ch * 0.5, code[i], x + cw / 2, y + ch / 2, 0.9);
  }
  // Little arrows below: read from left to right.
  cairo_move_to(cr, x0, y + ch + 22);
  // The arrow's shaft spans the full width of the wheels. Its two head strokes both start at the
  // right end.
  cairo_line_to(cr, x0 + cw * 6, y + ch + 22);
  cairo_line_to(cr, x0 + cw * 6 - 8, y + ch + 17);
  cairo_move_to(cr, x0 + cw * 6, y + ch + 22);
  cairo_line_to(cr, x0 + cw * 6 - 8, y + ch + 27);
  ink(p, 1.1, 0.7);
}

void sk_shark(pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  double y = h * 0.5;
  // The outline runs from the snout along the back to the tail's root at 0.72w, round the forked
  // tail, and back along the belly to the snout.
  cairo_move_to(cr, w * 0.05, y);
  cairo_curve_to(cr, w * 0.2, y - h * 0.28, w * 0.5, y - h * 0.3, w * 0.72, y - h * 0.06);
  cairo_line_to(cr, w * 0.86, y - h * 0.3);
  cairo_line_to(cr, w * 0.82, y);
  cairo_line_to(cr, w * 0.88, y + h * 0.26);
  cairo_line_to(cr, w * 0.72, y + h * 0.06);
  cairo_curve_to(cr, w * 0.5, y + h * 0.22, w * 0.2, y + h * 0.16, w * 0.05, y);
  ink(p, 1.6);
  cairo_move_to(cr, w * 0.36, y - h * 0.24);
  cairo_line_to(cr, w * 0.42, y - h * 0.44);
  cairo_line_to(cr, w * 0.5, y - h * 0.22);
  ink(p, 1.4);
  // The eye is a 3 px dot washed in near-solid ink.
  ellipse(cr, w * 0.16, y - h * 0.04, 3, 3);
  wash(p, 0.9);
  for (int i = 0; i < 5; i++) {
    // Five 6 px V-shaped teeth along the jaw line, stroked together.
    cairo_move_to(cr, w * 0.06 + i * 6, y + 4);
    cairo_line_to(cr, w * 0.06 + i * 6 + 3, y + 8);
    cairo_line_to(cr, w * 0.06 + i * 6 + 6, y + 4);
  }
  ink(p, 0.8);
  // A flask, and the shark's fright: little lines.
  double fx = w * 0.02, fy = h * 0.05;
  cairo_move_to(cr, fx + 6, fy);
  cairo_line_to(cr, fx + 6, fy + 10);
  cairo_line_to(cr, fx, fy + 26);
  cairo_line_to(cr, fx + 20, fy + 26);
  cairo_line_to(cr, fx + 14, fy + 10);
  cairo_line_to(cr, fx + 14, fy);
  ink(p, 1.2);
  // The liquid in the flask's base is a closed band, washed violet and never outlined.
  cairo_move_to(cr, fx + 3, fy + 22);
  cairo_line_to(cr, fx + 17, fy + 22);
  cairo_line_to(cr, fx + 19, fy + 25);
  cairo_line_to(cr, fx + 1, fy + 25);
  cairo_close_path(cr);
  wash(p, 0.5, rgba{0.45, 0.2, 0.55, 1});
  for (int i = 0; i < 3; i++) {
    // Three short fright lines above the back, stroked together after the loop.
    cairo_move_to(cr, w * 0.3 + i * 10, y - h * 0.36);
    cairo_line_to(cr, w * 0.28 + i * 12, y - h * 0.46);
  }
  ink(p, 1, 0.6);
}

// The wave machine's screen with the wave to copy, and an arrow to it.
void sk_wave(pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  double sx = w * 0.08, sy = h * 0.1, sw = w * 0.6, sh = h * 0.7;
  path_roundrect(cr, sx, sy, sw, sh, 8);
  ink(p, 1.6);
  path_roundrect(cr, sx + 8, sy + 8, sw - 16, sh - 16, 5);
  wash(p, 0.15, rgba{0.2, 0.5, 0.3, 1});
  cairo_move_to(cr, sx + 10, sy + sh / 2);
  // 61 points over three full waves. The amplitude grows from 0.4 to 1.0 of 0.3 sh left to right,
  // so the wave swells.
  for (int i = 0; i <= 60; i++) {
    double t = i / 60.0;
    double amp = (sh * 0.3) * (0.4 + 0.6 * t);
    cairo_line_to(cr, sx + 10 + t * (sw - 20), sy + sh / 2 - amp * std::sin(t * 3 * 2 * M_PI + 0.6));
  }
  ink(p, 1.6, 0.9);
  for (int i = 0; i < 4; i++) {
    // Four knobs sit under the screen at 0.2, 0.4, 0.6 and 0.8 of its width.
    cairo_arc(cr, sx + sw * (0.2 + i * 0.2), sy + sh + 14, 6, 0, 2 * M_PI);
    ink(p, 1.1, 0.7);
  }
  // The arrow from the margin.
  cairo_move_to(cr, w * 0.96, h * 0.86);
  // The arrow curves in from the lower right margin and ends just right of the screen, at 0.4h.
  // Its two head strokes start from that end point.
  cairo_curve_to(cr, w * 0.94, h * 0.5, w * 0.86, h * 0.4, sx + sw + 6, h * 0.4);
  cairo_move_to(cr, sx + sw + 6, h * 0.4);
  cairo_line_to(cr, sx + sw + 15, h * 0.4 - 6);
  cairo_move_to(cr, sx + sw + 6, h * 0.4);
  cairo_line_to(cr, sx + sw + 15, h * 0.4 + 6);
  ink(p, 1.4);
}

// Small ingredient icons for the recipes.
void icon(pen& p, const std::string& what, double x, double y, double s) {
  cairo_t* cr = p.cr;
  // Each icon is drawn about its centre (x, y) in units of s, and most parts stay within half of s
  // either way. A name not listed here draws nothing.
  if (what == "flask") {
    cairo_move_to(cr, x - s * 0.15, y - s * 0.5);
    cairo_line_to(cr, x - s * 0.15, y - s * 0.15);
    // The bulb arc sweeps from under the left side of the neck, round the bottom, to the right
    // side of the neck. arc_negative wraps the end angle until it is below the start.
    cairo_arc_negative(cr, x, y + s * 0.15, s * 0.35, -M_PI * 0.65, -M_PI * 0.35 + 2 * M_PI);
    cairo_line_to(cr, x + s * 0.15, y - s * 0.5);
    ink(p, 1.2);
    ellipse(cr, x, y + s * 0.22, s * 0.28, s * 0.2);
    // The liquid wash is a separate ellipse in the lower bulb, filled after the outline was inked.
    wash(p, 0.45, rgba{0.85, 0.6, 0.2, 1});
  } else if (what == "fish") {
    cairo_move_to(cr, x - s * 0.4, y);
    cairo_curve_to(cr, x - s * 0.2, y - s * 0.3, x + s * 0.2, y - s * 0.25, x + s * 0.3, y);
    cairo_curve_to(cr, x + s * 0.2, y + s * 0.25, x - s * 0.2, y + s * 0.3, x - s * 0.4, y);
    cairo_move_to(cr, x + s * 0.3, y);
    cairo_line_to(cr, x + s * 0.5, y - s * 0.18);
    cairo_line_to(cr, x + s * 0.5, y + s * 0.18);
    cairo_close_path(cr);
    // Two lines across the body suggest gill and scale marks. They share the single ink call with
    // the outline and the tail.
    for (double k : {-0.1, 0.08}) {
      cairo_move_to(cr, x + k * s, y - s * 0.22);
      cairo_line_to(cr, x + k * s, y + s * 0.22);
    }
    ink(p, 1.1);
  } else if (what == "mint") {
    cairo_move_to(cr, x, y + s * 0.5);
    cairo_line_to(cr, x, y - s * 0.4);
    ink(p, 1);
    for (int i = 0; i < 3; i++)
      for (int k = -1; k <= 1; k += 2) {
        ellipse(cr, x + k * s * 0.16, y - s * 0.25 + i * s * 0.25, s * 0.15, s * 0.08);
        ink(p, 0.9);
      }
  } else if (what == "salt") {
    cairo_move_to(cr, x - s * 0.4, y + s * 0.3);
    cairo_curve_to(cr, x - s * 0.2, y - s * 0.35, x + s * 0.2, y - s * 0.35, x + s * 0.4, y + s * 0.3);
    cairo_close_path(cr);
    ink(p, 1.1);
    for (int i = 0; i < 6; i++) {
      // Six 1.5 px grains, alternately raised, are each filled solid in ink.
      cairo_rectangle(cr, x - s * 0.2 + i * s * 0.08, y + s * 0.05 - (i % 2) * s * 0.1, 1.5, 1.5);
      wash(p, 0.8);
    }
  } else if (what == "algae") {
    for (int k = -1; k <= 1; k++) {
      cairo_move_to(cr, x + k * s * 0.12, y + s * 0.5);
      // Three strands. k flips the bend of each strand, so the outer two lean out and the middle
      // one rises straight.
      cairo_curve_to(cr, x + k * s * 0.3, y + s * 0.1, x - k * s * 0.1, y - s * 0.1, x + k * s * 0.2, y - s * 0.45);
    }
    ink(p, 1.5, 0.8);
    cairo_arc(cr, x, y, s * 0.45, 0, 2 * M_PI);
    wash(p, 0.15, rgba{0.8, 0.2, 0.2, 1});
  } else if (what == "sulfur") {
    cairo_move_to(cr, x - s * 0.4, y + s * 0.3);
    cairo_line_to(cr, x - s * 0.25, y - s * 0.2);
    cairo_line_to(cr, x + s * 0.05, y - s * 0.35);
    cairo_line_to(cr, x + s * 0.4, y - s * 0.05);
    cairo_line_to(cr, x + s * 0.3, y + s * 0.3);
    cairo_close_path(cr);
    cairo_path_t* rock = cairo_copy_path(cr);
    wash(p, 0.45, rgba{0.9, 0.8, 0.2, 1});
    cairo_append_path(cr, rock);
    cairo_path_destroy(rock);
    ink(p, 1.2);
  } else if (what == "flower") {
    for (int i = 0; i < 5; i++) {
      // Five petals round a centre 0.1 s above the icon's middle. The first petal is at the top.
      double a = i * 2 * M_PI / 5 - M_PI / 2;
      ellipse(cr, x + s * 0.2 * std::cos(a), y - s * 0.1 + s * 0.2 * std::sin(a), s * 0.13, s * 0.13);
    }
    // The petals are kept as one path so the blue wash and the outline cover all five at once.
    cairo_path_t* petals = cairo_copy_path(cr);
    wash(p, 0.5, rgba{0.3, 0.4, 0.85, 1});
    cairo_append_path(cr, petals);
    cairo_path_destroy(petals);
    ink(p, 0.9);
    cairo_move_to(cr, x, y + s * 0.1);
    cairo_line_to(cr, x, y + s * 0.5);
    ink(p, 1);
  }
}

void arrow(pen& p, double x0, double y0, double x1, double y1) {
  cairo_t* cr = p.cr;
  // The two head strokes are 7 px long and sit 0.5 rad either side of the line pointing back from
  // the tip.
  double a = std::atan2(y1 - y0, x1 - x0);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x1 - 7 * std::cos(a - 0.5), y1 - 7 * std::sin(a - 0.5));
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x1 - 7 * std::cos(a + 0.5), y1 - 7 * std::sin(a + 0.5));
  ink(p, 1.1, 0.75);
}

// The breathing potion: a cauldron on its burner, the four things that go into it.
void sk_recipe(pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  // The cauldron's rim is at cy - 14. It is an open bowl curve plus the rim ellipse, inked
  // together, and a slightly smaller ellipse is washed as its brew.
  double cx = w * 0.5, cy = h * 0.62;
  cairo_move_to(cr, cx - 34, cy - 14);
  cairo_curve_to(cr, cx - 36, cy + 24, cx + 36, cy + 24, cx + 34, cy - 14);
  ellipse(cr, cx, cy - 14, 34, 8);
  ink(p, 1.6);
  ellipse(cr, cx, cy - 13, 30, 6);
  wash(p, 0.3, rgba{0.2, 0.6, 0.65, 1});
  for (int i = -1; i <= 1; i++) {
    // Three small flame licks under the bowl, stroked together.
    cairo_move_to(cr, cx + i * 10, cy + 22);
    cairo_curve_to(cr, cx + i * 10 + 5, cy + 28, cx + i * 10 - 3, cy + 32, cx + i * 10, cy + 38);
  }
  ink(p, 1, 0.6);
  const char* what[4] = {"flask", "fish", "mint", "salt"};
  // The icons form a shallow arch: the outer two at 0.2h, the inner two higher at 0.12h.
  double px[4] = {w * 0.1, w * 0.3, w * 0.7, w * 0.9}, py[4] = {h * 0.2, h * 0.12, h * 0.12, h * 0.2};
  for (int i = 0; i < 4; i++) {
    icon(p, what[i], px[i], py[i], 30);
    // Each arrow starts 8 px towards the middle, 18 px below its icon. It ends at 0.3 of the
    // icon's horizontal distance from cx, just above the rim, so the arrows converge.
    arrow(p, px[i] + (px[i] < cx ? 8 : -8), py[i] + 18, cx + (px[i] - cx) * 0.3, cy - 22);
  }
}

// The four faces of the jungle statue as Sophie drew them, in crayon: Sun calm, Moon sad, Star
// laughing, Wave sad, every one with wide-open eyes.
void sk_faces(pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  // The crayon is a copy, so changing its wobble, ink and seed leaves the caller's pen as it was.
  pen crayon = p;
  crayon.wobble = 1.3;
  struct f {
    const char* sign;
    // Selects one of the three mouth shapes drawn below, by its number.
    int mouth;  // 0 sad, 1 calm, 2 laughing
    rgba col;
  } faces[4] = {{"sun", 1, {0.85, 0.55, 0.1, 1}},
                {"moon", 0, {0.25, 0.3, 0.7, 1}},
                {"star", 2, {0.8, 0.2, 0.35, 1}},
                {"wave", 0, {0.15, 0.5, 0.5, 1}}};
  for (int i = 0; i < 4; i++) {
    // i % 2 picks the right column and i < 2 the top row, so the faces go sun top left, moon top
    // right, star bottom left, wave bottom right.
    double cx = w * (i % 2 ? 0.66 : 0.34), cy = h * (i < 2 ? 0.25 : 0.75), r = std::min(w, h) * 0.2;
    crayon.ink = faces[i].col;
    // Each face gets its own seed, so the four outlines waver differently.
    crayon.seed = p.seed + i * 17;
    ellipse(cr, cx, cy, r, r * 1.05);
    // The head is a slightly tall oval, stroked heavily. A little narrower oval is then washed
    // faintly inside it.
    ink(crayon, 2.6, 0.85);
    ellipse(cr, cx, cy, r * 0.95, r);
    wash(crayon, 0.12);
    // Wide-open eyes: big rings with a dot.
    for (int k = -1; k <= 1; k += 2) {
      cairo_arc(cr, cx + k * r * 0.36, cy - r * 0.18, r * 0.2, 0, 2 * M_PI);
      ink(crayon, 2, 0.9);
      // The pupil dot sits 0.04r lower than its ring's centre.
      cairo_arc(cr, cx + k * r * 0.36, cy - r * 0.14, r * 0.07, 0, 2 * M_PI);
      wash(crayon, 0.9);
    }
    double my = cy + r * 0.45, mw = r * 0.45;
    // The ends sit lower than the control points here, so in the page's downward y the curve
    // arches up in the middle: a frown.
    if (faces[i].mouth == 0) {
      cairo_move_to(cr, cx - mw, my + r * 0.12);
      cairo_curve_to(cr, cx - mw * 0.4, my - r * 0.14, cx + mw * 0.4, my - r * 0.14, cx + mw, my + r * 0.12);
      ink(crayon, 2.4, 0.9);
    } else if (faces[i].mouth == 1) {
      cairo_move_to(cr, cx - mw, my);
      cairo_line_to(cr, cx + mw, my);
      ink(crayon, 2.4, 0.9);
    } else {
      // The laughing mouth is a closed shape: a straight top edge and a deep curve under it.
      cairo_move_to(cr, cx - mw * 1.1, my - r * 0.1);
      cairo_curve_to(cr, cx - mw * 0.5, my + r * 0.35, cx + mw * 0.5, my + r * 0.35, cx + mw * 1.1, my - r * 0.1);
      cairo_close_path(cr);
      ink(crayon, 2.2, 0.9);
      // Laughing: little lines of laughter beside the face.
      for (int k = -1; k <= 1; k++) {
        // The three laughter lines start at cy - 1.15r, above the head's top, and slant outward.
        cairo_move_to(cr, cx + k * r * 0.5, cy - r * 1.15);
        cairo_line_to(cr, cx + k * r * 0.7, cy - r * 1.38);
      }
      ink(crayon, 1.6, 0.8);
    }
    // The sign carved beside the face on the statue, drawn on its outer side.
    double sx = cx + (i % 2 ? 1 : -1) * r * 1.62, sy = cy, ss = r * 0.42;
    // Each sign is placed 1.62r out from the face's centre: leftward in the left column, rightward
    // in the right.
    std::string sg = faces[i].sign;
    if (sg == "sun") {
      cairo_arc(cr, sx, sy, ss * 0.5, 0, 2 * M_PI);
      for (int k = 0; k < 8; k++) {
        double a = k * M_PI / 4;
        cairo_move_to(cr, sx + ss * 0.7 * std::cos(a), sy + ss * 0.7 * std::sin(a));
        cairo_line_to(cr, sx + ss * 1.1 * std::cos(a), sy + ss * 1.1 * std::sin(a));
      }
    } else if (sg == "moon") {
      cairo_new_sub_path(cr);
      // The moon's outer arc leaves the right side open between 0.3π and 1.7π. A curve bulging
      // left closes it into a crescent.
      cairo_arc(cr, sx, sy, ss, M_PI * 0.3, M_PI * 1.7);
      cairo_curve_to(cr, sx - ss * 0.2, sy - ss * 0.6, sx - ss * 0.2, sy + ss * 0.6, sx + ss * std::cos(M_PI * 0.3), sy + ss * std::sin(M_PI * 0.3));
      cairo_close_path(cr);
    } else if (sg == "star") {
      path_star(cr, sx, sy, ss * 1.1, ss * 0.45, 5);
    } else {
      cairo_move_to(cr, sx - ss * 1.2, sy);
      cairo_curve_to(cr, sx - ss * 0.6, sy - ss * 0.8, sx, sy - ss * 0.4, sx, sy);
      cairo_curve_to(cr, sx, sy + ss * 0.4, sx + ss * 0.6, sy + ss * 0.8, sx + ss * 1.2, sy);
    }
    // One ink call strokes whichever sign was built, with the face's colour.
    ink(crayon, 2, 0.9);
  }
}

// The portal ring with the four element signs.
void sk_portal(pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.36;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_arc(cr, cx, cy, r * 0.7, 0, 2 * M_PI);
  ink(p, 1.6);
  cairo_arc(cr, cx, cy, r * 0.65, 0, 2 * M_PI);
  // The faint violet wash fills a circle just inside the inner ring.
  wash(p, 0.1, rgba{0.4, 0.3, 0.8, 1});
  struct el {
    double a;
    rgba c;
  } els[4] = {{-M_PI / 2, {0.8, 0.3, 0.1, 1}}, {0, {0.2, 0.4, 0.8, 1}}, {M_PI / 2, {0.3, 0.55, 0.25, 1}}, {M_PI, {0.55, 0.65, 0.75, 1}}};
  for (int i = 0; i < 4; i++) {
    // Each sign's disc is centred at 0.85r, so it overlaps both the inner and outer ring. Its
    // radius is 0.24r.
    double sx = cx + r * 0.85 * std::cos(els[i].a), sy = cy + r * 0.85 * std::sin(els[i].a), s = r * 0.24;
    cairo_arc(cr, sx, sy, s, 0, 2 * M_PI);
    wash(p, 0.35, els[i].c);
    cairo_arc(cr, sx, sy, s, 0, 2 * M_PI);
    ink(p, 1.2);
    if (i == 0) {  // fire
      cairo_move_to(cr, sx, sy - s * 0.6);
      cairo_curve_to(cr, sx + s * 0.5, sy, sx + s * 0.4, sy + s * 0.5, sx, sy + s * 0.55);
      cairo_curve_to(cr, sx - s * 0.4, sy + s * 0.5, sx - s * 0.5, sy, sx, sy - s * 0.6);
    } else if (i == 1) {  // water
      // Water is two wavy lines, 0.4s apart.
      for (double k : {-0.2, 0.2}) {
        cairo_move_to(cr, sx - s * 0.6, sy + k * s);
        cairo_curve_to(cr, sx - s * 0.2, sy + (k - 0.35) * s, sx + s * 0.2, sy + (k + 0.35) * s, sx + s * 0.6, sy + k * s);
      }
    } else if (i == 2) {  // earth
      cairo_move_to(cr, sx - s * 0.6, sy + s * 0.4);
      cairo_line_to(cr, sx - s * 0.15, sy - s * 0.4);
      cairo_line_to(cr, sx + s * 0.1, sy);
      cairo_line_to(cr, sx + s * 0.3, sy - s * 0.2);
      cairo_line_to(cr, sx + s * 0.6, sy + s * 0.4);
    } else {  // air
      cairo_move_to(cr, sx - s * 0.6, sy + s * 0.1);
      cairo_curve_to(cr, sx, sy + s * 0.1, sx + s * 0.5, sy, sx + s * 0.4, sy - s * 0.35);
      cairo_curve_to(cr, sx + s * 0.3, sy - s * 0.6, sx, sy - s * 0.5, sx + s * 0.05, sy - s * 0.25);
    }
    ink(p, 1.2);
  }
}

// Three things become light: algae, sulfur and a blue flower, drawn into a sun.
void sk_light(pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  const char* what[3] = {"algae", "sulfur", "flower"};
  for (int i = 0; i < 3; i++) {
    // Three icons spread at 0.16, 0.5 and 0.84 of the width, all 0.25h down.
    double x = w * (0.16 + i * 0.34), y = h * 0.25;
    icon(p, what[i], x, y, 34);
    // The arrows start slightly towards the middle under each icon and end 14 px apart above the
    // sun, so they converge on it.
    arrow(p, x + (1 - i) * 8, y + 24, w * 0.5 + (i - 1) * 14, h * 0.6);
  }
  double cx = w * 0.5, cy = h * 0.78;
  cairo_arc(cr, cx, cy, 10, 0, 2 * M_PI);
  wash(p, 0.5, rgba{0.95, 0.75, 0.2, 1});
  cairo_arc(cr, cx, cy, 10, 0, 2 * M_PI);
  ink(p, 1.3);
  // Twelve rays at 30° steps. Odd rays reach 19 px and even ones 24 px, alternating short and
  // long.
  for (int k = 0; k < 12; k++) {
    double a = k * M_PI / 6;
    cairo_move_to(cr, cx + 14 * std::cos(a), cy + 14 * std::sin(a));
    cairo_line_to(cr, cx + (k % 2 ? 19 : 24) * std::cos(a), cy + (k % 2 ? 19 : 24) * std::sin(a));
  }
  ink(p, 1.1);
}

// The little clock of the chandelier: hour hand on the six, minute hand on the nine.
void sk_clock(pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  double cx = w / 2, cy = h * 0.52, r = std::min(w, h) * 0.4;
  // The chandelier's arms around it, drawn lightly.
  for (int k = -1; k <= 1; k += 2) {
    // k = -1 and k = 1 mirror one arm and candle to each side of the clock face, drawn faint.
    cairo_move_to(cr, cx + k * r * 1.05, cy);
    cairo_curve_to(cr, cx + k * r * 1.3, cy - r * 0.1, cx + k * r * 1.3, cy - r * 0.6, cx + k * r * 1.15, cy - r * 0.7);
    ink(p, 1.2, 0.5);
    ellipse(cr, cx + k * r * 1.15, cy - r * 0.78, 5, 9);
    ink(p, 1, 0.5);
  }
  // The chain runs from just above the face to the top of the box.
  cairo_move_to(cr, cx, cy - r * 1.05);
  cairo_line_to(cr, cx, 0);
  ink(p, 1.2, 0.5);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * M_PI);
  ink(p, 1.6);
  cairo_arc(cr, cx, cy, r * 0.88, 0, 2 * M_PI);
  wash(p, 0.08, rgba{0.85, 0.7, 0.3, 1});
  // Twelve ticks start at the top. Every third tick (i % 3 == 0) is longer, starting at 0.72r
  // instead of 0.8r.
  for (int i = 0; i < 12; i++) {
    double a = i * M_PI / 6 - M_PI / 2;
    double r0 = i % 3 ? r * 0.8 : r * 0.72;
    cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
    cairo_line_to(cr, cx + r * 0.86 * std::cos(a), cy + r * 0.86 * std::sin(a));
  }
  ink(p, 1.3);
  const char* num[4] = {"12", "3", "6", "9"};
  for (int i = 0; i < 4; i++) {
    // The four numerals go at quarter turns from the top, 0.56r out from the centre, in the order
    // of the num array.
    double a = i * M_PI / 2 - M_PI / 2;
    ink_text(p, "C059-Bold.otf", r * 0.22, num[i], cx + r * 0.56 * std::cos(a), cy + r * 0.56 * std::sin(a), 0.85);
  }
  // Hour hand down to the six (short, broad), minute hand to the nine (long, slender).
  cairo_move_to(cr, cx - 4, cy);
  // The hour hand is a wedge 8 px wide at the hub, pointing straight down 0.5r.
  cairo_line_to(cr, cx, cy + r * 0.5);
  cairo_line_to(cr, cx + 4, cy);
  cairo_close_path(cr);
  cairo_path_t* hour = cairo_copy_path(cr);
  wash(p, 0.8);
  cairo_append_path(cr, hour);
  cairo_path_destroy(hour);
  ink(p, 1.2);
  cairo_move_to(cr, cx, cy - 2.5);
  // The minute hand is thinner, 5 px at the hub, and points left 0.74r.
  cairo_line_to(cr, cx - r * 0.74, cy);
  cairo_line_to(cr, cx, cy + 2.5);
  cairo_close_path(cr);
  cairo_path_t* minute = cairo_copy_path(cr);
  wash(p, 0.8);
  cairo_append_path(cr, minute);
  cairo_path_destroy(minute);
  ink(p, 1.1);
  // The hub dot is filled last, so it covers where the hands meet.
  cairo_arc(cr, cx, cy, 4, 0, 2 * M_PI);
  wash(p, 0.9);
}

// The restored plan of the manor: glued from pieces, ground floor above, cellar below, and behind
// the cellar's east wall a room no door leads to.
void sk_plan(pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  // The sheet itself, a shade darker than the page, with the glued tears.
  path_tornrect(cr, 4, 4, w - 8, h - 8, 3, p.seed);
  // The torn sheet is filled with a translucent tan and then built again for its outline, since
  // the fill consumed the path.
  cairo_set_source_rgba(cr, 0.78, 0.68, 0.5, 0.45);
  cairo_fill(cr);
  path_tornrect(cr, 4, 4, w - 8, h - 8, 3, p.seed);
  ink(p, 1, 0.5);
  pen tear = p;
  // The tear pen wobbles 2.5 px, which makes the glued seams more ragged than the drawing.
  tear.wobble = 2.5;
  tear.ink = rgba{0.5, 0.38, 0.25, 1};
  // Two seams: one runs roughly down the sheet at about a third of its width, the other across its
  // middle.
  cairo_move_to(cr, w * 0.35, 4);
  cairo_line_to(cr, w * 0.42, h * 0.4);
  cairo_line_to(cr, w * 0.3, h * 0.7);
  cairo_line_to(cr, w * 0.38, h - 4);
  cairo_move_to(cr, 4, h * 0.5);
  cairo_line_to(cr, w * 0.6, h * 0.46);
  cairo_line_to(cr, w - 4, h * 0.55);
  ink(tear, 1, 0.6);
  pen blue = p;
  blue.ink = rgba{0.15, 0.22, 0.5, 1};
  // Ground floor.
  double x0 = w * 0.1, y0 = h * 0.08, fw = w * 0.8, fh = h * 0.34;
  cairo_rectangle(cr, x0, y0, fw, fh);
  ink(blue, 2);
  // One wall splits the ground floor at 0.4 of its width. A second wall divides the right part at
  // 0.55 of its height.
  cairo_move_to(cr, x0 + fw * 0.4, y0);
  cairo_line_to(cr, x0 + fw * 0.4, y0 + fh);
  cairo_move_to(cr, x0 + fw * 0.4, y0 + fh * 0.55);
  cairo_line_to(cr, x0 + fw, y0 + fh * 0.55);
  ink(blue, 1.4);
  for (int i = 0; i < 5; i++) {
    // Five short lines in the lower left corner, 5 px apart, mark the stairs.
    cairo_move_to(cr, x0 + 6, y0 + fh - 6 - i * 5);
    cairo_line_to(cr, x0 + 26, y0 + fh - 6 - i * 5);
  }
  ink(blue, 0.9, 0.7);
  // Cellar below, and the hidden room east of it behind a thick wall.
  double cy0 = h * 0.56, ch = h * 0.34, cw = fw * 0.62;
  cairo_rectangle(cr, x0, cy0, cw, ch);
  ink(blue, 2);
  cairo_rectangle(cr, x0 + cw, cy0, 7, ch);
  // The thick wall is washed solid blue to show it as masonry and not a partition.
  wash(blue, 0.5);
  pen red = p;
  red.ink = rgba{0.6, 0.12, 0.1, 1};
  // The hidden room takes the floor width left after the cellar and the wall.
  double rx = x0 + cw + 7, rw = fw - cw - 7;
  // Dashed outline: each step draws 0.04 of a side every 0.08, so half of each side is inked. The
  // min keeps the last dash from running past the corner.
  for (double t = 0; t < 1; t += 0.08) {
    cairo_move_to(cr, rx + rw * t, cy0);
    cairo_line_to(cr, rx + rw * std::min(1.0, t + 0.04), cy0);
    cairo_move_to(cr, rx + rw * t, cy0 + ch);
    cairo_line_to(cr, rx + rw * std::min(1.0, t + 0.04), cy0 + ch);
    cairo_move_to(cr, rx + rw, cy0 + ch * t);
    cairo_line_to(cr, rx + rw, cy0 + ch * std::min(1.0, t + 0.04));
  }
  ink(red, 1.6);
  // The question mark is sized to 0.55 of the room's height and centred in it.
  ink_text(red, "Z003-MediumItalic.otf", ch * 0.55, "?", rx + rw / 2, cy0 + ch / 2, 0.85);
  // A cross through the wall, as if someone meant to knock it down.
  cairo_move_to(cr, x0 + cw - 6, cy0 + ch * 0.3);
  cairo_line_to(cr, x0 + cw + 13, cy0 + ch * 0.7);
  cairo_move_to(cr, x0 + cw + 13, cy0 + ch * 0.3);
  cairo_line_to(cr, x0 + cw - 6, cy0 + ch * 0.7);
  ink(red, 1.4);
  // Cellar stairs.
  for (int i = 0; i < 5; i++) {
    // The cellar stairs are five lines just left of the thick wall.
    cairo_move_to(cr, x0 + cw - 30, cy0 + 6 + i * 5);
    cairo_line_to(cr, x0 + cw - 10, cy0 + 6 + i * 5);
  }
  ink(blue, 0.9, 0.7);
}

// Dawn over the island: the sun out of the sea, the manor on its hill, five small figures walking
// into the light.
void sk_dawn(pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  double sea = h * 0.5;
  // From π to 2π is the upper half circle in cairo's downward y. Closing it makes the half-disc of
  // a sun resting on the sea line.
  cairo_arc(cr, w * 0.62, sea, h * 0.16, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  wash(p, 0.35, rgba{0.95, 0.65, 0.25, 1});
  // The same arc is built again without the close, so the ink outlines only the curved edge and
  // not the sea line.
  cairo_arc(cr, w * 0.62, sea, h * 0.16, M_PI, 2 * M_PI);
  ink(p, 1.4);
  for (int k = 0; k < 9; k++) {
    // Nine rays spaced evenly over the half circle, offset by half a step so none lies along the
    // horizon.
    double a = M_PI + (k + 0.5) * M_PI / 9;
    cairo_move_to(cr, w * 0.62 + h * 0.2 * std::cos(a), sea + h * 0.2 * std::sin(a));
    cairo_line_to(cr, w * 0.62 + h * 0.3 * std::cos(a), sea + h * 0.3 * std::sin(a));
  }
  ink(p, 1, 0.6);
  cairo_move_to(cr, w * 0.36, sea);
  cairo_line_to(cr, w, sea);
  ink(p, 1.2);
  for (int i = 0; i < 6; i++) {
    // Six reflection lines under the sun, each 6 px lower and 6 px shorter than the last.
    double y = sea + 6 + i * 6;
    cairo_move_to(cr, w * 0.62 - 30 + i * 3, y);
    cairo_line_to(cr, w * 0.62 + 30 - i * 3, y);
  }
  ink(p, 0.8, 0.45);
  // The headland on the left, the manor on top of it.
  double hx = w * 0.16, hy = sea - 34;
  cairo_move_to(cr, 0, hy + 4);
  cairo_curve_to(cr, w * 0.12, hy - 2, w * 0.26, hy - 2, w * 0.32, hy + 8);
  // The headland's slope runs on down to the bottom of the box.
  cairo_curve_to(cr, w * 0.38, sea - 6, w * 0.42, sea + 20, w * 0.46, h * 0.98);
  ink(p, 1.5);
  blot(p, w * 0.16, sea + 10, w * 0.16, h * 0.2, p.ink, 0.12);
  // The manor is a main block and a wing with one gable. Its three windows are washed amber.
  cairo_rectangle(cr, hx - 22, hy - 24, 36, 22);
  cairo_rectangle(cr, hx + 14, hy - 16, 12, 14);
  cairo_move_to(cr, hx - 25, hy - 24);
  cairo_line_to(cr, hx - 4, hy - 38);
  cairo_line_to(cr, hx + 17, hy - 24);
  ink(p, 1.2);
  for (int i = 0; i < 3; i++) {
    cairo_rectangle(cr, hx - 17 + i * 10, hy - 18, 4, 5);
    wash(p, 0.5, rgba{0.9, 0.6, 0.2, 1});
  }
  // The dawn's glow is a broad, faint amber blot over the sun, drawn after the headland.
  blot(p, w * 0.62, sea - 14, w * 0.3, h * 0.16, rgba{0.95, 0.65, 0.3, 1}, 0.22);
  // Five figures on the shore path: tall, tall, middling, small, tall.
  double fx = w * 0.46, fy = h * 0.88;
  double heights[5] = {30, 27, 28, 17, 29};
  for (int i = 0; i < 5; i++) {
    // The figures stand 16 px apart. Each is a head above a triangle whose base is 0.44 of its
    // height.
    double x = fx + i * 16, hh = heights[i];
    ellipse(cr, x, fy - hh, 3.2, 3.6);
    cairo_move_to(cr, x, fy - hh + 4);
    cairo_line_to(cr, x - hh * 0.22, fy);
    cairo_line_to(cr, x + hh * 0.22, fy);
    cairo_close_path(cr);
    ink(p, 1.1, 0.75);
  }
  cairo_move_to(cr, w * 0.4, fy + 2);
  cairo_curve_to(cr, w * 0.6, fy - 2, w * 0.8, fy + 4, w, fy);
  ink(p, 0.8, 0.5);
}

// Maps a sketch name from the recipe to its drawing function. Every function gets a pen and the
// box's width and height.
struct sketch_entry {
  const char* name;
  void (*fn)(pen&, double, double);
};
// st_page searches this table in order and keeps the last entry whose name matches.
const sketch_entry sketches[] = {
    {"manor", sk_manor}, {"sprig", sk_sprig},   {"key_frame", sk_key_frame}, {"balloon", sk_balloon},
    {"seals", sk_seal_ring}, {"wheels", sk_wheels}, {"shark", sk_shark},     {"wave", sk_wave},
    {"recipe", sk_recipe}, {"faces", sk_faces}, {"portal", sk_portal},       {"light", sk_light},
    {"clock", sk_clock}, {"plan", sk_plan},     {"dawn", sk_dawn},
};

// --- photographs ---

// The place behind the ghost, in grey values (a night photograph: mostly dark).
void backdrop(cairo_t* cr, const std::string& where, double w, double h, uint64_t seed) {
  // Every place starts from a grey gradient, lighter at the top. A place not named below leaves
  // just that gradient.
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.22, 0.22, 0.22);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.12, 0.12);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Sets a grey source: the same value for r, g and b, with an optional alpha.
  auto v = [&](double val, double a = 1) { cairo_set_source_rgba(cr, val, val, val, a); };
  // The generator is seeded from the page, so the random parts of the underwater and jungle
  // backdrops come out the same on every run.
  cg_rng rng(seed);
  if (where == "house") {
    // A door with its lamp, the porch boards.
    cairo_rectangle(cr, w * 0.62, h * 0.18, w * 0.3, h * 0.62);
    v(0.08);
    cairo_fill(cr);
    // A white lamp glow to the left of the door. White is used because the picture is later turned
    // to sepia from brightness alone.
    lantern_glow(cr, w * 0.55, h * 0.28, w * 0.2, w * 0.2, rgba{1, 1, 1, 1}, 0.5);
    for (int i = 0; i < 6; i++) {
      cairo_rectangle(cr, 0, h * 0.8 + i * h * 0.035, w, 1);
      v(0.3);
      cairo_fill(cr);
    }
  } else if (where == "lobby") {
    // The staircase rising to the right, banister posts, a chandelier glow.
    for (int i = 0; i < 8; i++) {
      // Eight steps climb up and to the right, each one offset 0.06w and 0.08h from the last, with
      // a banister post above each.
      cairo_rectangle(cr, w * 0.5 + i * w * 0.06, h * 0.85 - i * h * 0.08, w * 0.5, h * 0.02);
      v(0.32);
      cairo_fill(cr);
      cairo_rectangle(cr, w * 0.52 + i * w * 0.06, h * 0.62 - i * h * 0.08, 2, h * 0.22);
      v(0.28);
      cairo_fill(cr);
    }
    lantern_glow(cr, w * 0.3, h * 0.12, w * 0.25, w * 0.2, rgba{1, 1, 1, 1}, 0.45);
  } else if (where == "heart") {
    // A cave with a glowing crystal heart.
    cairo_move_to(cr, 0, 0);
    // The two cave walls are open curves. The fill closes each sub-path, so dark shapes hug the
    // left and right edges.
    cairo_curve_to(cr, w * 0.2, h * 0.3, w * 0.1, h * 0.7, 0, h);
    cairo_move_to(cr, w, 0);
    cairo_curve_to(cr, w * 0.8, h * 0.3, w * 0.9, h * 0.7, w, h);
    cairo_close_path(cr);
    v(0.06);
    cairo_fill(cr);
    lantern_glow(cr, w * 0.5, h * 0.85, w * 0.4, h * 0.25, rgba{1, 1, 1, 1}, 0.5);
  } else if (where == "cellar") {
    // A brick vault over racks of barrels.
    for (int i = 0; i < 3; i++) {
      // Three concentric arcs, each darker and wider than the last, make the vault.
      cairo_arc(cr, w * 0.5, h * 0.62, w * (0.46 + i * 0.06), M_PI, 2 * M_PI);
      v(0.32 - i * 0.06);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
    for (int r = 0; r < 2; r++)
      for (int i = 0; i < 5; i++) {
        // Two rows of five barrel ends, each a light disc with a dark hub. The back row is darker.
        ellipse(cr, w * 0.1 + i * w * 0.2, h * (0.78 + r * 0.13), w * 0.075, w * 0.075);
        v(0.28 - r * 0.06);
        cairo_fill(cr);
        ellipse(cr, w * 0.1 + i * w * 0.2, h * (0.78 + r * 0.13), w * 0.03, w * 0.03);
        v(0.12);
        cairo_fill(cr);
      }
  } else if (where == "underwater") {
    for (int i = 0; i < 5; i++) {
      // Five slanting light shafts from the surface, faint at 0.15 alpha, each starting at a
      // random x.
      double x = rng.range(0, w);
      cairo_move_to(cr, x, 0);
      cairo_line_to(cr, x + w * 0.1, 0);
      cairo_line_to(cr, x + w * 0.3, h);
      cairo_line_to(cr, x + w * 0.2, h);
      cairo_close_path(cr);
      v(0.5, 0.15);
      cairo_fill(cr);
    }
    // Six weed strands rise from the bottom at random x positions.
    for (int i = 0; i < 6; i++) {
      double x = rng.range(0, w);
      cairo_move_to(cr, x, h);
      cairo_curve_to(cr, x + 10, h * 0.8, x - 10, h * 0.7, x + 4, h * 0.55);
      v(0.35);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
  } else if (where == "beach") {
    cairo_rectangle(cr, 0, h * 0.55, w, h * 0.45);
    v(0.1);
    cairo_fill(cr);
    lantern_glow(cr, w * 0.7, h * 0.55, w * 0.3, h * 0.1, rgba{1, 1, 1, 1}, 0.45);
    cairo_move_to(cr, 0, h * 0.85);
    cairo_curve_to(cr, w * 0.3, h * 0.78, w * 0.7, h * 0.9, w, h * 0.82);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    v(0.3);
    cairo_fill(cr);
  } else if (where == "otherside") {
    for (int i = 0; i < 4; i++) {
      cairo_rectangle(cr, w * (0.05 + i * 0.27), h * 0.4, w * 0.06, h * 0.6);
      v(0.06);
      cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, h * 0.6, w, h * 0.05);
    v(0.3);
    cairo_fill(cr);
  } else if (where == "jungle") {
    for (int i = 0; i < 16; i++) {
      // Sixteen leaves at random positions, angles and grey values, all from the seeded generator.
      double x = rng.range(0, w), y = rng.range(0, h);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, rng.range(0, M_PI));
      ellipse(cr, 0, 0, w * 0.14, w * 0.045);
      cairo_restore(cr);
      v(rng.range(0.05, 0.3));
      cairo_fill(cr);
    }
  } else if (where == "cave") {
    lantern_glow(cr, w * 0.2, h * 0.95, w * 0.5, h * 0.3, rgba{1, 1, 1, 1}, 0.4);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w, h * 0.2);
    cairo_curve_to(cr, w * 0.6, h * 0.05, w * 0.4, h * 0.1, 0, h * 0.3);
    cairo_close_path(cr);
    v(0.04);
    cairo_fill(cr);
  } else if (where == "ruins") {
    // Three pillars 0.38w apart. The middle one starts lower (i % 2). Each has two thin grooves.
    for (int i = 0; i < 3; i++) {
      double x = w * (0.06 + i * 0.38);
      cairo_rectangle(cr, x, h * (0.15 + (i % 2) * 0.2), w * 0.12, h);
      v(0.3);
      cairo_fill(cr);
      for (int k = 1; k < 3; k++) {
        cairo_rectangle(cr, x + k * w * 0.04, h * 0.3, 1, h);
        v(0.2);
        cairo_fill(cr);
      }
    }
  }
}

// A sepia photograph of the figure in its place, its card border and the paper corners that hold
// it, centred on (cx, cy) and turned by angle degrees.
void photo(canvas& c, const std::string& who, const std::string& where, double x, double y, double w, double h, double angle) {
  // The print is drawn at twice its size and scaled down when placed, which gives finer grain and
  // scratches.
  const int S = 2;
  double border = 7;
  // The print sits inside a 7 px card border, with 10 px more below. For w = 150 and h = 120: iw =
  // 136 and ih = 96, so the print is 272 × 192 pixels.
  double iw = w - 2 * border, ih = h - 2 * border - 10;  // a deeper lower margin, as on old prints
  int pw = int(iw * S), ph = int(ih * S);
  cairo_surface_t* img = surf_new(pw, ph);
  cairo_t* ic = cairo_create(img);
  cairo_scale(ic, S, S);
  backdrop(ic, where, iw, ih, c.seed);
  // The figure: bright, a little soft, with its glow.
  cairo_surface_t* fig = surf_new(pw, ph);
  cairo_t* fc = cairo_create(fig);
  // The figure's drawing is scaled so that 150 of its units fill 95% of the print's height. The
  // translate puts its x = 60 at the print's middle and its top 8% down.
  double fs = ih * 0.95 / 150;
  cairo_scale(fc, S, S);
  cairo_translate(fc, iw / 2 - 60 * fs, ih * 0.08);
  cairo_scale(fc, fs, fs);
  cairo_set_line_cap(fc, CAIRO_LINE_CAP_ROUND);
  ghost_figure(fc, who);
  cairo_destroy(fc);
  // The figure surface is in pixels, so the scale is dropped before the glow and paint use it at
  // 0, 0.
  cairo_identity_matrix(ic);
  // The glow is made from the sharp figure before the blur, then the blurred figure is laid over
  // it at 0.72, so the ghost stays see-through.
  glow(ic, pw, ph, [&](cairo_t* l) { cairo_set_source_surface(l, fig, 0, 0); cairo_paint(l); }, 8 * S, rgba{1, 1, 1, 0.45});
  surf_blur(fig, 0.8 * S);
  cairo_set_source_surface(ic, fig, 0, 0);
  cairo_paint_with_alpha(ic, 0.72);
  cairo_destroy(ic);
  cairo_surface_destroy(fig);
  // Sepia, a vignette, grain and a scratch or two.
  {
    int stride;
    // The pixels are read as 32-bit words with red, green and blue in the three low bytes.
    uint32_t* px = surf_px(img, stride);
    rgba dark = {0.13, 0.08, 0.05, 1}, light = {0.97, 0.9, 0.74, 1};
    noise2 n{c.seed ^ 0xF0};
    for (int yy = 0; yy < ph; yy++)
      for (int xx = 0; xx < pw; xx++) {
        uint32_t& q = px[yy * stride + xx];
        // Brightness uses the weights 0.3, 0.59 and 0.11, so colour drops out and only the
        // backdrop's grey and the figure's light remain.
        double L = (0.3 * ((q >> 16) & 255) + 0.59 * ((q >> 8) & 255) + 0.11 * (q & 255)) / 255.0;
        double dx = (xx - pw / 2.0) / (pw / 2.0), dy = (yy - ph / 2.0) / (ph / 2.0);
        // The vignette is zero at the centre and reaches 35% darkening where the normalised
        // squared distance hits 1.6. A corner, at dx = dy = 1, gives 2/1.6, which is capped to 1,
        // so L × 0.65.
        L *= 1 - 0.35 * std::pow(std::min(1.0, (dx * dx + dy * dy) / 1.6), 1.5);
        // Lifts the blacks by 0.06, raises contrast by 1.05 and adds grain of ±0.04 before
        // clamping, then maps the result between the dark and light sepia tones.
        L = clamp01(0.06 + L * 1.05 + (n.value(xx / 1.3, yy / 1.3) - 0.5) * 0.08);
        rgba col = mix(dark, light, L);
        // The alpha byte is forced to full, so the finished print is opaque even where the
        // backdrop or figure had been transparent.
        q = 0xFF000000u | (uint32_t(col.r * 255) << 16) | (uint32_t(col.g * 255) << 8) | uint32_t(col.b * 255);
      }
    surf_dirty(img);
    cairo_t* sc = cairo_create(img);
    cg_rng rng(c.seed);
    for (int i = 0; i < 3; i++) {
      // Three pale scratches run roughly top to bottom at random x positions, drawn in print
      // pixels.
      double sx = rng.range(0, pw);
      cairo_move_to(sc, sx, rng.range(0, ph * 0.3));
      cairo_curve_to(sc, sx + rng.range(-10, 10), ph * 0.4, sx + rng.range(-10, 10), ph * 0.6, sx + rng.range(-20, 20), rng.range(ph * 0.6, ph));
      cairo_set_source_rgba(sc, 1, 0.96, 0.85, 0.25);
      cairo_set_line_width(sc, 0.8);
      cairo_stroke(sc);
    }
    cairo_destroy(sc);
  }
  cairo_t* cr = c.cr;
  cairo_save(cr);
  // Moving to the centre, rotating, then moving back by half the size makes the card turn about
  // its own centre while the rest is drawn from its top-left.
  cairo_translate(cr, x + w / 2, y + h / 2);
  cairo_rotate(cr, angle * M_PI / 180);
  cairo_translate(cr, -w / 2, -h / 2);
  // Shadow on the page, the card, the print.
  cairo_matrix_t m;
  // glow draws through its own context, so the closure applies this matrix to make the shadow land
  // rotated with the card, offset 3 right and 4 down.
  cairo_get_matrix(cr, &m);
  glow(cr, c.w, c.h, [&](cairo_t* l) {
    cairo_set_matrix(l, &m);
    cairo_rectangle(l, 3, 4, w, h);
    cairo_set_source_rgb(l, 0, 0, 0);
    cairo_fill(l);
  }, 3, rgba{0.2, 0.12, 0.05, 0.55});
  // The card face is filled, and then the same rectangle gets a thin brown edge, via
  // fill_preserve.
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source_rgb(cr, 0.93, 0.89, 0.8);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0.55, 0.45, 0.32, 0.6);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, border, border);
  // Scaling by 1/S undoes the double-size drawing, so the 272 × 192 print covers its 136 × 96
  // window on the card.
  cairo_scale(cr, 1.0 / S, 1.0 / S);
  cairo_set_source_surface(cr, img, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  // Paper photo corners, dark and slightly glossy.
  for (int k = 0; k < 4; k++) {
    // k's two bits pick the corner (bit 0 right, bit 1 bottom). sx and sy point into the card from
    // that corner, so one set of offsets draws all four.
    double cx = k % 2 ? w : 0, cy = k / 2 ? h : 0, sx = k % 2 ? -1 : 1, sy = k / 2 ? -1 : 1;
    // Each corner is a triangle that starts 4 px outside the card and reaches 22 px in along both
    // edges. A pale line near its long edge gives the gloss.
    cairo_move_to(cr, cx - sx * 4, cy - sy * 4);
    cairo_line_to(cr, cx + sx * 22, cy - sy * 4);
    cairo_line_to(cr, cx - sx * 4, cy + sy * 22);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.18, 0.1, 0.07, 0.92);
    cairo_fill(cr);
    cairo_move_to(cr, cx + sx * 19, cy - sy * 3);
    cairo_line_to(cr, cx - sx * 3, cy + sy * 19);
    cairo_set_source_rgba(cr, 0.7, 0.55, 0.4, 0.5);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  cairo_surface_destroy(img);
}

void st_page(canvas& c) {
  // One ink colour serves every sketch on the page. It comes from "ink" when given.
  rgba inkc = c.r.colour("ink", rgba{0.16, 0.1, 0.14, 1});
  // Sketches first (a photo may overlap a drawing's edge, never the other way round).
  for (const char* key : {"sketch", "sketch2"}) {
    // A missing key is skipped. A present key with a bad box or an unknown name stops the whole
    // page with c.ok cleared.
    if (!c.r.has(key)) continue;
    std::string name = c.r.str(key);
    std::vector<double> b = c.r.nums(std::string(key) + "_box");
    if (b.size() != 4) {
      fprintf(stderr, "%s:%d: [%s] %s_box = x y w h is missing\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), key);
      c.ok = false;
      return;
    }
    const sketch_entry* e = nullptr;
    for (auto& s : sketches)
      if (name == s.name) e = &s;
    if (!e) {
      fprintf(stderr, "%s:%d: [%s] no sketch named \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), name.c_str());
      c.ok = false;
      return;
    }
    // The pen draws in box-relative coordinates. The save and restore keep this translate and the
    // round caps and joins from reaching the next sketch or the photo.
    cairo_save(c.cr);
    cairo_translate(c.cr, b[0], b[1]);
    cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c.cr, CAIRO_LINE_JOIN_ROUND);
    // The seed mixes the page's seed with the sketch's name, so two sketches on one page waver and
    // blot differently.
    pen p{c.cr, inkc, c.seed ^ cg_hash(name)};
    e->fn(p, b[2], b[3]);
    cairo_restore(c.cr);
  }
  if (c.r.has("photo")) {
    std::vector<std::string> words;
    std::string s = c.r.str("photo"), wd;
    // Words are split on single spaces only. The appended space flushes the last word.
    for (char ch : s + " ") {
      if (ch == ' ') {
        if (!wd.empty()) words.push_back(wd);
        wd.clear();
      } else {
        wd += ch;
      }
    }
    std::vector<double> b = c.r.nums("photo_box");
    // A throwaway 1×1 surface lets ghost_figure be called only for its answer on whether it knows
    // the figure, before any real drawing. The place name is not checked here.
    cairo_surface_t* probe = surf_new(1, 1);
    cairo_t* pc = cairo_create(probe);
    bool known = words.size() == 2 && ghost_figure(pc, words[0]);
    cairo_destroy(pc);
    cairo_surface_destroy(probe);
    // photo_box needs five numbers, the last being the angle in degrees.
    if (!known || b.size() != 5) {
      fprintf(stderr, "%s:%d: [%s] needs photo = <figure> <place> and photo_box = x y w h angle\n", c.r.file.c_str(),
              c.r.line, c.r.name.c_str());
      c.ok = false;
      return;
    }
    photo(c, words[0], words[1], b[0], b[1], b[2], b[3], b[4]);
  }
  // The ink soaks a little into the paper.
  surf_grain(c.surf, 0.02, c.seed);
}

// Registers this one style under the name "page".
const std::vector<style_entry> page_styles = {{"page", st_page}};
style_registration reg(page_styles);

}  // namespace
