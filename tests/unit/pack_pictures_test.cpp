// The built content pack, pictures and fonts: every picture and font the game asks for by fixed
// name exists (pack_pictures.list beside this file), every picture decodes with the engine's own
// decoder, and every font info file has the byte layout the engine reads, glyph boxes that do not
// bleed into each other under linear filtering, and a glyph for every character of the string table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/media/font.h"
#include "game/framework/helpers.h"
#include "engine/media/png.h"
#include "engine/media/texture.h"

namespace fs = std::filesystem;

namespace {

const std::string data_dir = TEST_DATA_DIR;

struct listed {
  std::string kind, name, extra;  // extra: "W H" for pictures, characters for fonts
};

std::vector<listed> read_list() {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/unit/pack_pictures.list");
  std::vector<listed> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ss(line);
    listed l;
    ss >> l.kind >> l.name;
    std::getline(ss >> std::ws, l.extra);
    out.push_back(l);
  }
  return out;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A decoded picture, rows top first (the decoder hands them bottom-up).
struct picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  bool ok = false;
  uint8_t alpha(int x, int y) const { return rgba[(size_t(y) * w + x) * 4 + 3]; }
};

picture decode(const std::string& path) {
  static bool registered = (png_register(), true);
  (void)registered;
  picture p;
  uint16_t w = 0, h = 0;
  uint8_t* px = tex_decodefile(path, w, h);
  if (!px) return p;
  p.w = w, p.h = h, p.ok = true;
  p.rgba.resize(size_t(w) * h * 4);
  for (int y = 0; y < h; y++) memcpy(&p.rgba[size_t(y) * w * 4], px + size_t(h - 1 - y) * w * 4, size_t(w) * 4);
  delete[] px;
  return p;
}

TEST(PackPictures, EveryListedPictureExistsAtItsSize) {
  int pictures = 0;
  for (auto& l : read_list()) {
    if (l.kind != "picture") continue;
    pictures++;
    std::string path = data_dir + "/images/" + l.name + ".png";
    ASSERT_TRUE(fs::exists(path)) << "missing picture " << l.name;
    picture p = decode(path);
    ASSERT_TRUE(p.ok) << "does not decode: " << l.name;
    if (!l.extra.empty()) {
      int w = 0, h = 0;
      std::istringstream(l.extra) >> w >> h;
      EXPECT_EQ(p.w, w) << l.name;
      EXPECT_EQ(p.h, h) << l.name;
    }
  }
  EXPECT_GT(pictures, 80);
}

TEST(PackPictures, EveryPictureDecodesAndCatalogueFoldersHoldOnlyPng) {
  int count = 0;
  for (auto& e : fs::recursive_directory_iterator(data_dir + "/images")) {
    if (!e.is_regular_file()) continue;
    std::string path = e.path().string();
    EXPECT_EQ(e.path().extension(), ".png") << "catalogues load only *.png: " << path;
    picture p = decode(path);
    EXPECT_TRUE(p.ok && p.w > 0 && p.h > 0) << "our decoder rejects " << path;
    count++;
  }
  EXPECT_GT(count, 80);
}

// Particles are drawn centred and scaled, mostly additively: a sprite whose light reaches the
// picture's border shows a hard square edge.
TEST(PackPictures, ParticlesFadeOutBeforeTheirBorder) {
  for (auto& e : fs::directory_iterator(data_dir + "/images/particles")) {
    picture p = decode(e.path().string());
    ASSERT_TRUE(p.ok) << e.path();
    int worst = 0;
    for (int x = 0; x < p.w; x++) worst = std::max({worst, int(p.alpha(x, 0)), int(p.alpha(x, p.h - 1))});
    for (int y = 0; y < p.h; y++) worst = std::max({worst, int(p.alpha(0, y)), int(p.alpha(p.w - 1, y))});
    EXPECT_LE(worst, 40) << e.path().filename() << " is cut at its border";
  }
}

// The menu adds "fog" twice, 800 pixels apart, scrolling: its left and right edges must meet.
TEST(PackPictures, FogIsSeamlessLeftToRight) {
  picture p = decode(data_dir + "/images/common/fog.png");
  ASSERT_TRUE(p.ok);
  auto coldiff = [&](int a, int b) {
    double sum = 0;
    for (int y = 0; y < p.h; y++) sum += std::abs(int(p.alpha(a, y)) - int(p.alpha(b, y)));
    return sum / p.h;
  };
  double seam = coldiff(p.w - 1, 0), inside = 0;
  for (int x = 1; x < p.w; x++) inside = std::max(inside, coldiff(x - 1, x));
  EXPECT_LE(seam, inside * 1.5 + 0.5);
}

