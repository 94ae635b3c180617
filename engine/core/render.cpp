// OpenGL 1.x back end of the render device. See render.h.
// Vertices are collected into client-side arrays and sent with one glDrawArrays per primitive,
// so a batch of many quads costs one driver call.
#include "engine/core/render.h"

#define GL_GLEXT_PROTOTYPES 0
#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/utils.h"
#include "engine/platform/platform.h"

// Module state.
int rd_max_texture_size = 0;
// Capabilities found by rd_create; 0 or false until then.
int rd_max_anisotropy = 0;
bool rd_separate_alpha = false;
bool rd_can_compress = false;
bool rd_has_framebuffers = false;

// Most calls do nothing while this is false, before rd_create or after rd_destroy.
static bool ready = false;
// -1 while no primitive is open.
static int prim_mode = -1;
// Current color and texture coordinate, copied into each vertex as it is given.
static uint8_t cur_color[4] = {255, 255, 255, 255};
static float cur_tex[2] = {0, 0};
// Counts rd_begin calls for rd_primitive_count.
static uint32_t primitives = 0;
// The last blend factors asked for, kept even before the device is ready.
static int blend_src = RD_SRC_ALPHA, blend_dst = RD_ONE_MINUS_SRC_ALPHA;

// Interleaved layout; the three array pointers in rd_end share the stride sizeof(vertex).
struct vertex {
  float x, y;
  float s, t;
  uint8_t c[4];
};
static std::vector<vertex> verts;      // vertices of the open primitive
// Quad corners wait here until the fourth arrives, then go into verts as two triangles.
static vertex quad[4];                 // corners of the quad being built
static int quad_n = 0;

// Resolved in rd_create under the core or the EXT name; null when the driver offers neither, and
// each use is guarded by a null test or a flag derived from them.
static PFNGLBLENDFUNCSEPARATEPROC p_glBlendFuncSeparate = nullptr;
static PFNGLGENFRAMEBUFFERSPROC p_glGenFramebuffers = nullptr;
static PFNGLDELETEFRAMEBUFFERSPROC p_glDeleteFramebuffers = nullptr;
static PFNGLBINDFRAMEBUFFERPROC p_glBindFramebuffer = nullptr;
static PFNGLFRAMEBUFFERTEXTURE2DPROC p_glFramebufferTexture2D = nullptr;
static PFNGLCHECKFRAMEBUFFERSTATUSPROC p_glCheckFramebufferStatus = nullptr;
static PFNGLGENERATEMIPMAPPROC p_glGenerateMipmap = nullptr;

// Index 0..9 picks a factor; anything else gives GL_ONE.
static GLenum gl_factor(int f) {
  static const GLenum table[] = {GL_ZERO, GL_ONE, GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA,
                                 GL_ONE_MINUS_SRC_ALPHA, GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR, GL_DST_ALPHA,
                                 GL_ONE_MINUS_DST_ALPHA};
  return f >= 0 && f < 10 ? table[f] : GL_ONE;
}

// Unknown capabilities give 0, which rd_enable and rd_disable ignore.
static GLenum gl_cap(int cap) {
  switch (cap) {
    case RD_DEPTH_TEST: return GL_DEPTH_TEST;
    case RD_ALPHA_TEST: return GL_ALPHA_TEST;
    case RD_BLEND: return GL_BLEND;
    case RD_TEXTURE_2D: return GL_TEXTURE_2D;
    case RD_LINE_SMOOTH: return GL_LINE_SMOOTH;
    case RD_POLYGON_SMOOTH: return GL_POLYGON_SMOOTH;
  }
  return 0;
}

template <typename T>
static void load(T& fn, const char* name, const char* alt = nullptr) {
  fn = (T)plat_gl_proc(name);
  if (!fn && alt) fn = (T)plat_gl_proc(alt);
}

