// The seal wheel, played as a player would: start the show, watch which seals light up, click them
// back in the same order, five rounds of three to seven seals. A wrong seal ends the round at once
// and the same sequence is shown again; leaving mid-way keeps the round; solving adds "q_0".
#include <gtest/gtest.h>

#include <vector>

#include "game/framework/particles.h"
#include "game/framework/tickstate.h"
#include "puzzle_play.h"

using namespace puzplay;

namespace {

constexpr float place[14][2] = {{-160, 0}, {0, 50},    {0, -50},   {-75, 0},    {75, 0},    {160, 0},  {130, -70},
                                {-60, -100}, {-130, -70}, {60, -100}, {-130, 70}, {-60, 100}, {130, 70}, {60, 100}};

void seal(int k) { at(275 + place[k][0], 200 + place[k][1]); }

// Seals lit in this tick: the flash particles just added.
std::vector<int> lit() {
  std::vector<int> out;
  for (int i = 0; i < lev.ps_puz.count; i++) {
    const tparticle& p = lev.ps_puz.items[i];
    const std::string& n = particle_name(p);
    if (n.rfind("seal", 0) == 0 && p.alpha > 252) out.push_back(std::stoi(n.substr(4)) - 1);
  }
  return out;
}

// Ticks until the show ends (at most max ticks), adding the seals it lights to seen.
void follow(std::vector<int>& seen, int max = 7 * 201 + 10) {
  for (int t = 0; t < max && lev.mes_loc != "heart_q_final1"; t++) {
    tick();
    for (int k : lit()) seen.push_back(k);
  }
}

// Clicks the pointer's alcove and watches the show to its end; returns the seals in order.
std::vector<int> watch() {
  at(62, 344);
  std::vector<int> seen;
  follow(seen);
  return seen;
}

void enter_heart() { enter("heart", "q_final", 406, 213); }

}  // namespace

TEST(FinalPuzzle, FiveRoundsWatchedAndRepeatedOpenTheHeart) {
  ASSERT_TRUE(run([] {
    enter_heart();
    open("q_final");
    seal(4);  // the wheel waits for its show: seals do nothing yet
    EXPECT_TRUE(lit().empty());
    at(62, 344);
    std::vector<int> first;
    follow(first, 150);
    seal(0);  // nor during the show, and the alcove does not restart it
    at(62, 344);
    EXPECT_TRUE(lit().empty());
    click_el("btn_help");  // the help window stops the show's clock
    tick(1000);
    EXPECT_NE(lev.mes_loc, "heart_q_final1");
    click_at(400, 300);
    tick();
    follow(first, 3 * 201);
    ASSERT_EQ(lev.mes_loc, "heart_q_final1");

    // A wrong seal ends the round at once; the round's sequence is shown again.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_NE(first[0], first[1]);
    EXPECT_NE(first[1], first[2]);
    EXPECT_NE(first[0], first[2]);
    int wrong = 0;
    while (wrong == first[0]) wrong++;
    seal(wrong);
    EXPECT_EQ(lev.mes_loc, "heart_q_final3");
    seal(first[0]);
    EXPECT_TRUE(lit().empty());
    EXPECT_EQ(watch(), first);

    for (int round = 1; round <= 5; round++) {
      SCOPED_TRACE(round);
      std::vector<int> seq = round == 1 ? first : watch();
      ASSERT_EQ(seq.size(), (size_t)round + 2);
      for (int k : seq) seal(k);
      EXPECT_EQ(lev.mes_loc, "heart_q_final2");
      EXPECT_EQ(key("q_final", "stage"), std::to_string(round + 1));
      if (round == 2) {  // leave mid-way: the round is kept, its sequence drawn anew
        shot("puzzle_q_final");
        at(-60, 200);
        ASSERT_FALSE(shown("wnd_puzzle"));
        open("q_final");
        EXPECT_EQ(key("q_final", "stage"), "3");
      }
    }
    tick(498);
    EXPECT_TRUE(shown("wnd_puzzle"));
    tick();
    EXPECT_FALSE(shown("wnd_puzzle"));
    EXPECT_FALSE(any_key("q_final"));
    EXPECT_GE(lev.is_item("q_0"), 0);
    EXPECT_EQ(lev.is_item("q_garden"), -1);
    EXPECT_EQ(lev.items[lev.is_item("q_final")].state, "inactive");
    EXPECT_EQ(lev.items[lev.is_item("q_diary")].state, "inactive");
    EXPECT_GE(lev.is_item("q_diary2"), 0);
  }));
}

TEST(FinalPuzzle, TheSkipOpensTheHeartAndAnEditedStageStartsOver) {
  ASSERT_TRUE(run([] {
    enter_heart();
    set_key("q_final", "started", "TRUE");
    set_key("q_final", "stage", "40");
    open("q_final");
    EXPECT_EQ(key("q_final", "stage"), "1");
    EXPECT_EQ(watch().size(), 3u);
    at(-60, 200);
    charged("q_final");
    open("q_final");
    tick();
    ASSERT_TRUE(click_el("btn_skip"));
    tick(2);
    EXPECT_FALSE(shown("wnd_puzzle"));
    EXPECT_GE(lev.is_item("q_0"), 0);
    EXPECT_EQ(lev.is_item("q_garden"), -1);
    EXPECT_EQ(lev.items[lev.is_item("q_final")].state, "inactive");
  }));
}
