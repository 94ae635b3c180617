// Picture styles: interface pieces (windows, buttons, sliders, check boxes, edit box, slots, panel,
// frames, corners, bars). Dark wood and brass around aged parchment, lit by a warm lantern from
// above and a cool dusk light from below.
//
// Keys shared by several styles: margin (transparent border for the drop shadow), radius (corner
// radius), fill = #top #bottom, trim (brass or another line colour), glow (lantern strength 0..1).
#include <cmath>

#include "look.h"

namespace {

double mg(canvas& c, double def) { return c.r.num("margin", def); }

// A soft shadow under a rounded body, painted directly.
void body_shadow(canvas& c, double x, double y, double w, double h, double r, double blur, double alpha) {
  glow(c.cr, c.w, c.h, [&](cairo_t* l) {
    path_roundrect(l, x, y + blur * 0.5, w, h, r);
    cairo_set_source_rgb(l, 0, 0, 0);
    cairo_fill(l);
  }, blur, rgba{0.02, 0.01, 0.04, alpha});
}

// Gradient fill of the current path (kept) from top to bottom colour.
void vfill(cairo_t* cr, rgba top, rgba bottom) {
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
}

// Glassy highlight over the upper part of the current path (kept).
void sheen(cairo_t* cr, double strength) {
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.85, strength);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 0.95, 0.85, strength * 0.15);
  cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 0.95, 0.85, 0);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
}

// --- window: wooden frame, brass trim, parchment inside, optional dark header/footer bands and a
// mid-tone plaque (keys frame, header = y0 y1, footer = y0 y1, plaque = y0 y1) ---
void st_window(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h, m = mg(c, 3), fw = c.r.num("frame", 13), rad = c.r.num("radius", 12);
  body_shadow(c, m, m, W - 2 * m, H - 2 * m, rad, 3, 0.8);
  path_roundrect(cr, m, m, W - 2 * m, H - 2 * m, rad);
  wood_fill(c, key_colour(c, "wood_dark", look::wood_dark), key_colour(c, "wood_light", look::wood_light));
  path_roundrect(cr, m + 4, m + 4, W - 2 * m - 8, H - 2 * m - 8, rad - 3);
  brass_stroke(cr, 1.4);
  cairo_new_path(cr);

  double ix = m + fw, iy = m + fw, iw = W - 2 * (m + fw), ih = H - 2 * (m + fw);
  path_roundrect(cr, ix, iy, iw, ih, 5);
  parchment_fill(c, key_colour(c, "paper_light", look::parch_light), key_colour(c, "paper_dark", look::parch_dark), 1, 7);

  auto band = [&](const char* key, bool dark) {
    std::vector<double> b = c.r.nums(key);
    if (b.size() != 2) return;
    double y0 = b[0], y1 = b[1], bx = dark ? ix : ix + 24, bw = dark ? iw : iw - 48;
    if (dark) {
      // A carved band across the parchment with a brass line on each side and lantern light in it.
      glow(c.cr, c.w, c.h, [&](cairo_t* l) {
        cairo_rectangle(l, bx, y0 + 3, bw, y1 - y0);
        cairo_set_source_rgb(l, 0, 0, 0);
        cairo_fill(l);
      }, 4, rgba{0.1, 0.05, 0.0, 0.55});
      cairo_rectangle(cr, bx, y0, bw, y1 - y0);
      wood_fill(c, rgba{0.09, 0.055, 0.05, 1}, rgba{0.30, 0.19, 0.13, 1});
      lantern_glow(cr, bx + bw / 2, (y0 + y1) / 2, bw * 0.38, (y1 - y0) * 0.9, look::amber, 0.22);
      for (double yy : {y0 + 0.5, y1 - 0.5}) {
        cairo_move_to(cr, bx, yy);
        cairo_line_to(cr, bx + bw, yy);
        brass_stroke(cr, 1.2);
        cairo_new_path(cr);
      }
    } else {
      // An inset velvet ribbon with brass edges for a line of light text; dark text crossing it
      // (the message box uses the same picture) still reads against its mid tone.
      glow(c.cr, c.w, c.h, [&](cairo_t* l) {
        path_roundrect(l, bx, y0 + 2, bw, y1 - y0, 6);
        cairo_set_source_rgb(l, 0, 0, 0);
        cairo_fill(l);
      }, 3, rgba{0.15, 0.08, 0.02, 0.5});
      path_roundrect(cr, bx, y0, bw, y1 - y0, 6);
      rgba pc = key_colour(c, "plaque_colour", rgba{0.36, 0.24, 0.30, 1});
      vfill(cr, mix(pc, rgba{1, 1, 1, 1}, 0.08), mix(pc, rgba{0, 0, 0, 1}, 0.25));
      inner_shadow(cr, c.w, c.h, 3, rgba{0, 0, 0, 0.55});
      brass_stroke(cr, 1.2);
      cairo_new_path(cr);
      lantern_glow(cr, bx + bw / 2, (y0 + y1) / 2, bw * 0.4, (y1 - y0) * 0.8, look::amber, 0.15);
    }
  };
  band("header", true);
  band("footer", true);
  band("plaque", false);

  double s = m + fw / 2 - 0.5;
  for (double x : {s, W - s})
    for (double y : {s, H - s}) brass_stud(cr, x, y, 3.2);
  surf_grain(c.surf, 0.03, c.seed);
}

