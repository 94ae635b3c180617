// Blend modes, tint, the alpha test, batching, primitive coverage, the camera with its off-screen
// tests, and render targets, on a real GL context read back from the window.
#include <gtest/gtest.h>

#include "tests/gl/draw2d_fixture.h"

using namespace gl2d;

TEST(Draw2D, BlendModesTintAndAlpha) {
  struct Case {
    uint8_t mode;
    uint32_t bg, tint;
    uint8_t alpha;
    uint32_t want;
  } cases[] = {
      {BLENDMODE_ALPHA, 0x0000FF, 0xFF0000, 128, 0x80007F},
      {BLENDMODE_ADD, 0x0000FF, 0xFF0000, 128, 0x8000FF},
      {BLENDMODE_MULTIPLY, 0xC8C8C8, 0xFF8000, 255, 0xC86400},
      {BLENDMODE_MULTIPLY2, 0xC8C8C8, 0xFF8000, 128, 0xC86400},  // alpha plays no part
      {BLENDMODE_COLOR, 0xFFFFFF, 0x404040, 255, 0xCFCFCF},     // src*src + dst*(1-src)
      {BLENDMODE_INVCOLOR, 0xFFFFFF, 0x404040, 255, 0x707070},  // src*(1-src) + dst*src
  };
  run([&] {
    zglTTexture* white = make_tex(4, 4, std::vector<uint32_t>(16, 0xFFFFFFFF), TEX_FILTER_NEAREST);
    for (const Case& c : cases) {
      SCOPED_TRACE((int)c.mode);
      frame();
      background(c.bg);
      fx_setblendmode(c.mode);
      fx2d_setcolor(c.tint);
      ssprite2d_draw(white, 100, 100, 20, 20, 0, c.alpha, FXF_BLEND | FXF_COLOR);
      Shot s = grab();
      EXPECT_PRED3(near, s.at(110, 110), c.want, 3) << std::hex << s.at(110, 110);
      EXPECT_EQ(s.at(90, 110), c.bg);
    }
    // Without FXF_COLOR the tint is ignored: white with the call's alpha.
    frame();
    fx2d_setcolor(0x00FF00);
    ssprite2d_draw(white, 100, 100, 20, 20, 0, 255, FXF_BLEND);
    EXPECT_EQ(grab().at(110, 110), 0xFFFFFFu);
  });
}

TEST(Draw2D, WithoutBlendTheAlphaTestDrawsVisibleTexelsOpaque) {
  run([&] {
    // Left texel half transparent, right texel fully transparent.
    zglTTexture* t = make_tex(2, 1, {0x80FF0000, 0x0000FF00}, TEX_FILTER_NEAREST | TEX_CLAMP);
    frame();
    background(0x0000FF);
    ssprite2d_draw(t, 300, 300, 20, 10, 0, 255, 0);
    ssprite2d_draw(t, 300, 320, 20, 10, 0, 255, FXF_BLEND);
    Shot s = grab();
    EXPECT_EQ(s.at(305, 305), 0xFF0000u);
    EXPECT_EQ(s.at(315, 305), 0x0000FFu);
    EXPECT_PRED3(near, s.at(305, 325), 0x80007Fu, 3);  // the blended control
    EXPECT_EQ(s.at(315, 325), 0x0000FFu);
  });
}

