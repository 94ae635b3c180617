// The other side of the waterfall: Albert's hideout on a pier in the cavern behind the fall. The
// fall glows on the left, a black lagoon lies at the back, a plank deck carries his shack of
// shelves and jars, a stone tomb on a ledge, a casket and his brewing corner. Style "otherside",
// key part = bg | <object> | z_... | lev_* | h_bg | h_front. The light: lanterns, and the cool
// daylight through the falling water.
#include <cmath>

#include "cg_common.h"
#include "kit_island.h"

namespace {
using namespace isle;

const sun LAMPS = {0.3, -1, 0.6, col("#ffc888"), col("#2e3a4a")};
const rgba RIM = col("#ffc080"), RIM_SOFT = col("#ffc080", 0.45), COOL = col("#a8e0f0");
const tone ROCKT = {col("#6a7078"), col("#10141a")};
const tone DECK = {col("#a07a56"), col("#2e1e14")};
const tone OLDWOOD = {col("#9a8878"), col("#2e2824")};
const tone STONE = {col("#b0aaa0"), col("#3a3834")};
const tone BRASS = {col("#f0c870"), col("#5a3a14")};
const tone ROPE = {col("#d8c08c"), col("#6a5232")};

const double L1X = 250, L1Y = 118;  // the shack's lantern
const double L2X = 650, L2Y = 188;  // the lantern by the tomb

// --- the scene ---

void paint_cavern(pic& p) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, -10, -10, 820, 540);
  fill_shader(p, cliff_shader(0x0A01, ROCKT, LAMPS, 60, 0.7));
  grade(p, [](double x, double y, rgba c) {
    double d = smooth(0.2, 1.0, std::hypot((x - 420) / 560, (y - 300) / 420));
    return scale(c, 0.75 - 0.45 * d);
  });
}

// The back of the waterfall on the left: a wall of falling water lit from outside.
void paint_fall_back(pic& p) {
  cairo_t* cr = p.cr;
  path_smooth(cr, {{-10, -10}, {110, -10}, {124, 120}, {116, 260}, {128, 400}, {110, 530}, {-10, 530}}, true);
  noise2 n{0x0A02};
  fill_shader(p, [&](double x, double y) {
    double streak = n.fbm(x / 3, y / 70, 4);
    rgba c = mix(col("#3a6a78"), col("#e8fcff"), clamp01(0.2 + streak * 1.0));
    return mix(c, col("#ffffff"), 0.25 * std::exp(-std::pow((y - 200) / 160, 2)));
  });
  glow_add(p, 60, 220, 200, 260, COOL, 0.22);
}

// The lagoon at the back and under the deck.
void paint_lagoon(pic& p) {
  cairo_t* cr = p.cr;
  path_smooth(cr, {{110, 250}, {300, 236}, {520, 244}, {810, 236}, {810, 330}, {110, 330}}, true);
  noise2 n{0x0A03};
  fill_shader(p, [&](double x, double y) {
    rgba c = mix(col("#1e3a44"), col("#060e14"), clamp01((y - 236) / 90));
    double g = std::pow(0.5 + 0.5 * std::sin(y / 2.4 + n.fbm(x / 30, y / 10, 3) * 7), 16) * 0.5;
    return mix(c, col("#ffd8a0"), g * std::exp(-std::pow((x - L2X) / 80, 2)));
  });
  ripples(p, 110, 810, 240, 330, col("#3a6070"), col("#ffd8a0"), L2X, 220, 0x0A04, 40);
}

// The deck: planks on pilings, running from the fall across the cavern.
void paint_deck(pic& p) {
  cairo_t* cr = p.cr;
  // Pilings into the water along the deck's back edge.
  for (double x = 140; x < 800; x += 70) plank(p, x, 330, x + 2, 290, 12, OLDWOOD, RIM_SOFT, uint64_t(x), true);
  path_smooth(cr, {{100, 310}, {400, 300}, {810, 306}, {810, 530}, {90, 530}}, true);
  fill_shader(p, [](double x, double y) {
    double row = std::fmod(y - 300 + 1000, 22.0);
    rgba c = wood_shader(DECK.light, DECK.dark, 0x0A05, 0, 1)(x, y);
    double seam = row < 1.6 ? 0.45 : 1;
    double stagger = std::fmod(x + std::floor((y - 300) / 22) * 137 + 1000, 180.0) < 1.6 ? 0.5 : 1;
    return lit(LAMPS, scale(c, seam * stagger), 0, -0.5, 1);
  });
  path_smooth(cr, {{100, 310}, {400, 300}, {810, 306}}, false);
  set_source(cr, RIM_SOFT);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Nails.
  cg_rng rng(0x0A06);
  for (int i = 0; i < 60; i++) {
    cairo_arc(cr, rng.range(120, 800), 300 + std::floor(rng.range(0, 10)) * 22 + 11, 0.9, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.08, 0.06, 0.05, 0.8);
    cairo_fill(cr);
  }
}

