// style: the library of picture styles that image recipes choose with "style = ...". A style paints
// one picture onto a canvas from its recipe's keys; every style is deterministic for the canvas seed.
// Styles live in style_*.cpp files grouped by kind (interface, book, scenes, particles, cursors,
// pictograms); each file exposes one table.
// Depends on: paint, recipe.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "paint.h"
#include "recipe.h"

struct canvas {
  const recipe& r;
  int w, h;
  cairo_surface_t* surf;
  cairo_t* cr;
  uint64_t seed;  // from the recipe's "seed" key, else from its name
  bool ok = true;  // a style sets false on a content error (reported on stderr): the build fails
};

using style_fn = void (*)(canvas&);
struct style_entry {
  const char* name;
  style_fn fn;
};

// One table per style file.
extern const std::vector<style_entry> styles_ui;
extern const std::vector<style_entry> styles_book;
extern const std::vector<style_entry> styles_scene;
extern const std::vector<style_entry> styles_particles;
extern const std::vector<style_entry> styles_cursor;
extern const std::vector<style_entry> styles_pictogram;

// A style file of its own (one per location, say) registers its table with one static object, so
// that adding a file touches nothing shared:  static style_registration reg(my_styles);
struct style_registration {
  explicit style_registration(const std::vector<style_entry>& table);
};

// The style of that name, or null.
style_fn style_find(const std::string& name);

// The recipe block of that name among those the running "images" command read, or null.
const recipe* recipe_find(const std::string& name);
// Paints a recipe's picture into a new surface (the caller destroys it); null on a content error
// (reported on stderr). Styles may call it to compose other recipes' pictures.
cairo_surface_t* paint_surface(const recipe& r);
