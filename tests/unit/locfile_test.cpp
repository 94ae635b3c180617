// String tables: the strings-file format and the table operations.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <vector>

#include "engine/core/log.h"
#include "game/framework/locfile.h"

namespace {

// Name and text pairs in table order, so comparisons also catch order and duplicates.
typedef std::vector<std::pair<std::string, std::string>> Entries;

// Copies only the first count entries of the table.
Entries entries(const tlocfile& t) {
  Entries e;
  for (int i = 0; i < t.count; i++) e.push_back({t.loc[i].name, t.loc[i].res});
  return e;
}

TEST(Locfile, ParsesTheStringsFormat) {
  struct Case {
    const char* what;
    std::string in;
    Entries out;
  };
  // Spaces, CR, LF and NUL are stripped from a key but tabs stay; the text runs from the first
  // quote to the next one across line breaks; anything after the closing quote up to the line end
  // is a remark; a line with no quote has its stripped words prefixed to the next key.
  const Case cases[] = {
      {"plain record", "title \"Ghostlight Isle\"\r\n", {{"title", "Ghostlight Isle"}}},
      {"spaces in key vanish", "  my key\t \"x\"\n", {{"mykey\t", "x"}}},
      {"remarks after the closing quote", "a \"one\" remark \"q\"\r\nb \"two\"\r\n", {{"a", "one"}, {"b", "two"}}},
      {"text spans lines", "m \"line1\r\nline2\"\r\nn \"x\"", {{"m", "line1\r\nline2"}, {"n", "x"}}},
      {"line without quote prefixes next key", "junk line\r\nk \"v\"\r\n", {{"junklinek", "v"}}},
      {"unterminated text runs to the end", "a \"x\"\nb \"runs\non", {{"a", "x"}, {"b", "runs\non"}}},
      {"trailing blank lines make no entry", "a \"x\"\r\n\r\n  \r\n", {{"a", "x"}}},
      {"empty text", "k \"\"\n", {{"k", ""}}},
      {"CR alone ends a line", "a \"x\" rem\rb \"y\"", {{"a", "x"}, {"b", "y"}}},
      {"NUL in key removed", std::string("k\0ey \"v\"", 8), {{"key", "v"}}},
      {"quote at the very end", "k \"", {{"k", ""}}},
      {"UTF-8 text unchanged", "hi \"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \"\n", {{"hi", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 "}}},
      {"empty file", "", {}},
  };
  // One table serves every case, so initfromstring must drop the previous case's entries.
  auto t = std::make_unique<tlocfile>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t->initfromstring(c.in);
    EXPECT_EQ(entries(*t), c.out);
  }
}

TEST(Locfile, LaterEntriesWinAndMissingKeysGiveNull) {
  auto t = std::make_unique<tlocfile>();
  // An absent key gives the literal text "NULL" and index -1, even on an empty table.
  EXPECT_EQ(t->get("title"), "NULL");
  EXPECT_EQ(t->getn("title"), -1);
  t->initfromstring("a \"first\"\nb \"bee\"\na \"second\"\n");
  // Both records for "a" are kept, so count is 3, and look-ups find the later one at index 2.
  EXPECT_EQ(t->get("a"), "second");
  EXPECT_EQ(t->getn("a"), 2);
  EXPECT_TRUE(t->exist_name("a"));
  EXPECT_FALSE(t->exist_name("A"));  // keys are case-sensitive
  EXPECT_EQ(t->get("missing"), "NULL");

  // changeres alters only the entry look-ups find; an unknown key changes nothing.
  t->changeres("a", "changed");
  EXPECT_EQ(t->loc[2].res, "changed");
  EXPECT_EQ(t->loc[0].res, "first");
  t->changeres("missing", "x");
  // addnew returns true for an existing key but neither adds nor replaces it; a new key goes at
  // index count.
  EXPECT_TRUE(t->addnew("b", "other"));
  EXPECT_EQ(t->count, 3);
  EXPECT_EQ(t->get("b"), "bee");
  EXPECT_TRUE(t->addnew("c", "sea"));
  EXPECT_EQ(t->count, 4);
  EXPECT_EQ(t->getn("c"), 3);
}

TEST(Locfile, FullTableIgnoresFurtherEntries) {
  auto t = std::make_unique<tlocfile>();
  std::string file;
  // Ten records more than capacity; the expected look-ups below hold for a capacity of 1025, k0
  // through k1024.
  for (int i = 0; i < tlocfile::capacity + 10; i++) file += "k" + std::to_string(i) + " \"v\"\n";
  t->initfromstring(file);
  EXPECT_EQ(t->count, tlocfile::capacity);
  EXPECT_EQ(t->get("k1024"), "v");
  EXPECT_EQ(t->get("k1025"), "NULL");
  // On a full table add and addnew leave count unchanged, and addnew still returns true.
  t->add("extra", "x");
  EXPECT_TRUE(t->addnew("extra2", "x"));
  EXPECT_EQ(t->count, tlocfile::capacity);
}

TEST(Locfile, InitReadsAFileAndReportsAMissingOne) {
  std::string name = (std::filesystem::temp_directory_path() / ("ghostlight_loc_" + std::to_string(getpid()) + ".cfg")).string();
  std::ofstream(name, std::ios::binary) << "title \"Ghostlight Isle\"\r\nok \"OK\"\r\n";
  auto t = std::make_unique<tlocfile>();
  ASSERT_TRUE(t->init(name));
  EXPECT_EQ(t->count, 2);
  EXPECT_EQ(t->get("ok"), "OK");
  std::filesystem::remove(name);

  // A failed init writes "Cannot read" and the path to stderr and leaves the table empty.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(t->init(name));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(t->count, 0);
  EXPECT_NE(err.find("Cannot read " + name), std::string::npos) << err;
}

TEST(Locfile, CutspaceRemovesOnlySpacesLineBreaksAndNul) {
  // The explicit length keeps the embedded NUL; the tab and \x01 must survive.
  std::string s("\t a\r\nb\0c \x01", 10);
  cutspace(s);
  EXPECT_EQ(s, "\tabc\x01");
}

}  // namespace
