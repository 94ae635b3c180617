// Window, display mode, letterbox and 2D projection. See screen.h.
#include "engine/core/screen.h"

#include <cmath>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/render.h"
#include "engine/core/utils.h"
#include "engine/platform/platform.h"

// Module state.
int wnd_x = 0, wnd_y = 0, wnd_width = 800, wnd_height = 600;
bool wnd_fullscreen = false;
int wnd_normalw = 800, wnd_normalh = 600;
std::string wnd_caption = "Ghostlight engine 0.2";

int scr_width = 800, scr_height = 600, scr_refresh = 0;
bool scr_vsync = false, scr_initialized = false, scr_changing = false;
zglTResolutionList scr_reslist;

int scr_resw = 800, scr_resh = 600;
float scr_rescx = 1, scr_rescy = 1;
int scr_addcx = 0, scr_addcy = 0, scr_subcx = 0, scr_subcy = 0;
int ogl_width = 800, ogl_height = 600, ogl_clipx = 0, ogl_clipy = 0, ogl_clipw = 800, ogl_cliph = 600, ogl_clipr = 0;
int ogl_mode = 3;
float ogl_zoomx = 1, ogl_zoomy = 1;

static bool desktop_read = false;
static int desktop_w = 800, desktop_h = 600, desktop_refresh = 0, desktop_bpp = 32;
static int reslist_w[256], reslist_h[256];
// The logical point under the pointer when the display mode last switched, put back under the
// pointer as the window settles into its new size (the window system resizes it in steps).
static bool keep_pointer = false;
static double keep_x = 0, keep_y = 0;
static uint64_t keep_until = 0;
// Until then the window is still settling after a mode switch: its sizes are not the player's.
static uint64_t settle_until = 0;

// Ties to even, as the letterbox figures are defined.
static int round_even(double v) { return (int)std::nearbyint(v); }

void scr_readdesktop(bool force) {
  if (desktop_read && !force) return;
  int w, h, r, b;
  if (plat_desktop(w, h, r, b)) {
    desktop_w = w;
    desktop_h = h;
    desktop_refresh = r;
    desktop_bpp = b;
  } else {
    log_add("Cannot read the desktop mode: " + plat_error());
  }
  desktop_read = true;
}

int scr_desktopw() {
  scr_readdesktop();
  return desktop_w;
}
int scr_desktoph() {
  scr_readdesktop();
  return desktop_h;
}
int scr_desktoprefresh() {
  scr_readdesktop();
  return desktop_refresh;
}

void scr_getreslist() {
  scr_reslist.count = plat_displaymodes(reslist_w, reslist_h, 256);
  scr_reslist.width = reslist_w;
  scr_reslist.height = reslist_h;
}

bool scr_create() {
  scr_readdesktop(true);
  log_add("Current mode: " + u_inttostr(desktop_w) + " x " + u_inttostr(desktop_h));
  scr_getreslist();
  scr_initialized = true;
  return true;
}

void scr_setoptions(uint16_t width, uint16_t height, uint16_t refresh, bool fullscreen, bool vsync) {
  scr_changing = true;
  ogl_width = wnd_width = scr_width = width;
  ogl_height = wnd_height = scr_height = height;
  scr_refresh = refresh;
  wnd_fullscreen = fullscreen;
  scr_vsync = vsync;
  if (!fullscreen) {
    wnd_normalw = width;
    wnd_normalh = height;
  }
  if (!app_initialized) return;
  scr_setvsync(vsync);
  if (height >= scr_desktoph()) wnd_fullscreen = true;
  if (wnd_fullscreen) {
    scr_width = width;
    scr_height = height;
  } else {
    scr_width = scr_desktopw();
    scr_height = scr_desktoph();
    scr_refresh = scr_desktoprefresh();
  }
  if (plat_window_exists()) rd_clear(true, false, false);
  if (wnd_fullscreen)
    log_add("Set screen options: " + u_inttostr(scr_width) + " x " + u_inttostr(scr_height) + " fullscreen");
  else
    log_add("Set screen options: " + u_inttostr(wnd_width) + " x " + u_inttostr(wnd_height) + " windowed");
  if (app_work) wnd_update();
}

