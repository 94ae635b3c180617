// The "images" command: paints every picture of the image recipes and writes the PNG files whose
// bytes changed. A picture's block names its folder under images/, its size and its style; the
// other keys belong to the style (style.h).
#include <fnmatch.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "cg_common.h"
#include "png_write.h"
#include "recipe.h"
#include "style.h"

// Tables registered by style files of their own (a function-local list: registrations run during
// static initialisation, in no fixed order).
static std::vector<const std::vector<style_entry>*>& registered_tables() {
  static std::vector<const std::vector<style_entry>*> tables;
  return tables;
}

style_registration::style_registration(const std::vector<style_entry>& table) { registered_tables().push_back(&table); }

style_fn style_find(const std::string& name) {
  for (auto* table : {&styles_ui, &styles_book, &styles_scene, &styles_particles, &styles_cursor, &styles_pictogram})
    for (auto& e : *table)
      if (name == e.name) return e.fn;
  for (auto* table : registered_tables())
    for (auto& e : *table)
      if (name == e.name) return e.fn;
  return nullptr;
}

// The recipes of the running "images" command, for styles that compose other recipes' pictures.
static const std::vector<recipe>* all_recipes = nullptr;

const recipe* recipe_find(const std::string& name) {
  if (!all_recipes) return nullptr;
  for (const recipe& r : *all_recipes)
    if (r.name == name) return &r;
  return nullptr;
}

cairo_surface_t* paint_surface(const recipe& r) {
  std::vector<double> size = r.nums("size");
  if (size.size() != 2 || size[0] < 1 || size[1] < 1 || size[0] > 4096 || size[1] > 4096) {
    fprintf(stderr, "%s:%d: [%s] needs size = W H (1..4096)\n", r.file.c_str(), r.line, r.name.c_str());
    return nullptr;
  }
  style_fn fn = style_find(r.str("style"));
  if (!fn) {
    fprintf(stderr, "%s:%d: [%s] unknown style \"%s\"\n", r.file.c_str(), r.line, r.name.c_str(), r.str("style").c_str());
    return nullptr;
  }
  int w = int(size[0]), h = int(size[1]);
  cairo_surface_t* s = surf_new(w, h);
  cairo_t* cr = cairo_create(s);
  uint64_t seed = r.has("seed") ? uint64_t(r.num("seed")) * 0x9E3779B97F4A7C15ull + 1 : cg_hash(r.name);
  canvas c{r, w, h, s, cr, seed};
  fn(c);
  cairo_destroy(cr);
  if (!c.ok) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  return s;
}

// Paints one picture; returns its PNG bytes or an empty string on error.
static std::string paint_picture(const recipe& r) {
  cairo_surface_t* s = paint_surface(r);
  if (!s) return "";
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  std::vector<uint8_t> px = surf_rgba(s, int(r.num("snap", 2)));
  cairo_surface_destroy(s);
  return png_encode(px.data(), w, h);
}

int run_images(int argc, char** argv) {
  std::vector<std::string> args;
  std::string manifest, only;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (a == "--manifest" && i + 1 < argc) manifest = argv[++i];
    else if (a == "--only" && i + 1 < argc) only = argv[++i];
    else args.push_back(a);
  }
  if (args.size() != 2) {
    fprintf(stderr, "usage: contentgen images <recipes dir> <out dir> [--manifest file] [--only pattern]\n");
    return 2;
  }
  auto t0 = std::chrono::steady_clock::now();
  std::vector<recipe> recipes;
  if (!recipe_readdir(args[0], recipes)) return 1;
  all_recipes = &recipes;
  // Names are the keys of the picture catalogues: a second picture of the same name would be hidden.
  for (size_t i = 0; i < recipes.size(); i++)
    for (size_t j = 0; j < i; j++)
      if (recipes[i].name == recipes[j].name) {
        fprintf(stderr, "%s:%d: [%s] defined twice (first in %s:%d)\n", recipes[i].file.c_str(), recipes[i].line,
                recipes[i].name.c_str(), recipes[j].file.c_str(), recipes[j].line);
        return 1;
      }
  // A block's picture is named after the block unless "file" names it: pictures of one name in
  // several location folders ("lev_bg") come from blocks of different names ("house.lev_bg").
  std::vector<std::string> outputs(recipes.size()), rel(recipes.size());
  std::vector<int> result(recipes.size(), 0);
  for (size_t i = 0; i < recipes.size(); i++) {
    rel[i] = recipes[i].str("folder", "common") + "/" + recipes[i].str("file", recipes[i].name) + ".png";
    outputs[i] = args[1] + "/" + rel[i];
    for (size_t j = 0; j < i; j++)
      if (rel[i] == rel[j]) {
        fprintf(stderr, "%s:%d: [%s] writes %s, as [%s] does (%s:%d)\n", recipes[i].file.c_str(), recipes[i].line,
                recipes[i].name.c_str(), rel[i].c_str(), recipes[j].name.c_str(), recipes[j].file.c_str(), recipes[j].line);
        return 1;
      }
  }
  // --only takes a shell pattern matched against the block name and the picture's path under the
  // output folder ("levels/house/*"), for trying out a few pictures quickly.
  cg_parallel(recipes.size(), [&](size_t i) {
    if (!only.empty() && fnmatch(only.c_str(), recipes[i].name.c_str(), 0) != 0 &&
        fnmatch(only.c_str(), rel[i].c_str(), 0) != 0)
      return;
    std::string png = paint_picture(recipes[i]);
    result[i] = png.empty() ? -1 : cg_writeifchanged(outputs[i], png);
  });
  int written = 0, failed = 0;
  for (int r : result) written += r == 1, failed += r < 0;
  if (failed) return 1;
  if (only.empty()) cg_manifest(manifest, outputs);
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  printf("images: %zu pictures, %d written, %.2f s\n", recipes.size(), written, secs);
  return 0;
}
