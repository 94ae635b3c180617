// The story played through from a new profile, on the data as it ships, only by what a player can
// do: clicks on scene objects, items carried from the inventory onto objects, clicks in close-ups,
// searches and puzzles. Each step follows the walkthrough of the story's design (chapter 1: the
// manor, steps 1-55, ending on the beach after the balloon flight) and checks what the step must
// change; the milestones check the level record, the inventory and the diary.
//
// Not played yet, because what they need is not in the game yet (they join as it lands):
//   - Play through the intro film: until it ships the test sets the location to "house" first.
//   - The guided first start (post-box close-up, pliers search): the instructions are declined.
//   - Hidden-object searches: steps 1, 5, 6, 24, 33, 36, 41, 47, 54.
//   - Close-ups: steps 2 (and the ghost of 3), 10, 13, 14, 15, 18, 23, 29, 30, 35, 37, 38, 43,
//     51, 53, 55 (and through them 19-22, 25-28, 31-32, 34, 39-40, 42, 44-46, 48-50, 52).
//   - Puzzles: steps 7 (and 8), 26, 39, 46, 49.
//   - The balloon flight and the arrival on the beach.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "game/framework/player.h"
#include "game/framework/tickstate.h"
#include "game/level/level.h"
#include "harness.h"

namespace {

using namespace harness;

std::string objects() {
  std::string out;
  for (int i = 0; i < lev.count; i++) out += (i ? ", " : "") + lev.items[i].name + " (" + lev.items[i].state + ")";
  return out;
}

std::string inventory() {
  std::string out;
  for (int i = 0; i < lev.icount; i++) out += (i ? ", " : "") + lev.inv[i].name;
  return out;
}

// The state of object n in the current location, "" when it is not there.
std::string state_of(const std::string& n) {
  const int i = lev.is_item(n);
  return i < 0 ? "" : lev.items[i].state;
}

// The locations the walkways of loc lead to: from memory for the current location, from the
// player's copy of its level file for the others.
std::vector<std::string> exits(const std::string& loc) {
  std::vector<tlevelobj> objs;
  if (loc == lev.name) {
    for (int i = 0; i < lev.count; i++) objs.push_back({lev.items[i].name, lev.items[i].x, lev.items[i].y, lev.items[i].state});
  } else {
    const std::string text = readfile(appdata + opt_player + "/levels/" + loc + ".cfg");
    if (!text.empty()) objs = level_parse(text, loc);
  }
  std::vector<std::string> out;
  for (const tlevelobj& o : objs)
    if (o.state == state_area && o.name.size() > 2) out.push_back(o.name.substr(2));
  return out;
}

// Walks to a location by the open walkways, one location at a time, as a player would.
bool walk_to(const std::string& dest) {
  for (int hops = 0; lev.name != dest; hops++) {
    std::map<std::string, std::string> from = {{lev.name, ""}};
    std::deque<std::string> queue = {lev.name};
    while (!queue.empty() && !from.count(dest)) {
      const std::string at = queue.front();
      queue.pop_front();
      for (const std::string& next : exits(at))
        if (from.emplace(next, at).second) queue.push_back(next);
    }
    if (!from.count(dest) || hops > 20) {
      ADD_FAILURE() << "walk_to: no open way from \"" << lev.name << "\" to \"" << dest << "\" (objects: " << objects() << ")";
      return false;
    }
    std::string next = dest;
    while (from[next] != lev.name) next = from[next];
    if (!click_object("q_" + next)) return false;
    if (!tick_until([&] { return lev.name == next && lev.talpha == 0; }, 300)) {
      ADD_FAILURE() << "walk_to: the walkway \"q_" << next << "\" did not lead there (location: " << lev.name << ")";
      return false;
    }
  }
  return true;
}

// Picks up a scene object; true once its item rests in the inventory.
bool take(const std::string& object) {
  const std::string item = object.substr(2);
  if (!click_object(object)) return false;
  if (!tick_until([&] {
        const int i = lev.is_inv_item(item);
        return i >= 0 && lev.inv[i].state == state_normal;
      }, 500)) {
    ADD_FAILURE() << "take: \"" << item << "\" did not reach the inventory (it holds " << inventory() << ")";
    return false;
  }
  return lev.is_item(object) < 0;
}

// Carries an inventory item onto a scene object and lets the scene answer.
bool use(const std::string& item, const std::string& target) {
  if (!drag_item(item, target)) return false;
  tick(2);
  return true;
}

bool has(const std::string& item) { return lev.is_inv_item(item) >= 0; }

// A new profile made in the profile window, then Play.
void new_game() {
  ASSERT_TRUE(skip_splash());
  tick();
  ASSERT_TRUE(shown("wnd_prof")) << "no profile yet: the profile window opens by itself";
  type("Robin");
  tick(2);
  ASSERT_TRUE(click_el("btn_8"));
  tick(2);
  ASSERT_EQ(opt_player, "Robin");
  EXPECT_EQ(lev_current, "intro");
  lev_current = "house";  // until the intro ships: it ends in the house
  ASSERT_TRUE(click_el("btn_1"));
  ASSERT_TRUE(tick_until([] { return shown("wnd_game") && lev.name == "house" && salpha == 0; }, 500));
}

TEST(Walkthrough, ChapterOneTheManor) {
  options o;
  o.dataroot = storyroot();
  ASSERT_TRUE(run(
      [] {
        new_game();
        if (HasFatalFailure()) return;
        // The first visit to the house opens the first task and offers the guided start.
        EXPECT_EQ(lev.tasks.get("task_house"), "main");
        EXPECT_TRUE(opt_tut);
        ASSERT_TRUE(shown("wnd_instr"));
        ASSERT_TRUE(click_el("btn_no"));
        tick();
        ASSERT_FALSE(shown("wnd_instr"));

        // 4: the woodpile springs its trap and drops a log.
        ASSERT_TRUE(click_object("q_firewood2"));
        tick();
        EXPECT_EQ(state_of("q_firewood"), state_item);
        EXPECT_EQ(state_of("q_trap2"), state_inactive);
        ASSERT_TRUE(take("q_firewood"));

        // 9: the generator in the backyard burns the firewood.
        ASSERT_TRUE(walk_to("backyard"));
        ASSERT_TRUE(use("firewood", "q_generator"));
        EXPECT_FALSE(has("firewood"));
        EXPECT_EQ(state_of("q_generator1"), state_inactive);
        EXPECT_EQ(state_of("q_lever2"), state_inactive);

        // 11, 12: the ladder at the stable and the oil can by the generator.
        ASSERT_TRUE(take("q_ladder"));
        ASSERT_TRUE(take("q_oiler"));

        // Where does the oil can go? The hint shows the place (and spends its charge).
        click_at(inv_left + inv_slot / 2 + inv_slot * (float)lev.is_inv_item("oiler"), inv_top + inv_slot / 2);
        tick();
        ASSERT_TRUE(click_el("btn_qhint"));
        tick(2);
        EXPECT_TRUE(shown("wnd_qhint"));
        EXPECT_TRUE(lev.hint_press);
        click_at(400, 300);
        tick(2);
        EXPECT_FALSE(shown("wnd_qhint"));
        EXPECT_EQ(lev.inv_sel(), -1) << "the oil can went back to its slot";

        // 16: the ladder against the oak brings its branch in reach.
        ASSERT_TRUE(walk_to("house"));
        ASSERT_TRUE(use("ladder", "q_tree"));
        EXPECT_FALSE(has("ladder"));
        EXPECT_EQ(state_of("q_tree1"), state_static);
        EXPECT_EQ(state_of("q_ladder"), state_inactive);

        // What the player has now, and the yard as they left it.
        EXPECT_EQ(inventory(), "oiler");
        ASSERT_TRUE(walk_to("backyard"));
        EXPECT_EQ(state_of("q_generator1"), state_inactive) << "the backyard forgot the running generator";
      },
      o));
}

}  // namespace
