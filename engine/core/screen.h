// screen: the window, the display mode (a resizable window or full screen at the desktop size), the
// logical resolution with its aspect-keeping letterbox, and the 2D projection and viewport. A switch
// of the display mode keeps the pointer over the same logical point.
// Depends on: platform, render, app (switch word). Main thread only.
#pragma once
#include <cstdint>
#include <string>

struct zglTResolutionList {
  int count = 0;
  int* width = nullptr;
  int* height = nullptr;
};

extern int wnd_x, wnd_y, wnd_width, wnd_height;
extern bool wnd_fullscreen;
// The windowed client size as last chosen (by scr_setoptions or by the player resizing the window),
// in window units; kept while full screen, so that the game can remember it.
extern int wnd_normalw, wnd_normalh;
extern std::string wnd_caption;

extern int scr_width, scr_height, scr_refresh;
extern bool scr_vsync, scr_initialized, scr_changing;
extern zglTResolutionList scr_reslist;

extern int scr_resw, scr_resh;
extern float scr_rescx, scr_rescy;
extern int scr_addcx, scr_addcy, scr_subcx, scr_subcy;
extern int ogl_width, ogl_height, ogl_clipx, ogl_clipy, ogl_clipw, ogl_cliph, ogl_clipr;
extern int ogl_mode;  // 2 screen 2D, 1 render target 2D, 3 initial
extern float ogl_zoomx, ogl_zoomy;  // zoom of the applied camera, for the visible radius

// Stores the screen options; after start they take effect at once.
void scr_setoptions(uint16_t width, uint16_t height, uint16_t refresh, bool fullscreen, bool vsync);
// Sets the logical resolution drawn letterboxed into the window.
void scr_correctresolution(uint16_t width, uint16_t height);
// Stores vsync and applies it to a live window.
void scr_setvsync(bool vsync);
// Recomputes and applies the viewport.
void scr_setviewport();
// Clears the whole window, bars included (colour, depth, stencil by the switch word).
void scr_clear();
// Nothing: the frame is presented at its end.
void scr_flush();
// Restores the desktop display mode.
void scr_reset();
// Restores the desktop mode at shut-down.
void scr_destroy();
// Reads the desktop mode (once; again when forced).
void scr_readdesktop(bool force = false);
// Fills the resolution list from the display's modes.
void scr_getreslist();
// Prepares the display mode at start (desktop size, 32-bit colour, mode list).
bool scr_create();
// Sets up the 2D projection for the screen or the current render target.
void scr_set2d();
// Applies the current projection again (after a size change).
void scr_setcurrentmode();
// Desktop size and refresh, read at first need.
int scr_desktopw();
int scr_desktoph();
int scr_desktoprefresh();

// Stores the caption and shows it as the window title.
void wnd_setcaption(const std::string& caption);
// New client size: resizes the window and the drawing space, re-applies the letterbox.
void wnd_setsize(int width, int height);
// Places the window.
void wnd_setpos(int x, int y);
// Whether the system pointer shows over the client area.
void wnd_showcursor(bool show);
// Re-applies windowed/full-screen style, caption, size and centring.
void wnd_update();
// Creates the window (zgl_init).
bool wnd_create(int width, int height);
// Takes the new drawable size after the window system resized the window.
void wnd_on_resized();
// Destroys the window (zgl_destroy).
void wnd_destroy();
