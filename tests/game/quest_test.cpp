// Quest rules at work on the fixture locations "rock" (a yard) and "ucave" (a loft), rules in
// fixtures/rules.cfg: each rule's exact result in the level record and in the planted files.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/input.h"
#include "game/framework/locfile.h"
#include "game/framework/player.h"
#include "game/level/level.h"
#include "game/level/rules.h"
#include "harness.h"

using namespace harness;

namespace {

// The fixture's rules, instead of the story's.
void fixture_rules() { ASSERT_TRUE(rules_load(std::string(TEST_SOURCE_DIR) + "/game/fixtures/rules.cfg")); }

// The player's saved copy of a location.
std::string saved(const std::string& location) { return readfile(level_path(location, false)); }

const titem* item(const std::string& name) {
  int i = lev.is_item(name);
  return i >= 0 ? &lev.items[i] : nullptr;
}

bool click(const std::string& name) {
  int i = lev.is_item(name);
  EXPECT_GE(i, 0) << name;
  return i >= 0 && (lev.proc_action(i), true);
}

}  // namespace

TEST(QuestRules, EmptyHandRulesChangeTheSceneAndPlantIntoOtherLocations) {
  ASSERT_TRUE(run([] {
    ASSERT_TRUE(start_location("rock"));
    fixture_rules();

    // Renames, a new state and a shift of the clicked object; another object renamed by name.
    ASSERT_TRUE(click("q_woodpile"));
    ASSERT_TRUE(item("q_logs"));
    EXPECT_EQ(item("q_logs")->state, "item");
    EXPECT_EQ(item("q_logs")->x, 58);
    EXPECT_EQ(item("q_logs")->y, 430);
    EXPECT_FALSE(item("q_woodpile"));
    EXPECT_FALSE(item("q_trap1"));
    ASSERT_TRUE(item("q_trap2"));

    // The photograph: no item needed; the ghost bursts into stars and flies off; its task opens
    // and a spot appears in the other location's saved file, not in this one.
    const std::string here = saved("rock");
    ASSERT_TRUE(click("q_anna1"));
    ASSERT_TRUE(item("q_anna1"));
    EXPECT_EQ(item("q_anna1")->state, "ghost_catch");
    EXPECT_EQ(item("q_anna1")->eff_ps.count, 101);
    EXPECT_EQ(lev.tasks.getn("task_ghost") >= 0 ? lev.tasks.loc[lev.tasks.getn("task_ghost")].res : "", "main");
    EXPECT_NE(saved("ucave").find("q_gift\r\n120\r\n140\r\nhobject\r\n"), std::string::npos) << saved("ucave");
    EXPECT_EQ(saved("rock"), here);
    const int before = lev.count;
    ASSERT_TRUE(click("q_anna1"));  // a flying ghost has no rule of its state; the rule is for the name
    EXPECT_EQ(lev.count, before);
  }));
}

TEST(QuestRules, PlacesAtTheClickedObjectPlantsHereAndStopsWhileBlocked) {
  ASSERT_TRUE(run([] {
    ASSERT_TRUE(start_location("ucave"));
    fixture_rules();

    ASSERT_TRUE(click("q_orhan2"));
    EXPECT_EQ(item("q_orhan2")->state, "ghost_catch");
    // Placed at the clicked ghost; planted into this very location: into the scene in memory.
    ASSERT_TRUE(item("q_orhan3"));
    EXPECT_EQ(item("q_orhan3")->x, 300);
    EXPECT_EQ(item("q_orhan3")->state, "ghost");
    ASSERT_TRUE(item("q_gift"));
    EXPECT_EQ(saved("ucave").find("q_gift"), std::string::npos);

    // While a scene animation holds the loft, every click stops at the swarm's rule.
    lev.canproc = false;
    ASSERT_TRUE(click("q_orhan3"));
    EXPECT_EQ(item("q_orhan3")->state, "ghost");
    lev.canproc = true;
  }));
}
