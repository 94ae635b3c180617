// Feeds arbitrary bytes to the font info reader. A font that loads is then measured and laid out
// with the bytes after its glyph records as the text (once as UTF-8, once as code page 1251), in a
// line and in rectangles with every alignment, so that hostile metrics reach the layout too.
// Checks: a rejected font leaves the list as it was; a loaded one has every table in range; the
// decoders always move forward; nothing is left in the list afterwards.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/media/font.h"
#include "engine/media/text.h"

static void check(bool ok) {
  if (!ok) abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (log_quiet(true), true);
  (void)quiet;

  uint32_t before = font_count();
  zglTFont* font = font_loadfrommemory(data, size, "fuzz");
  if (!font) {
    check(font_count() == before);
    return 0;
  }
  check(font_count() == before + 1);
  check(font->chardesc.size() == 65536);
  check(font->pages.size() == font->count.pages);
  check(size >= FONT_HEADER_SIZE + (size_t)FONT_RECORD_SIZE * font->count.chars);

  size_t body = FONT_HEADER_SIZE + (size_t)FONT_RECORD_SIZE * font->count.chars;
  std::string text((const char*)data + body, size - body);
  if (text.size() > 512) text.resize(512);

  std::vector<zglTTextGlyph> glyphs;
  const uint32_t flagsets[] = {0, TEXTF_CENTER | TEXTF_VCENTER, TEXTF_RIGHT | TEXTF_BOTTOM,
                               TEXTF_JUSTIFY | TEXTF_LENGTH, TEXTF_JUSTIFY | TEXTF_CENTER};
  const zglTRect rects[] = {{0, 0, 200, 100}, {10.5f, 3.25f, 1, 1}, {-50, -50, 800, 600}};
  for (uint32_t utf8 = 0; utf8 < 2; utf8++) {
    if (utf8) app_flags |= FLAG_UTF8; else app_flags &= ~FLAG_UTF8;
    for (size_t pos = 0, next; pos < text.size(); pos = next) {
      font_getcid(text, pos, next);
      check(next > pos && next <= text.size());
    }
    text_getwidth(font, text, 1.5f);
    zglTPoint2D last;
    zglTCharDesc desc;
    for (uint32_t flags : flagsets) {
      textfx_setlength((int)(text.size() / 2), &last, &desc);
      textscale = (flags & TEXTF_CENTER) ? 2.0f : 1.0f;
      glyphs.clear();
      text_layout(font, 400, 300, text, flags, glyphs);
      for (const zglTRect& r : rects) {
        glyphs.clear();
        text_layoutinrect(font, r, text, flags, glyphs);
        check(textwordscount >= 0 && (size_t)textwordscount <= textwords.size());
      }
    }
  }
  textscale = 1;
  textfx_setlength(0, nullptr, nullptr);
  // The word buffer only grows; releasing it keeps allocations balanced per input, so the leak
  // checker does not rescan memory after every run.
  std::vector<zglTTextWord>().swap(textwords);
  textwordscount = 0;

  font_del(font);
  check(font == nullptr && font_count() == before);
  return 0;
}
