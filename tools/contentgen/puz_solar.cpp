// The solar chart behind the guest room's mirror (style "puz_solar", key "part"): a chart of the sun
// and its planets painted in gold on night-blue plaster, a brass viewer, a tray of coins.
//   bg      550x400: the chart (the sun, orbits as ornament), the viewer's dark lens centred at
//           (386,154), the tray along the bottom (y 318..398)
//   sym     220x300 drawn at (31,23): the studs on the sockets' rims, one per orbit counted out
//           from the sun (socket places and their orbits in the table below)
//   cir     74x74 socket; cir2 its glow (additive)
//   gold    310x290 drawn at (232,12): the viewer's brass frame round the lens
//   f0..f2  212x192 drawn at (280,58): flicker over the lens (additive, faint)
//   p1..p8  the planets, counted from the sun, centred in the viewer
//   c1..c8  50x50 numbered coins; cb 60x60 the coin's rim and shadow (drawn over the coin at -5,-5)
//   scr     446x62 the frost scroll lying in the tray
#include <cmath>
#include <cstdio>

#include "cg_common.h"
#include "kit_manor.h"

namespace {
using namespace km;

const rgba gold{0.92, 0.76, 0.40, 1};
// Socket top-left (area) and the orbit of the planet that belongs there.
const int sockets[8][3] = {{17, 11, 8}, {83, 76, 3}, {149, 11, 2}, {10, 127, 6}, {149, 135, 1}, {85, 188, 7}, {153, 244, 5}, {12, 241, 4}};

void brass(cairo_t* cr, double x0, double y0, double x1, double y1, double k = 1) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.95 * k, 0.80 * k, 0.48 * k);
  cairo_pattern_add_color_stop_rgb(g, 0.45, 0.68 * k, 0.48 * k, 0.22 * k);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.30 * k, 0.20 * k, 0.09 * k);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void paint_bg(canvas& c) {
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  fill_fn(cr, [&](double x, double y) {
    return mat_plaster(x, y, rgba{0.10, 0.13, 0.26, 1}, rgba{0.05, 0.06, 0.12, 1}, c.seed);
  });
  // Stars, and the sun low in the corner with its orbits sweeping over the sockets.
  cg_rng rng(c.seed ^ 5);
  for (int i = 0; i < 160; i++) {
    double x = rng.range(0, 550), y = rng.range(0, 310);
    cairo_arc(cr, x, y, rng.range(0.4, 1.3), 0, 2 * M_PI);
    fill(cr, rgba{0.95, 0.90, 0.70, rng.range(0.3, 0.9)});
  }
  const double sx = -30, sy = -30;
  cairo_set_line_width(cr, 1);
  for (int k = 1; k <= 8; k++) {
    cairo_arc(cr, sx, sy, 60 + 40 * k, 0, M_PI / 2);
    set_source(cr, with_alpha(gold, 0.22));
    cairo_stroke(cr);
  }
  halo(cr, sx + 30, sy + 30, 110, rgba{1, 0.8, 0.4, 1}, 0.5);
  path_star(cr, sx + 30, sy + 30, 40, 24, 16, -90);
  fill(cr, rgba{0.95, 0.72, 0.30, 0.9});
  // The viewer's lens, deep and starry.
  cairo_arc(cr, 386, 154, 102, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(370, 130, 10, 386, 154, 102);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.10, 0.12, 0.20);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.01, 0.02, 0.05);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  for (int i = 0; i < 40; i++) {
    double a = rng.range(0, 2 * M_PI), d = 96 * std::sqrt(rng.uni());
    cairo_arc(cr, 386 + d * std::cos(a), 154 + d * std::sin(a), 0.7, 0, 2 * M_PI);
    fill(cr, rgba{0.8, 0.85, 1, 0.6});
  }
  // The tray: a wooden trough with a felt floor.
  plank_style ps;
  ps.seed = c.seed ^ 3;
  path_roundrect(cr, 20, 318, 510, 80, 10);
  fill_fn(cr, [&](double x, double y) { return mat_planks(ps, x, y); });
  path_roundrect(cr, 30, 326, 490, 64, 6);
  fill(cr, rgba{0.20, 0.06, 0.08, 1});
  path_roundrect(cr, 30, 326, 490, 64, 6);
  inner_shadow(cr, c.w, c.h, 6, rgba{0, 0, 0, 0.8});
  cairo_new_path(cr);
  rig r;
  r.ambient_top = {0.75, 0.75, 0.85, 1};
  r.ambient_bottom = {0.55, 0.52, 0.60, 1};
  r.bottom = 400;
  r.lamps = {{560, 420, 420, rgba{1.0, 0.7, 0.4, 1}, 1.0}};
  light_apply(l, r);
  layer_flush(c, l);
  // Shards of the mirror still in the frame's edge.
  cairo_t* k = c.cr;
  for (auto [x0, y0, x1, y1, x2, y2] : {std::tuple{0.0, 0.0, 70.0, 0.0, 0.0, 40.0}, std::tuple{550.0, 0.0, 500.0, 0.0, 550.0, 60.0},
                                        std::tuple{0.0, 400.0, 0.0, 330.0, 30.0, 400.0}}) {
    poly(k, {{x0, y0}, {x1, y1}, {x2, y2}});
    fill(k, rgba{0.75, 0.82, 0.95, 0.35});
  }
  vignette(c, 0.45, 0.55);
  surf_grain(c.surf, 0.02, c.seed);
}

