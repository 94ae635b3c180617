// PNG decoder. See png.h.
//
// The IDAT chunks of an image are joined (when there are several) and inflated by libdeflate in
// one call, when the inflated rows take at most png_wholebytes; larger pictures, and any stream
// that libdeflate does not inflate to exactly the image's size, go through zlib in stripes of
// whole rows (256 KB), which also words every error. Rows are then unfiltered and converted into
// their bottom-up place in the output.
#include "engine/media/png.h"

#include <libdeflate.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <immintrin.h>
#endif

#include "engine/core/app.h"
#include "engine/core/file.h"
#include "engine/core/log.h"

// Module state: the image being decoded. Reset at the start and the end of every decode.
struct png_image_state {
  uint32_t width = 0, height = 0;
  uint8_t depth = 0, colortype = 0, channels = 0;
  uint32_t palettesize = 0;
  uint8_t palette[256 * 3] = {};
  uint32_t alphacount = 0;  // palette entries with an alpha byte from tRNS
  uint8_t alpha[256] = {};
  bool colorkey = false;  // grey or RGB tRNS seen
  uint16_t key[3] = {};
  uint8_t lut[256 * 4] = {};  // RGBA per palette index or grey sample
};
static png_image_state png;
// Work buffers stay allocated between decodes (up to png_keepbytes each), so that loading a
// set of pictures does not map, fault in and zero fresh pages for every one.
struct png_buffer {
  uint8_t* data = nullptr;
  size_t size = 0;
};
static png_buffer png_joined;    // the IDAT data in one piece
static png_buffer png_filtered;  // inflated rows, each with its filter byte
static png_buffer png_zerorow;   // the row before a stripe's first row (zero for the image's first)
static uint8_t* png_out = nullptr;       // the RGBA result
static std::string png_error;
static libdeflate_decompressor* png_inflater = nullptr;  // made on first use, kept

static const uint8_t png_signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
static const uint64_t png_maxfile = 256u << 20;
// Deflate turns one input byte into at most 1032 output bytes; data that cannot fill the image
// is refused before the image buffer is reserved.
static const uint64_t png_maxratio = 1032;
static const size_t png_keepbytes = 16u << 20;
static const size_t png_stripebytes = 256u << 10;  // inflated at once: fits the cache
// Inflated rows up to this size are inflated in one call (every picture of the game); the buffer
// is then kept between decodes like the others.
static const size_t png_wholebytes = png_keepbytes;

static uint8_t* png_reserve(png_buffer& b, size_t bytes) {
  if (b.size < bytes) {
    std::free(b.data);
    b.data = (uint8_t*)std::malloc(bytes);
    b.size = b.data ? bytes : 0;
  }
  return b.data;
}

static void png_trim(png_buffer& b) {
  if (b.size > png_keepbytes) {
    std::free(b.data);
    b = png_buffer();
  }
}

static void png_reset() {
  png_trim(png_joined);
  png_trim(png_filtered);
  png_trim(png_zerorow);
  delete[] png_out;
  png_out = nullptr;
  png = png_image_state();
}

static uint8_t* png_fail(const char* line) {
  png_error = line;
  return nullptr;
}

