// kit_manor: painting helpers shared by the manor's locations (house, backyard, lobby and the rooms
// behind them). Everything is drawn in the location's own coordinates (the 800x520 playfield), so
// that a cut-out object painted on its own small canvas lines up with the background and is lit by
// the same lamps. The pieces:
//   - places: where a canvas lies in the location ("at = x y" is the object's centre);
//   - layers: scratch surfaces in location coordinates, lit and then laid onto the picture;
//   - light rigs: an ambient colour plus point lamps, applied per pixel (colour times light);
//   - procedural fills and materials: stone blocks, bricks, planks, bark, plaster, wallpaper, earth;
//   - shapes: foliage, grass, ivy, rain, contact shadows, lantern halos, the vignette;
//   - hidden-object pictograms graded into a screen's light (style "manor_ho").
// Depends on: paint, look, style. Limits: layers assume a canvas transform of translation only.
#pragma once
#include <functional>
#include <vector>

#include "look.h"

namespace km {

double clamp01(double v);
double smooth(double e0, double e1, double x);
// Colour with its red, green and blue multiplied by k (alpha kept).
rgba shade(rgba c, double k);
// Straight colour of a luminance-preserving desaturation by t (0 keeps the colour, 1 grey).
rgba desat(rgba c, double t);

// A closed polygon path.
void poly(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts);
// Fills the current path (consumed) with a colour.
void fill(cairo_t* cr, rgba c);

// --- places ---
// The location coordinates of a canvas's top-left corner. A picture whose recipe has "at = x y"
// (the object's centre in the location) lies at (x - w/2, y - h/2); without the key at (0, 0).
struct place {
  double ox = 0, oy = 0;
};
place place_of(const canvas& c);

// --- layers ---
// A transparent scratch surface of the canvas's size whose cairo context draws in location
// coordinates (origin at the place). Free it with layer_free.
struct layer {
  cairo_surface_t* s = nullptr;
  cairo_t* cr = nullptr;
  int w = 0, h = 0;
  double ox = 0, oy = 0;
};
layer layer_new(const canvas& c);
layer layer_new(int w, int h, double ox, double oy);
void layer_free(layer& l);
// Lays the layer onto a cairo context whose device space is the canvas (identity transform used).
void layer_put(cairo_t* dst, const layer& l, double alpha = 1, cairo_operator_t op = CAIRO_OPERATOR_OVER);
// Lays l onto the canvas and frees it.
void layer_flush(canvas& c, layer& l, double alpha = 1);

// --- light ---
// A point light: position, reach (radius where it has faded out), colour and power.
struct lamp {
  double x, y, r;
  rgba colour;
  double power;
};
// The light of a location: a base colour everywhere, a vertical gradient of it (top, bottom) and lamps.
struct rig {
  rgba ambient_top{0.3, 0.32, 0.5, 1};
  rgba ambient_bottom{0.2, 0.2, 0.35, 1};
  double top = 0, bottom = 520;
  std::vector<lamp> lamps;
};
rgba light_at(const rig& r, double x, double y);
// Multiplies the colour of every painted pixel of the layer by the rig's light at that point, with
// a soft shoulder so that lit surfaces glow rather than clip. Alpha is kept.
void light_apply(layer& l, const rig& r);
// The same for a rectangle of a layer only (location coordinates).
void light_apply_rect(layer& l, const rig& r, double x0, double y0, double x1, double y1);
// Additive glow of a lamp in the air: a soft radial light of the given strength and radius.
void halo(cairo_t* cr, double x, double y, double radius, rgba colour, double strength);

// --- procedural fills ---
using colour_fn = std::function<rgba(double x, double y)>;
// Fills the current path (consumed) with colours evaluated per pixel at location coordinates.
void fill_fn(cairo_t* cr, const colour_fn& fn);
// Multiplies the colour of what is already painted inside the current path (consumed) by
// fn(x, y) (each channel; alpha of fn is ignored).
void tone_fn(cairo_t* cr, const colour_fn& fn);

// --- materials: straight colours at a location point (light is applied afterwards) ---
struct stone_style {
  double bw = 46, bh = 24;     // block size
  double joint = 2.2;          // mortar width
  rgba base{0.55, 0.52, 0.50, 1}, vary{0.45, 0.42, 0.44, 1}, mortar{0.25, 0.23, 0.24, 1};
  double offset = 0.5;         // course offset (0.5 = running bond)
  double rough = 1;            // surface mottling
  uint64_t seed = 1;
};
// Dressed stone blocks in courses: per-block tint, speckle, a light upper bevel and dark lower edge.
rgba mat_stone(const stone_style& s, double x, double y);
// Rough field stones of varied size (garden walls): Voronoi-like cells with dark joints.
rgba mat_fieldstone(const stone_style& s, double x, double y);
// Boards: grain along the board, gaps between boards (vertical = boards stand upright).
struct plank_style {
  double width = 22;
  bool vertical = false;
  rgba dark{0.22, 0.14, 0.09, 1}, light{0.48, 0.33, 0.21, 1}, gap{0.07, 0.04, 0.03, 1};
  double gapw = 1.6;
  double wear = 0.5;  // lighter worn patches
  uint64_t seed = 2;
};
rgba mat_planks(const plank_style& s, double x, double y);
// Tree bark: vertical ridges and furrows.
rgba mat_bark(double x, double y, rgba dark, rgba light, uint64_t seed);
// Old plaster or render: soft mottling with stains running down.
rgba mat_plaster(double x, double y, rgba base, rgba stain, uint64_t seed);
// Faded damask wallpaper: stripes and a repeated leaf motif.
rgba mat_wallpaper(double x, double y, rgba ground, rgba figure, double period, uint64_t seed);
// Wet earth with grass patches and puddle darkening; wet (0..1) darkens and saturates.
rgba mat_earth(double x, double y, rgba mud, rgba grass, double grassiness, uint64_t seed);

// --- skies ---
// A rainy night sky over a rectangle: deep blue-violet, cloud banks lit near the moon, the moon
// (radius r at mx, my; r = 0 for none) veiled by a thin cloud, a few stars in the gaps.
void night_sky(cairo_t* cr, double x0, double y0, double x1, double y1, double mx, double my, double r, uint64_t seed);

// --- shapes ---
// A clump of leaves inside an ellipse; leaves nearer the lit side (lx, ly: direction towards the
// light, need not be unit) are lighter, with a rim colour on the lit edge.
struct leaf_style {
  rgba dark{0.05, 0.08, 0.07, 1}, light{0.22, 0.30, 0.20, 1}, rim{0.55, 0.62, 0.85, 1};
  double size = 7;        // leaf length
  double density = 1;     // leaves per 60 square pixels
  double lx = -0.6, ly = -0.8;
};
void foliage(cairo_t* cr, double cx, double cy, double rx, double ry, const leaf_style& s, uint64_t seed);
// A tree crown or bush: clumps (ellipses) merged into one leafy mass with a ragged edge, shaded
// per clump towards the light (lx, ly), leaf speckle and a few holes where the sky shows through.
struct clump {
  double x, y, rx, ry;
};
void canopy(cairo_t* cr, const std::vector<clump>& clumps, const leaf_style& s, uint64_t seed);
// A round limb (trunk, branch, log, post, pipe) along a spine of points with radii: bark or wood
// texture along it, shaded as a cylinder lit from (lx, ly).
struct limb_pt {
  double x, y, r;
};
void limb(cairo_t* cr, const std::vector<limb_pt>& spine, rgba dark, rgba light, double lx, double ly, uint64_t seed,
          double rim = 0.35);
// Grass blades along a base line from (x0, y) to (x1, y), height h.
void grass(cairo_t* cr, double x0, double x1, double y, double h, rgba dark, rgba light, int count, uint64_t seed);
// A strand of ivy from (x0, y0) wandering towards (x1, y1), with leaves.
void ivy(cairo_t* cr, double x0, double y0, double x1, double y1, const leaf_style& s, uint64_t seed);
// Rain streaks over a rectangle: count lines leaning by slant (dx per dy), alpha up to a.
void rain(cairo_t* cr, double x0, double y0, double x1, double y1, int count, double slant, rgba colour, double a,
          uint64_t seed);
// Soft elliptical contact shadow.
void contact_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);
// Darkened edges over a whole canvas (device space).
void vignette(canvas& c, double strength, double inner = 0.45);
// Low drifting mist band between y0 and y1 (location coordinates), lighter in the middle of the band.
void mist(cairo_t* cr, double x0, double x1, double y0, double y1, rgba colour, double a, uint64_t seed);

