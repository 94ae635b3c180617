// The gardener's garden beyond the ruins, long gone wild: an old well under a carved stone lid, a
// bed of thorny roses, a ghostly wolf guarding the well, a spider's web between the pillars of a
// fallen pergola, the potting bench by the shed, a barrow of pots by the path. Style "garden", key
// part = bg | <object> | z_... | lev_* | h_bg | h_front. The light: the moon from the upper left,
// the shed's lantern on the right, the wolf's own pale glow.
#include <cmath>

#include "cg_common.h"
#include "kit_sea.h"

namespace {
using namespace isle;

const double LANX = 612, LANY = 300;  // the lantern on the shed's post

const sun MOON = {-0.55, -1, 0.6, col("#c8d4f0"), col("#242838")};
const rgba RIM = col("#dde6ff"), RIM_SOFT = col("#dde6ff", 0.5), WARM = col("#ffb060"), GHOST = col("#a8f0ff");
const tone STONE = {col("#b0aca0"), col("#2e2e34")};
const tone PALE = {col("#c8c2b0"), col("#44423e")};
const tone LEAF = {col("#5a7a4a"), col("#0a120c")};
const tone DARKLEAF = {col("#34483a"), col("#060a08")};
const tone HEDGE = {col("#4a6a48"), col("#080e0a")};
const tone VINE = {col("#6a8a50"), col("#10180e")};
const tone GRASS = {col("#6a7a50"), col("#141c14")};
const tone GRAVEL = {col("#a8a49c"), col("#3a3834")};
const tone EARTH = {col("#5a4a3a"), col("#181210")};
const tone WOOD = {col("#8a6a4a"), col("#22160e")};
const tone ROSE = {col("#e04a5a"), col("#4a0814")};
const tone STEM = {col("#6a7a3a"), col("#1a200c")};
const tone CLAY = {col("#c07050"), col("#3a1a10")};
const tone FUR = {col("#d8f0f8"), col("#3a5a70")};

// --- the scene ---

void paint_sky(pic& p) {
  sky(p, 0, 160, {{0, col("#080a1c")}, {0.6, col("#18203e")}, {1, col("#2e3a62")}});
  stars(p, 0, 130, 140, 0x8A01, 1);
  clouds(p, 14, 100, col("#9aa8d8"), col("#1a2040"), 0.3, 0x8A02, 120);
  glow_add(p, 40, 10, 260, 160, col("#c8d8ff"), 0.2);
}

// The garden wall at the back, trees and hedges over it.
void paint_back(pic& p) {
  cairo_t* cr = p.cr;
  // Trees beyond the wall.
  path_smooth(cr, {{-10, 200}, {-10, 60}, {60, 40}, {140, 70}, {220, 30}, {330, 60}, {420, 40}, {520, 70}, {600, 36}, {700, 60},
                   {810, 30}, {810, 200}},
              true);
  leaf_mass(p, {col("#2a3a40"), col("#060a0c")}, col("#a0b0d0", 0.3), 13, 0x8A10, -0.5, -1);
  // The wall: old brick and stone, a coping on top, ivy over it.
  cairo_rectangle(cr, -10, 110, 820, 96);
  fill_shader(p, sea::temple_blocks(0x8A11, STONE, MOON, 34, 16, 0.6));
  cairo_rectangle(cr, -10, 104, 820, 8);
  fill_shader(p, [](double x, double y) { return dressed_stone(0x8A12, PALE, MOON, 10, 0, -0.9)(x, y); });
  cairo_rectangle(cr, -10, 104, 820, 1.5);
  set_source(cr, with_alpha(RIM, 0.5));
  cairo_fill(cr);
  for (int i = 0; i < 7; i++) {
    double x = 40 + i * 120;
    path_smooth(cr, {{x - 40, 206}, {x - 50, 150}, {x - 20, 112}, {x + 30, 104}, {x + 50, 140}, {x + 40, 206}}, true);
    leaf_mass(p, HEDGE, RIM_SOFT, 7, 0x8A13 + i, -0.5, -1);
  }
}

// The ground: grass gone wild, a gravel path winding from the left to the shed.
void paint_ground(pic& p) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, -10, 200, 820, 340);
  noise2 n{0x8A20};
  fill_shader(p, [&](double x, double y) {
    rgba c = mix(col("#1e2a24"), col("#4a5a44"), n.fbm(x / 30, y / 14, 4));
    c = mix(c, col("#141a18"), smooth(0.5, 0.65, n.fbm(x / 90 + 7, y / 40, 3)) * 0.5);
    double blade = 0.5 + 0.5 * std::sin(x * 1.7 + n.fbm(x / 4, y / 4, 2) * 6);
    c = scale(c, 0.85 + 0.2 * blade);
    return lit(MOON, c, 0, -0.6, 1);
  });
  // The path.
  path_smooth(cr, {{-10, 380}, {80, 372}, {180, 420}, {300, 470}, {460, 480}, {560, 450}, {620, 400}, {680, 360}, {760, 350},
                   {810, 352}, {810, 384}, {760, 382}, {690, 396}, {640, 436}, {580, 490}, {460, 520}, {290, 520}, {160, 470},
                   {70, 420}, {-10, 420}},
              true);
  fill_shader(p, [](double x, double y) {
    rgba c = ground_shader(sand_height(0x8A21, 3, 0.05), sand_shader(GRAVEL.light, GRAVEL.dark, 0x8A22, 0.1), MOON)(x, y);
    return scale(c, 0.75 + 0.3 * hash01(int(x / 2), int(y / 2), 0x8A23));
  });
}

// The well's site: flagstones round it (the well itself is q_well or q_well2).
void paint_well_site(pic& p) {
  soft_ellipse(p, 166, 298, 110, 22, col("#04040a", 0.5));
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_translate(cr, 166, 292);
  cairo_scale(cr, 112, 24);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fill_shader(p, [](double x, double y) {
    double a = std::atan2((y - 292) / 24, (x - 166) / 112);
    double seg = std::fmod(a + 10 * M_PI, M_PI / 6);
    rgba c = dressed_stone(0x8A30, STONE, MOON, 12, 0, -0.85)(x, y);
    return scale(c, seg < 0.03 ? 0.4 : 0.65);
  });
}

// The fallen pergola at the top right: two stone pillars, a beam across, creepers (the web
// between them is q_spider).
void paint_pergola(pic& p) {
  sea::column(p, 672, 236, 64, 10, PALE, MOON, RIM, false, 0x8A40);
  sea::column(p, 772, 236, 70, 10, PALE, MOON, RIM, true, 0x8A41);
  layer_fx fx;
  fx.lx = MOON.lx, fx.ly = MOON.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.4;
  fx.shadow = col("#04040a", 0.5), fx.sdx = 4, fx.sdy = 6, fx.sblur = 4;
  layer(p, [&](pic& l) { plank(l, 650, 62, 800, 84, 10, WOOD, RIM, 0x8A42); }, fx);
  sea::creeper(p, {{660, 64}, {700, 70}, {740, 78}, {790, 86}}, 1.6, VINE, RIM_SOFT, 9, 0x8A43);
  sea::creeper(p, {{672, 70}, {664, 120}, {676, 170}, {668, 220}}, 1.4, VINE, RIM_SOFT, 8, 0x8A44);
  sea::creeper(p, {{780, 90}, {786, 140}, {778, 200}}, 1.4, VINE, RIM_SOFT, 8, 0x8A45);
}

