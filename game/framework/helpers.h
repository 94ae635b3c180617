// helpers: small routines every game screen shares: a fixed-capacity list of strings, folder
// listing and file copying, the typed-name filter, hit tests that honour the one-hit-per-tick
// blocker ctrl_block (tickstate.h), easing steps, angle and distance, and helpers over the INI store.
// Depends on: engine core (file, ini, input, utils, random), draw2d (rectangle overlap).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/framework/tickstate.h"

// A list of up to 1025 strings; assigning copies all entries.
struct TF_list {
  static constexpr int capacity = 1025;
  std::string items[capacity];
  int count = 0;
};

// Set by the level engine while a carried inventory item makes scene hit tests use its 45x45 box.
extern bool (*hit_heldbox)();

// Empties the list.
void fl_clear(TF_list& l);
// Appends s (ignored when full).
void fl_add(TF_list& l, const std::string& s);
// Index of the last entry equal to s ignoring ASCII case, or -1.
int fl_exists(const TF_list& l, const std::string& s);
// Removes every entry exactly equal to s.
void fl_delete(TF_list& l, const std::string& s);
// Names of the plain files matching a pattern such as "data/levels/*.cfg" (sorted).
TF_list getfiles(const std::string& pattern);
// s without its extension.
std::string cutext(const std::string& s);
// Copies a whole file (the copy replaces the target atomically); returns the bytes copied.
// A missing or unreadable source throws, so that a logic tick saves and ends cleanly.
int filecopy(const std::string& infile, const std::string& outfile);
// True for a name that may become a file or folder name: 1 to 64 ASCII letters, digits and
// underscores (location names from a profile or typed in the editor; players' names take the wider
// name_player, which accepts every plain name).
bool name_plain(const std::string& s);
// Keeps only ASCII letters and digits.
void en_filter(std::string& s);
// Bytes a player's name may take (it names a folder).
constexpr size_t name_player_bytes = 64;
// True for a character a player's name may hold besides the space: a letter the interface fonts
// draw (ASCII, Latin-1, Latin Extended-A, Cyrillic), a digit, or the underscore.
bool name_letter(uint32_t c);
// True for a player's name (every plain name is one): well-formed UTF-8 of at most
// name_player_bytes, letters as above and single spaces between words (none at either end). So it
// never holds "/", a control character or a leading dot, and is safe as a folder name. With
// typing = true, also the empty text and one trailing space: what the name box holds while a name
// is being typed.
bool name_player(const std::string& s, bool typing = false);
// Splits the INI text of section s, key k at d into a list.
TF_list ini_to_fl(const std::string& s, const std::string& k, char d);
// Writes the entries of l joined by d to section s, key k.
void fl_to_ini(const TF_list& l, const std::string& s, const std::string& k, char d);
// The first key of a section named s (in stored order) whose name begins with k; "" if none.
std::string ini_iskeypart(const std::string& s, const std::string& k);
// Deletes from section s every key whose name begins with k.
void ini_delpart_in(const std::string& s, const std::string& k);

// The mouse is strictly inside (x, y, w, h); with no = false and an item carried, the item's
// 45x45 box around the mouse must overlap the rectangle instead.
bool inrect(bool no, float x, float y, float w, float h);
// The point (mx, my) is strictly inside (x, y, w, h).
bool inrectxy(float mx, float my, float x, float y, float w, float h);
// The point lies in the ring r1 < distance < r2 around (x, y).
bool inringxy(float mx, float my, float x, float y, float r1, float r2);

// Exponential approach: a += (max - a) * step.
void upto(float& a, float max, float step);
// Linear approach by step, snapping onto max.
void uptoi(float& a, float max, float step);
// Angle (radians) of the vector from (x1, y1) to (x2, y2).
float ang(float x1, float y1, float x2, float y2);
// Distance between two points.
float dist(float x1, float y1, float x2, float y2);
// -1 or +1 at random.
int rndsign();
// The name without its first two characters ("q_pbox" -> "pbox").
std::string getword(const std::string& n);
