// The gears puzzle's pictures (levels/waterfall): the inside of the water wheel's gearbox with its
// lid off ("p_q_cool", 550 x 400): a wet plank back wall in the gorge's green light, the wheel's
// shaft coming in at the top left, the pump's axle going out at the bottom right, a shelf at the
// foot where the loose gears stand; the pins ("p_cir"), the brass gears of the three sizes
// ("p_gear1..3": their outer diameter is exactly the size the puzzle meshes with, the centre is the
// axle) and the overlay drawn between pinned and loose gears ("p_top": the box's frame and the
// shelf's front edge). Style "puz_gears", key part = bg | cir | gear | top; gear: class = 1, 2 or 3.
// The light: the gorge's green from above, a warm lava glow from the lower right.
#include <cmath>
#include <cstdio>

#include "cg_common.h"
#include "kit_island.h"

namespace {
using namespace isle;

const sun BOX = {-0.3, -1, 0.55, col("#d8ecb0"), col("#26343a")};
const rgba RIM = col("#e8f4b8", 0.8);
const tone PLANK = {col("#6e5640"), col("#1a120c")};
const tone WOOD = {col("#8a6a4a"), col("#2a1c14")};
const tone IRON = {col("#8a8480"), col("#1e1a18")};
const rgba BRASS_L = col("#f0c878"), BRASS_M = col("#b88a3e"), BRASS_D = col("#4a3010");

// Pins: the driver (0), the places 1..10, the target (11), relative to the area.
const double PINS[12][2] = {{58, 56},   {146, 136}, {112, 232}, {138, 278}, {241, 271}, {283, 160},
                            {349, 126}, {424, 132}, {486, 170}, {447, 231}, {408, 314}, {501, 320}};
const double SHELF = 380;  // the loose gears stand on this line

// A soft darkening towards the box's corners and a little grain.
void vignette(pic& p, double strength) {
  grade(p, [&](double x, double y, rgba c) {
    double dx = (x - 275) / 330, dy = (y - 190) / 250;
    double v = 1 - strength * smooth(0.3, 1.1, std::sqrt(dx * dx + dy * dy));
    double n = (hash01(int(x), int(y), 0x6C01) - 0.5) * 0.03;
    return rgba{c.r * v + n, c.g * v + n, c.b * v + n, c.a};
  });
}

// --- the back wall ---

void back_wall(pic& p) {
  cairo_t* cr = p.cr;
  // Horizontal planks, each a little different, with dark joints and damp streaks.
  for (int i = 0; i < 9; i++) {
    const double y0 = i * 46 - 8, h = 46;
    cairo_rectangle(cr, 0, y0, 550, h);
    shader ws = wood_shader(PLANK.light, PLANK.dark, 0x6C10 + i, 0, 1.2);
    noise2 n{0x6C20u + (uint64_t)i};
    fill_shader(p, [&, y0, h](double x, double y) {
      rgba c = ws(x, y);
      double v = (y - y0) / h;                                           // 0 top .. 1 bottom of the plank
      double k = 0.55 + 0.25 * std::sin(v * M_PI) - 0.2 * smooth(0.85, 1, v);
      double wet = smooth(0.55, 0.8, n.fbm(x / 60, y / 140, 3)) * smooth(0, 120, 400 - y);
      c = mix(c, col("#24302a"), 0.35 * wet);
      return lit(BOX, scale(c, k), 0, -0.2 + 0.4 * v, 1);
    });
    // The joint below the plank.
    cairo_rectangle(cr, 0, y0 + h - 2, 550, 2);
    set_source(cr, col("#0a0806", 0.85));
    cairo_fill(cr);
  }
  // Moss creeping in along the top edge, where the lid was.
  noise2 m{0x6C30};
  cairo_rectangle(cr, 0, 0, 550, 40);
  fill_shader(p, [&](double x, double y) {
    double t = m.fbm(x / 25, y / 12, 4) - y / 60;
    rgba c = mix(col("#5a7a34"), col("#1a2a14"), clamp01(0.3 + m.value(x / 6, y / 6)));
    c.a = smooth(0.2, 0.35, t);
    return c;
  });
}

// Iron straps across the back, bolted.
void straps(pic& p) {
  cairo_t* cr = p.cr;
  for (double x : {200.0, 392.0}) {
    cairo_rectangle(cr, x - 7, 0, 14, SHELF - 8);
    fill_shader(p, [=](double px, double py) {
      rgba c = mix(IRON.light, IRON.dark, clamp01(0.35 + (px - x) / 16 + 0.2 * std::sin(py / 37)));
      c = mix(c, col("#6a3a1e"), 0.35 * hash01(int(px / 3), int(py / 9), 0x6C40));  // rust
      return lit(BOX, c, (px - x) / 8, 0, 1);
    });
    for (double y = 24; y < SHELF - 10; y += 70) {
      cairo_arc(cr, x, y, 3.2, 0, 2 * M_PI);
      set_source(cr, col("#b0aaa0"));
      cairo_fill_preserve(cr);
      set_source(cr, col("#1a1614", 0.8));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  }
}

// The wheel's shaft comes through the wall at the driver, the pump's axle leaves at the target:
// a bearing plate behind each.
void bearings(pic& p) {
  cairo_t* cr = p.cr;
  for (int k : {0, 11}) {
    const double x = PINS[k][0], y = PINS[k][1];
    cairo_arc(cr, x, y, 34, 0, 2 * M_PI);
    fill_shader(p, [=](double px, double py) {
      double d = std::hypot(px - x, py - y) / 34;
      rgba c = mix(IRON.light, IRON.dark, clamp01(0.45 + (px - x + py - y) / 70));
      if (d > 0.86) c = scale(c, 0.6);
      return lit(BOX, c, (px - x) / 34, (py - y) / 34, 1);
    });
    for (int i = 0; i < 4; i++) {
      const double a = M_PI / 4 + i * M_PI / 2;
      cairo_arc(cr, x + 26 * std::cos(a), y + 26 * std::sin(a), 2.6, 0, 2 * M_PI);
      set_source(cr, col("#c8c0b0"));
      cairo_fill(cr);
    }
  }
  // The pump's pipe runs from the target's bearing out through the right wall.
  cairo_rectangle(cr, PINS[11][0] + 24, PINS[11][1] - 9, 80, 18);
  fill_shader(p, [](double, double py) {
    double v = (py - 311) / 18;
    return lit(BOX, mix(col("#9a8a70"), col("#2a221a"), clamp01(0.2 + v * 0.9)), 0, v * 2 - 1, 1);
  });
}

// The shelf the loose gears stand on: its top seen a little from above.
void shelf(pic& p) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, 0, SHELF - 14, 550, 16);
  shader ws = wood_shader(WOOD.light, WOOD.dark, 0x6C50, 0, 1);
  fill_shader(p, [&](double x, double y) {
    double v = (y - SHELF + 14) / 14;
    return lit(BOX, scale(ws(x, y), 0.7 + 0.2 * v), 0, -1, 0.6);
  });
  // Shadow of the shelf's lip on the wall above.
  cairo_rectangle(cr, 0, SHELF - 30, 550, 16);
  fill_shader(p, [](double, double y) { return col("#000000", 0.35 * smooth(SHELF - 30, SHELF - 14, y)); });
}

