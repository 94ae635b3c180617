// Deferred draw list and immediate wrappers. See batch.h.
#include "game/framework/batch.h"

#include "game/framework/resources.h"

// Module state.
tbatch bat;
// Written by textfx_setlength only while a length-limited rectangle text is replayed in release.
zglTPoint2D pen;

// ORed into every picture's fx so that the blend mode and tint set by begin_call affect the
// sprite.
static const uint32_t sprite_fx = FXF_BLEND | FXF_COLOR;

// Sets the blend mode and tint for one call; end_call puts the defaults back.
static void begin_call(uint8_t de, uint32_t c) {
  // end_call must follow every begin_call: it puts back alpha blending and a white tint, so a
  // later engine call made outside these wrappers is not tinted.
  fx_setblendmode(de);
  fx2d_setcolor(c);
}
static void end_call() {
  fx_setblendmode(BLENDMODE_ALPHA);
  fx2d_setcolor(0xFFFFFF);
}

void image_draw(zglTTexture* tex, float x, float y, uint8_t a, uint32_t c, uint8_t de, uint32_t fx) {
  if (!tex) return;
  begin_call(de, c);
  // Drawn at the texture's own size.
  ssprite2d_draw(tex, x, y, tex->width, tex->height, 0, a, fx | sprite_fx);
  end_call();
}

void image_drawstretch(zglTTexture* tex, float x, float y, float w, float h, uint8_t a, uint32_t c, uint8_t de, uint32_t fx) {
  if (!tex) return;
  begin_call(de, c);
  // w and h are the right and bottom corners, so the drawn size is w - x by h - y: x 10, w 110
  // gives width 100.
  ssprite2d_draw(tex, x, y, w - x, h - y, 0, a, fx | sprite_fx);
  end_call();
}

void image_drawsurface(zglTTexture* tex, float x, float y, float w, float h, uint8_t a, uint32_t c, uint8_t de, uint32_t fx) {
  // Same corner convention as image_drawstretch.
  image_drawstretch(tex, x, y, w, h, a, c, de, fx);
}

void image_drawex(zglTTexture* tex, float x, float y, float r, float hs, float vs, uint8_t a, uint32_t c, uint8_t de, uint32_t fx) {
  if (!tex) return;
  begin_call(de, c);
  // Centred on (x, y): a 64-wide texture at x 100 with hs 2 starts at 100 - 64 = 36 and is 128
  // wide.
  ssprite2d_draw(tex, x - tex->width / 2.0f * hs, y - tex->height / 2.0f * vs, tex->width * hs, tex->height * vs, r, a, fx | sprite_fx);
  end_call();
}

void image_drawpart(zglTTexture* tex, float x, float y, float w, float h, float r, const zglTRect& rect, uint8_t a, uint32_t c, uint8_t de, uint32_t fx) {
  if (!tex) return;
  begin_call(de, c);
  // rect selects the part of the texture; (x, y, w, h) is where it goes.
  csprite2d_draw(tex, x, y, w, h, r, rect, a, fx | sprite_fx);
  end_call();
}

void grid_draw(zglTTexture* tex, float x, float y, const zglTGrid2D& grid, uint8_t a, uint32_t c, uint8_t de, uint32_t fx) {
  if (!tex) return;
  begin_call(de, c);
  sgrid2d_draw(tex, x, y, grid, a, fx | sprite_fx);
  end_call();
}

void font_textout(zglTFont* font, float x, float y, const std::string& text, uint32_t flags, float s, uint8_t a, uint32_t c, uint8_t de) {
  if (!font) return;
  // Text takes its colour as an argument, so only the blend mode is set and restored here.
  fx_setblendmode(de);
  text_drawex(font, x, y, s, 0, text, a, c, flags);
  fx_setblendmode(BLENDMODE_ALPHA);
}

void font_textrect(zglTFont* font, float x, float y, float width, float height, const std::string& text, uint32_t flags, float s, uint8_t a, uint32_t c, uint8_t de) {
  if (!font) return;
  fx_setblendmode(de);
  text_drawinrectex(font, zglTRect{x, y, width, height}, s, 0, text, a, c, flags);
  fx_setblendmode(BLENDMODE_ALPHA);
}

void pr_rect(float x, float y, float w, float h, uint8_t a, uint32_t c, uint8_t de) {
  fx_setblendmode(de);
  // Flags 0 draws the outline; pr_fillrect passes FXF_FILL for the filled rectangle.
  pr2d_rect(x, y, w, h, c, a, 0);
  fx_setblendmode(BLENDMODE_ALPHA);
}