// A null GL_RENDERER string is taken as no usable context. ready must be set before
// rd_defaultstate, because rd_blendfunc inside it does nothing until then.
bool rd_create() {
  const GLubyte* renderer = glGetString(GL_RENDERER);
  if (!renderer) {
    u_error("Cannot create the OpenGL device");
    return false;
  }
  load(p_glBlendFuncSeparate, "glBlendFuncSeparate", "glBlendFuncSeparateEXT");
  load(p_glGenFramebuffers, "glGenFramebuffers", "glGenFramebuffersEXT");
  load(p_glDeleteFramebuffers, "glDeleteFramebuffers", "glDeleteFramebuffersEXT");
  load(p_glBindFramebuffer, "glBindFramebuffer", "glBindFramebufferEXT");
  load(p_glFramebufferTexture2D, "glFramebufferTexture2D", "glFramebufferTexture2DEXT");
  load(p_glCheckFramebufferStatus, "glCheckFramebufferStatus", "glCheckFramebufferStatusEXT");
  load(p_glGenerateMipmap, "glGenerateMipmap", "glGenerateMipmapEXT");
  rd_separate_alpha = p_glBlendFuncSeparate != nullptr;
  // Framebuffers need creation, binding and attachment; deletion and the status check are optional
  // and tested where used.
  rd_has_framebuffers = p_glGenFramebuffers && p_glBindFramebuffer && p_glFramebufferTexture2D;
  // Compressed uploads need both extensions.
  rd_can_compress = plat_gl_extension("GL_ARB_texture_compression") && plat_gl_extension("GL_EXT_texture_compression_s3tc");
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &rd_max_texture_size);
  rd_max_anisotropy = 0;
  if (plat_gl_extension("GL_EXT_texture_filter_anisotropic")) {
    GLfloat a = 0;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &a);
    rd_max_anisotropy = (int)a;
  }
  log_add("GL_VERSION: " + std::string((const char*)glGetString(GL_VERSION)));
  log_add("GL_RENDERER: " + std::string((const char*)renderer));
  log_add("GL_MAX_TEXTURE_SIZE: " + u_inttostr(rd_max_texture_size));
  log_add("GL_MAX_TEXTURE_ANISOTROPY: " + u_inttostr(rd_max_anisotropy));
  log_add("GL_SEPARATE_ALPHA: " + u_booltostr(rd_separate_alpha));
  if (!rd_has_framebuffers) log_add("GL_FRAMEBUFFERS: FALSE (render targets copy from the back buffer)");
  // Room for 8192 quads at six vertices each, 49152 vertices, so batches up to that size do not
  // reallocate.
  verts.reserve(8192 * 6);
  ready = true;
  rd_defaultstate();
  return true;
}

void rd_destroy() { ready = false; }

std::string rd_renderer() {
  const GLubyte* r = ready ? glGetString(GL_RENDERER) : nullptr;
  return r ? (const char*)r : "";
}

// Blend factors are set but blending stays off until rd_enable; the alpha test, once enabled,
// passes alpha above 0. Alignment 1 packs pixel rows tightly for uploads and reads, and the client
// arrays are enabled once for rd_end.
void rd_defaultstate() {
  blend_src = RD_SRC_ALPHA;
  blend_dst = RD_ONE_MINUS_SRC_ALPHA;
  rd_blendfunc(blend_src, blend_dst);
  glAlphaFunc(GL_GREATER, 0);
  glDisable(GL_BLEND);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_CULL_FACE);
  glDisable(GL_LIGHTING);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
}

bool rd_beginframe() { return ready; }

void rd_endframe() {
  // An open primitive is drawn before the swap, so its vertices reach this frame.
  if (prim_mode >= 0) rd_end();
  // Without a window system (offscreen driver) presenting does not flush the queued work, which
  // then piles up frame after frame; a flush keeps it bounded and costs nothing elsewhere.
  if (ready) glFlush();
  plat_window_swap();
}

// RD_QUADS and unknown modes draw as GL_TRIANGLES, since rd_vertex2f already split quads.
static GLenum gl_mode(int mode) {
  switch (mode) {
    case RD_POINTS: return GL_POINTS;
    case RD_LINES: return GL_LINES;
    case RD_LINE_STRIP: return GL_LINE_STRIP;
    case RD_LINE_LOOP: return GL_LINE_LOOP;
    case RD_TRIANGLE_STRIP: return GL_TRIANGLE_STRIP;
    case RD_TRIANGLE_FAN: return GL_TRIANGLE_FAN;
    default: return GL_TRIANGLES;  // triangles, and quads split into triangles
  }
}

// Opening a primitive closes the one before, drops any half-built quad and counts one more
// primitive.
void rd_begin(int mode) {
  if (prim_mode >= 0) rd_end();
  prim_mode = mode;
  quad_n = 0;
  verts.clear();
  primitives++;
}

void rd_end() {
  if (prim_mode < 0) return;
  // The pointers point into verts and glDrawArrays uses them at once, before the vector can grow
  // again. Without a device the vertices are still discarded.
  if (ready && !verts.empty()) {
    glVertexPointer(2, GL_FLOAT, sizeof(vertex), &verts[0].x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(vertex), &verts[0].s);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(vertex), verts[0].c);
    glDrawArrays(gl_mode(prim_mode), 0, (GLsizei)verts.size());
  }
  verts.clear();
  prim_mode = -1;
}

