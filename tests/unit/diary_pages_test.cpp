// The diary's fourteen pages: each has its picture and a text among the story texts, written in
// characters the "ink" font has, short enough to stay on its page: the diary wraps the text into
// 250 pixels and the page ends 400 pixels below its first line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/media/font.h"
#include "engine/media/text.h"
#include "game/framework/locfile.h"

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(DiaryPages, EveryPageHasItsPictureAndATextThatFitsThePage) {
  std::string all;
  for (auto& e : fs::directory_iterator(std::string(TEST_SOURCE_DIR) + "/../content/text/story")) all += read_file(e.path()) + "\n";
  static tlocfile texts;
  texts.initfromstring(all);
  std::string bytes = read_file(std::string(TEST_DATA_DIR) + "/fonts/ink.zfi");
  zglTFont* ink = font_loadfrommemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), "ink");
  ASSERT_NE(ink, nullptr);
  const char* pages[] = {"default", "q_victor1", "q_victor2", "q_victor3", "q_anna1", "q_anna2", "q_albert1",
                         "q_albert2", "q_sophie1", "q_orhan1", "q_orhan2", "q_time", "q_hplan", "final"};
  for (const char* p : pages) {
    std::string name = std::string("page_") + p;
    SCOPED_TRACE(name);
    EXPECT_TRUE(fs::exists(std::string(TEST_DATA_DIR) + "/images/diary/" + name + ".png"));
    std::string text = texts.get(name);
    ASSERT_NE(text, "NULL");
    for (size_t i = 0, next = 0; i < text.size(); i = next) {
      uint32_t code = font_getutf8id(text, i, next);
      EXPECT_NE(ink->chardesc[code], nullptr) << "the ink font has no glyph for code " << code;
    }
    // Laid out as the diary lays it out, in a rectangle tall enough never to cut it short.
    std::vector<zglTTextGlyph> glyphs;
    text_layoutinrect(ink, zglTRect{415, 80, 250, 4000}, text, TEXTF_LEFT | TEXTF_TOP, glyphs);
    ASSERT_FALSE(glyphs.empty());
    float bottom = 0;
    for (auto& g : glyphs) bottom = std::max(bottom, g.bottom - ink->padding[3]);
    EXPECT_LE(bottom, 80 + 400) << "the text runs off its page";
  }
  font_del(ink);
}

}  // namespace
