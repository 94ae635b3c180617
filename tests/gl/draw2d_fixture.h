// A live engine for drawing tests: an 800x600 window on the offscreen driver with the media
// services registered; run() executes one test body inside the engine's loop, frame() starts a
// black frame, grab() reads the window back. Textures are built from top-down rows of 0xAARRGGBB.
// A tiny picture format "TST" (16-bit width, 16-bit height, RGBA rows bottom-up) lets tests load
// files through the engine's format registry.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/file.h"
#include "engine/core/render.h"
#include "engine/core/screen.h"
#include "engine/media/draw2d.h"
#include "engine/media/media.h"
#include "engine/media/texture.h"

namespace gl2d {

// RGB of 0xAARRGGBB.
inline uint32_t rgb(uint32_t argb) { return argb & 0xFFFFFF; }

// True when every channel of two 0xRRGGBB colours differs by at most tol.
inline bool near(uint32_t a, uint32_t b, int tol = 2) {
  for (int s = 0; s < 24; s += 8)
    if (std::abs((int)((a >> s) & 0xFF) - (int)((b >> s) & 0xFF)) > tol) return false;
  return true;
}

struct Shot {
  int w = 0, h = 0;
  std::vector<uint8_t> px;  // RGBA, rows bottom-up as the device reads them
  // RGB at window pixel (x, y) counted from the top-left.
  uint32_t at(int x, int y) const {
    const uint8_t* p = &px[((size_t)(h - 1 - y) * w + x) * 4];
    return (uint32_t)p[0] << 16 | (uint32_t)p[1] << 8 | p[2];
  }
};

inline Shot grab() {
  batch2d_flush();
  Shot s;
  s.w = wnd_width;
  s.h = wnd_height;
  s.px.assign((size_t)s.w * s.h * 4, 0);
  rd_readpixels(0, 0, s.w, s.h, s.px.data());
  return s;
}

// A new frame: 2D set-up (removes any camera), cleared to black, blend mode alpha, no tint.
inline void frame() {
  scr_set2d();
  scr_clear();
  fx_setblendmode(BLENDMODE_ALPHA);
  fx2d_setcolor(0xFFFFFF);
}

// Fills the whole screen with one colour.
inline void background(uint32_t color) { pr2d_rect(0, 0, 800, 600, color, 255, FXF_FILL); }

// Pixel block (rows bottom-up) from top-down 0xAARRGGBB values.
inline uint8_t* block(int w, int h, const std::vector<uint32_t>& topdown) {
  uint8_t* p = new uint8_t[(size_t)w * h * 4];
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      uint32_t c = topdown[(size_t)y * w + x];
      uint8_t* d = p + ((size_t)(h - 1 - y) * w + x) * 4;
      d[0] = (uint8_t)(c >> 16);
      d[1] = (uint8_t)(c >> 8);
      d[2] = (uint8_t)c;
      d[3] = (uint8_t)(c >> 24);
    }
  return p;
}

// A texture created directly from top-down 0xAARRGGBB values.
inline zglTTexture* make_tex(int w, int h, const std::vector<uint32_t>& topdown, uint32_t flags) {
  zglTTexture* t = tex_add();
  t->width = (uint16_t)w;
  t->height = (uint16_t)h;
  t->flags = flags;
  uint8_t* p = block(w, h, topdown);
  tex_create(*t, p);
  delete[] p;
  return t;
}

// The 4x4 quadrant texture: red top-left, green top-right, blue bottom-left, yellow bottom-right.
constexpr uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF, YELLOW = 0xFFFFFF00;
inline std::vector<uint32_t> quadrants(int n) {
  std::vector<uint32_t> v((size_t)n * n);
  for (int y = 0; y < n; y++)
    for (int x = 0; x < n; x++) v[(size_t)y * n + x] = y < n / 2 ? (x < n / 2 ? RED : GREEN) : (x < n / 2 ? BLUE : YELLOW);
  return v;
}

// The "TST" picture loader: 16-bit width and height, then the RGBA rows bottom-up.
inline uint8_t* tst_load(const std::string& name, uint16_t& w, uint16_t& h) {
  std::string bytes;
  if (!file_readall(name, bytes) || bytes.size() < 4) return nullptr;
  const uint8_t* b = (const uint8_t*)bytes.data();
  w = (uint16_t)(b[0] | b[1] << 8);
  h = (uint16_t)(b[2] | b[3] << 8);
  const size_t n = (size_t)w * h * 4;
  if (w == 0 || h == 0 || bytes.size() != 4 + n) return nullptr;
  uint8_t* p = new uint8_t[n];
  std::copy(b + 4, b + 4 + n, p);
  return p;
}

// Writes bytes to a file in the test folder; returns its path.
inline std::string write_file(const std::string& name, const std::string& bytes) {
  std::string path = testing::TempDir() + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path;
}

// Writes a "TST" file of top-down 0xAARRGGBB values; returns its path.
inline std::string write_tst(const std::string& name, int w, int h, const std::vector<uint32_t>& topdown) {
  uint8_t* p = block(w, h, topdown);
  std::string bytes = {(char)(w & 0xFF), (char)(w >> 8), (char)(h & 0xFF), (char)(h >> 8)};
  bytes.append((const char*)p, (size_t)w * h * 4);
  delete[] p;
  return write_file(name, bytes);
}

inline std::function<void()> body;

inline void loop() {
  scr_correctresolution(800, 600);
  body();
  zgl_exit();
}

// Registers the media services and the "TST" format, once per process.
inline void register_media() {
  static bool registered = [] {
    media_init();
    zgl_reg(REG_TEX_EXTENSION, (void*)"tst");
    zgl_reg(REG_TEX_FILE_LOADER, (void*)tst_load);
    zgl_reg(REG_TEX_MEM_LOADER, nullptr);
    return true;
  }();
  (void)registered;
}

// Runs fn inside a live engine; everything the engine owns is freed when it returns.
inline void run(std::function<void()> fn) {
  register_media();
  body = std::move(fn);
  zgl_enable(FLAG_LETTERBOX | FLAG_CULL_OFFSCREEN);
  zgl_disable(FLAG_LOG);
  zgl_reg(CB_APP_LOOP, (void*)loop);
  scr_setoptions(800, 600, 0, false, false);
  zgl_init();
  zgl_reg(CB_APP_LOOP, nullptr);
  body = nullptr;
}

}  // namespace gl2d
