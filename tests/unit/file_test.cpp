// The file layer, path helpers, atomic replacement and the in-memory reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/file.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder named after the process id, and removes it afterwards.
class FileTest : public testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    // The process id keeps parallel test processes apart. remove_all first clears anything left by
    // an earlier run that was cut short.
    dir = fs::temp_directory_path() / ("ghostlight_file_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string path(const std::string& name) const { return (dir / name).string(); }
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // next line reads it.
  static void put(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string slurp(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  }
  // Counts the top-level entries in the folder; the tests use it to detect temporary files left
  // behind.
  size_t entries() const { return (size_t)std::distance(fs::directory_iterator(dir), fs::directory_iterator()); }
};

TEST(FilePath, NameExtensionDirectory) {
  struct Case {
    std::string in, name, ext, dir;
  };
  // The name is the text between the last separator and the last dot. With no dot, the extension
  // is the whole input. The directory keeps its trailing separator. A backslash only separates
  // when there is no slash.
  const Case cases[] = {
      {"data/fonts/main.zfi", "main", "zfi", "data/fonts/"},
      {"main.zfi", "main", "zfi", ""},
      {"a\\b\\c.png", "c", "png", "a\\b\\"},
      {"a/b\\c.png", "b\\c", "png", "a/"},  // "/" wins over "\"
      {"a/b.tar.gz", "b.tar", "gz", "a/"},
      {"noext", "noext", "noext", ""},
      {"dir.d/file", "file", "dir.d/file", "dir.d/"},  // a dot in a folder is no extension
      {"/abs/x.", "x", "", "/abs/"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(file_getname(c.in), c.name);
    EXPECT_EQ(file_getextension(c.in), c.ext);
    EXPECT_EQ(file_getdirectory(c.in), c.dir);
  }
}

TEST_F(FileTest, OpenModesReadWriteSeek) {
  std::string name = path("f.bin");
  // A nonzero start value shows that a failed open resets the handle to 0.
  zglTFile f = 123;
  EXPECT_FALSE(file_open(f, name, FOM_OPENR));  // missing
  EXPECT_EQ(f, 0u);
  EXPECT_FALSE(file_exists(name));

  ASSERT_TRUE(file_open(f, name, FOM_CREATE));
  EXPECT_EQ(file_write(f, "0123456789", 10), 10u);
  file_close(f);
  EXPECT_EQ(f, 0u);
  EXPECT_TRUE(file_exists(name));

  ASSERT_TRUE(file_open(f, name, FOM_OPENR));
  EXPECT_EQ(file_getsize(f), 10u);
  char buf[16] = {};
  EXPECT_EQ(file_seek(f, 3, FSM_SET), 3u);
  EXPECT_EQ(file_seek(f, 2, FSM_CUR), 5u);
  EXPECT_EQ(file_read(f, buf, 16), 5u);
  EXPECT_EQ(std::string(buf, 5), "56789");
  EXPECT_EQ(file_seek(f, -4, FSM_END), 6u);
  EXPECT_EQ(file_getpos(f), 6u);
  // 7 is not a seek origin. The call returns 0 and leaves the position at 6.
  EXPECT_EQ(file_seek(f, 1, 7), 0u);          // unknown origin: nothing happens
  EXPECT_EQ(file_getpos(f), 6u);
  // A seek that would land before the start returns the current position, 6, unchanged.
  EXPECT_EQ(file_seek(f, -100, FSM_CUR), 6u);  // before the start: position kept
  EXPECT_EQ(file_write(f, "x", 1), 0u);       // read-only handle
  file_close(f);

  ASSERT_TRUE(file_open(f, name, FOM_OPENRW));
  file_seek(f, 0, FSM_END);
  EXPECT_EQ(file_write(f, "AB", 2), 2u);
  EXPECT_TRUE(file_sync(f));
  file_close(f);
  EXPECT_EQ(slurp(name), "0123456789AB");

  // FOM_CREATE on an existing file empties it.
  ASSERT_TRUE(file_open(f, name, FOM_CREATE));  // truncates
  file_close(f);
  EXPECT_EQ(fs::file_size(name), 0u);

  // Mode 4 is rejected and the handle is reset to 0. Reads and writes on handle 0 return 0 bytes.
  EXPECT_FALSE(file_open(f, name, 4));
  EXPECT_EQ(f, 0u);
  EXPECT_EQ(file_read(0, buf, 4), 0u);
  EXPECT_EQ(file_write(0, buf, 4), 0u);
}

TEST_F(FileTest, FoldersAreNotFiles) {
  zglTFile f;
  // A folder counts as neither an existing file nor something file_open can open.
  EXPECT_FALSE(file_exists(dir.string()));
  EXPECT_FALSE(file_open(f, dir.string(), FOM_OPENR));
  EXPECT_TRUE(file_isdir(dir.string()));
  std::string sub = path("sub");
  EXPECT_TRUE(file_makedir(sub));
  // Creating a folder that already exists succeeds. The call fails when a parent is missing (it
  // does not create parents) or when a plain file holds the name.
  EXPECT_TRUE(file_makedir(sub));  // already there
  EXPECT_FALSE(file_makedir(path("missing/deeper")));
  put(path("plain"), "x");
  EXPECT_FALSE(file_makedir(path("plain")));
  EXPECT_TRUE(file_delete(path("plain")));
  EXPECT_FALSE(file_delete(path("plain")));
}

TEST_F(FileTest, ReadAllHonoursTheCap) {
  std::string name = path("r.txt");
  put(name, std::string(1000, 'q'));
  std::string out = "old";
  EXPECT_TRUE(file_readall(name, out, 1000));
  EXPECT_EQ(out, std::string(1000, 'q'));
  // A file one byte over the cap fails, and the output string is emptied rather than keeping the
  // earlier contents.
  EXPECT_FALSE(file_readall(name, out, 999));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(file_readall(path("none"), out));
}

TEST_F(FileTest, WriteAtomicReplacesAndLeavesNoTemporaryFiles) {
  std::string name = path("data.ini");
  put(name, "old content that is longer");
  // A non-default mode is set so the check can tell whether the replacement kept it.
  ASSERT_EQ(chmod(name.c_str(), 0640), 0);
  ASSERT_TRUE(file_writeatomic(name, "new", 3));
  EXPECT_EQ(slurp(name), "new");
  // Only data.ini remains, so no temporary file was left next to it.
  EXPECT_EQ(entries(), 1u);
  struct stat st;
  ASSERT_EQ(stat(name.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // the player's file keeps its permissions

  std::string fresh = path("fresh.cfg");
  // Writing zero bytes still creates the file.
  ASSERT_TRUE(file_writeatomic(fresh, "", 0));
  EXPECT_TRUE(fs::exists(fresh));
  EXPECT_EQ(fs::file_size(fresh), 0u);

  // Failures report false and leave neither the target changed nor a temporary file behind.
  EXPECT_FALSE(file_writeatomic(path("nofolder/x.ini"), "x", 1));
  fs::create_directory(path("occupied"));
  put(path("occupied/keep"), "k");
  // When the target is a folder, the write fails and the folder's contents are untouched. The
  // three entries are data.ini, fresh.cfg and occupied.
  EXPECT_FALSE(file_writeatomic(path("occupied"), "x", 1));
  EXPECT_EQ(slurp(path("occupied/keep")), "k");
  EXPECT_EQ(entries(), 3u);
}

TEST_F(FileTest, MemoryReader) {
  zglTMemory mem;
  mem_loadfromfile(mem, path("missing"));
  EXPECT_EQ(mem.memory, nullptr);

  std::string name = path("m.bin");
  put(name, std::string("\x01\x02\x03\x04\x05\x06", 6));
  // A stale position shows that loading resets it to 0.
  mem.position = 99;
  mem_loadfromfile(mem, name);
  ASSERT_NE(mem.memory, nullptr);
  EXPECT_EQ(mem.size, 6u);
  EXPECT_EQ(mem.position, 0u);

  uint32_t big = 0;
  // mem_readswap reverses the byte order, so bytes 01 02 03 04 read as 0x01020304 on this machine.
  EXPECT_EQ(mem_readswap(mem, &big, 4), 4u);
  EXPECT_EQ(big, 0x01020304u);  // big-endian number on this little-endian machine
  uint8_t b[8] = {};
  // Asking for 8 bytes with only 2 left returns 2. The next read, at the end, returns 0.
  EXPECT_EQ(mem_read(mem, b, 8), 2u);  // clipped at the end
  EXPECT_EQ(b[0], 5);
  EXPECT_EQ(b[1], 6);
  EXPECT_EQ(mem_read(mem, b, 1), 0u);

  // Size 6 minus 2 gives position 4, which leaves the last two bytes 05 06 to read.
  EXPECT_EQ(mem_seek(mem, -2, FSM_END), 4u);
  uint16_t half = 0;
  EXPECT_EQ(mem_readswap(mem, &half, 2), 2u);
  EXPECT_EQ(half, 0x0506);
  EXPECT_EQ(mem_seek(mem, 1, FSM_SET), 1u);
  EXPECT_EQ(mem_seek(mem, 2, FSM_CUR), 3u);
  // Origin 9 is not valid, so the position stays at 3.
  EXPECT_EQ(mem_seek(mem, 5, 9), 3u);
  EXPECT_EQ(mem_read(mem, b, 0), 0u);
  EXPECT_EQ(mem_seek(mem, 1000, FSM_SET), 1000u);  // no bounds check; readers clip
  EXPECT_EQ(mem_read(mem, b, 4), 0u);
  EXPECT_EQ(mem_readswap(mem, b, 4), 0u);

  mem_loadfromfile(mem, name);  // reloading into a used record replaces it
  EXPECT_EQ(mem.position, 0u);
  mem_free(mem);
  EXPECT_EQ(mem.memory, nullptr);
  EXPECT_EQ(mem.size, 0u);
  EXPECT_EQ(mem.position, 0u);
}

}  // namespace
