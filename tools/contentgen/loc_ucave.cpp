// The sea cave: where the tunnel from the sea floor comes up into air. A pool glowing with the light
// of the sea below on the left, wet rock all round, glow-worms in the roof, a diver's skeleton
// slumped against the wall without its head, a giant crab guarding half of a stone symbol, and at
// the back the old steps up towards the ruins, barred by three hovering lights. Style "ucave", key
// part = bg | <object> | z_... | lev_*. The light: the pool's teal glow from the left, cool
// moonlight falling down the stair, the glow-worms' green.
#include <cmath>
#include <functional>

#include "cg_common.h"
#include "kit_sea.h"

namespace {
using namespace isle;

const sun CAVE = {-0.6, -0.8, 0.6, col("#b0c8cc"), col("#1a2030")};
const rgba RIM = col("#90e8e0"), RIM_SOFT = col("#90e8e0", 0.45), MOONC = col("#b8c8ff");
const tone ROCKT = {col("#5a6470"), col("#0a0c12")};
const tone WETROCK = {col("#5e6e7c"), col("#080a10")};
const tone STEP = {col("#8a8a90"), col("#1e1e26")};
const tone SANDT = {col("#a0a8aa"), col("#262a30")};
const tone CANVAS = {col("#c0ac88"), col("#3a2e1e")};
const tone BONE = {col("#e8e0c8"), col("#6a604c")};
const tone BRASS = {col("#c89a58"), col("#3a2410")};
const tone SHELL = {col("#e0623a"), col("#4a1208")};
const tone LEATHER = {col("#7a5034"), col("#1e120a")};
const tone KELP = {col("#4a6a3a"), col("#0a140c")};

// The three lights of the barrier.
const double LX[3] = {545, 597, 649}, LY[3] = {160, 118, 160};
const rgba LC[3] = {col("#c070ff"), col("#60e0ff"), col("#ffb050")};

// --- the scene ---

void paint_rock(pic& p) {
  cairo_t* cr = p.cr;
  // The back wall: rock, a little lighter where the two lights reach it.
  cairo_rectangle(cr, -10, -10, 820, 540);
  fill_shader(p, [](double x, double y) {
    rgba c = cliff_shader(0x6A01, WETROCK, CAVE, 44, 0.8)(x, y);
    return scale(c, 0.9);
  });
  // The roof: a darker vault bulging down between the walls, its lip catching the light.
  cairo_move_to(cr, -10, -10);
  cairo_line_to(cr, 810, -10);
  cairo_line_to(cr, 810, 60);
  for (double x = 800; x >= -10; x -= 5) {
    noise2 n{0x6A05};
    cairo_line_to(cr, x, 34 + 26 * std::sin((x + 40) / 260 * M_PI) * (x > 480 && x < 720 ? 0.2 : 1) + (n.fbm(x / 30, 1, 3) - 0.5) * 24);
  }
  cairo_close_path(cr);
  fill_shader(p, [](double x, double y) { return scale(cliff_shader(0x6A06, ROCKT, CAVE, 30, 0.4)(x, y), 0.45); });
  // Side walls: a buttress of rock over the pool on the left, one on the right.
  path_smooth(cr, {{-10, -10}, {120, 30}, {170, 110}, {160, 200}, {128, 236}, {60, 228}, {-10, 224}}, true);
  fill_shader(p, [](double x, double y) {
    // Lit from the pool below it.
    return scale(cliff_shader(0x6A07, ROCKT, CAVE, 36, 0.9)(x, y), 0.9 + 0.8 * smooth(80, 230, y));
  });
  path_smooth(cr, {{810, -10}, {740, 30}, {712, 130}, {730, 250}, {780, 300}, {810, 310}}, true);
  fill_shader(p, [](double x, double y) { return scale(cliff_shader(0x6A08, ROCKT, CAVE, 36, 0.7)(x, y), 0.85); });
}

// The stair at the back: a natural arch in the rock, old carved steps climbing through it into
// moonlight (the way to the ruins), two worn pillars with signs flanking its foot.
void paint_stair(pic& p) {
  cairo_t* cr = p.cr;
  std::vector<std::pair<double, double>> arch = {{522, 236}, {524, 160}, {540, 96}, {572, 62}, {602, 54}, {632, 66},
                                                 {656, 104}, {668, 164}, {672, 236}};
  path_smooth(cr, arch, true);
  cairo_path_t* opening = cairo_copy_path(cr);
  fill_shader(p, [](double x, double y) {
    double t = clamp01((236 - y) / 180);
    return mix(col("#0c1020"), col("#8a9ad0"), std::pow(t, 1.8));
  });
  // Steps going up and away: a lit tread and a dark riser each, narrowing with height.
  cairo_save(cr);
  cairo_append_path(cr, opening);
  cairo_clip(cr);
  for (int i = 8; i >= 0; i--) {
    double t = i / 8.0, t2 = (i + 1) / 8.0;
    double y = 236 - t * 160, y2 = 236 - t2 * 160;
    double half = 78 - t * 44, half2 = 78 - t2 * 44;
    double rise = (y - y2) * 0.55;
    // Tread (the top face), then the riser below it.
    cairo_move_to(cr, 597 - half, y - rise);
    cairo_line_to(cr, 597 - half2, y2);
    cairo_line_to(cr, 597 + half2, y2);
    cairo_line_to(cr, 597 + half, y - rise);
    cairo_close_path(cr);
    fill_shader(p, [t](double x, double yy) {
      rgba c = dressed_stone(0x6A10 + uint64_t(t * 8), STEP, {0, -1, 0.5, MOONC, col("#101420")}, 10, 0, -0.9)(x, yy);
      return mix(scale(c, 0.55 + 0.6 * t), col("#8a9ad0"), t * t * 0.5);
    });
    cairo_rectangle(cr, 597 - half, y - rise, 2 * half, rise);
    fill_shader(p, [t](double x, double yy) {
      rgba c = dressed_stone(0x6A18 + uint64_t(t * 8), STEP, {0, -1, 0.5, MOONC, col("#101420")}, 10, 0, 0.4)(x, yy);
      return mix(scale(c, 0.25 + 0.3 * t), col("#3a4a78"), t * 0.4);
    });
  }
  cairo_restore(cr);
  // The arch's rim of rock, lit from inside.
  path_smooth(cr, arch, false);
  set_source(cr, col("#c8d4ff", 0.45));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_path_destroy(opening);
  // Two worn pillars at the foot of the stair, signs cut in them.
  for (int side = -1; side <= 1; side += 2) {
    double x = 597 + side * 94, top = 150, base = 250, w = 13;
    layer_fx fx;
    fx.lx = -side * 0.8, fx.ly = -0.6, fx.rim = col("#c8d4ff", 0.8), fx.rim_width = 2, fx.shade = 0.45;
    fx.shadow = col("#020406", 0.5), fx.sdx = 3, fx.sdy = 4, fx.sblur = 4;
    layer(p, [&](pic& l) {
      cairo_t* c2 = l.cr;
      path_smooth(c2, {{x - w, base}, {x - w, top + 10}, {x - w + 4, top}, {x + w - 2, top + 3}, {x + w, top + 14}, {x + w, base}}, true);
      fill_shader(l, sea::temple_blocks(0x6A20 + side, STEP, CAVE, 26, 20, 0.7));
      for (int k = 0; k < 3; k++) sea::carve(l, (side + 1) * 2 + k, x, top + 22 + k * 28, 14, col("#06060c", 0.8), col("#b0c0e0", 0.25), 1.6);
    }, fx);
  }
  // Moonlight falling down the steps and out across the floor.
  glow_add(p, 597, 150, 90, 110, MOONC, 0.18);
}

// The pool on the left: the way back down to the sea, lit from below.
void paint_pool(pic& p) {
  cairo_t* cr = p.cr;
  path_smooth(cr, {{-10, 230}, {50, 236}, {110, 260}, {140, 300}, {126, 350}, {90, 390}, {40, 410}, {-10, 414}}, true);
  noise2 n{0x6A30};
  fill_shader(p, [&](double x, double y) {
    double d = std::hypot((x - 20) / 110, (y - 320) / 90);
    rgba c = mix(col("#7af0e0"), col("#06302e"), smooth(0.0, 1.1, d));
    double cs = sea::caustic(x, y * 1.6, 18, 0x6A31);
    return mix(c, col("#d8fff8"), cs * 0.35 * (1 - smooth(0.3, 1.0, d)));
  });
  ripples(p, -10, 130, 240, 410, col("#3aa0a0"), col("#e0fff8"), 30, 120, 0x6A32, 40);
  // The rim of the pool: wet stones catching its light.
  const tone rimrock = {col("#6a8a90"), col("#0a1014")};
  for (auto [x, y, r] : std::initializer_list<std::tuple<double, double, double>>{
           {120, 262, 12}, {142, 296, 14}, {136, 336, 12}, {112, 372, 16}, {76, 400, 14}, {34, 414, 16}})
    rock(p, x, y, r * 1.4, r * 0.7, uint64_t(x * 13 + y), rimrock, {0.8, -0.4, 0.6, col("#a0f0e8"), col("#101820")},
         col("#a0f8f0", 0.6), 0.4);
}

void paint_floor(pic& p) {
  cairo_t* cr = p.cr;
  path_smooth(cr, {{-10, 420}, {60, 410}, {130, 360}, {160, 330}, {260, 320}, {420, 300}, {520, 244}, {680, 244}, {740, 300},
                   {810, 320}, {810, 540}, {-10, 540}},
              true);
  fill_shader(p, [](double x, double y) {
    rgba c = ground_shader(sand_height(0x6A40, 4, 0.12), sand_shader(SANDT.light, SANDT.dark, 0x6A41, 0.4), CAVE)(x, y);
    noise2 n{0x6A42};
    // Wet patches glinting, puddles near the pool.
    double wet = smooth(0.55, 0.7, n.fbm(x / 40, y / 16, 3));
    c = mix(c, col("#10161e"), wet * 0.4);
    return c;
  });
  // Where the floor meets the walls: a soft dark seam.
  for (int k = 0; k < 4; k++) {
    path_smooth(cr, {{130, 362 + k * 3.0}, {160, 332 + k * 3.0}, {260, 322 + k * 3.0}, {420, 302 + k * 3.0}, {520, 246 + k * 3.0},
                     {680, 246 + k * 3.0}, {740, 302 + k * 3.0}, {810, 322 + k * 3.0}},
                false);
    cairo_set_source_rgba(cr, 0.01, 0.02, 0.03, 0.3 - k * 0.06);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }
  // Rocks and a ledge along the left wall (the skeleton's seat).
  rock(p, 230, 392, 84, 30, 0x6A43, ROCKT, CAVE, RIM_SOFT, 0.4);
  rock(p, 360, 330, 40, 20, 0x6A44, ROCKT, CAVE, RIM_SOFT, 0.4);
  rock(p, 720, 300, 50, 26, 0x6A45, ROCKT, CAVE, RIM_SOFT, 0.4);
  rock(p, 780, 420, 60, 50, 0x6A46, ROCKT, CAVE, RIM_SOFT, 0.3);
  strewn s;
  s.pebbles = 14, s.shells = 10, s.weed = 6, s.sticks = 0, s.size = 1.2;
  s.stone = ROCKT, s.wood = CANVAS, s.shell = col("#d8c8c0"), s.weedc = col("#1a2a1a");
  strew(p, 160, 440, 700, 500, s, CAVE, RIM_SOFT, 0x6A47);
  strew(p, 560, 330, 760, 380, s, CAVE, RIM_SOFT, 0x6A48);
  // Foreground: dark rock lips cut by the frame.
  rock(p, 130, 530, 150, 40, 0x6A49, {col("#2a3038"), col("#030406")}, CAVE, RIM_SOFT, 0.2);
  rock(p, 660, 536, 160, 46, 0x6A4A, {col("#2a3038"), col("#030406")}, CAVE, RIM_SOFT, 0.2);
}

// Stalactites hanging from the roof, glow-worms among them.
void paint_roof(pic& p) {
  cairo_t* cr = p.cr;
  cg_rng rng(0x6A50);
  for (int i = 0; i < 22; i++) {
    double x = rng.range(0, 800);
    if (x > 500 && x < 700) continue;
    double len = rng.range(20, 70), w = rng.range(5, 14);
    cairo_move_to(cr, x - w, -5);
    cairo_curve_to(cr, x - w * 0.5, len * 0.4, x - 1, len * 0.8, x, len);
    cairo_curve_to(cr, x + 1, len * 0.8, x + w * 0.5, len * 0.4, x + w, -5);
    cairo_close_path(cr);
    fill_shader(p, [&](double px, double py) {
      double u = (px - x) / w;
      return lit(CAVE, mix(ROCKT.dark, ROCKT.light, 0.55 + 0.35 * (py / len)), u, 0.5, 1);
    });
  }
  // Glow-worms: tiny green-blue points with their threads.
  for (int i = 0; i < 90; i++) {
    double x = rng.range(0, 800), y = rng.range(0, 90);
    if (x > 500 && x < 700 && y > 50) continue;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + rng.range(3, 12));
    cairo_set_source_rgba(cr, 0.6, 1, 0.9, 0.25);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
    glow_add(p, x, y, 5, 5, col("#80ffd8"), 0.8);
  }
  glow_add(p, 300, 30, 300, 60, col("#40c8a0"), 0.1);
}

