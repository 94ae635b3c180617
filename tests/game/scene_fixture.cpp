// Fixture locations for the scene tests. See scene_fixture.h.
#include "scene_fixture.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <vector>

#include "game/framework/tickstate.h"
#include "game/level/level.h"
#include "support/pngwrite.h"

namespace fs = std::filesystem;

namespace scenefix {

namespace {

using painter = std::function<uint32_t(int x, int y)>;

// Fills a row-major buffer, pixel (x, y) at index y * w + x, by asking the painter for each pixel,
// then writes it out as a w by h PNG.
void paint(const std::string& path, int w, int h, const painter& p) {
  std::vector<uint32_t> px((size_t)w * h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) px[(size_t)y * w + x] = p(x, y);
  pngwrite::write(path, w, h, px);
}

// Clamps each channel to 0..255 so the painters' arithmetic may overshoot, and packs alpha into
// the top byte; rgb(300, -5, 10) gives 0xFFFF000A.
uint32_t rgb(int r, int g, int b, int a = 255) {
  auto c = [](int v) { return (uint32_t)(v < 0 ? 0 : v > 255 ? 255 : v); };
  return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

// A dusk sky over dark ground, lit from the left.
painter dusk(int sky_r, int sky_g, int sky_b) {
  // Sky rows 0..329 blend from the given colour toward (150, 90, 80) at the horizon: at y = 165, t
  // = 0.5, a red of 40 becomes 95. Ground rows darken by up to half toward the bottom edge and
  // also toward the right, where side falls to 0.5 at x = 800.
  return [=](int x, int y) {
    if (y < 330) {
      const float t = y / 330.0f;
      return rgb((int)(sky_r * (1 - t) + 150 * t), (int)(sky_g * (1 - t) + 90 * t), (int)(sky_b * (1 - t) + 80 * t));
    }
    const float t = (y - 330) / 190.0f, side = 1 - x / 1600.0f;
    return rgb((int)(50 * side * (1 - t / 2)), (int)(42 * side * (1 - t / 2)), (int)(38 * side * (1 - t / 2)));
  };
}

// A filled shape with a darker rim: opaque inside, clear outside.
painter block(int r, int g, int b, int w, int h) {
  // The outer two pixels on each side are the rim, drawn at half of each channel; every pixel it
  // returns is opaque.
  return [=](int x, int y) {
    const bool rim = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
    return rim ? rgb(r / 2, g / 2, b / 2) : rgb(r, g, b);
  };
}

// A round shape (seals, the tree's crown on its trunk).
painter disc(int r, int g, int b, int w, int h) {
  // Coordinates are taken at pixel centres and scaled to 0..1 on each axis, so a non-square w by h
  // gives an ellipse. Beyond half the width from the centre the pixel is transparent; between 0.44
  // and 0.5 it is the half-bright rim.
  return [=](int x, int y) {
    const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d > 0.5f) return 0u;
    return d > 0.44f ? rgb(r / 2, g / 2, b / 2) : rgb(r, g, b);
  };
}

// A walkway mask: opaque where keep(x) holds, fully transparent elsewhere.
painter mask(const std::function<bool(int)>& keep) {
  // A kept column is white at alpha 90, so the mask is see-through but not empty.
  return [=](int x, int) { return keep(x) ? rgb(255, 255, 255, 90) : 0u; };
}

// These names serve twice: paint_field draws a picture for each under ho/, and write_strings adds
// a text whose wording is the name itself. A name added here gets both.
const char* const search_objects[] = {"cup", "key", "fork", "comb", "coin", "nail", "rope", "pipe", "bell", "jar", "cog"};

void paint_field(const std::string& d) {
  paint(d + "lev_bg.png", 800, 520, dusk(40, 50, 110));
  // The top 70 rows reuse the disc painter as the crown; below them only columns 33..47 are
  // filled, as the trunk.
  paint(d + "q_tree.png", 80, 120, [](int x, int y) {
    if (y < 70) return disc(30, 80, 40, 80, 70)(x, y);
    return (x > 32 && x < 48) ? rgb(90, 60, 35) : 0u;
  });
  paint(d + "q_brick.png", 40, 24, block(170, 70, 50, 40, 24));
  paint(d + "q_mallet.png", 40, 24, block(120, 90, 60, 40, 24));
  paint(d + "q_pliers.png", 30, 30, block(150, 150, 160, 30, 30));
  paint(d + "q_knife.png", 30, 30, block(200, 200, 210, 30, 30));
  paint(d + "q_lamp.png", 40, 40, disc(240, 200, 120, 40, 40));
  paint(d + "z_q_lamp.png", 300, 200, block(60, 50, 40, 300, 200));
  paint(d + "q_clock.png", 50, 50, disc(150, 130, 100, 50, 50));
  paint(d + "p_q_clock.png", 550, 400, block(70, 60, 50, 550, 400));  // the puzzle's background
  // Only the right half, x from 100, is opaque.
  paint(d + "a_camp.png", 200, 200, mask([](int x) { return x >= 100; }));
  paint(d + "b_camp.png", 100, 100, mask([](int) { return true; }));
  paint(d + "c_camp.png", 100, 100, mask([](int) { return true; }));
  // The fixture close-up and puzzle of minigames_test.cpp: their scene objects and pictures.
  paint(d + "q_chest.png", 60, 40, block(110, 70, 40, 60, 40));
  paint(d + "z_q_chest.png", 300, 200, block(90, 60, 40, 300, 200));
  paint(d + "q_lock.png", 40, 40, disc(160, 160, 170, 40, 40));
  paint(d + "p_q_lock.png", 550, 400, block(50, 60, 80, 550, 400));
  // The search behind the box: a block of eleven round things and the box's marker.
  fs::create_directories(d + "ho");
  paint(d + "ho/h_bg.png", 800, 520, dusk(30, 30, 60));
  // A fully transparent front layer, so nothing covers the search background.
  paint(d + "ho/h_front.png", 800, 520, [](int, int) { return 0u; });
  for (const char* n : search_objects) paint(d + "ho/" + n + ".png", 36, 36, disc(180, 150, 90, 36, 36));
}

void paint_pier(const std::string& d) {
  paint(d + "lev_bg.png", 800, 520, dusk(20, 40, 90));
  paint(d + "a_sroom.png", 100, 200, mask([](int) { return true; }));
  paint(d + "q_seal3.png", 30, 30, disc(200, 160, 60, 30, 30));
  paint(d + "q_seal9.png", 30, 30, disc(200, 160, 60, 30, 30));
}

std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The built string table, plus the names of the story's items where the table lacks them (the
// items' texts join the table when the story's text files are assembled into it).
void write_strings(const std::string& built, const std::string& dir) {
  fs::create_directories(dir);
  std::string table = read(built);
  std::istringstream items(read(std::string(TEST_SOURCE_DIR) + "/../content/text/story/items.cfg"));
  std::string extra, line;
  while (std::getline(items, line)) {
    const std::string key = line.substr(0, line.find(' '));
    if (!key.empty() && table.find("\n" + key + " ") == std::string::npos) extra += line + "\n";
  }
  for (const char* n : search_objects) extra += std::string(n) + " \"" + n + "\"\n";
  extra += "h_box \"(box)\"\n";
  std::ofstream(dir + "strings.cfg", std::ios::binary) << table << "\n" << extra;
}

}  // namespace

// Built once per process by the static initialiser; later calls return the same directory. The
// sroom and camp picture folders are left out of the links because this fixture paints its own
// pictures into them. The scene fixtures' levels and scenes are copied into the same directories
// as the shared ones, after them.
std::string dataroot() {
  static std::string root = [] {
    const std::string r = harness::tempdir("scenedata"), data = r + "data/", built = TEST_DATA_DIR;
    fs::create_directories(data + "images/levels");
    for (const char* part : {"fonts", "audio"}) fs::create_directory_symlink(built + "/" + part, data + part);
    write_strings(built + "/text/strings.cfg", data + "text/");
    for (const auto& e : fs::directory_iterator(built + "/images"))
      if (e.path().filename() != "levels") fs::create_directory_symlink(e.path(), data + "images/" + e.path().filename().string());
    for (const auto& e : fs::directory_iterator(built + "/images/levels"))
      if (e.path().filename() != "sroom" && e.path().filename() != "camp")
        fs::create_directory_symlink(e.path(), data + "images/levels/" + e.path().filename().string());
    const std::string fixtures = std::string(TEST_SOURCE_DIR) + "/game/fixtures/";
    fs::create_symlink(built + "/locations.cfg", data + "locations.cfg");
    fs::copy(fixtures + "levels", data + "levels", fs::copy_options::recursive);
    fs::copy(fixtures + "scenes", data + "scenes", fs::copy_options::recursive);
    fs::copy(fixtures + "scene/levels", data + "levels", fs::copy_options::recursive);
    fs::copy(fixtures + "scene/scenes", data + "scenes", fs::copy_options::recursive);
    fs::copy_file(fixtures + "scene/rules.cfg", data + "rules.cfg");
    fs::create_directories(data + "images/levels/sroom");
    fs::create_directories(data + "images/levels/camp");
    paint_field(data + "images/levels/sroom/");
    paint_pier(data + "images/levels/camp/");
    return r;
  }();
  return root;
}

// Every caller shares the one data root but names its own user directory.
harness::options options(const std::string& userdir) {
  harness::options o;
  o.dataroot = dataroot();
  o.userdir = userdir;
  return o;
}

// Waits up to 300 ticks for both fades, salpha and the level's talpha, to reach zero; returns
// false if they have not by then.
bool settle() {
  return harness::tick_until([] { return salpha == 0 && lev.talpha == 0; }, 300);
}

}  // namespace scenefix