// Albert's shack against the rock at the back left: a lean-to roof, shelves of jars and bottles
// (the search spot at (266, 219)), nets and charts.
void paint_shack(pic& p) {
  layer_fx fx;
  fx.lx = LAMPS.lx, fx.ly = LAMPS.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.35, fx.light = &LAMPS;
  fx.shadow = col("#000000", 0.5), fx.sdx = 5, fx.sdy = 7, fx.sblur = 6;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    // Back wall of boards.
    cairo_rectangle(c2, 150, 100, 200, 210);
    fill_shader(l, [](double x, double y) {
      rgba c = wood_shader(OLDWOOD.light, OLDWOOD.dark, 0x0A10, 90, 1)(x, y);
      return scale(c, std::fmod(x + 1000, 25.0) < 1.5 ? 0.5 : 0.85);
    });
    // Roof.
    cairo_move_to(c2, 136, 104);
    cairo_line_to(c2, 364, 84);
    cairo_line_to(c2, 370, 98);
    cairo_line_to(c2, 140, 120);
    cairo_close_path(c2);
    fill_shader(l, wood_shader(DECK.light, DECK.dark, 0x0A11, -5));
    plank(l, 150, 310, 152, 100, 10, DECK, RIM, 0x0A12);
    plank(l, 350, 310, 348, 92, 10, DECK, RIM, 0x0A13);
    // Three shelves of jars.
    for (double y : {176.0, 230.0, 282.0}) plank(l, 156, y, 344, y, 7, DECK, RIM, uint64_t(y));
  }, fx);
  std::vector<rgba> jars = {col("#4a8a6a"), col("#c89a40"), col("#8a3a3a"), col("#5a6a9a"), col("#d8d0b0"), col("#7a5a8a")};
  junk_row(p, 160, 340, 172, 14, 30, jars, LAMPS, RIM, 0x0A14);
  junk_row(p, 160, 340, 226, 14, 30, jars, LAMPS, RIM, 0x0A15);
  junk_row(p, 160, 340, 278, 14, 30, jars, LAMPS, RIM, 0x0A16);
  // A net hung to dry from the roof's edge, a chart pinned up.
  net(p, 360, 96, 420, 200, 14, col("#d8c8a0", 0.6), 0x0A17);
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_translate(cr, 168, 112);
  cairo_rotate(cr, -0.05);
  path_tornrect(cr, 0, 0, 60, 46, 1.5, 0x0A18);
  cairo_restore(cr);
  parchment_fill(p.c, col("#e8d8b8"), col("#9a7a50"), 0.8, 3);
}

