// look: the shared art direction of the interface: the palette (dusk blues and violets, lantern
// amber, aged parchment, dark wood, brass) and the recurring pieces built from it (brass strokes
// and studs, wooden and parchment fills, lantern glows, soft plaques). Recipes may override every
// colour; these are the defaults that keep the pictures coherent.
// Depends on: paint, style.
#pragma once
#include "style.h"

namespace look {
inline const rgba wood_dark = {0.13, 0.08, 0.055, 1};
inline const rgba wood_light = {0.40, 0.26, 0.16, 1};
inline const rgba parch_light = {0.95, 0.89, 0.75, 1};
inline const rgba parch_dark = {0.70, 0.53, 0.32, 1};
inline const rgba brass_dark = {0.42, 0.28, 0.10, 1};
inline const rgba brass_light = {0.98, 0.86, 0.55, 1};
inline const rgba amber = {1.0, 0.70, 0.28, 1};
inline const rgba night_top = {0.13, 0.12, 0.25, 1};
inline const rgba night_bottom = {0.05, 0.045, 0.11, 1};
inline const rgba dusk_violet = {0.36, 0.26, 0.50, 1};
inline const rgba ink = {0.10, 0.07, 0.12, 1};
}  // namespace look

// Strokes the current path (kept) with a brass line: dark outline, gradient body, light top edge.
void brass_stroke(cairo_t* cr, double width);
// A brass rivet of radius r.
void brass_stud(cairo_t* cr, double x, double y, double r);
// Fills the current path (consumed) with dark wood, bevelled: warm rim light above, cool below.
void wood_fill(canvas& c, rgba dark, rgba light, bool vertical = false);
// Fills the current path (consumed) with parchment darkened towards its edges.
void parchment_fill(canvas& c, rgba light, rgba dark, double age = 1, double edge_blur = 6);
// A soft radial lantern glow.
void lantern_glow(cairo_t* cr, double cx, double cy, double rx, double ry, rgba colour, double strength);
// Colour of a recipe key with a default.
rgba key_colour(const canvas& c, const char* key, rgba def);
// Two colours of a recipe key (e.g. "fill = #top #bottom").
void key_colours(const canvas& c, const char* key, rgba& a, rgba& b);