// --- instr: a dark, slightly translucent night panel with a brass filigree border and a pointer
// (key point = left|right|down|none) for the first-play instructions ---
void st_instr(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h, m = mg(c, 14), rad = c.r.num("radius", 22);
  std::string point = c.r.str("point", "none");
  auto shape = [&](cairo_t* l) {
    path_roundrect(l, m, m, W - 2 * m, H - 2 * m, rad);
    double cx = W / 2, cy = H / 2;
    if (point == "left") {
      cairo_move_to(l, m + 1, cy - 16), cairo_line_to(l, 1, cy + 4), cairo_line_to(l, m + 1, cy + 16);
    } else if (point == "right") {
      cairo_move_to(l, W - m - 1, cy - 16), cairo_line_to(l, W - 1, cy + 4), cairo_line_to(l, W - m - 1, cy + 16);
    } else if (point == "down") {
      cairo_move_to(l, cx - 18, H - m - 1), cairo_line_to(l, cx + 4, H - 1), cairo_line_to(l, cx + 18, H - m - 1);
    } else if (point == "up") {
      cairo_move_to(l, cx - 18, m + 1), cairo_line_to(l, cx + 4, 1), cairo_line_to(l, cx + 18, m + 1);
    }
    cairo_close_path(l);
  };
  glow(cr, c.w, c.h, [&](cairo_t* l) { shape(l); cairo_set_source_rgb(l, 0, 0, 0); cairo_fill(l); }, 6,
       rgba{0, 0, 0.02, 0.6});
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  shape(cr);
  cairo_surface_t* v = tex_velvet(c.w, c.h, c.seed, key_colour(c, "top", rgba{0.15, 0.13, 0.29, 0.94}),
                                  key_colour(c, "bottom", rgba{0.06, 0.05, 0.13, 0.94}));
  cairo_set_source_surface(cr, v, 0, 0);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_paint_with_alpha(cr, c.r.num("opacity", 0.93));
  cairo_restore(cr);
  cairo_surface_destroy(v);
  lantern_glow(cr, W / 2, m + 10, W * 0.45, H * 0.35, look::amber, 0.18);
  inner_shadow(cr, c.w, c.h, 10, rgba{0, 0, 0, 0.6});
  brass_stroke(cr, 2.2);
  cairo_new_path(cr);
  path_roundrect(cr, m + 6, m + 6, W - 2 * m - 12, H - 2 * m - 12, rad - 6);
  cairo_set_source_rgba(cr, 0.95, 0.75, 0.4, 0.35);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Small filigree diamonds on the edges.
  for (auto [x, y] : std::initializer_list<std::pair<double, double>>{{W / 2, m}, {W / 2, H - m}, {m, H / 2}, {W - m, H / 2}}) {
    if ((point == "left" && x == m) || (point == "right" && x == W - m) || (point == "down" && y == H - m) ||
        (point == "up" && y == m))
      continue;
    cairo_move_to(cr, x, y - 6), cairo_line_to(cr, x + 6, y), cairo_line_to(cr, x, y + 6), cairo_line_to(cr, x - 6, y);
    cairo_close_path(cr);
    vfill(cr, look::brass_light, look::brass_dark);
    cairo_new_path(cr);
  }
  for (double x : {m + 9, W - m - 9})
    for (double y : {m + 9, H - m - 9}) brass_stud(cr, x, y, 2.6);
  surf_grain(c.surf, 0.02, c.seed);
}

// --- button: a varnished wooden (or night-blue) plate with a brass border; text goes on top.
// Keys: fill = #top #bottom, ends = yes (brass end caps, for the big menu plates), icon = book|none,
// dim = 0..1 (a faded, disabled look) ---
void draw_book_icon(cairo_t* cr, double cx, double cy, double s) {
  // A small closed leather book with a brass clasp, seen slightly from above.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  cairo_rotate(cr, -0.12);
  path_roundrect(cr, -15, -11, 30, 23, 3);
  cairo_set_source_rgb(cr, 0.93, 0.87, 0.72);
  cairo_fill(cr);
  for (int i = 0; i < 3; i++) {
    cairo_move_to(cr, -14, 9.5 - i * 1.6), cairo_line_to(cr, 14, 9.5 - i * 1.6);
  }
  cairo_set_source_rgba(cr, 0.5, 0.38, 0.22, 0.7);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  path_roundrect(cr, -16, -13, 31, 21, 3);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -13, 0, 8);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.17, 0.14);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.25, 0.06, 0.07);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_set_source_rgba(cr, 0.12, 0.02, 0.03, 1);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_rectangle(cr, -12, -13, 3, 21);
  cairo_set_source_rgba(cr, 0.2, 0.04, 0.05, 0.8);
  cairo_fill(cr);
  cairo_rectangle(cr, 12, -5, 6, 5);
  cairo_set_source_rgb(cr, 0.85, 0.66, 0.3);
  cairo_fill(cr);
  // Gold tooling: a small star on the cover.
  path_star(cr, 2, -3, 5, 2, 4, -90);
  cairo_set_source_rgb(cr, 0.96, 0.8, 0.42);
  cairo_fill(cr);
  cairo_restore(cr);
}

