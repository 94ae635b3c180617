// The scales puzzle's pictures (levels/rock): the sulfur trader's lean-to on the volcanic flank at
// dusk ("p_q_scales", 550 x 400: basalt behind, a plank floor the cubes lie on), the balance's
// stand ("p_w1", its pivot at (62, 39)), a cup ("p_cup", centred on the 90 x 10 body, its top at
// the body's top), a chain link ("p_chain", along x), the two beams at their body sizes
// ("p_plank" 150 x 10, "p_plank2" 250 x 10) and a cube ("p_b1", 42 x 42, scaled to each edge).
// Style "puz_scales", key part = bg | w1 | cup | chain | plank | plank2 | b1. The light: the red
// dusk from the upper left, the lava's glow from below.
#include <cmath>
#include <cstdio>

#include "cg_common.h"
#include "kit_island.h"

namespace {
using namespace isle;

const sun DUSK = {-0.5, -1, 0.55, col("#ffb088"), col("#4a3848")};
const rgba RIM = col("#ffb080", 0.8);
const tone BASALT = {col("#6a6068"), col("#141018")};
const tone WOOD = {col("#8a6a4a"), col("#2a1a12")};
const tone FLOOR = {col("#7a5e44"), col("#22160e")};
const rgba BRASS_L = col("#f6d088"), BRASS_M = col("#c08a3a"), BRASS_D = col("#4a2c10");
const rgba IRON_L = col("#a09890"), IRON_D = col("#201c1a");

void vignette(pic& p, double strength) {
  grade(p, [&](double x, double y, rgba c) {
    double dx = (x - 275) / 330, dy = (y - 200) / 260;
    double v = 1 - strength * smooth(0.3, 1.1, std::sqrt(dx * dx + dy * dy));
    double n = (hash01(int(x), int(y), 0x5C01) - 0.5) * 0.03;
    return rgba{c.r * v + n, c.g * v + n, c.b * v + n, c.a};
  });
}

// --- the background ---

void paint_bg(pic& p) {
  cairo_t* cr = p.cr;
  // The basalt flank behind the stall, crusted with sulfur low down.
  cairo_rectangle(cr, 0, 0, 550, 400);
  shader basalt = cliff_shader(0x5C10, BASALT, DUSK, 46, 0.05);
  noise2 n{0x5C11};
  fill_shader(p, [&](double x, double y) {
    rgba c = basalt(x, y);
    double s = smooth(0.58, 0.72, n.fbm(x / 50, y / 40, 4)) * smooth(200, 360, y);
    return mix(c, mix(col("#e0cc58"), col("#6a5418"), n.value(x / 7, y / 7)), 0.7 * s);
  });
  // A glimpse of the dusk through the gap at the top left, the lean-to's roof beam across.
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 170, 0);
  cairo_curve_to(cr, 130, 30, 70, 60, 0, 70);
  cairo_close_path(cr);
  fill_shader(p, [](double, double y) { return mix(col("#8a3a3a"), col("#d0704a"), clamp01(y / 70)); });
  plank(p, -10, 18, 560, 10, 16, WOOD, RIM, 0x5C12, true);
  for (double x : {22.0, 528.0}) plank(p, x, 12, x + (x < 100 ? -4 : 4), 372, 14, WOOD, RIM, 0x5C13 + (int)x, true);
  // The plank floor, seen a little from above; the cubes lie on its front.
  cairo_rectangle(cr, 0, 352, 550, 48);
  shader ws = wood_shader(FLOOR.light, FLOOR.dark, 0x5C14, 0, 1.2);
  fill_shader(p, [&](double x, double y) {
    double v = (y - 352) / 48;
    rgba c = ws(x, y);
    if (std::fmod(y - 352, 12) < 1.2) c = scale(c, 0.45);  // the joints between the boards
    return lit(DUSK, scale(c, 0.6 + 0.35 * v), 0, -1, 0.7);
  });
  cairo_rectangle(cr, 0, 340, 550, 12);
  fill_shader(p, [](double, double y) { return col("#000000", 0.4 * smooth(340, 352, y)); });
  // The lava's glow rising from below, the dusk on the upper left.
  glow_add(p, 400, 440, 300, 140, col("#ff7a30"), 0.22);
  glow_add(p, 60, 20, 260, 180, col("#ffa070"), 0.18);
  vignette(p, 0.5);
}