static uint32_t png_be32(const uint8_t* p) {
  return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

static uint16_t png_be16(const uint8_t* p) {
  return (uint16_t)(p[0] << 8 | p[1]);
}

// ---- unfiltering ----

static inline uint8_t png_paeth(int a, int b, int c) {
  int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
  int ab = pa <= pb ? a : b;
  int pab = pa <= pb ? pa : pb;
  return (uint8_t)(pab <= pc ? ab : c);
}

// Reverses one row's filter; in and out may be the same row. B is the filter offset in bytes.
template <int B>
static void png_unfilter(uint8_t type, const uint8_t* in, uint8_t* out, const uint8_t* prev, size_t n) {
  size_t first = n < (size_t)B ? n : (size_t)B;
  switch (type) {
    case 0:
      if (in != out) std::memcpy(out, in, n);
      break;
    case 1:
      for (size_t i = 0; i < first; i++) out[i] = in[i];
      for (size_t i = B; i < n; i++) out[i] = (uint8_t)(in[i] + out[i - B]);
      break;
    case 2:
      for (size_t i = 0; i < n; i++) out[i] = (uint8_t)(in[i] + prev[i]);
      break;
    case 3:
      for (size_t i = 0; i < first; i++) out[i] = (uint8_t)(in[i] + (prev[i] >> 1));
      for (size_t i = B; i < n; i++) out[i] = (uint8_t)(in[i] + ((out[i - B] + prev[i]) >> 1));
      break;
    case 4:
      for (size_t i = 0; i < first; i++) out[i] = (uint8_t)(in[i] + prev[i]);
      if (B == 1) {
        int a = out[0], c = prev[0];
        for (size_t i = 1; i < n; i++) {
          int b = prev[i];
          a = (uint8_t)(in[i] + png_paeth(a, b, c));
          out[i] = (uint8_t)a;
          c = b;
        }
      } else {
        for (size_t i = B; i < n; i++) out[i] = (uint8_t)(in[i] + png_paeth(out[i - B], prev[i], prev[i - B]));
      }
      break;
  }
}

#if defined(__SSE2__)
// RGBA rows (and any 4-byte pixels) one pixel per step in vector registers: the sub, average
// and Paeth filters depend on the pixel to the left, so only the channels run in parallel.
// Every operation keeps to its lane, so a fourth lane of foreign bytes (RGB below) stays there.
static inline __m128i png_load(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return _mm_cvtsi32_si128((int)v);
}

static inline void png_store(uint8_t* p, __m128i v) {
  uint32_t t = (uint32_t)_mm_cvtsi128_si32(v);
  std::memcpy(p, &t, 4);
}

static inline __m128i png_select(__m128i mask, __m128i yes, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// The Paeth prediction from a (left), b (above), c (above-left) in 16-bit lanes.
static inline __m128i png_paethvector(__m128i a, __m128i b, __m128i c) {
  const __m128i zero = _mm_setzero_si128();
  __m128i pa = _mm_sub_epi16(b, c);    // p - a
  __m128i pb = _mm_sub_epi16(a, c);    // p - b
  __m128i pc = _mm_add_epi16(pa, pb);  // p - c
  pa = _mm_max_epi16(pa, _mm_sub_epi16(zero, pa));
  pb = _mm_max_epi16(pb, _mm_sub_epi16(zero, pb));
  pc = _mm_max_epi16(pc, _mm_sub_epi16(zero, pc));
  __m128i least = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
  return png_select(_mm_cmpeq_epi16(least, pa), a, png_select(_mm_cmpeq_epi16(least, pb), b, c));
}

// The Paeth filter with SSE4.1 where the processor has it. The filter's choice can be read off
// comparisons of the left pixel a against bounds that depend only on the pixels above (b) and
// above-left (c), with k = b - c:
//   a wins (pa <= pb, pa <= pc)  when a >= c + max(k, -2k) or a <= c + min(k, -2k);
//   otherwise b wins (pb <= pc)  when 2a >= 3c - b for k > 0, when 2a <= 3c - b for k < 0
// (k = 0 never gets here: pa is then 0). Worked out ahead, they leave a short chain from one pixel
// to the next: compare, choose, add. Same layout rules as png_unfiltervector below.
static bool png_hassse41() {
  __builtin_cpu_init();  // may run before the compiler's own start-up code has looked
  return __builtin_cpu_supports("sse4.1");
}
static const bool png_sse41 = png_hassse41();

template <int IN>
__attribute__((target("sse4.1"))) static void png_paeth41(const uint8_t* in, uint8_t* out, const uint8_t* prev, size_t n) {
  const __m128i fill = _mm_cvtsi32_si128(IN == 3 ? (int)0xFF000000 : 0);
  const __m128i one = _mm_set1_epi16(1), zero = _mm_setzero_si128();
  __m128i a = zero, c = zero;
  for (size_t i = 0, o = 0; i + IN <= n; i += IN, o += 4) {
    __m128i b = _mm_cvtepu8_epi16(png_load(prev + o));
    __m128i x = _mm_cvtepu8_epi16(png_load(in + i));
    // Bounds from b and c alone.
    __m128i k = _mm_sub_epi16(b, c);
    __m128i k2 = _mm_sub_epi16(zero, _mm_add_epi16(k, k));
    __m128i above = _mm_sub_epi16(_mm_add_epi16(c, _mm_max_epi16(k, k2)), one);  // a wins when a > above
    __m128i below = _mm_add_epi16(_mm_add_epi16(c, _mm_min_epi16(k, k2)), one);  // or when a < below
    __m128i s = _mm_sub_epi16(_mm_add_epi16(_mm_add_epi16(c, c), c), b);          // 3c - b
    __m128i kneg = _mm_cmpgt_epi16(zero, k);
    __m128i half = _mm_blendv_epi8(_mm_sub_epi16(_mm_srai_epi16(_mm_add_epi16(s, one), 1), one),
                                   _mm_srai_epi16(s, 1), kneg);  // b wins when a > half (k > 0), a <= half (k < 0)
    // The chain through a.
    __m128i awins = _mm_or_si128(_mm_cmpgt_epi16(a, above), _mm_cmpgt_epi16(below, a));
    __m128i bwins = _mm_xor_si128(_mm_cmpgt_epi16(a, half), kneg);
    __m128i pred = _mm_blendv_epi8(_mm_blendv_epi8(c, b, bwins), a, awins);
    a = _mm_add_epi8(pred, x);  // bytewise: the sum wraps within the low byte, the high one stays 0
    png_store(out + o, _mm_or_si128(_mm_packus_epi16(a, a), fill));
    c = b;
  }
}

// Pixels of IN bytes (3 or 4) unfiltered into pixels of 4 bytes; with IN = 3 the fourth byte
// becomes 255 (RGB straight into RGBA) and the row above is read in the output's layout. Reads
// one byte past an RGB row, which the buffers' padding provides.
template <int IN>
static void png_unfiltervector(uint8_t type, const uint8_t* in, uint8_t* out, const uint8_t* prev, size_t n) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i fill = _mm_cvtsi32_si128(IN == 3 ? (int)0xFF000000 : 0);
  __m128i a = zero, c = zero;
  size_t o = 0;
  switch (type) {
    case 0:
      for (size_t i = 0; i + IN <= n; i += IN, o += 4) png_store(out + o, _mm_or_si128(png_load(in + i), fill));
      break;
    case 1:
      for (size_t i = 0; i + IN <= n; i += IN, o += 4) {
        a = _mm_add_epi8(a, png_load(in + i));
        png_store(out + o, _mm_or_si128(a, fill));
      }
      break;
    case 2:
      for (size_t i = 0; i + IN <= n; i += IN, o += 4)
        png_store(out + o, _mm_or_si128(_mm_add_epi8(png_load(prev + o), png_load(in + i)), fill));
      break;
    case 3: {
      // The left pixel is kept inverted: floor((a + b) / 2) = ~avg(~a, ~b), and then
      // ~(floor((a + b) / 2) + x) = avg(~a, ~b) - x, two steps from one pixel to the next.
      const __m128i ones = _mm_set1_epi8(-1);
      __m128i na = ones;
      for (size_t i = 0; i + IN <= n; i += IN, o += 4) {
        na = _mm_sub_epi8(_mm_avg_epu8(na, _mm_xor_si128(png_load(prev + o), ones)), png_load(in + i));
        png_store(out + o, _mm_or_si128(_mm_xor_si128(na, ones), fill));
      }
      break;
    }
    case 4:
      if (png_sse41) {
        png_paeth41<IN>(in, out, prev, n);
        break;
      }
      for (size_t i = 0; i + IN <= n; i += IN, o += 4) {
        __m128i b = _mm_unpacklo_epi8(png_load(prev + o), zero);
        __m128i pred = png_paethvector(a, b, c);
        __m128i x = _mm_add_epi8(_mm_packus_epi16(pred, pred), png_load(in + i));
        png_store(out + o, _mm_or_si128(x, fill));
        a = _mm_unpacklo_epi8(x, zero);
        c = b;
      }
      break;
  }
}
#endif

typedef void (*png_unfilterfn)(uint8_t, const uint8_t*, uint8_t*, const uint8_t*, size_t);

static png_unfilterfn png_unfilterfor(uint32_t bpp) {
  switch (bpp) {
    case 1: return png_unfilter<1>;
    case 2: return png_unfilter<2>;
    case 3: return png_unfilter<3>;
#if defined(__SSE2__)
    case 4: return png_unfiltervector<4>;
#else
    case 4: return png_unfilter<4>;
#endif
    case 6: return png_unfilter<6>;
    default: return png_unfilter<8>;
  }
}

// ---- conversion of one unfiltered row to RGBA ----

// Palette indices or grey samples of D bits through the lookup table.
template <int D>
static void png_convertindexed(const uint8_t* s, uint8_t* d, uint32_t w) {
  const uint8_t* lut = png.lut;
  if (D == 8) {
    for (uint32_t x = 0; x < w; x++) std::memcpy(d + 4 * x, lut + 4 * s[x], 4);
    return;
  }
  const int per = 8 / D, mask = (1 << D) - 1;
  for (uint32_t x = 0; x < w; x++) {
    int index = (s[x / per] >> (8 - D - (int)(x % per) * D)) & mask;
    std::memcpy(d + 4 * x, lut + 4 * index, 4);
  }
}

static void png_convertrgb8(const uint8_t* s, uint8_t* d, uint32_t w) {
  if (!png.colorkey) {
    for (uint32_t x = 0; x < w; x++, s += 3, d += 4) {
      d[0] = s[0];
      d[1] = s[1];
      d[2] = s[2];
      d[3] = 255;
    }
    return;
  }
  for (uint32_t x = 0; x < w; x++, s += 3, d += 4) {
    d[0] = s[0];
    d[1] = s[1];
    d[2] = s[2];
    d[3] = (s[0] == png.key[0] && s[1] == png.key[1] && s[2] == png.key[2]) ? 0 : 255;
  }
}

static void png_convertgreyalpha8(const uint8_t* s, uint8_t* d, uint32_t w) {
  for (uint32_t x = 0; x < w; x++, s += 2, d += 4) {
    d[0] = d[1] = d[2] = s[0];
    d[3] = s[1];
  }
}

// 16-bit samples of any colour type (0, 2, 4, 6): high bytes; the key compares whole samples.
static void png_convert16(const uint8_t* s, uint8_t* d, uint32_t w) {
  const uint32_t ch = png.channels;
  for (uint32_t x = 0; x < w; x++, s += 2 * ch, d += 4) {
    switch (ch) {
      case 1:
        d[0] = d[1] = d[2] = s[0];
        d[3] = (png.colorkey && png_be16(s) == png.key[0]) ? 0 : 255;
        break;
      case 2:
        d[0] = d[1] = d[2] = s[0];
        d[3] = s[2];
        break;
      case 3:
        d[0] = s[0];
        d[1] = s[2];
        d[2] = s[4];
        d[3] = (png.colorkey && png_be16(s) == png.key[0] && png_be16(s + 2) == png.key[1] &&
                png_be16(s + 4) == png.key[2])
                   ? 0
                   : 255;
        break;
      default:
        d[0] = s[0];
        d[1] = s[2];
        d[2] = s[4];
        d[3] = s[6];
        break;
    }
  }
}

typedef void (*png_convertfn)(const uint8_t*, uint8_t*, uint32_t);

// The lookup table for palette and grey images: every index is defined, so a palette index
// beyond the palette reads opaque black instead of foreign memory.
static void png_buildlut() {
  if ((png.colortype != 0 && png.colortype != 3) || png.depth > 8) return;
  for (int i = 0; i < 256; i++) {
    uint8_t* e = png.lut + 4 * i;
    e[0] = e[1] = e[2] = 0;
    e[3] = 255;
  }
  if (png.colortype == 3) {
    for (uint32_t i = 0; i < png.palettesize; i++) {
      std::memcpy(png.lut + 4 * i, png.palette + 3 * i, 3);
      png.lut[4 * i + 3] = i < png.alphacount ? png.alpha[i] : 255;
    }
  } else {
    const int max = (1 << png.depth) - 1;
    for (int v = 0; v <= max; v++) {
      uint8_t* e = png.lut + 4 * v;
      e[0] = e[1] = e[2] = (uint8_t)(v * 255 / max);
      e[3] = (png.colorkey && png.key[0] == v) ? 0 : 255;
    }
  }
}

static png_convertfn png_converterfor() {
  if (png.depth == 16) return png_convert16;
  switch (png.colortype) {
    case 0:
    case 3:
      switch (png.depth) {
        case 1: return png_convertindexed<1>;
        case 2: return png_convertindexed<2>;
        case 4: return png_convertindexed<4>;
        default: return png_convertindexed<8>;
      }
    case 2: return png_convertrgb8;
    case 4: return png_convertgreyalpha8;
    default: return nullptr;  // RGBA 8: unfiltered straight into the output
  }
}

// ---- chunks ----

static bool png_validformat(uint8_t colortype, uint8_t depth) {
  switch (colortype) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
  }
}