// Kelp and weed washed up round the pool, shells.
void paint_wrack(pic& p) {
  for (int i = 0; i < 5; i++) sea::creeper(p, {{120 + i * 8.0, 300 + i * 14.0}, {150 + i * 6.0, 320 + i * 12.0}, {176 + i * 4.0, 318 + i * 14.0}}, 1.2, KELP, RIM_SOFT, 6, 0x6A60 + i);
}

// The light: the pool's teal from the left, falling off across the cave; moonlight down the stair
// and in a pale fan over the floor before it.
void light_pass(pic& p) {
  grade(p, [](double x, double y, rgba c) {
    double pool = clamp01(1 - std::hypot((x - 40) / 460, (y - 320) / 320));
    double moon = clamp01(1 - std::hypot((x - 597) / 240, (y - 170) / 210));
    double fan = clamp01(1 - std::hypot((x - 560 + (y - 240) * 0.25) / (90 + (y - 240) * 0.6), (y - 330) / 150)) * smooth(240, 280, y);
    double k = 0.7 + 0.8 * pool * pool;
    rgba o = {c.r * k * (1 - 0.12 * pool), c.g * k * (1 + 0.08 * pool), c.b * k * (1 + 0.04 * pool), 1};
    double m = moon * moon * 0.8 + fan * 0.6;
    return mix(o, rgba{o.r * 1.45, o.g * 1.5, o.b * 1.75, 1}, clamp01(m));
  });
}

