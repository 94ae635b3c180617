// The potion kitchen behind the waterfall (puzzle "q_potion"): a plank wall in lantern light, a
// shelf with the match box, a worktop with the cutting board, a ledge with the mortar plate, the
// iron cauldron on its burner, the empty bulb on the floor. Style "puz_potion", key part = bg |
// item (another recipe's picture painted again: item = name, isize, rotate) | plate (mint = yes) |
// board (fish = yes) | liquid (ready = yes) | floating (what = mint | fish | salt). The things the
// player takes or adds are the inventory's own pictures painted again at kitchen size.
#include <cmath>
#include <cstdio>
#include <memory>

#include "cg_common.h"
#include "kit_island.h"

namespace {
using namespace isle;

const sun LAMP = {0.7, -0.7, 0.6, col("#ffd8a0"), col("#2a2430")};
const tone PLANK = {col("#7a5434"), col("#1c120c")};
const tone IRON = {col("#5a5a60"), col("#0c0c10")};
const rgba RIM = col("#ffd8a0", 0.7);
// The cauldron: mouth centred at (291, 212), the pot's foot on the burner at y 250.
constexpr double CX = 291, CY = 212;

using surface_ptr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Another recipe's picture painted again at size s (null with a fault noted).
surface_ptr repaint(canvas& c, const std::string& name, int s) {
  const recipe* base = recipe_find(name);
  if (!base) {
    std::fprintf(stderr, "%s: no recipe [%s]\n", c.r.name.c_str(), name.c_str());
    c.ok = false;
    return {nullptr, cairo_surface_destroy};
  }
  recipe big = *base;
  big.set("size", std::to_string(s) + " " + std::to_string(s));
  return {paint_surface(big), cairo_surface_destroy};
}

// Draws a repainted item centred on (x, y), turned by rot degrees, with a soft contact shadow.
void place(canvas& c, const std::string& name, int s, double x, double y, double rot) {
  surface_ptr item = repaint(c, name, s);
  if (!item) return;
  auto draw = [&](cairo_t* l) {
    cairo_save(l);
    cairo_translate(l, x, y);
    cairo_rotate(l, rot * M_PI / 180);
    cairo_set_source_surface(l, item.get(), -s / 2.0, -s / 2.0);
    cairo_paint(l);
    cairo_restore(l);
  };
  with_shadow(c.cr, c.w, c.h, draw, -3, 4, 3, col("#000000", 0.55));
}

void plank_fill(pic& p, uint64_t seed, double angle, double k) {
  fill_shader(p, [=](double x, double y) { return scale(wood_shader(PLANK.light, PLANK.dark, seed, angle, 1)(x, y), k); });
}

// The iron pot: belly and rim, its mouth dark inside (the brew is drawn over it).
void cauldron(pic& p) {
  cairo_t* cr = p.cr;
  layer_fx fx;
  fx.lx = LAMP.lx, fx.ly = LAMP.ly, fx.rim = RIM, fx.rim_width = 3, fx.shade = 0.5, fx.light = &LAMP;
  fx.shadow = col("#000000", 0.6), fx.sdx = -4, fx.sdy = 6, fx.sblur = 5;
  layer(p, [&](pic& l) {
    cairo_t* k = l.cr;
    cairo_move_to(k, CX - 44, CY);
    cairo_curve_to(k, CX - 56, CY + 24, CX - 40, CY + 44, CX, CY + 44);
    cairo_curve_to(k, CX + 40, CY + 44, CX + 56, CY + 24, CX + 44, CY);
    cairo_close_path(k);
    fill_shader(l, [](double x, double y) {
      const double nx = (x - CX) / 50, ny = (y - CY - 20) / 40;
      return lit(LAMP, col("#3a3a40"), nx, ny * 0.5, std::sqrt(std::fmax(0.1, 1 - nx * nx)));
    });
    for (double s : {-1.0, 1.0}) {  // lugs
      cairo_arc(k, CX + s * 50, CY + 6, 6, 0, 2 * M_PI);
      set_source(k, IRON.light);
      cairo_set_line_width(k, 3);
      cairo_stroke(k);
    }
  }, fx);
  cairo_save(cr);
  cairo_translate(cr, CX, CY);
  cairo_scale(cr, 1, 0.28);
  cairo_arc(cr, 0, 0, 45, 0, 2 * M_PI);
  cairo_restore(cr);
  set_source(cr, col("#6a6a70"));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, CX, CY + 1);
  cairo_scale(cr, 1, 0.25);
  cairo_arc(cr, 0, 0, 39, 0, 2 * M_PI);
  cairo_restore(cr);
  set_source(cr, col("#08080a"));
  cairo_fill(cr);
}

