/*
 * A byte stream held in a zglTMemory record: mem_loadfromfile fills it, mem_seek moves the read
 * position, mem_read and mem_readswap copy bytes out and advance, mem_free releases it. The record
 * owns bytes allocated with new[], freed by mem_free or the next load.
 */
#include <algorithm>
#include <cstring>

#include "engine/core/file.h"

void mem_loadfromfile(zglTMemory& mem, const std::string& name) {
  std::string data;
  // A file that cannot be read leaves the record as it was.
  if (!file_readall(name, data, UINT32_MAX)) return;
  // At least one byte is allocated, so an empty file still gives non-null memory with size 0.
  uint8_t* bytes = new uint8_t[data.size() ? data.size() : 1];
  std::memcpy(bytes, data.data(), data.size());
  delete[] mem.memory;  // a record that is reused must not leak its old bytes
  mem.memory = bytes;
  mem.size = (uint32_t)data.size();
  mem.position = 0;
}

// The position is not clamped; past the end the readers return 0.
uint32_t mem_seek(zglTMemory& mem, int64_t offset, int mode) {
  switch (mode) {
    case FSM_SET: mem.position = (uint32_t)offset; break;
    case FSM_CUR: mem.position = (uint32_t)(mem.position + offset); break;
    case FSM_END: mem.position = (uint32_t)(mem.size + offset); break;
    default: break;
  }
  return mem.position;
}

// Bytes available at the read position, at most want: the readers clip, so seeking far is harmless.
static uint32_t mem_available(const zglTMemory& mem, uint32_t want) {
  if (!mem.memory || mem.position >= mem.size) return 0;
  return std::min(want, mem.size - mem.position);
}

uint32_t mem_read(zglTMemory& mem, void* buffer, uint32_t bytes) {
  uint32_t n = mem_available(mem, bytes);
  if (n == 0 || !buffer) return 0;
  std::memcpy(buffer, mem.memory + mem.position, n);
  mem.position += n;
  return n;
}

// Reverses the bytes it copies: 01 02 03 04 arrive as 04 03 02 01; a short read reverses only the
// bytes available.
uint32_t mem_readswap(zglTMemory& mem, void* buffer, uint32_t bytes) {
  uint32_t n = mem_available(mem, bytes);
  if (n == 0 || !buffer) return 0;
  uint8_t* out = (uint8_t*)buffer;
  const uint8_t* in = mem.memory + mem.position;
  for (uint32_t i = 0; i < n; i++) out[n - 1 - i] = in[i];
  mem.position += n;
  return n;
}

void mem_free(zglTMemory& mem) {
  delete[] mem.memory;
  mem.memory = nullptr;
  mem.size = 0;
  mem.position = 0;
}
