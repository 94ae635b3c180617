/*
 * Keeps one INI document for the whole program. Loading parses text line by line into sections of
 * name/value keys. Lookups match names case-insensitively over ASCII letters and take the first
 * match, and writes add missing sections and keys at the end. Saving writes "[ name ]" headers and
 * "name = value" lines with CRLF breaks. It turns line breaks inside names and values into spaces
 * and indents names that would read back as comments or headers, so saved text parses back into
 * the same keys. Files are read under a size cap and written atomically.
 */
#include "engine/core/ini.h"

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/core/utils.h"

// The one document of the program.
static zglTINI ini;

// Profile files are a few kilobytes; anything far larger is not ours and is refused whole.
static const uint64_t ini_maxbytes = 4u << 20;

const zglTINI& ini_document() {
  return ini;
}

// Only a to z are folded, so bytes outside ASCII compare exactly.
static bool ini_sameascii(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = (char)(x - 32);
    if (y >= 'a' && y <= 'z') y = (char)(y - 32);
    if (x != y) return false;
  }
  return true;
}

// Only the space character is trimmed: tabs belong to names and values.
static std::string ini_trim(const std::string& s, size_t from, size_t to) {
  while (from < to && s[from] == ' ') from++;
  while (to > from && s[to - 1] == ' ') to--;
  return s.substr(from, to - from);
}

// A comment or header is recognised only at a line's very first character, so an indented ";" or
// "[" starts a key. "[ a ]" gives section "a", "a = b = c" gives key "a" with value "b = c", and a
// line without "=" is a key with an empty value. Duplicate keys are kept.
static void ini_parseline(const std::string& text, size_t from, size_t to) {
  if (from == to || text[from] == ';') return;
  if (text[from] == '[' && text[to - 1] == ']' && to - from >= 2) {
    ini.section.push_back({ini_trim(text, from + 1, to - 1), {}});
    return;
  }
  if (ini.section.empty()) return;  // keys above the first header belong to nothing
  size_t eq = from;
  while (eq < to && text[eq] != '=') eq++;  // within the line only: whole-text searches go quadratic
  zglTINIKey key;
  if (eq == to) {
    key.name = ini_trim(text, from, to);
  } else {
    key.name = ini_trim(text, from, eq);
    key.value = ini_trim(text, eq + 1, to);
  }
  ini.section.back().key.push_back(std::move(key));
}

static void ini_parse(const std::string& text) {
  size_t start = 0;
  // Running up to i == size parses a last line that has no line break; a CRLF pair yields an empty
  // line between its two characters, which is skipped.
  for (size_t i = 0; i <= text.size(); i++) {
    if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
      ini_parseline(text, start, i);
      start = i + 1;
    }
  }
}

void ini_free() {
  ini.filename.clear();
  ini.section.clear();
}

void ini_loadfromstring(const std::string& text) {
  ini_free();
  // Oversized text leaves the document empty.
  if (text.size() > ini_maxbytes) {
    log_add("INI text too large: " + u_inttostr((int64_t)text.size()) + " bytes");
    return;
  }
  ini_parse(text);
}

void ini_loadfromfile(const std::string& filename) {
  ini_free();
  // A missing file gives an empty document without a log entry; filename is set only after a
  // successful read.
  if (!file_exists(filename)) return;
  std::string text;
  if (!file_readall(filename, text, ini_maxbytes)) {
    log_add("Cannot read INI file (unreadable or larger than " + u_inttostr((int64_t)ini_maxbytes) + " bytes): " + filename);
    return;
  }
  ini.filename = filename;
  ini_parse(text);
}

// A line break inside a name or value would split it into other keys or sections on the next read.
static void ini_appendsafe(std::string& out, const std::string& s) {
  for (char c : s) out += (c == '\r' || c == '\n') ? ' ' : c;
}

std::string ini_savetostring() {
  std::string out;
  for (size_t i = 0; i < ini.section.size(); i++) {
    const zglTINISection& sec = ini.section[i];
    if (i > 0) out += "\r\n";
    out += "[ ";
    ini_appendsafe(out, sec.name);
    out += " ]\r\n";
    for (const zglTINIKey& k : sec.key) {
      // A key whose name starts like a comment or a header is read back as a key only when indented.
      if (!k.name.empty() && (k.name[0] == ';' || k.name[0] == '[')) out += ' ';
      ini_appendsafe(out, k.name);
      out += " = ";
      ini_appendsafe(out, k.value);
      out += "\r\n";
    }
  }
  return out;
}

bool ini_savetofile(const std::string& filename) {
  std::string text = ini_savetostring();
  bool ok = file_writeatomic(filename, text.data(), text.size());
  if (!ok) log_add("Cannot write INI file: " + filename);
  return ok;
}

// When the section exists but the key does not, sectionindex is still set and false is returned;
// ini_add and ini_issection rely on that.
bool ini_getid(const std::string& section, const std::string& key, int& sectionindex, int& keyindex) {
  sectionindex = -1;
  keyindex = -1;
  for (size_t i = 0; i < ini.section.size(); i++)
    if (ini_sameascii(ini.section[i].name, section)) {
      sectionindex = (int)i;
      break;
    }
  if (sectionindex < 0) return false;
  const std::vector<zglTINIKey>& keys = ini.section[sectionindex].key;
  for (size_t j = 0; j < keys.size(); j++)
    if (ini_sameascii(keys[j].name, key)) {
      keyindex = (int)j;
      return true;
    }
  return false;
}

void ini_add(const std::string& section, const std::string& key) {
  int s, k;
  if (ini_getid(section, key, s, k)) return;
  if (s < 0) {
    ini.section.push_back({section, {}});
    s = (int)ini.section.size() - 1;
  }
  ini.section[s].key.push_back({key, ""});
}

void ini_del(const std::string& section, const std::string& key) {
  int s, k;
  bool found = ini_getid(section, key, s, k);
  // An empty key deletes the whole first matching section.
  if (key.empty()) {
    if (s >= 0) ini.section.erase(ini.section.begin() + s);
  } else if (found) {
    ini.section[s].key.erase(ini.section[s].key.begin() + k);
  }
}

bool ini_issection(const std::string& section) {
  int s, k;
  ini_getid(section, "", s, k);
  return s >= 0;
}

bool ini_iskey(const std::string& section, const std::string& key) {
  int s, k;
  return ini_getid(section, key, s, k);
}

// A missing section or key reads as an empty string, which the int and bool readers then convert.
std::string ini_readkeystr(const std::string& section, const std::string& key) {
  int s, k;
  return ini_getid(section, key, s, k) ? ini.section[s].key[k].value : std::string();
}

int32_t ini_readkeyint(const std::string& section, const std::string& key) {
  return u_strtoint(ini_readkeystr(section, key));
}

bool ini_readkeybool(const std::string& section, const std::string& key) {
  return u_strtobool(ini_readkeystr(section, key));
}

// Returns whether the key existed before; a new key is added through ini_add and then looked up
// again to get its indices.
bool ini_writekeystr(const std::string& section, const std::string& key, const std::string& value) {
  int s, k;
  bool existed = ini_getid(section, key, s, k);
  if (!existed) {
    ini_add(section, key);
    ini_getid(section, key, s, k);
  }
  ini.section[s].key[k].value = value;
  return existed;
}

bool ini_writekeyint(const std::string& section, const std::string& key, int32_t value) {
  return ini_writekeystr(section, key, u_inttostr(value));
}

bool ini_writekeybool(const std::string& section, const std::string& key, bool value) {
  return ini_writekeystr(section, key, u_booltostr(value));
}
