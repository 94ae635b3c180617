// The heart of the island: a cavern deep under the garden where the island's core lies sealed. A
// great round altar stands on its steps in the middle, fourteen hollows round its rim and the
// dim heart-stone at its centre; crystals grow from the walls; Victor's diary lies on a stone
// lectern before the steps; the well's stair comes down from the garden at the top, moonlight
// falling down it. Until the light spell a veil of darkness (q_dark) hides everything but the
// stair. Style "heart", key part = bg | <object> | lev_* . The light: the crystals' cold glow and
// the heart-stone's gold, moonlight down the stair.
#include <cmath>

#include "cg_common.h"
#include "kit_sea.h"

namespace {
using namespace isle;

const double AX = 406, AY = 213;  // the altar's centre
const double AR = 74;              // the altar disc's radius

const sun CORE = {0, -1, 0.7, col("#b8c8f0"), col("#241e38")};
const rgba RIM = col("#d0e0ff"), RIM_SOFT = col("#d0e0ff", 0.5), GOLD = col("#ffc860"), TEAL = col("#60f0d0");
const tone ROCKT = {col("#5a5474"), col("#0c0a16")};
const tone STONE = {col("#a8a2b0"), col("#2a2634")};
const tone PALE = {col("#c8c0c8"), col("#3e3a46")};
const tone WOOD = {col("#7a5a3a"), col("#1e140c")};

// --- the scene ---

void paint_cavern(pic& p) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, -10, -10, 820, 540);
  fill_shader(p, [](double x, double y) {
    rgba c = cliff_shader(0x9A01, ROCKT, CORE, 50, 0.5)(x, y);
    // Veins of light in the rock, gold near the altar, teal further out.
    noise2 n{0x9A02};
    double v = std::fabs(n.fbm(x / 80, y / 60, 4) - 0.5);
    double vein = std::exp(-v * v * 3000) * smooth(0.45, 0.6, n.fbm(x / 140 + 5, y / 140, 2));
    double near = clamp01(1 - std::hypot((x - AX) / 360, (y - AY) / 300));
    rgba g = mix(TEAL, GOLD, near);
    return mix(c, g, vein * 0.7);
  });
  // The vault: darker towards the top, a rim of rock over the stair.
  grade(p, [](double x, double y, rgba c) { return scale(c, 0.55 + 0.45 * smooth(0, 260, y)); });
}

// The well's stair coming down at the top: a shaft in the roof with moonlight, steps curving down
// along the rock to the cavern's floor on the left of the altar.
void paint_stair(pic& p) {
  cairo_t* cr = p.cr;
  // The shaft: an opening in the roof, moonlight falling through it.
  path_smooth(cr, {{200, -10}, {480, -10}, {470, 30}, {430, 62}, {340, 72}, {250, 62}, {206, 30}}, true);
  fill_shader(p, [](double x, double y) {
    double t = clamp01(y / 72);
    return mix(col("#a8b8f0"), col("#1a1e3a"), t);
  });
  // The rock the stair is cut into: a buttress from the shaft down to the floor.
  path_smooth(cr, {{150, 40}, {300, 60}, {310, 110}, {270, 170}, {250, 240}, {230, 310}, {120, 320}, {110, 240}, {130, 150}}, true);
  fill_shader(p, [](double x, double y) { return scale(cliff_shader(0x9A0A, ROCKT, CORE, 30, 0.3)(x, y), 1.1 - y / 700); });
  // Steps winding down the rock from the shaft's lip, lit from above.
  for (int i = 0; i < 10; i++) {
    double t = i / 9.0;
    double x = 230 + t * -80 + std::sin(t * 2.4) * 60, y = 58 + t * 220;
    double w = 70 - t * 10, h = 12 + t * 6;
    cairo_move_to(cr, x - w / 2, y);
    cairo_line_to(cr, x + w / 2, y - 2);
    cairo_line_to(cr, x + w / 2 + 4, y + h * 0.4);
    cairo_line_to(cr, x - w / 2 + 4, y + h * 0.4 + 2);
    cairo_close_path(cr);
    fill_shader(p, [t](double px, double py) {
      rgba c = dressed_stone(0x9A10 + uint64_t(t * 9), STONE, {0, -1, 0.5, col("#c8d4ff"), col("#141226")}, 10, 0, -0.9)(px, py);
      return scale(c, 1.2 - t * 0.5);
    });
    cairo_move_to(cr, x - w / 2 + 4, y + h * 0.4 + 2);
    cairo_line_to(cr, x + w / 2 + 4, y + h * 0.4);
    cairo_line_to(cr, x + w / 2 + 4, y + h);
    cairo_line_to(cr, x - w / 2 + 4, y + h + 2);
    cairo_close_path(cr);
    fill_shader(p, [t](double px, double py) {
      return scale(dressed_stone(0x9A20 + uint64_t(t * 9), STONE, {0, -1, 0.5, col("#c8d4ff"), col("#141226")}, 10, 0, 0.5)(px, py), 0.5 - t * 0.2);
    });
  }
  // The moonlight's shaft in the air.
  sea::light_shafts(p, 250, 430, -10, 300, -0.25, col("#b0c0ff"), 0.16, 6, 0x9A30);
}