void paint_bg(pic& p) {
  back_wall(p);
  straps(p);
  bearings(p);
  shelf(p);
  // The gorge's light from the open top, the lava's glow from the lower right.
  glow_add(p, 240, -40, 360, 220, col("#d8f0b0"), 0.22);
  glow_add(p, 560, 420, 260, 180, col("#ff8a40"), 0.16);
  vignette(p, 0.55);
}

// --- the overlay between pinned and loose gears: the frame of the box, the shelf's front ---

void paint_top(pic& p) {
  cairo_t* cr = p.cr;
  // The shelf's front edge under the loose gears.
  cairo_rectangle(cr, 0, SHELF, 550, 400 - SHELF);
  shader ws = wood_shader(WOOD.light, WOOD.dark, 0x6C60, 0, 1);
  fill_shader(p, [&](double x, double y) {
    double v = (y - SHELF) / (400 - SHELF);
    return lit(BOX, scale(ws(x, y), 0.85 - 0.35 * v), 0, -0.3 + v, 1);
  });
  cairo_rectangle(cr, 0, SHELF, 550, 1.5);
  set_source(cr, RIM);
  cairo_fill(cr);
  // The box's posts at either side and its top rail, in front of everything turning inside.
  for (double x : {0.0, 542.0}) {
    cairo_rectangle(cr, x, 0, 8, 400);
    fill_shader(p, [=](double px, double py) {
      return lit(BOX, mix(WOOD.light, WOOD.dark, clamp01(0.45 + (px - x - 4) / 10 + 0.1 * std::sin(py / 23))), (px - x - 4) / 4, 0, 1);
    });
  }
  cairo_rectangle(cr, 0, 0, 550, 6);
  fill_shader(p, [](double, double py) { return lit(BOX, mix(WOOD.light, WOOD.dark, clamp01(0.3 + py / 8)), 0, py / 3 - 1, 1); });
  // Iron corner brackets.
  for (auto [x, y, sx, sy] : std::initializer_list<std::tuple<double, double, double, double>>{
           {0, 0, 1, 1}, {550, 0, -1, 1}, {0, 400, 1, -1}, {550, 400, -1, -1}}) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 30 * sx, y);
    cairo_line_to(cr, x + 30 * sx, y + 8 * sy);
    cairo_line_to(cr, x + 8 * sx, y + 30 * sy);
    cairo_line_to(cr, x, y + 30 * sy);
    cairo_close_path(cr);
    fill_shader(p, [](double px, double py) { return lit(BOX, mix(IRON.light, IRON.dark, clamp01(0.4 + 0.2 * std::sin((px + py) / 5))), 0, 0, 1); });
    cairo_arc(cr, x + 7 * sx, y + 7 * sy, 2.4, 0, 2 * M_PI);
    set_source(cr, col("#c8c0b0"));
    cairo_fill(cr);
  }
}