TEST(Draw2D, BatchJoinsQuadsUntilSomethingChanges) {
  struct Case {
    const char* what;
    std::function<void(zglTTexture*, zglTTexture*)> draw;
    uint32_t primitives;
  } cases[] = {
      {"same texture and flags",
       [](zglTTexture* a, zglTTexture*) {
         ssprite2d_draw(a, 10, 10, 8, 8, 0);
         ssprite2d_draw(a, 30, 10, 8, 8, 0);
       },
       1},
      {"blend mode change",
       [](zglTTexture* a, zglTTexture*) {
         ssprite2d_draw(a, 10, 10, 8, 8, 0);
         fx_setblendmode(BLENDMODE_ADD);
         ssprite2d_draw(a, 30, 10, 8, 8, 0);
       },
       2},
      {"same blend mode again",
       [](zglTTexture* a, zglTTexture*) {
         ssprite2d_draw(a, 10, 10, 8, 8, 0);
         fx_setblendmode(BLENDMODE_ALPHA);
         ssprite2d_draw(a, 30, 10, 8, 8, 0);
       },
       1},
      {"texture change",
       [](zglTTexture* a, zglTTexture* b) {
         ssprite2d_draw(a, 10, 10, 8, 8, 0);
         ssprite2d_draw(b, 30, 10, 8, 8, 0);
       },
       2},
      {"FXF_BLEND change",
       [](zglTTexture* a, zglTTexture*) {
         ssprite2d_draw(a, 10, 10, 8, 8, 0, 255, FXF_BLEND);
         ssprite2d_draw(a, 30, 10, 8, 8, 0, 255, 0);
       },
       2},
      {"sprite, line, sprite",
       [](zglTTexture* a, zglTTexture*) {
         ssprite2d_draw(a, 10, 10, 8, 8, 0);
         pr2d_line(0, 0, 5, 5);
         ssprite2d_draw(a, 30, 10, 8, 8, 0);
       },
       3},
      {"smoothing change",
       [](zglTTexture*, zglTTexture*) {
         pr2d_line(0, 0, 5, 5);
         pr2d_line(0, 10, 5, 15, 0xFFFFFF, 255, FXF_SMOOTH);
         pr2d_line(0, 20, 5, 25, 0xFFFFFF, 255, FXF_SMOOTH);
       },
       2},
      {"read-back in between",
       [](zglTTexture* a, zglTTexture*) {
         ssprite2d_draw(a, 10, 10, 8, 8, 0);
         int bpp;
         delete[] tex_getdata(a, bpp);
         ssprite2d_draw(a, 30, 10, 8, 8, 0);
       },
       2},
  };
  run([&] {
    zglTTexture* a = make_tex(4, 4, quadrants(4), TEX_FILTER_NEAREST);
    zglTTexture* b = make_tex(4, 4, quadrants(4), TEX_FILTER_NEAREST);
    for (const Case& c : cases) {
      frame();
      rd_primitive_count(true);
      batch2d_begin();
      c.draw(a, b);
      batch2d_end();
      EXPECT_EQ(rd_primitive_count(), c.primitives) << c.what;
    }
    // Outside a batch every call has its own primitive.
    frame();
    rd_primitive_count(true);
    ssprite2d_draw(a, 10, 10, 8, 8, 0);
    ssprite2d_draw(a, 30, 10, 8, 8, 0);
    EXPECT_EQ(rd_primitive_count(), 2u);
    // The split on FXF_BLEND matters: the second sprite is alpha-tested (opaque), the first blended.
    zglTTexture* half = make_tex(1, 1, {0x80FF0000}, TEX_FILTER_NEAREST);
    frame();
    batch2d_begin();
    ssprite2d_draw(half, 100, 100, 10, 10, 0, 255, FXF_BLEND);
    ssprite2d_draw(half, 120, 100, 10, 10, 0, 255, 0);
    batch2d_end();
    Shot s = grab();
    EXPECT_PRED3(near, s.at(105, 105), 0x800000u, 3);
    EXPECT_EQ(s.at(125, 105), 0xFF0000u);
  });
}

TEST(Draw2D, RectangleOutlineAndFillCoverTheSamePixels) {
  run([&] {
    for (uint32_t fx : {0u, (uint32_t)FXF_FILL}) {
      SCOPED_TRACE(fx);
      frame();
      pr2d_rect(10, 10, 4, 4, 0xFFFFFF, 255, fx);
      Shot s = grab();
      for (int y = 6; y < 18; y++)
        for (int x = 6; x < 18; x++) {
          const bool inside = x >= 10 && x <= 13 && y >= 10 && y <= 13;
          const bool edge = inside && (x == 10 || x == 13 || y == 10 || y == 13);
          const bool lit = fx ? inside : edge;
          EXPECT_EQ(s.at(x, y), lit ? 0xFFFFFFu : 0u) << x << "," << y;
        }
    }
    // A filled circle covers its inside and nothing beyond its radius; a line starts on its pixel.
    frame();
    pr2d_circle(100, 100, 20, 0x00FF00, 255, 32, FXF_FILL);
    pr2d_line(200, 30, 210, 30, 0xFF0000);
    Shot s = grab();
    EXPECT_EQ(s.at(100, 100), 0x00FF00u);
    EXPECT_EQ(s.at(100 + 17, 100), 0x00FF00u);
    EXPECT_EQ(s.at(100, 100 - 17), 0x00FF00u);
    EXPECT_EQ(s.at(100 + 22, 100), 0u);
    EXPECT_EQ(s.at(100 + 15, 100 + 15), 0u);
    EXPECT_EQ(s.at(200, 30), 0xFF0000u);
    EXPECT_EQ(s.at(205, 30), 0xFF0000u);
    EXPECT_EQ(s.at(205, 31), 0u);
  });
}

