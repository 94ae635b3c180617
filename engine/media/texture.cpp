// Textures: the texture list, creation and upload, loading through the format registry, sampling,
// frame coordinates, read-back and the shared white fallback. See texture.h.
#include "engine/media/texture.h"

#include <cmath>
#include <new>

#include "engine/core/app.h"
#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/core/render.h"
#include "engine/core/utils.h"
#include "engine/media/draw2d.h"

// Module state.
zglTTextureManager managerTexture;
// The shared fallback, created on first use by tex_loadfromfile as a 4x4 white texture and handed
// to every caller whose load fails; tex_del never frees it, and only tex_freeall clears it.
zglTTexture* zerotexture = nullptr;
static zglTTexture* tex_last = nullptr;                  // tail of the list, for appending in O(1)
static void* (*next_manager)(uint32_t what) = nullptr;  // the manager query registered before ours

// std::nearbyint follows the current rounding mode, by default to nearest with halves to even, so
// 2.5 gives 2 and 3.5 gives 4.
static int round_even(double v) { return (int)std::nearbyint(v); }

// Appends a value-initialised record after the tail, or after the head when tex_last is null; no
// device texture exists until tex_create.
zglTTexture* tex_add() {
  zglTTexture* t = new zglTTexture();
  zglTTexture* last = tex_last ? tex_last : &managerTexture.first;
  last->next = t;
  t->prev = last;
  tex_last = t;
  managerTexture.count++;
  return t;
}

// Unlinks and frees a texture record with its device texture.
static void tex_free(zglTTexture* t) {
  // The 2D batch is told to forget the texture before the device texture and the record go.
  batch2d_forget(t);
  rd_tex_delete(t->id);
  if (t->prev) t->prev->next = t->next;
  if (t->next) t->next->prev = t->prev;
  // When the previous node is the head, the list is now empty and tex_last becomes null, which
  // tex_add reads as "append after the head".
  if (tex_last == t) tex_last = t->prev == &managerTexture.first ? nullptr : t->prev;
  delete t;
  managerTexture.count--;
}

void tex_del(zglTTexture*& texture) {
  if (!texture) return;
  // Several callers may hold the fallback, so only this caller's pointer is cleared.
  if (texture != zerotexture) tex_free(texture);
  texture = nullptr;
}

void tex_freeall() {
  // Cleared first so that a later load creates a new fallback; the loop below frees the old one
  // with the rest.
  zerotexture = nullptr;
  while (managerTexture.first.next) tex_free(managerTexture.first.next);
}

uint32_t tex_count() { return managerTexture.count; }

static void* tex_manager(uint32_t what) {
  if (what == ZGL_TEXTURE_MANAGER) return &managerTexture;
  return next_manager ? next_manager(what) : nullptr;
}

void tex_init() {
  static bool registered = false;
  app_hooks.tex_count = tex_count;
  app_hooks.tex_freeall = tex_freeall;
  if (registered) return;  // chaining twice would make the manager query loop
  registered = true;
  // Queries other than ours fall through to the previously registered handler.
  next_manager = app_hooks.manager;
  app_hooks.manager = tex_manager;
}

void tex_filter(zglTTexture* texture, uint32_t flags) {
  if (!texture) return;
  batch2d_flush();  // binding changes what an open primitive samples
  texture->flags = flags;
  int wrap = RD_REPEAT;  // the device default when neither wrap flag is given
  if (flags & TEX_CLAMP) wrap = RD_CLAMP;
  if (flags & TEX_REPEAT) wrap = RD_REPEAT;
  int minf, magf, aniso = 0;
  // Without mipmaps, nearest wins over any other filter and no filter flag also gives nearest; for
  // example TEX_FILTER_TRILINEAR alone gives linear for both.
  if (!(flags & TEX_MIPMAPS)) {
    bool anyfilter = flags & (TEX_FILTER_NEAREST | TEX_FILTER_LINEAR | TEX_FILTER_BILINEAR | TEX_FILTER_TRILINEAR | TEX_FILTER_ANISOTROPY);
    minf = magf = ((flags & TEX_FILTER_NEAREST) || !anyfilter) ? RD_NEAREST : RD_LINEAR;
  } else if (flags & TEX_FILTER_NEAREST) {
    minf = magf = RD_NEAREST;
  } else if (flags & TEX_FILTER_LINEAR) {
    minf = magf = RD_LINEAR;
  } else if (flags & TEX_FILTER_BILINEAR) {
    minf = RD_LINEAR_MIPMAP_NEAREST;
    magf = RD_LINEAR;
  } else if (flags & (TEX_FILTER_TRILINEAR | TEX_FILTER_ANISOTROPY)) {
    minf = RD_LINEAR_MIPMAP_LINEAR;
    magf = RD_LINEAR;
    if (flags & TEX_FILTER_ANISOTROPY) aniso = rd_max_anisotropy;
  } else {
    minf = RD_NEAREST_MIPMAP_LINEAR;  // the device's own default
    magf = RD_LINEAR;
  }
  // The parameters apply to the bound texture, so the bind must come first.
  rd_tex_bind(texture->id);
  rd_tex_params(minf, magf, wrap, aniso);
}

