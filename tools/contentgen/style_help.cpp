// Picture style "helpcard": the help pages' pictures, cut from the game's own screens. A card
// composes a game screen in the game's 800x600 coordinates from the pictures of other recipe
// blocks (a location, the panel, items, cursors, ghosts), then shows one part of it, scaled to
// the card, so each page shows the game as the player will meet it.
//
//   view = X Y W H          the part of the composed screen the card shows (the card's aspect)
//   draw = ENTRY ...        drawn in this order; an ENTRY is
//            BLOCK@x,y[,scale[,angle[,alpha]]]   a block's picture centred on (x, y); prefixes:
//                                                ^ placed by its top-left corner instead,
//                                                + added as light, _ with a soft drop shadow
//            light@x,y,radius[,strength]         lantern light
//            ring@x,y,radius                     the glowing ring the hint shows around a spot
//            path@x0,y0,x1,y1                    a dotted arc: where a carried item goes
//            label@x,y,size,#rrggbb,Word_word    a button caption in the interface face
//
// A block that cannot be painted fails the build: the help pages follow the art they show.
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cg_common.h"
#include "look.h"
#include "style.h"

namespace {

// Splits "a,b,c" into numbers and words.
std::vector<std::string> fields(const std::string& s) {
  std::vector<std::string> out;
  std::string f;
  std::istringstream in(s);
  while (std::getline(in, f, ',')) out.push_back(f);
  return out;
}

double num(const std::vector<std::string>& f, size_t i, double def) {
  return i < f.size() && !f[i].empty() ? std::atof(f[i].c_str()) : def;
}

bool fail(canvas& c, const std::string& what) {
  fprintf(stderr, "%s:%d: [%s] %s\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), what.c_str());
  c.ok = false;
  return false;
}

// One picture of another block onto the screen.
bool draw_block(canvas& c, cairo_t* cr, int sw, int sh, std::string name, const std::vector<std::string>& f) {
  bool topleft = false, add = false, shadow = false;
  while (!name.empty() && (name[0] == '^' || name[0] == '+' || name[0] == '_')) {
    topleft |= name[0] == '^';
    add |= name[0] == '+';
    shadow |= name[0] == '_';
    name.erase(0, 1);
  }
  const recipe* block = recipe_find(name);
  cairo_surface_t* pic = block ? paint_surface(*block) : nullptr;
  if (!pic) return fail(c, "cannot paint the block \"" + name + "\" for the card");
  const double w = cairo_image_surface_get_width(pic), h = cairo_image_surface_get_height(pic);
  const double x = num(f, 0, 0), y = num(f, 1, 0), s = num(f, 2, 1), angle = num(f, 3, 0), alpha = num(f, 4, 1);
  auto paint = [&](cairo_t* l) {
    cairo_translate(l, x, y);
    cairo_rotate(l, angle * M_PI / 180);
    cairo_scale(l, s, s);
    if (topleft) cairo_set_source_surface(l, pic, 0, 0);
    else cairo_set_source_surface(l, pic, -w / 2, -h / 2);
    cairo_pattern_set_filter(cairo_get_source(l), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(l, alpha);
  };
  cairo_save(cr);
  if (add) cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  if (shadow) {
    with_shadow(cr, sw, sh, paint, 2 * s + 1, 4 * s + 1, 3 * s + 1, rgba{0.03, 0.01, 0.06, 0.55});
  } else {
    paint(cr);
  }
  cairo_restore(cr);
  cairo_surface_destroy(pic);
  return true;
}

void st_helpcard(canvas& c) {
  const int SW = 800, SH = 600;
  cairo_surface_t* screen = surf_new(SW, SH);
  cairo_t* cr = cairo_create(screen);
  cairo_set_source_rgb(cr, 0.04, 0.03, 0.08);
  cairo_paint(cr);
  std::istringstream in(c.r.str("draw"));
  std::string entry;
  while (in >> entry && c.ok) {
    const size_t at = entry.find('@');
    if (at == std::string::npos) {
      fail(c, "draw entry \"" + entry + "\" has no @position");
      break;
    }
    const std::string what = entry.substr(0, at);
    const std::vector<std::string> f = fields(entry.substr(at + 1));
    if (what == "light") {
      lantern_glow(cr, num(f, 0, 0), num(f, 1, 0), num(f, 2, 40), num(f, 2, 40), look::amber, num(f, 3, 0.35));
    } else if (what == "ring") {
      const double x = num(f, 0, 0), y = num(f, 1, 0), r = num(f, 2, 30);
      glow(cr, SW, SH, [&](cairo_t* l) {
        cairo_arc(l, x, y, r, 0, 2 * M_PI);
        cairo_set_line_width(l, 5);
        cairo_set_source_rgb(l, 1, 1, 1);
        cairo_stroke(l);
      }, 6, rgba{1, 0.85, 0.45, 0.9});
      cairo_arc(cr, x, y, r, 0, 2 * M_PI);
      cairo_set_line_width(cr, 2.5);
      cairo_set_source_rgba(cr, 1, 0.93, 0.7, 0.95);
      cairo_stroke(cr);
    } else if (what == "path") {
      const double x0 = num(f, 0, 0), y0 = num(f, 1, 0), x1 = num(f, 2, 0), y1 = num(f, 3, 0);
      const double mx = (x0 + x1) / 2, my = std::min(y0, y1) - std::fabs(x1 - x0) * 0.35;
      cairo_move_to(cr, x0, y0);
      cairo_curve_to(cr, mx, my, mx, my, x1, y1);
      const double dash[] = {2, 9};
      cairo_set_dash(cr, dash, 2, 0);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_width(cr, 5);
      cairo_set_source_rgba(cr, 1, 0.9, 0.6, 0.85);
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0);
    } else if (what == "label") {
      std::string word = f.size() > 4 ? f[4] : "";
      for (char& ch : word)
        if (ch == '_') ch = ' ';
      rgba col;
      if (f.size() < 5 || !recipe_parsecolour(f[3], col)) {
        fail(c, "label needs x,y,size,#rrggbb,Word");
        break;
      }
      use_font(cr, font_file("P052-Bold.otf"), num(f, 2, 18));
      text_path(cr, word, num(f, 0, 0), num(f, 1, 0));
      set_source(cr, col);
      cairo_fill(cr);
    } else {
      draw_block(c, cr, SW, SH, what, f);
    }
  }
  cairo_destroy(cr);
  if (c.ok) {
    // The chosen part of the screen, scaled to the card.
    std::vector<double> v = c.r.nums("view");
    if (v.size() != 4 || v[2] <= 0 || v[3] <= 0) {
      fail(c, "needs view = X Y W H");
    } else {
      cairo_save(c.cr);
      cairo_scale(c.cr, c.w / v[2], c.h / v[3]);
      cairo_set_source_surface(c.cr, screen, -v[0], -v[1]);
      cairo_pattern_set_filter(cairo_get_source(c.cr), CAIRO_FILTER_BEST);
      cairo_paint(c.cr);
      cairo_restore(c.cr);
      // Darker corners hold the eye on the middle, as in the frame of an old photograph.
      cairo_pattern_t* g = cairo_pattern_create_radial(c.w / 2.0, c.h / 2.0, c.h * 0.45, c.w / 2.0, c.h / 2.0, c.w * 0.62);
      cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
      cairo_pattern_add_color_stop_rgba(g, 1, 0.02, 0, 0.05, 0.4);
      cairo_set_source(c.cr, g);
      cairo_paint(c.cr);
      cairo_pattern_destroy(g);
      surf_grain(c.surf, 0.02, c.seed);
    }
  }
  cairo_surface_destroy(screen);
}

const std::vector<style_entry> styles_help = {{"helpcard", st_helpcard}};
style_registration reg(styles_help);

}  // namespace
