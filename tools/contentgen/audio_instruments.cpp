/*
 * Renders single instrument notes into mono sample buffers. instrument_of maps a recipe's
 * instrument name to the enum. instrument_note sets a minimum held time, hands the note to one
 * per-instrument renderer and scales the result by velocity. Each renderer resizes out to the held
 * time plus its own release, fills it, and then shapes its envelope, mostly through asr. Negative
 * shape values fall back to each instrument's default through pick. The rng supplies start phases,
 * noise and the piano's knock, so the same generator state gives the same note.
 */
#include "tools/contentgen/audio_instruments.h"

#include <algorithm>
#include <cmath>

#include "tools/contentgen/audio_synth.h"

using namespace adsp;

// Exact, case-sensitive linear search; on an unknown name out is left untouched and the caller
// gets false.
bool instrument_of(const std::string& name, instrument& out) {
  static const std::pair<const char*, instrument> names[] = {
      {"piano", instrument::piano}, {"strings", instrument::strings}, {"pad", instrument::pad},
      {"bell", instrument::bell},   {"harp", instrument::harp},       {"flute", instrument::flute},
      {"choir", instrument::choir}, {"bass", instrument::bass}};
  for (auto& n : names)
    if (name == n.first) {
      out = n.second;
      return true;
    }
  return false;
}

// Only negative means unset, so an explicit 0 from a recipe is kept as 0.
static double pick(double v, double def) { return v >= 0 ? v : def; }

// Attack ramp, hold for dur, then release: the envelope of the sustained instruments.
static void asr(std::vector<float>& x, double rate, double attack, double dur, double release) {
  // Attack and release are held to at least one sample so the divisions below never divide by
  // zero. At 22050 Hz, a 0.35 s attack gives na = 7717 samples.
  size_t na = std::max<size_t>(1, (size_t)(attack * rate)), nd = (size_t)(dur * rate);
  size_t nr = std::max<size_t>(1, (size_t)(release * rate));
  for (size_t i = 0; i < x.size(); i++) {
    double g = i < na ? smooth01((double)i / na) : 1;
    if (i >= nd) g *= smooth01(1 - (double)(i - nd) / nr);
    x[i] *= (float)g;
  }
}

