// Audio catalogues. See audio.h.
#include "game/framework/audio.h"

#include "engine/core/log.h"
#include "engine/media/sound.h"
#include "game/framework/helpers.h"
#include "game/framework/miss.h"

// Module state.
tsounds sfx;
// Both music catalogues, the tracks and the ambience, share one layout and are reset together by
// audio_reset.
tmusic bgm;
tmusic env;

// Resets only counts, volumes and the quiet flag; it deletes no loaded effect, so the engine's
// sounds must already be freed, and the old slots are overwritten by the next add.
void audio_reset() {
  sfx.count = 0;
  sfx.volume = 100;
  for (tmusic* m : {&bgm, &env}) {
    m->count = 0;
    m->volume = 100;
    m->quiet = false;
  }
}

void tsounds::init(const std::string& folder) {
  // Files are added in the order getfiles lists them; once capacity is reached, each further file
  // is logged and skipped on its own.
  TF_list l = getfiles(folder + "*.*");
  for (int i = 0; i < l.count; i++) add(folder, l.items[i]);
}

void tsounds::add(const std::string& folder, const std::string& file) {
  if (count >= capacity) {
    log_add("Too many sound effects, skipped " + folder + file);
    return;
  }
  // The effect is loaded whole with eight channels; last starts at -1 so stop or isplaying before
  // any play passes -1 as the channel.
  items[count].content = snd_loadfromfile(folder + file, 8);
  // get returns the first match, so of two files that give the same cutext name only the earlier
  // one is reachable.
  items[count].name = cutext(file);
  items[count].last = -1;
  count++;
}

int tsounds::get(const std::string& name) const {
  for (int i = 0; i < count; i++)
    if (items[i].name == name) return i;
  // The miss is noted only when effects exist; an empty catalogue returns 0 quietly, and play,
  // stop and isplaying test count first so items[0] is never read while empty.
  if (count > 0) miss_note("sound effect", name);
  return 0;
}

void tsounds::play(const std::string& name, bool loop) {
  if (volume == 0 || count == 0) return;
  tsound& s = items[get(name)];
  // Only the newest channel is kept, so stop, isplaying and updatevol act on the latest play; an
  // earlier overlapping play of the same effect keeps its own volume.
  s.last = snd_play(s.content, loop, 0, 0, 0);
  // Per cent to the engine's 0..1 scale: volume 50 gives 0.5.
  snd_setvolume(s.content, s.last, volume / 100.0f);
}

// Stops even at volume 0: a loop started louder and then turned down must not live on silently.
void tsounds::stop(const std::string& name) {
  if (count == 0) return;
  tsound& s = items[get(name)];
  snd_stop(s.content, s.last);
}

int tsounds::isplaying(const std::string& name) const {
  if (count == 0) return 0;
  const tsound& s = items[get(name)];
  return snd_get(s.content, s.last, 1);
}

void tsounds::updatevol() {
  // Each effect's last channel gets the new volume, including -1 for an effect never played.
  for (int i = 0; i < count; i++) snd_setvolume(items[i].content, items[i].last, volume / 100.0f);
}

void tsounds::clear() {
  for (int i = 0; i < count; i++) {
    snd_del(items[i].content);
    items[i].name.clear();
  }
  count = 0;
}

void tmusic::init(const std::string& folder) {
  TF_list l = getfiles(folder + "*.*");
  for (int i = 0; i < l.count; i++) add(folder, l.items[i]);
}

void tmusic::add(const std::string& folder, const std::string& file) {
  if (count >= capacity) {
    log_add("Too many tracks, skipped " + folder + file);
    return;
  }
  // Only the path is kept; the file is opened by snd_playfile when the track is played.
  items[count].name = cutext(file);
  items[count].path = folder + file;
  // 0 marks a track never started; isplaying, stopall and updatevol act only on last > 0.
  items[count].last = 0;
  count++;
}

int tmusic::get(const std::string& name) const {
  for (int i = 0; i < count; i++)
    if (items[i].name == name) return i;
  return -1;
}

void tmusic::play(const std::string& name, bool loop) {
  // A catalogue that is not quiet still starts streams at volume 0, so a later volume rise through
  // updatevol makes them heard.
  if (quiet && volume == 0) return;
  int i = get(name);
  if (i < 0) {
    miss_note("track", name);
    return;
  }
  // A stream number of 0 or below is treated by the other methods as a track that never started.
  items[i].last = snd_playfile(items[i].path, loop);
  snd_setvolume(snd_streamid(items[i].last), -3, volume / 100.0f);
}

int tmusic::isplaying(const std::string& name) const {
  int i = get(name);
  if (i < 0 || items[i].last <= 0) return 0;
  return snd_get(snd_streamid(items[i].last), -3, 1);
}

// Stops whatever the volume: a track started before the volume went to 0 still plays, and would
// come back with the next volume change after the screen it belongs to has gone.
void tmusic::stopall() {
  for (int i = 0; i < count; i++) {
    // last is cleared for every track, started or not, so nothing is stopped or re-voluméd twice.
    if (items[i].last > 0) snd_stopfile(items[i].last);
    items[i].last = 0;
  }
}

void tmusic::updatevol() {
  // Tracks not started since the last stopall are skipped.
  for (int i = 0; i < count; i++)
    if (items[i].last > 0) snd_setvolume(snd_streamid(items[i].last), -3, volume / 100.0f);
}
