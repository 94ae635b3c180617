// Every test program runs without a display or a sound card: SDL draws offscreen (Mesa llvmpipe)
// and OpenAL Soft uses its null output, unless the caller already chose otherwise.
#include <cstdlib>

namespace {
struct TestEnvironment {
  TestEnvironment() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
  }
} test_environment;
}  // namespace
