#include "game/framework/locfile.h"

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "game/framework/miss.h"

tlocfile loc(true);

// The strings file is a few hundred kilobytes at most; the cap only stops a runaway read.
static const uint64_t loc_maxbytes = 64u << 20;

void cutspace(std::string& s) {
  size_t out = 0;
  for (char c : s)
    if (c != ' ' && c != '\r' && c != '\n' && c != '\0') s[out++] = c;
  s.resize(out);
}

bool tlocfile::init(const std::string& filename) {
  count = 0;
  std::string text;
  if (!file_readall(filename, text, loc_maxbytes)) {
    log_add("Cannot read " + filename);
    return false;
  }
  initfromstring(text);
  return true;
}

void tlocfile::initfromstring(const std::string& text) {
  count = 0;
  size_t i = 0, n = text.size();
  while (i < n) {
    // Key: everything up to the opening quote, spaces and line breaks dropped.
    size_t q = text.find('"', i);
    if (q == std::string::npos) break;  // trailing bytes without a quote hold no record (a final blank line)
    std::string key = text.substr(i, q - i);
    cutspace(key);
    // Text: up to the closing quote, unchanged; an unterminated text runs to the end.
    size_t start = q + 1;
    size_t close = text.find('"', start);
    if (close == std::string::npos) close = n;
    std::string res = text.substr(start, close - start);
    // Rest of the line: remarks after the closing quote; CR, LF and CR LF all end a line.
    i = close < n ? close + 1 : n;
    while (i < n && text[i] != '\r' && text[i] != '\n') i++;
    if (i < n && text[i] == '\r') i++;
    if (i < n && text[i] == '\n') i++;
    add(key, res);
  }
}

void tlocfile::add(const std::string& n, const std::string& r) {
  if (count >= capacity) return;
  loc[count].name = n;
  loc[count].res = r;
  count++;
}

bool tlocfile::addnew(const std::string& n, const std::string& r) {
  if (!exist_name(n)) add(n, r);
  return true;
}

std::string tlocfile::get(const std::string& n) const {
  int i = getn(n);
  if (i >= 0) return loc[i].res;
  if (notes_misses) miss_note("text", n);
  return "NULL";
}

int tlocfile::getn(const std::string& n) const {
  for (int i = count - 1; i >= 0; i--)
    if (loc[i].name == n) return i;
  return -1;
}

bool tlocfile::exist_name(const std::string& r) const {
  return getn(r) >= 0;
}

void tlocfile::changeres(const std::string& n, const std::string& r) {
  int i = getn(n);
  if (i >= 0) loc[i].res = r;
}
