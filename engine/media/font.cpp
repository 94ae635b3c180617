// Font list, font info reader and character decoders. See font.h for the file layout.
#include "engine/media/font.h"

#include <cstring>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/utils.h"

// The font list, whose head is an embedded placeholder font: real fonts hang off first.next, and
// count tracks how many were added minus how many were deleted.
zglTFontManager managerFont;

namespace {

// Exactly 13 bytes with no terminator, so sizeof gives 13 and memcmp checks only these bytes.
constexpr char kMagic[13] = {'Z', 'G', 'L', '_', 'F', 'O', 'N', 'T', '_', 'I', 'N', 'F', 'O'};
// One slot per 16-bit code; glyph records whose code is at or above this are skipped when loading.
constexpr uint32_t kChardescSlots = 65536;
// The largest file worth reading: a header and 65535 records, with room for trailing bytes.
constexpr uint64_t kMaxFileSize = 8u << 20;

// The manager hook that was installed before font_init ran; queries that are not for fonts are
// passed on to it.
void* (*prev_manager)(uint32_t what) = nullptr;

// Windows-1251 bytes 0x80..0xFF as Unicode (0x98, undefined in the code page, maps to U+203A).
constexpr uint16_t kCp1251[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x203A, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Little-endian readers; the caller has checked that the bytes exist.
uint16_t rd16(const uint8_t* p) {
  return (uint16_t)(p[0] | p[1] << 8);
}
uint32_t rd32(const uint8_t* p) {
  return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}
int32_t rdi32(const uint8_t* p) {
  return (int32_t)rd32(p);
}
// The bits are copied with memcpy rather than through a pointer cast, so the four bytes become the
// float without breaking aliasing rules.
float rdf32(const uint8_t* p) {
  uint32_t bits = rd32(p);
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}

// The range is inclusive: -65536 and 65536 both pass, 65537 fails.
bool metric_ok(int32_t v) {
  return v >= -FONT_MAX_METRIC && v <= FONT_MAX_METRIC;
}

void* font_manager(uint32_t what) {
  if (what == ZGL_FONT_MANAGER) return &managerFont;
  return prev_manager ? prev_manager(what) : nullptr;
}

// Logs why the bytes are not a usable font and gives the null result.
zglTFont* font_reject(const std::string& name, const std::string& why) {
  log_add(name + " - broken font info file: " + why);
  return nullptr;
}

}  // namespace

// Walks from the head to the tail, so adding a font costs time in proportion to the number of
// fonts already in the list.
zglTFont* font_add() {
  zglTFont* last = &managerFont.first;
  while (last->next) last = last->next;
  zglTFont* font = new zglTFont;
  font->chardesc.assign(kChardescSlots, nullptr);
  font->prev = last;
  last->next = font;
  managerFont.count++;
  return font;
}

// Only the glyph descriptors are freed here; the page textures stay in the texture list. The count
// is guarded so it never goes below zero.
void font_del(zglTFont*& font) {
  if (!font) return;
  for (zglTCharDesc*& desc : font->chardesc) {
    delete desc;
    desc = nullptr;
  }
  // A listed font always has a prev, at least the head, so unlinking also updates
  // managerFont.first.next when the first font is removed.
  if (font->prev) font->prev->next = font->next;
  if (font->next) font->next->prev = font->prev;
  delete font;
  font = nullptr;
  if (managerFont.count > 0) managerFont.count--;
}

zglTFont* font_loadfrommemory(const uint8_t* data, size_t size, const std::string& name) {
  // The magic is checked before the header length, so 13 to 28 matching bytes give the
  // short-header message, while fewer bytes or other bytes give the "not a font info file"
  // message.
  if (!data || size < sizeof(kMagic) || std::memcmp(data, kMagic, sizeof(kMagic)) != 0) {
    log_add(name + " - it's not a font info file");
    return nullptr;
  }
  if (size < FONT_HEADER_SIZE) return font_reject(name, "short header");
  uint16_t pages = rd16(data + 13);
  uint16_t chars = rd16(data + 15);
  int32_t maxheight = rdi32(data + 17);
  int32_t maxshifty = rdi32(data + 21);
  if (pages > FONT_MAX_PAGES) return font_reject(name, u_inttostr(pages) + " pages");
  if (!metric_ok(maxheight) || !metric_ok(maxshifty)) return font_reject(name, "line metrics out of range");
  // The arithmetic is done in 64 bits. With N = 65535, 29 + 52 * 65535 = 3,407,849 bytes are
  // needed, which is below kMaxFileSize.
  if ((uint64_t)size < FONT_HEADER_SIZE + (uint64_t)FONT_RECORD_SIZE * chars)
    return font_reject(name, u_inttostr(chars) + " glyphs do not fit in " + u_inttostr((int64_t)size) + " bytes");
  // Every record is checked before the font exists, so a bad record leaves nothing behind.
  for (uint32_t i = 0; i < chars; i++) {
    const uint8_t* r = data + FONT_HEADER_SIZE + (size_t)i * FONT_RECORD_SIZE;
    if (!metric_ok(rdi32(r + 8)) || !metric_ok(rdi32(r + 12)) || !metric_ok(rdi32(r + 16)))
      return font_reject(name, "glyph " + u_inttostr(i) + " metrics out of range");
  }

  // The font is created only after every check has passed, so no failure path has to unlink a
  // half-built font.
  zglTFont* font = font_add();
  font->count.pages = pages;
  font->count.chars = chars;
  font->maxheight = maxheight;
  font->maxshifty = maxshifty;
  std::memcpy(font->padding, data + 25, 4);
  // Every page starts null; font_loadfromfile fills in the pages whose picture files exist.
  font->pages.assign(pages, nullptr);
  for (uint32_t i = 0; i < chars; i++) {
    const uint8_t* r = data + FONT_HEADER_SIZE + (size_t)i * FONT_RECORD_SIZE;
    uint32_t code = rd32(r);
    // Skipped records still count in count.chars, which keeps the header's N.
    if (code >= kChardescSlots) continue;
    zglTCharDesc* desc = new zglTCharDesc;
    desc->page = rd16(r + 4);
    desc->width = r[6];
    desc->height = r[7];
    desc->shiftx = rdi32(r + 8);
    desc->shifty = rdi32(r + 12);
    desc->shiftp = rdi32(r + 16);
    for (int k = 0; k < 4; k++) {
      desc->texcoords[k].x = rdf32(r + 20 + k * 8);
      desc->texcoords[k].y = rdf32(r + 24 + k * 8);
    }
    // A later record for the same code frees the earlier descriptor; for a first record the slot
    // is null and the delete does nothing.
    delete font->chardesc[code];
    font->chardesc[code] = desc;
  }
  return font;
}

zglTFont* font_loadfromfile(const std::string& filename) {
  std::string bytes;
  // Files larger than kMaxFileSize are not read and give the "Cannot read" log line.
  if (!file_exists(filename) || !file_readall(filename, bytes, kMaxFileSize)) {
    log_add("Cannot read \"" + filename + "\"");
    return nullptr;
  }
  zglTFont* font = font_loadfrommemory((const uint8_t*)bytes.data(), bytes.size(), filename);
  if (!font) return nullptr;

  // For page 0 and a registered extension "PNG", the name tried is base + "0.png".
  std::string base = file_getdirectory(filename) + file_getname(filename) + "-page";
  uint32_t formats = std::min<uint32_t>(tex_formatscount, (uint32_t)tex_formats.size());
  for (uint32_t i = 0; i < font->count.pages; i++) {
    // Counts down, so formats registered later are tried first; the first file that exists ends
    // the search even if loading it fails.
    for (uint32_t f = formats; f-- > 0;) {
      std::string page = base + u_inttostr(i) + "." + u_strdown(tex_formats[f].extension);
      if (file_exists(page)) {
        font->pages[i] = tex_loadfromfile(page, 0xFF000000, TEX_DEFAULT_2D);
        break;
      }
    }
  }
  return font;
}

uint32_t font_count() {
  return managerFont.count;
}

// font_del nulls only the local copy, but the unlink moves first.next on to the following font, so
// the loop ends.
void font_freeall() {
  while (managerFont.first.next) {
    zglTFont* font = managerFont.first.next;
    font_del(font);
  }
  managerFont.count = 0;
}

void font_init() {
  static bool registered = false;
  if (registered) return;  // a second chain link would make the manager query loop
  registered = true;
  app_hooks.font_count = font_count;
  app_hooks.font_freeall = font_freeall;
  // The manager query is shared by the media lists; answer for fonts and pass the rest on.
  prev_manager = app_hooks.manager;
  app_hooks.manager = font_manager;
}

uint32_t font_getutf8id(const std::string& text, size_t pos, size_t& next) {
  if (pos >= text.size()) {
    next = text.size();
    return 0;
  }
  uint8_t b = (uint8_t)text[pos];
  next = pos + 1;
  int extra;
  uint32_t code;
  if (b < 0x80) return b;
  // A stray continuation byte gives 0 and advances by one byte.
  if (b < 0xC0) return 0;
  // Example: "é" is C3 A9, so extra = 1 and code = 0x03; the loop gives (0x03 << 6) | 0x29 = 0xE9
  // and next = pos + 2.
  if (b < 0xE0) extra = 1, code = b & 0x1F;
  else if (b < 0xF0) extra = 2, code = b & 0x0F;
  else if (b < 0xF8) extra = 3, code = b & 0x07;
  else if (b < 0xFC) extra = 4, code = b & 0x03;
  else if (b < 0xFE) extra = 5, code = b & 0x01;
  else return 0;
  for (int k = 0; k < extra; k++) {
    // On failure next points at the offending byte, or at the end of the text, so the caller
    // resumes there.
    if (next >= text.size() || ((uint8_t)text[next] & 0xC0) != 0x80) return 0;
    code = code << 6 | ((uint8_t)text[next] & 0x3F);
    next++;
  }
  return code;
}

uint32_t font_getcp1251id(const std::string& text, size_t pos, size_t& next) {
  if (pos >= text.size()) {
    next = text.size();
    return 0;
  }
  next = pos + 1;
  uint8_t b = (uint8_t)text[pos];
  // Bytes below 0x80 are their own codes; higher bytes are looked up in the table.
  return b < 0x80 ? b : kCp1251[b - 0x80];
}

uint32_t font_getcid(const std::string& text, size_t pos, size_t& next) {
  // The flag is read on every call, so changing FLAG_UTF8 takes effect from the next character
  // onward.
  return (app_flags & FLAG_UTF8) ? font_getutf8id(text, pos, next) : font_getcp1251id(text, pos, next);
}
