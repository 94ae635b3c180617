// The in-process game harness: starts the real game on the offscreen video driver with a temporary
// user folder and a data folder made of the built data/ plus the test levels of fixtures/, runs the
// load callback, then lets a test body step logic ticks with injected input, draw frames, take
// screenshots and inspect the globals. The body runs inside the engine's loop; when it returns the
// engine shuts down as the game would (the exit callback saves) and the game's state is reset, so
// several runs may share one process.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

struct ielement;

namespace harness {

struct options {
  bool windowed = true;           // 800x600 window (else the profile's display option)
  int desktop_w = 1280, desktop_h = 1024;  // the pretended desktop
  std::string userdir;            // XDG_DATA_HOME; empty: a fresh temporary folder
  std::string dataroot;           // folder holding data/; empty: the shared test data root
};

// A fresh empty temporary folder (ends in "/").
std::string tempdir(const std::string& tag);
// The shared test data root: data/ links the built pictures, fonts, sounds and texts and holds
// copies of the fixture levels and scenes (made once per process; ends in "/").
std::string dataroot();
// The game's per-user folder below a user folder ("<userdir>Orvanta/<title>/").
std::string appdir(const std::string& userdir);

// Starts the game, runs body inside its loop, shuts it down. Returns false if start-up failed.
bool run(const std::function<void()>& body, const options& o = {});

// n logic ticks (the manual clock moves 10 ms before each).
void tick(int n = 1);
// Ticks until cond holds (at most max ticks); true if it held.
bool tick_until(const std::function<bool()>& cond, int max = 1000);
// Moves the pointer (logical pixels of the 800x600 window).
void move(int x, int y);
// A click at (x, y): press and release, seen by the next tick.
void click(int x, int y, int button = 0);
// Types text into the engine's text input.
void type(const std::string& text);
// A key press and release by scan code.
void key(uint8_t code);
// Draws one frame with the game's draw callback; with a path, also writes it as a PNG.
void frame(const std::string& png = "");
// RGB (0xRRGGBB) of window pixel (x, y) from the top-left, read from a fresh frame.
uint32_t pixel(int x, int y);

// The element named n (null if none) and whether a window of that name is shown.
ielement* el(const std::string& n);
bool shown(const std::string& n);

// Lines of a text file ("" if missing), and whether a path exists.
std::string readfile(const std::string& path);
bool exists(const std::string& path);
void writefile(const std::string& path, const std::string& text);
// Every path below a folder (relative, sorted), for "nothing else was touched" checks.
std::string listtree(const std::string& dir);

}  // namespace harness