// The shed on the right: plank walls, a lean-to roof, a lantern on its post; the potting bench in
// front of it (the search spot at (520, 420)).
void paint_shed(pic& p) {
  layer_fx fx;
  fx.lx = MOON.lx, fx.ly = MOON.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.35;
  fx.shadow = col("#04040a", 0.55), fx.sdx = -4, fx.sdy = 8, fx.sblur = 6;
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    cairo_move_to(cr, 620, 350);
    cairo_line_to(cr, 620, 236);
    cairo_line_to(cr, 810, 226);
    cairo_line_to(cr, 810, 350);
    cairo_close_path(cr);
    fill_shader(l, [](double x, double y) {
      rgba c = wood_shader(WOOD.light, WOOD.dark, 0x8A50, 90, 1)(x, y);
      return lit(MOON, scale(c, std::fmod(x + 1000, 20.0) < 1.5 ? 0.45 : 0.8), 0, 0, 1);
    });
    // A small window with a dim pane.
    cairo_rectangle(cr, 690, 262, 40, 34);
    set_source(cr, col("#1a2030"));
    cairo_fill(cr);
    cairo_rectangle(cr, 690, 262, 40, 34);
    cairo_move_to(cr, 710, 262);
    cairo_line_to(cr, 710, 296);
    cairo_move_to(cr, 690, 279);
    cairo_line_to(cr, 730, 279);
    set_source(cr, WOOD.dark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The roof.
    cairo_move_to(cr, 604, 244);
    cairo_line_to(cr, 810, 212);
    cairo_line_to(cr, 810, 226);
    cairo_line_to(cr, 610, 254);
    cairo_close_path(cr);
    fill_shader(l, wood_shader(col("#6a5a4a"), col("#1a140e"), 0x8A51, -8));
    // The lantern's post.
    plank(l, LANX, 360, LANX, 286, 6, WOOD, RIM, 0x8A52, true);
  }, fx);
}

// The potting bench: a trestle with pots, seed trays, a trowel and a watering can.
void paint_bench(pic& p) {
  soft_ellipse(p, 524, 462, 74, 10, col("#04040a", 0.55));
  layer_fx fx;
  fx.lx = 0.6, fx.ly = -0.8, fx.rim = mix(RIM, WARM, 0.6), fx.rim_width = 2.2, fx.shade = 0.35;
  fx.shadow = col("#04040a", 0.45), fx.sdx = -3, fx.sdy = 5, fx.sblur = 4;
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    for (double x : {466.0, 582.0}) plank(l, x, 462, x + (x < 500 ? 4 : -4), 420, 6, WOOD, RIM, uint64_t(x), true);
    cairo_move_to(cr, 456, 420);
    cairo_line_to(cr, 592, 414);
    cairo_line_to(cr, 594, 426);
    cairo_line_to(cr, 458, 432);
    cairo_close_path(cr);
    fill_shader(l, wood_shader(WOOD.light, WOOD.dark, 0x8A60, -2));
    // Pots of different sizes, a tray of seedlings, a watering can.
    for (auto [x, w, h] : std::initializer_list<std::tuple<double, double, double>>{{472, 16, 16}, {492, 12, 12}, {566, 18, 20}}) {
      cairo_move_to(cr, x - w / 2, 418 - h);
      cairo_line_to(cr, x + w / 2, 418 - h);
      cairo_line_to(cr, x + w * 0.36, 418);
      cairo_line_to(cr, x - w * 0.36, 418);
      cairo_close_path(cr);
      fill_shader(l, [x, w](double px, double) { return mix(CLAY.light, CLAY.dark, clamp01(0.3 + (px - x) / w)); });
      tuft(l, x, 418 - h, 14, 6, LEAF, uint64_t(x * 3));
    }
    cairo_rectangle(cr, 506, 408, 36, 8);
    fill_shader(l, wood_shader(col("#a08060"), col("#3a2818"), 0x8A61, 0));
    for (int i = 0; i < 5; i++) tuft(l, 510 + i * 7, 408, 8, 4, LEAF, 0x8A62 + i);
    // Watering can under the bench.
    path_smooth(cr, {{494, 460}, {494, 440}, {520, 440}, {522, 460}}, true);
    fill_shader(l, [](double px, double) { return mix(col("#8aa0a8"), col("#2a3438"), clamp01((px - 494) / 30)); });
    cairo_move_to(cr, 520, 448);
    cairo_line_to(cr, 538, 434);
    set_source(cr, col("#5a6a70"));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A sack of soil and a spade leaning on the bench.
    sack(l, 580, 466, 28, 30, col("#8a7a5a"), MOON, 0x8A63);
    plank(l, 450, 466, 462, 398, 3, WOOD, RIM, 0x8A64, true);
  }, fx);
}

// A wheelbarrow of pots by the path (the later search spot at (600, 274)).
void paint_barrow(pic& p) {
  soft_ellipse(p, 600, 306, 56, 8, col("#04040a", 0.5));
  layer_fx fx;
  fx.lx = 0.4, fx.ly = -1, fx.rim = mix(RIM, WARM, 0.5), fx.rim_width = 2, fx.shade = 0.35;
  fx.shadow = col("#04040a", 0.45), fx.sdx = -2, fx.sdy = 4, fx.sblur = 3;
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    cairo_move_to(cr, 566, 276);
    cairo_line_to(cr, 634, 270);
    cairo_line_to(cr, 624, 300);
    cairo_line_to(cr, 578, 302);
    cairo_close_path(cr);
    fill_shader(l, wood_shader(WOOD.light, WOOD.dark, 0x8A70, -4));
    cairo_arc(cr, 572, 300, 10, 0, 2 * M_PI);
    set_source(cr, WOOD.dark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    plank(l, 630, 284, 656, 300, 3, WOOD, RIM, 0x8A71, true);
    plank(l, 626, 294, 654, 310, 3, WOOD, RIM, 0x8A72, true);
    for (auto [x, h] : std::initializer_list<std::pair<double, double>>{{586, 14}, {604, 18}, {620, 12}}) {
      cairo_move_to(cr, x - 8, 276 - h);
      cairo_line_to(cr, x + 8, 276 - h);
      cairo_line_to(cr, x + 6, 276);
      cairo_line_to(cr, x - 6, 276);
      cairo_close_path(cr);
      fill_shader(l, [x](double px, double) { return mix(CLAY.light, CLAY.dark, clamp01(0.3 + (px - x) / 16)); });
    }
    sea::flower5(l, 600, 252, 5, col("#c8d0ff"), col("#f0e080"), 0.3);
    sea::flower5(l, 588, 260, 4, col("#f0a0b0"), col("#f0e080"), 0.8);
  }, fx);
}

// Overgrown beds along the wall, old flowers run wild; an urn on a plinth; fireflies.
void paint_beds(pic& p) {
  cairo_t* cr = p.cr;
  cg_rng rng(0x8A80);
  for (int i = 0; i < 60; i++) {
    double x = rng.range(240, 640), y = rng.range(206, 232);
    if (x > 350 && x < 520) continue;  // the rose bed
    double r = rng.range(2, 4);
    rgba c = rng.uni() < 0.5 ? col("#c8d0ff") : col("#f0c0d0");
    sea::flower5(p, x, y, r, c, col("#f0e080"), rng.range(0, 6));
  }
  for (int i = 0; i < 6; i++) tuft(p, 250 + i * 70, 236, 22, 10, LEAF, 0x8A81 + i);
  // An urn on a plinth by the wall.
  layer_fx fx;
  fx.lx = MOON.lx, fx.ly = MOON.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.4;
  fx.shadow = col("#04040a", 0.5), fx.sdx = 4, fx.sdy = 4, fx.sblur = 4;
  layer(p, [&](pic& l) {
    cairo_rectangle(l.cr, 564, 196, 32, 44);
    fill_shader(l, sea::temple_blocks(0x8A88, PALE, MOON, 32, 22, 0.7));
    path_smooth(l.cr, {{566, 196}, {560, 178}, {566, 164}, {594, 164}, {600, 178}, {594, 196}}, true);
    fill_shader(l, [](double x, double y) { return lit(MOON, PALE.light, (x - 580) / 24, (y - 180) / 20, 1); });
  }, fx);
  sea::creeper(p, {{594, 168}, {604, 196}, {598, 230}}, 1.2, VINE, RIM_SOFT, 7, 0x8A89);
}

