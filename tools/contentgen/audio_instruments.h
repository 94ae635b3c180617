// audio_instruments: the voices the music is played on. Each renders one note (with its natural
// release) into a mono buffer: piano (inharmonic partials with a two-stage decay and a hammer
// knock), strings (three detuned band-limited saws, vibrato, a soft filter), pad (slow detuned
// triangles), bell (FM), harp (plucked string), flute (sine with breath) and choir (saws through
// vowel formants), bass (round sine).
// Depends on: audio_dsp, audio_synth. Limits: mono notes; the caller pans and mixes.
#pragma once
#include <string>
#include <vector>

#include "tools/contentgen/audio_dsp.h"

enum class instrument { piano, strings, pad, bell, harp, flute, choir, bass };

// The instrument of a name; false for an unknown one.
bool instrument_of(const std::string& name, instrument& out);

// Per-voice shaping a recipe may set (negative = the instrument's own default).
struct inst_shape {
  double attack = -1, release = -1, bright = -1;
};

// Renders a note of frequency f held for dur seconds at velocity vel (0..1) into out (resized to
// the note's full length including its release).
void instrument_note(instrument ins, double f, double dur, double vel, const inst_shape& sh, double rate,
                     adsp::rng& r, std::vector<float>& out);