// The tomb on its rock ledge (behind the deck's right half): a stone chest with an effigy lying
// on it, hands at rest, one holding nothing now (the version once the hand is set back and the
// mirror taken; the object shows it before).
void tomb(pic& p, bool before) {
  layer_fx fx;
  fx.lx = LAMPS.lx, fx.ly = LAMPS.ly, fx.rim = RIM, fx.rim_width = 3, fx.shade = 0.4, fx.light = &LAMPS;
  fx.shadow = col("#000000", 0.5), fx.sdx = 4, fx.sdy = 8, fx.sblur = 6;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    // The chest: front face and lid.
    cairo_move_to(c2, 488, 306);
    cairo_line_to(c2, 630, 300);
    cairo_line_to(c2, 632, 352);
    cairo_line_to(c2, 490, 358);
    cairo_close_path(c2);
    fill_shader(l, [](double x, double y) { return scale(dressed_stone(0x0A20, STONE, LAMPS, 18, 0, 0.2)(x, y), 0.85); });
    cairo_move_to(c2, 488, 306);
    cairo_line_to(c2, 506, 282);
    cairo_line_to(c2, 638, 278);
    cairo_line_to(c2, 630, 300);
    cairo_close_path(c2);
    fill_shader(l, dressed_stone(0x0A21, STONE, LAMPS, 18, 0, -0.7));
    // Carved panels on the front.
    for (double x : {500.0, 548.0, 596.0}) {
      cairo_rectangle(c2, x, 314, 30, 34);
      cairo_set_source_rgba(c2, 0, 0, 0, 0.3);
      cairo_set_line_width(c2, 1.5);
      cairo_stroke(c2);
    }
    // The effigy: a robed figure lying along the lid, head on a stone pillow at the left.
    // Pillow, head, shoulders, the robe to the feet.
    path_roundrect(c2, 506, 262, 22, 18, 5);
    fill_shader(l, dressed_stone(0x0A23, STONE, LAMPS, 8, 0, -0.6));
    path_smooth(c2, {{528, 282}, {534, 264}, {556, 260}, {590, 262}, {616, 264}, {626, 272}, {620, 284}, {590, 288}, {550, 290}}, true);
    fill_shader(l, [](double x, double y) {
      double fold = 0.5 + 0.5 * std::sin((x - 516) / 4 + y / 18);
      return lit(LAMPS, mix(STONE.dark, STONE.light, 0.45 + 0.3 * fold), 0, (y - 276) / 12, 1);
    });
    cairo_arc(c2, 524, 266, 8, 0, 2 * M_PI);
    fill_shader(l, [](double x, double y) { return lit(LAMPS, STONE.light, (x - 524) / 8, (y - 266) / 8, 1); });
    cairo_move_to(c2, 520, 265), cairo_line_to(c2, 523, 265), cairo_move_to(c2, 520, 269), cairo_line_to(c2, 523, 269.5);
    cairo_set_source_rgba(c2, 0.1, 0.1, 0.1, 0.6);
    cairo_set_line_width(c2, 1);
    cairo_stroke(c2);
    for (double dy : {-3.0, 3.0}) {
      cairo_arc(c2, 626, 272 + dy, 4, 0, 2 * M_PI);
      fill_shader(l, dressed_stone(0x0A24, STONE, LAMPS, 6, 0.5, -0.3));
    }
    // The right arm raised from the elbow, its hand broken off at the wrist (before) or set back.
    plank(l, 568, 270, 580, 248, 6, STONE, RIM, 0x0A22, true);
    if (!before) {
      path_smooth(c2, {{578, 248}, {582, 238}, {588, 236}, {590, 244}, {584, 250}}, true);
      fill_shader(l, [](double x, double y) { return lit(LAMPS, STONE.light, (x - 584) / 6, (y - 244) / 6, 1); });
    }
    // The left hand on the breast, holding the mirror (before) or empty.
    if (before) {
      cairo_save(c2);
      cairo_translate(c2, 552, 270);
      cairo_rotate(c2, -0.4);
      cairo_scale(c2, 6, 9);
      cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(c2);
      set_source(c2, col("#d8a850"));
      cairo_fill(c2);
      cairo_save(c2);
      cairo_translate(c2, 552, 270);
      cairo_rotate(c2, -0.4);
      cairo_scale(c2, 4.2, 7);
      cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(c2);
      set_source(c2, col("#c8e0f0"));
      cairo_fill(c2);
    }
  }, fx);
  if (before) glow_add(p, 552, 270, 14, 14, col("#ffffff"), 0.3);
}

// The tomb's plinth: two steps of dressed stone on the deck.
void paint_ledge(pic& p) {
  soft_ellipse(p, 562, 372, 100, 12, col("#000000", 0.5));
  cairo_t* cr = p.cr;
  for (int i = 0; i < 2; i++) {
    double x0 = 474 + i * 8, x1 = 652 - i * 8, y = 360 - i * 6;
    cairo_rectangle(cr, x0, y - 8, x1 - x0, 14);
    fill_shader(p, [i](double x, double yy) { return dressed_stone(0x0A30 + i, STONE, LAMPS, 12, 0, i ? -0.6 : 0.1)(x, yy); });
  }
}

// Junk heaped on the deck by the fall (the search spot at (130, 410)): crates, a coil of rope,
// nets, a barrel, oars.
void paint_junk(pic& p) {
  layer_fx fx;
  fx.lx = LAMPS.lx, fx.ly = LAMPS.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.35, fx.light = &LAMPS;
  fx.shadow = col("#000000", 0.5), fx.sdx = 4, fx.sdy = 6, fx.sblur = 5;
  layer(p, [&](pic& l) {
    crate(l, 96, 386, 60, 44, 20, OLDWOOD, RIM, 0x0A40);
    barrel(l, 176, 440, 34, 50, DECK, RIM, 0x0A41);
    plank(l, 100, 460, 200, 380, 6, DECK, RIM, 0x0A42, true);
    net(l, 130, 420, 190, 460, 6, col("#d8c8a0", 0.6), 0x0A43);
    rope(l, {{108, 448}, {124, 438}, {140, 446}, {128, 456}, {112, 452}}, 3, ROPE);
  }, fx);
}