void paint_foreground(pic& p) {
  cairo_t* cr = p.cr;
  // Dark shrubs at the corners, ferns, a few fireflies.
  path_smooth(cr, {{-10, 430}, {40, 420}, {100, 450}, {130, 500}, {110, 540}, {-10, 540}}, true);
  leaf_mass(p, DARKLEAF, RIM_SOFT, 12, 0x8A90, -0.5, -1);
  path_smooth(cr, {{680, 540}, {700, 480}, {760, 450}, {810, 440}, {810, 540}}, true);
  leaf_mass(p, DARKLEAF, RIM_SOFT, 12, 0x8A91, -0.5, -1);
  banana(p, 20, 470, 80, 0x8A92, LEAF, RIM_SOFT, 20);
  tuft(p, 230, 512, 28, 12, GRASS, 0x8A93);
  tuft(p, 420, 514, 24, 10, GRASS, 0x8A94);
  // The way back to the ruins: the path leaving at the left between shrubs, an arch's stump.
  sea::column(p, 92, 370, 280, 9, PALE, MOON, RIM, true, 0x8A95);
  cg_rng rng(0x8A96);
  for (int i = 0; i < 26; i++) glow_add(p, rng.range(20, 780), rng.range(200, 480), 6, 6, col("#d8ff90"), 0.7);
}

void light_pass(pic& p) {
  grade(p, [](double x, double y, rgba c) {
    double l = clamp01(1 - std::hypot((x - LANX) / 260, (y - LANY - 60) / 200));
    double k = l * l;
    double wolf = clamp01(1 - std::hypot((x - 330) / 160, (y - 390) / 90));
    double near = 1 - 0.25 * smooth(400, 520, y);
    rgba o = {(c.r * (1 + 1.1 * k) + 0.03 * k) * near, (c.g * (1 + 0.6 * k)) * near, c.b * near, 1};
    return mix(o, rgba{o.r * 1.1, o.g * 1.3, o.b * 1.45, 1}, wolf * wolf * 0.6);
  });
}

void paint_lantern(pic& p) { lantern(p, LANX, LANY - 18, 15, 170); }

// --- the objects ---

// The well: a ring of dressed stone under a round stone lid; a disc-shaped hollow in the lid where
// the symbol was, split down the middle and empty; a winch post with a rotten bucket.
void well_ring(pic& l) {
  cairo_t* cr = l.cr;
  // The ring: a short cylinder.
  cairo_move_to(cr, 96, 234);
  cairo_line_to(cr, 96, 286);
  cairo_curve_to(cr, 120, 308, 210, 308, 234, 286);
  cairo_line_to(cr, 234, 234);
  cairo_close_path(cr);
  fill_shader(l, [](double x, double y) {
    double u = (x - 165) / 69;
    rgba c = sea::temple_blocks(0x8B01, STONE, {0, -1, 1, {1, 1, 1, 1}, {0, 0, 0, 1}}, 26, 14, 0.8)(x, y - std::sqrt(std::max(0.0, 1 - u * u)) * 16);
    return lit(MOON, c, u * 0.9, 0, std::sqrt(std::max(0.05, 1 - u * u)));
  });
}

void paint_well(pic& p, bool open) {
  layer_fx fx;
  fx.lx = MOON.lx, fx.ly = MOON.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.4;
  fx.shadow = col("#04040a", 0.5), fx.sdx = 5, fx.sdy = 5, fx.sblur = 5;
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    if (!open) {
      // Winch posts and beam behind.
      plank(l, 104, 240, 106, 150, 7, WOOD, RIM, 0x8B02, true);
      plank(l, 226, 240, 224, 150, 7, WOOD, RIM, 0x8B03, true);
      plank(l, 98, 156, 232, 156, 6, WOOD, RIM, 0x8B04, true);
      rope(l, {{170, 156}, {171, 190}}, 2, {col("#c8b488"), col("#4a3a22")});
    }
    well_ring(l);
    if (!open) {
      // The lid: a thick disc on the ring.
      cairo_save(cr);
      cairo_translate(cr, 165, 236);
      cairo_scale(cr, 76, 22);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      fill_shader(l, [](double x, double y) { return scale(dressed_stone(0x8B05, PALE, MOON, 14, 0, -0.85)(x, y), 0.95); });
      cairo_save(cr);
      cairo_translate(cr, 165, 240);
      cairo_scale(cr, 76, 22);
      cairo_arc(cr, 0, 0, 1, 0.05, M_PI - 0.05);
      cairo_restore(cr);
      cairo_set_source_rgba(cr, 0.05, 0.05, 0.08, 0.6);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      // The empty hollow of the symbol, split.
      cairo_save(cr);
      cairo_translate(cr, 165, 234);
      cairo_scale(cr, 38, 11);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      set_source(cr, col("#141418"));
      cairo_fill(cr);
      cairo_move_to(cr, 163, 223);
      cairo_line_to(cr, 168, 230);
      cairo_line_to(cr, 162, 238);
      cairo_line_to(cr, 166, 245);
      set_source(cr, with_alpha(RIM, 0.4));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      // A rotten bucket on the lid.
      path_smooth(cr, {{206, 236}, {204, 218}, {222, 218}, {220, 236}}, true);
      fill_shader(l, wood_shader(WOOD.light, WOOD.dark, 0x8B06, 90));
    } else {
      // The shaft open: the lid leaning against the ring on the left, darkness inside, the ring's
      // front broken open on the right where steps go down.
      cairo_save(cr);
      cairo_translate(cr, 165, 236);
      cairo_scale(cr, 62, 16);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      set_source(cr, col("#020204"));
      cairo_fill(cr);
      // The lid standing on edge at the left.
      cairo_save(cr);
      cairo_translate(cr, 70, 260);
      cairo_scale(cr, 20, 56);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      fill_shader(l, [](double x, double y) { return lit(MOON, dressed_stone(0x8B07, PALE, {0, -1, 1, {1, 1, 1, 1}, {0, 0, 0, 1}}, 12)(x, y), (x - 70) / 20, 0, 1); });
      // The symbol whole in the lid, its emerald shining.
      cairo_save(cr);
      cairo_translate(cr, 72, 258);
      cairo_scale(cr, 0.45, 1);
      sea::symbol_path(cr, 0, 0, 34);
      cairo_restore(cr);
      set_source(cr, col("#2a2620", 0.8));
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      glow_add(l, 72, 258, 10, 10, col("#60ff90"), 0.8);
    }
  }, fx);
  if (open) {
    // Steps leading down out of the ring's broken side on the right.
    cairo_t* cr = p.cr;
    cairo_move_to(cr, 214, 300);
    cairo_line_to(cr, 230, 240);
    cairo_line_to(cr, 282, 236);
    cairo_line_to(cr, 282, 306);
    cairo_close_path(cr);
    set_source(cr, col("#050608"));
    cairo_fill(cr);
    for (int i = 0; i < 5; i++) {
      double y = 250 + i * 11, x0 = 232 - i * 3, x1 = 280;
      cairo_rectangle(cr, x0, y, x1 - x0, 4);
      fill_shader(p, [i](double x, double yy) { return scale(dressed_stone(0x8B08, STONE, MOON, 10, 0, -0.9)(x, yy), 0.8 - i * 0.13); });
    }
    glow_add(p, 250, 290, 40, 30, col("#60ffb0"), 0.25);
  }
}