// --- the objects ---

// The diver: a canvas suit gone to rags, sitting against the rock on the ledge, legs out, lead
// boots, the brass corselet on his shoulders and nothing above it: no head. His helmet lies empty
// beside him, an old satchel on his hip.
void paint_skeleton(pic& p) {
  soft_ellipse(p, 222, 400, 70, 10, col("#020406", 0.6));
  layer_fx fx;
  fx.lx = -0.8, fx.ly = -0.6, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.45;
  fx.shadow = col("#020406", 0.5), fx.sdx = 5, fx.sdy = 4, fx.sblur = 5;
  auto cloth = [](uint64_t seed, double nx) {
    return [seed, nx](double x, double y) {
      noise2 n{seed};
      double rag = n.fbm(x / 5, y / 8, 3);
      return lit(CAVE, mix(CANVAS.dark, CANVAS.light, 0.3 + 0.55 * rag), nx, -0.2, 1);
    };
  };
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    // Legs stretched out to the left along the ledge, knees a little up.
    auto outline = [&](const std::function<void()>& path) {
      path();
      cairo_set_source_rgba(cr, 0.05, 0.04, 0.03, 0.8);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
    };
    auto leg1 = [&] { path_ribbon(cr, {{226, 372}, {196, 360}, {172, 378}}, 22, 16); };
    auto leg2 = [&] { path_ribbon(cr, {{234, 382}, {204, 376}, {182, 394}}, 22, 16); };
    leg1();
    fill_shader(l, cloth(0x6B01, -0.3));
    outline(leg1);
    leg2();
    fill_shader(l, cloth(0x6B06, -0.1));
    outline(leg2);
    // Lead boots, soles towards the viewer.
    for (auto [bx, by] : std::initializer_list<std::pair<double, double>>{{166, 382}, {176, 398}}) {
      path_roundrect(cr, bx - 14, by - 10, 18, 20, 4);
      fill_shader(l, [](double x, double y) { return lit(CAVE, mix(col("#7a7a82"), col("#202024"), clamp01((y - 372) / 34)), -0.5, -0.3, 1); });
    }
    // The torso against the rock.
    auto torso = [&] { path_smooth(cr, {{214, 382}, {206, 340}, {210, 300}, {222, 280}, {272, 280}, {282, 300}, {282, 344}, {272, 384}}, true); };
    torso();
    fill_shader(l, cloth(0x6B02, 0));
    outline(torso);
    // Torn open over the chest: ribs.
    path_smooth(cr, {{224, 304}, {240, 296}, {262, 300}, {264, 326}, {246, 336}, {226, 328}}, true);
    set_source(cr, col("#0a0a0c"));
    cairo_fill(cr);
    for (int i = 0; i < 5; i++) {
      cairo_move_to(cr, 226, 302 + i * 6);
      cairo_curve_to(cr, 234, 296 + i * 6, 254, 296 + i * 6, 262, 303 + i * 6);
    }
    set_source(cr, BONE.light);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // Arms: sleeves down to bony hands on the ledge.
    auto arm1 = [&] { path_ribbon(cr, {{214, 290}, {200, 322}, {196, 356}}, 15, 12); };
    auto arm2 = [&] { path_ribbon(cr, {{280, 292}, {290, 326}, {284, 360}}, 15, 12); };
    arm1();
    fill_shader(l, cloth(0x6B03, -0.5));
    outline(arm1);
    arm2();
    fill_shader(l, cloth(0x6B07, 0.4));
    outline(arm2);
    for (auto [hx, hy] : std::initializer_list<std::pair<double, double>>{{196, 362}, {284, 366}}) {
      for (int f = 0; f < 4; f++) {
        cairo_move_to(cr, hx - 4 + f * 2.8, hy - 2);
        cairo_line_to(cr, hx - 5 + f * 3.4, hy + 8 + (f % 2) * 2);
      }
      set_source(cr, BONE.light);
      cairo_set_line_width(cr, 1.8);
      cairo_stroke(cr);
    }
    // The brass corselet on the shoulders, bolts round it, and the black hole of the neck.
    cairo_save(cr);
    cairo_translate(cr, 246, 280);
    cairo_scale(cr, 36, 14);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fill_shader(l, [](double x, double y) { return mix(BRASS.light, BRASS.dark, clamp01(0.3 + (x - 230) / 60 + (y - 270) / 40)); });
    for (int i = 0; i < 10; i++) {
      double a = i * 2 * M_PI / 10;
      cairo_arc(cr, 246 + std::cos(a) * 31, 280 + std::sin(a) * 11, 1.8, 0, 2 * M_PI);
      set_source(cr, col("#ffe0a0"));
      cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 246, 277);
    cairo_scale(cr, 17, 6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set_source(cr, col("#030304"));
    cairo_fill(cr);
    // The satchel on his right hip, its strap across the chest.
    path_smooth(cr, {{228, 282}, {252, 310}, {276, 346}}, false);
    set_source(cr, LEATHER.dark);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    path_roundrect(cr, 266, 344, 22, 20, 4);
    fill_shader(l, wood_shader(LEATHER.light, LEATHER.dark, 0x6B04, 0, 0.4));
  }, fx);
  // The empty helmet lying on the ledge by his side.
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    double hx = 164, hy = 326;
    cairo_arc(cr, hx, hy, 20, 0, 2 * M_PI);
    fill_shader(l, [&](double x, double y) {
      noise2 n{0x6B08};
      rgba c = mix(BRASS.light, BRASS.dark, clamp01(0.35 + (x - hx) / 40 + (y - hy) / 40));
      return mix(c, col("#3a6a58"), smooth(0.6, 0.75, n.fbm(x / 5, y / 5, 3)) * 0.6);
    });
    cairo_arc(cr, hx + 2, hy, 9, 0, 2 * M_PI);
    set_source(cr, col("#05070a"));
    cairo_fill(cr);
    for (int k = -1; k <= 1; k++) {
      cairo_move_to(cr, hx + 2 + k * 4, hy - 9);
      cairo_line_to(cr, hx + 2 + k * 4, hy + 9);
    }
    set_source(cr, BRASS.dark);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, hx + 2, hy, 10.5, 0, 2 * M_PI);
    set_source(cr, BRASS.light);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }, fx);
}

