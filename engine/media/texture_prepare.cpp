// Pixel preparation before upload: grey, invert, power-of-two padding with edge repetition,
// RGB-only repacking and the transparency clean-up. See texture.h.
// Blocks are width x height RGBA with rows bottom-up.
#include <cmath>
#include <cstring>
#include <new>

#include "engine/core/utils.h"
#include "engine/media/texture.h"

void tex_grayscale(uint8_t* pixels, int width, int height) {
  if (!pixels || width <= 0 || height <= 0) return;
  const size_t n = (size_t)width * height;
  for (size_t i = 0; i < n; i++) {
    uint8_t* p = pixels + i * 4;
    const double y = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
    const int g = (int)std::nearbyint(y);
    p[0] = p[1] = p[2] = (uint8_t)(g > 255 ? 255 : g);
  }
}

void tex_invert(uint8_t* pixels, int width, int height) {
  if (!pixels || width <= 0 || height <= 0) return;
  const size_t n = (size_t)width * height;
  for (size_t i = 0; i < n; i++) {
    uint8_t* p = pixels + i * 4;
    p[0] = 255 - p[0];
    p[1] = 255 - p[1];
    p[2] = 255 - p[2];
  }
}

void tex_rgbonly(uint8_t* pixels, int width, int height) {
  if (!pixels || width <= 0 || height <= 0) return;
  const size_t n = (size_t)width * height;
  // Forward copy is safe: the write position never passes the read position.
  for (size_t i = 0; i < n; i++) {
    pixels[i * 3] = pixels[i * 4];
    pixels[i * 3 + 1] = pixels[i * 4 + 1];
    pixels[i * 3 + 2] = pixels[i * 4 + 2];
  }
}

uint8_t* tex_pot(uint8_t* pixels, int width, int height, int& newwidth, int& newheight) {
  newwidth = width;
  newheight = height;
  if (!pixels || width <= 0 || height <= 0) return pixels;
  const int pw = (int)u_getpot((uint32_t)width), ph = (int)u_getpot((uint32_t)height);
  if (pw == width && ph == height) return pixels;
  uint8_t* out = new (std::nothrow) uint8_t[(size_t)pw * ph * 4];
  if (!out) return nullptr;
  const size_t srcrow = (size_t)width * 4, dstrow = (size_t)pw * 4;
  for (int y = 0; y < ph; y++) {
    // Rows are bottom-up, so rows past the picture lie above it and repeat its top row.
    const uint8_t* src = pixels + (size_t)(y < height ? y : height - 1) * srcrow;
    uint8_t* dst = out + (size_t)y * dstrow;
    std::memcpy(dst, src, srcrow);
    const uint8_t* last = src + srcrow - 4;
    for (int x = width; x < pw; x++) std::memcpy(dst + (size_t)x * 4, last, 4);
  }
  newwidth = pw;
  newheight = ph;
  return out;
}

void tex_transparentfix(uint8_t* pixels, int width, int height, uint32_t transparentcolor) {
  if (!pixels || width <= 0 || height <= 0) return;
  const long long n = (long long)width * height, w = width;
  const bool byalpha = transparentcolor == 0xFF000000u;
  const uint8_t kr = (uint8_t)(transparentcolor >> 16), kg = (uint8_t)(transparentcolor >> 8),
                kb = (uint8_t)transparentcolor;
  for (long long i = 0; i < n; i++) {
    uint8_t* p = pixels + i * 4;
    const bool transparent = byalpha ? p[3] == 0 : (p[0] == kr && p[1] == kg && p[2] == kb);
    if (!transparent) continue;
    p[0] = p[1] = p[2] = p[3] = 0;
    // Each visible neighbour in turn overwrites the colour; the last one wins. Neighbours are taken
    // in the flat array, so a row's ends see the far end of the adjacent row.
    auto take = [&](long long j) {
      const uint8_t* q = pixels + j * 4;
      if (q[3] > 0) {
        p[0] = q[0];
        p[1] = q[1];
        p[2] = q[2];
      }
    };
    if (i + w <= n - 1) take(i + w);
    if (i + 1 <= n - 1) take(i + 1);
    if (i - 1 > 0) take(i - 1);
    if (i - w > 0) take(i - w);
    if (i - 1 > 0 && i - w > 0) take(i - w - 1);
    if (i + 1 <= n - 1 && i - w > 0) take(i - w + 1);
    if (i - 1 > 0 && i + w <= n - 1) take(i + w - 1);
    // The diagonal itself must exist too: with i + w = n - 1 it would be one past the end.
    if (i + 1 <= n - 1 && i + w <= n - 1 && i + w + 1 <= n - 1) take(i + w + 1);
  }
}
