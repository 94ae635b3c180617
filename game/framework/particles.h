// particles: fixed-capacity particle lists for sparkles, glints, dust, smoke, ghost trails and
// spell effects. A list is a plain value inside its owner (every scene object carries one); the
// owner adds particles and calls proc once per logic tick, which moves them, records their sprites
// into the draw batch and drops the dead ones. At most 4096 particles live in one list.
// Depends on: batch, resources. Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "engine/media/texture.h"

// A picture name shared by particles (interned, so a particle holds no string of its own and a
// list of thousands costs no allocation).
struct tparticlename;

// One particle. Plain data without initialisers: an untouched list costs no memory pages.
struct tparticle {
  const tparticlename* name;
  float x, y;
  float angle;
  float size;
  float alpha;
  float dx, dy;
  uint32_t color;
  uint32_t blend;
  float life;
  bool die;
  float sz;
  float an;
  bool tran;

  // Moves, fades and records the particle's sprite.
  void proc();
};

struct tparticlesystem {
  static constexpr int max = 4096;
  tparticle items[max + 1];
  int count = 0;

  tparticlesystem() = default;
  // Copies copy only the live particles, so copying an object that carries a list stays cheap and
  // never touches the untouched pages of either list.
  tparticlesystem(const tparticlesystem& o);
  tparticlesystem& operator=(const tparticlesystem& o);

  // Appends a particle (alpha 255, angle 0); dropped when max particles live.
  void add(const std::string& name, float x, float y, float dx, float dy, float size, float life, float an, float sz,
           bool tran, uint32_t color, uint32_t blend);
  // Advances and draws every particle, then removes the dead ones.
  void proc();
  // Removes dead particles, keeping the order of the others.
  void del();
};

// The picture name of a particle.
const std::string& particle_name(const tparticle& p);
