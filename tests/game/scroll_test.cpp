// The spell scroll: the parchment opened by a scroll used on its spot, tracing with the pen, the
// cast, and each of the five spells' change to its scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "game/level/level.h"
#include "harness.h"
#include "story_fixture.h"

using namespace harness;
using storyfix::shot;

namespace {

const float ox = 275, oy = 205;  // the trace area's top-left on screen

// A trace point for grid cell (c, r): its middle, kept strictly inside the 180 x 180 area.
float cell_x(int c) { return ox + std::clamp(9.0f * c, 1.0f, 179.0f); }
float cell_y(int r) { return oy + std::clamp(9.0f * r, 1.0f, 179.0f); }

// How a careful player follows the rune: the pen through the middle of every stroke (the cells
// whose four neighbours are ink too), then over whatever ink that left bare (the stroke ends).
std::vector<std::pair<int, int>> follow_rune() {
  auto ink = [](int c, int r) { return c >= 0 && r >= 0 && c < 21 && r < 21 && lev.scr_org[c][r]; };
  bool covered[21][21] = {};
  std::vector<std::pair<int, int>> pen;
  auto visit = [&](int c, int r) {
    pen.push_back({c, r});
    for (auto [dc, dr] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}})
      if (c + dc >= 0 && c + dc < 21 && r + dr >= 0 && r + dr < 21) covered[c + dc][r + dr] = true;
  };
  for (int c = 0; c < 21; c++)
    for (int r = 0; r < 21; r++)
      if (ink(c, r) && ink(c - 1, r) && ink(c + 1, r) && ink(c, r - 1) && ink(c, r + 1)) visit(c, r);
  for (int c = 0; c < 21; c++)
    for (int r = 0; r < 21; r++)
      if (ink(c, r) && !covered[c][r]) visit(c, r);
  return pen;
}

// One stroke of the pen through the cells, a tick at each.
void stroke(const std::vector<std::pair<int, int>>& cells) {
  if (cells.empty()) return;
  press_at(cell_x(cells[0].first), cell_y(cells[0].second));
  tick();
  for (size_t i = 1; i < cells.size(); i++) {
    drag_to(cell_x(cells[i].first), cell_y(cells[i].second));
    tick();
  }
  release_at(cell_x(cells.back().first), cell_y(cells.back().second));
  tick();
}

// Carries the scroll from the inventory onto its spot; the parchment opens.
bool use_scroll(const std::string& scroll, const std::string& target) {
  lev.add_inv(scroll, 400, 300, state_new);
  if (!drag_item(scroll, target)) return false;
  EXPECT_TRUE(shown("wnd_scroll")) << scroll << " on " << target;
  EXPECT_EQ(lev.scr_name, "scr_" + scroll);
  EXPECT_GT(lev.scr_total, 0) << "the rune picture has no ink";
  return shown("wnd_scroll");
}

}  // namespace

TEST(Scroll, CastsOnlyWhenTheTraceFollowsTheRune) {
  ASSERT_TRUE(run([] {
    ASSERT_TRUE(storyfix::start("guestroom"));
    ASSERT_TRUE(use_scroll("cold_scroll", "q_fireplace"));
    EXPECT_EQ(lev.mes_loc, "scroll_init");
    tick(50);
    EXPECT_EQ(lev.scr_post, 0) << "an empty trace casts nothing";

    // A scribble over the whole area covers the rune but strays far beyond it.
    std::vector<std::pair<int, int>> zigzag;
    for (int r = 1; r < 20; r += 2)
      for (int c = 1; c < 20; c++) zigzag.push_back({r % 4 == 1 ? c : 20 - c, r});
    stroke(zigzag);
    tick(5);
    EXPECT_EQ(lev.scr_post, 0) << "a scribble casts";
    EXPECT_GT(lev.scr_count, 100);
    // The right button wipes the parchment clean; so does the reset button.
    press_at(400, 300, 2);
    tick();
    release_at(400, 300, 2);
    tick();
    EXPECT_EQ(lev.scr_count, 0);
    stroke({{5, 5}, {6, 5}, {7, 5}});
    EXPECT_EQ(lev.scr_count, 3);
    ASSERT_TRUE(click_el("btn_reset"));
    tick();
    EXPECT_EQ(lev.scr_count, 0);

    // Two strokes are not joined by ink, and the same point is not stored twice.
    stroke({{3, 3}, {4, 3}, {4, 3}, {5, 3}});
    stroke({{3, 8}, {4, 8}});
    ASSERT_EQ(lev.scr_count, 5);
    EXPECT_TRUE(lev.scr_paint[0].link);
    EXPECT_FALSE(lev.scr_paint[2].link);
    click_el("btn_reset");
    tick();

    // Along the rune's own strokes it casts: sparks for 500 ticks, then the fire freezes solid.
    stroke(follow_rune());
    tick();
    EXPECT_GT(lev.scr_post, 0) << "a trace along the rune did not cast";
    frame(shot("scroll_cast.png"));
    ASSERT_TRUE(tick_until([] { return !shown("wnd_scroll"); }, 600));
    EXPECT_EQ(lev.is_inv_item("cold_scroll"), -1);
    const int i = lev.is_item("q_crowbar");
    ASSERT_GE(i, 0);
    EXPECT_EQ(lev.items[i].state, state_item);
    EXPECT_EQ(lev.is_item("q_fireplace"), -1);
  }, storyfix::options()));
}

