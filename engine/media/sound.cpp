// Sound effects, the source pool and the stream slots on OpenAL Soft. See sound.h.
// Threads: each playing stream has a thread that refills its queued buffers. It shares with the
// main thread only the slot's atomic flags and, under the slot's lock, the progress _complete
// and the decision to (re)start or pause the slot's source; it never reads the engine clock (the
// main thread counts the time played in snd_mainloop). The main thread never holds a slot lock
// across a decode or a wait; a slot's thread is joined before the slot's decoder is closed or
// reused.
#include "engine/media/sound.h"

#define AL_ALEXT_PROTOTYPES  // the loopback device is linked like the rest of the interface
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "engine/core/utils.h"

// Module state.
zglTSoundManager managerSound;
zglTSoundStream sfstream[SND_STREAMS + 1];
bool sndinitialized = false;

static ALCdevice* oal_device = nullptr;
static ALCcontext* oal_context = nullptr;
static const char* oal_devicename = "OpenAL Soft";  // OpenAL Soft's own software device
static const int oal_maxsources = 64;
static ALuint oal_sources[oal_maxsources];
static zglTSoundChannel* oal_srcptrs[oal_maxsources];  // the channel that last took each source
static ALint oal_srcstate[oal_maxsources];             // state remembered at the focus pause
static int oal_sourcescount = 0;
static const ALenum oal_formats[3] = {0, AL_FORMAT_MONO16, AL_FORMAT_STEREO16};  // by channel count

static ALuint sfsource[SND_STREAMS + 1];
static ALuint sfbuffers[SND_STREAMS + 1][4];
static std::thread sfthread[SND_STREAMS + 1];
static std::condition_variable sfwake[SND_STREAMS + 1];  // cuts a thread's sleep short on stop
static bool sfeos[SND_STREAMS + 1];                        // end reached while the slot was filled
static float sfvolumes[SND_STREAMS + 1];
static int sfcanuse[SND_STREAMS + 1];  // passes without playing, up to 100

static float sndvolume = 1, sfvolume = 1;
static bool sndautopaused = false;
// Mirror of app_work that the stream threads may read.
static std::atomic<bool> sndrunning{false};

static void* (*snd_prevmanager)(uint32_t what) = nullptr;

static bool snd_validstream(int32_t id) { return id >= 1 && id <= SND_STREAMS; }

