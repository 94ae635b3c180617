// batch: the deferred draw list. Each logic tick empties the global batch and records what the
// screen should show; the draw callback replays it as often as frames are drawn, so drawing never
// changes game state. Also the immediate wrappers that apply a tint and a blend mode for exactly one
// engine call. Capacity 8193 commands; further commands in the same tick are dropped.
// Depends on: draw2d, text, resources. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/media/draw2d.h"
#include "engine/media/text.h"

enum tfname : uint8_t {
  fcamset = 0, fdrawgrid = 1, fcircle = 2, fline = 3, frect = 4, ffillrect = 5, fdrawpart = 6,
  fdrawsurface = 7, fdraw = 8, fdrawstretch = 9, fdrawex = 10, ftextout = 11, ftextrect = 12,
};

// One recorded command; only the fields of its kind are meaningful.
struct tfunction {
  tfname fname = fdraw;
  const zglTCamera2D* c_cam = nullptr;               // camera: referenced, not copied
  std::shared_ptr<const zglTGrid2D> g_grid;          // grid: shared with the recorder's copy
  zglTTexture* d_name = nullptr;                     // picture (also the grid's texture)
  zglTFont* f_name = nullptr;
  float x = 0, y = 0, w = 0, h = 0, r = 0, hs = 1, vs = 1, x2 = 0, y2 = 0;
  zglTRect d_rect;
  std::string f_text;
  uint32_t f_flags = 0;
  int f_l = -1;
  float f_s = 1;
  uint8_t a = 255;
  uint32_t c = 0xFFFFFF;
  uint8_t de = 0;
  uint32_t fx = 0;
};

struct tbatch {
  static constexpr int fmax = 8192;
  tfunction items[fmax + 1];
  int count = 0;

  // Empties the list.
  void clear();
  // Replays every command in order (the list stays).
  void release();

  void camset(const zglTCamera2D* cam);
  void line(float x1, float y1, float x2, float y2, uint8_t a, uint32_t c, uint8_t de);
  void circle(float x, float y, float r, uint8_t a, uint32_t c, uint8_t de);
  void rect(float x, float y, float w, float h, uint8_t a, uint32_t c, uint8_t de);
  void fillrect(float x, float y, float w, float h, uint8_t a, uint32_t c, uint8_t de);
  // Pictures by catalogue name (resolved now; an unknown name draws nothing).
  void draw(const std::string& name, float x, float y, uint8_t a = 255, uint32_t c = 0xFFFFFF, uint8_t de = 0, uint32_t fx = 0);
  // Stretched over the corners (x, y) and (w, h): right and bottom, not sizes.
  void drawstretch(const std::string& name, float x, float y, float w, float h, uint8_t a = 255, uint32_t c = 0xFFFFFF, uint8_t de = 0, uint32_t fx = 0);
  // Centred on (x, y), scaled and rotated by r degrees.
  void drawex(const std::string& name, float x, float y, float r, float hs, float vs, uint8_t a = 255, uint32_t c = 0xFFFFFF, uint8_t de = 0, uint32_t fx = 0);
  void drawex(zglTTexture* tex, float x, float y, float r, float hs, float vs, uint8_t a = 255, uint32_t c = 0xFFFFFF, uint8_t de = 0, uint32_t fx = 0);
  // The part rect of the picture into (x, y, w, h).
  void drawpart(const std::string& name, float x, float y, float w, float h, float r, const zglTRect& rect, uint8_t a = 255, uint32_t c = 0xFFFFFF, uint8_t de = 0, uint32_t fx = 0);
  // The picture deformed by a grid (copied and shared with the command).
  void drawgrid(const std::string& name, float x, float y, const zglTGrid2D& grid, uint8_t a = 255, uint32_t c = 0xFFFFFF, uint8_t de = 0, uint32_t fx = 0);
  // A texture outside the catalogue (render targets) stretched over (x, y)-(w, h).
  void drawsurface(zglTTexture* tex, float x, float y, float w, float h, uint8_t a = 255, uint32_t c = 0xFFFFFF, uint8_t de = 0, uint32_t fx = 0);
  // Text by font name; l characters (-1: all).
  void textout(const std::string& name, float x, float y, const std::string& text, uint32_t flags, int l = -1, float s = 1, uint8_t a = 255, uint32_t c = 0xFFFFFF, uint8_t de = 0);
  void textrect(const std::string& name, float x, float y, float w, float h, const std::string& text, uint32_t flags, int l = -1, float s = 1, uint8_t a = 255, uint32_t c = 0xFFFFFF, uint8_t de = 0);

 private:
  tfunction* next(tfname kind);
};

extern tbatch bat;
// Where the last length-limited rectangle text ended (set while the batch is replayed).
extern zglTPoint2D pen;

// Immediate wrappers: each sets the blend mode (and the tint where it has a colour) for one call.
void image_draw(zglTTexture* tex, float x, float y, uint8_t a, uint32_t c, uint8_t de, uint32_t fx);
void image_drawstretch(zglTTexture* tex, float x, float y, float w, float h, uint8_t a, uint32_t c, uint8_t de, uint32_t fx);
void image_drawsurface(zglTTexture* tex, float x, float y, float w, float h, uint8_t a, uint32_t c, uint8_t de, uint32_t fx);
void image_drawex(zglTTexture* tex, float x, float y, float r, float hs, float vs, uint8_t a, uint32_t c, uint8_t de, uint32_t fx);
void image_drawpart(zglTTexture* tex, float x, float y, float w, float h, float r, const zglTRect& rect, uint8_t a, uint32_t c, uint8_t de, uint32_t fx);
void grid_draw(zglTTexture* tex, float x, float y, const zglTGrid2D& grid, uint8_t a, uint32_t c, uint8_t de, uint32_t fx);
void font_textout(zglTFont* font, float x, float y, const std::string& text, uint32_t flags, float s, uint8_t a, uint32_t c, uint8_t de);
void font_textrect(zglTFont* font, float x, float y, float width, float height, const std::string& text, uint32_t flags, float s, uint8_t a, uint32_t c, uint8_t de);
void pr_rect(float x, float y, float w, float h, uint8_t a, uint32_t c, uint8_t de);
void pr_fillrect(float x, float y, float w, float h, uint8_t a, uint32_t c, uint8_t de);
void pr_line(float x1, float y1, float x2, float y2, uint8_t a, uint32_t c, uint8_t de);
void pr_circle(float x, float y, float r, uint8_t a, uint32_t c, uint8_t de);
