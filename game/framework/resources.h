// resources: the named picture and font catalogues. Game code names pictures and fonts by file
// name without extension; the catalogues own the engine textures and fonts behind the names.
// Pictures come in a permanent set (loaded at start) and a temporary set (the current location's
// folder, replaced on every level load). Lookups return the first entry of a name, so permanent
// pictures shadow level pictures of the same name. Also the per-pixel alpha query of hit tests.
// Depends on: texture, font, helpers (folder listing). Main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/media/font.h"
#include "engine/media/texture.h"

struct timage {
  std::string name;
  zglTTexture* content = nullptr;
};

struct timages {
  static constexpr int capacity = 4097;
  timage items[capacity];
  int count = 0;
  int last = 0;  // entries from last on are the temporary set
  uint32_t generation = 0;  // changes whenever entries change, for callers that cache lookups

  // Loads every *.png of the folder (ending in "/") as permanent pictures.
  void init(const std::string& path);
  // Replaces the temporary set with the folder's *.png files.
  void init_tmp(const std::string& path);
  // Loads path + fname under its name without extension (refused when full).
  void add(const std::string& path, const std::string& fname);
  // The texture of the first entry with this name, or null (a noted miss).
  zglTTexture* get(const std::string& name) const;
  // The same as a probe: null for an unknown name, nothing noted.
  zglTTexture* find(const std::string& name) const;
  // Deletes every texture.
  void clear();

 private:
  std::unordered_map<std::string, int> index;  // name -> first entry
  void reindex();
};

struct tfont {
  std::string name;
  zglTFont* content = nullptr;
};

struct tfonts {
  static constexpr int capacity = 33;
  tfont items[capacity];
  int count = 0;

  // Loads every *.zfi of the folder with its one page picture <name>.png.
  void init(const std::string& path);
  // Loads path + fname (skipped when the font cannot be read or the list is full).
  void add(const std::string& path, const std::string& fname);
  // The first font with this name, or null (a noted miss).
  zglTFont* get(const std::string& name) const;
  // Deletes every font.
  void clear();
};

extern timages images;
extern tfonts fonts;

// r * 65536 + g * 256 + b.
uint32_t rgb2(uint8_t r, uint8_t g, uint8_t b);
// Alpha of pixel (x1, y1) of a picture, in its own pixels from the top-left; 0 outside or unknown.
uint8_t getalpha(const std::string& name, float x1, float y1);
// Forgets the alpha cache (its picture may be gone).
void getalpha_reset();
