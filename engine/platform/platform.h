// platform: the only code that talks to SDL. The window and its OpenGL compatibility context,
// event delivery into the engine's handlers, the high-resolution clock, sleeping, the pointer,
// the cursor, the desktop size, message boxes and the user's folders.
// Test seams: a manual clock, and an injected pointer position and button state.
// Depends on: SDL2 only. Main thread only, except plat_counter/plat_sleep.
#pragma once
#include <cstdint>
#include <string>

// The engine's event handlers; the platform calls them from plat_pump.
struct plat_handlers {
  void (*quit)() = nullptr;
  void (*paint)() = nullptr;
  void (*focus)(bool gained) = nullptr;
  void (*key)(uint8_t pccode, bool down, bool alt) = nullptr;
  void (*character)(uint32_t codepoint) = nullptr;  // 8 backspace, 9 tab, else the typed character
  void (*button)(int button, bool down, bool dblclick) = nullptr;
  void (*wheel)(int rotation) = nullptr;
  void (*resized)() = nullptr;
};

// Initialises the video subsystem; false with a log-worthy reason in plat_error().
bool plat_init();
// Shuts SDL down.
void plat_quit();
// The last error text of the platform.
std::string plat_error();
// Sets the event handlers.
void plat_sethandlers(const plat_handlers& handlers);

// Desktop mode of the display the window is (or will be) on.
bool plat_desktop(int& width, int& height, int& refresh, int& bpp);
// Display modes (width, height pairs, each once) into the arrays; returns the count.
int plat_displaymodes(int* widths, int* heights, int max);

// Creates the window with an OpenGL 2.1 compatibility context (16-bit depth, optional samples).
bool plat_window_create(const std::string& caption, int x, int y, int width, int height, bool fullscreen, int samples, int stencil);
// Destroys the context and the window.
void plat_window_destroy();
// True while a window exists.
bool plat_window_exists();
void plat_window_setcaption(const std::string& caption);
// Windowed at (x, y) with the client size, or full screen on the desktop; x/y < 0 centres.
void plat_window_setmode(int x, int y, int width, int height, bool fullscreen);
void plat_window_getpos(int& x, int& y);
// Size of the drawable in pixels (the GL framebuffer; larger than the window on HiDPI).
void plat_window_drawablesize(int& width, int& height);
// Client size in window units (what plat_window_setmode takes), and whether the window is maximised.
void plat_window_size(int& width, int& height);
bool plat_window_maximized();
void plat_window_setvsync(bool vsync);
void plat_window_swap();
// The address of an OpenGL entry point.
void* plat_gl_proc(const char* name);
// True if the GL context has the extension.
bool plat_gl_extension(const char* name);

// Delivers every pending window-system event to the handlers.
void plat_pump();
// High-resolution counter and its frequency (manual clock when switched on).
uint64_t plat_counter();
uint64_t plat_frequency();
void plat_sleep(uint32_t ms);
// Pointer position in drawable pixels relative to the client area.
void plat_pointer(int& x, int& y);
// True while the pointer is over the window's client area (not its frame, nor another window).
bool plat_pointer_inside();
// Moves the pointer to a point of the client area, in drawable pixels.
void plat_pointer_warp(int x, int y);
// Held buttons now: bit 0 left, 1 middle, 2 right.
uint32_t plat_buttons();
void plat_cursor_show(bool show);
// A modal message box (kind 0 error, 1 warning, 2 information); logged by the caller.
void plat_messagebox(const std::string& title, const std::string& text, int kind);
// Folder of the executable, ending in "/".
std::string plat_exedir();
// The per-user application-data folder ($XDG_DATA_HOME or $HOME/.local/share), ending in "/".
std::string plat_userdatadir();

// Test seams.
void plat_clock_manual(bool on);
void plat_clock_advance(double ms);
void plat_pointer_inject(bool on, int x = 0, int y = 0, uint32_t buttons = 0);
// Pretends the pointer has left the window (only while the pointer is injected).
void plat_pointer_inject_outside(bool outside);
// Pretends the desktop has this size (tests of the 800x600-desktop rules); off restores the real one.
// The screen module caches the desktop: call scr_readdesktop(true) afterwards.
void plat_desktop_inject(bool on, int width = 0, int height = 0);
