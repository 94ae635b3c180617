// The in-process game harness: starts the real game on the offscreen video driver with a temporary
// user folder and a data folder made of the built data/ plus the test levels of fixtures/, runs the
// load callback, then lets a test body step logic ticks (the clock and the engine's timers as the
// real loop runs them), play by input as a player would, draw frames, take screenshots and inspect
// the globals. The body runs inside the engine's loop; when it returns the engine shuts down as the
// game would (the exit callback saves) and game_reset() puts every module back, so several runs
// share one process.
//
// Every run fails when the game asked for a name that does not exist (a GUI element, picture,
// font, sound effect, track or text): the list of such names is printed.
//
// The verbs (click_at, click_el, click_object, drag_item, skip_splash, start_location) take the
// game's logical 800x600 coordinates and map them through the letterbox, so they work windowed and
// full screen alike. Each returns false after adding a test failure that says exactly what was not
// found or did not happen; the caller may ASSERT_TRUE on it to stop there.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
// The story's data root: data/ is the built data as the game ships it, with the story's level and
// scene files instead of the test fixtures (ends in "/").
std::string storyroot();
// The game's per-user folder below a user folder ("<userdir>Orvanta/<title>/").
std::string appdir(const std::string& userdir);

// Starts the game, runs body inside its loop, shuts it down. Returns false if start-up failed.
// Fails the test when a missing name was asked for during the run.
bool run(const std::function<void()>& body, const options& o = {});

// n logic ticks: the manual clock moves 10 ms, then the engine's timers run as in the real loop
// (the 10 ms logic tick every time, the 100 ms music check every tenth time).
void tick(int n = 1);
// Ticks until cond holds (at most max ticks); true if it held.
bool tick_until(const std::function<bool()>& cond, int max = 1000);

// Window pixel of a logical point (through the letterbox of a full-screen window).
int window_x(float x);
int window_y(float y);
// Moves the pointer to a logical point.
void move(float x, float y);
// A click at a logical point: press and release, seen by the next tick.
void click_at(float x, float y, int button = 0);
// A click at a window pixel (no letterbox mapping).
void click(int x, int y, int button = 0);
// Presses a button (the left one unless told) at a logical point and holds it; moves it with the
// left button held; releases it.
void press_at(float x, float y, int button = 0);
void drag_to(float x, float y);
void release_at(float x, float y, int button = 0);
// Types text into the engine's text input.
void type(const std::string& text);
// A key press and release by scan code.
void key(uint8_t code);

// A click on the middle of a GUI element (a window, or a control of a shown window).
bool click_el(const std::string& name);
// A click on a scene object of the current location (lev.items): on a point that the scene's hit
// test gives to this object (an opaque pixel of its picture, or its fixed box), away from every
// other object that reacts to clicks if possible and never under an earlier one (earlier objects
// take the click). Fails when the object is missing, does not react to clicks, or has no such point.
bool click_object(const std::string& name);
// The point click_object would click (logical coordinates); false (with a failure) as there.
bool object_point(const std::string& name, float& x, float& y);
// Carries an inventory entry onto a scene object: waits until the entry rests in its slot,
// scrolls the strip until it shows, picks it up, then clicks the object as click_object does.
bool drag_item(const std::string& item, const std::string& target);
// The same onto a logical point (a close-up's or puzzle's hotspot).
bool drag_item_at(const std::string& item, float x, float y);
// Clicks through the splash (only while it is shown) until the main menu shows.
bool skip_splash();
// From a fresh start: a profile ("Tester" unless one is current), the current location set to
// name, past the splash, Play; true when the scene window shows that location.
bool start_location(const std::string& name);

// Adds a picture of w x h pixels (0xAARRGGBB, top row first) to the catalogue's temporary set,
// for scenes whose own pictures are not part of the test data. Returns false if it could not be
// written. A level load replaces the temporary set: add pictures after it.
bool add_picture(const std::string& name, int w, int h, const std::vector<uint32_t>& pixels);
// The same, one colour.
bool add_picture(const std::string& name, int w, int h, uint32_t argb);

// Draws one frame with the game's draw callback; with a path, also writes it as a PNG.
void frame(const std::string& png = "");
// RGB (0xRRGGBB) of window pixel (x, y) from the top-left, read from a fresh frame.
uint32_t pixel(int x, int y);

// The element named n (null if none; a probe, not a miss) and whether it is shown.
ielement* el(const std::string& n);
bool shown(const std::string& n);

// Lines of a text file ("" if missing), and whether a path exists.
std::string readfile(const std::string& path);
bool exists(const std::string& path);
void writefile(const std::string& path, const std::string& text);
// Every path below a folder (relative, sorted), for "nothing else was touched" checks.
std::string listtree(const std::string& dir);

}  // namespace harness