static void piano(double f, double dur, double vel, const inst_shape& sh, double rate, rng& r, std::vector<float>& out) {
  // Lower notes ring longer. At 220 Hz tau0 is 2.2 s; at 880 Hz it is 2.2 × 0.25^0.55 ≈ 1.03 s,
  // kept within 0.35..5 s.
  double tau0 = std::clamp(2.2 * std::pow(220 / f, 0.55), 0.35, 5.0);
  double release = pick(sh.release, 0.25);
  // The buffer never runs past six decay times, however long the key is held.
  double len = std::min(dur + release + 0.1, tau0 * 6.0);
  size_t n = (size_t)(len * rate), nd = (size_t)(std::min(dur, len) * rate);
  out.assign(n, 0.f);
  double bright = pick(sh.bright, 0.5);
  double tilt = 1.6 - 0.6 * vel - 0.5 * bright;
  // Partials stay below 0.45 × rate. At 440 Hz and 22050 Hz that allows 22, which is then capped
  // at 12. A fundamental above 0.45 × rate gives K ≤ 0, so only the knock sounds.
  int K = std::min(12, (int)(rate * 0.45 / f));
  const double B = 0.00018;
  // All partials advance together, sample by sample, as rotating phasors in fixed-size arrays
  // (their imaginary parts are the partials, starting at 0); unused lanes stay silent.
  constexpr int lanes = 16;
  float zr[lanes] = {}, zi[lanes] = {}, wr[lanes] = {}, wi[lanes] = {}, ef[lanes] = {}, es[lanes] = {}, kf[lanes] = {},
        ks[lanes] = {}, amp[lanes] = {};
  int P = 0;
  for (int k = 1; k <= K && P < lanes; k++) {
    // Stiffness stretches the partials sharp: for k = 12 the factor is sqrt(1 + 0.00018 × 144) ≈
    // 1.013.
    double fk = k * f * std::sqrt(1 + B * k * k);
    // Partials fall with their number, a little less for louder notes; the hammer's strike point
    // (about a seventh of the string) thins some of them out.
    double a = std::pow(1.0 / k, tilt) * (0.35 + 0.65 * std::fabs(std::sin(pi * k * 0.14)) / 0.43);
    // Higher partials decay faster. For k = 5 the divisor is 1 + 0.22 × 4^1.3 ≈ 2.33.
    double tk = tau0 / (1 + 0.22 * std::pow(k - 1, 1.3));
    // Two strings a hair apart for the lowest partials: the slow beating of a real unison.
    int strings = k <= 2 ? 2 : 1;
    // Partials 1 and 2 take two lanes each, so 12 partials use 14 of the 16 lanes.
    for (int s = 0; s < strings && P < lanes; s++, P++) {
      double fs = fk * (s ? 1.0006 : 1.0);
      amp[P] = (float)(a / strings);
      zr[P] = amp[P];
      wr[P] = (float)std::cos(twopi * fs / rate);
      wi[P] = (float)std::sin(twopi * fs / rate);
      // Two decay stages start at 0.6 + 0.4 = 1: a fast one at 0.18 × tk and a slow one at tk.
      ef[P] = 0.6f;
      es[P] = 0.4f;
      kf[P] = (float)std::exp(-1 / (tk * 0.18 * rate));
      ks[P] = (float)std::exp(-1 / (tk * rate));
    }
  }
  // Rendering runs in 256-sample blocks so that renormalising and the silence check happen once
  // per block, not per sample.
  for (size_t i0 = 0; i0 < n; i0 += 256) {
    size_t i1 = std::min(n, i0 + 256);
    for (size_t i = i0; i < i1; i++) {
      float acc = 0;
      for (int p = 0; p < lanes; p++) {
        // The output is read before rotating, so the first sample is 0 and the note starts at a
        // zero crossing.
        acc += zi[p] * (ef[p] + es[p]);
        float t = zr[p] * wr[p] - zi[p] * wi[p];
        zi[p] = zr[p] * wi[p] + zi[p] * wr[p];
        zr[p] = t;
        ef[p] *= kf[p];
        es[p] *= ks[p];
      }
      out[i] = acc;
    }
    // Keep each phasor's length exact; stop when every partial has died away.
    float live = 0;
    for (int p = 0; p < lanes; p++) {
      float m = std::sqrt(zr[p] * zr[p] + zi[p] * zi[p]);
      // Repeated float rotation lets the magnitude drift; rescaling to amp[p] undoes that without
      // touching the phase.
      if (m > 0) zr[p] *= amp[p] / m, zi[p] *= amp[p] / m;
      live += (ef[p] + es[p]) * amp[p];
    }
    // Breaking early leaves the rest of out at the zeros set by assign.
    if (live < 1e-5f) break;
  }
  // Damper after the key is released; a 3 ms onset; the knock of the hammer.
  size_t na = (size_t)(0.003 * rate);
  // Once the key is up, the gain falls with a 70 ms time constant on top of the partials' own
  // decay.
  double damp = std::exp(-1 / (0.07 * rate)), g = 1;
  for (size_t i = 0; i < n; i++) {
    if (i >= nd) g *= damp;
    double e = i < na ? (double)i / na : 1;
    out[i] *= (float)(g * e);
  }
  size_t nk = std::min(n, (size_t)(0.012 * rate));
  std::vector<float> knock(nk);
  // The knock is 12 ms of noise decaying with a 2 ms constant. instrument_note scales it by
  // velocity again, so its level goes with vel².
  for (size_t i = 0; i < nk; i++) knock[i] = (float)(r.bi() * std::exp(-(double)i / (0.002 * rate)));
  filter_run(knock.data(), nk, ftype::lowpass, std::min(4 * f + 500, 6000.0), 0, 0.7, rate);
  for (size_t i = 0; i < nk; i++) out[i] += knock[i] * (float)(0.15 * vel);
}

static void strings(double f, double dur, double vel, const inst_shape& sh, double rate, rng& r, std::vector<float>& out) {
  double attack = pick(sh.attack, 0.35), release = pick(sh.release, 0.7);
  size_t n = (size_t)((dur + release) * rate);
  out.assign(n, 0.f);
  // Three saws slightly flat, in tune and slightly sharp, each with a random start phase so that
  // notes differ.
  const double det[3] = {0.9961, 1.0, 1.0035};
  double ph[3] = {r.uni(), r.uni(), r.uni()}, vph = r.uni();
  // Vibrato depth fades in linearly over the first 0.35 s.
  double vibdelay = 0.35 * rate;
  svf flt;
  double bright = pick(sh.bright, 0.5);
  // The cutoff rises with brightness and velocity. At f = 220, bright 0.5 and vel 1 it is 220 ×
  // 5.5 + 600 = 1810 Hz, and never above 0.4 × rate.
  double cut = std::min(f * (3 + 5 * bright) + 600 * vel, rate * 0.4);
  flt.set(cut, 0.6, rate);
  for (size_t i = 0; i < n; i++) {
    double vd = std::min(1.0, i / vibdelay);
    // 2^(x/12) is 1 + x ln2 / 12 within a hair for the tenth of a semitone of a vibrato.
    double fm = 1 + 0.12 * 0.05776 * vd * tsin(vph);
    vph += 5.1 / rate;
    double v = 0;
    for (int k = 0; k < 3; k++) {
      double dt = f * det[k] * fm / rate;
      v += saw_blep(ph[k], dt);
      ph[k] += dt;
      if (ph[k] >= 1) ph[k] -= 1;
    }
    double lp, bp, hp;
    flt.tick(v / 3, lp, bp, hp);
    out[i] = (float)lp;
  }
  asr(out, rate, attack, dur, release);
}

