// kit_island: the island's painting kit, shared by the beach, camp, jungle, waterfall, rock, cave and
// otherside styles. Every picture of a location is painted in scene coordinates (the 800x520
// playfield): a background paints the whole scene, an object picture paints the same things
// through a window placed on the object's centre, so cut-outs match the background pixel for pixel
// and share its light. Besides that frame: per-pixel shaders and grades, layers with rim light and
// soft shadows, and the island's recurring things (sky, sea, sand, rocks, palms, leaves, planks,
// rope, lava, water), the grids' ripple pictures, walkway masks and hidden-object pictograms.
// Depends on: paint, look, style. Limits: deterministic for the canvas seed; single-threaded per
// picture (styles may run on several threads at once, each on its own canvas).
#pragma once
#include <functional>
#include <vector>

#include "look.h"

namespace isle {

double clamp01(double v);
double smooth(double e0, double e1, double x);
// "#rrggbb" as a colour (no recipe needed).
rgba col(const char* hex, double a = 1);
// Colour scaled by k (alpha kept).
rgba scale(rgba c, double k);
// Luminance-keeping desaturation by t (0..1).
rgba desat(rgba c, double t);
// A stable pseudo-random value in [0, 1) for an integer point (grain, specks).
double hash01(int x, int y, uint64_t seed);

// A picture painted in scene coordinates: device pixel (i, j) shows scene point (i + ox, j + oy).
struct pic {
  canvas& c;
  cairo_t* cr;
  cairo_surface_t* surf;
  double ox, oy;
  int w, h;
};
// The whole canvas shows the scene from (ox, oy); the canvas's cairo context is translated.
pic pic_at(canvas& c, double ox, double oy);
// A canvas centred on a scene point (an object picture of the canvas size).
pic pic_centred(canvas& c, double cx, double cy);

// --- shaders and grades ---
using shader = std::function<rgba(double x, double y)>;
// Fills the current path (consumed) with a colour computed per pixel from scene coordinates.
void fill_shader(pic& p, const shader& fn);
// Regrades every painted pixel: fn gets the scene point and the straight colour, returns the new
// colour (its alpha multiplies the pixel's alpha).
void grade(pic& p, const std::function<rgba(double x, double y, rgba c)>& fn);
// Paints a soft radial light (additive) or shadow (normal) in scene coordinates.
void glow_add(pic& p, double x, double y, double rx, double ry, rgba colour, double strength);
void soft_ellipse(pic& p, double x, double y, double rx, double ry, rgba colour);
// Grain and a vignette towards the playfield's edges (scene coordinates, so cut-outs agree).
void finish(pic& p, double vignette, double grain);

// --- layers ---
struct sun;
struct layer_fx {
  double lx = 0, ly = -1;      // direction towards the light (need not be normalised)
  rgba rim = {0, 0, 0, 0};     // light added on edges facing the light
  double rim_width = 3;        // how far the rim reaches into the shape
  double shade = 0;            // darkening of the edges facing away (0..1)
  rgba shadow = {0, 0, 0, 0};  // drop shadow colour (alpha 0: none)
  double sdx = 0, sdy = 0, sblur = 4;
  const sun* light = nullptr;  // lights the layer's colours as a surface facing the viewer
};
// Paints draw() into a layer of the same frame, lights its edges and composites it with its shadow.
void layer(pic& p, const std::function<void(pic&)>& draw, const layer_fx& fx);

// --- paths ---
// A closed blob around (x, y) with radii (rx, ry) whose edge wanders by rough (0..1).
void path_blob(cairo_t* cr, double x, double y, double rx, double ry, double rough, uint64_t seed, double flat_bottom = 0);
// An angular stone outline: a polygon of a dozen corners around (x, y).
void path_stone(cairo_t* cr, double x, double y, double rx, double ry, uint64_t seed, double flat_bottom = 0);
// A smooth closed path through points (Catmull-Rom).
void path_smooth(cairo_t* cr, const std::vector<std::pair<double, double>>& pts, bool closed = true);
// A ribbon of varying width along a polyline (a trunk, a vine, a rope).
void path_ribbon(cairo_t* cr, const std::vector<std::pair<double, double>>& pts, double w0, double w1);

// --- sky and water ---
void sky(pic& p, double y0, double y1, std::initializer_list<std::pair<double, rgba>> stops);
void stars(pic& p, double y0, double y1, int count, uint64_t seed, double strength = 1);
// fbm cloud bands between y0 and y1, lit towards the light point.
void clouds(pic& p, double y0, double y1, rgba lit, rgba shade, double cover, uint64_t seed, double lightx);
// Ripple strokes on water between y0 and y1 (perspective: longer and thicker lower down), brighter
// in a column under lightx.
void ripples(pic& p, double x0, double x1, double y0, double y1, rgba base, rgba glint, double lightx,
             int count, uint64_t seed, double column = 60);

// --- materials (shaders) ---
shader sand_shader(rgba light, rgba dark, uint64_t seed, double ripple = 1);
shader wood_shader(rgba light, rgba dark, uint64_t seed, double angle_deg, double grain = 1);

// --- things ---
struct tone {
  rgba light, dark;
};

// The light of a location: where it comes from (direction in the picture plane towards the light,
// and its height above the ground, 0..1), its colour and the colour of the shade.
struct sun {
  double lx, ly, elev;
  rgba key, ambient;
};
// Lambert light of a surface normal (nx, ny, nz; z towards the viewer) under a sun.
rgba lit(const sun& s, rgba albedo, double nx, double ny, double nz);
// Worley noise: distances to the nearest and second nearest feature point, and the nearest cell's id.
void worley(double x, double y, uint64_t seed, double& f1, double& f2, uint64_t& id);
// Ground lit through a height field (in pixels, towards the viewer) over an albedo.
shader ground_shader(std::function<double(double, double)> height, shader albedo, const sun& s);
// Sand dunes and ripples as a height field.
std::function<double(double, double)> sand_height(uint64_t seed, double dunes, double ripple);
// Weathered dressed stone (no facets): mottled, pitted, gently bumpy, lit by the sun; (nx, ny)
// tilts the whole surface (a face turned away from the viewer).
shader dressed_stone(uint64_t seed, tone t, const sun& s, double scale, double nx = 0, double ny = 0);
// A cliff face: layered rock with blocky ledges, sparse dark fissures and wet streaks, lit through
// its own relief.
shader cliff_shader(uint64_t seed, tone t, const sun& s, double scale, double wet = 0.5);
// Lava: black crust broken by glowing veins (hot = how much of it glows, 0..1).
shader lava_shader(uint64_t seed, double scale, double hot);
// Faceted stone: a dome (centre, radii) broken into flat facets with dark cracks, lit by the sun.
// With rx or ry 0 the surface faces the viewer (a wall or a cliff).
shader stone_shader(double cx, double cy, double rx, double ry, uint64_t seed, tone t, const sun& s, double cell,
                    double crack = 0.08);
// A faceted rock on the ground, lit by the sun, with a rim of rim colour on its lit edges.
void rock(pic& p, double x, double y, double rx, double ry, uint64_t seed, tone t, const sun& s, rgba rim,
          double flat_bottom = 0.3);
// A palm: trunk from the base curving to the crown, fronds around the crown.
void palm(pic& p, double bx, double by, double tx, double ty, double width, uint64_t seed, tone trunk, tone leaves,
          rgba rim, int fronds = 9, double frond_len = 110);
// One feathery palm frond from (x, y) at an angle (degrees, 0 = right), drooping by droop.
void frond(pic& p, double x, double y, double angle, double len, double droop, tone t, rgba rim, uint64_t seed);
// A broad leaf (banana/monstera-like) from its stem point.
void broad_leaf(pic& p, double x, double y, double angle, double len, double width, tone t, rgba rim, uint64_t seed);
// A banana plant: broad leaves fanning out of the ground at (x, y).
void banana(pic& p, double x, double y, double size, uint64_t seed, tone t, rgba rim, double lean = 0);
// A fern / grass tuft of blades rising from (x, y).
void tuft(pic& p, double x, double y, double h, int blades, tone t, uint64_t seed, double spread = 1);
// A dense mass of leaves inside the current path (consumed): many small leaves, darker inside.
void leaf_mass(pic& p, tone t, rgba rim, double leaf, uint64_t seed, double lx, double ly);
// A plank (or beam, log) between two points, with grain, end cuts and a lit top edge.
void plank(pic& p, double x0, double y0, double x1, double y1, double width, tone t, rgba rim, uint64_t seed,
           bool round = false);
// A forked branch (driftwood or a fallen bough) from (x, y) along an angle (degrees).
void branch(pic& p, double x, double y, double len, double angle, double width, tone t, rgba rim, uint64_t seed,
            int depth = 2);
// A rope along points.
void rope(pic& p, const std::vector<std::pair<double, double>>& pts, double width, tone t);
// A fishing net hanging between points (a sagging mesh) inside the box.
void net(pic& p, double x0, double y0, double x1, double y1, double sag, rgba colour, uint64_t seed);
// A wooden crate seen slightly from above: front face and lid.
void crate(pic& p, double x, double y, double w, double h, double depth, tone t, rgba rim, uint64_t seed);

// Small things strewn over ground in a box: pebbles, shells, sticks and weed, each with its own
// small shadow (counts per kind; colours from the tones).
struct strewn {
  int pebbles = 0, shells = 0, sticks = 0, weed = 0;
  tone stone, wood;
  rgba shell = {0.92, 0.82, 0.74, 1}, weedc = {0.2, 0.22, 0.12, 1};
  double size = 1;
};
void strew(pic& p, double x0, double y0, double x1, double y1, const strewn& what, const sun& s, rgba rim, uint64_t seed);

// An upright barrel standing at (x, y) (the middle of its foot), hoops and staves.
void barrel(pic& p, double x, double y, double w, double h, tone t, rgba rim, uint64_t seed);
// A stuffed sack sitting at (x, y) (the middle of its foot).
void sack(pic& p, double x, double y, double w, double h, rgba cloth, const sun& s, uint64_t seed);
// A lit lantern hanging from (x, y): iron frame, glass, flame, and its light on everything already
// painted around it (call after the light pass: it is a light source).
void lantern(pic& p, double x, double y, double size, double reach);
// A wall of jungle: layered dark foliage masses with broad leaves, filling the current path.
void jungle_wall(pic& p, tone t, rgba rim, uint64_t seed, double lx, double ly);

// A row of small things standing on a shelf or table line (y = the surface), from x0 to x1: jars,
// bottles, boxes, stacked books, tins. colours picks their hues (several; cycled at random).
void junk_row(pic& p, double x0, double x1, double y, double hmin, double hmax, const std::vector<rgba>& colours,
              const sun& s, rgba rim, uint64_t seed);

// --- ripple pictures for the game's grids ---
// Transparent water: light streaks and glints on a faint body, seamless enough to wobble.
void ripple_picture(canvas& c, rgba body, rgba glint, double density, bool lava);

// --- styles shared by every island location ---
// isle_mask: a walkway mask (keys at = cx cy: the object's centre; shape = polygon in scene
// coordinates "x,y x,y ..." or ellipse = cx cy rx ry), opaque over the region, alpha 0 elsewhere.
// isle_ho: a hidden-object pictogram graded into the screen's light (keys emoji, tint, light, desat).
extern const std::vector<style_entry> kit_styles;

// Hidden-object screens: the spots where the objects sit ("perches = x,y x,y ..." of a recipe).
std::vector<std::pair<double, double>> perches(const canvas& c);
// Soft contact shadows under every perch, cast away from the light (painted into "h_bg").
void perch_shadows(pic& p, const std::vector<std::pair<double, double>>& spots, double lx, double ly, double strength);
// Clears a foreground overlay ("h_front") around every perch until at most max_cover of the
// object's box is hidden by it (a hidden object must stay at least three-quarters visible).
void clear_perches(canvas& c, const std::vector<std::pair<double, double>>& spots, double max_cover = 0.2);

// Grades a hidden-object pictogram drawn in c into a screen's light.
void ho_grade(canvas& c, rgba tint, double lx, double ly, double desat_amount, double strength);

}  // namespace isle
