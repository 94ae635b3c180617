// Sprites on a real GL context: placement, flips, rotation, frames of a frame grid, parts of a
// (padded) texture and grid deformation, read back from the window.
#include <gtest/gtest.h>

#include "tests/gl/draw2d_fixture.h"

using namespace gl2d;

TEST(Sprite2D, PlacementAndFlipsKeepTheRectangle) {
  struct Case {
    uint32_t fx, tl, tr, bl, br;
  } cases[] = {
      {0, RED, GREEN, BLUE, YELLOW},
      {FXF_FLIP_X, GREEN, RED, YELLOW, BLUE},
      {FXF_FLIP_Y, BLUE, YELLOW, RED, GREEN},
      {FXF_FLIP_X | FXF_FLIP_Y, YELLOW, BLUE, GREEN, RED},
  };
  run([&] {
    zglTTexture* t = make_tex(4, 4, quadrants(4), TEX_FILTER_NEAREST | TEX_CLAMP);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.fx);
      frame();
      ssprite2d_draw(t, 10, 20, 8, 8, 0, 255, FXF_BLEND | c.fx);
      Shot s = grab();
      EXPECT_EQ(s.at(10, 20), rgb(c.tl));
      EXPECT_EQ(s.at(13, 23), rgb(c.tl));
      EXPECT_EQ(s.at(17, 20), rgb(c.tr));
      EXPECT_EQ(s.at(10, 27), rgb(c.bl));
      EXPECT_EQ(s.at(14, 24), rgb(c.br));
      EXPECT_EQ(s.at(17, 27), rgb(c.br));
      // Nothing outside the rectangle (10, 20, 8, 8).
      EXPECT_EQ(s.at(9, 20), 0u);
      EXPECT_EQ(s.at(18, 27), 0u);
      EXPECT_EQ(s.at(10, 19), 0u);
      EXPECT_EQ(s.at(17, 28), 0u);
    }
  });
}

TEST(Sprite2D, PositiveAnglesTurnClockwiseAboutTheCentre) {
  struct Case {
    float angle;
    uint32_t above, below, left, right;  // colours around the centre (120, 110), 0 = background
  } cases[] = {
      {0, 0, 0, RED, GREEN},
      {90, RED, GREEN, 0, 0},
      {-90, GREEN, RED, 0, 0},
      {180, 0, 0, GREEN, RED},
  };
  run([&] {
    zglTTexture* t = make_tex(2, 1, {RED, GREEN}, TEX_FILTER_NEAREST | TEX_CLAMP);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.angle);
      frame();
      ssprite2d_draw(t, 100, 100, 40, 20, c.angle, 255, FXF_BLEND);
      Shot s = grab();
      EXPECT_EQ(s.at(120, 93), rgb(c.above));
      EXPECT_EQ(s.at(120, 127), rgb(c.below));
      EXPECT_EQ(s.at(104, 110), rgb(c.left));
      EXPECT_EQ(s.at(136, 110), rgb(c.right));
    }
  });
}

TEST(Sprite2D, FrameGridNumbersCellsLeftToRightThenTopToBottom) {
  // 8x4 picture of 4x2 cells of 2x2 pixels, each cell its own colour.
  const uint32_t cell[2][4] = {{0xFF110000, 0xFF220000, 0xFF330000, 0xFF440000},
                               {0xFF001100, 0xFF002200, 0xFF003300, 0xFF004400}};
  std::vector<uint32_t> px(32);
  for (int y = 0; y < 4; y++)
    for (int x = 0; x < 8; x++) px[y * 8 + x] = cell[y / 2][x / 2];
  run([&] {
    zglTTexture* t = make_tex(8, 4, px, TEX_FILTER_NEAREST | TEX_CLAMP);
    t->framesx = 4;
    t->framesy = 2;
    tex_calctexcoords(*t);
    ASSERT_EQ(t->framescoord.size(), 9u);
    struct Corner {
      int frame, corner;
      float s, tc;
    } corners[] = {
        {1, 0, 0, 1},    {1, 2, 0.25f, 0.5f},  // frame 1: the top-left cell
        {4, 0, 0.75f, 1}, {4, 1, 1, 1},        // frame 4: the top-right cell
        {5, 0, 0, 0.5f}, {5, 3, 0, 0},         // frame 5: the bottom-left cell
    };
    for (const Corner& c : corners) {
      EXPECT_FLOAT_EQ(t->framescoord[c.frame].p[c.corner].x, c.s) << c.frame << "/" << c.corner;
      EXPECT_FLOAT_EQ(t->framescoord[c.frame].p[c.corner].y, c.tc) << c.frame << "/" << c.corner;
    }
    frame();
    for (int f = 1; f <= 8; f++) asprite2d_draw(t, 20.0f * f, 50, 10, 10, 0, (uint16_t)f, 255, FXF_BLEND);
    Shot s = grab();
    for (int f = 1; f <= 8; f++) EXPECT_EQ(s.at(20 * f + 5, 55), rgb(cell[(f - 1) / 4][(f - 1) % 4])) << f;
  });
}

