// The ruins: the temple's court at the top of the sea cave's stair, under the moon. The temple's
// facade stands on its terrace at the back, carved all over with signs; two braziers burn on the
// terrace; a stone cell with a ruby keyhole is cut into the cliff on the right; fallen stones and
// a broken statue lie on the left; a side door at the top right leads into the ritual hall; an arch
// grown over with creepers leads off to the garden; the stair goes down to the cave at the bottom.
// Style "ruins", key part = bg | <object> | lev_fire | h_bg | h_front. The light: the moon from the
// upper left, the braziers' warm glow.
#include <cmath>

#include "cg_common.h"
#include "kit_sea.h"

namespace {
using namespace isle;

const double MOONX = 120, MOONY = 46;
const double B1X = 286, B1Y = 212, B2X = 556, B2Y = 212;  // the braziers' flames

const sun MOON = {-0.55, -1, 0.6, col("#c8d4f0"), col("#26283c")};
const rgba RIM = col("#dde6ff"), RIM_SOFT = col("#dde6ff", 0.5), FIRE = col("#ffa048");
const tone STONE = {col("#b0aca0"), col("#2e2e34")};
const tone PALE = {col("#c8c2b0"), col("#44423e")};
const tone ROCKT = {col("#7a7c88"), col("#14141c")};
const tone LEAF = {col("#5a7a4a"), col("#0c140e")};
const tone DARKLEAF = {col("#3a5040"), col("#060c08")};
const tone VINE = {col("#6a8a50"), col("#10180e")};
const tone GRASS = {col("#6a7a50"), col("#141c14")};
const tone BRONZE = {col("#c89050"), col("#2a1808")};

// --- the scene ---

void paint_sky(pic& p) {
  sky(p, 0, 200, {{0, col("#080a1c")}, {0.5, col("#161c3c")}, {1, col("#2c3660")}});
  stars(p, 0, 150, 160, 0x7A01, 1);
  clouds(p, 20, 120, col("#9aa8d8"), col("#1a2040"), 0.35, 0x7A02, MOONX);
  sea::moon(p, MOONX, MOONY, 20, col("#f4f2e8"), 1);
}

// The jungle hills behind the temple, layered in the moonlit haze.
void paint_hills(pic& p) {
  cairo_t* cr = p.cr;
  path_smooth(cr, {{-10, 200}, {-10, 120}, {80, 110}, {180, 136}, {260, 100}, {380, 90}, {520, 104}, {640, 80}, {740, 100},
                   {810, 96}, {810, 200}},
              true);
  leaf_mass(p, {col("#2a3a4a"), col("#0c1018")}, col("#a0b0d0", 0.3), 12, 0x7A10, -0.5, -1);
}

// The jungle between the hills and the court: a dark bank of leaves, a few palms against the sky.
void paint_midground(pic& p) {
  cairo_t* cr = p.cr;
  palm(p, 180, 250, 160, 120, 8, 0x7A18, {col("#5a4c44"), col("#16120e")}, DARKLEAF, RIM_SOFT, 8, 60);
  palm(p, 640, 240, 668, 110, 8, 0x7A19, {col("#5a4c44"), col("#16120e")}, DARKLEAF, RIM_SOFT, 8, 64);
  path_smooth(cr, {{-10, 310}, {-10, 190}, {60, 176}, {140, 196}, {220, 180}, {300, 200}, {420, 190}, {540, 200}, {640, 182},
                   {720, 196}, {810, 186}, {810, 310}},
              true);
  leaf_mass(p, {col("#34483a"), col("#080e0a")}, RIM_SOFT, 10, 0x7A1A, -0.5, -1);
}

// The cliff on the right into which the cell is cut, and the rock on the left.
void paint_cliffs(pic& p) {
  cairo_t* cr = p.cr;
  path_smooth(cr, {{810, 60}, {700, 80}, {640, 140}, {610, 190}, {590, 250}, {600, 330}, {630, 380}, {700, 390}, {810, 380}}, true);
  fill_shader(p, cliff_shader(0x7A20, ROCKT, MOON, 44, 0.4));
  path_smooth(cr, {{810, 60}, {700, 80}, {640, 140}, {610, 190}, {590, 250}}, false);
  set_source(cr, RIM_SOFT);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  path_smooth(cr, {{-10, 90}, {60, 100}, {110, 150}, {140, 230}, {120, 300}, {60, 330}, {-10, 340}}, true);
  fill_shader(p, cliff_shader(0x7A21, ROCKT, MOON, 44, 0.4));
}

// The terrace the temple stands on, and its steps down into the court.
void paint_terrace(pic& p) {
  cairo_t* cr = p.cr;
  cairo_move_to(cr, 230, 236);
  cairo_line_to(cr, 250, 210);
  cairo_line_to(cr, 600, 210);
  cairo_line_to(cr, 620, 236);
  cairo_close_path(cr);
  fill_shader(p, [](double x, double y) { return scale(dressed_stone(0x7A30, STONE, MOON, 20, 0, -0.85)(x, y), 0.85); });
  cairo_rectangle(cr, 230, 236, 390, 22);
  fill_shader(p, sea::temple_blocks(0x7A31, STONE, MOON, 48, 22, 0.6));
  // Steps down from the terrace in the middle.
  for (int i = 0; i < 4; i++) {
    double y = 258 + i * 9, half = 70 + i * 10;
    cairo_rectangle(cr, 420 - half, y - 3, 2 * half, 3);
    fill_shader(p, [](double x, double yy) { return dressed_stone(0x7A32, STONE, MOON, 12, 0, -0.9)(x, yy); });
    cairo_rectangle(cr, 420 - half, y, 2 * half, 6);
    fill_shader(p, [](double x, double yy) { return scale(dressed_stone(0x7A33, STONE, MOON, 12, 0, 0.3)(x, yy), 0.55); });
  }
}

// The temple's facade (also the picture of q_temple): a portico of four columns under a stepped
// pediment, the walls between covered in carved signs, a dark doorway in the middle.
void paint_temple(pic& p) {
  cairo_t* cr = p.cr;
  // Back wall.
  cairo_rectangle(cr, 322, 100, 196, 112);
  fill_shader(p, sea::temple_blocks(0x7A40, STONE, MOON, 30, 16, 0.5));
  sea::glyph_rows(p, 326, 104, 514, 208, 12, col("#0c0c14", 0.7), col("#e0e8ff", 0.25), 0x7A41);
  // The doorway.
  cairo_move_to(cr, 400, 212);
  cairo_line_to(cr, 400, 150);
  cairo_line_to(cr, 420, 136);
  cairo_line_to(cr, 440, 150);
  cairo_line_to(cr, 440, 212);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 136, 0, 212);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.02, 0.02, 0.04);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.1, 0.06, 0.05);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Stepped pediment: three courses, the top one broken.
  for (int i = 0; i < 3; i++) {
    double y = 100 - i * 14, x0 = 312 + i * 22, x1 = 528 - i * 22 - (i == 2 ? 26 : 0);
    cairo_rectangle(cr, x0, y - 14, x1 - x0, 14);
    fill_shader(p, sea::temple_blocks(0x7A42 + i, PALE, MOON, 34, 14, 0.7));
    cairo_rectangle(cr, x0, y - 14, x1 - x0, 2);
    set_source(cr, with_alpha(RIM, 0.4));
    cairo_fill(cr);
  }
  sea::carve(p, 0, 420, 79, 16, col("#0c0c14", 0.8), col("#e0e8ff", 0.35), 2);
  // Columns.
  const double cols[4] = {336, 382, 458, 504};
  for (int i = 0; i < 4; i++) sea::column(p, cols[i], 212, 100, 9, PALE, MOON, RIM, i == 3, 0x7A48 + i);
  // Creepers hanging from the pediment and up the columns.
  sea::creeper(p, {{330, 74}, {326, 110}, {334, 150}, {328, 196}}, 1.4, VINE, RIM_SOFT, 7, 0x7A50);
  sea::creeper(p, {{480, 62}, {486, 96}, {478, 130}}, 1.4, VINE, RIM_SOFT, 7, 0x7A51);
  sea::creeper(p, {{512, 92}, {520, 140}, {514, 190}, {522, 214}}, 1.4, VINE, RIM_SOFT, 7, 0x7A52);
}

