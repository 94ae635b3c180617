// Render targets: drawing into a texture through a device framebuffer, or, where the device has
// none, by drawing into the back buffer and copying the result into the texture. See draw2d.h.
// The 2D projection is the screen's (y down), so the surface's first row holds the bottom of the
// drawing: the same bottom-up convention as loaded textures, and drawing it as a sprite shows it upright.
#include <cmath>

#include "engine/core/app.h"
#include "engine/core/render.h"
#include "engine/core/screen.h"
#include "engine/media/draw2d.h"

// Module state.
zglTRenderTargetManager managerRTarget;
static zglTRenderTarget* rt_current = nullptr;
static int saved_mode = 2, saved_width = 0, saved_height = 0;
static bool saved_camapply = false;
static zglTCamera2D saved_camera;
static void* (*next_manager)(uint32_t what) = nullptr;

static int round_even(double v) { return (int)std::nearbyint(v); }

zglTRenderTarget* rtarget_add(uint8_t type, zglTTexture* surface, uint8_t flags) {
  if (!surface || surface->u <= 0 || surface->v <= 0) return nullptr;
  batch2d_flush();
  zglTRenderTarget* rt = new zglTRenderTarget();
  rt->_type = type;
  rt->surface = surface;
  rt->flags = flags;
  // The framebuffer shares the surface texture itself, so its current content is already there.
  rt->handle = rd_fb_create(surface->id, round_even(surface->width / surface->u), round_even(surface->height / surface->v));
  zglTRenderTarget* last = &managerRTarget.first;
  while (last->next) last = last->next;
  last->next = rt;
  rt->prev = last;
  managerRTarget.count++;
  return rt;
}

// Ends drawing into the current target and returns to the screen, the previous mode and camera.
static void end_target() {
  zglTRenderTarget* rt = rt_current;
  rt_current = nullptr;
  if (rt->handle) {
    rd_fb_bind(0);
  } else {
    rd_tex_bind(rt->surface->id);
    rd_tex_copyfrom_framebuffer(0, 0, rt->surface->width, rt->surface->height);
  }
  ogl_mode = saved_mode;
  ogl_width = saved_width;
  ogl_height = saved_height;
  scr_set2d();
  if (saved_camapply) cam2d_apply(&saved_camera);
}

void rtarget_set(zglTRenderTarget* target) {
  batch2d_flush();
  if (rt_current) end_target();
  if (!target || !target->surface) return;
  saved_mode = ogl_mode;
  saved_width = ogl_width;
  saved_height = ogl_height;
  saved_camapply = cam2dapply;
  saved_camera = cam2dglobal;
  int w = target->surface->width, h = target->surface->height;
  if (target->flags & RT_FULL_SCREEN) {
    if (app_flags & FLAG_LETTERBOX) {
      w = round_even(ogl_width - 2 * scr_addcx / scr_rescx);
      h = round_even(ogl_height - 2 * scr_addcy / scr_rescy);
    } else {
      w = ogl_width;
      h = ogl_height;
    }
  }
  rt_current = target;
  if (target->handle) rd_fb_bind(target->handle);
  ogl_mode = 1;
  ogl_width = w;
  ogl_height = h;
  scr_set2d();  // projection over the drawing space; removes an applied camera
  rd_viewport(0, 0, target->surface->width, target->surface->height);
  if (target->flags & RT_CLEAR_COLOR) rd_clear(true, false, false);
}

void rtarget_del(zglTRenderTarget*& target) {
  if (!target) return;
  if (target == rt_current) rtarget_set(nullptr);
  rd_fb_delete(target->handle);
  tex_del(target->surface);
  if (target->prev) target->prev->next = target->next;
  if (target->next) target->next->prev = target->prev;
  delete target;
  managerRTarget.count--;
  target = nullptr;
}

uint32_t rtarget_count() { return managerRTarget.count; }

void rtarget_freeall() {
  while (managerRTarget.first.next) {
    zglTRenderTarget* rt = managerRTarget.first.next;
    rtarget_del(rt);
  }
}

static void* rtarget_manager(uint32_t what) {
  if (what == ZGL_RTARGET_MANAGER) return &managerRTarget;
  return next_manager ? next_manager(what) : nullptr;
}

void rtarget_init() {
  static bool registered = false;
  app_hooks.rtarget_count = rtarget_count;
  app_hooks.rtarget_freeall = rtarget_freeall;
  if (registered) return;  // chaining twice would make the manager query loop
  registered = true;
  next_manager = app_hooks.manager;
  app_hooks.manager = rtarget_manager;
}
