// Picture styles: the diary and writing things. book (the open diary), quill (the writing pen),
// scroll (the spell-scroll parchment), inkdot (one dot of a traced stroke), seals (a cluster of wax
// seals), page (a diary page picture: parchment with a framed pictogram).
#include <cmath>

#include "cg_common.h"
#include "look.h"

namespace {

// --- book: an open leather-bound book seen from above. Keys: pages = x0 y0 x1 y1 (the paper
// area), cover = #light #dark, ribbon = #colour ---
void st_book(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h;
  std::vector<double> pg = c.r.nums("pages");
  // "pages" must hold exactly four numbers; otherwise margins of 14, 12, 14 and 16 apply, so W
  // 200, H 140 gives {14, 12, 186, 124}.
  if (pg.size() != 4) pg = {14, 12, W - 14, H - 16};
  rgba cl = {0.42, 0.13, 0.12, 1}, cd = {0.16, 0.04, 0.06, 1};
  key_colours(c, "cover", cl, cd);
  double mid = W / 2;
  // Cover with a soft shadow; gently bowed edges.
  auto cover = [&](cairo_t* l) {
    cairo_move_to(l, 4, 10);
    cairo_curve_to(l, mid * 0.5, 2, mid * 0.85, 6, mid, 12);
    cairo_curve_to(l, mid * 1.15, 6, mid * 1.5, 2, W - 4, 10);
    cairo_line_to(l, W - 2, H - 10);
    cairo_curve_to(l, mid * 1.5, H - 4, mid * 1.15, H - 6, mid, H - 2);
    cairo_curve_to(l, mid * 0.85, H - 6, mid * 0.5, H - 4, 2, H - 10);
    cairo_close_path(l);
  };
  // The black-filled outline is handed to glow with radius 5 and is drawn before the cover, which
  // then sits over it.
  glow(cr, c.w, c.h, [&](cairo_t* l) { cover(l); cairo_set_source_rgb(l, 0, 0, 0); cairo_fill(l); }, 5, rgba{0.02, 0.0, 0.05, 0.8});
  cover(cr);
  cairo_surface_t* leather = tex_velvet(c.w, c.h, c.seed, cl, cd);
  cairo_set_source_surface(cr, leather, 0, 0);
  // fill_preserve keeps the outline for the rim light and the dark stroke. The texture surface is
  // destroyed only after the fill has used it.
  cairo_fill_preserve(cr);
  cairo_surface_destroy(leather);
  rim_light(cr, 1.5, with_alpha(look::amber, 0.5));
  cairo_set_source_rgba(cr, 0.08, 0.01, 0.02, 1);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Gold tooling along the cover edge.
  cairo_set_source_rgba(cr, 0.9, 0.7, 0.35, 0.55);
  cairo_set_line_width(cr, 1);
  // The tooling line is inset 7 px from the sides and 12 px from the top and bottom, within the
  // bowed cover.
  path_roundrect(cr, 7, 12, W - 14, H - 24, 6);
  cairo_stroke(cr);
  // Page stacks under the top pages (thin lines at the outer edges).
  for (int i = 4; i >= 1; i--) {
    double o = i * 1.4;
    path_roundrect(cr, pg[0] - o * 0.6, pg[1] + o, mid - pg[0] + o * 0.6, pg[3] - pg[1], 3);
    path_roundrect(cr, mid, pg[1] + o, pg[2] - mid + o * 0.6, pg[3] - pg[1], 3);
    cairo_set_source_rgb(cr, 0.78 - i * 0.05, 0.68 - i * 0.05, 0.5 - i * 0.04);
    cairo_fill(cr);
  }
  // The two pages, curving down into the gutter.
  for (int side = 0; side < 2; side++) {
    // Side 0 is the left page from pg[0] to mid; side 1 is the right page from mid to pg[2].
    double x0 = side ? mid : pg[0], x1 = side ? pg[2] : mid;
    auto page = [&](cairo_t* l) {
      // The outer edge is the one away from the spine. The top curve rises to pg[1] - 4 over the
      // page and drops to pg[1] + 6 at the spine, giving the droop into the gutter.
      double outer = side ? x1 : x0, inner = side ? x0 : x1;
      cairo_move_to(l, outer, pg[1] + 4);
      cairo_curve_to(l, (outer + inner) / 2, pg[1] - 4, inner + (outer - inner) * 0.12, pg[1] - 2, inner, pg[1] + 6);
      cairo_line_to(l, inner, pg[3] + 2);
      cairo_curve_to(l, inner + (outer - inner) * 0.12, pg[3] - 6, (outer + inner) / 2, pg[3] - 4, outer, pg[3] - 2);
      cairo_close_path(l);
    };
    page(cr);
    parchment_fill(c, rgba{0.97, 0.92, 0.80, 1}, rgba{0.78, 0.62, 0.40, 1}, 0.7, 0);
    // The outline is built again here; the gradient below fills this second copy and the thin
    // brown stroke outlines it.
    page(cr);
    // Gutter shade and outer-edge light.
    cairo_pattern_t* g = cairo_pattern_create_linear(side ? x0 : x1, 0, side ? x1 : x0, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.25, 0.12, 0.05, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0.12, 0.35, 0.2, 0.08, 0.15);
    cairo_pattern_add_color_stop_rgba(g, 0.3, 0.35, 0.2, 0.08, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 0.92, 0.3, 0.2, 0.08, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.18, 0.06, 0.25);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_source_rgba(cr, 0.45, 0.3, 0.15, 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  // Lantern light falling from the upper left, cool dusk at the lower right.
  lantern_glow(cr, W * 0.3, H * 0.25, W * 0.5, H * 0.6, look::amber, 0.10);
  lantern_glow(cr, W * 0.85, H * 0.9, W * 0.4, H * 0.4, look::dusk_violet, 0.12);
  // Ribbon bookmark lying across the top of the right page, outside the text column.
  rgba rb = c.r.colour("ribbon", rgba{0.55, 0.12, 0.2, 1});
  // By default the ribbon sits 26 px inside the right page's outer edge; "ribbon_x" moves it.
  double rx = c.r.num("ribbon_x", pg[2] - 26);
  // The ribbon is 14 px wide at the top edge and hangs to about 30% of the height. It ends in a
  // notch whose inner point is at rx + 1, 0.27·H.
  cairo_move_to(cr, rx - 7, 0);
  cairo_line_to(cr, rx + 7, 0);
  cairo_curve_to(cr, rx + 9, H * 0.12, rx + 5, H * 0.2, rx + 8, H * 0.3);
  cairo_line_to(cr, rx + 1, H * 0.27);
  cairo_line_to(cr, rx - 6, H * 0.3);
  cairo_curve_to(cr, rx - 8, H * 0.2, rx - 4, H * 0.12, rx - 7, 0);
  cairo_close_path(cr);
  // The shadow is a plain rectangle drawn through its own context l, offset slightly right of the
  // ribbon; the ribbon outline built above is filled and stroked next.
  glow(cr, c.w, c.h, [&](cairo_t* l) {
    cairo_rectangle(l, rx - 6, 4, 14, H * 0.28);
    cairo_set_source_rgb(l, 0, 0, 0);
    cairo_fill(l);
  }, 2.5, rgba{0.2, 0.1, 0.0, 0.45});
  set_source(cr, rb);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0.2, 0.02, 0.05, 0.9);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Grain comes last so it covers every layer; it is seeded with c.seed, so rebuilds match.
  surf_grain(c.surf, 0.025, c.seed);
}

// --- quill: a feather pen; its nib lies at (nibx, niby) and it leans towards the top right ---
void st_quill(canvas& c) {
  cairo_t* cr = c.cr;
  double nx = c.r.num("nibx", 10), ny = c.r.num("niby", 160);
  // The tip is fixed 8 px in from the top-right corner, so the nib keys set both lean and length.
  // With w 200 and the default nib (10, 160), the tip is (192, 8), len ≈ 237.1 and ang ≈ -0.70
  // rad.
  double ex = c.w - 8, ey = 8;  // feather tip
  double ang = std::atan2(ey - ny, ex - nx), len = std::hypot(ex - nx, ey - ny);
  // Each shape is built in a frame where x runs from the nib towards the tip. save and restore
  // undo only the transform; the path already added keeps its place.
  auto shape = [&](cairo_t* l, bool feather) {
    cairo_save(l);
    cairo_translate(l, nx, ny);
    cairo_rotate(l, ang);
    if (feather) {
      // Vane: wider on one side, from a third of the length to the tip.
      cairo_move_to(l, len * 0.28, 0);
      cairo_curve_to(l, len * 0.45, -len * 0.16, len * 0.8, -len * 0.14, len, 0);
      cairo_curve_to(l, len * 0.82, len * 0.07, len * 0.5, len * 0.09, len * 0.3, len * 0.02);
      cairo_close_path(l);
    } else {
      // Shaft and nib.
      cairo_move_to(l, 0, 0);
      cairo_line_to(l, len * 0.08, -2.6);
      cairo_line_to(l, len * 0.98, -0.6);
      cairo_line_to(l, len * 0.98, 0.6);
      cairo_line_to(l, len * 0.08, 2.6);
      cairo_close_path(l);
    }
    cairo_restore(l);
  };
  glow(cr, c.w, c.h, [&](cairo_t* l) {
    // The shadow layer draws both parts offset by (6, 8) and fills them once in black.
    cairo_translate(l, 6, 8);
    shape(l, true);
    shape(l, false);
    cairo_set_source_rgb(l, 0, 0, 0);
    cairo_fill(l);
  }, 4, rgba{0.05, 0.02, 0.1, 0.45});
  shape(cr, true);
  cairo_save(cr);
  // The vane clip keeps the gradient paint and the barbs inside the feather. The restore below
  // lifts the clip before the shaft is drawn.
  cairo_clip_preserve(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(nx, ny, ex, ey);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.42, 0.55);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 0.93, 0.90, 0.96);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.75, 0.70, 0.85);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // Barbs.
  cairo_set_line_width(cr, 0.7);
  // Seeding with c.seed makes the barb lengths, angles and alphas the same on every build.
  cg_rng rng(c.seed);
  for (int i = 0; i < 70; i++) {
    // Barbs start at t from 0.3 to 0.99 along the nib-to-tip line and alternate sides. Their
    // length is 10 plus up to 26 scaled by sin(t·π), longest at t = 0.5 and near 10 at the tip.
    // The swept angle ends about 0.6 rad off the shaft.
    double t = 0.3 + 0.7 * i / 70.0;
    double bx = nx + (ex - nx) * t, by = ny + (ey - ny) * t;
    double side = i % 2 ? 1 : -1, l = 10 + rng.range(0, 26) * std::sin(t * M_PI);
    double a = ang + side * (1.1 + rng.range(-0.15, 0.15));
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, bx + l * std::cos(a - side * 0.5), by + l * std::sin(a - side * 0.5));
    cairo_set_source_rgba(cr, 0.35, 0.28, 0.45, rng.range(0.2, 0.5));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 0.3, 0.22, 0.35, 0.8);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  shape(cr, false);
  // The shaft gradient is dark for the first 10% (the inked nib), browns to 12%, then turns pale
  // quill up to the tip.
  cairo_pattern_t* s = cairo_pattern_create_linear(nx, ny, ex, ey);
  cairo_pattern_add_color_stop_rgb(s, 0, 0.08, 0.06, 0.1);
  cairo_pattern_add_color_stop_rgb(s, 0.1, 0.55, 0.42, 0.2);
  cairo_pattern_add_color_stop_rgb(s, 0.12, 0.95, 0.88, 0.7);
  cairo_pattern_add_color_stop_rgb(s, 1, 0.85, 0.8, 0.7);
  cairo_set_source(cr, s);
  cairo_fill(cr);
  cairo_pattern_destroy(s);
  // A wet ink glint at the nib.
  lantern_glow(cr, nx + 2, ny - 2, 4, 4, rgba{0.5, 0.55, 1, 1}, 0.6);
}

