// Feeds arbitrary bytes to the location-list reader. A list is either refused whole with a message
// naming a line, or read into a list that keeps every cap: plain names, no name twice, at most
// locations_max locations.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "game/framework/helpers.h"
#include "game/level/locations.h"

static void check(bool ok) {
  if (!ok) abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<tlocation> out;
  std::string err;
  if (!locations_parse(std::string((const char*)data, size), out, err)) {
    check(out.empty() && err.rfind("line ", 0) == 0);
    return 0;
  }
  check(err.empty() && !out.empty() && (int)out.size() <= locations_max);
  std::set<std::string> names;
  for (const tlocation& l : out) {
    check(name_plain(l.name) && names.insert(l.name).second);
    check(l.area.empty() || name_plain(l.area));
    check(l.music.empty() || name_plain(l.music));
  }
  return 0;
}