static ALint snd_sourcestate(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

static bool snd_threadmayrun(int n) { return sndrunning.load() && sfstream[n]._playing.load(); }

// Sleeps up to ms, waking early when the stream is stopped or the engine ends.
static void snd_threadsleep(int n, int ms) {
  std::unique_lock<std::mutex> lock(sfstream[n].lock);
  sfwake[n].wait_for(lock, std::chrono::milliseconds(ms), [n] { return !snd_threadmayrun(n); });
}

// Fills one buffer by the decoder; a looping stream rewinds and goes on filling. Sets eos when a
// non-looping stream (or an empty looping one) has no more samples.
static uint32_t snd_fill(zglTSoundStream& s, bool& eos) {
  uint32_t total = 0;
  bool rewound = false;
  while (total < s.buffersize) {
    bool end = false;
    uint32_t n = s._decoder->read(s, s.buffer + total, s.buffersize - total, end);
    if (n > s.buffersize - total) n = s.buffersize - total;
    total += n;
    if (n > 0) rewound = false;
    if (!end) continue;
    if (!s.loop || rewound) {
      eos = true;
      break;
    }
    s._decoder->loop(s);
    rewound = true;
  }
  return total - total % (s.channels * 2);
}

// Unqueues the processed buffers of slot n and queues them again refilled; eos is set once the
// stream has no more. Every processed buffer leaves the queue, so that a source restarted after
// starving never plays old audio again.
static void snd_refill(int n, bool& eos) {
  zglTSoundStream& s = sfstream[n];
  ALint processed = 0;
  alGetSourcei(sfsource[n], AL_BUFFERS_PROCESSED, &processed);
  while (processed-- > 0 && snd_threadmayrun(n)) {
    ALuint buf = 0;
    alSourceUnqueueBuffers(sfsource[n], 1, &buf);
    if (eos) continue;
    uint32_t bytes = snd_fill(s, eos);
    if (bytes == 0) continue;
    alBufferData(buf, oal_formats[s.channels], s.buffer, (ALsizei)bytes, (ALsizei)s.frequency);
    alSourceQueueBuffers(sfsource[n], 1, &buf);
  }
}

// The thread of stream slot n: keeps its buffers filled, then lets the last ones play out.
static void snd_streamthread(int n) {
  zglTSoundStream& s = sfstream[n];
  bool eos = sfeos[n];
  while (!eos && snd_threadmayrun(n)) {
    snd_threadsleep(n, 100);
    if (!snd_threadmayrun(n)) return;
    snd_refill(n, eos);
    std::lock_guard<std::mutex> lock(s.lock);
    // A thread starved longer than the queued audio finds its source stopped: start it again
    // unless somebody paused or stopped the stream meanwhile.
    ALint queued = 0;
    alGetSourcei(sfsource[n], AL_BUFFERS_QUEUED, &queued);
    if (s._playing && !s._paused && !s._waiting && queued > 0 && snd_sourcestate(sfsource[n]) == AL_STOPPED)
      alSourcePlay(sfsource[n]);
    // A looping stream's progress starts again at each pass through the file (the main thread
    // counts the time; this thread never reads the engine clock).
    if (s._complete >= s.length) s._complete = 0;
  }
  // The queued buffers play out while snd_mainloop counts the time played. A paused source keeps
  // the stream alive; a source that stopped has nothing more to play.
  while (snd_threadmayrun(n)) {
    {
      std::lock_guard<std::mutex> lock(s.lock);
      ALint state = snd_sourcestate(sfsource[n]);
      if (s._complete >= s.length || (state != AL_PLAYING && state != AL_PAUSED)) {
        s._complete = s.length;
        s._playing = false;
        return;
      }
    }
    snd_threadsleep(n, 10);
  }
}

// Ends slot n's thread (the stream must already be stopped or the engine ending) and waits for it.
static void snd_jointhread(int n) {
  if (!sfthread[n].joinable()) return;
  {
    std::lock_guard<std::mutex> lock(sfstream[n].lock);
    sfwake[n].notify_all();
  }
  sfthread[n].join();
}

// Closes slot n's decoder (its thread has ended).
static void snd_closestream(int n) {
  zglTSoundStream& s = sfstream[n];
  if (s._decoder && s._decoder->close) s._decoder->close(s);
  s._decoder = nullptr;
  s._playing = false;
  s._paused = false;
  s._waiting = false;
}

static void snd_stopchannel(zglTSoundChannel& ch) {
  if (!ch.source) return;
  alSourceStop(ch.source);
  alSourceRewind(ch.source);
  alSourcei(ch.source, AL_BUFFER, 0);
}

// The listener, the stream slots and the source pool, on a current context.
static bool snd_setup() {
  log_add("OpenAL: sound system initialized successful");
  ALfloat orientation[6] = {0, 0, -1, 0, 1, 0};
  alListener3f(AL_POSITION, 0, 0, 0);
  alListener3f(AL_VELOCITY, 0, 0, 0);
  alListenerfv(AL_ORIENTATION, orientation);
  alGetError();
  for (int n = 1; n <= SND_STREAMS; n++) {
    alGenSources(1, &sfsource[n]);
    alGenBuffers(4, sfbuffers[n]);
    sfvolumes[n] = sfvolume;
  }
  oal_sourcescount = oal_maxsources;
  for (;;) {
    alGetError();
    alGenSources(oal_sourcescount, oal_sources);
    if (alGetError() == AL_NO_ERROR || oal_sourcescount == 0) break;
    oal_sourcescount = oal_sourcescount > 8 ? oal_sourcescount - 8 : 0;
    if (oal_sourcescount == 0) break;
  }
  log_add("OpenAL: generate " + u_inttostr(oal_sourcescount) + " source");
  for (int i = 0; i < oal_maxsources; i++) {
    oal_srcptrs[i] = nullptr;
    oal_srcstate[i] = AL_STOPPED;
  }
  for (int n = 1; n <= SND_STREAMS; n++) sfcanuse[n] = 100;
  sndautopaused = false;
  sndrunning = true;
  sndinitialized = true;
  return true;
}

// Creates the context on the opened device and makes it current.
static bool snd_opencontext(const ALCint* attributes) {
  log_add("OpenAL: create context");
  oal_context = alcCreateContext(oal_device, attributes);
  if (!oal_context) {
    log_add("Cannot create sound context");
    alcCloseDevice(oal_device);
    oal_device = nullptr;
    return false;
  }
  if (!alcMakeContextCurrent(oal_context)) {
    log_add("OpenAL: cannot set current context");
    alcDestroyContext(oal_context);
    alcCloseDevice(oal_device);
    oal_context = nullptr;
    oal_device = nullptr;
    return false;
  }
  return snd_setup();
}

bool snd_init() {
  if (sndinitialized) return true;
  log_add(std::string("OpenAL: opening \"") + oal_devicename + "\"");
  oal_device = alcOpenDevice(oal_devicename);
  if (!oal_device) {
    const ALCchar* name = alcGetString(nullptr, ALC_DEFAULT_DEVICE_SPECIFIER);
    log_add(std::string("OpenAL: opening default device - \"") + (name ? name : "") + "\"");
    oal_device = alcOpenDevice(nullptr);
  }
  if (!oal_device) {
    log_add("Cannot open sound device");
    return false;
  }
  return snd_opencontext(nullptr);
}

bool snd_init_loopback(uint32_t frequency) {
  if (sndinitialized) return true;
  oal_device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!oal_device) {
    log_add("Cannot open sound device");
    return false;
  }
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                               ALC_FREQUENCY, (ALCint)frequency, 0};
  return snd_opencontext(attributes);
}

