// texture: the engine's images on the graphics device. Loads pictures through the registered
// format loaders (PNG, JPG), prepares the pixels (grey, invert, custom effect, power-of-two padding
// with edge repetition, RGB-only, transparency clean-up), uploads them with the requested sampling,
// computes animation-frame coordinates, creates plain textures and reads pixels back.
// A failed load returns the shared 4x4 white texture, never null. The loaders registered for an
// extension are asked last-registered first until one returns a picture.
// Depends on: render, file, log, app (format registry). Main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum : uint32_t {
  TEX_MIPMAPS = 0x0001,
  TEX_CLAMP = 0x0002,
  TEX_REPEAT = 0x0004,
  TEX_COMPRESS = 0x0008,
  TEX_POWER_OF_TWO = 0x0010,
  TEX_GRAYSCALE = 0x0020,
  TEX_INVERT = 0x0040,
  TEX_CUSTOM_EFFECT = 0x0080,
  TEX_FILTER_NEAREST = 0x0100,
  TEX_FILTER_LINEAR = 0x0200,
  TEX_FILTER_BILINEAR = 0x0400,
  TEX_FILTER_TRILINEAR = 0x0800,
  TEX_FILTER_ANISOTROPY = 0x1000,
  TEX_RGB = 0x2000,
  TEX_TRANSPARENT_FIX = 0x4000,
  TEX_DEFAULT_2D = TEX_TRANSPARENT_FIX | TEX_FILTER_LINEAR | TEX_POWER_OF_TWO | TEX_CLAMP,  // 0x4212
};

struct zglTPoint2D {
  float x = 0, y = 0;
};

// Texture coordinates of a quad's corners: top-left, top-right, bottom-right, bottom-left.
struct zglTTextureCoord {
  zglTPoint2D p[4];
};

struct zglTTexture {
  uint32_t id = 0;
  uint16_t width = 0, height = 0;  // the image's own size
  float u = 1, v = 1;              // part of the device texture the image covers
  uint16_t framesx = 1, framesy = 1;
  std::vector<zglTTextureCoord> framescoord;  // [0] whole image, [1..] frames
  uint32_t flags = 0;
  zglTTexture* prev = nullptr;
  zglTTexture* next = nullptr;
};

struct zglTTextureManager {
  uint32_t count = 0;
  zglTTexture first;  // list head, never a real texture
};

extern zglTTextureManager managerTexture;
extern zglTTexture* zerotexture;

// A new empty texture appended to the list.
zglTTexture* tex_add();
// Deletes the texture (device texture, record) and nulls the pointer. The shared white texture
// only has the caller's pointer nulled: every failed load holds it, so it lives until tex_freeall.
void tex_del(zglTTexture*& texture);
// Prepares the pixel block by the flags and creates the device texture (the block may be replaced).
void tex_create(zglTTexture& texture, uint8_t*& pixels);
// A texture of the given size filled with color (little-endian bytes R, G, B, A).
zglTTexture* tex_createzero(uint16_t width, uint16_t height, uint32_t color = 0, uint32_t flags = TEX_DEFAULT_2D);
// Loads a picture; never null (the shared white texture on failure).
zglTTexture* tex_loadfromfile(const std::string& filename, uint32_t transparentcolor = 0xFF000000, uint32_t flags = TEX_DEFAULT_2D);
// Sets wrap and sampling by the flags.
void tex_filter(zglTTexture* texture, uint32_t flags);
// Recomputes the frame coordinates from u, v, framesx, framesy.
void tex_calctexcoords(zglTTexture& texture);
// The device texture's whole (padded) content, rows bottom-up; bytes per pixel 3 or 4. Free with delete[].
uint8_t* tex_getdata(zglTTexture* texture, int& bpp);
// Deletes every texture (shut-down), the shared white one included.
void tex_freeall();
// Number of textures in the list.
uint32_t tex_count();
// Registers the texture services with the engine (shut-down count and clean-up, zgl_get 13).
void tex_init();

// Pixel preparation steps (exposed for tests and tools; width x height RGBA, rows bottom-up).
// Gives fully transparent pixels (alpha 0, or the colour key) the colour of visible neighbours.
void tex_transparentfix(uint8_t* pixels, int width, int height, uint32_t transparentcolor);
// Pads to power-of-two size with edge repetition; returns a new block (the input stays the
// caller's), or the same block when both sizes are powers of two, or nullptr when out of memory.
uint8_t* tex_pot(uint8_t* pixels, int width, int height, int& newwidth, int& newheight);
// R, G, B become the luminance; alpha unchanged.
void tex_grayscale(uint8_t* pixels, int width, int height);
// R, G, B become 255 - value; alpha unchanged.
void tex_invert(uint8_t* pixels, int width, int height);
// Repacks RGBA to RGB in place (the block keeps its allocation).
void tex_rgbonly(uint8_t* pixels, int width, int height);

// Decodes a picture file with the registered loaders, without any device (tools, tests).
// Returns a width*height*4 RGBA block, rows bottom-up, or nullptr. Free with delete[].
uint8_t* tex_decodefile(const std::string& filename, uint16_t& width, uint16_t& height);
