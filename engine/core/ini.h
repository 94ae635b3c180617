// ini: the single in-memory INI document (sections of named string values).
// Reading: CR and LF end lines; ";" in column 1 starts a comment; "[name]" opens a section; other
// lines are "key = value" of the latest section. Writing: "[ name ]" and "key = value", CR LF, one
// blank line between sections. Lookups fold ASCII case; order is kept. Depends on: file, utils.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct zglTINIKey {
  std::string name;
  std::string value;
};

struct zglTINISection {
  std::string name;
  std::vector<zglTINIKey> key;
};

struct zglTINI {
  std::string filename;
  std::vector<zglTINISection> section;
};

// The document (read-only view for tests and tools).
const zglTINI& ini_document();
// Replaces the document with the file's content; a missing file leaves it empty.
void ini_loadfromfile(const std::string& filename);
// Replaces the document with the content of an INI text held in memory.
void ini_loadfromstring(const std::string& text);
// The document in its file syntax.
std::string ini_savetostring();
// Writes the document to a file (atomically); false if it could not be written.
bool ini_savetofile(const std::string& filename);
// Empties the document.
void ini_free();
// Appends the section and then the key (empty value) where they are missing.
void ini_add(const std::string& section, const std::string& key);
// Removes a key, or the whole section when key is empty.
void ini_del(const std::string& section, const std::string& key);
// True if the section exists.
bool ini_issection(const std::string& section);
// True if the key exists in the section.
bool ini_iskey(const std::string& section, const std::string& key);
// The value, or "" when absent.
std::string ini_readkeystr(const std::string& section, const std::string& key);
// The value as a number (0 when absent or not a number).
int32_t ini_readkeyint(const std::string& section, const std::string& key);
// The value as a boolean ("1" or "TRUE" in any case).
bool ini_readkeybool(const std::string& section, const std::string& key);
// Sets a value, creating what is missing; true if the key already existed.
bool ini_writekeystr(const std::string& section, const std::string& key, const std::string& value);
// As ini_writekeystr with the decimal text of value.
bool ini_writekeyint(const std::string& section, const std::string& key, int32_t value);
// As ini_writekeystr with "TRUE" or "FALSE".
bool ini_writekeybool(const std::string& section, const std::string& key, bool value);
// Finds a key: section index (or -1) and key index (or -1); true if the key was found.
bool ini_getid(const std::string& section, const std::string& key, int& sectionindex, int& keyindex);
