// Feeds arbitrary bytes as "data.ini" through the start-up reading of the profiles (header,
// current player, the check of the player's files with its repair) and a save. Nothing may be
// created, changed or removed outside the game's per-user folder, whatever names the file holds,
// and every count read stays inside its array. The target works in its own temporary folder:
// libFuzzer must be given absolute corpus and artifact paths (scripts/fuzz does).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "game/level/level.h"
#include "game/shell/game.h"
#include "game/shell/profile.h"

namespace fs = std::filesystem;

static void check(bool ok) {
  if (!ok) abort();
}

static std::string root;  // <tmp>/: user/ is the user folder, outside/ must stay as it is

// Every path below root except those inside the game's folder, with file sizes.
static std::string snapshot() {
  std::string out;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    std::string p = it->path().string();
    if (p.compare(0, appdata.size(), appdata) == 0) continue;
    out += p + (it->is_regular_file() ? ":" + std::to_string(it->file_size()) : "/") + "\n";
  }
  return out;
}

static void setup() {
  log_quiet(true);
  char tmpl[] = "/tmp/fuzz_profile.XXXXXX";
  check(mkdtemp(tmpl) != nullptr);
  root = std::string(tmpl) + "/";
  std::atexit([] { fs::remove_all(root); });
  fs::create_directories(root + "outside/a/b");
  std::ofstream(root + "outside/a/b/keep.txt") << "mine";
  fs::create_directories(root + "work/data/levels");
  std::ofstream(root + "work/data/levels/house.cfg") << "1\r\nq_a\r\n1\r\n2\r\nitem\r\n";
  check(chdir((root + "work").c_str()) == 0);
  setenv("XDG_DATA_HOME", (root + "user").c_str(), 1);
  zgl_getsysdir();
  title = "Ghostlight Isle";
  profile_init();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (setup(), true);
  (void)ready;
  static const std::string before = snapshot();
  {
    std::ofstream f(appdata + "data.ini", std::ios::binary | std::ios::trunc);
    f.write((const char*)data, (std::streamsize)size);
  }
  profile_read_header();
  profile_read();
  check(opt_player.empty() || profile_name_ok(opt_player));
  for (int i = 0; i < opt_plist.count; i++) check(profile_name_ok(opt_plist.items[i]));
  check(diary_max >= 1 && diary_max <= 32 && diary_page >= 1 && diary_page <= diary_max);
  check(lev.icount >= 0 && lev.icount <= imax + 1);
  check(lev.tasks.count >= 0 && lev.tasks.count <= tlocfile::capacity);
  check(opt_mvolume >= 0 && opt_mvolume <= 100 && opt_svolume >= 0 && opt_svolume <= 100);
  check(lev_current == "intro" || lev_current == "house");
  try {
    profile_check();
  } catch (const std::exception&) {
    abort();  // the repair of a usable name never fails inside a writable folder
  }
  profile_save();
  check(snapshot() == before);
  // The next input starts from an empty game folder.
  for (const auto& e : fs::directory_iterator(appdata)) fs::remove_all(e.path());
  return 0;
}
