// Sound effects and streams through OpenAL Soft's loopback device: the tests mix samples on demand,
// so the sources advance only when a test renders; the stream threads refill with real sleeps.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "audio/ogg_fixture.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/media/media.h"
#include "engine/media/sound.h"

namespace {

const uint32_t kRate = 22050;
const int kSilent = 2;  // OpenAL Soft dithers its 16-bit output by one step

std::string dir;

std::string write_file(const std::string& name, const std::string& bytes) {
  std::string path = dir + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// Fixture files, made once: a 0.4 s tone (effect and short stream), a 0.5 s loop.
struct Files {
  std::string tone, loop, stereo, longstereo;  // longstereo: 3 s, twice what four buffers hold
  std::string tonebytes, longbytes;  // longbytes: 4 s, several pages of audio
};
const Files& files() {
  static Files f = [] {
    char tmpl[] = "/tmp/sound_test_XXXXXX";
    dir = std::string(mkdtemp(tmpl)) + "/";
    Files r;
    r.tonebytes = ogg_encode(1, kRate, 0.4, 440);
    r.tone = write_file("tone.ogg", r.tonebytes);
    r.longbytes = ogg_encode(1, kRate, 4.0, 440, 0.9f);
    r.loop = write_file("loop.ogg", ogg_encode(1, kRate, 0.5, 330));
    r.stereo = write_file("stereo.ogg", ogg_encode(2, 44100, 0.25, 550));
    r.longstereo = write_file("longstereo.ogg", ogg_encode(2, 44100, 3.0, 440));
    return r;
  }();
  return f;
}

// Mixes frames of the loopback device; returns the largest sample magnitude.
int render_peak(uint32_t frames) {
  std::vector<int16_t> out(frames * 2);
  snd_render(out.data(), frames);
  int peak = 0;
  for (int16_t v : out) peak = std::max(peak, std::abs((int)v));
  return peak;
}

// Mixes past the short fade OpenAL Soft applies to every gain change, pause and stop.
void settle() {
  for (int i = 0; i < 4; i++) render_peak(512);
}

// Waits (real time, up to 3 s) until cond holds.
template <class F>
bool wait_for(F cond) {
  for (int i = 0; i < 300 && !cond(); i++) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return cond();
}

int stream_get(int n, int what) { return snd_get(snd_streamid(n), SND_STREAM, what); }

void register_media() {
  static bool registered = false;
  if (!registered) media_init();
  registered = true;
}

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    register_media();
    files();
    log_quiet(true);
    app_work = true;
    app_focus = true;
    zgl_enable(FLAG_SOUND | FLAG_MUSIC_STREAMS);
    ASSERT_TRUE(snd_init_loopback(kRate));
  }
  void TearDown() override {
    app_hooks.snd_freeall();  // sounds, streams, device
    app_work = false;
    log_quiet(false);
  }
};

}  // namespace

TEST(SoundSystem, EverythingIsNeutralWithoutDeviceAndTheDefaultDeviceOpens) {
  register_media();
  files();
  log_quiet(true);
  ASSERT_FALSE(sndinitialized);
  EXPECT_EQ(snd_loadfromfile(files().tone), nullptr);
  EXPECT_EQ(snd_add(8), nullptr);
  EXPECT_EQ(snd_playfile(files().loop), -1);
  EXPECT_EQ(snd_get(snd_streamid(1), SND_STREAM, SND_INFO_PLAYING), 0);
  snd_mainloop();
  snd_stopfile(1);
  snd_setvolume(nullptr, SND_ALL, 0.5f);
  // OpenAL Soft's null output driver opens as the default device (set before its first use).
  setenv("ALSOFT_DRIVERS", "null", 1);
  ASSERT_TRUE(snd_init());
  EXPECT_EQ(zgl_get(ZGL_SOUND_MANAGER), (uintptr_t)&managerSound);
  snd_free();
  EXPECT_FALSE(sndinitialized);
  snd_setvolume(nullptr, SND_ALL, 1);
  log_quiet(false);
}