void paint_sym(canvas& c) {
  cairo_t* cr = c.cr;
  // Each socket carries its planet's orbit on its rim: one gold stud per orbit out from the sun.
  // Along the top of the rim, or round to the side for the sockets at the chart's edges.
  const double side[8] = {M_PI / 4, -M_PI / 2, M_PI / 2, -M_PI / 4, -M_PI / 2, -M_PI / 2, -M_PI / 2, -M_PI / 4};
  for (int k = 0; k < 8; k++) {
    const int* s = sockets[k];
    const double cx = s[0] + 37 - 31, cy = s[1] + 37 - 23;
    for (int i = 0; i < s[2]; i++) {
      const double a = side[k] + (i - (s[2] - 1) / 2.0) * 0.27;
      const double x = cx + 40 * std::cos(a), y = cy + 40 * std::sin(a);
      cairo_arc(cr, x + 0.8, y + 1, 3.6, 0, 2 * M_PI);
      fill(cr, rgba{0, 0, 0, 0.7});
      cairo_arc(cr, x, y, 3.4, 0, 2 * M_PI);
      fill(cr, rgba{1.0, 0.93, 0.62, 1});
      cairo_arc(cr, x - 1, y - 1, 1.2, 0, 2 * M_PI);
      fill(cr, rgba{1, 1, 1, 0.9});
    }
  }
}

void paint_cir(canvas& c, bool glow) {
  cairo_t* cr = c.cr;
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  if (glow) {
    halo(cr, cx, cy, 36, rgba{1, 0.85, 0.5, 1}, 0.9);
    return;
  }
  cairo_arc(cr, cx + 1, cy + 2, 35, 0, 2 * M_PI);
  fill(cr, rgba{0, 0, 0, 0.55});
  cairo_arc(cr, cx, cy, 35, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx, cy, 27, 2 * M_PI, 0);
  brass(cr, cx - 35, cy - 35, cx + 35, cy + 35);
  cairo_arc(cr, cx, cy, 27, 0, 2 * M_PI);
  fill(cr, rgba{0.03, 0.04, 0.08, 1});
  cairo_arc(cr, cx, cy, 27, 0, 2 * M_PI);
  inner_shadow(cr, c.w, c.h, 4, rgba{0, 0, 0, 0.9});
  cairo_new_path(cr);
}

void paint_gold(canvas& c) {
  cairo_t* cr = c.cr;
  const double cx = 154, cy = 142;
  // Mount arms down to the tray, then the frame.
  cairo_rectangle(cr, cx - 10, cy + 110, 20, 40);
  brass(cr, cx - 10, 0, cx + 10, 0, 0.8);
  cairo_arc(cr, cx + 3, cy + 4, 122, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx + 3, cy + 4, 100, 2 * M_PI, 0);
  fill(cr, rgba{0, 0, 0, 0.5});
  cairo_arc(cr, cx, cy, 120, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx, cy, 100, 2 * M_PI, 0);
  brass(cr, cx - 120, cy - 120, cx + 120, cy + 120);
  cairo_set_line_width(cr, 1.5);
  cairo_arc(cr, cx, cy, 110, 0, 2 * M_PI);
  set_source(cr, rgba{0.30, 0.20, 0.08, 0.8});
  cairo_stroke(cr);
  for (int i = 0; i < 24; i++) {
    double a = i * M_PI / 12;
    cairo_arc(cr, cx + 110 * std::cos(a), cy + 110 * std::sin(a), 2.2, 0, 2 * M_PI);
    brass(cr, cx - 120, cy - 120, cx + 120, cy + 120, 1.2);
  }
  // A glint on the lens.
  cairo_arc(cr, cx - 40, cy - 45, 30, M_PI * 1.05, M_PI * 1.45);
  cairo_set_line_width(cr, 3);
  set_source(cr, rgba{1, 1, 1, 0.25});
  cairo_stroke(cr);
}

