// Text layout and drawing. See text.h.
#include "engine/media/text.h"

#include <cmath>

#include "engine/core/render.h"

uint8_t textrgba[4] = {255, 255, 255, 255};
float textscale = 1;
float textstep = 0;
int textlength = 0;
zglTPoint2D* textlcoord = nullptr;
zglTCharDesc* textlchardesc = nullptr;
std::vector<zglTTextWord> textwords;
int textwordscount = 0;

namespace {

std::vector<zglTTextGlyph> glyphbuf;  // reused by every drawing call

// Rounds to the nearest integer, saturating far outside any screen so that hostile metrics or
// rectangles cannot overflow the integer layout.
int iround(double v) {
  if (std::isnan(v)) return 0;
  if (v > 1e9) return 1000000000;
  if (v < -1e9) return -1000000000;
  return (int)std::lround(v);
}

// Clamps a layout position far outside any screen (hostile metrics must not overflow).
int sat(int64_t v) {
  return v > 1000000000 ? 1000000000 : v < -1000000000 ? -1000000000 : (int)v;
}

const zglTCharDesc* glyph_of(const zglTFont* font, uint32_t code) {
  return code < font->chardesc.size() ? font->chardesc[code] : nullptr;
}

zglTTexture* page_of(const zglTFont* font, const zglTCharDesc* desc) {
  return desc->page < font->pages.size() ? font->pages[desc->page] : nullptr;
}

// Number of characters as text_draw counts them.
int text_chars(const std::string& text) {
  int n = 0;
  for (size_t pos = 0, next; pos < text.size(); pos = next, n++) font_getcid(text, pos, next);
  return n;
}

void text_restore() {
  textrgba[0] = textrgba[1] = textrgba[2] = textrgba[3] = 255;
  textscale = 1;
  textstep = 0;
}

void text_setcolor(uint8_t alpha, uint32_t color) {
  textrgba[0] = (uint8_t)(color >> 16);
  textrgba[1] = (uint8_t)(color >> 8);
  textrgba[2] = (uint8_t)color;
  textrgba[3] = alpha;
}

// Sends the quads to the device, one primitive per run of glyphs on the same page; inside a 2D
// batch the runs join the batch like sprites.
void text_emit(const std::vector<zglTTextGlyph>& glyphs) {
  zglTTexture* current = nullptr;
  for (const zglTTextGlyph& g : glyphs) {
    if (!g.texture) continue;
    if (g.texture != current) {
      if (current) batch2d_primend();
      batch2d_primbegin(RD_QUADS, FXF_BLEND, g.texture);
      current = g.texture;
    }
    const zglTPoint2D* tc = g.desc->texcoords;
    rd_color4ubv(textrgba);
    rd_texcoord2f(tc[0].x, tc[0].y);
    rd_vertex2f(g.left, g.top);
    rd_texcoord2f(tc[1].x, tc[1].y);
    rd_vertex2f(g.right, g.top);
    rd_texcoord2f(tc[2].x, tc[2].y);
    rd_vertex2f(g.right, g.bottom);
    rd_texcoord2f(tc[3].x, tc[3].y);
    rd_vertex2f(g.left, g.bottom);
  }
  if (current) batch2d_primend();
}

// The word and line cutting of the rectangle layout: fills textwords[0 .. textwordscount).
void text_wraplines(zglTFont* font, const zglTRect& rect, const std::string& text, uint32_t flags) {
  const float s = textscale;
  const int lh = iround(font->maxheight * (double)s);
  const int right = iround((double)rect.w + rect.x - 1);
  const int x0 = iround(rect.x) + 1;
  const double maxline = (double)rect.w - 2;
  int y = iround(rect.y) - lh + 1;
  int count = 0, linefirst = 0, lines = 0;
  int64_t linewidth = 0;
  bool stop = false;

  auto add_word = [&](size_t from, size_t to) {
    if ((size_t)count >= textwords.size()) textwords.resize(textwords.size() + 1024);
    zglTTextWord& w = textwords[count++];
    w.str.assign(text, from, to - from);
    w.w = iround(text_getwidth(font, w.str, textstep) * (double)s);
    linewidth += w.w;
  };

  // hard: the line ended with a line feed or the end of the text (never justified).
  auto end_line = [&](bool hard) {
    y = sat((int64_t)y + lh);
    int n = count - linefirst;
    for (int i = linefirst; i < count; i++) {
      textwords[i].x = i == linefirst ? x0 : sat((int64_t)textwords[i - 1].x + textwords[i - 1].w);
      textwords[i].y = y;
    }
    if (n > 0) {
      const zglTTextWord& last = textwords[count - 1];
      int64_t gap = (int64_t)right - ((int64_t)last.x + last.w);
      auto shift = [&](int i, int64_t by) { textwords[i].x = sat(textwords[i].x + by); };
      if ((flags & TEXTF_JUSTIFY) && n > 1 && !hard) {
        // Word k moves k pixels per round while the gap exceeds the number of word gaps; the
        // last word then takes what is left so that the line ends at the right edge.
        int64_t gaps = n - 1;
        int64_t rounds = gap > gaps ? (gap - gaps + gaps - 1) / gaps : 0;
        for (int k = 1; k < n - 1; k++) shift(linefirst + k, k * rounds);
        shift(count - 1, gap);
      } else if (flags & TEXTF_CENTER) {
        for (int i = linefirst; i < count; i++) shift(i, gap / 2);
      } else if (flags & TEXTF_RIGHT) {
        for (int i = linefirst; i < count; i++) shift(i, gap);
      }
    }
    lines++;
    linefirst = count;
    linewidth = 0;
    if ((int64_t)(lines + 1) * lh > rect.h) stop = true;
  };

  size_t pos = 0, prevpos = 0, wstart = 0;
  uint32_t prev = ' ';
  bool inword = false, first = true, nocarry = false;

  // Ends the word in progress at byte `to`; true when it did not fit and the scan was moved back
  // to its start on a new line.
  auto finish_word = [&](size_t to) {
    inword = false;
    add_word(wstart, to);
    if (linewidth > maxline && count - 1 > linefirst) {
      count--;
      end_line(false);
      pos = wstart;
      while (pos < text.size() && text[pos] == ' ') pos++;
      prev = ' ';
      nocarry = true;
      return true;
    }
    return false;
  };

  while (!stop) {
    if (pos >= text.size()) {
      if (inword && finish_word(text.size())) continue;
      if (count > linefirst) end_line(true);
      break;
    }
    size_t next;
    uint32_t c = font_getcid(text, pos, next);
    bool afterchar = prev != ' ' && prev != 10;
    if (inword && afterchar && (c == ' ' || c == 10)) {
      if (finish_word(pos)) continue;
      if (c == 10) end_line(true);
    } else if (c == 10) {
      // A line feed after a space or another line feed: the line ends, a pending run of spaces
      // is dropped, and an empty line stays empty.
      inword = false;
      end_line(true);
    } else if (!inword) {
      inword = true;
      wstart = (first || prev == 10 || nocarry) ? pos : prevpos;
      first = nocarry = false;
    }
    prev = c;
    prevpos = pos;
    pos = next;
  }
  textwordscount = count;
  if (count == 0) return;

  const zglTTextWord& last = textwords[count - 1];
  int shift = 0;
  if (flags & TEXTF_VCENTER)
    shift = iround((double)rect.h + rect.y - 1 - ((double)last.y + lh)) / 2;
  else if (flags & TEXTF_BOTTOM)
    shift = iround((double)rect.h + rect.y - 1 - ((double)last.y + lh));
  if (shift)
    for (int i = 0; i < count; i++) textwords[i].y = sat((int64_t)textwords[i].y + shift);
}

}  // namespace

