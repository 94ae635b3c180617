// Engine start-up, main loop, switches and the window-system event table. See app.h.
#include "engine/core/app.h"

#include <cmath>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/render.h"
#include "engine/core/screen.h"
#include "engine/core/timer.h"
#include "engine/core/utils.h"
#include "engine/platform/platform.h"

// Module state.
bool app_initialized = false, app_work = false, app_pause = false, app_autopause = true, app_focus = true,
     app_log = false, app_showcursor = false, app_getsysdirs = false;
std::string app_workdir, app_usrhomedir;
double app_dt = 0;
// The starting switch word 0x9201 is FLAG_CULL_OFFSCREEN | FLAG_CENTRE_WINDOW | FLAG_LOG |
// FLAG_CLEAR_COLOR, set directly without running apply_flag for those bits.
uint32_t app_fps = 0, app_fpscount = 0, app_fpsall = 0, app_worktime = 0, app_flags = 0x9201;
bool snd_enabled_flag = true, music_enabled_flag = true;

zglTEngineHooks app_hooks;
std::vector<zglTTextureFormat> tex_formats;
uint32_t tex_formatscount = 0;
zglTTexEffect tex_effect = nullptr;
std::vector<zglTSoundFormat> snd_formats;
uint32_t snd_formatscount = 0;

// No-op defaults let the loop call every callback pointer without a null check.
static void nothing() {}
static void nothing_update(double) {}
static void nothing_activate(bool) {}

// Each pointer starts at its default and is replaced through zgl_reg; passing null there puts the
// default back.
void (*app_pinit)() = app_init;
void (*app_ploop)() = app_mainloop;
void (*app_pload)() = nothing;
void (*app_pdraw)() = nothing;
void (*app_pexit)() = nothing;
void (*app_pupdate)(double) = nothing_update;
void (*app_pactivate)(bool) = nothing_activate;

static uint8_t app_fsaa = 0, app_stencil = 0;

// Texture and sound formats are built across three calls in order. The extension call resets the
// slot at index count, the file-loader call fills it, and only the memory-loader call advances
// count, so a format must be registered extension first and memory loader last. resize(count + 1)
// keeps earlier entries and changes nothing when the slot already exists.
void zgl_reg(uint32_t what, void* userdata) {
  switch (what) {
    case CB_APP_INIT: app_pinit = userdata ? (void (*)())userdata : app_init; break;
    case CB_APP_LOOP: app_ploop = userdata ? (void (*)())userdata : app_mainloop; break;
    case CB_LOAD: app_pload = userdata ? (void (*)())userdata : nothing; break;
    case CB_DRAW: app_pdraw = userdata ? (void (*)())userdata : nothing; break;
    case CB_UPDATE: app_pupdate = userdata ? (void (*)(double))userdata : nothing_update; break;
    case CB_EXIT: app_pexit = userdata ? (void (*)())userdata : nothing; break;
    case CB_ACTIVATE: app_pactivate = userdata ? (void (*)(bool))userdata : nothing_activate; break;
    case REG_TEX_EXTENSION:
      tex_formats.resize(tex_formatscount + 1);
      tex_formats[tex_formatscount] = zglTTextureFormat();
      tex_formats[tex_formatscount].extension = u_strup(userdata ? (const char*)userdata : "");
      break;
    case REG_TEX_FILE_LOADER:
      tex_formats.resize(tex_formatscount + 1);
      tex_formats[tex_formatscount].fileloader = (zglTTexFileLoader)userdata;
      break;
    case REG_TEX_MEM_LOADER:
      tex_formats.resize(tex_formatscount + 1);
      tex_formats[tex_formatscount].memloader = (zglTTexMemLoader)userdata;
      tex_formatscount++;
      break;
    case REG_TEX_EFFECT: tex_effect = (zglTTexEffect)userdata; break;
    case REG_SND_EXTENSION:
      snd_formats.resize(snd_formatscount + 1);
      snd_formats[snd_formatscount] = zglTSoundFormat();
      snd_formats[snd_formatscount].extension = u_strup(userdata ? (const char*)userdata : "");
      break;
    case REG_SND_FILE_LOADER:
      snd_formats.resize(snd_formatscount + 1);
      snd_formats[snd_formatscount].fileloader = (zglTSndFileLoader)userdata;
      break;
    case REG_SND_MEM_LOADER:
      snd_formats.resize(snd_formatscount + 1);
      snd_formats[snd_formatscount].memloader = (zglTSndMemLoader)userdata;
      snd_formatscount++;
      break;
    // A decoder attaches to every already registered format whose upper-cased extension equals its
    // own, so it must come after those formats; a null decoder is ignored.
    case REG_SND_DECODER: {
      zglTSoundDecoder* d = (zglTSoundDecoder*)userdata;
      if (!d) break;
      for (uint32_t i = 0; i < snd_formatscount; i++)
        if (snd_formats[i].extension == u_strup(d->ext)) snd_formats[i].decoder = d;
      break;
    }
    default: break;
  }
}

