// render: the render device, the only code that calls OpenGL. An immediate-mode 2D subset with
// OpenGL 1.x meaning: primitives, vertex colour and texture coordinates, states, blending, the
// alpha test, matrices, viewport, clearing, textures and render-target surfaces (framebuffers).
// Quads are drawn as two triangles each (0-1-2, 0-2-3). Depends on: platform (GL context). Main thread only.
#pragma once
#include <cstdint>
#include <string>

enum { RD_POINTS, RD_LINES, RD_LINE_STRIP, RD_LINE_LOOP, RD_TRIANGLES, RD_TRIANGLE_STRIP, RD_TRIANGLE_FAN, RD_QUADS };
enum { RD_DEPTH_TEST, RD_ALPHA_TEST, RD_BLEND, RD_TEXTURE_2D, RD_LINE_SMOOTH, RD_POLYGON_SMOOTH };
enum { RD_ZERO, RD_ONE, RD_SRC_COLOR, RD_ONE_MINUS_SRC_COLOR, RD_SRC_ALPHA, RD_ONE_MINUS_SRC_ALPHA,
       RD_DST_COLOR, RD_ONE_MINUS_DST_COLOR, RD_DST_ALPHA, RD_ONE_MINUS_DST_ALPHA };
enum { RD_PROJECTION, RD_MODELVIEW };
enum { RD_NEAREST, RD_LINEAR, RD_LINEAR_MIPMAP_NEAREST, RD_LINEAR_MIPMAP_LINEAR, RD_NEAREST_MIPMAP_NEAREST,
       RD_NEAREST_MIPMAP_LINEAR };
enum { RD_CLAMP, RD_REPEAT };

// Device capabilities, read at creation.
extern int rd_max_texture_size;
extern int rd_max_anisotropy;
extern bool rd_separate_alpha;
extern bool rd_can_compress;
extern bool rd_has_framebuffers;

// Loads the entry points and sets the default state; logs the device lines. False if unusable.
bool rd_create();
// Forgets the device (the context is destroyed by the platform layer).
void rd_destroy();
// Blending src-alpha/one-minus-src-alpha, alpha test > 0, separate alpha blend, everything off.
void rd_defaultstate();
// True when a frame can begin.
bool rd_beginframe();
// Ends the frame and presents it.
void rd_endframe();

void rd_begin(int mode);
void rd_end();
void rd_vertex2f(float x, float y);
void rd_vertex2fv(const float* v);
void rd_texcoord2f(float s, float t);
void rd_texcoord2fv(const float* v);
void rd_color4ub(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
void rd_color4ubv(const uint8_t* c);

void rd_enable(int cap);
void rd_disable(int cap);
// Colour blend factors; with separate alpha the alpha channel blends one/one-minus-src-alpha.
void rd_blendfunc(int src, int dst);
// The alpha test passes texels with alpha greater than ref (0..1).
void rd_alphafunc(float ref);

void rd_matrixmode(int mode);
void rd_loadidentity();
void rd_pushmatrix();
void rd_popmatrix();
void rd_translate(float x, float y, float z);
void rd_rotate(float angle, float x, float y, float z);
void rd_scale(float x, float y, float z);
void rd_ortho(double left, double right, double bottom, double top, double znear, double zfar);
void rd_perspective(double fovy, double aspect, double znear, double zfar);
void rd_viewport(int x, int y, int w, int h);
// Clears the whole window (or target): colour to (0,0,0,0), depth to 1, stencil to 0.
void rd_clear(bool color, bool depth, bool stencil);

// Textures: a new device texture name, deleted, bound (0 unbinds).
uint32_t rd_tex_create();
void rd_tex_delete(uint32_t id);
void rd_tex_bind(uint32_t id);
// Sampling of the bound texture; aniso > 1 asks for anisotropic filtering.
void rd_tex_params(int minfilter, int magfilter, int wrap, int aniso);
// Uploads pixels (RGBA or RGB, rows bottom-up) into the bound texture; optionally builds mipmaps.
void rd_tex_upload(int width, int height, bool rgb, bool compress, const uint8_t* pixels, bool mipmaps);
// Reads level 0 of a texture back (width*height*(3 or 4) bytes).
void rd_tex_read(uint32_t id, bool rgb, uint8_t* out);
// Copies the given window rectangle of the current drawing destination into the bound texture.
void rd_tex_copyfrom_framebuffer(int x, int y, int width, int height);

// Render-target surfaces drawing into a texture; 0 selects the window.
uint32_t rd_fb_create(uint32_t texture, int width, int height);
void rd_fb_delete(uint32_t fb);
void rd_fb_bind(uint32_t fb);

// Reads pixels of the current drawing destination (RGBA, rows bottom-up, window pixels).
void rd_readpixels(int x, int y, int w, int h, uint8_t* out);
// Number of primitives begun since the counter was last reset (tests check batching).
uint32_t rd_primitive_count(bool reset = false);
// The renderer's description (for the log).
std::string rd_renderer();