TEST_F(SoundTest, EffectPlaysOnEightChannelsRefusesTheNinthAndObeysTheSwitch) {
  zglTSound* s = snd_loadfromfile(files().tone, 8);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(managerSound.count, 1u);
  EXPECT_EQ(snd_get(s, 0, SND_INFO_LENGTH), 400);
  for (int i = 0; i < 8; i++) EXPECT_EQ(snd_play(s), i);
  EXPECT_EQ(snd_play(s), -1);
  EXPECT_EQ(snd_get(s, 7, SND_INFO_PLAYING), 1);
  EXPECT_GT(render_peak(512), 1000);

  // Stopping one channel frees exactly that one.
  snd_stop(s, 3);
  EXPECT_EQ(snd_get(s, 3, SND_INFO_PLAYING), 0);
  EXPECT_EQ(snd_play(s), 3);

  // Volume 0 on every channel silences the mix; the switch off refuses new plays.
  snd_setvolume(nullptr, SND_ALL, 0);
  settle();
  EXPECT_LE(render_peak(512), kSilent);
  snd_setvolume(nullptr, SND_ALL, 1);
  zgl_disable(FLAG_SOUND);
  snd_stop(nullptr, SND_ALL);
  EXPECT_EQ(snd_play(s), -1);
  settle();
  EXPECT_LE(render_peak(512), kSilent);
  zgl_enable(FLAG_SOUND);

  // Played to the end, every channel is free again; a stereo effect loads and plays as well.
  for (int i = 0; i < 8; i++) EXPECT_EQ(snd_play(s), i);
  render_peak(kRate / 2);
  EXPECT_EQ(snd_get(s, 0, SND_INFO_PLAYING), 0);
  zglTSound* st = snd_loadfromfile(files().stereo, 2);
  ASSERT_NE(st, nullptr);
  EXPECT_EQ(snd_get(st, 0, SND_INFO_LENGTH), 250);
  EXPECT_EQ(snd_play(st), 0);
  EXPECT_GT(render_peak(256), 1000);
  snd_del(st);
  EXPECT_EQ(st, nullptr);
  EXPECT_EQ(managerSound.count, 1u);
}

TEST_F(SoundTest, CorruptOrTruncatedOggGivesNullSoundAndSilentStream) {
  const std::string& good = files().tonebytes;
  std::string garbage(4000, '\0');
  for (size_t i = 0; i < garbage.size(); i++) garbage[i] = (char)(i * 131 + 7);
  std::string magic = "OggS" + garbage;
  std::string flipped = good;
  for (size_t i = 40; i < 200 && i < flipped.size(); i++) flipped[i] ^= 0x5A;  // inside the headers
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty.ogg", ""},
      {"garbage.ogg", garbage},
      {"magic.ogg", magic},
      {"headers_cut.ogg", good.substr(0, 120)},
      {"headers_flipped.ogg", flipped},
      {"three_channels.ogg", ogg_encode(3, 44100, 0.1, 440)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = write_file(c.name, c.bytes);
    EXPECT_EQ(snd_loadfromfile(path), nullptr);
    uint8_t* data = (uint8_t*)1;
    uint32_t size = 1, format = 0, freq = 0;
    EXPECT_FALSE(ogg_loadfrommemory((const uint8_t*)c.bytes.data(), (uint32_t)c.bytes.size(), data, size, format, freq));
    EXPECT_EQ(data, nullptr);
    int n = snd_playfile(path);
    EXPECT_GE(n, 1);  // a slot is taken, but nothing plays on it
    EXPECT_EQ(stream_get(n, SND_INFO_PLAYING), 0);
    EXPECT_FALSE(sfstream[n]._playing);
  }
  EXPECT_EQ(managerSound.count, 0u);
  EXPECT_EQ(snd_loadfromfile(dir + "missing.ogg"), nullptr);

  // Cut in the middle of the audio: what was decoded plays; nothing is read past the end.
  uint8_t* data = nullptr;
  uint32_t size = 0, format = 0, freq = 0;
  ASSERT_TRUE(ogg_loadfrommemory((const uint8_t*)good.data(), (uint32_t)good.size(), data, size, format, freq));
  EXPECT_EQ(size, 8820u * 2);
  EXPECT_EQ(format, 1u);
  EXPECT_EQ(freq, kRate);
  delete[] data;
  const std::string& whole = files().longbytes;
  std::string cut = whole.substr(0, whole.size() - 10);
  ASSERT_TRUE(ogg_loadfrommemory((const uint8_t*)cut.data(), (uint32_t)cut.size(), data, size, format, freq));
  EXPECT_GT(size, 0u);
  EXPECT_LT(size, 4u * kRate * 2);
  delete[] data;

  // A whole-file effect larger than the cap is refused.
  uint32_t cap = ogg_maxdecoded;
  ogg_maxdecoded = 10000;
  EXPECT_EQ(snd_loadfromfile(files().tone), nullptr);
  ogg_maxdecoded = cap;
}

TEST_F(SoundTest, StreamPlaysToFullAndItsSlotWaitsHundredPasses) {
  EXPECT_EQ(snd_playfile(files().tone), 1);
  for (int n = 2; n <= 8; n++) EXPECT_EQ(snd_playfile(files().loop, true), n);
  EXPECT_EQ(snd_playfile(files().loop, true), -1);  // every slot busy
  EXPECT_EQ(stream_get(1, SND_INFO_LENGTH), 400);
  snd_mainloop();
  EXPECT_EQ(stream_get(1, SND_INFO_PLAYING), 1);

  // The whole tone is queued; mixing it ends the source and then the stream.
  EXPECT_GT(render_peak(kRate / 2), 1000);
  ASSERT_TRUE(wait_for([] { return !sfstream[1]._playing; }));
  EXPECT_EQ(stream_get(1, SND_INFO_PLAYING), 0);
  EXPECT_EQ(stream_get(1, SND_INFO_PERCENT), 100);
  EXPECT_EQ(stream_get(1, SND_INFO_COMPLETE), 400);

  // The finished slot is chosen again only after 100 passes without playing.
  for (int pass = 1; pass <= 99; pass++) {
    snd_mainloop();
    if (pass == 1 || pass == 99) {
      EXPECT_EQ(snd_playfile(files().tone), -1) << "pass " << pass;
    }
  }
  snd_mainloop();
  EXPECT_EQ(snd_playfile(files().tone), 1);
  EXPECT_EQ(stream_get(1, SND_INFO_PLAYING), 1);
}

