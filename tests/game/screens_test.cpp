// Screens in the running game: modal gating of the menu, the batch limit, entering play, music by
// screen, and focus loss (pause window, frozen logic).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/app.h"
#include "engine/core/screen.h"
#include "engine/core/timer.h"
#include "engine/platform/platform.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"
#include "game/framework/locfile.h"
#include "game/level/anim.h"
#include "game/level/level.h"
#include "game/shell/game.h"
#include "game/shell/profile.h"
#include "harness.h"

using namespace harness;

// Past the splash onto the menu of an existing profile whose current scene is `scene`.
static void to_menu(const std::string& scene) {
  ASSERT_EQ(profile_create("Anna"), profile_created);
  lev_current = scene;
  ASSERT_TRUE(skip_splash());
  ASSERT_TRUE(shown("wnd_menu"));
  ASSERT_FALSE(shown("wnd_prof"));
}

TEST(Screens, ModalWindowTakesAllInputThenPlayStarts) {
  ASSERT_TRUE(run([] {
    to_menu("beach");
    click_el("btn_5");  // exit: the confirmation opens over the menu
    tick(2);
    ASSERT_TRUE(shown("wnd_econf"));
    click_el("btn_1");  // play, under the modal window
    tick(2);
    EXPECT_FALSE(shown("wnd_game"));
    EXPECT_TRUE(shown("wnd_menu"));
    click_el("btn_ecancel");
    tick(2);
    EXPECT_FALSE(shown("wnd_econf"));
    click_el("btn_1");
    tick();
    EXPECT_TRUE(shown("wnd_game"));
    EXPECT_FALSE(shown("wnd_menu"));
    EXPECT_EQ(lev.name, "beach");
    EXPECT_EQ(lev.count, 1);
    EXPECT_EQ(lev_current, "beach");
    EXPECT_GT(salpha, 200);  // a change of screen fades in from black
  }));
}

TEST(Screens, AMissingLocationIsExplainedAndTheMenuStays) {
  ASSERT_TRUE(run([] {
    to_menu("beach");
    click_el("btn_4a");  // credits: the test data ship no "credits" level
    tick(2);
    EXPECT_TRUE(shown("wnd_menu"));
    EXPECT_FALSE(shown("wnd_game"));
    ASSERT_TRUE(shown("wnd_msg"));
    EXPECT_EQ(el("memo_m")->caption, loc.get("no_level"));
    EXPECT_NE(loc.get("no_level"), "NULL");
    EXPECT_TRUE(app_work);  // the game goes on
  }));
}

TEST(Screens, BatchKeepsItsLimitAndStartsAfreshEachTick) {
  ASSERT_TRUE(run([] {
    tick();
    ielement* splash = el("wnd_splash");
    splash->onproc = [] {
      insplash();
      for (int i = 0; i < 10000; i++) bat.rect((float)(i % 800), 10, 5, 5, 255, 0xFF0000, 0);
    };
    for (int i = 0; i < 5000; i++) ps_top.add("p_star", 400, 300, 0, 0, 1, 0.1f, 0, 0, false, 0xFFFFFF, 1);
    EXPECT_EQ(ps_top.count, tparticlesystem::max);
    tick();
    EXPECT_EQ(bat.count, tbatch::fmax + 1);
    frame();
    splash->onproc = insplash;
    ps_top.count = 0;
    tick();
    EXPECT_LT(bat.count, 50);
  }));
}

TEST(Screens, MusicFollowsTheScreen) {
  ASSERT_TRUE(run([] {
    to_menu("house");
    calc();
    EXPECT_EQ(bgm.isplaying("mainmenu"), 1);
    click_el("btn_1");
    tick();
    ASSERT_TRUE(shown("wnd_game"));
    calc();
    EXPECT_EQ(bgm.isplaying("mainmenu"), 0);
    int playing = 0;
    for (const char* t : {"area1_1", "area1_2", "area1_3"}) playing += bgm.isplaying(t);
    EXPECT_EQ(playing, 1);
  }));
}

// Focus loss in a scene opens the pause window and no tick runs until the focus returns; in a
// cutscene or over the options window nothing opens.
TEST(Screens, FocusLossPausesScenesAndFreezesTheGame) {
  struct Case {
    const char* scene;
    bool options_open, pauses;
  } cases[] = {{"house", false, true}, {"intro", false, false}, {"house", true, false}};
  for (const Case& c : cases) {
    ASSERT_TRUE(run([&] {
      to_menu(c.scene);
      click_el("btn_1");
      tick();
      ASSERT_TRUE(shown("wnd_game"));
      if (c.options_open) el("wnd_opt")->visible = true;
      int fade = salpha;
      const int film_time = in_time;  // a film holds its black at first: its clock shows the ticks
      ASSERT_GT(fade, 0);
      app_on_focus(false);
      EXPECT_EQ(shown("wnd_pause"), c.pauses) << c.scene;
      EXPECT_NE(wnd_caption.find(loc.get("paused")), std::string::npos);
      for (int i = 0; i < 20; i++) {
        plat_clock_advance(50);
        app_looppass();
      }
      EXPECT_EQ(salpha, fade) << c.scene;  // frozen: no tick ran
      EXPECT_EQ(in_time, film_time) << c.scene;
      app_on_focus(true);
      EXPECT_EQ(wnd_caption, title);
      for (int i = 0; i < 5; i++) {
        plat_clock_advance(10);
        app_looppass();
      }
      if (cutscene()) EXPECT_GT(in_time, film_time) << c.scene;
      else EXPECT_LT(salpha, fade) << c.scene;
    }));
  }
}