// The rose bed: a low stone edge round a thicket of thorny canes and dark red roses.
void paint_roses(pic& p, bool cut) {
  soft_ellipse(p, 436, 296, 80, 9, col("#04040a", 0.55));
  cairo_t* cr = p.cr;
  // The bed's stone edge and earth.
  cairo_save(cr);
  cairo_translate(cr, 436, 288);
  cairo_scale(cr, 72, 14);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fill_shader(p, [](double x, double y) { return dressed_stone(0x8B10, STONE, MOON, 10, 0, -0.6)(x, y); });
  cairo_save(cr);
  cairo_translate(cr, 436, 286);
  cairo_scale(cr, 64, 10);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fill_shader(p, [](double x, double y) { return lit(MOON, mix(EARTH.dark, EARTH.light, hash01(int(x), int(y), 3) * 0.6), 0, -0.8, 1); });
  cg_rng rng(0x8B11);
  if (!cut) {
    for (int i = 0; i < 26; i++) {
      double x = 378 + rng.range(0, 116), top = rng.range(206, 250);
      double bend = rng.range(-30, 30);
      sea::thorn_stem(p, {{x, 288}, {x + bend * 0.3, (288 + top) / 2}, {x + bend, top}}, 2.2, STEM, LEAF, RIM_SOFT, 0x8B12 + i);
    }
    for (int i = 0; i < 18; i++) {
      double x = 380 + rng.range(0, 112), y = rng.range(210, 262);
      sea::rose(p, x, y, rng.range(5, 9), ROSE, col("#ffd0d8", 0.7), 0.4, 0x8B30 + i);
    }
  } else {
    // Cut back: stumps of canes, clippings heaped at the side.
    for (int i = 0; i < 16; i++) {
      double x = 384 + rng.range(0, 104), top = rng.range(262, 276);
      sea::thorn_stem(p, {{x, 288}, {x + rng.range(-3, 3), top}}, 2.4, STEM, LEAF, RIM_SOFT, 0x8B40 + i);
    }
    for (int i = 0; i < 6; i++) {
      double x = 480 + rng.range(0, 24), y = 280 + rng.range(-6, 6);
      sea::thorn_stem(p, {{x - 16, y}, {x, y - 4}, {x + 16, y + 2}}, 1.8, STEM, LEAF, RIM_SOFT, 0x8B50 + i);
    }
    for (int i = 0; i < 4; i++) sea::rose(p, 476 + i * 9, 282 + (i % 2) * 4, 5, ROSE, col("#ffd0d8", 0.5), 0.6, 0x8B58 + i);
  }
}

// The seal in the cut rose bed: a disc of rose-red wax stamped with a heart.
void paint_seal(pic& p) {
  double x = 435, y = 228;
  soft_ellipse(p, x + 2, y + 14, 18, 5, col("#04040a", 0.5));
  cairo_t* cr = p.cr;
  cairo_arc(cr, x, y, 15, 0, 2 * M_PI);
  fill_shader(p, [&](double px, double py) { return lit(MOON, col("#b02858"), (px - x) / 18, (py - y) / 18, 1); });
  cairo_arc(cr, x, y, 10, 0, 2 * M_PI);
  fill_shader(p, [&](double px, double py) { return lit(MOON, col("#8a1844"), -(px - x) / 14, -(py - y) / 14, 1); });
  cairo_move_to(cr, x, y + 6);
  cairo_curve_to(cr, x - 9, y - 1, x - 5, y - 8, x, y - 3);
  cairo_curve_to(cr, x + 5, y - 8, x + 9, y - 1, x, y + 6);
  set_source(cr, col("#4a0820"));
  cairo_fill(cr);
  glow_add(p, x, y, 22, 22, col("#ff80a0"), 0.3);
}

// The wolf: a great grey ghost of a wolf, pale and see-through at its edges, head low, teeth
// bared; or curled up asleep.
// The wolf standing on guard, facing left, head low: each part's path in turn, for fill(part).
template <class F>
void wolf_awake_parts(cairo_t* cr, double x, double y, F fill) {
  // Far legs first (drawn darker by the caller's shading: they sit a little higher).
  path_ribbon(cr, {{x - 14, y - 2}, {x - 16, y + 20}, {x - 14, y + 36}}, 9, 6);
  fill(0);
  path_ribbon(cr, {{x + 34, y - 6}, {x + 42, y + 14}, {x + 36, y + 36}}, 11, 6);
  fill(0);
  // The tail, hanging and bushy.
  path_ribbon(cr, {{x + 46, y - 16}, {x + 62, y - 6}, {x + 68, y + 14}, {x + 62, y + 30}}, 8, 12);
  fill(1);
  // Torso: deep chest, tucked belly.
  path_smooth(cr, {{x - 36, y - 6}, {x - 26, y - 22}, {x + 4, y - 24}, {x + 36, y - 22}, {x + 52, y - 12}, {x + 50, y + 4},
                   {x + 30, y + 4}, {x + 4, y + 8}, {x - 24, y + 14}, {x - 36, y + 8}},
              true);
  fill(1);
  // Neck and head, lowered, snout forward, ears up.
  path_smooth(cr, {{x - 30, y - 20}, {x - 46, y - 12}, {x - 58, y - 8}, {x - 72, y}, {x - 74, y + 6}, {x - 62, y + 10},
                   {x - 48, y + 10}, {x - 34, y + 10}},
              true);
  fill(2);
  for (double dx : {0.0, 8.0}) {
    cairo_move_to(cr, x - 52 + dx, y - 10);
    cairo_line_to(cr, x - 50 + dx, y - 26);
    cairo_line_to(cr, x - 42 + dx, y - 12);
    cairo_close_path(cr);
    fill(2);
  }
  // Near legs.
  path_ribbon(cr, {{x - 24, y + 4}, {x - 26, y + 24}, {x - 28, y + 40}}, 10, 7);
  fill(3);
  path_ribbon(cr, {{x + 26, y - 2}, {x + 34, y + 16}, {x + 24, y + 40}}, 12, 7);
  fill(3);
}

