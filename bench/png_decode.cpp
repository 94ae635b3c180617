// png_decode [FILE...]: decodes PNG files with the engine's decoder and with libpng in one run
// and prints the throughput of each (MB/s of decoded RGBA). Without arguments it measures two sets:
// every PNG under the build's data/images (the game's pictures), and a varied set generated once
// into a temporary folder (800x600 RGB and RGBA paintings from vector-clean to grainy, 256x256
// palette pictures, small icons). Both decoders work from memory and produce the same RGBA rows,
// bottom-up. Each set ends with "ratio ours/libpng: R", R being our throughput over libpng's
// (default settings: CRCs checked).
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <time.h>
#include <vector>

#include "engine/core/log.h"
#include "engine/media/png.h"

namespace fs = std::filesystem;

// One file under test: its bytes stay in memory so both decoders time only the decoding, and width
// and height come from our decoder once both decoders have succeeded.
struct bench_file {
  std::string name;
  std::vector<uint8_t> bytes;
  uint32_t width = 0, height = 0;
  double ours = 0, theirs = 0, theirsfast = 0;  // seconds per decode, best round
};

// ---- libpng: reading ----

struct bench_reader {
  // Read cursor over an in-memory PNG; bench_read advances pos, which never passes size.
  const uint8_t* data;
  size_t size, pos;
};

static void bench_read(png_structp png, png_bytep out, png_size_t bytes) {
  bench_reader* r = (bench_reader*)png_get_io_ptr(png);
  // Comparing against the bytes left instead of computing pos + bytes cannot overflow; png_error
  // longjmps back to the setjmp in libpng_decode, which frees everything and returns null.
  if (bytes > r->size - r->pos) png_error(png, "read past the end");
  std::memcpy(out, r->data + r->pos, bytes);
  r->pos += bytes;
}

// The usual libpng recipe for 8-bit RGBA; fast skips the CRC and Adler-32 checks as ours does.
static uint8_t* libpng_decode(const std::vector<uint8_t>& file, uint32_t& w, uint32_t& h, bool fast) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // Volatile so its value is reliable after a longjmp; it stays null until the allocation, so the
  // error path's delete[] is harmless for errors raised before then.
  uint8_t* volatile out = nullptr;
  std::vector<png_bytep> rows;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    delete[] out;
    return nullptr;
  }
  bench_reader reader = {file.data(), file.size(), 0};
  png_set_read_fn(png, &reader, bench_read);
  if (fast) {
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  }
  png_read_info(png, info);
  w = png_get_image_width(png, info);
  h = png_get_image_height(png, info);
  int depth = png_get_bit_depth(png, info), type = png_get_color_type(png, info);
  // These transforms bring every colour type to 8-bit RGBA: palette to RGB, gray below 8 bits to
  // 8, tRNS to alpha, 16 bits to 8, gray to RGB, and the filler adds an opaque 0xFF byte where the
  // result still has no alpha.
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (depth == 16) png_set_strip_16(png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  // Applies the transforms above to info, so the rows read next have the converted layout of 4
  // bytes per pixel.
  png_read_update_info(png, info);
  out = new uint8_t[(size_t)w * h * 4];
  rows.resize(h);
  // Row y of the file goes to buffer row h-1-y, giving bottom-up output like our decoder's so
  // memcmp can compare them; for h = 600, file row 0 lands at offset 599*w*4.
  for (uint32_t y = 0; y < h; y++) rows[y] = out + (size_t)(h - 1 - y) * w * 4;
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  return out;
}

// ---- the generated set, written with libpng's default settings ----

static uint32_t bench_seed = 12345;
// Linear congruential step on the shared global seed, so a file's grain depends on how many values
// earlier generations drew; the result lies in [-amplitude, amplitude], e.g. amplitude 3 gives
// (0..6) - 3.
static int bench_noise(int amplitude) {
  bench_seed = bench_seed * 1664525u + 1013904223u;
  return (int)(bench_seed >> 16) % (2 * amplitude + 1) - amplitude;
}
// Rounds to nearest, then clamps: 300.4 gives 255, -2 gives 0.
static uint8_t clamp8(double v) {
  return (uint8_t)std::clamp((int)std::lround(v), 0, 255);
}

// pixels must hold h rows of png_get_rowbytes bytes each; returns false when the file cannot be
// opened, libpng raises an error, or closing fails.
static bool bench_write(const std::string& name, uint32_t w, uint32_t h, int type, const std::vector<uint8_t>& pixels,
                        const std::vector<png_color>& palette = {}, const std::vector<uint8_t>& alpha = {}) {
  FILE* f = std::fopen(name.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, w, h, 8, type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), (int)palette.size());
  if (!alpha.empty()) png_set_tRNS(png, info, alpha.data(), (int)alpha.size(), nullptr);
  png_write_info(png, info);
  // For 8-bit samples: 800 RGB gives 2400, 800 RGBA gives 3200, a 256-wide palette picture gives
  // 256.
  size_t rowbytes = png_get_rowbytes(png, info);
  for (uint32_t y = 0; y < h; y++) png_write_row(png, pixels.data() + y * rowbytes);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}