TEST(Draw2D, CameraMovesZoomsAndCullsWithTheZoomedView) {
  // The view of a camera with zoom z centred on (400, 300) shows logical point p at
  // 400 + z * (p - camera.x - 400) (and likewise for y).
  struct Case {
    const char* what;
    bool apply;
    zglTCamera2D cam;
    float x, y;      // a 20x20 red sprite
    uint32_t prims;  // 0 = culled
    int px, py;      // a window pixel that must show it
  } cases[] = {
      {"no camera: beyond the right edge", false, {}, 810, 290, 0, 0, 0},
      {"zoom 0.5: beyond the unzoomed screen, inside the view", true, {0, 0, 0, {0.5f, 0.5f}}, 810, 290, 1, 610, 300},
      {"zoom 2 at x 400: beyond the unzoomed screen, inside the view", true, {400, 0, 0, {2, 2}}, 810, 290, 1, 440, 300},
      {"zoom 2: near the edge of the zoomed view", true, {0, 0, 0, {2, 2}}, 590, 290, 1, 790, 300},
      {"zoom 2: on the unzoomed screen, far outside the view", true, {0, 0, 0, {2, 2}}, 700, 290, 0, 0, 0},
      {"offset: beyond the right edge, inside the view", true, {100, 50, 0, {1, 1}}, 850, 100, 1, 760, 60},
      {"offset: on the unshifted screen, outside the view", true, {100, 50, 0, {1, 1}}, 50, 100, 0, 0, 0},
      {"rotation 90: right of the centre turns below it", true, {0, 0, 90, {1, 1}}, 490, 290, 1, 400, 400},
  };
  run([&] {
    zglTTexture* red = make_tex(1, 1, {RED}, TEX_FILTER_NEAREST);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      frame();
      if (c.apply) cam2d_apply(&c.cam);
      rd_primitive_count(true);
      ssprite2d_draw(red, c.x, c.y, 20, 20, 0);
      EXPECT_EQ(rd_primitive_count(), c.prims);
      if (c.prims) {
        EXPECT_EQ(grab().at(c.px, c.py), rgb(RED));
      }
      cam2d_apply(nullptr);
    }
    // Every 2D set-up removes an applied camera, its matrix and its off-screen test: a sprite the
    // camera's view would not contain is drawn where it belongs.
    zglTCamera2D cam;
    cam.x = 100;
    frame();
    cam2d_apply(&cam);
    frame();
    ssprite2d_draw(red, 10, 200, 20, 20, 0);
    EXPECT_EQ(grab().at(15, 205), rgb(RED));
  });
}

TEST(Draw2D, RenderTargetContentComesOutUpright) {
  run([&] {
    // 100x50 pads to 128x64; the drawing space of the target is the image, 100x50. RGB only, as the
    // game's scene surface.
    zglTTexture* surface = tex_createzero(100, 50, 0, TEX_POWER_OF_TWO | TEX_CLAMP | TEX_FILTER_NEAREST | TEX_RGB);
    zglTRenderTarget* rt = rtarget_add(0, surface, RT_CLEAR_COLOR);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(zgl_get(ZGL_RTARGET_MANAGER), (uintptr_t)&managerRTarget);
    EXPECT_EQ(managerRTarget.count, 1u);

    // A camera applied before the target comes back afterwards.
    frame();
    zglTCamera2D cam;
    cam.x = -100;
    cam2d_apply(&cam);
    rtarget_set(rt);
    pr2d_rect(0, 0, 50, 25, 0xFF0000, 255, FXF_FILL);    // top-left quarter
    pr2d_rect(50, 25, 50, 25, 0x00FF00, 255, FXF_FILL);  // bottom-right quarter
    rtarget_set(nullptr);
    pr2d_rect(0, 0, 10, 10, 0xFFFFFF, 255, FXF_FILL);  // shifted by the camera to (100, 0)
    cam2d_apply(nullptr);
    ssprite2d_draw(surface, 200, 100, 100, 50, 0, 255, FXF_BLEND);
    Shot s = grab();
    EXPECT_EQ(s.at(105, 5), 0xFFFFFFu);
    EXPECT_EQ(s.at(5, 5), 0u);
    EXPECT_EQ(s.at(210, 110), 0xFF0000u);
    EXPECT_EQ(s.at(290, 140), 0x00FF00u);
    EXPECT_EQ(s.at(290, 110), 0u);
    EXPECT_EQ(s.at(210, 140), 0u);

    // Flag 2 clears the surface each time drawing into it begins.
    rtarget_set(rt);
    pr2d_rect(0, 0, 10, 10, 0x0000FF, 255, FXF_FILL);
    rtarget_set(nullptr);
    frame();
    ssprite2d_draw(surface, 200, 100, 100, 50, 0, 255, FXF_BLEND);
    s = grab();
    EXPECT_EQ(s.at(205, 105), 0x0000FFu);
    EXPECT_EQ(s.at(230, 110), 0u);
    EXPECT_EQ(s.at(290, 140), 0u);

    // Flag 1: the drawing space is the whole logical screen, squeezed into the surface.
    zglTTexture* full = tex_createzero(100, 50, 0, TEX_POWER_OF_TWO | TEX_CLAMP | TEX_FILTER_NEAREST);
    zglTRenderTarget* rtfull = rtarget_add(0, full, RT_FULL_SCREEN | RT_CLEAR_COLOR);
    rtarget_set(rtfull);
    pr2d_rect(0, 0, 400, 300, 0xFF0000, 255, FXF_FILL);
    rtarget_set(nullptr);
    frame();
    ssprite2d_draw(full, 200, 100, 100, 50, 0, 255, FXF_BLEND);
    s = grab();
    EXPECT_EQ(s.at(210, 110), 0xFF0000u);
    EXPECT_EQ(s.at(245, 120), 0xFF0000u);
    EXPECT_EQ(s.at(260, 110), 0u);
    EXPECT_EQ(s.at(210, 130), 0u);

    const uint32_t textures = managerTexture.count;
    rtarget_del(rtfull);
    EXPECT_EQ(rtfull, nullptr);
    EXPECT_EQ(managerRTarget.count, 1u);
    EXPECT_EQ(managerTexture.count, textures - 1);  // the surface went with it
  });
}