// --- scroll: the spell-scroll parchment between two wooden rods, with a faint magic circle
// around the trace area (keys circle = cx cy r) ---
void st_scroll(canvas& c) {
  cairo_t* cr = c.cr;
  // The paper is inset 38 px from each side. It spans 0.6·rod from the top and bottom, so its ends
  // lie under the rods: with rod 22, the paper starts at y 13.2 inside a rod body reaching from 3
  // to 21.
  double W = c.w, H = c.h, rod = c.r.num("rod", 22), px0 = 38, px1 = W - 38;
  double py0 = rod * 0.6, py1 = H - rod * 0.6;
  glow(cr, c.w, c.h, [&](cairo_t* l) { cairo_rectangle(l, px0, py0 + 6, px1 - px0, py1 - py0); cairo_set_source_rgb(l, 0, 0, 0); cairo_fill(l); },
       8, rgba{0.02, 0, 0.05, 0.7});
  path_tornrect(cr, px0, py0, px1 - px0, py1 - py0, 2.5, c.seed);
  parchment_fill(c, rgba{0.96, 0.9, 0.74, 1}, rgba{0.66, 0.48, 0.27, 1}, 1.1, 10);
  std::vector<double> mc = c.r.nums("circle");
  // The circle is drawn only when "circle" holds exactly three numbers.
  if (mc.size() == 3) {
    cairo_set_source_rgba(cr, 0.45, 0.25, 0.5, 0.22);
    cairo_set_line_width(cr, 1.2);
    cairo_arc(cr, mc[0], mc[1], mc[2], 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_arc(cr, mc[0], mc[1], mc[2] - 8, 0, 2 * M_PI);
    cairo_stroke(cr);
    // Runic ticks between the circles.
    cg_rng rng(c.seed);
    // There are 36 ticks, one every 10°, from mc[2] - 7 out to between mc[2] - 4 and mc[2] - 1,
    // each slanted by 0.05 rad. They collect into one path and take the circle's colour and width
    // in a single stroke.
    for (int i = 0; i < 36; i++) {
      double a = i * M_PI / 18;
      double r0 = mc[2] - 7, r1 = mc[2] - 1 - rng.range(0, 3);
      cairo_move_to(cr, mc[0] + r0 * std::cos(a), mc[1] + r0 * std::sin(a));
      cairo_line_to(cr, mc[0] + r1 * std::cos(a + 0.05), mc[1] + r1 * std::sin(a + 0.05));
    }
    cairo_stroke(cr);
    lantern_glow(cr, mc[0], mc[1], mc[2], mc[2], rgba{0.6, 0.45, 0.9, 1}, 0.08);
  }
  // Rods with brass finials.
  for (double y : {rod / 2 + 1, H - rod / 2 - 1}) {
    path_roundrect(cr, 14, y - rod / 2 + 2, W - 28, rod - 4, (rod - 4) / 2);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - rod / 2, 0, y + rod / 2);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.45, 0.28, 0.16);
    cairo_pattern_add_color_stop_rgb(g, 0.35, 0.62, 0.42, 0.25);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.06, 0.04);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_source_rgba(cr, 0.08, 0.04, 0.02, 1);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (double x : {12.0, W - 12}) brass_stud(cr, x, y, rod * 0.42);
  }
  surf_grain(c.surf, 0.03, c.seed);
}