// The crab: a great red shell on jointed legs, eyes on stalks, the small claw raised, the big claw
// clamped on a stone half-disc.
void crab(pic& l, double x, double y, double k, bool symbol) {
  cairo_t* cr = l.cr;
  auto leg = [&](double sx, double sy, double mx, double my, double ex, double ey) {
    path_ribbon(cr, {{x + sx * k, y + sy * k}, {x + mx * k, y + my * k}, {x + ex * k, y + ey * k}}, 5 * k, 2.5 * k);
    fill_shader(l, [&](double px, double py) { return lit(CAVE, mix(SHELL.dark, SHELL.light, 0.55), 0, -(py - y) / (30 * k), 1); });
  };
  // Legs, four a side, then the shell over them.
  for (int i = 0; i < 4; i++) {
    double sy = 2 + i * 4;
    leg(-22, sy, -38 - i * 3, sy - 10 + i * 2, -46 - i * 2, sy + 16 + i * 3);
    leg(22, sy, 38 + i * 3, sy - 10 + i * 2, 46 + i * 2, sy + 16 + i * 3);
  }
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 30 * k, 18 * k);
  cairo_move_to(cr, -1, 0.3);
  cairo_curve_to(cr, -1.05, -0.6, -0.5, -1, 0, -1);
  cairo_curve_to(cr, 0.5, -1, 1.05, -0.6, 1, 0.3);
  cairo_curve_to(cr, 0.6, 0.8, -0.6, 0.8, -1, 0.3);
  cairo_close_path(cr);
  cairo_restore(cr);
  fill_shader(l, [&](double px, double py) {
    double dx = (px - x) / (30 * k), dy = (py - y) / (18 * k);
    noise2 n{0x6B10};
    double spots = smooth(0.6, 0.68, n.fbm(px / (3 * k), py / (3 * k), 3));
    rgba a = mix(mix(SHELL.dark, SHELL.light, 0.7), col("#f8d0a8"), spots * 0.5);
    return lit(CAVE, a, dx * 0.8, dy * 0.8 - 0.3, 1);
  });
  // Ridges on the shell.
  for (int i = -1; i <= 1; i++) {
    cairo_move_to(cr, x + i * 10 * k, y - 14 * k);
    cairo_curve_to(cr, x + i * 12 * k, y - 6 * k, x + i * 13 * k, y + 2 * k, x + i * 12 * k, y + 8 * k);
  }
  cairo_set_source_rgba(cr, 0.3, 0.05, 0.03, 0.5);
  cairo_set_line_width(cr, 1.2 * k);
  cairo_stroke(cr);
  // Eye stalks.
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, x + s * 6 * k, y - 14 * k);
    cairo_line_to(cr, x + s * 9 * k, y - 24 * k);
    set_source(cr, SHELL.light);
    cairo_set_line_width(cr, 2.4 * k);
    cairo_stroke(cr);
    cairo_arc(cr, x + s * 9 * k, y - 25 * k, 2.6 * k, 0, 2 * M_PI);
    set_source(cr, col("#0a0808"));
    cairo_fill(cr);
    cairo_arc(cr, x + s * 8.4 * k, y - 25.8 * k, 0.8 * k, 0, 2 * M_PI);
    set_source(cr, col("#f0f0f0"));
    cairo_fill(cr);
  }
  // Arms and claws: the small one raised on the right, the big one holding the symbol on the left.
  auto claw = [&](double bx, double by, double sz, double ang) {
    cairo_save(cr);
    cairo_translate(cr, bx, by);
    cairo_rotate(cr, ang);
    cairo_move_to(cr, 0, -sz * 0.3);
    cairo_curve_to(cr, sz * 0.6, -sz * 0.6, sz * 1.2, -sz * 0.5, sz * 1.3, -sz * 0.1);
    cairo_line_to(cr, sz * 0.7, -sz * 0.05);
    cairo_line_to(cr, sz * 1.25, sz * 0.15);
    cairo_curve_to(cr, sz * 1.0, sz * 0.5, sz * 0.4, sz * 0.5, 0, sz * 0.3);
    cairo_close_path(cr);
    cairo_restore(cr);
    fill_shader(l, [&](double px, double py) { return lit(CAVE, mix(SHELL.dark, SHELL.light, 0.75), 0, -(py - by) / sz - 0.3, 1); });
  };
  path_ribbon(cr, {{x + 22 * k, y - 2 * k}, {x + 34 * k, y - 14 * k}, {x + 40 * k, y - 22 * k}}, 6 * k, 5 * k);
  fill_shader(l, [&](double, double) { return lit(CAVE, mix(SHELL.dark, SHELL.light, 0.6), 0, -0.5, 1); });
  claw(x + 40 * k, y - 22 * k, 12 * k, -1.2);
  path_ribbon(cr, {{x - 22 * k, y - 2 * k}, {x - 34 * k, y - 8 * k}, {x - 38 * k, y - 4 * k}}, 8 * k, 7 * k);
  fill_shader(l, [&](double, double) { return lit(CAVE, mix(SHELL.dark, SHELL.light, 0.6), 0, -0.5, 1); });
  if (symbol) {
    // The left half of the symbol, clamped upright.
    double sx = x - 46 * k, sy = y - 24 * k, r = 16 * k;
    sea::symbol_half_path(cr, sx + r * 0.5, sy, r, true);
    fill_shader(l, [&](double px, double py) {
      return lit(CAVE, dressed_stone(0x6B11, {col("#b0aa98"), col("#4a463e")}, {0, -1, 1, {1, 1, 1, 1}, {0, 0, 0, 1}}, 6)(px, py),
                 (px - sx) / r * 0.5, (py - sy) / r * 0.5, 1);
    });
    cairo_save(cr);
    sea::symbol_half_path(cr, sx + r * 0.5, sy, r, true);
    cairo_clip(cr);
    sea::symbol_path(cr, sx + r * 0.5, sy, r);
    cairo_set_source_rgba(cr, 0.12, 0.1, 0.08, 0.9);
    cairo_set_line_width(cr, std::max(0.8, r * 0.08));
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  claw(x - 40 * k, y - 4 * k, 16 * k, M_PI + 0.9);
}