// Side effects of one switch bit.
static void apply_flag(uint32_t bit, bool on) {
  switch (bit) {
    case FLAG_DEPTH_TEST:
      if (on) rd_enable(RD_DEPTH_TEST);
      else rd_disable(RD_DEPTH_TEST);
      break;
    // Turning letterbox on also sets both axis bits; turning it off resets the scale factors to 1
    // and the offsets to 0.
    case FLAG_LETTERBOX:
      if (on) {
        app_flags |= FLAG_LETTERBOX_X | FLAG_LETTERBOX_Y;
      } else {
        scr_rescx = scr_rescy = 1;
        scr_addcx = scr_addcy = scr_subcx = scr_subcy = 0;
      }
      break;
    case FLAG_PAUSE_ON_FOCUS_LOSS: app_autopause = on; break;
    case FLAG_LOG: app_log = on; break;
    case FLAG_SOUND: snd_enabled_flag = on; break;
    case FLAG_MUSIC_STREAMS: music_enabled_flag = on; break;
    default: break;
  }
}

// The whole mask is stored, but side effects run only for bits 0x0001 to 0x8000, lowest first. For
// example FLAG_SOUND | FLAG_LOG (0x2200) calls apply_flag for 0x0200, then for 0x2000.
void zgl_enable(uint32_t what) {
  app_flags |= what;
  for (uint32_t bit = 1; bit && bit <= 0x8000; bit <<= 1)
    if (what & bit) apply_flag(bit, true);
}

void zgl_disable(uint32_t what) {
  app_flags &= ~what;
  for (uint32_t bit = 1; bit && bit <= 0x8000; bit <<= 1)
    if (what & bit) apply_flag(bit, false);
}

// Unknown queries return 0, as do the four manager queries until app_hooks.manager is set;
// pointers come back as integers.
uintptr_t zgl_get(uint32_t what) {
  switch (what) {
    case ZGL_FPS: return app_fps;
    case ZGL_PAUSED: return app_pause ? 1 : 0;
    case ZGL_SCR_ADDCX: return (uintptr_t)scr_addcx;
    case ZGL_SCR_ADDCY: return (uintptr_t)scr_addcy;
    case ZGL_DESKTOP_WIDTH: return (uintptr_t)scr_desktopw();
    case ZGL_DESKTOP_HEIGHT: return (uintptr_t)scr_desktoph();
    case ZGL_RESOLUTION_LIST: return (uintptr_t)&scr_reslist;
    case ZGL_TIMER_MANAGER: return (uintptr_t)&managerTimer;
    case ZGL_TEXTURE_MANAGER:
    case ZGL_FONT_MANAGER:
    case ZGL_RTARGET_MANAGER:
    case ZGL_SOUND_MANAGER: return app_hooks.manager ? (uintptr_t)app_hooks.manager(what) : 0;
    default: return 0;
  }
}