// A painting-like picture: smooth colour fields and a few shapes with grain (strong, light or
// almost none by variant, from painted to vector-drawn); with alpha a soft-edged cut-out
// (transparent around a disc) as the game's object pictures have.
static std::vector<uint8_t> bench_painting(uint32_t w, uint32_t h, bool alpha, int variant) {
  int ch = alpha ? 4 : 3;
  // Grain amplitude by variant: 0 gives 6, 1 gives 3, 2 gives 1; icons 3 to 5 repeat this cycle.
  const int grain = variant % 3 == 0 ? 6 : variant % 3 == 1 ? 3 : 1;
  std::vector<uint8_t> px((size_t)w * h * ch);
  for (uint32_t y = 0; y < h; y++)
    for (uint32_t x = 0; x < w; x++) {
      double fx = (double)x / w, fy = (double)y / h;
      double wave = std::sin(fx * (6 + variant) + fy * 3) * std::cos(fy * (4 + variant));
      double ring = std::hypot(fx - 0.6, fy - 0.4);
      uint8_t* p = &px[((size_t)y * w + x) * ch];
      p[0] = clamp8(40 + 120 * fy + 50 * wave + bench_noise(grain));
      p[1] = clamp8(60 + 90 * fx + 40 * std::sin(ring * 30) + bench_noise(grain));
      p[2] = clamp8(140 - 80 * fy + 60 * wave * fx + bench_noise(grain));
      if (alpha) {
        double d = std::hypot(fx - 0.5, fy - 0.5) * 2;
        // d is 1 at half the side from the centre: opaque inside 0.8, clear beyond 0.9, linear
        // between; d = 0.85 gives 127.5, rounded to 128.
        p[3] = clamp8(d < 0.8 ? 255 : d > 0.9 ? 0 : (0.9 - d) * 2550);
      }
    }
  return px;
}

// Files are written only when absent, so later runs reuse earlier output; the directory error is
// ignored, and a name is listed even when writing failed, leaving bench_set to deal with whatever
// is at that path.
static std::vector<std::string> bench_generated() {
  fs::path dir = fs::temp_directory_path() / "ghostlight_bench_png";
  std::vector<std::string> names;
  std::error_code ec;
  fs::create_directories(dir, ec);
  auto add = [&](const std::string& name, auto make) {
    std::string file = (dir / name).string();
    if (!fs::exists(file) && !make(file)) std::fprintf(stderr, "png_decode: cannot write %s\n", file.c_str());
    names.push_back(file);
  };
  for (int i = 0; i < 3; i++) {
    add("scene_rgb" + std::to_string(i) + ".png",
        [&](const std::string& f) { return bench_write(f, 800, 600, PNG_COLOR_TYPE_RGB, bench_painting(800, 600, false, i)); });
    add("scene_rgba" + std::to_string(i) + ".png",
        [&](const std::string& f) { return bench_write(f, 800, 600, PNG_COLOR_TYPE_RGBA, bench_painting(800, 600, true, i)); });
  }
  for (int i = 0; i < 2; i++)
    add("palette" + std::to_string(i) + ".png", [&](const std::string& f) {
      std::vector<png_color> palette(200);
      for (int c = 0; c < 200; c++) palette[c] = {(uint8_t)(c * 5 / 4), (uint8_t)(255 - c), (uint8_t)((c * 37) & 255)};
      std::vector<uint8_t> alpha;
      // tRNS with four entries gives indices 0 to 3 partial alpha; the remaining entries stay
      // opaque.
      if (i == 1) alpha = {0, 64, 128, 192};
      std::vector<uint8_t> px(256 * 256);
      for (int y = 0; y < 256; y++)
        for (int x = 0; x < 256; x++)
          px[y * 256 + x] = (uint8_t)std::clamp((int)(100 + 90 * std::sin(x / 20.0) * std::cos(y / 27.0)) + bench_noise(3), 0, 199);
      return bench_write(f, 256, 256, PNG_COLOR_TYPE_PALETTE, px, palette, alpha);
    });
  for (int i = 0; i < 6; i++) {
    // Icons 0 to 2 are 32x32, icons 3 to 5 are 64x64.
    uint32_t side = i < 3 ? 32 : 64;
    add("icon" + std::to_string(i) + ".png",
        [&](const std::string& f) { return bench_write(f, side, side, PNG_COLOR_TYPE_RGBA, bench_painting(side, side, true, i)); });
  }
  return names;
}

static std::vector<std::string> bench_defaultfiles() {
  std::vector<std::string> names;
  std::error_code ec;
  fs::path images = fs::path(BENCH_DATA_DIR) / "images";
  if (fs::is_directory(images, ec))
    for (const auto& e : fs::recursive_directory_iterator(images, ec)) {
      std::string ext = e.path().extension().string();
      // Lower-cases the extension, so ".PNG" files are included too.
      std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
      if (e.is_regular_file() && ext == ".png") names.push_back(e.path().string());
    }
  // Sorted so the table lists the files in the same order on every run.
  std::sort(names.begin(), names.end());
  if (names.empty()) std::printf("no PNG under %s\n", images.string().c_str());
  return names;
}