void paint_bg(canvas& c) {
  pic p = pic_at(c, 0, 0);
  cairo_t* cr = p.cr;
  // Plank wall, the rock of the cave above it.
  cairo_rectangle(cr, 0, 0, 550, 400);
  fill_shader(p, [](double x, double y) {
    rgba w = wood_shader(PLANK.light, PLANK.dark, 0x9701, 0, 1)(x, y);
    if (std::fabs(std::fmod(y + 1000, 40.0) - 20) > 19) w = scale(w, 0.4);
    return scale(w, 0.45);
  });
  path_smooth(cr, {{-10, -10}, {560, -10}, {560, 24}, {470, 34}, {380, 20}, {300, 30}, {200, 18}, {100, 30}, {-10, 20}}, true);
  fill_shader(p, cliff_shader(0x9702, {col("#6a6460"), col("#141214")}, LAMP, 40, 0.3));
  // Top shelf with brackets (the match box lies on it), the ledge for the plate, the worktop.
  plank(p, 130, 80, 250, 80, 10, PLANK, RIM, 0x9710);
  plank(p, 375, 238, 545, 238, 12, PLANK, RIM, 0x9711);
  cairo_rectangle(cr, 0, 286, 232, 20);
  plank_fill(p, 0x9712, 0, 0.9);
  cairo_rectangle(cr, 0, 286, 232, 3);
  set_source(cr, col("#ffd8a0", 0.35));
  cairo_fill(cr);
  for (double x : {20.0, 200.0}) {
    cairo_rectangle(cr, x, 306, 14, 94);
    plank_fill(p, 0x9713 + (int)x, 90, 0.6);
  }
  // Jars and a hanging bunch of herbs for company.
  junk_row(p, 400, 540, 90, 20, 46, {col("#4a6a5a"), col("#7a4a2a"), col("#5a5a7a"), col("#8a7a4a")}, LAMP, RIM, 0x9720);
  plank(p, 390, 90, 545, 90, 10, PLANK, RIM, 0x9721);
  for (int i = 0; i < 7; i++) {
    cairo_move_to(cr, 60 + i * 4, 40);
    cairo_curve_to(cr, 58 + i * 6, 70, 50 + i * 9, 90, 48 + i * 10, 110 + (i % 3) * 8);
  }
  set_source(cr, col("#4a5a2a"));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Floor, a stone hearth and the burner: a ring on three legs with a wick bowl.
  cairo_rectangle(cr, 232, 330, 318, 70);
  plank_fill(p, 0x9730, 0, 0.55);
  cairo_rectangle(cr, 0, 388, 550, 12);
  plank_fill(p, 0x9731, 0, 0.4);
  // A low crate-top for the bulb to stand on.
  cairo_rectangle(cr, 168, 364, 112, 36);
  plank_fill(p, 0x9734, 0, 0.7);
  cairo_rectangle(cr, 168, 364, 112, 2);
  set_source(cr, col("#ffd8a0", 0.3));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, CX, 318);
  cairo_scale(cr, 1, 0.3);
  cairo_arc(cr, 0, 0, 62, 0, 2 * M_PI);
  cairo_restore(cr);
  fill_shader(p, dressed_stone(0x9732, {col("#8a8478"), col("#2a2622")}, LAMP, 14));
  for (double dx : {-26.0, 0.0, 26.0}) plank(p, CX + dx, 256, CX + dx * 1.3, 318, 4, IRON, RIM, 0x9733, true);
  cairo_save(cr);
  cairo_translate(cr, CX, 256);
  cairo_scale(cr, 1, 0.3);
  cairo_arc(cr, 0, 0, 32, 0, 2 * M_PI);
  cairo_restore(cr);
  set_source(cr, IRON.light);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, CX, 268);
  cairo_scale(cr, 1, 0.4);
  cairo_arc(cr, 0, 0, 14, 0, M_PI);
  cairo_restore(cr);
  set_source(cr, col("#3a3a40"));
  cairo_fill(cr);
  cauldron(p);
  // The lantern on the right wall and the dark corners.
  lantern(p, 520, 150, 26, 340);
  finish(p, 0.5, 0.03);
}

// The mortar plate: a round slab with a shallow hollow, the pestle across it.
void paint_plate(canvas& c, bool mint) {
  pic p = pic_at(c, 0, 0);
  cairo_t* cr = p.cr;
  const double x = c.w / 2.0, y = c.h - 26;
  soft_ellipse(p, x - 4, y + 12, 66, 18, col("#000000", 0.55));
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1, 0.36);
  cairo_arc(cr, 0, 0, 62, 0, 2 * M_PI);
  cairo_restore(cr);
  fill_shader(p, dressed_stone(0x9740, {col("#a8a090"), col("#3a3630")}, LAMP, 12));
  cairo_save(cr);
  cairo_translate(cr, x, y - 2);
  cairo_scale(cr, 1, 0.34);
  cairo_arc(cr, 0, 0, 40, 0, 2 * M_PI);
  cairo_restore(cr);
  set_source(cr, col("#2a2620", 0.7));
  cairo_fill(cr);
  if (mint) {
    cg_rng rng(0x9741);
    for (int i = 0; i < 60; i++) {
      const double a = rng.uni() * 2 * M_PI, r = std::sqrt(rng.uni()) * 34;
      cairo_arc(cr, x + r * std::cos(a), y - 4 + r * std::sin(a) * 0.3 - rng.uni() * 5, 2 + rng.uni() * 2.5, 0, 2 * M_PI);
      set_source(cr, mix(col("#2a5a1a"), col("#8ac050"), rng.uni()));
      cairo_fill(cr);
    }
  }
  plank(p, x + 20, y - 70, x + 56, y - 10, 10, {col("#b8a890"), col("#4a4238")}, RIM, 0x9742, true);
}