std::string zgl_gettext(uint32_t what) {
  switch (what) {
    // The folders are looked up on first use if zgl_init has not done it yet.
    case ZGL_WORKDIR:
      if (!app_getsysdirs) zgl_getsysdir();
      return app_workdir;
    case ZGL_USRHOMEDIR:
      if (!app_getsysdirs) zgl_getsysdir();
      return app_usrhomedir;
    case ZGL_LOG_FILENAME: return log_filename();
    default: return "";
  }
}

void zgl_getsysdir() {
  app_workdir = plat_exedir();
  app_usrhomedir = plat_userdatadir();
  app_getsysdirs = true;
}

void zgl_exit() { app_work = false; }

// Runs from a 1000 ms timer set in app_init, so app_fps holds the frames drawn in the last second,
// app_fpsall the running total and app_worktime the seconds counted.
static void app_calcfps() {
  app_fps = app_fpscount;
  app_fpsall += app_fpscount;
  app_fpscount = 0;
  app_worktime++;
}

static void install_handlers() {
  plat_handlers h;
  h.quit = app_on_quit;
  h.paint = app_on_paint;
  h.focus = app_on_focus;
  h.key = app_on_key;
  h.character = app_on_char;
  h.button = app_on_button;
  h.wheel = app_on_wheel;
  h.resized = app_on_resized;
  plat_sethandlers(h);
}

// Each failing step undoes what was already started and returns without running the callbacks. The
// call returns only after the loop has ended and zgl_destroy has run.
void zgl_init(uint8_t fsaa, uint8_t stencilbits) {
  zgl_getsysdir();
  log_init();
  app_fsaa = fsaa;
  app_stencil = stencilbits;
  if (!plat_init()) {
    u_error("Cannot initialise the video system: " + plat_error());
    return;
  }
  if (!scr_create()) {
    plat_quit();
    return;
  }
  app_initialized = true;
  // A window at least as tall as the desktop is made fullscreen.
  if (wnd_height >= scr_desktoph()) wnd_fullscreen = true;
  if (!wnd_create(wnd_width, wnd_height)) {
    plat_quit();
    return;
  }
  // Handlers are installed once the window exists and before the render device is created.
  install_handlers();
  if (!rd_create()) {
    wnd_destroy();
    plat_quit();
    return;
  }
  plat_window_setvsync(scr_vsync);
  wnd_setcaption(wnd_caption);
  // app_work is set before the init callback so the loop callback actually runs.
  app_work = true;
  scr_set2d();
  plat_cursor_show(app_showcursor);
  app_pinit();
  app_ploop();
  zgl_destroy();
}

// Each resource pool logs its count and is then freed while the window and render device still
// exist. The exit callback runs after the window is gone and before the device is destroyed. The
// log closes last so every step can still write to it.
void zgl_destroy() {
  scr_destroy();
  log_add("Timers to free: " + u_inttostr(managerTimer.count));
  timer_freeall();
  log_add("Render Targets to free: " + u_inttostr(app_hooks.rtarget_count ? app_hooks.rtarget_count() : 0));
  if (app_hooks.rtarget_freeall) app_hooks.rtarget_freeall();
  log_add("Textures to free: " + u_inttostr(app_hooks.tex_count ? app_hooks.tex_count() : 0));
  if (app_hooks.tex_freeall) app_hooks.tex_freeall();
  log_add("Fonts to free: " + u_inttostr(app_hooks.font_count ? app_hooks.font_count() : 0));
  if (app_hooks.font_freeall) app_hooks.font_freeall();
  log_add("Sounds to free: " + u_inttostr(app_hooks.snd_count ? app_hooks.snd_count() : 0));
  if (app_hooks.snd_freeall) app_hooks.snd_freeall();
  // Skipped when no full second was counted, which avoids dividing by zero; for example 1801
  // frames over 30 seconds logs 60.
  if (app_worktime > 0) log_add("Average FPS: " + u_inttostr((int64_t)std::nearbyint((double)app_fpsall / app_worktime)));
  app_work = false;
  wnd_destroy();
  app_pexit();
  rd_destroy();
  plat_quit();
  app_initialized = false;
  log_add("End");
  log_close();
}

