// audio_recipe: reads the sound recipe files of content/audio/. A file is a list of blocks; a block
// starts with its name in brackets and holds one line per layer or setting:
//
//   # a remark (a '#' at the start of a word, also after a value)
//   [door]
//   length 0.6
//   modal material=wood freq=180 gain=0.8
//   noise bp=900>300 q=1.5 decay=0.08 gain=0.3
//
// The first word of a line is its kind; the rest are key=value pairs or bare values. A line ending
// in a backslash continues on the next. Values may be numbers, note names (A4, C#3, Eb5), glides
// (800>200) and comma lists (1,2.76,5.4). Unknown keys are reported with file and line, so a typo
// never passes silently.
// Depends on: the C++ standard library. Limits: files up to 4 MiB; errors are thrown as
// std::runtime_error with the position in the message.
#pragma once
#include <string>
#include <utility>
#include <vector>

struct rline {
  std::string kind;
  std::vector<std::string> pos;                             // bare values after the kind
  std::vector<std::pair<std::string, std::string>> kv;      // key=value pairs in order
  std::string where;                                        // "file:line" for messages
  mutable std::vector<bool> used;                           // which pairs were read

  bool has(const std::string& key) const;
  // Number (or note name, read as its frequency in Hz); def when absent.
  double num(const std::string& key, double def) const;
  // Integer value; def when absent.
  int inum(const std::string& key, int def) const;
  // Text value; def when absent.
  std::string word(const std::string& key, const std::string& def) const;
  // Glide "a>b" (or a longer chain "a>b>c"): first and last value (equal without '>').
  std::pair<double, double> glide(const std::string& key, double def) const;
  // Comma list of chains "a>b>c": the points of each.
  std::vector<std::vector<double>> contours(const std::string& key) const;
  // Comma list of numbers (each may be a glide; only its start is kept).
  std::vector<double> nums(const std::string& key) const;
  // Comma list of glides.
  std::vector<std::pair<double, double>> glides(const std::string& key) const;
  // Comma list of words.
  std::vector<std::string> words(const std::string& key) const;
  // The first bare value as a number; def when there is none.
  double first(double def) const;
  // Throws when a key was never read (a typo in the recipe).
  void check_used() const;
  [[noreturn]] void fail(const std::string& msg) const;
};

struct rblock {
  std::string name;
  std::string where;
  std::vector<rline> lines;
  // The first line of that kind, or null.
  const rline* find(const std::string& kind) const;
};

// Reads a recipe file; throws on a syntax error or an unreadable file.
std::vector<rblock> recipe_load(const std::string& path);
// Parses recipe text (name is used in messages).
std::vector<rblock> recipe_parse(const std::string& text, const std::string& name);
// A number or note name ("A4", "C#3", "Bb2") as a value; false when it is neither.
bool recipe_value(const std::string& s, double& out);
// A note name as a MIDI note number; false when it is not one.
bool recipe_note(const std::string& s, double& midi);
