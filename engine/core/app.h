// app: the engine's spine: start-up and shut-down (zgl_init, zgl_destroy), the callback and format
// registry (zgl_reg), the switch word (zgl_enable/zgl_disable), queries (zgl_get), the main loop
// with pause on focus loss and the frame counter, and the window-system event table.
// Depends on: platform, timer, screen, render, input, log. Main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum : uint32_t {
  FLAG_CLEAR_COLOR = 0x0001,
  FLAG_DEPTH_TEST = 0x0002,
  FLAG_CLEAR_DEPTH = 0x0004,
  FLAG_CLEAR_STENCIL = 0x0010,
  FLAG_LETTERBOX = 0x0020,
  FLAG_LETTERBOX_X = 0x0040,
  FLAG_LETTERBOX_Y = 0x0080,
  FLAG_PAUSE_ON_FOCUS_LOSS = 0x0100,
  FLAG_LOG = 0x0200,
  FLAG_LATIN_INPUT = 0x0400,
  FLAG_UTF8 = 0x0800,
  FLAG_CENTRE_WINDOW = 0x1000,
  FLAG_SOUND = 0x2000,
  FLAG_MUSIC_STREAMS = 0x4000,
  FLAG_CULL_OFFSCREEN = 0x8000,
};

enum : uint32_t {
  CB_APP_INIT = 1,
  CB_APP_LOOP = 2,
  CB_LOAD = 3,
  CB_DRAW = 4,
  CB_UPDATE = 5,
  CB_EXIT = 6,
  CB_ACTIVATE = 7,
  REG_TEX_EXTENSION = 16,
  REG_TEX_FILE_LOADER = 17,
  REG_TEX_MEM_LOADER = 18,
  REG_TEX_EFFECT = 19,
  REG_SND_EXTENSION = 32,
  REG_SND_FILE_LOADER = 33,
  REG_SND_MEM_LOADER = 34,
  REG_SND_DECODER = 35,
};

enum : uint32_t {
  ZGL_FPS = 1,
  ZGL_PAUSED = 2,
  ZGL_WORKDIR = 3,
  ZGL_USRHOMEDIR = 4,
  ZGL_LOG_FILENAME = 5,
  ZGL_SCR_ADDCX = 7,
  ZGL_SCR_ADDCY = 8,
  ZGL_DESKTOP_WIDTH = 9,
  ZGL_DESKTOP_HEIGHT = 10,
  ZGL_RESOLUTION_LIST = 11,
  ZGL_TIMER_MANAGER = 12,
  ZGL_TEXTURE_MANAGER = 13,
  ZGL_FONT_MANAGER = 15,
  ZGL_RTARGET_MANAGER = 16,
  ZGL_SOUND_MANAGER = 17,
};

// A registered texture format: upper-case extension and its loaders. A loader returns a new
// width*height*4 RGBA block (rows bottom-up, freed with delete[]) or nullptr.
typedef uint8_t* (*zglTTexFileLoader)(const std::string& filename, uint16_t& width, uint16_t& height);
typedef uint8_t* (*zglTTexMemLoader)(const uint8_t* data, uint32_t size, uint16_t& width, uint16_t& height);
typedef void (*zglTTexEffect)(uint8_t* pixels, uint16_t width, uint16_t height);
struct zglTTextureFormat {
  std::string extension;
  zglTTexFileLoader fileloader = nullptr;
  zglTTexMemLoader memloader = nullptr;
};

// A registered sound format. The file/memory loaders decode a whole effect into 16-bit PCM (new[]);
// the decoder streams music. The stream record belongs to the sound module.
struct zglTSoundStream;
typedef bool (*zglTSndFileLoader)(const std::string& filename, uint8_t*& data, uint32_t& size, uint32_t& format, uint32_t& frequency);
typedef bool (*zglTSndMemLoader)(const uint8_t* src, uint32_t srcsize, uint8_t*& data, uint32_t& size, uint32_t& format, uint32_t& frequency);
struct zglTSoundDecoder {
  std::string ext;
  bool (*open)(zglTSoundStream& stream, const std::string& filename) = nullptr;
  uint32_t (*read)(zglTSoundStream& stream, uint8_t* buffer, uint32_t bytes, bool& end) = nullptr;
  void (*loop)(zglTSoundStream& stream) = nullptr;
  void (*close)(zglTSoundStream& stream) = nullptr;
};
struct zglTSoundFormat {
  std::string extension;
  zglTSndFileLoader fileloader = nullptr;
  zglTSndMemLoader memloader = nullptr;
  zglTSoundDecoder* decoder = nullptr;
};

