// The stone rings puzzle of the backyard (style "puz_circles", key "part"): the flowerbed seen from
// above on a wet night, lit by the stable lantern off to the right.
//   bg     550x400: wet earth and grass, the bed's pit centred at (275, 180) (the rings' centre)
//   stone  480x480: the flagged base of the bed, an open ring (the pit in its middle shows through)
//   cir1..cir4: the four rings, inner to outer (outer radius 66, 116, 166, 226; the middle of
//          each is open), top-down: the game squashes them; each carries one carved arrow at the top,
//          so the four line up when the rings stand alike
//   hs     the horseshoe lying in the pit; l1..l10 fallen leaves
#include <cmath>
#include <cstdio>

#include "cg_common.h"
#include "kit_manor.h"

namespace {
using namespace km;

const rgba lamp_warm{1.0, 0.66, 0.32, 1};
const double ring_in[4] = {40, 66, 116, 166}, ring_out[4] = {66, 116, 166, 226};

rig bg_rig() {
  rig r;
  r.ambient_top = {0.34, 0.36, 0.56, 1};
  r.ambient_bottom = {0.26, 0.27, 0.42, 1};
  r.bottom = 400;
  r.lamps = {{600, -60, 560, lamp_warm, 1.6}};
  return r;
}

void annulus(cairo_t* cr, double cx, double cy, double r0, double r1) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r1, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx, cy, r0, 2 * M_PI, 0);
}

void paint_bg(canvas& c) {
  layer l = layer_new(c);
  cairo_t* cr = l.cr;
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  fill_fn(cr, [&](double x, double y) {
    return mat_earth(x, y, rgba{0.30, 0.25, 0.20, 1}, rgba{0.26, 0.33, 0.19, 1}, 0.55, c.seed);
  });
  // The bed's trench, a darker oval all round the stones, and the pit in the middle.
  cairo_save(cr);
  cairo_translate(cr, 275, 180);
  cairo_scale(cr, 1, 340.0 / 512);
  cairo_arc(cr, 0, 0, 250, 0, 2 * M_PI);
  cairo_restore(cr);
  fill(cr, rgba{0.10, 0.08, 0.07, 0.55});
  cairo_save(cr);
  cairo_translate(cr, 275, 180);
  cairo_scale(cr, 1, 340.0 / 512);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 5, 0, 0, 48);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.16, 0.12, 0.09);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.06, 0.05, 0.05);
  cairo_arc(cr, 0, 0, 48, 0, 2 * M_PI);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  // Tufts along the edges, a few stray stones.
  grass(cr, 0, 550, 398, 26, rgba{0.06, 0.09, 0.06, 1}, rgba{0.24, 0.32, 0.18, 1}, 90, c.seed ^ 3);
  grass(cr, 0, 120, 60, 18, rgba{0.06, 0.09, 0.06, 1}, rgba{0.22, 0.30, 0.18, 1}, 25, c.seed ^ 4);
  grass(cr, 440, 550, 70, 18, rgba{0.06, 0.09, 0.06, 1}, rgba{0.22, 0.30, 0.18, 1}, 25, c.seed ^ 5);
  cg_rng rng(c.seed ^ 0x77);
  for (int i = 0; i < 14; i++) {
    double x = rng.below(2) ? rng.range(10, 70) : rng.range(480, 540), y = rng.range(20, 380);
    contact_shadow(cr, x + 2, y + 4, 9, 4, 0.5);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rng.range(6, 10), rng.range(4, 6));
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fill(cr, mix(rgba{0.50, 0.49, 0.47, 1}, rgba{0.36, 0.36, 0.40, 1}, rng.uni()));
  }
  light_apply(l, bg_rig());
  halo(cr, 560, -20, 260, lamp_warm, 0.18);
  layer_flush(c, l);
  rain(c.cr, 0, 0, c.w, c.h, c.w * c.h / 420, -0.18, rgba{0.8, 0.85, 1, 1}, 0.22, c.seed ^ 0x7A1);
  vignette(c, 0.55, 0.5);
  surf_grain(c.surf, 0.025, c.seed);
}

