// Pixel preparation without a device: the transparency clean-up's neighbour order and bounds, and
// power-of-two padding with edge repetition.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/media/texture.h"

namespace {

// A block of n RGBA pixels: pixel i is (i + 1) * 10, 100 + i, 200 - i with the given alpha.
std::vector<uint8_t> pixels(int n, uint8_t alpha) {
  std::vector<uint8_t> p((size_t)n * 4);
  for (int i = 0; i < n; i++) {
    p[i * 4] = (uint8_t)((i + 1) * 10);
    p[i * 4 + 1] = (uint8_t)(100 + i);
    p[i * 4 + 2] = (uint8_t)(200 - i);
    p[i * 4 + 3] = alpha;
  }
  return p;
}

bool same_rgb(const std::vector<uint8_t>& p, int i, int j) {
  return p[i * 4] == p[j * 4] && p[i * 4 + 1] == p[j * 4 + 1] && p[i * 4 + 2] == p[j * 4 + 2];
}

}  // namespace

TEST(TexturePrepare, TransparentPixelTakesTheLastVisibleNeighbourInOrder) {
  // Around the centre of a 3x3 block the neighbours are asked in this order:
  // below, right, left, above, above-left, above-right, below-left, below-right (rows bottom-up).
  const int order[8] = {7, 5, 3, 1, 0, 2, 6, 8};
  for (int k = 0; k + 1 < 8; k++) {
    SCOPED_TRACE(order[k]);
    std::vector<uint8_t> p = pixels(9, 0);
    p[order[k] * 4 + 3] = 255;
    p[order[k + 1] * 4 + 3] = 1;
    tex_transparentfix(p.data(), 3, 3, 0xFF000000);
    EXPECT_TRUE(same_rgb(p, 4, order[k + 1]));
    EXPECT_EQ(p[4 * 4 + 3], 0);
    EXPECT_EQ(p[order[k] * 4 + 3], 255);  // visible pixels stay as they are
  }
  std::vector<uint8_t> none = pixels(9, 0);
  tex_transparentfix(none.data(), 3, 3, 0xFF000000);
  EXPECT_EQ(none[16] | none[17] | none[18] | none[19], 0);
}

TEST(TexturePrepare, ColourKeyAndRowEnds) {
  // Colour key: pixels of exactly that RGB turn transparent whatever their alpha; an invisible
  // pixel of another colour is left alone.
  std::vector<uint8_t> p = pixels(3, 255);
  p[0] = 255;  // pixel 0 is magenta
  p[1] = 0;
  p[2] = 255;
  p[8 + 3] = 0;                        // pixel 2 invisible but not the key
  const std::vector<uint8_t> before = p;
  tex_transparentfix(p.data(), 3, 1, 0x00FF00FF);
  EXPECT_TRUE(same_rgb(p, 0, 1));
  EXPECT_EQ(p[3], 0);
  EXPECT_EQ(std::vector<uint8_t>(p.begin() + 8, p.end()), std::vector<uint8_t>(before.begin() + 8, before.end()));

  // The last pixel of a row has the next row's first pixel as its right neighbour, and a pixel
  // whose lower-right diagonal would lie past the block never reads it (3x2, pixel 2).
  auto block = std::make_unique<uint8_t[]>(6 * 4);  // exact size: a read past it shows under ASan
  std::vector<uint8_t> q = pixels(6, 255);
  q[2 * 4 + 3] = 0;
  std::copy(q.begin(), q.end(), block.get());
  tex_transparentfix(block.get(), 3, 2, 0xFF000000);
  std::vector<uint8_t> r(block.get(), block.get() + 24);
  EXPECT_TRUE(same_rgb(r, 2, 4));  // below-left is the last existing neighbour asked

  std::vector<uint8_t> s = pixels(6, 0);
  s[3 * 4 + 3] = 255;  // only the next row's first pixel is visible
  tex_transparentfix(s.data(), 3, 2, 0xFF000000);
  EXPECT_TRUE(same_rgb(s, 2, 3));
}

TEST(TexturePrepare, PaddingRepeatsTheLastColumnAndTheTopRow) {
  std::vector<uint8_t> p = pixels(9, 255);  // 3x3, rows bottom-up
  int w = 0, h = 0;
  uint8_t* out = tex_pot(p.data(), 3, 3, w, h);
  ASSERT_NE(out, p.data());
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 4);
  std::vector<uint8_t> q(out, out + 64);
  delete[] out;
  auto px = [&](int x, int y) { return std::vector<uint8_t>(q.begin() + (y * 4 + x) * 4, q.begin() + (y * 4 + x) * 4 + 4); };
  auto src = [&](int x, int y) { return std::vector<uint8_t>(p.begin() + (y * 3 + x) * 4, p.begin() + (y * 3 + x) * 4 + 4); };
  for (int y = 0; y < 3; y++) {
    for (int x = 0; x < 3; x++) EXPECT_EQ(px(x, y), src(x, y));
    EXPECT_EQ(px(3, y), src(2, y));
  }
  for (int x = 0; x < 4; x++) EXPECT_EQ(px(x, 3), px(x, 2));  // the row above the picture repeats its top row

  std::vector<uint8_t> pot = pixels(8, 255);
  EXPECT_EQ(tex_pot(pot.data(), 4, 2, w, h), pot.data());  // already powers of two
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 2);
  std::vector<uint8_t> wide(300 * 200 * 4);
  out = tex_pot(wide.data(), 300, 200, w, h);
  EXPECT_EQ(w, 512);
  EXPECT_EQ(h, 256);
  delete[] out;
}
