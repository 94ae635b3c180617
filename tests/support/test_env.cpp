// Every test program runs without a display or a sound card: SDL draws offscreen (Mesa llvmpipe)
// and OpenAL Soft uses its null output, unless the caller already chose otherwise. Each test
// process also gets a temporary folder of its own (testing::TempDir), because ctest runs tests of
// one program side by side and they must not write into each other's files.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string own_tmp;

void remove_own_tmp() {
  std::error_code ec;
  std::filesystem::remove_all(own_tmp, ec);
}

struct TestEnvironment {
  TestEnvironment() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    char tmpl[] = "/tmp/ghostlight-test.XXXXXX";
    if (mkdtemp(tmpl)) {
      own_tmp = tmpl;
      setenv("TEST_TMPDIR", own_tmp.c_str(), 1);
      atexit(remove_own_tmp);
    }
  }
} test_environment;

}  // namespace
