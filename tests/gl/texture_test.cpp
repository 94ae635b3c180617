// Textures on a real GL context: padding figures, the order of the pixel preparation steps,
// loading through the format registry with its log lines and shared white fallback, and the
// transparency clean-up seen under linear filtering.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "tests/gl/draw2d_fixture.h"

using namespace gl2d;

namespace {

// Pixel (x, y) of a read-back block, rows bottom-up, y counted from the bottom row.
const uint8_t* texel(const uint8_t* data, int stride, int bpp, int x, int y) { return data + ((size_t)y * stride + x) * bpp; }

// Two loaders for the extension "TWO": the later registration is asked first and wins unless it
// fails (for names containing "skip"); the earlier one is the fall-back.
uint8_t* one_pixel(uint32_t rgba) {
  uint8_t* p = new uint8_t[4];
  for (int k = 0; k < 4; k++) p[k] = (uint8_t)(rgba >> (24 - 8 * k));
  return p;
}
uint8_t* first_loader(const std::string&, uint16_t& w, uint16_t& h) {
  w = h = 1;
  return one_pixel(0xFF0000FF);
}
uint8_t* second_loader(const std::string& name, uint16_t& w, uint16_t& h) {
  if (name.find("skip") != std::string::npos) return nullptr;
  w = h = 1;
  return one_pixel(0x0000FFFF);
}

int effect_w, effect_h;
uint8_t effect_seen[4];
// Records what the custom effect step receives, then marks the red channel.
void effect(uint8_t* pixels, uint16_t w, uint16_t h) {
  effect_w = w;
  effect_h = h;
  std::copy(pixels, pixels + 4, effect_seen);
  for (int i = 0; i < w * h; i++) pixels[i * 4] = 1;
}

}  // namespace

TEST(Texture, PowerOfTwoPaddingRepeatsTheEdges) {
  run([&] {
    // A 300x200 picture with a distinct colour per pixel.
    std::vector<uint32_t> px(300 * 200);
    for (int y = 0; y < 200; y++)
      for (int x = 0; x < 300; x++) px[y * 300 + x] = 0xFF000000u | (uint32_t)x << 8 | (uint32_t)y;
    zglTTexture* t = make_tex(300, 200, px, TEX_POWER_OF_TWO | TEX_CLAMP | TEX_FILTER_NEAREST);
    EXPECT_EQ(t->width, 300);
    EXPECT_EQ(t->height, 200);
    EXPECT_EQ(t->u, 0.5859375f);
    EXPECT_EQ(t->v, 0.78125f);
    int bpp = 0;
    uint8_t* data = tex_getdata(t, bpp);  // 512x256, rows bottom-up: row 0 is the picture's bottom row
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(bpp, 4);
    auto same = [&](int x1, int y1, int x2, int y2) { return std::equal(texel(data, 512, 4, x1, y1), texel(data, 512, 4, x1, y1) + 4, texel(data, 512, 4, x2, y2)); };
    EXPECT_TRUE(same(400, 10, 299, 10));   // right of the picture: its row's last pixel
    EXPECT_TRUE(same(511, 100, 299, 100));
    EXPECT_TRUE(same(10, 255, 10, 199));   // above the picture: its top row
    EXPECT_TRUE(same(511, 255, 299, 199));  // the corner
    EXPECT_FALSE(same(298, 10, 299, 10));
    delete[] data;

    // A power-of-two picture stays as it is.
    zglTTexture* square = make_tex(256, 256, std::vector<uint32_t>(256 * 256, 0xFF102030), TEX_POWER_OF_TWO | TEX_CLAMP);
    EXPECT_EQ(square->u, 1.0f);
    EXPECT_EQ(square->v, 1.0f);
    EXPECT_EQ(square->width, 256);
  });
}

TEST(Texture, PreparationRunsGreyInvertEffectPaddingThenRgb) {
  run([&] {
    zgl_reg(REG_TEX_EFFECT, (void*)effect);
    const uint32_t flags = TEX_GRAYSCALE | TEX_INVERT | TEX_CUSTOM_EFFECT | TEX_POWER_OF_TWO | TEX_RGB | TEX_FILTER_NEAREST;
    zglTTexture* t = make_tex(3, 1, {0x4D6496C8, 0x4D6496C8, 0x4D000000}, flags);  // (100, 150, 200) alpha 77
    zgl_reg(REG_TEX_EFFECT, nullptr);
    // Grey round(0.299*100 + 0.587*150 + 0.114*200) = 141, inverted 114, before padding.
    EXPECT_EQ(effect_w, 3);
    EXPECT_EQ(effect_h, 1);
    EXPECT_EQ(effect_seen[0], 114);
    EXPECT_EQ(effect_seen[1], 114);
    EXPECT_EQ(effect_seen[2], 114);
    EXPECT_EQ(effect_seen[3], 77);
    int bpp = 0;
    uint8_t* data = tex_getdata(t, bpp);
    ASSERT_EQ(bpp, 3);
    // 4x1, three bytes per pixel; the padding repeats the last (black, inverted to white) pixel.
    const uint8_t want[12] = {1, 114, 114, 1, 114, 114, 1, 255, 255, 1, 255, 255};
    EXPECT_TRUE(std::equal(want, want + 12, data));
    delete[] data;
  });
}