// The braziers on the terrace: bronze bowls on tripods (the flames go on after the light pass).
void paint_brazier(pic& p, double x, double y) {
  layer_fx fx;
  fx.lx = MOON.lx, fx.ly = MOON.ly, fx.rim = RIM, fx.rim_width = 1.5, fx.shade = 0.3;
  fx.shadow = col("#04040a", 0.45), fx.sdx = 2, fx.sdy = 3, fx.sblur = 2;
  layer(p, [&](pic& l) {
    for (double dx : {-8.0, 0.0, 8.0}) plank(l, x + dx * 0.4, y + 4, x + dx, y + 32, 2.5, BRONZE, RIM, uint64_t(x + dx), true);
    cairo_t* cr = l.cr;
    cairo_move_to(cr, x - 14, y);
    cairo_curve_to(cr, x - 12, y + 10, x + 12, y + 10, x + 14, y);
    cairo_close_path(cr);
    fill_shader(l, [&](double px, double) { return mix(BRONZE.light, BRONZE.dark, clamp01(0.3 + (px - x) / 24)); });
  }, fx);
}

void paint_flames(pic& p) {
  for (auto [x, y] : std::initializer_list<std::pair<double, double>>{{B1X, B1Y}, {B2X, B2Y}}) {
    glow_add(p, x, y, 190, 150, FIRE, 0.22);
    glow_add(p, x, y - 4, 24, 24, col("#ffd080"), 0.6);
    cairo_t* cr = p.cr;
    for (int k = 0; k < 3; k++) {
      double h = 18 - k * 5, w = 7 - k * 2;
      cairo_move_to(cr, x - w, y);
      cairo_curve_to(cr, x - w, y - h * 0.5, x - 1, y - h * 0.7, x + 1, y - h);
      cairo_curve_to(cr, x + 2, y - h * 0.6, x + w, y - h * 0.4, x + w, y);
      cairo_close_path(cr);
      rgba c = k == 0 ? col("#ff6a18") : k == 1 ? col("#ffb040") : col("#fff0c0");
      set_source(cr, c);
      cairo_fill(cr);
    }
  }
}

