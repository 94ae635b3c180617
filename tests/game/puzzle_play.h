// Small verbs for the puzzle tests: open a story puzzle where it stands, click a point of the
// puzzle area, carry an item onto it, read the puzzle's saved keys. The test levels of
// fixtures/levels hold each puzzle's scene object at its story position (jungle, otherside, bay,
// heart); where a test level lacks it (beach), it is set up as a precondition.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ini.h"
#include "game/framework/audio.h"
#include "game/framework/gui.h"
#include "game/framework/particles.h"
#include "game/framework/tickstate.h"
#include "game/framework/helpers.h"
#include "game/framework/player.h"
#include "game/level/level.h"
#include "harness.h"

namespace puzplay {

using namespace harness;

// The puzzle area's top-left corner on screen.
constexpr float ax = 125, ay = 60;

// Play opens the location; the puzzle's object is put at its story position unless the level has it.
inline void enter(const std::string& where, const std::string& object, float x, float y, const char* state = "puzzle") {
  ASSERT_TRUE(start_location(where));
  if (lev.is_item(object) < 0) lev.add_item(object, x, y, state);
  ASSERT_TRUE(tick_until([] { return salpha == 0 && lev.talpha == 0; }, 300));
}

// Opens the puzzle by clicking its scene object.
inline void open(const std::string& object) {
  ASSERT_TRUE(click_object(object));
  ASSERT_TRUE(shown("wnd_puzzle")) << object;
  ASSERT_EQ(lev.puz_name, object);
}

// A click on a point of the puzzle area, and the tick that sees it.
inline void at(float x, float y) {
  click_at(ax + x, ay + y);
  tick();
}

// An item the player already holds (lands in its slot first).
inline void hold(const std::string& item) {
  lev.add_inv(item, 400, 300, "new");
  tick_until([&] { const int i = lev.is_inv_item(item); return i >= 0 && lev.inv[i].state == "normal"; }, 500);
}

// Carries an inventory item onto a point of the puzzle area.
inline bool carry(const std::string& item, float x, float y) {
  const bool ok = drag_item_at(item, ax + x, ay + y);
  tick();
  return ok;
}

// A saved key of the puzzle ("" when missing), and whether any key of the puzzle is left.
inline std::string key(const std::string& puzzle, const std::string& name) {
  return ini_readkeystr(player_datasection(), "puzzle_" + puzzle + "_" + name);
}
inline void set_key(const std::string& puzzle, const std::string& name, const std::string& value) {
  ini_writekeystr(player_datasection(), "puzzle_" + puzzle + "_" + name, value);
}
inline bool any_key(const std::string& puzzle) {
  return !ini_iskeypart(player_datasection(), "puzzle_" + puzzle + "_").empty();
}

// A full skip charge, as after two minutes inside the puzzle (read when it opens).
inline void charged(const std::string& puzzle) { set_key(puzzle, "skip", "12000"); }

inline bool played(const std::string& sound) { return sfx.items[sfx.get(sound)].last != -1; }

// Particles of a picture in a list.
inline int particles(const tparticlesystem& ps, const std::string& picture) {
  int n = 0;
  for (int i = 0; i < ps.count; i++) n += particle_name(ps.items[i]) == picture;
  return n;
}

// Writes what the player sees into $GHOSTLIGHT_SHOTS/<name>.png when that is set.
inline void shot(const std::string& name) {
  if (const char* dir = std::getenv("GHOSTLIGHT_SHOTS")) frame(std::string(dir) + "/" + name + ".png");
}

}  // namespace puzplay
