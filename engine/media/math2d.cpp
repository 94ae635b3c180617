// Degree tables, sine/cosine and the collision tests. See draw2d.h.
#include <cmath>

#include "engine/media/draw2d.h"

// Module state: filled before main so that tools and tests without the engine can use them.
float costable[361], sintable[361];

static bool fill_tables() {
  for (int d = 0; d <= 360; d++) {
    const double r = d * M_PI / 180.0;
    costable[d] = (float)std::cos(r);
    sintable[d] = (float)std::sin(r);
  }
  return true;
}
static const bool tables_filled = fill_tables();

// Folds any integer angle into 0..360 (360 itself stays, and so do negative multiples of 360).
static int fold(int angle) {
  long long a = angle;  // |INT_MIN| does not fit an int
  if (a > 360) a %= 360;
  if (a < 0) a = a + (-a / 360) * 360 + 360;
  return (int)a;
}

float m_cos(int angle) { return costable[fold(angle)]; }
float m_sin(int angle) { return sintable[fold(angle)]; }

void m_sincos(float angle, float& s, float& c) {
  s = std::sin(angle);
  c = std::cos(angle);
}

bool col2d_line(const zglTLine& a, const zglTLine& b, zglTPoint2D* colpoint) {
  const float s1x = a.x1 - a.x0, s1y = a.y1 - a.y0;
  const float s2x = b.x1 - b.x0, s2y = b.y1 - b.y0;
  const float d = -s2x * s1y + s1x * s2y;
  if (d == 0) return false;
  const float s = (-s1y * (a.x0 - b.x0) + s1x * (a.y0 - b.y0)) / d;
  const float t = (s2x * (a.y0 - b.y0) - s2y * (a.x0 - b.x0)) / d;
  if (colpoint) {
    colpoint->x = a.x0 + t * s1x;
    colpoint->y = a.y0 + t * s1y;
  }
  return s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

bool col2d_rect(const zglTRect& r1, const zglTRect& r2) {
  if (r2.x > r1.x + r1.w || r1.x > r2.x + r2.w) return false;
  if (r2.y > r1.y + r1.h || r1.y > r2.y + r2.h) return false;
  return true;
}
