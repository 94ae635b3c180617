// The location list. See locations.h.
#include "game/level/locations.h"

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "game/framework/helpers.h"

// Module state.
std::vector<tlocation> locations;

// The words of a line, split at spaces and tabs.
static std::vector<std::string> words(const std::string& line) {
  // Scans in two steps: skip a run of blanks, then take the run of non-blanks up to the next
  // blank. Example: "  a\tbc " gives "a" and "bc". Blank or empty lines give no words.
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) i++;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') i++;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// "-" or a plain name; the empty text for "-".
static bool word_or_none(const std::string& w, std::string& out) {
  // out is set even when the word is refused. The return value alone says whether it was accepted.
  out = w == "-" ? std::string() : w;
  return w == "-" || name_plain(w);
}

bool locations_parse(const std::string& text, std::vector<tlocation>& out, std::string& err) {
  out.clear();
  err.clear();
  auto refuse = [&](int line, const std::string& why) {
    out.clear();
    err = "line " + std::to_string(line) + ": " + why;
    return false;
  };
  if (text.size() > (size_t)locations_maxbytes) return refuse(1, "the file is larger than " + std::to_string(locations_maxbytes) + " bytes");
  size_t start = 0;
  // The condition uses <= so a last line with no line break is still read. Example: "a b c d\n" (8
  // bytes) reads the location at start 0 and then an empty line at start 8, which is skipped;
  // start then becomes 9 and the loop ends.
  for (int line = 1; start <= text.size(); line++) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string l = text.substr(start, end - start);
    // CR LF counts as one line break, and a lone CR or LF as one, so line numbers match what an
    // editor shows.
    start = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
    const std::vector<std::string> w = words(l);
    // words never yields an empty word, so w[0][0] always exists here.
    if (w.empty() || w[0][0] == '#') continue;
    if (w.size() != 4) return refuse(line, "a location has four words: name, area, music, kind");
    tlocation loc;
    loc.name = w[0];
    if (!name_plain(loc.name)) return refuse(line, "\"" + w[0] + "\" is not a plain name");
    if (!word_or_none(w[1], loc.area)) return refuse(line, "area \"" + w[1] + "\" is not a plain name or -");
    if (!word_or_none(w[2], loc.music)) return refuse(line, "music \"" + w[2] + "\" is not a plain name or -");
    if (w[3] != "scene" && w[3] != "film") return refuse(line, "kind \"" + w[3] + "\" is neither scene nor film");
    loc.film = w[3] == "film";
    for (const tlocation& o : out)
      if (o.name == loc.name) return refuse(line, "\"" + loc.name + "\" is listed twice");
    // The cap is tested before the push, so the first location past locations_max is the one
    // refused.
    if ((int)out.size() >= locations_max) return refuse(line, "more than " + std::to_string(locations_max) + " locations");
    out.push_back(loc);
  }
  if (out.empty()) return refuse(1, "no location");
  return true;
}

bool locations_load(const std::string& path) {
  locations.clear();
  std::string text, err;
  if (!file_readall(path, text, locations_maxbytes + 1)) {
    log_add("Cannot read the location list " + path);
    return false;
  }
  // Parses straight into the global list. On refusal the parser has already cleared it, so the
  // list stays empty.
  if (!locations_parse(text, locations, err)) {
    log_add("The location list " + path + " is refused, " + err);
    return false;
  }
  return true;
}

void locations_reset() { locations.clear(); }

// Linear search in file order. The pointer points into the vector, so loading or resetting the
// list invalidates it.
const tlocation* location_find(const std::string& name) {
  for (const tlocation& l : locations)
    if (l.name == name) return &l;
  return nullptr;
}

// Each area yields three tracks once, at its first location. Example: locations with areas
// "area1", "-", "area1", "area2" give area1_1..area1_3, then area2_1..area2_3.
std::vector<std::string> location_tracks() {
  std::vector<std::string> areas, tracks;
  for (const tlocation& l : locations) {
    if (l.area.empty()) continue;
    bool seen = false;
    for (const std::string& a : areas) seen = seen || a == l.area;
    if (seen) continue;
    areas.push_back(l.area);
    for (char n : {'1', '2', '3'}) tracks.push_back(l.area + "_" + n);
  }
  return tracks;
}