static const char* png_readheader(const uint8_t* body, uint32_t length) {
  if (length < 13) return "PNG - Invalid header size";
  png.width = png_be32(body);
  png.height = png_be32(body + 4);
  png.depth = body[8];
  png.colortype = body[9];
  if (body[10] != 0) return "PNG - Invalid compression method";
  if (body[12] != 0) return "PNG - Interlace not supported.";
  if (!png_validformat(png.colortype, png.depth)) return "PNG - Unsupported ColorType";
  if (png.width == 0 || png.height == 0 || png.width > PNG_MAX_SIDE || png.height > PNG_MAX_SIDE ||
      (uint64_t)png.width * png.height > PNG_MAX_PIXELS)
    return "PNG - Invalid image size";
  static const uint8_t channels[7] = {1, 0, 3, 1, 2, 0, 4};
  png.channels = channels[png.colortype];
  return nullptr;
}

static void png_readtransparency(const uint8_t* body, uint32_t length) {
  if (png.colortype == 3) {
    png.alphacount = length < 256 ? length : 256;
    std::memcpy(png.alpha, body, png.alphacount);
  } else if (png.colortype == 0 && length >= 2) {
    png.key[0] = png_be16(body);
    png.colorkey = true;
  } else if (png.colortype == 2 && length >= 6) {
    for (int i = 0; i < 3; i++) png.key[i] = png_be16(body + 2 * i);
    png.colorkey = true;
  }
}

