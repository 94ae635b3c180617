// Picture and font catalogues, alpha query. See resources.h.
#include "game/framework/resources.h"

#include <cmath>

#include "engine/core/log.h"
#include "game/framework/helpers.h"
#include "game/framework/miss.h"

// Module state.
timages images;
tfonts fonts;
static std::string pname;        // picture whose pixels are cached
// Owned here: it is freed by getalpha_reset and replaced whenever a different picture is queried.
static uint8_t* pdata = nullptr;  // its pixels, RGBA rows bottom-up, padded width
static int pstride = 0;

// Rebuilds the index after the temporary entries are cut off. Because emplace ignores a name it
// already holds, the lowest index wins, so permanent pictures keep shadowing level pictures.
void timages::reindex() {
  index.clear();
  for (int i = 0; i < count; i++) index.emplace(items[i].name, i);  // emplace keeps the first
}

void timages::add(const std::string& path, const std::string& fname) {
  if (count >= capacity) {
    log_add("Too many pictures, skipped " + path + fname);
    return;
  }
  items[count].content = tex_loadfromfile(path + fname, 0xFF000000, TEX_DEFAULT_2D);
  items[count].name = cutext(fname);
  index.emplace(items[count].name, count);
  count++;
  // Bumping generation makes every particle name drop its cached texture on its next proc.
  generation++;
}

void timages::init(const std::string& path) {
  TF_list l = getfiles(path + "*.png");
  for (int i = 0; i < l.count; i++) add(path, l.items[i]);
  // Everything loaded so far becomes the permanent set. This must run before init_tmp, which keeps
  // entries below last.
  last = count;
}

// The textures of the old temporary set are deleted, so the alpha cache, which may hold one of
// them, is dropped. The index is rebuilt so it no longer maps the removed names before the new
// files are added.
void timages::init_tmp(const std::string& path) {
  for (int i = last; i < count; i++) {
    tex_del(items[i].content);
    items[i].name.clear();
  }
  count = last;
  generation++;
  getalpha_reset();
  reindex();
  TF_list l = getfiles(path + "*.png");
  for (int i = 0; i < l.count; i++) add(path, l.items[i]);
}

zglTTexture* timages::find(const std::string& name) const {
  auto it = index.find(name);
  return it == index.end() ? nullptr : items[it->second].content;
}

zglTTexture* timages::get(const std::string& name) const {
  zglTTexture* tex = find(name);
  if (!tex) miss_note("picture", name);
  return tex;
}

void timages::clear() {
  for (int i = 0; i < count; i++) {
    tex_del(items[i].content);
    items[i].name.clear();
  }
  count = 0;
  last = 0;
  generation++;
  getalpha_reset();
  index.clear();
}

void tfonts::add(const std::string& path, const std::string& fname) {
  if (count >= capacity) {
    log_add("Too many fonts, skipped " + path + fname);
    return;
  }
  zglTFont* f = font_loadfromfile(path + fname);
  if (!f) return;  // the loader logged why
  // Every font has exactly one page picture: <name>.png beside its info file.
  std::string name = cutext(fname);
  // Guarantees that slot 0 exists before the page picture is stored into it.
  if (f->pages.empty()) f->pages.resize(1, nullptr);
  f->pages[0] = tex_loadfromfile(path + name + ".png", 0xFF000000, TEX_DEFAULT_2D);
  items[count].content = f;
  items[count].name = name;
  count++;
}

void tfonts::init(const std::string& path) {
  TF_list l = getfiles(path + "*.zfi");
  for (int i = 0; i < l.count; i++) add(path, l.items[i]);
}

// A linear scan over at most 33 fonts, returning the first match.
zglTFont* tfonts::get(const std::string& name) const {
  for (int i = 0; i < count; i++)
    if (items[i].name == name) return items[i].content;
  miss_note("font", name);
  return nullptr;
}

void tfonts::clear() {
  for (int i = 0; i < count; i++) {
    font_del(items[i].content);
    items[i].name.clear();
  }
  count = 0;
}

// For example, (1, 2, 3) gives 65536 + 512 + 3 = 66051.
uint32_t rgb2(uint8_t r, uint8_t g, uint8_t b) { return (uint32_t)r * 65536 + (uint32_t)g * 256 + b; }

void getalpha_reset() {
  delete[] pdata;
  pdata = nullptr;
  pname.clear();
  pstride = 0;
}

uint8_t getalpha(const std::string& name, float x1, float y1) {
  zglTTexture* tex = images.get(name);
  if (!tex) return 0;
  int px = (int)std::nearbyint(x1);
  // The pixel rows are stored bottom-up, so y is flipped: in a picture 100 high, y1 = 0 reads row
  // 99.
  int py = tex->height - (int)std::nearbyint(y1) - 1;
  if (px < 0 || py < 0 || px > tex->width - 1 || py > tex->height - 1) return 0;
  if (name != pname || !pdata) {
    getalpha_reset();
    int bpp = 0;
    pdata = tex_getdata(tex, bpp);
    // No name is cached on failure, so the next call tries again.
    if (!pdata || bpp != 4) {
      delete[] pdata;
      pdata = nullptr;
      return 0;
    }
    pname = name;
    // Rows are padded. The stride comes from width / u, so width 100 with u 0.78125 gives 128
    // pixels per row.
    pstride = (int)std::nearbyint(tex->width / tex->u);
  }
  // Four bytes per pixel (RGBA); offset 3 is the alpha byte.
  return pdata[((size_t)py * pstride + px) * 4 + 3];
}
