// recipe: the designer-editable recipe files of the content generator. A recipe file holds blocks:
//
//   # comment
//   [name]            one block per picture, font or sound
//   key = value       free keys; values are text, numbers, lists of numbers or #rrggbb(aa) colours
//   like = other      copies every key of the earlier block "other", then the block's own keys win
//
// Depends on: cg_common. Limits: one key per line; no line continuation.
#pragma once
#include <string>
#include <utility>
#include <vector>

struct rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

struct recipe {
  std::string name;
  std::string file;  // where it was written (for messages)
  int line = 0;
  std::vector<std::pair<std::string, std::string>> keys;

  bool has(const std::string& key) const;
  std::string str(const std::string& key, const std::string& def = "") const;
  double num(const std::string& key, double def = 0) const;
  int integer(const std::string& key, int def = 0) const { return int(num(key, def)); }
  // Whitespace- or comma-separated numbers; empty when the key is absent.
  std::vector<double> nums(const std::string& key) const;
  // A colour "#rrggbb" or "#rrggbbaa"; def when absent or malformed.
  rgba colour(const std::string& key, rgba def = {}) const;
  // All colours of a list such as "#102030 #405060".
  std::vector<rgba> colours(const std::string& key) const;
  // Sets or replaces a key.
  void set(const std::string& key, const std::string& value);
};

// Parses one recipe file's text into blocks (appended to out); "like" refers to blocks already in out.
// Errors (malformed lines, unknown "like") go to stderr and make the result false.
bool recipe_read(const std::string& text, const std::string& filename, std::vector<recipe>& out);
// Parses every *.txt file of a folder in name order; false on any error.
bool recipe_readdir(const std::string& dir, std::vector<recipe>& out, std::vector<std::string>* files = nullptr);
// Parses a colour text; false when malformed.
bool recipe_parsecolour(const std::string& text, rgba& c);