void paint_crab(pic& p) {
  soft_ellipse(p, 470, 450, 52, 9, col("#020406", 0.6));
  layer_fx fx;
  fx.lx = CAVE.lx, fx.ly = CAVE.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.35;
  layer(p, [&](pic& l) { crab(l, 474, 428, 1.0, true); }, fx);
}

// The barrier: three lights hanging across the stair, a veil of colour strung between them.
void paint_trap(pic& p) {
  cairo_t* cr = p.cr;
  // The veil: a shimmering sheet filling the opening.
  path_smooth(cr, {{524, 228}, {528, 140}, {550, 86}, {597, 60}, {644, 86}, {666, 140}, {670, 228}}, true);
  noise2 n{0x6B20};
  fill_shader(p, [&](double x, double y) {
    double v = n.fbm(x / 14, y / 40, 4);
    double band = 0.5 + 0.5 * std::sin(x / 5 + v * 8);
    double w[3];
    double tot = 0;
    for (int i = 0; i < 3; i++) tot += w[i] = 1 / (1 + std::pow(std::hypot(x - LX[i], y - LY[i]) / 40, 2));
    rgba c = {0, 0, 0, 1};
    for (int i = 0; i < 3; i++) c = {c.r + LC[i].r * w[i] / tot, c.g + LC[i].g * w[i] / tot, c.b + LC[i].b * w[i] / tot, 1};
    double a = (0.18 + 0.3 * band * v) * clamp01(tot * 1.2);
    return with_alpha(mix(c, col("#ffffff"), 0.2 * band), clamp01(a));
  });
  // Threads of light linking the three.
  for (int i = 0; i < 3; i++) {
    int j = (i + 1) % 3;
    cairo_move_to(cr, LX[i], LY[i]);
    cairo_curve_to(cr, (LX[i] + LX[j]) / 2, LY[i] + 12, (LX[i] + LX[j]) / 2, LY[j] + 12, LX[j], LY[j]);
    set_source(cr, col("#f0e8ff", 0.5));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // The lights: bright cores in their halos.
  for (int i = 0; i < 3; i++) {
    glow_add(p, LX[i], LY[i], 44, 44, LC[i], 0.6);
    cairo_arc(cr, LX[i], LY[i], 9, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_radial(LX[i], LY[i], 0, LX[i], LY[i], 9);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.45, LC[i].r, LC[i].g, LC[i].b, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, LC[i].r, LC[i].g, LC[i].b, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

// A light's flicker (lev_l0..lev_l2): a soft halo of its colour, drawn additively centred on it.
void paint_light(canvas& c, int i) {
  int stride;
  uint32_t* px = surf_px(c.surf, stride);
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++) {
      double d = std::hypot((x + 0.5) / c.w * 2 - 1, (y + 0.5) / c.h * 2 - 1);
      double a = d < 1 ? std::pow(1 - d, 2) * 0.9 + 0.6 * std::exp(-d * d * 40) : 0;
      rgba col2 = mix(LC[i], rgba{1, 1, 1, 1}, std::exp(-d * d * 30));
      a = clamp01(a);
      px[y * stride + x] = (uint32_t(a * 255) << 24) | (uint32_t(col2.r * a * 255) << 16) | (uint32_t(col2.g * a * 255) << 8) |
                           uint32_t(col2.b * a * 255);
    }
  surf_dirty(c.surf);
}

// --- the whole scene ---

void paint_bg(pic& p) {
  paint_rock(p);
  paint_stair(p);
  paint_floor(p);
  paint_pool(p);
  paint_wrack(p);
  paint_roof(p);
  light_pass(p);
  finish(p, 0.55, 0.03);
}

template <class F>
void object(canvas& c, double cx, double cy, F paint) {
  pic p = pic_centred(c, cx, cy);
  paint(p);
  light_pass(p);
  finish(p, 0.55, 0.025);
}

// The pool's ripples (lev_water; through the grid, top-left at (0, 236)), only over the pool.
void amb_water(canvas& c) {
  ripple_picture(c, col("#60d0c8", 0.25), col("#e8fff8", 0.8), 1.0, false);
  pic p = pic_at(c, 0, 236);
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_rectangle(cr, -10, 200, 400, 300);
  path_smooth(cr, {{-10, 234}, {50, 240}, {106, 262}, {134, 300}, {120, 346}, {86, 384}, {40, 404}, {-10, 408}}, true);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
}

// --- close-up: the diver (430x332) ---
// He sits slumped against the rock, leaning to the right: his chest at (167, 128, 108x95), the
// brass breastplate's empty neck ring at the top right (289, 0, 141x153) where the skull goes,
// the satchel on his lap at the bottom (168, 269, 88x63).
const sun ZS = {-0.7, -0.7, 0.6, col("#d8dcd8"), col("#262c34")};
const double NX = 352, NY = 70;  // the neck ring's centre

// A sleeve or trouser leg of canvas along a spine: shaded across like a cylinder, folds along it.
void cloth_limb(pic& l, const std::vector<std::pair<double, double>>& pts, double w0, double w1, uint64_t seed) {
  cairo_t* cr = l.cr;
  path_ribbon(cr, pts, w0, w1);
  cairo_path_t* path = cairo_copy_path(cr);
  fill_shader(l, [&](double x, double y) {
    // Nearest segment: across-coordinate v in -1..1.
    double best = 1e9, v = 0, u = 0;
    for (size_t i = 1; i < pts.size(); i++) {
      double ax = pts[i - 1].first, ay = pts[i - 1].second, bx = pts[i].first, by = pts[i].second;
      double dx = bx - ax, dy = by - ay, L = dx * dx + dy * dy;
      double t = clamp01(((x - ax) * dx + (y - ay) * dy) / L);
      double px = ax + dx * t, py = ay + dy * t, d = std::hypot(x - px, y - py);
      if (d < best) {
        best = d;
        double side = ((x - ax) * dy - (y - ay) * dx) > 0 ? 1 : -1;
        double tt = (i - 1 + t) / (pts.size() - 1);
        double hw = (w0 + (w1 - w0) * tt) / 2;
        v = side * d / hw;
        u = tt;
      }
    }
    noise2 n{seed};
    double fold = 0.5 + 0.5 * std::sin(u * 22 + n.fbm(x / 12, y / 12, 2) * 6);
    double stain = smooth(0.55, 0.75, n.fbm(x / 18 + 5, y / 18, 3));
    rgba a = mix(CANVAS.dark, CANVAS.light, 0.35 + 0.35 * fold);
    a = mix(a, col("#4a3a24"), stain * 0.5);
    return lit(ZS, a, v * 0.9, -0.2, std::sqrt(std::max(0.05, 1 - v * v)));
  });
  cairo_append_path(cr, path);
  cairo_set_source_rgba(cr, 0.06, 0.05, 0.04, 0.85);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  cairo_path_destroy(path);
}

void z_skeleton(pic& p) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, 0, 0, 430, 332);
  fill_shader(p, [](double x, double y) { return scale(cliff_shader(0x6C01, WETROCK, ZS, 60, 0.8)(x, y), 0.75); });
  // The ledge he sits on, across the bottom.
  path_smooth(cr, {{-10, 262}, {120, 250}, {300, 262}, {440, 252}, {440, 340}, {-10, 340}}, true);
  fill_shader(p, stone_shader(200, 300, 0, 0, 0x6C02, ROCKT, ZS, 40, 0.05));
  layer_fx fx;
  fx.lx = ZS.lx, fx.ly = ZS.ly, fx.rim = col("#e0f0f0"), fx.rim_width = 3, fx.shade = 0.4;
  fx.shadow = col("#020406", 0.6), fx.sdx = 10, fx.sdy = 6, fx.sblur = 9;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    // Legs out to the left along the ledge, the far one first; lead boots at the edge.
    cloth_limb(l, {{230, 262}, {150, 250}, {60, 262}}, 50, 40, 0x6C03);
    cloth_limb(l, {{240, 284}, {160, 282}, {70, 296}}, 54, 44, 0x6C0A);
    for (auto [bx, by] : std::initializer_list<std::pair<double, double>>{{40, 256}, {48, 292}}) {
      path_roundrect(c2, bx - 44, by - 22, 50, 44, 10);
      fill_shader(l, [&](double x, double y) { return lit(ZS, mix(col("#8a8a92"), col("#26262c"), clamp01((y - by + 22) / 50)), -0.4, (y - by) / 30, 1); });
      for (int k = 0; k < 3; k++) {
        cairo_move_to(c2, bx - 40, by - 14 + k * 12);
        cairo_line_to(c2, bx + 2, by - 14 + k * 12);
      }
      cairo_set_source_rgba(c2, 0.1, 0.1, 0.12, 0.5);
      cairo_set_line_width(c2, 1.5);
      cairo_stroke(c2);
    }
    // The far arm hanging down the left side to a hand on the ledge.
    cloth_limb(l, {{196, 128}, {160, 180}, {150, 236}}, 40, 32, 0x6C04);
    // The torso, leaning to the right.
    path_smooth(c2, {{178, 250}, {162, 200}, {172, 140}, {212, 108}, {280, 96}, {330, 110}, {318, 176}, {288, 240}, {240, 270}}, true);
    fill_shader(l, [](double x, double y) {
      noise2 n{0x6C05};
      double fold = 0.5 + 0.5 * std::sin(x / 11 - y / 7 + n.fbm(x / 14, y / 14, 2) * 5);
      rgba a = mix(CANVAS.dark, CANVAS.light, 0.3 + 0.35 * fold);
      a = mix(a, col("#4a3a24"), smooth(0.55, 0.75, n.fbm(x / 20, y / 20 + 3, 3)) * 0.5);
      return lit(ZS, a, (x - 250) / 120, -0.2, 1);
    });
    path_smooth(c2, {{178, 250}, {162, 200}, {172, 140}, {212, 108}, {280, 96}, {330, 110}, {318, 176}, {288, 240}, {240, 270}}, true);
    cairo_set_source_rgba(c2, 0.06, 0.05, 0.04, 0.85);
    cairo_set_line_width(c2, 1.8);
    cairo_stroke(c2);
    // Torn open over the chest: the ribs and the spine behind them.
    path_smooth(c2, {{180, 150}, {214, 132}, {262, 138}, {272, 176}, {256, 214}, {206, 222}, {180, 196}}, true);
    set_source(c2, col("#070809"));
    cairo_fill(c2);
    cairo_move_to(c2, 226, 136);
    cairo_line_to(c2, 224, 218);
    set_source(c2, BONE.dark);
    cairo_set_line_width(c2, 8);
    cairo_stroke(c2);
    for (int i = 0; i < 6; i++) {
      double y = 146 + i * 12;
      cairo_move_to(c2, 186, y + 10 - i);
      cairo_curve_to(c2, 200, y - 6, 246, y - 8, 264, y + 4);
      cairo_set_source_rgba(c2, 0.08, 0.07, 0.06, 0.8);
      cairo_set_line_width(c2, 7);
      cairo_stroke_preserve(c2);
      set_source(c2, mix(BONE.light, BONE.dark, i * 0.08));
      cairo_set_line_width(c2, 4.5);
      cairo_stroke(c2);
    }
    // Rags hanging over the hole's edge.
    for (int i = 0; i < 6; i++) {
      double x = 190 + i * 14;
      cairo_move_to(c2, x, 136 + (i % 3) * 2);
      cairo_line_to(c2, x + 4, 150 + (i % 2) * 8);
      cairo_line_to(c2, x + 8, 134);
      cairo_close_path(c2);
    }
    set_source(c2, mix(CANVAS.dark, CANVAS.light, 0.5));
    cairo_fill(c2);
    // The near arm across the lap to the satchel.
    cloth_limb(l, {{318, 116}, {336, 190}, {300, 250}, {262, 278}}, 42, 34, 0x6C06);
    // The brass breastplate over the shoulders, tilted with him; bolts round its edge.
    cairo_save(c2);
    cairo_translate(c2, NX - 20, NY + 24);
    cairo_rotate(c2, -0.45);
    cairo_scale(c2, 96, 40);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    fill_shader(l, [](double x, double y) {
      noise2 n{0x6C07};
      rgba c = mix(BRASS.light, BRASS.dark, clamp01(0.2 + (x - NX) / 200 + (y - NY) / 90));
      c = mix(c, col("#3a6a58"), smooth(0.6, 0.75, n.fbm(x / 9, y / 9, 3)) * 0.6);
      return lit(ZS, c, (x - NX) / 160, (y - NY) / 80 - 0.4, 1);
    });
    for (int i = 0; i < 14; i++) {
      double a = i * 2 * M_PI / 14;
      double ex = std::cos(a) * 88, ey = std::sin(a) * 34;
      double bx = NX - 20 + ex * std::cos(-0.45) - ey * std::sin(-0.45), by = NY + 24 + ex * std::sin(-0.45) + ey * std::cos(-0.45);
      cairo_arc(c2, bx, by, 3.2, 0, 2 * M_PI);
      set_source(c2, col("#ffe8b0"));
      cairo_fill(c2);
      cairo_arc(c2, bx + 0.8, by + 0.8, 3.2, 0, 2 * M_PI);
      cairo_set_source_rgba(c2, 0.2, 0.1, 0.02, 0.5);
      cairo_set_line_width(c2, 1);
      cairo_stroke(c2);
    }
    // The neck ring standing up from it.
    cairo_save(c2);
    cairo_translate(c2, NX, NY);
    cairo_rotate(c2, -0.45);
    cairo_scale(c2, 52, 20);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    fill_shader(l, [](double x, double y) { return mix(col("#ffe0a0"), BRASS.dark, clamp01(0.3 + (x - NX) / 80 + (y - NY) / 40)); });
  }, fx);
  finish(p, 0.0, 0.03);
  grade(p, [](double x, double y, rgba c) {
    double v = 1 - 0.45 * smooth(0.45, 1.25, std::hypot((x - 215) / 240, (y - 166) / 190));
    double pool = clamp01(1 - std::hypot(x / 260, (y - 320) / 220)) * 0.35;
    return rgba{c.r * v * (1 - pool * 0.3), c.g * v * (1 + pool * 0.4), c.b * v * (1 + pool * 0.4), 1};
  });
}