// --- pins and gears (centred pictures) ---

// An iron boss with a brass axle stub: where a gear goes.
void paint_pin(canvas& c) {
  cairo_t* cr = c.cr;
  const double x = c.w / 2.0, y = c.h / 2.0, r = c.w / 2.0 - 1;
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  pic p = pic_at(c, 0, 0);
  fill_shader(p, [=](double px, double py) {
    double d = std::hypot(px - x, py - y) / r;
    rgba k = mix(IRON.light, IRON.dark, clamp01(0.4 + (px - x + py - y) / (3 * r)));
    if (d > 0.8) k = scale(k, 0.7);
    return lit(BOX, k, (px - x) / r, (py - y) / r, 1);
  });
  cairo_arc(cr, x, y, r * 0.42, 0, 2 * M_PI);
  fill_shader(p, [=](double px, double py) {
    return mix(BRASS_L, BRASS_D, clamp01(0.3 + (px - x + py - y) / (1.6 * r)));
  });
  cairo_arc(cr, x - r * 0.12, y - r * 0.12, r * 0.14, 0, 2 * M_PI);
  set_source(cr, col("#fff0c0", 0.8));
  cairo_fill(cr);
}

// A brass gear of outer diameter c.w: teeth on the rim, a web with spokes (larger sizes) or holes.
void paint_gear(canvas& c, int cls) {
  cairo_t* cr = c.cr;
  const double x = c.w / 2.0, y = c.h / 2.0, R = c.w / 2.0, depth = 8, root = R - depth;
  const int teeth = cls == 1 ? 14 : cls == 2 ? 24 : 36;
  pic p = pic_at(c, 0, 0);
  // The toothed outline, the web inside cut out between the spokes.
  for (int i = 0; i < teeth; i++) {
    const double a = 2 * M_PI * i / teeth, w = M_PI / teeth;
    cairo_arc(cr, x, y, root, a - w, a - w * 0.55);
    const double tip = w * 0.35;
    cairo_line_to(cr, x + R * std::cos(a - tip), y + R * std::sin(a - tip));
    cairo_line_to(cr, x + R * std::cos(a + tip), y + R * std::sin(a + tip));
    cairo_arc(cr, x, y, root, a + w * 0.55, a + w);
  }
  cairo_close_path(cr);
  const int spokes = cls == 1 ? 0 : cls == 2 ? 5 : 6;
  const double inner = root - (cls == 1 ? 6 : 9), hub = cls == 1 ? 9 : cls == 2 ? 14 : 18;
  if (spokes) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    const double sw = cls == 2 ? 0.22 : 0.18;  // spoke half-width (radians at the rim)
    for (int i = 0; i < spokes; i++) {
      const double a0 = 2 * M_PI * i / spokes + sw, a1 = 2 * M_PI * (i + 1) / spokes - sw;
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, inner, a0, a1);
      cairo_arc_negative(cr, x, y, hub + 4, a1 - 0.1, a0 + 0.1);
      cairo_close_path(cr);
    }
  } else {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (int i = 0; i < 4; i++) {
      const double a = M_PI / 4 + i * M_PI / 2;
      cairo_new_sub_path(cr);
      cairo_arc(cr, x + 13 * std::cos(a), y + 13 * std::sin(a), 4, 0, 2 * M_PI);
    }
  }
  fill_shader(p, [=](double px, double py) {
    const double d = std::hypot(px - x, py - y);
    rgba k = mix(BRASS_L, BRASS_M, clamp01(0.5 + (px - x + py - y) / (2.6 * R)));
    if (d > root - 1) k = mix(k, BRASS_D, 0.25);                      // the teeth a shade darker
    if (d > inner - 3 && d < inner + 1) k = mix(k, BRASS_D, 0.45);   // the rim's inner lip
    k = mix(k, col("#5a4a20"), 0.2 * hash01(int(px / 2), int(py / 2), 0x6C70 + cls));  // worn, tarnished
    return lit(BOX, k, (px - x) / R * 0.5, (py - y) / R * 0.5, 1);
  });
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The hub with its axle hole.
  cairo_arc(cr, x, y, hub, 0, 2 * M_PI);
  fill_shader(p, [=](double px, double py) { return lit(BOX, mix(BRASS_L, BRASS_D, clamp01(0.35 + (px - x + py - y) / (2.2 * hub))), (px - x) / hub, (py - y) / hub, 1); });
  cairo_arc(cr, x, y, hub * 0.4, 0, 2 * M_PI);
  set_source(cr, col("#120c06"));
  cairo_fill(cr);
  // A keyway notch so the turning shows on the hub too.
  cairo_rectangle(cr, x - 1.5, y - hub * 0.4 - 3, 3, 4);
  set_source(cr, col("#120c06"));
  cairo_fill(cr);
}

void st_gears(canvas& c) {
  const std::string part = c.r.str("part", "bg");
  if (part == "bg") {
    pic p = pic_at(c, 0, 0);
    paint_bg(p);
  } else if (part == "top") {
    pic p = pic_at(c, 0, 0);
    paint_top(p);
  } else if (part == "cir") {
    paint_pin(c);
  } else if (part == "gear") {
    paint_gear(c, (int)c.r.num("class", 1));
  } else {
    fprintf(stderr, "%s:%d: [%s] unknown part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"puz_gears", st_gears}};
style_registration reg(table);

}  // namespace