// A ring of stones (top-down) between r0 and r1 around the canvas centre, lit evenly so that it
// may turn; a carved arrow at the top points to the centre.
void paint_ring(canvas& c, double r0, double r1, bool base) {
  cairo_t* cr = c.cr;
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  stone_style st;
  st.seed = c.seed;
  st.bw = base ? 34 : 22;
  st.bh = base ? 34 : 22;
  st.base = base ? rgba{0.46, 0.44, 0.42, 1} : rgba{0.60, 0.58, 0.55, 1};
  st.vary = base ? rgba{0.38, 0.37, 0.39, 1} : rgba{0.50, 0.50, 0.53, 1};
  st.mortar = {0.16, 0.14, 0.13, 1};
  annulus(cr, cx, cy, r0, r1);
  fill_fn(cr, [&](double x, double y) {
    rgba m = mat_fieldstone(st, x, y);
    // Moss in the joints towards the outside, wetter stone near the inner edge.
    double d = std::hypot(x - cx, y - cy), t = (d - r0) / (r1 - r0);
    return shade(m, 0.78 + 0.22 * std::sin(t * M_PI));
  });
  // Raised lips at both edges.
  cairo_set_line_width(cr, 3);
  cairo_arc(cr, cx, cy, r1 - 1.5, 0, 2 * M_PI);
  set_source(cr, rgba{0.08, 0.07, 0.07, 0.85});
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r0 + 1.5, 0, 2 * M_PI);
  set_source(cr, rgba{0.06, 0.05, 0.05, 0.9});
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.2);
  cairo_arc(cr, cx, cy, r1 - 4, 0, 2 * M_PI);
  set_source(cr, rgba{0.85, 0.85, 0.95, 0.25});
  cairo_stroke(cr);
  if (base) return;
  // The carved mark: an arrow cut into the top stone, its groove filled with pale lichen.
  const double mid = (r0 + r1) / 2, len = std::min(22.0, (r1 - r0) * 0.7), wd = std::min(11.0, len * 0.5);
  auto arrow = [&](double dy, rgba col) {
    poly(cr, {{cx, cy - mid + len / 2 + dy},
              {cx - wd, cy - mid - len / 6 + dy},
              {cx - wd / 3, cy - mid - len / 6 + dy},
              {cx - wd / 3, cy - mid - len / 2 + dy},
              {cx + wd / 3, cy - mid - len / 2 + dy},
              {cx + wd / 3, cy - mid - len / 6 + dy},
              {cx + wd, cy - mid - len / 6 + dy}});
    fill(cr, col);
  };
  arrow(1.2, rgba{0.85, 0.85, 0.80, 0.5});
  arrow(0, rgba{0.08, 0.08, 0.09, 1});
  arrow(-0.8, rgba{0.55, 0.75, 0.88, 0.85});
}

void paint_hs(canvas& c) {
  cairo_t* cr = c.cr;
  const double cx = c.w / 2.0, cy = c.h / 2.0 + 4;
  contact_shadow(cr, cx + 2, cy + 4, 30, 14, 0.6);
  // The shoe: a thick open arc, rusty iron with a lit rim, nail holes along it.
  auto shoe = [&](cairo_t* k) {
    cairo_save(k);
    cairo_translate(k, cx, cy);
    cairo_scale(k, 1, 0.78);
    cairo_arc(k, 0, 0, 24, M_PI * 0.80, M_PI * 2.20);
    cairo_restore(k);
  };
  shoe(cr);
  cairo_set_line_width(cr, 13);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_source(cr, rgba{0.16, 0.12, 0.10, 1});
  cairo_stroke(cr);
  shoe(cr);
  cairo_set_line_width(cr, 9);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - 20, cy - 20, cx + 20, cy + 20);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.80, 0.62, 0.42);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 0.46, 0.30, 0.20);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.24, 0.17, 0.13);
  cairo_set_source(cr, g);
  cairo_stroke(cr);
  cairo_pattern_destroy(g);
  for (int i = 0; i < 6; i++) {
    double a = M_PI * (0.9 + i * 0.24);
    cairo_arc(cr, cx + 24 * std::cos(a), cy + 24 * 0.78 * std::sin(a), 1.4, 0, 2 * M_PI);
    fill(cr, rgba{0.05, 0.04, 0.04, 1});
  }
  halo(cr, cx, cy - 4, 34, rgba{0.5, 0.8, 1, 1}, 0.12);
}