void snd_render(int16_t* out, uint32_t frames) {
  if (sndinitialized && oal_device && out) alcRenderSamplesSOFT(oal_device, out, (ALCsizei)frames);
}

void snd_free() {
  if (!sndinitialized) return;
  sndrunning = false;
  for (int n = 1; n <= SND_STREAMS; n++) snd_jointhread(n);
  for (int n = 1; n <= SND_STREAMS; n++) {
    snd_closestream(n);
    alSourceStop(sfsource[n]);
    alSourcei(sfsource[n], AL_BUFFER, 0);
    alDeleteSources(1, &sfsource[n]);
    alDeleteBuffers(4, sfbuffers[n]);
    sfsource[n] = 0;
    std::lock_guard<std::mutex> lock(sfstream[n].lock);
    sfstream[n]._complete = 0;
    sfstream[n].length = 0;
  }
  for (int i = 0; i < oal_sourcescount; i++) {
    alSourceStop(oal_sources[i]);
    alSourcei(oal_sources[i], AL_BUFFER, 0);
  }
  if (oal_sourcescount > 0) alDeleteSources(oal_sourcescount, oal_sources);
  oal_sourcescount = 0;
  for (zglTSound* s = managerSound.first.next; s; s = s->next)
    for (zglTSoundChannel& ch : s->channel) ch.source = 0;
  log_add("OpenAL: destroy current sound context");
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(oal_context);
  oal_context = nullptr;
  log_add("OpenAL: close sound device");
  alcCloseDevice(oal_device);
  oal_device = nullptr;
  log_add("OpenAL: sound system finalized successful");
  sndinitialized = false;
}

