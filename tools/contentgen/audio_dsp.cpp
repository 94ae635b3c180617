/*
 * Implements the numeric helpers declared in audio_dsp.h: hashing and generator seeding, a shared
 * sine table, a sweepable state-variable filter, a DC blocker, a comb-and-all-pass reverb, wrapped
 * mixing into loop buffers and peak normalisation. The reverb keeps its delay lines between calls,
 * so init must run before run, and successive run calls continue one signal.
 */
#include "tools/contentgen/audio_dsp.h"

#include <algorithm>

namespace adsp {

uint64_t hash64(std::string_view s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

rng::rng(uint64_t seed) {
  uint64_t z = seed + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  // Forcing the low bit keeps the state nonzero; a zero state would make next() return zero
  // forever.
  s = (z ^ (z >> 31)) | 1;
}

const std::vector<double> tsin_table = [] {
  // One extra entry past a full cycle lets tsin read index i + 1 when i is 4095.
  std::vector<double> t(4097);
  for (size_t i = 0; i < t.size(); i++) t[i] = std::sin(twopi * (double)i / 4096);
  return t;
}();

void svf::set(double freq, double q, double rate) {
  // The clamp keeps tan() finite and below its pole at half the rate; the floor on q caps k at 20.
  freq = std::clamp(freq, 5.0, rate * 0.45);
  g = std::tan(pi * freq / rate);
  k = 1 / std::max(q, 0.05);
  a1 = 1 / (1 + g * (g + k));
  a2 = g * a1;
  a3 = g * a2;
}

void filter_run(float* x, size_t n, ftype type, double f0, double f1, double q, double rate) {
  if (type == ftype::none || n == 0) return;
  svf f;
  bool sweep = f1 > 0 && f1 != f0;
  f.set(f0, q, rate);
  // Coefficients follow the sweep every 16 samples: smooth enough, and tan() stays off the hot path.
  for (size_t i = 0; i < n; i++) {
    // Cutoff follows f0·(f1/f0)^(i/n): with f0 100, f1 400, the block's middle gets 200 Hz.
    if (sweep && (i & 15) == 0) f.set(f0 * std::pow(f1 / f0, (double)i / n), q, rate);
    double lp, bp, hp;
    f.tick(x[i], lp, bp, hp);
    x[i] = (float)(type == ftype::lowpass ? lp : type == ftype::highpass ? hp : bp);
  }
}

void dcblock(float* x, size_t n, double rate) {
  // At 32000 Hz, r ≈ 0.99607; y = x − previous x + r·previous y.
  double r = 1 - twopi * 20 / rate, xm = 0, ym = 0;
  for (size_t i = 0; i < n; i++) {
    double y = x[i] - xm + r * ym;
    xm = x[i];
    ym = y;
    x[i] = (float)y;
  }
}

void reverb::init(double rate, double size, double damp) {
  static const int combs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int alls[4] = {556, 441, 341, 225};
  double sc = rate / 44100.0;
  for (int c = 0; c < 2; c++) {
    int spread = c ? 23 : 0;
    for (int i = 0; i < 8; i++) {
      // Delays scale with the rate: the 1116-sample comb becomes 809 at 32000 Hz; the floor of 8
      // keeps short rates usable.
      comb[c][i].buf.assign((size_t)std::max(8.0, (combs[i] + spread) * sc), 0.f);
      comb[c][i].pos = 0;
      comb[c][i].store = 0;
    }
    for (int i = 0; i < 4; i++) {
      allp[c][i].buf.assign((size_t)std::max(4.0, (alls[i] + spread) * sc), 0.f);
      allp[c][i].pos = 0;
    }
  }
  // Feedback spans 0.7 to 0.98, and damping spans 0 to 0.4, so the combs always decay.
  feedback = (float)(0.7 + 0.28 * std::clamp(size, 0.0, 1.0));
  damp1 = (float)(0.4 * std::clamp(damp, 0.0, 1.0));
  damp2 = 1 - damp1;
}

void reverb::run(const float* in, float* outl, float* outr, size_t n, float wet) {
  float* outs[2] = {outl, outr};
  for (int c = 0; c < 2; c++) {
    float* out = outs[c];
    // A null channel is skipped; the other channel's output is still added into, not overwritten.
    if (!out) continue;
    for (size_t i = 0; i < n; i++) {
      float x = in[i] * 0.015f, acc = 0;
      for (auto& cb : comb[c]) {
        float o = cb.buf[cb.pos];
        cb.store = o * damp2 + cb.store * damp1;
        cb.buf[cb.pos] = x + cb.store * feedback;
        if (++cb.pos == cb.buf.size()) cb.pos = 0;
        acc += o;
      }
      for (auto& ap : allp[c]) {
        float b = ap.buf[ap.pos];
        ap.buf[ap.pos] = acc + b * 0.5f;
        if (++ap.pos == ap.buf.size()) ap.pos = 0;
        acc = b - acc;
      }
      out[i] += acc * wet * 3;
    }
  }
}

void add_wrapped(float* dst, size_t L, size_t at, const float* src, size_t m, float gain) {
  if (L == 0) return;
  // With L 100, at 250 and m 80, writing starts at 50: 50 samples fill 50..99, then 30 fill 0..29.
  at %= L;
  size_t i = 0;
  while (i < m) {
    size_t run = std::min(m - i, L - at);
    for (size_t k = 0; k < run; k++) dst[at + k] += src[i + k] * gain;
    i += run;
    at = 0;
  }
}

float peak(const float* x, size_t n) {
  float p = 0;
  for (size_t i = 0; i < n; i++) p = std::max(p, std::fabs(x[i]));
  return p;
}

void normalise(float* x, size_t n, double target) {
  float p = peak(x, n);
  // Near-silent buffers are left unscaled so the gain cannot blow up.
  if (p < 1e-9f) return;
  float g = (float)(target / p);
  for (size_t i = 0; i < n; i++) x[i] *= g;
}

}  // namespace adsp
