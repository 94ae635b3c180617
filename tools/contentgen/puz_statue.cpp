// The idol in the jungle seen from above (puzzle "q_statue"): a mossy pavement in green shade
// with two fire bowls, a round stone disc carved with the signs of its four faces (Sun at face 0,
// Moon at face 1, Star at face 2, Wave at face 3, in the places the game turns them to), the four
// stone faces with three shapes of eyes and of mouth, the heart and its hollow, a carved rim and
// the idol's glow. Style "puz_statue", key part = bg | disc | heart | noheart | head | eyes | mouth |
// noeye | rim | light; eyes and mouth take shape = 0 | 1 | 2.
#include <cmath>

#include "cg_common.h"
#include "kit_island.h"

namespace {
using namespace isle;

const sun SHADE = {-0.45, -1, 0.6, col("#e0f0a8"), col("#2e4a4a")};
const tone STONE = {col("#b0b098"), col("#3a3e3a")};
const tone MOSS = {col("#8aa850"), col("#24361e")};
const tone FACE = {col("#d8b080"), col("#4a3022")};  // the faces: warm sandstone set into the grey disc
const rgba GROOVE = col("#101a12", 0.85), LIP = col("#f0f0c0", 0.55), GOLD = col("#e8c060");

// A stone surface over the current path (consumed).
void stone(pic& p, uint64_t seed, double k = 1, const tone& t = STONE) {
  fill_shader(p, [seed, k, t](double x, double y) { return scale(dressed_stone(seed, t, SHADE, 20)(x, y), k); });
}

// Carves the current path's strokes: a dark groove with a lit lower lip.
void carve_path(cairo_t* cr, double width, rgba inlay = {0, 0, 0, 0}) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_translate(cr, 0, 1.2);
  set_source(cr, LIP);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  cairo_translate(cr, 0, -1.2);
  set_source(cr, GROOVE);
  cairo_stroke_preserve(cr);
  if (inlay.a > 0) {
    set_source(cr, inlay);
    cairo_set_line_width(cr, width * 0.45);
    cairo_stroke_preserve(cr);
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

// The four signs: 0 Sun, 1 Moon, 2 Star, 3 Wave, centred on (x, y), about s across, upright.
void sign_path(cairo_t* cr, int kind, double x, double y, double s) {
  const double r = s / 2;
  switch (kind) {
    case 0:
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, r * 0.45, 0, 2 * M_PI);
      for (int i = 0; i < 8; i++) {
        const double a = i * M_PI / 4;
        cairo_move_to(cr, x + r * 0.65 * std::cos(a), y + r * 0.65 * std::sin(a));
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
      }
      break;
    case 1:
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, r * 0.85, M_PI * 0.35, M_PI * 1.65);
      cairo_arc_negative(cr, x + r * 0.4, y, r * 0.62, M_PI * 1.45, M_PI * 0.55);
      cairo_close_path(cr);
      break;
    case 2:
      path_star(cr, x, y, r, r * 0.42, 5);
      break;
    default:
      for (int row = 0; row < 2; row++) {
        const double yy = y - r * 0.3 + row * r * 0.6;
        cairo_move_to(cr, x - r, yy);
        for (int i = 1; i <= 4; i++)
          cairo_curve_to(cr, x - r + (i - 0.75) * r / 2, yy - r * 0.35 * (i % 2 ? 1 : -1),
                         x - r + (i - 0.25) * r / 2, yy - r * 0.35 * (i % 2 ? 1 : -1), x - r + i * r / 2, yy);
      }
  }
}