TEST(Sprite2D, PartDrawingCutsImagePixelsOfAPaddedTexture) {
  run([&] {
    // 6x6 pads to 8x8 (u = v = 0.75): the cut rectangle is in image pixels, y from the top.
    zglTTexture* t = make_tex(6, 6, quadrants(6), TEX_FILTER_NEAREST | TEX_CLAMP | TEX_POWER_OF_TWO);
    ASSERT_FLOAT_EQ(t->u, 0.75f);
    frame();
    csprite2d_draw(t, 50, 50, 12, 12, 0, zglTRect{3, 3, 3, 3}, 255, FXF_BLEND);
    csprite2d_draw(t, 80, 50, 12, 12, 0, zglTRect{0, 0, 3, 3}, 255, FXF_BLEND);
    csprite2d_draw(t, 110, 50, 20, 10, 0, zglTRect{0, 0, 6, 3}, 255, FXF_BLEND | FXF_FLIP_X);
    Shot s = grab();
    EXPECT_EQ(s.at(50, 50), rgb(YELLOW));
    EXPECT_EQ(s.at(61, 61), rgb(YELLOW));
    EXPECT_EQ(s.at(80, 50), rgb(RED));
    EXPECT_EQ(s.at(91, 61), rgb(RED));
    EXPECT_EQ(s.at(112, 55), rgb(GREEN));  // mirrored: the right half of the cut on the left
    EXPECT_EQ(s.at(127, 55), rgb(RED));
  });
}

TEST(Sprite2D, GridReproducesTheTextureAndAMovedNodeMovesPixels) {
  run([&] {
    zglTTexture* t = make_tex(4, 4, quadrants(4), TEX_FILTER_NEAREST | TEX_CLAMP);
    zglTGrid2D g;
    g.cols = g.rows = 3;
    g.grid.assign(3, std::vector<zglTPoint2D>(3));
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) g.grid[i][j] = {i * 20.0f, j * 20.0f};
    for (uint32_t flip : {0u, (uint32_t)FXF_FLIP_X, (uint32_t)FXF_FLIP_Y}) {
      SCOPED_TRACE(flip);
      frame();
      sgrid2d_draw(t, 100, 100, g, 255, FXF_BLEND | flip);
      Shot grid = grab();
      frame();
      ssprite2d_draw(t, 100, 100, 40, 40, 0, 255, FXF_BLEND | flip);
      Shot plain = grab();
      int differ = 0;
      for (int y = 95; y < 145; y++)
        for (int x = 95; x < 145; x++) differ += grid.at(x, y) != plain.at(x, y);
      EXPECT_EQ(differ, 0);
    }
    // The centre node moves 10 pixels right: the red quadrant reaches into the former green one.
    g.grid[1][1].x += 10;
    frame();
    sgrid2d_draw(t, 100, 100, g, 255, FXF_BLEND);
    Shot s = grab();
    EXPECT_EQ(s.at(126, 118), rgb(RED));
    EXPECT_EQ(s.at(110, 110), rgb(RED));
    EXPECT_EQ(s.at(135, 105), rgb(GREEN));
    EXPECT_EQ(s.at(110, 130), rgb(BLUE));
  });
}