TEST(Texture, LoadingUsesTheRegistryAndFallsBackToTheSharedWhiteTexture) {
  register_media();
  static bool registered = [] {
    zgl_reg(REG_TEX_EXTENSION, (void*)"two");
    zgl_reg(REG_TEX_FILE_LOADER, (void*)first_loader);
    zgl_reg(REG_TEX_MEM_LOADER, nullptr);
    zgl_reg(REG_TEX_EXTENSION, (void*)"TWO");
    zgl_reg(REG_TEX_FILE_LOADER, (void*)second_loader);
    zgl_reg(REG_TEX_MEM_LOADER, nullptr);
    return true;
  }();
  (void)registered;
  const std::string good = write_tst("good.tst", 2, 2, {RED, GREEN, BLUE, YELLOW});
  const std::string bad = write_file("bad.tst", std::string("\x02\x00\x02\x00shortdata", 13));
  const std::string missing = testing::TempDir() + "no_such_picture.tst";
  const std::string second = write_file("picked.two", "x"), first = write_file("skip.two", "x");

  // Decoding alone needs no device: the loader's block, rows bottom-up.
  uint16_t w = 0, h = 0;
  uint8_t* decoded = tex_decodefile(good, w, h);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(decoded[0], 0x00);  // bottom-left: blue
  EXPECT_EQ(decoded[2], 0xFF);
  delete[] decoded;
  EXPECT_EQ(tex_decodefile(missing, w, h), nullptr);
  EXPECT_EQ(tex_decodefile(bad, w, h), nullptr);
  run([&] {
    log_quiet(false);
    EXPECT_EQ(zgl_get(ZGL_TEXTURE_MANAGER), (uintptr_t)&managerTexture);

    testing::internal::CaptureStderr();
    zglTTexture* m = tex_loadfromfile(missing);
    zglTTexture* b = tex_loadfromfile(bad);
    zglTTexture* g = tex_loadfromfile(good);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Cannot read " + missing + "\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Unable to load texture: \"" + bad + "\"\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Successful loading of texture: \"" + good + "\"\n"), std::string::npos) << log;

    // Failed loads share the 4x4 opaque white texture.
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m, zerotexture);
    EXPECT_EQ(b, zerotexture);
    EXPECT_EQ(m->width, 4);
    EXPECT_EQ(m->height, 4);
    int bpp = 0;
    uint8_t* white = tex_getdata(m, bpp);
    EXPECT_TRUE(std::all_of(white, white + 4 * 4 * 4, [](uint8_t c) { return c == 255; }));
    delete[] white;
    ASSERT_NE(g, zerotexture);
    EXPECT_EQ(g->width, 2);
    EXPECT_EQ(g->flags, (uint32_t)TEX_DEFAULT_2D);

    // Deleting the shared texture only forgets the caller's pointer: others still hold it.
    const uint32_t count = managerTexture.count;
    tex_del(m);
    EXPECT_EQ(m, nullptr);
    EXPECT_EQ(managerTexture.count, count);
    EXPECT_EQ(tex_loadfromfile(missing), b);
    tex_del(g);
    EXPECT_EQ(g, nullptr);
    EXPECT_EQ(managerTexture.count, count - 1);

    // The last registered loader for an extension is asked first; on failure the earlier one.
    frame();
    ssprite2d_draw(tex_loadfromfile(second), 10, 10, 4, 4, 0);
    ssprite2d_draw(tex_loadfromfile(first), 20, 10, 4, 4, 0);
    Shot s = grab();
    EXPECT_EQ(s.at(11, 11), 0x0000FFu);
    EXPECT_EQ(s.at(21, 11), 0xFF0000u);
  });
}

TEST(Texture, TransparencyCleanUpLeavesNoDarkFringeUnderLinearFiltering) {
  // A red 8x8 square in the middle of a 16x16 picture that is transparent black elsewhere.
  std::vector<uint32_t> px(256, 0x00000000);
  for (int y = 4; y < 12; y++)
    for (int x = 4; x < 12; x++) px[y * 16 + x] = RED;
  const std::string file = write_tst("cutout.tst", 16, 16, px);
  run([&] {
    zglTTexture* fixed = tex_loadfromfile(file, 0xFF000000, TEX_DEFAULT_2D);
    zglTTexture* raw = tex_loadfromfile(file, 0xFF000000, TEX_DEFAULT_2D & ~TEX_TRANSPARENT_FIX);
    // Drawn 16 times enlarged over white: across the square's edge red must never darken.
    auto darkest = [&](zglTTexture* t) {
      frame();
      background(0xFFFFFF);
      ssprite2d_draw(t, 100, 100, 256, 256, 0, 255, FXF_BLEND);
      Shot s = grab();
      int lowest = 255;
      for (int x = 100; x < 356; x++) lowest = std::min(lowest, (int)(s.at(x, 228) >> 16));
      return lowest;
    };
    EXPECT_GE(darkest(fixed), 253);
    EXPECT_LT(darkest(raw), 220);  // the control shows the halo the clean-up removes
  });
}