void scr_correctresolution(uint16_t width, uint16_t height) {
  if (width == 0 || height == 0) return;
  scr_resw = width;
  scr_resh = height;
  scr_rescx = (float)wnd_width / width;
  scr_rescy = (float)wnd_height / height;
  if (scr_rescx < scr_rescy) {
    scr_addcx = 0;
    scr_addcy = round_even((wnd_height - height * scr_rescx) / 2);
    scr_rescy = scr_rescx;
  } else {
    scr_addcx = round_even((wnd_width - width * scr_rescy) / 2);
    scr_addcy = 0;
    scr_rescx = scr_rescy;
  }
  if (!(app_flags & FLAG_LETTERBOX_Y)) {
    scr_rescy = (float)wnd_height / height;
    scr_addcy = 0;
  }
  if (!(app_flags & FLAG_LETTERBOX_X)) {
    scr_rescx = (float)wnd_width / width;
    scr_addcx = 0;
  }
  ogl_width = round_even(wnd_width / scr_rescx);
  ogl_height = round_even(wnd_height / scr_rescy);
  scr_subcx = ogl_width - width;
  scr_subcy = ogl_height - height;
  scr_setcurrentmode();
  double a = ogl_clipw / scr_rescx / ogl_zoomx, b = ogl_cliph / scr_rescy / ogl_zoomy;
  ogl_clipr = round_even(std::sqrt(a * a + b * b)) / 2;
}

void scr_setvsync(bool vsync) {
  scr_vsync = vsync;
  if (plat_window_exists()) plat_window_setvsync(vsync);
}

void scr_setviewport() {
  if (ogl_mode == 1) return;  // render targets set their own viewport
  int x = 0, y = 0, w = wnd_width, h = wnd_height;
  if ((app_flags & FLAG_LETTERBOX) && ogl_mode == 2) {
    x = scr_addcx;
    y = scr_addcy;
    w = wnd_width - 2 * scr_addcx;
    h = wnd_height - 2 * scr_addcy;
  }
  ogl_clipx = 0;
  ogl_clipy = 0;
  ogl_clipw = w;
  ogl_cliph = h;
  rd_viewport(x, y, w, h);
}

void scr_set2d() {
  if (app_hooks.cam2d_reset) app_hooks.cam2d_reset();
  if (ogl_mode != 1) ogl_mode = 2;
  rd_disable(RD_DEPTH_TEST);
  rd_matrixmode(RD_PROJECTION);
  rd_loadidentity();
  if (ogl_mode == 1) {
    rd_ortho(0, ogl_width, ogl_height, 0, -1, 1);
  } else if (app_flags & FLAG_LETTERBOX) {
    rd_ortho(0, round_even(ogl_width - 2 * scr_addcx / scr_rescx), round_even(ogl_height - 2 * scr_addcy / scr_rescy), 0, -1, 1);
  } else {
    rd_ortho(0, wnd_width, wnd_height, 0, -1, 1);
  }
  rd_matrixmode(RD_MODELVIEW);
  rd_loadidentity();
  scr_setviewport();
}

void scr_setcurrentmode() {
  if (plat_window_exists()) scr_set2d();
}

void scr_clear() {
  rd_clear(app_flags & FLAG_CLEAR_COLOR, app_flags & FLAG_CLEAR_DEPTH, app_flags & FLAG_CLEAR_STENCIL);
}

void scr_flush() {}

void scr_reset() {
  // Full screen here never changes the display mode, so there is nothing to restore.
}

void scr_destroy() { scr_reset(); }

void wnd_setcaption(const std::string& caption) {
  wnd_caption = caption;
  plat_window_setcaption(caption);
}