zglTSound* snd_add(uint32_t sourcecount) {
  if (!sndinitialized) return nullptr;
  zglTSound* s = new zglTSound;
  alGenBuffers(1, &s->buffer);
  s->sourcecount = sourcecount;
  s->channel.resize(sourcecount);
  zglTSound* last = &managerSound.first;
  while (last->next) last = last->next;
  s->prev = last;
  last->next = s;
  managerSound.count++;
  return s;
}

void snd_del(zglTSound*& sound) {
  if (!sound) return;
  for (zglTSoundChannel& ch : sound->channel) {
    if (!sndinitialized) break;
    snd_stopchannel(ch);
    // The pool must not keep a pointer to a channel that is about to go.
    for (int i = 0; i < oal_sourcescount; i++)
      if (oal_srcptrs[i] == &ch) oal_srcptrs[i] = nullptr;
  }
  if (sndinitialized && sound->buffer) alDeleteBuffers(1, &sound->buffer);
  delete[] sound->data;
  if (sound->prev) sound->prev->next = sound->next;
  if (sound->next) sound->next->prev = sound->prev;
  managerSound.count--;
  delete sound;
  sound = nullptr;
}

zglTSound* snd_loadfromfile(const std::string& filename, uint32_t sourcecount) {
  if (!sndinitialized) return nullptr;
  if (!file_exists(filename)) {
    log_add("Cannot read \"" + filename + "\"");
    return nullptr;
  }
  zglTSound* s = snd_add(sourcecount);
  std::string ext = u_strup(file_getextension(filename));
  uint32_t format = 0;
  for (uint32_t i = snd_formatscount; i-- > 0;) {
    if (snd_formats[i].extension != ext || !snd_formats[i].fileloader) continue;
    if (snd_formats[i].fileloader(filename, s->data, s->size, format, s->frequency) && s->data) break;
    delete[] s->data;
    s->data = nullptr;
  }
  bool ok = s->data && s->size > 0 && (format == 1 || format == 2) && s->frequency > 0;
  if (ok) {
    // Checked by the buffer's size: the error state is shared with the stream threads.
    alBufferData(s->buffer, oal_formats[format], s->data, (ALsizei)s->size, (ALsizei)s->frequency);
    ALint stored = 0;
    alGetBufferi(s->buffer, AL_SIZE, &stored);
    ok = stored == (ALint)s->size;
    s->length = (double)s->size / (format * 2) / s->frequency * 1000.0;
  }
  delete[] s->data;
  s->data = nullptr;
  if (!ok) {
    log_add("Cannot load sound: \"" + filename + "\"");
    snd_del(s);
    return nullptr;
  }
  log_add("Successful loading of sound: \"" + filename + "\"");
  return s;
}

// A pool source nobody uses: neither playing nor held by the focus pause.
static bool snd_sourcefree(ALuint source) {
  ALint state = snd_sourcestate(source);
  return state != AL_PLAYING && state != AL_PAUSED;
}

