// Shared helpers of the content generator. See cg_common.h.
#include "cg_common.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <sys/stat.h>

namespace fs = std::filesystem;

// Reads the whole file as bytes. It returns false only when the file cannot be opened.
bool cg_readfile(const std::string& path, std::string& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  out = ss.str();
  return true;
}

// An empty directory counts as success. Directories that already exist are not an error.
bool cg_mkdirs(const std::string& dir) {
  if (dir.empty()) return true;
  std::error_code ec;
  fs::create_directories(dir, ec);
  return !ec;
}

// Returns 0 when the bytes are unchanged, 1 after writing and -1 on failure. Skipping identical
// content leaves the modification time alone, so cg_cache still sees the file as fresh.
int cg_writeifchanged(const std::string& path, const std::string& bytes) {
  std::string old;
  if (cg_readfile(path, old) && old == bytes) return 0;
  // The result is not checked; a failure here shows up when the .tmp file cannot be opened.
  cg_mkdirs(fs::path(path).parent_path().string());
  // Write beside the target and rename, so a reader never sees half a file.
  std::string tmp = path + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) {
      fprintf(stderr, "contentgen: cannot write %s\n", tmp.c_str());
      return -1;
    }
    f.write(bytes.data(), std::streamsize(bytes.size()));
    if (!f) {
      fprintf(stderr, "contentgen: cannot write %s\n", tmp.c_str());
      return -1;
    }
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) {
    fprintf(stderr, "contentgen: cannot rename %s: %s\n", tmp.c_str(), ec.message().c_str());
    return -1;
  }
  return 1;
}

// Every file listed in the previous manifest but not among the current outputs is deleted, and
// then the manifest is rewritten. outputs is taken by value, so the sort does not change the
// caller's list.
void cg_manifest(const std::string& path, std::vector<std::string> outputs) {
  if (path.empty()) return;
  std::sort(outputs.begin(), outputs.end());
  std::set<std::string> now(outputs.begin(), outputs.end());
  std::string old;
  if (cg_readfile(path, old)) {
    std::istringstream in(old);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && !now.count(line)) {
        std::error_code ec;
        if (fs::remove(line, ec)) fprintf(stderr, "contentgen: removed stale %s\n", line.c_str());
      }
    }
  }
  std::string text;
  for (auto& o : outputs) text += o + "\n";
  cg_writeifchanged(path, text);
}

// Workers take indices from a shared atomic counter, so each index runs exactly once, in no set
// order, and job must be thread-safe. When count is 0, no job runs. An exception thrown on a
// worker thread ends the program. On the serial path it reaches the caller.
void cg_parallel(size_t count, const std::function<void(size_t)>& job) {
  size_t workers = std::max(1u, std::thread::hardware_concurrency());
  workers = std::min(workers, count);
  if (workers <= 1) {
    for (size_t i = 0; i < count; i++) job(i);
    return;
  }
  std::atomic<size_t> nextjob{0};
  std::vector<std::thread> pool;
  for (size_t w = 0; w < workers; w++)
    pool.emplace_back([&] {
      for (size_t i; (i = nextjob.fetch_add(1)) < count;) job(i);
    });
  for (auto& t : pool) t.join();
}

