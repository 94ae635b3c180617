// Shared helpers of the content generator. See cg_common.h.
#include "cg_common.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

bool cg_readfile(const std::string& path, std::string& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  out = ss.str();
  return true;
}

bool cg_mkdirs(const std::string& dir) {
  if (dir.empty()) return true;
  std::error_code ec;
  fs::create_directories(dir, ec);
  return !ec;
}

int cg_writeifchanged(const std::string& path, const std::string& bytes) {
  std::string old;
  if (cg_readfile(path, old) && old == bytes) return 0;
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

uint64_t cg_hash(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}
