// The "fonts" command: FreeType rasterises a font file into the game's font info file (<name>.zfi)
// plus ONE page picture (<name>.png) per recipe block:
//
//   [hand]
//   face     = Z003-MediumItalic.otf   font file (Debian font folders are searched)
//   size     = 26                      pixel size of the em
//   chars    = latin1 cp1252           character sets: ascii, latin1, latin_ext_a, cyrillic, cp1252, digits
//   extra    = ♥                       further characters (UTF-8)
//   text     = yes                     also every character of the --text files (the string table)
//   padding  = 2                       transparent pixels around each glyph box
//   linegap  = 2                       extra pixels above each line
//   embolden = 0.4                     thickens thin strokes by this many pixels
//
// Font info file (little-endian): "ZGL_FONT_INFO", pages (u16), glyph count (u16), maxheight (i32),
// maxshifty (i32), padding left/top/right/bottom (4 bytes), then 52 bytes per glyph: code (u32),
// page (u16), width (u8), height (u8), shiftx (i32), shifty (i32), shiftp (i32), texture coordinates
// of the glyph box with its padding (8 floats: top-left, top-right, bottom-right, bottom-left; t
// grows upwards because the engine stores picture rows bottom-up). A glyph is drawn from the line
// top y at bottom = y + maxheight - maxshifty + shifty, so shifty is the glyph's depth below the
// baseline, maxshifty the deepest one, and the baseline lies at maxheight - maxshifty.
// The page is white with the glyph coverage in alpha (the engine tints it), of power-of-two size so
// that the coordinates need no rescaling.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cg_common.h"
#include "paint.h"
#include "png_write.h"
#include "recipe.h"

struct glyph {
  uint32_t code;
  int w, h, left, top, advance;
  std::vector<uint8_t> cover;  // w x h coverage
  int cx = 0, cy = 0;          // cell position on the page (top-left of the padded box)
};

