// Picture styles built on object pictograms from the colour emoji font, composed so that they sit
// in the painted world: a soft drop shadow, an optional warm rim glow and a backdrop.
//   pictogram: one object filling the picture (keys emoji = code points, scale 0..1, rotate degrees,
//              glow = #colour, backdrop = none | token | parchment, shadow = yes | no)
#include <cmath>
#include <sstream>

#include "cg_common.h"
#include "look.h"

namespace {

struct placed {
  std::vector<uint32_t> cps;
  double x, y, size, rot;
};

// Draws one pictogram with its shadow (and glow) onto cr.
void place(canvas& c, const placed& p, rgba glowc, bool shadow) {
  auto pic = [&](cairo_t* l) {
    cairo_translate(l, p.x, p.y);
    cairo_rotate(l, p.rot * M_PI / 180);
    if (!draw_emoji(l, p.cps, 0, 0, p.size) && c.ok) {
      fprintf(stderr, "%s:%d: [%s] the emoji font has no pictogram for this code point\n", c.r.file.c_str(), c.r.line,
              c.r.name.c_str());
      c.ok = false;
    }
  };
  if (glowc.a > 0) glow(c.cr, c.w, c.h, pic, std::max(2.0, p.size / 14), glowc);
  if (shadow) {
    with_shadow(c.cr, c.w, c.h, pic, p.size / 30 + 1, p.size / 18 + 1, std::max(1.0, p.size / 28), rgba{0.03, 0.01, 0.06, 0.55});
  } else {
    cairo_save(c.cr);
    pic(c.cr);
    cairo_restore(c.cr);
  }
}

void st_pictogram(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h;
  std::string back = c.r.str("backdrop", "none");
  if (back == "token" || back == "parchment") {
    double r = std::min(W, H) / 2 - 2;
    cairo_arc(cr, W / 2, H / 2, r, 0, 2 * M_PI);
    if (back == "token") {
      cairo_pattern_t* g = cairo_pattern_create_radial(W / 2, H * 0.4, 1, W / 2, H / 2, r);
      cairo_pattern_add_color_stop_rgb(g, 0, 0.25, 0.2, 0.38);
      cairo_pattern_add_color_stop_rgb(g, 1, 0.07, 0.05, 0.12);
      cairo_set_source(cr, g);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(g);
      brass_stroke(cr, 2);
      cairo_new_path(cr);
    } else {
      parchment_fill(c, look::parch_light, look::parch_dark, 0.8, 4);
    }
  }
  double scale = c.r.num("scale", 0.8);
  placed p{parse_codepoints(c.r.str("emoji")), W / 2, H / 2, std::min(W, H) * scale, c.r.num("rotate", 0)};
  place(c, p, c.r.colour("glow", rgba{0, 0, 0, 0}), c.r.str("shadow", "yes") == "yes");
}

}  // namespace

const std::vector<style_entry> styles_pictogram = {
    {"pictogram", st_pictogram},
};
static style_registration reg(styles_pictogram);
