// What solving a puzzle changes in the world, for the puzzles whose script row does not carry its
// effects itself. See minigames.h.
#include <string>

#include "game/level/level.h"
#include "game/minigames/minigames.h"

namespace {

// The scene object that opened the puzzle, -1 once it is gone.
int self() { return lev.puz_num >= 0 && lev.puz_num < lev.count ? lev.puz_num : -1; }

void set_state(const char* s) {
  if (int i = self(); i >= 0) lev.items[i].state = s;
}

// Gives an item flying in from the puzzle's scene object.
void give(const char* item) {
  const int i = self();
  lev.add_inv(item, i >= 0 ? lev.items[i].x : 400, i >= 0 ? lev.items[i].y : 300, state_new);
}

// Removes scene object j and keeps puz_num on the same object (or -1 when it was that one), so
// the effects after a removal still reach the puzzle's own object.
void remove_at(int j) {
  if (j < 0 || j >= lev.count) return;
  lev.del_item(j);
  if (j == lev.puz_num) lev.puz_num = -1;
  else if (j < lev.puz_num) lev.puz_num--;
}

void remove_self() { remove_at(self()); }

void rename_named(const char* from, const char* to) {
  if (int j = lev.is_item(from); j >= 0) lev.items[j].name = to;
}

void scales_effects() {
  set_state(state_inactive);
  give("sulfur");
}

void cool_effects() {
  remove_self();
  lev.mes("waterfall_q_cool2");
  rename_named("q_water", "q_water2");
}

}  // namespace

std::vector<tpuzzle_effects> puzzle_effects = {
    {"q_scales", scales_effects},
    {"q_cool", cool_effects},
};

void puzzle_success(const std::string& name) {
  for (const tpuzzle_effects& e : puzzle_effects)
    if (name == e.name) {
      e.apply();
      return;
    }
}
