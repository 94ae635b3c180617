// imgcheck FILE...: decodes each picture with the engine's own decoders (chosen by extension, as
// the texture loader does) and prints "FILE WIDTH HEIGHT SHA256" with the digest of the RGBA
// pixels taken top row first, or "FILE error: <log line>". Exits with 1 if any file failed.
#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "engine/core/utils.h"
#include "engine/media/jpeg.h"
#include "engine/media/png.h"
#include "sha256.h"

static bool imgcheck_file(const std::string& name) {
  std::string ext = u_strup(name.rfind('.') == std::string::npos ? "" : name.substr(name.rfind('.') + 1));
  uint16_t w = 0, h = 0;
  uint8_t* pixels = nullptr;
  std::string error;
  if (ext == "PNG") {
    pixels = png_loadfromfile(name, w, h);
    error = png_lasterror();
  } else if (ext == "JPG" || ext == "JPEG") {
    pixels = jpeg_loadfromfile(name, w, h);
    error = jpeg_lasterror();
  } else {
    error = "no decoder for this extension";
  }
  if (!pixels) {
    std::printf("%s error: %s\n", name.c_str(), error.c_str());
    return false;
  }
  sha256_state s;
  sha256_init(s);
  for (int y = h - 1; y >= 0; y--) sha256_update(s, pixels + (size_t)y * w * 4, (size_t)w * 4);
  delete[] pixels;
  std::printf("%s %u %u %s\n", name.c_str(), (unsigned)w, (unsigned)h, sha256_hex(s).c_str());
  return true;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: imgcheck FILE...\n");
    return 2;
  }
  log_quiet(true);  // the decoders' log line is printed as the file's result instead
  bool ok = true;
  for (int i = 1; i < argc; i++) ok = imgcheck_file(argv[i]) && ok;
  return ok ? 0 : 1;
}
