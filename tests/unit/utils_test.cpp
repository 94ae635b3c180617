// String utilities, UTF-8 helpers and the log's line format.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/utils.h"

namespace {

// Sets bits of app_flags for one test and restores the old word afterwards.
struct FlagScope {
  // The whole flags word as it was at construction, so the destructor undoes both the bits this
  // scope set and the bits it cleared.
  uint32_t saved;
  // Sets the `on` bits first and then clears the `off` bits, so a bit named in both ends up
  // cleared; FlagScope(0, FLAG_UTF8) only turns UTF-8 off.
  FlagScope(uint32_t on, uint32_t off = 0) : saved(app_flags) { app_flags = (app_flags | on) & ~off; }
  ~FlagScope() { app_flags = saved; }
};

// Runs of delimiters collapse, so ",a,,b," holds 2 words, and an empty or all-delimiter text holds
// none.
TEST(Utils, WordsAndGetWordSkipLeadingAndRepeatedDelimiters) {
  struct Case {
    std::string text;
    char d;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {",a,,b,", ',', {"a", "b"}},
      {"", ',', {}},
      {",,,", ',', {}},
      {"one", ' ', {"one"}},
      {"  two  words ", ' ', {"two", "words"}},
      {"level1/level2/x", '/', {"level1", "level2", "x"}},
      {"a b", ',', {"a b"}},
  };
  // Each case checks the count, every word by its 1-based number, and the two numbers that have no
  // word.
  for (const Case& c : cases) {
    SCOPED_TRACE("text [" + c.text + "]");
    EXPECT_EQ(u_words(c.text, c.d), (int)c.words.size());
    for (size_t i = 0; i < c.words.size(); i++) EXPECT_EQ(u_getword(c.text, (int)i + 1, c.d), c.words[i]);
    // One past the last word gives the empty string.
    EXPECT_EQ(u_getword(c.text, (int)c.words.size() + 1, c.d), "");
    // Word numbers start at 1, so number 0 gives the empty string too.
    EXPECT_EQ(u_getword(c.text, 0, c.d), "");
  }
}

// Only an optional sign followed by digits that fill the whole string converts; anything else,
// including a value outside 32 bits, gives 0, so 0 is both a number and the failure result.
TEST(Utils, StrToIntAcceptsOnlyWholeDecimalNumbersIn32Bits) {
  const std::pair<std::string, int32_t> cases[] = {
      {"42", 42},          {"-7", -7},          {"+5", 5},           {"007", 7},
      {"0", 0},            {"12a", 0},          {"a12", 0},          {"", 0},
      {"-", 0},            {"+", 0},            {" 1", 0},           {"1 ", 0},
      {"1.5", 0},          {"--1", 0},          {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},               {"2147483648", 0},   {"-2147483649", 0},
      {"99999999999999999999999", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(u_strtoint(text), value) << "[" << text << "]";
  EXPECT_EQ(u_inttostr(-12), "-12");
  // INT32_MIN has no positive counterpart in 32 bits, so this round trip checks that both
  // formatting and parsing handle the sign without overflow.
  EXPECT_EQ(u_strtoint(u_inttostr(INT32_MIN)), INT32_MIN);
}

TEST(Utils, BoolAndAsciiCaseFolding) {
  const std::pair<std::string, bool> bools[] = {
      {"1", true}, {"TRUE", true}, {"true", true}, {"tRuE", true},
      {"yes", false}, {"0", false}, {"", false}, {" TRUE", false}, {"2", false},
  };
  // Only "1" and "true" in any letter case count as true; "yes" and a leading space do not.
  for (const auto& [text, value] : bools) EXPECT_EQ(u_strtobool(text), value) << "[" << text << "]";
  EXPECT_EQ(u_booltostr(true), "TRUE");
  EXPECT_EQ(u_booltostr(false), "FALSE");
  // Non-ASCII letters keep their case and their bytes.
  EXPECT_EQ(u_strup("abc XYZ 09 \xD0\xB6\xC3\xA4"), "ABC XYZ 09 \xD0\xB6\xC3\xA4");
  EXPECT_EQ(u_strdown("ABC xyz @[ \xD0\x96"), "abc xyz @[ \xD0\x96");
}

TEST(Utils, GetPot) {
  const std::pair<uint32_t, uint32_t> cases[] = {
      {1, 1}, {2, 2}, {3, 4}, {300, 512}, {512, 512}, {513, 1024}, {0x80000000u, 0x80000000u}, {0x80000001u, 0},
  };
  // The smallest power of two not below n; 0x80000001 has none in 32 bits and gives 0.
  for (const auto& [n, pot] : cases) EXPECT_EQ(u_getpot(n), pot) << n;
}

TEST(Utils, LengthAndBackspaceCountUtf8CharactersOrBytes) {
  struct Case {
    std::string text;
    int length;
    std::string afterbackspace;
  };
  const Case utf8[] = {
      {"\xD0\x96\xD1\x8B", 2, "\xD0\x96"},            // two Cyrillic letters, four bytes
      {"a\xF0\x9F\x91\xBB", 2, "a"},                  // four-byte character
      {"\xE2\x82\xAC", 1, ""},                         // three-byte character
      {"", 0, ""},
      {"ab\xC3", 3, "ab"},                             // cut-off sequence: one broken byte
      {"\xC3" "A", 2, "\xC3"},                         // lead byte without continuation
      {"x\x80\x80", 3, "x\x80"},                       // stray continuation bytes count one each
      {"\xE2\x82\xAC\x80", 2, "\xE2\x82\xAC"},             // a valid character before a stray byte
      {"\xEF\xBF\xBD", 1, ""},                         // an encoded U+FFFD is one real character
      {"\x80\x80\x80\x80\x80", 5, "\x80\x80\x80\x80"},
  };
  // This scope lives to the end of the test; `off` below is built later and destroyed first,
  // restoring the word with UTF-8 on, and then `on` restores the original word.
  FlagScope on(FLAG_UTF8);
  for (const Case& c : utf8) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    // With FLAG_UTF8 a malformed byte counts as one character, and backspace removes one whole
    // character or one stray byte.
    EXPECT_EQ(u_length(c.text), c.length);
    std::string s = c.text;
    u_backspace(s);
    EXPECT_EQ(s, c.afterbackspace);
  }
  // Without the flag every byte is one character, so backspace on a two-byte UTF-8 letter leaves
  // its lead byte.
  FlagScope off(0, FLAG_UTF8);
  std::string cp1251 = "\xC6\xFB";
  EXPECT_EQ(u_length(cp1251), 2);
  u_backspace(cp1251);
  EXPECT_EQ(cp1251, "\xC6");
  std::string bytes = "\xD0\x96";
  u_backspace(bytes);
  EXPECT_EQ(bytes, "\xD0");
}

TEST(Utils, Utf8EncodeDecode) {
  // The values sit at both ends of each encoded length (1, 2, 3 and 4 bytes), and decoding must
  // consume exactly the bytes that were written.
  for (uint32_t cp : {0x41u, 0x7Fu, 0x80u, 0x416u, 0x7FFu, 0x800u, 0x20ACu, 0xFFFFu, 0x10000u, 0x1F47Bu, 0x10FFFFu}) {
    std::string s;
    u_utf8append(s, cp);
    size_t pos = 0;
    EXPECT_EQ(u_utf8next(s, pos), cp);
    EXPECT_EQ(pos, s.size());
  }
  // Unencodable code points become U+FFFD.
  for (uint32_t cp : {0xD800u, 0xDFFFu, 0x110000u}) {
    std::string s;
    u_utf8append(s, cp);
    EXPECT_EQ(s, "\xEF\xBF\xBD");
  }
  // Overlong forms, surrogates and values above U+10FFFF decode byte by byte as U+FFFD.
  for (std::string bad : {"\xC0\x80", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80"}) {
    size_t pos = 0;
    int count = 0;
    while (pos < bad.size()) {
      EXPECT_EQ(u_utf8next(bad, pos), 0xFFFDu);
      count++;
    }
    EXPECT_EQ(count, (int)bad.size());
  }
  // Reading at the end returns 0 and leaves the position where it was.
  size_t end = 3;
  EXPECT_EQ(u_utf8next("abc", end), 0u);
  EXPECT_EQ(end, 3u);
}

TEST(Log, TimePrefix) {
  const std::pair<long long, std::string> cases[] = {
      {0, "[00000000ms] "},
      {42, "[00000042ms] "},
      {1234, "[00001234ms] "},
      {99999999, "[99999999ms] "},
      {100000000, "[00000000ms]"},
      {-5, "[00000000ms] "},
  };
  // Eight zero-padded digits; negative times show as zero, and a nine-digit time gives the
  // expected text with no trailing space.
  for (const auto& [ms, prefix] : cases) EXPECT_EQ(log_timeprefix(ms), prefix) << ms;
}

// Runs each test in an empty working folder, because the log file lives in the working folder.
class LogFile : public testing::Test {
 protected:
  std::filesystem::path old, dir;
  void SetUp() override {
    old = std::filesystem::current_path();
    // The process id in the folder name keeps test processes that run in parallel out of each
    // other's folders.
    dir = std::filesystem::temp_directory_path() / ("ghostlight_log_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
  }
  void TearDown() override {
    // The log is closed and quiet mode reset before leaving the folder, so the file is released
    // before remove_all deletes it.
    log_close();
    log_quiet(false);
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
  }
  // Replaces the digits of every time prefix by "#", since the clock runs on.
  static std::string masktime(std::string s) {
    // Only a '[' with "ms]" exactly eight characters later is masked; the p + 12 bound keeps
    // compare inside the string.
    for (size_t p = s.find('['); p != std::string::npos; p = s.find('[', p + 1))
      if (p + 12 <= s.size() && s.compare(p + 9, 3, "ms]") == 0)
        for (size_t i = p + 1; i < p + 9; i++)
          if (s[i] >= '0' && s[i] <= '9') s[i] = '#';
    return s;
  }
  static std::string slurp(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  }
};

TEST_F(LogFile, WritesHeaderAndLinesWithCrLfOnlyWhileFlagIsOn) {
  // Quiet mode keeps these lines off stderr.
  log_quiet(true);
  {
    // With FLAG_LOG off, init creates no file and log_add drops the line.
    FlagScope off(0, FLAG_LOG);
    log_init();
    log_add("dropped");
    EXPECT_FALSE(app_log);
    EXPECT_FALSE(std::filesystem::exists(log_filename()));
  }
  FlagScope on(FLAG_LOG);
  log_init();
  EXPECT_TRUE(app_log);
  log_add("hello");
  // The second argument false leaves out the time prefix, as the expected "plain" line shows.
  log_add("plain", false);
  log_close();
  EXPECT_FALSE(app_log);
  // After close nothing more is written, so the expected file ends at "plain".
  log_add("after close");

  EXPECT_EQ(masktime(slurp("log.txt")),
            "=====================\r\n"
            "=== Ghostlight engine 0.2 ===\r\n"
            "=====================\r\n"
            "[########ms] Begin\r\n"
            "[########ms] hello\r\n"
            "plain\r\n");
}

TEST_F(LogFile, EveryLineGoesToStderrUnlessQuiet) {
  FlagScope off(0, FLAG_LOG);
  testing::internal::CaptureStderr();
  log_add("visible failure");
  log_quiet(true);
  log_add("hidden");
  std::string err = testing::internal::GetCapturedStderr();
  // stderr gets plain "\n" endings, not the file's CRLF, and it gets lines even with FLAG_LOG off.
  EXPECT_EQ(masktime(err), "[########ms] visible failure\n");
}

}  // namespace
