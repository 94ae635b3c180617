// Degree tables and the collision helpers of the 2D drawing module.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/media/draw2d.h"

// Angles fold into table entries 0 to 360: 725 gives 5, -450 leaves -90 and adds 360 for 270,
// INT_MAX leaves 127 and INT_MIN leaves -128, then 232, with no overflow at either end.
TEST(Math2D, DegreeTablesFoldAnyAngle) {
  struct Case {
    int angle, entry;
  } cases[] = {{0, 0},     {90, 90},     {360, 360},   {361, 1},     {720, 0},   {725, 5},
               {-90, 270}, {-360, 360}, {-450, 270}, {-720, 360}, {INT_MAX, 127}, {INT_MIN, 232}};
  for (const Case& c : cases) {
    EXPECT_EQ(m_cos(c.angle), costable[c.entry]) << c.angle;
    EXPECT_EQ(m_sin(c.angle), sintable[c.entry]) << c.angle;
  }
  EXPECT_NEAR(m_cos(-90), 0, 1e-6);
  EXPECT_FLOAT_EQ(m_sin(-90), -1);
  EXPECT_FLOAT_EQ(m_cos(720), 1);
  EXPECT_FLOAT_EQ(m_cos(360), 1);
  EXPECT_FLOAT_EQ(m_sin(30), 0.5f);
  float s, c;
  // m_sincos takes radians, whereas m_sin and m_cos take degrees.
  m_sincos((float)M_PI / 2, s, c);
  EXPECT_FLOAT_EQ(s, 1);
  EXPECT_NEAR(c, 0, 1e-6);
}

TEST(Math2D, SegmentIntersection) {
  struct Case {
    const char* what;
    zglTLine a, b;
    bool hit;
    bool point_set;
    float px, py;
  } cases[] = {
      {"crossing", {0, 0, 10, 10}, {0, 10, 10, 0}, true, true, 5, 5},
      {"parallel", {0, 0, 10, 0}, {0, 5, 10, 5}, false, false, 0, 0},
      {"collinear and overlapping", {0, 0, 10, 0}, {5, 0, 15, 0}, false, false, 0, 0},
      {"end point on end point", {0, 0, 10, 0}, {10, 0, 10, 10}, true, true, 10, 0},
      {"end point on the middle", {0, 0, 10, 0}, {5, 0, 5, 10}, true, true, 5, 0},
      {"lines cross beyond the segments", {0, 0, 1, 0}, {5, -1, 5, 1}, false, true, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The point starts at -99 so each case can tell whether col2d_line wrote it.
    zglTPoint2D p{-99, -99};
    // Collinear overlap is no hit; when the infinite lines cross outside the segments the point is
    // still written though the call returns false.
    EXPECT_EQ(col2d_line(c.a, c.b, &p), c.hit);
    if (c.point_set) {
      EXPECT_FLOAT_EQ(p.x, c.px);
      EXPECT_FLOAT_EQ(p.y, c.py);
    } else {
      EXPECT_EQ(p.x, -99);  // untouched
      EXPECT_EQ(p.y, -99);
    }
    // A null point is accepted and gives the same answer.
    EXPECT_EQ(col2d_line(c.a, c.b, nullptr), c.hit);
  }
}

TEST(Math2D, RectangleOverlapCountsTouchingEdges) {
  struct Case {
    zglTRect a, b;
    bool hit;
  } cases[] = {
      {{0, 0, 10, 10}, {5, 5, 10, 10}, true},   {{0, 0, 10, 10}, {10, 0, 5, 5}, true},
      {{0, 0, 10, 10}, {0, 10, 5, 5}, true},    {{0, 0, 10, 10}, {2, 2, 1, 1}, true},
      {{0, 0, 10, 10}, {11, 0, 5, 5}, false},   {{0, 0, 10, 10}, {0, 10.5f, 5, 5}, false},
      {{0, 0, 10, 10}, {-6, -6, 5, 5}, false},
  };
  for (const Case& c : cases) {
    // Each pair is checked both ways round, so the test is symmetric.
    EXPECT_EQ(col2d_rect(c.a, c.b), c.hit) << c.b.x << "," << c.b.y;
    EXPECT_EQ(col2d_rect(c.b, c.a), c.hit) << c.b.x << "," << c.b.y;
  }
}
