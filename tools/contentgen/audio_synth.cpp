/*
 * Renders the synth layers of a recipe line into a mono float buffer. synth_layer is the entry
 * point: it picks a layer function by the line's kind and renders into a zeroed scratch buffer.
 * For kinds that do not filter themselves it then runs the shared hp/bp/lp filters, and finally it
 * adds the result into out at the line's gain. Each layer function reads its keys, renders every
 * note into its own buffer starting at an arp offset, shapes that note with env_apply and sums it
 * in. The loop flag is passed all the way down: frequencies are rounded to whole cycles of the
 * buffer, filters run cyclically, crackle clicks wrap and envelopes default to flat. One rng is
 * shared by every layer, so the random draws depend on the order of the calls.
 */
#include "tools/contentgen/audio_synth.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace adsp;

// Modal presets: frequency ratios, decay times (s) and amplitudes of the strongest resonances.
struct material {
  // ratios scale the base frequency, decays are time constants in seconds and amps are levels, all
  // indexed by resonance.
  const char* name;
  std::vector<double> ratios, decays, amps;
};
// layer_modal searches this table by name and fails on a name that is not in it.
static const material materials[] = {
    {"glass", {1, 2.32, 4.25, 6.63, 9.38}, {1.1, 0.8, 0.55, 0.35, 0.25}, {1, 0.55, 0.35, 0.2, 0.12}},
    {"metal", {1, 2.76, 5.40, 8.93, 13.34}, {1.4, 0.9, 0.6, 0.4, 0.3}, {1, 0.6, 0.4, 0.25, 0.15}},
    {"bell", {0.5, 1, 1.19, 1.5, 2, 2.51, 3.01}, {3, 2.4, 1.9, 1.5, 1.2, 0.9, 0.7}, {0.5, 1, 0.6, 0.4, 0.5, 0.25, 0.15}},
    {"wood", {1, 2.57, 4.4, 6.9}, {0.12, 0.07, 0.045, 0.03}, {1, 0.5, 0.3, 0.15}},
    {"stone", {1, 1.71, 2.93, 4.31, 5.83, 7.4}, {0.09, 0.07, 0.055, 0.045, 0.035, 0.03}, {1, 0.8, 0.6, 0.45, 0.3, 0.2}},
    {"drum", {1, 1.59, 2.14, 2.3, 2.65, 2.92}, {0.35, 0.22, 0.16, 0.13, 0.1, 0.08}, {1, 0.5, 0.35, 0.3, 0.2, 0.15}},
    {"chime", {1, 2.76, 5.40, 8.93}, {1.6, 1.0, 0.6, 0.4}, {1, 0.35, 0.15, 0.08}},
};

// Without a loop, attack and release default to 2 ms and 10 ms. Sustain defaults to 0 when a decay
// is given, so the sound falls away to silence, and to 1 otherwise. Sustain is not clamped.
envelope env_read(const rline& l, bool loop) {
  envelope e;
  e.attack = std::max(0.0, l.num("attack", loop ? 0 : 0.002));
  e.decay = std::max(0.0, l.num("decay", 0));
  e.sustain = l.num("sustain", e.decay > 0 ? 0.0 : 1.0);
  e.release = std::max(0.0, l.num("release", loop ? 0 : 0.01));
  return e;
}

// Gain is sustain + (1 - sustain) * lvl. lvl starts at 1 and is multiplied by k on each sample
// after the attack, so the decay starts when the attack ends. Example: decay 0.1 s at 48000 Hz
// gives k = exp(-1/4800), so lvl is about 0.37 after 0.1 s.
void env_apply(float* x, size_t n, double rate, const envelope& e) {
  size_t na = (size_t)(e.attack * rate), nr = std::min(n, (size_t)(e.release * rate));
  // A flat envelope leaves the samples untouched.
  if (na == 0 && nr == 0 && e.decay <= 0 && e.sustain == 1) return;
  double k = e.decay > 0 ? std::exp(-1 / (e.decay * rate)) : 1, lvl = 1;
  for (size_t i = 0; i < n; i++) {
    double g = e.sustain + (1 - e.sustain) * lvl;
    if (i < na) g *= smooth01((double)i / na);
    else lvl *= k;
    // The release covers the last nr samples, with nr clamped to n. On a short buffer it can
    // overlap the attack, and then both ramps multiply.
    if (i + nr >= n && nr > 0) g *= smooth01((double)(n - 1 - i) / nr);
    x[i] *= (float)g;
  }
}

