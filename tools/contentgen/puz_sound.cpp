// The wave machine's panel on the beach (puzzle "q_sound"): a mahogany cabinet front lit by a
// lantern at dusk, a round-cornered screen of green glass with the wanted wave painted on it in
// pale chalk, four brass knob seats and a play button. Style "puz_sound", key part = bg | off | knob
// | hole | arr | play | playbad | dot. The chalk wave is the wave of the knob setting (3, 1, 3, 3)
// exactly as the game draws it: 6 periods per 360 pixels, phase 990 degrees, amplitude 30 falling
// by 0.06 a step, from (118, 150) over 316 pixels.
#include <cmath>

#include "cg_common.h"
#include "kit_island.h"

namespace {
using namespace isle;

const sun LAMP = {0.6, -0.8, 0.7, col("#ffd9a0"), col("#3a2a30")};
constexpr double SX = 106, SY = 25, SW = 340, SH = 260, SR = 14;  // the screen's glass
constexpr double KY = 345;                                          // knob row

void screen_path(cairo_t* cr) { path_roundrect(cr, SX, SY, SW, SH, SR); }

// Fills the current path with a texture made for it, then frees the texture.
void fill_tex(cairo_t* cr, cairo_surface_t* tex) {
  fill_with(cr, tex);
  cairo_surface_destroy(tex);
}

void paint_bg(canvas& c) {
  pic p = pic_at(c, 0, 0);
  cairo_t* cr = p.cr;
  // Cabinet front: vertical mahogany boards, warmer towards the lantern on the right.
  cairo_rectangle(cr, 0, 0, 550, 400);
  fill_shader(p, [](double x, double y) {
    rgba w = wood_shader(col("#8a4a2c"), col("#2a140c"), 0x5A01, 90, 1.2)(x, y);
    const double board = std::fabs(std::fmod(x + 1000, 92.0) - 46);
    if (board > 44.5) w = scale(w, 0.45);
    return scale(w, 0.55 + 0.5 * clamp01(0.3 + x / 700 - y / 1400));
  });
  // Brass bezel round the screen and its rivets.
  path_roundrect(cr, SX - 12, SY - 12, SW + 24, SH + 24, SR + 10);
  fill_tex(cr, tex_metal(550, 400, 0x5A02, col("#5a3e1a"), col("#e8c070")));
  path_roundrect(cr, SX - 12, SY - 12, SW + 24, SH + 24, SR + 10);
  rim_light(cr, 2, col("#fff0c0", 0.7));
  cairo_new_path(cr);
  for (double x : {SX - 5, SX + SW + 5})
    for (double y : {SY - 5, SY + SH + 5}) {
      cairo_arc(cr, x, y, 3.2, 0, 2 * M_PI);
      set_source(cr, col("#3a2810"));
      cairo_fill(cr);
      cairo_arc(cr, x - 0.8, y - 0.8, 1.6, 0, 2 * M_PI);
      set_source(cr, col("#ffe8b0"));
      cairo_fill(cr);
    }
  // The glass: deep green, lighter in the middle, a fine graticule.
  screen_path(cr);
  fill_shader(p, [](double x, double y) {
    const double d = std::hypot((x - 276) / 200, (y - 150) / 150);
    return mix(col("#16382a"), col("#030a08"), clamp01(d));
  });
  cairo_save(cr);
  screen_path(cr);
  cairo_clip(cr);
  set_source(cr, col("#4a8a64", 0.22));
  cairo_set_line_width(cr, 1);
  for (double x = 118; x <= 434 + 0.5; x += 316 / 8.0) {
    cairo_move_to(cr, x + 0.5, SY);
    cairo_line_to(cr, x + 0.5, SY + SH);
  }
  for (double y = 150 - 120; y <= 150 + 120; y += 30) {
    cairo_move_to(cr, SX, y + 0.5);
    cairo_line_to(cr, SX + SW, y + 0.5);
  }
  cairo_stroke(cr);
  // The wanted wave, chalked on the glass by a steady hand: dashes along the exact curve.
  const double f = 6, dis = 165, corr = -0.06;
  double a = 30;
  cairo_new_path(cr);
  for (int i = 0; i <= 316 * 6; i++) {
    a += corr;
    const double y = std::sin((f * dis + i) * M_PI / 180) * a, x = i / f;
    if (i == 0) cairo_move_to(cr, 118 + x, 150 + y);
    else cairo_line_to(cr, 118 + x, 150 + y);
  }
  const double dash[] = {7, 4};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 4);
  set_source(cr, col("#f0e0b0", 0.14));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 1.8);
  set_source(cr, col("#f4e6c0", 0.62));
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_restore(cr);
  screen_path(cr);
  inner_shadow(cr, 550, 400, 8, col("#000000", 0.8));
  cairo_new_path(cr);

  // The control strip: a darker board with the four knob seats and the play button's recess.
  path_roundrect(cr, 70, 306, 420, 80, 10);
  fill_tex(cr, tex_wood(550, 400, 0x5A03, col("#1e0e08"), col("#5a2e1a")));
  path_roundrect(cr, 70, 306, 420, 80, 10);
  rim_light(cr, 1.5, col("#ffd8a0", 0.4));
  cairo_new_path(cr);
  for (int k = 0; k < 4; k++) {
    const double x = 109 + 60 * k, y = KY - 4;
    cairo_arc(cr, x, y, 27, 0, 2 * M_PI);
    fill_tex(cr, tex_metal(550, 400, 0x5A10 + k, col("#4a3214"), col("#d8b060")));
    // Four marks: the knob's four settings (up, right, down, left).
    for (int m = 0; m < 4; m++) {
      const double th = (m * 90 - 90) * M_PI / 180;
      cairo_move_to(cr, x + 22 * std::cos(th), y + 22 * std::sin(th));
      cairo_line_to(cr, x + 27 * std::cos(th), y + 27 * std::sin(th));
    }
    set_source(cr, col("#2a1a08"));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  path_roundrect(cr, 333, 322, 134, 46, 10);
  set_source(cr, col("#140806", 0.85));
  cairo_fill(cr);
  // The lantern's light from the upper right and the dusk around the edges.
  glow_add(p, 520, 40, 260, 220, col("#ffb060"), 0.22);
  finish(p, 0.35, 0.03);
}

