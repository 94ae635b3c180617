// cg_common: shared helpers of the content generator: whole-file reading, writing a file only
// when its bytes change (so timestamps stay and nothing downstream rebuilds), output manifests
// that remove files a recipe no longer makes, a small work pool over the machine's cores, and
// deterministic seeds and random numbers.
// Depends on: the C++ standard library only. Limits: files are read whole into memory.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Reads a whole file; false when it cannot be read.
bool cg_readfile(const std::string& path, std::string& out);
// Writes bytes to path (creating folders) unless the file already holds exactly these bytes.
// Returns 1 when written, 0 when unchanged, -1 on failure (reported on stderr).
int cg_writeifchanged(const std::string& path, const std::string& bytes);
// Creates a folder and its parents.
bool cg_mkdirs(const std::string& dir);
// Replaces the manifest at path with the given output list and deletes the files that the old
// manifest listed but the new one does not. An empty manifest path does nothing.
void cg_manifest(const std::string& path, std::vector<std::string> outputs);
// Runs job(i) for i in 0..count-1 on up to the machine's number of cores; jobs take indices in order.
void cg_parallel(size_t count, const std::function<void(size_t)>& job);
// 64-bit FNV-1a hash of a text (stable across runs and machines).
uint64_t cg_hash(const std::string& s);

// Small deterministic random generator (splitmix64).
struct cg_rng {
  uint64_t s;
  explicit cg_rng(uint64_t seed) : s(seed) {}
  uint64_t next() {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double uni() { return (next() >> 11) * (1.0 / 9007199254740992.0); }
  // Uniform in [a, b).
  double range(double a, double b) { return a + (b - a) * uni(); }
  // Integer in [0, n).
  int below(int n) { return n > 0 ? int(next() % uint64_t(n)) : 0; }
};