// The scroll draws the pen with its top-left at mouse - (10,160) and the diary centres it at the
// text end + (90,-60): both put the nib at (10,160) of the picture.
TEST(PackPictures, PenNibSitsAtTenOneSixty) {
  picture p = decode(data_dir + "/images/common/pen.png");
  ASSERT_TRUE(p.ok);
  int ink = 0;
  for (int y = 156; y <= 164; y++)
    for (int x = 6; x <= 14; x++) ink += p.alpha(x, y) > 64;
  EXPECT_GT(ink, 3);
  EXPECT_EQ(p.alpha(2, 198), 0);
}

// A font info file read independently of the engine, straight from the byte layout.
struct glyph {
  uint32_t code;
  uint16_t page;
  uint8_t w, h;
  int32_t shiftx, shifty, shiftp;
  float tc[8];
};
struct fontinfo {
  uint16_t pages = 0;
  int32_t maxheight = 0, maxshifty = 0;
  uint8_t pad[4] = {0, 0, 0, 0};
  std::vector<glyph> glyphs;
};

bool read_fontinfo(const std::string& d, fontinfo& f) {
  if (d.size() < 29 || d.compare(0, 13, "ZGL_FONT_INFO") != 0) return false;
  auto u16 = [&](size_t o) { return uint16_t(uint8_t(d[o]) | uint8_t(d[o + 1]) << 8); };
  auto i32 = [&](size_t o) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; i--) v = v << 8 | uint8_t(d[o + i]);
    return int32_t(v);
  };
  f.pages = u16(13);
  uint16_t n = u16(15);
  f.maxheight = i32(17);
  f.maxshifty = i32(21);
  for (int i = 0; i < 4; i++) f.pad[i] = uint8_t(d[25 + i]);
  if (d.size() != 29 + 52 * size_t(n)) return false;
  for (size_t k = 0; k < n; k++) {
    size_t o = 29 + 52 * k;
    glyph g;
    g.code = uint32_t(i32(o));
    g.page = u16(o + 4);
    g.w = uint8_t(d[o + 6]);
    g.h = uint8_t(d[o + 7]);
    g.shiftx = i32(o + 8);
    g.shifty = i32(o + 12);
    g.shiftp = i32(o + 16);
    memcpy(g.tc, d.data() + o + 20, 32);
    f.glyphs.push_back(g);
  }
  return true;
}

// Every character the string table uses (UTF-8, as the game decodes it), control characters aside.
std::set<uint32_t> string_table_chars() {
  std::string text = read_file(data_dir + "/text/strings.cfg");
  std::set<uint32_t> codes;
  for (size_t pos = 0, next = 0; pos < text.size(); pos = next) {
    uint32_t c = font_getutf8id(text, pos, next);
    if (next <= pos) next = pos + 1;
    if (c >= 0x20) codes.insert(c);
  }
  return codes;
}