void paint_bg(canvas& c) {
  pic p = pic_at(c, 0, 0);
  cairo_t* cr = p.cr;
  // Paving slabs in shade, moss in the joints, the jungle's leaves over the edges.
  cairo_rectangle(cr, 0, 0, 550, 400);
  fill_shader(p, [](double x, double y) {
    const int row = (int)std::floor(y / 70);
    const double off = (row % 2) * 45;
    const double jx = std::fabs(std::fmod(x + off + 900, 90.0) - 45), jy = std::fabs(std::fmod(y + 700, 70.0) - 35);
    rgba st = dressed_stone(0x57A0 + row, STONE, SHADE, 18)(x, y);
    noise2 n{0x57A1};
    const double moss = smooth(0.45, 0.7, n.fbm(x / 60, y / 50, 3));
    st = mix(st, MOSS.dark, 0.55 * moss);
    if (jx > 43 || jy > 33.5) st = mix(scale(st, 0.35), MOSS.dark, 0.5);
    return scale(st, 0.55 + 0.3 * clamp01(1 - std::hypot(x - 275, y - 200) / 420));
  });
  // The pit the disc turns in.
  cairo_arc(cr, 275, 200, 200, 0, 2 * M_PI);
  set_source(cr, col("#050806", 0.9));
  cairo_fill(cr);
  // Fire bowls on short legs at the lower corners.
  for (double x : {45.0, 505.0}) {
    soft_ellipse(p, x + 6, 382, 40, 14, col("#000000", 0.6));
    cairo_save(cr);
    cairo_translate(cr, x, 372);
    cairo_scale(cr, 1, 0.42);
    cairo_arc(cr, 0, 0, 30, 0, 2 * M_PI);
    cairo_restore(cr);
    stone(p, 0x57B0 + (int)x, 0.8);
    cairo_save(cr);
    cairo_translate(cr, x, 367);
    cairo_scale(cr, 1, 0.4);
    cairo_arc(cr, 0, 0, 22, 0, 2 * M_PI);
    cairo_restore(cr);
    set_source(cr, col("#1a0a04"));
    cairo_fill(cr);
    glow_add(p, x, 362, 70, 60, col("#ffb050"), 0.55);
    glow_add(p, x, 366, 18, 8, col("#ffe0a0"), 0.9);
  }
  // Leaves reaching in from the corners.
  for (auto [x, y, a] : std::initializer_list<std::tuple<double, double, double>>{
           {-10, 10, 30}, {560, 20, 150}, {-10, 250, -10}, {560, 230, 190}, {120, -10, 80}, {430, -10, 100}})
    broad_leaf(p, x, y, a, 120, 44, {col("#5e8a40"), col("#0a1a10")}, col("#e0f0a0", 0.4), (uint64_t)(x * 7 + y));
  finish(p, 0.45, 0.03);
}

// The disc: dressed stone, two carved rings, the heart's round seat and the four signs.
void paint_disc(canvas& c) {
  pic p = pic_at(c, -c.w / 2.0, -c.h / 2.0);  // (0, 0) is the disc's centre
  cairo_t* cr = p.cr;
  cairo_arc(cr, 0, 0, 160, 0, 2 * M_PI);
  stone(p, 0x57C0);
  cairo_arc(cr, 0, 0, 160, 0, 2 * M_PI);
  inner_shadow(cr, c.w, c.h, 6, col("#000000", 0.5));
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 84, 0, 2 * M_PI);
  carve_path(cr, 3);
  cairo_arc(cr, 0, 0, 40, 0, 2 * M_PI);
  carve_path(cr, 3);
  for (int i = 0; i < 4; i++) {
    // Face i sits at -90 - 90 i degrees on the disc; its sign lies between it and the heart.
    const double a = (-90 - 90.0 * i) * M_PI / 180;
    sign_path(cr, i, 62 * std::cos(a), 62 * std::sin(a), 30);
    carve_path(cr, 3.5, with_alpha(GOLD, 0.8));
  }
  grade(p, [](double x, double y, rgba c) {
    return scale(c, 0.8 + 0.25 * clamp01(0.5 - (x + y) / 400));
  });
}

void heart_path(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x, y + s * 0.55);
  cairo_curve_to(cr, x - s * 0.9, y - s * 0.05, x - s * 0.55, y - s * 0.75, x, y - s * 0.3);
  cairo_curve_to(cr, x + s * 0.55, y - s * 0.75, x + s * 0.9, y - s * 0.05, x, y + s * 0.55);
  cairo_close_path(cr);
}

