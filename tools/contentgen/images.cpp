// The "images" command: paints every picture of the image recipes and writes the PNG files whose
// bytes changed. A picture's block names its folder under images/, its size and its style; the
// other keys belong to the style (style.h). With --cache, a picture is painted only when its block,
// its style's source file or the shared painting code changed since it was last written.
#include <fnmatch.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cg_common.h"
#include "png_write.h"
#include "recipe.h"
#include "style.h"

// Tables registered by style files, with the file each comes from (a function-local list:
// registrations run during static initialisation, in no fixed order).
struct style_table {
  const std::vector<style_entry>* table;
  std::string file;
};
static std::vector<style_table>& registered_tables() {
  static std::vector<style_table> tables;
  return tables;
}

style_registration::style_registration(const std::vector<style_entry>& table, const char* file) {
  registered_tables().push_back({&table, std::filesystem::path(file).filename().string()});
}

style_fn style_find(const std::string& name, std::string* source) {
  for (auto& t : registered_tables())
    for (auto& e : *t.table)
      if (name == e.name) {
        if (source) *source = t.file;
        return e.fn;
      }
  return nullptr;
}

bool style_check_unique() {
  bool ok = true;
  std::map<std::string, std::string> seen;
  for (auto& t : registered_tables())
    for (auto& e : *t.table) {
      auto [it, fresh] = seen.emplace(e.name, t.file);
      if (!fresh) {
        fprintf(stderr, "contentgen: style \"%s\" is registered by %s and by %s\n", e.name, it->second.c_str(), t.file.c_str());
        ok = false;
      }
    }
  return ok;
}

// The code under every picture: this command with what it includes (recipes, the PNG writer, the
// painting toolkit), and the libraries that paint and draw text.
static std::set<std::string> shared_code() { return cg_code_closure("images.cpp"); }

static uint64_t shared_code_digest() {
  uint64_t code = cg_files_digest(shared_code());
  FT_Library lib;
  int major = 0, minor = 0, patch = 0;
  if (FT_Init_FreeType(&lib) == 0) {
    FT_Library_Version(lib, &major, &minor, &patch);
    FT_Done_FreeType(lib);
  }
  char libs[128];
  snprintf(libs, sizeof libs, " cairo %s freetype %d.%d.%d", cairo_version_string(), major, minor, patch);
  return cg_hash(std::to_string(code) + libs);
}

// Digest of the code of each style file: the file, what it includes, and the parts of the kits it
// uses. Worked out once per file.
static uint64_t style_code_digest(const std::string& source) {
  static std::map<std::string, uint64_t> known;
  static const std::set<std::string> common = shared_code();
  auto it = known.find(source);
  if (it != known.end()) return it->second;
  return known[source] = cg_files_digest(cg_code_closure(source, true, common));
}

// The cache key of one picture: its block as resolved (inherited keys included), where it goes,
// the digest of its style's code and the shared code.
static uint64_t picture_key(const recipe& r, const std::string& rel, uint64_t shared) {
  std::string source;
  style_find(r.str("style"), &source);
  std::string text = r.name + "\n" + rel + "\n" + std::to_string(shared) + " " + source + " " +
                     std::to_string(style_code_digest(source)) + "\n";
  for (auto& kv : r.keys) text += kv.first + "=" + kv.second + "\n";
  return cg_hash(text);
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
  paint_fault_take();
  cairo_surface_t* s = paint_surface(r);
  // A font that could not be opened (here or in a picture this one composes) would have left the
  // text to a machine-dependent fallback.
  std::string fault = paint_fault_take();
  if (!fault.empty()) {
    fprintf(stderr, "%s:%d: [%s] %s\n", r.file.c_str(), r.line, r.name.c_str(), fault.c_str());
    if (s) cairo_surface_destroy(s);
    return "";
  }
  if (!s) return "";
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  std::vector<uint8_t> px = surf_rgba(s, int(r.num("snap", 2)));
  cairo_surface_destroy(s);
  return png_encode(px.data(), w, h);
}

int run_images(int argc, char** argv) {
  std::vector<std::string> args;
  std::string manifest, only, cachefile;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (a == "--manifest" && i + 1 < argc) manifest = argv[++i];
    else if (a == "--only" && i + 1 < argc) only = argv[++i];
    else if (a == "--cache" && i + 1 < argc) cachefile = argv[++i];
    else args.push_back(a);
  }
  if (args.size() != 2) {
    fprintf(stderr, "usage: contentgen images <recipes dir> <out dir> [--manifest file] [--cache file] [--only pattern]\n");
    return 2;
  }
  auto t0 = std::chrono::steady_clock::now();
  if (!style_check_unique()) return 1;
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
  cg_cache cache;
  cache.load(cachefile);
  uint64_t shared = shared_code_digest();
  std::vector<uint64_t> keys(recipes.size());
  for (size_t i = 0; i < recipes.size(); i++) keys[i] = picture_key(recipes[i], rel[i], shared);
  // --only takes a shell pattern matched against the block name and the picture's path under the
  // output folder ("levels/house/*"), for trying out a few pictures quickly.
  std::vector<char> painted(recipes.size(), 0);
  cg_parallel(recipes.size(), [&](size_t i) {
    if (!only.empty() && fnmatch(only.c_str(), recipes[i].name.c_str(), 0) != 0 &&
        fnmatch(only.c_str(), rel[i].c_str(), 0) != 0)
      return;
    if (cache.fresh(outputs[i], keys[i])) return;
    painted[i] = 1;
    std::string png = paint_picture(recipes[i]);
    result[i] = png.empty() ? -1 : cg_writeifchanged(outputs[i], png);
  });
  int written = 0, failed = 0, count = 0;
  for (size_t i = 0; i < recipes.size(); i++) {
    if (!painted[i]) continue;
    count++;
    written += result[i] == 1;
    failed += result[i] < 0;
    // A failed picture is painted again next time, whatever the cache said before.
    if (result[i] < 0) cache.drop(outputs[i]);
    else cache.put(outputs[i], keys[i]);
  }
  if (!cache.save()) return 1;
  if (failed) return 1;
  if (only.empty()) cg_manifest(manifest, outputs);
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  printf("images: %zu pictures, %d painted, %d written, %.2f s\n", recipes.size(), count, written, secs);
  return 0;
}