// count is kept at 1 or more. The other keys are not range-checked.
repeat_plan repeat_read(const rline& l) {
  repeat_plan p;
  p.count = std::max(1, l.inum("repeat", 1));
  p.at = l.num("at", 0);
  p.every = l.num("every", 0.25);
  p.jitter = l.num("jitter", 0);
  p.vary = l.num("vary", 0);
  p.gvary = l.num("gvary", 0);
  return p;
}

// Oscillator of one wave shape; phase in cycles.
enum class wshape { sine, tri, saw, square };

// fail does not return, so no return is needed after it.
static wshape read_wave(const rline& l) {
  std::string w = l.word("wave", "sine");
  if (w == "sine") return wshape::sine;
  if (w == "tri") return wshape::tri;
  if (w == "saw") return wshape::saw;
  if (w == "square") return wshape::square;
  l.fail("wave is sine, tri, saw or square, not '" + w + "'");
}

// Frequency along a contour of points spread evenly over the glide time, exponential between them.
static double contour_at(const std::vector<double>& c, double x) {
  // x is the fraction of the glide time that has passed. Past 1 it is clamped, so the last point
  // holds. k is capped at size-2, so x = 1 uses the last segment with f = 1. Example:
  // {800,400,200} at x = 0.75 gives pos 1.5, k 1 and 400 * 0.5^0.5, about 283 Hz.
  if (c.size() == 1) return c[0];
  double pos = std::clamp(x, 0.0, 1.0) * (c.size() - 1);
  size_t k = std::min((size_t)pos, c.size() - 2);
  double f = pos - k;
  return c[k] * std::pow(c[k + 1] / c[k], f);
}

static void tone_one(const rline& l, float* out, size_t n, double rate, const std::vector<double>& contour, double mul,
                     double pitch, wshape w, const std::vector<double>& harm, rng& r, bool loop) {
  // By default the glide spans the whole buffer. ng is at least 1, so i/ng never divides by zero.
  double glide = l.num("glide", (double)n / rate);
  double fmratio = l.num("fm", 0);
  auto idx = l.glide("index", 0);
  double vib = l.num("vib", 0), vibdepth = l.num("vibdepth", vib > 0 ? 0.3 : 0);
  double ph = 0, mph = 0, vph = r.uni();
  size_t ng = std::max<size_t>(1, (size_t)(glide * rate));
  // In a loop every rate is a whole number of cycles of the loop, so the wave meets its own start.
  double secs = (double)n / rate;
  // Example: with secs = 2, 440.3 Hz makes 880.6 cycles, which round to 881, so the frequency
  // becomes 440.5 Hz. Any rate is kept at one cycle or more.
  auto whole = [&](double f) { return loop ? std::max(1.0, std::round(f * secs)) / secs : f; };
  vib = vib > 0 ? whole(vib) : 0;
  for (size_t i = 0; i < n; i++) {
    double f = whole(contour_at(contour, (double)i / ng) * mul * pitch);
    if (vib > 0) {
      // A deviation symmetric around f (not an exponential one), so the mean pitch stays f and a
      // loop's phase closes.
      f *= 1 + (std::pow(2.0, vibdepth / 12) - 1) * std::sin(twopi * vph);
      vph += vib / rate;
    }
    double dt = f / rate;
    double p = ph;
    if (fmratio > 0) {
      // The FM index moves linearly from the glide's first value to its last across the buffer. It
      // is added to the phase in radians, so it is divided by twopi to turn it into cycles.
      double index = idx.first + (idx.second - idx.first) * ((double)i / n);
      p += index / twopi * std::sin(twopi * mph);
      mph += whole(f * fmratio) / rate;
      mph -= std::floor(mph);
      // The modulation can push p below 0, so it is wrapped back into [0,1).
      p -= std::floor(p);
    }
    double v;
    switch (w) {
      case wshape::sine:
        if (harm.empty()) {
          v = std::sin(twopi * p);
        } else {
          v = 0;
          for (size_t k = 0; k < harm.size(); k++)
            if (f * (k + 1) < rate * 0.45) v += harm[k] * std::sin(twopi * p * (k + 1));
        }
        break;
      // At p = 0 the value is 1 and at p = 0.5 it is -1.
      case wshape::tri: v = 4 * std::fabs(p - 0.5) - 1; break;
      case wshape::saw: v = saw_blep(p, std::min(dt, 0.5)); break;
      // Square wave: a saw minus the same saw half a cycle later.
      default: {
        double q = p + 0.5;
        q -= std::floor(q);
        v = saw_blep(p, std::min(dt, 0.5)) - saw_blep(q, std::min(dt, 0.5));
        break;
      }
    }
    out[i] += (float)v;
    ph += dt;
    ph -= std::floor(ph);
  }
}