// --- the stand: a carved post on a foot, a brass cap at the pivot (62, 39) ---

void paint_stand(canvas& c) {
  pic p = pic_at(c, 0, 0);
  cairo_t* cr = p.cr;
  const double px = 62, py = 39, h = c.h;
  soft_ellipse(p, px, h - 4, 60, 5, col("#000000", 0.5));
  layer_fx fx;
  fx.lx = DUSK.lx, fx.ly = DUSK.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.35, fx.light = &DUSK;
  layer(p, [&](pic& l) {
    plank(l, px, h - 14, px, py + 6, 16, WOOD, RIM, 0x5C20);
    plank(l, 4, h - 9, 120, h - 9, 12, WOOD, RIM, 0x5C21, true);
    // Braces from the foot up the post.
    plank(l, 20, h - 14, px - 6, h - 70, 7, WOOD, RIM, 0x5C22);
    plank(l, 104, h - 14, px + 6, h - 70, 7, WOOD, RIM, 0x5C23);
    // The fork the main beam turns in, a brass cap and its bolt.
    cairo_t* c2 = l.cr;
    cairo_move_to(c2, px - 12, py + 24);
    cairo_line_to(c2, px - 10, py - 10);
    cairo_curve_to(c2, px - 8, py - 18, px + 8, py - 18, px + 10, py - 10);
    cairo_line_to(c2, px + 12, py + 24);
    cairo_close_path(c2);
    fill_shader(l, [=](double x, double y) { return lit(DUSK, mix(BRASS_L, BRASS_D, clamp01(0.35 + (x - px) / 26 + (y - py) / 80)), (x - px) / 12, -0.3, 1); });
    cairo_arc(c2, px, py - 22, 6, 0, 2 * M_PI);  // finial
    fill_shader(l, [=](double x, double y) { return mix(BRASS_L, BRASS_D, clamp01(0.3 + (x - px + y - py + 22) / 12)); });
  }, fx);
  cairo_arc(cr, px, py, 3.5, 0, 2 * M_PI);
  set_source(cr, col("#2a1a0a"));
  cairo_fill(cr);
}

// --- a cup: a shallow brass pan, rim along the body's top (y 15), rings at the chain corners ---