void paint_flicker(canvas& c, int n) {
  cg_rng rng(c.seed ^ (n * 31 + 7));
  cairo_t* cr = c.cr;
  for (int i = 0; i < 260; i++) {
    double a = rng.range(0, 2 * M_PI), d = 98 * std::sqrt(rng.uni());
    cairo_arc(cr, 106 + d * std::cos(a), 96 + d * std::sin(a), rng.range(0.5, 1.6), 0, 2 * M_PI);
    fill(cr, rgba{0.8, 0.9, 1, rng.range(0.4, 1)});
  }
  for (int i = 0; i < 3; i++) {
    double y = rng.range(10, 180);
    cairo_rectangle(cr, 10, y, 192, 1.5);
    fill(cr, rgba{0.7, 0.8, 1, 0.5});
  }
}

void paint_planet(canvas& c, int n) {
  cairo_t* cr = c.cr;
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  const double radius[9] = {0, 22, 32, 36, 28, 60, 44, 40, 40};
  const rgba col[9][2] = {{},
                          {{0.70, 0.68, 0.64, 1}, {0.30, 0.28, 0.27, 1}},
                          {{0.98, 0.88, 0.60, 1}, {0.60, 0.44, 0.20, 1}},
                          {{0.45, 0.70, 0.95, 1}, {0.10, 0.25, 0.45, 1}},
                          {{0.90, 0.45, 0.25, 1}, {0.45, 0.15, 0.08, 1}},
                          {{0.92, 0.78, 0.60, 1}, {0.50, 0.34, 0.22, 1}},
                          {{0.95, 0.86, 0.62, 1}, {0.55, 0.45, 0.28, 1}},
                          {{0.70, 0.92, 0.95, 1}, {0.25, 0.50, 0.58, 1}},
                          {{0.35, 0.50, 0.95, 1}, {0.08, 0.12, 0.40, 1}}};
  const double r = radius[n];
  auto ring = [&](bool back) {
    if (n != 6) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, 1, 0.28);
    cairo_arc(cr, 0, 0, r * 1.75, back ? M_PI : 0, back ? 2 * M_PI : M_PI);
    cairo_restore(cr);
    cairo_set_line_width(cr, 7);
    set_source(cr, rgba{0.90, 0.82, 0.60, back ? 0.55 : 0.9});
    cairo_stroke(cr);
  };
  ring(true);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, col[n][0].r, col[n][0].g, col[n][0].b, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, col[n][1].r, col[n][1].g, col[n][1].b, 1);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_clip(cr);
  cg_rng rng(c.seed ^ n);
  if (n == 5 || n == 6) {  // bands
    for (int i = -4; i <= 4; i++) {
      cairo_rectangle(cr, cx - r, cy + i * r * 0.22, 2 * r, r * 0.09);
      fill(cr, with_alpha(col[n][1], 0.45));
    }
    if (n == 5) {
      cairo_save(cr);
      cairo_translate(cr, cx + r * 0.3, cy + r * 0.35);
      cairo_scale(cr, 1.6, 1);
      cairo_arc(cr, 0, 0, r * 0.12, 0, 2 * M_PI);
      cairo_restore(cr);
      fill(cr, rgba{0.75, 0.30, 0.20, 0.8});
    }
  } else if (n == 1 || n == 4) {  // craters
    for (int i = 0; i < 10; i++) {
      cairo_arc(cr, cx + rng.range(-r, r), cy + rng.range(-r, r), rng.range(1.5, r * 0.18), 0, 2 * M_PI);
      fill(cr, with_alpha(col[n][1], 0.5));
    }
  } else if (n == 3) {  // land and clouds
    for (int i = 0; i < 6; i++) {
      cairo_arc(cr, cx + rng.range(-r, r), cy + rng.range(-r, r), rng.range(r * 0.15, r * 0.35), 0, 2 * M_PI);
      fill(cr, rgba{0.25, 0.55, 0.25, 0.8});
    }
    for (int i = 0; i < 5; i++) {
      cairo_save(cr);
      cairo_translate(cr, cx + rng.range(-r, r), cy + rng.range(-r, r));
      cairo_scale(cr, 2.5, 0.7);
      cairo_arc(cr, 0, 0, r * 0.12, 0, 2 * M_PI);
      cairo_restore(cr);
      fill(cr, rgba{1, 1, 1, 0.7});
    }
  } else {  // soft haze
    for (int i = -2; i <= 2; i++) {
      cairo_rectangle(cr, cx - r, cy + i * r * 0.35, 2 * r, r * 0.12);
      fill(cr, rgba{1, 1, 1, 0.12});
    }
  }
  // The night side.
  cairo_arc(cr, cx + r * 0.5, cy + r * 0.5, r * 1.1, 0, 2 * M_PI);
  fill(cr, rgba{0, 0, 0.05, 0.35});
  cairo_restore(cr);
  ring(false);
}

