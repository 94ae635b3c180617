// PNG encoder. See png_write.h.
#include "png_write.h"

#include <zlib.h>

#include <cstdlib>
#include <vector>

// Appends v as four bytes, most significant first, which is the byte order PNG uses for lengths,
// sizes and CRCs.
static void put32(std::string& out, uint32_t v) {
  out += char(v >> 24);
  out += char(v >> 16);
  out += char(v >> 8);
  out += char(v);
}

// Writes one chunk: the length counts the data only, and the CRC-32 covers the four type bytes
// plus the data but not the length.
static void chunk(std::string& out, const char* type, const std::string& data) {
  put32(out, uint32_t(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  put32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

// Picks whichever of left a, above b and upper-left c lies nearest p = a + b - c, preferring a,
// then b, on ties; e.g. a=10, b=20, c=15 gives p=15, pa=5, pb=5, pc=0, so c.
static uint8_t paeth(int a, int b, int c) {
  int p = a + b - c, pa = abs(p - a), pb = abs(p - b), pc = abs(p - c);
  if (pa <= pb && pa <= pc) return uint8_t(a);
  return pb <= pc ? uint8_t(b) : uint8_t(c);
}

std::string png_encode(const uint8_t* rgba, int width, int height) {
  size_t n = size_t(width) * height;
  bool opaque = true, grey = true;
  // A single scan settles the colour type: any alpha below 255 keeps alpha, and any pixel whose
  // red, green and blue differ keeps colour.
  for (size_t i = 0; i < n; i++) {
    const uint8_t* p = rgba + i * 4;
    if (p[3] != 255) opaque = false;
    if (p[0] != p[1] || p[1] != p[2]) grey = false;
  }
  int channels = opaque ? (grey ? 1 : 3) : (grey ? 2 : 4);
  int colortype = opaque ? (grey ? 0 : 2) : (grey ? 4 : 6);
  size_t stride = size_t(width) * channels;

  // Packed rows, then one filter per row: the one whose output has the smallest sum of
  // absolute values (the usual heuristic for good compression).
  std::vector<uint8_t> raw(stride * height), filtered((stride + 1) * height), trial(stride);
  for (size_t i = 0; i < n; i++) {
    const uint8_t* p = rgba + i * 4;
    uint8_t* q = raw.data() + i * channels;
    if (channels == 1) q[0] = p[0];
    // Grey plus alpha stores red as the grey value, which equals green and blue here.
    if (channels == 2) q[0] = p[0], q[1] = p[3];
    if (channels == 3) q[0] = p[0], q[1] = p[1], q[2] = p[2];
    if (channels == 4) q[0] = p[0], q[1] = p[1], q[2] = p[2], q[3] = p[3];
  }
  std::vector<uint8_t> zero(stride, 0);
  for (int y = 0; y < height; y++) {
    const uint8_t* cur = raw.data() + stride * y;
    const uint8_t* prev = y ? raw.data() + stride * (y - 1) : zero.data();
    uint8_t* dst = filtered.data() + (stride + 1) * y;
    long best = -1;
    for (int f = 0; f < 5; f++) {
      long sum = 0;
      for (size_t x = 0; x < stride; x++) {
        // Bytes left of the first pixel count as zero, and the all-zero row stands above the top
        // row.
        int a = x >= size_t(channels) ? cur[x - channels] : 0;
        int b = prev[x];
        int c = x >= size_t(channels) ? prev[x - channels] : 0;
        // f is the PNG filter number: 0 none, 1 Sub, 2 Up, 3 Average, 4 Paeth.
        int pred = f == 0 ? 0 : f == 1 ? a : f == 2 ? b : f == 3 ? (a + b) / 2 : paeth(a, b, c);
        uint8_t v = uint8_t(cur[x] - pred);
        trial[x] = v;
        // Each residue counts as a signed byte, so 250 adds 6.
        sum += v < 128 ? v : 256 - v;
      }
      // The strict comparison keeps the lower filter number on ties.
      if (best < 0 || sum < best) {
        best = sum;
        dst[0] = uint8_t(f);
        std::copy(trial.begin(), trial.end(), dst + 1);
      }
    }
  }

  uLongf zsize = compressBound(uLong(filtered.size()));
  std::string z(zsize, '\0');
  compress2(reinterpret_cast<Bytef*>(z.data()), &zsize, filtered.data(), uLong(filtered.size()), 6);
  z.resize(zsize);

  std::string out("\x89PNG\r\n\x1a\n", 8);
  std::string ihdr;
  put32(ihdr, uint32_t(width));
  put32(ihdr, uint32_t(height));
  // Bit depth 8 and the colour type, then compression, filter method and interlace, all 0.
  ihdr += char(8);
  ihdr += char(colortype);
  ihdr += char(0);
  ihdr += char(0);
  ihdr += char(0);
  chunk(out, "IHDR", ihdr);
  chunk(out, "IDAT", z);
  chunk(out, "IEND", "");
  return out;
}
