// Style "hint": the quick hint's picture of where an inventory item is used. A window on the target
// location's own painted art (its background and the cut-out objects named in the recipe, each
// painted from its recipe and placed at its "at" centre), zoomed onto the spot, the rest of the
// scene sinking into the night, a ring of lantern light round the spot and the item drawn in there.
// Any location works: the recipe names the blocks, nothing here knows a place.
//
//   [hint_ladder]
//   folder = hint
//   size   = 230 140            the opening of the frame "hintb"
//   style  = hint
//   scene  = house.lev_bg house.q_tree   recipe blocks, painted in order (at = centre; none: 0,0);
//                               camp.q_beam@580:452 centres a block at 580, 452 (its level position)
//   spot   = 85 300             where the item goes, in the location's coordinates
//   zoom   = 1                  hint pixels per location pixel (optional)
//   look   = 0 0                moves the window off the spot (optional)
//   item   = ladder             the item's recipe block (default: the block name without "hint_")
//   isize  = 64                 the item's painted size (its recipe is painted again at that size)
//   place  = 0 0                the item's offset from the spot in hint pixels; rotate = degrees
//   ring   = 30                 radius of the ring of light in hint pixels (0: none)
//   lift   = 0.35               brightens the scene by this share (night scenes in a small window)
//
// The composed location is painted once per run and shared by every hint that names the same
// scene list. Depends on: style (recipe_find, paint_surface), paint, look.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

#include "look.h"

namespace {

struct surface_deleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using surface_ptr = std::unique_ptr<cairo_surface_t, surface_deleter>;

// One composed location, painted by the first hint that needs it while the others wait.
struct composed {
  std::once_flag once;
  surface_ptr surf;
  std::string error;
};

std::mutex cache_mu;
std::map<std::string, std::shared_ptr<composed>> cache;

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == ',')) i++;
    size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != '\t' && text[j] != ',') j++;
    if (j > i) out.push_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

// Paints the scene's blocks into one surface the size of the first (the background).
void compose(composed& out, const std::vector<std::string>& blocks) {
  cairo_t* cr = nullptr;
  for (const std::string& word : blocks) {
    // "block@X:Y" places a block that carries no "at" of its own with its centre at X, Y.
    const size_t atsign = word.find('@');
    const std::string b = word.substr(0, atsign);
    double cx = -1, cy = -1;
    if (atsign != std::string::npos && std::sscanf(word.c_str() + atsign + 1, "%lf:%lf", &cx, &cy) != 2) {
      out.error = "bad place in \"" + word + "\" (block@X:Y)";
      break;
    }
    const recipe* r = recipe_find(b);
    if (!r) {
      out.error = "no recipe block [" + b + "]";
      break;
    }
    surface_ptr part(paint_surface(*r));
    if (!part) {
      out.error = "[" + b + "] could not be painted";
      break;
    }
    if (!out.surf) {
      out.surf.reset(surf_new(cairo_image_surface_get_width(part.get()), cairo_image_surface_get_height(part.get())));
      cr = cairo_create(out.surf.get());
    }
    std::vector<double> at = r->nums("at");
    if (atsign != std::string::npos) at = {cx, cy};
    double x = 0, y = 0;
    if (at.size() == 2) {
      x = at[0] - cairo_image_surface_get_width(part.get()) / 2.0;
      y = at[1] - cairo_image_surface_get_height(part.get()) / 2.0;
    }
    cairo_set_source_surface(cr, part.get(), std::round(x), std::round(y));
    cairo_paint(cr);
  }
  if (cr) cairo_destroy(cr);
  if (!out.error.empty()) out.surf.reset();
}

cairo_surface_t* scene_of(const std::string& list, std::string& error) {
  std::shared_ptr<composed> c;
  {
    std::lock_guard<std::mutex> lock(cache_mu);
    auto& slot = cache[list];
    if (!slot) slot = std::make_shared<composed>();
    c = slot;
  }
  std::call_once(c->once, [&] { compose(*c, words(list)); });
  error = c->error;
  return c->surf.get();
}

bool fail(canvas& c, const std::string& what) {
  fprintf(stderr, "%s:%d: [%s] %s\n", c.r.file.c_str(), c.r.line, c.r.name.c_str(), what.c_str());
  c.ok = false;
  return false;
}

