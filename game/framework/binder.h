// binder: variables bound to keys of the INI store, declared once as a list of {name, &variable,
// default, min, max} and read, written, defaulted and deleted together, so no close-up, puzzle or
// profile writes its own INI code. A key is a section plus prefix + name; a missing key reads as the
// default, a value out of range is clamped into it, a text that is no number reads as 0 (clamped).
// Booleans are stored "TRUE"/"FALSE", integers in decimal, reals as integers (value x scale,
// rounded half to even), texts as they are.
// Depends on: ini, helpers (key deletion). Main thread only.
#pragma once
#include <cstdint>
#include <span>
#include <string>

struct tbinding {
  enum tkind : uint8_t { kbool, kint, kfloat, kstring };
  const char* name;      // the key after the prefix
  tkind kind;
  void* var;
  double def, min, max;  // numbers and booleans (0 / 1)
  float scale = 1;       // reals: stored as round(value * scale)
  const char* sdef = "";  // texts

  tbinding(const char* n, bool& v, bool d = false);
  tbinding(const char* n, int& v, int d, int lo, int hi);
  tbinding(const char* n, float& v, float d, float lo, float hi, float scale = 1);
  tbinding(const char* n, std::string& v, const char* d = "");
};

// Sets every bound variable to its default.
void bind_default(std::span<const tbinding> b);
// Reads every bound variable from section, key prefix + name (missing: default; clamped).
void bind_read(const std::string& section, const std::string& prefix, std::span<const tbinding> b);
// Writes every bound variable under section, key prefix + name, in list order.
void bind_write(const std::string& section, const std::string& prefix, std::span<const tbinding> b);
// Deletes every key of the section whose name begins with prefix.
void bind_delete(const std::string& section, const std::string& prefix);