// z_h1: no head: the collar's black hollow, the satchel buckled shut.
void z_h1(pic& p) {
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_translate(cr, NX, NY);
  cairo_rotate(cr, -0.45);
  cairo_scale(cr, 42, 14);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(NX, NY, 0, NX, NY, 42);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.0, 0.0, 0.0);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.08, 0.08, 0.1);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Vertebrae showing at the neck.
  for (int i = 0; i < 2; i++) {
    cairo_arc(cr, NX - 4 - i * 6, NY + 4 + i * 3, 6 - i, 0, 2 * M_PI);
    set_source(cr, BONE.dark);
    cairo_fill(cr);
  }
  layer_fx fx;
  fx.lx = ZS.lx, fx.ly = ZS.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.4;
  fx.shadow = col("#020406", 0.5), fx.sdx = 4, fx.sdy = 5, fx.sblur = 5;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    path_roundrect(c2, 170, 272, 84, 56, 8);
    fill_shader(l, [](double x, double y) { return lit(ZS, wood_shader(LEATHER.light, LEATHER.dark, 0x6C10, 5, 0.4)(x, y), 0, -0.2, 1); });
    // The flap, buckled.
    cairo_move_to(c2, 170, 280);
    cairo_curve_to(c2, 190, 270, 234, 270, 254, 280);
    cairo_line_to(c2, 250, 306);
    cairo_curve_to(c2, 230, 312, 194, 312, 174, 306);
    cairo_close_path(c2);
    fill_shader(l, [](double x, double y) { return lit(ZS, wood_shader(LEATHER.light, LEATHER.dark, 0x6C11, 0, 0.4)(x, y), 0, -0.6, 1); });
    cairo_rectangle(c2, 205, 300, 14, 14);
    set_source(c2, BRASS.light);
    cairo_set_line_width(c2, 2.5);
    cairo_stroke(c2);
    // Bony fingers over the flap.
    for (int f = 0; f < 4; f++) {
      cairo_move_to(c2, 238 + f * 5, 272);
      cairo_curve_to(c2, 240 + f * 5, 282, 238 + f * 5, 290, 236 + f * 5, 296);
    }
    set_source(c2, BONE.light);
    cairo_set_line_width(c2, 3);
    cairo_stroke(c2);
  }, fx);
}

