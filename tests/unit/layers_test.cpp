// The layers of the source tree: every include points downwards (shell -> level and mini-games ->
// framework -> engine media -> engine core -> platform), and only the platform layer and the render
// device include the window system's and GL's headers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Folders in layer order; the level engine and the mini-games share a layer (they call each other).
const struct {
  const char* dir;
  int layer;
} layers[] = {{"engine/platform", 0}, {"engine/core", 1},     {"engine/media", 2},  {"game/framework", 3},
              {"game/level", 4},      {"game/minigames", 4}, {"game/shell", 5}};

int layer_of(const std::string& path) {
  for (const auto& l : layers)
    if (path.rfind(std::string(l.dir) + "/", 0) == 0) return l.layer;
  return -1;
}

// The system headers only one place may include: the prefix, and the files allowed.
bool system_header_allowed(const std::string& header, const std::string& file) {
  if (header.rfind("SDL", 0) == 0) return file.rfind("engine/platform/", 0) == 0;
  if (header.rfind("GL/", 0) == 0 || header.rfind("EGL/", 0) == 0)
    return file.rfind("engine/platform/", 0) == 0 || file == "engine/core/render.cpp";
  return true;
}

}  // namespace

TEST(Layers, IncludesPointDownwardsAndOnlyThePlatformSeesTheWindowSystem) {
  const fs::path root = fs::path(TEST_SOURCE_DIR).parent_path();
  std::vector<std::string> wrong;
  int files = 0;
  for (const auto& l : layers) {
    for (const auto& entry : fs::recursive_directory_iterator(root / l.dir)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      const std::string file = fs::relative(entry.path(), root).string();
      files++;
      std::ifstream in(entry.path());
      std::string line;
      for (int n = 1; std::getline(in, line); n++) {
        if (line.rfind("#include", 0) != 0) continue;
        const size_t q = line.find_first_of("\"<");
        if (q == std::string::npos) continue;
        const size_t e = line.find_first_of("\">", q + 1);
        const std::string header = line.substr(q + 1, e == std::string::npos ? std::string::npos : e - q - 1);
        const std::string at = file + ":" + std::to_string(n) + " includes " + header;
        if (line[q] == '<') {
          if (!system_header_allowed(header, file)) wrong.push_back(at + " (window system or GL outside the platform)");
          continue;
        }
        const int target = layer_of(header);
        if (target > l.layer) wrong.push_back(at + " (a higher layer)");
      }
    }
  }
  EXPECT_GT(files, 50);  // the walk found the tree
  std::string all;
  for (const std::string& w : wrong) all += w + "\n";
  EXPECT_TRUE(wrong.empty()) << all;
}