void paint_heart(canvas& c, bool set) {
  cairo_t* cr = c.cr;
  const double x = c.w / 2.0, y = c.h / 2.0 + 3;
  if (!set) {
    heart_path(cr, x, y, 30);
    set_source(cr, col("#060806", 0.92));
    cairo_fill_preserve(cr);
    inner_shadow(cr, c.w, c.h, 4, col("#000000", 0.9));
    rim_light(cr, 1.2, col("#e0e8b0", 0.5), true);
    cairo_new_path(cr);
    return;
  }
  with_shadow(cr, c.w, c.h, [&](cairo_t* k) {
    heart_path(k, x, y, 30);
    cairo_pattern_t* g = cairo_pattern_create_radial(x - 8, y - 10, 2, x, y, 30);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.86, 0.42, 0.30);
    cairo_pattern_add_color_stop_rgb(g, 0.6, 0.52, 0.16, 0.12);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.22, 0.06, 0.05);
    cairo_set_source(k, g);
    cairo_fill(k);
    cairo_pattern_destroy(g);
  }, 2, 3, 3, col("#000000", 0.7));
  heart_path(cr, x, y, 30);
  rim_light(cr, 1.5, col("#ffd0a0", 0.7));
  cairo_new_path(cr);
}

// A stone face, upright (the top of the picture points away from the disc's centre): brow,
// cheeks, nose and ears; eyes and mouth come as overlays.
constexpr double EY = 30, MY = 70;  // eye line and mouth line in the 90 x 100 picture
void paint_head(canvas& c) {
  pic p = pic_at(c, 0, 0);
  cairo_t* cr = p.cr;
  layer_fx fx;
  fx.lx = SHADE.lx, fx.ly = SHADE.ly, fx.rim = col("#fff0c8", 0.8), fx.rim_width = 3, fx.shade = 0.55;
  fx.shadow = col("#000000", 0.75), fx.sdx = 2, fx.sdy = 4, fx.sblur = 3;
  layer(p, [&](pic& l) {
    cairo_t* k = l.cr;
    path_smooth(k, {{45, 6}, {72, 12}, {82, 40}, {78, 72}, {62, 94}, {45, 97}, {28, 94}, {12, 72}, {8, 40}, {18, 12}}, true);
    stone(l, 0x57D0, 1.0, FACE);
    for (double ex : {6.0, 84.0}) {  // ears
      cairo_save(k);
      cairo_translate(k, ex, 48);
      cairo_scale(k, 0.5, 1);
      cairo_arc(k, 0, 0, 12, 0, 2 * M_PI);
      cairo_restore(k);
      stone(l, 0x57D1, 0.8, FACE);
    }
  }, fx);
  // Brow ridge and nose.
  cairo_move_to(cr, 18, 20);
  cairo_curve_to(cr, 32, 14, 58, 14, 72, 20);
  carve_path(cr, 2.5);
  cairo_move_to(cr, 45, 34);
  cairo_line_to(cr, 40, 54);
  cairo_curve_to(cr, 43, 58, 47, 58, 50, 54);
  carve_path(cr, 2);
}

// Eyes: 0 shut, 1 half open, 2 wide open.
void paint_eyes(canvas& c, int shape) {
  cairo_t* cr = c.cr;
  for (double ex : {30.0, 60.0}) {
    if (shape == 0) {
      cairo_move_to(cr, ex - 9, EY);
      cairo_curve_to(cr, ex - 4, EY + 5, ex + 4, EY + 5, ex + 9, EY);
      carve_path(cr, 3);
    } else {
      const double open = shape == 1 ? 0.45 : 1;
      cairo_save(cr);
      cairo_translate(cr, ex, EY + (shape == 1 ? 2 : 0));
      cairo_scale(cr, 1, open);
      cairo_arc(cr, 0, 0, 9, 0, 2 * M_PI);
      cairo_restore(cr);
      set_source(cr, col("#e8e4c8"));
      cairo_fill_preserve(cr);
      carve_path(cr, 2);
      cairo_arc(cr, ex, EY + (shape == 1 ? 2 : 0), shape == 1 ? 3.5 : 4.5, 0, 2 * M_PI);
      set_source(cr, col("#1a140c"));
      cairo_fill(cr);
      if (shape == 1) {  // the heavy lid
        cairo_move_to(cr, ex - 10, EY - 1);
        cairo_line_to(cr, ex + 10, EY - 1);
        carve_path(cr, 3);
      }
    }
  }
}