// z_h2: the skull set on the collar, the satchel fallen open on a wrapped lump of smoked meat.
void z_h2(pic& p) {
  layer_fx fx;
  fx.lx = ZS.lx, fx.ly = ZS.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.4;
  fx.shadow = col("#020406", 0.5), fx.sdx = 5, fx.sdy = 6, fx.sblur = 6;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    // The skull, tilted, facing the viewer.
    double sx = NX + 2, sy = NY - 18;
    path_smooth(c2, {{sx - 34, sy + 6}, {sx - 30, sy - 26}, {sx, sy - 40}, {sx + 30, sy - 28}, {sx + 36, sy + 4}, {sx + 26, sy + 26},
                     {sx + 20, sy + 46}, {sx - 14, sy + 48}, {sx - 24, sy + 28}},
                true);
    fill_shader(l, [&](double x, double y) {
      noise2 n{0x6C20};
      return lit(ZS, mix(BONE.dark, BONE.light, 0.5 + 0.4 * n.fbm(x / 8, y / 8, 3)), (x - sx) / 40, (y - sy) / 50, 1);
    });
    for (double dx : {-13.0, 13.0}) {
      path_smooth(c2, {{sx + dx - 10, sy + 2}, {sx + dx, sy - 8}, {sx + dx + 10, sy + 2}, {sx + dx, sy + 12}}, true);
      set_source(c2, col("#0a0a0c"));
      cairo_fill(c2);
    }
    cairo_move_to(c2, sx, sy + 16);
    cairo_line_to(c2, sx - 5, sy + 26);
    cairo_line_to(c2, sx + 5, sy + 26);
    cairo_close_path(c2);
    set_source(c2, col("#0a0a0c"));
    cairo_fill(c2);
    for (int i = 0; i < 6; i++) {
      cairo_rectangle(c2, sx - 14 + i * 5, sy + 34, 4, 8);
    }
    set_source(c2, BONE.light);
    cairo_fill(c2);
    // The satchel open: its flap thrown back, a bundle of smoked meat in oiled cloth.
    path_roundrect(c2, 170, 282, 84, 46, 8);
    fill_shader(l, [](double x, double y) { return lit(ZS, wood_shader(LEATHER.light, LEATHER.dark, 0x6C21, 5, 0.4)(x, y), 0, -0.2, 1); });
    cairo_move_to(c2, 170, 284);
    cairo_curve_to(c2, 190, 264, 234, 262, 254, 284);
    cairo_line_to(c2, 250, 272);
    cairo_curve_to(c2, 230, 256, 192, 258, 172, 272);
    cairo_close_path(c2);
    set_source(c2, LEATHER.dark);
    cairo_fill(c2);
    path_smooth(c2, {{180, 296}, {192, 274}, {216, 268}, {240, 276}, {246, 296}, {224, 306}, {196, 306}}, true);
    fill_shader(l, [](double x, double y) {
      noise2 n{0x6C22};
      double v = n.fbm(x / 4, y / 4, 3);
      return lit(ZS, mix(col("#5a1e14"), col("#c0584a"), clamp01(0.3 + v * 0.6)), (x - 214) / 40, (y - 288) / 30, 1);
    });
    // The cloth's string.
    cairo_move_to(c2, 214, 270);
    cairo_line_to(c2, 212, 304);
    set_source(c2, col("#d8c8a0"));
    cairo_set_line_width(c2, 1.5);
    cairo_stroke(c2);
  }, fx);
}

