// Feeds arbitrary bytes to the strings-file reader and to the string utilities the game applies to
// typed and stored text, checking the invariants each promises.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/utils.h"
#include "game/framework/locfile.h"

static void check(bool ok) {
  if (!ok) abort();
}

static void fuzz_table(const std::string& text) {
  static std::unique_ptr<tlocfile> t(new tlocfile);
  t->initfromstring(text);
  check(t->count >= 0 && t->count <= tlocfile::capacity);
  for (int i = 0; i < t->count; i++) {
    check(t->loc[i].name.find_first_of(std::string(" \r\n\0", 4)) == std::string::npos);
    check(t->loc[i].res.find('"') == std::string::npos);
    int last = t->getn(t->loc[i].name);
    check(last >= i && t->get(t->loc[i].name) == t->loc[last].res);
  }
}

static void fuzz_utils(const std::string& text) {
  char d = text.empty() ? ' ' : text[0];
  int words = u_words(text, d);
  for (int i = 1; i <= words && i <= 64; i++) {
    std::string w = u_getword(text, i, d);
    check(!w.empty() && w.find(d) == std::string::npos);
  }
  check(u_getword(text, words + 1, d).empty());

  // Whole-number conversion agrees with a plain reference parser.
  std::string num = text.substr(0, 24);
  int32_t v = u_strtoint(num);
  size_t i = (!num.empty() && (num[0] == '-' || num[0] == '+')) ? 1 : 0;
  bool digits = i < num.size() && num.find_first_not_of("0123456789", i) == std::string::npos;
  if (!digits) check(v == 0);
  else if (num.size() - i < 19) {
    long long ref = std::stoll(num);
    check(v == ((ref >= INT32_MIN && ref <= INT32_MAX) ? ref : 0));
  }
  if (v != 0) check(u_strtoint(u_inttostr(v)) == v);

  // Backspace removes exactly one character as counted by u_length, down to the empty text.
  app_flags |= FLAG_UTF8;
  std::string s = text.substr(0, 256);
  int n = u_length(s);
  check(n >= 0 && n <= (int)s.size());
  while (!s.empty()) {
    std::string before = s;
    u_backspace(s);
    check(s.size() < before.size() && before.compare(0, s.size(), s) == 0);
    check(u_length(s) == --n);
  }
  check(n == 0);
  // Decoding then encoding never grows a character beyond four bytes and never stalls.
  for (size_t pos = 0; pos < text.size();) {
    size_t at = pos;
    uint32_t cp = u_utf8next(text, pos);
    check(pos > at && pos - at <= 4 && cp <= 0x10FFFF);
    std::string enc;
    u_utf8append(enc, cp);
    if (cp != 0xFFFD) check(enc == text.substr(at, pos - at));
  }
  check(u_strup(u_strdown(text)) == u_strup(text));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (log_quiet(true), true);
  (void)quiet;
  std::string text((const char*)data, size);
  fuzz_table(text);
  fuzz_utils(text);
  return 0;
}
