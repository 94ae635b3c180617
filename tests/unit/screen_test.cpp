// Letterbox figures and switch side effects (no window needed).
#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/core/screen.h"

// Each row expects one uniform scale, the smaller of the two axis ratios, with the spare space
// split on both sides. For 1280x1024: 1280/800 = 1.6 beats 1024/600 ≈ 1.71, 600*1.6 = 960 leaves
// 64 rows, so addcy = 32; 1024/1.6 = 640 gives subcy = 640-600 = 40.
TEST(Letterbox, Figures) {
  struct Case {
    int w, h;
    float scale;
    int addcx, addcy, oglw, oglh, subcx, subcy;
  } cases[] = {
      {1280, 1024, 1.6f, 0, 32, 800, 640, 0, 40},
      {1920, 1080, 1.8f, 240, 0, 1067, 600, 267, 0},
      {800, 600, 1.0f, 0, 0, 800, 600, 0, 0},
      {1024, 768, 1.28f, 0, 0, 800, 600, 0, 0},
  };
  zgl_enable(FLAG_LETTERBOX);
  for (const Case& c : cases) {
    // Failures inside the loop carry the window size, so the failing row can be found.
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    // The resolution code reads the window size from these globals, so each row sets them before
    // recomputing.
    wnd_width = c.w;
    wnd_height = c.h;
    scr_correctresolution(800, 600);
    EXPECT_FLOAT_EQ(scr_rescx, c.scale);
    EXPECT_FLOAT_EQ(scr_rescy, c.scale);
    EXPECT_EQ(scr_addcx, c.addcx);
    EXPECT_EQ(scr_addcy, c.addcy);
    EXPECT_EQ(ogl_width, c.oglw);
    EXPECT_EQ(ogl_height, c.oglh);
    EXPECT_EQ(scr_subcx, c.subcx);
    EXPECT_EQ(scr_subcy, c.subcy);
  }
}

TEST(Letterbox, DisablingResetsTheFactorsEvenWhenAlreadyOff) {
  wnd_width = 1280;
  wnd_height = 1024;
  zgl_enable(FLAG_LETTERBOX);
  scr_correctresolution(800, 600);
  zgl_disable(FLAG_LETTERBOX);
  // Disabling a second time, when the flag is already off, must still leave the factors reset.
  zgl_disable(FLAG_LETTERBOX);
  EXPECT_FLOAT_EQ(scr_rescx, 1);
  EXPECT_FLOAT_EQ(scr_rescy, 1);
  EXPECT_EQ(scr_addcx, 0);
  EXPECT_EQ(scr_addcy, 0);
  // Turning letterbox on sets both axis flags.
  zgl_enable(FLAG_LETTERBOX);
  EXPECT_TRUE(app_flags & FLAG_LETTERBOX_X);
  EXPECT_TRUE(app_flags & FLAG_LETTERBOX_Y);
}

TEST(Switches, GameStartUpWordAndRegistryDefaults) {
  // app_flags is global and outlives this test, so it is saved here and put back afterwards.
  uint32_t saved = app_flags;
  app_flags = 0x9201;
  zgl_enable(FLAG_UTF8);
  zgl_enable(FLAG_PAUSE_ON_FOCUS_LOSS);
  zgl_enable(FLAG_LETTERBOX);
  zgl_disable(FLAG_LOG);
  EXPECT_EQ(app_flags, 0x99E1u);
  EXPECT_FALSE(app_log);
  app_flags = saved;

  // A null registration restores the default procedures.
  zgl_reg(CB_APP_LOOP, (void*)+[] {});
  // Registering any procedure replaces the main loop.
  EXPECT_NE(app_ploop, app_mainloop);
  zgl_reg(CB_APP_LOOP, nullptr);
  EXPECT_EQ(app_ploop, app_mainloop);
}