// Carved relief: a height field (pixels; negative = outside the shape) shaded by a light direction
// (lx, ly towards the light in the picture plane, lz out of it). albedo gives the surface colour.
using height_fn = std::function<double(double x, double y)>;
void relief(cairo_t* cr, double x0, double y0, double x1, double y1, const height_fn& h, const colour_fn& albedo, double lx,
            double ly, double lz, double ambient = 0.35);
// A soft shadow band cast below a ledge from y downwards (depth pixels), between x0 and x1.
void ledge_shadow(cairo_t* cr, double x0, double x1, double y, double depth, double alpha);

// --- objects of the manor ---
// A storm lantern standing with its base at (x, y): wire guard, glass globe, cap and bail handle.
void storm_lantern(cairo_t* cr, double x, double y, double scale, bool lit);
// A brass-and-glass wall lantern hanging from a bracket at (x, y) (the bracket's wall point); lit
// adds the flame and glass glow. Size ~ 26 x 50.
void wall_lantern(cairo_t* cr, double x, double y, double scale, bool lit);
// A window: frame, glazing bars (cols x rows), glass that is dark (reflecting the sky) or lit from
// within (warm, curtains at the sides).
void window(cairo_t* cr, double x, double y, double w, double h, int cols, int rows, bool lit, uint64_t seed);

// A cobweb spun in a corner at (x, y), spanning the angles a0..a1 (radians) out to radius r.
void cobweb(cairo_t* cr, double x, double y, double r, double a0, double a1, rgba colour, uint64_t seed);
// Stacked firewood seen end-on filling a rectangle: bark rings and pale cut faces with growth rings.
void log_ends(cairo_t* cr, double x0, double y0, double x1, double y1, double r, uint64_t seed);

// --- hidden objects ---
// Style "manor_ho": one hidden object from the emoji font, graded into a screen's light.
// Keys: emoji, scale (0..1 of the canvas, default 0.86), rotate (degrees), tint = #colour (the
// screen's light colour, multiplied), desat (0..1), light = dx dy (direction towards the light:
// that side is lifted, the other darkened), rim = #colour (a thin light edge on the lit side).
void paint_ho(canvas& c);
// The same, with tint and light direction taken from a rig at the object's place ("at = x y"):
// the object is lit as the screen around it. Keys emoji, scale, rotate, desat as above.
void paint_ho_lit(canvas& c, const rig& r);

}  // namespace km