void st_button(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h, m = mg(c, 2), rad = c.r.num("radius", std::min(12.0, H * 0.28));
  rgba top = {0.34, 0.22, 0.15, 1}, bottom = {0.12, 0.07, 0.06, 1};
  key_colours(c, "fill", top, bottom);
  double bx = m, by = m, bw = W - 2 * m, bh = H - 2 * m - 1;
  body_shadow(c, bx, by, bw, bh, rad, std::max(1.5, H / 24), 0.8);
  path_roundrect(cr, bx, by, bw, bh, rad);
  cairo_surface_t* tex = tex_wood(c.w, c.h, c.seed, mix(bottom, top, 0.1), top);
  cairo_set_source_surface(cr, tex, 0, 0);
  cairo_fill_preserve(cr);
  cairo_surface_destroy(tex);
  vfill(cr, with_alpha(top, 0.35), with_alpha(bottom, 0.75));
  double glowk = c.r.num("glow", 0.25);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  lantern_glow(cr, W / 2, H * 0.42, bw * 0.45, bh * 0.9, look::amber, glowk);
  cairo_restore(cr);
  sheen(cr, 0.16);
  inner_shadow(cr, c.w, c.h, std::max(1.5, H / 14), rgba{0, 0, 0, 0.55});
  rim_light(cr, 1.1, rgba{1, 0.82, 0.5, 0.6});
  brass_stroke(cr, H >= 40 ? 2.0 : 1.4);
  cairo_new_path(cr);
  if (c.r.str("ends") == "yes") {
    // Brass end caps with a small diamond, and a fine inner line.
    for (double sx : {1.0, -1.0}) {
      double x = sx > 0 ? bx + 11 : bx + bw - 11, y = by + bh / 2;
      cairo_move_to(cr, x, y - 6), cairo_line_to(cr, x + 5, y), cairo_line_to(cr, x, y + 6), cairo_line_to(cr, x - 5, y);
      cairo_close_path(cr);
      vfill(cr, look::brass_light, look::brass_dark);
      cairo_set_source_rgba(cr, 0.1, 0.05, 0.02, 0.8);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
    path_roundrect(cr, bx + 5, by + 5, bw - 10, bh - 10, rad - 4);
    cairo_set_source_rgba(cr, 0.98, 0.8, 0.45, 0.28);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  if (c.r.str("icon") == "book") draw_book_icon(cr, W / 2, H / 2, std::min(W, H) / 36);
  // opacity < 1: a glass-like button that lets a charge drawn under it shine through.
  double opacity = c.r.num("opacity", 1);
  if (opacity < 1) {
    cairo_surface_flush(c.surf);
    int stride;
    uint32_t* px = surf_px(c.surf, stride);
    for (int y = 0; y < c.h; y++)
      for (int x = 0; x < c.w; x++) {
        uint32_t& p = px[y * stride + x];
        uint32_t out = 0;
        for (int sh = 0; sh < 32; sh += 8) out |= uint32_t(((p >> sh) & 255) * opacity + 0.5) << sh;
        p = out;
      }
    surf_dirty(c.surf);
  }
  double dim = c.r.num("dim", 0);
  if (dim > 0) {
    // Disabled: desaturate towards a cold grey and fade a little.
    int stride;
    uint32_t* px = surf_px(c.surf, stride);
    for (int y = 0; y < c.h; y++)
      for (int x = 0; x < c.w; x++) {
        uint32_t& p = px[y * stride + x];
        double a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        double l = 0.3 * r + 0.55 * g + 0.15 * b;
        r = r + (l * 0.85 - r) * dim, g = g + (l * 0.85 - g) * dim, b = b + (l * 0.95 - b) * dim;
        p = (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
      }
    surf_dirty(c.surf);
  }
  surf_grain(c.surf, 0.025, c.seed);
}

// --- roundbutton: a brass ring around a dark dome ---
void st_roundbutton(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h, cx = W / 2, cy = H / 2 - 0.5, r = std::min(W, H) / 2 - mg(c, 2);
  rgba top = {0.30, 0.20, 0.30, 1}, bottom = {0.08, 0.05, 0.10, 1};
  key_colours(c, "fill", top, bottom);
  glow(cr, c.w, c.h, [&](cairo_t* l) { cairo_arc(l, cx, cy + 1.5, r, 0, 2 * M_PI); cairo_set_source_rgb(l, 0, 0, 0); cairo_fill(l); },
       2, rgba{0, 0, 0, 0.8});
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  vfill(cr, look::brass_light, look::brass_dark);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r - 3.2, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, 1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r + 0.12, top.g + 0.1, top.b + 0.1);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  inner_shadow(cr, c.w, c.h, 2, rgba{0, 0, 0, 0.7});
  sheen(cr, 0.18);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.1, 0.05, 0.02, 0.9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  surf_grain(c.surf, 0.02, c.seed);
}

// --- arrow: a brass arrow head on a dark tab (key dir = left|right|up|down; tab = yes|no) ---
void st_arrow(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h, m = mg(c, 2);
  std::string dir = c.r.str("dir", "left");
  if (c.r.str("tab", "yes") == "yes") {
    double rad = std::min(W, H) * 0.35;
    body_shadow(c, m, m, W - 2 * m, H - 2 * m - 1, rad, 2, 0.7);
    path_roundrect(cr, m, m, W - 2 * m, H - 2 * m - 1, rad);
    rgba top = {0.30, 0.19, 0.13, 0.96}, bottom = {0.10, 0.06, 0.05, 0.96};
    key_colours(c, "fill", top, bottom);
    vfill(cr, top, bottom);
    sheen(cr, 0.14);
    inner_shadow(cr, c.w, c.h, 2, rgba{0, 0, 0, 0.6});
    brass_stroke(cr, 1.3);
    cairo_new_path(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, W / 2, H / 2);
  if (dir == "right") cairo_scale(cr, -1, 1);
  if (dir == "up") cairo_rotate(cr, M_PI / 2);
  if (dir == "down") cairo_rotate(cr, -M_PI / 2);
  double s = std::min(W, H) * 0.5 * c.r.num("scale", 0.8);
  auto head = [&](cairo_t* l) {
    cairo_move_to(l, -s * 0.62, 0);
    cairo_curve_to(l, -s * 0.2, -s * 0.25, s * 0.15, -s * 0.55, s * 0.45, -s * 0.78);
    cairo_curve_to(l, s * 0.30, -s * 0.35, s * 0.30, -s * 0.2, s * 0.30, -s * 0.14);
    cairo_line_to(l, s * 0.62, -s * 0.14);
    cairo_line_to(l, s * 0.62, s * 0.14);
    cairo_line_to(l, s * 0.30, s * 0.14);
    cairo_curve_to(l, s * 0.30, s * 0.2, s * 0.30, s * 0.35, s * 0.45, s * 0.78);
    cairo_curve_to(l, s * 0.15, s * 0.55, -s * 0.2, s * 0.25, -s * 0.62, 0);
    cairo_close_path(l);
  };
  cairo_save(cr);
  cairo_translate(cr, 0.8, 1.5);
  head(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
  cairo_fill(cr);
  cairo_restore(cr);
  head(cr);
  vfill(cr, look::brass_light, look::brass_dark);
  cairo_set_source_rgba(cr, 0.15, 0.08, 0.02, 0.95);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
  surf_grain(c.surf, 0.02, c.seed);
}

// --- track: a slider groove in the middle of the picture with brass end caps (keys groove = height) ---
void st_track(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h, gh = c.r.num("groove", 9), y = (H - gh) / 2;
  path_roundrect(cr, 3, y - 2, W - 6, gh + 4, (gh + 4) / 2);
  vfill(cr, rgba{0.28, 0.18, 0.12, 1}, rgba{0.10, 0.06, 0.05, 1});
  brass_stroke(cr, 1.2);
  cairo_new_path(cr);
  path_roundrect(cr, 6, y + 0.5, W - 12, gh - 1, (gh - 1) / 2);
  vfill(cr, rgba{0.03, 0.02, 0.05, 1}, rgba{0.16, 0.12, 0.22, 1});
  inner_shadow(cr, c.w, c.h, 2, rgba{0, 0, 0, 0.9});
  cairo_new_path(cr);
  // A thin amber line of light along the groove floor.
  cairo_move_to(cr, 10, y + gh - 2.2);
  cairo_line_to(cr, W - 10, y + gh - 2.2);
  cairo_set_source_rgba(cr, 1, 0.7, 0.3, 0.25);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int i = 1; i < 10; i++) {
    double x = 6 + (W - 12) * i / 10.0;
    cairo_move_to(cr, x, y - 5), cairo_line_to(cr, x, y - 2.5);
    cairo_move_to(cr, x, y + gh + 2.5), cairo_line_to(cr, x, y + gh + 5);
  }
  cairo_set_source_rgba(cr, 0.55, 0.40, 0.22, 0.75);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// --- knob: a brass slider knob with a glowing amber jewel ---
void st_knob(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h, m = mg(c, 2);
  body_shadow(c, m, m + 1, W - 2 * m, H - 2 * m - 2, (W - 2 * m) / 2, 1.5, 0.8);
  path_roundrect(cr, m, m, W - 2 * m, H - 2 * m - 2, (W - 2 * m) * 0.45);
  cairo_pattern_t* g = cairo_pattern_create_linear(m, 0, W - m, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.45, 0.30, 0.12);
  cairo_pattern_add_color_stop_rgb(g, 0.35, 0.98, 0.86, 0.55);
  cairo_pattern_add_color_stop_rgb(g, 0.6, 0.78, 0.57, 0.26);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.32, 0.20, 0.07);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_set_source_rgba(cr, 0.12, 0.06, 0.02, 0.95);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int i = 0; i < 3; i++) {
    double y = m + 6 + i * 2.5;
    cairo_move_to(cr, m + 4, y), cairo_line_to(cr, W - m - 4, y);
    cairo_move_to(cr, m + 4, H - m - 8 - i * 2.5), cairo_line_to(cr, W - m - 4, H - m - 8 - i * 2.5);
  }
  cairo_set_source_rgba(cr, 0.25, 0.15, 0.05, 0.6);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  double cy = (H - 2) / 2, r = (W - 2 * m) * 0.26;
  lantern_glow(cr, W / 2, cy, r * 2.2, r * 2.2, look::amber, 0.5);
  cairo_arc(cr, W / 2, cy, r, 0, 2 * M_PI);
  cairo_pattern_t* j = cairo_pattern_create_radial(W / 2 - r * 0.3, cy - r * 0.3, 0.5, W / 2, cy, r);
  cairo_pattern_add_color_stop_rgb(j, 0, 1, 0.95, 0.7);
  cairo_pattern_add_color_stop_rgb(j, 0.5, 1, 0.62, 0.18);
  cairo_pattern_add_color_stop_rgb(j, 1, 0.55, 0.22, 0.02);
  cairo_set_source(cr, j);
  cairo_fill(cr);
  cairo_pattern_destroy(j);
}

// --- checkbox: a parchment square in a brass frame at the left of the picture (key box = size) ---
void st_checkbox(canvas& c) {
  cairo_t* cr = c.cr;
  double b = c.r.num("box", c.h - 6), x = 2, y = (c.h - b) / 2;
  body_shadow(c, x, y, b, b, 4, 1.5, 0.7);
  path_roundrect(cr, x, y, b, b, 4);
  parchment_fill(c, look::parch_light, look::parch_dark, 0.8, 3);
  path_roundrect(cr, x, y, b, b, 4);
  brass_stroke(cr, 1.8);
  cairo_new_path(cr);
  path_roundrect(cr, x + 3, y + 3, b - 6, b - 6, 2);
  cairo_set_source_rgba(cr, 0.45, 0.3, 0.15, 0.5);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// --- tick: an inked check mark with a soft amber glow, placed like the box of "checkbox"
// (keys box, colour, glow) ---
void st_tick(canvas& c) {
  cairo_t* cr = c.cr;
  double b = c.r.num("box", c.h - 6), x = c.r.num("x", 2), y = (c.h - b) / 2;
  rgba col = key_colour(c, "colour", rgba{0.16, 0.09, 0.22, 1});
  auto mark = [&](cairo_t* l) {
    cairo_move_to(l, x + b * 0.18, y + b * 0.52);
    cairo_curve_to(l, x + b * 0.3, y + b * 0.6, x + b * 0.36, y + b * 0.72, x + b * 0.42, y + b * 0.86);
    cairo_curve_to(l, x + b * 0.55, y + b * 0.55, x + b * 0.75, y + b * 0.25, x + b * 1.02, y + b * 0.02);
    cairo_curve_to(l, x + b * 0.72, y + b * 0.35, x + b * 0.55, y + b * 0.62, x + b * 0.44, y + b * 0.98);
    cairo_curve_to(l, x + b * 0.36, y + b * 0.8, x + b * 0.28, y + b * 0.66, x + b * 0.18, y + b * 0.52);
    cairo_close_path(l);
  };
  double gk = c.r.num("glow", 0.7);
  if (gk > 0)
    glow(cr, c.w, c.h, [&](cairo_t* l) { mark(l); cairo_set_line_width(l, 3); cairo_set_source_rgb(l, 1, 1, 1); cairo_stroke_preserve(l); cairo_fill(l); },
         2.5, with_alpha(look::amber, gk));
  mark(cr);
  set_source(cr, col);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, col.r * 0.5, col.g * 0.5, col.b * 0.5, 1);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

// --- editbox: a dark night-blue inset in a wooden frame: the game types into it in white
// handwriting (keys fill = #top #bottom) ---
void st_editbox(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h, m = mg(c, 2);
  body_shadow(c, m, m, W - 2 * m, H - 2 * m - 1, 8, 2, 0.7);
  path_roundrect(cr, m, m, W - 2 * m, H - 2 * m - 1, 8);
  wood_fill(c, look::wood_dark, look::wood_light);
  path_roundrect(cr, m, m, W - 2 * m, H - 2 * m - 1, 8);
  brass_stroke(cr, 1.2);
  cairo_new_path(cr);
  rgba top = {0.05, 0.045, 0.10, 1}, bottom = {0.16, 0.13, 0.26, 1};
  key_colours(c, "fill", top, bottom);
  path_roundrect(cr, m + 7, m + 7, W - 2 * m - 14, H - 2 * m - 15, 4);
  cairo_surface_t* v = tex_velvet(c.w, c.h, c.seed, top, bottom);
  cairo_set_source_surface(cr, v, 0, 0);
  cairo_fill_preserve(cr);
  cairo_surface_destroy(v);
  inner_shadow(cr, c.w, c.h, 3, rgba{0, 0, 0, 0.85});
  rim_light(cr, 1, rgba{1, 0.75, 0.45, 0.35}, true);
  cairo_new_path(cr);
  // A faint ruled line of lantern light for the writing.
  cairo_move_to(cr, m + 14, H * 0.7);
  cairo_line_to(cr, W - m - 14, H * 0.7);
  cairo_set_source_rgba(cr, 1, 0.75, 0.4, 0.22);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  surf_grain(c.surf, 0.02, c.seed);
}

// --- slot: a recessed, half-transparent inventory slot with brass corners ---
void st_slot(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h, m = mg(c, 3);
  path_roundrect(cr, m, m, W - 2 * m, H - 2 * m, 8);
  cairo_pattern_t* g = cairo_pattern_create_radial(W / 2, H * 0.45, 2, W / 2, H / 2, W * 0.55);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.25, 0.2, 0.38, 0.35);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.03, 0.02, 0.06, 0.72);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  inner_shadow(cr, c.w, c.h, 3, rgba{0, 0, 0, 0.8});
  cairo_set_source_rgba(cr, 0.75, 0.55, 0.3, 0.55);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Brass corner brackets.
  double L = 11;
  for (int i = 0; i < 4; i++) {
    double x = i % 2 ? W - m - 1 : m + 1, y = i / 2 ? H - m - 1 : m + 1, sx = i % 2 ? -1 : 1, sy = i / 2 ? -1 : 1;
    cairo_move_to(cr, x, y + sy * L);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + sx * L, y);
    brass_stroke(cr, 2);
    cairo_new_path(cr);
  }
}

