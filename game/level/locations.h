// locations: the list of the game's locations, "data/locations.cfg", read once at start: for each
// location its music area, a track of its own, and whether it is a film. The level engine and the
// shell ask it instead of keeping lists of names (makearea, is_cutscene, the music by screen).
//
// The file: one location a line, four words separated by spaces or tabs: name, area ("-" for
// none), music ("-": a random track of the area), kind ("scene" or "film"). Blank lines and lines
// starting with # are skipped. Names, areas and tracks are plain names (name_plain). A file that
// breaks any of this (a missing or extra word, an unknown kind, a name twice, more than
// locations_max locations or locations_maxbytes bytes) is refused whole with one message naming
// its line. Depends on: file, log, helpers. Main thread only.
#pragma once
#include <string>
#include <vector>

constexpr int locations_max = 256;
constexpr int locations_maxbytes = 64 * 1024;

struct tlocation {
  std::string name;
  std::string area;   // music area ("area1"), "" for none
  std::string music;  // a track of its own, "" for a random track of the area
  bool film = false;  // a cut-scene
};

// The list in file order.
extern std::vector<tlocation> locations;

// Parses location-list text into out; false with a message "line N: ..." in err when refused.
bool locations_parse(const std::string& text, std::vector<tlocation>& out, std::string& err);
// Reads the list; when missing or refused, logs one line, empties the list and returns false.
bool locations_load(const std::string& path);
// Empties the list.
void locations_reset();
// The location of this name, null when the list has none.
const tlocation* location_find(const std::string& name);
// The tracks scenes play: "<area>_1" .. "<area>_3" for every area of the list, in list order.
std::vector<std::string> location_tracks();
