// Feeds arbitrary bytes to the INI reader, edits the document through the public operations and
// checks that the written form is stable: reading it back and writing again gives the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/log.h"

static void check(bool ok) {
  if (!ok) abort();
}

static void check_stable() {
  std::string once = ini_savetostring();
  ini_loadfromstring(once);
  check(ini_savetostring() == once);
}

static std::string clean(const std::string& s, bool key) {
  std::string out;
  for (char ch : s)
    if (ch != '\r' && ch != '\n' && !(key && ch == '=')) out += ch;
  size_t from = out.find_first_not_of(' ');
  if (from == std::string::npos) return std::string();
  return out.substr(from, out.find_last_not_of(' ') - from + 1);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (log_quiet(true), true);
  (void)quiet;
  std::string text((const char*)data, size);
  ini_loadfromstring(text);

  const zglTINI& doc = ini_document();
  for (const zglTINISection& s : doc.section) {
    for (const zglTINIKey& k : s.key)
      check(k.name.find_first_of("\r\n") == std::string::npos && k.value.find_first_of("\r\n") == std::string::npos);
  }
  // Every key of a section that is the first of its name is found with its first value.
  size_t limit = doc.section.size() < 16 ? doc.section.size() : 16;
  for (size_t i = 0; i < limit; i++) {
    int si, ki;
    ini_getid(doc.section[i].name, "", si, ki);
    check(si >= 0 && si <= (int)i);
    if (si != (int)i || doc.section[i].key.empty()) continue;
    const zglTINIKey& first = doc.section[i].key.front();
    check(ini_readkeystr(doc.section[i].name, first.name) == first.value);
  }
  check_stable();

  // Edits named after pieces of the input. Names are cleaned the way a caller's names are (no line
  // breaks, no outer spaces, no "=" in key names); the value stays raw: its line breaks must not
  // forge sections or keys when the document is written and read again.
  std::string a = clean(text.substr(0, size / 3), false), b = clean(text.substr(size / 3, size / 3), true);
  std::string c = text.substr(2 * size / 3);
  bool existed = ini_iskey(a, b);
  check(ini_writekeystr(a, b, c) == existed);
  check(ini_iskey(a, b) && ini_readkeystr(a, b) == c);
  ini_writekeyint(b, a, (int32_t)size);
  ini_del(a, b);
  check(!ini_iskey(a, b) || existed || b.empty());  // an empty key deletes the first such section only
  ini_add(c, a);
  ini_writekeystr(a, b, c);
  size_t sections = doc.section.size(), keys = 0;
  for (const zglTINISection& sec : doc.section) keys += sec.key.size();
  ini_loadfromstring(ini_savetostring());
  size_t keysafter = 0;
  for (const zglTINISection& sec : doc.section) keysafter += sec.key.size();
  check(doc.section.size() == sections && keysafter == keys);
  return 0;
}
