// The named effect, music and ambience catalogues, and the sounds of the GUI toolkit, through
// OpenAL Soft's loopback device. Sources advance only when a test mixes samples, so an effect that
// was started stays "playing" until then: each play of an effect holds one more channel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "audio/ogg_fixture.h"
#include "engine/core/app.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/media/sound.h"
#include "engine/platform/platform.h"
#include "game/framework/audio.h"
#include "game/framework/batch.h"
#include "game/framework/gui.h"

namespace {

const uint32_t kRate = 22050;
const int kSilent = 2;  // OpenAL Soft dithers its 16-bit output by one step

// A fresh folder holding one Ogg tone per name (all of the given length).
std::string folder(const std::string& name, std::initializer_list<const char*> files, double seconds) {
  std::string dir = testing::TempDir() + "audio_catalogue_" + name + "/";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::string bytes = ogg_encode(1, kRate, seconds, 440);
  for (const char* f : files) std::ofstream(dir + f + ".ogg", std::ios::binary) << bytes;
  return dir;
}

int render_peak(uint32_t frames) {
  std::vector<int16_t> out(frames * 2);
  snd_render(out.data(), frames);
  int peak = 0;
  for (int16_t v : out) peak = std::max(peak, std::abs((int)v));
  return peak;
}

// Mixes past the short fade OpenAL Soft applies to every gain change.
int settled_peak() {
  for (int i = 0; i < 4; i++) render_peak(512);
  return render_peak(1024);
}

int stream_playing(int n) { return snd_get(snd_streamid(n), SND_STREAM, SND_INFO_PLAYING); }

int streams_playing() {
  int n = 0;
  for (int i = 1; i <= SND_STREAMS; i++) n += stream_playing(i);
  return n;
}

// Channels of an effect that sound now: with no mixing, the number of plays since loading.
int plays(const std::string& name) {
  const tsound& s = sfx.items[sfx.get(name)];
  int n = 0;
  for (int id = 0; id < 8; id++) n += snd_get(s.content, id, SND_INFO_PLAYING);
  return n;
}

void reset(tmusic& m, bool quiet, int volume) {
  m.count = 0;
  m.quiet = quiet;
  m.volume = volume;
}

class AudioCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool registered = (snd_register(), true);  // the Ogg format and the shut-down hook
    (void)registered;
    log_quiet(true);
    app_work = true;
    app_focus = true;
    zgl_enable(FLAG_SOUND | FLAG_MUSIC_STREAMS);
    ASSERT_TRUE(snd_init_loopback(kRate));
    sfx.clear();
    sfx.volume = 100;
    reset(bgm, true, 100);
    reset(env, false, 100);
  }
  void TearDown() override {
    ui_clear();
    bgm.stopall();
    env.stopall();
    sfx.clear();  // before the engine frees the sounds it points at
    app_hooks.snd_freeall();
    plat_pointer_inject(false);
    mouse_reset();
    app_work = false;
    log_quiet(false);
  }
};

TEST_F(AudioCatalogue, EffectsPlayByNameTheFirstForAnUnknownNameAndNothingAtVolumeZero) {
  sfx.init(folder("sfx", {"bell", "chime"}, 1.0));
  ASSERT_EQ(sfx.count, 2);
  EXPECT_EQ(sfx.items[0].name, "bell");

  sfx.play("no_such_effect");
  EXPECT_EQ(plays("bell"), 1);
  EXPECT_EQ(sfx.isplaying("bell"), 1);
  EXPECT_EQ(sfx.isplaying("chime"), 0);

  sfx.volume = 0;
  sfx.play("chime");
  EXPECT_EQ(plays("chime"), 0);

  // The volume applies to the play and, through updatevol, to the channel of the last play.
  sfx.volume = 40;
  sfx.play("chime");
  const tsound& chime = sfx.items[1];
  ASSERT_GE(chime.last, 0);
  EXPECT_FLOAT_EQ(chime.content->channel[chime.last].volume, 0.4f);
  sfx.volume = 90;
  sfx.updatevol();
  EXPECT_FLOAT_EQ(chime.content->channel[chime.last].volume, 0.9f);

  // A loop turned down to volume 0 can still be stopped.
  sfx.play("chime", true);
  sfx.volume = 0;
  sfx.updatevol();
  sfx.stop("chime");
  EXPECT_EQ(sfx.isplaying("chime"), 0);
  EXPECT_EQ(sfx.isplaying("bell"), 1);
}

