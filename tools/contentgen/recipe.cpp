// Recipe files. See recipe.h.
#include "recipe.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "cg_common.h"

namespace fs = std::filesystem;

// Strips spaces, tabs and carriage returns from both ends; an all-blank line gives "", so "  a b
// \r" becomes "a b".
static std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// A plain scan in insertion order; set never adds a second entry for a key, so the first match is
// the only one.
bool recipe::has(const std::string& key) const {
  for (auto& kv : keys)
    if (kv.first == key) return true;
  return false;
}

std::string recipe::str(const std::string& key, const std::string& def) const {
  for (auto& kv : keys)
    if (kv.first == key) return kv.second;
  return def;
}

// An absent key and an empty value both give def without a message. Text where strtod cannot start
// is reported with the block's file, line and name, then gives def. Trailing text is ignored, so
// "12px" gives 12.
double recipe::num(const std::string& key, double def) const {
  std::string v = str(key);
  if (v.empty()) return def;
  char* end = nullptr;
  double d = strtod(v.c_str(), &end);
  if (end == v.c_str()) {
    fprintf(stderr, "%s:%d: [%s] %s is not a number: %s\n", file.c_str(), line, name.c_str(), key.c_str(), v.c_str());
    return def;
  }
  return d;
}

// Commas become spaces, so "1, 2 3" gives {1, 2, 3}. Reading stops at the first word that is not a
// number, so "1 x 2" gives only {1}.
std::vector<double> recipe::nums(const std::string& key) const {
  std::vector<double> out;
  std::string v = str(key);
  std::replace(v.begin(), v.end(), ',', ' ');
  std::istringstream in(v);
  double d;
  while (in >> d) out.push_back(d);
  return out;
}

// Accepts, after trimming, exactly '#' and 6 or 8 hex digits. Each pair becomes a 0..1 channel,
// and alpha is 1 without the last pair: "#ff8000" gives r 1, g 128/255 ≈ 0.502, b 0.
bool recipe_parsecolour(const std::string& text, rgba& c) {
  std::string t = trim(text);
  if (t.size() != 7 && t.size() != 9) return false;
  if (t[0] != '#') return false;
  for (size_t i = 1; i < t.size(); i++)
    if (!isxdigit((unsigned char)t[i])) return false;
  auto byte = [&](size_t i) { return strtol(t.substr(i, 2).c_str(), nullptr, 16) / 255.0; };
  c.r = byte(1);
  c.g = byte(3);
  c.b = byte(5);
  c.a = t.size() == 9 ? byte(7) : 1.0;
  return true;
}

rgba recipe::colour(const std::string& key, rgba def) const {
  std::string v = str(key);
  if (v.empty()) return def;
  rgba c;
  if (!recipe_parsecolour(v, c)) {
    fprintf(stderr, "%s:%d: [%s] %s is not a colour: %s\n", file.c_str(), line, name.c_str(), key.c_str(), v.c_str());
    return def;
  }
  return c;
}

// Words that fail to parse are dropped without a message, so "#102030 red" yields one colour.
// Unlike nums, commas do not separate here.
std::vector<rgba> recipe::colours(const std::string& key) const {
  std::vector<rgba> out;
  std::istringstream in(str(key));
  std::string w;
  while (in >> w) {
    rgba c;
    if (recipe_parsecolour(w, c)) out.push_back(c);
  }
  return out;
}

// Replacing keeps the key's first position, so keys stay in the order they were first defined.
void recipe::set(const std::string& key, const std::string& value) {
  for (auto& kv : keys)
    if (kv.first == key) {
      kv.second = value;
      return;
    }
  keys.emplace_back(key, value);
}

bool recipe_read(const std::string& text, const std::string& filename, std::vector<recipe>& out) {
  bool ok = true;
  std::istringstream in(text);
  std::string raw;
  int lineno = 0;
  recipe* cur = nullptr;
  while (std::getline(in, raw)) {
    lineno++;
    std::string l = trim(raw);
    if (l.empty() || l[0] == '#') continue;
    if (l[0] == '[') {
      size_t close = l.find(']');
      // "[ ]" and a header with no ']' both give an empty name and count as malformed.
      std::string name = close == std::string::npos ? "" : trim(l.substr(1, close - 1));
      if (name.empty()) {
        fprintf(stderr, "%s:%d: malformed block header\n", filename.c_str(), lineno);
        ok = false;
        // Clearing cur sends the key lines under a broken header to the error below instead of
        // into the previous block.
        cur = nullptr;
        continue;
      }
      // cur points into out; the next push_back can move the vector, but that only happens at the
      // next header, where cur is set again.
      out.push_back(recipe{name, filename, lineno, {}});
      cur = &out.back();
      continue;
    }
    size_t eq = l.find('=');
    if (!cur || eq == std::string::npos) {
      fprintf(stderr, "%s:%d: expected [name] or key = value\n", filename.c_str(), lineno);
      ok = false;
      continue;
    }
    std::string key = trim(l.substr(0, eq));
    // The line splits at its first '=', so "a = b = c" gives key "a" and value "b = c".
    std::string value = trim(l.substr(eq + 1));
    if (key == "like") {
      const recipe* base = nullptr;
      // The bound i + 1 < size skips the current block itself. The last earlier block of that name
      // wins, and blocks that earlier files put in out count too.
      for (size_t i = 0; i + 1 < out.size(); i++)
        if (out[i].name == value) base = &out[i];
      if (!base) {
        fprintf(stderr, "%s:%d: [%s] like: no earlier block %s\n", filename.c_str(), lineno, cur->name.c_str(), value.c_str());
        ok = false;
        continue;
      }
      // Keys are copied through set, so keys written before the "like" line are overwritten; only
      // those after it win.
      for (auto& kv : base->keys)
        if (kv.first != "name") cur->set(kv.first, kv.second);
      continue;
    }
    cur->set(key, value);
  }
  return ok;
}

bool recipe_readdir(const std::string& dir, std::vector<recipe>& out, std::vector<std::string>* files) {
  std::vector<std::string> names;
  std::error_code ec;
  // Sub-folders group recipes (one file per location, say); names stay unique across all of them.
  for (auto& e : fs::recursive_directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().extension() == ".txt") names.push_back(e.path().string());
  if (ec) {
    fprintf(stderr, "contentgen: cannot list %s: %s\n", dir.c_str(), ec.message().c_str());
    return false;
  }
  std::sort(names.begin(), names.end());
  bool ok = true;
  for (auto& n : names) {
    std::string text;
    if (!cg_readfile(n, text)) {
      fprintf(stderr, "contentgen: cannot read %s\n", n.c_str());
      ok = false;
      continue;
    }
    // The call comes before "&& ok", so every file is still parsed after a failure.
    ok = recipe_read(text, n, out) && ok;
    if (files) files->push_back(n);
  }
  return ok;
}
