// kit_sea: the painting kit of the sea chapter (bay, underwater, ucave, ruins, garden, heart), on top
// of the island's kit (kit_island: scene-coordinate pictures, shaders, layers, rocks, planks). What
// the island does not have: the moon and its glitter on water, light under water (caustics, shafts,
// haze, kelp, coral, bubbles), the temple's carved stone (coursed blocks, incised glyphs, columns,
// creepers and moss), the island's sun-and-spiral symbol, roses, and glowing crystal.
// Depends on: kit_island, paint, cg_common. Limits: deterministic for its seeds; every helper paints
// in scene coordinates through an isle::pic, so cut-outs and backgrounds agree pixel for pixel.
#pragma once
#include <utility>
#include <vector>

#include "kit_island.h"

namespace sea {
using isle::pic;
using isle::sun;
using isle::tone;

// --- moon and night sky ---
// The moon: a pale disc with soft grey seas, a limb darker towards one side, and its halo.
void moon(pic& p, double x, double y, double r, rgba colour, double halo);
// The moon's glitter on water: short bright strokes in a column under x from y0 to y1, widening
// towards the viewer (width at y1), sparser at its edges.
void moon_glitter(pic& p, double x, double y0, double y1, double width, rgba colour, int count, uint64_t seed);

// --- under water ---
// Caustic network brightness at a point (0..1): the bright lines where the surface focuses light.
double caustic(double x, double y, double cell, uint64_t seed);
// Shafts of light from the surface: additive, slanting by slant (dx per dy), fading downwards.
void light_shafts(pic& p, double x0, double x1, double y0, double y1, double slant, rgba colour, double strength,
                  int count, uint64_t seed);
// A strand of kelp rising from (x, y) to height h, swaying by sway pixels, with leaf blades.
void kelp(pic& p, double x, double y, double h, double sway, double width, tone t, rgba rim, uint64_t seed);
// Coral standing on (x, y): kind 0 branching, 1 a fan, 2 a brain dome, 3 a cluster of tubes.
void coral(pic& p, double x, double y, double size, int kind, tone t, rgba rim, uint64_t seed);
// Rising bubbles in a column from (x, y) up to y - h.
void bubbles(pic& p, double x, double y, double h, int count, double spread, rgba colour, uint64_t seed);

// --- temple stone ---
// Coursed temple blocks (a wall facing the viewer): per-block tone and tilt, worn arrises, dark
// joints, moss gathering in the joints and on the upper faces (moss 0..1), lit by the sun.
isle::shader temple_blocks(uint64_t seed, tone t, const sun& s, double bw, double bh, double moss, double offset = 0.5);
// The incised signs of the temple (sun, moon, wave, spiral, eye, fish, star, hand): kind 0..7,
// centred on (x, y), about size tall. Adds the path of the strokes (to be stroked by the caller).
void glyph_path(cairo_t* cr, int kind, double x, double y, double size);
// Carved signs in rows over a rectangle: a dark groove with a lit lower lip (light from above).
void glyph_rows(pic& p, double x0, double y0, double x1, double y1, double size, rgba groove, rgba lip, uint64_t seed);
// One carved sign with groove and lip.
void carve(pic& p, int kind, double x, double y, double size, rgba groove, rgba lip, double width = 0);
// A round column standing on ybase up to ytop (broken leaves a jagged top), fluted, lit from the sun.
void column(pic& p, double x, double ybase, double ytop, double r, tone t, const sun& s, rgba rim, bool broken,
            uint64_t seed);
// A creeper hanging or climbing along points, small leaves on short stalks.
void creeper(pic& p, const std::vector<std::pair<double, double>>& pts, double width, tone leaves, rgba rim,
             double leaf, uint64_t seed);
// Moss patches inside the current path (consumed), thicker where the noise says and towards the top.
void moss(pic& p, tone t, double amount, uint64_t seed);

// --- the island's symbol ---
// The sun-and-spiral carved on the well's lid and on its two halves (as on the inventory pictures):
// the path of the ring, the rays and the spiral around (x, y) for a disc of radius r.
void symbol_path(cairo_t* cr, double x, double y, double r);
// The crack that splits the symbol's disc into its left and right halves (a polyline from top to bottom).
std::vector<std::pair<double, double>> symbol_crack(double x, double y, double r);
// The path of one half of the disc (left = true: the left half), bounded by the crack.
void symbol_half_path(cairo_t* cr, double x, double y, double r, bool left);

// --- garden ---
// A rose head at (x, y), radius r, its petals spiralling, facing the viewer tilted by tilt (0..1).
void rose(pic& p, double x, double y, double r, tone petals, rgba rim, double tilt, uint64_t seed);
// A thorny stem along points, with thorns and a few leaves.
void thorn_stem(pic& p, const std::vector<std::pair<double, double>>& pts, double width, tone stem, tone leaves,
                rgba rim, uint64_t seed);
// A small five-petalled flower (forget-me-not, periwinkle) at (x, y).
void flower5(pic& p, double x, double y, double r, rgba petal, rgba centre, double angle);

// --- the heart ---
// A glowing crystal (a hexagonal prism with a pointed tip) standing at (x, y) up to height h,
// leaning by lean (radians), lit from within.
void crystal(pic& p, double x, double y, double h, double w, double lean, rgba core, rgba edge, uint64_t seed);

}  // namespace sea