TEST_F(AudioCatalogue, QuietMusicStartsNothingAtVolumeZeroWhileAmbienceStartsSilently) {
  std::string dir = folder("tracks", {"calm", "wind"}, 4.0);
  bgm.init(dir);
  env.init(dir);
  ASSERT_EQ(bgm.count, 2);

  bgm.volume = 0;
  bgm.play("calm", true);
  EXPECT_EQ(bgm.items[0].last, 0);
  EXPECT_EQ(streams_playing(), 0);

  env.volume = 0;
  env.play("wind", true);
  const int n = env.items[1].last;
  ASSERT_GE(n, 1);
  EXPECT_EQ(stream_playing(n), 1);
  EXPECT_EQ(env.isplaying("wind"), 1);
  EXPECT_LE(settled_peak(), kSilent);

  // Raising the volume makes the running stream audible at once, and lowering it silences it.
  env.volume = 100;
  env.updatevol();
  EXPECT_GT(settled_peak(), 1000);
  env.volume = 0;
  env.updatevol();
  EXPECT_LE(settled_peak(), kSilent);

  // An unknown track starts nothing.
  env.play("no_such_track");
  EXPECT_EQ(streams_playing(), 1);
  EXPECT_EQ(env.isplaying("no_such_track"), 0);
}

TEST_F(AudioCatalogue, StopAllForgetsTheStreamNumbersSoASecondStopAllStopsNothing) {
  std::string dir = folder("stop", {"calm", "wind"}, 4.0);
  env.init(dir);
  env.play("calm", true);
  env.play("wind", true);
  ASSERT_EQ(streams_playing(), 2);
  env.stopall();
  EXPECT_EQ(streams_playing(), 0);
  EXPECT_EQ(env.items[0].last, 0);
  EXPECT_EQ(env.items[1].last, 0);

  // Once the slots are free again another stream takes one of the old numbers; it must survive.
  for (int i = 0; i < 101; i++) snd_mainloop();
  int other = snd_playfile(dir + "calm.ogg", true);
  ASSERT_GE(other, 1);
  EXPECT_TRUE(other == 1 || other == 2);
  env.stopall();
  EXPECT_EQ(stream_playing(other), 1);
  snd_stopfile(other);

  // Music turned down to 0 while a track plays: stopall still stops it, so raising the volume
  // later cannot bring back a track of the previous screen.
  bgm.init(dir);
  bgm.volume = 50;
  bgm.play("calm", true);
  ASSERT_GE(bgm.items[0].last, 1);
  const int track = bgm.items[0].last;
  bgm.volume = 0;
  bgm.updatevol();
  bgm.stopall();
  EXPECT_EQ(stream_playing(track), 0);
  EXPECT_EQ(bgm.items[0].last, 0);
}

// The GUI's sounds: "ui_over" once per entry of the mouse, "ui_click" per click, "ui_window" once
// per showing of a window.
TEST_F(AudioCatalogue, GuiPlaysTheEnterSoundOncePerEntryAndTheWindowSoundOncePerShowing) {
  sfx.init(folder("ui", {"ui_click", "ui_over", "ui_window"}, 1.0));
  ASSERT_EQ(sfx.count, 3);
  wnd_width = 800;
  wnd_height = 600;
  scr_correctresolution(800, 600);
  mouse_reset();
  ui_clear();
  ui_add(std::make_unique<iwindow>("wnd_main", 0, 0, 800, 600, "", true));
  ui_setparent();
  ui_add(std::make_unique<ibutton>("btn", 100, 100, 80, 40, "", true));
  iwindow* dlg = ui_add(std::make_unique<iwindow>("wnd_dlg", 300, 300, 200, 100, "", false));

  auto tick = [](int x, int y, bool click = false) {
    plat_pointer_inject(true, x, y, click ? 1u : 0u);
    mouse_clearstate();
    if (click) app_on_button(M_BLEFT, true, false);
    bat.clear();
    ui_proc();
    mouse_clearstate();
    if (click) app_on_button(M_BLEFT, false, false);
  };
  struct Step {
    int x, y;
    bool click;
    int over, clicks;
  } steps[] = {
      {10, 10, false, 0, 0},    {120, 120, false, 1, 0}, {130, 125, false, 1, 0}, {150, 130, false, 1, 0},
      {150, 130, true, 1, 1},   {300, 120, false, 1, 1}, {310, 120, false, 1, 1}, {120, 120, false, 2, 1},
      {121, 121, false, 2, 1},
  };
  for (const Step& s : steps) {
    tick(s.x, s.y, s.click);
    EXPECT_EQ(plays("ui_over"), s.over) << s.x << "," << s.y;
    EXPECT_EQ(plays("ui_click"), s.clicks) << s.x << "," << s.y;
  }

  EXPECT_EQ(plays("ui_window"), 0);  // a window visible from the start is not announced
  for (int showing = 1; showing <= 2; showing++) {
    dlg->visible = true;
    for (int i = 0; i < 3; i++) tick(10, 10);
    EXPECT_EQ(plays("ui_window"), showing);
    dlg->visible = false;
    tick(10, 10);
  }
}

}  // namespace