// --- panel: the bottom panel of scenes (800 x 100): a dark wooden board from y = top with a brass
// edge, a recessed trough for the inventory slots (trough = x0 x1), side compartments and a
// caption plaque rising above the board (plaque = width) ---
void st_panel(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h, top = c.r.num("top", 20), pw = c.r.num("plaque", 150);
  std::vector<double> tr = c.r.nums("trough");
  if (tr.size() != 2) tr = {110, 690};
  auto board = [&](cairo_t* l) {
    cairo_move_to(l, 0, top + 6);
    cairo_curve_to(l, 40, top - 2, 80, top, 120, top);
    cairo_line_to(l, W / 2 - pw / 2 - 22, top);
    cairo_curve_to(l, W / 2 - pw / 2 - 6, top, W / 2 - pw / 2 - 4, 2, W / 2 - pw / 2 + 14, 2);
    cairo_line_to(l, W / 2 + pw / 2 - 14, 2);
    cairo_curve_to(l, W / 2 + pw / 2 + 4, 2, W / 2 + pw / 2 + 6, top, W / 2 + pw / 2 + 22, top);
    cairo_line_to(l, W - 120, top);
    cairo_curve_to(l, W - 80, top, W - 40, top - 2, W, top + 6);
    cairo_line_to(l, W, H);
    cairo_line_to(l, 0, H);
    cairo_close_path(l);
  };
  glow(cr, c.w, c.h, [&](cairo_t* l) { board(l); cairo_set_source_rgb(l, 0, 0, 0); cairo_fill(l); }, 5, rgba{0, 0, 0.03, 0.75});
  board(cr);
  wood_fill(c, rgba{0.09, 0.06, 0.05, 1}, rgba{0.33, 0.21, 0.14, 1});
  board(cr);
  brass_stroke(cr, 2.2);
  cairo_new_path(cr);
  // Caption plaque: darker inlay with lantern light for the bright caption text.
  path_roundrect(cr, W / 2 - pw / 2 + 10, 6, pw - 20, top + 6, 8);
  vfill(cr, rgba{0.06, 0.04, 0.08, 0.95}, rgba{0.14, 0.09, 0.08, 0.95});
  inner_shadow(cr, c.w, c.h, 3, rgba{0, 0, 0, 0.8});
  cairo_new_path(cr);
  lantern_glow(cr, W / 2, top - 1, pw * 0.42, 12, look::amber, 0.28);
  // Trough for the slots and side compartments.
  auto recess = [&](double x0, double x1, double y0, double y1, double a) {
    path_roundrect(cr, x0, y0, x1 - x0, y1 - y0, 10);
    vfill(cr, rgba{0.03, 0.02, 0.05, a}, rgba{0.10, 0.07, 0.13, a});
    inner_shadow(cr, c.w, c.h, 4, rgba{0, 0, 0, 0.85});
    rim_light(cr, 1, rgba{1, 0.75, 0.45, 0.25}, true);
    cairo_new_path(cr);
  };
  recess(tr[0], tr[1], top + 11, H - 4, 0.8);
  recess(4, tr[0] - 8, top + 11, H - 4, 0.55);
  recess(tr[1] + 8, W - 4, top + 11, H - 4, 0.55);
  for (double x : {tr[0] - 4, tr[1] + 4})
    for (double y : {top + 16, H - 10}) brass_stud(cr, x, y, 2.6);
  for (double x : {10.0, W - 10})
    brass_stud(cr, x, top + 14, 3);
  surf_grain(c.surf, 0.03, c.seed);
}

