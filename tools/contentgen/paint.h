// paint: the painting toolkit under every picture style: Cairo surfaces and their pixels,
// tileable value noise, blur, grain, procedural textures (parchment, wood, night velvet, brass),
// soft drop shadows and glows, rounded and torn paths, text through font files, and colour
// pictograms from the emoji font.
// Depends on: Cairo, cairo-ft, FreeType, recipe (colours), cg_common (random numbers).
// Limits: surfaces are ARGB32 (premultiplied); every helper is deterministic for its seed. Font faces
// are cached per thread, so styles may run on several threads at once.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "recipe.h"

// --- surfaces and pixels ---
cairo_surface_t* surf_new(int w, int h);
// Pixel access to an ARGB32 surface (flushes first; call surf_dirty after writing).
uint32_t* surf_px(cairo_surface_t* s, int& stride_in_pixels);
void surf_dirty(cairo_surface_t* s);
// Straight RGBA bytes, top row first. Alpha at or below snap becomes 0 so that faint blur tails do
// not count as "hit" for pixel-exact tests; fully transparent pixels are written as 0, 0, 0, 0.
std::vector<uint8_t> surf_rgba(cairo_surface_t* s, int snap = 2);
// Box blur (three passes, close to a Gaussian of the given radius) of all four channels.
void surf_blur(cairo_surface_t* s, double radius);
// Adds monochrome grain of the given strength (0..1) to the colour of every visible pixel.
void surf_grain(cairo_surface_t* s, double amount, uint64_t seed);
// Multiplies every pixel's alpha by a factor.
void surf_fade(cairo_surface_t* s, double factor);
// Replaces the colour of every pixel by c, keeping (and scaling by c.a) its alpha: a silhouette.
void surf_tint(cairo_surface_t* s, rgba c);

// --- colours ---
rgba mix(rgba a, rgba b, double t);
rgba with_alpha(rgba c, double a);
rgba hex(const char* text);  // "#rrggbb"
void set_source(cairo_t* cr, rgba c);

// --- noise ---
// Value noise on an integer lattice with smooth interpolation; with a period it tiles.
struct noise2 {
  uint64_t seed;
  int periodx = 0, periody = 0;  // lattice cells per tile (0: no tiling)
  double value(double x, double y) const;                           // 0..1
  double fbm(double x, double y, int octaves, double gain = 0.5) const;  // about 0..1
};

// --- textures (opaque surfaces of the given size) ---
cairo_surface_t* tex_parchment(int w, int h, uint64_t seed, rgba light, rgba dark, double age = 1);
// Wood grain; (ox, oy) is where the texture's top-left lies in the picture, so pieces cut from
// different places of one picture continue the same grain.
cairo_surface_t* tex_wood(int w, int h, uint64_t seed, rgba dark, rgba light, bool vertical = false, int ox = 0, int oy = 0);
cairo_surface_t* tex_velvet(int w, int h, uint64_t seed, rgba top, rgba bottom);
cairo_surface_t* tex_metal(int w, int h, uint64_t seed, rgba dark, rgba light);

// --- paths ---
void path_roundrect(cairo_t* cr, double x, double y, double w, double h, double r);
// A rectangle whose edges wander (torn paper), deterministic for the seed.
void path_tornrect(cairo_t* cr, double x, double y, double w, double h, double roughness, uint64_t seed);
// A star with n points.
void path_star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double angle = -90);

// --- layers ---
// Draws a shape with a soft drop shadow: the shape is painted by draw() into a layer, its alpha
// blurred and tinted becomes the shadow at (dx, dy), then the shape goes on top.
void with_shadow(cairo_t* cr, int w, int h, const std::function<void(cairo_t*)>& draw, double dx, double dy,
                 double blur, rgba shadow);
// Paints a soft glow (the blurred, tinted alpha of what draw() paints) without the shape itself.
void glow(cairo_t* cr, int w, int h, const std::function<void(cairo_t*)>& draw, double blur, rgba colour);
// Fills the current path with a texture surface (the path is consumed).
void fill_with(cairo_t* cr, cairo_surface_t* tex, double x = 0, double y = 0);
// An inner shadow along the edge of the current path (the path is kept): darkens the inside rim.
void inner_shadow(cairo_t* cr, int w, int h, double blur, rgba colour);
// Rim light: a thin light line along the top of the current path, or along its bottom with
// bottom = true (the path is kept).
void rim_light(cairo_t* cr, double width, rgba colour, bool bottom = false);

// --- text ---
// Full path of a font file named in a recipe (absolute paths are kept; otherwise the Debian font folders are searched).
std::string font_file(const std::string& name);
// Cairo font face for a font file, cached per thread; null when the file cannot be opened.
cairo_font_face_t* font_face(const std::string& file);
// Sets the font face and size on cr. A font file that cannot be opened is noted as a fault of the
// picture being painted (paint_fault_take): its text would fall back to whatever font the machine has.
void use_font(cairo_t* cr, const std::string& file, double size);
// The faults noted on this thread since the last call (empty when none), and forgets them.
std::string paint_fault_take();
// Adds a line of text to the path, centred on (cx, cy) by its ink box (or by its advance box with
// baseline = false: cy is then the baseline).
void text_path(cairo_t* cr, const std::string& utf8, double cx, double cy, bool centre_ink = true);
double text_width(cairo_t* cr, const std::string& utf8);

// --- emoji pictograms ---
// Draws the colour glyph of a code point (or a sequence) from the emoji font centred on (cx, cy),
// about size pixels tall. False when the font or glyph is missing.
bool draw_emoji(cairo_t* cr, const std::vector<uint32_t>& codepoints, double cx, double cy, double size);
// Parses "1F511" or "1F56F FE0F" or "U+1F511" into code points.
std::vector<uint32_t> parse_codepoints(const std::string& text);
