// audio_synth: the sound layers a recipe line can ask for, rendered one instance at a time into a
// float buffer: tone (oscillators, glides, FM, vibrato, partials), noise (white/pink/brown through
// swept filters), pluck (Karplus-Strong string), modal (struck glass, metal, bell, wood, stone,
// drum as sums of decaying resonances) and crackle (random clicks through a band filter).
// Every layer shares one envelope (attack, exponential decay towards a sustain level, release).
// Depends on: audio_dsp, audio_recipe. Limits: mono; a layer's keys are listed in its function.
#pragma once
#include <cstddef>
#include <string>

#include "tools/contentgen/audio_dsp.h"
#include "tools/contentgen/audio_recipe.h"

// Envelope keys: attack (s), decay (s, time constant of the fall; 0 = none), sustain (level the
// decay falls to), release (s, fade at the end of the layer).
struct envelope {
  double attack = 0.002, decay = 0, sustain = 1, release = 0.01;
};
// In a loop the defaults are flat (no attack or release), so a layer that fills the loop has no dip
// where it closes.
envelope env_read(const rline& l, bool loop = false);
// Multiplies n samples by the envelope (t = 0 at x[0], the release ends at x[n-1]).
void env_apply(float* x, size_t n, double rate, const envelope& e);

// Adds one instance of a layer of the given kind into out[0..n). pitch multiplies every frequency
// (repeat variation). With loop set, out is a circle of n samples: oscillators are tuned to whole
// cycles of it, filters run around it and clicks wrap, so the layer closes without a seam.
// Returns false for a kind that is not a synth layer.
bool synth_layer(const rline& l, float* out, size_t n, double rate, adsp::rng& r, double pitch, bool loop = false);

// True for the kinds synth_layer renders.
bool synth_is_layer(const std::string& kind);

// Karplus-Strong string of frequency f added into out[0..n): t60 = seconds to fall by 60 dB,
// bright 0..1 = brightness of the pluck.
void synth_pluck(float* out, size_t n, double rate, double f, double t60, double bright, adsp::rng& r);

// Reads the repeat keys of a layer line: repeat (count), every (s), jitter (s), vary (semitones of
// random pitch change), gvary (dB of random gain change), at (s of the first instance).
struct repeat_plan {
  int count = 1;
  double at = 0, every = 0.25, jitter = 0, vary = 0, gvary = 0;
};
repeat_plan repeat_read(const rline& l);