// --- frame: a gilded picture frame with a transparent opening (keys border, inner = w h to size
// the opening exactly, radius) ---
void st_frame(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h, b = c.r.num("border", 8), m = mg(c, 2);
  std::vector<double> in = c.r.nums("inner");
  double iw = in.size() == 2 ? in[0] : W - 2 * (m + b), ih = in.size() == 2 ? in[1] : H - 2 * (m + b);
  double ix = (W - iw) / 2, iy = (H - ih) / 2, rad = c.r.num("radius", 4);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  auto ring = [&](cairo_t* l) {
    path_roundrect(l, m, m, W - 2 * m, H - 2 * m, rad + 3);
    path_roundrect(l, ix, iy, iw, ih, rad);
  };
  glow(cr, c.w, c.h, [&](cairo_t* l) {
    cairo_set_fill_rule(l, CAIRO_FILL_RULE_EVEN_ODD);
    ring(l);
    cairo_set_source_rgb(l, 0, 0, 0);
    cairo_fill(l);
  }, 2.5, rgba{0, 0, 0, 0.7});
  ring(cr);
  rgba a = c.r.str("finish") == "wood" ? rgba{0.42, 0.28, 0.18, 1} : look::brass_light;
  rgba z = c.r.str("finish") == "wood" ? rgba{0.12, 0.07, 0.05, 1} : look::brass_dark;
  cairo_surface_t* tex = tex_metal(c.w, c.h, c.seed, z, a);
  cairo_set_source_surface(cr, tex, 0, 0);
  cairo_fill_preserve(cr);
  cairo_surface_destroy(tex);
  // Bevel: light on the outer top edge and the inner bottom edge.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, H);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.8, 0.25);
  cairo_pattern_add_color_stop_rgba(g, 0.5, 0, 0, 0, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.05, 0.0, 0.1, 0.35);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  path_roundrect(cr, m, m, W - 2 * m, H - 2 * m, rad + 3);
  cairo_set_source_rgba(cr, 0.12, 0.06, 0.02, 0.95);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  path_roundrect(cr, ix, iy, iw, ih, rad);
  cairo_set_source_rgba(cr, 0.12, 0.06, 0.02, 0.95);
  cairo_stroke(cr);
  path_roundrect(cr, m + b * 0.45, m + b * 0.45, W - 2 * m - b * 0.9, H - 2 * m - b * 0.9, rad + 1);
  cairo_set_source_rgba(cr, 0.25, 0.14, 0.04, 0.5);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  if (c.r.str("studs", "yes") == "yes")
    for (double x : {m + b / 2, W - m - b / 2})
      for (double y : {m + b / 2, H - m - b / 2}) brass_stud(cr, x, y, std::max(1.8, b * 0.3));
}