// Each vertex takes the current texture coordinate and color. Quads become triangles 0-1-2 and
// 0-2-3; corners of an unfinished quad are not drawn.
void rd_vertex2f(float x, float y) {
  vertex v{x, y, cur_tex[0], cur_tex[1], {cur_color[0], cur_color[1], cur_color[2], cur_color[3]}};
  if (prim_mode != RD_QUADS) {
    verts.push_back(v);
    return;
  }
  quad[quad_n++] = v;
  if (quad_n == 4) {
    verts.push_back(quad[0]);
    verts.push_back(quad[1]);
    verts.push_back(quad[2]);
    verts.push_back(quad[0]);
    verts.push_back(quad[2]);
    verts.push_back(quad[3]);
    quad_n = 0;
  }
}

void rd_vertex2fv(const float* v) { rd_vertex2f(v[0], v[1]); }
// Applies to vertices given after it, as rd_color4ub does.
void rd_texcoord2f(float s, float t) {
  cur_tex[0] = s;
  cur_tex[1] = t;
}
void rd_texcoord2fv(const float* v) { rd_texcoord2f(v[0], v[1]); }
void rd_color4ub(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  cur_color[0] = r;
  cur_color[1] = g;
  cur_color[2] = b;
  cur_color[3] = a;
}
void rd_color4ubv(const uint8_t* c) { rd_color4ub(c[0], c[1], c[2], c[3]); }

// State changes apply between primitives only, as in OpenGL.
static void flush_open() {
  // Draws what was gathered and reopens the same mode without rd_begin, so the counter is
  // unchanged and a half-built quad keeps its corners.
  if (prim_mode >= 0) {
    int m = prim_mode;
    rd_end();
    prim_mode = m;
  }
}

void rd_enable(int cap) {
  GLenum c = gl_cap(cap);
  if (!c || !ready) return;
  flush_open();
  glEnable(c);
}

void rd_disable(int cap) {
  GLenum c = gl_cap(cap);
  if (!c || !ready) return;
  flush_open();
  glDisable(c);
}

// The factors are recorded even when not ready, and the open primitive is drawn first so it keeps
// the old blend.
void rd_blendfunc(int src, int dst) {
  blend_src = src;
  blend_dst = dst;
  if (!ready) return;
  flush_open();
  // Alpha always accumulates as one / one-minus-source-alpha so render targets keep a sane alpha.
  if (p_glBlendFuncSeparate)
    p_glBlendFuncSeparate(gl_factor(src), gl_factor(dst), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  else
    glBlendFunc(gl_factor(src), gl_factor(dst));
}

void rd_alphafunc(float ref) {
  if (ready) glAlphaFunc(GL_GREATER, ref);
}

// Any mode other than RD_PROJECTION selects the model-view matrix.
void rd_matrixmode(int mode) {
  if (ready) glMatrixMode(mode == RD_PROJECTION ? GL_PROJECTION : GL_MODELVIEW);
}
void rd_loadidentity() {
  if (ready) glLoadIdentity();
}
void rd_pushmatrix() {
  if (ready) glPushMatrix();
}
void rd_popmatrix() {
  if (ready) glPopMatrix();
}
void rd_translate(float x, float y, float z) {
  if (ready) glTranslatef(x, y, z);
}
void rd_rotate(float angle, float x, float y, float z) {
  if (ready) glRotatef(angle, x, y, z);
}
void rd_scale(float x, float y, float z) {
  if (ready) glScalef(x, y, z);
}
void rd_ortho(double left, double right, double bottom, double top, double znear, double zfar) {
  if (ready) glOrtho(left, right, bottom, top, znear, zfar);
}
// f is znear times the tangent of half fovy in radians: fovy 90, aspect 4/3, znear 1 give f 1 and
// a frustum of x -1.33..1.33, y -1..1.
void rd_perspective(double fovy, double aspect, double znear, double zfar) {
  if (!ready) return;
  double f = znear * tan(fovy * 3.14159265358979323846 / 360.0);
  glFrustum(-f * aspect, f * aspect, -f, f, znear, zfar);
}
void rd_viewport(int x, int y, int w, int h) {
  if (ready) glViewport(x, y, w, h);
}

// Clear values are fixed: transparent black, depth 1, stencil 0; with no flag set nothing is
// cleared.
void rd_clear(bool color, bool depth, bool stencil) {
  if (!ready) return;
  GLbitfield mask = 0;
  if (color) {
    glClearColor(0, 0, 0, 0);
    mask |= GL_COLOR_BUFFER_BIT;
  }
  if (depth) {
    glClearDepth(1);
    mask |= GL_DEPTH_BUFFER_BIT;
  }
  if (stencil) {
    glClearStencil(0);
    mask |= GL_STENCIL_BUFFER_BIT;
  }
  if (mask) glClear(mask);
}

// 0 means no texture, both when not ready and to rd_tex_delete.
uint32_t rd_tex_create() {
  if (!ready) return 0;
  GLuint id = 0;
  glGenTextures(1, &id);
  return id;
}

void rd_tex_delete(uint32_t id) {
  if (!ready || !id) return;
  GLuint t = id;
  glDeleteTextures(1, &t);
}

void rd_tex_bind(uint32_t id) {
  if (ready) glBindTexture(GL_TEXTURE_2D, id);
}

// Acts on the bound texture. Wrap other than RD_REPEAT clamps to the edge; a minfilter outside
// 0..5 falls back to GL_LINEAR. Anisotropy is set only when it and the device maximum both exceed
// 1, capped by that maximum: 16 with a maximum of 8 sets 8.
void rd_tex_params(int minfilter, int magfilter, int wrap, int aniso) {
  if (!ready) return;
  static const GLenum filters[] = {GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR,
                                   GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST_MIPMAP_LINEAR};
  GLenum w = wrap == RD_REPEAT ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filters[minfilter < 0 || minfilter > 5 ? 1 : minfilter]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magfilter == RD_NEAREST ? GL_NEAREST : GL_LINEAR);
  if (aniso > 1 && rd_max_anisotropy > 1)
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, (float)(aniso < rd_max_anisotropy ? aniso : rd_max_anisotropy));
}

