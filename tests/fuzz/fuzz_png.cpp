// Feeds arbitrary bytes to the PNG memory loader. Inputs starting with 'R' are not files but a
// recipe (size, colour type, depth, palette, tRNS, raw filtered rows) that the target wraps in a
// valid PNG around its own deflate stream, so that the unfilter and conversion code sees arbitrary
// rows of every format. Checks: a result has a size within the caps and every byte readable; a
// failure says why in a "PNG - " line.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/media/png.h"

static void check(bool ok) {
  if (!ok) abort();
}

static void put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back((uint8_t)(v >> s));
}

static void chunk(std::vector<uint8_t>& b, const char* type, const uint8_t* data, size_t size) {
  put32(b, (uint32_t)size);
  b.insert(b.end(), type, type + 4);
  b.insert(b.end(), data, data + size);
  put32(b, 0);  // CRCs are not checked
}

// 'R', width-1, height-1, colour type, depth, palette entries, tRNS length, then palette bytes,
// tRNS bytes and the filtered rows.
static std::vector<uint8_t> recipe(const uint8_t* data, size_t size) {
  std::vector<uint8_t> png = {137, 80, 78, 71, 13, 10, 26, 10};
  if (size < 7) return png;
  static const uint8_t types[] = {0, 2, 3, 4, 6};
  static const uint8_t depths[] = {1, 2, 4, 8, 16};
  uint8_t ihdr[13] = {0};
  ihdr[3] = (uint8_t)(data[1] + 1);
  ihdr[7] = (uint8_t)(data[2] + 1);
  ihdr[8] = depths[data[4] % 5];
  ihdr[9] = types[data[3] % 5];
  chunk(png, "IHDR", ihdr, 13);
  size_t pos = 7;
  size_t plte = std::min<size_t>((size_t)data[5] * 3, size - pos);
  if (plte) chunk(png, "PLTE", data + pos, plte);
  pos += plte;
  size_t trns = std::min<size_t>(data[6], size - pos);
  if (trns) chunk(png, "tRNS", data + pos, trns);
  pos += trns;
  uLongf packed = compressBound(size - pos);
  std::vector<uint8_t> z(packed);
  compress2(z.data(), &packed, data + pos, size - pos, 1);
  chunk(png, "IDAT", z.data(), packed);
  chunk(png, "IEND", nullptr, 0);
  return png;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (log_quiet(true), true);
  (void)quiet;
  std::vector<uint8_t> made;
  if (size > 0 && data[0] == 'R') {
    made = recipe(data, size);
    data = made.data();
    size = made.size();
  }
  uint16_t w = 0, h = 0;
  uint8_t* pixels = png_loadfrommemory(data, (uint32_t)size, w, h);
  if (pixels) {
    check(w >= 1 && h >= 1 && w <= PNG_MAX_SIDE && h <= PNG_MAX_SIDE);
    check(png_lasterror().empty());
    uint32_t sum = 0;
    for (size_t i = 0; i < (size_t)w * h * 4; i++) sum += pixels[i];
    check(sum <= (size_t)w * h * 4 * 255);
    delete[] pixels;
  } else {
    check(png_lasterror().compare(0, 6, "PNG - ") == 0);
  }
  return 0;
}
