// Effect decoding ahead of the catalogue. See preload.h.
#include "game/shell/preload.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/file.h"
#include "engine/core/utils.h"

// One effect's decode result. `done` turns true once a worker has finished it, whether or not
// decoding succeeded; `data` stays owned here until preload_loader hands it over.
struct tpreloaded {
  std::string path;
  uint8_t* data = nullptr;
  uint32_t size = 0, format = 0, frequency = 0;
  bool done = false, ok = false;
};

// Module state. Entries are filled by the workers under `lock`; the list itself is fixed while
// they run.
static std::vector<tpreloaded> effects;
// Keys are folder plus file name, so a lookup only hits when the engine asks for the same path
// string.
static std::unordered_map<std::string, size_t> effect_index;
static std::vector<std::thread> workers;
static std::mutex lock;
static std::condition_variable finished;
static size_t next_effect = 0;
static zglTSndFileLoader engine_loader = nullptr;  // the engine's own Ogg loader
static bool registered = false;

// Claims the next index under the lock, decodes outside it so both workers run at once, then
// publishes the result under the lock and wakes any waiting loader.
static void worker() {
  for (;;) {
    size_t i;
    {
      std::lock_guard<std::mutex> g(lock);
      if (next_effect >= effects.size()) return;
      i = next_effect++;
    }
    tpreloaded got;
    got.ok = engine_loader(effects[i].path, got.data, got.size, got.format, got.frequency) && got.data;
    std::lock_guard<std::mutex> g(lock);
    effects[i].data = got.data;
    effects[i].size = got.size;
    effects[i].format = got.format;
    effects[i].frequency = got.frequency;
    effects[i].ok = got.ok;
    effects[i].done = true;
    finished.notify_all();
  }
}

// The loader in front of the engine's: a preloaded file's samples, else false (next loader).
static bool preload_loader(const std::string& filename, uint8_t*& data, uint32_t& size, uint32_t& format,
                           uint32_t& frequency) {
  std::unique_lock<std::mutex> g(lock);
  auto it = effect_index.find(filename);
  if (it == effect_index.end()) return false;
  tpreloaded& e = effects[it->second];
  // Blocks the main thread until a worker has finished this entry.
  finished.wait(g, [&] { return e.done; });
  if (!e.ok || !e.data) return false;
  data = e.data;
  size = e.size;
  format = e.format;
  frequency = e.frequency;
  e.data = nullptr;  // handed over: the engine frees it
  // A second load of the same file then finds nothing here and falls through to the engine's
  // loader.
  e.ok = false;
  return true;
}

void preload_effects(const std::string& folder) {
  // Joins earlier workers first, because `effects` must not grow while they index into it.
  preload_finish();
  if (!registered) {
    // Searches the registered formats from the last one back for an Ogg file loader; without one
    // nothing is preloaded.
    for (uint32_t i = snd_formatscount; i-- > 0;)
      if (snd_formats[i].extension == "OGG" && snd_formats[i].fileloader) {
        engine_loader = snd_formats[i].fileloader;
        break;
      }
    if (!engine_loader) return;
    zgl_reg(REG_SND_EXTENSION, (void*)"ogg");
    zgl_reg(REG_SND_FILE_LOADER, (void*)preload_loader);
    zgl_reg(REG_SND_MEM_LOADER, nullptr);
    registered = true;
  }
  for (const std::string& name : file_list(folder + "*.*")) {
    if (u_strup(file_getextension(name)) != "OGG") continue;
    // The index is taken before push_back, so it equals the new entry's position.
    effect_index[folder + name] = effects.size();
    effects.push_back({folder + name});
  }
  next_effect = 0;
  for (int i = 0; i < 2; i++) workers.emplace_back(worker);
}

void preload_finish() {
  for (std::thread& t : workers) t.join();
  workers.clear();
  // Entries already handed over hold null here.
  for (tpreloaded& e : effects) delete[] e.data;
  effects.clear();
  effect_index.clear();
  next_effect = 0;
}