// Mouth: 0 sad (corners down), 1 calm (straight), 2 smiling.
void paint_mouth(canvas& c, int shape) {
  cairo_t* cr = c.cr;
  const double bend = shape == 0 ? -8 : shape == 1 ? 0 : 9;
  cairo_move_to(cr, 30, MY + (shape == 0 ? 4 : shape == 2 ? -3 : 0));
  cairo_curve_to(cr, 38, MY + bend, 52, MY + bend, 60, MY + (shape == 0 ? 4 : shape == 2 ? -3 : 0));
  if (shape == 2) {
    cairo_curve_to(cr, 52, MY + bend * 0.4, 38, MY + bend * 0.4, 30, MY - 3);
    cairo_close_path(cr);
    set_source(cr, col("#140c08", 0.9));
    cairo_fill_preserve(cr);
  }
  carve_path(cr, 5);
}

// Empty eye sockets: dark hollows over whatever eyes are drawn.
void paint_noeye(canvas& c) {
  cairo_t* cr = c.cr;
  for (double ex : {30.0, 60.0}) {
    cairo_arc(cr, ex, EY, 10.5, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_radial(ex, EY + 2, 1, ex, EY, 11);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.01, 0.01, 0.01);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.14, 0.15, 0.12);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_arc(cr, ex, EY, 10.5, 0.15 * M_PI, 0.85 * M_PI);
    set_source(cr, col("#e0e8b0", 0.45));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

// The rim over the pit's edge: a ring of carved stone with vines.
void paint_rim(canvas& c) {
  pic p = pic_at(c, -c.w / 2.0, -c.h / 2.0);
  cairo_t* cr = p.cr;
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 198, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 0, 0, 180, 2 * M_PI, 0);
  stone(p, 0x57E0, 0.9);
  for (int i = 0; i < 24; i++) {
    const double a = i * M_PI / 12;
    cairo_move_to(cr, 181 * std::cos(a), 181 * std::sin(a));
    cairo_line_to(cr, 197 * std::cos(a), 197 * std::sin(a));
  }
  carve_path(cr, 1.5);
  cairo_arc(cr, 0, 0, 180, 0, 2 * M_PI);
  rim_light(cr, 1.5, col("#f0f0c0", 0.5), true);
  cairo_new_path(cr);
  for (double a0 : {200.0, 20.0}) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i <= 8; i++) {
      const double a = (a0 + i * 9) * M_PI / 180, r = 189 + 6 * std::sin(i * 1.7);
      pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
    rope(p, pts, 3, {col("#5a7a3a"), col("#1a2a14")});
    for (size_t i = 1; i < pts.size(); i += 2)
      broad_leaf(p, pts[i].first, pts[i].second, a0 + 90 + i * 9, 22, 10, {col("#6e9a48"), col("#0a1a14")},
                 col("#f0f0a0", 0.4), 0x57E1 + i);
  }
}

// The idol's glow: white (the game tints it yellow and adds it), soft and round.
void paint_light(canvas& c) {
  cairo_t* cr = c.cr;
  const double r = c.w / 2.0;
  cairo_pattern_t* g = cairo_pattern_create_radial(r, r, 0, r, r, r);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.35);
  cairo_pattern_add_color_stop_rgba(g, 0.35, 1, 1, 1, 0.12);
  cairo_pattern_add_color_stop_rgba(g, 0.8, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

void st_statue(canvas& c) {
  const std::string part = c.r.str("part");
  const int shape = c.r.integer("shape");
  if (part == "bg") paint_bg(c);
  else if (part == "disc") paint_disc(c);
  else if (part == "heart") paint_heart(c, true);
  else if (part == "noheart") paint_heart(c, false);
  else if (part == "head") paint_head(c);
  else if (part == "eyes") paint_eyes(c, shape);
  else if (part == "mouth") paint_mouth(c, shape);
  else if (part == "noeye") paint_noeye(c);
  else if (part == "rim") paint_rim(c);
  else if (part == "light") paint_light(c);
  else c.ok = false;
}

const std::vector<style_entry> table = {{"puz_statue", st_statue}};
static style_registration reg(table);

}  // namespace
