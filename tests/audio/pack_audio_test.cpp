// The built sound pack: every effect, voice, track and ambience the game asks for by name exists
// (pack_audio.list beside this file); every file decodes, peaks below full scale without clipping,
// carries no offset and is not silent; sounds that loop run from their end into their start
// without a step, one-shots end in silence; lengths fit their use; the effects folder holds
// nothing but Ogg files (the catalogue loads every file there); and every file plays through the
// engine's loopback device without clipping.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/media/media.h"
#include "engine/media/sound.h"

namespace fs = std::filesystem;

namespace {

const std::string data_dir = TEST_DATA_DIR;

struct listed {
  std::string kind, name, extra;  // extra: "loop", "once" or a voice's shot length in seconds
  std::string path() const {
    std::string folder = kind == "music" ? "music" : kind == "ambience" ? "enviroment" : "effects";
    return data_dir + "/audio/" + folder + "/" + name + ".ogg";
  }
  bool loops() const { return kind == "music" || (kind == "ambience" && extra != "once") || extra == "loop"; }
};

std::vector<listed> read_list() {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/audio/pack_audio.list");
  std::vector<listed> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ss(line);
    listed l;
    ss >> l.kind >> l.name >> l.extra;
    out.push_back(l);
  }
  return out;
}

struct decoded {
  bool ok = false;
  int channels = 0;
  long rate = 0;
  std::vector<int16_t> pcm;  // interleaved
  size_t frames() const { return channels ? pcm.size() / channels : 0; }
  double seconds() const { return rate ? (double)frames() / rate : 0; }
};

decoded decode(const std::string& path) {
  decoded d;
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) return d;
  vorbis_info* vi = ov_info(&vf, -1);
  d.channels = vi ? vi->channels : 0;
  d.rate = vi ? vi->rate : 0;
  char buf[65536];
  int section = 0;
  long got;
  while ((got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section)) > 0) {
    auto* s = reinterpret_cast<int16_t*>(buf);
    d.pcm.insert(d.pcm.end(), s, s + got / 2);
  }
  d.ok = got == 0 && d.channels > 0 && !d.pcm.empty();
  ov_clear(&vf);
  return d;
}

// The listen-free figures of one file.
struct figures {
  double peak = 0;      // largest |sample|, full scale 1
  double rms_db = -200; // loudness
  double dc = 0;        // mean sample
  int clipped = 0;      // samples at the 16-bit limits
  double seam = 0;      // end-to-start step over the largest step near it (worst channel)
  double last = 0;      // |last sample| (a one-shot should stop in silence)
};

figures measure(const decoded& d) {
  figures f;
  double sum = 0, sum2 = 0;
  for (int16_t s : d.pcm) {
    double v = s / 32768.0;
    f.peak = std::max(f.peak, std::fabs(v));
    sum += v;
    sum2 += v * v;
    if (s >= 32767 || s <= -32768) f.clipped++;
  }
  f.dc = sum / d.pcm.size();
  f.rms_db = 10 * std::log10(sum2 / d.pcm.size() + 1e-20);
  // The step where a loop closes, against the largest step among the 512 samples around it: a
  // phase break in a tone stands out, a note's attack or noise next to the seam does not.
  long n = (long)d.frames();
  for (int c = 0; c < d.channels; c++) {
    auto at = [&](long i) { return (double)d.pcm[(size_t)(((i % n) + n) % n) * d.channels + c]; };
    double local = 1;
    for (long i = -256; i <= 256; i++)
      if (i != 0) local = std::max(local, std::fabs(at(i) - at(i - 1)));
    f.seam = std::max(f.seam, std::fabs(at(0) - at(-1)) / local);
    f.last = std::max(f.last, std::fabs(at(-1) / 32768.0));
  }
  return f;
}

TEST(PackAudio, EveryNamedSoundIsInThePack) {
  auto list = read_list();
  ASSERT_GE(list.size(), 120u);
  for (auto& l : list) EXPECT_TRUE(fs::is_regular_file(l.path())) << l.path();
}

TEST(PackAudio, EffectsFolderHoldsOnlyOggFiles) {
  int count = 0;
  for (auto& e : fs::directory_iterator(data_dir + "/audio/effects")) {
    EXPECT_TRUE(e.is_regular_file() && e.path().extension() == ".ogg") << e.path();
    count++;
  }
  EXPECT_GE(count, 91);
  EXPECT_LE(count, 513);  // the catalogue's capacity
}

