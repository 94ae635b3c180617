// Timer service on the manual clock: fixed-step catch-up, no catch-up after a pause, deletion
// from inside a callback.
#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/core/timer.h"
#include "engine/platform/platform.h"

namespace {

int calls = 0;
double stamps[16];
zglTTimer* victim = nullptr;
zglTTimer* self_timer = nullptr;

void count_call() {
  if (calls < 16) stamps[calls] = managerTimer.first.next ? managerTimer.first.next->lasttick : 0;
  calls++;
}
void slow_call() {
  calls++;
  plat_clock_advance(15);  // this call outlasts its 10 ms interval
}
void delete_victim() {
  calls++;
  timer_del(victim);
}
void delete_self() {
  calls++;
  timer_del(self_timer);
}

class Timers : public ::testing::Test {
 protected:
  void SetUp() override {
    plat_clock_manual(true);
    timer_init_clock();
    timer_freeall();
    calls = 0;
  }
  void TearDown() override {
    timer_freeall();
    app_pause = false;
    plat_clock_manual(false);
    timer_init_clock();
  }
};

TEST_F(Timers, CatchesUpAStallOneCallPerPeriod) {
  zglTTimer* t = timer_add(count_call, 10);
  double start = t->lasttick;
  plat_clock_advance(55);
  timer_mainloop();
  ASSERT_EQ(calls, 5);
  for (int i = 0; i < 5; i++) EXPECT_DOUBLE_EQ(stamps[i], start + 10 * (i + 1));
  timer_mainloop();  // nothing more is due
  EXPECT_EQ(calls, 5);
}

TEST_F(Timers, ACallLongerThanItsIntervalLeavesTheBacklogForTheNextPass) {
  timer_add(slow_call, 10);
  plat_clock_advance(55);
  timer_mainloop();
  EXPECT_EQ(calls, 1);
}

TEST_F(Timers, NoCatchUpAfterAPause) {
  timer_add(count_call, 10);
  app_work = true;
  zgl_enable(FLAG_PAUSE_ON_FOCUS_LOSS);
  app_on_focus(false);
  ASSERT_TRUE(app_pause);
  for (int i = 0; i < 50; i++) app_looppass();  // each paused pass sleeps 10 ms
  EXPECT_EQ(calls, 0);
  app_on_focus(true);
  EXPECT_FALSE(app_pause);
  timer_mainloop();
  EXPECT_LE(calls, 1);  // at most the last 10 ms sleep, never the 500 ms of the pause
  calls = 0;
  plat_clock_advance(20);
  timer_mainloop();
  EXPECT_EQ(calls, 2);
  app_work = false;
}

TEST_F(Timers, DeletionInsideACallbackIsDeferredAndNullsThePointer) {
  timer_add(delete_victim, 10);
  victim = timer_add(count_call, 10);
  ASSERT_EQ(managerTimer.count, 2u);
  plat_clock_advance(10);
  timer_mainloop();
  EXPECT_EQ(victim, nullptr);
  EXPECT_EQ(calls, 1);  // the deleted timer did not fire in the pass that deleted it
  EXPECT_EQ(managerTimer.count, 1u);

  self_timer = timer_add(delete_self, 10);
  plat_clock_advance(30);
  timer_mainloop();
  EXPECT_EQ(self_timer, nullptr);
  EXPECT_EQ(managerTimer.count, 1u);
}

TEST(TimerClock, TicksFollowTheManualClock) {
  plat_clock_manual(true);
  timer_init_clock();
  double a = timer_getticks();
  plat_clock_advance(1234);
  EXPECT_NEAR(timer_getticks() - a, 1234.0, 0.01);
  plat_clock_manual(false);
  timer_init_clock();
}

}  // namespace
