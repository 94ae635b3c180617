/*
 * Converts between numbers, booleans and text, folds ASCII case, and walks UTF-8 text one
 * character at a time. When FLAG_UTF8 is clear in app_flags, length, backspace and character
 * offsets work on single bytes. When it is set, they step through u_utf8next, so each invalid byte
 * counts as one character and all three agree on where characters begin. Errors and warnings are
 * both shown in a platform message box and written to the log.
 */
#include "engine/core/utils.h"

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"

std::string u_inttostr(int64_t value) {
  return std::to_string(value);
}

// Accepts an optional sign followed only by digits; "", "+" or any other byte gives 0. The
// accumulator may reach INT32_MAX + 1, so "-2147483648" still yields INT32_MIN, while "2147483648"
// fails the range check below and gives 0.
int32_t u_strtoint(const std::string& text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i == text.size()) return 0;
  int64_t value = 0;
  for (; i < text.size(); i++) {
    char c = text[i];
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
    if (value > (int64_t)INT32_MAX + 1) return 0;  // stops before the accumulator could overflow
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return 0;
  return (int32_t)value;
}

std::string u_booltostr(bool value) {
  return value ? "TRUE" : "FALSE";
}

bool u_strtobool(const std::string& text) {
  return text == "1" || u_strup(text) == "TRUE";
}

std::string u_strup(const std::string& text) {
  std::string s = text;
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
  return s;
}

std::string u_strdown(const std::string& text) {
  std::string s = text;
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
  return s;
}

static bool u_utf8mode() {
  return (app_flags & FLAG_UTF8) != 0;
}

int u_length(const std::string& text) {
  if (!u_utf8mode()) return (int)text.size();
  int count = 0;
  // Each call advances pos by at least one byte, so the loop always ends, and every invalid byte
  // counts as a character of its own.
  for (size_t pos = 0; pos < text.size(); count++) u_utf8next(text, pos);
  return count;
}

void u_backspace(std::string& text) {
  if (text.empty()) return;
  if (!u_utf8mode()) {
    text.pop_back();
    return;
  }
  // Only continuation bytes can belong to an earlier character, so the last character starts at the
  // last other byte when that byte decodes exactly to the end; otherwise the last byte stands alone.
  // This gives the same boundaries as decoding from the start (u_length) without walking the text.
  size_t end = text.size(), start = end - 1;
  while (start > 0 && end - start < 4 && ((uint8_t)text[start] & 0xC0) == 0x80) start--;
  size_t pos = start;
  u_utf8next(text, pos);
  // For C3 A9 the walk stops at C3 and decoding reaches the end, so both bytes go. For 'a'
  // followed by a lone A9, the walk reaches 'a', which decodes one byte short of the end, so only
  // A9 is removed.
  if (pos != end) start = end - 1;
  text.erase(start);
}

size_t u_charpos(const std::string& text, int n) {
  if (n <= 0) return 0;
  if (!u_utf8mode()) return (size_t)n < text.size() ? (size_t)n : text.size();
  size_t pos = 0;
  for (int i = 0; i < n && pos < text.size(); i++) u_utf8next(text, pos);
  return pos;
}

int u_words(const std::string& text, char d) {
  int count = 0;
  bool inword = false;
  for (char c : text) {
    if (c == d) inword = false;
    else if (!inword) {
      inword = true;
      count++;
    }
  }
  return count;
}

// Runs of d are skipped before each word, so leading or repeated delimiters never produce empty
// words; with "  a  b" and n = 2 the result is "b".
std::string u_getword(const std::string& text, int n, char d) {
  if (n < 1) return std::string();
  size_t i = 0;
  for (int w = 1;; w++) {
    while (i < text.size() && text[i] == d) i++;
    if (i == text.size()) return std::string();
    size_t end = text.find(d, i);
    if (end == std::string::npos) end = text.size();
    if (w == n) return text.substr(i, end - i);
    i = end;
  }
}

// n = 0 gives 1 because the loop never runs; n = 5 gives 8.
uint32_t u_getpot(uint32_t n) {
  if (n > 0x80000000u) return 0;  // no 32-bit power of two is large enough
  uint32_t p = 1;
  while (p < n) p <<= 1;
  return p;
}

// Code points above U+10FFFF and surrogates are written as U+FFFD, so only valid sequences of one
// to four bytes are appended.
void u_utf8append(std::string& text, uint32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    text += (char)cp;
  } else if (cp < 0x800) {
    text += (char)(0xC0 | (cp >> 6));
    text += (char)(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    text += (char)(0xE0 | (cp >> 12));
    text += (char)(0x80 | ((cp >> 6) & 0x3F));
    text += (char)(0x80 | (cp & 0x3F));
  } else {
    text += (char)(0xF0 | (cp >> 18));
    text += (char)(0x80 | ((cp >> 12) & 0x3F));
    text += (char)(0x80 | ((cp >> 6) & 0x3F));
    text += (char)(0x80 | (cp & 0x3F));
  }
}

uint32_t u_utf8next(const std::string& text, size_t& pos) {
  if (pos >= text.size()) return 0;
  uint8_t b = (uint8_t)text[pos];
  if (b < 0x80) {
    pos++;
    return b;
  }
  int extra;
  uint32_t cp, min;
  // C0, C1, bytes above F4 and stray continuation bytes are never accepted as leads and fall
  // through to U+FFFD. The min value rejects overlong forms: E0 80 80 decodes to 0, which is below
  // 0x800, so it gives U+FFFD and advances one byte.
  if (b >= 0xC2 && b <= 0xDF) extra = 1, cp = b & 0x1F, min = 0x80;
  else if (b >= 0xE0 && b <= 0xEF) extra = 2, cp = b & 0x0F, min = 0x800;
  else if (b >= 0xF0 && b <= 0xF4) extra = 3, cp = b & 0x07, min = 0x10000;
  else {
    pos++;
    return 0xFFFD;
  }
  // A broken sequence costs one byte, so the bytes after it are read again as what they are.
  if (pos + extra >= text.size()) {
    pos++;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; k++) {
    uint8_t c = (uint8_t)text[pos + k];
    if ((c & 0xC0) != 0x80) {
      pos++;
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    pos++;
    return 0xFFFD;
  }
  pos += extra + 1;
  return cp;
}

void u_error(const std::string& text) {
  plat_messagebox("ERROR!", text, 0);
  log_add("ERROR: " + text);
}

// Same as u_error, but with the warning title, platform flag and log prefix.
void u_warning(const std::string& text) {
  plat_messagebox("WARNING!", text, 1);
  log_add("WARNING: " + text);
}

void u_sleep(uint32_t ms) {
  plat_sleep(ms);
}