void light_pass(pic& p) {
  grade(p, [](double x, double y, rgba c) {
    double l1 = clamp01(1 - std::hypot((x - L1X) / 300, (y - L1Y - 80) / 260));
    double l2 = clamp01(1 - std::hypot((x - L2X) / 280, (y - L2Y - 60) / 240));
    double fall = clamp01(1 - std::hypot(x / 260, (y - 240) / 360));
    rgba o = mix(c, rgba{c.r * 1.5, c.g * 1.25, c.b * 0.95, 1}, std::max(l1 * l1, l2 * l2));
    return mix(o, rgba{o.r * 0.9, o.g * 1.15, o.b * 1.35, 1}, fall * fall);
  });
}

// --- the objects ---

// The casket: a small chest of dark wood bound in brass, a lock of blue glass; or opened, the
// link potion inside.
void paint_casket(pic& p, bool open) {
  soft_ellipse(p, 290, 384, 56, 7, col("#000000", 0.55));
  layer_fx fx;
  fx.lx = LAMPS.lx, fx.ly = LAMPS.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.35, fx.light = &LAMPS;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    double x0 = 246, x1 = 326, top = 350, bottom = 384;
    if (open) {
      cairo_move_to(c2, x0 + 2, top);
      cairo_line_to(c2, x0 + 6, 316);
      cairo_line_to(c2, x1 + 4, 316);
      cairo_line_to(c2, x1 + 6, top - 4);
      cairo_close_path(c2);
      fill_shader(l, [](double, double y) { return mix(col("#2a3a7a"), col("#101a3a"), clamp01((y - 316) / 30)); });
      cairo_move_to(c2, x0, top);
      cairo_line_to(c2, x0 + 10, top - 8);
      cairo_line_to(c2, x1 + 10, top - 8);
      cairo_line_to(c2, x1, top);
      cairo_close_path(c2);
      set_source(c2, col("#0a0606"));
      cairo_fill(c2);
    } else {
      cairo_move_to(c2, x0, top);
      cairo_curve_to(c2, x0, top - 14, x0 + 10, top - 18, x0 + 14, top - 18);
      cairo_line_to(c2, x1 + 4, top - 18);
      cairo_curve_to(c2, x1 + 10, top - 18, x1 + 10, top - 8, x1 + 10, top - 8);
      cairo_line_to(c2, x1, top);
      cairo_close_path(c2);
      fill_shader(l, wood_shader(col("#7a4a30"), col("#1e0e08"), 0x0B01, 0));
    }
    cairo_rectangle(c2, x0, top, x1 - x0, bottom - top);
    fill_shader(l, wood_shader(col("#7a4a30"), col("#1e0e08"), 0x0B02, 0));
    cairo_move_to(c2, x1, top);
    cairo_line_to(c2, x1 + 10, top - 8);
    cairo_line_to(c2, x1 + 10, bottom - 8);
    cairo_line_to(c2, x1, bottom);
    cairo_close_path(c2);
    fill_shader(l, wood_shader(col("#4a2a1a"), col("#100604"), 0x0B03, 90));
    for (double x : {x0, x1 - 6}) {
      cairo_rectangle(c2, x, top, 6, bottom - top);
      set_source(c2, BRASS.light);
      cairo_fill(c2);
    }
    if (!open) {
      // The blue glass lock.
      path_roundrect(c2, 279, 354, 20, 18, 3);
      fill_shader(l, [](double x, double y) { return mix(col("#a8c8ff"), col("#1a3a9a"), clamp01((x - 279) / 30 + (y - 354) / 30)); });
      cairo_rectangle(c2, 288, 360, 2, 7);
      set_source(c2, col("#0a1030"));
      cairo_fill(c2);
    }
  }, fx);
  if (!open) glow_add(p, 289, 363, 16, 14, col("#6a9aff"), 0.35);
}

