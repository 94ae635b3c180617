// audio_gen: what each sound family (effects, music, ambience, voices) hands back to the audio
// command: rendered samples plus the encoding settings, ready for the Ogg encoder.
// Depends on: audio_recipe. Limits: 1 or 2 interleaved channels.
#pragma once
#include <string>
#include <vector>

#include "tools/contentgen/audio_recipe.h"

struct audio_out {
  std::vector<float> pcm;  // interleaved, nominally within -1..1
  int channels = 1;
  int rate = 22050;
  float quality = 0.3f;    // libvorbisenc VBR quality
  bool loop = false;       // the end runs on into the start
};

// A sound effect from its recipe block.
void effect_render(const rblock& b, audio_out& out);
// A music track (stereo, a seamless loop) from its recipe block.
void music_render(const rblock& b, audio_out& out);
// An ambience loop from its recipe block.
void ambience_render(const rblock& b, audio_out& out);
// A spoken line: runs espeak-ng on text with the block's voice settings, then adds a light room.
// tmpdir holds the speech program's temporary files.
void voice_render(const rblock& b, const std::string& text, const std::string& tmpdir, audio_out& out);

// When set, music_render prints every voice's composed notes (a designer's aid, --notes).
extern bool music_print_notes;

// Settings shared by every family: peak (dBFS target, default -1), rate, quality.
double block_num(const rblock& b, const std::string& kind, double def);
