// The INI store: reading syntax, normalised writing, lookups and editing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/core/ini.h"
#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

// Every ini_ function works on one shared store, so each test starts and ends with it emptied.
class Ini : public testing::Test {
 protected:
  void SetUp() override { ini_free(); }
  void TearDown() override { ini_free(); }
};

// Each text is read and written back; the written form shows what the reader understood.
TEST_F(Ini, ReadsTheSyntaxAndWritesItNormalised) {
  // in is the text loaded, out the exact text the writer is expected to produce from it.
  struct Case {
    const char* what;
    std::string in, out;
  };
  const Case cases[] = {
      {"empty", "", ""},
      {"value keeps later equals", "[Sec]\r\nk=a=b\r\n", "[ Sec ]\r\nk = a=b\r\n"},
      {"only spaces trimmed", "[s]\n  key  =  a b  \n\tt\t=\tv \n", "[ s ]\r\nkey = a b\r\n\tt\t = \tv\r\n"},
      {"keys above first header dropped", "k=v\n[s]\nx=1", "[ s ]\r\nx = 1\r\n"},
      {"comment only in column one", "[s]\n;c=1\n ;d=2\n", "[ s ]\r\n ;d = 2\r\n"},
      {"CR alone ends lines", "[a]\rx=1\r[b]\ry=2", "[ a ]\r\nx = 1\r\n\r\n[ b ]\r\ny = 2\r\n"},
      {"line without equals", "[s]\n  flag  \n", "[ s ]\r\nflag = \r\n"},
      {"spaces inside brackets", "[  Two Words ]\n", "[ Two Words ]\r\n"},
      {"empty section name", "[]\n", "[  ]\r\n"},
      {"bracket line with trailing space is a key", "[a]\n[b] \n", "[ a ]\r\n [b] = \r\n"},
      {"lone bracket is a key", "[a]\n[\n", "[ a ]\r\n [ = \r\n"},
      {"duplicates kept in order", "[a]\nx=1\nx=2\n[A]\nx=3", "[ a ]\r\nx = 1\r\nx = 2\r\n\r\n[ A ]\r\nx = 3\r\n"},
      {"empty key name", "[a]\n=v\n", "[ a ]\r\n = v\r\n"},
  };
  // Loading replaces the store, so each case's output reflects only its own text.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ini_loadfromstring(c.in);
    std::string out = ini_savetostring();
    EXPECT_EQ(out, c.out);
    // The written form reads back to the same document.
    ini_loadfromstring(out);
    EXPECT_EQ(ini_savetostring(), out);
  }
}

// Section names are stored without the padding spaces inside the brackets, and lookups fold ASCII
// case.
TEST_F(Ini, LookupsFoldAsciiCaseAndUseTheFirstMatch) {
  ini_loadfromstring("[ Player ]\nName = Ann\n[pLAYER]\nExtra=1\n");
  EXPECT_EQ(ini_document().section[0].name, "Player");
  EXPECT_TRUE(ini_issection("PLAYER"));
  EXPECT_EQ(ini_readkeystr("player", "NAME"), "Ann");
  EXPECT_FALSE(ini_iskey("Player", "Extra"));  // only the first section of that name is searched
  // A missing section gives -1 for both indices; a missing key in an existing section gives the
  // section's index and -1 for the key.
  int s, k;
  EXPECT_FALSE(ini_getid("nope", "x", s, k));
  EXPECT_EQ(s, -1);
  EXPECT_EQ(k, -1);
  EXPECT_FALSE(ini_getid("Player", "x", s, k));
  EXPECT_EQ(s, 0);
  EXPECT_EQ(k, -1);
  // Folding is ASCII only: other bytes must match exactly.
  ini_writekeystr("\xC3\xA4", "k", "v");
  EXPECT_FALSE(ini_issection("\xC3\x84"));
}