// Skips a chunk's data and CRC (a CRC cut off by the end of the file is tolerated).
static size_t png_nextchunk(size_t pos, uint32_t length, size_t size) {
  pos += length;
  return pos + (size - pos < 4 ? size - pos : 4);
}

// How the rows of one image reach the output.
struct png_rowjob {
  png_unfilterfn unfilter;
  png_convertfn convert;  // null: unfiltered straight into the output
  size_t rowbytes, rowsize, stride;
  uint32_t width, height;
};

// Unfilters rows y0 .. y0 + rows - 1, held one after the other in buf (each after its filter
// byte), into their bottom-up places in the output. prev is the decoded row above the first and
// becomes the last one. False on an unknown filter type.
static bool png_putrows(const png_rowjob& j, uint8_t* buf, uint32_t y0, uint32_t rows, const uint8_t*& prev) {
  for (uint32_t r = 0; r < rows; r++) {
    uint8_t* row = buf + r * j.rowsize;
    uint8_t* dst = png_out + (size_t)(j.height - 1 - (y0 + r)) * j.stride;
    if (row[0] > 4) return false;
    if (j.convert) {
      j.unfilter(row[0], row + 1, row + 1, prev, j.rowbytes);
      j.convert(row + 1, dst, j.width);
      prev = row + 1;
    } else {
      j.unfilter(row[0], row + 1, dst, prev, j.rowbytes);
      prev = dst;
    }
  }
  return true;
}