void paint_wolf(pic& p, bool asleep) {
  const double x = 334, y = 392;
  cairo_t* cr = p.cr;
  soft_ellipse(p, x, y + 30, 70, 8, col("#04040a", 0.4));
  cairo_surface_t* ls = surf_new(p.w, p.h);
  cairo_t* lc = cairo_create(ls);
  cairo_translate(lc, -p.ox, -p.oy);
  pic l{p.c, lc, ls, p.ox, p.oy, p.w, p.h};
  // A little smaller than drawn, so the ghost-fire fits the picture.
  cairo_translate(lc, x, y);
  cairo_scale(lc, 0.86, 0.86);
  cairo_translate(lc, -x, -y);
  noise2 n{0x8B60};
  if (!asleep) {
    wolf_awake_parts(lc, x, y, [&](int part) {
      double shade = part == 0 ? 0.6 : part == 3 ? 1.05 : 1.0;
      fill_shader(l, [&](double px, double py) {
        double fur = n.fbm(px / 3, py / 8, 3);
        rgba c = mix(FUR.dark, FUR.light, clamp01(0.3 + 0.6 * fur - (py - y + 20) / 90));
        return with_alpha(scale(c, shade), 0.85);
      });
    });
    // Hackles along the back, the eye, bared teeth.
    for (int i = 0; i < 16; i++) {
      double hx = x - 30 + i * 4;
      cairo_move_to(lc, hx, y - 21);
      cairo_line_to(lc, hx + 3, y - 25 - (i % 3) * 1.5);
      cairo_line_to(lc, hx + 4, y - 21);
    }
    set_source(lc, with_alpha(FUR.light, 0.45));
    cairo_fill(lc);
    cairo_arc(lc, x - 56, y - 2, 2.2, 0, 2 * M_PI);
    set_source(lc, col("#e8ffff"));
    cairo_fill(lc);
    for (int i = 0; i < 4; i++) {
      cairo_move_to(lc, x - 72 + i * 3.5, y + 5);
      cairo_line_to(lc, x - 70.5 + i * 3.5, y + 9);
      cairo_line_to(lc, x - 69 + i * 3.5, y + 5);
      cairo_close_path(lc);
    }
    set_source(lc, col("#f0ffff"));
    cairo_fill(lc);
  } else {
    // Curled nose to tail, head on its paws.
    cairo_save(lc);
    cairo_translate(lc, x + 4, y + 12);
    cairo_scale(lc, 52, 22);
    cairo_arc(lc, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(lc);
    fill_shader(l, [&](double px, double py) {
      double fur = n.fbm(px / 3, py / 8, 3);
      return with_alpha(mix(FUR.dark, FUR.light, clamp01(0.3 + 0.6 * fur - (py - y - 12) / 50)), 0.75);
    });
    path_smooth(lc, {{x - 50, y + 20}, {x - 56, y + 8}, {x - 44, y}, {x - 28, y + 2}, {x - 22, y + 16}, {x - 34, y + 26}}, true);
    fill_shader(l, [&](double px, double py) { return with_alpha(mix(FUR.dark, FUR.light, 0.7 - (py - y) / 60), 0.8); });
    cairo_move_to(lc, x - 46, y + 2);
    cairo_line_to(lc, x - 42, y - 10);
    cairo_line_to(lc, x - 36, y + 1);
    cairo_close_path(lc);
    set_source(lc, with_alpha(FUR.light, 0.8));
    cairo_fill(lc);
    cairo_move_to(lc, x - 44, y + 10);
    cairo_line_to(lc, x - 38, y + 11);
    cairo_set_source_rgba(lc, 0.1, 0.2, 0.3, 0.7);
    cairo_set_line_width(lc, 1.2);
    cairo_stroke(lc);
    // Front paws under the chin, the tail wrapped round the front with a pale tip.
    for (double dx : {-34.0, -24.0}) {
      path_roundrect(lc, x + dx, y + 24, 14, 7, 3);
      set_source(lc, with_alpha(FUR.light, 0.85));
      cairo_fill(lc);
    }
    path_ribbon(lc, {{x + 54, y + 8}, {x + 46, y + 28}, {x + 10, y + 34}, {x - 16, y + 30}}, 10, 13);
    fill_shader(l, [&](double px, double py) {
      double fur = n.fbm(px / 4, py / 3, 3);
      rgba c = mix(FUR.dark, FUR.light, clamp01(0.45 + 0.5 * fur + (x - px) / 120));
      return with_alpha(c, 0.9);
    });
  }
  cairo_destroy(lc);
  // The ghost's own light: a soft glow round it.
  cairo_surface_t* glowsurf = surf_new(p.w, p.h);
  cairo_t* gc = cairo_create(glowsurf);
  cairo_set_source_surface(gc, ls, 0, 0);
  cairo_paint(gc);
  cairo_destroy(gc);
  surf_tint(glowsurf, with_alpha(GHOST, asleep ? 0.35 : 0.55));
  surf_blur(glowsurf, 7);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_set_source_surface(cr, glowsurf, 0, 0);
  cairo_paint(cr);
  cairo_set_source_surface(cr, ls, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(glowsurf);
  cairo_surface_destroy(ls);
}

// The wolf's ghostly aura (lev_wolf1/lev_wolf1a awake, lev_wolf2/lev_wolf2a asleep): a pale halo
// round its shape, stirred differently in the two phases; drawn additively centred on the wolf
// (330, 380).
void paint_aura(canvas& c, bool asleep, int phase) {
  pic p = pic_centred(c, 330, 380);
  cairo_surface_t* ls = surf_new(p.w, p.h);
  cairo_t* lc = cairo_create(ls);
  cairo_translate(lc, -p.ox, -p.oy);
  const double x = 334, y = 392;
  cairo_translate(lc, x, y);
  cairo_scale(lc, 0.86, 0.86);
  cairo_translate(lc, -x, -y);
  if (!asleep) {
    wolf_awake_parts(lc, x, y, [&](int) {
      cairo_set_source_rgba(lc, 1, 1, 1, 1);
      cairo_fill(lc);
    });
  } else {
    cairo_save(lc);
    cairo_translate(lc, x - 2, y + 14);
    cairo_scale(lc, 58, 24);
    cairo_arc(lc, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(lc);
    cairo_set_source_rgba(lc, 1, 1, 1, 1);
    cairo_fill(lc);
  }
  cairo_destroy(lc);
  // A halo round the silhouette, thinner over the body itself, stirred by noise.
  cairo_surface_t* sharp = surf_new(c.w, c.h);
  cairo_t* sc = cairo_create(sharp);
  cairo_set_source_surface(sc, ls, 0, 0);
  cairo_paint(sc);
  cairo_destroy(sc);
  surf_blur(ls, 10);
  int stride, lstride, sstride;
  uint32_t* px = surf_px(c.surf, stride);
  uint32_t* la = surf_px(ls, lstride);
  uint32_t* sa = surf_px(sharp, sstride);
  noise2 n{uint64_t(0x8B70 + phase)};
  for (int j = 0; j < c.h; j++)
    for (int i = 0; i < c.w; i++) {
      double sx = i + p.ox, sy = j + p.oy;
      double b = (la[j * lstride + i] >> 24) / 255.0, inside = (sa[j * sstride + i] >> 24) / 255.0;
      double stir = 0.6 + 0.4 * n.fbm(sx / 10, sy / 16 + phase * 1.3, 3);
      double border = smooth(0, 12, std::min(std::min(i, c.w - 1 - i), std::min(j, c.h - 1 - j)));
      double a = clamp01((b - 0.55 * inside) * stir * (asleep ? 0.45 : 0.75) * border);
      rgba k = GHOST;
      px[j * stride + i] = (uint32_t(a * 255) << 24) | (uint32_t(k.r * a * 255) << 16) | (uint32_t(k.g * a * 255) << 8) | uint32_t(k.b * a * 255);
    }
  cairo_surface_destroy(sharp);
  surf_dirty(c.surf);
  cairo_surface_destroy(ls);
}

// The spider's web between the pillars, the spider at its hub, the right half of the symbol caught
// in the silk.
void paint_web(pic& p) {
  cairo_t* cr = p.cr;
  const double cx = 722, cy = 122;
  // Radials and the spiral.
  cairo_set_line_width(cr, 0.7);
  for (int i = 0; i < 14; i++) {
    double a = i * 2 * M_PI / 14 + 0.1;
    double r = 46 + (i % 3) * 4;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r * 0.95);
  }
  for (double r = 6; r < 46; r += 3.6) {
    for (int i = 0; i <= 14; i++) {
      double a = i * 2 * M_PI / 14 + 0.1;
      double rr = r * (1 + 0.04 * std::sin(i * 1.7));
      if (i == 0) cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr * 0.95);
      else cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr * 0.95);
    }
  }
  cairo_set_source_rgba(cr, 0.85, 0.9, 1, 0.55);
  cairo_stroke(cr);
  // Anchor threads to the pillars.
  for (auto [ax, ay] : std::initializer_list<std::pair<double, double>>{{680, 76}, {680, 168}, {764, 80}, {764, 166}}) {
    cairo_move_to(cr, cx + (ax - cx) * 0.55, cy + (ay - cy) * 0.55);
    cairo_line_to(cr, ax, ay);
  }
  cairo_set_source_rgba(cr, 0.85, 0.9, 1, 0.45);
  cairo_stroke(cr);
  // The symbol's right half hanging in a wrap of silk at the lower right.
  double sx = 740, sy = 146, r = 13;
  sea::symbol_half_path(cr, sx - r * 0.5, sy, r, false);
  fill_shader(p, [&](double x, double y) {
    return lit(MOON, dressed_stone(0x8B80, {col("#b0aa98"), col("#4a463e")}, {0, -1, 1, {1, 1, 1, 1}, {0, 0, 0, 1}}, 6)(x, y),
               (x - sx) / r * 0.5, (y - sy) / r * 0.5, 1);
  });
  cairo_save(cr);
  sea::symbol_half_path(cr, sx - r * 0.5, sy, r, false);
  cairo_clip(cr);
  sea::symbol_path(cr, sx - r * 0.5, sy, r);
  cairo_set_source_rgba(cr, 0.12, 0.1, 0.08, 0.9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
  for (int i = 0; i < 6; i++) {
    cairo_move_to(cr, sx - 10, sy - 12 + i * 5);
    cairo_curve_to(cr, sx, sy - 8 + i * 5, sx + 6, sy - 14 + i * 5, sx + 10, sy - 10 + i * 5);
  }
  cairo_set_source_rgba(cr, 0.9, 0.92, 1, 0.55);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The spider: a fat black body with a pale mark, eight bent legs.
  for (int i = 0; i < 8; i++) {
    double side = i < 4 ? -1 : 1, k = i % 4;
    double a0 = side < 0 ? M_PI + 0.9 - k * 0.5 : -0.9 + k * 0.5;
    double kx = cx + std::cos(a0) * 10, ky = cy + std::sin(a0) * 8 - 6;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, kx, ky);
    cairo_line_to(cr, kx + std::cos(a0) * 7, ky + 10);
  }
  cairo_set_source_rgba(cr, 0.06, 0.05, 0.06, 1);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy - 4, 4, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy + 5);
  cairo_scale(cr, 6, 8);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 0.08, 0.06, 0.08, 1);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy + 5, 2, 0, 2 * M_PI);
  set_source(cr, col("#c83030"));
  cairo_fill(cr);
  cairo_arc(cr, cx - 1.5, cy + 2, 1.6, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
  cairo_fill(cr);
}