void pr_fillrect(float x, float y, float w, float h, uint8_t a, uint32_t c, uint8_t de) {
  fx_setblendmode(de);
  pr2d_rect(x, y, w, h, c, a, FXF_FILL);
  fx_setblendmode(BLENDMODE_ALPHA);
}

void pr_line(float x1, float y1, float x2, float y2, uint8_t a, uint32_t c, uint8_t de) {
  fx_setblendmode(de);
  pr2d_line(x1, y1, x2, y2, c, a, FXF_SMOOTH);
  fx_setblendmode(BLENDMODE_ALPHA);
}

void pr_circle(float x, float y, float r, uint8_t a, uint32_t c, uint8_t de) {
  fx_setblendmode(de);
  // The circle is drawn with 32 segments.
  pr2d_circle(x, y, r, c, a, 32, FXF_SMOOTH);
  fx_setblendmode(BLENDMODE_ALPHA);
}

tfunction* tbatch::next(tfname kind) {
  // items has fmax + 1 slots, so indices 0..8192 are handed out; after that each request returns
  // null and every recorder checks for null.
  if (count > fmax) return nullptr;  // full: dropped
  tfunction* f = &items[count++];
  f->fname = kind;
  // Only fname and the grid are reset; other fields keep older values and are meaningful only for
  // their kind.
  f->g_grid.reset();
  return f;
}

void tbatch::clear() {
  // Drop shared grids now so that their memory does not wait for the slot to be reused.
  for (int i = 0; i < count; i++) items[i].g_grid.reset();
  count = 0;
}

void tbatch::camset(const zglTCamera2D* cam) {
  // The camera is kept by pointer, so it must still exist whenever the batch is replayed.
  if (tfunction* f = next(fcamset)) f->c_cam = cam;
}

// Shared by the primitives: a line keeps its end point in w and h, a circle its radius in w.
static void prim(tfunction* f, float x, float y, float w, float h, uint8_t a, uint32_t c, uint8_t de) {
  if (!f) return;
  f->x = x;
  f->y = y;
  f->w = w;
  f->h = h;
  f->a = a;
  f->c = c;
  f->de = de;
}

void tbatch::line(float x1, float y1, float x2, float y2, uint8_t a, uint32_t c, uint8_t de) { prim(next(fline), x1, y1, x2, y2, a, c, de); }
void tbatch::circle(float x, float y, float r, uint8_t a, uint32_t c, uint8_t de) { prim(next(fcircle), x, y, r, 0, a, c, de); }
void tbatch::rect(float x, float y, float w, float h, uint8_t a, uint32_t c, uint8_t de) { prim(next(frect), x, y, w, h, a, c, de); }
void tbatch::fillrect(float x, float y, float w, float h, uint8_t a, uint32_t c, uint8_t de) { prim(next(ffillrect), x, y, w, h, a, c, de); }

static tfunction* picture(tfunction* f, zglTTexture* tex, float x, float y, uint8_t a, uint32_t c, uint8_t de, uint32_t fx) {
  if (!f) return nullptr;
  // The texture is resolved at record time; an unknown name stores null, and the image_* wrappers
  // return on null, so nothing is drawn.
  f->d_name = tex;
  f->x = x;
  f->y = y;
  f->a = a;
  f->c = c;
  f->de = de;
  f->fx = fx;
  return f;
}

void tbatch::draw(const std::string& name, float x, float y, uint8_t a, uint32_t c, uint8_t de, uint32_t fx) {
  picture(next(fdraw), images.get(name), x, y, a, c, de, fx);
}

void tbatch::drawstretch(const std::string& name, float x, float y, float w, float h, uint8_t a, uint32_t c, uint8_t de, uint32_t fx) {
  if (tfunction* f = picture(next(fdrawstretch), images.get(name), x, y, a, c, de, fx)) {
    f->w = w;
    f->h = h;
  }
}

void tbatch::drawex(zglTTexture* tex, float x, float y, float r, float hs, float vs, uint8_t a, uint32_t c, uint8_t de, uint32_t fx) {
  if (tfunction* f = picture(next(fdrawex), tex, x, y, a, c, de, fx)) {
    f->r = r;
    f->hs = hs;
    f->vs = vs;
  }
}

void tbatch::drawex(const std::string& name, float x, float y, float r, float hs, float vs, uint8_t a, uint32_t c, uint8_t de, uint32_t fx) {
  // Resolves the name now and records through the texture overload.
  drawex(images.get(name), x, y, r, hs, vs, a, c, de, fx);
}

