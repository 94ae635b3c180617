// Feeds arbitrary bytes to the whole-file Ogg Vorbis loader and checks what it returns: either
// nothing, or whole 16-bit frames of a mono or stereo stream within the size cap. Each input is
// also tried with its page checksums repaired, so that mutations reach the Vorbis decoder instead
// of stopping at the Ogg page check.
#include <ogg/ogg.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/media/sound.h"

// libvorbisfile 1.3.7 loses 8 bytes inside ov_open_callbacks when a stream's first page is not
// Vorbis (its own error path, out of the caller's reach); the leak checker should not stop at it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libvorbisfile.so\n"; }

static void check(bool ok) {
  if (!ok) abort();
}

// Recomputes the checksum of every complete page found in the bytes.
static bool fix_checksums(std::vector<uint8_t>& b) {
  bool changed = false;
  size_t i = 0;
  while (i + 27 <= b.size()) {
    if (std::memcmp(&b[i], "OggS", 4) != 0) {
      i++;
      continue;
    }
    size_t header = 27 + (size_t)b[i + 26], body = 0;
    if (i + header > b.size()) break;
    for (size_t k = 0; k < b[i + 26]; k++) body += b[i + 27 + k];
    if (i + header + body > b.size()) {
      i++;
      continue;
    }
    uint8_t before[4];
    std::memcpy(before, &b[i + 22], 4);
    ogg_page page = {&b[i], (long)header, &b[i] + header, (long)body};
    ogg_page_checksum_set(&page);
    changed |= std::memcmp(before, &b[i + 22], 4) != 0;
    i += header + body;
  }
  return changed;
}

static void load(const uint8_t* data, size_t size) {
  uint8_t* pcm = nullptr;
  uint32_t bytes = 0, format = 0, frequency = 0;
  if (ogg_loadfrommemory(data, (uint32_t)size, pcm, bytes, format, frequency)) {
    check(pcm != nullptr && bytes > 0 && bytes <= ogg_maxdecoded);
    check(format == 1 || format == 2);
    check(bytes % (format * 2) == 0);
    check(frequency > 0);
    // Touch every byte so that a short block shows up under the address checker.
    volatile uint8_t sum = 0;
    for (uint32_t i = 0; i < bytes; i++) sum ^= pcm[i];
    delete[] pcm;
  } else {
    check(pcm == nullptr);
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (log_quiet(true), ogg_maxdecoded = 8u << 20, true);
  (void)ready;
  if (size > 1u << 20) return 0;
  load(data, size);
  std::vector<uint8_t> fixed(data, data + size);
  if (fix_checksums(fixed)) load(fixed.data(), fixed.size());
  return 0;
}