void paint_leaf(canvas& c, int n) {
  cairo_t* cr = c.cr;
  cg_rng rng(c.seed ^ (n * 7919));
  const double cx = c.w / 2.0, cy = c.h / 2.0, len = c.w * 0.42;
  const rgba cols[5] = {{0.62, 0.28, 0.10, 1}, {0.72, 0.50, 0.16, 1}, {0.48, 0.20, 0.10, 1}, {0.55, 0.45, 0.18, 1}, {0.40, 0.26, 0.12, 1}};
  const rgba col = shade(cols[n % 5], 0.75);  // night: the colours are dimmed
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, rng.range(0, 2 * M_PI));
  const int kind = n % 3;  // oval, lobed, long
  cairo_new_path(cr);
  if (kind == 1) {
    for (int i = 0; i <= 40; i++) {
      double a = i * 2 * M_PI / 40, r = len * (0.72 + 0.28 * std::fabs(std::cos(a * 2.5)));
      cairo_line_to(cr, r * std::cos(a), r * 0.85 * std::sin(a));
    }
  } else {
    double w = kind == 2 ? 0.28 : 0.45;
    cairo_move_to(cr, -len, 0);
    cairo_curve_to(cr, -len * 0.4, -len * w * 1.4, len * 0.4, -len * w * 1.4, len, 0);
    cairo_curve_to(cr, len * 0.4, len * w * 1.4, -len * 0.4, len * w * 1.4, -len, 0);
  }
  cairo_close_path(cr);
  cairo_path_t* outline = cairo_copy_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(-len, -len, len, len);
  cairo_pattern_add_color_stop_rgb(g, 0, col.r * 1.25, col.g * 1.25, col.b * 1.2);
  cairo_pattern_add_color_stop_rgb(g, 1, col.r * 0.7, col.g * 0.7, col.b * 0.7);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Midrib and veins, wet sheen.
  cairo_set_line_width(cr, 1.1);
  set_source(cr, shade(col, 0.55));
  cairo_move_to(cr, -len * 1.15, 0);
  cairo_line_to(cr, len * 0.9, 0);
  cairo_stroke(cr);
  for (int i = -3; i <= 3; i++) {
    if (i == 0) continue;
    double x = i * len * 0.22;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + len * 0.2, (i % 2 ? 1 : -1) * len * 0.3);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + len * 0.2, (i % 2 ? -1 : 1) * len * 0.3);
  }
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  cairo_append_path(cr, outline);
  cairo_set_line_width(cr, 1);
  set_source(cr, rgba{0.12, 0.07, 0.04, 0.8});
  cairo_stroke(cr);
  cairo_path_destroy(outline);
  cairo_restore(cr);
}

void st_puz_circles(canvas& c) {
  std::string part = c.r.str("part");
  if (part == "bg") paint_bg(c);
  else if (part == "stone") paint_ring(c, 44, 236, true);
  else if (part.size() == 4 && part.compare(0, 3, "cir") == 0 && part[3] >= '1' && part[3] <= '4')
    paint_ring(c, ring_in[part[3] - '1'], ring_out[part[3] - '1'], false);
  else if (part == "hs") paint_hs(c);
  else if (part.size() >= 2 && part[0] == 'l' && std::atoi(part.c_str() + 1) >= 1) paint_leaf(c, std::atoi(part.c_str() + 1));
  else {
    fprintf(stderr, "%s:%d: [%s] unknown stone-rings part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"puz_circles", st_puz_circles}};
style_registration reg(table);

}  // namespace