void paint_coin(canvas& c, int n) {
  cairo_t* cr = c.cr;
  const double cx = c.w / 2.0, cy = c.h / 2.0, r = c.w / 2.0 - 1;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  brass(cr, cx - r, cy - r, cx + r, cy + r, 1.1);
  cairo_arc(cr, cx, cy, r - 4, 0, 2 * M_PI);
  brass(cr, cx + r, cy + r, cx - r, cy - r, 1.05);
  // A ring of little stars round the edge, the number in the middle.
  for (int i = 0; i < 12; i++) {
    double a = i * M_PI / 6;
    path_star(cr, cx + (r - 8) * std::cos(a), cy + (r - 8) * std::sin(a), 2, 0.8, 4, 0);
    fill(cr, rgba{0.35, 0.22, 0.08, 0.8});
  }
  use_font(cr, "P052-Bold.otf", 24);
  text_path(cr, std::to_string(n), cx + 1, cy + 1.5);
  fill(cr, rgba{1, 0.95, 0.75, 0.6});
  text_path(cr, std::to_string(n), cx, cy);
  fill(cr, rgba{0.28, 0.16, 0.05, 1});
}

void paint_cb(canvas& c) {
  cairo_t* cr = c.cr;
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  cairo_arc(cr, cx, cy, 25.5, 0, 2 * M_PI);
  cairo_set_line_width(cr, 1.5);
  set_source(cr, rgba{0.25, 0.15, 0.05, 0.9});
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, 24, M_PI * 1.05, M_PI * 1.6);
  cairo_set_line_width(cr, 1.5);
  set_source(cr, rgba{1, 0.95, 0.8, 0.6});
  cairo_stroke(cr);
}

void paint_scr(canvas& c) {
  cairo_t* cr = c.cr;
  with_shadow(
      cr, c.w, c.h,
      [&](cairo_t* k) {
        cairo_surface_t* p = tex_parchment(c.w, c.h, c.seed, rgba{0.90, 0.92, 0.96, 1}, rgba{0.60, 0.68, 0.80, 1});
        path_roundrect(k, 24, 10, c.w - 48, c.h - 22, 4);
        fill_with(k, p);
        cairo_surface_destroy(p);
        for (double x : {14.0, c.w - 14.0}) {
          path_roundrect(k, x - 12, 4, 24, c.h - 10, 10);
          cairo_pattern_t* g = cairo_pattern_create_linear(x - 12, 0, x + 12, 0);
          cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.62, 0.75);
          cairo_pattern_add_color_stop_rgb(g, 0.5, 0.95, 0.97, 1.0);
          cairo_pattern_add_color_stop_rgb(g, 1, 0.45, 0.50, 0.62);
          cairo_set_source(k, g);
          cairo_fill(k);
          cairo_pattern_destroy(g);
        }
      },
      2, 4, 5, rgba{0, 0, 0, 0.7});
  // Frost runes along it.
  cg_rng rng(c.seed ^ 11);
  cairo_set_line_width(cr, 1.4);
  set_source(cr, rgba{0.20, 0.35, 0.65, 0.85});
  for (int i = 0; i < 16; i++) {
    double x = 50 + i * 22.5, y = c.h / 2.0 - 2;
    for (int s = 0; s < 3; s++) {
      double a = rng.range(0, M_PI);
      cairo_move_to(cr, x - 7 * std::cos(a), y - 7 * std::sin(a));
      cairo_line_to(cr, x + 7 * std::cos(a), y + 7 * std::sin(a));
    }
  }
  cairo_stroke(cr);
  halo(cr, c.w / 2.0, c.h / 2.0, 120, rgba{0.6, 0.8, 1, 1}, 0.25);
}

void st_puz_solar(canvas& c) {
  std::string part = c.r.str("part");
  const int n = part.size() >= 2 ? std::atoi(part.c_str() + (part[0] == 'f' || part[0] == 'p' || part[0] == 'c' ? 1 : 0)) : 0;
  if (part == "bg") paint_bg(c);
  else if (part == "sym") paint_sym(c);
  else if (part == "cir") paint_cir(c, false);
  else if (part == "cir2") paint_cir(c, true);
  else if (part == "gold") paint_gold(c);
  else if (part == "cb") paint_cb(c);
  else if (part == "scr") paint_scr(c);
  else if (part[0] == 'f' && n >= 0 && n <= 2) paint_flicker(c, n);
  else if (part[0] == 'p' && n >= 1 && n <= 8) paint_planet(c, n);
  else if (part[0] == 'c' && n >= 1 && n <= 8) paint_coin(c, n);
  else {
    fprintf(stderr, "%s:%d: [%s] unknown solar-chart part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"puz_solar", st_puz_solar}};
style_registration reg(table);

}  // namespace