TEST(PackAudio, EveryFileDecodesCleanlyAndFitsItsUse) {
  // Worst figures per kind, printed for the record.
  std::map<std::string, figures> worst;
  std::map<std::string, double> quietest;
  for (auto& l : read_list()) {
    SCOPED_TRACE(l.kind + " " + l.name);
    decoded d = decode(l.path());
    ASSERT_TRUE(d.ok) << "does not decode";
    EXPECT_TRUE(d.channels == 1 || d.channels == 2);
    figures f = measure(d);
    EXPECT_EQ(f.clipped, 0);
    EXPECT_LT(f.peak, 0.97) << "peak " << 20 * std::log10(f.peak) << " dBFS";
    EXPECT_LT(std::fabs(f.dc), 0.005);
    EXPECT_GT(f.rms_db, -45) << "nearly silent";
    if (l.loops()) {
      EXPECT_LE(f.seam, 1.5) << "a step where the loop closes";
    } else {
      EXPECT_LT(f.last, 0.01) << "stops on a step";
    }
    if (l.kind == "music") {
      EXPECT_EQ(d.channels, 2);
      EXPECT_GE(d.seconds(), 60);
      EXPECT_LE(d.seconds(), 120);
    } else if (l.kind == "voice") {
      EXPECT_LE(d.seconds(), std::stod(l.extra)) << "longer than its shot";
      EXPECT_GE(d.seconds(), std::stod(l.extra) * 0.5) << "far shorter than its shot";
    } else if (l.kind == "effect") {
      EXPECT_LE(d.seconds(), 6) << "an effect is short";
    } else if (l.extra != "once") {
      EXPECT_GE(d.seconds(), 10) << "an ambience loop long enough not to be noticed";
    }
    figures& w = worst[l.kind];
    w.peak = std::max(w.peak, f.peak);
    w.rms_db = std::max(w.rms_db, f.rms_db);
    w.dc = std::max(w.dc, std::fabs(f.dc));
    w.seam = std::max(w.seam, l.loops() ? f.seam : 0);
    w.last = std::max(w.last, l.loops() ? 0 : f.last);
    if (!quietest.count(l.kind) || f.rms_db < quietest[l.kind]) quietest[l.kind] = f.rms_db;
  }
  for (auto& [kind, w] : worst)
    std::printf("%-9s peak %5.1f dBFS  rms %5.1f..%5.1f dBFS  |dc| %.4f  loop seam %.2f  end %.4f\n", kind.c_str(),
                20 * std::log10(w.peak), quietest[kind], w.rms_db, w.dc, w.seam, w.last);
}

// Mixes frames of the loopback device; returns the largest sample magnitude.
int render_peak(uint32_t frames) {
  std::vector<int16_t> out(frames * 2);
  snd_render(out.data(), frames);
  int peak = 0;
  for (int16_t v : out) peak = std::max(peak, std::abs((int)v));
  return peak;
}

TEST(PackAudio, EveryFilePlaysThroughTheEngineWithoutClipping) {
  const uint32_t rate = 44100;
  static bool registered = false;
  if (!registered) snd_register();  // the Ogg format (registering twice would only add a duplicate)
  registered = true;
  log_quiet(true);
  app_work = true;
  app_focus = true;
  zgl_enable(FLAG_SOUND | FLAG_MUSIC_STREAMS);
  ASSERT_TRUE(snd_init_loopback(rate));
  for (auto& l : read_list()) {
    SCOPED_TRACE(l.kind + " " + l.name);
    if (l.kind == "effect" || l.kind == "voice") {
      zglTSound* s = snd_loadfromfile(l.path(), 1);
      ASSERT_NE(s, nullptr);
      ASSERT_GE(snd_play(s), 0);
      // The whole effect, as long as it lasts.
      double secs = decode(l.path()).seconds();
      int peak = render_peak((uint32_t)(std::min(secs, 8.0) * rate) + 256);
      EXPECT_GT(peak, 300) << "silent through the engine";
      EXPECT_LT(peak, 32767) << "clips through the engine";
      snd_del(s);
    } else {
      int n = snd_playfile(l.path(), false);
      ASSERT_GE(n, 1);
      ASSERT_LE(n, 8);
      int peak = render_peak(rate);  // the first second, from the buffers queued at the start
      EXPECT_GT(peak, 300) << "silent through the engine";
      EXPECT_LT(peak, 32767) << "clips through the engine";
      snd_stopfile(n);
      for (int i = 0; i < 300 && sfstream[n]._playing; i++) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      for (int pass = 0; pass < 101; pass++) snd_mainloop();  // the slot cools down before its next use
    }
  }
  app_hooks.snd_freeall();
  app_work = false;
  log_quiet(false);
}

}  // namespace
