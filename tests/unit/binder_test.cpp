// Variables bound to INI keys: defaults for missing keys, clamping, the stored forms, deletion by
// prefix.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ini.h"
#include "game/framework/binder.h"

namespace {

// Globals bound through the keys table below; every test reads and writes these same four
// variables.
bool flag;
int count;
float charge;
std::string word;
// Each entry ties a key suffix to a variable and its default. count is kept within 0..9. The cases
// below show that charge is stored at a hundred times its value (250 reads as 2.5, 0.125 writes as
// 12) and is clamped (-5 reads as 0).
const tbinding keys[] = {{"flag", flag, true}, {"count", count, 2, 0, 9}, {"charge", charge, 1.5f, 0, 120, 100}, {"word", word, "hi"}};

struct Binder : testing::Test {
  // Clearing the INI before and after each test keeps keys from one test out of the next.
  void SetUp() override { ini_free(); }
  void TearDown() override { ini_free(); }
};

}  // namespace

TEST_F(Binder, MissingKeysReadAsDefaultsAndValuesAreClamped) {
  const struct {
    const char* ini;
    bool flag;
    int count;
    float charge;
    const char* word;
  } cases[] = {
      {"", true, 2, 1.5f, "hi"},                                                          // nothing stored
      {"[s]\np_flag = FALSE\np_count = 7\np_charge = 250\np_word = x y\n", false, 7, 2.5f, "x y"},
      {"[s]\np_count = 1000\np_charge = -5\n", true, 9, 0, "hi"},                        // out of range
      {"[s]\np_count = lots\np_flag = maybe\n", false, 0, 1.5f, "hi"},                   // not numbers: 0
      {"[s]\ncount = 5\nq_count = 5\n", true, 2, 1.5f, "hi"},                            // other prefixes
  };
  for (const auto& c : cases) {
    ini_loadfromstring(c.ini);
    // Both variables are set away from the expected result first, so the check only passes if
    // bind_read itself wrote the default or the stored value.
    flag = !c.flag;
    count = -1;
    bind_read("s", "p_", keys);
    EXPECT_EQ(flag, c.flag) << c.ini;
    EXPECT_EQ(count, c.count) << c.ini;
    EXPECT_FLOAT_EQ(charge, c.charge) << c.ini;
    EXPECT_EQ(word, c.word) << c.ini;
  }
}

TEST_F(Binder, WritesInOrderRoundsRealsAndDeletesByPrefix) {
  flag = false;
  count = 4;
  charge = 0.125f;  // 12.5 stored: halves go to even
  word = "a=b";
  bind_write("s", "zoomin_q_x_", keys);
  // This key begins with "zoomin_q_x" but not with "zoomin_q_x_", so deleting by the full prefix
  // must leave it in place.
  ini_writekeyint("s", "zoomin_q_x2_count", 3);  // another close-up whose name begins the same way
  // Keys are saved in table order, with booleans as FALSE, a '=' inside a value kept as is, and
  // CRLF line ends.
  EXPECT_EQ(ini_savetostring(),
            "[ s ]\r\nzoomin_q_x_flag = FALSE\r\nzoomin_q_x_count = 4\r\nzoomin_q_x_charge = 12\r\n"
            "zoomin_q_x_word = a=b\r\nzoomin_q_x2_count = 3\r\n");
  // Resets every bound variable to its table default without reading the INI.
  bind_default(keys);
  EXPECT_TRUE(flag);
  EXPECT_EQ(word, "hi");
  bind_delete("s", "zoomin_q_x_");
  EXPECT_FALSE(ini_iskey("s", "zoomin_q_x_count"));
  EXPECT_TRUE(ini_iskey("s", "zoomin_q_x2_count"));
}
