// The render device on a real GL context (SDL's offscreen driver, Mesa llvmpipe): the letterbox
// viewport and projection, and clearing that keeps the bars black.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/app.h"
#include "engine/core/render.h"
#include "engine/core/screen.h"
#include "engine/platform/platform.h"

namespace {

struct Shot {
  int w = 0, h = 0;
  std::vector<uint8_t> px;  // RGBA, rows bottom-up as GL reads them
  // RGB at window pixel (x, y) counted from the top-left.
  uint32_t at(int x, int y) const {
    const uint8_t* p = &px[((size_t)(h - 1 - y) * w + x) * 4];
    return (uint32_t)p[0] << 16 | (uint32_t)p[1] << 8 | p[2];
  }
};

Shot shot;
int want_w, want_h;

// Replaces the engine's loop: draws one frame of a white 800x600 logical rectangle and reads it back.
void draw_once() {
  wnd_setsize(want_w, want_h);
  scr_correctresolution(800, 600);
  scr_set2d();
  scr_clear();
  rd_color4ub(255, 255, 255, 255);
  rd_begin(RD_QUADS);
  rd_vertex2f(0, 0);
  rd_vertex2f(800, 0);
  rd_vertex2f(800, 600);
  rd_vertex2f(0, 600);
  rd_end();
  shot.w = wnd_width;
  shot.h = wnd_height;
  shot.px.assign((size_t)shot.w * shot.h * 4, 0);
  rd_readpixels(0, 0, shot.w, shot.h, shot.px.data());
  zgl_exit();
}

void run_frame(int w, int h) {
  want_w = w;
  want_h = h;
  zgl_enable(FLAG_LETTERBOX);
  zgl_disable(FLAG_LOG);
  zgl_reg(CB_APP_LOOP, (void*)draw_once);
  scr_setoptions(w, h, 0, false, false);
  zgl_init();
  zgl_reg(CB_APP_LOOP, nullptr);
}

}  // namespace

TEST(RenderDevice, LetterboxBarsStayBlackAndPictureFillsViewport) {
  struct Case {
    int w, h;
    int addcx, addcy;
  } cases[] = {{1000, 600, 100, 0}, {800, 700, 0, 50}, {800, 600, 0, 0}};  // the offscreen desktop is 1024x768
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    run_frame(c.w, c.h);
    ASSERT_EQ(shot.w, c.w);
    ASSERT_EQ(shot.h, c.h);
    EXPECT_EQ(scr_addcx, c.addcx);
    EXPECT_EQ(scr_addcy, c.addcy);
    // The 800x600 logical picture covers exactly the viewport; the bars stay black.
    EXPECT_EQ(shot.at(c.addcx, c.addcy), 0xFFFFFFu);
    EXPECT_EQ(shot.at(c.w - 1 - c.addcx, c.h - 1 - c.addcy), 0xFFFFFFu);
    if (c.addcy > 0) {
      EXPECT_EQ(shot.at(c.w / 2, c.addcy - 1), 0u);
      EXPECT_EQ(shot.at(c.w / 2, c.h - c.addcy), 0u);
    }
    if (c.addcx > 0) {
      EXPECT_EQ(shot.at(c.addcx - 1, c.h / 2), 0u);
      EXPECT_EQ(shot.at(c.w - c.addcx, c.h / 2), 0u);
    }
  }
}