// The court: cracked flagstones in perspective (joints running to a point behind the temple),
// moss and grass in the joints.
void paint_court(pic& p) {
  cairo_t* cr = p.cr;
  cairo_move_to(cr, -10, 290);
  cairo_line_to(cr, 810, 300);
  cairo_line_to(cr, 810, 540);
  cairo_line_to(cr, -10, 540);
  cairo_close_path(cr);
  fill_shader(p, [](double x, double y) {
    const double vx = 420, vy = 170;
    double depth = 1 / std::max(0.02, (y - vy) / 350);  // 1 at y 520, larger further away
    double rowf = 9 / depth;                            // rows: nearer rows are taller
    double row = std::floor(rowf * 3);
    double fr = rowf * 3 - row;
    double u = (x - vx) / (y - vy) * 4 + hash01(int(row), 1, 0x7A61) * 3;
    double fu = u - std::floor(u);
    double jw = 0.05 * depth;
    double joint = std::min(std::min(fu, 1 - fu) / (jw * 0.5), std::min(fr, 1 - fr) / jw);
    int id = int(std::floor(u)) * 131 + int(row) * 7;
    rgba c = dressed_stone(0x7A60, STONE, MOON, 18, 0, -0.7)(x, y);
    c = scale(c, 0.6 + 0.25 * hash01(id, 3, 0x7A61));
    noise2 n{0x7A62};
    double moss = smooth(0.5, 0.7, n.fbm(x / 40, y / 20, 3));
    c = mix(c, col("#34442a"), moss * 0.6 * smooth(2.5, 0.5, joint));
    // A few slabs cracked across.
    double crack = std::fabs(n.fbm(x / 30, y / 12, 3) - 0.5);
    if (crack < 0.008 && hash01(id, 9, 0x7A63) < 0.4) c = scale(c, 0.5);
    return scale(c, 1 - 0.7 * smooth(1.0, 0.2, joint));
  });
  // Tufts in the joints.
  cg_rng rng(0x7A63);
  for (int i = 0; i < 26; i++) tuft(p, rng.range(0, 800), rng.range(300, 500), rng.range(8, 18), 6, GRASS, 0x7A64 + i);
}

// The stair down to the sea cave at the bottom middle: steps dropping out of the picture.
void paint_stair_down(pic& p) {
  cairo_t* cr = p.cr;
  cairo_move_to(cr, 270, 540);
  cairo_line_to(cr, 300, 452);
  cairo_line_to(cr, 500, 452);
  cairo_line_to(cr, 530, 540);
  cairo_close_path(cr);
  set_source(cr, col("#06070c"));
  cairo_fill(cr);
  for (int i = 0; i < 4; i++) {
    double y = 462 + i * 18, half = 96 + i * 10;
    cairo_rectangle(cr, 400 - half, y, 2 * half, 6);
    fill_shader(p, [i](double x, double yy) { return scale(dressed_stone(0x7A70, STONE, MOON, 14, 0, -0.9)(x, yy), 0.55 - i * 0.1); });
  }
  // Low walls either side of the stairwell.
  for (int s = -1; s <= 1; s += 2) {
    double x0 = s < 0 ? 262 : 498;
    cairo_move_to(cr, x0, 540);
    cairo_line_to(cr, x0 + (s < 0 ? 30 : 0), 444);
    cairo_line_to(cr, x0 + (s < 0 ? 44 : 14), 444);
    cairo_line_to(cr, x0 + (s < 0 ? 14 : 44), 540);
    cairo_close_path(cr);
    fill_shader(p, sea::temple_blocks(0x7A71 + s, STONE, MOON, 22, 16, 0.6));
  }
}

