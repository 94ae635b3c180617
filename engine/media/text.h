// text: drawing and measuring text with bitmap fonts. One line (or lines split by line feeds) with
// alignment, scale, colour and extra character spacing; text wrapped into a rectangle (left, centred,
// right or justified; top, centred or bottom); widths; drawing only the first N characters and
// reporting where the last one went (letter-by-letter writing).
// Layout is separate from drawing: text_layout / text_layoutinrect compute the glyph quads without
// any device, text_draw / text_drawinrect draw what they compute (joining the 2D batch).
// Depends on: font, draw2d (batch), render. Main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/media/draw2d.h"
#include "engine/media/font.h"

enum : uint32_t {
  TEXTF_LEFT = 0x001,
  TEXTF_CENTER = 0x002,
  TEXTF_RIGHT = 0x004,
  TEXTF_JUSTIFY = 0x008,
  TEXTF_TOP = 0x010,
  TEXTF_VCENTER = 0x020,
  TEXTF_BOTTOM = 0x040,
  TEXTF_VERTEX_COLORS = 0x080,
  TEXTF_LENGTH = 0x100,
};

// One word of the rectangle layout: its position (the y given to text_draw), width and text.
struct zglTTextWord {
  int x = 0, y = 0, w = 0;
  std::string str;
};

// One placed glyph: the quad (padding included) and what to draw in it.
struct zglTTextGlyph {
  uint32_t code = 0;
  const zglTCharDesc* desc = nullptr;
  zglTTexture* texture = nullptr;  // the glyph's page; null draws nothing
  float left = 0, top = 0, right = 0, bottom = 0;
};

extern uint8_t textrgba[4];            // R, G, B, A of drawn text
extern float textscale;                // glyph size and advance factor
extern float textstep;                 // extra advance per character (unscaled pixels)
extern int textlength;                 // character budget for TEXTF_LENGTH
extern zglTPoint2D* textlcoord;        // receives the last drawn glyph's top-left (TEXTF_LENGTH)
extern zglTCharDesc* textlchardesc;    // receives a copy of the last drawn glyph (TEXTF_LENGTH)
extern std::vector<zglTTextWord> textwords;  // the rectangle layout's words (grows by 1024)
extern int textwordscount;                   // words placed by the last rectangle layout

// The glyph quads text_draw would draw, appended to out (applies TEXTF_LENGTH's side effects).
void text_layout(zglTFont* font, float x, float y, const std::string& text, uint32_t flags, std::vector<zglTTextGlyph>& out);
// The rectangle layout: fills textwords, then appends the glyph quads of every drawn word.
void text_layoutinrect(zglTFont* font, const zglTRect& rect, const std::string& text, uint32_t flags, std::vector<zglTTextGlyph>& out);

// Draws text at (x, y) with the current colour, scale and step.
void text_draw(zglTFont* font, float x, float y, const std::string& text, uint32_t flags = 0);
// text_draw with its own scale, step, alpha and colour; restores white, 255, scale 1, step 0.
void text_drawex(zglTFont* font, float x, float y, float scale, float step, const std::string& text, uint8_t alpha = 255, uint32_t color = 0xFFFFFF, uint32_t flags = 0);
// Draws text wrapped into rect.
void text_drawinrect(zglTFont* font, const zglTRect& rect, const std::string& text, uint32_t flags = 0);
// text_drawinrect with its own scale, step, alpha and colour; restores the defaults afterwards.
void text_drawinrectex(zglTFont* font, const zglTRect& rect, float scale, float step, const std::string& text, uint8_t alpha = 255, uint32_t color = 0xFFFFFF, uint32_t flags = 0);
// Width of the widest line in unscaled pixels, with step added after every character.
float text_getwidth(zglTFont* font, const std::string& text, float step = 0);
// Budget and outputs for the next TEXTF_LENGTH drawing.
void textfx_setlength(int length, zglTPoint2D* lastcoord = nullptr, zglTCharDesc* lastchardesc = nullptr);