TEST(Scroll, TheSkipButtonCastsAtOnceWithTheSparksFirst) {
  ASSERT_TRUE(run([] {
    ASSERT_TRUE(storyfix::start("guestroom"));
    ASSERT_TRUE(use_scroll("cold_scroll", "q_fireplace"));
    click_at(60, 300);  // outside the parchment: it closes, the scroll stays
    tick();
    EXPECT_FALSE(shown("wnd_scroll"));
    EXPECT_GE(lev.is_inv_item("cold_scroll"), 0);
    ASSERT_TRUE(drag_item("cold_scroll", "q_fireplace"));
    ASSERT_TRUE(click_el("btn_ssk"));  // takes effect on the next tick
    tick(2);
    EXPECT_EQ(lev.scr_post, 1);
    tick(499);
    EXPECT_TRUE(shown("wnd_scroll"));  // the sparks run their 500 ticks first
    EXPECT_GE(lev.is_item("q_fireplace"), 0);
    tick(2);
    EXPECT_FALSE(shown("wnd_scroll"));
    EXPECT_GE(lev.is_item("q_crowbar"), 0);
  }, storyfix::options()));
}

// Each spell traced on its spot changes its scene as the story needs.
TEST(Scroll, EachSpellChangesItsScene) {
  struct spell {
    const char* location;
    const char* scroll;
    const char* target;
    std::function<void()> before, check;
  };
  const spell spells[] = {
      {"cave", "melting_scroll", "q_lava",
       [] {
         // The pipe is in already, so the oven warms too; the rock and the camp have been visited.
         lev.items[lev.is_item("q_pipe")].name = "q_pipe2";
       },
       [] {
         EXPECT_EQ(lev.is_item("q_lava"), -1);
         EXPECT_EQ(lev.mes_loc, "cave_q_melting");
         ASSERT_GE(lev.is_item("q_oven"), 0);
         EXPECT_EQ(lev.items[lev.is_item("q_oven")].state, state_zoomin);
         const std::string rock = readfile(level_path("rock", false));
         EXPECT_EQ(rock.find("q_famulet"), std::string::npos);
         EXPECT_NE(rock.find("q_fire_amulet\r\n366\r\n293\r\nzoomin"), std::string::npos) << rock;
         EXPECT_NE(readfile(level_path("camp", false)).find("q_cogwheel\r\n323\r\n316\r\nhobject"), std::string::npos);
       }},
      {"waterfall", "wind_scroll", "q_wfall", nullptr,
       [] {
         EXPECT_EQ(lev.is_item("q_wfall"), -1);
         for (const char* n : {"q_wfall1", "q_wfall2", "q_crack0"}) EXPECT_GE(lev.is_item(n), 0) << n;
         EXPECT_EQ(lev.items[lev.is_item("q_wfall2")].state, state_static);
         EXPECT_NE(readfile(level_path("beach", false)).find("q_mining_pick\r\n516\r\n354\r\nhobject"), std::string::npos);
       }},
      {"ucave", "anti-magic_scroll", "q_trap", nullptr,
       [] {
         EXPECT_EQ(lev.is_item("q_trap"), -1);
         ASSERT_GE(lev.is_item("q_ruins"), 0);
         EXPECT_EQ(lev.items[lev.is_item("q_ruins")].state, state_area);
       }},
      {"heart", "light_scroll", "q_dark", nullptr,
       [] {
         EXPECT_EQ(lev.is_item("q_dark"), -1);
         EXPECT_GT(lev.ps_post.count, 200);  // the cavern lights up all over
       }},
  };
  for (const spell& s : spells) {
    SCOPED_TRACE(s.scroll);
    ASSERT_TRUE(run([&] {
      ASSERT_TRUE(storyfix::start(s.location));
      if (s.before) s.before();
      ASSERT_TRUE(use_scroll(s.scroll, s.target));
      stroke(follow_rune());
      tick();
      EXPECT_GT(lev.scr_post, 0) << "a trace along the rune did not cast";
      ASSERT_TRUE(tick_until([] { return !shown("wnd_scroll"); }, 600));
      EXPECT_EQ(lev.is_inv_item(s.scroll), -1);
      s.check();
      frame(shot(std::string("spell_") + s.location + ".png"));
    }, storyfix::options()));
  }
}
