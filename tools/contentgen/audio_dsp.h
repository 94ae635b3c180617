// audio_dsp: the signal-processing pieces the sound generator builds every sound from: a seeded
// random source, filters that may be swept, a stereo reverb, oscillators and envelopes, and
// helpers for loops (buffers whose end runs on into their start).
// Depends on: the C++ standard library only. Limits: float buffers in memory; everything is
// deterministic for a given seed, so the same recipe gives the same samples on every run.
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace adsp {

constexpr double pi = 3.14159265358979323846;
constexpr double twopi = 2 * pi;

// 64-bit FNV-1a of a text: seeds and Ogg serial numbers derived from names.
uint64_t hash64(std::string_view s);

// Small fast generator (splitmix64 seeding, xorshift64* steps).
struct rng {
  uint64_t s;
  explicit rng(uint64_t seed);
  uint32_t next() {
    s ^= s >> 12;
    s ^= s << 25;
    s ^= s >> 27;
    return (uint32_t)((s * 2685821657736338717ull) >> 32);
  }
  // Uniform in [0, 1).
  double uni() { return next() * (1.0 / 4294967296.0); }
  // Uniform in [-1, 1).
  double bi() { return uni() * 2 - 1; }
  // Integer in [0, n).
  int below(int n) { return n <= 0 ? 0 : (int)(uni() * n); }
  // Roughly normal (sum of four uniforms), mean 0, deviation about 1.
  double gauss() { return (uni() + uni() + uni() + uni() - 2) * 1.7320508; }
};

inline double db2lin(double db) { return std::pow(10.0, db / 20); }
inline double lin2db(double v) { return v > 1e-12 ? 20 * std::log10(v) : -240; }
inline double midi2hz(double m) { return 440.0 * std::pow(2.0, (m - 69) / 12); }
// Smooth ramp 0 -> 1 over x in [0, 1] (smoothstep: flat at both ends, no cosine per sample).
inline double smooth01(double x) { return x <= 0 ? 0 : x >= 1 ? 1 : x * x * (3 - 2 * x); }

// Trapezoidal state-variable filter: stays stable while its cutoff moves every few samples.
struct svf {
  double g = 0, k = 1, a1 = 0, a2 = 0, a3 = 0;
  double ic1 = 0, ic2 = 0;
  void set(double freq, double q, double rate);
  // One step; writes the low, band and high outputs.
  void tick(double x, double& lp, double& bp, double& hp) {
    double v3 = x - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    lp = v2;
    bp = v1;
    hp = x - k * v1 - v2;
  }
};

enum class ftype { lowpass, highpass, bandpass, none };

// Filters n samples in place; cutoff glides exponentially from f0 to f1 over the block (f1 <= 0: fixed).
void filter_run(float* x, size_t n, ftype type, double f0, double f1, double q, double rate);

// One-pole DC blocker run in place (removes offsets below about 20 Hz).
void dcblock(float* x, size_t n, double rate);

// Freeverb-style room: 8 damped combs and 4 all-passes per channel, the right channel's delays a
// little longer for width. size 0..1 (decay), damp 0..1 (high-frequency loss).
struct reverb {
  struct line {
    std::vector<float> buf;
    size_t pos = 0;
    float store = 0;
  };
  line comb[2][8], allp[2][4];
  float feedback = 0.8f, damp1 = 0.3f, damp2 = 0.7f;
  void init(double rate, double size, double damp);
  // Mono in, stereo out (added to outl/outr scaled by wet).
  void run(const float* in, float* outl, float* outr, size_t n, float wet);
};

// Loop rendering: a source that is periodic in L samples, filtered by a system with fading memory,
// gives a periodic result once the system has run over the tail of the loop first. This helper
// runs proc over in[L-warm .. L) (output thrown away) and then over in[0 .. L) into out.
template <class Proc>
void run_cyclic(const float* in, float* out, size_t L, size_t warm, Proc&& proc) {
  if (L == 0) return;
  if (warm > L) warm = L;
  std::vector<float> scratch(4096);
  size_t i = L - warm;
  while (i < L) {
    size_t m = std::min(scratch.size(), L - i);
    proc(in + i, scratch.data(), m, i);
    i += m;
  }
  proc(in, out, L, (size_t)0);
}

// Adds src (length m) into a loop buffer of length L starting at index at, wrapping around the end.
void add_wrapped(float* dst, size_t L, size_t at, const float* src, size_t m, float gain);

// Largest absolute sample value.
float peak(const float* x, size_t n);
// Scales so that the peak sits at target (linear); a silent buffer stays silent.
void normalise(float* x, size_t n, double target);

// Sine of a phase given in cycles, from a table with linear interpolation (error below 1e-6):
// cheap enough to call per sample.
extern const std::vector<double> tsin_table;
inline double tsin(double cycles) {
  double fl = (double)(long long)cycles;
  if (fl > cycles) fl -= 1;
  double x = (cycles - fl) * 4096;
  size_t i = (size_t)x;
  if (i >= 4096) i = 4095;
  return tsin_table[i] + (tsin_table[i + 1] - tsin_table[i]) * (x - (double)i);
}

// Band-limited sawtooth step (polyBLEP), phase in [0,1), dt = freq / rate.
inline double saw_blep(double ph, double dt) {
  double v = 2 * ph - 1;
  if (ph < dt) {
    double t = ph / dt;
    v -= t + t - t * t - 1;
  } else if (ph > 1 - dt) {
    double t = (ph - 1) / dt;
    v -= t * t + t + t + 1;
  }
  return v;
}

}  // namespace adsp
