// The seal wheel at the heart (puzzle "q_final"): the wheel's face of dark veined stone lit by the
// crystals, fourteen hollows where the seals sit, carved rings and paths between them, the alcove
// in the lower left where the pointer rests, the hollow's rim and the glowing pointer. Style
// "puz_final", key part = bg | base | rim | pointer. The seals themselves are the inventory's.
#include <cmath>

#include "cg_common.h"
#include "kit_sea.h"

namespace {
using namespace isle;

const sun GLOW = {-0.3, -1, 0.6, col("#b8f0f0"), col("#1a1830")};
const tone ROCK = {col("#6a6478"), col("#100e18")};
constexpr double CX = 275, CY = 200;
constexpr double seals[14][2] = {{-160, 0}, {0, 50},    {0, -50},   {-75, 0},    {75, 0},    {160, 0},  {130, -70},
                                 {-60, -100}, {-130, -70}, {60, -100}, {-130, 70}, {-60, 100}, {130, 70}, {60, 100}};

void groove(cairo_t* cr, double width) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_translate(cr, 0, 1.2);
  set_source(cr, col("#c0f0f0", 0.35));
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  cairo_translate(cr, 0, -1.2);
  set_source(cr, col("#06040a", 0.85));
  cairo_stroke(cr);
  cairo_restore(cr);
}

void paint_bg(canvas& c) {
  pic p = pic_at(c, 0, 0);
  cairo_t* cr = p.cr;
  cairo_rectangle(cr, 0, 0, 550, 400);
  fill_shader(p, [](double x, double y) {
    rgba st = dressed_stone(0xF401, ROCK, GLOW, 26)(x, y);
    return scale(st, 0.5 + 0.5 * clamp01(1 - std::hypot(x - CX, y - CY) / 330));
  });
  // Golden veins in the rock, as in the cave around it.
  cg_rng rng(0xF402);
  for (int v = 0; v < 7; v++) {
    double x = rng.uni() * 550, y = rng.uni() * 400, a = rng.uni() * 2 * M_PI;
    cairo_move_to(cr, x, y);
    for (int i = 0; i < 12; i++) {
      a += (rng.uni() - 0.5) * 1.2;
      x += 14 * std::cos(a);
      y += 14 * std::sin(a);
      cairo_line_to(cr, x, y);
    }
  }
  set_source(cr, col("#e8c040", 0.35));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // The wheel's carved rings and the paths that join the hollows to the middle.
  for (double r : {50.0, 75.0, 117.0, 160.0}) {
    cairo_arc(cr, CX, CY, r, 0, 2 * M_PI);
    groove(cr, 2);
  }
  for (const auto& s : seals) {
    cairo_move_to(cr, CX + s[0] * 0.25, CY + s[1] * 0.25);
    cairo_line_to(cr, CX + s[0] * 0.78, CY + s[1] * 0.78);
    groove(cr, 1.5);
  }
  cairo_arc(cr, CX, CY, 26, 0, 2 * M_PI);
  fill_shader(p, [](double x, double y) {
    const double d = std::hypot(x - CX, y - CY) / 26;
    return mix(col("#ffe8a0"), col("#a06a20"), clamp01(d));
  });
  glow_add(p, CX, CY, 90, 90, col("#ffd070"), 0.35);
  // Crystals at the edges, their cold light on the stone.
  sea::crystal(p, 520, 140, 90, 22, 0.2, col("#b0ffff"), col("#2a8a9a"), 0xF410);
  sea::crystal(p, 500, 390, 120, 26, -0.15, col("#b0ffff"), col("#2a8a9a"), 0xF411);
  sea::crystal(p, 30, 120, 100, 24, -0.25, col("#b0ffff"), col("#2a8a9a"), 0xF412);
  glow_add(p, 520, 160, 120, 140, col("#60e0ff"), 0.25);
  glow_add(p, 30, 140, 110, 140, col("#60e0ff"), 0.22);
  // The alcove where the pointer waits: a lit hollow in the lower left corner.
  cairo_arc(cr, 62, 344, 40, 0, 2 * M_PI);
  set_source(cr, col("#05040a", 0.8));
  cairo_fill(cr);
  cairo_arc(cr, 62, 344, 40, 0, 2 * M_PI);
  groove(cr, 3);
  glow_add(p, 62, 344, 60, 60, col("#ffe0a0"), 0.35);
  finish(p, 0.4, 0.03);
}

// A seal's hollow: a round dark socket in a stone lip (the seal is drawn over it).
void paint_base(canvas& c) {
  pic p = pic_at(c, 0, 0);
  cairo_t* cr = p.cr;
  const double x = c.w / 2.0, y = c.h / 2.0, r = c.w / 2.0 - 2;
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  fill_shader(p, dressed_stone(0xF420, {col("#8a8498"), col("#221e2a")}, GLOW, 10));
  cairo_arc(cr, x, y, r - 6, 0, 2 * M_PI);
  set_source(cr, col("#06050a", 0.9));
  cairo_fill_preserve(cr);
  inner_shadow(cr, c.w, c.h, 4, col("#000000", 0.9));
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, M_PI * 1.1, M_PI * 1.9);
  set_source(cr, col("#c8f0f0", 0.5));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// Over each seal: a thin golden ring and a glint, so the seals read as set in the stone.
void paint_rim(canvas& c) {
  cairo_t* cr = c.cr;
  const double x = c.w / 2.0, y = c.h / 2.0, r = c.w / 2.0 - 5;
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  set_source(cr, col("#e8c060", 0.8));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_arc(cr, x, y, r - 3, M_PI * 1.15, M_PI * 1.45);
  set_source(cr, col("#ffffff", 0.55));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// The pointer: a warm glowing orb with a bright core.
void paint_pointer(canvas& c) {
  cairo_t* cr = c.cr;
  const double x = c.w / 2.0, y = c.h / 2.0;
  cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, c.w / 2.0);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.95, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.22, 1, 0.92, 0.6, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 0.75, 0.3, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.6, 0.2, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

void st_final(canvas& c) {
  const std::string part = c.r.str("part");
  if (part == "bg") paint_bg(c);
  else if (part == "base") paint_base(c);
  else if (part == "rim") paint_rim(c);
  else if (part == "pointer") paint_pointer(c);
  else c.ok = false;
}

const std::vector<style_entry> table = {{"puz_final", st_final}};
static style_registration reg(table);

}  // namespace
