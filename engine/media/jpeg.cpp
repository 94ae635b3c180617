// JPEG pictures through libjpeg-turbo. See jpeg.h.
//
// libjpeg reports fatal errors through a callback that must not return; ours jumps back to the
// decode call (setjmp/longjmp), so nothing with a destructor lives in that call's frame.
#include "engine/media/jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <new>

#include <jpeglib.h>

#include "engine/core/app.h"
#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/media/png.h"

// Module state: the last failure's log line and the pixel cap.
static std::string jpeg_error;
static uint32_t jpeg_maxpixels = PNG_MAX_PIXELS;

static const uint64_t jpeg_maxfile = 256u << 20;
static const int jpeg_maxscans = 500;  // a progressive file with more scans is refused (decode time)
static const long jpeg_maxmemory = 1024L << 20;

struct jpeg_errorjump {
  jpeg_error_mgr pub;
  jmp_buf jump;
};

static void jpeg_fatal(j_common_ptr cinfo) {
  char text[JMSG_LENGTH_MAX];
  cinfo->err->format_message(cinfo, text);
  jpeg_error = std::string("JPEG - ") + text;
  longjmp(((jpeg_errorjump*)cinfo->err)->jump, 1);
}

// Warnings (corrupt or truncated data, decoded as far as possible): the first one is logged.
static void jpeg_message(j_common_ptr cinfo, int level) {
  if (level >= 0 || cinfo->err->num_warnings++ > 0) return;
  char text[JMSG_LENGTH_MAX];
  cinfo->err->format_message(cinfo, text);
  log_add(std::string("JPEG - ") + text);
}

static void jpeg_progress(j_common_ptr cinfo) {
  if (((j_decompress_ptr)cinfo)->input_scan_number > jpeg_maxscans) {
    jpeg_error = "JPEG - Too many scans";
    longjmp(((jpeg_errorjump*)cinfo->err)->jump, 1);
  }
}

// Adobe's CMYK files store inverted inks; others store them as they are.
static void jpeg_cmyktorgba(uint8_t* p, size_t pixels, bool inverted) {
  for (size_t i = 0; i < pixels; i++, p += 4) {
    int k = inverted ? p[3] : 255 - p[3];
    for (int c = 0; c < 3; c++) {
      int v = inverted ? p[c] : 255 - p[c];
      p[c] = (uint8_t)((v * k + 127) / 255);
    }
    p[3] = 255;
  }
}

static uint8_t* jpeg_decode(const uint8_t* data, uint32_t size, uint16_t& width, uint16_t& height) {
  jpeg_decompress_struct cinfo;
  jpeg_errorjump err;
  jpeg_progress_mgr progress;
  uint8_t* volatile out = nullptr;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = jpeg_fatal;
  err.pub.emit_message = jpeg_message;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    delete[] out;
    return nullptr;
  }
  jpeg_create_decompress(&cinfo);
  cinfo.mem->max_memory_to_use = jpeg_maxmemory;
  progress.progress_monitor = jpeg_progress;
  cinfo.progress = &progress;
  jpeg_mem_src(&cinfo, data, size);
  jpeg_read_header(&cinfo, TRUE);
  uint32_t w = cinfo.image_width, h = cinfo.image_height;
  if (w == 0 || h == 0 || w > PNG_MAX_SIDE || h > PNG_MAX_SIDE || (uint64_t)w * h > jpeg_maxpixels) {
    jpeg_destroy_decompress(&cinfo);
    jpeg_error = "JPEG - Invalid image size";
    return nullptr;
  }
  bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_start_decompress(&cinfo);
  w = cinfo.output_width;
  h = cinfo.output_height;
  const size_t stride = (size_t)w * 4;
  out = new (std::nothrow) uint8_t[stride * h];
  if (!out) {
    jpeg_destroy_decompress(&cinfo);
    jpeg_error = "JPEG - Out of memory";
    return nullptr;
  }
  // The first decoded row is the picture's top row: it goes last.
  while (cinfo.output_scanline < h) {
    JSAMPROW rows[8];
    uint32_t n = h - cinfo.output_scanline < 8 ? h - cinfo.output_scanline : 8;
    for (uint32_t i = 0; i < n; i++) rows[i] = out + (size_t)(h - 1 - cinfo.output_scanline - i) * stride;
    if (jpeg_read_scanlines(&cinfo, rows, n) == 0) break;  // suspended: no more data
  }
  if (cmyk) jpeg_cmyktorgba(out, (size_t)w * h, cinfo.saw_Adobe_marker);
  bool complete = cinfo.output_scanline >= h;
  jpeg_destroy_decompress(&cinfo);  // the rest of the file (after the last row) is not read
  if (!complete) {
    delete[] out;
    jpeg_error = "JPEG - Image data incomplete";
    return nullptr;
  }
  width = (uint16_t)w;
  height = (uint16_t)h;
  return out;
}

uint8_t* jpeg_loadfrommemory(const uint8_t* data, uint32_t size, uint16_t& width, uint16_t& height) {
  jpeg_error.clear();
  uint8_t* pixels = jpeg_decode(data, data ? size : 0, width, height);
  if (!pixels) log_add(jpeg_error);
  return pixels;
}

uint8_t* jpeg_loadfromfile(const std::string& filename, uint16_t& width, uint16_t& height) {
  std::string bytes;
  if (!file_readall(filename, bytes, jpeg_maxfile)) {
    jpeg_error = "Cannot read " + filename;
    log_add(jpeg_error);
    return nullptr;
  }
  return jpeg_loadfrommemory((const uint8_t*)bytes.data(), (uint32_t)bytes.size(), width, height);
}

const std::string& jpeg_lasterror() {
  return jpeg_error;
}

void jpeg_setmaxpixels(uint32_t pixels) {
  jpeg_maxpixels = pixels && pixels < PNG_MAX_PIXELS ? pixels : PNG_MAX_PIXELS;
}

void jpeg_register() {
  for (const char* extension : {"JPG", "JPEG"}) {
    zgl_reg(REG_TEX_EXTENSION, (void*)extension);
    zgl_reg(REG_TEX_FILE_LOADER, (void*)jpeg_loadfromfile);
    zgl_reg(REG_TEX_MEM_LOADER, (void*)jpeg_loadfrommemory);
  }
}