// The floor: dark rock flagged near the altar, rubble towards the walls.
void paint_floor(pic& p) {
  cairo_t* cr = p.cr;
  path_smooth(cr, {{-10, 320}, {120, 300}, {300, 290}, {520, 290}, {700, 300}, {810, 320}, {810, 540}, {-10, 540}}, true);
  fill_shader(p, [](double x, double y) {
    rgba c = stone_shader(400, 420, 0, 0, 0x9A40, ROCKT, CORE, 40, 0.04)(x, y);
    double near = clamp01(1 - std::hypot((x - AX) / 300, (y - 330) / 150));
    return mix(scale(c, 0.8), mix(c, GOLD, 0.12), near);
  });
  strewn s;
  s.pebbles = 30, s.size = 1.4;
  s.stone = ROCKT, s.wood = WOOD;
  strew(p, 0, 420, 800, 500, s, CORE, RIM_SOFT, 0x9A41);
}

// Crystals growing from the walls and floor, glowing teal; a few gold ones near the altar.
void paint_crystals(pic& p) {
  struct cr_t {
    double x, y, h, w, lean;
    bool gold;
  };
  const cr_t list[] = {{40, 330, 120, 26, -0.3, false},  {74, 320, 80, 18, 0.1, false},    {20, 250, 70, 16, 0.5, false},
                       {110, 340, 50, 14, 0.4, false},   {720, 330, 130, 28, 0.25, false},  {760, 300, 90, 20, -0.2, false},
                       {690, 340, 60, 14, -0.5, false},  {790, 380, 110, 24, -0.4, false},  {560, 298, 44, 12, 0.3, true},
                       {262, 300, 40, 12, -0.35, true},  {600, 120, 60, 16, 2.8, false},   {660, 80, 80, 18, 3.3, false},
                       {120, 120, 70, 16, 3.0, false},   {40, 470, 80, 20, 0.2, false},    {760, 480, 90, 22, -0.3, false}};
  for (auto& c : list) {
    rgba core = c.gold ? col("#fff0b0") : col("#c8fff0");
    rgba edge = c.gold ? col("#c07010") : col("#1a6a7a");
    glow_add(p, c.x + std::sin(c.lean) * c.h * 0.5, c.y - std::cos(c.lean) * c.h * 0.5, c.h * 0.9, c.h * 0.9, c.gold ? GOLD : TEAL, 0.18);
    sea::crystal(p, c.x, c.y, c.h, c.w, c.lean, core, edge, uint64_t(c.x * 7 + c.y));
    if (c.h > 60) sea::crystal(p, c.x + c.w * 0.6, c.y + 4, c.h * 0.55, c.w * 0.6, c.lean + 0.35, core, edge, uint64_t(c.x * 3 + c.y));
  }
}

// The altar's steps: three rings of dressed stone rising to the disc's foot.
void paint_steps(pic& p) {
  cairo_t* cr = p.cr;
  for (int i = 0; i < 3; i++) {
    double rx = 170 - i * 34, ry = 34 - i * 6, y = 318 - i * 12;
    cairo_save(cr);
    cairo_translate(cr, AX, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fill_shader(p, [i](double x, double yy) { return scale(dressed_stone(0x9A50 + i, STONE, CORE, 14, 0, -0.9)(x, yy), 0.75 + i * 0.08); });
    cairo_save(cr);
    cairo_translate(cr, AX, y + 5);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0.05, M_PI - 0.05);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.03, 0.02, 0.06, 0.65);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, AX, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, M_PI + 0.1, 2 * M_PI - 0.1);
    cairo_restore(cr);
    set_source(cr, with_alpha(GOLD, 0.35));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
}

void light_pass(pic& p) {
  grade(p, [](double x, double y, rgba c) {
    double g = clamp01(1 - std::hypot((x - AX) / 330, (y - AY - 40) / 260));
    double moon = clamp01(1 - std::hypot((x - 300) / 200, (y - 60) / 220));
    double k = g * g;
    rgba o = {c.r * (0.85 + 0.7 * k), c.g * (0.85 + 0.5 * k), c.b * (0.9 + 0.1 * k), 1};
    return mix(o, rgba{o.r * 1.1, o.g * 1.2, o.b * 1.5, 1}, moon * moon * 0.6);
  });
}