// The link potion standing in the open casket: a square amber bottle, red wax on the cork.
void paint_link_potion(pic& p) {
  layer_fx fx;
  fx.lx = LAMPS.lx, fx.ly = LAMPS.ly, fx.rim = col("#ffe0b0"), fx.rim_width = 1.5, fx.shade = 0.3;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    path_roundrect(c2, 286, 356, 20, 30, 2);
    fill_shader(l, [](double x, double y) {
      double spec = std::exp(-std::pow((x - 290) / 2.5, 2)) * 0.6;
      rgba c = mix(col("#e8a840"), col("#6a3a08"), clamp01((y - 356) / 40 + (x - 286) / 60));
      return mix(c, col("#ffffff"), spec);
    });
    cairo_rectangle(c2, 292, 346, 8, 10);
    set_source(c2, col("#c8a070"));
    cairo_fill(c2);
    cairo_rectangle(c2, 291, 342, 10, 6);
    set_source(c2, col("#8a1818"));
    cairo_fill(c2);
    cairo_rectangle(c2, 289, 366, 14, 10);
    set_source(c2, col("#f0e0b8"));
    cairo_fill(c2);
  }, fx);
}

// Albert's brewing corner (the potion puzzle): a burner on a trestle, a cutting board, a mortar
// and a copper cauldron, bottles about.
void paint_potion(pic& p) {
  soft_ellipse(p, 690, 474, 70, 7, col("#000000", 0.55));
  layer_fx fx;
  fx.lx = LAMPS.lx, fx.ly = LAMPS.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.35, fx.light = &LAMPS;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    // Trestle table.
    for (double x : {630.0, 748.0}) plank(l, x, 474, x + (x < 700 ? 6 : -6), 430, 6, DECK, RIM, uint64_t(x), true);
    cairo_move_to(c2, 622, 430);
    cairo_line_to(c2, 758, 426);
    cairo_line_to(c2, 756, 438);
    cairo_line_to(c2, 624, 442);
    cairo_close_path(c2);
    fill_shader(l, wood_shader(DECK.light, DECK.dark, 0x0B11, -2));
    // The cutting board with a knife.
    cairo_move_to(c2, 626, 428);
    cairo_line_to(c2, 664, 424);
    cairo_line_to(c2, 668, 432);
    cairo_line_to(c2, 630, 436);
    cairo_close_path(c2);
    fill_shader(l, wood_shader(col("#d8b080"), col("#7a5030"), 0x0B12, 0));
    plank(l, 636, 426, 660, 422, 2, {col("#e0e0e0"), col("#606060")}, RIM, 0x0B13, true);
    // The burner and the cauldron on it.
    cairo_rectangle(c2, 690, 414, 28, 14);
    fill_shader(l, [](double x, double) { return mix(col("#8a8480"), col("#2a2624"), clamp01((x - 690) / 28)); });
    path_smooth(c2, {{684, 414}, {686, 396}, {700, 390}, {714, 390}, {726, 396}, {728, 414}, {706, 420}}, true);
    fill_shader(l, [](double x, double y) { return mix(col("#f0a068"), col("#4a1a08"), clamp01(0.3 + (x - 684) / 50 + (y - 390) / 60)); });
    cairo_save(c2);
    cairo_translate(c2, 706, 392);
    cairo_scale(c2, 20, 4);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    set_source(c2, col("#1a0c06"));
    cairo_fill(c2);
    // The mortar and a bottle rack.
    path_smooth(c2, {{736, 424}, {738, 410}, {754, 410}, {756, 424}}, true);
    fill_shader(l, dressed_stone(0x0B14, STONE, LAMPS, 6, 0, 0));
    plank(l, 748, 414, 758, 400, 3, STONE, RIM, 0x0B15, true);
    std::vector<rgba> jars = {col("#4a8a6a"), col("#c89a40"), col("#8a3a3a"), col("#5a6a9a")};
    junk_row(l, 662, 690, 428, 12, 22, jars, LAMPS, RIM, 0x0B16);
  }, fx);
}

// --- close-up: the tomb's effigy (380x280): the broken wrist at the top right (the hotspot (255,
// 0, 105 x 105)); the mirror in its other hand along the left (the hotspot (12, 111, 82 x 158)) ---
const sun ZT = {0.4, -1, 0.6, col("#ffd0a0"), col("#3a4454")};

