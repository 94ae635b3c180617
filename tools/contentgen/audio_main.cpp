// The "audio" command of the content generator: reads the sound recipes of content/audio/ and the
// voice texts of content/text/strings.cfg, renders every effect, track, ambience loop and voice on
// a few worker threads, encodes them to Ogg Vorbis and writes the files of data/audio/ whose bytes
// changed. Files in those folders that no recipe makes any more are removed.
//
//   audio [--jobs N] [--cache FILE] [--strings FILE] [--stamp FILE] [--only NAME[,NAME...]] [--times]
//         [--notes] CONTENT_DIR DATA_DIR
//
// --jobs defaults to the machine's cores. --cache keeps what each file was rendered from: a file
// is rendered again only when its block, its family's code, or (for a voice) the words it speaks
// changed. --strings names the assembled string table (default CONTENT_DIR/text/strings.cfg).
// --times prints each file's render time, --notes the notes the composer wrote for each track.
#include <vorbis/codec.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tools/contentgen/audio_dsp.h"
#include "tools/contentgen/audio_gen.h"
#include "tools/contentgen/audio_ogg.h"
#include "tools/contentgen/audio_recipe.h"
#include "tools/contentgen/cg_common.h"

namespace fs = std::filesystem;

enum class family { effect, music, ambience, voice };

struct audio_job {
  family fam = family::effect;
  const rblock* block = nullptr;
  std::string path;   // output file
  std::string text;   // voices: the line to speak
  double cost = 0;    // rough render time, for ordering
  double secs = 0;    // measured
  int passes = 0;     // extra encodings to keep the decoded peak below the ceiling
  uint64_t key = 0;   // what the file is made from (see audio_key)
  bool render = false;
  int result = 0;     // 1 written, 0 unchanged, -1 failed
  std::string error;
};

// The folders of the game's audio catalogues (the ambience folder is spelled so on purpose).
static const char* folder_of(family f) {
  switch (f) {
    case family::music: return "audio/music";
    case family::ambience: return "audio/enviroment";
    default: return "audio/effects";
  }
}

// Reads the strings file the way the game does: key up to a double quote (spaces and line breaks
// dropped), text up to the next double quote, the rest of that line ignored.
static std::vector<std::pair<std::string, std::string>> read_strings(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error("cannot read " + path);
  std::stringstream ss;
  ss << f.rdbuf();
  std::string t = ss.str();
  std::vector<std::pair<std::string, std::string>> out;
  size_t i = 0, n = t.size();
  while (i < n) {
    size_t q = t.find('"', i);
    if (q == std::string::npos) break;
    std::string key;
    for (size_t k = i; k < q; k++)
      if (t[k] != ' ' && t[k] != '\r' && t[k] != '\n' && t[k] != '\0') key += t[k];
    size_t close = t.find('"', q + 1);
    if (close == std::string::npos) close = n;
    out.push_back({key, t.substr(q + 1, close - q - 1)});
    i = close < n ? close + 1 : n;
    while (i < n && t[i] != '\r' && t[i] != '\n') i++;
    while (i < n && (t[i] == '\r' || t[i] == '\n')) i++;
  }
  return out;
}

// Digest of the code that renders and encodes a family's files: the family's own source file
// with what it includes, and this command's.
static uint64_t family_code(family f) {
  const char* own = f == family::music ? "audio_music.cpp"
                    : f == family::ambience ? "audio_ambience.cpp"
                    : f == family::voice ? "audio_voice.cpp"
                                         : "audio_effects.cpp";
  std::set<std::string> files = cg_code_closure(own), main = cg_code_closure("audio_main.cpp");
  files.insert(main.begin(), main.end());
  return cg_files_digest(files);
}

