// The built string table: it parses as the game reads it, holds every key the game asks for by
// name (strings_pack.list beside this file) with a text, keeps each key once, ends with the
// credits block that starts at the single "cr" entry, stays within the table's capacity, is valid
// UTF-8 throughout, and its title can name the per-user folder.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "game/framework/locfile.h"

namespace {

struct wanted {
  std::string key;
  bool may_be_empty = false;
};

std::vector<wanted> read_list() {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/unit/strings_pack.list");
  std::vector<wanted> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ss(line);
    wanted w;
    std::string flag;
    ss >> w.key >> flag;
    w.may_be_empty = flag == "empty";
    out.push_back(w);
  }
  return out;
}

bool valid_utf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    unsigned char c = (unsigned char)s[i];
    int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (n < 0) return false;
    if (n > 0 && i + n >= s.size()) return false;  // a sequence cut short by the end
    for (int k = 1; k <= n; k++)
      if (((unsigned char)s[i + k] >> 6) != 2) return false;
    i += n + 1;
  }
  return true;
}

class StringsPack : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    table = new tlocfile;
    ok = table->init(std::string(TEST_DATA_DIR) + "/text/strings.cfg");
  }
  static void TearDownTestSuite() {
    delete table;
    table = nullptr;
  }
  static tlocfile* table;
  static bool ok;
};
tlocfile* StringsPack::table = nullptr;
bool StringsPack::ok = false;

TEST_F(StringsPack, HoldsEveryKeyTheGameAsksFor) {
  ASSERT_TRUE(ok);
  auto list = read_list();
  ASSERT_GT(list.size(), 80u);
  for (auto& w : list) {
    ASSERT_TRUE(table->exist_name(w.key)) << w.key;
    if (!w.may_be_empty) {
      EXPECT_FALSE(table->get(w.key).empty()) << w.key;
    }
  }
}

TEST_F(StringsPack, KeysAreUniqueAndTheCreditsComeLast) {
  ASSERT_TRUE(ok);
  EXPECT_LT(table->count, tlocfile::capacity) << "the table would drop entries";
  int cr = -1, crs = 0;
  for (int i = 0; i < table->count; i++)
    if (table->loc[i].name == "cr") cr = i, crs++;
  ASSERT_EQ(crs, 1) << "\"cr\" starts the credits once";
  std::map<std::string, int> seen;
  for (int i = 0; i < table->count; i++) {
    const std::string& k = table->loc[i].name;
    EXPECT_FALSE(k.empty()) << "entry " << i << " has no key (a stray quote?)";
    // Heading lines of the credits share the key "hl"; every other key stands once, so no credit
    // line can shadow a real text (the last entry of a key wins).
    if (i > cr && k == "hl") continue;
    EXPECT_EQ(seen[k]++, 0) << "key " << k << " appears twice";
  }
  EXPECT_GT(table->count - cr, 5) << "the credits roll has lines";
  for (int i = 0; i < cr; i++) EXPECT_NE(table->loc[i].name, "hl") << "a heading before the credits";
}

TEST_F(StringsPack, TextsAreUtf8AndTheTitleNamesAFolder) {
  ASSERT_TRUE(ok);
  for (int i = 0; i < table->count; i++) {
    EXPECT_TRUE(valid_utf8(table->loc[i].name)) << i;
    EXPECT_TRUE(valid_utf8(table->loc[i].res)) << table->loc[i].name;
  }
  std::string title = table->get("title");
  EXPECT_FALSE(title.empty());
  EXPECT_NE(title, ".");
  EXPECT_NE(title, "..");
  EXPECT_EQ(title.find_first_of("/\\:*?\"<>|\r\n\t"), std::string::npos) << title;
}

}  // namespace
