// Music: a block describes a piece by its harmony and its players, and the composer writes the
// notes. The piece is one loop: notes that ring past the end sound at the start, and the room
// runs around the circle, so the track repeats without a seam.
//
//   [area1_1]
//   tempo 66                 # beats per minute
//   meter 4                  # beats per bar
//   key D minor              # tonic and mode (major minor dorian phrygian lydian mixolydian harmonic)
//   section A i VI III VII   # one chord per bar; "i-VI" splits a bar; suffixes 7 maj7 sus2 sus4 add9 o +
//   form A A B A             # the sections in order
//   voice NAME inst=piano role=melody octave=5 gain=0.6 pan=0.2 sections=A,B ...
//   reverb wet=0.3 size=0.8 damp=0.4
//
// Roles: chord (held chords), arp (broken chords: pattern=1,3,5 of chord tones counted upwards,
// step=beats), bass (roots, rhythm=beats, fifth=1 alternates root and fifth), melody (a generated
// tune: density 0..1), counter (one long chord tone per bar near octave), bell (sparse chord tones,
// density = chance per beat), drone (tonic and fifth held through each section).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "tools/contentgen/audio_dsp.h"
#include "tools/contentgen/audio_gen.h"
#include "tools/contentgen/audio_instruments.h"

using namespace adsp;

