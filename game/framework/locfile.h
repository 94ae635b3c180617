// locfile: ordered name -> text tables. The global loc holds every text the player reads, loaded
// from "data/text/strings.cfg" (records: key "text", the text in double quotes, possibly over
// several lines, anything after the closing quote ignored). Task lists use the same type.
// Later entries win on lookup. Capacity 1025 entries; further entries are dropped.
// Depends on: file, log, miss.
#pragma once
#include <string>

struct tloc {
  std::string name;
  std::string res;
};

struct tlocfile {
  static constexpr int capacity = 1025;
  tloc loc[capacity];
  int count = 0;
  bool notes_misses = false;  // get of an unknown name is a miss (the game's texts, not task lists)

  tlocfile() = default;
  explicit tlocfile(bool notes) : notes_misses(notes) {}

  // Empties the table and reads the file; false if it cannot be read.
  bool init(const std::string& filename);
  // Empties the table and parses the text of a strings file.
  void initfromstring(const std::string& text);
  // Appends a pair (no duplicate check; ignored when full).
  void add(const std::string& n, const std::string& r);
  // Appends the pair when no entry has that name; always true.
  bool addnew(const std::string& n, const std::string& r);
  // The text of the last entry named n, or "NULL" (a miss where noted).
  std::string get(const std::string& n) const;
  // Index of the last entry named n, or -1.
  int getn(const std::string& n) const;
  // True if some entry has the name r.
  bool exist_name(const std::string& r) const;
  // Replaces the text of the last entry named n.
  void changeres(const std::string& n, const std::string& r);
};

// Removes every space, CR, LF and NUL byte.
void cutspace(std::string& s);

extern tlocfile loc;