// Services of higher engine modules that the core calls once they are registered (null until then).
struct zglTEngineHooks {
  void (*cam2d_reset)() = nullptr;            // 2D set-up removes an applied camera
  void (*snd_mainloop)() = nullptr;           // once per loop pass
  void (*snd_pause)(bool pause) = nullptr;    // focus changes
  uint32_t (*rtarget_count)() = nullptr;
  void (*rtarget_freeall)() = nullptr;
  void (*rtarget_restore)() = nullptr;        // after the device was reset
  uint32_t (*tex_count)() = nullptr;
  void (*tex_freeall)() = nullptr;
  uint32_t (*font_count)() = nullptr;
  void (*font_freeall)() = nullptr;
  uint32_t (*snd_count)() = nullptr;
  void (*snd_freeall)() = nullptr;            // sounds, then streams 1..8, then the sound system
  void* (*manager)(uint32_t what) = nullptr;  // zgl_get 13, 15, 16, 17
};
extern zglTEngineHooks app_hooks;

extern bool app_initialized, app_work, app_pause, app_autopause, app_focus, app_log, app_showcursor, app_getsysdirs;
extern std::string app_workdir, app_usrhomedir;
extern double app_dt;
extern uint32_t app_fps, app_fpscount, app_fpsall, app_worktime, app_flags;
extern bool snd_enabled_flag, music_enabled_flag;

extern void (*app_pinit)();
extern void (*app_ploop)();
extern void (*app_pload)();
extern void (*app_pdraw)();
extern void (*app_pexit)();
extern void (*app_pupdate)(double dt);
extern void (*app_pactivate)(bool activate);

// Registered formats; the entry at index count is the one being registered.
extern std::vector<zglTTextureFormat> tex_formats;
extern uint32_t tex_formatscount;
extern zglTTexEffect tex_effect;           // custom effect for TEX_CUSTOM_EFFECT
extern std::vector<zglTSoundFormat> snd_formats;
extern uint32_t snd_formatscount;

// Registers a callback (kinds 1-7) or a media format part (16-19, 32-35); null restores the default.
void zgl_reg(uint32_t what, void* userdata);
// Starts the engine: display, window, device, the init callback and the main loop; returns at the end.
void zgl_init(uint8_t fsaa = 0, uint8_t stencilbits = 0);
// Shuts the engine down in order (called by zgl_init after the loop).
void zgl_destroy();
// Ends the main loop after the current pass.
void zgl_exit();
// Sets switch bits and applies their side effects.
void zgl_enable(uint32_t what);
// Clears switch bits and applies their side effects.
void zgl_disable(uint32_t what);
// Queries a number (fps, pause, letterbox offsets, desktop size, managers).
uintptr_t zgl_get(uint32_t what);
// Queries a text (3 workdir, 4 user data folder, 5 log file name).
std::string zgl_gettext(uint32_t what);
// Finds the executable's folder and the per-user application-data folder.
void zgl_getsysdir();

// The default init callback: clear, load, first frame, start the timers and the fps counter.
void app_init();
// The default loop: pump events, sound pass, pause, timers, update, draw.
void app_mainloop();
// Draws one frame (begin, clear, draw callback, present).
void app_draw();
// One pass of the default loop (tests step the loop with it).
void app_looppass();

// Window-system events, delivered by the platform layer (tests call them directly).
void app_on_quit();
void app_on_paint();
void app_on_focus(bool gained);
void app_on_key(uint8_t code, bool down, bool alt);
void app_on_char(uint32_t codepoint);
void app_on_button(int button, bool down, bool dblclick);
void app_on_wheel(int rotation);
void app_on_resized();
