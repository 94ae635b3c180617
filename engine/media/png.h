// png: the engine's own PNG decoder over libdeflate's and zlib's inflate. Produces the texture
// loaders' format: a new[]'d width*height*4 block of R, G, B, A bytes with the rows stored bottom-up.
//
// Supported: every colour type and bit depth of the PNG standard except interlaced images:
// grey 1/2/4/8/16, RGB 8/16, palette 1/2/4/8, grey+alpha 8/16, RGBA 8/16.
//  - 16-bit samples keep their high byte; grey below 8 bits is scaled to 0..255 (1 -> 0/255,
//    2 -> steps of 85, 4 -> steps of 17).
//  - tRNS: palette images take one alpha byte per palette entry (entries beyond the chunk stay
//    opaque); grey and RGB images make the pixels that equal the key colour (compared at the
//    file's own bit depth) transparent. A palette index beyond the palette gives opaque black.
//  - Chunk CRCs and the zlib Adler-32 checksum are not checked; every length is.
//
// Limits: at most PNG_MAX_SIDE pixels per side and PNG_MAX_PIXELS pixels in all; files up to
// 256 MB. A malformed file logs one "PNG - ..." line and gives nullptr; the decoder starts clean
// on every call. Work buffers (the joined IDAT data, the inflated rows: the whole image's up to
// 16 MB, else a 256 KB stripe) are kept between calls unless larger than 16 MB.
// Depends on: libdeflate and zlib, file, log, app (format registry). Not re-entrant: main thread.
#pragma once
#include <cstdint>
#include <string>

enum : uint32_t {
  PNG_MAX_SIDE = 16384,
  PNG_MAX_PIXELS = 64u << 20,
};

// Reads and decodes a PNG file; nullptr (and one log line) on failure. Free with delete[].
uint8_t* png_loadfromfile(const std::string& filename, uint16_t& width, uint16_t& height);
// Decodes a PNG held in memory; nullptr (and one log line) on failure. Free with delete[].
uint8_t* png_loadfrommemory(const uint8_t* data, uint32_t size, uint16_t& width, uint16_t& height);
// The log line of the last failed decode, empty after a successful one.
const std::string& png_lasterror();
// Registers the "PNG" format with the engine's texture loader.
void png_register();
