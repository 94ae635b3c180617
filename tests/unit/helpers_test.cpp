// Shared game helpers: string lists, folder listing and copying, the name filter, hit tests and easing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/screen.h"
#include "engine/platform/platform.h"
#include "game/framework/helpers.h"

namespace {

std::string tempdir() {
  char tmpl[] = "/tmp/helpers-test.XXXXXX";
  return std::string(mkdtemp(tmpl)) + "/";
}

void write(const std::string& name, const std::string& text) { std::ofstream(name) << text; }

// Lookup folds case and reports the index of the last match, while fl_delete compares exactly and,
// as the second call shows, removes every exact copy: three entries drop to one.
TEST(FileList, CaseInsensitiveFindExactDelete) {
  TF_list l;
  fl_add(l, "anna");
  fl_add(l, "Bob");
  fl_add(l, "anna");
  EXPECT_EQ(fl_exists(l, "ANNA"), 2);  // the last match
  EXPECT_EQ(fl_exists(l, "bob"), 1);
  EXPECT_EQ(fl_exists(l, "eve"), -1);
  fl_delete(l, "ANNA");  // exact comparison: nothing removed
  EXPECT_EQ(l.count, 3);
  fl_delete(l, "anna");
  ASSERT_EQ(l.count, 1);
  EXPECT_EQ(l.items[0], "Bob");
  TF_list copy = l;  // value semantics
  fl_add(copy, "x");
  EXPECT_EQ(l.count, 1);
}

// With an empty list the key is still written, holding empty text, and reading that text back
// yields no entries rather than one empty entry; the space in "b c" survives because only the '/'
// separator splits.
TEST(FileList, IniRoundTripAndEmptyText) {
  ini_free();
  TF_list l;
  fl_to_ini(l, "players", "opt_plist", '/');
  EXPECT_EQ(ini_readkeystr("players", "opt_plist"), "");
  EXPECT_EQ(ini_to_fl("players", "opt_plist", '/').count, 0);
  fl_add(l, "a");
  fl_add(l, "b c");
  fl_to_ini(l, "players", "opt_plist", '/');
  EXPECT_EQ(ini_readkeystr("players", "opt_plist"), "a/b c");
  TF_list back = ini_to_fl("players", "opt_plist", '/');
  ASSERT_EQ(back.count, 2);
  EXPECT_EQ(back.items[1], "b c");
  ini_free();
}

// getfiles matches a wildcard pattern and returns bare names in sorted order (b.cfg, written
// first, still comes second), and gives an empty list for a missing folder; filecopy returns 1 on
// success and throws std::runtime_error when the source is missing.
TEST(Files, ListingCopyingAndRemoving) {
  std::string dir = tempdir();
  write(dir + "b.cfg", "2");
  write(dir + "a.cfg", "1");
  write(dir + "c.txt", "3");
  file_makedir(dir + "sub.cfg");  // folders never count as files
  TF_list l = getfiles(dir + "*.cfg");
  ASSERT_EQ(l.count, 2);
  EXPECT_EQ(l.items[0], "a.cfg");
  EXPECT_EQ(l.items[1], "b.cfg");
  EXPECT_EQ(getfiles(dir + "*.none").count, 0);
  EXPECT_EQ(getfiles(dir + "missing/*.cfg").count, 0);

  EXPECT_EQ(filecopy(dir + "a.cfg", dir + "sub.cfg/a.cfg"), 1);
  std::string text;
  ASSERT_TRUE(file_readall(dir + "sub.cfg/a.cfg", text));
  EXPECT_EQ(text, "1");
  EXPECT_THROW(filecopy(dir + "none.cfg", dir + "x.cfg"), std::runtime_error);

  // Removing the whole tree also deletes the folder made by tempdir, so nothing is left behind.
  EXPECT_TRUE(file_removetree(dir));
  EXPECT_FALSE(file_isdir(dir));
}

// cutext drops only the last extension; en_filter keeps ASCII letters and digits, dropping spaces,
// hyphen, underscore and the two-byte é; getword returns what follows the underscore.
TEST(Text, ExtensionAndFilter) {
  EXPECT_EQ(cutext("house.cfg"), "house");
  EXPECT_EQ(cutext("house"), "house");
  EXPECT_EQ(cutext("a.b.png"), "a.b");
  std::string name = "Jo- ann\xC3\xA9 42_";
  en_filter(name);
  EXPECT_EQ(name, "Joann42");
  EXPECT_EQ(getword("q_pbox"), "pbox");
}

// What a player's name may be; while typing also the empty text and one space at the end.
TEST(Text, PlayerNames) {
  // done is the verdict for a finished name, typing the looser one asked for with the second
  // argument set.
  struct Case {
    const char* name;
    bool done, typing;
  } cases[] = {
      {"Zo\xC3\xA9", true, true},                 // Zoé
      {"M\xC3\xBCller", true, true},              // Müller
      {"\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0", true, true},  // Анна
      {"\xC5\x81ukasz", true, true},              // Łukasz (Latin Extended-A)
      {"Mary Ann", true, true},
      {"_brightwater", true, true},
      {"Mary ", false, true},
      {"", false, true},
      {" Mary", false, false},
      {"Mary  Ann", false, false},
      {"a/b", false, false},
      {"..", false, false},
      {".hidden", false, false},
      {"a\tb", false, false},
      {"x\xC3\x97y", false, false},   // the multiplication sign is no letter
      {"\xC3", false, false},          // a cut UTF-8 sequence
      {"\xC0\xAF", false, false},     // an overlong "/"
      {"\xE2\x82\xAC", false, false}, // the euro sign
  };
  for (const Case& c : cases) {
    EXPECT_EQ(name_player(c.name), c.done) << c.name;
    EXPECT_EQ(name_player(c.name, true), c.typing) << c.name;
  }
  // 64 ASCII letters pass and 65 fail; 33 two-byte Cyrillic letters fail too, at 66 bytes,
  // although they are only 33 characters.
  EXPECT_TRUE(name_player(std::string(64, 'a')));
  EXPECT_FALSE(name_player(std::string(65, 'a')));  // the folder name's cap is in bytes
  std::string cyr;
  for (int i = 0; i < 33; i++) cyr += "\xD0\x96";  // 33 characters, 66 bytes
  EXPECT_FALSE(name_player(cyr));
}

// With the resolution set to the 800x600 window, the pointer is injected at (100, 100); the
// rectangle starting at x 100 puts the pointer on its left edge.
TEST(HitTests, StrictBoundsBlockerAndHeldItemBox) {
  wnd_width = 800;
  wnd_height = 600;
  scr_correctresolution(800, 600);
  plat_pointer_inject(true, 100, 100);
  EXPECT_TRUE(inrect(true, 50, 50, 100, 100));
  EXPECT_FALSE(inrect(true, 100, 50, 100, 100));  // on the edge: strict
  // The point is 10 away from the centre: inside the ring 5..20 but not inside 0..10, so the outer
  // radius is excluded as well.
  EXPECT_TRUE(inringxy(100, 100, 110, 100, 5, 20));
  EXPECT_FALSE(inringxy(100, 100, 110, 100, 0, 10));

  // A carried item: only the 45x45 box's corner overlaps the target.
  hit_heldbox = [] { return true; };
  // With hit_heldbox returning true, a false first argument tests the carried box around the
  // pointer; true still tests the bare point, which lies outside 120..170.
  EXPECT_TRUE(inrect(false, 120, 120, 50, 50));
  EXPECT_FALSE(inrect(true, 120, 120, 50, 50));
  hit_heldbox = nullptr;
  EXPECT_FALSE(inrect(false, 120, 120, 50, 50));

  // ctrl_block makes every kind of hit test fail, even ones that succeeded above; it is reset and
  // the injected pointer switched off so later tests see live input.
  ctrl_block = true;
  EXPECT_FALSE(inrect(true, 50, 50, 100, 100));
  EXPECT_FALSE(inrectxy(100, 100, 50, 50, 100, 100));
  EXPECT_FALSE(inringxy(100, 100, 110, 100, 5, 20));
  ctrl_block = false;
  plat_pointer_inject(false);
}

// uptoi moves by a fixed step and snaps onto the target once the gap is within one step: from 10
// toward 0 by 4 the values run 6, 2, then 0 instead of -2. upto(c, 10, 0.5) lands on 5, halfway
// from 0.
TEST(Easing, LinearApproachSnapsOntoTheTarget) {
  float a = 0;
  uptoi(a, 1, 0.3f);
  EXPECT_FLOAT_EQ(a, 0.3f);
  uptoi(a, 1, 0.3f);
  EXPECT_FLOAT_EQ(a, 0.6f);
  uptoi(a, 1, 0.3f);
  EXPECT_EQ(a, 1.0f);  // 0.9 is within one step: snapped
  float b = 10;
  uptoi(b, 0, 4);
  uptoi(b, 0, 4);
  uptoi(b, 0, 4);
  EXPECT_EQ(b, 0.0f);
  float c = 0;
  upto(c, 10, 0.5f);
  EXPECT_FLOAT_EQ(c, 5);
}

// ini_iskeypart folds the section's case and returns the first key starting with the prefix;
// ini_delpart_in removes every such key and leaves unrelated ones.
TEST(IniParts, FindAndDeleteKeyFamilies) {
  ini_free();
  ini_writekeybool("p_data", "zoom_a1", true);
  ini_writekeybool("p_data", "other", true);
  ini_writekeybool("p_data", "zoom_a2", true);
  EXPECT_EQ(ini_iskeypart("P_DATA", "zoom_a"), "zoom_a1");
  ini_delpart_in("p_data", "zoom_a");
  EXPECT_EQ(ini_iskeypart("p_data", "zoom_a"), "");
  EXPECT_TRUE(ini_iskey("p_data", "other"));
  ini_free();
}

}  // namespace
