// Feeds arbitrary bytes to the level and scene file reader. A file is either refused as damaged
// or read into at most 129 objects whose written form reads back to the same objects, with the
// positions rounded as the writer rounds them. A scene file the hidden-object check accepts for an
// entrance holds that entrance's marker inside a whole block of twelve.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "game/level/level.h"

static void check(bool ok) {
  if (!ok) abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (log_quiet(true), true);
  (void)quiet;
  const std::string text((const char*)data, size);
  const bool usable = ho_problem(text, "q_pliers", "fuzz").empty();
  std::vector<tlevelobj> objs;
  try {
    objs = level_parse(text, "fuzz");
  } catch (const level_error&) {
    check(!usable);
    return 0;
  }
  check(objs.size() <= (size_t)imax + 1);
  if (usable) {
    size_t m = 0;
    while (m < objs.size() && objs[m].name != "h_pliers") m++;
    check(m < objs.size() && m - m % 12 + 12 <= objs.size());
  }
  std::string once = level_format(objs);
  std::vector<tlevelobj> again = level_parse(once, "fuzz again");
  check(again.size() == objs.size());
  for (size_t i = 0; i < objs.size(); i++) {
    check(objs[i].name.find_first_of("\r\n") == std::string::npos);
    check(again[i].name == objs[i].name && again[i].state == objs[i].state);
    check(again[i].x == (float)std::nearbyint((double)objs[i].x) && again[i].y == (float)std::nearbyint((double)objs[i].y));
  }
  check(level_format(again) == once);
  return 0;
}