namespace {

struct mode_def {
  const char* name;
  int steps[7];
};
const mode_def modes[] = {
    {"major", {0, 2, 4, 5, 7, 9, 11}},    {"minor", {0, 2, 3, 5, 7, 8, 10}},
    {"dorian", {0, 2, 3, 5, 7, 9, 10}},   {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
    {"lydian", {0, 2, 4, 6, 7, 9, 11}},   {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
    {"harmonic", {0, 2, 3, 5, 7, 8, 11}},
};

// One chord: semitones above the tonic, root first, then the others in stacking order.
struct chord {
  std::vector<int> tones;
};

struct slot {
  double start;   // beats from the start of the piece
  double beats;   // length
  chord ch;
  std::string section;
  int bar;        // bar number in the piece
  int secbar;     // bar number inside its section
  int secbars;    // bars in this section
  int occurrence; // how many times this section came before
};

struct note {
  double start, dur;  // beats
  int midi;
  double vel, pan;
};

struct piece {
  double tempo = 70;
  int meter = 4;
  int tonic = 0;  // pitch class
  const int* scale = modes[0].steps;
  std::vector<slot> slots;
  double beats = 0;
};

int pitch_class(const rline& l, const std::string& s) {
  static const int base[7] = {9, 11, 0, 2, 4, 5, 7};
  if (s.empty() || s[0] < 'A' || s[0] > 'G') l.fail("'" + s + "' is not a note name");
  int pc = base[s[0] - 'A'];
  if (s.size() > 1) pc += s[1] == '#' ? 1 : s[1] == 'b' ? -1 : 0;
  return (pc + 12) % 12;
}

// Parses a roman-numeral chord in the key: case gives the third (upper major, lower minor).
chord parse_chord(const rline& l, const std::string& sym, const int* scale) {
  size_t i = 0;
  int shift = 0;
  if (i < sym.size() && (sym[i] == 'b' || sym[i] == '#')) shift = sym[i++] == 'b' ? -1 : 1;
  static const char* numerals[7] = {"VII", "III", "IV", "VI", "II", "V", "I"};  // longest first
  static const int degrees[7] = {6, 2, 3, 5, 1, 4, 0};
  int deg = -1;
  bool upper = false;
  for (int k = 0; k < 7 && deg < 0; k++) {
    std::string n = numerals[k];
    if (sym.size() - i < n.size()) continue;
    std::string part = sym.substr(i, n.size()), lower = n;
    for (auto& c : lower) c = (char)std::tolower(c);
    if (part == n || part == lower) {
      deg = degrees[k];
      upper = part == n;
      i += n.size();
    }
  }
  if (deg < 0) l.fail("'" + sym + "' is not a chord (I..VII, i..vii)");
  std::string suf = sym.substr(i);
  int root = scale[deg] + shift;
  int third = upper ? 4 : 3, fifth = 7;
  std::vector<int> extra;
  if (suf.find('o') != std::string::npos) fifth = 6;
  if (suf.find('+') != std::string::npos) fifth = 8;
  if (suf.find("sus2") != std::string::npos) third = 2;
  if (suf.find("sus4") != std::string::npos) third = 5;
  if (suf.find("maj7") != std::string::npos) extra.push_back(11);
  else if (suf.find('7') != std::string::npos) extra.push_back((scale[(deg + 6) % 7] - scale[deg] + 12) % 12);
  if (suf.find("add9") != std::string::npos) extra.push_back(14);
  chord c;
  c.tones = {root, root + third, root + fifth};
  for (int e : extra) c.tones.push_back(root + e);
  return c;
}

piece read_piece(const rblock& b) {
  piece p;
  std::map<std::string, std::vector<std::vector<chord>>> sections;  // bar -> chords in it
  std::vector<std::string> form;
  for (auto& l : b.lines) {
    if (l.kind == "tempo") p.tempo = std::clamp(l.first(70), 20.0, 240.0);
    else if (l.kind == "meter") p.meter = std::clamp((int)l.first(4), 2, 8);
    else if (l.kind == "key") {
      if (l.pos.size() != 2) l.fail("wants a tonic and a mode, like 'key D minor'");
      p.tonic = pitch_class(l, l.pos[0]);
      bool found = false;
      for (auto& m : modes)
        if (l.pos[1] == m.name) p.scale = m.steps, found = true;
      if (!found) l.fail("unknown mode '" + l.pos[1] + "'");
    }
  }
  for (auto& l : b.lines) {
    if (l.kind == "section") {
      if (l.pos.size() < 2) l.fail("wants a name and at least one chord");
      auto& bars = sections[l.pos[0]];
      bars.clear();
      for (size_t k = 1; k < l.pos.size(); k++) {
        std::vector<chord> inbar;
        size_t a = 0;
        const std::string& s = l.pos[k];
        while (a <= s.size()) {
          size_t d = s.find('-', a);
          if (d == std::string::npos) d = s.size();
          inbar.push_back(parse_chord(l, s.substr(a, d - a), p.scale));
          a = d + 1;
        }
        bars.push_back(inbar);
      }
    } else if (l.kind == "form") {
      form = l.pos;
    }
  }
  if (form.empty()) throw std::runtime_error(b.where + ": [" + b.name + "] needs a form");
  std::map<std::string, int> seen;
  int bar = 0;
  for (auto& name : form) {
    auto it = sections.find(name);
    if (it == sections.end()) throw std::runtime_error(b.where + ": form names an unknown section " + name);
    int occ = seen[name]++;
    for (size_t k = 0; k < it->second.size(); k++) {
      auto& inbar = it->second[k];
      for (size_t c = 0; c < inbar.size(); c++) {
        slot s;
        s.beats = (double)p.meter / inbar.size();
        s.start = bar * p.meter + c * s.beats;
        s.ch = inbar[c];
        s.section = name;
        s.bar = bar;
        s.secbar = (int)k;
        s.secbars = (int)it->second.size();
        s.occurrence = occ;
        p.slots.push_back(s);
      }
      bar++;
    }
  }
  p.beats = bar * p.meter;
  return p;
}

bool in_sections(const std::vector<std::string>& secs, const std::string& s) {
  return secs.empty() || std::find(secs.begin(), secs.end(), s) != secs.end();
}

// The chord's tones as MIDI notes counted upwards from the root nearest to center (at most half an
// octave below it, less than half an octave above).
std::vector<int> chord_ladder(const chord& c, int tonic, int center, int count) {
  int root = tonic + c.tones[0];
  int base = center - ((center - root) % 12 + 12) % 12;
  if (center - base > 6) base += 12;
  std::vector<int> out;
  for (int oct = 0; (int)out.size() < count; oct += 12)
    for (int t : c.tones) {
      if ((int)out.size() >= count) break;
      out.push_back(base + oct + (t - c.tones[0]));
    }
  std::sort(out.begin(), out.end());
  return out;
}

// Held chords with smooth voice leading: each chord takes the inversion closest to the last one.
void role_chord(const piece& p, const rline& l, std::vector<note>& out, rng& r) {
  int center = 12 * (l.inum("octave", 4) + 1) + p.tonic;
  int voices = std::clamp(l.inum("notes", 4), 1, 6);
  double vel = l.num("vel", 0.7);
  auto secs = l.words("sections");
  std::vector<int> prev;
  for (auto& s : p.slots) {
    if (!in_sections(secs, s.section)) continue;
    std::vector<int> best;
    double bestcost = 1e9;
    for (int inv = -12; inv <= 12; inv += 1) {
      auto cand = chord_ladder(s.ch, p.tonic, center + inv, voices);
      // Keep the lowest note near the voice's register so the chords do not drift down or up.
      if (cand[0] < center - 7 || cand[0] > center + 5) continue;
      double cost = 0;
      if (prev.empty()) {
        for (int m : cand) cost += std::abs(m - center - 4);
      } else {
        for (size_t k = 0; k < cand.size() && k < prev.size(); k++) cost += std::abs(cand[k] - prev[k]);
        cost += 0.3 * std::abs(cand[0] - center);
      }
      if (cost < bestcost) bestcost = cost, best = cand;
    }
    prev = best;
    for (int m : best) out.push_back({s.start, s.beats, m, vel * (0.9 + 0.1 * r.uni()), 0});
  }
}

void role_arp(const piece& p, const rline& l, std::vector<note>& out, rng& r) {
  int center = 12 * (l.inum("octave", 4) + 1) + p.tonic;
  auto pattern = l.nums("pattern");
  if (pattern.empty()) pattern = {1, 2, 3, 4};
  double step = l.num("step", 0.5), hold = l.num("hold", 2), vel = l.num("vel", 0.6);
  auto secs = l.words("sections");
  for (auto& s : p.slots) {
    if (!in_sections(secs, s.section)) continue;
    auto ladder = chord_ladder(s.ch, p.tonic, center, 12);
    int k = 0;
    for (double t = 0; t < s.beats - 1e-6; t += step, k++) {
      int idx = std::clamp((int)pattern[k % pattern.size()] - 1, 0, 11);
      double accent = std::fmod(s.start + t, (double)p.meter) < 1e-6 ? 1.0 : 0.8;
      out.push_back({s.start + t, step * hold, ladder[idx], vel * accent * (0.85 + 0.15 * r.uni()), 0});
    }
  }
}

void role_bass(const piece& p, const rline& l, std::vector<note>& out, rng& r) {
  int center = 12 * (l.inum("octave", 2) + 1) + p.tonic;
  auto rhythm = l.nums("rhythm");
  bool fifth = l.inum("fifth", 0) != 0;
  double vel = l.num("vel", 0.8);
  auto secs = l.words("sections");
  for (auto& s : p.slots) {
    if (!in_sections(secs, s.section)) continue;
    int root = chord_ladder(s.ch, p.tonic, center, 1)[0];
    if (rhythm.empty()) {
      out.push_back({s.start, s.beats, root, vel, 0});
      continue;
    }
    double t = 0;
    for (int k = 0; t < s.beats - 1e-6; k++) {
      double d = std::min(rhythm[k % rhythm.size()], s.beats - t);
      int m = fifth && (k % 2) ? root + (s.ch.tones[2] - s.ch.tones[0]) - 12 : root;
      out.push_back({s.start + t, d, m, vel * (k ? 0.85 : 1.0), 0});
      t += d;
    }
  }
}

void role_counter(const piece& p, const rline& l, std::vector<note>& out, rng& r) {
  int center = 12 * (l.inum("octave", 4) + 1) + p.tonic;
  double vel = l.num("vel", 0.6);
  auto secs = l.words("sections");
  int prev = center;
  for (auto& s : p.slots) {
    if (!in_sections(secs, s.section)) continue;
    auto ladder = chord_ladder(s.ch, p.tonic, center - 6, 6);
    // The nearest chord tone to the last note, preferring thirds and fifths over roots.
    int best = ladder[0];
    double bc = 1e9;
    for (size_t k = 0; k < ladder.size(); k++) {
      double c = std::abs(ladder[k] - prev) + (k % s.ch.tones.size() == 0 ? 2.5 : 0) + 0.2 * std::abs(ladder[k] - center);
      if (c < bc) bc = c, best = ladder[k];
    }
    prev = best;
    out.push_back({s.start, s.beats, best, vel * (0.9 + 0.1 * r.uni()), 0});
  }
}

void role_drone(const piece& p, const rline& l, std::vector<note>& out, rng& r) {
  int root = 12 * (l.inum("octave", 2) + 1) + p.tonic;
  double vel = l.num("vel", 0.6);
  auto secs = l.words("sections");
  // One held tonic and fifth per run of bars of the same section occurrence.
  for (size_t i = 0; i < p.slots.size();) {
    size_t j = i;
    while (j < p.slots.size() && p.slots[j].section == p.slots[i].section && p.slots[j].occurrence == p.slots[i].occurrence) j++;
    if (in_sections(secs, p.slots[i].section)) {
      double st = p.slots[i].start, d = p.slots[j - 1].start + p.slots[j - 1].beats - st;
      out.push_back({st, d, root, vel, 0});
      out.push_back({st, d, root + 7, vel * 0.7, 0});
    }
    i = j;
  }
}

void role_bell(const piece& p, const rline& l, std::vector<note>& out, rng& r) {
  int center = 12 * (l.inum("octave", 6) + 1) + p.tonic;
  double density = l.num("density", 0.25), vel = l.num("vel", 0.5), step = l.num("step", 1);
  auto secs = l.words("sections");
  for (auto& s : p.slots) {
    if (!in_sections(secs, s.section)) continue;
    auto ladder = chord_ladder(s.ch, p.tonic, center, 6);
    for (double t = 0; t < s.beats - 1e-6; t += step)
      if (r.uni() < density) out.push_back({s.start + t, step, ladder[r.below(6)], vel * (0.6 + 0.4 * r.uni()), 0});
  }
}

// Rhythm cells (in beats; negative = rest) for one bar, by meter.
const std::vector<std::vector<double>>& cells(int meter, int level) {
  static const std::vector<std::vector<double>> four[3] = {
      {{4}, {2, 2}, {3, 1}, {2, -1, 1}, {-1, 3}},
      {{1, 1, 2}, {2, 1, 1}, {1.5, 0.5, 2}, {-1, 1, 2}, {1, 0.5, 0.5, 2}, {2, -1, 1}},
      {{1, 0.5, 0.5, 1, 1}, {0.5, 0.5, 1, 0.5, 0.5, 1}, {1, 1, 0.5, 0.5, 1}, {1.5, 0.5, 1, 1}}};
  static const std::vector<std::vector<double>> three[3] = {
      {{3}, {2, 1}, {-1, 2}},
      {{1, 1, 1}, {1.5, 0.5, 1}, {2, 1}, {-1, 1, 1}},
      {{1, 0.5, 0.5, 1}, {0.5, 0.5, 1, 1}, {1, 1, 0.5, 0.5}}};
  return meter == 3 ? three[level] : four[level];
}

// A tune: each section gets a motif (rhythm and contour per bar) that returns, lightly varied, each
// time the section does. Long and strong-beat notes sit on chord tones; the rest walk the scale
// (adjusted towards the chord's own tones, so a raised leading note never clashes).
void role_melody(const piece& p, const rline& l, std::vector<note>& out, rng& r) {
  int center = 12 * (l.inum("octave", 5) + 1) + p.tonic;
  int lo = center - l.inum("below", 5), hi = center + l.inum("above", 12);
  double density = std::clamp(l.num("density", 0.5), 0.0, 1.0), vel = l.num("vel", 0.75);
  auto secs = l.words("sections");
  struct motif_bar {
    std::vector<double> rhythm;
    std::vector<int> steps;
  };
  std::map<std::string, std::vector<motif_bar>> motifs;
  auto make_bar = [&](bool last) {
    motif_bar mb;
    int level = density < 0.34 ? 0 : density < 0.67 ? 1 : 2;
    if (last) level = 0;
    auto& cs = cells(p.meter == 3 ? 3 : 4, level);
    mb.rhythm = cs[r.below((int)cs.size())];
    if (p.meter != 3 && p.meter != 4) mb.rhythm = {(double)p.meter};
    int dir = r.uni() < 0.5 ? -1 : 1;
    for (size_t k = 0; k < mb.rhythm.size(); k++) {
      if (r.uni() < 0.3) dir = -dir;
      mb.steps.push_back(dir * (r.uni() < 0.75 ? 1 : 2));
    }
    return mb;
  };
  int prev = center;
  for (auto& s : p.slots) {
    if (!in_sections(secs, s.section)) continue;
    if (std::fmod(s.start, (double)p.meter) > 1e-6) continue;  // the melody works bar by bar
    auto& mot = motifs[s.section];
    if ((int)mot.size() < s.secbars) {
      mot.clear();
      for (int k = 0; k < s.secbars; k++) mot.push_back(make_bar(k == s.secbars - 1));
    }
    motif_bar mb = mot[s.secbar];
    if (s.occurrence > 0 && s.secbar < s.secbars - 1 && r.uni() < 0.3) mb = make_bar(false);
    // The chords under this bar (a bar may hold two).
    std::vector<const slot*> under;
    for (auto& o : p.slots)
      if (o.bar == s.bar) under.push_back(&o);
    double t = 0;
    for (size_t k = 0; k < mb.rhythm.size(); k++) {
      double d = mb.rhythm[k];
      if (d < 0) {
        t += -d;
        continue;
      }
      const slot* sl = under[0];
      for (auto* u : under)
        if (u->start - s.start <= t + 1e-6) sl = u;
      std::vector<int> pcs;
      for (int tone : sl->ch.tones) pcs.push_back(((p.tonic + tone) % 12 + 12) % 12);
      // The scale of this chord: key notes, each moved onto a chord tone a semitone away.
      std::vector<int> sc;
      for (int k2 = 0; k2 < 7; k2++) {
        int pc = (p.tonic + p.scale[k2]) % 12;
        for (int c : pcs)
          if ((c - pc + 12) % 12 == 1 || (pc - c + 12) % 12 == 1) pc = c;
        sc.push_back(pc);
      }
      bool strong = std::fmod(t, p.meter / 2.0) < 1e-6 || d >= 1.5;
      int want = prev + mb.steps[k] * 2;
      if (want > hi) want = prev - 2;
      if (want < lo) want = prev + 2;
      int best = prev;
      double bc = 1e9;
      for (int m = lo; m <= hi; m++) {
        int pc = m % 12;
        bool chordtone = std::find(pcs.begin(), pcs.end(), pc) != pcs.end();
        bool scaletone = std::find(sc.begin(), sc.end(), pc) != sc.end();
        if (strong ? !chordtone : !scaletone) continue;
        double c = std::abs(m - want) + (m == prev ? 1.5 : 0);
        if (c < bc) bc = c, best = m;
      }
      // The last note of the piece comes home to the tonic when the chord under it holds the tonic.
      bool final = s.bar == p.slots.back().bar && k + 1 == mb.rhythm.size() &&
                   std::find(pcs.begin(), pcs.end(), p.tonic % 12) != pcs.end();
      if (final) {
        int tn = best;
        double bt = 1e9;
        for (int m = lo; m <= hi; m++)
          if (m % 12 == p.tonic && std::abs(m - prev) < bt) bt = std::abs(m - prev), tn = m;
        best = tn;
      }
      prev = best;
      double accent = strong ? 1.0 : 0.85;
      out.push_back({s.start + t, d * 0.95, best, vel * accent * (0.9 + 0.1 * r.uni()), 0});
      t += d;
    }
  }
}

const char* note_name(int midi) {
  static const char* names[12] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
  static thread_local char buf[8];
  std::snprintf(buf, sizeof buf, "%s%d", names[((midi % 12) + 12) % 12], std::clamp(midi / 12 - 1, -1, 9));
  return buf;
}

}  // namespace

bool music_print_notes = false;

void music_render(const rblock& b, audio_out& out) {
  static const char* kinds[] = {"tempo", "meter", "key", "seed", "rate", "quality", "peak", "section", "form", "voice", "reverb"};
  for (auto& l : b.lines)
    if (std::find_if(std::begin(kinds), std::end(kinds), [&](const char* k) { return l.kind == k; }) == std::end(kinds))
      l.fail("unknown line in a music block");
  piece p = read_piece(b);
  double rate = block_num(b, "rate", 32000);
  double spb = 60.0 / p.tempo;
  size_t L = (size_t)std::llround(p.beats * spb * rate);
  if (L < rate) throw std::runtime_error(b.where + ": [" + b.name + "] is shorter than a second");
  std::vector<float> left(L, 0.f), right(L, 0.f);
  uint64_t seed = hash64(b.name) ^ (uint64_t)block_num(b, "seed", 1) * 0x9E3779B97F4A7C15ull;
  int vi = 0;
  for (auto& l : b.lines) {
    if (l.kind != "voice") continue;
    vi++;
    rng r(seed + (uint64_t)vi * 1000003);
    instrument ins;
    if (!instrument_of(l.word("inst", "piano"), ins)) l.fail("unknown instrument");
    std::string role = l.word("role", "chord");
    std::vector<note> notes;
    if (role == "chord") role_chord(p, l, notes, r);
    else if (role == "arp") role_arp(p, l, notes, r);
    else if (role == "bass") role_bass(p, l, notes, r);
    else if (role == "melody") role_melody(p, l, notes, r);
    else if (role == "counter") role_counter(p, l, notes, r);
    else if (role == "drone") role_drone(p, l, notes, r);
    else if (role == "bell") role_bell(p, l, notes, r);
    else l.fail("unknown role '" + role + "'");
    inst_shape sh;
    sh.attack = l.num("attack", -1);
    sh.release = l.num("release", -1);
    sh.bright = l.num("bright", -1);
    double gain = l.num("gain", 0.5), pan = std::clamp(l.num("pan", 0), -1.0, 1.0);
    double swing = l.num("spread", 0.15), legato = l.num("legato", 1.0);
    int transpose = l.inum("transpose", 0);
    l.check_used();
    if (music_print_notes) {
      std::string line = b.name + " " + (l.pos.empty() ? role : l.pos[0]) + ":";
      for (auto& n : notes) {
        char cell[48];
        std::snprintf(cell, sizeof cell, " %.1f:%s/%.1f", n.start, note_name(n.midi + transpose), n.dur);
        line += cell;
      }
      std::fprintf(stderr, "%s\n", line.c_str());
    }
    std::vector<float> buf;
    double energy = 0;
    for (auto& n : notes) {
      double f = midi2hz(n.midi + transpose);
      // A few milliseconds of timing play, and each note a little left or right of its voice.
      double t = n.start * spb + 0.006 * r.bi();
      double np = std::clamp(pan + swing * r.bi(), -1.0, 1.0);
      instrument_note(ins, f, n.dur * spb * legato, std::clamp(n.vel, 0.0, 1.0), sh, rate, r, buf);
      double a = (np + 1) * pi / 4;
      size_t at = (size_t)((long long)std::llround(t * rate + (double)L) % (long long)L);
      add_wrapped(left.data(), L, at, buf.data(), buf.size(), (float)(gain * std::cos(a)));
      add_wrapped(right.data(), L, at, buf.data(), buf.size(), (float)(gain * std::sin(a)));
      if (music_print_notes)
        for (float v : buf) energy += (double)v * v * gain * gain;
    }
    if (music_print_notes)
      std::fprintf(stderr, "%s %s: level %.1f dB\n", b.name.c_str(), l.pos.empty() ? role.c_str() : l.pos[0].c_str(),
                   10 * std::log10(energy / L + 1e-20));
  }
  // The room runs around the circle (its tail from the end rings into the start).
  std::vector<float> wl(L, 0.f), wr(L, 0.f), mono(L);
  for (size_t i = 0; i < L; i++) mono[i] = 0.5f * (left[i] + right[i]);
  if (const rline* rv = b.find("reverb")) {
    reverb room;
    room.init(rate, rv->num("size", 0.7), rv->num("damp", 0.4));
    float wet = (float)rv->num("wet", 0.3);
    rv->check_used();
    size_t warm = std::min(L, (size_t)(8 * rate));
    std::vector<float> sl(4096), sr(4096);
    for (size_t i = L - warm; i < L;) {
      size_t m = std::min(sl.size(), L - i);
      std::fill(sl.begin(), sl.begin() + m, 0.f);
      std::fill(sr.begin(), sr.begin() + m, 0.f);
      room.run(mono.data() + i, sl.data(), sr.data(), m, wet);
      i += m;
    }
    room.run(mono.data(), wl.data(), wr.data(), L, wet);
  }
  std::vector<float> pcm(2 * L);
  for (size_t i = 0; i < L; i++) {
    pcm[2 * i] = left[i] + wl[i];
    pcm[2 * i + 1] = right[i] + wr[i];
  }
  normalise(pcm.data(), pcm.size(), db2lin(block_num(b, "peak", -1)));
  out.pcm = std::move(pcm);
  out.channels = 2;
  out.rate = (int)rate;
  out.quality = (float)block_num(b, "quality", 0.1);
  out.loop = true;
}
