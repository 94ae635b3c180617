// audio: the named sound-effect, music and ambience catalogues. Effects are loaded whole (eight
// channels each); tracks are streamed when played. Volumes are per cent. An unknown effect name
// plays the first effect; an unknown track does nothing. A quiet music catalogue starts nothing
// at volume 0. Unknown names are misses (miss.h). Depends on: sound, helpers, miss. Main thread only.
#pragma once
#include <cstdint>
#include <string>

struct zglTSound;

struct tsound {
  std::string name;
  zglTSound* content = nullptr;
  int32_t last = -1;
};

struct tsounds {
  static constexpr int capacity = 513;
  int32_t volume = 100;
  tsound items[capacity];
  int count = 0;

  // Loads every file of the folder (ending in "/").
  void init(const std::string& folder);
  // Loads folder + file with eight channels.
  void add(const std::string& folder, const std::string& file);
  // Index of the first effect with this name; 0 when none has it (a noted miss).
  int get(const std::string& name) const;
  // Plays the effect (not at volume 0).
  void play(const std::string& name, bool loop = false);
  // Stops the channel of the effect's last play (at any volume).
  void stop(const std::string& name);
  // 1 while the channel of its last play sounds.
  int isplaying(const std::string& name) const;
  // Applies the volume to every effect's last channel.
  void updatevol();
  // Deletes every effect.
  void clear();
};

struct ttrack {
  std::string name;
  std::string path;
  int32_t last = 0;  // stream number of the last play
};

struct tmusic {
  static constexpr int capacity = 513;
  ttrack items[capacity];
  int32_t volume = 100;
  int count = 0;
  bool quiet = false;

  // Lists the folder's files (nothing is loaded until played).
  void init(const std::string& folder);
  void add(const std::string& folder, const std::string& file);
  // Index of the first track with this name, -1 when none.
  int get(const std::string& name) const;
  // Streams the track (a quiet catalogue at volume 0 starts nothing; an unknown one is a miss).
  void play(const std::string& name, bool loop = false);
  // 1 while the track's stream plays.
  int isplaying(const std::string& name) const;
  // Stops every started track (at any volume) and forgets its stream number.
  void stopall();
  // Applies the volume to every started track.
  void updatevol();
};

// Every catalogue back to its start value: empty, full volume, not quiet (the engine must already
// have freed or been told to free the sounds).
void audio_reset();

extern tsounds sfx;
extern tmusic bgm;
extern tmusic env;