// The screen when it is off: dark glass with the lantern's reflection (the chalk shows faintly).
void paint_off(canvas& c) {
  pic p = pic_at(c, SX, SY);
  cairo_t* cr = p.cr;
  screen_path(cr);
  fill_shader(p, [](double x, double y) { return mix(col("#050c0a", 0.8), col("#000000", 0.9), clamp01((y - SY) / SH)); });
  cairo_save(cr);
  screen_path(cr);
  cairo_clip(cr);
  cairo_move_to(cr, SX + 210, SY);
  cairo_line_to(cr, SX + 290, SY);
  cairo_line_to(cr, SX + 150, SY + SH);
  cairo_line_to(cr, SX + 90, SY + SH);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, SY, 0, SY + SH);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.7, 0.10);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.7, 0.0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// A black knob with a knurled skirt; its cap (the pointer's pivot) 4 pixels above the centre.
void paint_knob(canvas& c) {
  cairo_t* cr = c.cr;
  const double x = c.w / 2.0 - 1, y = c.h / 2.0 - 4;
  with_shadow(cr, c.w, c.h, [&](cairo_t* k) {
    for (int i = 0; i < 24; i++) {
      const double th = i * M_PI / 12;
      cairo_arc(k, x + 19 * std::cos(th), y + 19 * std::sin(th), 2.2, 0, 2 * M_PI);
      cairo_close_path(k);
    }
    cairo_arc(k, x, y, 19, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_radial(x - 6, y - 8, 2, x, y, 21);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.30, 0.26);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.06, 0.05, 0.05);
    cairo_set_source(k, g);
    cairo_fill(k);
    cairo_pattern_destroy(g);
    cairo_arc(k, x, y, 12, 0, 2 * M_PI);
    g = cairo_pattern_create_linear(0, y - 12, 0, y + 12);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.28, 0.24, 0.22);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.08, 0.07, 0.07);
    cairo_set_source(k, g);
    cairo_fill(k);
  }, 2, 4, 3, col("#000000", 0.6));
}

