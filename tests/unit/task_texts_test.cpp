// The seventeen tasks of the story: each has a text, one row of the task panel long: a row starts
// at x 420 and the tick of a finished task sits at x 735.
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

TEST(TaskTexts, EveryTaskHasATextThatFitsOneRow) {
  const std::string text_dir = std::string(TEST_SOURCE_DIR) + "/../content/text/";
  std::string all = read_file(text_dir + "strings.cfg") + "\n";
  for (auto& e : fs::directory_iterator(text_dir + "story")) all += read_file(e.path()) + "\n";
  static tlocfile texts;
  texts.initfromstring(all);
  const std::string bytes = read_file(std::string(TEST_DATA_DIR) + "/fonts/ui_font.zfi");
  zglTFont* font = font_loadfrommemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), "ui_font");
  ASSERT_NE(font, nullptr);
  const char* tasks[] = {"task_house",  "task_flowerbed", "task_magnet",   "task_doorkey", "task_basement", "task_attic",
                         "task_sroom",  "task_balloon",   "task_beach",    "task_waterfall", "task_amulets", "task_potion",
                         "task_tunnel", "task_spell",     "task_well",     "task_seals",   "task_free"};
  for (const char* t : tasks) {
    SCOPED_TRACE(t);
    const std::string text = texts.get(t);
    ASSERT_NE(text, "NULL");
    // A finished task is drawn 5 pixels further right and struck through 5 pixels past its end.
    EXPECT_LE(425 + text_getwidth(font, text) + 5, 733.0f) << "\"" << text << "\" is " << text_getwidth(font, text) << " pixels wide";
  }
  font_del(font);
}

}  // namespace
