// sha256: a small SHA-256 (FIPS 180-4) for imgcheck's pixel digests. No dependencies.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct sha256_state {
  uint32_t h[8];
  uint64_t length = 0;  // bytes hashed so far
  uint8_t block[64];
  size_t used = 0;      // bytes waiting in block
};

// Starts a digest.
void sha256_init(sha256_state& s);
// Adds bytes to the digest.
void sha256_update(sha256_state& s, const void* data, size_t bytes);
// Finishes the digest: 64 lower-case hex digits.
std::string sha256_hex(sha256_state& s);