// The write functions return whether the key already existed, false when they created it; names
// fold case, so OPTS/VOLUME overwrites opts/volume.
TEST_F(Ini, TypedReadsAndWrites) {
  EXPECT_FALSE(ini_writekeyint("opts", "volume", -40));  // created
  EXPECT_TRUE(ini_writekeyint("OPTS", "VOLUME", 75));    // existed
  EXPECT_EQ(ini_readkeyint("opts", "volume"), 75);
  EXPECT_EQ(ini_readkeystr("opts", "volume"), "75");
  EXPECT_FALSE(ini_writekeybool("opts", "full", true));
  EXPECT_EQ(ini_readkeystr("opts", "full"), "TRUE");
  ini_writekeystr("opts", "bad", "12x");
  // Text that does not parse entirely as an integer, and a missing key, both read as 0.
  EXPECT_EQ(ini_readkeyint("opts", "bad"), 0);
  EXPECT_EQ(ini_readkeyint("opts", "absent"), 0);
  EXPECT_EQ(ini_readkeystr("absent", "absent"), "");
  EXPECT_FALSE(ini_readkeybool("absent", "absent"));
  // Only "true" in any case and "1" read as true; "yes" does not.
  const std::pair<std::string, bool> bools[] = {{"true", true}, {"TRUE", true}, {"1", true}, {"yes", false}, {"0", false}};
  for (const auto& [text, value] : bools) {
    ini_writekeystr("b", "k", text);
    EXPECT_EQ(ini_readkeybool("b", "k"), value) << text;
  }
  // A missing section is appended at the end of the store.
  ini_loadfromstring("[first]\na=1\n");
  EXPECT_FALSE(ini_writekeyint("second", "n", 3));
  EXPECT_EQ(ini_savetostring(), "[ first ]\r\na = 1\r\n\r\n[ second ]\r\nn = 3\r\n");
}

// ini_add leaves an existing key alone and appends a missing section with the key; ini_del with an
// empty key name removes the whole section, matched case-insensitively, and deleting missing
// entries changes nothing.
TEST_F(Ini, AddAndDeleteKeepOrder) {
  ini_loadfromstring("[a]\nx=1\ny=2\nz=3\n[b]\n[c]\nw=4\n");
  ini_add("a", "y");  // exists: nothing
  ini_add("d", "new");
  ini_del("a", "y");
  ini_del("a", "missing");
  ini_del("missing", "");
  ini_del("B", "");
  EXPECT_EQ(ini_savetostring(),
            "[ a ]\r\nx = 1\r\nz = 3\r\n\r\n[ c ]\r\nw = 4\r\n\r\n[ d ]\r\nnew = \r\n");
}

// Each CR and LF in a written value becomes a space, so CRLF shows as two spaces and the text
// cannot start a new line that would read back as a section or key.
TEST_F(Ini, LineBreaksInWrittenValuesCannotForgeEntries) {
  ini_writekeystr("p", "name", "x\r\n[evil]\r\nk=v");
  ini_loadfromstring(ini_savetostring());
  EXPECT_FALSE(ini_issection("evil"));
  EXPECT_EQ(ini_document().section.size(), 1u);
  EXPECT_EQ(ini_readkeystr("p", "name"), "x  [evil]  k=v");
}

// The process id in the folder name keeps parallel runs from sharing a file.
TEST_F(Ini, FilesRoundTripAndHostileSizesAreRefused) {
  fs::path dir = fs::temp_directory_path() / ("ghostlight_ini_" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::string name = (dir / "data.ini").string();

  ini_writekeystr("players", "opt_player", "Ann");
  ini_writekeyint("Ann", "lev_current", 4);
  ASSERT_TRUE(ini_savetofile(name));
  ini_loadfromfile(name);
  EXPECT_EQ(ini_document().filename, name);
  EXPECT_EQ(ini_readkeyint("ann", "lev_current"), 4);

  ini_free();
  ASSERT_TRUE(ini_savetofile(name));
  EXPECT_EQ(fs::file_size(name), 0u);  // an empty store writes an empty file

  // Loading a missing file still replaces the store: the section written just before is gone and
  // the file name is cleared.
  ini_writekeystr("s", "k", "v");
  ini_loadfromfile((dir / "missing.ini").string());
  EXPECT_TRUE(ini_document().section.empty());
  EXPECT_EQ(ini_document().filename, "");

  {
    // A file of just over 5 MiB loads as an empty store; logging is silenced for the expected
    // error messages, and saving into a folder that does not exist returns false.
    std::ofstream big(name, std::ios::binary);
    big << "[s]\n";
    big << std::string(5u << 20, 'k');
  }
  log_quiet(true);
  ini_loadfromfile(name);
  EXPECT_TRUE(ini_document().section.empty());
  EXPECT_FALSE(ini_savetofile((dir / "no/such/folder.ini").string()));
  log_quiet(false);
  fs::remove_all(dir);
}

}  // namespace
