/*
 * Parses line-oriented recipe text into named blocks of lines and gives typed, validated access to
 * each line's values. recipe_parse strips remarks, joins continued lines, and splits each line
 * into a kind, positional words and key=value pairs, with a name:line location. The rline
 * accessors look keys up, mark them as read and convert their values, where a value may be a
 * number or a note name turned into a frequency. Bad input throws runtime_error carrying the
 * location, and check_used reports any key that no accessor read.
 */
#include "tools/contentgen/audio_recipe.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

static const size_t recipe_maxbytes = 4u << 20;

// Always returns at least one piece, empty pieces included: "a,,b" gives a, an empty piece and b.
static std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t i = 0;
  while (true) {
    size_t j = s.find(sep, i);
    out.push_back(s.substr(i, j == std::string::npos ? std::string::npos : j - i));
    if (j == std::string::npos) break;
    i = j + 1;
  }
  return out;
}

// Computes pitch class plus sharp or flat plus 12 per octave above -1, so C#5 is 0+1+12*6 = 73 and
// A4 is 9+12*5 = 69. The octave must be a whole number from -1 to 9 with nothing after it.
bool recipe_note(const std::string& s, double& midi) {
  static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (s.size() < 2 || s[0] < 'A' || s[0] > 'G') return false;
  int n = base[s[0] - 'A'];
  size_t i = 1;
  if (s[i] == '#') n++, i++;
  else if (s[i] == 'b') n--, i++;
  if (i >= s.size()) return false;
  char* end = nullptr;
  long oct = std::strtol(s.c_str() + i, &end, 10);
  if (end == s.c_str() + i || *end || oct < -1 || oct > 9) return false;
  midi = (double)(n + 12 * (oct + 1));
  return true;
}

bool recipe_value(const std::string& s, double& out) {
  double m;
  if (recipe_note(s, m)) {
    // A4 (MIDI 69) maps to 440 Hz. Note names are tried before plain numbers, so E5 reads as a
    // note.
    out = 440.0 * std::pow(2.0, (m - 69) / 12);
    return true;
  }
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && !*end && std::isfinite(out);
}

void rline::fail(const std::string& msg) const {
  throw std::runtime_error(where + ": " + kind + ": " + msg);
}

bool rline::has(const std::string& key) const {
  for (auto& p : kv)
    if (p.first == key) return true;
  return false;
}

// Returns the first pair with this key and marks it read. A repeated key therefore leaves its
// later copy unread, and check_used reports that copy.
static const std::string* lookup(const rline& l, const std::string& key) {
  for (size_t i = 0; i < l.kv.size(); i++)
    if (l.kv[i].first == key) {
      l.used[i] = true;
      return &l.kv[i].second;
    }
  return nullptr;
}

double rline::num(const std::string& key, double def) const {
  const std::string* v = lookup(*this, key);
  if (!v) return def;
  double d;
  if (!recipe_value(*v, d)) fail("'" + key + "' wants a number, not '" + *v + "'");
  return d;
}

int rline::inum(const std::string& key, int def) const {
  // Rounds half away from zero, so 2.5 becomes 3.
  return (int)std::lround(num(key, def));
}

std::string rline::word(const std::string& key, const std::string& def) const {
  const std::string* v = lookup(*this, key);
  return v ? *v : def;
}

static std::vector<double> parse_chain(const rline& l, const std::string& key, const std::string& v) {
  std::vector<double> out;
  for (auto& p : split(v, '>')) {
    double d;
    if (!recipe_value(p, d)) l.fail("'" + key + "' wants a number, not '" + p + "'");
    out.push_back(d);
  }
  return out;
}

// Only the ends of a chain are kept: 200>300>400 gives (200, 400), and a single value gives itself
// twice.
static std::pair<double, double> parse_glide(const rline& l, const std::string& key, const std::string& v) {
  auto c = parse_chain(l, key, v);
  return {c.front(), c.back()};
}

// Commas separate contours and '>' separates points, so 'a>b,c' gives [[a,b],[c]]. An empty piece,
// as in 'a>', fails as a non-number.
std::vector<std::vector<double>> rline::contours(const std::string& key) const {
  std::vector<std::vector<double>> out;
  const std::string* v = lookup(*this, key);
  if (!v) return out;
  for (auto& p : split(*v, ',')) out.push_back(parse_chain(*this, key, p));
  return out;
}

std::pair<double, double> rline::glide(const std::string& key, double def) const {
  const std::string* v = lookup(*this, key);
  if (!v) return {def, def};
  return parse_glide(*this, key, *v);
}

