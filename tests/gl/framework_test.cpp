// Picture catalogues, the alpha query and the draw batch on a live engine.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/file.h"
#include "engine/core/render.h"
#include "game/framework/batch.h"
#include "game/framework/resources.h"
#include "tests/gl/draw2d_fixture.h"
#include "tests/support/pngwrite.h"

using namespace gl2d;

namespace {

// Removes any folder left by an earlier run before making it, so a catalogue scan sees only the
// pictures this test writes.
std::string folder(const std::string& name) {
  std::string dir = testing::TempDir() + "catalogue-" + name + "/";
  file_removetree(dir);
  file_makedir(dir);
  return dir;
}

TEST(Catalogues, TemporarySetIsReplacedAndPermanentPicturesShadowLevelOnes) {
  std::string perm = folder("perm"), lev1 = folder("lev1"), lev2 = folder("lev2");
  pngwrite::write(perm + "shared.png", 2, 2, std::vector<uint32_t>(4, RED));
  pngwrite::write(perm + "gui.png", 2, 2, std::vector<uint32_t>(4, RED));
  pngwrite::write(lev1 + "shared.png", 3, 3, std::vector<uint32_t>(9, GREEN));
  pngwrite::write(lev1 + "tree.png", 3, 3, std::vector<uint32_t>(9, GREEN));
  pngwrite::write(lev2 + "rock.png", 5, 5, std::vector<uint32_t>(25, BLUE));
  run([&] {
    // The catalogue is global and outlives each run, so it is cleared at the start and end of
    // every test to keep tests independent.
    images.clear();
    images.init(perm);
    ASSERT_EQ(images.count, 2);
    EXPECT_EQ(images.last, 2);
    zglTTexture* gui = images.get("gui");
    // The level set adds "tree", but its 3x3 "shared" is hidden by the 2x2 permanent picture.
    images.init_tmp(lev1);
    EXPECT_EQ(images.get("shared")->width, 2);  // the permanent one wins
    ASSERT_NE(images.get("tree"), nullptr);
    // A second temporary set replaces the first: "tree" goes and "rock" comes, leaving two
    // permanent entries plus one, a count of 3.
    images.init_tmp(lev2);
    EXPECT_EQ(images.get("tree"), nullptr);
    ASSERT_NE(images.get("rock"), nullptr);
    EXPECT_EQ(images.count, 3);
    EXPECT_EQ(images.get("gui"), gui);
    EXPECT_EQ(images.items[1].name, "shared");  // permanent entries keep their indices
    images.clear();
  });
}

TEST(Catalogues, AlphaQueryReadsThePictureTopDown) {
  std::string dir = folder("alpha");
  // 3x2: the top-left pixel is opaque, the rest fade; the picture is padded to 4x2 on the device.
  pngwrite::write(dir + "shape.png", 3, 2, {0xFF000000, 0x10000000, 0x20000000, 0x30000000, 0x40000000, 0x00000000});
  run([&] {
    images.clear();
    images.init(dir);
    struct Case {
      float x, y;
      uint8_t alpha;
    } cases[] = {{0, 0, 255}, {-0.4f, 0, 255}, {1, 0, 0x10}, {2, 1, 0}, {0, 1, 0x30}, {3, 0, 0}, {0, 2, 0}, {-1, 0, 0}};
    // Coordinates are picture pixels from the top: (0, 1) is the bottom-left 0x30 and -0.4 still
    // reads column 0, while x = 3 (the padding column), y = 2 and x = -1 read 0.
    for (const Case& c : cases) EXPECT_EQ(getalpha("shape", c.x, c.y), c.alpha) << c.x << "," << c.y;
    EXPECT_EQ(getalpha("unknown", 0, 0), 0);
    images.clear();
  });
}

TEST(Batch, KeepsTheFirst8193CommandsAndReplaysWithoutEmptying) {
  run([&] {
    bat.clear();
    // One command more than the limit, so the count shows where the batch stops keeping them.
    for (int i = 0; i < 8194; i++) bat.fillrect(0, 0, 1, 1, 255, 0xFFFFFF, 0);
    EXPECT_EQ(bat.count, 8193);
    bat.clear();
    EXPECT_EQ(bat.count, 0);

    // Replaying twice draws twice: an additive rectangle accumulates.
    frame();
    // Each replay adds 64/255 of white; two replays give about 2 * 64 = 128, the 0x80 checked
    // below.
    bat.fillrect(10, 10, 10, 10, 64, 0xFFFFFF, BLENDMODE_ADD);
    batch2d_begin();
    bat.release();
    bat.release();
    batch2d_end();
    EXPECT_PRED3(near, grab().at(15, 15), 0x808080u, 2);
    EXPECT_EQ(bat.count, 1);
    bat.clear();
  });
}

TEST(Batch, TintAndBlendApplyToOneCommandOnly) {
  std::string dir = folder("tint");
  pngwrite::write(dir + "white.png", 4, 4, std::vector<uint32_t>(16, 0xFFFFFFFF));
  run([&] {
    images.clear();
    images.init(dir);
    frame();
    bat.clear();
    bat.draw("white", 0, 0, 255, 0xFF0000, 0, 0);
    // An untinted white command right after the red one shows the tint did not carry over.
    bat.draw("white", 10, 0, 255, 0xFFFFFF, 0, 0);
    // The corners (20, 0) and (40, 10) make pixel (39, 9) green and leave (41, 2) black.
    bat.drawstretch("white", 20, 0, 40, 10, 255, 0x00FF00, 0, 0);  // corners, not sizes
    bat.draw("missing", 50, 0);
    batch2d_begin();
    bat.release();
    batch2d_end();
    Shot s = grab();
    EXPECT_EQ(s.at(2, 2), 0xFF0000u);
    EXPECT_EQ(s.at(12, 2), 0xFFFFFFu);
    EXPECT_EQ(s.at(39, 9), 0x00FF00u);
    EXPECT_EQ(s.at(41, 2), 0u);
    bat.clear();
    images.clear();
  });
}

}  // namespace