// --- close-up: the crab (360x260), whole picture its hotspot ---
const sun ZC = {-0.6, -0.8, 0.6, col("#90d8d0"), col("#202830")};

void z_crab(pic& p) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, 0, 0, 360, 260);
  fill_shader(p, [](double x, double y) {
    rgba c = ground_shader(sand_height(0x6C30, 6, 0.3), sand_shader(SANDT.light, SANDT.dark, 0x6C31, 0.6), ZC)(x, y);
    return scale(c, 0.75);
  });
  strewn s;
  s.pebbles = 14, s.shells = 8, s.weed = 4, s.size = 2.2;
  s.stone = ROCKT, s.wood = CANVAS, s.shell = col("#d8c8c0"), s.weedc = col("#1a2a1a");
  strew(p, 10, 200, 350, 250, s, ZC, RIM_SOFT, 0x6C32);
  soft_ellipse(p, 190, 210, 150, 26, col("#020406", 0.6));
  layer_fx fx;
  fx.lx = ZC.lx, fx.ly = ZC.ly, fx.rim = RIM, fx.rim_width = 3, fx.shade = 0.35;
  layer(p, [&](pic& l) { crab(l, 206, 166, 3.0, true); }, fx);
  grade(p, [](double x, double y, rgba c) {
    double v = 1 - 0.45 * smooth(0.45, 1.2, std::hypot((x - 180) / 200, (y - 130) / 150));
    return scale(c, v);
  });
}

void st_ucave(canvas& c) {
  std::string part = c.r.str("part", "bg");
  if (part == "bg") {
    pic p = pic_at(c, 0, 0);
    paint_bg(p);
  } else if (part == "q_skeleton") {
    object(c, 220, 330, paint_skeleton);
  } else if (part == "q_crab") {
    object(c, 470, 420, paint_crab);
  } else if (part == "q_trap") {
    pic p = pic_centred(c, 597, 150);
    paint_trap(p);
  } else if (part == "lev_l0" || part == "lev_l1" || part == "lev_l2") {
    paint_light(c, part[5] - '0');
  } else if (part == "lev_water") {
    amb_water(c);
  } else if (part == "z_q_skeleton") {
    pic p = pic_at(c, 0, 0);
    z_skeleton(p);
  } else if (part == "z_h1") {
    pic p = pic_at(c, 0, 0);
    z_h1(p);
  } else if (part == "z_h2") {
    pic p = pic_at(c, 0, 0);
    z_h2(p);
  } else if (part == "z_q_crab") {
    pic p = pic_at(c, 0, 0);
    z_crab(p);
  } else {
    fprintf(stderr, "%s:%d: [%s] unknown part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"ucave", st_ucave}};
style_registration reg(table);

}  // namespace
