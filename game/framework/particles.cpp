// Particle lists. See particles.h.
#include "game/framework/particles.h"

#include <cmath>
#include <deque>
#include <unordered_map>

#include "game/framework/batch.h"
#include "game/framework/resources.h"

// Each particle points at one of these instead of owning a string. Both cache fields are mutable
// because particles hold a const pointer, yet proc must refresh the cached texture through it.
struct tparticlename {
  std::string name;
  mutable zglTTexture* texture = nullptr;  // cached lookup, valid for `generation`
  // Starts at UINT32_MAX, so the first proc of a new name performs the lookup unless the
  // catalogue's generation has reached that same value.
  mutable uint32_t generation = UINT32_MAX;
};

// Module state: every picture name ever used by a particle, once.
static std::deque<tparticlename> names;
// Points into names. A std::deque keeps references to its existing elements valid across
// push_back, and nothing is ever erased, so every pointer handed out by intern stays good for the
// program's life.
static std::unordered_map<std::string, const tparticlename*> name_index;

// Returns the same pointer for equal strings. The first use of a name appends it, so repeated adds
// of "p_star" share one entry.
static const tparticlename* intern(const std::string& name) {
  auto it = name_index.find(name);
  if (it != name_index.end()) return it->second;
  names.push_back(tparticlename{name});
  return name_index[name] = &names.back();
}

const std::string& particle_name(const tparticle& p) {
  static const std::string none;
  return p.name ? p.name->name : none;
}

// Alpha falls by life each tick. With life 5 it goes 255, 250, … 0 after 51 ticks and below 0 on
// the 52nd, which sets die. A dead particle is not drawn but stays in the list until del runs.
void tparticle::proc() {
  alpha -= life;
  angle += an;
  if (alpha < 0) die = true;
  x += dx;
  y += dy;
  size += sz;
  if (size <= 0) size = 0;
  if (die || !name) return;
  // The lookup is cached per name until the picture catalogue changes.
  if (name->generation != images.generation) {
    name->texture = images.get(name->name);
    name->generation = images.generation;
  }
  // Without tran the particle fades by shrinking: it is drawn opaque at scale alpha·size/255
  // (alpha 127.5, size 1 gives 0.5). With tran the scale stays size and the rounded alpha becomes
  // the opacity.
  if (!tran) {
    float s = alpha * size / 255.0f;
    bat.drawex(name->texture, x, y, angle, s, s, 255, color, (uint8_t)blend, 0);
  } else {
    bat.drawex(name->texture, x, y, angle, size, size, (uint8_t)std::nearbyint(alpha), color, (uint8_t)blend, 0);
  }
}

void tparticlesystem::add(const std::string& name, float x, float y, float dx, float dy, float size, float life, float an,
                          float sz, bool tran, uint32_t color, uint32_t blend) {
  // A full list drops the new particle silently, and callers can detect this by comparing count.
  if (count >= max) return;
  tparticle& p = items[count++];
  p.name = intern(name);
  p.x = x;
  p.y = y;
  p.angle = 0;
  p.size = size;
  p.alpha = 255;
  p.dx = dx;
  p.dy = dy;
  p.color = color;
  p.blend = blend;
  p.life = life;
  p.die = false;
  p.sz = sz;
  p.an = an;
  p.tran = tran;
}

tparticlesystem::tparticlesystem(const tparticlesystem& o) { *this = o; }

tparticlesystem& tparticlesystem::operator=(const tparticlesystem& o) {
  if (this == &o) return *this;
  count = o.count;
  // Only the first count slots are copied. Slots beyond count keep stale data, but nothing reads
  // them.
  for (int i = 0; i < o.count; i++) items[i] = o.items[i];
  return *this;
}

void tparticlesystem::proc() {
  for (int i = 0; i < count; i++) items[i].proc();
  del();
}

// Stable compaction: live particles slide down over dead ones, keeping their order, so the draw
// order of the survivors stays as it was.
void tparticlesystem::del() {
  int j = 0;
  for (int i = 0; i < count; i++)
    if (!items[i].die) {
      if (i != j) items[j] = items[i];
      j++;
    }
  count = j;
}
