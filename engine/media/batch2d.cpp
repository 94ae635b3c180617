// The 2D batch (consecutive draws share one device primitive), blend modes and tint, and the
// registration of the 2D and texture services with the engine. See draw2d.h.
#include "engine/core/app.h"
#include "engine/core/render.h"
#include "engine/media/draw2d.h"

// Module state.
bool b2d_started = false, b2d_new = false;
int b2dcur_mode = 0;
zglTTexture* b2dcur_tex = nullptr;
uint32_t b2dcur_fx = 0, b2dcur_smooth = 0;
uint8_t b2dcur_blend = 0;
uint8_t fx2dcolor[4] = {255, 255, 255, 255};
uint8_t fx2dcolordef[4] = {255, 255, 255, 255};

void batch2d_begin() {
  b2d_started = true;
  b2d_new = true;
}

void batch2d_end() {
  batch2d_flush();
  b2dcur_mode = 0;
  b2dcur_tex = nullptr;
  b2dcur_fx = 0;
  b2dcur_blend = 0;
  b2dcur_smooth = 0;
  b2d_started = false;
}

// Switches off every state a draw call may have switched on.
static void states_off() {
  rd_disable(RD_TEXTURE_2D);
  rd_disable(RD_ALPHA_TEST);
  rd_disable(RD_BLEND);
}

void batch2d_flush() {
  if (!b2d_started || b2d_new) return;
  rd_end();
  states_off();
  if (b2dcur_smooth) {
    rd_disable(RD_LINE_SMOOTH);
    rd_disable(RD_POLYGON_SMOOTH);
  }
  b2d_new = true;
}

bool batch2d_check(int mode, uint32_t fx, zglTTexture* texture) {
  // A change of FXF_BLEND switches between blending and the alpha test, so it needs its own
  // primitive whatever the blend mode. Blend-mode changes flush in fx_setblendmode.
  if (mode != b2dcur_mode || texture != b2dcur_tex || (fx & FXF_BLEND) != (b2dcur_fx & FXF_BLEND) ||
      (fx & FXF_SMOOTH) != b2dcur_smooth) {
    if (!b2d_new) batch2d_flush();
    b2d_new = true;
  }
  b2dcur_mode = mode;
  b2dcur_tex = texture;
  b2dcur_fx = fx;
  b2dcur_smooth = fx & FXF_SMOOTH;
  if (!(fx & FXF_BLEND)) b2dcur_blend = 0;
  const bool result = b2d_new;
  b2d_new = false;
  return result;
}

void batch2d_primbegin(int mode, uint32_t fx, zglTTexture* texture) {
  if (b2d_started && !batch2d_check(mode, fx, texture)) return;
  if ((fx & FXF_BLEND) || !texture)
    rd_enable(RD_BLEND);
  else
    rd_enable(RD_ALPHA_TEST);
  if (texture) {
    rd_enable(RD_TEXTURE_2D);
    rd_tex_bind(texture->id);
  }
  if (fx & FXF_SMOOTH) {
    rd_enable(RD_LINE_SMOOTH);
    rd_enable(RD_POLYGON_SMOOTH);
  }
  rd_begin(mode);
}

void batch2d_primend() {
  if (b2d_started) return;
  rd_end();
  states_off();
  rd_disable(RD_LINE_SMOOTH);
  rd_disable(RD_POLYGON_SMOOTH);
}

void batch2d_forget(const zglTTexture* texture) {
  if (!texture || texture != b2dcur_tex) return;
  batch2d_flush();
  b2dcur_tex = nullptr;
}

void fx_setblendmode(uint8_t mode) {
  if (b2d_started && mode != b2dcur_blend) batch2d_flush();
  b2dcur_blend = mode;
  switch (mode) {
    case BLENDMODE_ALPHA: rd_blendfunc(RD_SRC_ALPHA, RD_ONE_MINUS_SRC_ALPHA); break;
    case BLENDMODE_ADD: rd_blendfunc(RD_SRC_ALPHA, RD_ONE); break;
    case BLENDMODE_MULTIPLY: rd_blendfunc(RD_ZERO, RD_SRC_COLOR); break;
    case BLENDMODE_COLOR: rd_blendfunc(RD_SRC_COLOR, RD_ONE_MINUS_SRC_COLOR); break;
    case BLENDMODE_INVCOLOR: rd_blendfunc(RD_ONE_MINUS_SRC_COLOR, RD_SRC_COLOR); break;
    case BLENDMODE_MULTIPLY2: rd_blendfunc(RD_ZERO, RD_SRC_COLOR); break;
    default: break;  // unknown modes leave the device's blend function as it is
  }
}

void fx2d_setcolor(uint32_t color) {
  fx2dcolor[0] = (uint8_t)(color >> 16);
  fx2dcolor[1] = (uint8_t)(color >> 8);
  fx2dcolor[2] = (uint8_t)color;
}

void draw2d_init() {
  tex_init();
  app_hooks.cam2d_reset = cam2d_reset;
  rtarget_init();
}