// 64-bit FNV-1a over the bytes of the string.
uint64_t cg_hash(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Matches by file name only and returns 0 for a name that is not in the table.
uint64_t cg_source_digest(const std::string& file) {
  std::string base = fs::path(file).filename().string();
  for (size_t i = 0; i < cg_sources_count; i++)
    if (base == cg_sources[i].file) return cg_sources[i].digest;
  return 0;
}

uint64_t cg_code_digest(const std::function<bool(const std::string&)>& pick) {
  std::set<std::string> files;
  for (size_t i = 0; i < cg_sources_count; i++)
    if (pick(cg_sources[i].file)) files.insert(cg_sources[i].file);
  return cg_files_digest(files);
}

uint64_t cg_files_digest(const std::set<std::string>& files) {
  // The compiler's version joins in: another compiler may round a painting differently.
  std::string text = __VERSION__;
  for (auto& f : files) text += "\n" + f + " " + std::to_string(cg_source_digest(f));
  return cg_hash(text);
}

static const cg_source* find_source(const std::string& file) {
  for (size_t i = 0; i < cg_sources_count; i++)
    if (file == cg_sources[i].file) return &cg_sources[i];
  return nullptr;
}

static std::vector<std::string> includes_of(const cg_source& s) {
  std::vector<std::string> out;
  std::istringstream in(s.includes);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// A depth-first walk over includes. Each header also brings in the .cpp with the same stem. With
// parts set, every kind-0 .cpp that includes a header outside common joins the walk too. Names
// missing from the table are skipped, so the result holds only table entries.
std::set<std::string> cg_code_closure(const std::string& file, bool parts, const std::set<std::string>& common) {
  std::set<std::string> seen;
  std::vector<std::string> todo{fs::path(file).filename().string()};
  while (!todo.empty()) {
    std::string f = todo.back();
    todo.pop_back();
    const cg_source* s = find_source(f);
    if (!s || !seen.insert(f).second) continue;
    for (auto& h : includes_of(*s)) {
      todo.push_back(h);
      std::string stem = fs::path(h).stem().string();
      todo.push_back(stem + ".cpp");
      if (!parts || common.count(h)) continue;
      for (size_t i = 0; i < cg_sources_count; i++) {
        const cg_source& g = cg_sources[i];
        if (g.kind != 0 || fs::path(g.file).extension() != ".cpp") continue;
        for (auto& gh : includes_of(g))
          if (gh == h) todo.push_back(g.file);
      }
    }
  }
  return seen;
}

// Size and modification time of a file; false when it does not exist.
static bool file_stamp(const std::string& path, uint64_t& size, int64_t& mtime) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  size = uint64_t(st.st_size);
  // st_mtim gives nanoseconds, so a rewrite within the same second still changes the stamp.
  mtime = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return true;
}

// path is kept even when the file is missing, so save creates it later. Lines that do not parse,
// or whose key is not pure hex, are skipped.
void cg_cache::load(const std::string& file) {
  path = file;
  entries.clear();
  std::string text;
  if (file.empty() || !cg_readfile(file, text)) return;
  // One line per file: key (hex), size, time, then the path (which may hold spaces).
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string key;
    entry e;
    if (!(ls >> key >> e.size >> e.mtime)) continue;
    std::string out;
    std::getline(ls >> std::ws, out);
    char* end = nullptr;
    e.key = strtoull(key.c_str(), &end, 16);
    if (out.empty() || !end || *end) continue;
    entries[out] = e;
  }
}

// The cache's name for an output file: its absolute path.
static std::string cache_name(const std::string& out) {
  std::error_code ec;
  fs::path p = fs::absolute(out, ec);
  // If the path cannot be made absolute, the name as given is used, normalised.
  return (ec ? fs::path(out) : p).lexically_normal().string();
}

// An empty path means caching is off, so nothing is fresh. Otherwise the key, size and
// modification time must all match.
bool cg_cache::fresh(const std::string& out, uint64_t key) const {
  if (path.empty()) return false;
  auto it = entries.find(cache_name(out));
  if (it == entries.end() || it->second.key != key) return false;
  uint64_t size;
  int64_t mtime;
  return file_stamp(out, size, mtime) && size == it->second.size && mtime == it->second.mtime;
}

// Call this after writing out. If the file is missing, its entry is dropped instead.
void cg_cache::put(const std::string& out, uint64_t key) {
  entry e;
  e.key = key;
  if (file_stamp(out, e.size, e.mtime)) entries[cache_name(out)] = e;
  else drop(out);
}

void cg_cache::drop(const std::string& out) { entries.erase(cache_name(out)); }

bool cg_cache::save() const {
  if (path.empty()) return true;
  std::string text;
  char buf[64];
  for (auto& [out, e] : entries) {
    // 16 hex digits, which load reads back with strtoull in base 16.
    snprintf(buf, sizeof buf, "%016llx ", (unsigned long long)e.key);
    text += buf + std::to_string(e.size) + " " + std::to_string(e.mtime) + " " + out + "\n";
  }
  return cg_writeifchanged(path, text) >= 0;
}