TEST_F(SoundTest, StreamStarvedOfBuffersStartsAgainAndPlaysToTheEnd) {
  int n = snd_playfile(files().longstereo);
  ASSERT_EQ(n, 1);
  // Four 64 KiB buffers hold 1.49 s of 44.1 kHz stereo: mixing 2 s at once drains the queue and
  // the source stops before the thread has refilled anything.
  render_peak(kRate * 2);
  EXPECT_TRUE(wait_for([n] { return stream_get(n, SND_INFO_PLAYING) == 1; }));
  EXPECT_GT(render_peak(kRate / 10), 1000);
  EXPECT_TRUE(sfstream[n]._playing);
  for (int i = 0; i < 40 && sfstream[n]._playing; i++) {
    render_peak(kRate / 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(wait_for([n] { return !sfstream[n]._playing; }));
  EXPECT_EQ(stream_get(n, SND_INFO_PERCENT), 100);
}

TEST_F(SoundTest, LoopingStreamKeepsPlayingAndItsPerCentRestarts) {
  int n = snd_playfile(files().loop, true);
  ASSERT_EQ(n, 1);
  bool full = false, restarted = false;
  int rendered = 0;
  // Mix about real time, so that the thread's 100 ms refills keep up.
  for (int i = 0; i < 150 && !restarted; i++) {
    ASSERT_GT(render_peak(kRate / 50), 1000) << "silent after " << rendered << " frames";
    rendered += kRate / 50;
    snd_mainloop();
    int percent = stream_get(n, SND_INFO_PERCENT);
    if (percent == 100) full = true;
    if (full && percent < 50) restarted = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(full);
  EXPECT_TRUE(restarted);
  // Keep mixing well past the end of the file: the loop is seamless and the stream never ends.
  for (int i = 0; i < 40; i++) {
    ASSERT_GT(render_peak(kRate / 20), 1000);
    rendered += kRate / 20;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_GT(rendered, (int)kRate * 2);
  EXPECT_TRUE(sfstream[n]._playing);
  EXPECT_EQ(stream_get(n, SND_INFO_PLAYING), 1);
}

TEST_F(SoundTest, FocusLossPausesExactlyWhatPlayedAndFocusGainResumesIt) {
  zglTSound* s = snd_loadfromfile(files().tone, 8);
  ASSERT_NE(s, nullptr);
  int looping = snd_play(s, true);
  int finished = snd_play(s, false);
  render_peak(kRate / 2);  // the one-shot ends, the looping one goes on
  ASSERT_EQ(snd_get(s, finished, SND_INFO_PLAYING), 0);
  ASSERT_EQ(snd_get(s, looping, SND_INFO_PLAYING), 1);
  int a = snd_playfile(files().loop, true);
  int b = snd_playfile(files().loop, true);
  snd_pausefile(b);  // paused by the caller before the focus goes
  snd_mainloop();

  app_focus = false;
  snd_mainloop();
  EXPECT_EQ(snd_get(s, looping, SND_INFO_PLAYING), 0);
  EXPECT_EQ(stream_get(a, SND_INFO_PLAYING), 0);
  EXPECT_TRUE(sfstream[a]._waiting);
  EXPECT_FALSE(sfstream[b]._waiting);
  settle();
  EXPECT_LE(render_peak(kRate / 10), kSilent);
  // A new effect meanwhile must not take a source held by the pause.
  zglTSound* other = snd_loadfromfile(files().tone, 1);
  for (int i = 0; i < 3; i++) snd_mainloop();
  EXPECT_EQ(snd_play(other), 0);
  snd_stop(other, 0);

  app_focus = true;
  snd_mainloop();
  EXPECT_EQ(snd_get(s, looping, SND_INFO_PLAYING), 1);
  EXPECT_EQ(snd_get(s, finished, SND_INFO_PLAYING), 0);
  EXPECT_EQ(stream_get(a, SND_INFO_PLAYING), 1);
  EXPECT_FALSE(sfstream[a]._waiting);
  EXPECT_EQ(stream_get(b, SND_INFO_PLAYING), 0);
  EXPECT_TRUE(sfstream[b]._paused);
  EXPECT_GT(render_peak(kRate / 10), 1000);
  snd_resumefile(b);
  EXPECT_EQ(stream_get(b, SND_INFO_PLAYING), 1);
}