// --- the objects ---

// The altar: a great disc of pale stone on a plinth, fourteen round hollows round its rim, the
// heart-stone at its centre (dim while sealed), signs carved between.
void altar(pic& l, bool glowing) {
  cairo_t* cr = l.cr;
  // The plinth.
  cairo_move_to(cr, AX - 56, 292);
  cairo_line_to(cr, AX - 44, 262);
  cairo_line_to(cr, AX + 44, 262);
  cairo_line_to(cr, AX + 56, 292);
  cairo_close_path(cr);
  fill_shader(l, [](double x, double y) { return scale(sea::temple_blocks(0x9B01, STONE, CORE, 30, 15, 0.2)(x, y), 0.8); });
  // The disc.
  cairo_arc(cr, AX, AY - 6, AR, 0, 2 * M_PI);
  fill_shader(l, [](double x, double y) {
    double dx = (x - AX) / AR, dy = (y - AY + 6) / AR, d = std::hypot(dx, dy);
    rgba c = dressed_stone(0x9B02, PALE, {0, -1, 1, {1, 1, 1, 1}, {0, 0, 0, 1}}, 18)(x, y);
    // A raised rim and a dished centre.
    double nx = d > 0.86 ? dx * 0.8 : -dx * 0.3, ny = d > 0.86 ? dy * 0.8 : -dy * 0.3;
    return lit(CORE, c, nx, ny, 1);
  });
  cairo_arc(cr, AX, AY - 6, AR * 0.86, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.05, 0.04, 0.08, 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Carved signs between the centre and the hollows.
  for (int i = 0; i < 7; i++) {
    double a = -M_PI / 2 + i * 2 * M_PI / 7 + 0.2;
    sea::carve(l, i, AX + std::cos(a) * AR * 0.5, AY - 6 + std::sin(a) * AR * 0.5, 13, col("#141020", 0.7), col("#f0e8ff", 0.3), 1.4);
  }
  // The fourteen hollows round the rim.
  for (int i = 0; i < 14; i++) {
    double a = -M_PI / 2 + i * 2 * M_PI / 14;
    double hx = AX + std::cos(a) * AR * 0.93 * 0.92, hy = AY - 6 + std::sin(a) * AR * 0.93 * 0.92;
    cairo_arc(cr, hx, hy, 7.5, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, hy - 7.5, 0, hy + 7.5);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.02, 0.02, 0.04);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.2, 0.18, 0.26);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_arc(cr, hx, hy + 0.8, 7.5, 0.2, M_PI - 0.2);
    set_source(cr, with_alpha(RIM, 0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // The heart-stone: a faceted gem in a ring of gold, dim or glowing.
  cairo_arc(cr, AX, AY - 6, 20, 0, 2 * M_PI);
  fill_shader(l, [](double x, double y) { return mix(col("#ffe0a0"), col("#5a3a10"), clamp01(0.4 + (x - AX) / 40 + (y - AY) / 40)); });
  path_star(cr, AX, AY - 6, 15, 11, 8, -90);
  cairo_pattern_t* g = cairo_pattern_create_radial(AX - 4, AY - 10, 1, AX, AY - 6, 15);
  if (glowing) {
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 1, 0.7, 0.3);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.8, 0.2, 0.1);
  } else {
    cairo_pattern_add_color_stop_rgb(g, 0, 0.7, 0.4, 0.35);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.25, 0.06, 0.08);
  }
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Facet lines.
  for (int i = 0; i < 8; i++) {
    double a = -M_PI / 2 + i * M_PI / 4;
    cairo_move_to(cr, AX, AY - 6);
    cairo_line_to(cr, AX + std::cos(a) * 15, AY - 6 + std::sin(a) * 15);
  }
  cairo_set_source_rgba(cr, 1, 0.9, 0.8, 0.3);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

void paint_altar(pic& p) {
  soft_ellipse(p, AX, 294, 70, 8, col("#000000", 0.5));
  layer_fx fx;
  fx.lx = CORE.lx, fx.ly = CORE.ly, fx.rim = GOLD, fx.rim_width = 3, fx.shade = 0.4;
  fx.shadow = col("#040208", 0.5), fx.sdx = 4, fx.sdy = 6, fx.sblur = 6;
  layer(p, [&](pic& l) { altar(l, false); }, fx);
  glow_add(p, AX, AY - 6, 26, 26, col("#ff8060"), 0.25);
}