// The cell in the cliff on the right (its frame and the rock round it; the door is q_cl).
void paint_cell_frame(pic& p) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, 518, 222, 96, 140);
  fill_shader(p, sea::temple_blocks(0x7A80, STONE, MOON, 32, 24, 0.6));
  cairo_rectangle(cr, 532, 246, 66, 112);
  set_source(cr, col("#06060a"));
  cairo_fill(cr);
  sea::carve(p, 4, 565, 234, 16, col("#0c0c14", 0.8), col("#e0e8ff", 0.3), 1.8);
}

// The fallen stones on the left (the later search spot at (245, 305)): a toppled statue, drums of a
// column, vines, pots.
void paint_rubble(pic& p) {
  layer_fx fx;
  fx.lx = MOON.lx, fx.ly = MOON.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.4, fx.light = nullptr;
  fx.shadow = col("#04040a", 0.5), fx.sdx = 4, fx.sdy = 5, fx.sblur = 4;
  soft_ellipse(p, 240, 346, 90, 14, col("#04040a", 0.5));
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    // Column drums on their sides.
    for (auto [x, y, r] : std::initializer_list<std::tuple<double, double, double>>{{200, 330, 18}, {236, 338, 16}}) {
      cairo_rectangle(cr, x - r * 1.2, y - r, r * 2.4, r * 2);
      fill_shader(l, [&](double px, double py) {
        double v = (py - y) / r;
        return lit(MOON, dressed_stone(0x7A90, PALE, {0, -1, 1, {1, 1, 1, 1}, {0, 0, 0, 1}}, 10)(px, py), 0, v, std::sqrt(std::max(0.05, 1 - v * v)));
      });
      cairo_save(cr);
      cairo_translate(cr, x + r * 1.2, y);
      cairo_scale(cr, r * 0.4, r);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      fill_shader(l, [](double px, double py) { return scale(dressed_stone(0x7A91, PALE, MOON, 6, 0.6, 0)(px, py), 0.9); });
    }
    // The statue's head lying face up, its crown of rays.
    cairo_arc(cr, 280, 326, 20, 0, 2 * M_PI);
    fill_shader(l, [](double px, double py) { return lit(MOON, PALE.light, (px - 280) / 20, (py - 326) / 20, 1); });
    for (int i = 0; i < 7; i++) {
      double a = -M_PI * (0.15 + i * 0.12);
      cairo_move_to(cr, 280 + std::cos(a) * 18, 326 + std::sin(a) * 18);
      cairo_line_to(cr, 280 + std::cos(a) * 28, 326 + std::sin(a) * 28);
    }
    set_source(cr, PALE.light);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A worn face: heavy lids, a broken nose, moss on the cheek.
    for (double dx : {-7.0, 7.0}) {
      cairo_move_to(cr, 280 + dx - 4, 321);
      cairo_curve_to(cr, 280 + dx - 1, 323, 280 + dx + 1, 323, 280 + dx + 4, 321);
    }
    cairo_move_to(cr, 280, 322);
    cairo_line_to(cr, 279, 329);
    cairo_move_to(cr, 275, 335);
    cairo_line_to(cr, 285, 335);
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.12, 0.45);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_arc(cr, 270, 332, 6, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.25, 0.35, 0.18, 0.6);
    cairo_fill(cr);
    // A cracked pot and a block.
    path_smooth(cr, {{300, 352}, {296, 338}, {306, 326}, {322, 330}, {326, 348}}, true);
    fill_shader(l, [](double px, double py) { return lit(MOON, col("#5a3c2c"), (px - 312) / 16, (py - 340) / 14, 1); });
    cairo_rectangle(cr, 176, 300, 30, 22);
    fill_shader(l, sea::temple_blocks(0x7A92, STONE, MOON, 30, 22, 0.8));
  }, fx);
  sea::creeper(p, {{180, 356}, {206, 312}, {236, 322}, {262, 300}, {300, 318}}, 1.6, VINE, RIM_SOFT, 8, 0x7A93);
  tuft(p, 190, 358, 20, 9, GRASS, 0x7A94);
  tuft(p, 300, 356, 16, 7, GRASS, 0x7A95);
}