void textfx_setlength(int length, zglTPoint2D* lastcoord, zglTCharDesc* lastchardesc) {
  textlength = length;
  textlcoord = lastcoord;
  textlchardesc = lastchardesc;
}

float text_getwidth(zglTFont* font, const std::string& text, float step) {
  if (!font || text.empty()) return 0;
  float widest = 0, line = 0;
  for (size_t pos = 0, next; pos < text.size(); pos = next) {
    uint32_t c = font_getcid(text, pos, next);
    if (c == 10) {
      line = 0;
      continue;
    }
    if (const zglTCharDesc* d = glyph_of(font, c)) line += d->shiftp + step;
    if (line > widest) widest = line;
  }
  return widest;
}

void text_layout(zglTFont* font, float x, float y, const std::string& text, uint32_t flags, std::vector<zglTTextGlyph>& out) {
  if (!font || text.empty()) return;
  const float s = textscale;
  if (flags & TEXTF_CENTER)
    x -= std::round(text_getwidth(font, text, textstep) / 2) * s;
  else if (flags & TEXTF_RIGHT)
    x -= std::round(text_getwidth(font, text, textstep)) * s;
  y -= font->maxshifty * s;
  if (flags & TEXTF_VCENTER)
    y -= (font->maxheight / 2) * s;
  else if (flags & TEXTF_BOTTOM)
    y -= font->maxheight * s;

  const float linex = x;
  const float pl = font->padding[0], pt = font->padding[1], pr = font->padding[2], pb = font->padding[3];
  const bool limited = (flags & TEXTF_LENGTH) != 0;
  const zglTTextGlyph* last = nullptr;
  size_t first = out.size();
  int count = 0;
  for (size_t pos = 0, next; pos < text.size(); pos = next) {
    if (text[pos] == '\n') {
      x = linex;
      y += font->maxheight * s;
    }
    uint32_t c = font_getcid(text, pos, next);
    if (limited && ++count > textlength) break;
    const zglTCharDesc* d = glyph_of(font, c);
    if (!d) continue;
    zglTTextGlyph g;
    g.code = c;
    g.desc = d;
    g.texture = page_of(font, d);
    g.left = x + (d->shiftx - pl) * s;
    g.right = x + (d->width + d->shiftx + pr) * s;
    g.top = y + (font->maxheight - d->height + d->shifty - pt) * s;
    g.bottom = y + (font->maxheight + d->shifty + pb) * s;
    out.push_back(g);
    x += (d->shiftp + textstep) * s;
  }
  // The last drawn glyph is reported whether the budget cut the text or the text ended first, so
  // that a caller writing letter by letter always knows where the pen is.
  if (limited && out.size() > first) {
    last = &out.back();
    if (textlcoord) *textlcoord = {last->left + pl * s, last->top + pt * s};
    if (textlchardesc) *textlchardesc = *last->desc;
  }
}

