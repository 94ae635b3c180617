// The wave machine on the beach, played by clicks: the missing knob, the knobs' four settings, a
// wrong play, the wanted wave, leaving and coming back, the skip, and edited keys.
#include <gtest/gtest.h>

#include "game/framework/particles.h"
#include "puzzle_play.h"

using namespace puzplay;

namespace {

// Knob k's centre and the play button, in the puzzle area.
float knob_x(int k) { return 109 + 60.0f * k; }
constexpr float knob_y = 341, play_x = 400, play_y = 345;

void turn(int k, int times) {
  for (int i = 0; i < times; i++) at(knob_x(k), knob_y);
}

std::string settings() {
  return key("q_sound", "rfreq") + key("q_sound", "ramp") + key("q_sound", "rdis") + key("q_sound", "rcorr");
}

}  // namespace

TEST(SoundPuzzle, TheMissingKnobFirstThenTheWantedWaveSolvesItAtOnce) {
  const std::string user = tempdir("user");
  options o;
  o.userdir = user;
  ASSERT_TRUE(run(
      [] {
        enter("beach", "q_sound", 660, 420);
        hold("bottle");
        hold("knob_control");
        open("q_sound");
        // Without the fourth knob: every knob and the play button only point at it.
        for (float x : {knob_x(0), knob_x(3), play_x}) {
          lev.mes_loc.clear();
          at(x, x == play_x ? play_y : knob_y);
          EXPECT_EQ(lev.mes_loc, "beach_q_sound");
        }
        EXPECT_EQ(settings(), "0000");
        ASSERT_TRUE(carry("bottle", knob_x(3), knob_y));  // not a knob
        EXPECT_EQ(key("q_sound", "isknob"), "FALSE");
        tick(10);
        EXPECT_FALSE(el("btn_skip")->visible);  // nothing to skip to yet
        ASSERT_TRUE(carry("knob_control", knob_x(3), knob_y));
        EXPECT_EQ(key("q_sound", "isknob"), "TRUE");
        EXPECT_EQ(lev.is_inv_item("knob_control"), -1);
        tick();
        EXPECT_TRUE(el("btn_skip")->visible);  // charging from now on

        // Each knob runs through four settings and back; a wrong play shakes and goes on.
        turn(0, 4);
        EXPECT_EQ(settings(), "0000");
        turn(0, 3);
        turn(1, 1);
        turn(2, 2);
        at(play_x, play_y);
        EXPECT_TRUE(played("swave_bad"));
        tick(120);
        EXPECT_TRUE(shown("wnd_puzzle"));
        EXPECT_EQ(settings(), "3120");
        shot("puzzle_q_sound");
        at(20, 20 - 40);  // outside the area: closed, settings kept
        EXPECT_FALSE(shown("wnd_puzzle"));
      },
      o));
  ASSERT_TRUE(run(
      [] {
        enter("beach", "q_sound", 660, 420);
        open("q_sound");
        EXPECT_EQ(settings(), "3120");
        turn(2, 1);
        EXPECT_TRUE(shown("wnd_puzzle"));  // turning a knob never plays
        turn(3, 3);
        at(play_x, play_y);  // the wanted wave: solved in this very tick, no celebration
        EXPECT_FALSE(shown("wnd_puzzle"));
        EXPECT_FALSE(any_key("q_sound"));
        EXPECT_EQ(lev.is_item("q_sound"), -1);
        ASSERT_GE(lev.is_item("q_trig1"), 0);
        EXPECT_EQ(lev.items[lev.is_item("q_trig1")].state, "inactive");
        EXPECT_EQ(particles(lev.ps_post, "p_wave"), 13);  // the wave already on its way
      },
      o));
}

TEST(SoundPuzzle, TheSkipSolvesItAndEditedKnobsAreClampedIntoTheirRange) {
  ASSERT_TRUE(run([] {
    enter("beach", "q_sound", 660, 420);
    set_key("q_sound", "started", "TRUE");
    set_key("q_sound", "isknob", "TRUE");
    set_key("q_sound", "rfreq", "9");
    set_key("q_sound", "ramp", "-4");
    set_key("q_sound", "rdis", "x");
    open("q_sound");
    EXPECT_EQ(settings(), "3000");
    at(play_x, play_y);
    EXPECT_TRUE(shown("wnd_puzzle"));
    at(20, -40);
    charged("q_sound");
    open("q_sound");
    tick();
    ASSERT_TRUE(click_el("btn_skip"));
    tick(2);
    EXPECT_FALSE(shown("wnd_puzzle"));
    EXPECT_EQ(lev.is_item("q_sound"), -1);
    EXPECT_GE(lev.is_item("q_trig1"), 0);
  }));
}
