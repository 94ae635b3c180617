// items_paint: the common hand of the inventory pictures (the items and the fourteen seals). An
// item is drawn at twice its size into a layer, inside a 100 x 100 design box; one finishing pass
// then gives every item the same lantern light: colours graded towards the game's palette, a warm
// rim where an edge faces the lantern at the upper left and a cool shade where it turns away, a
// painterly smoothing, a soft contact shadow kept inside the picture and a little grain.
//
// Style "item" (registered here), keys:
//   draw = <name>           a drawing of the items_*.cpp tables, or
//   emoji = <code points>   a pictogram of the colour emoji font (scale, rotate, tint = #dark #light)
//   saturation, light, halo, paint (0/1), margin, overlay = stone: the finish
// Drawings read their own keys (colours, variants) through item_ctx.
// Depends on: paint, look, style, recipe.
#pragma once
#include <vector>

#include "look.h"

struct item_ctx {
  canvas& c;               // the recipe, seed and final picture
  cairo_t* cr;             // the layer, scaled so that the design box is 0..100 on both axes
  cairo_surface_t* layer;  // twice the picture's size
  double unit;             // layer pixels per design unit
  rgba colour(const char* key, rgba def) const { return c.r.colour(key, def); }
  double num(const char* key, double def) const { return c.r.num(key, def); }
  std::string str(const char* key, const std::string& def = "") const { return c.r.str(key, def); }
};

using item_fn = void (*)(item_ctx&);
struct item_drawing {
  const char* name;
  item_fn fn;
};
// The drawings, one table per file.
extern const std::vector<item_drawing> items_magic;   // potions, scrolls, amulets, seals, eyes, gems
extern const std::vector<item_drawing> items_tools;   // keys, gears, tools and metal things
extern const std::vector<item_drawing> items_things;  // vessels, food, cloth, paper and plants

// --- materials: each fills the current path and keeps it ---
// A body lit from the upper left: light tone there, the base in the middle, a dark violet-tinged
// tone at the lower right; sheen adds a soft highlight near the lit edge.
void mat_solid(item_ctx& x, rgba base, double sheen = 0.3);
// Polished metal: a bright band across the lit side, a dark band beyond it, reflected light at the
// far edge. Along the path's long side when the shape is long.
void mat_metal(item_ctx& x, rgba base);
// Glass: tinted and see-through, darker at its rim, with a reflection streak at the upper left.
void mat_glass(item_ctx& x, rgba tint, double opacity = 0.45);
// Mottled stone or clay: the solid body with noise blotches and pits.
void mat_stone(item_ctx& x, rgba base, double rough = 1);
// Wood grain along the given angle (degrees) in two tones.
void mat_wood(item_ctx& x, rgba dark, rgba light, double angle = 0);
// Parchment texture.
void mat_paper(item_ctx& x, rgba light, rgba dark);

// --- strokes and marks ---
// Strokes the current path (consumed) in a darkened tone of base, width in design units.
void edge(item_ctx& x, rgba base, double width = 1.6);
// Strokes the current path (consumed) in one colour.
void line(item_ctx& x, rgba colour, double width);
// Strokes the current path (consumed) as a lit round bar of the given width: dark body, lit core
// shifted towards the lantern, a thin highlight.
void tube(item_ctx& x, rgba base, double width);
// A soft specular spot.
void shine(item_ctx& x, double cx, double cy, double r, double strength = 0.8);
// A soft coloured glow (magic, embers), drawn additively over what is there.
void glow_spot(item_ctx& x, double cx, double cy, double r, rgba colour, double strength);
// Draws a pictogram of the emoji font centred on (cx, cy), size design units tall, turned by rot
// degrees; false when the font lacks it (reported, and the build fails).
bool item_emoji(item_ctx& x, const std::string& codepoints, double cx, double cy, double size, double rot = 0);
// Darkens a colour (k < 1) or lightens it towards white (k > 1).
rgba shade(rgba c, double k);