// Entry 0 covers the whole used area; entries 1..fx*fy are frames read row by row from the
// top-left. With framesx 4, framesy 2 and u = v = 1, frame 6 is column 1, row 1: s 0.25..0.5, t
// 0.5..0.
void tex_calctexcoords(zglTTexture& texture) {
  if (texture.framesx == 0) texture.framesx = 1;
  if (texture.framesy == 0) texture.framesy = 1;
  const int fx = texture.framesx, fy = texture.framesy;
  const float u = texture.u, v = texture.v;
  const float du = u / fx, dv = v / fy;
  texture.framescoord.assign((size_t)fx * fy + 1, zglTTextureCoord());
  // Rows are stored bottom-up, so t grows upwards: the top of the image is at t = v.
  texture.framescoord[0] = {{{0, v}, {u, v}, {u, 0}, {0, 0}}};
  for (int i = 1; i <= fx * fy; i++) {
    const int c = (i - 1) % fx, r = (i - 1) / fx;
    const float s0 = c * du, s1 = (c + 1) * du, t0 = v - r * dv, t1 = v - (r + 1) * dv;
    texture.framescoord[i] = {{{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}}};
  }
}

// pixels is taken by reference because padding may replace the buffer; the caller frees whatever
// it holds afterwards. Grayscale, invert and the custom effect run on the unpadded image.
void tex_create(zglTTexture& texture, uint8_t*& pixels) {
  batch2d_flush();
  uint32_t flags = texture.flags;
  const int w = texture.width, h = texture.height;
  if (pixels && w > 0 && h > 0) {
    if (flags & TEX_GRAYSCALE) tex_grayscale(pixels, w, h);
    if (flags & TEX_INVERT) tex_invert(pixels, w, h);
    if ((flags & TEX_CUSTOM_EFFECT) && tex_effect) tex_effect(pixels, (uint16_t)w, (uint16_t)h);
  }
  // The padded size stays local: a 16-bit width cannot hold 65536.
  int pw = w, ph = h;
  if (flags & TEX_POWER_OF_TWO) {
    if (pixels) {
      uint8_t* padded = tex_pot(pixels, w, h, pw, ph);
      if (!padded) {
        log_add("Can't CreateTexture");
        // On a padding failure the texture keeps its previous device texture and coordinates.
        return;
      }
      if (padded != pixels) {
        delete[] pixels;
        pixels = padded;
      }
    } else {
      pw = (int)u_getpot((uint32_t)w);
      ph = (int)u_getpot((uint32_t)h);
    }
    if (pw > 0 && ph > 0) {
      // u and v are the used fraction of the padded size: 100x50 padded to 128x64 gives u = v =
      // 0.78125.
      texture.u = (float)w / pw;
      texture.v = (float)h / ph;
    }
  }
  if ((flags & TEX_RGB) && pixels) tex_rgbonly(pixels, pw, ph);
  if ((flags & TEX_COMPRESS) && !rd_can_compress) flags &= ~TEX_COMPRESS;
  if (texture.id) rd_tex_delete(texture.id);
  texture.id = rd_tex_create();
  // tex_filter stores these flags into the texture, so a dropped TEX_COMPRESS is recorded too.
  tex_filter(&texture, flags);
  rd_tex_upload(pw, ph, flags & TEX_RGB, flags & TEX_COMPRESS, pixels, flags & TEX_MIPMAPS);
  tex_calctexcoords(texture);
}