void paint_cup(canvas& c) {
  pic p = pic_at(c, 0, 0);
  cairo_t* cr = p.cr;
  const double top = 15, cx = c.w / 2.0;
  // The far half of the rim, seen a little from above.
  cairo_save(cr);
  cairo_translate(cr, cx, top);
  cairo_scale(cr, 46, 4);
  cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
  cairo_restore(cr);
  cairo_line_to(cr, cx + 46, top);
  cairo_close_path(cr);
  set_source(cr, mix(BRASS_D, col("#000000"), 0.3));
  cairo_fill(cr);
  // The belly below the rim.
  cairo_move_to(cr, cx - 48, top);
  cairo_curve_to(cr, cx - 40, top + 20, cx + 40, top + 20, cx + 48, top);
  cairo_close_path(cr);
  fill_shader(p, [=](double x, double y) {
    double u = (x - cx) / 48, v = (y - top) / 16;
    rgba k = mix(BRASS_L, BRASS_M, clamp01(0.3 + u * 0.6 + v * 0.5));
    k = mix(k, BRASS_D, clamp01(v * v * 0.8));
    return lit(DUSK, k, u * 0.8, v - 0.3, 1);
  });
  // The rim's lip and the two rings.
  cairo_rectangle(cr, cx - 48, top - 1, 96, 2.5);
  set_source(cr, BRASS_L);
  cairo_fill(cr);
  for (double x : {cx - 45, cx + 45}) {
    cairo_arc(cr, x, top - 2, 2.6, 0, 2 * M_PI);
    set_source(cr, IRON_L);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
}

// --- a chain link, its long side along x ---

void paint_chain(canvas& c) {
  cairo_t* cr = c.cr;
  const double w = c.w, h = c.h;
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, w / 2 - 0.8, h / 2 - 0.8);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  set_source(cr, IRON_L);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke_preserve(cr);
  set_source(cr, col("#d8d0c4", 0.6));
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

// --- a beam: dark wood with brass caps at the ends and a ring at its middle ---

void paint_beam(canvas& c, bool main) {
  pic p = pic_at(c, 0, 0);
  cairo_t* cr = p.cr;
  const double w = c.w, h = c.h;
  path_roundrect(cr, 0.5, 0.5, w - 1, h - 1, 3);
  shader ws = wood_shader(WOOD.light, WOOD.dark, main ? 0x5C30 : 0x5C31, 0, 1);
  fill_shader(p, [&](double x, double y) { return lit(DUSK, ws(x, y), 0, (y - h / 2) / (h / 2) * 0.8, 1); });
  for (double x : {0.0, w - 10}) {
    cairo_rectangle(cr, x, 0, 10, h);
    fill_shader(p, [=](double px, double py) { return lit(DUSK, mix(BRASS_L, BRASS_D, clamp01(0.25 + py / h * 0.8)), 0, py / h - 0.5, 1); });
  }
  const double bx = w / 2;
  cairo_arc(cr, bx, h / 2, main ? 4.5 : 3, 0, 2 * M_PI);
  fill_shader(p, [=](double px, double py) { return mix(BRASS_L, BRASS_D, clamp01(0.3 + (px - bx + py - h / 2) / 8)); });
  cairo_rectangle(cr, 0.5, 0.5, w - 1, 1.2);
  set_source(cr, RIM);
  cairo_fill(cr);
}

// --- a cube: a cast bronze weight, bevelled, a stamped ring on its face ---

void paint_cube(canvas& c) {
  pic p = pic_at(c, 0, 0);
  cairo_t* cr = p.cr;
  const double s = c.w, b = 5;
  cairo_rectangle(cr, 0, 0, s, s);
  fill_shader(p, [=](double x, double y) {
    rgba k = mix(col("#d49a48"), col("#6a3e16"), clamp01(0.3 + (x + y) / (2.4 * s)));
    double nx = 0, ny = 0;
    if (x < b) nx = -1;
    else if (x > s - b) nx = 1;
    if (y < b) ny = -1;
    else if (y > s - b) ny = 1;
    k = mix(k, col("#3a2410"), 0.15 * hash01(int(x / 2), int(y / 2), 0x5C40));
    return lit(DUSK, k, nx * 0.8, ny * 0.8, 1);
  });
  cairo_arc(cr, s / 2, s / 2, s * 0.22, 0, 2 * M_PI);
  set_source(cr, col("#3a200a", 0.55));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_arc(cr, s / 2 - 0.8, s / 2 - 0.8, s * 0.22, M_PI * 1.1, M_PI * 1.6);
  set_source(cr, col("#ffe0a0", 0.5));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_rectangle(cr, 0.5, 0.5, s - 1, s - 1);
  set_source(cr, col("#2a1608", 0.8));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void st_scales(canvas& c) {
  const std::string part = c.r.str("part", "bg");
  if (part == "bg") {
    pic p = pic_at(c, 0, 0);
    paint_bg(p);
  } else if (part == "w1") {
    paint_stand(c);
  } else if (part == "cup") {
    paint_cup(c);
  } else if (part == "chain") {
    paint_chain(c);
  } else if (part == "plank" || part == "plank2") {
    paint_beam(c, part == "plank2");
  } else if (part == "b1") {
    paint_cube(c);
  } else {
    fprintf(stderr, "%s:%d: [%s] unknown part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"puz_scales", st_scales}};
style_registration reg(table);

}  // namespace