void z_tomb(pic& p) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, 0, 0, 380, 280);
  fill_shader(p, dressed_stone(0x0C01, STONE, ZT, 40, 0, -0.3));
  // The robe's folds across the lid, the stone pillow's edge at the top left.
  cairo_rectangle(cr, 0, 0, 380, 280);
  fill_shader(p, [](double x, double y) {
    double fold = 0.5 + 0.5 * std::sin(x / 34 + std::sin(y / 70) * 2);
    rgba c = dressed_stone(0x0C02, STONE, ZT, 30, (fold - 0.5) * 0.5, 0)(x, y);
    return scale(c, 0.92 + 0.12 * fold);
  });
  layer_fx fx;
  fx.lx = ZT.lx, fx.ly = ZT.ly, fx.rim = RIM, fx.rim_width = 3, fx.shade = 0.4;
  fx.shadow = col("#000000", 0.5), fx.sdx = -4, fx.sdy = 8, fx.sblur = 6;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    // The right forearm rising to the top right, broken at the wrist.
    path_ribbon(c2, {{190, 230}, {230, 180}, {270, 130}, {300, 96}}, 44, 34);
    fill_shader(l, [](double x, double y) { return dressed_stone(0x0C03, STONE, ZT, 18, 0.3, -0.3)(x, y); });
    cairo_save(c2);
    cairo_translate(c2, 302, 92);
    cairo_rotate(c2, -0.85);
    cairo_scale(c2, 17, 7);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    fill_shader(l, [](double x, double y) {
      noise2 n{0x0C04};
      return lit(ZT, mix(col("#6a665e"), col("#c8c0b0"), n.fbm(x / 2, y / 2, 2)), 0.5, -0.5, 1);
    });
    // The left hand along the side, holding the mirror's handle.
    path_ribbon(c2, {{120, 280}, {100, 240}, {80, 200}}, 40, 32);
    fill_shader(l, [](double x, double y) { return dressed_stone(0x0C05, STONE, ZT, 18, -0.2, -0.2)(x, y); });
  }, fx);
  // The mirror: an oval of gold round pale glass, its handle in the stone fingers.
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    plank(l, 56, 262, 56, 236, 10, BRASS, RIM, 0x0C06, true);
    cairo_save(c2);
    cairo_translate(c2, 53, 172);
    cairo_scale(c2, 38, 66);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    fill_shader(l, [](double x, double y) { return mix(BRASS.light, BRASS.dark, clamp01(0.45 + (x - 53) / 70 + (y - 172) / 140 + 0.15 * std::sin((x + y) / 3))); });
    cairo_save(c2);
    cairo_translate(c2, 53, 172);
    cairo_scale(c2, 30, 56);
    cairo_arc(c2, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c2);
    fill_shader(l, [](double x, double y) {
      double s = std::exp(-std::pow((x - y * 0.35 - 6) / 6, 2));
      return mix(mix(col("#d8eef8"), col("#6a8aa8"), clamp01((y - 116) / 112)), col("#ffffff"), s * 0.7);
    });
  }, fx);
  // Stone fingers over the handle.
  for (int i = 0; i < 3; i++) {
    path_roundrect(cr, 42 + i * 1.0, 234 + i * 8, 30, 7, 3.5);
    fill_shader(p, [](double x, double y) { return dressed_stone(0x0C07, STONE, ZT, 6, 0, -0.5)(x, y); });
  }
  finish(p, 0.0, 0.03);
}

// The stone hand set back on the wrist (drawn over the close-up at (0, 0)).
void z_hand(pic& p) {
  layer_fx fx;
  fx.lx = ZT.lx, fx.ly = ZT.ly, fx.rim = RIM, fx.rim_width = 3, fx.shade = 0.4;
  fx.shadow = col("#000000", 0.5), fx.sdx = -4, fx.sdy = 8, fx.sblur = 6;
  layer(p, [&](pic& l) {
    cairo_t* c2 = l.cr;
    // Palm and four fingers reaching to the top right, the thumb curled.
    path_smooth(c2, {{288, 104}, {296, 76}, {312, 56}, {332, 44}, {350, 40}, {356, 50}, {344, 62}, {350, 70}, {336, 82}, {330, 98},
                     {314, 110}},
                true);
    fill_shader(l, [](double x, double y) { return dressed_stone(0x0C08, STONE, ZT, 10, 0.2, -0.4)(x, y); });
    for (int i = 0; i < 4; i++) {
      double a = -0.9 + i * 0.22;
      plank(l, 330 + i * 4, 56 + i * 6, 330 + i * 4 + std::cos(a) * 26, 56 + i * 6 + std::sin(a) * 26, 8, STONE, RIM, 0x0C09 + i, true);
    }
    plank(l, 300, 86, 288, 64, 9, STONE, RIM, 0x0C0D, true);
  }, fx);
}

// --- ambient pictures ---

