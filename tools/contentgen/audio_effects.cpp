// Sound effects: a block is a stack of synth layers (see audio_synth.h) on one timeline, then an
// optional room, final filters and normalisation to the block's peak.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/contentgen/audio_dsp.h"
#include "tools/contentgen/audio_gen.h"
#include "tools/contentgen/audio_synth.h"

using namespace adsp;

double block_num(const rblock& b, const std::string& kind, double def) {
  const rline* l = b.find(kind);
  if (!l) return def;
  if (l->pos.size() != 1) l->fail("wants one value");
  return l->first(def);
}

// Settings lines (not layers) an effect block may hold.
static bool effect_setting(const std::string& k) {
  return k == "length" || k == "rate" || k == "peak" || k == "quality" || k == "reverb" || k == "lp" || k == "hp" ||
         k == "loop" || k == "fade";
}

void effect_render(const rblock& b, audio_out& out) {
  double rate = block_num(b, "rate", 32000), len = block_num(b, "length", 0);
  if (len <= 0 || len > 30) throw std::runtime_error(b.where + ": [" + b.name + "] needs a length of 0..30 s");
  size_t n = (size_t)(len * rate);
  // A looping effect is rendered as a circle: what rings on past the end sounds at the start.
  bool loop = block_num(b, "loop", 0) != 0;
  std::vector<float> buf(n, 0.f);
  uint64_t seed = hash64(b.name);
  int li = 0;
  for (auto& l : b.lines) {
    li++;
    if (effect_setting(l.kind)) continue;
    if (!synth_is_layer(l.kind)) l.fail("unknown layer kind (tone, noise, pluck, modal, crackle)");
    rng r(seed + (uint64_t)li * 7919 + hash64(l.kind));
    repeat_plan p = repeat_read(l);
    double lenkey = l.num("len", 0);
    for (int k = 0; k < p.count; k++) {
      double t0 = p.at + k * p.every + p.jitter * r.bi();
      size_t at = (size_t)std::max(0.0, t0 * rate);
      if (loop) at %= n;
      if (at >= n) break;
      size_t m = loop ? n : n - at;
      if (lenkey > 0) m = std::min(m, (size_t)(lenkey * rate));
      double pitch = std::pow(2.0, p.vary * r.bi() / 12);
      float g = (float)db2lin(p.gvary * r.bi());
      std::vector<float> one(m, 0.f);
      // A layer that fills a looping effect is rendered as a circle itself.
      synth_layer(l, one.data(), m, rate, r, pitch, loop && m == n);
      add_wrapped(buf.data(), n, at, one.data(), m, g);
    }
    l.check_used();
  }
  // Final filters, room and offset removal; a loop runs them around the circle (see run_cyclic).
  size_t warm = loop ? std::min(n, (size_t)(3 * rate)) : 0;
  auto post = [&](auto&& proc) {
    std::vector<float> res(n, 0.f);
    if (loop) {
      run_cyclic(buf.data(), res.data(), n, warm, proc);
    } else {
      proc(buf.data(), res.data(), n, 0);
    }
    buf.swap(res);
  };
  auto filt = [&](ftype t, double f) {
    svf s;
    s.set(f, 0.707, rate);
    post([&, s](const float* in, float* o, size_t m, size_t) mutable {
      for (size_t i = 0; i < m; i++) {
        double lp, bp, hp;
        s.tick(in[i], lp, bp, hp);
        o[i] = (float)(t == ftype::lowpass ? lp : hp);
      }
    });
  };
  if (const rline* l = b.find("hp")) filt(ftype::highpass, l->first(20));
  if (const rline* l = b.find("lp")) filt(ftype::lowpass, l->first(16000));
  if (const rline* l = b.find("reverb")) {
    reverb rv;
    rv.init(rate, l->num("size", 0.5), l->num("damp", 0.5));
    float wet = (float)l->num("wet", 0.2);
    post([&](const float* in, float* o, size_t m, size_t) {
      rv.run(in, o, nullptr, m, wet);
      for (size_t i = 0; i < m; i++) o[i] += in[i] * (1 - wet * 0.5f);
    });
    l->check_used();
  }
  filt(ftype::highpass, 20);
  if (!loop) {
    // The end fades to silence (by default the last fifth, at most 0.3 s) so that ringing
    // resonances and room tails die away instead of stopping.
    size_t nf = std::min(n, (size_t)(block_num(b, "fade", std::min(0.3, len * 0.2)) * rate));
    for (size_t i = 0; i < nf; i++) buf[n - 1 - i] *= (float)smooth01((double)i / nf);
  }
  normalise(buf.data(), n, db2lin(block_num(b, "peak", -1)));
  out.pcm = std::move(buf);
  out.channels = 1;
  out.rate = (int)rate;
  out.quality = (float)block_num(b, "quality", 0.4);
  out.loop = loop;
}
