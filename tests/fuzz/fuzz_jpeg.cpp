// Feeds arbitrary bytes to the JPEG memory loader: libjpeg's fatal errors must come back as a
// "JPEG - " line and nullptr, never end the program; a result has its size and every byte
// readable. The pixel cap is lowered to keep each input quick.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/media/jpeg.h"

static void check(bool ok) {
  if (!ok) abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = (log_quiet(true), jpeg_setmaxpixels(1u << 20), true);
  (void)once;
  uint16_t w = 0, h = 0;
  uint8_t* pixels = jpeg_loadfrommemory(data, (uint32_t)size, w, h);
  if (pixels) {
    check(w >= 1 && h >= 1 && (uint32_t)w * h <= (1u << 20));
    uint32_t sum = 0;
    for (size_t i = 0; i < (size_t)w * h * 4; i += 4) {
      sum += pixels[i] + pixels[i + 1] + pixels[i + 2];
      check(pixels[i + 3] == 255);
    }
    check(sum <= (size_t)w * h * 3 * 255);
    delete[] pixels;
  } else {
    check(jpeg_lasterror().compare(0, 7, "JPEG - ") == 0);
  }
  return 0;
}
