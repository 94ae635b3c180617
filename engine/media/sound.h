// sound: sound effects and streamed files on OpenAL.
// Effects are decoded whole into one device buffer and played on a fixed number of channels each;
// channels borrow playback sources from a shared pool of up to 64. Streams (music, ambience) play
// in eight fixed slots 1..8, each with its own source, four queued 64 KiB buffers and a thread that
// refills them every 100 ms. Losing the window focus pauses exactly what plays; regaining it
// resumes exactly that. Without an audio device every call does nothing and returns its neutral
// value, so the game runs silent.
// Depends on: app (switches, focus, format registry, hooks), file, log, timer; OpenAL Soft and
// libvorbisfile, linked directly. Main thread only, except the stream threads this module owns.
#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/file.h"

// One channel of an effect: the source it holds (0: none) and its settings.
struct zglTSoundChannel {
  uint32_t source = 0;
  float speed = 1;
  float volume = 1;
  float position[3] = {0, 0, 0};
};

// One loaded effect; owned by the sound list.
struct zglTSound {
  uint32_t buffer = 0;
  uint32_t sourcecount = 0;
  std::vector<zglTSoundChannel> channel;
  uint8_t* data = nullptr;  // decoded samples while loading
  uint32_t size = 0;
  double length = 0;  // ms
  uint32_t frequency = 0;
  zglTSound* prev = nullptr;
  zglTSound* next = nullptr;
};

struct zglTSoundManager {
  uint32_t count = 0;
  zglTSound first;  // list head, never a real sound
};

// One stream slot. The flags are shared with the slot's thread; _complete is guarded by lock
// (_lasttime belongs to the main thread). Decoder fields are set while no thread runs on the slot.
struct zglTSoundStream {
  void* _data = nullptr;  // decoder state
  zglTFile _file = 0;
  zglTSoundDecoder* _decoder = nullptr;  // null: never used or the open failed
  std::atomic<bool> _playing{false};
  std::atomic<bool> _paused{false};   // by the caller
  std::atomic<bool> _waiting{false};  // by the focus loss
  double _complete = 0;               // ms played so far
  double _lasttime = 0;               // timer_getticks of the last progress update
  std::mutex lock;
  uint8_t* buffer = nullptr;  // decode buffer
  uint32_t buffersize = 0;
  uint32_t frequency = 0;
  uint32_t channels = 0;
  double length = 0;  // ms
  bool loop = false;
};

enum : int32_t {
  SND_ALL = -2,     // snd_stop/snd_setvolume: every channel (of every sound when the sound is null)
  SND_STREAM = -3,  // snd_setvolume/snd_get: the "sound" is a stream number (null: every stream)
};
enum : int32_t {
  SND_INFO_PLAYING = 1,
  SND_INFO_PERCENT = 2,
  SND_INFO_COMPLETE = 3,
  SND_INFO_LENGTH = 4,
};

constexpr int SND_STREAMS = 8;
constexpr uint32_t SND_STREAM_BUFFER = 65536;

extern zglTSoundManager managerSound;
extern zglTSoundStream sfstream[SND_STREAMS + 1];  // slots 1..8
extern bool sndinitialized;

// The stream number n in the place of a sound (snd_setvolume/snd_get with SND_STREAM).
inline zglTSound* snd_streamid(int n) { return reinterpret_cast<zglTSound*>(static_cast<uintptr_t>(n)); }

// Registers the "OGG" format and the engine hooks (called by media_init).
void snd_register();
// Opens the audio device, the context, the stream slots and the source pool.
bool snd_init();
// Closes every stream and the device.
void snd_free();
// A new empty sound with sourcecount channels and one buffer; null before initialisation.
zglTSound* snd_add(uint32_t sourcecount);
// Stops the sound's channels, releases its buffer, unlinks and frees it; nulls the pointer.
void snd_del(zglTSound*& sound);
// Decodes a whole file into a new sound; null (with a log line) on failure.
zglTSound* snd_loadfromfile(const std::string& filename, uint32_t sourcecount = 8);
// Plays the sound on a free channel at (x, y, z); the channel index or -1.
int32_t snd_play(zglTSound* sound, bool loop = false, float x = 0, float y = 0, float z = 0);
// Stops channel id of the sound; SND_ALL: all of its channels (a null sound: every sound's).
void snd_stop(zglTSound* sound, int32_t id);
// Sets a volume 0..1 for a channel, a sound, every sound, a stream or every stream (see the .cpp).
void snd_setvolume(zglTSound* sound, int32_t id, float volume);
// Queries playing state, per cent, ms played or length of a channel or stream; 0 otherwise.
int32_t snd_get(zglTSound* sound, int32_t id, int32_t what);
// Starts streaming a file into a free slot; the slot number (silent if the file fails) or -1.
int32_t snd_playfile(const std::string& filename, bool loop = false);
// Pauses a playing stream.
void snd_pausefile(int32_t id);
// Resumes a stream the caller paused.
void snd_resumefile(int32_t id);
// Stops a stream; its thread ends.
void snd_stopfile(int32_t id);
// Once per main-loop pass: stream progress, slot reuse counters, pause and resume on focus changes.
void snd_mainloop();
// Deletes every sound (shut-down).
void snd_freeall();

// Ogg Vorbis: whole-file loaders (16-bit PCM, format = channel count 1 or 2) and the stream decoder.
bool ogg_loadfromfile(const std::string& filename, uint8_t*& data, uint32_t& size, uint32_t& format, uint32_t& frequency);
bool ogg_loadfrommemory(const uint8_t* src, uint32_t srcsize, uint8_t*& data, uint32_t& size, uint32_t& format, uint32_t& frequency);
extern zglTSoundDecoder ogg_decoder;
// Largest decoded size of a whole-file effect (bytes); larger files are refused with a log line.
extern uint32_t ogg_maxdecoded;

// Test seams: open OpenAL Soft's loopback device (16-bit stereo at frequency) instead of an
// output device, and mix frames of it on demand into out (2 * frames samples).
bool snd_init_loopback(uint32_t frequency);
void snd_render(int16_t* out, uint32_t frames);
