// Ambience: seamless loops of a place. Everything in a block is periodic in the loop's length:
// noise beds are cyclic buffers run through their filters around the circle (see run_cyclic),
// slow movements complete whole cycles, and events (drops, birds, crackles) that start near the
// end ring on into the start. A block with "loop 0" is a one-shot with a gentle fade at both ends.
//
// Layers: noise, rain, wind, waves, water, stream, drips, bubbles, fire, birds, crickets, hum,
// ticks, creaks, chimes, rumble, shimmer (keys in content/audio/ambience.txt).
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/contentgen/audio_dsp.h"
#include "tools/contentgen/audio_gen.h"
#include "tools/contentgen/audio_synth.h"

using namespace adsp;

namespace {

// Every layer draws from the one rng r in block-line order, so adding or reordering a line changes
// the randomness of every later layer.
struct loopctx {
  size_t L;
  double rate;
  rng* r;
  size_t warm;  // samples a filter runs around the circle before its output counts
};

// A slow periodic movement: a sum of three sines whose cycle counts divide the loop, near hz.
struct lfo {
  // w is in cycles per sample, and ph is a start phase in cycles.
  double w[3], ph[3], amp[3];
  lfo(const loopctx& c, double hz, rng& r) {
    double secs = c.L / c.rate;
    for (int k = 0; k < 3; k++) {
      // Each component's cycle count is rounded to a whole number (at least 1) so it ends where it
      // starts: at hz 0.08 over 24 s the counts are round(1.92) = 2, round(3.26) = 3 and
      // round(5.57) = 6.
      double cycles = std::max(1.0, std::round(hz * secs * (k == 0 ? 1 : k == 1 ? 1.7 : 2.9)));
      w[k] = cycles / c.L;
      ph[k] = r.uni();
      amp[k] = k == 0 ? 0.6 : k == 1 ? 0.3 : 0.15;
    }
  }
  // -1..1 (roughly) at sample i.
  double at(size_t i) const {
    double v = 0;
    for (int k = 0; k < 3; k++) v += amp[k] * tsin(ph[k] + w[k] * (double)i);
    // 1.05 is the sum of the three amplitudes, so |v| never exceeds 1.
    return v / 1.05;
  }
};

void white(const loopctx& c, std::vector<float>& x) {
  x.resize(c.L);
  for (auto& v : x) v = (float)c.r->bi();
}

// Runs a fixed or LFO-swept state-variable filter around the circle.
void cyc_filter(const loopctx& c, std::vector<float>& x, ftype t, double f, double q, const lfo* mod = nullptr,
                double octaves = 0) {
  std::vector<float> out(c.L);
  svf s;
  s.set(f, q, c.rate);
  // The filter first runs `warm` samples around the circle, so its state at sample 0 continues
  // from the loop's end and the seam does not click.
  run_cyclic(x.data(), out.data(), c.L, c.warm, [&](const float* in, float* o, size_t m, size_t at) {
    for (size_t i = 0; i < m; i++) {
      // Retuned only every 16 samples; because at + i is the absolute sample index, the sweep is
      // as periodic as the lfo, and a mod near ±1 moves f by ±octaves.
      if (mod && ((at + i) & 15) == 0) s.set(f * std::pow(2.0, octaves * mod->at(at + i)), q, c.rate);
      double lp, bp, hp;
      s.tick(in[i], lp, bp, hp);
      // One filter tick gives all three outputs, and t picks which one is kept.
      o[i] = (float)(t == ftype::lowpass ? lp : t == ftype::highpass ? hp : bp);
    }
  });
  x.swap(out);
}

// Pink noise (Kellet's filter), periodic.
void pink(const loopctx& c, std::vector<float>& x) {
  white(c, x);
  std::vector<float> out(c.L);
  double b[7] = {0, 0, 0, 0, 0, 0, 0};
  run_cyclic(x.data(), out.data(), c.L, c.warm, [&](const float* in, float* o, size_t m, size_t) {
    for (size_t i = 0; i < m; i++) {
      double w = in[i];
      b[0] = 0.99886 * b[0] + w * 0.0555179;
      b[1] = 0.99332 * b[1] + w * 0.0750759;
      b[2] = 0.96900 * b[2] + w * 0.1538520;
      b[3] = 0.86650 * b[3] + w * 0.3104856;
      b[4] = 0.55000 * b[4] + w * 0.5329522;
      b[5] = -0.7616 * b[5] - w * 0.0168980;
      // b[6] is added before it is updated, so it carries the previous input's term.
      o[i] = (float)((b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + w * 0.5362) * 0.2);
      b[6] = w * 0.115926;
    }
  });
  x.swap(out);
}

void brown(const loopctx& c, std::vector<float>& x) {
  white(c, x);
  // Brown noise is white noise through a 60 Hz lowpass, normalised to 0.8.
  cyc_filter(c, x, ftype::lowpass, 60, 0.5);
  normalise(x.data(), x.size(), 0.8);
}

void colour(const loopctx& c, const rline& l, std::vector<float>& x, const std::string& def) {
  // def is used when the line has no color key.
  std::string col = l.word("color", def);
  if (col == "white") white(c, x);
  else if (col == "pink") pink(c, x);
  else if (col == "brown") brown(c, x);
  else l.fail("color is white, pink or brown");
}

void filters(const loopctx& c, const rline& l, std::vector<float>& x, const lfo* mod = nullptr, double oct = 0) {
  double q = l.num("q", 0.707);
  // The filters run in the order highpass, bandpass, lowpass; highpass and lowpass cap q at 2.
  if (l.has("hp")) cyc_filter(c, x, ftype::highpass, l.num("hp", 100), std::min(q, 2.0));
  if (l.has("bp")) cyc_filter(c, x, ftype::bandpass, l.num("bp", 1000), q, mod, oct);
  // The sweep moves the bandpass when there is one and otherwise the lowpass, never both.
  if (l.has("lp")) cyc_filter(c, x, ftype::lowpass, l.num("lp", 5000), std::min(q, 2.0), l.has("bp") ? nullptr : mod, oct);
}

// Amplitude swell: 1 - depth/2 + depth/2 * lfo.
void swell(const loopctx& c, std::vector<float>& x, double hz, double depth) {
  // Depth 0 returns before the lfo is built, so it also draws nothing from the rng.
  if (depth <= 0) return;
  lfo m(c, hz, *c.r);
  // The gain ranges over about 1 - depth .. 1: depth 0.4 gives 0.6 .. 1.
  for (size_t i = 0; i < c.L; i++) x[i] *= (float)(1 - depth * 0.5 + depth * 0.5 * m.at(i));
}

// Event times: a Poisson count for the loop, spread uniformly over it.
std::vector<size_t> events(const loopctx& c, double perSec) {
  std::vector<size_t> t;
  double secs = c.L / c.rate, at = 0;
  if (perSec <= 0) return t;
  while (true) {
    // Exponential gaps with mean 1/perSec make the count Poisson with mean perSec * secs: 60 drops
    // per second over 24 s gives about 1440.
    at += -std::log(1 - c.r->uni()) / perSec;
    // Start times stay inside the loop; a sound running past the end is wrapped to the start by
    // add_wrapped.
    if (at >= secs) break;
    t.push_back((size_t)(at * c.rate));
  }
  return t;
}

// A sine glide with an exponential decay: one water drop, bird syllable or bubble.
void chirp(std::vector<float>& out, double rate, double f0, double f1, double glide, double attack, double decay,
           double len, double vib = 0, double vibhz = 0) {
  size_t n = (size_t)(len * rate);
  out.assign(n, 0.f);
  // At least one sample each, so the divisions by na and ng below are never by zero.
  size_t na = std::max<size_t>(1, (size_t)(attack * rate)), ng = std::max<size_t>(1, (size_t)(glide * rate));
  // k is the per-sample factor that shrinks the amplitude by a factor of e every decay seconds.
  double ph = 0, k = std::exp(-1 / (decay * rate)), e = 1;
  for (size_t i = 0; i < n; i++) {
    double g = std::min(1.0, (double)i / ng);
    // The frequency glides exponentially from f0 to f1 over `glide` seconds and then holds, with
    // vibrato multiplied on top.
    double f = f0 * std::pow(f1 / f0, g) * (1 + vib * tsin(vibhz * i / rate));
    // The attack rises smoothly to 1, and e, which starts at 1, takes over from full level with
    // one factor of k per sample.
    double a = i < na ? smooth01((double)i / na) : (e *= k);
    out[i] = (float)(tsin(ph) * a);
    ph += f / rate;
    if (ph >= 1) ph -= 1;
  }
  // The last 5 ms (or the whole sound, if shorter) fade linearly to zero so the sound does not end
  // with a click.
  size_t nr = std::min(n, (size_t)(0.005 * rate));
  for (size_t i = 0; i < nr; i++) out[n - 1 - i] *= (float)((double)i / nr);
}

double range_pick(rng& r, const std::vector<double>& v, double lo, double hi) {
  // One value fixes both ends, none uses lo..hi; the pick is log-uniform: 500..1600 with uni 0.5
  // gives sqrt(500 * 1600), about 894.
  double a = v.size() > 0 ? v[0] : lo, b = v.size() > 1 ? v[1] : (v.size() ? v[0] : hi);
  return a * std::pow(b / a, r.uni());
}

void layer_noise(const loopctx& c, const rline& l, std::vector<float>& acc) {
  std::vector<float> x;
  colour(c, l, x, "pink");
  // The lfo is built and draws from the rng even without a sweep key, which keeps later draws the
  // same either way.
  lfo mod(c, l.num("sweep", 0.05), *c.r);
  filters(c, l, x, l.has("sweep") ? &mod : nullptr, l.num("octaves", 0.5));
  swell(c, x, l.num("swell", 0.05), l.num("depth", 0));
  float g = (float)l.num("gain", 0.5);
  for (size_t i = 0; i < c.L; i++) acc[i] += x[i] * g;
}

void layer_rain(const loopctx& c, const rline& l, std::vector<float>& acc) {
  std::vector<float> hiss;
  pink(c, hiss);
  cyc_filter(c, hiss, ftype::highpass, l.num("hp", 600), 0.7);
  cyc_filter(c, hiss, ftype::lowpass, l.num("lp", 7000), 0.7);
  swell(c, hiss, 0.07, l.num("depth", 0.3));
  // Drops: tiny noise bursts, each through its own band, loudness spread like real rain.
  std::vector<float> drops(c.L, 0.f), one;
  // Each drop's band centre is drawn log-uniformly between the two pitches and then scaled by 0.6
  // .. 1.4.
  auto [d0, d1] = l.glide("pitch", 2500);
  for (size_t t : events(c, l.num("drops", 60))) {
    size_t n = (size_t)(0.004 * c.rate);
    one.assign(n, 0.f);
    // uni^2.5 skews the drops toward quiet, with only a few loud ones.
    double a = std::pow(c.r->uni(), 2.5);
    // Each burst lasts 4 ms and decays with a time constant of 0.8 ms.
    for (size_t i = 0; i < n; i++) one[i] = (float)(a * c.r->bi() * std::exp(-(double)i / (0.0008 * c.rate)));
    filter_run(one.data(), n, ftype::bandpass, d0 * std::pow(d1 / d0, c.r->uni()) * (0.6 + 0.8 * c.r->uni()), 0, 2.0, c.rate);
    add_wrapped(drops.data(), c.L, t, one.data(), n, 1.f);
  }
  normalise(drops.data(), c.L, 0.9);
  // The drops' gain is gain times patter, so patter sets their level relative to the hiss.
  float gh = (float)l.num("gain", 0.5), gd = (float)(l.num("gain", 0.5) * l.num("patter", 0.7));
  std::vector<float> mix(c.L);
  for (size_t i = 0; i < c.L; i++) mix[i] = hiss[i] * gh * 1.4f + drops[i] * gd;
  // The muffle lowpass acts on hiss and drops together.
  if (l.has("muffle")) cyc_filter(c, mix, ftype::lowpass, l.num("muffle", 1200), 0.7);
  for (size_t i = 0; i < c.L; i++) acc[i] += mix[i];
}

void layer_wind(const loopctx& c, const rline& l, std::vector<float>& acc) {
  std::vector<float> x;
  pink(c, x);
  double f = l.num("freq", 450), gust = l.num("gust", 0.5);
  // The loudness lfo runs at 0.8 times the sweep rate, so pitch and loudness do not move in step.
  lfo sweep(c, l.num("rate", 0.08), *c.r), amp(c, l.num("rate", 0.08) * 0.8, *c.r);
  std::vector<float> body = x;
  // The sweep width in octaves grows with gust: gust 0.5 gives 0.6 octaves.
  cyc_filter(c, body, ftype::bandpass, f, l.num("q", 0.9), &sweep, 0.8 * gust + 0.2);
  std::vector<float> wh;
  double whistle = l.num("whistle", 0);
  if (whistle > 0) {
    wh = x;
    // The whistle is the same noise through a narrow band (q 14) at 2.2 times the body frequency.
    cyc_filter(c, wh, ftype::bandpass, f * 2.2, 14, &sweep, 0.5);
    normalise(wh.data(), c.L, 1);
  }
  normalise(body.data(), c.L, 1);
  float g = (float)l.num("gain", 0.5);
  for (size_t i = 0; i < c.L; i++) {
    // The floor of 0.05 keeps the wind from going fully silent between gusts.
    double a = std::max(0.05, 1 - gust * 0.5 + gust * 0.5 * amp.at(i));
    // The whistle is scaled by a squared, so it comes through mostly in gusts.
    double v = body[i] * a + (whistle > 0 ? wh[i] * whistle * a * a : 0);
    acc[i] += (float)(v * g);
  }
}

// Sea waves: each wave rises slowly, breaks and washes back; brighter while it breaks.
void layer_waves(const loopctx& c, const rline& l, std::vector<float>& acc) {
  double secs = c.L / c.rate;
  // A whole number of waves per loop: 24 s with period 7 gives round(3.43) = 3 waves, each 8 s
  // apart.
  int count = std::max(1, (int)std::lround(secs / l.num("period", 7)));
  std::vector<float> env(c.L, 0.f);
  double period = (double)c.L / count;
  for (int w = 0; w < count; w++) {
    // The start is jittered by up to 12% of a period either way; adding L before fmod maps a
    // negative start into the loop.
    double start = w * period + c.r->bi() * period * 0.12, a = 0.65 + 0.35 * c.r->uni();
    // Each wave lasts 1.6 periods, so its wash-back overlaps the next wave; it rises over 0.45 of
    // a period and then decays.
    size_t n = (size_t)(period * 1.6);
    std::vector<float> e(n);
    for (size_t i = 0; i < n; i++) {
      double t = (double)i / period;
      double v = t < 0.45 ? smooth01(t / 0.45) : std::exp(-(t - 0.45) * 3.2);
      e[i] = (float)(v * a);
    }
    add_wrapped(env.data(), c.L, (size_t)std::fmod(start + c.L, (double)c.L), e.data(), n, 1.f);
  }
  std::vector<float> low, high;
  brown(c, low);
  pink(c, high);
  cyc_filter(c, low, ftype::lowpass, l.num("lp", 900), 0.7);
  cyc_filter(c, high, ftype::highpass, 1200, 0.7);
  cyc_filter(c, high, ftype::lowpass, 7000, 0.7);
  normalise(low.data(), c.L, 1);
  normalise(high.data(), c.L, 1);
  float g = (float)l.num("gain", 0.5), calm = (float)l.num("calm", 0.25);
  for (size_t i = 0; i < c.L; i++) {
    float e = env[i];
    // The low bed never stops because of calm, while the bright part grows with e squared and so
    // sounds mainly as a wave breaks.
    acc[i] += g * (low[i] * (calm + e) + high[i] * e * e * 0.6f);
  }
}

void layer_water(const loopctx& c, const rline& l, std::vector<float>& acc) {
  std::vector<float> roar, rumble;
  pink(c, roar);
  brown(c, rumble);
  cyc_filter(c, roar, ftype::lowpass, l.num("lp", 5000), 0.7);
  cyc_filter(c, rumble, ftype::lowpass, 250, 0.7);
  normalise(roar.data(), c.L, 1);
  normalise(rumble.data(), c.L, 1);
  swell(c, roar, 0.2, 0.15);
  float g = (float)l.num("gain", 0.5);
  for (size_t i = 0; i < c.L; i++) acc[i] += g * (roar[i] * 0.8f + rumble[i] * 0.5f);
}

// Shared by stream, drips and bubbles: sine glides at random times.
void blips(const loopctx& c, const rline& l, std::vector<float>& acc, double perSec, std::vector<double> fr, double rise,
           double decay, double len) {
  std::vector<float> x(c.L, 0.f), one;
  for (size_t t : events(c, perSec)) {
    double f = range_pick(*c.r, fr, 300, 1500);
    double a = 0.3 + 0.7 * std::pow(c.r->uni(), 1.5);
    // The glide takes 20 to 50 ms, the attack 2 ms, and the decay is scaled by 0.6 .. 1.4 per
    // blip.
    chirp(one, c.rate, f, f * rise, 0.02 + 0.03 * c.r->uni(), 0.002, decay * (0.6 + 0.8 * c.r->uni()), len);
    add_wrapped(x.data(), c.L, t, one.data(), one.size(), (float)a);
  }
  if (l.has("lp")) cyc_filter(c, x, ftype::lowpass, l.num("lp", 3000), 0.7);
  normalise(x.data(), c.L, 1);
  float g = (float)l.num("gain", 0.5);
  for (size_t i = 0; i < c.L; i++) acc[i] += x[i] * g;
}

void layer_stream(const loopctx& c, const rline& l, std::vector<float>& acc) {
  std::vector<float> bed;
  pink(c, bed);
  lfo m(c, 1.3, *c.r);
  cyc_filter(c, bed, ftype::bandpass, 900, 1.2, &m, 0.7);
  normalise(bed.data(), c.L, 1);
  float g = (float)l.num("gain", 0.5);
  // The bed goes in at half gain, and the blips below add their own layer at full gain.
  for (size_t i = 0; i < c.L; i++) acc[i] += bed[i] * g * 0.5f;
  blips(c, l, acc, l.num("rate", 25), l.nums("freq").empty() ? std::vector<double>{500, 1600} : l.nums("freq"), 1.5,
        0.025, 0.08);
}

void layer_drips(const loopctx& c, const rline& l, std::vector<float>& acc) {
  auto fr = l.nums("freq");
  blips(c, l, acc, l.num("rate", 1.2), fr.empty() ? std::vector<double>{900, 2600} : fr, 1.6, 0.03, 0.15);
}

void layer_bubbles(const loopctx& c, const rline& l, std::vector<float>& acc) {
  auto fr = l.nums("freq");
  blips(c, l, acc, l.num("rate", 4), fr.empty() ? std::vector<double>{250, 900} : fr, 2.2, 0.02, 0.1);
}

void layer_fire(const loopctx& c, const rline& l, std::vector<float>& acc) {
  std::vector<float> roar;
  brown(c, roar);
  lfo flick(c, 1.5, *c.r);
  cyc_filter(c, roar, ftype::lowpass, 300, 0.7);
  normalise(roar.data(), c.L, 1);
  std::vector<float> cr(c.L, 0.f), one;
  for (size_t t : events(c, l.num("rate", 12))) {
    size_t n = (size_t)((0.002 + 0.01 * c.r->uni()) * c.rate);
    one.assign(n, 0.f);
    double a = std::pow(c.r->uni(), 2);
    for (size_t i = 0; i < n; i++) one[i] = (float)(a * c.r->bi() * std::exp(-3.0 * i / n));
    filter_run(one.data(), n, ftype::bandpass, 1200 + 4000 * c.r->uni(), 0, 0.8, c.rate);
    add_wrapped(cr.data(), c.L, t, one.data(), n, 1.f);
  }
  normalise(cr.data(), c.L, 1);
  float g = (float)l.num("gain", 0.5), gr = (float)l.num("roar", 0.5);
  for (size_t i = 0; i < c.L; i++) acc[i] += g * (cr[i] + roar[i] * gr * (float)(0.7 + 0.3 * flick.at(i)));
}

// Bird calls of a few kinds, each a short phrase of syllables.
void layer_birds(const loopctx& c, const rline& l, std::vector<float>& acc) {
  std::string kind = l.word("kind", "chirp");
  auto fr = l.nums("freq");
  std::vector<float> x(c.L, 0.f), syl;
  for (size_t t : events(c, l.num("rate", 0.4))) {
    double base = range_pick(*c.r, fr, kind == "gull" ? 900 : kind == "coo" ? 450 : 2800, kind == "gull" ? 1300 : kind == "coo" ? 600 : 5200);
    double a = 0.4 + 0.6 * c.r->uni();
    size_t at = t;
    if (kind == "chirp" || kind == "song") {
      int count = kind == "chirp" ? 2 + c.r->below(4) : 6 + c.r->below(8);
      for (int k = 0; k < count; k++) {
        double f0 = base * (kind == "song" ? std::pow(2.0, c.r->bi() * 0.4) : 1.0);
        double len = kind == "chirp" ? 0.05 + 0.04 * c.r->uni() : 0.04 + 0.08 * c.r->uni();
        double f1 = f0 * (kind == "chirp" ? 0.65 : std::pow(2.0, c.r->bi() * 0.5));
        chirp(syl, c.rate, f0, f1, len * 0.8, 0.004, len * 0.5, len, kind == "song" ? 0.04 : 0.0, 35);
        add_wrapped(x.data(), c.L, at, syl.data(), syl.size(), (float)a);
        // The next syllable starts after this one's length plus a gap, so syllables follow one
        // another in time.
        at += (size_t)((len + (kind == "chirp" ? 0.05 : 0.02) + 0.04 * c.r->uni()) * c.rate);
      }
    } else if (kind == "gull") {
      int count = 1 + c.r->below(3);
      for (int k = 0; k < count; k++) {
        size_t n = (size_t)(0.38 * c.rate);
        syl.assign(n, 0.f);
        double ph = 0;
        for (size_t i = 0; i < n; i++) {
          double u = (double)i / n;
          // The pitch rises from 0.8 to 1.1 times base over the first 30% and then falls to 1.1 -
          // 0.7 * 0.7 = 0.61 times base; sin squared shapes the loudness.
          double f = base * (u < 0.3 ? 0.8 + u : 1.1 - (u - 0.3) * 0.7);
          syl[i] = (float)(saw_blep(ph, f / c.rate) * std::sin(pi * u) * std::sin(pi * u));
          ph += f / c.rate;
          if (ph >= 1) ph -= 1;
        }
        filter_run(syl.data(), n, ftype::bandpass, base * 1.6, 0, 2.5, c.rate);
        add_wrapped(x.data(), c.L, at, syl.data(), n, (float)(a * 2));
        at += (size_t)((0.42 + 0.1 * c.r->uni()) * c.rate);
      }
    } else if (kind == "coo" || kind == "owl") {
      int count = kind == "coo" ? 3 : 2;
      for (int k = 0; k < count; k++) {
        // Coo is short, long, short; owl is short, then long.
        double len = kind == "coo" ? (k == 1 ? 0.5 : 0.28) : (k == 0 ? 0.25 : 0.7);
        chirp(syl, c.rate, base, base * 0.93, len, 0.05, len * 0.6, len + 0.1);
        add_wrapped(x.data(), c.L, at, syl.data(), syl.size(), (float)a);
        at += (size_t)((len + 0.15) * c.rate);
      }
    } else {
      l.fail("kind is chirp, song, gull, coo or owl");
    }
  }
  normalise(x.data(), c.L, 1);
  float g = (float)l.num("gain", 0.3);
  for (size_t i = 0; i < c.L; i++) acc[i] += x[i] * g;
}

void layer_crickets(const loopctx& c, const rline& l, std::vector<float>& acc) {
  int count = std::clamp(l.inum("count", 3), 1, 12);
  std::vector<float> x(c.L, 0.f), pulse;
  for (int k = 0; k < count; k++) {
    double f = l.num("freq", 4400) * (0.9 + 0.2 * c.r->uni());
    // Each cricket repeats its chirp at its own pace; the pace divides the loop so it never stutters.
    int reps = std::max(1, (int)std::lround(c.L / c.rate / (0.6 + 0.5 * c.r->uni())));
    double every = (double)c.L / reps, a = 0.4 + 0.6 * c.r->uni();
    size_t off = (size_t)(c.r->uni() * every);
    chirp(pulse, c.rate, f, f, 0.01, 0.002, 0.012, 0.02);
    for (int rr = 0; rr < reps; rr++)
      for (int p = 0; p < 3; p++)
        add_wrapped(x.data(), c.L, off + (size_t)(rr * every) + (size_t)(p * 0.035 * c.rate), pulse.data(), pulse.size(), (float)a);
  }
  normalise(x.data(), c.L, 1);
  float g = (float)l.num("gain", 0.2);
  for (size_t i = 0; i < c.L; i++) acc[i] += x[i] * g;
}

void layer_hum(const loopctx& c, const rline& l, std::vector<float>& acc) {
  auto fr = l.nums("freq");
  if (fr.empty()) fr = {55, 110};
  std::vector<float> x(c.L, 0.f);
  double secs = c.L / c.rate;
  for (double f : fr) {
    // Frequencies nudged to whole cycles per loop, and a twin a fraction of a hertz off for a slow beat.
    for (int twin = 0; twin < 2; twin++) {
      // Both tones have whole cycle counts; the twin has round(0.3 * secs) more, which gives a
      // slow beat that stays periodic: over 24 s, 55 Hz makes 1320 cycles and its twin 1327.
      double cycles = std::max(1.0, std::round(f * secs)) + (twin ? std::max(1.0, std::round(0.3 * secs)) : 0);
      double w = cycles / c.L, ph = c.r->uni();
      for (size_t i = 0; i < c.L; i++) x[i] += (float)(tsin(ph + w * i) * (twin ? 0.6 : 1.0));
    }
  }
  swell(c, x, l.num("swell", 0.06), l.num("depth", 0.4));
  if (l.has("lp")) cyc_filter(c, x, ftype::lowpass, l.num("lp", 400), 0.7);
  normalise(x.data(), c.L, 1);
  float g = (float)l.num("gain", 0.3);
  for (size_t i = 0; i < c.L; i++) acc[i] += x[i] * g;
}

void layer_ticks(const loopctx& c, const rline& l, std::vector<float>& acc) {
  int reps = std::max(2, (int)std::lround(c.L / c.rate / l.num("period", 1)));
  // The count is made even so the tick and tock alternation carries on across the loop point.
  reps += reps % 2;  // tick and tock in pairs
  double every = (double)c.L / reps;
  std::vector<float> x(c.L, 0.f);
  for (int k = 0; k < reps; k++) {
    std::vector<float> one((size_t)(0.08 * c.rate), 0.f);
    rline click;
    click.kind = "modal";
    // Each click is a modal synth line with fixed settings; even k sounds at 1900 Hz and odd k at
    // 2300 Hz.
    click.kv = {{"material", "wood"}, {"freq", k % 2 ? "2300" : "1900"}, {"dscale", "0.15"}, {"strike", "0.6"}};
    // used is sized to match kv, one flag per key.
    click.used.assign(click.kv.size(), false);
    synth_layer(click, one.data(), one.size(), c.rate, *c.r, 1.0);
    add_wrapped(x.data(), c.L, (size_t)(k * every), one.data(), one.size(), 1.f);
  }
  normalise(x.data(), c.L, 1);
  float g = (float)l.num("gain", 0.2);
  for (size_t i = 0; i < c.L; i++) acc[i] += x[i] * g;
}

void layer_creaks(const loopctx& c, const rline& l, std::vector<float>& acc) {
  std::vector<float> x(c.L, 0.f);
  for (size_t t : events(c, l.num("rate", 0.1))) {
    double len = 0.3 + 0.6 * c.r->uni(), f = 70 + 90 * c.r->uni();
    size_t n = (size_t)(len * c.rate);
    std::vector<float> one(n);
    double ph = 0, jit = 0;
    for (size_t i = 0; i < n; i++) {
      // A stick-slip pitch that wanders: the wood catches and lets go.
      if ((i & 63) == 0) jit = 0.85 * jit + 0.15 * c.r->bi();
      double u = (double)i / n, fr = f * (1 + 0.25 * u + 0.3 * jit);
      one[i] = (float)(saw_blep(ph, fr / c.rate) * std::sin(pi * u));
      ph += fr / c.rate;
      if (ph >= 1) ph -= 1;
    }
    filter_run(one.data(), n, ftype::bandpass, 700 + 500 * c.r->uni(), 0, 3, c.rate);
    add_wrapped(x.data(), c.L, t, one.data(), n, (float)(0.4 + 0.6 * c.r->uni()));
  }
  normalise(x.data(), c.L, 1);
  float g = (float)l.num("gain", 0.2);
  for (size_t i = 0; i < c.L; i++) acc[i] += x[i] * g;
}

void layer_chimes(const loopctx& c, const rline& l, std::vector<float>& acc) {
  auto fr = l.nums("freq");
  if (fr.empty()) fr = {587.3, 659.3, 740, 880, 987.8, 1174.7};
  std::vector<float> x(c.L, 0.f);
  std::string mat = l.word("material", "chime");
  for (size_t t : events(c, l.num("rate", 0.3))) {
    std::vector<float> one((size_t)(3.0 * c.rate), 0.f);
    rline hit;
    hit.kind = "modal";
    // Each hit picks one note of the list at random.
    hit.kv = {{"material", mat}, {"freq", std::to_string(fr[c.r->below((int)fr.size())])}, {"dscale", "0.8"}, {"strike", "0.05"}};
    hit.used.assign(hit.kv.size(), false);
    synth_layer(hit, one.data(), one.size(), c.rate, *c.r, 1.0);
    env_apply(one.data(), one.size(), c.rate, envelope{0.002, 0, 1, 0.5});
    add_wrapped(x.data(), c.L, t, one.data(), one.size(), (float)(0.3 + 0.7 * c.r->uni()));
  }
  normalise(x.data(), c.L, 1);
  float g = (float)l.num("gain", 0.2);
  for (size_t i = 0; i < c.L; i++) acc[i] += x[i] * g;
}

void layer_rumble(const loopctx& c, const rline& l, std::vector<float>& acc) {
  std::vector<float> x(c.L, 0.f);
  for (size_t t : events(c, l.num("rate", 0.05))) {
    double len = 2.5 + 2.5 * c.r->uni();
    size_t n = (size_t)(len * c.rate);
    std::vector<float> one(n);
    double y = 0;
    for (size_t i = 0; i < n; i++) {
      // A leaky sum of noise gives a slowly wandering low signal.
      y = 0.995 * y + 0.1 * c.r->bi();
      double u = (double)i / n;
      // sin^2(pi * sqrt(u)) peaks at u = 0.25 and then fades slowly.
      one[i] = (float)(y * std::pow(std::sin(pi * std::pow(u, 0.5)), 2));
    }
    filter_run(one.data(), n, ftype::lowpass, 160, 0, 0.7, c.rate);
    add_wrapped(x.data(), c.L, t, one.data(), n, (float)(0.5 + 0.5 * c.r->uni()));
  }
  normalise(x.data(), c.L, 1);
  float g = (float)l.num("gain", 0.3);
  for (size_t i = 0; i < c.L; i++) acc[i] += x[i] * g;
}

// Magic: clusters of high partials fading slowly in and out.
void layer_shimmer(const loopctx& c, const rline& l, std::vector<float>& acc) {
  auto fr = l.nums("freq");
  if (fr.empty()) fr = {1760, 2217, 2637, 3520};
  std::vector<float> x(c.L, 0.f);
  double secs = c.L / c.rate;
  for (double f : fr) {
    double cycles = std::round(f * secs), w = cycles / c.L, ph = c.r->uni();
    lfo a(c, l.num("swell", 0.1), *c.r);
    for (size_t i = 0; i < c.L; i++) {
      // Only the positive half of the lfo counts, squared, so each partial fades fully out for
      // part of the loop.
      double e = std::max(0.0, a.at(i));
      x[i] += (float)(tsin(ph + w * i) * e * e);
    }
  }
  normalise(x.data(), c.L, 1);
  float g = (float)l.num("gain", 0.15);
  for (size_t i = 0; i < c.L; i++) acc[i] += x[i] * g;
}

}  // namespace

