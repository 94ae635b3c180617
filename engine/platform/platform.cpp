// SDL2 back end of the platform layer. See platform.h.
#include "engine/platform/platform.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <climits>

// Module state.
static plat_handlers handlers;
// The single window and its GL context. Both are null whenever no window exists, and the window
// and getter calls below do nothing in that state.
static SDL_Window* window = nullptr;
static SDL_GLContext glcontext = nullptr;
static bool video_ready = false;
static std::string last_error;
// When set, the counter, frequency and sleep calls use a simulated microsecond clock instead of
// SDL's. Sleeping then advances the clock at once without waiting.
static bool clock_manual = false;
static uint64_t clock_manual_counter = 0;  // microseconds
// When set, the pointer position, buttons and inside state come from the values below, not from
// SDL. The injected coordinates are returned as given and are not scaled for HiDPI.
static bool pointer_injected = false;
static int pointer_x = 0, pointer_y = 0;
static uint32_t pointer_buttons = 0;
static bool pointer_outside = false;
static bool cursor_shown = true;
// When set, plat_desktop reports these sizes with a fixed 60 Hz and 32 bits per pixel, and never
// touches SDL.
static bool desktop_injected = false;
static int desktop_w = 0, desktop_h = 0;

// Linux key positions (SDL scan codes) to PC set-1 scan codes, the codes the game asks for.
static const struct { SDL_Scancode sdl; uint8_t pc; } key_map[] = {
#define K(sdl, pc) {sdl, pc},
  K(SDL_SCANCODE_ESCAPE, 0x01) K(SDL_SCANCODE_1, 0x02) K(SDL_SCANCODE_2, 0x03) K(SDL_SCANCODE_3, 0x04)
  K(SDL_SCANCODE_4, 0x05) K(SDL_SCANCODE_5, 0x06) K(SDL_SCANCODE_6, 0x07) K(SDL_SCANCODE_7, 0x08)
  K(SDL_SCANCODE_8, 0x09) K(SDL_SCANCODE_9, 0x0A) K(SDL_SCANCODE_0, 0x0B) K(SDL_SCANCODE_MINUS, 0x0C)
  K(SDL_SCANCODE_EQUALS, 0x0D) K(SDL_SCANCODE_BACKSPACE, 0x0E) K(SDL_SCANCODE_TAB, 0x0F)
  K(SDL_SCANCODE_Q, 0x10) K(SDL_SCANCODE_W, 0x11) K(SDL_SCANCODE_E, 0x12) K(SDL_SCANCODE_R, 0x13)
  K(SDL_SCANCODE_T, 0x14) K(SDL_SCANCODE_Y, 0x15) K(SDL_SCANCODE_U, 0x16) K(SDL_SCANCODE_I, 0x17)
  K(SDL_SCANCODE_O, 0x18) K(SDL_SCANCODE_P, 0x19) K(SDL_SCANCODE_LEFTBRACKET, 0x1A)
  K(SDL_SCANCODE_RIGHTBRACKET, 0x1B) K(SDL_SCANCODE_RETURN, 0x1C) K(SDL_SCANCODE_LCTRL, 0x1D)
  K(SDL_SCANCODE_A, 0x1E) K(SDL_SCANCODE_S, 0x1F) K(SDL_SCANCODE_D, 0x20) K(SDL_SCANCODE_F, 0x21)
  K(SDL_SCANCODE_G, 0x22) K(SDL_SCANCODE_H, 0x23) K(SDL_SCANCODE_J, 0x24) K(SDL_SCANCODE_K, 0x25)
  K(SDL_SCANCODE_L, 0x26) K(SDL_SCANCODE_SEMICOLON, 0x27) K(SDL_SCANCODE_APOSTROPHE, 0x28)
  K(SDL_SCANCODE_GRAVE, 0x29) K(SDL_SCANCODE_LSHIFT, 0x2A) K(SDL_SCANCODE_BACKSLASH, 0x2B)
  K(SDL_SCANCODE_Z, 0x2C) K(SDL_SCANCODE_X, 0x2D) K(SDL_SCANCODE_C, 0x2E) K(SDL_SCANCODE_V, 0x2F)
  K(SDL_SCANCODE_B, 0x30) K(SDL_SCANCODE_N, 0x31) K(SDL_SCANCODE_M, 0x32) K(SDL_SCANCODE_COMMA, 0x33)
  K(SDL_SCANCODE_PERIOD, 0x34) K(SDL_SCANCODE_SLASH, 0x35) K(SDL_SCANCODE_RSHIFT, 0x36)
  K(SDL_SCANCODE_KP_MULTIPLY, 0x37) K(SDL_SCANCODE_LALT, 0x38) K(SDL_SCANCODE_SPACE, 0x39)
  K(SDL_SCANCODE_CAPSLOCK, 0x3A) K(SDL_SCANCODE_F1, 0x3B) K(SDL_SCANCODE_F2, 0x3C) K(SDL_SCANCODE_F3, 0x3D)
  K(SDL_SCANCODE_F4, 0x3E) K(SDL_SCANCODE_F5, 0x3F) K(SDL_SCANCODE_F6, 0x40) K(SDL_SCANCODE_F7, 0x41)
  K(SDL_SCANCODE_F8, 0x42) K(SDL_SCANCODE_F9, 0x43) K(SDL_SCANCODE_F10, 0x44)
  K(SDL_SCANCODE_NUMLOCKCLEAR, 0x45) K(SDL_SCANCODE_SCROLLLOCK, 0x46) K(SDL_SCANCODE_KP_7, 0x47)
  K(SDL_SCANCODE_KP_8, 0x48) K(SDL_SCANCODE_KP_9, 0x49) K(SDL_SCANCODE_KP_MINUS, 0x4A)
  K(SDL_SCANCODE_KP_4, 0x4B) K(SDL_SCANCODE_KP_5, 0x4C) K(SDL_SCANCODE_KP_6, 0x4D)
  K(SDL_SCANCODE_KP_PLUS, 0x4E) K(SDL_SCANCODE_KP_1, 0x4F) K(SDL_SCANCODE_KP_2, 0x50)
  K(SDL_SCANCODE_KP_3, 0x51) K(SDL_SCANCODE_KP_0, 0x52) K(SDL_SCANCODE_KP_PERIOD, 0x53)
  K(SDL_SCANCODE_F11, 0x57) K(SDL_SCANCODE_F12, 0x58) K(SDL_SCANCODE_KP_ENTER, 0x9C)
  K(SDL_SCANCODE_RCTRL, 0x9D) K(SDL_SCANCODE_KP_DIVIDE, 0xB5) K(SDL_SCANCODE_PRINTSCREEN, 0xB7)
  K(SDL_SCANCODE_RALT, 0xB8) K(SDL_SCANCODE_PAUSE, 0xC5) K(SDL_SCANCODE_HOME, 0xC7)
  K(SDL_SCANCODE_UP, 0xC8) K(SDL_SCANCODE_PAGEUP, 0xC9) K(SDL_SCANCODE_LEFT, 0xCB)
  K(SDL_SCANCODE_RIGHT, 0xCD) K(SDL_SCANCODE_END, 0xCF) K(SDL_SCANCODE_DOWN, 0xD0)
  K(SDL_SCANCODE_PAGEDOWN, 0xD1) K(SDL_SCANCODE_INSERT, 0xD2) K(SDL_SCANCODE_DELETE, 0xD3)
  K(SDL_SCANCODE_LGUI, 0xDB) K(SDL_SCANCODE_RGUI, 0xDC) K(SDL_SCANCODE_APPLICATION, 0xDD)
#undef K
};
// Filled from key_map in plat_init. Scan codes missing from the table stay 0 in this static array,
// and plat_pump drops keys whose code is 0.
static uint8_t pc_codes[SDL_NUM_SCANCODES];