// On an allocation failure the record is still returned, with frame coordinates but no device
// texture.
zglTTexture* tex_createzero(uint16_t width, uint16_t height, uint32_t color, uint32_t flags) {
  zglTTexture* t = tex_add();
  t->width = width;
  t->height = height;
  t->u = t->v = 1;
  t->framesx = t->framesy = 1;
  t->flags = flags;
  const size_t n = (size_t)width * height;
  uint8_t* pixels = new (std::nothrow) uint8_t[n * 4];
  if (!pixels) {
    log_add("Can't CreateTexture");
    tex_calctexcoords(*t);
    return t;
  }
  // The colour is split low byte first, so 0xAABBGGRR gives bytes R, G, B, A.
  const uint8_t c[4] = {(uint8_t)color, (uint8_t)(color >> 8), (uint8_t)(color >> 16), (uint8_t)(color >> 24)};
  for (size_t i = 0; i < n; i++)
    for (int k = 0; k < 4; k++) pixels[i * 4 + k] = c[k];
  tex_create(*t, pixels);
  // This frees the buffer tex_create left in pixels, which may be the padded copy.
  delete[] pixels;
  return t;
}

// Runs the file loaders registered for the name's extension, the last registered first, until one
// returns a picture. A later registration thus overrides an earlier one for the same extension.
static uint8_t* tex_decode(const std::string& filename, uint16_t& width, uint16_t& height) {
  const size_t dot = filename.rfind('.');
  // The extension is what follows the last dot, upper-cased; a name without a dot gives an empty
  // extension.
  const std::string ext = dot == std::string::npos ? "" : u_strup(filename.substr(dot + 1));
  // The post-decrement test also handles a count of 0, and the size check skips any index past the
  // registered formats.
  for (uint32_t i = tex_formatscount; i-- > 0;) {
    if (i >= tex_formats.size()) continue;
    const zglTTextureFormat& f = tex_formats[i];
    if (f.extension != ext || !f.fileloader) continue;
    uint16_t w = 0, h = 0;
    uint8_t* pixels = f.fileloader(filename, w, h);
    if (!pixels) continue;
    // A zero-sized picture counts as a failure and the next loader is tried.
    if (w == 0 || h == 0) {
      delete[] pixels;
      continue;
    }
    width = w;
    height = h;
    return pixels;
  }
  return nullptr;
}

uint8_t* tex_decodefile(const std::string& filename, uint16_t& width, uint16_t& height) {
  width = height = 0;
  if (!file_exists(filename)) {
    log_add("Cannot read " + filename);
    return nullptr;
  }
  return tex_decode(filename, width, height);
}

zglTTexture* tex_loadfromfile(const std::string& filename, uint32_t transparentcolor, uint32_t flags) {
  if (!zerotexture) zerotexture = tex_createzero(4, 4, 0xFFFFFFFF, TEX_DEFAULT_2D);
  if (!file_exists(filename)) {
    log_add("Cannot read " + filename);
    return zerotexture;
  }
  uint16_t w = 0, h = 0;
  uint8_t* pixels = tex_decode(filename, w, h);
  if (!pixels) {
    log_add("Unable to load texture: \"" + filename + "\"");
    return zerotexture;
  }
  zglTTexture* t = tex_add();
  t->width = w;
  t->height = h;
  t->u = t->v = 1;
  t->framesx = t->framesy = 1;
  if ((flags & TEX_RGB) && (flags & TEX_TRANSPARENT_FIX))
    flags &= ~TEX_TRANSPARENT_FIX;  // no alpha is kept, so there is nothing to hide
  else if (flags & TEX_TRANSPARENT_FIX)
    tex_transparentfix(pixels, w, h, transparentcolor);
  t->flags = flags;
  // tex_create may swap pixels for a padded buffer, so the delete below frees whichever one it
  // holds.
  tex_create(*t, pixels);
  log_add("Successful loading of texture: \"" + filename + "\"");
  delete[] pixels;
  return t;
}

uint8_t* tex_getdata(zglTTexture* texture, int& bpp) {
  batch2d_flush();
  bpp = 0;
  if (!texture || texture->u <= 0 || texture->v <= 0) return nullptr;
  // Dividing by u and v recovers the padded device size, e.g. 100 / 0.78125 = 128.
  const int pw = round_even(texture->width / texture->u), ph = round_even(texture->height / texture->v);
  bpp = (texture->flags & TEX_RGB) ? 3 : 4;
  // The caller owns the zero-filled new[] buffer; bpp stays 0 when the texture is null or has no
  // used area.
  uint8_t* out = new (std::nothrow) uint8_t[(size_t)pw * ph * bpp]();
  if (out) rd_tex_read(texture->id, bpp == 3, out);
  return out;
}