// The ritual hall's side door at the top right (the search spot at (700, 180)): a low doorway in
// the cliff with masks hung either side and offerings on its step.
void paint_side_door(pic& p) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, 664, 128, 72, 100);
  fill_shader(p, sea::temple_blocks(0x7AA0, STONE, MOON, 36, 25, 0.6));
  cairo_move_to(cr, 680, 226);
  cairo_line_to(cr, 680, 164);
  cairo_line_to(cr, 700, 148);
  cairo_line_to(cr, 720, 164);
  cairo_line_to(cr, 720, 226);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 148, 0, 226);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.03, 0.02, 0.03);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.22, 0.1, 0.05);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // Candlelight from inside, masks either side.
  glow_add(p, 700, 214, 26, 18, FIRE, 0.35);
  for (double x : {670.0, 730.0}) {
    path_smooth(cr, {{x - 6, 150}, {x, 144}, {x + 6, 150}, {x + 5, 164}, {x, 170}, {x - 5, 164}}, true);
    set_source(cr, col("#7a4a28"));
    cairo_fill(cr);
    for (double dx : {-2.5, 2.5}) {
      cairo_arc(cr, x + dx, 154, 1.4, 0, 2 * M_PI);
      set_source(cr, col("#0a0605"));
      cairo_fill(cr);
    }
  }
  // Offerings on the step: pots and a bowl.
  for (auto [x, h] : std::initializer_list<std::pair<double, double>>{{688, 12}, {712, 9}, {724, 14}}) {
    path_roundrect(cr, x - 5, 228 - h, 10, h, 3);
    set_source(cr, col("#6a4028"));
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 660, 228, 80, 6);
  fill_shader(p, [](double x, double y) { return dressed_stone(0x7AA1, STONE, MOON, 8, 0, -0.8)(x, y); });
}

// The arch to the garden on the right, grown over with creepers.
void paint_garden_arch(pic& p) {
  cairo_t* cr = p.cr;
  cairo_move_to(cr, 700, 470);
  cairo_line_to(cr, 712, 330);
  cairo_line_to(cr, 810, 318);
  cairo_line_to(cr, 810, 470);
  cairo_close_path(cr);
  fill_shader(p, [](double x, double y) {
    double t = clamp01((x - 700) / 110);
    return mix(col("#1a2430"), col("#3a4a5a"), t * 0.6 + 0.2 * clamp01((470 - y) / 150));
  });
  // The garden glimpsed beyond: silver leaves.
  path_smooth(cr, {{716, 360}, {740, 340}, {780, 344}, {810, 336}, {810, 420}, {720, 430}}, true);
  leaf_mass(p, {col("#5a7a6a"), col("#0a1410")}, col("#c8d8ff", 0.5), 8, 0x7AB0, -0.5, -1);
  sea::column(p, 706, 472, 316, 12, PALE, MOON, RIM, false, 0x7AB1);
  sea::creeper(p, {{700, 316}, {720, 300}, {760, 296}, {810, 300}}, 2, VINE, RIM_SOFT, 9, 0x7AB2);
  sea::creeper(p, {{712, 314}, {704, 360}, {710, 410}, {700, 450}}, 1.6, VINE, RIM_SOFT, 8, 0x7AB3);
  cairo_move_to(cr, 694, 312);
  cairo_line_to(cr, 810, 300);
  cairo_line_to(cr, 810, 318);
  cairo_line_to(cr, 694, 328);
  cairo_close_path(cr);
  fill_shader(p, sea::temple_blocks(0x7AB4, STONE, MOON, 40, 16, 0.8));
}

// Jungle crowding the edges and the foreground.
void paint_jungle(pic& p) {
  cairo_t* cr = p.cr;
  path_smooth(cr, {{-10, 330}, {40, 300}, {90, 320}, {130, 360}, {110, 420}, {60, 450}, {-10, 460}}, true);
  leaf_mass(p, LEAF, RIM_SOFT, 11, 0x7AC0, -0.5, -1);
  banana(p, 30, 470, 90, 0x7AC1, LEAF, RIM_SOFT, 20);
  banana(p, 790, 520, 80, 0x7AC2, DARKLEAF, RIM_SOFT, -30);
  path_smooth(cr, {{570, 392}, {600, 370}, {660, 380}, {700, 400}, {690, 430}, {600, 426}}, true);
  leaf_mass(p, DARKLEAF, RIM_SOFT, 9, 0x7AC3, -0.5, -1);
  tuft(p, 150, 510, 30, 12, GRASS, 0x7AC4);
  tuft(p, 640, 512, 26, 10, GRASS, 0x7AC5);
}

