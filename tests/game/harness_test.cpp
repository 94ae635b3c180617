// The harness itself: where click_object clicks, what its failures say, the miss counter, ticks
// that run the engine's timers, and game_reset between runs.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/hooks.h"
#include "game/framework/resources.h"
#include "game/level/level.h"
#include "game/shell/diary.h"
#include "game/shell/game.h"
#include "game/shell/menus.h"
#include "game/shell/profile.h"
#include "harness.h"

using namespace harness;

namespace {

// A w x h picture whose columns from `opaque_from` on are opaque, the rest fully transparent.
std::vector<uint32_t> right_part(int w, int h, int opaque_from) {
  std::vector<uint32_t> px((size_t)w * h, 0x00000000);
  for (int y = 0; y < h; y++)
    for (int x = opaque_from; x < w; x++) px[(size_t)y * w + x] = 0xFF405060;
  return px;
}

}  // namespace

TEST(Harness, ClickObjectPicksAnOpaquePointThatNoEarlierObjectTakes) {
  ASSERT_TRUE(run([] {
    ASSERT_TRUE(start_location("beach"));
    lev.count = 0;
    // A rock over the left half of a walkway whose picture is opaque only in its right half.
    lev.add_item("q_rock", 400, 300, "static");
    lev.add_item("q_door", 420, 300, "area");
    lev.add_item("q_gem", 400, 300, "item");  // wholly under the rock
    lev.add_item("q_spot", 100, 100, "hobject");
    lev.add_item("q_used", 600, 100, "inactive");
    ASSERT_TRUE(add_picture("q_rock", 100, 100, 0xFF808080));
    ASSERT_TRUE(add_picture("q_door", 200, 200, right_part(200, 200, 100)));
    ASSERT_TRUE(add_picture("q_gem", 20, 20, 0xFFFF0000));

    float x = 0, y = 0;
    ASSERT_TRUE(object_point("q_door", x, y));
    EXPECT_GE(x, 452);  // right of the rock's rectangle (350..450) and on the opaque half (420..)
    EXPECT_LT(x, 520);
    EXPECT_GT(y, 200);
    EXPECT_LT(y, 400);
    ASSERT_TRUE(object_point("q_spot", x, y));  // a fixed 100x100 box: its middle
    EXPECT_NEAR(x, 100, 2);
    EXPECT_NEAR(y, 100, 2);

    const struct {
      const char* name;
      const char* says;
    } refused[] = {{"q_gem", "lies under an earlier object"},
                   {"q_used", "its state \"inactive\" takes no clicks"},
                   {"q_nowhere", "no object \"q_nowhere\" in location \"beach\""}};
    for (const auto& r : refused) EXPECT_NONFATAL_FAILURE(click_object(r.name), r.says);
    EXPECT_NONFATAL_FAILURE(drag_item("pliers", "q_rock"), "no \"pliers\" in the inventory");
    EXPECT_NONFATAL_FAILURE(click_el("btn_gomenu"), "\"btn_gomenu\" is not on screen");
    EXPECT_NONFATAL_FAILURE(click_el("btn_nowhere"), "no GUI element \"btn_nowhere\"");
  }));
}

TEST(Harness, ARunFailsOnANameThatDoesNotExist) {
  EXPECT_NONFATAL_FAILURE(run([] {
    bat.draw("no_such_picture", 0, 0);
    sfx.play("no_such_effect");
  }),
                          "picture no_such_picture\nsound effect no_such_effect");
}

// Ticks run the engine's timers as the real loop does: the music check every tenth tick.
TEST(Harness, TicksRunTheTimers) {
  ASSERT_TRUE(run([] {
    ASSERT_TRUE(start_location("house"));
    tick(10);
    int playing = 0;
    for (const char* t : {"area1_1", "area1_2", "area1_3"}) playing += bgm.isplaying(t);
    EXPECT_EQ(playing, 1);
  }));
}

// Whatever one run leaves behind, the next run starts from the start values.
TEST(Harness, EachRunStartsFromTheStartValues) {
  ASSERT_TRUE(run([] {
    ASSERT_TRUE(start_location("beach"));
    in_started = cr_started = true;
    pen_x = 300;
    tutp = 4;
    opt_inum = 5;
    diary_pages[3] = "q_anna1";
    lev.skip_pos = 7;
    lev.zoomin_name = "q_pbox";
    ps_top.add("p_star", 1, 1, 0, 0, 1, 1, 0, 0, false, 0, 0);
  }));
  ASSERT_TRUE(run([] {
    EXPECT_FALSE(in_started || cr_started);
    EXPECT_EQ(pen_x, 0);
    EXPECT_EQ(tutp, 1);
    EXPECT_EQ(opt_inum, 1);
    EXPECT_EQ(diary_pages[3], "");
    EXPECT_EQ(lev.skip_pos, 120);
    EXPECT_EQ(lev.zoomin_name, "");
    EXPECT_EQ(lev.name, "");
    EXPECT_EQ(ps_top.count, 0);
    EXPECT_TRUE(shown("wnd_splash"));
  }));
}