// The empty socket: a dark hole with a bare spindle.
void paint_hole(canvas& c) {
  cairo_t* cr = c.cr;
  const double x = c.w / 2.0 - 1, y = c.h / 2.0 - 4;
  cairo_arc(cr, x, y, 15, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(x, y + 3, 2, x, y, 15);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.02, 0.01, 0.01);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.16, 0.10, 0.06);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_arc(cr, x, y, 4, 0, 2 * M_PI);
  set_source(cr, col("#b09060"));
  cairo_fill(cr);
  cairo_rectangle(cr, x - 4, y - 1, 8, 2);
  set_source(cr, col("#3a2a18"));
  cairo_fill(cr);
}

// The knob's pointer: a cream line from the centre up (the game turns it 90 degrees a setting).
void paint_arr(canvas& c) {
  cairo_t* cr = c.cr;
  const double x = c.w / 2.0, y = c.h / 2.0;
  cairo_move_to(cr, x, y - 3);
  cairo_line_to(cr, x, y - 17);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 3.5);
  set_source(cr, col("#f4ead0"));
  cairo_stroke(cr);
  cairo_arc(cr, x, y - 17, 2.5, 0, 2 * M_PI);
  set_source(cr, col("#fff8e0"));
  cairo_fill(cr);
}

// The play button: an ivory plate in a brass rim (its label is written over it by the game).
void paint_play(canvas& c, bool bad) {
  cairo_t* cr = c.cr;
  if (bad) {
    glow(cr, c.w, c.h, [&](cairo_t* k) {
      path_roundrect(k, 8, 6, c.w - 16, c.h - 12, 8);
      set_source(k, col("#ff2010"));
      cairo_fill(k);
    }, 4, col("#ff3010", 0.9));
    path_roundrect(cr, 6, 4, c.w - 12, c.h - 8, 8);
    set_source(cr, col("#ff3018", 0.35));
    cairo_fill(cr);
    return;
  }
  with_shadow(cr, c.w, c.h, [&](cairo_t* k) {
    path_roundrect(k, 4, 3, c.w - 8, c.h - 7, 9);
    fill_tex(k, tex_metal(c.w, c.h, 0x5A20, col("#5a3e1a"), col("#e8c070")));
    path_roundrect(k, 8, 7, c.w - 16, c.h - 15, 6);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 7, 0, c.h - 8);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.96, 0.92, 0.80);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.74, 0.66, 0.52);
    cairo_set_source(k, g);
    cairo_fill(k);
    cairo_pattern_destroy(g);
  }, 1, 2, 2, col("#000000", 0.6));
}

// A dot of the live wave: soft and white (the game tints it green and adds it).
void paint_dot(canvas& c) {
  cairo_t* cr = c.cr;
  cairo_pattern_t* g = cairo_pattern_create_radial(c.w / 2.0, c.h / 2.0, 0, c.w / 2.0, c.h / 2.0, c.w / 2.0);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.7);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

void st_sound(canvas& c) {
  const std::string part = c.r.str("part");
  if (part == "bg") paint_bg(c);
  else if (part == "off") paint_off(c);
  else if (part == "knob") paint_knob(c);
  else if (part == "hole") paint_hole(c);
  else if (part == "arr") paint_arr(c);
  else if (part == "play") paint_play(c, false);
  else if (part == "playbad") paint_play(c, true);
  else if (part == "dot") paint_dot(c);
  else c.ok = false;
}

const std::vector<style_entry> table = {{"puz_sound", st_sound}};
static style_registration reg(table);

}  // namespace
