// Variables bound to INI keys. See binder.h.
#include "game/framework/binder.h"

#include <cmath>

#include "engine/core/ini.h"
#include "game/framework/helpers.h"

// A boolean keeps its default as 0 or 1 with the range 0..1.
tbinding::tbinding(const char* n, bool& v, bool d) : name(n), kind(kbool), var(&v), def(d), min(0), max(1) {}
tbinding::tbinding(const char* n, int& v, int d, int lo, int hi) : name(n), kind(kint), var(&v), def(d), min(lo), max(hi) {}
tbinding::tbinding(const char* n, float& v, float d, float lo, float hi, float s)
    : name(n), kind(kfloat), var(&v), def(d), min(lo), max(hi), scale(s) {}
// Texts keep their default in sdef; def, min and max are zero and never read for them.
tbinding::tbinding(const char* n, std::string& v, const char* d) : name(n), kind(kstring), var(&v), def(0), min(0), max(0), sdef(d) {}

static double clampd(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Nearest integer, halves to even, inside the range of the INI's numbers.
static int32_t stored(double v) {
  // nearbyint in the default rounding mode rounds halves to even: 2.5 gives 2, 3.5 gives 4.
  double r = std::nearbyint(v);
  // The negated test is also true for NaN: r != r holds only for NaN, which stores 0; any other
  // value at or below -2147483648 stores INT32_MIN.
  if (!(r > -2147483648.0)) return r != r ? 0 : INT32_MIN;
  // Values above the range store INT32_MAX.
  if (r > 2147483647.0) return INT32_MAX;
  return (int32_t)r;
}

void bind_default(std::span<const tbinding> b) {
  for (const tbinding& k : b) switch (k.kind) {
      // Any non-zero default reads as true.
      case tbinding::kbool: *(bool*)k.var = k.def != 0; break;
      case tbinding::kint: *(int*)k.var = (int)k.def; break;
      case tbinding::kfloat: *(float*)k.var = (float)k.def; break;
      case tbinding::kstring: *(std::string*)k.var = k.sdef; break;
    }
}

void bind_read(const std::string& section, const std::string& prefix, std::span<const tbinding> b) {
  for (const tbinding& k : b) {
    const std::string key = prefix + k.name;
    if (!ini_iskey(section, key)) {
      // A missing key defaults this one binding only, through a one-element span.
      bind_default(std::span<const tbinding>(&k, 1));
      continue;
    }
    switch (k.kind) {
      case tbinding::kbool: *(bool*)k.var = ini_readkeybool(section, key); break;
      // The integer is clamped as a double and then cast, so an out-of-range stored value lands on
      // min or max.
      case tbinding::kint: *(int*)k.var = (int)clampd(ini_readkeyint(section, key), k.min, k.max); break;
      // Reals are stored as integers: 150 with scale 100 reads as 1.5, which is then clamped into
      // min..max.
      case tbinding::kfloat: *(float*)k.var = (float)clampd(ini_readkeyint(section, key) / (double)k.scale, k.min, k.max); break;
      case tbinding::kstring: *(std::string*)k.var = ini_readkeystr(section, key); break;
    }
  }
}

void bind_write(const std::string& section, const std::string& prefix, std::span<const tbinding> b) {
  for (const tbinding& k : b) {
    const std::string key = prefix + k.name;
    switch (k.kind) {
      case tbinding::kbool: ini_writekeybool(section, key, *(bool*)k.var); break;
      case tbinding::kint: ini_writekeyint(section, key, *(int*)k.var); break;
      // The product is taken in double before rounding: 1.5 x 100 stores 150, and 0.125 x 100 =
      // 12.5 stores 12 (half to even).
      case tbinding::kfloat: ini_writekeyint(section, key, stored((double)*(float*)k.var * k.scale)); break;
      case tbinding::kstring: ini_writekeystr(section, key, *(std::string*)k.var); break;
    }
  }
}

// Removes every key of the section whose name starts with prefix, whether or not it is bound.
void bind_delete(const std::string& section, const std::string& prefix) { ini_delpart_in(section, prefix); }