// Thread CPU time, so time spent descheduled by other programs is not counted.
static double bench_now() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

// Measures one set of files and prints its table and ratios; false when none decodes.
static bool bench_set(const std::string& title, const std::vector<std::string>& names) {
  std::printf("-- %s\n", title.c_str());
  std::vector<bench_file> files;
  for (const std::string& name : names) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string s = ss.str();
    bench_file f;
    f.name = name;
    f.bytes.assign(s.begin(), s.end());
    uint16_t w, h;
    uint8_t* mine = png_loadfrommemory(f.bytes.data(), (uint32_t)f.bytes.size(), w, h);
    uint32_t lw = 0, lh = 0;
    uint8_t* ref = libpng_decode(f.bytes, lw, lh, false);
    if (!mine || !ref) {
      // Names the decoder that failed; when both fail, our decoder's error is shown.
      std::printf("%s: skipped (%s)\n", name.c_str(), mine ? "libpng failed" : png_lasterror().c_str());
    } else {
      // A pixel mismatch is only reported: the file is still measured.
      if (w != lw || h != lh || std::memcmp(mine, ref, (size_t)w * h * 4) != 0)
        std::printf("%s: note: the two decoders' pixels differ\n", name.c_str());
      f.width = w;
      f.height = h;
      files.push_back(std::move(f));
    }
    // delete[] on null does nothing, so both buffers are freed whichever decoder failed.
    delete[] mine;
    delete[] ref;
  }
  if (files.empty()) {
    // Printed anyway so the ratio line is always present.
    std::printf("ratio ours/libpng: 0.00\n");
    return false;
  }

  // Rounds alternate the decoders so that both see the same machine; each file's figure is its
  // best round (thread CPU time), which other programs' load disturbs least.
  const int rounds = 9;
  for (int round = 0; round < rounds; round++)
    for (bench_file& f : files) {
      // Repeats each decode until about 1e6 pixels are covered: 800x600 gives 2 reps, 256x256
      // gives 15, 32x32 gives 976, and anything above a megapixel gives 1.
      int reps = std::max(1, (int)(1e6 / ((double)f.width * f.height)));
      uint32_t w, h;
      uint16_t w16, h16;
      double t0 = bench_now();
      for (int i = 0; i < reps; i++) delete[] png_loadfrommemory(f.bytes.data(), (uint32_t)f.bytes.size(), w16, h16);
      double t1 = bench_now();
      for (int i = 0; i < reps; i++) delete[] libpng_decode(f.bytes, w, h, false);
      double t2 = bench_now();
      for (int i = 0; i < reps; i++) delete[] libpng_decode(f.bytes, w, h, true);
      double t3 = bench_now();
      // Round 0 sets the slot; each later round keeps the smaller time.
      auto best = [&](double& slot, double t) { slot = round == 0 ? t : std::min(slot, t); };
      best(f.ours, (t1 - t0) / reps);
      best(f.theirs, (t2 - t1) / reps);
      best(f.theirsfast, (t3 - t2) / reps);
    }

  double bytes = 0, ours = 0, theirs = 0, theirsfast = 0;
  std::printf("%-40s %9s %12s %12s %14s\n", "file", "size", "ours MB/s", "libpng MB/s", "libpng-nocrc");
  for (const bench_file& f : files) {
    // Decoded RGBA megabytes: 800x600 gives 1.92.
    double mb = (double)f.width * f.height * 4 / 1e6;
    std::string shown = fs::path(f.name).filename().string();
    std::printf("%-40s %4ux%-4u %12.1f %12.1f %14.1f\n", shown.c_str(), f.width, f.height, mb / f.ours, mb / f.theirs,
                mb / f.theirsfast);
    bytes += mb;
    ours += f.ours;
    theirs += f.theirs;
    theirsfast += f.theirsfast;
  }
  // Total megabytes over summed seconds, so large files weigh more than in an average of per-file
  // rates.
  std::printf("%-40s %9s %12.1f %12.1f %14.1f\n", "all files", "", bytes / ours, bytes / theirs, bytes / theirsfast);
  std::printf("ratio ours/libpng without its CRC and Adler-32 checks: %.2f\n", theirsfast / ours);
  // Time ratio libpng/ours, which equals our throughput over libpng's: 10 ms against 5 ms prints
  // 2.00.
  std::printf("ratio ours/libpng: %.2f\n", theirs / ours);
  return true;
}

int main(int argc, char** argv) {
  log_quiet(true);
  std::vector<std::string> names;
  for (int i = 1; i < argc; i++) names.push_back(argv[i]);
  // With given files, exits 0 only if at least one of them decodes.
  if (!names.empty()) return bench_set("the files given", names) ? 0 : 1;
  // Both sets are measured before their results are combined, so a failed first set does not skip
  // the second.
  bool game = bench_set("the game's pictures", bench_defaultfiles());
  bool varied = bench_set("a varied set", bench_generated());
  return game && varied ? 0 : 1;
}
