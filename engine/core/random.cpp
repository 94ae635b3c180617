// The engine's random generator: xorshift64*. See random.h.
#include "engine/core/random.h"

#include "engine/platform/platform.h"

// Module state.
static uint64_t state = 0x9E3779B97F4A7C15ull;

static uint64_t next() {
  state ^= state >> 12;
  state ^= state << 25;
  state ^= state >> 27;
  return state * 0x2545F4914F6CDD1Dull;
}

void random_seed(uint32_t seed) {
  // The seed fills only the low 33 bits, so the constant's high bits keep the state nonzero, which
  // xorshift needs; one step mixes it.
  state = 0x9E3779B97F4A7C15ull ^ ((uint64_t)seed << 1 | 1);
  next();
}

// Folds the counter's high half into the low 32 bits.
void randomize() { random_seed((uint32_t)(plat_counter() ^ (plat_counter() >> 32))); }

int random(int n) {
  if (n <= 0) return 0;
  return (int)((next() >> 11) % (uint64_t)n);
}

double random_float() { return (double)(next() >> 11) / 9007199254740992.0; }