static void layer_tone(const rline& l, float* out, size_t n, double rate, rng& r, double pitch, bool loop) {
  auto freqs = l.contours("freq");
  if (freqs.empty()) freqs.push_back({440});
  for (auto& c : freqs)
    for (double f : c)
      if (f <= 0) l.fail("frequencies must be above 0");
  wshape w = read_wave(l);
  auto harm = l.nums("harm");
  double detune = l.num("detune", 0), arp = l.num("arp", 0);
  envelope e = env_read(l, loop);
  std::vector<float> tmp;
  for (size_t j = 0; j < freqs.size(); j++) {
    // off is clamped to n, so m cannot wrap. A note that starts past the end renders nothing.
    size_t off = std::min(n, (size_t)(arp * j * rate));
    size_t m = n - off;
    tmp.assign(m, 0.f);
    if (detune > 0) {
      // d is half the detune in each direction. Example: detune 10 makes two voices at +5 and -5
      // cents, summed and then halved.
      double d = std::pow(2.0, detune / 2400);
      tone_one(l, tmp.data(), m, rate, freqs[j], d, pitch, w, harm, r, loop);
      tone_one(l, tmp.data(), m, rate, freqs[j], 1 / d, pitch, w, harm, r, loop);
      for (auto& v : tmp) v *= 0.5f;
    } else {
      tone_one(l, tmp.data(), m, rate, freqs[j], 1, pitch, w, harm, r, loop);
    }
    env_apply(tmp.data(), m, rate, e);
    float g = (float)(1.0 / std::sqrt((double)freqs.size()));
    for (size_t i = 0; i < m; i++) out[off + i] += tmp[i] * g;
  }
}

// Fills x with noise of a colour: white, pink (-3 dB/octave) or brown (-6 dB/octave). In a loop the
// colouring filters run around the circle, so the noise closes without a seam.
static void make_noise(float* x, size_t n, const std::string& color, rng& r, const rline& l, bool loop) {
  // White noise is the raw r.bi() draws. The colour filters below write to out and are copied back
  // only at the end.
  for (size_t i = 0; i < n; i++) x[i] = (float)r.bi();
  if (color == "white") return;
  std::vector<float> out(n);
  if (color == "pink") {
    double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
    // A sum of six one-pole filters plus a one-sample-delayed term (b6). The state is captured by
    // reference, so it carries across the calls that run_cyclic makes.
    auto proc = [&](const float* in, float* o, size_t m, size_t) {
      for (size_t i = 0; i < m; i++) {
        double w = in[i];
        b0 = 0.99886 * b0 + w * 0.0555179;
        b1 = 0.99332 * b1 + w * 0.0750759;
        b2 = 0.96900 * b2 + w * 0.1538520;
        b3 = 0.86650 * b3 + w * 0.3104856;
        b4 = 0.55000 * b4 + w * 0.5329522;
        b5 = -0.7616 * b5 - w * 0.0168980;
        o[i] = (float)((b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362) * 0.2);
        b6 = w * 0.115926;
      }
    };
    if (loop) run_cyclic(x, out.data(), n, n, proc);
    else proc(x, out.data(), n, 0);
  } else if (color == "brown") {
    double y = 0;
    auto proc = [&](const float* in, float* o, size_t m, size_t) {
      for (size_t i = 0; i < m; i++) {
        // A leaky integrator with a pole at 0.995. It stays bounded, unlike a pure running sum.
        y = 0.995 * y + in[i] * 0.1;
        o[i] = (float)(y * 2.5);
      }
    };
    if (loop) run_cyclic(x, out.data(), n, n, proc);
    else proc(x, out.data(), n, 0);
  } else {
    l.fail("color is white, pink or brown, not '" + color + "'");
  }
  std::copy(out.begin(), out.end(), x);
}

