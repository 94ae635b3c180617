// Textured quads: whole textures, animation frames, cut-out parts (rotated, flipped, tinted) and
// grid-deformed textures. See draw2d.h.
#include <cmath>

#include "engine/core/app.h"
#include "engine/core/render.h"
#include "engine/media/draw2d.h"

// Corner order of the texture coordinates taken by each vertex, by the two flip bits.
static const int flip_order[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {3, 2, 1, 0}, {2, 3, 0, 1}};

// The vertex colour of a call: the tint with FXF_COLOR, else white; alpha from the call.
static void set_color(uint8_t alpha, uint32_t fx) {
  uint8_t* c = (fx & FXF_COLOR) ? fx2dcolor : fx2dcolordef;
  c[3] = alpha;
  rd_color4ubv(c);
}

// One quad of texture corners tc (top-left, top-right, bottom-right, bottom-left) into (x, y, w, h)
// rotated by angle degrees about its centre.
static void draw_quad(zglTTexture* texture, float x, float y, float w, float h, float angle, const zglTPoint2D* tc,
                      uint8_t alpha, uint32_t fx) {
  if ((app_flags & FLAG_CULL_OFFSCREEN) && !sprite2d_inscreen(x, y, w, h, angle)) return;
  float px[4], py[4];
  if (angle == 0) {
    px[0] = x;
    py[0] = y;
    px[1] = x + w;
    py[1] = y;
    px[2] = x + w;
    py[2] = y + h;
    px[3] = x;
    py[3] = y + h;
  } else {
    float s, c;
    m_sincos(angle * (float)M_PI / 180.0f, s, c);
    const float cx = x + w / 2, cy = y + h / 2, hw = w / 2, hh = h / 2;
    const float dx[4] = {-hw, hw, hw, -hw}, dy[4] = {-hh, -hh, hh, hh};
    for (int k = 0; k < 4; k++) {
      px[k] = cx + dx[k] * c - dy[k] * s;
      py[k] = cy + dx[k] * s + dy[k] * c;
    }
  }
  const int* order = flip_order[fx & (FXF_FLIP_X | FXF_FLIP_Y)];
  batch2d_primbegin(RD_QUADS, fx, texture);
  set_color(alpha, fx);
  for (int k = 0; k < 4; k++) {
    rd_texcoord2f(tc[order[k]].x, tc[order[k]].y);
    rd_vertex2f(px[k], py[k]);
  }
  batch2d_primend();
}

void ssprite2d_draw(zglTTexture* texture, float x, float y, float w, float h, float angle, uint8_t alpha, uint32_t fx) {
  if (!texture || texture->framescoord.empty()) return;
  draw_quad(texture, x, y, w, h, angle, texture->framescoord[0].p, alpha, fx);
}

void asprite2d_draw(zglTTexture* texture, float x, float y, float w, float h, float angle, uint16_t frame, uint8_t alpha,
                    uint32_t fx) {
  if (!texture || texture->framescoord.size() < 2) return;
  // Frame numbers past the grid wrap around; 0 is the last frame.
  const int count = (int)texture->framescoord.size() - 1;
  const int f = (((int)frame - 1) % count + count) % count + 1;
  draw_quad(texture, x, y, w, h, angle, texture->framescoord[f].p, alpha, fx);
}

void csprite2d_draw(zglTTexture* texture, float x, float y, float w, float h, float angle, const zglTRect& cutrect,
                    uint8_t alpha, uint32_t fx) {
  if (!texture || texture->width == 0 || texture->height == 0) return;
  const float W = texture->width, H = texture->height, u = texture->u, v = texture->v;
  const float s0 = cutrect.x * u / W, s1 = (cutrect.x + cutrect.w) * u / W;
  const float t0 = (H - cutrect.y) * v / H, t1 = (H - cutrect.y - cutrect.h) * v / H;
  const zglTPoint2D tc[4] = {{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}};
  draw_quad(texture, x, y, w, h, angle, tc, alpha, fx);
}

void sgrid2d_draw(zglTTexture* texture, float x, float y, const zglTGrid2D& grid, uint8_t alpha, uint32_t fx) {
  if (!texture || grid.cols < 2 || grid.rows < 2 || grid.grid.size() < (size_t)grid.cols) return;
  for (int i = 0; i < grid.cols; i++)
    if (grid.grid[i].size() < (size_t)grid.rows) return;
  const float u = texture->u, v = texture->v;
  const float du = u / (grid.cols - 1), dv = v / (grid.rows - 1);
  // The node's column and row counted from the left and top, or from the other side when flipped.
  auto s_of = [&](int i) { return ((fx & FXF_FLIP_X) ? grid.cols - 1 - i : i) * du; };
  auto t_of = [&](int j) { return v - ((fx & FXF_FLIP_Y) ? grid.rows - 1 - j : j) * dv; };
  batch2d_primbegin(RD_QUADS, fx, texture);
  set_color(alpha, fx);
  for (int j = 0; j < grid.rows - 1; j++)
    for (int i = 0; i < grid.cols - 1; i++) {
      const int ci[4] = {i, i + 1, i + 1, i}, cj[4] = {j, j, j + 1, j + 1};
      for (int k = 0; k < 4; k++) {
        const zglTPoint2D& p = grid.grid[ci[k]][cj[k]];
        rd_texcoord2f(s_of(ci[k]), t_of(cj[k]));
        rd_vertex2f(x + p.x, y + p.y);
      }
    }
  batch2d_primend();
}
