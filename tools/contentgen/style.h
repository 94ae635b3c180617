// style: the library of picture styles that image recipes choose with "style = ...". A style paints
// one picture onto a canvas from its recipe's keys; every style is deterministic for the canvas seed.
// Styles live in style_*.cpp files grouped by kind (interface, book, scenes, particles, cursors,
// pictograms) or by location; each file registers one table.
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

// Every style file registers its table with one static object, so that adding a file touches
// nothing shared:  static style_registration reg(my_styles);
// The registration remembers the file: a change to a style file repaints only the pictures of its
// styles, a change to a kit only those of the style files that include its header (a kit is its
// header, the source file of the same name, and any other file that includes the header without
// registering styles itself), a change to the painting toolkit (paint, recipe, ...) every picture.
struct style_registration {
  explicit style_registration(const std::vector<style_entry>& table, const char* file = __builtin_FILE());
};

// The style of that name, or null; source (when given) receives the name of its file.
style_fn style_find(const std::string& name, std::string* source = nullptr);
// Checks that no style name is registered twice (which one won would depend on the link order);
// reports every clash on stderr.
bool style_check_unique();

// The recipe block of that name among those the running "images" command read, or null.
const recipe* recipe_find(const std::string& name);
// Paints a recipe's picture into a new surface (the caller destroys it); null on a content error
// (reported on stderr). Styles may call it to compose other recipes' pictures.
cairo_surface_t* paint_surface(const recipe& r);
