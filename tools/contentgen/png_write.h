// png_write: encodes 8-bit pictures as PNG for the engine's own decoder (non-interlaced, 8 bits
// per sample). Picks the smallest colour type that keeps every pixel: grey (0), RGB (2),
// grey + alpha (4) or RGBA (6). Output is deterministic: same pixels, same bytes.
// Depends on: zlib.
#pragma once
#include <cstdint>
#include <string>

// Encodes width x height straight (not premultiplied) RGBA pixels, top row first.
std::string png_encode(const uint8_t* rgba, int width, int height);