// The pier's near edge in front of everything (at (0, 0)): two mooring posts at the corners, a rope
// slung between them under the deck's lip.
void amb_pier(canvas& c) {
  pic p = pic_at(c, 0, 0);
  layer_fx fx;
  fx.lx = LAMPS.lx, fx.ly = LAMPS.ly, fx.rim = RIM, fx.rim_width = 3, fx.shade = 0.4, fx.light = &LAMPS;
  fx.shadow = col("#000000", 0.5), fx.sdx = 4, fx.sdy = 8, fx.sblur = 6;
  layer(p, [&](pic& l) {
    plank(l, 94, 540, 92, 440, 22, OLDWOOD, RIM, 0x0D01, true);
    plank(l, 784, 540, 786, 420, 24, OLDWOOD, RIM, 0x0D02, true);
    rope(l, {{94, 456}, {300, 500}, {500, 506}, {786, 440}}, 4, ROPE);
    plank(l, 60, 512, 820, 508, 14, DECK, RIM, 0x0D03, true);
  }, fx);
  light_pass(p);
}

// --- the hidden-object screen: Albert's hideout on the pier, shelves of jars, nets, instruments ---
// The inside of the shack close up: plank walls lined with shelves of jars and bottles, a workbench
// with instruments, nets and a lantern hanging, the lagoon glimpsed through a gap in the boards.

const sun SHACK = {0.3, -1, 0.6, col("#ffd098"), col("#3a4050")};

void os_ho_bg(pic& p, const std::vector<std::pair<double, double>>& spots) {
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, 0, 0, 800, 520);
  fill_shader(p, [](double x, double y) {
    rgba c = wood_shader(OLDWOOD.light, OLDWOOD.dark, 0x0E01, 90, 1)(x, y);
    return lit(SHACK, scale(c, std::fmod(x + 1000, 40.0) < 2 ? 0.45 : 0.8), 0, 0, 1);
  });
  // A gap in the boards: the lagoon and a pale gleam of the fall beyond.
  cairo_rectangle(cr, 600, 20, 36, 120);
  fill_shader(p, [](double, double y) { return mix(col("#a8d0e0"), col("#0a1a22"), clamp01(y / 120)); });
  layer_fx fx;
  fx.lx = SHACK.lx, fx.ly = SHACK.ly, fx.rim = RIM, fx.rim_width = 2.5, fx.shade = 0.35, fx.light = &SHACK;
  fx.shadow = col("#000000", 0.5), fx.sdx = 4, fx.sdy = 8, fx.sblur = 5;
  // Shelves on brackets; the workbench across the lower middle.
  layer(p, [&](pic& l) {
    for (double y : {120.0, 240.0, 350.0}) {
      plank(l, -10, y, 810, y, 10, DECK, RIM, uint64_t(y));
      for (double x : {40.0, 300.0, 560.0, 760.0}) plank(l, x, y + 4, x, y + 22, 5, DECK, RIM, uint64_t(x + y), true);
    }
    cairo_move_to(l.cr, -10, 470);
    cairo_line_to(l.cr, 810, 466);
    cairo_line_to(l.cr, 810, 490);
    cairo_line_to(l.cr, -10, 494);
    cairo_close_path(l.cr);
    fill_shader(l, wood_shader(DECK.light, DECK.dark, 0x0E02, 0));
  }, fx);
  std::vector<rgba> jars = {col("#4a8a6a"), col("#c89a40"), col("#8a3a3a"), col("#5a6a9a"), col("#d8d0b0"), col("#7a5a8a"), col("#9ab0a0")};
  junk_row(p, 0, 800, 116, 20, 42, jars, SHACK, RIM, 0x0E03);
  junk_row(p, 0, 800, 236, 20, 42, jars, SHACK, RIM, 0x0E04);
  junk_row(p, 0, 800, 346, 20, 42, jars, SHACK, RIM, 0x0E05);
  junk_row(p, 0, 800, 466, 20, 40, jars, SHACK, RIM, 0x0E06);
  // Nets looped between the shelves, a brass instrument or two.
  net(p, 60, 130, 200, 200, 18, col("#e0d0a8", 0.55), 0x0E07);
  net(p, 440, 250, 560, 320, 16, col("#e0d0a8", 0.55), 0x0E08);
  layer(p, [&](pic& l) {
    plank(l, 700, 300, 760, 330, 10, BRASS, RIM, 0x0E09, true);
    cairo_arc(l.cr, 250, 440, 18, 0, 2 * M_PI);
    fill_shader(l, [](double x, double y) { return mix(BRASS.light, BRASS.dark, clamp01(0.4 + (x - 250) / 40 + (y - 440) / 40)); });
    cairo_arc(l.cr, 250, 440, 13, 0, 2 * M_PI);
    set_source(l.cr, col("#f0e8d0"));
    cairo_fill(l.cr);
  }, fx);
  perch_shadows(p, spots, SHACK.lx, SHACK.ly, 0.45);
  grade(p, [](double x, double y, rgba c) {
    double lamp = clamp01(1 - std::hypot((x - 400) / 520, (y - 40) / 520));
    return mix(c, rgba{c.r * 1.35, c.g * 1.15, c.b * 0.9, 1}, lamp);
  });
  lantern(p, 400, 0, 16, 240);
  finish(p, 0.45, 0.03);
}

