// The "strings" command: assembles the game's one string table from the text files the team
// writes, and checks it on the way:
//
//   content/text/strings.cfg      the shell's texts, first
//   content/text/story/*.cfg      per-location texts, in name order (the folder may be absent)
//   content/text/credits.cfg      the credits roll, last: it starts at the key "cr" and runs to
//                                 the end of the table, so nothing may follow it
//
// The files are read as the game reads its table (key up to a double quote, spaces and line
// breaks dropped; text up to the next quote; the rest of that line ignored). The build fails, with
// file and line, on a key defined twice (the later one would silently hide the earlier; only the
// credits may repeat their heading keys), a text whose quote is never closed, bytes after a file's
// last record (they would become part of the next file's first key), a record without a key, or
// a "cr" anywhere but at the head of the credits.
//
//   contentgen strings <content/text folder> <out file>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cg_common.h"

namespace fs = std::filesystem;

namespace {

struct record {
  std::string key;
  std::string file;
  int line = 0;  // the line of the text's opening quote
};

// Splits one file into records the way the game reads them; false (reported) on a malformed end.
bool read_records(const std::string& text, const std::string& file, std::vector<record>& out) {
  size_t i = 0, n = text.size();
  int line = 1;
  auto advance = [&](size_t to) {
    line += int(std::count(text.begin() + long(i), text.begin() + long(to), '\n'));
    i = to;
  };
  while (i < n) {
    size_t open = text.find('"', i);
    if (open == std::string::npos) {
      // Whatever is left must be blank: the game would glue it to the next file's first key.
      if (text.find_first_not_of(" \t\r\n", i) != std::string::npos) {
        advance(text.find_first_not_of(" \t\r\n", i));
        fprintf(stderr, "%s:%d: text outside a record (a key without its quoted text?)\n", file.c_str(), line);
        return false;
      }
      return true;
    }
    record r;
    for (size_t k = i; k < open; k++)
      if (text[k] != ' ' && text[k] != '\r' && text[k] != '\n' && text[k] != '\0') r.key += text[k];
    advance(open);
    r.file = file;
    r.line = line;
    size_t close = text.find('"', open + 1);
    if (close == std::string::npos) {
      fprintf(stderr, "%s:%d: the text of \"%s\" is never closed by a double quote\n", file.c_str(), line, r.key.c_str());
      return false;
    }
    if (r.key.empty()) {
      fprintf(stderr, "%s:%d: a quoted text without a key (a stray double quote?)\n", file.c_str(), line);
      return false;
    }
    out.push_back(r);
    size_t eol = text.find('\n', close);
    advance(eol == std::string::npos ? n : eol + 1);
  }
  return true;
}

}  // namespace

int run_strings(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: contentgen strings <text folder> <out file>\n");
    return 2;
  }
  std::string dir = argv[1], outfile = argv[2];
  std::vector<std::string> files{dir + "/strings.cfg"};
  std::error_code ec;
  std::vector<std::string> story;
  if (fs::is_directory(dir + "/story", ec))
    for (auto& e : fs::directory_iterator(dir + "/story", ec))
      if (e.is_regular_file() && e.path().extension() == ".cfg") story.push_back(e.path().string());
  std::sort(story.begin(), story.end());
  files.insert(files.end(), story.begin(), story.end());
  files.push_back(dir + "/credits.cfg");
  // A table file anywhere else would be left out without a word.
  bool ok = true;
  for (auto& e : fs::directory_iterator(dir, ec)) {
    std::string name = e.path().filename().string();
    if (e.is_regular_file() && e.path().extension() == ".cfg" && name != "strings.cfg" && name != "credits.cfg") {
      fprintf(stderr, "%s: not part of the string table: per-location texts go to %s/story/\n", e.path().c_str(), dir.c_str());
      ok = false;
    }
  }

  std::string table;
  std::vector<record> records;
  size_t credits_from = 0;
  for (auto& f : files) {
    std::string text;
    if (!cg_readfile(f, text)) {
      fprintf(stderr, "%s: cannot read it\n", f.c_str());
      ok = false;
      continue;
    }
    if (&f == &files.back()) credits_from = records.size();
    ok = read_records(text, f, records) && ok;
    table += text;
    // The game skips the rest of the line after a text: the next file must start on a line of its own.
    if (!text.empty() && text.back() != '\n') table += '\n';
  }
  if (!ok) return 1;

  std::map<std::string, size_t> first;
  for (size_t i = 0; i < records.size(); i++) {
    const record& r = records[i];
    auto [it, fresh] = first.emplace(r.key, i);
    const record& was = records[it->second];
    bool both_credits = i >= credits_from && it->second >= credits_from;
    if (!fresh && !(both_credits && r.key != "cr")) {
      fprintf(stderr, "%s:%d: the key \"%s\" is already defined at %s:%d\n", r.file.c_str(), r.line, r.key.c_str(),
              was.file.c_str(), was.line);
      ok = false;
    }
    if (r.key == "cr" && i != credits_from) {
      fprintf(stderr, "%s:%d: \"cr\" starts the credits: it belongs at the head of %s\n", r.file.c_str(), r.line,
              files.back().c_str());
      ok = false;
    }
  }
  if (credits_from >= records.size() || records[credits_from].key != "cr") {
    fprintf(stderr, "%s: the credits must start with the key \"cr\"\n", files.back().c_str());
    ok = false;
  }
  if (!ok) return 1;
  if (cg_writeifchanged(outfile, table) < 0) return 1;
  printf("strings: %zu texts from %zu files\n", records.size(), files.size());
  return 0;
}
