// Particle lists: capacity, lifetime, the two drawing modes and the size floor.
#include <gtest/gtest.h>

#include <memory>

#include "game/framework/batch.h"
#include "game/framework/particles.h"

namespace {

TEST(Particles, CapacityIsFourThousandNinetySix) {
  auto ps = std::make_unique<tparticlesystem>();
  for (int i = 0; i < 4097; i++) ps->add("p_star", 0, 0, 0, 0, 1, 1, 0, 0, false, 0xFFFFFF, 1);
  EXPECT_EQ(ps->count, 4096);
}

TEST(Particles, LifetimeScaleAndOrder) {
  auto ps = std::make_unique<tparticlesystem>();
  ps->add("p_a", 10, 20, 1, 2, 1, 0, 0, 0, false, 0xFFFFFF, 1);  // immortal
  ps->add("p_b", 0, 0, 0, 0, 1, 127.5f, 0, 0, false, 0xFFFFFF, 1);
  ps->add("p_c", 0, 0, 0, 0, 1, 1, 0, -0.6f, true, 0x123456, 0);
  bat.clear();
  ps->proc();
  ASSERT_EQ(bat.count, 3);
  EXPECT_FLOAT_EQ(bat.items[0].x, 11);
  EXPECT_FLOAT_EQ(bat.items[0].y, 22);
  EXPECT_FLOAT_EQ(bat.items[1].hs, 0.5f);  // shrink mode: alpha 127.5 of 255 at size 1
  EXPECT_EQ(bat.items[1].a, 255);
  EXPECT_FLOAT_EQ(bat.items[2].hs, 0.4f);  // fade mode: the size itself
  EXPECT_EQ(bat.items[2].a, 254);
  EXPECT_EQ(bat.items[2].c, 0x123456u);

  bat.clear();
  ps->proc();  // p_b reaches alpha 0, still alive
  EXPECT_EQ(ps->count, 3);
  ps->proc();  // below zero: p_b dies; p_c's size floors at 0
  ASSERT_EQ(ps->count, 2);
  EXPECT_EQ(particle_name(ps->items[0]), "p_a");
  EXPECT_EQ(particle_name(ps->items[1]), "p_c");
  EXPECT_EQ(ps->items[1].size, 0);
  for (int i = 0; i < 1000; i++) ps->proc();
  EXPECT_EQ(ps->count, 1);  // only the immortal one is left
  bat.clear();
}

}  // namespace