// The speech program's version line; voices are spoken again when it changes.
static std::string speech_version() {
  std::string v;
  if (FILE* p = popen("espeak-ng --version 2>/dev/null", "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, p)) v += buf;
    pclose(p);
  }
  return v;
}

// The cache key of one file: its recipe block as parsed (remarks and positions left out), the code
// of its family, the encoder, and for a voice the words it speaks and the speech program.
static uint64_t audio_key(const audio_job& j, uint64_t code, const std::string& speech) {
  std::string t = j.block->name + "\n" + std::to_string(code) + "\n" + vorbis_version_string() + "\n";
  for (auto& l : j.block->lines) {
    t += l.kind;
    for (auto& p : l.pos) t += " " + p;
    for (auto& kv : l.kv) t += " " + kv.first + "=" + kv.second;
    t += "\n";
  }
  if (j.fam == family::voice) t += "speech " + speech + "\ntext " + j.text + "\n";
  return cg_hash(t);
}

// Highest decoded peak a file may have: half a decibel below full scale.
static const double peak_ceiling = 0.944;

static void run_job(audio_job& j, const std::string& tmpdir) {
  auto t0 = std::chrono::steady_clock::now();
  try {
    audio_out o;
    switch (j.fam) {
      case family::effect: effect_render(*j.block, o); break;
      case family::music: music_render(*j.block, o); break;
      case family::ambience: ambience_render(*j.block, o); break;
      case family::voice: voice_render(*j.block, j.text, tmpdir, o); break;
    }
    std::vector<uint8_t> bytes;
    // The stream serial number comes from the name, so equal input gives equal bytes.
    uint32_t serial = (uint32_t)(adsp::hash64(j.block->name) & 0x7fffffff);
    for (int pass = 0;; pass++) {
      if (!ogg_encode(o.pcm, o.channels, o.rate, o.quality, serial, j.block->name, bytes))
        throw std::runtime_error("the Vorbis encoder refused " + std::to_string(o.rate) + " Hz, " +
                                 std::to_string(o.channels) + " channels");
      // Lossy coding may lift a peak towards full scale: check what a player will decode, and
      // turn the sound down a little until it stays half a decibel below.
      double pk = ogg_decoded_peak(bytes);
      if (pk < 0) throw std::runtime_error("the encoded file does not decode");
      if (pk <= peak_ceiling) break;
      j.passes++;
      if (pass == 3) throw std::runtime_error("the peak stays at full scale");
      for (auto& v : o.pcm) v *= (float)(peak_ceiling * 0.97 / pk);
    }
    j.result = write_if_changed(j.path, bytes, tmpdir);
    if (j.result < 0) j.error = "cannot write " + j.path;
  } catch (const std::exception& e) {
    j.result = -1;
    j.error = e.what();
  }
  j.secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

int run_audio(int argc, char** argv) {
  int jobs = (int)std::clamp(std::thread::hardware_concurrency(), 1u, 64u);
  bool times = false;
  std::string stamp, cachefile, stringsfile;
  std::set<std::string> only;
  std::vector<std::string> dirs;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (a == "--jobs" && i + 1 < argc) jobs = std::clamp(std::atoi(argv[++i]), 1, 64);
    else if (a == "--stamp" && i + 1 < argc) stamp = argv[++i];
    else if (a == "--cache" && i + 1 < argc) cachefile = argv[++i];
    else if (a == "--strings" && i + 1 < argc) stringsfile = argv[++i];
    else if (a == "--times") times = true;
    else if (a == "--notes") music_print_notes = true;
    else if (a == "--only" && i + 1 < argc) {
      std::stringstream ss(argv[++i]);
      std::string w;
      while (std::getline(ss, w, ',')) only.insert(w);
    } else if (!a.empty() && a[0] == '-') {
      std::fprintf(stderr, "audio: unknown option %s\n", a.c_str());
      return 2;
    } else {
      dirs.push_back(a);
    }
  }
  if (dirs.size() != 2) {
    std::fprintf(stderr,
                 "usage: audio [--jobs N] [--cache FILE] [--strings FILE] [--stamp FILE] [--only NAMES] [--times] [--notes] "
                 "CONTENT_DIR DATA_DIR\n");
    return 2;
  }
  const std::string content = dirs[0], data = dirs[1];
  auto start = std::chrono::steady_clock::now();

  std::vector<rblock> effects, music, ambience, voices;
  std::vector<std::pair<std::string, std::string>> strings;
  try {
    effects = recipe_load(content + "/audio/effects.txt");
    music = recipe_load(content + "/audio/music.txt");
    ambience = recipe_load(content + "/audio/ambience.txt");
    voices = recipe_load(content + "/audio/voices.txt");
    strings = read_strings(stringsfile.empty() ? content + "/text/strings.cfg" : stringsfile);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "audio: %s\n", e.what());
    return 1;
  }

  std::vector<audio_job> list;
  auto add = [&](family f, const std::vector<rblock>& blocks, double cost) {
    for (auto& b : blocks) {
      audio_job j;
      j.fam = f;
      j.block = &b;
      j.path = (fs::path(data) / folder_of(f) / (b.name + ".ogg")).lexically_normal().string();
      j.cost = cost;
      if (f == family::music || f == family::ambience) j.cost *= block_num(b, "length", 30);
      list.push_back(j);
    }
  };
  add(family::music, music, 1.0);
  add(family::ambience, ambience, 0.3);
  add(family::voice, voices, 2.0);
  add(family::effect, effects, 0.1);
  for (auto& j : list) {
    if (j.fam != family::voice) continue;
    const rline* t = j.block->find("text");
    if (!t || t->pos.size() != 1) {
      std::fprintf(stderr, "audio: %s: [%s] needs 'text KEY' naming a string\n", j.block->where.c_str(), j.block->name.c_str());
      return 1;
    }
    // The last record of a key wins, as in the game.
    bool found = false;
    for (auto& s : strings)
      if (s.first == t->pos[0]) j.text = s.second, found = true;
    if (!found) {
      std::fprintf(stderr, "audio: %s: no string '%s' for [%s]\n", t->where.c_str(), t->pos[0].c_str(), j.block->name.c_str());
      return 1;
    }
  }
  // Names must be unique per folder (voices share the effects folder).
  std::set<std::string> paths;
  for (auto& j : list) {
    // Names become file names: keep them to plain lower-case words so no recipe can reach elsewhere.
    const std::string& nm = j.block->name;
    if (nm.empty() || nm.size() > 64 || !std::all_of(nm.begin(), nm.end(), [](char c) {
          return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        })) {
      std::fprintf(stderr, "audio: %s: [%s] is not a plain name (a-z, 0-9, _ and -)\n", j.block->where.c_str(), nm.c_str());
      return 1;
    }
    if (!paths.insert(j.path).second) {
      std::fprintf(stderr, "audio: %s: the name [%s] is used twice\n", j.block->where.c_str(), j.block->name.c_str());
      return 1;
    }
  }

  cg_cache cache;
  cache.load(cachefile);
  std::map<family, uint64_t> code;
  for (family f : {family::effect, family::music, family::ambience, family::voice}) code[f] = family_code(f);
  std::string speech;
  for (auto& j : list)
    if (j.fam == family::voice && speech.empty()) speech = speech_version();
  std::vector<audio_job*> todo;
  size_t cached = 0;
  for (auto& j : list) {
    if (!only.empty() && !only.count(j.block->name)) continue;
    j.key = audio_key(j, code[j.fam], speech);
    if (cache.fresh(j.path, j.key)) cached++;
    else todo.push_back(&j);
  }
  // Longest first keeps the workers evenly busy to the end.
  std::stable_sort(todo.begin(), todo.end(), [](audio_job* a, audio_job* b) { return a->cost > b->cost; });

  std::string tmpdir = data + "/audio/.tmp";
  std::error_code ec;
  fs::create_directories(tmpdir, ec);
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t k; (k = next++) < todo.size();) run_job(*todo[k], tmpdir);
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < jobs; t++) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();
  fs::remove_all(tmpdir, ec);

  int written = 0, failed = 0;
  for (auto* j : todo) {
    if (j->result < 0) {
      failed++;
      std::fprintf(stderr, "audio: %s: [%s] %s\n", j->block->where.c_str(), j->block->name.c_str(), j->error.c_str());
      cache.drop(j->path);
    } else {
      cache.put(j->path, j->key);
    }
    if (j->result > 0) written++;
    if (times)
      std::printf("  %-20s %6.2f s%s%s\n", j->block->name.c_str(), j->secs, j->result > 0 ? "  written" : "",
                  j->passes ? "  (turned down after coding)" : "");
  }
  if (!cache.save() || failed) return 1;

  // A full run removes what no recipe makes any more, so the effects folder holds only our files.
  if (only.empty()) {
    for (const char* sub : {"audio/effects", "audio/music", "audio/enviroment"}) {
      fs::path dir = fs::path(data) / sub;
      if (!fs::is_directory(dir, ec)) continue;
      for (auto& e : fs::directory_iterator(dir, ec))
        if (!paths.count((dir / e.path().filename()).lexically_normal().string())) fs::remove_all(e.path(), ec);
    }
  }
  if (!stamp.empty()) {
    std::ofstream s(stamp, std::ios::trunc);
    s << "audio\n";
  }
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("audio: %zu files, %zu rendered, %d written, %.1f s on %d threads\n", todo.size() + cached, todo.size(),
              written, secs, jobs);
  return 0;
}