void text_layoutinrect(zglTFont* font, const zglTRect& rect, const std::string& text, uint32_t flags, std::vector<zglTTextGlyph>& out) {
  textwordscount = 0;
  if (!font || text.empty()) return;
  text_wraplines(font, rect, text, flags);

  const uint32_t wordflags = flags & (TEXTF_VERTEX_COLORS | TEXTF_LENGTH);
  if (!(flags & TEXTF_LENGTH)) {
    for (int i = 0; i < textwordscount; i++)
      text_layout(font, (float)textwords[i].x, (float)textwords[i].y, textwords[i].str, wordflags, out);
    return;
  }
  // The budget is shared by the words: each gets what the words before it left over.
  const int budget = textlength;
  int used = 0;
  for (int i = 0; i < textwordscount && used < budget; i++) {
    textlength = budget - used;
    text_layout(font, (float)textwords[i].x, (float)textwords[i].y, textwords[i].str, wordflags, out);
    used += text_chars(textwords[i].str);
  }
  textlength = budget;
}

void text_draw(zglTFont* font, float x, float y, const std::string& text, uint32_t flags) {
  glyphbuf.clear();
  text_layout(font, x, y, text, flags, glyphbuf);
  text_emit(glyphbuf);
}

void text_drawex(zglTFont* font, float x, float y, float scale, float step, const std::string& text, uint8_t alpha, uint32_t color, uint32_t flags) {
  text_setcolor(alpha, color);
  textscale = scale;
  textstep = step;
  text_draw(font, x, y, text, flags);
  text_restore();
}

void text_drawinrect(zglTFont* font, const zglTRect& rect, const std::string& text, uint32_t flags) {
  glyphbuf.clear();
  text_layoutinrect(font, rect, text, flags, glyphbuf);
  text_emit(glyphbuf);
}

void text_drawinrectex(zglTFont* font, const zglTRect& rect, float scale, float step, const std::string& text, uint8_t alpha, uint32_t color, uint32_t flags) {
  text_setcolor(alpha, color);
  textscale = scale;
  textstep = step;
  text_drawinrect(font, rect, text, flags);
  text_restore();
}