// Only the first call does the work, because the video_ready guard makes later calls return true
// at once. Every other entry point that needs SDL calls this first, so the order of calls does not
// matter. A failure keeps SDL's message for plat_error and leaves video_ready false, so the next
// call tries again.
bool plat_init() {
  if (video_ready) return true;
  // Stops SDL from installing its own SIGINT and SIGTERM handlers, so the process keeps its
  // default signal handling.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Keep the desktop untouched when the window loses focus in full screen.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // The window class by which desktops know the game's window (X11 reads it from the environment).
  SDL_SetHint("SDL_VIDEO_X11_WMCLASS", "Ghostlight");
  // The last argument 0 leaves an existing WMCLASS value in the environment alone.
  setenv("SDL_VIDEO_X11_WMCLASS", "Ghostlight", 0);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    last_error = SDL_GetError();
    return false;
  }
  video_ready = true;
  for (const auto& k : key_map) pc_codes[k.sdl] = k.pc;
  return true;
}

void plat_quit() {
  // The window and context are destroyed before SDL_Quit. Clearing video_ready afterwards lets a
  // later plat_init start SDL again.
  plat_window_destroy();
  if (video_ready) SDL_Quit();
  video_ready = false;
}

std::string plat_error() { return last_error; }

void plat_sethandlers(const plat_handlers& h) { handlers = h; }