void st_hint(canvas& c) {
  const recipe& r = c.r;
  std::vector<double> spot = r.nums("spot");
  if (spot.size() != 2) {
    fail(c, "needs spot = X Y");
    return;
  }
  std::string error;
  cairo_surface_t* scene = scene_of(r.str("scene"), error);
  if (!scene) {
    fail(c, error.empty() ? "needs scene = <background block> [<object blocks>...]" : error);
    return;
  }
  const double sw = cairo_image_surface_get_width(scene), sh = cairo_image_surface_get_height(scene);
  const double zoom = std::max(0.1, r.num("zoom", 1));
  std::vector<double> lookv = r.nums("look");
  const double lx = lookv.size() == 2 ? lookv[0] : 0, ly = lookv.size() == 2 ? lookv[1] : 0;
  // The window on the location, kept inside it.
  const double cw = c.w / zoom, ch = c.h / zoom;
  const double x0 = std::clamp(spot[0] + lx - cw / 2, 0.0, std::max(0.0, sw - cw));
  const double y0 = std::clamp(spot[1] + ly - ch / 2, 0.0, std::max(0.0, sh - ch));
  const double sx = (spot[0] - x0) * zoom, sy = (spot[1] - y0) * zoom;
  cairo_t* cr = c.cr;

  cairo_save(cr);
  cairo_scale(cr, zoom, zoom);
  cairo_set_source_surface(cr, scene, -x0, -y0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  // Night scenes are dark and the window is small: lift them so the place reads at a glance.
  const double lift = std::clamp(r.num("lift", 0.35), 0.0, 1.0);
  if (lift > 0) {
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_source_surface(cr, scene, -x0, -y0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, lift);
  }
  cairo_restore(cr);

  // The night closes in round the spot.
  const double ring = r.num("ring", 30);
  const double far = std::hypot(std::max(sx, c.w - sx), std::max(sy, c.h - sy));
  cairo_pattern_t* veil = cairo_pattern_create_radial(sx, sy, std::max(8.0, ring * 1.15), sx, sy, far);
  cairo_pattern_add_color_stop_rgba(veil, 0, 0.03, 0.02, 0.08, 0);
  cairo_pattern_add_color_stop_rgba(veil, 1, 0.03, 0.02, 0.08, 0.5);
  cairo_set_source(cr, veil);
  cairo_paint(cr);
  cairo_pattern_destroy(veil);

  // Lantern light on the spot and a ring round it.
  if (ring > 0) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    lantern_glow(cr, sx, sy, ring * 1.3, ring * 1.3, look::amber, 0.22);
    cairo_restore(cr);
    glow(cr, c.w, c.h, [&](cairo_t* l) {
      cairo_arc(l, sx, sy, ring, 0, 2 * M_PI);
      cairo_set_line_width(l, 3);
      set_source(l, look::amber);
      cairo_stroke(l);
    }, 3, with_alpha(look::amber, 0.9));
    cairo_arc(cr, sx, sy, ring, 0, 2 * M_PI);
    cairo_set_line_width(cr, 1.6);
    set_source(cr, with_alpha(look::brass_light, 0.95));
    cairo_stroke(cr);
  }

  // The item drawn in, painted again from its own recipe at the hint's size.
  std::string name = r.name.rfind("hint_", 0) == 0 ? r.name.substr(5) : r.name;
  const recipe* base = recipe_find(r.str("item", name));
  if (!base) {
    fail(c, "no item recipe [" + r.str("item", name) + "]");
    return;
  }
  recipe big = *base;
  const int isize = std::clamp(r.integer("isize", 64), 8, 512);
  big.set("size", std::to_string(isize) + " " + std::to_string(isize));
  surface_ptr item(paint_surface(big));
  if (!item) {
    fail(c, "item [" + base->name + "] could not be painted");
    return;
  }
  std::vector<double> place = r.nums("place");
  const double ix = sx + (place.size() == 2 ? place[0] : 0), iy = sy + (place.size() == 2 ? place[1] : 0);
  const double rot = r.num("rotate", 0) * M_PI / 180;
  auto draw_item = [&](cairo_t* l) {
    cairo_save(l);
    cairo_translate(l, ix, iy);
    cairo_rotate(l, rot);
    cairo_set_source_surface(l, item.get(), -isize / 2.0, -isize / 2.0);
    cairo_paint(l);
    cairo_restore(l);
  };
  glow(cr, c.w, c.h, draw_item, 5, with_alpha(look::amber, 0.75));
  draw_item(cr);
}

const std::vector<style_entry> table = {{"hint", st_hint}};
style_registration reg(table);

}  // namespace
