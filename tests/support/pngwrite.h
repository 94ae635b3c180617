// Writes small RGBA PNG files for tests (8-bit colour type 6, one IDAT, filter 0).
#pragma once
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace pngwrite {

// Appends v as four bytes, most significant first, which is the byte order PNG uses for chunk
// lengths, image sizes and CRCs. For example, 300 becomes 00 00 01 2C.
inline void put32(std::string& s, uint32_t v) {
  for (int i = 3; i >= 0; i--) s += (char)((v >> (8 * i)) & 0xFF);
}

// The length field counts only the data. The zlib CRC covers the four type letters plus the data,
// so the type is joined to the data before the checksum is taken.
inline void chunk(std::string& out, const char* type, const std::string& data) {
  put32(out, (uint32_t)data.size());
  std::string body = std::string(type, 4) + data;
  out += body;
  put32(out, (uint32_t)crc32(0, (const Bytef*)body.data(), (uInt)body.size()));
}

// Top-down rows of 0xAARRGGBB.
inline bool write(const std::string& path, int w, int h, const std::vector<uint32_t>& topdown) {
  std::string raw;
  for (int y = 0; y < h; y++) {
    // Each row starts with filter type 0 (none), so the following bytes are the raw pixels.
    raw += '\0';
    for (int x = 0; x < w; x++) {
      uint32_t c = topdown[(size_t)y * w + x];
      // Reorders 0xAARRGGBB into PNG's R, G, B, A byte order.
      raw += (char)(c >> 16);
      raw += (char)(c >> 8);
      raw += (char)c;
      raw += (char)(c >> 24);
    }
  }
  // compressBound gives the worst-case compressed size. The buffer is then cut down to the size
  // compress2 actually wrote.
  uLongf size = compressBound((uLong)raw.size());
  std::string z(size, '\0');
  compress2((Bytef*)z.data(), &size, (const Bytef*)raw.data(), (uLong)raw.size(), 6);
  z.resize(size);
  std::string ihdr;
  put32(ihdr, (uint32_t)w);
  put32(ihdr, (uint32_t)h);
  // Bit depth 8 and colour type 6 (RGBA), followed by compression, filter and interlace methods,
  // all 0.
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);
  std::string out("\x89PNG\r\n\x1a\n", 8);
  chunk(out, "IHDR", ihdr);
  chunk(out, "IDAT", z);
  chunk(out, "IEND", "");
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // Returns true only if every byte was written and the close also succeeded.
  return std::fclose(f) == 0 && ok;
}

}  // namespace pngwrite