// Foreground: a net hanging over the top right, oars leaning in the bottom left, a rope coil.
void os_ho_front(canvas& c, const std::vector<std::pair<double, double>>& spots) {
  pic p = pic_at(c, 0, 0);
  layer_fx fx;
  fx.lx = SHACK.lx, fx.ly = SHACK.ly, fx.rim = RIM, fx.rim_width = 3, fx.shade = 0.4, fx.light = &SHACK;
  fx.shadow = col("#000000", 0.5), fx.sdx = 4, fx.sdy = 8, fx.sblur = 6;
  layer(p, [&](pic& l) {
    net(l, 660, -10, 810, 170, 40, col("#e8d8b0", 0.85), 0x0E11);
    plank(l, 10, 540, 70, 300, 12, DECK, RIM, 0x0E12, true);
    plank(l, 40, 540, 110, 330, 10, DECK, RIM, 0x0E13, true);
    rope(l, {{700, 500}, {730, 486}, {770, 490}, {760, 510}, {720, 512}}, 5, ROPE);
  }, fx);
  clear_perches(c, spots, 0.18);
}

// --- the whole scene ---

// The lagoon's ripples (drawn through the grid with its top-left at (110, 236)): glints only where
// the water shows between the shack, the tomb and the deck.
void amb_water(canvas& c) {
  ripple_picture(c, col("#2a5060", 0.25), col("#ffd8a0", 0.7), 0.9, false);
  cairo_t* cr = c.cr;
  cairo_save(cr);
  cairo_translate(cr, -110, -236);
  cairo_rectangle(cr, 0, 0, 1000, 700);
  for (auto [x0, x1] : std::initializer_list<std::pair<double, double>>{{126, 146}, {356, 484}, {644, 800}}) {
    cairo_rectangle(cr, x0, 240, x1 - x0, 58);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
}

void paint_bg(pic& p, bool tomb_before = false) {
  paint_cavern(p);
  paint_lagoon(p);
  paint_fall_back(p);
  paint_shack(p);
  paint_deck(p);
  paint_ledge(p);
  tomb(p, tomb_before);
  paint_junk(p);
  light_pass(p);
  lantern(p, L1X, L1Y, 14, 220);
  lantern(p, L2X, L2Y, 14, 200);
  finish(p, 0.5, 0.03);
}

template <class F>
void object(canvas& c, double cx, double cy, F paint) {
  pic p = pic_centred(c, cx, cy);
  paint(p);
  light_pass(p);
  finish(p, 0.5, 0.025);
}

void st_otherside(canvas& c) {
  std::string part = c.r.str("part", "bg");
  if (part == "bg") {
    pic p = pic_at(c, 0, 0);
    paint_bg(p);
  } else if (part == "q_cas") {
    object(c, 289, 350, [](pic& p) { paint_casket(p, false); });
  } else if (part == "q_cas2") {
    object(c, 289, 345, [](pic& p) { paint_casket(p, true); });
  } else if (part == "q_link_potion") {
    object(c, 296, 367, paint_link_potion);
  } else if (part == "q_tomb") {
    // A window on the scene with the tomb as it is before the hand is set back.
    pic p = pic_centred(c, 560, 300);
    paint_bg(p, true);
  } else if (part == "q_potion") {
    object(c, 690, 430, paint_potion);
  } else if (part == "z_q_tomb") {
    pic p = pic_at(c, 0, 0);
    z_tomb(p);
  } else if (part == "z_hand") {
    pic p = pic_at(c, 0, 0);
    z_hand(p);
  } else if (part == "lev_pier") {
    amb_pier(c);
  } else if (part == "lev_water") {
    amb_water(c);
  } else if (part == "h_bg") {
    pic p = pic_at(c, 0, 0);
    os_ho_bg(p, perches(c));
  } else if (part == "h_front") {
    os_ho_front(c, perches(c));
  } else {
    fprintf(stderr, "%s:%d: [%s] unknown part \"%s\"\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), part.c_str());
    c.ok = false;
  }
}

const std::vector<style_entry> table = {{"otherside", st_otherside}};
style_registration reg(table);

}  // namespace