bool plat_desktop(int& width, int& height, int& refresh, int& bpp) {
  if (desktop_injected) {
    width = desktop_w;
    height = desktop_h;
    refresh = 60;
    bpp = 32;
    return true;
  }
  if (!plat_init()) return false;
  // The window's own display is used when a window exists. Display 0 is used when there is none or
  // the lookup fails (a negative index).
  int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
  if (display < 0) display = 0;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(display, &mode) != 0) {
    last_error = SDL_GetError();
    return false;
  }
  width = mode.w;
  height = mode.h;
  refresh = mode.refresh_rate;
  // A 24-bit desktop is reported as 32, and a format with 0 bits is also reported as 32.
  bpp = SDL_BITSPERPIXEL(mode.format) == 24 ? 32 : (int)SDL_BITSPERPIXEL(mode.format);
  if (bpp == 0) bpp = 32;
  return true;
}

int plat_displaymodes(int* widths, int* heights, int max) {
  if (!plat_init()) return 0;
  int count = 0;
  // SDL can list one size several times, for example at different refresh rates or formats. The
  // inner loop keeps only the first of each width and height. The arrays must hold at least max
  // entries, and at most max are filled.
  int n = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < n && count < max; i++) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
    bool seen = false;
    for (int j = 0; j < count; j++)
      if (widths[j] == mode.w && heights[j] == mode.h) seen = true;
    if (seen) continue;
    widths[count] = mode.w;
    heights[count] = mode.h;
    count++;
  }
  return count;
}

bool plat_window_create(const std::string& caption, int x, int y, int width, int height, bool fullscreen,
                        int samples, int stencil) {
  if (!plat_init()) return false;
  // These attributes only take effect when set before SDL_CreateWindow. The request is a
  // double-buffered GL 2.1 context with a 16-bit depth buffer, 8 bits per colour channel and the
  // caller's stencil bits. Multisampling is requested only when samples is above 0.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, stencil);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  if (samples > 0) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
  }
  // Resizable: a window of any size shows the whole picture letterboxed, and maximising works.
  uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // A negative x or y centres the window on that axis.
  int px = x < 0 ? (int)SDL_WINDOWPOS_CENTERED : x;
  int py = y < 0 ? (int)SDL_WINDOWPOS_CENTERED : y;
  window = SDL_CreateWindow(caption.c_str(), px, py, width, height, flags);
  if (!window) {
    last_error = SDL_GetError();
    return false;
  }
  glcontext = SDL_GL_CreateContext(window);
  if (!glcontext) {
    last_error = SDL_GetError();
    // The window is destroyed when the context fails, so plat_window_exists never reports a window
    // that has no context.
    SDL_DestroyWindow(window);
    window = nullptr;
    return false;
  }
  SDL_GL_MakeCurrent(window, glcontext);
  SDL_SetWindowMinimumSize(window, 320, 240);
  // Applies the cursor setting stored by plat_cursor_show, even if it was set before any window
  // existed.
  SDL_ShowCursor(cursor_shown ? SDL_ENABLE : SDL_DISABLE);
  return true;
}

void plat_window_destroy() {
  if (glcontext) SDL_GL_DeleteContext(glcontext);
  glcontext = nullptr;
  if (window) SDL_DestroyWindow(window);
  window = nullptr;
}

bool plat_window_exists() { return window != nullptr; }

void plat_window_setcaption(const std::string& caption) {
  if (window) SDL_SetWindowTitle(window, caption.c_str());
}

void plat_window_setmode(int x, int y, int width, int height, bool fullscreen) {
  if (!window) return;
  bool is_full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  // Going fullscreen uses the desktop size, so width, height, x and y are ignored in this branch.
  if (fullscreen) {
    if (!is_full) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  if (is_full) SDL_SetWindowFullscreen(window, 0);
  // The window leaves fullscreen and is un-maximised before the size and position are set.
  // Negative coordinates centre it, as in plat_window_create.
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(window);
  SDL_SetWindowSize(window, width, height);
  SDL_SetWindowPosition(window, x < 0 ? (int)SDL_WINDOWPOS_CENTERED : x, y < 0 ? (int)SDL_WINDOWPOS_CENTERED : y);
}

void plat_window_getpos(int& x, int& y) {
  x = y = 0;
  if (window) SDL_GetWindowPosition(window, &x, &y);
}

void plat_window_drawablesize(int& width, int& height) {
  width = height = 0;
  if (window) SDL_GL_GetDrawableSize(window, &width, &height);
}

void plat_window_size(int& width, int& height) {
  width = height = 0;
  if (window) SDL_GetWindowSize(window, &width, &height);
}

bool plat_window_maximized() { return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED); }