// app_dt is taken after loading and the first frame, so the first update's delta excludes load
// time; the fps timer starts here.
void app_init() {
  scr_clear();
  app_pload();
  rd_endframe();
  app_dt = timer_getticks();
  timer_reset();
  timer_add(app_calcfps, 1000);
}

// Events are pumped first so a quit or focus change seen now already affects this pass; the sound
// pass runs even while paused.
void app_looppass() {
  plat_pump();
  if (app_hooks.snd_mainloop) app_hooks.snd_mainloop();
  // While paused, the timers and the reference tick are reset on every pass, so after resuming the
  // update delta does not span the pause. The 10 ms sleep keeps the paused loop from spinning.
  if (app_pause) {
    timer_reset();
    app_dt = timer_getticks();
    u_sleep(10);
    return;
  }
  if (!rd_beginframe()) return;
  timer_mainloop();
  // app_dt holds the tick time of the previous pass, and the update callback gets the difference;
  // for example 1016.7 - 1000.0 gives 16.7.
  double t = timer_getticks();
  app_pupdate(t - app_dt);
  app_dt = t;
  app_draw();
}

void app_mainloop() {
  while (app_work) app_looppass();
}

// Checks rd_beginframe itself because paint events call it outside a loop pass.
void app_draw() {
  if (!rd_beginframe()) return;
  scr_set2d();
  scr_clear();
  app_pdraw();
  scr_flush();
  rd_endframe();
  // Frames drawn while paused, such as repaints, are not counted toward fps.
  if (!app_pause) app_fpscount++;
}

void app_on_quit() { app_work = false; }

void app_on_paint() {
  if (app_work) app_draw();
}

// Gaining focus always unpauses, even when the pause was not automatic, and resets key and mouse
// state. Losing focus pauses only when FLAG_PAUSE_ON_FOCUS_LOSS is on. The sound hook gets true on
// loss.
void app_on_focus(bool gained) {
  app_focus = gained;
  if (gained) {
    app_pause = false;
    app_pactivate(true);
    key_reset();
    mouse_reset();
  } else {
    if (app_autopause) app_pause = true;
    app_pactivate(false);
  }
  if (app_hooks.snd_pause) app_hooks.snd_pause(!gained);
}

// The key still reaches input before Alt+F4 ends the loop.
void app_on_key(uint8_t code, bool down, bool alt) {
  if (!app_work) return;
  input_keyevent(code, down);
  if (down && alt && code == K_F4) app_work = false;
}

// Code page 1251 bytes 128-255 as Unicode, for the single-byte text mode.
static const uint16_t cp1251[128] = {
  0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
  0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
  0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
  0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
  0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
  0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
  0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
  0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Backspace becomes a delete, tab becomes two spaces, and other control codes are dropped. In
// UTF-8 mode any code point is encoded. Otherwise ASCII passes as one byte, and a higher code
// point becomes byte 128 + i for the table index i holding it, so index 64 gives byte 192. The
// table's zero entry never matches because code point 0 is already dropped.
void app_on_char(uint32_t codepoint) {
  if (!app_work || !keyscantext) return;
  if (codepoint == 8) {
    key_backspace();
    return;
  }
  if (codepoint == 9) {
    key_inputtext("  ");
    return;
  }
  if (codepoint < 32 || codepoint == 127) return;
  std::string s;
  if (app_flags & FLAG_UTF8) {
    u_utf8append(s, codepoint);
  } else if (codepoint < 128) {
    s += (char)codepoint;
  } else {
    for (int i = 0; i < 128; i++)
      if (cp1251[i] == codepoint) s += (char)(128 + i);
    if (s.empty()) return;  // no byte for this character
  }
  key_inputtext(s);
}

// Button, wheel and resize events are ignored before start-up and after the loop ends.
void app_on_button(int button, bool down, bool dblclick) {
  if (app_work) input_buttonevent(button, down, dblclick);
}

void app_on_wheel(int rotation) {
  if (app_work) input_wheelevent(rotation);
}

void app_on_resized() {
  if (app_work) wnd_on_resized();
}
