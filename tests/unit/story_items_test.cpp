// The story's inventory: every item name the story hands out (story_items.list beside this file)
// has its picture, small enough for a 60x60 slot and not a blank, and its name text
// "inv_" + name among the story texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/media/png.h"
#include "engine/media/texture.h"
#include "game/framework/locfile.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> read_names() {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/unit/story_items.list");
  std::vector<std::string> out;
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') out.push_back(line);
  return out;
}

// Every story text file, read as the game reads a strings file.
tlocfile& story_texts() {
  static tlocfile t;
  static bool done = false;
  if (!done) {
    std::string all;
    for (auto& e : fs::directory_iterator(std::string(TEST_SOURCE_DIR) + "/../content/text/story")) {
      std::ifstream in(e.path(), std::ios::binary);
      std::ostringstream ss;
      ss << in.rdbuf();
      all += ss.str() + "\n";
    }
    t.initfromstring(all);
    done = true;
  }
  return t;
}

TEST(StoryItems, EveryItemHasItsPictureAndName) {
  static bool registered = (png_register(), true);
  (void)registered;
  std::vector<std::string> names = read_names();
  ASSERT_EQ(names.size(), 102u);
  for (auto& n : names) {
    std::string path = std::string(TEST_DATA_DIR) + "/images/items/" + n + ".png";
    uint16_t w = 0, h = 0;
    uint8_t* px = tex_decodefile(path, w, h);
    ASSERT_NE(px, nullptr) << "no picture for item " << n;
    // The slot is 60x60 and the panel draws a shadow 2 and 5 pixels off.
    EXPECT_LE(w, 56) << n;
    EXPECT_LE(h, 56) << n;
    int opaque = 0;
    for (int i = 0; i < w * h; i++) opaque += px[size_t(i) * 4 + 3] > 128;
    EXPECT_GT(opaque, w * h / 8) << n << " is next to blank";
    delete[] px;
    std::string text = story_texts().get("inv_" + n);
    EXPECT_NE(text, "NULL") << "no name for item " << n;
    EXPECT_FALSE(text.empty()) << n;
  }
}

}  // namespace