static void pad(double f, double dur, double vel, const inst_shape& sh, double rate, rng& r, std::vector<float>& out) {
  double attack = pick(sh.attack, 0.9), release = pick(sh.release, 1.4);
  size_t n = (size_t)((dur + release) * rate);
  out.assign(n, 0.f);
  double p1 = r.uni(), p2 = r.uni(), p3 = r.uni();
  // Two triangles at ±0.3% beat slowly against each other, and a sine sits an octave below.
  double d1 = f * 1.003 / rate, d2 = f * 0.997 / rate, d3 = f * 0.5 / rate;
  for (size_t i = 0; i < n; i++) {
    // 4|p − 0.5| − 1 turns a phase in 0..1 into a triangle from 1 down to −1 and back.
    double v = (4 * std::fabs(p1 - 0.5) - 1) + (4 * std::fabs(p2 - 0.5) - 1) + 0.6 * tsin(p3);
    out[i] = (float)(v * 0.35);
    p1 += d1, p2 += d2, p3 += d3;
    if (p1 >= 1) p1 -= 1;
    if (p2 >= 1) p2 -= 1;
    if (p3 >= 1) p3 -= 1;
  }
  filter_run(out.data(), n, ftype::lowpass, std::min(f * 4 + 400, 5000.0), 0, 0.6, rate);
  asr(out, rate, attack, dur, release);
}

static void bell(double f, double dur, double vel, const inst_shape& sh, double rate, rng& r, std::vector<float>& out) {
  // The length is mostly the release: a held time adds at most 0.5 s.
  double len = pick(sh.release, 2.6) + std::min(dur, 0.5);
  size_t n = (size_t)(len * rate);
  out.assign(n, 0.f);
  double ph = 0, mph = 0, index = 1.2 + 1.5 * vel;
  // The FM index falls with a 0.5 s constant, so the tone mellows, while the level decays over a
  // quarter of the length.
  double kd = std::exp(-1 / (0.5 * rate)), ka = std::exp(-1 / (len / 4 * rate)), amp = 1;
  size_t na = (size_t)(0.002 * rate);
  for (size_t i = 0; i < n; i++) {
    // Phases here count in cycles (they wrap at 1), so index / twopi turns the index into cycles
    // of phase offset.
    double v = tsin(ph + index / twopi * tsin(mph));
    out[i] = (float)(v * amp * (i < na ? (double)i / na : 1));
    ph += f / rate;
    mph += f * 3.5 / rate;
    if (ph >= 1) ph -= 1;
    if (mph >= 1) mph -= 1;
    index *= kd;
    amp *= ka;
  }
  // The final 0.3 s fade brings the buffer to zero at its end.
  asr(out, rate, 0.002, len - 0.3, 0.3);
}

static void harp(double f, double dur, double vel, const inst_shape& sh, double rate, rng& r, std::vector<float>& out) {
  // Lower strings ring longer: 3.5 s at 220 Hz, kept within 0.8..5 s. The buffer is cut at t60
  // even if the note is held longer.
  double t60 = std::clamp(3.5 * std::pow(220 / f, 0.5), 0.8, 5.0);
  double len = std::min(t60, dur + pick(sh.release, 1.2));
  size_t n = (size_t)(len * rate);
  out.assign(n, 0.f);
  synth_pluck(out.data(), n, rate, f, t60, pick(sh.bright, 0.35 + 0.3 * vel), r);
  // The softened noise burst is quiet: bring a pluck up to the level of the other voices.
  for (auto& v : out) v *= 3.5f;
  asr(out, rate, 0.002, len - 0.25, 0.25);
}