// A fixed state-variable filter over x; in a loop it runs around the circle first.
static void filter_fixed(float* x, size_t n, ftype t, double f, double q, double rate, bool loop) {
  // The filter state lives outside the lambda, so a cyclic run continues from where the previous
  // pass ended.
  svf s;
  s.set(f, q, rate);
  std::vector<float> out(n);
  auto proc = [&](const float* in, float* o, size_t m, size_t) {
    for (size_t i = 0; i < m; i++) {
      double lp, bp, hp;
      s.tick(in[i], lp, bp, hp);
      o[i] = (float)(t == ftype::lowpass ? lp : t == ftype::highpass ? hp : bp);
    }
  };
  if (loop) run_cyclic(x, out.data(), n, n, proc);
  else proc(x, out.data(), n, 0);
  std::copy(out.begin(), out.end(), x);
}

static void apply_filters(const rline& l, float* x, size_t n, double rate, double pitch, bool loop) {
  // hp, bp and lp are applied in that order, each one that is present in series. Cutoffs follow
  // pitch. q is capped at 2 for highpass and lowpass but not for bandpass.
  double q = l.num("q", 0.707);
  const char* keys[3] = {"hp", "bp", "lp"};
  const ftype types[3] = {ftype::highpass, ftype::bandpass, ftype::lowpass};
  for (int k = 0; k < 3; k++) {
    if (!l.has(keys[k])) continue;
    auto f = l.glide(keys[k], 0);
    double qq = types[k] == ftype::bandpass ? q : std::min(q, 2.0);
    // A sweep has a start and an end, so it cannot close a loop: loops take its start.
    if (loop || f.first == f.second) filter_fixed(x, n, types[k], f.first * pitch, qq, rate, loop);
    else filter_run(x, n, types[k], f.first * pitch, f.second * pitch, qq, rate);
  }
}

static void layer_noise(const rline& l, float* out, size_t n, double rate, rng& r, double pitch, bool loop) {
  std::vector<float> tmp(n);
  make_noise(tmp.data(), n, l.word("color", "white"), r, l, loop);
  apply_filters(l, tmp.data(), n, rate, pitch, loop);
  env_apply(tmp.data(), n, rate, env_read(l, loop));
  for (size_t i = 0; i < n; i++) out[i] += tmp[i];
}

// Karplus-Strong: a burst of noise circulating in a delay line one period long, softened each trip.
void synth_pluck(float* out, size_t n, double rate, double f, double t60, double bright, rng& r) {
  // Frequencies of 20 Hz or below, or above 0.4 of the rate, add nothing.
  if (f <= 20 || f > rate * 0.4) return;
  double period = rate / f - 0.5;  // the two-point average adds half a sample of delay
  // Example: 48000 Hz and f 440 give a period of 108.59, so ip = 108 and frac is about 0.59.
  size_t ip = (size_t)std::floor(period);
  double frac = period - ip;
  std::vector<double> y(n, 0.0);
  // Excitation: one period of lowpassed noise without offset, brighter for higher bright.
  double lp = 0, a = 0.1 + 0.85 * std::clamp(bright, 0.0, 1.0), mean = 0;
  size_t ne = std::min(n, ip + 1);
  for (size_t i = 0; i < ne; i++) {
    lp += a * (r.bi() - lp);
    y[i] = lp;
    mean += lp;
  }
  for (size_t i = 0; i < ne; i++) y[i] -= mean / std::max<size_t>(ne, 1);
  // g is applied once per trip around the delay line, so after t60 * f trips the level is 0.001,
  // which is -60 dB. Example: t60 1.5 and f 440 give 660 trips and g of about 0.9896.
  double g = std::pow(0.001, 1.0 / (std::max(t60, 0.01) * f));
  for (size_t i = ne; i < n; i++) {
    // y[i - period] and one sample before it, read with linear interpolation.
    size_t k = i - ip;
    double d0 = y[k] * (1 - frac) + (k >= 1 ? y[k - 1] : 0) * frac;
    double d1 = (k >= 1 ? y[k - 1] : 0) * (1 - frac) + (k >= 2 ? y[k - 2] : 0) * frac;
    y[i] = g * 0.5 * (d0 + d1);
  }
  for (size_t i = 0; i < n; i++) out[i] += (float)y[i];
}