// Decodes UTF-8 into code points; malformed bytes are skipped.
static std::vector<uint32_t> utf8_codes(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    int n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (n < 0) {
      i++;
      continue;
    }
    uint32_t cp = n == 0 ? c : c & (0x3F >> n);
    bool ok = true;
    for (int k = 1; k <= n; k++) {
      if (i + k >= s.size() || (s[i + k] & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    i += ok ? n + 1 : 1;
    if (ok) out.push_back(cp);
  }
  return out;
}

static void add_set(std::set<uint32_t>& codes, const std::string& name, const recipe& r) {
  if (name == "ascii" || name == "latin1")
    for (uint32_t c = 0x20; c < 0x7F; c++) codes.insert(c);
  if (name == "latin1")
    for (uint32_t c = 0xA0; c <= 0xFF; c++) codes.insert(c);
  if (name == "cp1252")
    for (uint32_t c : {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152,
                       0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A,
                       0x0153, 0x017E, 0x0178})
      codes.insert(c);
  if (name == "latin_ext_a")  // the letters of the Central European and Baltic languages, Turkish, Maltese...
    for (uint32_t c = 0x100; c <= 0x17F; c++) codes.insert(c);
  if (name == "cyrillic")  // Russian, Ukrainian, Belarusian, Serbian, Macedonian, Bulgarian
    for (uint32_t c = 0x400; c <= 0x45F; c++) codes.insert(c);
  if (name == "digits")
    for (uint32_t c = '0'; c <= '9'; c++) codes.insert(c);
  if (name != "ascii" && name != "latin1" && name != "latin_ext_a" && name != "cyrillic" && name != "cp1252" &&
      name != "digits")
    fprintf(stderr, "%s:%d: [%s] unknown character set %s\n", r.file.c_str(), r.line, r.name.c_str(), name.c_str());
}

static void put16(std::string& o, uint32_t v) { o += char(v & 255), o += char(v >> 8 & 255); }
static void put32(std::string& o, uint32_t v) {
  for (int i = 0; i < 32; i += 8) o += char(v >> i & 255);
}
static void putf(std::string& o, float f) {
  uint32_t v;
  memcpy(&v, &f, 4);
  put32(o, v);
}

// Shelf packing into a page of width pw; returns the height used.
static int pack(std::vector<glyph*>& order, int pw, int pad, int gap) {
  int x = gap, y = gap, shelf = 0;
  for (glyph* g : order) {
    int cw = g->w + 2 * pad, ch = g->h + 2 * pad;
    if (x + cw + gap > pw) {
      x = gap;
      y += shelf + gap;
      shelf = 0;
    }
    g->cx = x;
    g->cy = y;
    x += cw + gap;
    shelf = std::max(shelf, ch);
  }
  return y + shelf + gap;
}

// Makes one font; returns false on error.
static bool make_font(const recipe& r, const std::set<uint32_t>& textcodes, const std::string& outdir, int& written) {
  std::string file = font_file(r.str("face"));
  int size = r.integer("size", 20), pad = r.integer("padding", 2), gap = 1, linegap = r.integer("linegap", 0);
  double embolden = r.num("embolden", 0);
  FT_Library lib;
  if (FT_Init_FreeType(&lib)) return false;
  FT_Face face;
  if (FT_New_Face(lib, file.c_str(), 0, &face)) {
    fprintf(stderr, "%s:%d: [%s] cannot open font file %s\n", r.file.c_str(), r.line, r.name.c_str(), file.c_str());
    FT_Done_FreeType(lib);
    return false;
  }
  FT_Set_Pixel_Sizes(face, 0, FT_UInt(size));

  std::set<uint32_t> codes;
  std::string sets = r.str("chars", "latin1");
  for (size_t i = 0; i < sets.size();) {
    size_t j = sets.find(' ', i);
    if (j == std::string::npos) j = sets.size();
    if (j > i) add_set(codes, sets.substr(i, j - i), r);
    i = j + 1;
  }
  for (uint32_t c : utf8_codes(r.str("extra"))) codes.insert(c);
  if (r.str("text") == "yes") codes.insert(textcodes.begin(), textcodes.end());
  codes.insert(' ');

  std::vector<glyph> glyphs;
  for (uint32_t code : codes) {
    if (code < 0x20 || code > 0xFFFF || (code >= 0x7F && code < 0xA0)) continue;
    FT_UInt gi = FT_Get_Char_Index(face, code);
    if (!gi) {
      fprintf(stderr, "contentgen fonts: %s has no glyph for U+%04X\n", r.name.c_str(), code);
      continue;
    }
    if (FT_Load_Glyph(face, gi, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT)) continue;
    FT_GlyphSlot s = face->glyph;
    if (embolden > 0 && s->format == FT_GLYPH_FORMAT_OUTLINE) FT_Outline_Embolden(&s->outline, FT_Pos(embolden * 64));
    if (FT_Render_Glyph(s, FT_RENDER_MODE_NORMAL)) continue;
    glyph g;
    g.code = code;
    g.w = int(s->bitmap.width);
    g.h = int(s->bitmap.rows);
    g.left = s->bitmap_left;
    g.top = s->bitmap_top;
    g.advance = int(std::lround(s->advance.x / 64.0 + (embolden > 0 ? embolden * 0.5 : 0)));
    if (g.w > 255 || g.h > 255) {
      fprintf(stderr, "%s:%d: [%s] glyph U+%04X is larger than 255 pixels\n", r.file.c_str(), r.line, r.name.c_str(), code);
      continue;
    }
    g.cover.resize(size_t(g.w) * g.h);
    for (int y = 0; y < g.h; y++)
      for (int x = 0; x < g.w; x++) g.cover[size_t(y) * g.w + x] = s->bitmap.buffer[y * s->bitmap.pitch + x];
    glyphs.push_back(std::move(g));
  }
  int ascent = int(std::lround(face->size->metrics.ascender / 64.0));
  FT_Done_Face(face);
  FT_Done_FreeType(lib);

  int maxdepth = 0;
  for (auto& g : glyphs) maxdepth = std::max(maxdepth, g.h - g.top);
  int maxshifty = maxdepth, maxheight = ascent + linegap + maxdepth;

  // Tallest first, then by code, for a deterministic tight packing; the smallest power-of-two page wins.
  std::vector<glyph*> order;
  for (auto& g : glyphs) order.push_back(&g);
  std::sort(order.begin(), order.end(), [](glyph* a, glyph* b) { return a->h != b->h ? a->h > b->h : a->code < b->code; });
  int pw = 64, ph = 0;
  for (;; pw *= 2) {
    int used = pack(order, pw, pad, gap);
    ph = 1;
    while (ph < used) ph *= 2;
    if (ph <= pw || pw >= 4096) break;
  }
  if (ph > 4096) {
    fprintf(stderr, "%s:%d: [%s] glyphs do not fit one 4096 page\n", r.file.c_str(), r.line, r.name.c_str());
    return false;
  }
  std::vector<uint8_t> page(size_t(pw) * ph * 4, 0);
  for (auto& g : glyphs)
    for (int y = 0; y < g.h; y++)
      for (int x = 0; x < g.w; x++) {
        uint8_t* p = &page[(size_t(g.cy + pad + y) * pw + g.cx + pad + x) * 4];
        uint8_t a = g.cover[size_t(y) * g.w + x];
        if (a) p[0] = p[1] = p[2] = 255, p[3] = a;
      }
  // Transparent pixels are white too, so that linear filtering never pulls in a dark fringe.
  for (size_t i = 0; i < page.size(); i += 4)
    if (!page[i + 3]) page[i] = page[i + 1] = page[i + 2] = 255;

  std::sort(glyphs.begin(), glyphs.end(), [](const glyph& a, const glyph& b) { return a.code < b.code; });
  std::string zfi = "ZGL_FONT_INFO";
  put16(zfi, 1);
  put16(zfi, uint32_t(glyphs.size()));
  put32(zfi, uint32_t(maxheight));
  put32(zfi, uint32_t(maxshifty));
  for (int i = 0; i < 4; i++) zfi += char(pad);
  for (auto& g : glyphs) {
    put32(zfi, g.code);
    put16(zfi, 0);
    zfi += char(g.w);
    zfi += char(g.h);
    put32(zfi, uint32_t(g.left));
    put32(zfi, uint32_t(g.h - g.top));
    put32(zfi, uint32_t(g.advance));
    float x0 = float(g.cx) / pw, x1 = float(g.cx + g.w + 2 * pad) / pw;
    float t0 = 1 - float(g.cy) / ph, t1 = 1 - float(g.cy + g.h + 2 * pad) / ph;
    for (float v : {x0, t0, x1, t0, x1, t1, x0, t1}) putf(zfi, v);
  }
  std::string base = outdir + "/" + r.name;
  int a = cg_writeifchanged(base + ".zfi", zfi);
  int b = cg_writeifchanged(base + ".png", png_encode(page.data(), pw, ph));
  written += (a == 1) + (b == 1);
  printf("fonts: %s %zu glyphs, line %d, page %dx%d\n", r.name.c_str(), glyphs.size(), maxheight, pw, ph);
  return a >= 0 && b >= 0;
}

// The cache key of one font: its block, the characters it takes from the texts, the font file as
// it is on this machine, and the code that rasterises it.
static uint64_t font_key(const recipe& r, const std::set<uint32_t>& textcodes, uint64_t code) {
  std::string text = r.name + "\n" + std::to_string(code) + "\n";
  for (auto& kv : r.keys) text += kv.first + "=" + kv.second + "\n";
  std::string file = font_file(r.str("face"));
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  auto time = std::filesystem::last_write_time(file, ec);
  text += file + " " + std::to_string(ec ? 0 : size) + " " + std::to_string(time.time_since_epoch().count()) + "\n";
  if (r.str("text") == "yes")
    for (uint32_t c : textcodes) text += std::to_string(c) + ",";
  return cg_hash(text);
}

int run_fonts(int argc, char** argv) {
  std::vector<std::string> args, texts;
  std::string manifest, cachefile;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (a == "--manifest" && i + 1 < argc) manifest = argv[++i];
    else if (a == "--cache" && i + 1 < argc) cachefile = argv[++i];
    else if (a == "--text" && i + 1 < argc) texts.push_back(argv[++i]);
    else args.push_back(a);
  }
  if (args.size() != 2) {
    fprintf(stderr, "usage: contentgen fonts <recipe file> <out dir> [--text file]... [--manifest file] [--cache file]\n");
    return 2;
  }
  std::string text;
  std::vector<recipe> recipes;
  if (!cg_readfile(args[0], text) || !recipe_read(text, args[0], recipes)) {
    fprintf(stderr, "contentgen fonts: cannot read %s\n", args[0].c_str());
    return 1;
  }
  std::set<uint32_t> textcodes;
  for (auto& t : texts) {
    std::string s;
    if (!cg_readfile(t, s)) {
      fprintf(stderr, "contentgen fonts: cannot read %s\n", t.c_str());
      return 1;
    }
    for (uint32_t c : utf8_codes(s)) textcodes.insert(c);
  }
  cg_cache cache;
  cache.load(cachefile);
  uint64_t code = cg_files_digest(cg_code_closure("fonts.cpp"));
  std::vector<std::string> outputs;
  std::vector<uint64_t> keys;
  for (auto& r : recipes) {
    outputs.push_back(args[1] + "/" + r.name + ".zfi");
    outputs.push_back(args[1] + "/" + r.name + ".png");
    keys.push_back(font_key(r, textcodes, code));
  }
  std::vector<int> written(recipes.size(), 0), result(recipes.size(), 0);  // result: 0 cached, 1 made, -1 failed
  cg_parallel(recipes.size(), [&](size_t i) {
    if (cache.fresh(outputs[2 * i], keys[i]) && cache.fresh(outputs[2 * i + 1], keys[i])) return;
    result[i] = make_font(recipes[i], textcodes, args[1], written[i]) ? 1 : -1;
  });
  int made = 0, files = 0;
  bool ok = true;
  for (size_t i = 0; i < recipes.size(); i++) {
    if (result[i] == 0) continue;
    made++;
    files += written[i];
    for (size_t k : {2 * i, 2 * i + 1}) {
      if (result[i] > 0) cache.put(outputs[k], keys[i]);
      else cache.drop(outputs[k]);
    }
    ok = ok && result[i] > 0;
  }
  if (!cache.save() || !ok) return 1;
  cg_manifest(manifest, outputs);
  printf("fonts: %zu fonts, %d made, %d files written\n", recipes.size(), made, files);
  return 0;
}