// Remembers the logical point under the pointer before a mode switch (if the pointer is over the window).
static void pointer_keep_begin() {
  settle_until = plat_counter() + plat_frequency() * 3 / 2;
  keep_pointer = plat_pointer_inside();
  if (!keep_pointer) return;
  int x, y;
  plat_pointer(x, y);
  keep_x = (x - scr_addcx) / scr_rescx;
  keep_y = (y - scr_addcy) / scr_rescy;
  keep_until = settle_until;
}

// Puts the remembered logical point back under the pointer, for a moment after the switch.
static void pointer_keep_apply() {
  if (!keep_pointer) return;
  if (plat_counter() > keep_until) {
    keep_pointer = false;
    return;
  }
  plat_pointer_warp((int)std::lround(scr_addcx + keep_x * scr_rescx), (int)std::lround(scr_addcy + keep_y * scr_rescy));
}

// Takes the real drawable size as the window size (full screen, HiDPI) and re-applies the letterbox.
static void take_drawable_size() {
  int w, h;
  plat_window_drawablesize(w, h);
  if (w <= 0 || h <= 0) return;
  wnd_width = w;
  wnd_height = h;
  ogl_width = w;
  ogl_height = h;
  if (app_flags & FLAG_LETTERBOX) scr_correctresolution(scr_resw, scr_resh);
  else scr_setcurrentmode();
  pointer_keep_apply();
}

void wnd_setsize(int width, int height) {
  wnd_width = width;
  wnd_height = height;
  if (plat_window_exists()) {
    int x = (app_flags & FLAG_CENTRE_WINDOW) ? -1 : wnd_x;
    int y = (app_flags & FLAG_CENTRE_WINDOW) ? -1 : wnd_y;
    plat_window_setmode(x, y, width, height, wnd_fullscreen);
    take_drawable_size();
  } else {
    ogl_width = width;
    ogl_height = height;
  }
}

void wnd_setpos(int x, int y) {
  wnd_x = x;
  wnd_y = y;
  if (plat_window_exists() && !wnd_fullscreen) plat_window_setmode(x, y, wnd_width, wnd_height, false);
}

void wnd_showcursor(bool show) {
  app_showcursor = show;
  // Shown only while the window has the focus; otherwise the desktop's arrow is shown anyway.
  plat_cursor_show(show);
}

void wnd_update() {
  if (!plat_window_exists()) return;
  int x = (app_flags & FLAG_CENTRE_WINDOW) ? -1 : wnd_x;
  int y = (app_flags & FLAG_CENTRE_WINDOW) ? -1 : wnd_y;
  pointer_keep_begin();
  plat_window_setmode(x, y, wnd_width, wnd_height, wnd_fullscreen);
  plat_window_setcaption(wnd_caption);
  take_drawable_size();
  scr_changing = false;
}

void wnd_on_resized() {
  take_drawable_size();
  // The player's own window size (not a maximised one, nor one on the way between modes) is the one
  // to come back to.
  if (!wnd_fullscreen && !plat_window_maximized() && plat_counter() > settle_until) {
    int w, h;
    plat_window_size(w, h);
    if (w > 0 && h > 0 && h < scr_desktoph()) {
      wnd_normalw = w;
      wnd_normalh = h;
    }
  }
}

bool wnd_create(int width, int height) {
  int x = -1, y = -1;
  if (!(app_flags & FLAG_CENTRE_WINDOW)) {
    x = wnd_x;
    y = wnd_y;
  }
  if (!plat_window_create(wnd_caption, x, y, width, height, wnd_fullscreen, 0, 0)) {
    u_error("Cannot create window: " + plat_error());
    return false;
  }
  plat_window_getpos(wnd_x, wnd_y);
  int w, h;
  plat_window_drawablesize(w, h);
  if (w > 0 && h > 0) {
    wnd_width = w;
    wnd_height = h;
    ogl_width = w;
    ogl_height = h;
  }
  scr_changing = false;
  return true;
}

void wnd_destroy() { plat_window_destroy(); }