// Inflates the zlib stream into exactly bytes bytes of png_filtered in one call. False when the
// header is unusual or the stream does not fill the image exactly: zlib then decides (and words
// the error) as it always has.
static bool png_inflatewhole(const uint8_t* input, uint64_t total, size_t bytes) {
  if (total < 2 || bytes + 8 > png_wholebytes) return false;
  // The zlib header: deflate, a window of at most 32 KB, the check bits right, no preset dictionary.
  const uint8_t cmf = input[0], flg = input[1];
  if ((cmf & 15) != 8 || (cmf >> 4) > 7 || (cmf * 256 + flg) % 31 != 0 || (flg & 32)) return false;
  if (!png_inflater && !(png_inflater = libdeflate_alloc_decompressor())) return false;
  uint8_t* out = png_reserve(png_filtered, bytes + 8);
  if (!out) return false;
  // The checksum after the stream is not read, as with zlib below.
  return libdeflate_deflate_decompress(png_inflater, input + 2, (size_t)(total - 2), out, bytes, nullptr) ==
         LIBDEFLATE_SUCCESS;
}

// Decodes the run of IDAT chunks that starts at pos (a chunk header).
static uint8_t* png_readimage(const uint8_t* data, size_t size, size_t pos) {
  // Find the run; one chunk is inflated in place, several are joined first.
  uint64_t total = 0;
  uint32_t count = 0;
  const uint8_t* input = nullptr;
  for (size_t p = pos; size - p >= 8 && std::memcmp(data + p + 4, "IDAT", 4) == 0;) {
    uint32_t length = png_be32(data + p);
    if (length > 0x7FFFFFFFu || length > size - p - 8) return png_fail("PNG - Invalid chunk length");
    if (count++ == 0) input = data + p + 8;
    total += length;
    p = png_nextchunk(p + 8, length, size);
  }
  if (count > 1) {
    uint8_t* at = png_reserve(png_joined, total);
    if (!at) return png_fail("PNG - Out of memory");
    for (size_t p = pos, i = 0; i < count; i++) {
      uint32_t length = png_be32(data + p);
      std::memcpy(at, data + p + 8, length);
      at += length;
      p = png_nextchunk(p + 8, length, size);
    }
    input = png_joined.data;
  }

  const uint32_t w = png.width, h = png.height;
  const uint64_t rowbytes = ((uint64_t)w * png.depth * png.channels + 7) / 8;
  const uint64_t filteredsize = (rowbytes + 1) * h;
  const uint32_t bpp = png.depth * png.channels >= 8 ? png.depth * png.channels / 8 : 1;
  if (filteredsize > total * png_maxratio + 1024) return png_fail("PNG - IDAT chunk expected");

  png_rowjob job;
  job.rowbytes = rowbytes;
  job.rowsize = rowbytes + 1;
  job.stride = (size_t)w * 4;
  job.width = w;
  job.height = h;
  job.unfilter = png_unfilterfor(bpp);
  job.convert = png_converterfor();
#if defined(__SSE2__)
  if (png.colortype == 2 && png.depth == 8 && !png.colorkey) {
    job.unfilter = png_unfiltervector<3>;  // RGB straight into the output
    job.convert = nullptr;
  }
#endif
  // The row above the first is zero; 8 bytes of padding because the vector unfilter touches the
  // byte after an RGB row's last pixel.
  const size_t lastsize = (rowbytes > job.stride ? rowbytes : job.stride) + 8;
  uint8_t* lastrow = png_reserve(png_zerorow, lastsize);
  png_out = new (std::nothrow) uint8_t[(size_t)w * h * 4];
  if (!lastrow || !png_out) return png_fail("PNG - Out of memory");
  std::memset(lastrow, 0, lastsize);
  png_buildlut();
  const uint8_t* prev = lastrow;

  if (png_inflatewhole(input, total, filteredsize)) {
    if (!png_putrows(job, png_filtered.data, 0, h, prev)) return png_fail("PNG - Unknown filter type");
    uint8_t* out = png_out;
    png_out = nullptr;
    return out;
  }

  // Stripes of whole rows are inflated and then unfiltered while they are still in the cache.
  size_t stripe = png_stripebytes / job.rowsize;
  stripe = stripe < 1 ? 1 : stripe > h ? h : stripe;
  uint8_t* filtered = png_reserve(png_filtered, stripe * job.rowsize + 8);
  if (!filtered) return png_fail("PNG - Out of memory");
  z_stream z;
  std::memset(&z, 0, sizeof z);
  if (inflateInit(&z) != Z_OK) return png_fail("PNG - ZLib error: cannot start");
  inflateValidate(&z, 0);  // like the chunk CRCs, the checksum is not checked
  z.next_in = (Bytef*)input;
  z.avail_in = (uInt)total;
  for (uint32_t y0 = 0; y0 < h; y0 += (uint32_t)stripe) {
    uint32_t rows = h - y0 < stripe ? h - y0 : (uint32_t)stripe;
    z.next_out = filtered;
    z.avail_out = (uInt)(rows * job.rowsize);
    int result = inflate(&z, y0 + rows == h ? Z_FINISH : Z_NO_FLUSH);
    if (z.avail_out != 0) {
      // Output left to fill: a broken stream, a stream that ended early, or one that wants
      // more input than the run of IDAT chunks holds. Extra data after a full image is ignored.
      std::string message = z.msg ? z.msg : zError(result);
      inflateEnd(&z);
      if (result == Z_STREAM_END) return png_fail("PNG - Image data incomplete");
      if (result == Z_BUF_ERROR || result == Z_OK) return png_fail("PNG - IDAT chunk expected");
      png_error = "PNG - ZLib error: " + message;
      return nullptr;
    }
    if (!png_putrows(job, filtered, y0, rows, prev)) {
      inflateEnd(&z);
      return png_fail("PNG - Unknown filter type");
    }
    if (job.convert) {  // the next stripe overwrites this one
      std::memcpy(lastrow, prev, rowbytes);
      prev = lastrow;
    }
  }
  inflateEnd(&z);
  uint8_t* out = png_out;
  png_out = nullptr;
  return out;
}

