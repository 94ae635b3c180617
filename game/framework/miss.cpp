// Missing names. See miss.h.
#include "game/framework/miss.h"

#include <set>

#include "engine/core/log.h"

// Module state.
static int misses = 0;
static std::set<std::string> seen;  // "kind name", capped: a runaway loop must not grow it forever
static const size_t seen_max = 64;

void miss_note(const char* kind, const std::string& name) {
  misses++;
  std::string entry = std::string(kind) + " " + name;
  if (seen.size() >= seen_max || !seen.insert(entry).second) return;
  log_add("Missing " + entry);
}

int miss_count() { return misses; }

std::string miss_list() {
  std::string out;
  for (const std::string& s : seen) out += s + "\n";
  return out;
}

void miss_reset() {
  misses = 0;
  seen.clear();
}