std::vector<std::pair<double, double>> rline::glides(const std::string& key) const {
  std::vector<std::pair<double, double>> out;
  const std::string* v = lookup(*this, key);
  if (!v) return out;
  for (auto& p : split(*v, ',')) out.push_back(parse_glide(*this, key, p));
  return out;
}

// Each comma-separated item is read as a glide, and only its start is kept.
std::vector<double> rline::nums(const std::string& key) const {
  std::vector<double> out;
  for (auto& g : glides(key)) out.push_back(g.first);
  return out;
}

std::vector<std::string> rline::words(const std::string& key) const {
  const std::string* v = lookup(*this, key);
  return v ? split(*v, ',') : std::vector<std::string>{};
}

double rline::first(double def) const {
  if (pos.empty()) return def;
  double d;
  if (!recipe_value(pos[0], d)) fail("wants a number, not '" + pos[0] + "'");
  return d;
}

void rline::check_used() const {
  for (size_t i = 0; i < kv.size(); i++)
    if (!used[i]) fail("unknown key '" + kv[i].first + "'");
}

const rline* rblock::find(const std::string& kind) const {
  for (auto& l : lines)
    if (l.kind == kind) return &l;
  return nullptr;
}

std::vector<rblock> recipe_parse(const std::string& text, const std::string& name) {
  std::vector<rblock> out;
  std::istringstream in(text);
  std::string raw, line;
  int lineno = 0, startline = 0;
  while (std::getline(in, raw)) {
    lineno++;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // A remark starts at a '#' that begins a word ("C#5" is a note, not a remark).
    for (size_t h = 0; h < raw.size(); h++)
      if (raw[h] == '#' && (h == 0 || raw[h - 1] == ' ' || raw[h - 1] == '\t')) {
        raw.resize(h);
        break;
      }
    // The start line is taken only when no continued text is pending, so a joined line reports the
    // line it began on.
    if (line.empty()) startline = lineno;
    // A trailing backslash joins the next line.
    size_t end = raw.find_last_not_of(" \t");
    // The backslash and any blanks after it are dropped, and a space is added so the joined words
    // stay apart.
    if (end != std::string::npos && raw[end] == '\\') {
      line += raw.substr(0, end) + " ";
      continue;
    }
    line += raw;
    std::string where = name + ":" + std::to_string(startline);
    std::istringstream words(line);
    line.clear();
    std::string w;
    std::vector<std::string> toks;
    while (words >> w) toks.push_back(w);
    if (toks.empty()) continue;
    // A header must be one token of at least three characters, so [] is refused, and block names
    // must be unique.
    if (toks[0].front() == '[') {
      if (toks.size() != 1 || toks[0].size() < 3 || toks[0].back() != ']')
        throw std::runtime_error(where + ": a block name stands alone in brackets, like [name]");
      rblock b;
      b.name = toks[0].substr(1, toks[0].size() - 2);
      b.where = where;
      for (auto& o : out)
        if (o.name == b.name) throw std::runtime_error(where + ": block [" + b.name + "] is defined twice");
      out.push_back(b);
      continue;
    }
    if (out.empty()) throw std::runtime_error(where + ": line before the first [block]");
    rline l;
    l.kind = toks[0];
    l.where = where;
    for (size_t i = 1; i < toks.size(); i++) {
      size_t eq = toks[i].find('=');
      if (eq == std::string::npos) {
        l.pos.push_back(toks[i]);
      } else {
        // Tokens without '=' are positional. An empty key or value is an error, so every stored
        // value is non-empty.
        if (eq == 0 || eq + 1 == toks[i].size()) throw std::runtime_error(where + ": '" + toks[i] + "' needs key=value");
        l.kv.push_back({toks[i].substr(0, eq), toks[i].substr(eq + 1)});
      }
    }
    l.used.assign(l.kv.size(), false);
    out.back().lines.push_back(std::move(l));
  }
  return out;
}

std::vector<rblock> recipe_load(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error("cannot read " + path);
  std::string text;
  char buf[65536];
  // Reads in 64 KiB chunks and stops once the text passes 4 MiB (4u<<20 bytes).
  while (f.read(buf, sizeof buf) || f.gcount() > 0) {
    text.append(buf, (size_t)f.gcount());
    if (text.size() > recipe_maxbytes) throw std::runtime_error(path + ": file too large");
  }
  // Locations name only the part after the last '/', as in click.txt:12.
  auto slash = path.find_last_of('/');
  return recipe_parse(text, slash == std::string::npos ? path : path.substr(slash + 1));
}