// The cutting board on the worktop, a cleaver beside it; with fish = yes the goldfish lies on it.
void paint_board(canvas& c, bool fish) {
  pic p = pic_at(c, 0, 0);
  cairo_t* cr = p.cr;
  soft_ellipse(p, 100, 128, 100, 14, col("#000000", 0.5));
  path_roundrect(cr, 14, 86, 180, 44, 10);
  fill_shader(p, wood_shader(col("#c89a60"), col("#5a3a20"), 0x9750, 2, 0.8));
  path_roundrect(cr, 14, 86, 180, 44, 10);
  rim_light(cr, 1.5, RIM);
  cairo_new_path(cr);
  cairo_rectangle(cr, 14, 122, 180, 8);
  set_source(cr, col("#2a1a0c", 0.6));
  cairo_fill(cr);
  // The cleaver: a steel blade and a dark handle.
  cairo_move_to(cr, 150, 60);
  cairo_line_to(cr, 196, 52);
  cairo_line_to(cr, 200, 80);
  cairo_line_to(cr, 156, 88);
  cairo_close_path(cr);
  fill_shader(p, [](double x, double y) { return mix(col("#e0e4ea"), col("#5a5e66"), clamp01((y - 52) / 36 + (x - 150) / 200)); });
  plank(p, 196, 66, 206, 64, 7, {col("#4a2a1a"), col("#140a06")}, RIM, 0x9751, true);
  if (fish) place(c, "goldfish", 92, 92, 98, -8);
}

// The brew's surface inside the pot's mouth: murky base, or the finished golden brew.
void paint_liquid(canvas& c, bool ready) {
  cairo_t* cr = c.cr;
  cairo_save(cr);
  cairo_translate(cr, c.w / 2.0, c.h / 2.0);
  cairo_scale(cr, 1, (c.h / 2.0 - 1) / (c.w / 2.0 - 1));
  cairo_arc(cr, 0, 0, c.w / 2.0 - 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(c.w / 2.0 - 8, c.h / 2.0 - 2, 1, c.w / 2.0, c.h / 2.0, c.w / 2.0);
  if (ready) {
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.92, 0.55);
    cairo_pattern_add_color_stop_rgb(g, 0.6, 0.90, 0.62, 0.16);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.45, 0.26, 0.06);
  } else {
    cairo_pattern_add_color_stop_rgb(g, 0, 0.35, 0.62, 0.58);
    cairo_pattern_add_color_stop_rgb(g, 0.6, 0.14, 0.34, 0.36);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.05, 0.14, 0.16);
  }
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// What floats on the brew: mint flecks on the left, fish pieces in the middle, salt on the right.
void paint_floating(canvas& c, const std::string& what) {
  cairo_t* cr = c.cr;
  cg_rng rng(what == "mint" ? 0x9760 : what == "fish" ? 0x9761 : 0x9762);
  const double x0 = what == "mint" ? 8 : what == "fish" ? 20 : 24, span = what == "salt" ? 18 : 22;
  for (int i = 0; i < (what == "salt" ? 40 : 12); i++) {
    const double x = x0 + rng.uni() * span, y = c.h / 2.0 + (rng.uni() - 0.5) * (c.h - 8);
    if (what == "mint") {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, rng.uni() * M_PI);
      cairo_scale(cr, 1, 0.5);
      cairo_arc(cr, 0, 0, 3.5, 0, 2 * M_PI);
      cairo_restore(cr);
      set_source(cr, mix(col("#2a6a1a"), col("#7ab848"), rng.uni()));
    } else if (what == "fish") {
      cairo_rectangle(cr, x - 3, y - 2, 6 + rng.uni() * 3, 4);
      set_source(cr, mix(col("#c85a18"), col("#ffc050"), rng.uni()));
    } else {
      cairo_rectangle(cr, x, y, 1.5, 1.5);
      set_source(cr, col("#fffaf0", 0.9));
    }
    cairo_fill(cr);
  }
}

void st_potion(canvas& c) {
  const std::string part = c.r.str("part");
  if (part == "bg") paint_bg(c);
  else if (part == "item") place(c, c.r.str("item"), c.r.integer("isize", 48), c.w / 2.0, c.h / 2.0 + 2, c.r.num("rotate"));
  else if (part == "plate") paint_plate(c, c.r.str("mint") == "yes");
  else if (part == "board") paint_board(c, c.r.str("fish") == "yes");
  else if (part == "liquid") paint_liquid(c, c.r.str("ready") == "yes");
  else if (part == "floating") paint_floating(c, c.r.str("what"));
  else c.ok = false;
}

const std::vector<style_entry> table = {{"puz_potion", st_potion}};
static style_registration reg(table);

}  // namespace
