// Voices: the speech program (espeak-ng) reads a line of the string table; the recording gets a
// gentle band filter and a light room, and must fit the time its scene gives it. A line that runs
// too long is spoken again a little faster, up to a limit.
//
// The speech program is started directly (no shell) and reads the text from a file, so nothing in
// a text can become part of a command.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "tools/contentgen/audio_dsp.h"
#include "tools/contentgen/audio_gen.h"

extern char** environ;

using namespace adsp;

namespace {

const size_t wav_maxbytes = 64u << 20;

uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24; }
uint16_t le16(const unsigned char* p) { return (uint16_t)(p[0] | p[1] << 8); }

// Reads a 16-bit PCM mono WAV file (the speech program's output) into floats.
std::vector<float> read_wav(const std::string& path, int& rate) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error("the speech program wrote no " + path);
  std::vector<unsigned char> b;
  char buf[65536];
  while (f.read(buf, sizeof buf) || f.gcount() > 0) {
    b.insert(b.end(), buf, buf + f.gcount());
    if (b.size() > wav_maxbytes) throw std::runtime_error(path + ": too large");
  }
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4))
    throw std::runtime_error(path + ": not a WAV file");
  int channels = 0, bits = 0;
  rate = 0;
  size_t pos = 12;
  while (pos + 8 <= b.size()) {
    uint32_t size = le32(&b[pos + 4]);
    size_t body = pos + 8, avail = b.size() - body;
    // A streamed file may carry a placeholder size: take what is there.
    size_t len = std::min<size_t>(size, avail);
    if (!std::memcmp(&b[pos], "fmt ", 4)) {
      if (len < 16) throw std::runtime_error(path + ": short format chunk");
      if (le16(&b[body]) != 1) throw std::runtime_error(path + ": not PCM");
      channels = le16(&b[body + 2]);
      rate = (int)le32(&b[body + 4]);
      bits = le16(&b[body + 14]);
    } else if (!std::memcmp(&b[pos], "data", 4)) {
      if (channels != 1 || bits != 16 || rate < 8000 || rate > 96000)
        throw std::runtime_error(path + ": expected 16-bit mono PCM");
      std::vector<float> out(len / 2);
      for (size_t i = 0; i < out.size(); i++) out[i] = (int16_t)le16(&b[body + 2 * i]) / 32768.0f;
      return out;
    }
    pos = body + len + (len & 1);
  }
  throw std::runtime_error(path + ": no sound data");
}

// Runs the speech program; returns its exit status (or -1 when it cannot start).
int speak(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Trims leading and trailing near-silence (the program pads both ends).
void trim(std::vector<float>& x, double rate) {
  const float th = 0.003f;
  size_t a = 0, b = x.size();
  while (a < b && std::fabs(x[a]) < th) a++;
  while (b > a && std::fabs(x[b - 1]) < th) b--;
  size_t pad = (size_t)(0.01 * rate);
  a = a > pad ? a - pad : 0;
  b = std::min(x.size(), b + pad);
  x = std::vector<float>(x.begin() + (long)a, x.begin() + (long)b);
}

}  // namespace

void voice_render(const rblock& b, const std::string& text, const std::string& tmpdir, audio_out& out) {
  for (auto& l : b.lines)
    if (l.kind != "text" && l.kind != "voice" && l.kind != "speed" && l.kind != "pitch" && l.kind != "gap" &&
        l.kind != "max" && l.kind != "reverb" && l.kind != "lead" && l.kind != "peak" && l.kind != "quality")
      l.fail("unknown line in a voice block");
  const rline* vl = b.find("voice");
  std::string voice = vl && vl->pos.size() == 1 ? vl->pos[0] : "en-gb";
  // The voice name is a plain word: letters, digits and - + _ only.
  if (voice.empty() || voice[0] == '-' || !std::all_of(voice.begin(), voice.end(), [](char c) {
        return std::isalnum((unsigned char)c) || c == '-' || c == '+' || c == '_';
      }))
    throw std::runtime_error(b.where + ": [" + b.name + "] voice must be a plain voice name");
  double speed = block_num(b, "speed", 130), pitch = block_num(b, "pitch", 40), gap = block_num(b, "gap", 2);
  double maxlen = block_num(b, "max", 0), lead = block_num(b, "lead", 0.15);
  std::string txt = tmpdir + "/" + b.name + ".txt", wav = tmpdir + "/" + b.name + ".wav";
  {
    std::ofstream f(txt, std::ios::binary | std::ios::trunc);
    // Line breaks of the subtitle are pauses in speech at most; spaces read the same.
    std::string t = text;
    std::replace(t.begin(), t.end(), '\r', ' ');
    std::replace(t.begin(), t.end(), '\n', ' ');
    f << t << "\n";
    if (!f) throw std::runtime_error("cannot write " + txt);
  }
  std::vector<float> x;
  int rate = 22050;
  double tail = 0.6;
  for (int attempt = 0;; attempt++) {
    int sp = (int)std::lround(speed * std::pow(1.08, attempt));
    int st = speak({"espeak-ng", "-v", voice, "-s", std::to_string(sp), "-p", std::to_string((int)pitch), "-g",
                    std::to_string((int)gap), "-w", wav, "-f", txt});
    if (st != 0) throw std::runtime_error("espeak-ng failed (status " + std::to_string(st) + "); is it installed?");
    x = read_wav(wav, rate);
    trim(x, rate);
    double secs = lead + (double)x.size() / rate + tail;
    if (maxlen <= 0 || secs <= maxlen) break;
    if (attempt >= 6)
      throw std::runtime_error(b.where + ": [" + b.name + "] needs " + std::to_string(secs) + " s even spoken faster; max is " +
                               std::to_string(maxlen) + " s: shorten the text");
  }
  std::remove(txt.c_str());
  std::remove(wav.c_str());
  // Lead-in silence, the speech, room for the reverb to fade.
  size_t nl = (size_t)(lead * rate), nt = (size_t)(tail * rate);
  std::vector<float> y(nl + x.size() + nt, 0.f);
  std::copy(x.begin(), x.end(), y.begin() + (long)nl);
  filter_run(y.data(), y.size(), ftype::highpass, 90, 0, 0.707, rate);
  filter_run(y.data(), y.size(), ftype::lowpass, 7000, 0, 0.707, rate);
  if (const rline* rv = b.find("reverb")) {
    reverb room;
    room.init(rate, rv->num("size", 0.5), rv->num("damp", 0.5));
    float wet = (float)rv->num("wet", 0.15);
    rv->check_used();
    std::vector<float> w(y.size(), 0.f);
    room.run(y.data(), w.data(), nullptr, y.size(), wet);
    for (size_t i = 0; i < y.size(); i++) y[i] += w[i];
  }
  size_t nf = std::min(y.size(), (size_t)(0.25 * rate));
  for (size_t i = 0; i < nf; i++) y[y.size() - 1 - i] *= (float)smooth01((double)i / nf);
  normalise(y.data(), y.size(), db2lin(block_num(b, "peak", -1)));
  out.pcm = std::move(y);
  out.channels = 1;
  out.rate = rate;
  out.quality = (float)block_num(b, "quality", 0.3);
  out.loop = false;
}
