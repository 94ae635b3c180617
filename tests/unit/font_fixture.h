// A small hand-made font for text tests, written in the font info file format so that the same
// bytes serve the reader tests, the layout tests, the drawing tests and the fuzz seeds.
//   line height 10, maxshifty 2, padding 1 on every side, one page;
//   'a'..'z': box 4x6, advance 5, except 'w' (box 8x6, advance 9);
//   ' ': empty box, advance 3; U+00E9 advance 7; U+0416 advance 8; '?' and '\n' have no glyph.
// Every glyph maps to the whole page picture (texture corners (0,1) (1,1) (1,0) (0,0)).
#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace fixture {

struct Glyph {
  uint32_t code;
  uint16_t page;
  uint8_t width, height;
  int32_t shiftx, shifty, shiftp;
};

inline void put16(std::string& s, uint16_t v) {
  s += (char)(v & 0xFF);
  s += (char)(v >> 8);
}
inline void put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; i++) s += (char)((v >> (8 * i)) & 0xFF);
}
inline void putf(std::string& s, float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, 4);
  put32(s, bits);
}

// One 52-byte glyph record.
inline std::string record(const Glyph& g) {
  std::string s;
  put32(s, g.code);
  put16(s, g.page);
  s += (char)g.width;
  s += (char)g.height;
  put32(s, (uint32_t)g.shiftx);
  put32(s, (uint32_t)g.shifty);
  put32(s, (uint32_t)g.shiftp);
  const float tc[8] = {0, 1, 1, 1, 1, 0, 0, 0};
  for (float f : tc) putf(s, f);
  return s;
}

// The 29-byte header; count is the declared number of glyph records.
inline std::string header(uint16_t pages, uint16_t count, int32_t maxheight, int32_t maxshifty,
                          std::array<uint8_t, 4> padding) {
  std::string s = "ZGL_FONT_INFO";
  put16(s, pages);
  put16(s, count);
  put32(s, (uint32_t)maxheight);
  put32(s, (uint32_t)maxshifty);
  for (uint8_t p : padding) s += (char)p;
  return s;
}

inline std::vector<Glyph> glyphs() {
  std::vector<Glyph> g;
  for (uint32_t c = 'a'; c <= 'z'; c++) g.push_back({c, 0, 4, 6, 0, 0, 5});
  g['w' - 'a'] = {'w', 0, 8, 6, 0, 0, 9};
  g.push_back({' ', 0, 0, 0, 0, 0, 3});
  g.push_back({0xE9, 0, 4, 8, 0, 0, 7});
  g.push_back({0x416, 0, 6, 6, 0, 0, 8});
  return g;
}

// The whole fixture font file.
inline std::string bytes() {
  std::vector<Glyph> g = glyphs();
  std::string s = header(1, (uint16_t)g.size(), 10, 2, {1, 1, 1, 1});
  for (const Glyph& x : g) s += record(x);
  return s;
}

}  // namespace fixture
