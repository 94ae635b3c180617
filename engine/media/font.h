// font: bitmap fonts. A font is a glyph table read from a font info file plus page pictures that
// hold the glyphs; the engine's font list owns every font and frees what is left at shut-down.
// Also the character decoders used by text layout: UTF-8 when FLAG_UTF8 is on, else code page 1251.
// Depends on: texture (page pictures), file, log, app (flags, registered picture formats).
// Limits: glyph codes 0..65535 (larger codes are skipped), at most 256 pages, at most 65535 glyphs,
// metrics within +-65536 pixels. A bad file gives one log line and a null font. Main thread only.
//
// Font info file (".zfi"), all numbers little-endian, no alignment gaps:
//   offset  size  type    field
//        0    13  chars   "ZGL_FONT_INFO" (no terminator)
//       13     2  uint16  number of pages P (0..256)
//       15     2  uint16  number of glyph records N
//       17     4  int32   maxheight: line height in pixels
//       21     4  int32   maxshifty: largest shifty of the font
//       25     4  uint8   padding left, top, right, bottom: pixels around every glyph box in the pages
//       29  52*N          glyph records, then nothing else (trailing bytes are ignored)
// Glyph record, 52 bytes:
//   +0 uint32 character code (Unicode; records with codes above 65535 are skipped; a later record
//      for the same code replaces an earlier one)
//   +4 uint16 page index (0..P-1; glyphs on a missing page advance the pen but draw nothing)
//   +6 uint8 width, +7 uint8 height: the glyph box in pixels, without padding
//   +8 int32 shiftx: box left minus pen x
//   +12 int32 shifty: vertical offset; text drawn at y puts the box's rows at
//       y - maxshifty + (maxheight - height + shifty) .. y - maxshifty + (maxheight + shifty)
//   +16 int32 shiftp: pen advance after the glyph
//   +20 8 x float32 texture coordinates (s, t) of the padded box corners in the order top-left,
//       top-right, bottom-right, bottom-left. The padded box is the glyph box grown by the padding.
//       s = picture x / W, t = 1 - picture y / H, with picture y counted from the top row and W x H
//       the page picture's size (pages should be power-of-two sized: the loader pads other sizes,
//       and the coordinates are used as they are).
// The file must hold at least 29 + 52 * N bytes.
// Page pictures lie beside the info file: page i of "dir/name.zfi" is "dir/name-page<i>.<ext>"
// (i in decimal from 0, ext a registered picture extension in lower case: "jpg" is tried before
// "png"); the first existing file is loaded. A page without a file stays null.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/file.h"
#include "engine/media/texture.h"

// One glyph, owned by its font.
struct zglTCharDesc {
  uint16_t page = 0;
  uint8_t width = 0, height = 0;
  int32_t shiftx = 0, shifty = 0;
  int32_t shiftp = 0;
  zglTPoint2D texcoords[4];  // top-left, top-right, bottom-right, bottom-left
};

struct zglTFont {
  struct {
    uint16_t pages = 0, chars = 0;
  } count;
  std::vector<zglTTexture*> pages;     // one texture per page, null for a missing page
  std::vector<zglTCharDesc*> chardesc;  // 65536 entries (empty in the list head); null = no glyph
  int32_t maxheight = 0;
  int32_t maxshifty = 0;
  uint8_t padding[4] = {0, 0, 0, 0};  // left, top, right, bottom
  zglTFont* prev = nullptr;
  zglTFont* next = nullptr;
};

struct zglTFontManager {
  uint32_t count = 0;
  zglTFont first;  // list head, never a real font
};

extern zglTFontManager managerFont;

// Size limits of the reader.
constexpr uint32_t FONT_HEADER_SIZE = 29;
constexpr uint32_t FONT_RECORD_SIZE = 52;
constexpr uint32_t FONT_MAX_PAGES = 256;
constexpr int32_t FONT_MAX_METRIC = 65536;

// A new empty font (65536 null glyph slots) appended to the list.
zglTFont* font_add();
// Frees the font's glyphs, unlinks and frees it, nulls the pointer (its pages stay in the texture list).
void font_del(zglTFont*& font);
// Loads a font info file and its page pictures; null (and one log line) on failure.
zglTFont* font_loadfromfile(const std::string& filename);
// Reads font info bytes; pages get null slots. name only labels the log line. Null on failure.
zglTFont* font_loadfrommemory(const uint8_t* data, size_t size, const std::string& name = "memory");
// Number of fonts in the list.
uint32_t font_count();
// Deletes every font (shut-down).
void font_freeall();
// Registers the font list's shut-down hooks with the engine (called by media_init).
void font_init();

// Character decoders: the code at byte position pos (0-based) and, in next, the position after it.
// UTF-8: malformed sequences (a stray continuation byte, 0xFE/0xFF, a lead byte whose sequence is cut
// by a non-continuation byte or the end of the text) give 0 and stop at the offending byte.
uint32_t font_getutf8id(const std::string& text, size_t pos, size_t& next);
// Code page 1251: one byte, one character (0x98 gives U+203A).
uint32_t font_getcp1251id(const std::string& text, size_t pos, size_t& next);
// The decoder in force: UTF-8 when FLAG_UTF8 is on in app_flags, else code page 1251.
uint32_t font_getcid(const std::string& text, size_t pos, size_t& next);