// Uploads level 0 of the bound texture. Without glGenerateMipmap, GL_GENERATE_MIPMAP is set before
// glTexImage2D so the levels come from that upload; with it, they are built afterwards.
// Compression uses the generic compressed formats only when rd_can_compress.
void rd_tex_upload(int width, int height, bool rgb, bool compress, const uint8_t* pixels, bool mipmaps) {
  if (!ready) return;
  GLenum format = rgb ? GL_RGB : GL_RGBA;
  GLint internal = rgb ? GL_RGB8 : GL_RGBA8;
  if (compress && rd_can_compress) internal = rgb ? GL_COMPRESSED_RGB : GL_COMPRESSED_RGBA;
  if (mipmaps && !p_glGenerateMipmap) glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
  glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  if (glGetError() != GL_NO_ERROR) log_add("Can't CreateTexture");
  if (mipmaps && p_glGenerateMipmap) p_glGenerateMipmap(GL_TEXTURE_2D);
}

// Leaves id bound. out needs width times height times 3 or 4 bytes, since rows are packed with
// alignment 1 from rd_defaultstate.
void rd_tex_read(uint32_t id, bool rgb, uint8_t* out) {
  if (!ready) return;
  glBindTexture(GL_TEXTURE_2D, id);
  glGetTexImage(GL_TEXTURE_2D, 0, rgb ? GL_RGB : GL_RGBA, GL_UNSIGNED_BYTE, out);
}

// Copies a rectangle of the current framebuffer to the origin of the bound texture's level 0, the
// path render targets take without framebuffers.
void rd_tex_copyfrom_framebuffer(int x, int y, int width, int height) {
  if (ready) glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, width, height);
}

// Binds to attach, then returns to framebuffer 0, so the window stays the target. A missing status
// function counts as complete; an incomplete target is deleted and 0 returned.
uint32_t rd_fb_create(uint32_t texture, int width, int height) {
  if (!ready || !rd_has_framebuffers) return 0;
  GLuint fb = 0;
  p_glGenFramebuffers(1, &fb);
  p_glBindFramebuffer(GL_FRAMEBUFFER, fb);
  p_glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  bool complete = !p_glCheckFramebufferStatus || p_glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  p_glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    log_add("Cannot create render target " + u_inttostr(width) + " x " + u_inttostr(height));
    if (p_glDeleteFramebuffers) p_glDeleteFramebuffers(1, &fb);
    return 0;
  }
  return fb;
}

void rd_fb_delete(uint32_t fb) {
  if (!ready || !fb || !p_glDeleteFramebuffers) return;
  GLuint f = fb;
  p_glDeleteFramebuffers(1, &f);
}

// Draws the open primitive first so its vertices go to the target they were given for; 0 selects
// the window.
void rd_fb_bind(uint32_t fb) {
  if (!ready || !rd_has_framebuffers) return;
  flush_open();
  p_glBindFramebuffer(GL_FRAMEBUFFER, fb);
}

// RGBA rows from the bottom-left corner, OpenGL's origin, packed with alignment 1.
void rd_readpixels(int x, int y, int w, int h, uint8_t* out) {
  if (!ready) return;
  glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out);
}

// Counts primitives begun, not draw calls; with reset the next call starts from 0.
uint32_t rd_primitive_count(bool reset) {
  uint32_t n = primitives;
  if (reset) primitives = 0;
  return n;
}