// --- the whole scene ---

void paint_bg(pic& p) {
  paint_sky(p);
  paint_back(p);
  paint_ground(p);
  paint_beds(p);
  paint_well_site(p);
  paint_pergola(p);
  paint_shed(p);
  paint_barrow(p);
  paint_bench(p);
  paint_foreground(p);
  light_pass(p);
  paint_lantern(p);
  finish(p, 0.5, 0.03);
}

template <class F>
void object(canvas& c, double cx, double cy, F paint) {
  pic p = pic_centred(c, cx, cy);
  paint(p);
  light_pass(p);
  finish(p, 0.5, 0.025);
}

// --- close-up: the spider (340x300): the web between the pillars, the symbol half in its silk ---
const sun ZP = {-0.55, -1, 0.6, col("#c8d4f0"), col("#282c3c")};

void z_spider(pic& p) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, 0, 0, 340, 300);
  fill_shader(p, [](double x, double y) {
    rgba c = mix(col("#1a2036"), col("#080a14"), clamp01(y / 300));
    return c;
  });
  // Leaves of the garden far behind, blurred by the night.
  path_smooth(cr, {{-10, 310}, {-10, 170}, {60, 150}, {140, 190}, {220, 160}, {300, 180}, {350, 160}, {350, 310}}, true);
  leaf_mass(p, {col("#2a3a3a"), col("#060a0a")}, col("#a0b0d0", 0.25), 16, 0x8C01, -0.5, -1);
  // The two pillars, close.
  for (int s = 0; s < 2; s++) {
    double x0 = s ? 296 : 0, x1 = s ? 340 : 44;
    cairo_rectangle(cr, x0, 0, x1 - x0, 300);
    fill_shader(p, [s](double x, double y) {
      double u = s ? (x - 318) / 22 : (x - 22) / 22;
      return lit(ZP, dressed_stone(0x8C02 + s, PALE, {0, -1, 1, {1, 1, 1, 1}, {0, 0, 0, 1}}, 16)(x, y), u, 0, std::sqrt(std::max(0.05, 1 - u * u)));
    });
  }
  sea::creeper(p, {{40, -5}, {30, 80}, {46, 160}, {34, 300}}, 2.4, VINE, RIM_SOFT, 14, 0x8C04);
  // The web, large.
  const double cx = 176, cy = 140;
  cairo_set_line_width(cr, 1.1);
  for (int i = 0; i < 16; i++) {
    double a = i * 2 * M_PI / 16 + 0.1;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a) * 170, cy + std::sin(a) * 150);
  }
  for (double r = 10; r < 150; r += 9) {
    for (int i = 0; i <= 16; i++) {
      double a = i * 2 * M_PI / 16 + 0.1;
      double rr = r * (1 + 0.05 * std::sin(i * 1.7 + r));
      if (i == 0) cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr * 0.9);
      else cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr * 0.9);
    }
  }
  cairo_set_source_rgba(cr, 0.85, 0.9, 1, 0.5);
  cairo_stroke(cr);
  // Dew on the threads.
  cg_rng rng(0x8C05);
  for (int i = 0; i < 60; i++) {
    double a = rng.range(0, 2 * M_PI), r = rng.range(12, 140);
    cairo_arc(cr, cx + std::cos(a) * r, cy + std::sin(a) * r * 0.9, rng.range(0.6, 1.6), 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.95, 0.97, 1, 0.7);
    cairo_fill(cr);
  }
  // The symbol's right half wrapped in silk at the lower right.
  layer_fx fx;
  fx.lx = ZP.lx, fx.ly = ZP.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.4;
  fx.shadow = col("#020208", 0.4), fx.sdx = 4, fx.sdy = 6, fx.sblur = 6;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    double sx = 236, sy = 212, r = 40;
    sea::symbol_half_path(c2, sx - r * 0.5, sy, r, false);
    fill_shader(l, [&](double x, double y) {
      return lit(ZP, dressed_stone(0x8C06, {col("#b0aa98"), col("#4a463e")}, {0, -1, 1, {1, 1, 1, 1}, {0, 0, 0, 1}}, 8)(x, y),
                 (x - sx) / r * 0.5, (y - sy) / r * 0.5, 1);
    });
    cairo_save(c2);
    sea::symbol_half_path(c2, sx - r * 0.5, sy, r, false);
    cairo_clip(c2);
    sea::symbol_path(c2, sx - r * 0.5, sy, r);
    cairo_set_source_rgba(c2, 0.12, 0.1, 0.08, 0.9);
    cairo_set_line_width(c2, 3);
    cairo_stroke(c2);
    cairo_restore(c2);
    for (int i = 0; i < 5; i++) {
      cairo_move_to(c2, sx - 26, sy - 34 + i * 15);
      cairo_curve_to(c2, sx - 6, sy - 26 + i * 15, sx + 10, sy - 38 + i * 15, sx + 24, sy - 30 + i * 15);
    }
    cairo_set_source_rgba(c2, 0.9, 0.92, 1, 0.4);
    cairo_set_line_width(c2, 1);
    cairo_stroke(c2);
    // The spider at the hub: fat, black, a red hourglass, legs bent.
    for (int i = 0; i < 8; i++) {
      double side = i < 4 ? -1 : 1, k = i % 4;
      double a0 = side < 0 ? M_PI + 0.9 - k * 0.5 : -0.9 + k * 0.5;
      double kx = cx + std::cos(a0) * 30, ky = cy + std::sin(a0) * 24 - 14;
      cairo_move_to(c2, cx + std::cos(a0) * 6, cy + std::sin(a0) * 6);
      cairo_line_to(c2, kx, ky);
      cairo_line_to(c2, kx + std::cos(a0) * 20, ky + 30);
    }
    cairo_set_source_rgba(c2, 0.08, 0.07, 0.09, 1);
    cairo_set_line_width(c2, 3.2);
    cairo_stroke(c2);
    cairo_arc(c2, cx, cy - 10, 11, 0, 2 * M_PI);
    fill_shader(l, [&](double x, double y) { return lit(ZP, col("#1a1620"), (x - cx) / 11, (y - cy + 10) / 11, 1); });
    cairo_save(c2);
    cairo_translate(c2, cx, cy + 16);
    cairo_scale(c2, 17, 22);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    fill_shader(l, [&](double x, double y) { return lit(ZP, col("#22182a"), (x - cx) / 17, (y - cy - 16) / 22, 1); });
    cairo_move_to(c2, cx - 5, cy + 8);
    cairo_line_to(c2, cx + 5, cy + 8);
    cairo_line_to(c2, cx - 5, cy + 22);
    cairo_line_to(c2, cx + 5, cy + 22);
    cairo_close_path(c2);
    set_source(c2, col("#c02828"));
    cairo_fill(c2);
    for (int i = 0; i < 4; i++) {
      cairo_arc(c2, cx - 5 + i * 3.4, cy - 14, 1.4, 0, 2 * M_PI);
      set_source(c2, col("#e04848"));
      cairo_fill(c2);
    }
  }, fx);
  grade(p, [](double x, double y, rgba c) {
    double v = 1 - 0.4 * smooth(0.45, 1.2, std::hypot((x - 170) / 190, (y - 150) / 170));
    return scale(c, v);
  });
}

