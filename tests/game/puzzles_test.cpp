// The story's puzzles in their frame: the skip charge and what solving each of the twelve changes
// in its location.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "game/framework/gui.h"
#include "game/framework/helpers.h"
#include "game/framework/player.h"
#include "game/framework/resources.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"
#include "harness.h"
#include "story_fixture.h"

using namespace harness;
using namespace storyfix;

TEST(Puzzles, TheSkipChargesForTwoMinutesThenSolvesThePuzzleWithItsEffects) {
  ASSERT_TRUE(run([] {
    ASSERT_TRUE(storyfix::start("rock"));
    if (!images.find("p_q_scales")) {
      ASSERT_TRUE(add_picture("p_q_scales", 550, 400, 0xff303840));
    }
    ASSERT_TRUE(click_object("q_scales"));
    ASSERT_TRUE(shown("wnd_puzzle"));
    EXPECT_FALSE(el("btn_skip")->visible);
    int ticks = 0;
    ASSERT_TRUE(tick_until([&] { return ticks++, !el("btn_skip")->disabled; }, 12100));
    EXPECT_NEAR(ticks, 12000, 20);  // two minutes of play inside the puzzle
    EXPECT_EQ(el("btn_skip")->color, 0xFFFFFFu);
    frame(shot("puzzle_skip_ready.png"));
    ASSERT_TRUE(click_el("btn_skip"));  // takes effect on the next tick
    tick(2);
    EXPECT_FALSE(shown("wnd_puzzle"));
    EXPECT_FALSE(any_key("puzzle_q_scales_"));
    EXPECT_EQ(item("q_scales")->state, state_inactive);
    EXPECT_GE(lev.is_inv_item("sulfur"), 0);
  }, storyfix::options()));
}

// Each puzzle of the success-effects table, skipped with a full charge (the player has spent two
// minutes in it), leaves its location as the rest of the story needs it. (Puzzles that carry their
// effects in their own rows are tested with their scripts.)
TEST(Puzzles, EachSolvedPuzzleChangesItsLocation) {
  struct row {
    const char* location;
    const char* puzzle;
    std::function<void()> before, check;
  };
  const row rows[] = {
      {"rock", "q_scales", nullptr,
       [] {
         EXPECT_EQ(item("q_scales")->state, state_inactive);
         EXPECT_GE(lev.is_inv_item("sulfur"), 0);
       }},
      {"waterfall", "q_cool",
       [] {
         // The cogwheel fitted on an earlier visit: the skip charges only from then on.
         ini_writekeybool(player_datasection(), "puzzle_q_cool_started", true);
         ini_writekeybool(player_datasection(), "puzzle_q_cool_gear", true);
       },
       [] {
         EXPECT_EQ(item("q_cool"), nullptr);
         EXPECT_EQ(item("q_water"), nullptr);
         EXPECT_NE(item("q_water2"), nullptr);
         EXPECT_EQ(lev.mes_loc, "waterfall_q_cool2");
       }},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.puzzle);
    ASSERT_TRUE(run([&] {
      ASSERT_TRUE(storyfix::start(r.location));
      if (r.before) r.before();
      // A puzzle whose own pictures are not drawn yet opens on a plain board.
      const std::string bg = std::string("p_") + r.puzzle;
      if (!images.find(bg)) {
        ASSERT_TRUE(add_picture(bg, 550, 400, 0xff303840));
      }
      set_key(std::string("puzzle_") + r.puzzle + "_skip", "12000");
      ASSERT_TRUE(click_object(r.puzzle));
      ASSERT_TRUE(shown("wnd_puzzle"));
      tick();
      ASSERT_TRUE(click_el("btn_skip"));
      ASSERT_TRUE(tick_until([] { return !shown("wnd_puzzle"); }, 50));
      EXPECT_FALSE(any_key(std::string("puzzle_") + r.puzzle + "_"));
      r.check();
    }, storyfix::options()));
  }
}
