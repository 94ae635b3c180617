// The clock dial of the secret room (style "puz_dome", key "part"): the clock under the glass dome
// seen face on, by the light of the candle on the vault's ledge.
//   bg       550x400: dark stone behind, the brass drum and ivory dial centred at (275,200), the
//            track of the tiles at radius 95, the two side holders at (90,200) and (460,200), the hour
//            button (375,300 36x36) and the minute button (405,260 36x36)
//   center   the dial's middle boss (the grip that turns the ring, radius 60); center2 the same lit
//   cir      one ivory tile (the game writes its number); cir2 the same lit
//   h, m     the hour and minute hands, pointing straight up from the picture's centre
#include <cmath>
#include <cstdio>

#include "cg_common.h"
#include "kit_manor.h"

namespace {
using namespace km;

const rgba candle{1.0, 0.72, 0.40, 1};

void brass(cairo_t* cr, double x0, double y0, double x1, double y1, double k = 1) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.95 * k, 0.80 * k, 0.48 * k);
  cairo_pattern_add_color_stop_rgb(g, 0.45, 0.68 * k, 0.48 * k, 0.22 * k);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.30 * k, 0.20 * k, 0.09 * k);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void ring_stroke(cairo_t* cr, double cx, double cy, double r, double w, rgba c) {
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_line_width(cr, w);
  set_source(cr, c);
  cairo_stroke(cr);
}

void push_button(cairo_t* cr, double x, double y, double s, bool minute) {
  const double cx = x + s / 2, cy = y + s / 2;
  cairo_arc(cr, cx + 2, cy + 3, s / 2, 0, 2 * M_PI);
  fill(cr, rgba{0, 0, 0, 0.6});
  cairo_arc(cr, cx, cy, s / 2, 0, 2 * M_PI);
  brass(cr, x, y, x + s, y + s, 0.85);
  cairo_arc(cr, cx, cy, s / 2 - 5, 0, 2 * M_PI);
  brass(cr, x + s, y + s, x, y, 1);
  // An engraved hand shows which hand it moves: short for the hour, long for the minute.
  const double len = minute ? 11 : 7;
  cairo_set_line_width(cr, minute ? 2 : 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_source(cr, rgba{0.18, 0.11, 0.05, 1});
  cairo_move_to(cr, cx, cy + 3);
  cairo_line_to(cr, cx, cy + 3 - len);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy + 3, 2, 0, 2 * M_PI);
  fill(cr, rgba{0.18, 0.11, 0.05, 1});
}

void paint_bg(canvas& c) {
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  stone_style st;
  st.seed = c.seed;
  st.base = {0.40, 0.37, 0.36, 1};
  st.vary = {0.30, 0.29, 0.31, 1};
  st.mortar = {0.12, 0.11, 0.11, 1};
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  fill_fn(cr, [&](double x, double y) { return mat_stone(st, x, y); });
  const double cx = 275, cy = 200;
  // The holders: brass cradles on arms reaching out from the drum.
  for (double hx : {90.0, 460.0}) {
    double ax = hx < cx ? hx + 26 : hx - 26;
    cairo_rectangle(cr, std::min(ax, hx < cx ? cx - 150 : cx + 150), cy - 7, std::fabs(ax - (hx < cx ? cx - 150 : cx + 150)), 14);
    brass(cr, 0, cy - 7, 0, cy + 7, 0.8);
    cairo_arc(cr, hx + 2, cy + 3, 31, 0, 2 * M_PI);
    fill(cr, rgba{0, 0, 0, 0.55});
    cairo_arc(cr, hx, cy, 31, 0, 2 * M_PI);
    brass(cr, hx - 31, cy - 31, hx + 31, cy + 31);
    cairo_arc(cr, hx, cy, 26, 0, 2 * M_PI);
    fill(cr, rgba{0.10, 0.07, 0.05, 1});
  }
  // The drum and its dial.
  cairo_arc(cr, cx + 5, cy + 8, 158, 0, 2 * M_PI);
  fill(cr, rgba{0, 0, 0, 0.6});
  cairo_arc(cr, cx, cy, 156, 0, 2 * M_PI);
  brass(cr, cx - 156, cy - 156, cx + 156, cy + 156);
  cairo_arc(cr, cx, cy, 140, 0, 2 * M_PI);
  brass(cr, cx + 140, cy + 140, cx - 140, cy - 140, 0.9);
  cairo_arc(cr, cx, cy, 132, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - 40, cy - 50, 10, cx, cy, 132);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.93, 0.89, 0.78);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.62, 0.56, 0.44);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The minute marks round the rim, longer at the twelve places (where the tiles sit when in order).
  for (int i = 0; i < 60; i++) {
    double a = i * M_PI / 30;
    double r0 = i % 5 ? 126 : 120;
    cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
    cairo_line_to(cr, cx + 131 * std::cos(a), cy + 131 * std::sin(a));
  }
  cairo_set_line_width(cr, 1.3);
  set_source(cr, rgba{0.22, 0.16, 0.10, 1});
  cairo_stroke(cr);
  // The groove the tiles run in, with its twelve sockets.
  ring_stroke(cr, cx, cy, 95, 50, rgba{0.30, 0.24, 0.16, 0.45});
  ring_stroke(cr, cx, cy, 70, 1.5, rgba{0.25, 0.18, 0.10, 0.8});
  ring_stroke(cr, cx, cy, 120, 1.5, rgba{0.25, 0.18, 0.10, 0.8});
  for (int i = 0; i < 12; i++) {
    double a = i * M_PI / 6;
    cairo_arc(cr, cx + 95 * std::cos(a), cy + 95 * std::sin(a), 23, 0, 2 * M_PI);
    fill(cr, rgba{0.20, 0.15, 0.09, 0.55});
  }
  // The slots at the left and right points where a tile can be slid out.
  for (double sx : {-1.0, 1.0}) {
    cairo_rectangle(cr, sx < 0 ? cx - 185 : cx + 95, cy - 16, 90, 32);
    fill(cr, rgba{0.12, 0.09, 0.06, 0.7});
  }
  push_button(cr, 375, 300, 36, false);
  push_button(cr, 405, 260, 36, true);
  rig r;
  r.ambient_top = {0.45, 0.42, 0.46, 1};
  r.ambient_bottom = {0.30, 0.28, 0.32, 1};
  r.bottom = 400;
  r.lamps = {{80, -40, 520, candle, 1.5}};
  light_apply(l, r);
  halo(cr, 80, -20, 240, candle, 0.15);
  layer_flush(c, l);
  vignette(c, 0.55, 0.5);
  surf_grain(c.surf, 0.02, c.seed);
}