void tbatch::drawpart(const std::string& name, float x, float y, float w, float h, float r, const zglTRect& rect, uint8_t a, uint32_t c, uint8_t de, uint32_t fx) {
  if (tfunction* f = picture(next(fdrawpart), images.get(name), x, y, a, c, de, fx)) {
    f->w = w;
    f->h = h;
    f->r = r;
    // The part rect is copied into the command.
    f->d_rect = rect;
  }
}

void tbatch::drawgrid(const std::string& name, float x, float y, const zglTGrid2D& grid, uint8_t a, uint32_t c, uint8_t de, uint32_t fx) {
  if (tfunction* f = picture(next(fdrawgrid), images.get(name), x, y, a, c, de, fx))
    f->g_grid = std::make_shared<const zglTGrid2D>(grid);
}

void tbatch::drawsurface(zglTTexture* tex, float x, float y, float w, float h, uint8_t a, uint32_t c, uint8_t de, uint32_t fx) {
  if (tfunction* f = picture(next(fdrawsurface), tex, x, y, a, c, de, fx)) {
    f->w = w;
    f->h = h;
  }
}

static void text(tfunction* f, const std::string& name, float x, float y, float w, float h, const std::string& s, uint32_t flags, int l, float scale, uint8_t a, uint32_t c, uint8_t de) {
  if (!f) return;
  // The font is resolved now; the text wrappers draw nothing for a null font.
  f->f_name = fonts.get(name);
  f->x = x;
  f->y = y;
  f->w = w;
  f->h = h;
  f->f_text = s;
  f->f_flags = flags;
  // f_l below 0 means the whole text; release tests f_l >= 0.
  f->f_l = l;
  f->f_s = scale;
  f->a = a;
  f->c = c;
  f->de = de;
}

void tbatch::textout(const std::string& name, float x, float y, const std::string& s, uint32_t flags, int l, float scale, uint8_t a, uint32_t c, uint8_t de) {
  text(next(ftextout), name, x, y, 0, 0, s, flags, l, scale, a, c, de);
}

void tbatch::textrect(const std::string& name, float x, float y, float w, float h, const std::string& s, uint32_t flags, int l, float scale, uint8_t a, uint32_t c, uint8_t de) {
  text(next(ftextrect), name, x, y, w, h, s, flags, l, scale, a, c, de);
}

// Replays in list order and leaves the list, so the same tick's commands can be drawn for many
// frames until clear.
void tbatch::release() {
  for (int i = 0; i < count; i++) {
    tfunction& f = items[i];
    switch (f.fname) {
      // A camera command affects every command after it in the list, not those before.
      case fcamset: cam2d_apply(f.c_cam); break;
      case fdrawgrid:
        if (f.g_grid) grid_draw(f.d_name, f.x, f.y, *f.g_grid, f.a, f.c, f.de, f.fx);
        break;
      case fcircle: pr_circle(f.x, f.y, f.w, f.a, f.c, f.de); break;
      case fline: pr_line(f.x, f.y, f.w, f.h, f.a, f.c, f.de); break;
      case frect: pr_rect(f.x, f.y, f.w, f.h, f.a, f.c, f.de); break;
      case ffillrect: pr_fillrect(f.x, f.y, f.w, f.h, f.a, f.c, f.de); break;
      case fdrawpart: image_drawpart(f.d_name, f.x, f.y, f.w, f.h, f.r, f.d_rect, f.a, f.c, f.de, f.fx); break;
      case fdrawsurface: image_drawsurface(f.d_name, f.x, f.y, f.w, f.h, f.a, f.c, f.de, f.fx); break;
      case fdraw: image_draw(f.d_name, f.x, f.y, f.a, f.c, f.de, f.fx); break;
      case fdrawstretch: image_drawstretch(f.d_name, f.x, f.y, f.w, f.h, f.a, f.c, f.de, f.fx); break;
      case fdrawex: image_drawex(f.d_name, f.x, f.y, f.r, f.hs, f.vs, f.a, f.c, f.de, f.fx); break;
      case ftextout:
        // The flag is ORed into the stored command; replaying the same list again gives the same
        // flags.
        if (f.f_l >= 0) {
          textfx_setlength(f.f_l);
          f.f_flags |= TEXTF_LENGTH;
        }
        font_textout(f.f_name, f.x, f.y, f.f_text, f.f_flags, f.f_s, f.a, f.c, f.de);
        break;
      case ftextrect:
        if (f.f_l >= 0) {
          // Only the rectangle form passes &pen, so pen reflects the last length-limited textrect,
          // never textout.
          textfx_setlength(f.f_l, &pen);
          f.f_flags |= TEXTF_LENGTH;
        }
        font_textrect(f.f_name, f.x, f.y, f.w, f.h, f.f_text, f.f_flags, f.f_s, f.a, f.c, f.de);
        break;
    }
  }
}