// --- corner: the top-left ornament of close-up and puzzle frames. The frame's edge runs along
// x = y = edge inside the picture; the ornament hugs it with scrolls and a jewel at the corner ---
void st_corner(canvas& c) {
  cairo_t* cr = c.cr;
  double e = c.r.num("edge", 18), L = c.w - 8;
  // A spiral from its outer end inwards: centre (cx, cy), start radius r0, turning by sign dir.
  auto spiral = [](cairo_t* l, double cx, double cy, double r0, double a0, double turns, double dir) {
    int steps = int(turns * 40);
    for (int i = 0; i <= steps; i++) {
      double t = double(i) / steps, a = a0 + dir * t * turns * 2 * M_PI, r = r0 * (1 - 0.75 * t);
      if (i == 0) cairo_move_to(l, cx + r * std::cos(a), cy + r * std::sin(a));
      else cairo_line_to(l, cx + r * std::cos(a), cy + r * std::sin(a));
    }
  };
  // Filigree along one rail (the top one; the other is its mirror across the diagonal): a scroll
  // curling outwards, a smaller one curling inwards, and a leaf at the rail's end.
  auto filigree = [&](cairo_t* l) {
    spiral(l, e + 30, e - 10, 9, M_PI / 2, 1.3, -1);
    spiral(l, e + 54, e + 8, 6.5, -M_PI / 2, 1.2, 1);
    cairo_move_to(l, e + 62, e - 1);
    cairo_curve_to(l, e + 68, e - 9, e + 76, e - 8, e + 80, e - 2);
  };
  auto orn = [&](cairo_t* l) {
    cairo_set_line_cap(l, CAIRO_LINE_CAP_ROUND);
    // Two brass rails along the frame edges, tapering away from the corner.
    for (int k = 0; k < 2; k++) {
      cairo_save(l);
      if (k) {
        cairo_matrix_t mt = {0, 1, 1, 0, 0, 0};  // mirror across the diagonal
        cairo_transform(l, &mt);
      }
      cairo_move_to(l, e - 6, e - 6);
      cairo_line_to(l, L, e - 2);
      cairo_line_to(l, L, e + 1);
      cairo_line_to(l, e + 4, e + 4);
      cairo_close_path(l);
      cairo_restore(l);
    }
    // Corner boss: a square turned 45 degrees.
    double x = e - 2, y = e - 2, s = 15;
    cairo_move_to(l, x, y - s), cairo_line_to(l, x + s, y), cairo_line_to(l, x, y + s), cairo_line_to(l, x - s, y);
    cairo_close_path(l);
  };
  glow(cr, c.w, c.h, [&](cairo_t* l) {
    cairo_translate(l, 1.5, 2.5);
    orn(l);
    cairo_set_source_rgb(l, 0, 0, 0);
    cairo_fill(l);
    for (int k = 0; k < 2; k++) {
      cairo_save(l);
      if (k) {
        cairo_matrix_t mt = {0, 1, 1, 0, 0, 0};
        cairo_transform(l, &mt);
      }
      filigree(l);
      cairo_set_line_width(l, 4);
      cairo_stroke(l);
      cairo_restore(l);
    }
  }, 2, rgba{0, 0, 0, 0.75});
  orn(cr);
  cairo_surface_t* tex = tex_metal(c.w, c.h, c.seed, look::brass_dark, look::brass_light);
  cairo_set_source_surface(cr, tex, 0, 0);
  cairo_fill_preserve(cr);
  cairo_surface_destroy(tex);
  cairo_set_source_rgba(cr, 0.15, 0.08, 0.02, 0.95);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int k = 0; k < 2; k++) {
    cairo_save(cr);
    if (k) {
      cairo_matrix_t mt = {0, 1, 1, 0, 0, 0};
      cairo_transform(cr, &mt);
    }
    filigree(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    brass_stroke(cr, 2.6);
    cairo_new_path(cr);
    cairo_restore(cr);
  }
  // The jewel.
  double x = e - 2, y = e - 2, r = 7;
  lantern_glow(cr, x, y, 14, 14, look::amber, 0.45);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_pattern_t* j = cairo_pattern_create_radial(x - 2, y - 2.5, 0.5, x, y, r);
  rgba jc = key_colour(c, "jewel", rgba{0.85, 0.35, 0.1, 1});
  cairo_pattern_add_color_stop_rgb(j, 0, 1, 0.95, 0.8);
  cairo_pattern_add_color_stop_rgb(j, 0.45, jc.r, jc.g, jc.b);
  cairo_pattern_add_color_stop_rgb(j, 1, jc.r * 0.35, jc.g * 0.3, jc.b * 0.4);
  cairo_set_source(cr, j);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(j);
  cairo_set_source_rgba(cr, 0.2, 0.1, 0.02, 1);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// --- bar: flat bar pieces (kind = groove: a dark recessed strip; charge: a glowing amber fill;
// veil: a translucent warm wash) ---
void st_bar(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h;
  std::string kind = c.r.str("kind", "charge");
  double rad = c.r.num("radius", H / 2);
  if (kind == "groove") {
    path_roundrect(cr, 0.5, 0.5, W - 1, H - 1, rad);
    vfill(cr, rgba{0.02, 0.02, 0.05, 0.9}, rgba{0.13, 0.10, 0.18, 0.9});
    inner_shadow(cr, c.w, c.h, 2.5, rgba{0, 0, 0, 0.9});
    cairo_set_source_rgba(cr, 0.7, 0.52, 0.28, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return;
  }
  rgba a = kind == "veil" ? rgba{1, 0.78, 0.35, 0.55} : rgba{1, 0.86, 0.45, 1};
  rgba b = kind == "veil" ? rgba{0.85, 0.45, 0.12, 0.35} : rgba{0.80, 0.38, 0.06, 1};
  key_colours(c, "fill", a, b);
  double inset = kind == "veil" ? 0 : 2;
  cairo_rectangle(cr, 0, inset, W, H - 2 * inset);
  vfill(cr, a, b);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, inset, W, (H - 2 * inset) * 0.4);
  cairo_set_source_rgba(cr, 1, 1, 0.9, kind == "veil" ? 0.12 : 0.3);
  cairo_fill(cr);
}
}  // namespace

const std::vector<style_entry> styles_ui = {
    {"window", st_window},     {"instr", st_instr},   {"button", st_button},     {"roundbutton", st_roundbutton},
    {"arrow", st_arrow},       {"track", st_track},   {"knob", st_knob},         {"checkbox", st_checkbox},
    {"tick", st_tick},         {"editbox", st_editbox}, {"slot", st_slot},       {"panel", st_panel},
    {"frame", st_frame},       {"corner", st_corner}, {"bar", st_bar},
};
static style_registration reg(styles_ui);