// The altar's glow (q_final2, laid over the altar once the seals are in): golden light streaming
// from the heart-stone and the hollows, see-through elsewhere.
void paint_glow(canvas& c) {
  pic p = pic_centred(c, AX, AY);
  int stride;
  uint32_t* px = surf_px(c.surf, stride);
  noise2 n{0x9B10};
  for (int j = 0; j < c.h; j++)
    for (int i = 0; i < c.w; i++) {
      double x = i + p.ox + 0.5, y = j + p.oy + 0.5;
      double dx = x - AX, dy = y - AY + 6, d = std::hypot(dx, dy);
      double a = std::atan2(dy, dx);
      double rays = std::pow(0.5 + 0.5 * std::cos(a * 14), 6) * std::exp(-d / 90);
      double core = std::exp(-std::pow(d / 26, 2));
      double ring = std::exp(-std::pow((d - AR * 0.86) / 6, 2)) * 0.6;
      double border = smooth(0, 14, std::min(std::min(i, c.w - 1 - i), std::min(j, c.h - 1 - j)));
      double v = clamp01((rays * 0.6 + core * 0.9 + ring) * (0.8 + 0.2 * n.fbm(x / 10, y / 10, 2)) * border);
      rgba k = mix(GOLD, col("#fff8e0"), core);
      px[j * stride + i] = (uint32_t(v * 255) << 24) | (uint32_t(k.r * v * 255) << 16) | (uint32_t(k.g * v * 255) << 8) | uint32_t(k.b * v * 255);
    }
  surf_dirty(c.surf);
}

// lev_eff1: a ring of golden light to turn and pulse over the altar (additive), centred on it.
void paint_eff(canvas& c) {
  int stride;
  uint32_t* px = surf_px(c.surf, stride);
  double cx = c.w / 2.0, cy = c.h / 2.0, R = std::min(cx, cy);
  for (int j = 0; j < c.h; j++)
    for (int i = 0; i < c.w; i++) {
      double dx = i + 0.5 - cx, dy = j + 0.5 - cy, d = std::hypot(dx, dy) / R;
      double a = std::atan2(dy, dx);
      double ring = std::exp(-std::pow((d - 0.7) / 0.06, 2));
      double sparks = std::pow(0.5 + 0.5 * std::cos(a * 14), 20) * std::exp(-std::pow((d - 0.7) / 0.2, 2));
      double v = clamp01(ring * 0.7 + sparks * 0.8) * smooth(1, 0.9, d);
      rgba k = mix(GOLD, col("#fffae0"), sparks);
      px[j * stride + i] = (uint32_t(v * 255) << 24) | (uint32_t(k.r * v * 255) << 16) | (uint32_t(k.g * v * 255) << 8) | uint32_t(k.b * v * 255);
    }
  surf_dirty(c.surf);
}

// The diary on its lectern: a slanted stone stand, the book open on it; lit, the pages glow.
void paint_diary(pic& p, bool lit) {
  soft_ellipse(p, 382, 430, 40, 6, col("#000000", 0.55));
  layer_fx fx;
  fx.lx = -0.2, fx.ly = -1, fx.rim = GOLD, fx.rim_width = 2.5, fx.shade = 0.4;
  fx.shadow = col("#040208", 0.5), fx.sdx = 3, fx.sdy = 5, fx.sblur = 4;
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    // The stand: a column with a slanted top.
    cairo_move_to(cr, 366, 430);
    cairo_line_to(cr, 370, 380);
    cairo_line_to(cr, 394, 380);
    cairo_line_to(cr, 398, 430);
    cairo_close_path(cr);
    fill_shader(l, [](double x, double y) { return scale(dressed_stone(0x9B22, STONE, CORE, 10, 0, 0.2)(x, y), 0.75); });
    cairo_move_to(cr, 346, 384);
    cairo_line_to(cr, 360, 360);
    cairo_line_to(cr, 404, 360);
    cairo_line_to(cr, 418, 384);
    cairo_close_path(cr);
    fill_shader(l, [](double x, double y) { return scale(dressed_stone(0x9B20, PALE, CORE, 10, 0, -0.8)(x, y), 0.9); });
    // The book open on it: two pages, a ribbon, the leather cover's edge.
    cairo_move_to(cr, 352, 378);
    cairo_line_to(cr, 362, 358);
    cairo_line_to(cr, 382, 360);
    cairo_line_to(cr, 402, 358);
    cairo_line_to(cr, 412, 378);
    cairo_line_to(cr, 382, 382);
    cairo_close_path(cr);
    set_source(cr, col("#4a2414"));
    cairo_fill(cr);
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(cr, 382, 360);
      cairo_line_to(cr, 382 + s * 18, 357);
      cairo_line_to(cr, 382 + s * 27, 375);
      cairo_line_to(cr, 382, 379);
      cairo_close_path(cr);
      fill_shader(l, [s](double x, double y) {
        rgba c = mix(col("#f0e4c4"), col("#a08a60"), clamp01(std::fabs(x - 382) / 30 + (y - 358) / 60));
        return c;
      });
    }
    // Lines of writing.
    for (int s = -1; s <= 1; s += 2)
      for (int k = 0; k < 5; k++) {
        cairo_move_to(cr, 382 + s * 4, 362 + k * 3.2);
        cairo_line_to(cr, 382 + s * (17 + k * 1.2), 360 + k * 3.3);
      }
    cairo_set_source_rgba(cr, 0.2, 0.14, 0.1, 0.55);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_move_to(cr, 384, 379);
    cairo_line_to(cr, 386, 394);
    set_source(cr, col("#a01818"));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }, fx);
  if (lit) {
    glow_add(p, 382, 366, 50, 36, GOLD, 0.55);
    cg_rng rng(0x9B21);
    cairo_t* cr = p.cr;
    for (int i = 0; i < 14; i++) {
      double x = 382 + rng.range(-30, 30), y = 350 - rng.range(0, 20);
      cairo_arc(cr, x, y, rng.range(0.6, 1.6), 0, 2 * M_PI);
      cairo_set_source_rgba(cr, 1, 0.92, 0.6, rng.range(0.4, 0.9));
      cairo_fill(cr);
    }
  }
}

