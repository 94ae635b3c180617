// Old-film streak overlay. See oldfilm.h.
#include "game/framework/oldfilm.h"

#include <cmath>

#include "engine/media/draw2d.h"
#include "game/framework/batch.h"
#include "game/framework/resources.h"

// Module state.
float wf = 0;

void oldfilm(const std::string& t, float x, float y, uint8_t alpha) {
  zglTTexture* tex = images.get(t);
  if (!tex || tex->height == 0) return;  // no rows to pick from
  const float w = tex->width, h = tex->height;
  wf -= 0.5f;
  // The phase wraps to h rather than to 0. The modulo below maps h onto row 0.
  if (wf <= 0) wf = h;
  // For example, with height 100 and wf 37.5, the row is 38; with wf 100, the row is 0.
  const int r = (int)std::nearbyint(wf) % (int)tex->height;
  const zglTRect row{1, (float)r, w, 1};
  // Records height one-pixel strips, each copying the same source row.
  for (int i = 1; i <= (int)tex->height; i++)
    bat.drawpart(t, x - w / 2, y + i - h / 2, w, 1, 0, row, alpha, 0xFFFFFF, BLENDMODE_ADD, 0);
}