static void layer_pluck(const rline& l, float* out, size_t n, double rate, rng& r, double pitch, bool loop) {
  // freq values are plain numbers here; for a glide only its start is kept. Unlike tone, notes are
  // summed without scaling.
  auto freqs = l.nums("freq");
  if (freqs.empty()) freqs.push_back(220);
  double t60 = l.num("t60", 1.5), bright = l.num("bright", 0.5), arp = l.num("arp", 0);
  envelope e = env_read(l, loop);
  std::vector<float> tmp;
  for (size_t j = 0; j < freqs.size(); j++) {
    size_t off = std::min(n, (size_t)(arp * j * rate));
    tmp.assign(n - off, 0.f);
    synth_pluck(tmp.data(), tmp.size(), rate, freqs[j] * pitch, t60, bright, r);
    env_apply(tmp.data(), tmp.size(), rate, e);
    for (size_t i = 0; i < tmp.size(); i++) out[off + i] += tmp[i];
  }
}

// Struck object: decaying resonances plus a short filtered click for the strike itself.
static void layer_modal(const rline& l, float* out, size_t n, double rate, rng& r, double pitch, bool loop) {
  // ratios, decays and amps override the material's lists one by one. When ratios is longer than
  // the others, a missing decay reuses the last one and a missing amp is half of the last one.
  std::string mat = l.word("material", "metal");
  const material* m = nullptr;
  for (auto& x : materials)
    if (mat == x.name) m = &x;
  if (!m) l.fail("unknown material '" + mat + "' (glass, metal, bell, wood, stone, drum, chime)");
  auto ratios = l.has("ratios") ? l.nums("ratios") : m->ratios;
  auto decays = l.has("decays") ? l.nums("decays") : m->decays;
  auto amps = l.has("amps") ? l.nums("amps") : m->amps;
  double dscale = l.num("dscale", 1), spread = l.num("spread", 0);
  auto freqs = l.nums("freq");
  if (freqs.empty()) freqs.push_back(440);
  double arp = l.num("arp", 0), strike = l.num("strike", 0.6), hard = l.num("hard", 5000);
  envelope e = env_read(l, loop);
  std::vector<float> tmp;
  for (size_t j = 0; j < freqs.size(); j++) {
    size_t off = std::min(n, (size_t)(arp * j * rate));
    size_t len = n - off;
    tmp.assign(len, 0.f);
    for (size_t k = 0; k < ratios.size(); k++) {
      // spread scales a random per-resonance offset of r.bi() percent. Resonances at 0.45 of the
      // rate or above are skipped.
      double f = freqs[j] * pitch * ratios[k] * (1 + spread * r.bi() * 0.01);
      if (f >= rate * 0.45) continue;
      double tau = (k < decays.size() ? decays[k] : decays.back()) * dscale;
      double amp = k < amps.size() ? amps[k] : amps.back() * 0.5;
      // The imaginary part of a shrinking rotating phasor: a decaying sine that starts at 0, so the
      // onset never clicks.
      double dk = std::exp(-1 / (tau * rate));
      double zr = amp, zi = 0, wr = dk * std::cos(twopi * f / rate), wi = dk * std::sin(twopi * f / rate);
      // The sine stops after 8 time constants, when it has fallen to exp(-8), about 0.03%, of its
      // start.
      size_t live = std::min(len, (size_t)(tau * rate * 8));
      for (size_t i = 0; i < live; i++) {
        tmp[i] += (float)zi;
        double t = zr * wr - zi * wi;
        zi = zr * wi + zi * wr;
        zr = t;
      }
    }
    if (strike > 0) {
      // The strike: 3 ms of noise, filtered to the hardness of the hammer.
      size_t ns = std::min(len, (size_t)(0.004 * rate));
      std::vector<float> c(ns);
      for (size_t i = 0; i < ns; i++) c[i] = (float)(r.bi() * std::exp(-(double)i / (0.0008 * rate)));
      filter_run(c.data(), ns, ftype::lowpass, hard, 0, 0.7, rate);
      for (size_t i = 0; i < ns; i++) tmp[i] += (float)(strike * c[i]);
    }
    env_apply(tmp.data(), len, rate, e);
    for (size_t i = 0; i < len; i++) out[off + i] += tmp[i];
  }
}