static uint8_t* png_decode(const uint8_t* data, size_t size) {
  if (!data || size < 8 || std::memcmp(data, png_signature, 8) != 0) return png_fail("PNG - Invalid header");
  bool header = false;
  for (size_t pos = 8;;) {
    if (size - pos < 8) return png_fail(header ? "PNG - Image data not found" : "PNG - Header not found");
    uint32_t length = png_be32(data + pos);
    const uint8_t* type = data + pos + 4;
    const uint8_t* body = data + pos + 8;
    if (!header) {
      if (std::memcmp(type, "IHDR", 4) != 0) return png_fail("PNG - Header not found");
      if (length > size - pos - 8) return png_fail("PNG - Invalid header size");
      if (const char* error = png_readheader(body, length)) return png_fail(error);
      header = true;
    } else {
      if (length > 0x7FFFFFFFu || length > size - pos - 8) return png_fail("PNG - Invalid chunk length");
      if (std::memcmp(type, "IDAT", 4) == 0) return png_readimage(data, size, pos);
      if (std::memcmp(type, "IEND", 4) == 0) return png_fail("PNG - Image data not found");
      if (std::memcmp(type, "PLTE", 4) == 0) {
        png.palettesize = length / 3 < 256 ? length / 3 : 256;
        std::memcpy(png.palette, body, png.palettesize * 3);
      } else if (std::memcmp(type, "tRNS", 4) == 0) {
        png_readtransparency(body, length);
      }
    }
    pos = png_nextchunk(pos + 8, length, size);
  }
}

uint8_t* png_loadfrommemory(const uint8_t* data, uint32_t size, uint16_t& width, uint16_t& height) {
  png_reset();
  png_error.clear();
  uint8_t* pixels = png_decode(data, size);
  if (pixels) {
    width = (uint16_t)png.width;
    height = (uint16_t)png.height;
  } else {
    log_add(png_error);
  }
  png_reset();
  return pixels;
}

uint8_t* png_loadfromfile(const std::string& filename, uint16_t& width, uint16_t& height) {
  std::string bytes;
  if (!file_readall(filename, bytes, png_maxfile)) {
    png_reset();
    png_error = "Cannot read " + filename;
    log_add(png_error);
    return nullptr;
  }
  return png_loadfrommemory((const uint8_t*)bytes.data(), (uint32_t)bytes.size(), width, height);
}

const std::string& png_lasterror() {
  return png_error;
}

void png_register() {
  zgl_reg(REG_TEX_EXTENSION, (void*)"PNG");
  zgl_reg(REG_TEX_FILE_LOADER, (void*)png_loadfromfile);
  zgl_reg(REG_TEX_MEM_LOADER, (void*)png_loadfrommemory);
}
