// Feeds arbitrary bytes to the quest rule reader. A file is either refused whole with a message
// naming a line, or read into a table that keeps every cap: each rule has a location, an object,
// at least one effect, names of at most rules_maxname plain characters, numbers in range.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/level/rules.h"

static void check(bool ok) {
  if (!ok) abort();
}

static void check_name(const std::string& s, bool may_be_empty) {
  check(may_be_empty || !s.empty());
  check((int)s.size() <= rules_maxname);
  for (char c : s) check(c > ' ' && c < 127);
}

static void check_coord(float v) { check(std::isfinite(v) && std::fabs(v) <= rules_maxcoord); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<trule> out;
  std::string err;
  if (!rules_parse(std::string((const char*)data, size), out, err)) {
    check(out.empty() && err.rfind("line ", 0) == 0);
    return 0;
  }
  check(err.empty() && !out.empty() && (int)out.size() <= rules_maxrules);
  for (const trule& r : out) {
    check_name(r.location, false);
    check_name(r.object, false);
    check_name(r.hand, true);
    check(!r.effects.empty() && (int)r.effects.size() <= rules_maxeffects && (int)r.conds.size() <= rules_maxconds);
    for (const tcond& c : r.conds) {
      check_name(c.obj, true);
      check_name(c.state, true);
      for (float v : {c.x, c.y, c.w, c.h}) check_coord(v);
    }
    for (const teffect& e : r.effects) {
      for (const std::string* s : {&e.obj, &e.value, &e.loc, &e.state}) check_name(*s, true);
      check_coord(e.x);
      check_coord(e.y);
      if (e.verb == rverb::burst) check(e.n >= 1 && e.n <= rules_maxburst && burst_picture(e.value));
    }
  }
  return 0;
}