void light_pass(pic& p) {
  grade(p, [](double x, double y, rgba c) {
    double f1 = clamp01(1 - std::hypot((x - B1X) / 260, (y - B1Y - 40) / 220));
    double f2 = clamp01(1 - std::hypot((x - B2X) / 260, (y - B2Y - 40) / 220));
    double k = std::max(f1, f2);
    k = k * k * 0.9;
    double near = 1 - 0.25 * smooth(380, 520, y);
    return rgba{(c.r * (1 + 1.2 * k) + 0.03 * k) * near, (c.g * (1 + 0.6 * k)) * near, c.b * (1 - 0.1 * k) * near, 1};
  });
}

// --- the objects ---

// The cell's door: a slab of stone in the frame, a sun carved on it, the ruby keyhole glowing red.
void paint_cell_door(pic& p, bool open) {
  layer_fx fx;
  fx.lx = MOON.lx, fx.ly = MOON.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.4;
  fx.shadow = col("#04040a", 0.55), fx.sdx = 3, fx.sdy = 4, fx.sblur = 4;
  double dy = open ? -64 : 0;
  cairo_t* cr0 = p.cr;
  if (open) {
    // The cell inside: a shallow niche, empty but for dust.
    cairo_rectangle(cr0, 532, 246, 66, 112);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 246, 0, 358);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.02, 0.02, 0.03);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.14, 0.1, 0.08);
    cairo_set_source(cr0, g);
    cairo_fill(cr0);
    cairo_pattern_destroy(g);
  }
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    cairo_save(cr);
    if (open) {
      cairo_rectangle(cr, 518, 216, 96, 146);
      cairo_clip(cr);
    }
    cairo_rectangle(cr, 532, 246 + dy, 66, 112);
    fill_shader(l, [dy](double x, double y) { return scale(dressed_stone(0x7B01, PALE, MOON, 16, 0, 0.1)(x, y - dy), 0.85); });
    sea::carve(l, 0, 565, 282 + dy, 30, col("#0c0c14", 0.8), col("#e8eeff", 0.35), 2.4);
    sea::carve(l, 2, 565, 326 + dy, 30, col("#0c0c14", 0.7), col("#e8eeff", 0.3), 2);
    if (!open) {
      // The ruby keyhole.
      path_roundrect(cr, 558, 302, 14, 18, 3);
      set_source(cr, col("#8a1018"));
      cairo_fill(cr);
      cairo_arc(cr, 565, 308, 3, 0, 2 * M_PI);
      cairo_rectangle(cr, 564, 308, 2, 8);
      set_source(cr, col("#200406"));
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }, fx);
  if (!open) glow_add(p, 565, 311, 18, 18, col("#ff2030"), 0.5);
  // The frame's lintel stays in front of a raised door.
  if (open) {
    cairo_rectangle(cr0, 518, 216, 96, 30);
    fill_shader(p, sea::temple_blocks(0x7A80, STONE, MOON, 32, 24, 0.6));
    soft_ellipse(p, 565, 250, 36, 5, col("#000000", 0.5));
  }
}

// The skull left on the cell's threshold.
void paint_skull(pic& p) {
  soft_ellipse(p, 568, 356, 22, 5, col("#04040a", 0.6));
  layer_fx fx;
  fx.lx = MOON.lx, fx.ly = MOON.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.35;
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    double sx = 568, sy = 336;
    path_smooth(cr, {{sx - 18, sy + 2}, {sx - 16, sy - 14}, {sx, sy - 20}, {sx + 16, sy - 14}, {sx + 18, sy + 2}, {sx + 13, sy + 12},
                     {sx + 10, sy + 20}, {sx - 8, sy + 20}, {sx - 13, sy + 12}},
                true);
    fill_shader(l, [&](double x, double y) { return lit(MOON, col("#e8e0c8"), (x - sx) / 24, (y - sy) / 26, 1); });
    for (double dx : {-7.0, 7.0}) {
      cairo_arc(cr, sx + dx, sy, 4.5, 0, 2 * M_PI);
      set_source(cr, col("#0a0a0c"));
      cairo_fill(cr);
    }
    cairo_move_to(cr, sx, sy + 6);
    cairo_line_to(cr, sx - 2.5, sy + 11);
    cairo_line_to(cr, sx + 2.5, sy + 11);
    cairo_close_path(cr);
    set_source(cr, col("#0a0a0c"));
    cairo_fill(cr);
    for (int i = 0; i < 5; i++) cairo_rectangle(cr, sx - 7 + i * 3, sy + 14, 2.2, 4);
    set_source(cr, col("#f0ead8"));
    cairo_fill(cr);
  }, fx);
}

