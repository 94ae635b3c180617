// Lines, rectangles and circles, always blended, optionally smoothed. See draw2d.h.
#include <cmath>

#include "engine/core/render.h"
#include "engine/media/draw2d.h"

// The colour is 0xRRGGBB and its top byte is ignored. For example, 0xFF8000 gives red 255, green
// 128, blue 0.
static void set_color(uint32_t color, uint8_t alpha) {
  rd_color4ub((uint8_t)(color >> 16), (uint8_t)(color >> 8), (uint8_t)color, alpha);
}

void pr2d_line(float x1, float y1, float x2, float y2, uint32_t color, uint8_t alpha, uint32_t fx) {
  batch2d_primbegin(RD_LINES, fx | FXF_BLEND, nullptr);
  set_color(color, alpha);
  // Through the pixel centres, so a line from (x, y) lights pixel (x, y).
  rd_vertex2f(x1 + 0.5f, y1 + 0.5f);
  rd_vertex2f(x2 + 0.5f, y2 + 0.5f);
  batch2d_primend();
}

void pr2d_rect(float x, float y, float w, float h, uint32_t color, uint8_t alpha, uint32_t fx) {
  if (fx & FXF_FILL) {
    batch2d_primbegin(RD_TRIANGLES, fx | FXF_BLEND, nullptr);
    set_color(color, alpha);
    // Two triangles cover the rectangle: (x,y),(x,y+h),(x+w,y+h) and (x+w,y+h),(x+w,y),(x,y).
    rd_vertex2f(x, y);
    rd_vertex2f(x, y + h);
    rd_vertex2f(x + w, y + h);
    rd_vertex2f(x + w, y + h);
    rd_vertex2f(x + w, y);
    rd_vertex2f(x, y);
  } else {
    batch2d_primbegin(RD_LINES, fx | FXF_BLEND, nullptr);
    set_color(color, alpha);
    // Insetting by half a pixel puts the edges on the centres of the outer pixels. With x=10 and
    // w=4, l=10.5 and r=13.5, which lights columns 10 to 13.
    const float l = x + 0.5f, t = y + 0.5f, r = x + w - 0.5f, b = y + h - 0.5f;
    const float px[5] = {l, l, r, r, l}, py[5] = {t, b, b, t, t};
    for (int k = 0; k < 4; k++) {
      rd_vertex2f(px[k], py[k]);
      rd_vertex2f(px[k + 1], py[k + 1]);
    }
  }
  batch2d_primend();
}

void pr2d_circle(float x, float y, float radius, uint32_t color, uint8_t alpha, uint16_t quality, uint32_t fx) {
  if (quality < 1) quality = 1;  // no segments would divide by zero
  if (quality > 360) quality = 360;
  // Table indices are whole degrees from 0 to 360, and i=quality reaches 360, which closes the
  // circle. Rounding gives uneven segments when quality doesn't divide 360: with quality 7, k is
  // about 51.43 and i=1 reads entry 51.
  const double k = 360.0 / quality;
  auto px = [&](int i) { return x + radius * costable[(int)std::nearbyint(k * i)]; };
  auto py = [&](int i) { return y + radius * sintable[(int)std::nearbyint(k * i)]; };
  const bool fill = fx & FXF_FILL;
  batch2d_primbegin(fill ? RD_TRIANGLES : RD_LINES, fx | FXF_BLEND, nullptr);
  set_color(color, alpha);
  for (int i = 0; i < quality; i++) {
    // When filled, each segment becomes a triangle from the centre.
    if (fill) rd_vertex2f(x, y);
    rd_vertex2f(px(i), py(i));
    rd_vertex2f(px(i + 1), py(i + 1));
  }
  batch2d_primend();
}