// A falling rock (lev_s) for the cavern's collapse: a jagged lump of the cavern's stone.
void paint_rock_particle(canvas& c) {
  pic p = pic_at(c, 0, 0);
  rock(p, c.w / 2.0, c.h / 2.0, c.w * 0.42, c.h * 0.36, c.seed, ROCKT, CORE, RIM_SOFT, 0.1);
}

// The darkness (q_dark): a veil over the whole scene, clear over the stair's way out at the top
// (0, 0, 680 x 80) and thinning just below it, so only the moonlit stair shows.
void paint_dark(canvas& c) {
  int stride;
  uint32_t* px = surf_px(c.surf, stride);
  noise2 n{0x9B30};
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++) {
      double a;
      if (x < 680 && y < 80) {
        a = 0;
      } else {
        // Distance outside the clear rectangle.
        double dx = std::max(0.0, x - 680.0), dy = std::max(0.0, y - 80.0);
        double d = std::hypot(dx, dy);
        a = 0.97 * smooth(0, 90, d);
        // A faint breath of the heart-stone's glow left through the dark.
        double g = std::exp(-std::pow(std::hypot(x - AX, y - AY) / 60, 2));
        a -= g * 0.12 + (n.fbm(x / 60.0, y / 60.0, 3) - 0.5) * 0.04;
      }
      a = clamp01(a);
      rgba k = {0.015, 0.012, 0.03, 1};
      px[y * stride + x] = (uint32_t(a * 255) << 24) | (uint32_t(k.r * a * 255) << 16) | (uint32_t(k.g * a * 255) << 8) | uint32_t(k.b * a * 255);
    }
  surf_dirty(c.surf);
}

// --- the whole scene ---

void paint_bg(pic& p) {
  paint_cavern(p);
  paint_stair(p);
  paint_floor(p);
  paint_steps(p);
  paint_crystals(p);
  light_pass(p);
  finish(p, 0.5, 0.03);
}

template <class F>
void object(canvas& c, double cx, double cy, F paint) {
  pic p = pic_centred(c, cx, cy);
  paint(p);
  light_pass(p);
  finish(p, 0.5, 0.025);
}

void st_heart(canvas& c) {
  std::string part = c.r.str("part", "bg");
  if (part == "bg") {
    pic p = pic_at(c, 0, 0);
    paint_bg(p);
  } else if (part == "q_final") {
    object(c, AX, AY, paint_altar);
  } else if (part == "q_final2") {
    paint_glow(c);
  } else if (part == "q_diary") {
    object(c, 382, 387, [](pic& p) { paint_diary(p, false); });
  } else if (part == "q_diary2") {
    object(c, 382, 387, [](pic& p) { paint_diary(p, true); });
  } else if (part == "q_dark") {
    paint_dark(c);
  } else if (part == "lev_eff1") {
    paint_eff(c);
  } else if (part == "lev_s") {
    paint_rock_particle(c);
  } else {
    fprintf(stderr, "%s:%d: [%s] unknown part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"heart", st_heart}};
style_registration reg(table);

}  // namespace
