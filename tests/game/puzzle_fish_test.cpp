// The tangled line, untangled by dragging knots as a player would: for many random starts, every
// knot laid in order round a circle frees the line. Also: the edge keeps knots in, a held knot
// never wins, leaving keeps the layout, and the skip.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "puzzle_play.h"

using namespace puzplay;

namespace {

constexpr int knots = 31;

float knot(char axis, int i) { return std::stof(key("q_fish", std::string(1, axis) + std::to_string(i))); }

// Knot i's place on a circle round the middle: in this order no two stretches cross.
float goal_x(int i) { return 275 + 170 * std::cos(2 * M_PI * i / knots); }
float goal_y(int i) { return 200 + 170 * std::sin(2 * M_PI * i / knots); }

// Picks knot i up and drops it at (x, y). The knots are tried from the last down, so the press
// goes to a point of knot i that no later knot claims (those already lie on the circle). When a
// later knot covers knot i whole, it is moved aside to the middle first and put back after.
void drag(int i, float x, float y, bool release = true) {
  const float kx = knot('x', i), ky = knot('y', i);
  float px = kx, py = ky;
  int cover = -1;
  for (int a = 0; a <= 32; a++) {
    const float r = a == 0 ? 0 : a <= 16 ? 12 : 19;  // the knot's middle, then nearer its rim
    px = std::round(kx + r * std::cos(a * M_PI / 8));  // whole pixels, as the pointer has them
    py = std::round(ky + r * std::sin(a * M_PI / 8));
    cover = -1;
    for (int j = knots - 1; j > i && cover < 0; j--)
      if (std::hypot(knot('x', j) - px, knot('y', j) - py) < 21) cover = j;
    if (cover < 0) break;
  }
  if (cover >= 0) {
    const float cx = knot('x', cover), cy = knot('y', cover);
    drag(cover, 275, 200);
    drag(i, x, y, release);
    if (release) drag(cover, cx, cy);
    return;
  }
  press_at(ax + px, ay + py);
  tick();
  drag_to(ax + x, ay + y);
  tick();
  if (release) {
    release_at(ax + x, ay + y);
    tick();
  }
}

bool at_goal(int i) { return std::fabs(knot('x', i) - std::round(goal_x(i))) <= 1 && std::fabs(knot('y', i) - std::round(goal_y(i))) <= 1; }

}  // namespace

TEST(FishPuzzle, EveryRandomStartIsUntangledByLayingTheKnotsRoundACircle) {
  ASSERT_TRUE(run([] {
    enter("bay", "q_fish", 200, 380);
    for (uint32_t seed = 1; seed <= 12; seed++) {
      SCOPED_TRACE(seed);
      if (lev.is_item("q_fish") < 0) lev.add_item("q_fish", 200, 380, "puzzle");
      random_seed(seed);
      open("q_fish");
      for (int i = 0; i < knots; i++) {
        EXPECT_GE(knot('x', i), 20);
        EXPECT_LE(knot('x', i), 529);
        EXPECT_GE(knot('y', i), 20);
        EXPECT_LE(knot('y', i), 379);
      }
      tick(5);
      EXPECT_EQ(key("q_fish", "t_post"), "0");  // a random start is tangled
      if (seed == 1) {
        drag(30, -50, 430);  // dragged past the edge: held 10 pixels inside
        EXPECT_EQ(knot('x', 30), 10);
        EXPECT_EQ(knot('y', 30), 390);
        shot("puzzle_q_fish");
      }
      // Knot 0 waits outside the circle, where its line crosses the circle's, so the line is not
      // free before the last knot is laid (the knots are laid from the last down).
      drag(0, 75, 200);
      for (int i = knots - 1; i >= 1; i--) {
        drag(i, goal_x(i), goal_y(i));
        ASSERT_TRUE(at_goal(i)) << "knot " << i << " at " << knot('x', i) << "," << knot('y', i);
        if (seed == 1 && i == 16) {  // leave half-way: the layout is kept as it is
          at(-60, 100);
          ASSERT_FALSE(shown("wnd_puzzle"));
          open("q_fish");
          EXPECT_TRUE(at_goal(16) && at_goal(30));
        }
      }
      drag(0, goal_x(0), goal_y(0), false);  // the last knot is still held: not yet free
      tick(20);
      EXPECT_EQ(key("q_fish", "t_post"), "0");
      release_at(ax + goal_x(0), ay + goal_y(0));
      tick();
      EXPECT_EQ(key("q_fish", "t_post"), "1");
      press_at(ax + goal_x(5), ay + goal_y(5));  // solved: the knots stay put
      tick();
      drag_to(ax + 10, ay + 10);
      tick();
      release_at(ax + 10, ay + 10);
      tick(500);
      EXPECT_FALSE(shown("wnd_puzzle"));
      EXPECT_FALSE(any_key("q_fish"));
      ASSERT_GE(lev.is_item("q_fish"), 0);
      EXPECT_EQ(lev.items[lev.is_item("q_fish")].state, "inactive");
      EXPECT_EQ(lev.is_item("q_rod1"), -1);
      ASSERT_GE(lev.is_item("q_goldfish"), 0);
      // Ready for the next start: the solved puzzle's objects leave the scene again.
      lev.del_item(lev.is_item("q_fish"));
      lev.del_item(lev.is_item("q_goldfish"));
    }
  }));
}

TEST(FishPuzzle, TheSkipFreesTheRod) {
  ASSERT_TRUE(run([] {
    enter("bay", "q_fish", 200, 380);
    set_key("q_fish", "started", "TRUE");
    set_key("q_fish", "x3", "-500");  // an edited knot comes back inside the area
    charged("q_fish");
    open("q_fish");
    EXPECT_EQ(knot('x', 3), 10);
    tick();
    ASSERT_TRUE(click_el("btn_skip"));
    tick(2);
    EXPECT_FALSE(shown("wnd_puzzle"));
    EXPECT_EQ(lev.is_item("q_rod1"), -1);
    EXPECT_GE(lev.is_item("q_goldfish"), 0);
  }));
}