void plat_window_setvsync(bool vsync) {
  // The swap interval belongs to the current GL context, so the call is skipped while no context
  // exists.
  if (glcontext) SDL_GL_SetSwapInterval(vsync ? 1 : 0);
}

void plat_window_swap() {
  if (window) SDL_GL_SwapWindow(window);
}

void* plat_gl_proc(const char* name) { return SDL_GL_GetProcAddress(name); }

bool plat_gl_extension(const char* name) { return SDL_GL_ExtensionSupported(name) == SDL_TRUE; }

// Scales a window-point coordinate to drawable pixels (HiDPI).
static void to_drawable(int& x, int& y) {
  if (!window) return;
  int ww, wh, dw, dh;
  SDL_GetWindowSize(window, &ww, &wh);
  SDL_GL_GetDrawableSize(window, &dw, &dh);
  // Mouse positions arrive in window points but the game draws in drawable pixels. For example, a
  // window of 800x600 with a drawable of 1600x1200 turns point (100, 50) into (200, 100). The long
  // long product keeps large values from overflowing.
  if (ww > 0 && wh > 0 && (ww != dw || wh != dh)) {
    x = (int)((long long)x * dw / ww);
    y = (int)((long long)y * dh / wh);
  }
}

void plat_pump() {
  SDL_Event e;
  // Drains every pending event. Each one is passed to its handler only if that handler is set. A
  // quit request and a window close both go to handlers.quit.
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        if (handlers.quit) handlers.quit();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            if (handlers.quit) handlers.quit();
            break;
          case SDL_WINDOWEVENT_EXPOSED:
            if (handlers.paint) handlers.paint();
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (handlers.focus) handlers.focus(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            if (handlers.focus) handlers.focus(false);
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (handlers.resized) handlers.resized();
            break;
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        bool down = e.type == SDL_KEYDOWN;
        // Scan codes at or past SDL_NUM_SCANCODES are treated as 0 so they never index past
        // pc_codes.
        uint8_t code = (unsigned)e.key.keysym.scancode < SDL_NUM_SCANCODES ? pc_codes[e.key.keysym.scancode] : 0;
        bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        if (code && handlers.key) handlers.key(code, down, alt);
        // Backspace and Tab are characters for text input, as typed text would be.
        if (down && handlers.character) {
          if (e.key.keysym.sym == SDLK_BACKSPACE) handlers.character(8);
          else if (e.key.keysym.sym == SDLK_TAB) handlers.character(9);
        }
        break;
      }
      case SDL_TEXTINPUT:
        if (handlers.character) {
          const unsigned char* s = (const unsigned char*)e.text.text;
          size_t n = strnlen(e.text.text, sizeof(e.text.text));
          size_t i = 0;
          while (i < n) {
            uint32_t c = s[i];
            // Decodes UTF-8 by hand. The lead byte gives the count of continuation bytes, and each
            // one adds 6 bits. For example, the bytes 0xC3 0xA9 give extra = 1, then c = 0xC3 &
            // 0x1F = 3, then (3 << 6) | 0x29 = 0xE9. Codes below 32 are dropped, since Backspace
            // and Tab already come through the key events.
            int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
            if (extra) c &= 0x3F >> extra;
            i++;
            for (int k = 0; k < extra && i < n; k++, i++) c = (c << 6) | (s[i] & 0x3F);
            if (c >= 32) handlers.character(c);
          }
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // Left, middle and right become 0, 1 and 2, and any other button is ignored. The third
        // argument is true only on a press that SDL counts as the second click.
        int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_MIDDLE ? 1
              : e.button.button == SDL_BUTTON_RIGHT ? 2 : -1;
        if (b >= 0 && handlers.button)
          handlers.button(b, e.type == SDL_MOUSEBUTTONDOWN, e.type == SDL_MOUSEBUTTONDOWN && e.button.clicks == 2);
        break;
      }
      case SDL_MOUSEWHEEL:
        if (handlers.wheel && e.wheel.y != 0)
          handlers.wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
        break;
      default:
        break;
    }
  }
}

uint64_t plat_counter() {
  // The manual clock runs at 1,000,000 ticks per second, so its counter is in microseconds.
  if (clock_manual) return clock_manual_counter;
  return SDL_GetPerformanceCounter();
}

uint64_t plat_frequency() {
  if (clock_manual) return 1000000;
  return SDL_GetPerformanceFrequency();
}

void plat_sleep(uint32_t ms) {
  if (clock_manual) {
    clock_manual_counter += (uint64_t)ms * 1000;
    return;
  }
  SDL_Delay(ms);
}

