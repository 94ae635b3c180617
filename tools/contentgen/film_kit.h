// film_kit: what the films' pictures share (film_intro.cpp, film_flight.cpp, film_end.cpp): the
// night palette of the coast, tileable skies for pictures that scroll, pine woods, the traveller's
// old car, a distant manor with its windows, and small finishing touches (grain, rain, glints).
// Pictures are painted on plain canvases in their own pixel coordinates.
// Depends on: kit_manor (materials, fills, halos), paint, look. Deterministic for the seeds given.
#pragma once
#include <functional>
#include <vector>

#include "kit_manor.h"

namespace film {

// The coast at night.
inline const rgba sky_top{0.045, 0.045, 0.12, 1}, sky_low{0.19, 0.17, 0.31, 1};
inline const rgba sea_far{0.20, 0.21, 0.36, 1}, sea_near{0.07, 0.08, 0.16, 1};
inline const rgba tree_dark{0.025, 0.04, 0.05, 1}, tree_rim{0.36, 0.42, 0.66, 1};
inline const rgba lamp_warm{1.0, 0.70, 0.34, 1};

// A rainy night sky over (x0, y0)-(x1, y1), cloud banks lit towards (lx, ly); with period > 0 the
// clouds repeat every `period` pixels across (the picture is drawn side by side with itself).
void rain_sky(cairo_t* cr, double x0, double y0, double x1, double y1, double lx, double ly, double period, uint64_t seed);
// A dark sea between y0 and y1 with ripple glints brightest under glint_x (glint_x < 0: none).
void night_sea(cairo_t* cr, double x0, double y0, double x1, double y1, double glint_x, uint64_t seed);
// One conifer standing on (x, y), height h: ragged tiers, dark, with a cool rim on its left edges.
void pine(cairo_t* cr, double x, double y, double h, uint64_t seed, rgba body = tree_dark, rgba rim = tree_rim);
// A wood of pines over [x0, x1] on a ground line near y (heights hmin..hmax); with period > 0 every
// tree near an edge is painted again one period over, so the wood tiles.
void pine_wood(cairo_t* cr, double x0, double x1, double y, double hmin, double hmax, int count, double period,
               uint64_t seed, rgba body = tree_dark, rgba rim = tree_rim);

// The traveller's car, a long-bonneted saloon facing right, painted with its body's middle at
// (cx, cy) (the car is 244 x 84 without wheels); the wheel arches are left open for the wheels,
// which turn on their own, centred at (cx - 82, cy + 36) and (cx + 84, cy + 36). lit: the lamps
// are on. crushed: the bonnet is stove in and the driver's door hangs open.
void car_body(cairo_t* cr, double cx, double cy, bool lit, bool crushed, uint64_t seed);
// A wheel of radius r centred at (x, y): tyre, steel disc and spokes (so its turning shows).
void car_wheel(cairo_t* cr, double x, double y, double r);

// A stone manor seen from afar, its front `w` wide standing on (x, y) (the middle of its foot):
// slate roof, chimneys, rows of windows; lit_windows of them glow (counted from the upper right),
// dawn paints the stone in morning light instead of moonlight.
void far_manor(cairo_t* cr, double x, double y, double w, int lit_windows, bool dawn, uint64_t seed);

// Fine grain over a whole canvas (only where it is painted).
void grain(canvas& c, double amount, uint64_t seed);

}  // namespace film
