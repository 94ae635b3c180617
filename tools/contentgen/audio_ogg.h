// audio_ogg: turns rendered samples into Ogg Vorbis bytes and writes files only when their bytes
// change (so a second build touches nothing and timestamps stay put).
// Depends on: libvorbisenc, libogg. Limits: 1 or 2 channels; the samples pass through 16-bit
// (TPDF-dithered with a fixed seed) before encoding, as the game's sources are 16-bit.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Encodes interleaved float samples (frames x channels, nominally within -1..1). serial is the Ogg
// stream serial number (derive it from the sound's name for byte-identical output). quality is
// libvorbisenc's VBR quality (-0.1 .. 1). Returns false when the encoder refuses the settings.
bool ogg_encode(const std::vector<float>& pcm, int channels, int rate, float quality, uint32_t serial,
                const std::string& title, std::vector<uint8_t>& out);

// Decodes Ogg Vorbis bytes and returns the largest sample magnitude (full scale 1); -1 when the
// bytes do not decode. Lossy coding can lift peaks a little above the rendered ones.
double ogg_decoded_peak(const std::vector<uint8_t>& bytes);

// Writes bytes to path unless the file already holds exactly these bytes; makes parent folders.
// Returns 1 when written, 0 when unchanged, -1 on failure. The file is written in tmpdir (same file
// system) and renamed into place, so an interrupted run never leaves a partial or stray file in a
// folder the game lists.
int write_if_changed(const std::string& path, const std::vector<uint8_t>& bytes, const std::string& tmpdir);