// --- close-up: the well's lid from above (360x300) ---
// The round lid fills the picture; in its middle the symbol's disc-shaped hollow, split, with a
// socket at its centre. z_left / z_right (the halves set in) and z_em (the emerald) lie over it at
// (0, 0).
const sun ZW = {-0.5, -0.8, 0.8, col("#d0d8f0"), col("#2a2e3c")};
const double WCX = 180, WCY = 150, WR = 76;

void z_well(pic& p) {
  cairo_t* cr = p.cr;
  // Grass and flagstones round the well.
  cairo_rectangle(cr, 0, 0, 360, 300);
  fill_shader(p, [](double x, double y) {
    double a = std::atan2(y - WCY, x - WCX);
    double seg = std::fmod(a + 10 * M_PI, M_PI / 8);
    rgba c = dressed_stone(0x8C10, STONE, ZW, 16, 0, 0)(x, y);
    return scale(c, seg < 0.02 ? 0.35 : 0.6);
  });
  // The well's rim, then the lid.
  cairo_arc(cr, WCX, WCY, 140, 0, 2 * M_PI);
  fill_shader(p, [](double x, double y) {
    double d = std::hypot(x - WCX, y - WCY) / 140;
    return scale(sea::temple_blocks(0x8C11, STONE, ZW, 40, 20, 0.7)(x, y), 0.8 - 0.3 * d);
  });
  cairo_arc(cr, WCX, WCY, 122, 0, 2 * M_PI);
  fill_shader(p, [](double x, double y) {
    double d = std::hypot(x - WCX, y - WCY) / 122;
    rgba c = dressed_stone(0x8C12, PALE, ZW, 24, (x - WCX) / 300, (y - WCY) / 300)(x, y);
    return scale(c, 0.95 - 0.2 * d * d);
  });
  cairo_arc(cr, WCX, WCY, 122, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.05, 0.05, 0.08, 0.6);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // A ring of carved waves round the hollow.
  for (int i = 0; i < 12; i++) {
    double a = i * 2 * M_PI / 12;
    sea::carve(p, 2, WCX + std::cos(a) * 100, WCY + std::sin(a) * 100, 16, col("#101018", 0.7), col("#f0f4ff", 0.3), 1.6);
  }
  // The hollow: the disc's bed, deep shadow on the upper rim, light on the lower.
  cairo_arc(cr, WCX, WCY, WR + 3, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, WCY - WR, 0, WCY + WR);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.04, 0.04, 0.06);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.22, 0.22, 0.28);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_arc(cr, WCX, WCY + 1.5, WR + 3, 0.1, M_PI - 0.1);
  set_source(cr, with_alpha(RIM, 0.4));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The split down the middle where the two halves meet, and the socket at the centre.
  auto crack = sea::symbol_crack(WCX, WCY, WR);
  cairo_move_to(cr, crack[0].first, crack[0].second);
  for (auto& q : crack) cairo_line_to(cr, q.first, q.second);
  cairo_set_source_rgba(cr, 0.02, 0.02, 0.03, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_arc(cr, WCX, WCY, 14, 0, 2 * M_PI);
  set_source(cr, col("#040406"));
  cairo_fill(cr);
  // Moss and a fallen leaf or two.
  cairo_arc(cr, WCX, WCY, 122, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, WCX, WCY, WR + 6, 2 * M_PI, 0);
  sea::moss(p, {col("#6a7a50"), col("#1c2418")}, 0.18, 0x8C13);
  grade(p, [](double x, double y, rgba c) {
    double v = 1 - 0.45 * smooth(0.5, 1.2, std::hypot((x - WCX) / 200, (y - WCY) / 170));
    return scale(c, v);
  });
}

// One half of the symbol set in the hollow.
void z_half(pic& p, bool left) {
  layer_fx fx;
  fx.lx = ZW.lx, fx.ly = ZW.ly, fx.rim = RIM, fx.rim_width = 2, fx.shade = 0.35;
  fx.shadow = col("#020208", 0.4), fx.sdx = 2, fx.sdy = 3, fx.sblur = 3;
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    sea::symbol_half_path(cr, WCX, WCY, WR, left);
    fill_shader(l, [](double x, double y) {
      return lit(ZW, dressed_stone(0x8C20, {col("#b8b2a0"), col("#4a463e")}, {0, -1, 1, {1, 1, 1, 1}, {0, 0, 0, 1}}, 10)(x, y), 0, 0, 1);
    });
    cairo_save(cr);
    sea::symbol_half_path(cr, WCX, WCY, WR, left);
    cairo_clip(cr);
    sea::symbol_path(cr, WCX, WCY, WR);
    cairo_set_source_rgba(cr, 0.12, 0.1, 0.08, 0.95);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
  }, fx);
}

// The emerald set in the socket at the symbol's centre.
void z_em(pic& p) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, WCX - 12, WCY - 12, 24, 24);
  cairo_pattern_t* g = cairo_pattern_create_linear(WCX - 12, WCY - 12, WCX + 12, WCY + 12);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.6, 1, 0.7);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 0.1, 0.6, 0.3);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.02, 0.25, 0.1);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_rectangle(cr, WCX - 6, WCY - 6, 12, 12);
  cairo_set_source_rgba(cr, 0.8, 1, 0.85, 0.5);
  cairo_fill(cr);
  cairo_rectangle(cr, WCX - 12, WCY - 12, 24, 24);
  set_source(cr, col("#d0a860"));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Its glow on the stone round it.
  cairo_surface_t* s = p.surf;
  int stride;
  uint32_t* px = surf_px(s, stride);
  for (int y = 0; y < p.h; y++)
    for (int x = 0; x < p.w; x++) {
      double d = std::hypot(x - WCX, y - WCY);
      if (d < 13 || d > 60) continue;
      double a = std::pow(1 - (d - 13) / 47, 2) * 0.45;
      uint32_t& q = px[y * stride + x];
      if ((q >> 24) != 0) continue;
      q = (uint32_t(a * 255) << 24) | (uint32_t(0.4 * a * 255) << 16) | (uint32_t(1.0 * a * 255) << 8) | uint32_t(0.55 * a * 255);
    }
  surf_dirty(s);
}

