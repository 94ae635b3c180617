// draw2d: everything drawn on screen: the batch that joins consecutive quads into one device
// primitive, blend modes and tint, sprites (whole, part, grid-deformed), lines, rectangles and
// circles, the 2D camera, render targets, off-screen culling, degree tables and collision tests.
// Coordinates are logical pixels (800x600), y down, angles in degrees clockwise.
// Limits: FXF_VERTEX_COLORS, FXF_VERTEX_OFFSETS and FXF_SCALE are accepted and ignored (nothing
// sets their values); circles take 1 to 360 segments.
// Depends on: render, screen, app (switch word, engine hooks), texture. Main thread only.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/media/texture.h"

enum : uint32_t {
  FXF_FLIP_X = 0x1,
  FXF_FLIP_Y = 0x2,
  FXF_VERTEX_COLORS = 0x4,
  FXF_VERTEX_OFFSETS = 0x8,
  FXF_SCALE = 0x10,
  FXF_FILL = 0x10000,
  FXF_SMOOTH = 0x20000,
  FXF_BLEND = 0x100000,
  FXF_COLOR = 0x200000,
};

enum : uint8_t {
  BLENDMODE_ALPHA = 0,
  BLENDMODE_ADD = 1,
  BLENDMODE_MULTIPLY = 2,
  BLENDMODE_COLOR = 3,
  BLENDMODE_INVCOLOR = 4,
  BLENDMODE_MULTIPLY2 = 5,
};

enum : uint8_t { RT_FULL_SCREEN = 1, RT_CLEAR_COLOR = 2 };

struct zglTRect {
  float x = 0, y = 0, w = 0, h = 0;
};

struct zglTLine {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct zglTCamera2D {
  float x = 0, y = 0;
  float angle = 0;
  zglTPoint2D zoom{1, 1};
};

struct zglTGrid2D {
  int cols = 0, rows = 0;
  std::vector<std::vector<zglTPoint2D>> grid;  // [cols][rows], node positions relative to the origin
};

struct zglTRenderTarget {
  uint8_t _type = 0;
  uint32_t handle = 0;
  zglTTexture* surface = nullptr;
  uint8_t flags = 0;
  zglTRenderTarget* prev = nullptr;
  zglTRenderTarget* next = nullptr;
};

struct zglTRenderTargetManager {
  uint32_t count = 0;
  zglTRenderTarget first;
};

extern zglTRenderTargetManager managerRTarget;
extern float costable[361], sintable[361];

// Draw state shared by the drawing modules.
extern bool b2d_started, b2d_new;
extern int b2dcur_mode;
extern zglTTexture* b2dcur_tex;
extern uint32_t b2dcur_fx, b2dcur_smooth;
extern uint8_t b2dcur_blend;
extern uint8_t fx2dcolor[4], fx2dcolordef[4];
extern bool cam2dapply;
extern zglTCamera2D cam2dglobal;  // a copy of the applied camera (the default one when none)
// The off-screen test in force: true when the sprite (x, y, w, h, angle) may be visible.
extern bool (*sprite2d_inscreen)(float x, float y, float w, float h, float angle);

// Registers the 2D and texture services with the engine (camera reset, counts, clean-up, managers).
void draw2d_init();

// Opens a batch: consecutive draws share device primitives until something changes.
void batch2d_begin();
// Flushes and closes the batch.
void batch2d_end();
// Ends the open primitive.
void batch2d_flush();
// True when a new primitive must begin for this mode, fx and texture (flushing the old one).
bool batch2d_check(int mode, uint32_t fx, zglTTexture* texture);
// Begins the primitive for one draw call when needed (always outside a batch) with its states:
// blending or the alpha test, texturing, smoothing.
void batch2d_primbegin(int mode, uint32_t fx, zglTTexture* texture);
// Ends the draw call's primitive and switches its states off, unless a batch keeps it open.
void batch2d_primend();
// Flushes when texture is the batch's current one and forgets it (the texture is being deleted).
void batch2d_forget(const zglTTexture* texture);

// Blend mode 0-5 for the colour channels (alpha always one / one-minus-source-alpha).
void fx_setblendmode(uint8_t mode);
// Tint colour 0xRRGGBB used with FXF_COLOR.
void fx2d_setcolor(uint32_t color);

// The whole texture into (x, y, w, h), rotated by angle about its centre.
void ssprite2d_draw(zglTTexture* texture, float x, float y, float w, float h, float angle, uint8_t alpha = 255, uint32_t fx = FXF_BLEND);
// Frame `frame` (1-based) of the texture's frame grid into (x, y, w, h).
void asprite2d_draw(zglTTexture* texture, float x, float y, float w, float h, float angle, uint16_t frame, uint8_t alpha = 255, uint32_t fx = FXF_BLEND);
// The part cutrect (image pixels, y from the top) into (x, y, w, h).
void csprite2d_draw(zglTTexture* texture, float x, float y, float w, float h, float angle, const zglTRect& cutrect, uint8_t alpha = 255, uint32_t fx = FXF_BLEND);
// The texture deformed by the grid with its origin at (x, y).
void sgrid2d_draw(zglTTexture* texture, float x, float y, const zglTGrid2D& grid, uint8_t alpha = 255, uint32_t fx = FXF_BLEND);

// One line (pixel centres).
void pr2d_line(float x1, float y1, float x2, float y2, uint32_t color = 0xFFFFFF, uint8_t alpha = 255, uint32_t fx = 0);
// Outline or filled (FXF_FILL) rectangle.
void pr2d_rect(float x, float y, float w, float h, uint32_t color = 0xFFFFFF, uint8_t alpha = 255, uint32_t fx = 0);
// Outline or filled circle with quality segments.
void pr2d_circle(float x, float y, float radius, uint32_t color = 0xFFFFFF, uint8_t alpha = 255, uint16_t quality = 32, uint32_t fx = 0);

// Applies a camera to all following drawing; null removes it.
void cam2d_apply(const zglTCamera2D* camera);
// A camera at (0, 0), angle 0, zoom 1.
void cam2d_init(zglTCamera2D& camera);
// Removes an applied camera without flushing (2D set-up calls it before loading new matrices).
void cam2d_reset();
// The plain off-screen test and the one used while a camera is applied.
bool sprite2d_inscreen_simple(float x, float y, float w, float h, float angle);
bool sprite2d_inscreen_camera(float x, float y, float w, float h, float angle);

// A render target drawing into surface (flags RT_FULL_SCREEN, RT_CLEAR_COLOR).
zglTRenderTarget* rtarget_add(uint8_t type, zglTTexture* surface, uint8_t flags);
// Redirects drawing into the target; null returns to the screen.
void rtarget_set(zglTRenderTarget* target);
// Deletes the target and its surface; nulls the pointer.
void rtarget_del(zglTRenderTarget*& target);
// Number of render targets.
uint32_t rtarget_count();
// Deletes every render target (shut-down).
void rtarget_freeall();
// Registers the render-target services with the engine (count, clean-up, zgl_get 16).
void rtarget_init();

// Degree-table cosine and sine (any integer angle).
float m_cos(int angle);
float m_sin(int angle);
// Sine and cosine of an angle in radians.
void m_sincos(float angle, float& s, float& c);

// Segment intersection; colpoint (optional) receives the crossing point of the two lines.
bool col2d_line(const zglTLine& a, const zglTLine& b, zglTPoint2D* colpoint);
// Rectangle overlap (touching edges count).
bool col2d_rect(const zglTRect& r1, const zglTRect& r2);
