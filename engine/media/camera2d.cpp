// The 2D camera (offset, rotation, zoom about the centre of the visible area) and the off-screen
// tests that skip sprites which cannot be seen. See draw2d.h.
#include <climits>
#include <cmath>

#include "engine/core/render.h"
#include "engine/core/screen.h"
#include "engine/media/draw2d.h"

// Module state.
bool cam2dapply = false;
zglTCamera2D cam2dglobal;
bool (*sprite2d_inscreen)(float, float, float, float, float) = sprite2d_inscreen_simple;

// The visible area in logical pixels: the viewport on screen, the drawing space in a render target.
static void visible_area(float& l, float& t, float& r, float& b) {
  if (ogl_mode == 1) {
    l = t = 0;
    r = (float)ogl_width;
    b = (float)ogl_height;
    return;
  }
  l = (float)ogl_clipx;
  t = (float)ogl_clipy;
  r = ogl_clipx + ogl_clipw / scr_rescx;
  b = ogl_clipy + ogl_cliph / scr_rescy;
}

// Stores the zoom and recomputes the radius of the visible area (half its diagonal, unzoomed).
static void set_zoom(float zx, float zy) {
  ogl_zoomx = zx;
  ogl_zoomy = zy;
  float l, t, r, b;
  visible_area(l, t, r, b);
  if (std::fabs(zx) < 1e-6f || std::fabs(zy) < 1e-6f) {
    ogl_clipr = INT_MAX / 4;  // a zero zoom shows a point: never cull
    return;
  }
  const double a = (r - l) / std::fabs(zx), c = (b - t) / std::fabs(zy);
  const double d = std::nearbyint(std::sqrt(a * a + c * c));
  ogl_clipr = d > INT_MAX / 4 ? INT_MAX / 4 : (int)d / 2;
}

// The rectangle test against the visible area shifted by (dx, dy).
static bool inrect(float x, float y, float w, float h, float angle, float dx, float dy) {
  float l, t, r, b;
  visible_area(l, t, r, b);
  l += dx;
  r += dx;
  t += dy;
  b += dy;
  if (angle == 0) return x < r && x + w > l && y < b && y + h > t;
  // A rotated sprite may reach beyond its rectangle; these bounds are generous on purpose.
  return x + w + h / 2 > l && x - w - h / 2 < r && y + h + w / 2 > t && y - w - h / 2 < b;
}

bool sprite2d_inscreen_simple(float x, float y, float w, float h, float angle) {
  return inrect(x, y, w, h, angle, 0, 0);
}

bool sprite2d_inscreen_camera(float x, float y, float w, float h, float angle) {
  const zglTCamera2D& cam = cam2dglobal;
  if (cam.zoom.x == 1 && cam.zoom.y == 1 && cam.angle == 0) return inrect(x, y, w, h, angle, cam.x, cam.y);
  float l, t, r, b;
  visible_area(l, t, r, b);
  const double cx = (l + r) / 2 + cam.x, cy = (t + b) / 2 + cam.y;
  const double dx = x + w / 2 - cx, dy = y + h / 2 - cy;
  return std::sqrt(dx * dx + dy * dy) < ogl_clipr + (w + h) / 2;
}

void cam2d_init(zglTCamera2D& camera) { camera = zglTCamera2D(); }

void cam2d_reset() {
  if (cam2dapply) {
    rd_matrixmode(RD_MODELVIEW);
    rd_popmatrix();  // keeps the matrix stack balanced frame after frame
  }
  cam2dapply = false;
  cam2dglobal = zglTCamera2D();
  sprite2d_inscreen = sprite2d_inscreen_simple;
  if (ogl_zoomx != 1 || ogl_zoomy != 1) set_zoom(1, 1);
}

void cam2d_apply(const zglTCamera2D* camera) {
  batch2d_flush();
  cam2d_reset();
  if (!camera) return;
  cam2dglobal = *camera;  // a copy: the caller's record may change or go away before the frame ends
  cam2dapply = true;
  set_zoom(camera->zoom.x, camera->zoom.y);
  rd_matrixmode(RD_MODELVIEW);
  rd_pushmatrix();
  const bool zoomed = camera->zoom.x != 1 || camera->zoom.y != 1;
  if (camera->angle != 0 || zoomed) {
    float cx, cy;
    if (ogl_mode == 1) {
      cx = ogl_width / 2.0f;
      cy = ogl_height / 2.0f;
    } else {
      cx = ogl_width / 2.0f - scr_addcx / scr_rescx;
      cy = ogl_height / 2.0f - scr_addcy / scr_rescy;
    }
    rd_translate(cx, cy, 0);
    if (zoomed) rd_scale(camera->zoom.x, camera->zoom.y, 1);
    if (camera->angle != 0) rd_rotate(camera->angle, 0, 0, 1);
    rd_translate(-cx, -cy, 0);
  }
  if (camera->x != 0 || camera->y != 0) rd_translate(-camera->x, -camera->y, 0);
  sprite2d_inscreen = sprite2d_inscreen_camera;
}