// --- the hidden-object screen: the potting shed and its flower beds ---
// Plank shelves on the shed's back wall at y 130, 246 and 366, the bed of earth from 478, a window
// with the moon, the lantern hanging from a beam.
const sun SHED = {0.3, -1, 0.7, col("#ffd8a8"), col("#2e2a34")};

void ho_bg(pic& p, const std::vector<std::pair<double, double>>& spots) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, -10, -10, 820, 540);
  fill_shader(p, [](double x, double y) {
    rgba c = wood_shader(WOOD.light, WOOD.dark, 0x8D01, 90, 1)(x, y);
    return lit(SHED, scale(c, std::fmod(x + 1000, 38.0) < 2 ? 0.45 : 0.75), 0, 0, 1);
  });
  // A window with the moonlit garden.
  cairo_rectangle(cr, 600, 140, 130, 90);
  fill_shader(p, [](double x, double y) { return mix(col("#2a3a60"), col("#0a1020"), clamp01((y - 140) / 90)); });
  sea::moon(p, 640, 168, 9, col("#f4f2e8"), 0.6);
  cairo_rectangle(cr, 600, 140, 130, 90);
  cairo_move_to(cr, 665, 140);
  cairo_line_to(cr, 665, 230);
  cairo_move_to(cr, 600, 185);
  cairo_line_to(cr, 730, 185);
  set_source(cr, WOOD.dark);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  layer_fx fx;
  fx.lx = SHED.lx, fx.ly = SHED.ly, fx.rim = col("#ffe0b0"), fx.rim_width = 2.5, fx.shade = 0.35, fx.light = &SHED;
  fx.shadow = col("#050306", 0.5), fx.sdx = 3, fx.sdy = 9, fx.sblur = 6;
  layer(p, [&](pic& l) {
    for (double y : {130.0, 246.0, 366.0}) {
      plank(l, -10, y, 810, y, 10, WOOD, col("#ffe0b0"), uint64_t(y));
      for (double x : {30.0, 280.0, 530.0, 770.0}) plank(l, x, y + 4, x, y + 24, 5, WOOD, col("#ffe0b0"), uint64_t(x + y), true);
    }
    // Tools hanging on the wall: a rake, a hoe, shears.
    plank(l, 360, 140, 366, 236, 4, WOOD, col("#ffe0b0"), 0x8D02, true);
    plank(l, 190, 256, 196, 356, 4, WOOD, col("#ffe0b0"), 0x8D03, true);
  }, fx);
  // The bed of earth at the bottom, with flowers.
  cairo_rectangle(cr, -10, 478, 820, 60);
  fill_shader(p, [](double x, double y) { return lit(SHED, mix(EARTH.dark, EARTH.light, hash01(int(x / 2), int(y / 2), 5) * 0.7), 0, -0.8, 1); });
  cg_rng rng(0x8D04);
  for (int i = 0; i < 30; i++) {
    double x = rng.range(0, 800);
    tuft(p, x, 500, rng.range(10, 22), 6, LEAF, 0x8D05 + i);
  }
  // Flower pots and seed packets lining the shelves' backs.
  std::vector<rgba> pots = {col("#c07050"), col("#a86048"), col("#d08a60"), col("#8a8aa0")};
  junk_row(p, 0, 800, 126, 10, 20, pots, SHED, col("#ffe0b0"), 0x8D06);
  junk_row(p, 0, 800, 242, 10, 20, pots, SHED, col("#ffe0b0"), 0x8D07);
  junk_row(p, 0, 800, 362, 10, 20, pots, SHED, col("#ffe0b0"), 0x8D08);
  perch_shadows(p, spots, SHED.lx, SHED.ly, 0.45);
  grade(p, [](double x, double y, rgba c) {
    double lamp = clamp01(1 - std::hypot((x - 400) / 520, (y - 40) / 520));
    return mix(c, rgba{c.r * 1.35, c.g * 1.15, c.b * 0.9, 1}, lamp);
  });
  lantern(p, 400, 0, 16, 240);
  finish(p, 0.45, 0.03);
}

// Foreground: a sunflower stalk and a hanging basket of trailing leaves; a watering can bottom
// right.
void ho_front(canvas& c, const std::vector<std::pair<double, double>>& spots) {
  pic p = pic_at(c, 0, 0);
  layer_fx fx;
  fx.lx = SHED.lx, fx.ly = SHED.ly, fx.rim = col("#ffe0b0"), fx.rim_width = 3, fx.shade = 0.4, fx.light = &SHED;
  fx.shadow = col("#050306", 0.5), fx.sdx = 4, fx.sdy = 8, fx.sblur = 6;
  layer(p, [&](pic& l) {
    cairo_t* cr = l.cr;
    // Trailing leaves from a basket at the top left.
    for (int i = 0; i < 5; i++) sea::creeper(l, {{20.0 + i * 22, -5}, {10.0 + i * 24, 50}, {26.0 + i * 20, 100 + i * 10}}, 2, LEAF, col("#ffe0b0", 0.5), 10, 0x8E01 + i);
    // The watering can, bottom right.
    path_smooth(cr, {{700, 540}, {704, 478}, {770, 474}, {780, 540}}, true);
    fill_shader(l, [](double x, double) { return mix(col("#a8b8c0"), col("#2a3438"), clamp01((x - 700) / 90)); });
    cairo_move_to(cr, 704, 496);
    cairo_line_to(cr, 660, 468);
    set_source(cr, col("#6a7a80"));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }, fx);
  clear_perches(c, spots, 0.18);
}

void st_garden(canvas& c) {
  std::string part = c.r.str("part", "bg");
  if (part == "bg") {
    pic p = pic_at(c, 0, 0);
    paint_bg(p);
  } else if (part == "q_well") {
    object(c, 162, 223, [](pic& p) { paint_well(p, false); });
  } else if (part == "q_well2") {
    object(c, 162, 223, [](pic& p) { paint_well(p, true); });
  } else if (part == "q_flowers") {
    object(c, 436, 253, [](pic& p) { paint_roses(p, false); });
  } else if (part == "q_flowers2") {
    object(c, 436, 253, [](pic& p) { paint_roses(p, true); });
  } else if (part == "q_seal12") {
    object(c, 435, 226, paint_seal);
  } else if (part == "q_wolf") {
    object(c, 330, 380, [](pic& p) { paint_wolf(p, false); });
  } else if (part == "q_wolf1") {
    object(c, 330, 380, [](pic& p) { paint_wolf(p, true); });
  } else if (part == "q_spider") {
    object(c, 720, 120, paint_web);
  } else if (part == "lev_wolf1" || part == "lev_wolf1a" || part == "lev_wolf2" || part == "lev_wolf2a") {
    paint_aura(c, part[8] == '2', part.size() > 9 ? 1 : 0);
  } else if (part == "z_q_spider") {
    pic p = pic_at(c, 0, 0);
    z_spider(p);
  } else if (part == "z_q_well") {
    pic p = pic_at(c, 0, 0);
    z_well(p);
  } else if (part == "z_left" || part == "z_right") {
    pic p = pic_at(c, 0, 0);
    z_half(p, part == "z_left");
  } else if (part == "z_em") {
    pic p = pic_at(c, 0, 0);
    z_em(p);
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

const std::vector<style_entry> table = {{"garden", st_garden}};
style_registration reg(table);

}  // namespace
