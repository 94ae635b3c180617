// The scales puzzle played by drags as a player would: a balanced load wins the same way on every
// run, a lopsided one does not, and a drag stays in the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/framework/gui.h"
#include "game/level/level.h"
#include "game/minigames/minigames.h"
#include "harness.h"
#include "story_fixture.h"

using namespace harness;
using namespace storyfix;

namespace {

const float ax = 125, ay = 60;  // the puzzle area's top-left on screen

}  // namespace

namespace {

// The scales: which cube goes into which cup (0..3, left to right) and where on it.
struct placing {
  int cube, cup;
  float dx;
};
// Every cup with its load weighs 1.0: 0.4 + 0.4 + 0.2, 0.3 + 0.4 + 0.3, 0.5 + 0.3 + 0.2, 0.6 + 0.2 + 0.1 + 0.1.
const placing balanced[9] = {{7, 0, -20}, {2, 0, 25}, {8, 1, -20}, {5, 1, 25}, {6, 2, -20},
                             {3, 2, 24},  {4, 3, -26}, {0, 3, 2},  {1, 3, 28}};

// Carries a cube over its cup and lets go; then lets the balance swing for a while.
void place_cube(const placing& p) {
  tscales_view v = scales_view();
  press_at(v.cube_x[p.cube], v.cube_y[p.cube]);
  tick();
  for (int i = 0; i < 3; i++) {
    v = scales_view();
    drag_to(v.cup_x[p.cup] + p.dx, v.cup_y[p.cup] - 45);
    tick(5);
  }
  release_at(v.cup_x[p.cup] + p.dx, v.cup_y[p.cup] - 45);
  tick(80);
}

bool scales_solved() { return std::atoi(data_key("puzzle_q_scales_t_post").c_str()) > 0; }

// Plays the balanced loading from a fresh opening; returns the simulation after a fixed time.
std::vector<float> play_scales(bool& solved, tscales_view& at_win) {
  EXPECT_TRUE(click_object("q_scales"));
  tick(10);
  for (const placing& p : balanced) place_cube(p);
  std::vector<float> trace;
  const tscales_view v = scales_view();
  trace.insert(trace.end(), v.beam, v.beam + 3);
  trace.insert(trace.end(), v.cube_x, v.cube_x + 9);
  trace.insert(trace.end(), v.cube_y, v.cube_y + 9);
  solved = tick_until([&] {
    at_win = scales_view();
    return scales_solved();
  }, 3000);
  return trace;
}

}  // namespace

TEST(Scales, TheWinTestHoldsForLevelBeamsOnly) {
  const struct {
    float main, left, right;
    bool level;
  } cases[] = {
      {0, 0, 0, true},           {0.0049f, 0.0099f, -0.0099f, true}, {-0.0051f, 0, 0, false},
      {0, 0.0101f, 0, false},    {0, 0, -0.0101f, false},             {0.26f, 0, 0, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(scales_level(c.main, c.left, c.right), c.level) << c.main << " " << c.left << " " << c.right;
}

TEST(Scales, CubesLoadedToBalanceLevelTheBeamsTheSameWayOnEveryRun) {
  std::vector<float> first, second;
  for (std::vector<float>* trace : {&first, &second}) {
    ASSERT_TRUE(run([&] {
      ASSERT_TRUE(storyfix::start("rock"));
      bool solved = false;
      tscales_view at_win;
      *trace = play_scales(solved, at_win);
      ASSERT_TRUE(solved) << "beams " << at_win.beam[0] << " " << at_win.beam[1] << " " << at_win.beam[2];
      EXPECT_TRUE(scales_level(at_win.beam[0], at_win.beam[1], at_win.beam[2]));
      frame(shot("scales_solved.png"));
      ASSERT_TRUE(tick_until([] { return !shown("wnd_puzzle"); }, 600));
      EXPECT_FALSE(any_key("puzzle_q_scales_"));
      EXPECT_EQ(item("q_scales")->state, state_inactive);
      EXPECT_GE(lev.is_inv_item("sulfur"), 0);
    }, storyfix::options()));
  }
  EXPECT_EQ(first, second) << "the same moves swung the balance differently";
}

TEST(Scales, AWrongLoadLeavesItTiltedAndADragStaysInTheWindow) {
  ASSERT_TRUE(run([] {
    ASSERT_TRUE(storyfix::start("rock"));
    ASSERT_TRUE(click_object("q_scales"));
    tick(10);
    tscales_view v = scales_view();
    ASSERT_TRUE(v.built);
    for (int i = 0; i < 9; i++) EXPECT_GT(v.cube_y[i], ay + 400 - 40) << "cube " << i << " starts on the floor";
    frame(shot("scales_start.png"));

    // Dragged far outside the window, the cube stays in the area and above the floor.
    press_at(v.cube_x[8], v.cube_y[8]);
    tick();
    drag_to(-3000, -3000);
    tick(2);
    v = scales_view();
    EXPECT_EQ(v.held, 8);
    EXPECT_FLOAT_EQ(v.cube_x[8], ax + 24);
    EXPECT_FLOAT_EQ(v.cube_y[8], ay + 24);
    drag_to(5000, 5000);
    tick(2);
    v = scales_view();
    EXPECT_FLOAT_EQ(v.cube_x[8], ax + 550 - 24);
    EXPECT_FLOAT_EQ(v.cube_y[8], ay + 400 - 24 - 30);
    release_at(5000, 5000);
    tick(100);
    v = scales_view();
    EXPECT_EQ(v.held, -1);
    EXPECT_GT(v.cube_y[8], ay + 400 - 40);  // let go, it fell back to the floor
    EXPECT_LT(v.cube_x[8], ax + 550);

    // Every cube in a cup, but the heavy ones on one side: the beams hang crooked, not solved.
    const placing lopsided[9] = {{7, 0, -20}, {6, 0, 25}, {8, 1, -20}, {5, 1, 25}, {2, 2, -20},
                                 {3, 2, 24},  {4, 3, -26}, {0, 3, 2},  {1, 3, 28}};
    for (const placing& p : lopsided) place_cube(p);
    tick(500);
    v = scales_view();
    for (int i = 0; i < 9; i++) EXPECT_LT(v.cube_y[i], ay + 400 - 40) << "cube " << i << " is in a cup";
    EXPECT_FALSE(scales_level(v.beam[0], v.beam[1], v.beam[2]));
    EXPECT_FALSE(scales_solved());
    EXPECT_GE(v.beam[0], -0.2618f - 0.01f);  // the main beam tilts 15 degrees at most
    EXPECT_LE(v.beam[0], 0.2618f + 0.01f);
    frame(shot("scales_lopsided.png"));
  }, storyfix::options()));
}