// --- inkdot: one blot of violet-black ink, slightly irregular ---
void st_inkdot(canvas& c) {
  cairo_t* cr = c.cr;
  // r is half the smaller side less 1 px, so the blot stays inside the canvas.
  double cx = c.w / 2, cy = c.h / 2, r = std::min(c.w, c.h) / 2 - 1;
  noise2 n{c.seed};
  // With no current point after new_sub_path, the first line_to starts the outline.
  cairo_new_sub_path(cr);
  for (int i = 0; i < 40; i++) {
    // Noise is sampled on a circle of radius 2 around (5, 5). The first and last samples meet, so
    // the 40-point outline closes smoothly, and its shape depends only on the seed.
    double a = i * 2 * M_PI / 40, rr = r * (0.72 + 0.22 * n.value(std::cos(a) * 2 + 5, std::sin(a) * 2 + 5));
    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  rgba ink = c.r.colour("colour", rgba{0.14, 0.06, 0.22, 1});
  // The ink is 0.95 alpha at the centre and 0.9 out to 70%, then a fully opaque rim at 60% of the
  // colour.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, ink.r, ink.g, ink.b, 0.95);
  cairo_pattern_add_color_stop_rgba(g, 0.7, ink.r, ink.g, ink.b, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 1, ink.r * 0.6, ink.g * 0.6, ink.b * 0.6, 1);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The blur runs after the fill to soften the blot's jagged edge.
  surf_blur(c.surf, 0.6);
}

// --- seals: three wax seals with stamped stars, overlapping on a ribbon ---
void seal(cairo_t* cr, double x, double y, double r, rgba wax, uint64_t seed) {
  noise2 n{seed};
  cairo_new_sub_path(cr);
  for (int i = 0; i < 48; i++) {
    // The outline is 48 noisy points, sampled like inkdot around (9, 9); each seal's own seed
    // gives it a different rim.
    double a = i * 2 * M_PI / 48, rr = r * (0.9 + 0.12 * n.value(std::cos(a) * 2.2 + 9, std::sin(a) * 2.2 + 9));
    cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
  }
  cairo_close_path(cr);
  // The highlight centre is offset up and to the left. Lightened channels are clamped to 1, so a
  // pale wax cannot exceed white.
  cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.4, r * 0.1, x, y, r * 1.05);
  cairo_pattern_add_color_stop_rgb(g, 0, std::min(1.0, wax.r + 0.35), std::min(1.0, wax.g + 0.3), std::min(1.0, wax.b + 0.3));
  cairo_pattern_add_color_stop_rgb(g, 0.5, wax.r, wax.g, wax.b);
  cairo_pattern_add_color_stop_rgb(g, 1, wax.r * 0.4, wax.g * 0.35, wax.b * 0.4);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The stamp ring lies at 0.62·r, with its width never below 0.8 px on small seals.
  cairo_arc(cr, x, y, r * 0.62, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, wax.r * 0.45, wax.g * 0.4, wax.b * 0.45, 0.8);
  cairo_set_line_width(cr, std::max(0.8, r * 0.08));
  cairo_stroke(cr);
  // The star is drawn twice: once filled dark and shifted down 0.03·r, then as a faint light
  // outline shifted 0.6 px up-left, which reads as an embossed edge.
  path_star(cr, x, y + r * 0.03, r * 0.42, r * 0.17, 5);
  cairo_set_source_rgba(cr, wax.r * 0.45, wax.g * 0.4, wax.b * 0.45, 0.85);
  cairo_fill(cr);
  path_star(cr, x - 0.6, y - 0.6, r * 0.42, r * 0.17, 5);
  cairo_set_source_rgba(cr, 1, 0.9, 0.8, 0.25);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

void st_seals(canvas& c) {
  cairo_t* cr = c.cr;
  // Seal radius is 0.26 of the smaller side; the bottom seal is 8% larger.
  double W = c.w, H = c.h, r = std::min(W, H) * 0.26;
  // The ribbon is painted first and the seals after it, each over the previous, so the red one
  // lies on top.
  auto all = [&](cairo_t* l) {
    // Ribbon behind the seals.
    cairo_move_to(l, W * 0.08, H * 0.78);
    cairo_curve_to(l, W * 0.3, H * 0.55, W * 0.6, H * 0.95, W * 0.92, H * 0.7);
    cairo_line_to(l, W * 0.95, H * 0.8);
    cairo_curve_to(l, W * 0.6, H * 1.02, W * 0.3, H * 0.66, W * 0.1, H * 0.88);
    cairo_close_path(l);
    cairo_set_source_rgb(l, 0.75, 0.58, 0.28);
    cairo_fill(l);
    seal(l, W * 0.34, H * 0.38, r, rgba{0.2, 0.25, 0.55, 1}, c.seed + 1);
    seal(l, W * 0.66, H * 0.42, r, rgba{0.18, 0.42, 0.26, 1}, c.seed + 2);
    seal(l, W * 0.5, H * 0.62, r * 1.08, rgba{0.62, 0.08, 0.1, 1}, c.seed + 3);
  };
  // The whole group goes through one with_shadow call, so the ribbon and the seals cast a single
  // shadow.
  with_shadow(cr, c.w, c.h, all, 1.5, 2, 1.5, rgba{0, 0, 0, 0.6});
}
}  // namespace

// Names map to their painting functions; recipes choose them with "style = ...".
const std::vector<style_entry> styles_book = {
    {"book", st_book}, {"quill", st_quill}, {"scroll", st_scroll}, {"inkdot", st_inkdot}, {"seals", st_seals},
};
// Built during static initialisation. The default argument records this file's name with the
// table.
static style_registration reg(styles_book);