// --- the whole scene ---

void paint_bg(pic& p) {
  paint_sky(p);
  paint_hills(p);
  paint_midground(p);
  paint_cliffs(p);
  paint_terrace(p);
  paint_temple(p);
  paint_brazier(p, B1X, B1Y + 4);
  paint_brazier(p, B2X, B2Y + 4);
  paint_court(p);
  paint_cell_frame(p);
  paint_side_door(p);
  paint_rubble(p);
  paint_garden_arch(p);
  paint_stair_down(p);
  paint_jungle(p);
  light_pass(p);
  paint_flames(p);
  finish(p, 0.5, 0.03);
}

template <class F>
void object(canvas& c, double cx, double cy, F paint) {
  pic p = pic_centred(c, cx, cy);
  paint(p);
  light_pass(p);
  finish(p, 0.5, 0.025);
}

// q_temple: the facade cut out of the background (its columns, walls and pediment).
void temple_object(canvas& c) {
  pic p = pic_centred(c, 420, 140);
  paint_bg(p);
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 800, 520);
  cairo_move_to(cr, 312, 214);
  cairo_line_to(cr, 312, 86);
  cairo_line_to(cr, 334, 86);
  cairo_line_to(cr, 334, 72);
  cairo_line_to(cr, 356, 72);
  cairo_line_to(cr, 356, 58);
  cairo_line_to(cr, 462, 58);
  cairo_line_to(cr, 484, 72);
  cairo_line_to(cr, 506, 72);
  cairo_line_to(cr, 506, 86);
  cairo_line_to(cr, 528, 86);
  cairo_line_to(cr, 528, 214);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
}

// lev_fire: the braziers' glow, 800x520 at (0, 0), drawn additively with a flicker.
void amb_fire(canvas& c) {
  int stride;
  uint32_t* px = surf_px(c.surf, stride);
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++) {
      double a = 0;
      for (auto [bx, by] : std::initializer_list<std::pair<double, double>>{{B1X, B1Y}, {B2X, B2Y}}) {
        double d = std::hypot((x - bx) / 150, (y - by) / 120);
        a += d < 1 ? std::pow(1 - d, 2.2) * 0.5 : 0;
        a += std::exp(-std::pow(std::hypot(x - bx, y - by + 6) / 10, 2)) * 0.6;
      }
      a = clamp01(a);
      rgba k = mix(FIRE, col("#ffe0a0"), clamp01(a - 0.3));
      px[y * stride + x] = (uint32_t(a * 255) << 24) | (uint32_t(k.r * a * 255) << 16) | (uint32_t(k.g * a * 255) << 8) | uint32_t(k.b * a * 255);
    }
  surf_dirty(c.surf);
}

// --- the hidden-object screen: the ritual hall inside the temple ---
// Stone ledges along the back wall at y 130, 242 and 362, the floor from 478; niches, roots through
// the ceiling, a brazier's glow from below, a shaft of moonlight from a hole in the roof.
const sun HALL = {-0.3, -1, 0.7, col("#ffd0a0"), col("#2a2430")};