void paint_center(canvas& c, bool lit) {
  cairo_t* cr = c.cr;
  const double cx = c.w / 2.0, cy = c.h / 2.0, r = c.w / 2.0 - 2;
  if (lit) {
    halo(cr, cx, cy, r, rgba{1, 0.8, 0.4, 1}, 0.55);
  }
  // A knurled grip: the ring turns when it is pushed left or right.
  cairo_new_path(cr);
  for (int i = 0; i < 96; i++) {
    double a = i * 2 * M_PI / 96, rr = (i % 2) ? r - 12 : r - 14;
    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  brass(cr, cx - r, cy - r, cx + r, cy + r, lit ? 1.1 : 0.85);
  cairo_arc(cr, cx, cy, r - 22, 0, 2 * M_PI);
  brass(cr, cx + r, cy + r, cx - r, cy - r, lit ? 1.15 : 0.9);
  // Engraved sun at the middle, the arrows of turning on either side.
  path_star(cr, cx, cy, 18, 9, 12, -90);
  fill(cr, lit ? rgba{1, 0.92, 0.6, 1} : rgba{0.35, 0.24, 0.10, 1});
  cairo_arc(cr, cx, cy, 7, 0, 2 * M_PI);
  fill(cr, rgba{0.20, 0.13, 0.06, 1});
  cairo_set_line_width(cr, 2);
  set_source(cr, rgba{0.25, 0.16, 0.06, 0.9});
  for (double s : {-1.0, 1.0}) {
    cairo_arc(cr, cx, cy, 30, s < 0 ? M_PI * 0.8 : -M_PI * 0.2, s < 0 ? M_PI * 1.2 : M_PI * 0.2);
    cairo_stroke(cr);
  }
}

void paint_tile(canvas& c, bool lit) {
  cairo_t* cr = c.cr;
  const double cx = c.w / 2.0, cy = c.h / 2.0, r = c.w / 2.0 - 3;
  if (lit) halo(cr, cx, cy, r + 2, rgba{1, 0.75, 0.35, 1}, 0.6);
  cairo_arc(cr, cx + 1, cy + 2, r, 0, 2 * M_PI);
  fill(cr, rgba{0, 0, 0, 0.5});
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  brass(cr, cx - r, cy - r, cx + r, cy + r);
  cairo_arc(cr, cx, cy, r - 4, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - 6, cy - 7, 2, cx, cy, r - 4);
  if (lit) {
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.98, 0.86);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.98, 0.82, 0.50);
  } else {
    cairo_pattern_add_color_stop_rgb(g, 0, 0.95, 0.92, 0.84);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.70, 0.64, 0.52);
  }
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// A blued-steel hand from the centre upwards: a spade tip for the hour, a slim arrow for the minute.
void paint_hand(canvas& c, bool minute) {
  cairo_t* cr = c.cr;
  const double cx = c.w / 2.0, cy = c.h / 2.0, len = cy - 4;
  const double w = minute ? 3 : 5;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w, cy + 12);
  cairo_line_to(cr, cx - w * 0.6, cy - len * 0.75);
  if (minute) {
    cairo_line_to(cr, cx - 5, cy - len * 0.75);
    cairo_line_to(cr, cx, cy - len);
    cairo_line_to(cr, cx + 5, cy - len * 0.75);
  } else {
    cairo_curve_to(cr, cx - 12, cy - len * 0.8, cx - 6, cy - len, cx, cy - len);
    cairo_curve_to(cr, cx + 6, cy - len, cx + 12, cy - len * 0.8, cx + w * 0.6, cy - len * 0.75);
  }
  cairo_line_to(cr, cx + w * 0.6, cy - len * 0.75);
  cairo_line_to(cr, cx + w, cy + 12);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - 8, 0, cx + 8, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.30, 0.34, 0.55);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 0.12, 0.14, 0.28);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.05, 0.06, 0.12);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_arc(cr, cx, cy, 7, 0, 2 * M_PI);
  brass(cr, cx - 7, cy - 7, cx + 7, cy + 7);
  cairo_arc(cr, cx, cy, 2.5, 0, 2 * M_PI);
  fill(cr, rgba{0.15, 0.1, 0.05, 1});
}

void st_puz_dome(canvas& c) {
  std::string part = c.r.str("part");
  if (part == "bg") paint_bg(c);
  else if (part == "center") paint_center(c, false);
  else if (part == "center2") paint_center(c, true);
  else if (part == "cir") paint_tile(c, false);
  else if (part == "cir2") paint_tile(c, true);
  else if (part == "h") paint_hand(c, false);
  else if (part == "m") paint_hand(c, true);
  else {
    fprintf(stderr, "%s:%d: [%s] unknown clock-dial part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"puz_dome", st_puz_dome}};
style_registration reg(table);

}  // namespace
