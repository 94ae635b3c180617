// Picture styles built on object pictograms from the colour emoji font, composed so that they sit
// in the painted world: a soft drop shadow, an optional warm rim glow and a backdrop.
//   pictogram: one object filling the picture (keys emoji = code points, scale 0..1, rotate degrees,
//              glow = #colour, backdrop = none | token | parchment, shadow = yes | no)
//   card:      a small illustrated card (the help pages): painted backdrop plus several pictograms,
//              items = CODE@x,y,size[,rotate] ... (backdrop = dusk | parchment | night)
#include <cmath>
#include <sstream>

#include "cg_common.h"
#include "look.h"

namespace {

struct placed {
  std::vector<uint32_t> cps;
  double x, y, size, rot;
};

std::vector<placed> parse_items(const recipe& r) {
  std::vector<placed> out;
  std::istringstream in(r.str("items"));
  std::string w;
  while (in >> w) {
    size_t at = w.find('@');
    if (at == std::string::npos) continue;
    placed p{parse_codepoints(w.substr(0, at)), 0, 0, 32, 0};
    std::string nums = w.substr(at + 1);
    for (auto& ch : nums)
      if (ch == ',') ch = ' ';
    std::istringstream ns(nums);
    ns >> p.x >> p.y >> p.size;
    if (!(ns >> p.rot)) p.rot = 0;
    out.push_back(p);
  }
  return out;
}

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

void st_vignette_card(canvas& c) {
  cairo_t* cr = c.cr;
  double W = c.w, H = c.h;
  std::string back = c.r.str("backdrop", "dusk");
  if (back == "parchment") {
    cairo_rectangle(cr, 0, 0, W, H);
    parchment_fill(c, look::parch_light, look::parch_dark, 1, 8);
  } else {
    rgba top = back == "night" ? rgba{0.05, 0.05, 0.14, 1} : rgba{0.12, 0.10, 0.26, 1};
    rgba bottom = back == "night" ? rgba{0.10, 0.08, 0.20, 1} : rgba{0.85, 0.48, 0.38, 1};
    cairo_surface_t* v = tex_velvet(c.w, c.h, c.seed, top, bottom);
    cairo_set_source_surface(cr, v, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(v);
    if (c.r.has("ground")) {
      // A dark ground line for the objects to stand on.
      double gy = c.r.num("ground");
      noise2 n{c.seed};
      cairo_move_to(cr, 0, H);
      for (int x = 0; x <= c.w; x += 4) cairo_line_to(cr, x, gy + (n.fbm(x / 30.0, 0.5, 3) - 0.5) * 14);
      cairo_line_to(cr, W, H);
      cairo_close_path(cr);
      cairo_set_source_rgba(cr, 0.06, 0.04, 0.1, 0.95);
      cairo_fill_preserve(cr);
      rim_light(cr, 1.2, rgba{1, 0.65, 0.35, 0.6});
      cairo_new_path(cr);
    }
  }
  for (auto& p : parse_items(c.r)) place(c, p, c.r.colour("glow", rgba{1, 0.75, 0.4, 0.35}), true);
  if (c.r.has("light")) {
    std::vector<double> l = c.r.nums("light");
    if (l.size() == 3) lantern_glow(cr, l[0], l[1], l[2], l[2], look::amber, 0.35);
  }
  // Darkened corners hold the eye on the middle.
  cairo_pattern_t* v = cairo_pattern_create_radial(W / 2, H / 2, std::min(W, H) * 0.3, W / 2, H / 2, std::max(W, H) * 0.65);
  cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, 0.02, 0, 0.05, 0.45);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
  surf_grain(c.surf, 0.025, c.seed);
}
}  // namespace

const std::vector<style_entry> styles_pictogram = {
    {"pictogram", st_pictogram},
    {"card", st_vignette_card},
};
static style_registration reg(styles_pictogram);