static void flute(double f, double dur, double vel, const inst_shape& sh, double rate, rng& r, std::vector<float>& out) {
  double attack = pick(sh.attack, 0.08), release = pick(sh.release, 0.2);
  size_t n = (size_t)((dur + release) * rate);
  out.assign(n, 0.f);
  std::vector<float> breath(n);
  for (size_t i = 0; i < n; i++) breath[i] = (float)r.bi();
  // The breath noise is band-passed around twice the fundamental, with the centre kept at or below
  // 0.4 × rate.
  filter_run(breath.data(), n, ftype::bandpass, std::min(f * 2, rate * 0.4), 0, 2.5, rate);
  double ph = 0, vph = r.uni();
  for (size_t i = 0; i < n; i++) {
    double vd = std::min(1.0, i / (0.3 * rate));
    double fm = 1 + 0.1 * 0.05776 * vd * tsin(vph);
    vph += 4.8 / rate;
    // A sine with weak second and third harmonics, plus the breath mixed in at a quarter level.
    double v = tsin(ph) + 0.18 * tsin(2 * ph) + 0.06 * tsin(3 * ph);
    out[i] = (float)(v * 0.8 + breath[i] * 0.25);
    ph += f * fm / rate;
    if (ph >= 1) ph -= 1;
  }
  asr(out, rate, attack, dur, release);
}

static void choir(double f, double dur, double vel, const inst_shape& sh, double rate, rng& r, std::vector<float>& out) {
  double attack = pick(sh.attack, 0.6), release = pick(sh.release, 0.9);
  size_t n = (size_t)((dur + release) * rate);
  std::vector<float> src(n);
  double p1 = r.uni(), p2 = r.uni(), vph = r.uni();
  for (size_t i = 0; i < n; i++) {
    // The choir's vibrato is at full depth from the first sample, unlike strings and flute, which
    // fade it in.
    double fm = 1 + 0.15 * 0.05776 * tsin(vph);
    vph += 5.3 / rate;
    double d1 = f * 1.004 * fm / rate, d2 = f * 0.996 * fm / rate;
    src[i] = (float)(0.5 * (saw_blep(p1, d1) + saw_blep(p2, d2)));
    p1 += d1, p2 += d2;
    if (p1 >= 1) p1 -= 1;
    if (p2 >= 1) p2 -= 1;
  }
  // Formants of an open "ah".
  static const double fr[3] = {730, 1090, 2440}, am[3] = {1.0, 0.5, 0.22};
  out.assign(n, 0.f);
  std::vector<float> band;
  for (int k = 0; k < 3; k++) {
    // Each formant filters a fresh copy of src, so the three band-passes act in parallel and are
    // summed, not chained.
    band = src;
    filter_run(band.data(), n, ftype::bandpass, fr[k], 0, 6, rate);
    for (size_t i = 0; i < n; i++) out[i] += band[i] * (float)am[k];
  }
  asr(out, rate, attack, dur, release);
}

static void bass(double f, double dur, double vel, const inst_shape& sh, double rate, rng& r, std::vector<float>& out) {
  double attack = pick(sh.attack, 0.02), release = pick(sh.release, 0.3);
  size_t n = (size_t)((dur + release) * rate);
  out.assign(n, 0.f);
  // e decays with a 1.5 s constant, taking the level from 1.0 towards 0.7 over a long note.
  double ph = 0, k = std::exp(-1 / (1.5 * rate)), e = 1;
  for (size_t i = 0; i < n; i++) {
    double v = tsin(ph) + 0.25 * (4 * std::fabs(ph - 0.5) - 1);
    out[i] = (float)(v * (0.7 + 0.3 * e));
    e *= k;
    ph += f / rate;
    if (ph >= 1) ph -= 1;
  }
  // A fixed 700 Hz low-pass, independent of pitch and brightness.
  filter_run(out.data(), n, ftype::lowpass, 700, 0, 0.6, rate);
  asr(out, rate, attack, dur, release);
}

void instrument_note(instrument ins, double f, double dur, double vel, const inst_shape& sh, double rate, rng& r,
                     std::vector<float>& out) {
  // A floor of 20 ms keeps very short notes from collapsing to an empty held part.
  dur = std::max(dur, 0.02);
  switch (ins) {
    case instrument::piano: piano(f, dur, vel, sh, rate, r, out); break;
    case instrument::strings: strings(f, dur, vel, sh, rate, r, out); break;
    case instrument::pad: pad(f, dur, vel, sh, rate, r, out); break;
    case instrument::bell: bell(f, dur, vel, sh, rate, r, out); break;
    case instrument::harp: harp(f, dur, vel, sh, rate, r, out); break;
    case instrument::flute: flute(f, dur, vel, sh, rate, r, out); break;
    case instrument::choir: choir(f, dur, vel, sh, rate, r, out); break;
    case instrument::bass: bass(f, dur, vel, sh, rate, r, out); break;
  }
  // Velocity scales every instrument last. Piano, strings and bell also use it to shape their
  // tone.
  for (auto& v : out) v *= (float)vel;
}
