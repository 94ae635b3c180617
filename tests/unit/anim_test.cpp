// The rippling grid of water, lava and waterfalls: its top row holds the picture's edge in place
// and the rows below sway more the lower they lie, differently as the phase runs on.
#include <gtest/gtest.h>

#include <cmath>

#include "game/level/anim.h"

TEST(Ripple, TopRowStaysAndTheLowerRowsSway) {
  constexpr float w = 190, h = 99;
  zglTGrid2D before;
  ripple_grid(before, w, h, 0);
  for (float phase : {0.4f, 7.3f, 400.0f}) {
    zglTGrid2D g;
    ripple_grid(g, w, h, phase);
    ASSERT_EQ(g.cols, 20);
    ASSERT_EQ(g.rows, 100);
    float top = 0, bottom = 0, change = 0;
    for (int i = 0; i < 20; i++) {
      top = std::max(top, std::hypot(g.grid[i][0].x - i * 10.0f, g.grid[i][0].y));
      bottom = std::max(bottom, std::hypot(g.grid[i][99].x - i * 10.0f, g.grid[i][99].y - 99));
      change = std::max(change, std::hypot(g.grid[i][99].x - before.grid[i][99].x, g.grid[i][99].y - before.grid[i][99].y));
    }
    EXPECT_LT(top, 1e-4f) << phase;
    EXPECT_GT(bottom, 1) << phase;
    EXPECT_LT(bottom, 9) << phase;  // a sway, not a tear
    EXPECT_GT(change, 0.01f) << phase;
  }
}
