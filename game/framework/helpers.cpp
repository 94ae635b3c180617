// Shared helpers. See helpers.h.
#include "game/framework/helpers.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/utils.h"
#include "engine/media/draw2d.h"

// Module state.
bool (*hit_heldbox)() = nullptr;

// Allowed characters for en_filter; each byte of the input is looked up in this string.
static const char en[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Clears the used entries as well as the count, so the strings they held are released instead of
// lingering in the fixed array.
void fl_clear(TF_list& l) {
  for (int i = 0; i < l.count; i++) l.items[i].clear();
  l.count = 0;
}

void fl_add(TF_list& l, const std::string& s) {
  if (l.count >= TF_list::capacity) return;
  l.items[l.count++] = s;
}

// Searches from the end, so with duplicates the last matching index wins; both sides are lowered,
// so "Key" finds "key".
int fl_exists(const TF_list& l, const std::string& s) {
  std::string want = u_strdown(s);
  for (int i = l.count - 1; i >= 0; i--)
    if (u_strdown(l.items[i]) == want) return i;
  return -1;
}

// Compacts in place: kept entries slide down to index j, then the freed tail is cleared. Unlike
// fl_exists, the match is case-sensitive.
void fl_delete(TF_list& l, const std::string& s) {
  int j = 0;
  for (int i = 0; i < l.count; i++)
    if (l.items[i] != s) l.items[j++] = l.items[i];
  for (int i = j; i < l.count; i++) l.items[i].clear();
  l.count = j;
}

TF_list getfiles(const std::string& pattern) {
  TF_list l;
  // Entries beyond the list capacity are silently dropped by fl_add.
  for (const std::string& n : file_list(pattern)) fl_add(l, n);
  return l;
}

std::string cutext(const std::string& s) {
  size_t dot = s.rfind('.');
  return dot == std::string::npos ? s : s.substr(0, dot);
}

int filecopy(const std::string& infile, const std::string& outfile) {
  std::string data;
  if (!file_readall(infile, data)) throw std::runtime_error("cannot read " + infile);
  if (!file_writeatomic(outfile, data.data(), data.size())) throw std::runtime_error("cannot write " + outfile);
  return (int)data.size();
}

bool name_plain(const std::string& s) {
  if (s.empty() || s.size() > 64) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// The c test is needed because strchr also matches the terminating NUL of en, so without it NUL
// bytes would be kept.
void en_filter(std::string& s) {
  std::string out;
  for (char c : s)
    if (c && std::strchr(en, c)) out += c;
  s = out;
}

bool name_letter(uint32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') return true;
  // Latin Extended-A and Cyrillic follow.
  if (c >= 0xC0 && c <= 0xFF) return c != 0xD7 && c != 0xF7;  // Latin-1 letters, not the signs x and /
  return (c >= 0x100 && c <= 0x17F) || (c >= 0x400 && c <= 0x45F);
}

bool name_player(const std::string& s, bool typing) {
  if (s.empty()) return typing;
  if (s.size() > name_player_bytes) return false;
  // prev starts as a space, so a leading space is rejected just like a doubled one.
  uint32_t prev = ' ';
  for (size_t pos = 0; pos < s.size();) {
    const size_t at = pos;
    // Decodes one code point, re-encodes it and compares the bytes; only canonical UTF-8 survives
    // that round trip.
    const uint32_t c = u_utf8next(s, pos);
    std::string again;
    u_utf8append(again, c);
    if (s.compare(at, pos - at, again) != 0) return false;  // malformed or overlong UTF-8
    if (c == ' ') {
      if (prev == ' ') return false;  // at the start, or a second space
    } else if (!name_letter(c)) {
      return false;
    }
    prev = c;
  }
  // A final space is accepted only while typing: "ab " passes with typing true and fails
  // otherwise.
  return typing || prev != ' ';
}

TF_list ini_to_fl(const std::string& s, const std::string& k, char d) {
  TF_list l;
  std::string text = ini_readkeystr(s, k);
  int n = u_words(text, d);
  for (int i = 1; i <= n; i++) fl_add(l, u_getword(text, i, d));
  return l;
}

void fl_to_ini(const TF_list& l, const std::string& s, const std::string& k, char d) {
  std::string text;
  for (int i = 0; i < l.count; i++) {
    if (i) text += d;
    text += l.items[i];
  }
  ini_writekeystr(s, k, text);
}

std::string ini_iskeypart(const std::string& s, const std::string& k) {
  std::string want = u_strup(s);
  // Section names compare case-insensitively, but the key prefix is case-sensitive.
  for (const zglTINISection& sec : ini_document().section) {
    if (u_strup(sec.name) != want) continue;
    for (const zglTINIKey& key : sec.key)
      if (key.name.compare(0, k.size(), k) == 0) return key.name;
  }
  return "";
}

void ini_delpart_in(const std::string& s, const std::string& k) {
  // Looks the prefix up again after each delete, because deleting changes the stored keys.
  for (std::string key = ini_iskeypart(s, k); !key.empty(); key = ini_iskeypart(s, k)) {
    int before = 0, after = 0;
    for (const zglTINISection& sec : ini_document().section) before += (int)sec.key.size();
    ini_del(s, key);
    for (const zglTINISection& sec : ini_document().section) after += (int)sec.key.size();
    // If the total key count did not change, the delete removed nothing, and the same key would be
    // found forever.
    if (after == before) break;  // the key sits in a later duplicate section; nothing more to do
  }
}

bool inrectxy(float mx, float my, float x, float y, float w, float h) {
  // While ctrl_block is set, every hit test misses.
  if (ctrl_block) return false;
  return x < mx && mx < x + w && y < my && my < y + h;
}

bool inrect(bool no, float x, float y, float w, float h) {
  if (ctrl_block) return false;
  float mx = (float)mouse_x(), my = (float)mouse_y();
  if (!no && hit_heldbox && hit_heldbox()) {
    // A 45x45 box centred on the mouse, 22.5 on each side.
    zglTRect box{mx - 22.5f, my - 22.5f, 45, 45};
    zglTRect target{x, y, w, h};
    return col2d_rect(box, target);
  }
  return inrectxy(mx, my, x, y, w, h);
}

bool inringxy(float mx, float my, float x, float y, float r1, float r2) {
  if (ctrl_block) return false;
  // Squared distances are compared, so no square root is needed; both bounds are strict.
  float d2 = (x - mx) * (x - mx) + (y - my) * (y - my);
  return r1 * r1 < d2 && d2 < r2 * r2;
}

// With step 0.5 from 0 towards 10: 5, then 7.5, then 8.75, never quite reaching max.
void upto(float& a, float max, float step) { a += (max - a) * step; }

// An overshoot is undone, and then the snap settles it. With a=0, max=1, step=0.3: 0.3, 0.6, 0.9;
// the next call goes to 1.2, drops back to 0.9, and snaps to 1.
void uptoi(float& a, float max, float step) {
  if (a < max) a += step;
  if (a > max) a -= step;
  if (std::fabs(a - max) < step) a = max;
}

float ang(float x1, float y1, float x2, float y2) { return std::atan2(y2 - y1, x2 - x1); }

float dist(float x1, float y1, float x2, float y2) { return std::hypot(x2 - x1, y2 - y1); }

// A zero from random(2) gives -1; any other value gives +1.
int rndsign() { return random(2) == 0 ? -1 : 1; }

// Names of two characters or fewer give "".
std::string getword(const std::string& n) { return n.size() > 2 ? n.substr(2) : ""; }