void ho_bg(pic& p, const std::vector<std::pair<double, double>>& spots) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, -10, -10, 820, 540);
  fill_shader(p, sea::temple_blocks(0x7C01, STONE, HALL, 64, 36, 0.35));
  sea::glyph_rows(p, 10, 10, 790, 110, 18, col("#0c0a10", 0.6), col("#ffe8c8", 0.2), 0x7C02);
  // Niches between the ledges.
  for (int row = 0; row < 3; row++) {
    double top = row == 0 ? 150 : row == 1 ? 262 : 382, bot = row == 0 ? 230 : row == 1 ? 350 : 470;
    for (int i = 0; i < 4; i++) {
      double x = 110 + i * 190;
      cairo_move_to(cr, x - 36, bot);
      cairo_line_to(cr, x - 36, top + 20);
      cairo_arc(cr, x, top + 20, 36, M_PI, 2 * M_PI);
      cairo_line_to(cr, x + 36, bot);
      cairo_close_path(cr);
      cairo_set_source_rgba(cr, 0.04, 0.03, 0.04, 0.55);
      cairo_fill(cr);
    }
  }
  layer_fx fx;
  fx.lx = HALL.lx, fx.ly = HALL.ly, fx.rim = col("#ffe0b0"), fx.rim_width = 2.5, fx.shade = 0.4, fx.light = nullptr;
  fx.shadow = col("#050306", 0.55), fx.sdx = 3, fx.sdy = 10, fx.sblur = 6;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    for (double y : {130.0, 242.0, 362.0}) {
      cairo_rectangle(c2, -10, y, 820, 16);
      fill_shader(l, [](double x, double yy) { return scale(dressed_stone(0x7C10, PALE, HALL, 14, 0, yy < 134 || (yy > 242 && yy < 246) || (yy > 362 && yy < 366) ? -0.9 : 0.4)(x, yy), 0.9); });
    }
    // The floor's front edge.
    cairo_rectangle(c2, -10, 478, 820, 50);
    fill_shader(l, [](double x, double y) { return scale(dressed_stone(0x7C11, STONE, HALL, 20, 0, -0.8)(x, y), 0.75); });
  }, fx);
  // Roots through the ceiling, creepers over the ledges.
  for (int i = 0; i < 6; i++) {
    double x = 60 + i * 140;
    sea::creeper(p, {{x, -5}, {x + 10, 40}, {x - 6, 90}, {x + 4, 128}}, 2.2, VINE, col("#ffe0b0", 0.4), 8, 0x7C20 + i);
  }
  perch_shadows(p, spots, HALL.lx, HALL.ly, 0.45);
  // Moonlight through a hole in the roof, firelight from below.
  sea::light_shafts(p, 380, 460, -10, 480, -0.15, col("#c8d8ff"), 0.18, 5, 0x7C30);
  grade(p, [](double x, double y, rgba c) {
    double fire = clamp01(1 - std::hypot((x - 400) / 560, (y - 560) / 420));
    return rgba{c.r * (0.7 + 0.8 * fire), c.g * (0.65 + 0.55 * fire), c.b * (0.7 + 0.2 * fire), 1};
  });
  finish(p, 0.5, 0.03);
}

// Foreground: a fallen column across the bottom right, roots hanging top left, an urn of flowers
// at the left edge.
void ho_front(canvas& c, const std::vector<std::pair<double, double>>& spots) {
  pic p = pic_at(c, 0, 0);
  layer_fx fx;
  fx.lx = HALL.lx, fx.ly = HALL.ly, fx.rim = col("#ffe0b0"), fx.rim_width = 3, fx.shade = 0.45;
  fx.shadow = col("#050306", 0.55), fx.sdx = 4, fx.sdy = 8, fx.sblur = 6;
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    cairo_move_to(cr, 520, 540);
    cairo_line_to(cr, 540, 494);
    cairo_line_to(cr, 810, 470);
    cairo_line_to(cr, 810, 540);
    cairo_close_path(cr);
    fill_shader(l, [](double x, double y) {
      double v = (y - 505 + (x - 540) * 0.09) / 30;
      return lit(HALL, dressed_stone(0x7D01, PALE, {0, -1, 1, {1, 1, 1, 1}, {0, 0, 0, 1}}, 12)(x, y), 0, v, 1);
    });
    for (int i = 0; i < 3; i++) sea::creeper(l, {{-5.0 + i * 30, -5}, {10.0 + i * 26, 50}, {-2.0 + i * 30, 110}}, 3, VINE, col("#ffe0b0", 0.4), 10, 0x7D02 + i);
    banana(l, -10, 540, 110, 0x7D05, LEAF, col("#ffe0b0", 0.4), 30);
  }, fx);
  clear_perches(c, spots, 0.18);
}

void st_ruins(canvas& c) {
  std::string part = c.r.str("part", "bg");
  if (part == "bg") {
    pic p = pic_at(c, 0, 0);
    paint_bg(p);
  } else if (part == "q_temple") {
    temple_object(c);
  } else if (part == "q_cl") {
    object(c, 565, 300, [](pic& p) { paint_cell_door(p, false); });
  } else if (part == "q_cl1") {
    object(c, 565, 280, [](pic& p) { paint_cell_door(p, true); });
  } else if (part == "q_skull") {
    object(c, 568, 339, paint_skull);
  } else if (part == "lev_fire") {
    amb_fire(c);
  } else if (part == "h_bg") {
    pic p = pic_at(c, 0, 0);
    ho_bg(p, perches(c));
  } else if (part == "h_front") {
    ho_front(c, perches(c));
  } else {
    fprintf(stderr, "%s:%d: [%s] unknown part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"ruins", st_ruins}};
style_registration reg(table);

}  // namespace