TEST(PackFonts, LayoutAgreesWithTheEngineAndGlyphBoxesDoNotBleed) {
  for (auto& l : read_list()) {
    if (l.kind != "font") continue;
    SCOPED_TRACE(l.name);
    std::string bytes = read_file(data_dir + "/fonts/" + l.name + ".zfi");
    fontinfo f;
    ASSERT_TRUE(read_fontinfo(bytes, f)) << "not a font info file of the expected size";
    EXPECT_EQ(f.pages, 1);  // the catalogue replaces page 0 only
    EXPECT_GT(f.maxheight, 0);
    for (int i = 0; i < 4; i++) EXPECT_GE(f.pad[i], 1);

    zglTFont* font = font_loadfrommemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), l.name);
    ASSERT_NE(font, nullptr) << "the engine rejects it";
    EXPECT_EQ(font->count.chars, f.glyphs.size());
    EXPECT_EQ(font->maxheight, f.maxheight);
    EXPECT_EQ(font->maxshifty, f.maxshifty);

    picture page = decode(data_dir + "/fonts/" + l.name + ".png");
    ASSERT_TRUE(page.ok);
    EXPECT_EQ(page.w & (page.w - 1), 0) << "page width not a power of two";
    EXPECT_EQ(page.h & (page.h - 1), 0) << "page height not a power of two";

    for (auto& g : f.glyphs) {
      SCOPED_TRACE(g.code);
      ASSERT_LT(g.code, 65536u);
      zglTCharDesc* d = font->chardesc[g.code];
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->width, g.w);
      EXPECT_EQ(d->height, g.h);
      EXPECT_EQ(d->shiftx, g.shiftx);
      EXPECT_EQ(d->shifty, g.shifty);
      EXPECT_EQ(d->shiftp, g.shiftp);
      EXPECT_FLOAT_EQ(d->texcoords[2].x, g.tc[4]);
      EXPECT_FLOAT_EQ(d->texcoords[2].y, g.tc[5]);
      EXPECT_LE(g.shifty, f.maxshifty);

      // The padded glyph box in page pixels: corners in the engine's order, t growing upwards.
      double x0 = g.tc[0] * page.w, y0 = (1 - g.tc[1]) * page.h, x1 = g.tc[4] * page.w, y1 = (1 - g.tc[5]) * page.h;
      EXPECT_FLOAT_EQ(g.tc[2], g.tc[4]);
      EXPECT_FLOAT_EQ(g.tc[6], g.tc[0]);
      EXPECT_FLOAT_EQ(g.tc[3], g.tc[1]);
      EXPECT_FLOAT_EQ(g.tc[7], g.tc[5]);
      EXPECT_NEAR(x1 - x0, g.w + f.pad[0] + f.pad[2], 1e-3);
      EXPECT_NEAR(y1 - y0, g.h + f.pad[1] + f.pad[3], 1e-3);
      int bx0 = int(std::lround(x0)), by0 = int(std::lround(y0)), bx1 = int(std::lround(x1)), by1 = int(std::lround(y1));
      ASSERT_TRUE(bx0 >= 0 && by0 >= 0 && bx1 <= page.w && by1 <= page.h);
      // Ink only inside the glyph box; the padding and the ring just outside the padded box stay clear.
      int ink = 0;
      for (int y = by0 - 1; y <= by1; y++)
        for (int x = bx0 - 1; x <= bx1; x++) {
          if (x < 0 || y < 0 || x >= page.w || y >= page.h) continue;
          bool inside = x >= bx0 + f.pad[0] && x < bx1 - f.pad[2] && y >= by0 + f.pad[1] && y < by1 - f.pad[3];
          if (inside) {
            ink += page.alpha(x, y) > 0;
          } else {
            ASSERT_EQ(page.alpha(x, y), 0) << "bleed at page pixel " << x << "," << y;
          }
        }
      if (g.w && g.h) {
        EXPECT_GT(ink, 0) << "empty glyph box";
      }
    }
    font_del(font);
  }
}

TEST(PackFonts, EveryFontHasEveryCharacterItIsUsedFor) {
  std::set<uint32_t> table = string_table_chars();
  ASSERT_FALSE(table.empty()) << "no string table in the pack";
  for (auto& l : read_list()) {
    if (l.kind != "font") continue;
    fontinfo f;
    ASSERT_TRUE(read_fontinfo(read_file(data_dir + "/fonts/" + l.name + ".zfi"), f)) << l.name;
    std::set<uint32_t> have;
    for (auto& g : f.glyphs) have.insert(g.code);
    std::set<uint32_t> need = table;
    if (!l.extra.empty()) {
      need.clear();
      for (unsigned char ch : l.extra) need.insert(ch);
    }
    need.insert(' ');
    std::string missing;
    for (uint32_t c : need)
      if (!have.count(c)) missing += " U+" + std::to_string(c);
    EXPECT_TRUE(missing.empty()) << l.name << " lacks" << missing;
  }
}

// A player's name may hold any letter name_letter takes: the fonts that show names draw them all.
TEST(PackFonts, NameFontsDrawEveryLetterANameMayHold) {
  for (const char* name : {"ui_font", "hand"}) {
    fontinfo f;
    ASSERT_TRUE(read_fontinfo(read_file(data_dir + "/fonts/" + name + ".zfi"), f)) << name;
    std::set<uint32_t> have;
    for (auto& g : f.glyphs) have.insert(g.code);
    std::string missing;
    for (uint32_t c = 0; c < 0x10000; c++)
      if (name_letter(c) && !have.count(c)) missing += " U+" + std::to_string(c);
    EXPECT_TRUE(missing.empty()) << name << " lacks" << missing;
  }
}

}  // namespace
