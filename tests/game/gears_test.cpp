// The gears puzzle played by drags as a player would: the missing cogwheel, pins, meshing, the win,
// and an edited profile.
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

// The gears: the ten loose ones as they start on the shelf (list place 1..10) and the pins with the
// size that meshes there.
const int gear_size[4] = {0, 60, 100, 154};
int start_class(int i) { return i <= 2 ? 3 : i <= 6 ? 2 : 1; }
float start_x(int i) { return 80.0f + 40 * i; }
float start_y(int i) { return 380.0f - gear_size[start_class(i)] / 2; }
const struct {
  float x, y;
  int cls;
} pins[11] = {{0, 0, 0},      {146, 136, 3}, {112, 232, 1}, {138, 278, 1}, {241, 271, 3}, {283, 160, 2},
              {349, 126, 1},  {424, 132, 2}, {486, 170, 1}, {447, 231, 2}, {408, 314, 2}};

// Drags the gear centred at (x, y) of class cls (relative to the area) to (tx, ty), grabbing it
// near its left edge where no gear to its right covers it.
void drag_gear(float x, float y, int cls, float tx, float ty) {
  const float grab = gear_size[cls] / 2.0f - 6;
  press_at(ax + x - grab, ay + y);
  tick();
  drag_to(ax + tx - grab, ay + ty);
  tick();
  release_at(ax + tx - grab, ay + ty);
  tick();
}

int gears_on_pins() {
  int n = 0;
  for (int i = 1; i <= 10; i++) n += data_key("puzzle_q_cool_gears_st" + std::to_string(i)) == "TRUE";
  return n;
}

}  // namespace

TEST(Gears, TheCogwheelCompletesTheSetAndTheRightGearsOnThePinsTurnTheTarget) {
  ASSERT_TRUE(run([] {
    ASSERT_TRUE(storyfix::start("waterfall"));
    lev.add_inv("cogwheel", 400, 300, state_new);
    ASSERT_TRUE(click_object("q_cool"));
    tick(20);
    EXPECT_FALSE(el("btn_skip")->visible);  // nothing to skip while a gear is missing
    drag_gear(start_x(1), start_y(1), 3, pins[1].x, pins[1].y);
    EXPECT_EQ(gears_on_pins(), 0);  // nor to move
    click_at(ax + 275, ay + 200);
    tick();
    EXPECT_EQ(lev.mes_loc, "waterfall_q_gear");
    frame(shot("gears_missing.png"));
    ASSERT_TRUE(drag_item_at("cogwheel", ax + 275, ay + 200));
    EXPECT_EQ(data_key("puzzle_q_cool_gear"), "TRUE");
    EXPECT_EQ(lev.is_inv_item("cogwheel"), -1);

    // Each pin gets a gear of its size from the shelf, in the order of the pins.
    bool used[11] = {};
    auto place = [&](int k) {
      for (int i = 1; i <= 10; i++)
        if (!used[i] && start_class(i) == pins[k].cls) {
          used[i] = true;
          drag_gear(start_x(i), start_y(i), pins[k].cls, pins[k].x, pins[k].y);
          return;
        }
    };
    for (int k = 1; k <= 5; k++) place(k);
    EXPECT_EQ(gears_on_pins(), 5);
    // A gear dropped on a pin that holds one already goes back to the shelf where it lay.
    drag_gear(start_x(10), start_y(10), 1, pins[2].x + 5, pins[2].y);
    EXPECT_EQ(gears_on_pins(), 5);
    bool back = false;
    for (int i = 1; i <= 10; i++)
      back |= data_key("puzzle_q_cool_gears_x" + std::to_string(i)) == "480" &&
              data_key("puzzle_q_cool_gears_y" + std::to_string(i)) == "350";
    EXPECT_TRUE(back);

    // Left half-way and opened again: the gears are where they were.
    click_at(50, 300);
    tick();
    EXPECT_FALSE(shown("wnd_puzzle"));
    ASSERT_TRUE(click_object("q_cool"));
    tick();
    EXPECT_EQ(gears_on_pins(), 5);
    EXPECT_TRUE(el("btn_skip")->visible);  // the cogwheel is in: the charge runs
    for (int k = 6; k <= 10; k++) place(k);
    EXPECT_EQ(gears_on_pins(), 10);
    ASSERT_TRUE(tick_until([] { return std::atoi(data_key("puzzle_q_cool_t_post").c_str()) > 0; }, 100))
        << "the target does not turn";
    tick(30);
    frame(shot("gears_solved.png"));
    ASSERT_TRUE(tick_until([] { return !shown("wnd_puzzle"); }, 600));
    EXPECT_FALSE(any_key("puzzle_q_cool_"));
    EXPECT_EQ(item("q_cool"), nullptr);
    EXPECT_NE(item("q_water2"), nullptr);
  }, storyfix::options()));
}

TEST(Gears, AnEditedProfileOpensOnGearsThatFitTheBox) {
  ASSERT_TRUE(run([] {
    ASSERT_TRUE(storyfix::start("waterfall"));
    set_key("puzzle_q_cool_started", "TRUE");
    set_key("puzzle_q_cool_gear", "TRUE");
    set_key("puzzle_q_cool_gears_x1", "99999");  // beyond the wall
    set_key("puzzle_q_cool_gears_st2", "TRUE");  // "on a pin" where there is none
    set_key("puzzle_q_cool_skip", "-7");
    ASSERT_TRUE(click_object("q_cool"));
    tick();
    EXPECT_EQ(data_key("puzzle_q_cool_gears_x1"), "473");  // against the right wall
    EXPECT_EQ(data_key("puzzle_q_cool_gears_st2"), "FALSE");
    EXPECT_GE(lev.skip_pos, 0);  // the charge starts from empty
    EXPECT_LT(lev.skip_pos, 0.05f);
    click_at(50, 300);
    tick();
    // A box of the wrong gears starts again from the shelf.
    set_key("puzzle_q_cool_gears_s3", "3");
    ASSERT_TRUE(click_object("q_cool"));
    tick();
    for (int i = 1; i <= 10; i++) {
      EXPECT_EQ(data_key("puzzle_q_cool_gears_s" + std::to_string(i)), std::to_string(start_class(i)));
      EXPECT_EQ(data_key("puzzle_q_cool_gears_x" + std::to_string(i)), std::to_string((int)start_x(i)));
    }
  }, storyfix::options()));
}