void plat_pointer(int& x, int& y) {
  if (pointer_injected) {
    x = pointer_x;
    y = pointer_y;
    return;
  }
  SDL_GetMouseState(&x, &y);
  to_drawable(x, y);
}

bool plat_pointer_inside() {
  if (pointer_injected) return !pointer_outside;
  return window && SDL_GetMouseFocus() == window;
}

void plat_pointer_warp(int x, int y) {
  if (pointer_injected) {
    pointer_x = x;
    pointer_y = y;
    return;
  }
  if (!window) return;
  // Drawable pixels back to window units (HiDPI).
  int ww, wh, dw, dh;
  SDL_GetWindowSize(window, &ww, &wh);
  SDL_GL_GetDrawableSize(window, &dw, &dh);
  // This undoes to_drawable. With the 800x600 window and 1600x1200 drawable, the pixel (200, 100)
  // goes back to point (100, 50) before the warp.
  if (dw > 0 && dh > 0 && (ww != dw || wh != dh)) {
    x = (int)((long long)x * ww / dw);
    y = (int)((long long)y * wh / dh);
  }
  SDL_WarpMouseInWindow(window, x, y);
}

uint32_t plat_buttons() {
  if (pointer_injected) return pointer_buttons;
  uint32_t s = SDL_GetMouseState(nullptr, nullptr);
  // The buttons are packed as bits 1, 2 and 4. These match 1 << b for the button indices that
  // plat_pump passes on.
  return ((s & SDL_BUTTON_LMASK) ? 1u : 0u) | ((s & SDL_BUTTON_MMASK) ? 2u : 0u) | ((s & SDL_BUTTON_RMASK) ? 4u : 0u);
}

void plat_cursor_show(bool show) {
  cursor_shown = show;
  // The setting is stored even before SDL starts, so that plat_window_create can apply it later.
  if (video_ready) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void plat_messagebox(const std::string& title, const std::string& text, int kind) {
  // Kind 0 shows an error box, kind 1 a warning box, and any other value an information box.
  uint32_t flags = kind == 0 ? SDL_MESSAGEBOX_ERROR : kind == 1 ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
  // Without any display there is nobody to read the box; the caller's log line remains.
  const char* display = getenv("DISPLAY");
  const char* wayland = getenv("WAYLAND_DISPLAY");
  if ((!display || !*display) && (!wayland || !*wayland)) return;
  SDL_ShowSimpleMessageBox(flags, title.c_str(), text.c_str(), window);
}

std::string plat_exedir() {
  // readlink does not add a terminator, so the buffer has one spare byte for path[n]. The result
  // is the directory of the executable with a trailing slash, or "./" when the link cannot be read
  // or has no slash.
  char path[PATH_MAX + 1];
  ssize_t n = readlink("/proc/self/exe", path, PATH_MAX);
  if (n <= 0) return "./";
  path[n] = 0;
  std::string s(path);
  size_t slash = s.rfind('/');
  return slash == std::string::npos ? "./" : s.substr(0, slash + 1);
}

std::string plat_userdatadir() {
  const char* xdg = getenv("XDG_DATA_HOME");
  std::string dir;
  // Only an absolute XDG_DATA_HOME counts; a relative one is invalid by the base-directory rules.
  if (xdg && xdg[0] == '/') dir = xdg;
  else {
    const char* home = getenv("HOME");
    // Without an absolute XDG_DATA_HOME, the path is HOME/.local/share. When HOME is unset or
    // empty, /tmp is used in its place.
    dir = std::string(home && *home ? home : "/tmp") + "/.local/share";
  }
  // The returned directory always ends in a slash, so callers can add file names directly.
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

void plat_clock_manual(bool on) {
  // Turning the clock on sets the counter to one simulated second, but only when it was off.
  // Turning it on again keeps the current time, and turning it off keeps the counter for the next
  // use.
  if (on && !clock_manual) clock_manual_counter = 1000000;
  clock_manual = on;
}

void plat_clock_advance(double ms) { clock_manual_counter += (uint64_t)(ms * 1000.0); }

void plat_pointer_inject(bool on, int x, int y, uint32_t buttons) {
  pointer_injected = on;
  // Ending injection also clears the outside flag, so a later injection starts with the pointer
  // inside.
  if (!on) pointer_outside = false;
  pointer_x = x;
  pointer_y = y;
  pointer_buttons = buttons;
}

void plat_pointer_inject_outside(bool outside) { pointer_outside = outside; }

void plat_desktop_inject(bool on, int width, int height) {
  desktop_injected = on;
  desktop_w = width;
  desktop_h = height;
}