void ambience_render(const rblock& b, audio_out& out) {
  // The defaults are 22050 samples per second and 24 s.
  double rate = block_num(b, "rate", 22050), secs = block_num(b, "length", 24);
  if (secs < 1 || secs > 120) throw std::runtime_error(b.where + ": [" + b.name + "] needs a length of 1..120 s");
  bool loop = block_num(b, "loop", 1) != 0;
  // The seed depends on the block name plus the seed key, so a block renders the same every time
  // and two blocks differ.
  rng r(hash64(b.name) + (uint64_t)block_num(b, "seed", 1));
  // Filters warm up for 4 s, or for the whole loop if it is shorter.
  loopctx c{(size_t)(secs * rate), rate, &r, (size_t)(std::min(secs, 4.0) * rate)};
  std::vector<float> acc(c.L, 0.f);
  static const char* settings[] = {"length", "rate", "quality", "peak", "loudness", "reverb", "loop", "seed"};
  for (auto& l : b.lines) {
    // Block settings share the line list with the layers; they are skipped here, and reverb is
    // applied after all layers.
    if (std::find_if(std::begin(settings), std::end(settings), [&](const char* k) { return l.kind == k; }) != std::end(settings))
      continue;
    if (l.kind == "noise") layer_noise(c, l, acc);
    else if (l.kind == "rain") layer_rain(c, l, acc);
    else if (l.kind == "wind") layer_wind(c, l, acc);
    else if (l.kind == "waves") layer_waves(c, l, acc);
    else if (l.kind == "water") layer_water(c, l, acc);
    else if (l.kind == "stream") layer_stream(c, l, acc);
    else if (l.kind == "drips") layer_drips(c, l, acc);
    else if (l.kind == "bubbles") layer_bubbles(c, l, acc);
    else if (l.kind == "fire") layer_fire(c, l, acc);
    else if (l.kind == "birds") layer_birds(c, l, acc);
    else if (l.kind == "crickets") layer_crickets(c, l, acc);
    else if (l.kind == "hum") layer_hum(c, l, acc);
    else if (l.kind == "ticks") layer_ticks(c, l, acc);
    else if (l.kind == "creaks") layer_creaks(c, l, acc);
    else if (l.kind == "chimes") layer_chimes(c, l, acc);
    else if (l.kind == "rumble") layer_rumble(c, l, acc);
    else if (l.kind == "shimmer") layer_shimmer(c, l, acc);
    else l.fail("unknown ambience layer");
    // Runs after the layer has read its keys.
    l.check_used();
  }
  if (const rline* rv = b.find("reverb")) {
    reverb room;
    room.init(rate, rv->num("size", 0.6), rv->num("damp", 0.5));
    float wet = (float)rv->num("wet", 0.25);
    rv->check_used();
    std::vector<float> res(c.L);
    // The reverb warms up for 6 s (at most the whole loop), so its tail from the end of the loop
    // continues into the start.
    run_cyclic(acc.data(), res.data(), c.L, std::min(c.L, (size_t)(6 * rate)), [&](const float* in, float* o, size_t m, size_t) {
      // The output is zeroed before the room adds its wet signal, and the dry input is added
      // after.
      std::fill(o, o + m, 0.f);
      room.run(in, o, nullptr, m, wet);
      for (size_t i = 0; i < m; i++) o[i] += in[i];
    });
    acc.swap(res);
  }
  // Offsets removed around the circle too.
  std::vector<float> res(c.L);
  svf hp;
  hp.set(25, 0.707, rate);
  // A 25 Hz highpass run around the circle removes offsets without breaking the seam.
  run_cyclic(acc.data(), res.data(), c.L, c.warm, [&](const float* in, float* o, size_t m, size_t) {
    for (size_t i = 0; i < m; i++) {
      double lp, bp, h;
      hp.tick(in[i], lp, bp, h);
      o[i] = (float)h;
    }
  });
  acc.swap(res);
  if (!loop) {
    // The fade length is L / 3 or 0.4 s, whichever is shorter: a 1 s one-shot fades over 0.33 s at
    // each end.
    size_t nf = std::min(c.L / 3, (size_t)(0.4 * rate));
    for (size_t i = 0; i < nf; i++) {
      acc[i] *= (float)smooth01((double)i / nf);
      acc[c.L - 1 - i] *= (float)smooth01((double)i / nf);
    }
  }
  // Loudness: places sit at one RMS level (so rain is not louder than a quiet room by accident),
  // with the peak kept below its ceiling.
  double sum = 0;
  for (float v : acc) sum += (double)v * v;
  double rms = std::sqrt(sum / std::max<size_t>(1, c.L)), pk = peak(acc.data(), c.L);
  // Silence is left unscaled, which avoids a division by zero.
  if (rms > 1e-9 && pk > 1e-9) {
    // The gain meets the RMS target unless that would push the peak above its ceiling: by default
    // -24 dB RMS (about 0.063) and a peak of -1 dB (about 0.891).
    double g = std::min(db2lin(block_num(b, "loudness", -24)) / rms, db2lin(block_num(b, "peak", -1)) / pk);
    for (auto& v : acc) v *= (float)g;
  }
  out.pcm = std::move(acc);
  out.channels = 1;
  out.rate = (int)rate;
  out.quality = (float)block_num(b, "quality", 0.2);
  out.loop = loop;
}