// Random clicks (a fire, gravel, paper): Poisson times, power-law loudness, one band filter.
static void layer_crackle(const rline& l, float* out, size_t n, double rate, rng& r, double pitch, bool loop) {
  // The gaps between clicks are exponential draws with mean 1/rate seconds, and the rate is
  // floored at 0.01. A larger spread makes quiet clicks more common, since u^spread shrinks as
  // spread grows. The sign of each click is random.
  double perSec = l.num("rate", 30), spread = l.num("spread", 3), click = l.num("click", 0.002);
  std::vector<float> tmp(n, 0.f);
  double t = 0;
  size_t nc = std::max<size_t>(2, (size_t)(click * rate));
  while (true) {
    t += -std::log(1 - r.uni()) / std::max(perSec, 0.01);
    size_t at = (size_t)(t * rate);
    if (at >= n) break;
    double a = std::pow(r.uni(), spread) * (r.uni() < 0.5 ? -1 : 1);
    // Each click lasts nc samples (at least 2) and decays by e^-3 across them. In a loop a click
    // wraps to the buffer's start; otherwise it is cut at the end.
    for (size_t i = 0; i < nc && (loop || at + i < n); i++) tmp[(at + i) % n] += (float)(a * r.bi() * std::exp(-3.0 * i / nc));
  }
  // The default 2500 Hz bandpass is used only when the line names no filter of its own.
  if (!l.has("bp") && !l.has("lp") && !l.has("hp")) filter_fixed(tmp.data(), n, ftype::bandpass, 2500 * pitch, 0.8, rate, loop);
  apply_filters(l, tmp.data(), n, rate, pitch, loop);
  env_apply(tmp.data(), n, rate, env_read(l, loop));
  for (size_t i = 0; i < n; i++) out[i] += tmp[i];
}

// This list must match the kinds that synth_layer renders.
bool synth_is_layer(const std::string& kind) {
  return kind == "tone" || kind == "noise" || kind == "pluck" || kind == "modal" || kind == "crackle";
}

bool synth_layer(const rline& l, float* out, size_t n, double rate, rng& r, double pitch, bool loop) {
  std::vector<float> tmp(n, 0.f);
  bool filtered = false;
  // An empty buffer still reports whether the kind is known.
  if (n == 0) return synth_is_layer(l.kind);
  if (l.kind == "tone") layer_tone(l, tmp.data(), n, rate, r, pitch, loop);
  else if (l.kind == "noise") layer_noise(l, tmp.data(), n, rate, r, pitch, loop), filtered = true;
  else if (l.kind == "pluck") layer_pluck(l, tmp.data(), n, rate, r, pitch, loop);
  else if (l.kind == "modal") layer_modal(l, tmp.data(), n, rate, r, pitch, loop);
  else if (l.kind == "crackle") layer_crackle(l, tmp.data(), n, rate, r, pitch, loop), filtered = true;
  else return false;
  // Tones, strings and struck objects may be coloured by the same filters as noise.
  if (!filtered) apply_filters(l, tmp.data(), n, rate, pitch, loop);
  // gain is a plain linear factor.
  float g = (float)l.num("gain", 1);
  for (size_t i = 0; i < n; i++) out[i] += tmp[i] * g;
  return true;
}
