// kit_manor2: painting helpers shared by the manor's inner rooms (guest room, cellar, attic, secret
// room): a light field that every picture of a room is lit by, so that cut-out objects and the
// background match pixel for pixel; pieces painted in room coordinates; plaster, stone and plank
// textures; soft shadows, cobwebs; walkway masks; and hidden-object pictograms graded into a
// screen's light.
// Depends on: paint, look, style, cg_common.
// Limits: everything is painted in the room's 800x520 coordinates; a piece is a window onto them.
#pragma once
#include <functional>
#include <initializer_list>
#include <vector>

#include "look.h"

namespace m2 {

// A light source of a room: colour (may exceed 1 for a bright lamp) falling off with distance.
struct lamp {
  double x, y, radius;
  rgba colour;
};

// The light of a room: ambient night light, lamps, a vignette and a painterly brightness mottle.
struct lightmap {
  rgba ambient{0.25, 0.25, 0.4, 1};
  std::vector<lamp> lamps;
  double vignette = 0.45;
  double mottle = 0.10;
  double grain = 0.035;
  uint64_t seed = 1;
  // The light multiplier at a room position (before the vignette and mottle).
  rgba at(double x, double y) const;
};

// Multiplies every pixel of s (its top-left at (ox, oy) in the room) by the room's light, with a soft
// shoulder instead of hard clipping, then adds grain tied to room positions.
void light_surface(cairo_surface_t* s, const lightmap& L, double ox, double oy);

// Paints one picture of a room: albedo(cr) draws in room coordinates and is lit by L; glow(cr), also
// in room coordinates, is drawn after the light (flames, lit windows). The canvas shows the
// rectangle of its own size centred on (cx, cy).
void paint_piece(canvas& c, double cx, double cy, const lightmap& L, const std::function<void(cairo_t*)>& albedo,
                 const std::function<void(cairo_t*)>& glow = nullptr);

// --- paths and fills ---
// A polygon from x, y pairs.
void poly(cairo_t* cr, std::initializer_list<double> xy);
void poly(cairo_t* cr, const std::vector<double>& xy);
// Sets a linear gradient source from (x0, y0) colour a to (x1, y1) colour b.
void lin(cairo_t* cr, double x0, double y0, double x1, double y1, rgba a, rgba b);
// Sets a linear gradient through several stops.
void lin_stops(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<std::pair<double, rgba>> stops);
// Fills the current path (kept) with a texture surface whose top-left lies at (x, y).
void fill_tex(cairo_t* cr, cairo_surface_t* tex, double x, double y);
// A soft elliptic blot (shadow or light), strongest at its centre.
void blot(cairo_t* cr, double cx, double cy, double rx, double ry, rgba colour);
// A blurred shadow of a shape drawn by shape(cr) in the current coordinates, offset by (dx, dy).
void shape_shadow(cairo_t* cr, int w, int h, const std::function<void(cairo_t*)>& shape, double dx, double dy, double blur,
                  rgba colour);
// Darkens (or lightens) the current path's inside towards one side: a simple form shading.
void shade_side(cairo_t* cr, double x0, double y0, double x1, double y1, rgba from, rgba to);

// --- textures (opaque, of the given size, (ox, oy) = room position of the top-left) ---
// Lime plaster: mottled, with damp stains and hairline cracks.
cairo_surface_t* tex_plaster(int w, int h, uint64_t seed, rgba light, rgba dark, int ox = 0, int oy = 0);
// Faded wallpaper: vertical stripes with a small printed motif, patchy fading and water marks.
cairo_surface_t* tex_wallpaper(int w, int h, uint64_t seed, rgba ground, rgba stripe, rgba motif, int ox = 0, int oy = 0);
// Rough stone: irregular blocks of the given mean size with dark mortar joints.
cairo_surface_t* tex_stone(int w, int h, uint64_t seed, rgba light, rgba dark, rgba mortar, double block_w, double block_h,
                           int ox = 0, int oy = 0);
// Brick courses.
cairo_surface_t* tex_brick(int w, int h, uint64_t seed, rgba light, rgba dark, rgba mortar, int ox = 0, int oy = 0);

// Floor boards in perspective between the back line y0 and the front y1, converging towards the
// vanishing point (vx, vy); fills the current path (consumed).
void floor_boards(cairo_t* cr, uint64_t seed, double vx, double vy, double y0, double y1, double board_w, rgba dark,
                  rgba light);
// Stone flags in perspective (like floor_boards): rows of slabs of irregular length with dark joints.
void floor_slabs(cairo_t* cr, uint64_t seed, double vx, double vy, double y1, double slab_w, rgba dark, rgba light,
                 rgba joint);
// A wooden beam (a quadrilateral) filled with grain running from (x0, y0) to (x1, y1), width w.
void beam(cairo_t* cr, uint64_t seed, double x0, double y0, double x1, double y1, double w, rgba dark, rgba light);
// Fills the current path (consumed) with wood grain; the grain runs along angle (degrees).
void wood_path(cairo_t* cr, uint64_t seed, rgba dark, rgba light, double angle = 0, double scale = 1);
// Fills the current path (kept) with fine brass: a metallic gradient across it.
void brass_path(cairo_t* cr, double x0, double y0, double x1, double y1);

// --- furniture of the hidden-object screens ---
// A shelf whose top surface recedes from its front line y (where objects stand) by depth pixels.
void shelf_top(cairo_t* cr, uint64_t seed, double x0, double x1, double y, double depth, rgba dark, rgba light);
// The shelf's front edge (a strip of the given height under y): drawn on the foreground overlay so
// that it passes just in front of the objects' feet.
void shelf_lip(cairo_t* cr, uint64_t seed, double x0, double x1, double y, double height, rgba dark, rgba light);
// A small brass cup hook whose hanging point is (x, y).
void hook(cairo_t* cr, double x, double y);

// --- details ---
// A cobweb in a corner at (x, y) spanning angles a0..a1 (degrees), radius r.
void cobweb(cairo_t* cr, double x, double y, double r, double a0, double a1, double alpha, uint64_t seed);
// Dust motes in a rectangle.
void motes(cairo_t* cr, double x, double y, double w, double h, int count, rgba colour, uint64_t seed);
// The manor's gas lantern (brass foot and cap, ring handle, a tall glass globe) standing with its
// base at (x, y), about 60 * s tall; lit fills the globe with a warm light.
void gas_lantern(cairo_t* cr, double x, double y, double s, bool lit);
// A flame at (x, y) (its base), height h: white core, amber body, soft halo.
void flame(cairo_t* cr, double x, double y, double h, double lean = 0);

// --- pictures made from recipes ---
// Walkway mask: opaque over a polygon given in canvas coordinates ("shape = x y x y ...") or over the
// whole canvas; transparent elsewhere.
void style_mask(canvas& c);
// Hidden-object pictogram graded into a screen's light: the emoji (recipe key emoji) lit by L at the
// object's place (key at = x y), desaturated, with a rim light from the light's side and a tight
// contact shadow.
void hobject_picture(canvas& c, const lightmap& L, rgba grade, double desaturate, double light_angle);

// The ink box of an emoji drawn at size s centred on (0, 0): x0, y0, x1, y1.
void emoji_box(const std::vector<uint32_t>& cps, double s, double& x0, double& y0, double& x1, double& y1);

}  // namespace m2