int32_t snd_play(zglTSound* sound, bool loop, float x, float y, float z) {
  if (!sndinitialized || !snd_enabled_flag || !sound) return -1;
  int32_t id = -1;
  for (uint32_t i = 0; i < sound->sourcecount && id < 0; i++) {
    zglTSoundChannel& ch = sound->channel[i];
    if (!ch.source) {
      for (int j = 0; j < oal_sourcescount; j++) {
        if (!snd_sourcefree(oal_sources[j])) continue;
        if (oal_srcptrs[j] && oal_srcptrs[j] != &ch) oal_srcptrs[j]->source = 0;
        oal_srcptrs[j] = &ch;
        ch.source = oal_sources[j];
        break;
      }
    }
    if (ch.source && snd_sourcefree(ch.source)) id = (int32_t)i;
  }
  if (id < 0) return -1;
  zglTSoundChannel& ch = sound->channel[id];
  ch.position[0] = x;
  ch.position[1] = y;
  ch.position[2] = z;
  ch.volume = sndvolume;
  alSourceStop(ch.source);
  alSourcei(ch.source, AL_BUFFER, (ALint)sound->buffer);
  alSource3f(ch.source, AL_POSITION, x, y, z);
  alSource3f(ch.source, AL_VELOCITY, 0, 0, 0);
  alSourcef(ch.source, AL_GAIN, sndvolume);
  alSourcei(ch.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcePlay(ch.source);
  return id;
}

void snd_stop(zglTSound* sound, int32_t id) {
  if (!sndinitialized) return;
  if (!sound) {
    if (id != SND_ALL) return;
    for (zglTSound* s = managerSound.first.next; s; s = s->next)
      for (zglTSoundChannel& ch : s->channel) snd_stopchannel(ch);
    return;
  }
  if (id == SND_ALL) {
    for (zglTSoundChannel& ch : sound->channel) snd_stopchannel(ch);
  } else if (id >= 0 && (uint32_t)id < sound->sourcecount) {
    snd_stopchannel(sound->channel[id]);
  }
}

static void snd_setchannelvolume(zglTSoundChannel& ch, float volume) {
  ch.volume = volume;
  if (ch.source) alSourcef(ch.source, AL_GAIN, volume);
}

static void snd_setstreamvolume(int n, float volume) {
  sfvolumes[n] = volume;
  if (sndinitialized) alSourcef(sfsource[n], AL_GAIN, volume);
}

// Null sound with SND_STREAM: default stream volume and every stream; null with SND_ALL: default
// effect volume and every channel of every sound. SND_STREAM with a stream number: that stream.
// A sound with SND_ALL: all of its channels; with id >= 0: that channel.
void snd_setvolume(zglTSound* sound, int32_t id, float volume) {
  if (!sound && id == SND_STREAM) sfvolume = volume;
  if (!sound && id == SND_ALL) sndvolume = volume;
  if (id == SND_STREAM) {
    if (!sound) {
      for (int n = 1; n <= SND_STREAMS; n++) snd_setstreamvolume(n, volume);
    } else {
      uintptr_t n = (uintptr_t)sound;
      if (n >= 1 && n <= SND_STREAMS) snd_setstreamvolume((int)n, volume);
    }
    return;
  }
  if (!sound) {
    if (id != SND_ALL) return;
    for (zglTSound* s = managerSound.first.next; s; s = s->next)
      for (zglTSoundChannel& ch : s->channel) snd_setchannelvolume(ch, volume);
    return;
  }
  if (id == SND_ALL) {
    for (zglTSoundChannel& ch : sound->channel) snd_setchannelvolume(ch, volume);
  } else if (id >= 0 && (uint32_t)id < sound->sourcecount) {
    snd_setchannelvolume(sound->channel[id], volume);
  }
}

int32_t snd_get(zglTSound* sound, int32_t id, int32_t what) {
  if (!sndinitialized || !sound) return 0;
  if (id == SND_STREAM) {
    uintptr_t n = (uintptr_t)sound;
    if (n < 1 || n > SND_STREAMS) return 0;
    zglTSoundStream& s = sfstream[n];
    double complete, length = s.length;
    {
      std::lock_guard<std::mutex> lock(s.lock);
      complete = s._complete;
    }
    switch (what) {
      case SND_INFO_PLAYING: return snd_sourcestate(sfsource[n]) == AL_PLAYING ? 1 : 0;
      case SND_INFO_PERCENT: return length > 0 ? (int32_t)std::lround(100.0 / length * complete) : 0;
      case SND_INFO_COMPLETE: return (int32_t)std::lround(complete);
      case SND_INFO_LENGTH: return (int32_t)std::lround(length);
      default: return 0;
    }
  }
  switch (what) {
    case SND_INFO_PLAYING:
      if (id < 0 || (uint32_t)id >= sound->sourcecount || !sound->channel[id].source) return 0;
      return snd_sourcestate(sound->channel[id].source) == AL_PLAYING ? 1 : 0;
    case SND_INFO_LENGTH: return (int32_t)std::lround(sound->length);
    default: return 0;
  }
}

// The decoder registered for the file's extension, last registered first.
static zglTSoundDecoder* snd_finddecoder(const std::string& filename) {
  std::string ext = u_strup(file_getextension(filename));
  for (uint32_t i = snd_formatscount; i-- > 0;)
    if (snd_formats[i].extension == ext && snd_formats[i].decoder) return snd_formats[i].decoder;
  return nullptr;
}

int32_t snd_playfile(const std::string& filename, bool loop) {
  if (!sndinitialized || !music_enabled_flag) return -1;
  int n = 0;
  for (int i = 1; i <= SND_STREAMS && !n; i++)
    if (!sfstream[i]._playing && sfcanuse[i] == 100 && snd_sourcestate(sfsource[i]) != AL_PLAYING) n = i;
  if (!n) return -1;
  zglTSoundStream& s = sfstream[n];
  snd_jointhread(n);
  snd_closestream(n);
  {
    std::lock_guard<std::mutex> lock(s.lock);
    s._complete = 0;
    s.length = 0;
  }
  if (!file_exists(filename)) {
    log_add("Cannot read \"" + filename + "\"");
    return n;
  }
  zglTSoundDecoder* decoder = snd_finddecoder(filename);
  s.loop = loop;
  if (!decoder || !decoder->open || !decoder->open(s, filename) || !s.buffer || s.buffersize < 4 ||
      (s.channels != 1 && s.channels != 2) || s.frequency == 0) {
    if (decoder && decoder->close) decoder->close(s);
    log_add("Cannot play: \"" + filename + "\"");
    return n;
  }
  s._decoder = decoder;
  alSourceStop(sfsource[n]);
  alSourceRewind(sfsource[n]);
  alSourcei(sfsource[n], AL_BUFFER, 0);
  sfeos[n] = false;
  for (int b = 0; b < 4 && !sfeos[n]; b++) {
    uint32_t bytes = snd_fill(s, sfeos[n]);
    if (bytes == 0) break;
    alBufferData(sfbuffers[n][b], oal_formats[s.channels], s.buffer, (ALsizei)bytes, (ALsizei)s.frequency);
    alSourceQueueBuffers(sfsource[n], 1, &sfbuffers[n][b]);
  }
  alSourcei(sfsource[n], AL_LOOPING, AL_FALSE);
  sfvolumes[n] = sfvolume;
  alSourcef(sfsource[n], AL_GAIN, sfvolume);
  alSourcePlay(sfsource[n]);
  {
    std::lock_guard<std::mutex> lock(s.lock);
    s._complete = 0;
    s._lasttime = timer_getticks();
  }
  s._paused = false;
  s._waiting = false;
  s._playing = true;
  sfcanuse[n] = 0;
  sfthread[n] = std::thread(snd_streamthread, n);
  return n;
}

void snd_pausefile(int32_t id) {
  if (!sndinitialized || !snd_validstream(id)) return;
  zglTSoundStream& s = sfstream[id];
  std::lock_guard<std::mutex> lock(s.lock);
  if (!s._decoder || !s._playing || s._paused || s._waiting) return;
  s._paused = true;
  alSourcePause(sfsource[id]);
}

void snd_resumefile(int32_t id) {
  if (!sndinitialized || !snd_validstream(id)) return;
  zglTSoundStream& s = sfstream[id];
  std::lock_guard<std::mutex> lock(s.lock);
  if (!s._decoder || !s._playing || !s._paused || s._waiting) return;
  s._paused = false;
  alSourcePlay(sfsource[id]);
}

void snd_stopfile(int32_t id) {
  if (!sndinitialized || !snd_validstream(id)) return;
  zglTSoundStream& s = sfstream[id];
  std::lock_guard<std::mutex> lock(s.lock);
  if (!s._decoder || !s._playing) return;
  s._playing = false;
  alSourceStop(sfsource[id]);
  sfwake[id].notify_all();
}

// Pauses what plays when the focus goes, resumes exactly that when it comes back.
static void snd_focuspass() {
  if (!app_focus && !sndautopaused) {
    sndautopaused = true;
    for (int i = 0; i < oal_sourcescount; i++) {
      oal_srcstate[i] = snd_sourcestate(oal_sources[i]);
      if (oal_srcstate[i] == AL_PLAYING) alSourcePause(oal_sources[i]);
    }
    for (int n = 1; n <= SND_STREAMS; n++) {
      zglTSoundStream& s = sfstream[n];
      std::lock_guard<std::mutex> lock(s.lock);
      if (s._playing && !s._paused && !s._waiting) {
        s._waiting = true;
        alSourcePause(sfsource[n]);
      }
    }
  } else if (app_focus && sndautopaused) {
    sndautopaused = false;
    for (int i = 0; i < oal_sourcescount; i++) {
      // Only a source still held by the pause: one stopped meanwhile stays stopped.
      if (oal_srcstate[i] == AL_PLAYING && snd_sourcestate(oal_sources[i]) == AL_PAUSED) alSourcePlay(oal_sources[i]);
      oal_srcstate[i] = AL_STOPPED;
    }
    for (int n = 1; n <= SND_STREAMS; n++) {
      zglTSoundStream& s = sfstream[n];
      std::lock_guard<std::mutex> lock(s.lock);
      if (!s._waiting) continue;
      s._waiting = false;
      if (s._playing) alSourcePlay(sfsource[n]);
    }
  }
}

void snd_mainloop() {
  if (!sndinitialized) return;
  sndrunning = app_work;
  if (!app_work)
    for (int n = 1; n <= SND_STREAMS; n++) {
      std::lock_guard<std::mutex> lock(sfstream[n].lock);
      sfwake[n].notify_all();
    }
  for (int n = 1; n <= SND_STREAMS; n++) {
    zglTSoundStream& s = sfstream[n];
    bool playing = snd_sourcestate(sfsource[n]) == AL_PLAYING;
    double now = timer_getticks();
    std::lock_guard<std::mutex> lock(s.lock);
    if (playing) {
      sfcanuse[n] = 0;
      if (now - s._lasttime >= 10) {
        s._complete += now - s._lasttime;
        if (s._complete > s.length) s._complete = s.length;
        s._lasttime = now;
      }
    } else {
      if (sfcanuse[n] < 100) sfcanuse[n]++;
      s._lasttime = now;
    }
  }
  snd_focuspass();
}

void snd_freeall() {
  while (managerSound.first.next) {
    zglTSound* s = managerSound.first.next;
    snd_del(s);
  }
}

static uint32_t snd_count() { return managerSound.count; }

// Sounds, then streams 1..8, then the sound system.
static void snd_shutdown() {
  snd_freeall();
  for (int n = 1; n <= SND_STREAMS; n++) snd_stopfile(n);
  snd_free();
}

static void* snd_manager(uint32_t what) {
  if (what == ZGL_SOUND_MANAGER) return &managerSound;
  return snd_prevmanager ? snd_prevmanager(what) : nullptr;
}

void snd_register() {
  static bool registered = false;
  if (registered) return;  // a second chain link would make the manager query loop
  registered = true;
  zgl_reg(REG_SND_EXTENSION, (void*)"OGG");
  zgl_reg(REG_SND_FILE_LOADER, (void*)ogg_loadfromfile);
  zgl_reg(REG_SND_MEM_LOADER, (void*)ogg_loadfrommemory);
  zgl_reg(REG_SND_DECODER, (void*)&ogg_decoder);
  app_hooks.snd_mainloop = snd_mainloop;
  app_hooks.snd_count = snd_count;
  app_hooks.snd_freeall = snd_shutdown;
  snd_prevmanager = app_hooks.manager;
  app_hooks.manager = snd_manager;
}
