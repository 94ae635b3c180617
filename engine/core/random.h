// random: the engine's one random generator (a small fixed algorithm, so a seed replays the same
// sequence on every machine). Tests seed it. Main thread only.
#pragma once
#include <cstdint>

// Seeds the generator from the clock.
void randomize();
// Seeds the generator with a fixed value.
void random_seed(uint32_t seed);
// A number in 0 .. n-1 (0 when n <= 0).
int random(int n);
// A number in [0, 1).
double random_float();
